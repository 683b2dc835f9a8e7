// Round tube and round steel connections.
#include "weldjoint/check/round_welds.h"

#include <math.h>

#include <algorithm>

#include "weldjoint/check/weld_check.h"
#include "weldjoint/check/weld_check_support.h"

namespace {

const double kPi = 4.0 * atan(1.0);
constexpr int kAngle_Steps = 72;  // 5° steps, 360° repeating 0°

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
// value from σ and τ of a point. The shear of V at the circumference runs along it: k·V/A at the
// neutral axis of V (k = 2 for a thin ring, 4/3 for the rim of a solid bar from the mean shear
// (4/3)·V/A·(1 − z²/r²) of the chord, which at its ends turns along the rim: (4/3)·V/A·|cos|).
// The shear of V_y and of V_z are added as magnitudes and the torsion τ_T (constant around the
// circumference) with them: the torsional flow runs round and adds to the shear of V on one side
// whatever the signs, so signed sums that cancel would be unsafe. tau_max is the shear of V alone.
struct Ring_Extremes {
  double sigma_max = -kStart_Extreme, sigma_min = kStart_Extreme, tau_max = 0, v_max = 0;
};
template <class Comparison>
Ring_Extremes Sample_Circumference(const Nachweis_Record_27* record, double r, double N, double A,
                                   double I_y, double I_z, double k, double tau_T, Comparison comparison) {
  Ring_Extremes e;
  const double M_y = 100.0 * record->My_d, M_z = 100.0 * record->Mz_d;
  const double f_n = Checked_Quotient(N, A), f_y = Checked_Quotient(M_y, I_y), f_z = Checked_Quotient(M_z, I_z);
  const double g_y = fabs(Checked_Quotient(k * record->Vy_d, A)), g_z = fabs(Checked_Quotient(k * record->Vz_d, A));
  for (int i = 0; i <= kAngle_Steps; ++i) {
    const double phi = i * 5.0 * kPi / 180.0;
    const double s = r * sin(phi), c = r * cos(phi);
    const double sigma = f_n + f_y * s - f_z * c;
    const double cr = r > 0 ? c / r : 0, sr = r > 0 ? s / r : 0;
    const double tau = g_y * sqrt(std::max(0.0, 1 - cr * cr)) + g_z * sqrt(std::max(0.0, 1 - sr * sr));
    e.sigma_max = std::max(e.sigma_max, sigma);
    e.sigma_min = std::min(e.sigma_min, sigma);
    e.tau_max = std::max(e.tau_max, tau);
    e.v_max = std::max(e.v_max, comparison(sigma, tau + fabs(tau_T)));
  }
  return e;
}

// Comparison value of the member, DIN 18800-1 El. 747: √(σ² + 3·τ²).
double Member_Comparison(double sigma, double tau) { return sqrt(sigma * sigma + 3 * tau * tau); }

// Weld ring stresses and utilisations (both kinds), r in cm.
Weld_Utilisations_27 Ring_Weld_Stresses(Nachweis_Record_27* record, double r,
                                        const Weld_Strengths_27& strength) {
  const double N = Weld_Normal_Force(record, true);
  const double tau_Tw = fabs(Checked_Quotient(100.0 * record->Mx_d, record->W_Tw));
  const Ring_Extremes e = Sample_Circumference(record, r, N, record->A_w, record->I_yw, record->I_zw, 2.0, tau_Tw,
                                               [](double sigma, double tau) { return sqrt(tau * tau + sigma * sigma); });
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
  // the ring's stresses take the thickness of its group values; a_w is checked against 0.7 t of
  // the end plate (DIN 18800-1 El. 519)
  if (a_w > kWeld_Limit_Factor * record->layout.plate_thickness) Weld_Check_Status.aw_limit_plate = 1;
  const Weld_Strengths_27 s = Store_Weld_Strengths(record, record->layout.tw);
  const double r = 0.05 * record->layout.h;
  // 1. member
  const double tau_T = fabs(Checked_Quotient(100.0 * record->Mx_d, record->W_T));
  const Ring_Extremes e = Sample_Circumference(record, r, record->N_d, record->A, record->I_y, record->I_z, 2.0, tau_T,
                                               Member_Comparison);
  // the largest shear of the wall: that of V where torsion adds to it
  const double tau_max = e.tau_max + tau_T;
  record->sigma_max = static_cast<float>(10 * e.sigma_max);
  record->sigma_min = static_cast<float>(10 * e.sigma_min);
  record->tau_max = static_cast<float>(10 * tau_max);
  record->tau_T = static_cast<float>(10 * tau_T);
  record->sigma_v = static_cast<float>(10 * e.v_max);
  record->util_sigma = static_cast<float>(10 * std::max(fabs(e.sigma_max), fabs(e.sigma_min)) / s.f_y_d);
  record->util_tau = static_cast<float>(10 * tau_max / s.tau_R_d);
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
  // the largest shear: that of V at the rim beside the neutral axis, where torsion adds to it
  const double tau_max = tau_V + tau_T;
  record->sigma_max = static_cast<float>(10 * sigma_1);
  record->sigma_min = static_cast<float>(10 * sigma_2);
  record->tau_max = static_cast<float>(10 * tau_max);
  record->tau_T = static_cast<float>(10 * tau_T);
  record->util_sigma = static_cast<float>(10 * std::max(fabs(sigma_1), fabs(sigma_2)) / s.f_y_d);
  record->util_tau = static_cast<float>(10 * tau_max / s.tau_R_d);
  // 2. comparison value: largest at the rim. Along a chord across the shear of V the bending
  //    stress is linear and the shear of V and of torsion are largest at the chord's ends, so no
  //    inner point exceeds the rim with the shears added as magnitudes.
  const Ring_Extremes e = Sample_Circumference(record, r, N, record->A, record->I_y, record->I_z, 4.0 / 3.0, tau_T,
                                               Member_Comparison);
  record->sigma_v = static_cast<float>(10 * e.v_max);
  record->point_sigma_v[0] = 0.5f;  // at the rim, a distance of d/2 from the centre
  record->util_sigma_v = static_cast<float>(10 * e.v_max / s.f_y_d);
  // 3. weld ring; 4. thickness limits
  const Weld_Utilisations_27 u = Ring_Weld_Stresses(record, r, s);
  if (a_w > kWeld_Limit_Factor * d) Weld_Check_Status.aw_limit_profile = 1;
  if (a_w > kWeld_Limit_Factor * record->layout.plate_thickness) Weld_Check_Status.aw_limit_plate = 1;
  return u;
}
