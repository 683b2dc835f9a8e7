// Soil pressure with a gaping base joint through the strain-plane solve of the cross-section
// library.
#include "colbase/foundation/soil_pressure_gaping.h"

#include <cmath>
#include <vector>

#include "colbase/foundation/section_library/strain_plane_solver.h"
#include "colbase/frame/helpers/geometry_sorting.h"

namespace {

// Linear in compression down to -1000 per mille with the strength 1e12, no tension.
constexpr Law_Values kSoil_Law_Values = {1e12, 1e12, -1000.0, 0.0, -1000.0, 0.0, 1.0, 0.0};
constexpr Solve_Settings kSoil_Solve_Settings = {1e-6, 100};

}  // namespace

Querschnitt* Build_Soil_Plan(int32_t n, const double x[], const double y[]) {
  if (n < 3 || x == nullptr || y == nullptr) return nullptr;
  // 1. Mirror the outline into the section's axes and make it counter-clockwise.
  std::vector<double> ys(n), zs(n);
  for (int32_t i = 0; i < n; ++i) {
    ys[i] = -x[n - 1 - i];
    zs[i] = y[n - 1 - i];
  }
  Orient_Polygon_Ccw(n, ys.data(), zs.data());
  // 2. The soil law and the section; the section keeps a copy of the law.
  Spannungsdehnungslinie* soil = Create_Spannungsdehnungslinie(1, kLaw_Type_Concrete, "", &kSoil_Law_Values);
  if (soil == nullptr) return nullptr;
  Querschnitt* plan = Build_Querschnitt(1, n, ys.data(), zs.data(), 0, nullptr, nullptr, nullptr, soil, nullptr);
  Destroy_Spannungsdehnungslinie(soil);
  return plan;
}

int32_t Solve_Soil_Strain_Plane(int32_t n, const double x[], const double y[], double N,
                                double M_x, double M_y, Soil_Plane* plane) {
  // 3. Solve for the target forces from a start plane of the solver's own. Without a compression
  // force nothing is solved: a zero load would be carried by the zero plane, yet there is no soil
  // pressure to verify.
  Solve_Result result = {};
  int found = 0;
  if (N > 0.0) {
    Querschnitt* plan = Build_Soil_Plan(n, x, y);
    if (plan != nullptr) {
      const Solve_Target target = {-N, M_x, -M_y};
      found = Solve_Querschnitt(plan, &target, 1.0, &kSoil_Solve_Settings, &result, 0);
      Destroy_Querschnitt(plan);
    }
  }
  // 4./5. The plane in the footing's axes, also when the solve failed.
  if (plane != nullptr) {
    plane->eps0 = result.plane.eps0;
    plane->g_x = -result.plane.kappa * std::cos(result.plane.angle);
    plane->g_y = result.plane.kappa * std::sin(result.plane.angle);
    plane->slope = kSoil_Law_Slope;
  }
  return found == 1 ? 0 : 1;
}

int32_t Calc_Corner_Pressures(int32_t n, const double x[], const double y[], double N, double M_x,
                              double M_y, double p[]) {
  Soil_Plane plane;
  if (p == nullptr || Solve_Soil_Strain_Plane(n, x, y, N, M_x, M_y, &plane) != 0) return 1;
  for (int32_t i = 0; i < n; ++i) {
    const double sigma = plane.slope * (plane.eps0 + plane.g_x * x[i] + plane.g_y * y[i]);
    p[i] = sigma <= 0.0 ? std::fabs(sigma) : 0.0;
  }
  return 0;
}

double Max_Corner_Pressure(int32_t n, const double x[], const double y[], double N, double M_x,
                           double M_y) {
  if (n < 3) return -1.0;
  std::vector<double> p(n);
  if (Calc_Corner_Pressures(n, x, y, N, M_x, M_y, p.data()) != 0) return -1.0;
  return p[Index_Of_Extreme(n, p.data(), 1)];
}

double Calc_Max_Soil_Pressure(double b_x, double b_y, double N, double M_x, double M_y) {
  const double x[4] = {-b_x / 2, b_x / 2, b_x / 2, -b_x / 2};
  const double y[4] = {-b_y / 2, -b_y / 2, b_y / 2, b_y / 2};
  return Max_Corner_Pressure(4, x, y, N, M_x, M_y);
}
