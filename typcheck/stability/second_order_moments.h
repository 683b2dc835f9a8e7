// What the bending members of the lateral-torsional-buckling checks take from their forces of
// second order: the first-order forces standing in for second-order ones never given, and the
// factor k_n of the member exponent from the shape of the second-order moment diagram.
#pragma once

// The forces of one member for the lateral-torsional-buckling check: the axial force and the
// moments at the start, in the middle and at the end. Units as the record holds them.
struct Member_Forces {
  float N;
  float M_1;
  float M_Q;
  float M_2;
};

// Default_Second_Order_Forces: the second-order forces to check with. When all four are zero
// (either sign of zero) they were never given and the first-order forces stand in for them;
// a single non-zero value keeps all four as entered.
//   first   in  first-order N, M_1, M_Q, M_2
//   second  in  second-order N, M_1, M_Q, M_2
// Returns the forces to keep as second order.
Member_Forces Default_Second_Order_Forces(Member_Forces first, Member_Forces second);

// Calc_Member_Exponent_Factor: the factor k_n of the member exponent n for the
// lateral-torsional-buckling reduction (DIN 18800-2, Table 9 with Figure 14). Only a moment
// diagram of one sign throughout (all three moments positive, or all negative) is reduced: for
// each end moment M_e, r = min(|M_e|, |M_Q|) / max(|M_e|, |M_Q|) (0 when the larger is 0) gives
// g = 1.0 for r < 0.5, 0.8 + 0.8 (0.75 - r) for 0.5 <= r < 0.75 and 0.8 for r >= 0.75; k_n is
// the mean of the two g. Any other diagram (a zero, mixed signs, not a number) gives 1.0.
//   M_1, M_Q, M_2  in  second-order moments at the start, in the middle and at the end (any
//                      one unit)
// Returns k_n, 0.8 to 1.0.
double Calc_Member_Exponent_Factor(double M_1, double M_Q, double M_2);
