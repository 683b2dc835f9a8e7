#include "colbase/foundation/rcdesign/compression_zone.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/rcdesign/section_forces.h"

namespace {

constexpr int kFalse_Position_Steps = 10000;

// Stress of a group's bar at the strain eps_pm (per mille) on the group's own law.
double Group_Stress(const Steel_Group& group, const Design_Strain_Limits& limits, double eps_pm) {
  return Calc_Steel_Stress(group.fy, group.k, group.Es_pm * 1000.0, limits.eps_su_pm * 0.001, eps_pm * 0.001);
}

// One oriented design: the tension group, the compressed edge z_e and the depth z_t of the
// tension group, and sign +1 (M > 0) or -1 (M < 0) so that sign·(M_tot - M0) > 0 reads "the
// state gives more moment than M0".
struct Oriented_Design {
  const Design_Section* section;
  const Steel_Group* tension;
  const Design_Strain_Limits* limits;
  double N_f;
  double z_e;
  double z_t;
  double sign;
  int32_t n_fixed;
  const double* A_fixed;
  const double* z_fixed;
};

// 3. Moment about the top edge of the state (eps_edge at z_e, eps_steel at z_t), with the tension
// group's area A that balances the axial force, and the steel moment M_s alone.
double State_Moment(const Oriented_Design& d, double eps_edge, double eps_steel, double* A, double* M_s) {
  const Design_Section& s = *d.section;
  const Design_Strain_Limits& l = *d.limits;
  // the deeper point second, so that the concrete integration sees the section below z = 0
  double z_1 = d.z_e, e_1 = eps_edge, z_2 = d.z_t, e_2 = eps_steel;
  if (z_1 > z_2) std::swap(z_1, z_2), std::swap(e_1, e_2);
  double F_c, M_c;
  Calc_Concrete_Forces(s.beta_R, s.f_ct, l.eps_c1_pm * 0.001, l.eps_ct_pm * 0.001, l.n_parab, s.n_strips,
                       s.z_top, s.z_bot, s.b_slope, s.b_at_z0, e_1 * 0.001, e_2 * 0.001, z_1, z_2, &F_c, &M_c);
  *M_s = Calc_Group_Area(*d.tension, l, F_c - d.N_f, eps_edge, eps_steel, d.z_e, d.z_t, A, d.n_fixed, d.A_fixed,
                         d.z_fixed);
  return M_c + *M_s;
}

// False position on the strain x between (x_lo, M_lo) and (x_hi, M_hi) until the state's moment
// meets M0 within tol; the state is (x, fixed) when x_is_edge, else (fixed, x). Returns 1 with x
// and the tension area, 0 on a degenerate bracket, an unbounded x or no convergence.
int32_t False_Position(const Oriented_Design& d, bool x_is_edge, double fixed, double x_lo, double M_lo,
                       double x_hi, double M_hi, double M0, double tol, double* x_out, double* A_out) {
  for (int step = 0; step < kFalse_Position_Steps; ++step) {
    if (std::fabs(M_hi - M_lo) < 1e-15) return 0;
    const double x = x_lo + (M0 - M_lo) * (x_hi - x_lo) / (M_hi - M_lo);
    if (x > 5e99) return 0;
    double A, M_s;
    const double M_tot = x_is_edge ? State_Moment(d, x, fixed, &A, &M_s) : State_Moment(d, fixed, x, &A, &M_s);
    if (std::fabs(M0 - M_tot) < tol) {
      *x_out = x;
      *A_out = A;
      return 1;
    }
    const double excess = d.sign * (M_tot - M0);
    if (excess > 0.0) {
      x_hi = x, M_hi = M_tot;
    } else if (excess < 0.0) {
      x_lo = x, M_lo = M_tot;
    }
  }
  return 0;
}

// Ideally plastic stress magnitude of a bar of the group at eps_pm: tension for sign +1,
// compression (as a positive value) for sign -1.
double Plastic_Stress(const Steel_Group& group, double eps_pm, double sign) {
  return std::min(group.fy, sign * group.Es_pm * eps_pm);
}

// The couple in either orientation: sign +1 when the rest and the couple moments are positive.
int32_t Add_Couple(const Steel_Group& tension, double* A_tension, const Steel_Group& compression,
                   double* A_compression, double dM, double eps_1, double eps_2, double z_1, double z_2,
                   double sign) {
  double rest = dM;
  // every pass fills at least one bar, so the pairs run out after at most all bars of both
  const int max_passes = tension.n_bars + compression.n_bars + 1;
  for (int pass = 0; pass < max_passes; ++pass) {
    int i = -1, j = -1;
    for (int b = 0; b < tension.n_bars && i < 0; ++b)
      if (tension.bar_A_max[b] - A_tension[b] > 0.0) i = b;
    for (int b = 0; b < compression.n_bars && j < 0; ++b)
      if (compression.bar_A_max[b] - A_compression[b] != 0.0) j = b;
    if (i < 0 || j < 0) return 0;
    const double s_t = Plastic_Stress(tension, Strain_On_Line(z_1, eps_1, z_2, eps_2, tension.bar_z[i]), 1.0);
    const double s_c = Plastic_Stress(compression, Strain_On_Line(z_1, eps_1, z_2, eps_2, compression.bar_z[j]), -1.0);
    // a bar that is not stretched, or not compressed, cannot take part in the couple
    if (!(s_t > 0.0) || !(s_c > 0.0)) return 0;
    double P = std::min(s_t * (tension.bar_A_max[i] - A_tension[i]), s_c * (compression.bar_A_max[j] - A_compression[j]));
    const double lever = tension.bar_z[i] - compression.bar_z[j];
    const double moment = P * lever;
    if (sign * rest <= sign * moment) {
      P *= rest / moment;
      A_tension[i] += P / s_t;
      A_compression[j] += P / s_c;
      return -1;
    }
    A_tension[i] += P / s_t;
    A_compression[j] += P / s_c;
    rest -= moment;
  }
  return 0;
}

}  // namespace

void Clear_Design_Output(Design_Output* output, const Steel_Group& group1, const Steel_Group& group2) {
  output->eps_edge_pm = 0.0;
  output->eps_steel_pm = 0.0;
  for (int i = 0; i < group2.n_bars; ++i) output->A_group2[i] = 0.0;
  for (int i = 0; i < group1.n_bars; ++i) output->A_group1[i] = 0.0;
}

double Calc_Group_Area(const Steel_Group& group, const Design_Strain_Limits& limits, double F_rest,
                       double eps_1, double eps_2, double z_1, double z_2, double* area, int32_t n_fixed,
                       const double A_fixed[], const double z_fixed[]) {
  // 1. the strain line t·z + w
  const double t = (eps_1 - eps_2) / (z_1 - z_2);
  const double w = eps_1 - z_1 * t;
  // 2. fixed bars in the group's material
  double F_f = 0.0, M_f = 0.0;
  for (int i = 0; i < n_fixed; ++i) {
    const double force = Group_Stress(group, limits, t * z_fixed[i] + w) * A_fixed[i];
    F_f += force;
    M_f += force * z_fixed[i];
  }
  // 3. the rest of the steel force
  double D = -F_rest - F_f;
  double C = M_f;
  *area = 0.0;
  // 4. the bars in order, each up to its largest area
  for (int j = 0; j < group.n_bars; ++j) {
    const double sigma = Group_Stress(group, limits, t * group.bar_z[j] + w);
    const double O = sigma * group.bar_A_max[j];
    if (D <= O) {
      if (std::fabs(sigma) >= 1e-5) *area += D / sigma;
      return C + D * group.bar_z[j];
    }
    C += O * group.bar_z[j];
    if (std::fabs(sigma) >= 1e-5) *area += O / sigma;
    D -= O;
  }
  // 5. every bar filled: the rest goes to the last one
  const int last = group.n_bars - 1;
  const double sigma = Group_Stress(group, limits, t * group.bar_z[last] + w);
  if (std::fabs(sigma) >= 1e-5) *area += D / sigma;
  return C + D * group.bar_z[last];
}

int32_t Store_Group_Area(Design_Output* output, const Steel_Group& group, int32_t selector, double area,
                         double eps_edge_pm, double eps_steel_pm) {
  double* slots = selector == 1 ? output->A_group2 : output->A_group1;
  output->eps_edge_pm = eps_edge_pm;
  output->eps_steel_pm = eps_steel_pm;
  double rest = area;
  for (int j = 0; j < group.n_bars; ++j) {
    const double take = std::min(rest, group.bar_A_max[j]);
    slots[j] = take;
    rest -= take;
  }
  if (rest > 0.0) {
    slots[group.n_bars - 1] += rest;
    return 0;
  }
  return 1;
}

int32_t Add_Steel_Couple(Design_Output* output, const Steel_Group& group1, const Steel_Group& group2,
                         double dM, double eps_1, double eps_2, double z_1, double z_2) {
  return Add_Couple(group2, output->A_group2, group1, output->A_group1, dM, eps_1, eps_2, z_1, z_2, 1.0);
}

int32_t Add_Steel_Couple_Mirrored(Design_Output* output, const Steel_Group& group1,
                                  const Steel_Group& group2, double dM, double eps_1, double eps_2,
                                  double z_1, double z_2) {
  return Add_Couple(group1, output->A_group1, group2, output->A_group2, dM, eps_1, eps_2, z_1, z_2, -1.0);
}

int32_t Design_Compression_Zone(const Design_Section& section, const Steel_Group& group1,
                                const Steel_Group& group2, const Design_Strain_Limits& limits, double N,
                                double M, double gamma, int32_t n_fixed, const double A_fixed[],
                                const double z_fixed[], Design_Output* output) {
  // 1. factored moment about the top edge, its tolerance
  if (std::fabs(M) < 0.001) M = 0.0;
  const double M0 = (N * section.z_ref + M) * gamma;
  const double N_f = N * gamma;
  double tol = std::max(std::fabs(M0) * 1e-5, 1e-5);
  Clear_Design_Output(output, group1, group2);
  if (M == 0.0) return 1;
  // 2. orientation
  const bool positive = M > 0.0;
  const Steel_Group& tension = positive ? group2 : group1;
  const int32_t selector = positive ? 1 : 0;
  Oriented_Design d{&section, &tension, &limits, N_f, positive ? 0.0 : section.h, tension.bar_z[0],
                    positive ? 1.0 : -1.0, n_fixed, A_fixed, z_fixed};
  const double cu = limits.eps_cu_pm, su = limits.eps_su_pm, lim2 = limits.eps_lim2_pm;
  // 4. the balanced state: edge at eps_cu, steel at its limit
  double A_B, Ms_B;
  const double M_B = State_Moment(d, cu, su, &A_B, &Ms_B);
  if (d.sign * (M_B - M0) > 0.0) {
    // 5. domain 2: the edge strain between 0 and eps_cu, steel at its limit
    const double M_lo = d.sign * (Ms_B - M_B) >= 0.0 ? 0.0 : Ms_B;
    const double T = std::fabs(M0 - M_B) * 1e-4;
    if (tol < T) tol = std::min(T, tol * 1000.0);
    double x, A;
    if (!False_Position(d, true, su, 0.0, M_lo, cu, M_B, M0, tol, &x, &A)) return 0;
    return Store_Group_Area(output, tension, selector, A, x, su);
  }
  // 6. state C: edge at eps_cu, steel at the lower design limit
  double A_C, Ms_C;
  const double M_C = State_Moment(d, cu, lim2, &A_C, &Ms_C);
  if (d.sign * (M_C - M0) > 0.0) {
    // domain 3: the steel strain between its limit and eps_lim2, edge at eps_cu
    double x, A;
    if (!False_Position(d, false, cu, su, M_B, lim2, M_C, M0, tol, &x, &A)) return 0;
    return Store_Group_Area(output, tension, selector, A, cu, x);
  }
  // 7. state C with a compression couple for the rest of the moment
  if (Store_Group_Area(output, tension, selector, A_C, cu, lim2) == 0) return 0;
  if (positive) return Add_Steel_Couple(output, group1, group2, M0 - M_C, cu, lim2, d.z_e, d.z_t);
  return Add_Steel_Couple_Mirrored(output, group1, group2, M0 - M_C, cu, lim2, d.z_e, d.z_t);
}
