// Pocket foundation, method 2 (Kindmann/Stracke): the embedment depth in closed form from two
// concrete pressure blocks on the flanges, and the stresses of the section at the top of the
// pocket, at the largest moment and at the largest shear.
#include <algorithm>
#include <cmath>

#include "typcheck/columnbases/pocket_foundation.h"

namespace {

constexpr double kToCm = 0.1;
constexpr double kToNmm2 = 10.0;
constexpr double kSqrt3 = 1.7320508075688772;
// The method's own factor on the concrete strength.
constexpr double kConcreteFactor = 1.3;

}  // namespace

float Calc_Embedment_26(Nachweis_Record_26* record, double M, double V, double, double beta,
                        double f_y_d, double t, double s, double r, double V_lim, double h,
                        double b) {
  Results_Part_26& out = record->results;
  Kindmann_Block_26& k = out.kindmann;

  // 1.-2. spreading length, pressure width and line pressure
  const double beta_p = beta / kConcreteFactor;
  const double a = 2.0 * t * std::sqrt(f_y_d / (3.0 * beta_p));
  const double b_c = std::min(s + 2.0 * r + 2.0 * a, b);
  const double q = b_c * beta_p;

  // 3. the lower force, bounded by the shear the section takes
  double D = std::min(std::sqrt(q * M / 1.03 + V * V / 2.0), V_lim);
  if (out.V_lim > 0.0f) D = out.V_lim;

  // 4. required depth; without moment and shear D is 0 and its terms vanish
  const double inverse_D = D > 0.0 ? 1.0 / D : 0.0;
  const double f_required =
      std::max((V + D + 0.5 * V * V * inverse_D) * 1.03 / q + M * inverse_D, 1.5 * h);

  // 5. store
  const double x_V = (V + D) / (0.81 * q);
  out.tension_V_d = 0.0f;
  k.f_required = static_cast<float>(f_required);
  k.D_O = static_cast<float>(std::fabs(V + D));
  k.a_O = static_cast<float>((V + D) / (0.81 * q));
  k.D_U = static_cast<float>(D);
  k.a_U = static_cast<float>((std::fabs(V + D) - V) / (0.81 * q));
  k.b_c = static_cast<float>(b_c);
  k.a = static_cast<float>(a);
  k.max_V_d = static_cast<float>(D);
  k.x_M = static_cast<float>(V / q);
  k.x_V = static_cast<float>(x_V);
  k.max_M_d = static_cast<float>(M + 0.5 * V * V / q);
  k.M_c = static_cast<float>(M + x_V * (0.416 * V - 0.584 * D));
  return static_cast<float>(D);
}

void Calc_Section_Stresses_26(Nachweis_Record_26* record, double f_y_k, double N, double V_s,
                              double M_s, int section) {
  Results_Part_26& out = record->results;
  if (section < 1 || section > 3) return;
  const int i = section - 1;

  // 1. strengths and the stresses of the five points
  const double f_y_d = f_y_k / record->loads.gamma_M;
  const double tau_R_d = f_y_d / kSqrt3;
  const double h = kToCm * out.h, t = kToCm * out.t, r = kToCm * out.r, s = kToCm * out.s;
  const double sigma_N = N / out.A;
  const double sigma_M = M_s / out.W_y;
  const double sigma_w = M_s * (h / 2.0 - t - r) / out.I_y;
  const double tau_f = V_s * out.S_f / (out.I_y * t);
  const double tau_r = V_s * out.S_r / (out.I_y * s);
  const double tau_max = V_s * out.S_max / (out.I_y * s);
  const double normal[5] = {sigma_N - sigma_M, sigma_N + sigma_M, sigma_N - sigma_w,
                            sigma_N + sigma_w, sigma_N};
  const double shear[5] = {tau_f, tau_f, tau_r, tau_r, tau_max};
  double comparison[5];
  for (int k = 0; k < 5; ++k)
    comparison[k] = std::sqrt(3.0 * shear[k] * shear[k] + normal[k] * normal[k]);

  // 2.-4. largest values and utilisations
  double largest_sigma = 0.0, largest_tau = 0.0, largest_comparison = 0.0;
  for (int k = 0; k < 4; ++k) largest_sigma = std::max(largest_sigma, std::fabs(normal[k]));
  for (int k = 0; k < 5; ++k) {
    largest_tau = std::max(largest_tau, std::fabs(shear[k]));
    largest_comparison = std::max(largest_comparison, comparison[k]);
  }
  const double u_sigma = largest_sigma / f_y_d;
  const double u_tau = largest_tau / tau_R_d;
  double u_comparison = largest_comparison / f_y_d;
  // The method's tolerance: a comparison stress up to 1 % above the strength counts as held.
  if (u_comparison > 1.0 && u_comparison < 1.01) u_comparison = 1.0;

  // 5. a section that refuses the shear bounds D of the next run
  if (u_tau > 1.0) {
    const double V_lim = tau_R_d * out.I_y * s / out.S_max;
    if (out.V_lim < 0.0f || out.V_lim > V_lim) out.V_lim = static_cast<float>(V_lim);
  }

  // 6. store in N/mm²
  for (int k = 0; k < 5; ++k) {
    out.normal[i][k] = static_cast<float>(kToNmm2 * normal[k]);
    out.comparison[i][k] = static_cast<float>(kToNmm2 * comparison[k]);
    out.shear[i][k] = static_cast<float>(kToNmm2 * shear[k]);
  }
  out.utilisation[i][0] = static_cast<float>(u_sigma);
  out.utilisation[i][1] = static_cast<float>(u_tau);
  out.utilisation[i][2] = static_cast<float>(u_comparison);
  out.maxima[i][0] = static_cast<float>(kToNmm2 * largest_sigma);
  out.maxima[i][1] = static_cast<float>(kToNmm2 * largest_tau);
  out.maxima[i][2] = static_cast<float>(kToNmm2 * largest_comparison);
  out.f_y_d = static_cast<float>(f_y_d);
  out.tau_R_d = static_cast<float>(tau_R_d);
}

void Run_Kindmann_26(Nachweis_Record_26* record, const Pocket_Inputs_26* in) {
  Results_Part_26& out = record->results;
  // 1. the first run is bounded by the plastic shear; 5. a second one by the shear that a
  // refusing section takes
  double V_lim = in->V_pl_d;
  for (int run = 0; run < 2; ++run) {
    if (run == 1) {
      if (out.V_lim <= 0.0f) break;
      V_lim = out.V_lim;
    }
    // 2.-3. depth
    const double D = Calc_Embedment_26(record, in->M, in->V, in->N, in->beta, in->f_y_d, in->t,
                                       in->s, in->r, V_lim, in->h, in->b);
    out.kindmann.f_chosen = static_cast<float>(Round_Embedment_Depth_26(out.kindmann.f_required));
    // 4. the three sections
    Calc_Section_Stresses_26(record, in->f_y_k, in->N, in->V, in->M, 1);
    Calc_Section_Stresses_26(record, in->f_y_k, in->N, 0.0, out.kindmann.max_M_d, 2);
    Calc_Section_Stresses_26(record, in->f_y_k, in->N, D, out.kindmann.M_c, 3);
  }
}
