#include "common/steel/fillet_weld.h"

#include <cmath>

#include "common/frame/frame_context.h"

namespace {

bool Tracing(FILE* trace) { return g_frame.trace != 0 && trace != nullptr; }

// One weld of a group: its length (cm) and the forces across and along it (kN).
struct Weld_Load {
  double l;
  double F_sig;
  double F_tau;
};

}  // namespace

int Design_Fillet_Weld(double l, double a_start, double F_sig, double F_tau, double f_w,
                       double a_limit, int n, double* a_w, double* sigma_w, FILE* trace) {
  // 1. start thickness (a negative one is no weld: the search starts at 0)
  const double start = a_start > 0.0 ? a_start : 0.0;
  *a_w = start;

  // 2.
  if (Tracing(trace)) {
    fprintf(trace, " F_sig = %8.2f  F_tau = %8.2f  l = %8.2f\n", F_sig, F_tau, l);
    fprintf(trace, " fykgs = %8.2f  grenz = %8.2f\n", f_w, a_limit);
  }

  // 3. thicknesses start + k tenths, counted in whole tenths so that 3.0 cm itself is tried
  //    (a start on a tenth gives each step as the exact tenth, e.g. 30 / 10.0 = 3.0)
  const double start_tenths = start * 10.0;
  const double whole_tenths = std::nearbyint(start_tenths);
  const bool on_tenths = std::fabs(start_tenths - whole_tenths) < 1e-6;
  const double largest_tenths = kLargestWeldThickness * 10.0;
  int last_step = 0;
  if (on_tenths) {
    if (whole_tenths < largest_tenths) last_step = static_cast<int>(largest_tenths - whole_tenths);
  } else if (start < kLargestWeldThickness) {
    last_step = static_cast<int>(std::floor((kLargestWeldThickness - start) * 10.0 + 1e-6));
  }

  int result = kWeldNotDesignable;
  double a = start;
  double sigma = 0.0;
  for (int k = 0; k <= last_step; ++k) {
    a = on_tenths ? (whole_tenths + k) / 10.0 : start + k / 10.0;
    const double A = n * l * a;
    if (A >= 0.001) {
      sigma = std::sqrt(std::pow(std::fabs(F_sig) / A, 2) + std::pow(std::fabs(F_tau) / A, 2));
    } else {
      sigma = 10.0 * f_w;  // no weld area: fails
    }
    // a design strength of zero or less carries nothing
    if (f_w > 0.0 && A >= 0.001 && sigma <= f_w) {
      result = a > a_limit ? kWeldOverLimit : kWeldDesigned;
      break;
    }
  }

  // 4. the thickness found, or the last one tried
  *a_w = a;
  *sigma_w = sigma;
  if (Tracing(trace)) fprintf(trace, " Schweissnaht : aw_1 =%5.1f sigw =%5.2f\n", a, sigma);
  return result;
}

int Design_Fillet_Welds_Corner(double h1, double h2, double dx, double L1, double L2,
                               double a_limit, double e, double M1, double M2, double f_w,
                               int mode, double* aw1, double* aw2, double* aw3, double* sigma1,
                               double* sigma2, double* sigma3, double* T_a, double* F_b,
                               double* T_c, FILE* trace) {
  // 1.
  double* const a_out[3] = {aw1, aw2, aw3};
  double* const sigma_out[3] = {sigma1, sigma2, sigma3};
  for (int i = 0; i < 3; ++i) {
    *a_out[i] = 0.0;
    *sigma_out[i] = 0.0;
  }
  *T_a = 0.0;
  *F_b = 0.0;
  *T_c = 0.0;
  const double M_lo = M1 < M2 ? M1 : M2;
  const double M_hi = M1 < M2 ? M2 : M1;

  // 2. the smaller moment first, then the larger
  int result = 0;
  const double moments[2] = {M_lo, M_hi};
  for (int pass = 0; pass < 2; ++pass) {
    const double F = 0.5 * moments[pass];
    Weld_Load welds[3];
    int count;
    double T;
    if (mode == 0) {
      T = (h1 - dx) * F / h2;
      welds[0] = {L1 - e, std::fabs(F), T};
      welds[1] = {L2 - e, 0.0, F};
      welds[2] = {L1 - e, 0.0, T};
      count = 3;
    } else {
      T = F * h1 / h2;
      welds[0] = {L1 - e, std::fabs(F), T};
      welds[1] = {L2 - e, T, F};
      count = 2;
    }

    // 3. the first pass stores; the second replaces thicker (mode 0: not thinner) welds
    bool replaced = false;
    for (int i = 0; i < count; ++i) {
      double a;
      double sigma;
      const int single = Design_Fillet_Weld(welds[i].l, 0.3, welds[i].F_sig, welds[i].F_tau, f_w,
                                            a_limit, 2, &a, &sigma, trace);
      if (single == kWeldNotDesignable) result = kWeldNotDesignable;
      const bool take = pass == 0 || (mode == 0 ? a >= *a_out[i] : a > *a_out[i]);
      if (take) {
        *a_out[i] = a;
        *sigma_out[i] = sigma;
        replaced = true;
      }
    }
    if (replaced) {
      *T_a = T;
      *T_c = T;
      *F_b = F;
    }
  }

  // 4. a result of 1 is not passed on
  return result;
}

int Design_Fillet_Welds_Section(double D0, double D1, double t, double c, double P, double f_w,
                                int mode, double* aw1, double* aw2, double* aw3,
                                double* sigma1, double* sigma2, double* sigma3, double* T_a,
                                double* F_b, double* T_c, FILE* trace) {
  double* const outputs[9] = {aw1, aw2, aw3, sigma1, sigma2, sigma3, T_a, F_b, T_c};
  // 1.
  for (double* output : outputs) *output = 0.0;
  const double a_limit = 0.7 * t;
  const double F = 0.5 * P;

  // 2.
  Weld_Load welds[3];
  int count;
  double T;
  if (mode == 0) {
    T = 0.5 * F * D0 / D1;
    welds[0] = {D0 - c, std::fabs(F), T};
    welds[1] = {D1 - c, 0.0, F};
    welds[2] = {D0 - c, 0.0, T};
    count = 3;
  } else {
    T = F * D0 / D1;
    welds[0] = {D0 - c, std::fabs(F), T};
    welds[1] = {D1 - c, 2.0 * T, F};
    count = 2;
  }

  // 3. in order; the first that does not succeed ends the group with zeros
  double* const a_out[3] = {aw1, aw2, aw3};
  double* const sigma_out[3] = {sigma1, sigma2, sigma3};
  for (int i = 0; i < count; ++i) {
    const int single = Design_Fillet_Weld(welds[i].l, 0.3, welds[i].F_sig, welds[i].F_tau, f_w,
                                          a_limit, 2, a_out[i], sigma_out[i], trace);
    if (single != kWeldDesigned) {
      for (double* output : outputs) *output = 0.0;
      return single;
    }
  }

  // 4.
  *T_a = T;
  *T_c = T;
  *F_b = F;
  return 0;
}

double Ceil_To_Tenth(double x) { return std::trunc(x * 10.0 + 0.99) * 0.1; }
