#include "typcheck/columnbases/printed_comparison.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/frame/file_names.h"

namespace {

constexpr int kMostDecimals = 7;

// -1, 0 or 1 as a compares with b in single precision.
int Order(float a, float b) { return a < b ? -1 : (a == b ? 0 : 1); }

double Printed(double value, int decimals) {
  char text[64];
  snprintf(text, sizeof text, "%.*f", decimals, value);
  return strtod(text, nullptr);
}

}  // namespace

int Agreeing_Decimals(double a, double b, int least) {
  const int wanted = Order(static_cast<float>(a), static_cast<float>(b));
  int decimals = least < 0 ? 0 : least;
  for (; decimals < kMostDecimals; ++decimals) {
    if (Order(static_cast<float>(Printed(a, decimals)), static_cast<float>(Printed(b, decimals))) ==
        wanted)
      break;
  }
  return decimals;
}

const char* Agreeing_Text(char* text, std::size_t size, double value, double limit, int least) {
  snprintf(text, size, "%.*f", Agreeing_Decimals(value, limit, least), value);
  return text;
}

int Given_Decimals(double value) {
  int decimals = 0;
  while (decimals < 3 && std::fabs(Printed(value, decimals) - value) > 1e-4) ++decimals;
  return decimals;
}

double Ceil_To_Decimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::ceil(value * scale - 1e-9) / scale;
}

int Requirement_Texts(double required, double provided, bool met, char* required_text,
                      char* provided_text, std::size_t size, const char** sign) {
  const int given = Given_Decimals(provided);
  int decimals = 0;
  double req = 0.0, prov = 0.0;
  for (; decimals <= kMostDecimals; ++decimals) {
    const int shown = decimals > given ? decimals : given;
    req = Ceil_To_Decimals(required, decimals);
    prov = Printed(provided, shown);
    const bool reads_met = static_cast<float>(req) <= static_cast<float>(prov);
    if (reads_met == met) break;
  }
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  const int shown = decimals > given ? decimals : given;
  // the requirement keeps at least one decimal, as the lists print thicknesses
  snprintf(required_text, size, "%.*f", decimals > 1 ? decimals : 1, req);
  snprintf(provided_text, size, "%.*f", shown, provided);
  *sign = Get_Relation_Sign_LE(static_cast<float>(req), static_cast<float>(prov));
  return decimals;
}
