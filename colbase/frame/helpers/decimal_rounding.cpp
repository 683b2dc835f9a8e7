#include "colbase/frame/helpers/decimal_rounding.h"

#include <cmath>

namespace {

constexpr int kTabled_Powers = 10;
constexpr double kPowers_Of_Ten[kTabled_Powers + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5,
                                                       1e6, 1e7, 1e8, 1e9, 1e10};
constexpr double kPowers_Of_Tenth[kTabled_Powers + 1] = {1e0,  1e-1, 1e-2, 1e-3, 1e-4, 1e-5,
                                                         1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

// 10^n: from the tables for |n| <= 10, else computed.
double Power_Of_Ten(int n) {
  if (n >= 0 && n <= kTabled_Powers) return kPowers_Of_Ten[n];
  if (n < 0 && n >= -kTabled_Powers) return kPowers_Of_Tenth[-n];
  return std::pow(10.0, n);
}

}  // namespace

double Round_Decimals(double x, int n) {
  // 1. scale and its inverse
  const double f = Power_Of_Ten(n);
  const double g = Power_Of_Ten(-n);
  // 2. round the magnitude half up
  const double t = std::fabs(x) * f + 0.5;
  const double r = (t - std::fmod(t, 1.0)) * g;
  // 3. the sign of x
  return x < 0.0 ? -r : r;
}
