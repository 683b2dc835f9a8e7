#include "typcheck/stability/second_order_moments.h"

#include <cmath>

namespace {

// Factor of one end of the moment diagram by the ratio r of the smaller to the larger of the
// end moment and the moment in the middle.
double End_Factor(double M_e, double M_Q) {
  const double larger = std::fmax(std::fabs(M_e), std::fabs(M_Q));
  const double r = larger > 0.0 ? std::fmin(std::fabs(M_e), std::fabs(M_Q)) / larger : 0.0;
  if (r < 0.5) return 1.0;
  if (r < 0.75) return 0.8 + 0.8 * (0.75 - r);
  return 0.8;
}

}  // namespace

Member_Forces Default_Second_Order_Forces(Member_Forces first, Member_Forces second) {
  // == compares -0.0 equal to 0.0
  const bool never_given =
      second.N == 0.0f && second.M_1 == 0.0f && second.M_Q == 0.0f && second.M_2 == 0.0f;
  return never_given ? first : second;
}

double Calc_Member_Exponent_Factor(double M_1, double M_Q, double M_2) {
  const bool positive = M_1 > 0.0 && M_Q > 0.0 && M_2 > 0.0;
  const bool negative = M_1 < 0.0 && M_Q < 0.0 && M_2 < 0.0;
  if (!positive && !negative) return 1.0;
  return 0.5 * (End_Factor(M_1, M_Q) + End_Factor(M_2, M_Q));
}
