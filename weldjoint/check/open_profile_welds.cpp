// Weld group and weld stresses of the I section, MSH, U, T and angle.
#include "weldjoint/check/open_profile_welds.h"

#include <math.h>

#include <algorithm>

#include "weldjoint/check/polygon_section.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/check/weld_check_support.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_profile_values.h"

namespace {

const double kPi = 4.0 * atan(1.0);
constexpr double kVertical = 0.0001;     // mm: a segment this narrow in y is vertical
constexpr double kEqual_Moments = 0.001;
constexpr double kProduct_Moment = 0.0001;
constexpr double kLoad_Threshold = 0.01;  // kN: a smaller shear force needs no weld
constexpr double kArea_Threshold = 0.01;  // cm²
constexpr double kSeam_Thickness = 0.1;   // mm: a thinner single weld is not sampled
constexpr double kSeam_Length = 0.01;     // mm
constexpr int kSteps = 8;                 // nine points per strip

// One weld strip (mm) with its thickness and its weld number (0 for the edges of the contour).
struct Segment {
  double y1, z1, y2, z2, a;
  int weld;
};

bool All_Round(const Nachweis_Record_27* record) { return record->layout.weld_arrangement == 2; }

// The strips of the layout: the contour edges of an all-round weld, else the single welds.
int Collect_Segments(const Nachweis_Record_27* record, double a_w, Segment out[]) {
  int n = 0;
  if (All_Round(record)) {
    const int count = std::clamp(Weld_Contour.contour_count, 0, kContour_Points_27);
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      out[n++] = {10.0 * Weld_Contour.contour_y[i], 10.0 * Weld_Contour.contour_z[i],
                  10.0 * Weld_Contour.contour_y[j], 10.0 * Weld_Contour.contour_z[j], a_w, 0};
    }
    return n;
  }
  const int count = std::clamp(Weld_Seam_Table.seam_count, 0, kWelds_27);
  for (int k = 1; k <= count; ++k)
    out[n++] = {Weld_Seam_Table.seam_start[k][0], Weld_Seam_Table.seam_start[k][1],
                Weld_Seam_Table.seam_end[k][0], Weld_Seam_Table.seam_end[k][1], Weld_Table_Aw(k), k};
  return n;
}

// Length of a strip as the group counts it: a single weld its entered length, less 2·a with
// end craters (never below 0); a contour edge its full length.
double Effective_Length(const Nachweis_Record_27* record, const Segment& s) {
  if (s.weld == 0) return hypot(s.y2 - s.y1, s.z2 - s.z1);
  double L = Weld_Table_Lw(s.weld);
  if (record->layout.end_craters == 1) L = std::max(0.0, L - 2.0 * s.a);
  return L;
}

bool In_Edge_Range(const int range[2], int i) {
  if (range[0] == 0 && range[1] == 0) return false;
  return range[0] <= i && (i < range[1] || range[1] == 0);
}

// Running extremes of the weld stresses with their points (cm, relative to the centroid).
struct Extremes {
  double sigma_max = -kStart_Extreme, sigma_min = kStart_Extreme, tau_z = 0, tau_y = 0, sigma_v = 0;
  double p_max[2] = {0, 0}, p_min[2] = {0, 0}, p_tz[2] = {0, 0}, p_ty[2] = {0, 0}, p_v[2] = {0, 0};
};

void Keep(double value, bool larger, double* kept, double point[2], double y, double z) {
  if (larger ? value > *kept : value < *kept) *kept = value, point[0] = y, point[1] = z;
}

}  // namespace

void Calc_Weld_Group_Values(Nachweis_Record_27* record, double a_w,
                            const Weld_Shear_Classes_27 classes) {
  Segment segments[kContour_Points_27];
  const int n = Collect_Segments(record, a_w, segments);
  // 1. area, centroid and shear areas
  double sum_l = 0, A = 0, S_z = 0, S_y = 0, A_tz = 0, A_ty = 0;
  for (int i = 0; i < n; ++i) {
    const Segment& s = segments[i];
    sum_l += s.weld == 0 ? hypot(s.y2 - s.y1, s.z2 - s.z1) : Weld_Table_Lw(s.weld);
    const double A_i = s.a * Effective_Length(record, s);
    A += A_i;
    S_z += A_i * (s.y1 + s.y2) / 2;
    S_y += A_i * (s.z1 + s.z2) / 2;
    if (s.weld != 0 && classes[s.weld] == 1) A_tz += A_i;
    if (s.weld != 0 && classes[s.weld] == 2) A_ty += A_i;
  }
  const double y_s = A > 0 ? S_z / A : 0.0, z_s = A > 0 ? S_y / A : 0.0;
  // 2. second moments about the centroid
  double I_y = 0, I_z = 0, I_yz = 0;
  for (int i = 0; i < n; ++i) {
    const Segment& s = segments[i];
    const double dy_seg = s.y2 - s.y1, dz_seg = s.z2 - s.z1;
    const double phi = fabs(dy_seg) < kVertical ? kPi / 2 : atan(dz_seg / dy_seg);
    const double L = Effective_Length(record, s);
    const double I_L = s.a * L * L * L / 12, I_a = s.a * s.a * s.a * L / 12, A_i = s.a * L;
    const double c = cos(phi), sn = sin(phi);
    const double dy = (s.y1 + s.y2) / 2 - y_s, dz = (s.z1 + s.z2) / 2 - z_s;
    I_y += I_L * sn * sn + I_a * c * c + A_i * dz * dz;
    I_z += I_a * sn * sn + I_L * c * c + A_i * dy * dy;
    I_yz += (I_L - I_a) * sn * c + A_i * dy * dz;
  }
  // 3. to cm and the principal axes
  I_y *= 0.0001, I_z *= 0.0001, I_yz *= 0.0001;
  double alpha = 0.0;
  if (fabs(I_z - I_y) >= kEqual_Moments) {
    const double t = 2 * I_yz / (I_z - I_y);
    alpha = 0.5 * atan(t);
    if (t < 0 && fabs(I_yz) > kProduct_Moment) alpha += kPi / 2;
  } else if (fabs(I_yz) >= kEqual_Moments) {
    alpha = kPi / 4;
  }
  const double I1 = (I_y + I_z) / 2 + (I_y - I_z) / 2 * cos(2 * alpha) - I_yz * sin(2 * alpha);
  const double I2 = (I_y + I_z) / 2 - (I_y - I_z) / 2 * cos(2 * alpha) + I_yz * sin(2 * alpha);
  // 4. stores
  record->sum_l_w = static_cast<float>(0.1 * sum_l);
  record->A_w = static_cast<float>(0.01 * A);
  record->I_yw = static_cast<float>(I_y);
  record->I_zw = static_cast<float>(I_z);
  record->I_yzw = static_cast<float>(I_yz);
  record->I_eta_w = static_cast<float>(I1);
  record->I_zeta_w = static_cast<float>(I2);
  record->alpha_axes_w = static_cast<float>(alpha * 180.0 / kPi);
  record->y_sw = static_cast<float>(0.1 * y_s);
  record->z_sw = static_cast<float>(0.1 * z_s);
  record->A_tau_yw = static_cast<float>(0.01 * A_ty);
  record->A_tau_zw = static_cast<float>(0.01 * A_tz);
}

void Calc_I_Weld_Group_Fixed(Nachweis_Record_27* record) {
  const Weld_Layout_Block& layout = record->layout;
  const double h = layout.h, b = layout.b, t_f = layout.tf, t_w = layout.tw, e = h / 2 - t_f;
  const bool all_round = All_Round(record);
  double a[kWelds_27 + 1] = {0}, l[kWelds_27 + 1] = {0};
  const double a_all = Group_Weld_Thickness(record);
  if (all_round) Calc_Default_Weld_Lengths(1, layout.rolled, layout.name);
  for (int k = 1; k <= kWelds_27; ++k) {
    a[k] = all_round ? a_all : Weld_Table_Aw(k);
    l[k] = all_round ? Default_Weld_Lengths[k] : Weld_Table_Lw(k);
  }
  auto cube = [](double x) { return x * x * x; };
  double A = 0;
  for (int k = 1; k <= kWelds_27; ++k) A += a[k] * l[k];
  double I_y = (a[1] * l[1] + a[8] * l[8]) * h * h / 4 + (a[4] * cube(l[4]) + a[5] * cube(l[5])) / 12 +
               (a[2] * l[2] + a[3] * l[3] + a[6] * l[6] + a[7] * l[7]) * e * e;
  if (all_round) {
    A += 4 * a_all * t_f;
    I_y += 4 * a_all * t_f * (h / 2 - t_f / 2) * (h / 2 - t_f / 2);
  }
  const double I_z = (a[1] * cube(l[1]) + a[8] * cube(l[8])) / 12 +
                     (a[2] * cube(l[2]) + a[3] * cube(l[3]) + a[6] * cube(l[6]) + a[7] * cube(l[7])) / 4 +
                     a[4] * l[4] * (a[4] / 2 + t_w / 2) * (a[4] / 2 + t_w / 2) +
                     a[5] * l[5] * (a[5] / 2 + t_w / 2) * (a[5] / 2 + t_w / 2);
  record->A_w = static_cast<float>(A * 0.01);
  record->I_yw = static_cast<float>(I_y * 0.0001);
  record->I_zw = static_cast<float>(I_z * 0.0001);
  record->I_web_w = static_cast<float>((a[4] * cube(l[4]) + a[5] * cube(l[5])) / 12 * 0.0001);
  record->W_yw = static_cast<float>(Checked_Quotient(I_y, h / 2) * 0.001);
  record->W_zw = static_cast<float>(Checked_Quotient(I_z, b / 2) * 0.001);
  record->S_web_w[0] = static_cast<float>(a[4] * l[4] * l[4] / 8 * 0.001);
  record->S_web_w[1] = static_cast<float>(a[5] * l[5] * l[5] / 8 * 0.001);
}

void Calc_Weld_Segment_Stresses(Nachweis_Record_27* record, int contour_count,
                                const double contour_y[], const double contour_z[],
                                const Weld_Shear_Classes_27 classes, double a_w, int kind) {
  Weld_Layout_Block& layout = record->layout;
  const bool all_round = All_Round(record);
  // 1. the flags of this computation
  Weld_Check_Status.input_error = 0;
  Weld_Check_Status.no_weld_for_vz = 0;
  Weld_Check_Status.no_weld_for_vy = 0;
  // 2. strengths
  const Weld_Strengths_27 strength = Store_Weld_Strengths(record, std::max(layout.tf, layout.tw));
  // 3. loads. The normal force acts in the member's axis, the centroid of its outline; where the
  //    weld group's centroid lies elsewhere (a T, a U, an angle, welds on one side) the welds
  //    carry its moments N·e as well.
  const double N = all_round ? Weld_Normal_Force(record, true) : record->N_d;
  double M_y = 100.0 * record->My_d, M_z = 100.0 * record->Mz_d;
  double y_m = 0.0, z_m = 0.0;
  if (Calc_Polygon_Centroid(std::clamp(contour_count, 0, kContour_Points_27), contour_y, contour_z, &y_m, &z_m) != 0.0) {
    M_y += N * (z_m - record->z_sw);
    M_z -= N * (y_m - record->y_sw);
  }
  const double M_x = kind == 2 && all_round ? 100.0 * record->Mx_d : 0.0;
  const double alpha = record->alpha_axes_w * kPi / 180.0, ca = cos(alpha), sa = sin(alpha);
  const double M_a = M_y * ca + M_z * sa, M_b = M_z * ca - M_y * sa;
  const double V_z = record->Vz_d, V_y = record->Vy_d;
  // 4. the normal stress at (y, z), cm; every divisor checked
  const double f_a = Checked_Quotient(M_a, record->I_eta_w), f_n = Checked_Quotient(N, record->A_w),
               f_b = Checked_Quotient(M_b, record->I_zeta_w);
  auto sigma_at = [&](double y, double z) {
    const double dy = y - record->y_sw, dz = z - record->z_sw;
    return f_a * (dz * ca - dy * sa) + f_n - f_b * (dy * ca + dz * sa);
  };
  Extremes e;
  double tau_T = 0.0;
  // The comparison value of DIN 18800-1 El. 834 at a point. The torsional flow of the closed weld
  // runs round it and adds to the shear of V on one side whatever the signs of M_x and V: the
  // two are added as magnitudes.
  auto visit = [&](double y, double z, double sigma, double tau_z, double tau_y, double tau_t) {
    const double ry = y - record->y_sw, rz = z - record->z_sw;
    const double tau = fabs(tau_z + tau_y) + fabs(tau_t);
    const double sigma_v = sqrt(tau * tau + sigma * sigma);
    Keep(fabs(tau_z), true, &e.tau_z, e.p_tz, ry, rz);
    Keep(fabs(tau_y), true, &e.tau_y, e.p_ty, ry, rz);
    Keep(sigma_v, true, &e.sigma_v, e.p_v, ry, rz);
  };
  auto keep_sigma = [&](double y, double z, double sigma) {
    Keep(sigma, true, &e.sigma_max, e.p_max, y - record->y_sw, z - record->z_sw);
    Keep(sigma, false, &e.sigma_min, e.p_min, y - record->y_sw, z - record->z_sw);
  };
  // A loaded shear direction needs an area that carries it.
  auto shear_area_missing = [&](double V, double area, int* flag) {
    if (fabs(V) > kLoad_Threshold && fabs(area) < kArea_Threshold) {
      *flag = 1;
      Weld_Check_Status.input_error = 1;
    }
  };
  const int seams = std::clamp(Weld_Seam_Table.seam_count, 0, kWelds_27);
  double A_tz = record->A_tau_zw, A_ty = record->A_tau_yw;
  if (all_round) {
    // 5. all-round weld: shear areas of the contour edges, torsion of the closed weld, points
    const int count = std::clamp(contour_count, 0, kContour_Points_27);
    A_tz = A_ty = 0.0;
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      const double edge = hypot(contour_y[j] - contour_y[i], contour_z[j] - contour_z[i]);
      for (int k = 1; k <= seams; ++k) {
        if (In_Edge_Range(Weld_Seam_Table.vz_edges[k], i)) A_tz += edge * a_w / 10.0;
        if (In_Edge_Range(Weld_Seam_Table.vy_edges[k], i)) A_ty += edge * a_w / 10.0;
      }
    }
    shear_area_missing(V_z, A_tz, &Weld_Check_Status.no_weld_for_vz);
    shear_area_missing(V_y, A_ty, &Weld_Check_Status.no_weld_for_vy);
    const double tau_z_all = A_tz >= kArea_Threshold ? V_z / A_tz : 0.0;
    const double tau_y_all = A_ty >= kArea_Threshold ? V_y / A_ty : 0.0;
    const double W_t = 2.0 * (0.1 * layout.b) * (0.1 * layout.h) * (0.1 * a_w);
    tau_T = Checked_Quotient(M_x, W_t);
    record->W_Tw = static_cast<float>(W_t);
    // Bredt's constant of the closed weld, 4 A_m² a / U = W_t · b h / (b + h)
    const double bh_sum = 0.1 * (layout.b + layout.h);
    record->I_Tw = static_cast<float>(bh_sum > 0.0 ? W_t * (0.1 * layout.b) * (0.1 * layout.h) / bh_sum : 0.0);
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      for (int s = 0; s <= kSteps; ++s) {
        const double y = contour_y[i] + s * (contour_y[j] - contour_y[i]) / kSteps;
        const double z = contour_z[i] + s * (contour_z[j] - contour_z[i]) / kSteps;
        const double sigma = sigma_at(y, z);
        keep_sigma(y, z, sigma);
        for (int k = 1; k <= seams; ++k)
          visit(y, z, sigma, In_Edge_Range(Weld_Seam_Table.vz_edges[k], i) ? tau_z_all : 0.0,
                In_Edge_Range(Weld_Seam_Table.vy_edges[k], i) ? tau_y_all : 0.0, tau_T);
        if (seams == 0) visit(y, z, sigma, 0.0, 0.0, tau_T);
      }
    }
  } else {
    // 6. single welds: nine points along every weld of at least 0.1 mm
    shear_area_missing(V_z, A_tz, &Weld_Check_Status.no_weld_for_vz);
    shear_area_missing(V_y, A_ty, &Weld_Check_Status.no_weld_for_vy);
    const double tau_z_all = fabs(A_tz) >= kArea_Threshold ? V_z / A_tz : 0.0;
    const double tau_y_all = fabs(A_ty) >= kArea_Threshold ? V_y / A_ty : 0.0;
    for (int k = 1; k <= seams; ++k) {
      const double a_k = Weld_Table_Aw(k), l_k = Weld_Table_Lw(k);
      if (!(a_k >= kSeam_Thickness)) continue;
      const bool carries = a_k > kSeam_Thickness && l_k > kSeam_Length;
      const double tau_z = carries && classes[k] == 1 ? tau_z_all : 0.0;
      const double tau_y = carries && classes[k] == 2 ? tau_y_all : 0.0;
      for (int s = 0; s <= kSteps; ++s) {
        const double y = 0.1 * (Weld_Seam_Table.seam_start[k][0] +
                                s * (Weld_Seam_Table.seam_end[k][0] - Weld_Seam_Table.seam_start[k][0]) / kSteps);
        const double z = 0.1 * (Weld_Seam_Table.seam_start[k][1] +
                                s * (Weld_Seam_Table.seam_end[k][1] - Weld_Seam_Table.seam_start[k][1]) / kSteps);
        const double sigma = sigma_at(y, z);
        keep_sigma(y, z, sigma);
        visit(y, z, sigma, tau_z, tau_y, 0.0);
      }
    }
  }
  // 7. the largest shear stress: that of the two directions, and the torsion of a closed weld,
  //    which adds to it on one side (it is the same all round)
  const bool y_wins = e.tau_y > e.tau_z;
  const double tau_max = (y_wins ? e.tau_y : e.tau_z) + fabs(tau_T);
  const double* p_tau = y_wins ? e.p_ty : e.p_tz;
  if (e.sigma_max == -kStart_Extreme) e.sigma_max = 0.0;  // no point visited
  if (e.sigma_min == kStart_Extreme) e.sigma_min = 0.0;
  // 8. stores (N/mm²)
  record->sigma_w_max = static_cast<float>(10 * e.sigma_max);
  record->sigma_w_min = static_cast<float>(10 * e.sigma_min);
  record->tau_w_max = static_cast<float>(10 * tau_max);
  record->tau_yw_max = static_cast<float>(10 * e.tau_y);
  record->tau_zw_max = static_cast<float>(10 * e.tau_z);
  record->tau_Tw = static_cast<float>(10 * fabs(tau_T));
  record->sigma_vw_max = static_cast<float>(10 * e.sigma_v);
  record->sigma_w_max_y = static_cast<float>(e.p_max[0]), record->sigma_w_max_z = static_cast<float>(e.p_max[1]);
  record->sigma_w_min_y = static_cast<float>(e.p_min[0]), record->sigma_w_min_z = static_cast<float>(e.p_min[1]);
  record->tau_w_max_y = static_cast<float>(p_tau[0]), record->tau_w_max_z = static_cast<float>(p_tau[1]);
  record->tau_yw_max_y = static_cast<float>(e.p_ty[0]), record->tau_yw_max_z = static_cast<float>(e.p_ty[1]);
  record->tau_zw_max_y = static_cast<float>(e.p_tz[0]), record->tau_zw_max_z = static_cast<float>(e.p_tz[1]);
  record->sigma_vw_max_y = static_cast<float>(e.p_v[0]), record->sigma_vw_max_z = static_cast<float>(e.p_v[1]);
  if (all_round) {
    record->A_tau_yw = static_cast<float>(A_ty);
    record->A_tau_zw = static_cast<float>(A_tz);
  }
  // 9. utilisations
  const double R = strength.sigma_w_R_d;
  record->util_w_sigma = static_cast<float>(std::max(fabs(e.sigma_max), fabs(e.sigma_min)) * 10 / R);
  record->util_w_tau = static_cast<float>(tau_max * 10 / R);
  record->util_w_v = static_cast<float>(e.sigma_v * 10 / R);
  // 10. minimum thickness; 11. the 0.7 t limits (against the thicknesses before the raise)
  const double limit_plate = kWeld_Limit_Factor * layout.plate_thickness;
  const double limit_flange = kWeld_Limit_Factor * layout.tf, limit_web = kWeld_Limit_Factor * layout.tw;
  if (all_round) {
    const double a = std::max(a_w, kMin_Weld_Thickness);
    if (a > limit_plate) Weld_Check_Status.aw_limit_plate = 1;  // DIN 18800-1 El. 519, the end plate
    if (kind != 2) {
      if (a > limit_flange) Weld_Check_Status.aw_limit_profile = 1;
      if (a > limit_web) Weld_Check_Status.aw_limit_web = 1;
    }
    return;
  }
  double largest = 0.0;
  for (int k = 1; k <= kWelds_27; ++k) {
    largest = std::max(largest, Weld_Table_Aw(k));
    if (Weld_Table_Aw(k) < kMin_Weld_Thickness && Weld_Table_Lw(k) >= kSeam_Length)
      Weld_Table_Aw(k) = kMin_Weld_Thickness;
  }
  if (largest > limit_plate) Weld_Check_Status.aw_limit_plate = 1;
  // welds against the flange (profile) and against the web, by kind
  static constexpr int kFlange_Welds[6][kWelds_27 + 1] = {
      {}, {0, 1, 1, 1, 0, 0, 1, 1, 1}, {}, {0, 1, 1, 0, 0, 1, 1, 0, 0}, {0, 1, 1, 1, 0, 0, 0, 0, 0},
      {0, 0, 0, 1, 1, 0, 0, 0, 0}};
  static constexpr int kWeb_Welds[6][kWelds_27 + 1] = {
      {}, {0, 0, 0, 0, 1, 1, 0, 0, 0}, {}, {0, 0, 0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 0, 0},
      {0, 1, 1, 0, 0, 0, 0, 0, 0}};
  if (kind < 1 || kind > 5) return;
  for (int k = 1; k <= kWelds_27; ++k) {
    if (kFlange_Welds[kind][k] && Weld_Table_Aw(k) > limit_flange) Weld_Check_Status.aw_limit_profile = 1;
    if (kWeb_Welds[kind][k] && Weld_Table_Aw(k) > limit_web) Weld_Check_Status.aw_limit_web = 1;
  }
}
