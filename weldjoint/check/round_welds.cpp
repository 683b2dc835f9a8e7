// Round tube and round steel connections.
#include "weldjoint/check/round_welds.h"

#include <math.h>

#include <algorithm>

#include "weldjoint/check/weld_check.h"
#include "weldjoint/check/weld_check_support.h"

namespace {

const double kPi = 4.0 * atan(1.0);
constexpr int kAngle_Steps = 72;  // 5° steps, 360° repeating 0°
constexpr int kRadius_Steps = 10;

// Member of outer diameter D and inner d_i and the weld ring of thickness a on D (mm in).
void Store_Ring_Group(Nachweis_Record_27* record, double D, double d_i) {
  const double a = Group_Weld_Thickness(record);
  const double D4 = D * D * D * D - d_i * d_i * d_i * d_i;
  const double I = kPi * D4 / 64, I_T = kPi * D4 / 32;
  record->A = static_cast<float>(kPi / 4 * (D * D - d_i * d_i) * 0.01);
  record->I_y = record->I_z = static_cast<float>(I * 0.0001);
  record->I_T = static_cast<float>(I_T * 0.0001);
  record->W_y_closed_form = record->W_z = static_cast<float>(Checked_Quotient(I, D / 2) * 0.001);
  record->W_T = static_cast<float>(Checked_Quotient(I_T, D / 2) * 0.001);
  const double I_w = kPi * a * D * D * D / 8, W_Tw = 2 * (kPi * D * D / 4) * a;
  record->l_w = static_cast<float>(kPi * D);
  record->A_w = static_cast<float>(a * kPi * D * 0.01);
  record->I_yw = record->I_zw = static_cast<float>(I_w * 0.0001);
  record->W_yw = record->W_zw = static_cast<float>(Checked_Quotient(I_w, D / 2) * 0.001);
  record->W_Tw = static_cast<float>(W_Tw * 0.001);
  record->I_Tw = static_cast<float>(W_Tw * D / 2 * 0.0001);
}

// Extremes of the circumference of radius r (cm) for the section A, I_y, I_z; the comparison
// value from σ, τ of a point.
struct Ring_Extremes {
  double sigma_max = -kStart_Extreme, sigma_min = kStart_Extreme, tau_max = 0, v_max = 0;
};
template <class Comparison>
Ring_Extremes Sample_Circumference(const Nachweis_Record_27* record, double r, double N, double A,
                                   double I_y, double I_z, Comparison comparison) {
  Ring_Extremes e;
  const double M_y = 100.0 * record->My_d, M_z = 100.0 * record->Mz_d;
  const double f_n = Checked_Quotient(N, A), f_y = Checked_Quotient(M_y, I_y), f_z = Checked_Quotient(M_z, I_z);
  const double g_y = Checked_Quotient(2 * record->Vy_d, A), g_z = Checked_Quotient(2 * record->Vz_d, A);
  for (int i = 0; i <= kAngle_Steps; ++i) {
    const double phi = i * 5.0 * kPi / 180.0;
    const double s = r * sin(phi), c = r * cos(phi);
    const double sigma = f_n + f_y * s - f_z * c;
    const double cr = r > 0 ? c / r : 0, sr = r > 0 ? s / r : 0;
    const double tau = g_y * sqrt(std::max(0.0, 1 - cr * cr)) + g_z * sqrt(std::max(0.0, 1 - sr * sr));
    e.sigma_max = std::max(e.sigma_max, sigma);
    e.sigma_min = std::min(e.sigma_min, sigma);
    e.tau_max = std::max(e.tau_max, fabs(tau));
    e.v_max = std::max(e.v_max, comparison(sigma, tau));
  }
  return e;
}

// Weld ring stresses and utilisations (both kinds), r in cm.
Weld_Utilisations_27 Ring_Weld_Stresses(Nachweis_Record_27* record, double r,
                                        const Weld_Strengths_27& strength) {
  const double N = Weld_Normal_Force(record, true);
  const double tau_Tw = fabs(Checked_Quotient(100.0 * record->Mx_d, record->W_Tw));
  const Ring_Extremes e = Sample_Circumference(
      record, r, N, record->A_w, record->I_yw, record->I_zw,
      [&](double sigma, double tau) { return sqrt((tau + tau_Tw) * (tau + tau_Tw) + sigma * sigma); });
  record->sigma_w_max = static_cast<float>(10 * e.sigma_max);
  record->sigma_w_min = static_cast<float>(10 * e.sigma_min);
  record->tau_w_max = static_cast<float>(10 * e.tau_max);
  record->tau_Tw = static_cast<float>(10 * tau_Tw);
  record->sigma_vw_max = static_cast<float>(10 * e.v_max);
  const double R = strength.sigma_w_R_d;
  const Weld_Utilisations_27 u{10 * std::max(fabs(e.sigma_max), fabs(e.sigma_min)) / R, 10 * e.tau_max / R,
                               10 * e.v_max / R};
  record->util_w_sigma = static_cast<float>(u.sigma);
  record->util_w_tau = static_cast<float>(u.tau);
  record->util_w_v = static_cast<float>(u.v);
  return u;
}

}  // namespace

void Calc_Tube_Weld_Group(Nachweis_Record_27* record) {
  const double D = record->layout.h, t = record->layout.tw;
  Store_Ring_Group(record, D, D - 2 * t);
}

void Calc_Round_Weld_Group(Nachweis_Record_27* record) { Store_Ring_Group(record, record->layout.h, 0.0); }

void Calc_Round_Weld_Group_With_S(Nachweis_Record_27* record) {
  Calc_Round_Weld_Group(record);
  const double r = record->layout.h / 2;
  record->S_y = record->S_z = static_cast<float>(2.0 / 3.0 * r * r * r * 0.001);
}

Weld_Utilisations_27 Calc_Tube_Weld_Stresses(Nachweis_Record_27* record, double a_w) {
  (void)a_w;  // the ring's thickness is that of its group values
  const Weld_Strengths_27 s = Store_Weld_Strengths(record, record->layout.tw);
  const double r = 0.05 * record->layout.h;
  // 1. member
  const double tau_T = fabs(Checked_Quotient(100.0 * record->Mx_d, record->W_T));
  const Ring_Extremes e = Sample_Circumference(
      record, r, record->N_d, record->A, record->I_y, record->I_z,
      [&](double sigma, double tau) { return sqrt(sigma * sigma + 3 * (tau + tau_T) * (tau + tau_T)); });
  record->sigma_max = static_cast<float>(10 * e.sigma_max);
  record->sigma_min = static_cast<float>(10 * e.sigma_min);
  record->tau_max = static_cast<float>(10 * e.tau_max);
  record->tau_T = static_cast<float>(10 * tau_T);
  record->sigma_v = static_cast<float>(10 * e.v_max);
  record->util_sigma = static_cast<float>(10 * std::max(fabs(e.sigma_max), fabs(e.sigma_min)) / s.f_y_d);
  record->util_tau = static_cast<float>(10 * e.tau_max / s.tau_R_d);
  record->util_sigma_v = static_cast<float>(10 * e.v_max / s.f_y_d);
  // 2.-3. weld ring
  return Ring_Weld_Stresses(record, r, s);
}

Weld_Utilisations_27 Calc_Round_Weld_Stresses(Nachweis_Record_27* record, double a_w) {
  const double d = record->layout.h;
  const Weld_Strengths_27 s = Store_Weld_Strengths(record, d);
  const double r = 0.05 * d;
  // 1. member in closed form
  const double N = record->N_d, M = hypot(100.0 * record->Mz_d, 100.0 * record->My_d);
  const double V = hypot(record->Vz_d, record->Vy_d), M_x = 100.0 * record->Mx_d;
  const double n = Checked_Quotient(N, record->A), m = Checked_Quotient(M, record->W_y_closed_form);
  const double sigma_1 = n + m, sigma_2 = n - m;
  const double tau_V = fabs(Checked_Quotient(4.0 / 3.0 * V, kPi * r * r));
  const double tau_T = fabs(Checked_Quotient(M_x, record->W_T));
  record->sigma_max = static_cast<float>(10 * sigma_1);
  record->sigma_min = static_cast<float>(10 * sigma_2);
  record->tau_max = static_cast<float>(10 * tau_V);
  record->tau_T = static_cast<float>(10 * tau_T);
  record->util_sigma = static_cast<float>(10 * std::max(fabs(sigma_1), fabs(sigma_2)) / s.f_y_d);
  record->util_tau = static_cast<float>(10 * tau_V / s.tau_R_d);
  // 2. comparison value along the radius (the first of equal values is kept): at ρ·d from the
  //    centre, the fraction s = 2ρ of the radius, bending and torsion grow linearly
  //    (σ = M·z/I, τ_T = M_x·r/I_p, s times their rim values) while the shear of V falls
  //    parabolically to zero at the rim (1 − s²)
  double v_max = 0.0, rho_max = 0.5;
  const double t_V = Checked_Quotient(4.0 / 3.0 * V, kPi * r * r), t_T = Checked_Quotient(M_x, record->W_T);
  for (int i = 0; i <= kRadius_Steps; ++i) {
    const double rho = 0.5 - 0.05 * i, s = 2 * rho;
    const double tau = (1 - s * s) * t_V + s * t_T, sigma = n + s * m;
    const double v = sqrt(sigma * sigma + 3 * tau * tau);
    if (v > v_max) v_max = v, rho_max = rho;
  }
  record->sigma_v = static_cast<float>(10 * v_max);
  record->point_sigma_v[0] = static_cast<float>(rho_max);
  record->util_sigma_v = static_cast<float>(10 * v_max / s.f_y_d);
  // 3. weld ring; 4. thickness limits
  const Weld_Utilisations_27 u = Ring_Weld_Stresses(record, r, s);
  if (a_w > kWeld_Limit_Factor * d) Weld_Check_Status.aw_limit_profile = 1;
  if (a_w > kWeld_Limit_Factor * record->layout.plate_thickness) Weld_Check_Status.aw_limit_plate = 1;
  return u;
}
