// Pocket foundation, method 1 (DASt-Ringbuch): the embedment depth searched in steps of 5 cm
// until the concrete pressure, the shear of the section and the stresses of the embedded section
// in the two sections a and b all hold.
#include <algorithm>
#include <cmath>

#include "typcheck/columnbases/pocket_foundation.h"

namespace {

constexpr double kStep = 5.0;         // cm, depth step of the search
constexpr double kSearchEnd = 201.0;  // cm, a depth at or above this ends the search
constexpr double kSmallestDepth = 10.0;
constexpr double kNoForce = 0.01;     // kN/cm, line pressures up to this count as none
constexpr double kComparisonLimit = 1.1;  // comparison stresses may reach 1.1 f_y,d


// The running state of one pass: the failed checks and the largest stresses.
struct Pass {
  double f;
  int failed = 0;        // number of the last failed check
  bool restart = false;  // a check failed while the depth may still grow
  double largest_sigma = 0.0, largest_comparison = 0.0, largest_tau = 0.0;

  // Check `code`: |value| against the limit; a failure records its number and deepens the
  // pocket by one step; below the end of the search the pass is then started again.
  void Check(int code, double value, double limit) {
    if (restart || std::fabs(value) <= limit) return;
    failed = code;
    f += kStep;
    if (f < kSearchEnd) restart = true;
  }
};

// The stresses of one section with the forces M_s, V_s; z is the distance that sets the
// distribution factors (not used without D); section_a selects the signs of the transverse
// stresses (section a: compressed on the right, section b: on the left).
void Section_Stresses(const Pocket_Inputs_26& in, double D, double z, double M_s, double V_s,
                      bool section_a, double* c_R, double* c_L, DASt_Section_26* out) {
  const double tr = in.t + in.r;
  double cR = 0.55, cL = 0.45;
  if (in.use_reduction != 0) {
    // without a line pressure there is no transverse stress and no distance z
    cR = D > kNoForce ? 0.22 * z / (0.4 * z + 2.5 * tr) : 0.0;
    cL = D > kNoForce ? 0.18 * z / (0.4 * z + 2.5 * tr) : 0.0;
  }
  const double sN = -in.N / in.A;
  const double sM = M_s / in.W_y;
  const double sx_r = sN - sM, sx_l = sM + sN;
  const double tau_max = V_s * in.S_max / (in.I_y * in.s);
  const double sx_ur = sN - in.web_ratio * sM, sx_ul = sN + in.web_ratio * sM;
  const double tau_u = V_s * in.shear_factor;
  const double sy_r = section_a ? -D * cR / in.s : D * cL / in.s;
  const double sy_l = section_a ? D * cL / in.s : -D * cR / in.s;
  const double sv_ur = std::sqrt(sx_ur * sx_ur - sx_ur * sy_r + sy_r * sy_r + 3.0 * tau_u * tau_u);
  const double sv_ul = std::sqrt(sx_ul * sx_ul - sx_ul * sy_l + sy_l * sy_l + 3.0 * tau_u * tau_u);
  *c_R = cR;
  *c_L = cL;
  *out = {static_cast<float>(sx_r),  static_cast<float>(sx_l),  static_cast<float>(tau_max),
          static_cast<float>(sx_ur), static_cast<float>(sx_ul), static_cast<float>(tau_u),
          static_cast<float>(sy_r),  static_cast<float>(sy_l),  static_cast<float>(sv_ur),
          static_cast<float>(sv_ul)};
}

// Checks first_code .. first_code + 7 of one section and the update of the largest stresses.
void Check_Section(Pass* pass, const DASt_Section_26& s, int first_code, double f_y_d,
                   double tau_R_d) {
  const double sigma_limit = f_y_d, comparison_limit = kComparisonLimit * f_y_d;
  pass->Check(first_code, s.sigma_x_r, sigma_limit);
  pass->Check(first_code + 1, s.sigma_x_l, sigma_limit);
  pass->Check(first_code + 2, s.tau_max, tau_R_d);
  pass->Check(first_code + 3, s.sigma_x_ur, sigma_limit);
  pass->Check(first_code + 4, s.sigma_x_ul, sigma_limit);
  pass->Check(first_code + 5, s.tau_u, tau_R_d);
  pass->Check(first_code + 6, s.sigma_v_ur, comparison_limit);
  pass->Check(first_code + 7, s.sigma_v_ul, comparison_limit);
  for (float v : {s.sigma_x_r, s.sigma_x_l, s.sigma_x_ur, s.sigma_x_ul})
    pass->largest_sigma = std::max(pass->largest_sigma, std::fabs(double{v}));
  for (float v : {s.tau_max, s.tau_u}) pass->largest_tau = std::max(pass->largest_tau, std::fabs(double{v}));
  for (float v : {s.sigma_v_ur, s.sigma_v_ul})
    pass->largest_comparison = std::max(pass->largest_comparison, std::fabs(double{v}));
}

}  // namespace

int Calc_Embedment_DASt_26(Nachweis_Record_26* record, const Pocket_Inputs_26* in_) {
  const Pocket_Inputs_26& in = *in_;
  Results_Part_26& out = record->results;
  DASt_Block_26& d = out.dast;
  const double V = in.V, M = in.M;

  // 1. spreading width and line pressure
  const double b = in.s + 1.6 * in.r + 5.0 * in.t;
  const double b_hat = b / 0.55;
  const double p = b_hat * 0.95 * in.f_cd;

  // 2. passes with a depth that only grows
  Pass pass{.f = 0.0};
  int passes = 0;
  double V_a = 0.0;
  for (;;) {
    ++passes;
    // 2.1-2.2 depth of this pass
    const double f_p = 1.04 * V / p + std::sqrt(2.12 * V * V / (p * p) + 4.17 * M / p);
    const double f_VRd = M / (0.6 * in.V_pl_d - (1.0 - in.V_pl_d / (2.0 * in.V_pl_d + V)) * 0.4 * V);
    const double f_required = std::max({f_p, f_VRd, kSmallestDepth});
    const double f = Round_Embedment_Depth_26(std::max(pass.f, f_required));
    pass = Pass{.f = f};

    // 2.3 store
    const double x = V / (1.6 * p) + 0.5 * f;
    d.b = static_cast<float>(b);
    d.b_hat = static_cast<float>(b_hat);
    d.p = static_cast<float>(p);
    d.f_p = static_cast<float>(f_p);
    d.max_V_Rd = static_cast<float>(in.V_pl_d);
    d.f_VRd = static_cast<float>(f_VRd);
    d.f = out.f_chosen = static_cast<float>(f);
    out.f_required = static_cast<float>(f_required);
    d.x = static_cast<float>(x);

    // 2.4-2.5 line pressure on the flange and the forces in the pocket
    const double u = 0.5 * (4.17 * M / (f * f) + 2.08 * V / f);
    double D = u + std::sqrt(1.04 * V * V / (f * f) + u * u);
    double M_e = M, M_a = 0.0, M_b = 0.0;
    V_a = 0.0;
    if (D > kNoForce) {
      V_a = 0.4 * f * D - 0.5 * V;
      M_e = 0.5 * V * V / D + M;
      M_a = (0.4 * f - 0.25 * V / D) * V_a;
      M_b = (0.2 * f - 0.25 * V / D) * V_a;
    } else {
      D = 0.0;
    }

    // 2.6 stresses at the point of the largest moment
    const double sigma_xe = -in.N / in.A - M_e / in.W_y;
    const double tau_a = V_a * in.S_max / (in.I_y * in.s);
    d.u = static_cast<float>(u);
    d.D = static_cast<float>(D);
    d.M_e = static_cast<float>(M_e);
    d.V_max = static_cast<float>(V_a);
    d.M_a = static_cast<float>(M_a);
    d.V_a = static_cast<float>(V_a);
    d.M_b = static_cast<float>(M_b);
    d.V_b = static_cast<float>(V_a);
    d.sigma_xe = static_cast<float>(sigma_xe);
    d.sigma_xe_ratio = static_cast<float>(std::fabs(sigma_xe) / in.f_y_d);
    d.tau_a = static_cast<float>(tau_a);

    // 2.7 checks 1 and 2
    pass.Check(1, sigma_xe, in.f_y_d);
    pass.Check(2, tau_a, in.tau_R_d);
    pass.largest_sigma = std::fabs(sigma_xe);
    pass.largest_tau = std::fabs(tau_a);

    // 2.8-2.9 sections a and b; z is not formed without a line pressure
    const double z = D > kNoForce ? V / (1.6 * D) + 0.5 * f : 0.0;
    if (!pass.restart) {
      // the record is byte-packed: its floats are filled through locals
      double c_R = 0.0, c_L = 0.0;
      Section_Stresses(in, D, z, M_a, V_a, true, &c_R, &c_L, &d.a);
      d.c_aR = static_cast<float>(c_R);
      d.c_aL = static_cast<float>(c_L);
      Check_Section(&pass, d.a, 3, in.f_y_d, in.tau_R_d);
    }
    if (!pass.restart) {
      double c_R = 0.0, c_L = 0.0;
      Section_Stresses(in, D, f - z, M_b, V_a, false, &c_R, &c_L, &d.b_section);
      d.c_bR = static_cast<float>(c_R);
      d.c_bL = static_cast<float>(c_L);
      Check_Section(&pass, d.b_section, 11, in.f_y_d, in.tau_R_d);
    }
    if (!pass.restart) break;
  }

  // 3. the last pass
  out.failed_check = pass.failed;
  const double largest_normal = std::max(pass.largest_sigma, pass.largest_comparison);
  out.max_sigma_ratio = static_cast<float>(largest_normal / in.f_y_d);
  out.max_tau_ratio = static_cast<float>(pass.largest_tau / in.tau_R_d);
  out.comparison_mark = pass.largest_comparison > pass.largest_sigma ? 1 : 0;
  d.D_OR = static_cast<float>(0.55 * (V_a + V));
  d.D_OL = static_cast<float>(0.45 * (V_a + V));
  d.D_UR = static_cast<float>(0.45 * V_a);
  d.D_UL = static_cast<float>(0.55 * V_a);
  return passes;
}
