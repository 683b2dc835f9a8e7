/*
 * Reduces the start, middle and end moments of a member to two shape factors, and settles which
 * forces count as second order. The functions keep no state between calls. The fill rule works in
 * place on an array; for a whole member it runs on local copies, so the caller's structs stay as
 * they were.
 */
#include "typcheck/stability/second_order_moments.h"

#include <cmath>

#include "common/steel/buckling.h"

namespace {

// g(r) of one end: the ratio of the end moment to the middle moment, the smaller over the larger.
double End_Factor(double M_e, double M_Q) {
  const double larger = std::fmax(std::fabs(M_e), std::fabs(M_Q));
  const double r = larger > 0.0 ? std::fmin(std::fabs(M_e), std::fabs(M_Q)) / larger : 0.0;
  if (r < 0.5) return 1.0;
  // Linear and continuous with both neighbours: 1.0 at r = 0.5, 0.8 at r = 0.75; r = 0.6 gives
  // 0.92.
  if (r < 0.75) return 0.8 + (0.75 - r) * 0.8;
  return 0.8;
}

}  // namespace

double Calc_Member_Exponent_Factor(double M_1, double M_Q, double M_2) {
  const bool all_positive = M_1 > 0.0 && M_Q > 0.0 && M_2 > 0.0;
  const bool all_negative = M_1 < 0.0 && M_Q < 0.0 && M_2 < 0.0;
  if (!all_positive && !all_negative) return 1.0;
  return 0.5 * (End_Factor(M_1, M_Q) + End_Factor(M_2, M_Q));
}

double Calc_Zeta_Lohse(double M_1, double M_Q, double M_2) {
  double M_gov = 0.0, psi = 0.0;
  Calc_Moment_Ratio_Psi(M_1, M_2, &M_gov, &psi);
  const double zeta_psi = 1.77 - 0.77 * psi;
  const double M_e = std::fabs(M_2) > std::fabs(M_1) ? M_2 : M_1;
  const double q = M_Q - (M_1 + M_2) / 2.0;
  const double S = std::fabs(M_e) + std::fabs(q);
  // The negated test also catches a NaN moment.
  if (!(S > 0.0)) return 1.0;
  return 1.0 / ((std::fabs(M_e) / S) / zeta_psi + (std::fabs(q) / S) / 1.12);
}

int Default_Second_Order_Values(const float first[], float second[], int n) {
  for (int k = 0; k < n; ++k) {
    if (second[k] != 0.0f) return 0;  // -0.0 counts as zero
  }
  // Copying waits until all n values have proved zero, so given and filled values never mix.
  for (int k = 0; k < n; ++k) second[k] = first[k];
  return 1;
}

Member_Forces Default_Second_Order_Forces(Member_Forces first, Member_Forces second) {
  const float given[4] = {first.N, first.M_1, first.M_Q, first.M_2};
  float kept[4] = {second.N, second.M_1, second.M_Q, second.M_2};
  Default_Second_Order_Values(given, kept, 4);
  return {kept[0], kept[1], kept[2], kept[3]};
}
