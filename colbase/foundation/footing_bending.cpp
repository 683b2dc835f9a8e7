// Bending design of the footing slab.
#include "colbase/foundation/footing_bending.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/soil_pressure_gaping.h"

namespace {

// The linear (Navier) pressure plane over the full footing area: V / A, M_y / I_y, -M_x / I_x.
Contact_Pressure Linear_Pressure(double b_x, double b_y, const double load[kSet_Values]) {
  Contact_Pressure p = {};
  p.p_0 = load[kSet_N] / (b_x * b_y);
  p.g_x = load[kSet_M_y] / (b_y * b_x * b_x * b_x / 12.0);
  p.g_y = -load[kSet_M_x] / (b_x * b_y * b_y * b_y / 12.0);
  return p;
}

}  // namespace

double Soil_Pressure_At(double x, double y, double b_x, double b_y, const double load[kSet_Values]) {
  const Contact_Pressure p = Linear_Pressure(b_x, b_y, load);
  return p.p_0 + p.g_x * x + p.g_y * y;
}

Contact_Pressure Footing_Contact_Pressure(double b_x, double b_y, const double load[kSet_Values]) {
  Contact_Pressure p = Linear_Pressure(b_x, b_y, load);
  // The least corner pressure decides whether the joint gapes.
  const double least = p.p_0 - std::fabs(p.g_x) * b_x / 2.0 - std::fabs(p.g_y) * b_y / 2.0;
  if (!(least < 0.0)) return p;
  p.gaping = 1;
  double x[4], y[4];
  Footing_Corners(b_x, b_y, x, y);
  Soil_Plane plane;
  if (Solve_Soil_Strain_Plane(4, x, y, load[kSet_N], load[kSet_M_x], load[kSet_M_y], &plane) != 0) return p;
  // The soil law's stress is compression negative: the pressure is its negative.
  p.p_0 = -plane.slope * plane.eps0;
  p.g_x = -plane.slope * plane.g_x;
  p.g_y = -plane.slope * plane.g_y;
  p.solved = 1;
  return p;
}

double Contact_Pressure_At(const Contact_Pressure& pressure, double x, double y) {
  return std::max(0.0, pressure.p_0 + pressure.g_x * x + pressure.g_y * y);
}

void Footing_Grid_Counts(double b_x, double b_y, int32_t* n_x, int32_t* n_y) {
  if (b_x <= b_y) {
    *n_x = kFooting_Grid_Cells;
    *n_y = static_cast<int32_t>(kFooting_Grid_Cells * b_y / b_x);
  } else {
    *n_y = kFooting_Grid_Cells;
    *n_x = static_cast<int32_t>(kFooting_Grid_Cells * b_x / b_y);
  }
}

Footing_Moments Footing_Design_Moments(int32_t kind, double b_x, double b_y, double c_x, double c_y,
                                       double x_c, double y_c, const double load[kSet_Values],
                                       int32_t faces, double* sum_N) {
  (void)kind;
  // 1. Half-widths of the lever arms.
  const double half_x = faces == 1 ? c_x / 2.0 : 0.0;
  const double half_y = faces == 1 ? c_y / 2.0 : 0.0;
  // 2. The grid.
  int32_t n_x = 0, n_y = 0;
  Footing_Grid_Counts(b_x, b_y, &n_x, &n_y);
  const double dx = b_x / n_x, dy = b_y / n_y;
  // 3./4. Compressed cells only, their moments about the four faces.
  const Contact_Pressure pressure = Footing_Contact_Pressure(b_x, b_y, load);
  double sum = 0.0, M_left = 0.0, M_right = 0.0, M_lower = 0.0, M_upper = 0.0;
  for (int32_t j = 1; j <= n_y; ++j) {
    const double y = (j - 0.5) * dy - b_y / 2.0;
    for (int32_t i = 1; i <= n_x; ++i) {
      const double x = (i - 0.5) * dx - b_x / 2.0;
      const double dN = Contact_Pressure_At(pressure, x, y) * dx * dy;
      if (dN <= 0.0) continue;
      sum += dN;
      const double r_x = x - x_c, r_y = y - y_c;
      if (r_x <= -half_x) M_left += (-r_x - half_x) * dN;
      if (r_x >= half_x) M_right += (r_x - half_x) * dN;
      if (r_y <= -half_y) M_lower += (-r_y - half_y) * dN;
      if (r_y >= half_y) M_upper += (r_y - half_y) * dN;
    }
  }
  // 5. The larger side of each direction.
  Footing_Moments m = {std::max(M_lower, M_upper), std::max(M_left, M_right)};
  // 6. Through the centre the peak over the column is rounded off.
  const double V = load[kSet_N];
  if (faces == 0 && V > 0.0) {
    m.M_x -= V * c_y / 8.0;
    m.M_y -= V * c_x / 8.0;
  }
  if (sum_N != nullptr) *sum_N = sum;
  return m;
}

int32_t Design_Footing_Strip(double h, double d_s, double b, double f_c, double f_y, double N,
                             double M, RC_Design_Result* result) {
  // 1. One rectangular strip, layer 1 at the top, layer 2 at the bottom; the rest as initialised
  // (parabola-rectangle concrete, bilinear steel with modulus 2.1e8).
  RC_Design_Record record;
  Init_RC_Design_Record(&record);
  record.n_strips = 1;
  record.h = h;
  record.z_top[0] = 0.0;
  record.z_bot[0] = h;
  record.z_ref = h / 2.0;
  record.b_top[0] = record.b_bot[0] = record.b_at_z0[0] = b;
  record.b_slope[0] = 0.0;
  record.z_s1 = h - d_s;
  record.z_s2 = d_s;
  record.beta_R = f_c;
  record.set[0].fy = f_y;
  record.set[1].fy = f_y;
  // 2. The design with the code's own safety factor.
  return Design_RC_Section(record, N, M, 0.0, 0, result);
}

Footing_Strip_Design Design_Footing_Strip_Areas(double h, double d_s, double b, double f_c,
                                                double f_y, double N, double M) {
  Footing_Strip_Design d = {};
  d.code = Design_Footing_Strip(h, d_s, b, f_c, f_y, N, M, &d.result);
  d.designed = d.code <= 0 ? 1 : 0;
  if (d.designed == 1) {
    d.A_su = d.result.A_s2;
    d.A_so = d.result.A_s1;
  }
  return d;
}
