// The moment shape of a member under second-order bending, as the lateral-torsional-buckling
// checks with bending read it: the factor k_n of the member exponent n (DIN 18800-2 Fig. 14 /
// Table 9), the interpolated moment coefficient ζ of end moments with a transverse load, and
// the rule that fills second-order forces that were never given from the first-order ones.
//
// Moments in any one unit (the checks pass kNcm); index 1 is the start of the member, Q its
// middle, 2 its end.
#pragma once

// Calc_Member_Exponent_Factor: k_n of the member exponent n. 1.0, unless the three moments are
// all positive or all negative: then for each end moment M_e (M_1, then M_2)
// r = min(|M_e|, |M_Q|) / max(|M_e|, |M_Q|) (0 when the larger is 0) gives g(r) = 1.0 for
// r < 0.5, 0.8 + 0.8 (0.75 - r) for 0.5 <= r < 0.75 and 0.8 for r >= 0.75, and k_n is the mean
// of the two. Returns k_n (0.8 .. 1.0).
double Calc_Member_Exponent_Factor(double M_1, double M_Q, double M_2);

// Calc_Zeta_Lohse: the moment coefficient interpolated between the end-moment shape and the
// parabola of a transverse load (after Lohse):
// ζ = 1 / ((|M_e| / S) / (1.77 - 0.77 ψ) + (|q| / S) / 1.12), with ψ = Calc_Moment_Ratio_Psi of
// the end moments, M_e the end moment of larger magnitude (M_1 when equal), q = M_Q - (M_1 +
// M_2)/2 the moment of the transverse load and S = |M_e| + |q|. Returns ζ; 1.0 when S is 0 (no
// moment at all).
double Calc_Zeta_Lohse(double M_1, double M_Q, double M_2);

// Default_Second_Order_Values: when every one of the n second-order values is zero (either sign
// of zero), each takes its first-order value, so that forces never given check as first order.
//   first   in       the first-order values
//   second  in/out   the second-order values in the same order
// Returns 1 when the values were filled, else 0.
int Default_Second_Order_Values(const float first[], float second[], int n);

// The forces of one member for the lateral-torsional-buckling check: the axial force and the
// moments at the start, in the middle and at the end. Units as the record holds them.
struct Member_Forces {
  float N;
  float M_1;
  float M_Q;
  float M_2;
};

// Default_Second_Order_Forces: Default_Second_Order_Values on the four forces of a member (N,
// M_1, M_Q, M_2): when all four second-order forces are zero they were never given and the
// first-order forces stand in for them; a single non-zero value keeps all four as entered.
// Returns the forces to keep as second order.
Member_Forces Default_Second_Order_Forces(Member_Forces first, Member_Forces second);
