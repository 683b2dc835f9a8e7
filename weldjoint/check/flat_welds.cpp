// Flat steel connection.
#include "weldjoint/check/flat_welds.h"

#include <math.h>

#include <algorithm>

#include "sections/solver/closed_form_values.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/check/weld_check_support.h"

using sections::kRectangle_Torsion_Rows;
using sections::Rectangle_Torsion_Row;
using sections::Rectangle_Torsion_Table;

namespace {

constexpr double kZero_Ratio = 100.0;
constexpr double kSmall_Area = 0.01;     // mm² (weld sizes) and cm² (stress points)
constexpr double kPair_Area = 0.001;
constexpr double kSmall_Length = 0.001;  // mm
constexpr int kGrid_Steps = 10;
constexpr double kNo_Modulus = -1000.0;  // the output list leaves such a weld modulus out

// Length and thickness of weld k (1..4) as the group counts them (mm).
double Effective_Length(const Nachweis_Record_27* record, int k) {
  // The deduction is one weld thickness at each end: 100 mm with a = 5 mm leaves 90 mm, while 8 mm
  // would give -2 and is held at 0. Without that floor a short weld would bring a negative area
  // into the group.
  double L = Weld_Table_Lw(k);
  if (record->layout.end_craters == 1) L = std::max(0.0, L - 2.0 * Weld_Table_Aw(k));
  return L;
}

bool All_Round(const Nachweis_Record_27* record) { return record->layout.weld_arrangement == 2; }

}  // namespace

// Callers must initialise both outputs, because a ratio under the first table row, such as a
// negative one, also returns without writing them.
void Interpolate_Rectangle_Factors(double ratio, double* beta_out, double* alpha_out) {
  // Zero has to be caught first, since the next branch would divide by it.
  if (ratio == 0.0) ratio = kZero_Ratio;
  else if (ratio < 1.0) ratio = 1.0 / ratio;
  // Written as a negated comparison so that NaN, for which every comparison is false, leaves here
  // too.
  if (!(ratio >= Rectangle_Torsion_Table[0].ratio)) return;
  const Rectangle_Torsion_Row& last = Rectangle_Torsion_Table[kRectangle_Torsion_Rows - 1];
  // The intervals in the loop are open at their upper end, so the last row itself would match none
  // of them and must be handled before.
  if (ratio >= last.ratio) {
    *beta_out = last.beta;
    *alpha_out = last.alpha;
    return;
  }
  for (int i = 0; i + 1 < kRectangle_Torsion_Rows; ++i) {
    const Rectangle_Torsion_Row& lo = Rectangle_Torsion_Table[i];
    const Rectangle_Torsion_Row& hi = Rectangle_Torsion_Table[i + 1];
    if (lo.ratio <= ratio && ratio < hi.ratio) {
      // f runs from 0 at the lower row to just under 1 at the upper one; halfway between two rows
      // each factor is the mean of its two entries.
      const double f = (ratio - lo.ratio) / (hi.ratio - lo.ratio);
      *beta_out = lo.beta + (hi.beta - lo.beta) * f;
      *alpha_out = lo.alpha + (hi.alpha - lo.alpha) * f;
      return;
    }
  }
}

// Must run before Calc_Flat_Weld_Stresses on the same record, which divides by the areas, second
// moments and torsion moduli stored here.
void Calc_Flat_Weld_Group(Nachweis_Record_27* record) {
  const double b = record->layout.h, t = record->layout.tf;
  // 1. the bar (mm)
  const double I_y = t * b * b * b / 12, I_z = b * t * t * t / 12;
  double beta = 0.0, alpha = 0.0;
  Interpolate_Rectangle_Factors(Checked_Quotient(b, t), &beta, &alpha);
  // The shorter side is the one cubed, which matches the ratio being turned to 1 or more during
  // interpolation. For b = 100 and t = 10 this is beta · 100 · 10³, and swapping the two sides
  // gives the same result.
  const double I_T = t <= b ? beta * b * t * t * t : beta * t * b * b * b;
  const double W_T = t <= b ? alpha * b * t * t : alpha * t * b * b;
  // The bar is computed in mm and stored in cm units, hence 0.01 for areas, 0.001 for moduli and
  // 0.0001 for second moments. With b = 100 and t = 10, A is 1000 mm² or 10 cm², I_y is 83.33 cm⁴
  // and W_y_closed_form is 16.67 cm³.
  record->A = static_cast<float>(b * t * 0.01);
  record->I_y = static_cast<float>(I_y * 0.0001);
  record->I_z = static_cast<float>(I_z * 0.0001);
  record->I_T = static_cast<float>(I_T * 0.0001);
  record->W_y_closed_form = static_cast<float>(Checked_Quotient(I_y, b / 2) * 0.001);
  record->W_z = static_cast<float>(Checked_Quotient(I_z, t / 2) * 0.001);
  record->W_T = static_cast<float>(W_T * 0.001);
  record->torsion_factor_I = static_cast<float>(beta);
  record->torsion_factor_W = static_cast<float>(alpha);
  // 2. weld sizes
  if (All_Round(record)) {
    const double a = Group_Weld_Thickness(record);
    for (int k = 1; k <= 4; ++k) Weld_Table_Aw(k) = a;
    Weld_Table_Lw(1) = Weld_Table_Lw(4) = t;
    Weld_Table_Lw(2) = Weld_Table_Lw(3) = b;
  }
  // Element 0 stays unused so that the index equals the weld number.
  double L[5] = {0}, a[5] = {0}, A[5] = {0};
  for (int k = 1; k <= 4; ++k) {
    a[k] = Weld_Table_Aw(k);
    L[k] = Effective_Length(record, k);
    // Dropping the length, not just the area, also removes a negligible weld from l_w and from the
    // cubed terms below.
    if (a[k] * L[k] < kSmall_Area) L[k] = 0.0;
    A[k] = a[k] * L[k];
  }
  // 3. centroid offsets; 4. second moments about the centre of the bar
  const double y_w = A[2] + A[3] >= kPair_Area ? (A[2] - A[3]) * (t / 2) / (A[2] + A[3]) : 0.0;
  const double z_w = A[1] + A[4] >= kPair_Area ? (A[4] - A[1]) * (b / 2) / (A[1] + A[4]) : 0.0;
  // Welds 1 and 4 count as areas at the lever b/2, welds 2 and 3 as thin strips a·L³/12. With a =
  // 5 all round, b = 100 and t = 20, that is 200 · 50² = 500000 plus 833333 mm⁴, stored as 133.3
  // cm⁴.
  const double I_yw = (A[1] + A[4]) * (b / 2) * (b / 2) + (a[2] * L[2] * L[2] * L[2] + a[3] * L[3] * L[3] * L[3]) / 12;
  const double I_zw = (A[2] + A[3]) * (t / 2) * (t / 2) + (a[1] * L[1] * L[1] * L[1] + a[4] * L[4] * L[4] * L[4]) / 12;
  // 5. moduli, none when the two opposite welds differ
  double W_yw = L[2] > kSmall_Length ? I_yw / (L[2] / 2) : 0.0;
  double W_zw = L[1] > kSmall_Length ? I_zw / (L[1] / 2) : 0.0;
  // The conversion to cm³ must come before the marker is assigned, otherwise kNo_Modulus would be
  // scaled to -1 and no longer be recognisable.
  W_yw *= 0.001, W_zw *= 0.001;
  if (fabs(L[2] - L[3]) > kSmall_Length) W_yw = kNo_Modulus;
  if (fabs(L[1] - L[4]) > kSmall_Length) W_zw = kNo_Modulus;
  // 6. torsion of the closed weld
  const double W_Tw = 2 * b * t * (record->layout.aw[1] * record->layout.lw[1] > kSmall_Length ? a[1] : a[2]);
  // 7. stores
  record->l_w = static_cast<float>((L[1] + L[2] + L[3] + L[4]) * 0.1);
  record->A_w = static_cast<float>((A[1] + A[2] + A[3] + A[4]) * 0.01);
  record->I_yw = static_cast<float>(I_yw * 0.0001);
  record->I_zw = static_cast<float>(I_zw * 0.0001);
  // Bredt's constant of the weld around the bar, 4 A_m² a / U = W_Tw · b t / (b + t)
  record->I_Tw = static_cast<float>(b + t > 0.0 ? W_Tw * b * t / (b + t) * 0.0001 : 0.0);
  record->W_yw = static_cast<float>(W_yw);
  record->W_zw = static_cast<float>(W_zw);
  record->W_Tw = static_cast<float>(W_Tw * 0.001);
  record->y_w = record->y_sw = static_cast<float>(y_w * 0.1);
  record->z_w = record->z_sw = static_cast<float>(z_w * 0.1);
}

// Expects the section and weld group values already in the record. The argument a_w serves only
// the thickness limits of an all-round weld; the stresses take their thicknesses from the weld
// table. The returned utilisations are the same ones stored in the record, before rounding to
// float.
Weld_Utilisations_27 Calc_Flat_Weld_Stresses(Nachweis_Record_27* record, double a_w) {
  const bool all_round = All_Round(record);
  // 1. the flags of this computation
  Weld_Check_Status.input_error = 0;
  // The two thickness limit flags are not reset among these; step 8 only ever raises them.
  Weld_Check_Status.no_weld_for_vz = 0;
  Weld_Check_Status.no_weld_for_vy = 0;
  // 2. strengths
  const double b_mm = record->layout.h, t_mm = record->layout.tf, t_min = std::min(b_mm, t_mm);
  const Weld_Strengths_27 s = Store_Weld_Strengths(record, t_min);
  const double b = 0.1 * b_mm, t = 0.1 * t_mm;
  // With forces in kN and moments in kNm, the change to cm gives stresses in kN/cm²; the factor 10
  // at the stores turns them into N/mm².
  const double M_y = 100.0 * record->My_d, M_z = 100.0 * record->Mz_d, M_x = 100.0 * record->Mx_d;
  const double V_y = record->Vy_d, V_z = record->Vz_d;
  // 3. the bar on a grid of 11 x 11 points
  const double f_n = Checked_Quotient(record->N_d, record->A), f_y = Checked_Quotient(M_y, record->I_y),
               f_z = Checked_Quotient(M_z, record->I_z), tau_T = Checked_Quotient(M_x, record->W_T);
  // the shears of V_y, V_z and torsion as magnitudes: whatever their signs they add at some point
  const double g_y = fabs(Checked_Quotient(1.5 * V_y, b * t)), g_z = fabs(Checked_Quotient(1.5 * V_z, b * t));
  // The extremes start beyond reach so that the first grid point replaces them. The start points
  // equal that first grid point, so an unloaded bar still reports a real corner for shear and
  // comparison stress.
  double s_max = -kStart_Extreme, s_min = kStart_Extreme, tau_abs = 0, v_max = 0, tau_T_max = 0;
  float p_max[2] = {-0.5f, 0.5f}, p_min[2] = {-0.5f, 0.5f}, p_tau[2] = {-0.5f, 0.5f}, p_v[2] = {-0.5f, 0.5f};
  for (int i = 0; i <= kGrid_Steps; ++i) {
    const double xi = -0.5 + 0.1 * i;
    for (int j = 0; j <= kGrid_Steps; ++j) {
      const double eta = 0.5 - 0.1 * j;
      // Positive M_y pulls on the side of positive xi, positive M_z on the side of negative eta.
      // For b = 10 cm, I_y = 83.33 cm⁴ and M_y = 100 kNcm, f_y is 1.2 and the edge xi = 0.5 gets 6
      // kN/cm².
      const double sigma = f_n + f_y * xi * b - f_z * eta * t;
      // Each shear force follows a parabola, 1.5 V/A at the middle and 0 at the edges, while
      // torsion enters with its full edge value at every point.
      const double tau = g_y * (1 - 4 * eta * eta) + g_z * (1 - 4 * xi * xi) + fabs(tau_T);
      const double v = sqrt(sigma * sigma + 3 * tau * tau);
      const float point[2] = {static_cast<float>(xi), static_cast<float>(eta)};
      // Strict comparisons keep the first of several equal points, the one with the smallest xi
      // and then the largest eta.
      if (sigma > s_max) s_max = sigma, p_max[0] = point[0], p_max[1] = point[1];
      if (sigma < s_min) s_min = sigma, p_min[0] = point[0], p_min[1] = point[1];
      if (fabs(tau) > tau_abs) tau_abs = fabs(tau), p_tau[0] = point[0], p_tau[1] = point[1];
      if (v > v_max) v_max = v, p_v[0] = point[0], p_v[1] = point[1];
      tau_T_max = std::max(tau_T_max, fabs(tau_T));
    }
  }
  record->sigma_max = static_cast<float>(10 * s_max);
  record->sigma_min = static_cast<float>(10 * s_min);
  record->tau_max = static_cast<float>(10 * tau_abs);
  record->tau_T = static_cast<float>(10 * tau_T_max);
  record->sigma_v = static_cast<float>(10 * v_max);
  // The stored points are fractions of b and t from -0.5 to 0.5, not lengths.
  for (int c = 0; c < 2; ++c) {
    record->point_sigma_max[c] = p_max[c], record->point_sigma_min[c] = p_min[c];
    record->point_tau_max[c] = p_tau[c], record->point_sigma_v[c] = p_v[c];
  }
  record->util_sigma = static_cast<float>(10 * std::max(fabs(s_max), fabs(s_min)) / s.f_y_d);
  record->util_tau = static_cast<float>(10 * tau_abs / s.tau_R_d);
  record->util_sigma_v = static_cast<float>(10 * v_max / s.f_y_d);
  // 4. all-round lengths and the normal force of the welds
  if (all_round) {
    Weld_Table_Lw(1) = Weld_Table_Lw(4) = t_mm;
    Weld_Table_Lw(2) = Weld_Table_Lw(3) = b_mm;
  }
  const double N = Weld_Normal_Force(record, all_round);
  // 5. weld areas (cm²) and the shear stresses of the two pairs
  double A[5] = {0};
  // Weld sizes are in mm, so the division by 100 gives cm²: 5 mm by 100 mm is 5 cm².
  for (int k = 1; k <= 4; ++k) A[k] = Weld_Table_Aw(k) * Effective_Length(record, k) / 100.0;
  double tau_z = 0.0, tau_y = 0.0;
  if (A[2] + A[3] <= kPair_Area) {
    // A shear force without its pair of welds is reported, not moved to the other pair; its stress
    // stays 0, so the flags must be read along with the utilisations.
    if (V_z != 0.0) Weld_Check_Status.no_weld_for_vz = Weld_Check_Status.input_error = 1;
  } else {
    tau_z = V_z / (A[2] + A[3]);
  }
  if (A[1] + A[4] <= kPair_Area) {
    if (V_y != 0.0) Weld_Check_Status.no_weld_for_vy = Weld_Check_Status.input_error = 1;
  } else {
    tau_y = V_y / (A[1] + A[4]);
  }
  const double tau_max = std::max(fabs(tau_z), fabs(tau_y));
  // 6. three points per weld: weld 1, 3, 4, 2
  // the torsional flow of the closed weld adds to the shear of V on one of each pair of welds
  const double tau_Tw = all_round ? fabs(Checked_Quotient(M_x, record->W_Tw)) : 0.0;
  const double w_n = Checked_Quotient(N, record->A_w), w_y = Checked_Quotient(M_y, record->I_yw),
               w_z = Checked_Quotient(M_z, record->I_zw);
  double ws_max = -kStart_Extreme, ws_min = kStart_Extreme, wv_max = 0.0;
  // A weld without area still enters zeros, so ws_max cannot fall below 0 nor ws_min rise above 0
  // once one is absent. The larger magnitude used for the utilisation is unaffected.
  auto visit = [&](int k, double y, double z, double tau) {
    double sigma = 0.0, v = 0.0;
    if (A[k] > kSmall_Area) {
      sigma = w_n + w_y * z - w_z * y;
      v = sqrt((fabs(tau) + tau_Tw) * (fabs(tau) + tau_Tw) + sigma * sigma);
    }
    ws_max = std::max(ws_max, sigma);
    ws_min = std::min(ws_min, sigma);
    wv_max = std::max(wv_max, v);
  };
  const double l1 = 0.1 * Weld_Table_Lw(1), l2 = 0.1 * Weld_Table_Lw(2), l3 = 0.1 * Weld_Table_Lw(3),
               l4 = 0.1 * Weld_Table_Lw(4);
  // p runs over one end, the middle and the other end of the weld, while the other coordinate is
  // fixed to its side of the bar. With b = 10 cm, M_y = 100 kNcm and I_yw = 133.3 cm⁴, weld 1 at z
  // = -5 gets -3.75 kN/cm² from bending.
  for (int p = -1; p <= 1; ++p) visit(1, -p * l1 / 2, -b / 2, tau_y);
  for (int p = -1; p <= 1; ++p) visit(3, -t / 2, p * l3 / 2, tau_z);
  for (int p = -1; p <= 1; ++p) visit(4, p * l4 / 2, b / 2, tau_y);
  for (int p = -1; p <= 1; ++p) visit(2, t / 2, -p * l2 / 2, tau_z);
  // 7. stores
  record->sigma_w_max = static_cast<float>(10 * ws_max);
  record->sigma_w_min = static_cast<float>(10 * ws_min);
  record->tau_w_max = static_cast<float>(10 * tau_max);
  record->tau_zw_max = static_cast<float>(10 * fabs(tau_z));
  record->tau_yw_max = static_cast<float>(10 * fabs(tau_y));
  record->tau_Tw = static_cast<float>(10 * tau_Tw);
  record->sigma_vw_max = static_cast<float>(10 * wv_max);
  const double R = s.sigma_w_R_d;
  const Weld_Utilisations_27 u{10 * std::max(fabs(ws_max), fabs(ws_min)) / R, 10 * tau_max / R, 10 * wv_max / R};
  record->util_w_sigma = static_cast<float>(u.sigma);
  record->util_w_tau = static_cast<float>(u.tau);
  record->util_w_v = static_cast<float>(u.v);
  // 8. thickness limits
  const double limit_profile = kWeld_Limit_Factor * t_min;
  const double limit_plate = kWeld_Limit_Factor * record->layout.plate_thickness;
  for (int k = 1; k <= 4; ++k) {
    // An all-round weld is judged by the thickness passed in, so its four passes repeat one test.
    // Exceeding a limit raises a flag and leaves the utilisations as they are.
    const double a = all_round ? a_w : Weld_Table_Aw(k);
    if (a > limit_profile) Weld_Check_Status.aw_limit_profile = 1;
    if (a > limit_plate) Weld_Check_Status.aw_limit_plate = 1;
  }
  return u;
}
