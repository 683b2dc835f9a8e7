#include "common/steel_variants/fillet_weld_variants.h"

#include <cmath>

#include "platform/zorbwin/zorbwin.h"

namespace {

void Show_Weld_Too_Thick() {
  PrintMessage_(
      "Achtung, Probleme bei der Schweißnahtberechnung\n erf. Nahtdicke wird zu groß (erf aw > "
      "30 mm)");
}

}  // namespace

int Design_Fillet_Weld_NT16(double l, double a_start, double F_sig, double F_tau, double limit,
                            double a_max, int n, double* a_w, double* sigma_w, FILE* trace) {
  // The frame's sizing loop counts whole tenths, so that 3.0 cm itself is tried.
  const int result =
      Design_Fillet_Weld(l, a_start, F_sig, F_tau, limit, a_max, n, a_w, sigma_w, trace);
  if (result == kWeldNotDesignable) Show_Weld_Too_Thick();
  return result;
}

int Design_Fillet_Welds_Section_NT16(double a, double b, double t, double c, double F,
                                     double limit, int mode, double* aw1, double* aw2,
                                     double* aw3, double* sigma1, double* sigma2, double* sigma3,
                                     double* F_x, double* F_half, double* F_x2, FILE* trace) {
  // The frame's stiffener group has the same welds and loads (F_x = F_half a / (2 b) or
  // F_half a / b) and stops at the first weld that fails, so at most one box is due.
  const int result = Design_Fillet_Welds_Section(a, b, t, c, F, limit, mode, aw1, aw2, aw3,
                                                 sigma1, sigma2, sigma3, F_x, F_half, F_x2, trace);
  if (result == kWeldNotDesignable) Show_Weld_Too_Thick();
  return result;
}

int Design_Fillet_Welds_NT16(double a, double b, double c, double l1, double l2, double a_max,
                             double d, double X1, double X2, double limit, int mode,
                             double* aw1, double* aw2, double* aw3, double* sigma1,
                             double* sigma2, double* sigma3, double* F_x, double* F_half,
                             double* F_x2, FILE* trace) {
  double* const a_out[3] = {aw1, aw2, aw3};
  double* const sigma_out[3] = {sigma1, sigma2, sigma3};
  // 0. all outputs 0
  for (int i = 0; i < 3; ++i) {
    *a_out[i] = 0.0;
    *sigma_out[i] = 0.0;
  }
  *F_x = 0.0;
  *F_half = 0.0;
  *F_x2 = 0.0;
  const double forces[2] = {std::fmin(X1, X2), std::fmax(X1, X2)};
  const int weld_count = mode == 0 ? 3 : 2;

  int result = kWeldDesigned;
  bool replaced = false;
  for (int pass = 0; pass < 2; ++pass) {
    const double half = 0.5 * forces[pass];
    const double along = mode == 0 ? half * (a - c) / b : half * a / b;
    // weld: length, force across, force along
    const double welds[3][3] = {{l1 - d, std::fabs(half), along},
                                {l2 - d, mode == 0 ? 0.0 : along, half},
                                {l1 - d, 0.0, along}};
    for (int i = 0; i < weld_count; ++i) {
      double a_w;
      double sigma_w;
      result = Design_Fillet_Weld_NT16(welds[i][0], 0.3, welds[i][1], welds[i][2], limit, a_max,
                                       2, &a_w, &sigma_w, trace);
      // 1. the first pass stores; 2. the second replaces thicker (mode 0: not thinner) welds
      const bool take = pass == 0 || (mode == 0 ? a_w >= *a_out[i] : a_w > *a_out[i]);
      if (!take) continue;
      *a_out[i] = a_w;
      *sigma_out[i] = sigma_w;
      if (pass == 1) replaced = true;
    }
    // 3. the forces of the pass whose welds stand
    if (pass == 0 || replaced) {
      *F_x = along;
      *F_x2 = along;
      *F_half = half;
    }
  }
  // 4. the result of the last single design
  return result;
}
