/*
 * Gives the stiffness matrix, the fixed-end values and the state at a distance x of one beam
 * element, separately for each group of displacements. The group flag selects the theory: a bar
 * with two end values, a bending beam with four, or warping torsion with four built on sinh and
 * cosh. Matrix and fixed-end functions return the number of end values, or 0 with the output array
 * untouched. Transfer_Group_State carries start values along the element, and
 * Element_Point_Fixed_End_Values uses it to find the end forces of a point load. All must share
 * the same sign rules, or end forces and inner states disagree.
 */
#include "cranebeam/beam/beam_element.h"

#include <cmath>

// The two bar groups have -1 where the others have a second index, so test it before indexing.
// Torsion and warping share index 3.
const Beam_Group kBeam_Groups[7] = {
    {kGroupVertical, 2, 4, 2}, {kGroupLateral, 1, 5, 1}, {kGroupWarping, 3, 6, 3},
    {kGroupTorsion, 3, -1, 3}, {kGroupAxial, 0, -1, 0},  {kGroupAux3, 7, 8, 7},
    {kGroupAux4, 9, 10, 9},
};

const Beam_Group* Find_Beam_Group(int flag) {
  for (const Beam_Group& g : kBeam_Groups)
    if (g.flag == flag) return &g;
  return nullptr;
}

namespace {

// Bars have one displacement and one force at each end, hence two end values instead of four.
bool Is_Bar(int flag) { return flag == kGroupAxial || flag == kGroupTorsion; }
bool Is_Vertical_Like(int flag) {
  return flag == kGroupVertical || flag == kGroupAux3 || flag == kGroupAux4;
}

// The decay value sqrt(GIt / EIw), for example 2 for GIt = 80 and EIw = 20. The result 0 tells
// callers that no warping solution exists, and they must test it before dividing by it.
double Warping_Lambda(const Element_Stiffness& e) {
  if (e.EIw <= 0.0 || e.GIt <= 0.0) return 0.0;
  return std::sqrt(e.GIt / e.EIw);
}

}  // namespace

int Element_Matrix(int flag, const Element_Stiffness& e, double K[16]) {
  const double L = e.L;
  if (L <= 0.0) return 0;
  if (Is_Bar(flag)) {
    const double k = e.stiff / L;
    K[0] = k;
    K[1] = -k;
    K[2] = -k;
    K[3] = k;
    return 2;
  }
  if (Is_Vertical_Like(flag)) {
    // With EI = 1000 and L = 2, s is 250: the first diagonal term is 6 * 250 = 1500 = 12 EI / L³
    // and the rotation term 2 * 4 * 250 = 2000 = 4 EI / L. The coupling signs follow from the
    // rotation being -w'.
    const double s = 2.0 * e.stiff / (L * L * L);
    const double rows[16] = {6 * s,      -3 * L * s,    -6 * s,    -3 * L * s,
                             -3 * L * s, 2 * L * L * s, 3 * L * s, L * L * s,
                             -6 * s,     3 * L * s,     6 * s,     3 * L * s,
                             -3 * L * s, L * L * s,     3 * L * s, 2 * L * L * s};
    for (int i = 0; i < 16; ++i) K[i] = rows[i];
    return 4;
  }
  if (flag == kGroupLateral) {
    const double s = 2.0 * e.stiff / (L * L * L);
    // Share of a continuous elastic support kb along the element. An equal shift of both ends
    // meets 156 + 54 + 54 + 156 = 420 parts, which is the full kb * L.
    const double b = e.kb * L / 420.0;
    const double L2 = L * L;
    const double rows[16] = {
        6 * s + 156 * b,        3 * L * s + 22 * L * b,  -6 * s + 54 * b,        3 * L * s - 13 * L * b,
        3 * L * s + 22 * L * b, 2 * L2 * s + 4 * L2 * b, -3 * L * s + 13 * L * b, L2 * s - 3 * L2 * b,
        -6 * s + 54 * b,        -3 * L * s + 13 * L * b, 6 * s + 156 * b,        -3 * L * s - 22 * L * b,
        3 * L * s - 13 * L * b, L2 * s - 3 * L2 * b,     -3 * L * s - 22 * L * b, 2 * L2 * s + 4 * L2 * b};
    for (int i = 0; i < 16; ++i) K[i] = rows[i];
    return 4;
  }
  if (flag == kGroupWarping) {
    const double lambda = Warping_Lambda(e);
    if (lambda <= 0.0) return 0;
    // r = GIt / D with D = lL sinh(lL) + 2 (1 - cosh(lL)). Every entry is r times sinh or
    // cosh less a bounded term, so the entries are formed with r cosh(lL) and the ratios
    // tanh(lL) and 1/cosh(lL): the same values, finite also where sinh and cosh overflow.
    const double lL = lambda * L;
    const double th = std::tanh(lL);
    const double sech = 1.0 / std::cosh(lL);  // 0 when cosh overflows
    // This is r cosh(lL). For lL = 1000 cosh overflows, yet th = 1 and sech = 0 leave GIt / 998.
    const double rC = e.GIt / (lL * th + 2.0 * (sech - 1.0));
    // A support kb at the lever c resists a twist with c² kb, distributed with the same 420 parts
    // as in the lateral group.
    const double t = e.c * e.c * e.kb / 420.0;
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double a = rC * lambda * th;            // r lambda S
    const double b = rC * (1.0 - sech);           // r (C - 1)
    const double d = rC * (L - th / lambda);      // r (L C - S / lambda)
    const double f = rC * (th / lambda - L * sech);  // r (S / lambda - L)
    const double rows[16] = {a + 156 * L * t,  -b + 22 * L2 * t, -a + 54 * L * t, -b - 13 * L2 * t,
                             -b + 22 * L2 * t, d + 4 * L3 * t,   b + 13 * L2 * t, f - 3 * L3 * t,
                             -a + 54 * L * t,  b + 13 * L2 * t,  a + 156 * L * t, b - 22 * L2 * t,
                             -b - 13 * L2 * t, f - 3 * L3 * t,   b - 22 * L2 * t, d + 4 * L3 * t};
    for (int i = 0; i < 16; ++i) K[i] = rows[i];
    return 4;
  }
  return 0;
}

int Element_Fixed_End_Values(int flag, const Element_Stiffness& e, double p1, double p2,
                             double f[4]) {
  const double L = e.L;
  if (L <= 0.0 || (p1 == 0.0 && p2 == 0.0)) return 0;
  const double dp = p2 - p1;
  if (Is_Bar(flag)) {
    // The end nearer the larger load takes more: p1 = 0, p2 = 6, L = 2 gives 2 and 4, together the
    // total load 6.
    f[0] = (2.0 * p1 + p2) * L / 6.0;
    f[1] = (p1 + 2.0 * p2) * L / 6.0;
    return 2;
  }
  if (Is_Vertical_Like(flag) || flag == kGroupLateral) {
    const double L2 = L * L;
    const double sign = flag == kGroupLateral ? 1.0 : -1.0;  // rotation +v' or -w'
    // Uniform part p1 plus a triangle rising to dp. For p1 = 0, p2 = 10, L = 6 the end forces are
    // 9 and 21, total 30, and the moments 12 and 18 in size.
    f[0] = p1 * L / 2.0 + 3.0 * dp * L / 20.0;
    f[1] = sign * (p1 * L2 / 12.0 + dp * L2 / 30.0);
    f[2] = p1 * L / 2.0 + 7.0 * dp * L / 20.0;
    f[3] = -sign * (p1 * L2 / 12.0 + dp * L2 / 20.0);
    return 4;
  }
  if (flag == kGroupWarping) {
    const double lambda = Warping_Lambda(e);
    // Only the mean of the line torque counts here, as in Transfer_Group_State. Opposite end
    // values of equal size therefore give 0.
    const double m = (p1 + p2) / 2.0;
    if (lambda <= 0.0 || m == 0.0) return 0;
    const double a = lambda * L / 2.0;
    const double th = std::tanh(a);
    if (th <= 0.0) return 0;
    // For small lambda L this tends to -m L² / 12, the value and sign of the vertical groups.
    const double B = m * (1.0 - a / th) / (lambda * lambda);
    f[0] = m * L / 2.0;
    f[1] = B;
    f[2] = m * L / 2.0;
    f[3] = -B;
    return 4;
  }
  return 0;
}

void Transfer_Group_State(int flag, const Element_Stiffness& e, double x,
                          const Element_Loads& loads, double disp[2], double force[2],
                          const double* hyperbolic) {
  // The arrays hold the start values on entry and the values at x on return, so every further x
  // needs a fresh copy of the start values. Up to 0.001 the start values stand for the point
  // itself.
  if (x <= 0.001) return;
  const double L = e.L;
  const double x2 = x * x;
  const double x3 = x2 * x;
  if (Is_Bar(flag)) {
    const double k = e.stiff;
    if (k == 0.0) return;
    const double u0 = disp[0];
    const double N0 = force[0];
    double u = u0 + N0 * x / k;
    double N = N0;
    for (int i = 0; i < loads.line_count; ++i) {
      const double q = loads.p1[i];
      const double dq = loads.p2[i] - loads.p1[i];
      u -= (q * x2 / 2.0 + dq * x3 / (6.0 * L)) / k;
      N -= q * x + dq * x2 / (2.0 * L);
    }
    for (int i = 0; i < loads.point_count; ++i) {
      // A load exactly at x is left out, so the result there is the one just before the load; the
      // same rule holds in the other groups.
      if (loads.at[i] >= x) continue;
      u -= loads.P[i] * (x - loads.at[i]) / k;
      N -= loads.P[i];
    }
    disp[0] = u;
    force[0] = N;
    return;
  }
  const double x4 = x3 * x;
  const double x5 = x4 * x;
  if (Is_Vertical_Like(flag) || flag == kGroupLateral) {
    const double EI = e.stiff;
    if (EI == 0.0) return;
    const double w0 = disp[0], th0 = disp[1], V0 = force[0], M0 = force[1];
    double w, th, V, M;
    // the lateral plane turns with +v', the vertical planes with -w'
    const double s = flag == kGroupLateral ? 1.0 : -1.0;
    if (flag == kGroupLateral) {
      w = w0 + th0 * x + (M0 * x2 / 2.0 - V0 * x3 / 6.0) / EI;
      th = th0 + (M0 * x - V0 * x2 / 2.0) / EI;
      M = M0 - V0 * x;
    } else {
      w = w0 - th0 * x - (M0 * x2 / 2.0 + V0 * x3 / 6.0) / EI;
      th = th0 + (M0 * x + V0 * x2 / 2.0) / EI;
      // A simple span with L = 4 and q = 10 starts with V0 = 20 and M0 = 0. At x = 2 this gives
      // 40, and the line load below takes off 10 * 4 / 2 = 20, leaving q L² / 8 = 20.
      M = M0 + V0 * x;
    }
    V = V0;
    for (int i = 0; i < loads.line_count; ++i) {
      const double q = loads.p1[i];
      const double dq = loads.p2[i] - loads.p1[i];
      w += (q * x4 / 24.0 + dq * x5 / (120.0 * L)) / EI;
      th += s * (q * x3 / 6.0 + dq * x4 / (24.0 * L)) / EI;
      M += s * (q * x2 / 2.0 + dq * x3 / (6.0 * L));
      V -= q * x + dq * x2 / (2.0 * L);
    }
    for (int i = 0; i < loads.point_count; ++i) {
      if (loads.at[i] >= x) continue;
      const double P = loads.P[i];
      const double d = x - loads.at[i];
      w += P * d * d * d / (6.0 * EI);
      th += s * P * d * d / (2.0 * EI);
      M += s * P * d;
      V -= P;
    }
    disp[0] = w;
    disp[1] = th;
    force[0] = V;
    force[1] = M;
    return;
  }
  if (flag == kGroupWarping) {
    const double lambda = Warping_Lambda(e);
    if (lambda <= 0.0) return;
    const double GIt = e.GIt;
    // The optional pair must be sinh and cosh of this same lambda * x. Point torques compute their
    // own, since their argument starts at the load.
    const double S = hyperbolic != nullptr ? hyperbolic[0] : std::sinh(lambda * x);
    const double C = hyperbolic != nullptr ? hyperbolic[1] : std::cosh(lambda * x);
    const double phi0 = disp[0], psi0 = disp[1], T0 = force[0], B0 = force[1];
    double phi = phi0 - psi0 * S / lambda + B0 * (1.0 - C) / GIt +
                 T0 * (lambda * x - S) / (lambda * GIt);
    double psi = psi0 * C + B0 * lambda * S / GIt - T0 * (1.0 - C) / GIt;
    double B = psi0 * GIt * S / lambda + B0 * C + T0 * S / lambda;
    double T = T0;
    // A line torque enters with its mean. Its particular solution satisfies
    // GIt phi'' - EIw phi'''' = -m, so that T = GIt phi' - EIw phi''' falls by m x and the twist
    // grows in the direction of the torque, as the deflection does under a line load.
    const double l2 = lambda * lambda;
    // For small lambda x the bracket is about -(lambda x)⁴ / 24, so subtracting it raises phi by
    // about m x⁴ / (24 EIw), the counterpart of the beam deflection.
    const double phi_unit = (l2 * x2 / 2.0 + 1.0 - C) / (l2 * GIt);
    const double psi_unit = (lambda * x - S) / (lambda * GIt);
    const double B_unit = (1.0 - C) / l2;
    for (int i = 0; i < loads.line_count; ++i) {
      const double m = (loads.p1[i] + loads.p2[i]) / 2.0;
      phi -= m * phi_unit;
      psi += m * psi_unit;
      B += m * B_unit;
      T -= m * x;
    }
    // a point torque: beyond it the torque falls by its value, as a start torque of -Tp there
    for (int i = 0; i < loads.point_count; ++i) {
      if (loads.at[i] >= x) continue;
      const double Tp = loads.P[i];
      const double d = lambda * (x - loads.at[i]);
      const double Sd = std::sinh(d);
      const double Cd = std::cosh(d);
      phi -= Tp * (d - Sd) / (lambda * GIt);
      psi += Tp * (1.0 - Cd) / GIt;
      B -= Tp * Sd / lambda;
      T -= Tp;
    }
    disp[0] = phi;
    disp[1] = psi;
    force[0] = T;
    force[1] = B;
  }
}

int Element_Point_Fixed_End_Values(int flag, const Element_Stiffness& e, double a, double P,
                                   double f[4]) {
  const double L = e.L;
  if (L <= 0.0 || P == 0.0) return 0;
  if (Is_Bar(flag)) {
    if (e.stiff == 0.0) return 0;
    f[0] = P * (L - a) / L;
    f[1] = P * a / L;
    return 2;
  }
  // Without stiffness the transfer would return its input unchanged, and no end forces could be
  // solved for.
  if (flag == kGroupWarping ? Warping_Lambda(e) <= 0.0 : e.stiff == 0.0) return 0;
  // With both ends held, the start forces F make the displacements at L vanish:
  // A F + d = 0, A the displacements at L of unit start forces, d those of the load.
  const Element_Loads none;
  Element_Loads point;
  point.at = &a;
  point.P = &P;
  point.point_count = 1;
  double A[2][2];
  for (int j = 0; j < 2; ++j) {
    double disp[2] = {0.0, 0.0};
    double force[2] = {j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0};
    // Column j holds the end displacements caused by a unit start force (j = 0) or unit start
    // moment (j = 1).
    Transfer_Group_State(flag, e, L, none, disp, force);
    A[0][j] = disp[0];
    A[1][j] = disp[1];
  }
  double d[2] = {0.0, 0.0};
  double no_force[2] = {0.0, 0.0};
  Transfer_Group_State(flag, e, L, point, d, no_force);
  const double det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
  // An element no longer than 0.001 leaves A all zero, and overflowing sinh or cosh makes det
  // non-finite; both end here with f untouched.
  if (det == 0.0 || !std::isfinite(det)) return 0;
  // Cramer's rule for A F = -d. A vertical element with EI = 1, L = 2 and P = 1 at a = 1 has det =
  // 4/3 and d = (1/6, -1/2), so F0 = 0.5 and F1 = -0.25 = -P L / 8.
  const double F0 = (-d[0] * A[1][1] + d[1] * A[0][1]) / det;
  const double F1 = (-d[1] * A[0][0] + d[0] * A[1][0]) / det;
  double disp[2] = {0.0, 0.0};
  double force[2] = {F0, F1};
  Transfer_Group_State(flag, e, L, point, disp, force);
  // the start forces at the left end, the internal forces at L reversed at the right
  f[0] = F0;
  // In that example the second transfer ends with -0.5 and -0.25, so the right end receives 0.5
  // and 0.25.
  f[1] = F1;
  f[2] = -force[0];
  f[3] = -force[1];
  return 4;
}
