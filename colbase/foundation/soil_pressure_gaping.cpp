// Soil pressure with a gaping base joint through the strain-plane solve of the cross-section
// library.
#include "colbase/foundation/soil_pressure_gaping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colbase/foundation/section_library/strain_plane_solver.h"
#include "colbase/frame/message_routing.h"
#include "colbase/frame/helpers/geometry_sorting.h"

namespace {

// Linear in compression down to -1000 per mille with the strength 1e12, no tension.
constexpr Law_Values kSoil_Law_Values = {1e12, 1e12, -1000.0, 0.0, -1000.0, 0.0, 1.0, 0.0};
constexpr Solve_Settings kSoil_Solve_Settings = {1e-6, 100};
constexpr const char* kSoil_Forces_Failure_Text = "Fehler in Calc_VLN_Querschnitt_Schnittgroessen";

// The plan of the outline with the given soil law (see Build_Soil_Plan).
Querschnitt* Build_Soil_Plan_With_Law(int32_t n, const double x[], const double y[],
                                      const Law_Values& law) {
  if (n < 3 || x == nullptr || y == nullptr) return nullptr;
  // 1. Mirror the outline into the section's axes and make it counter-clockwise.
  std::vector<double> ys(n), zs(n);
  for (int32_t i = 0; i < n; ++i) {
    ys[i] = -x[n - 1 - i];
    zs[i] = y[n - 1 - i];
  }
  Orient_Polygon_Ccw(n, ys.data(), zs.data());
  // 2. The soil law and the section; the section keeps a copy of the law.
  Spannungsdehnungslinie* soil = Create_Spannungsdehnungslinie(1, kLaw_Type_Concrete, "", &law);
  if (soil == nullptr) return nullptr;
  Querschnitt* plan = Build_Querschnitt(1, n, ys.data(), zs.data(), 0, nullptr, nullptr, nullptr, soil, nullptr);
  Destroy_Spannungsdehnungslinie(soil);
  return plan;
}

}  // namespace

Querschnitt* Build_Soil_Plan(int32_t n, const double x[], const double y[]) {
  return Build_Soil_Plan_With_Law(n, x, y, kSoil_Law_Values);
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

double Soil_Plane_Stress(const Soil_Plane& plane, double x, double y) {
  return plane.slope * (plane.eps0 + plane.g_x * x + plane.g_y * y);
}

int32_t Calc_Corner_Pressures(int32_t n, const double x[], const double y[], double N, double M_x,
                              double M_y, double p[]) {
  Soil_Plane plane;
  if (p == nullptr || Solve_Soil_Strain_Plane(n, x, y, N, M_x, M_y, &plane) != 0) return 1;
  for (int32_t i = 0; i < n; ++i) {
    const double sigma = Soil_Plane_Stress(plane, x[i], y[i]);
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

void Footing_Corners(double b_x, double b_y, double x[4], double y[4]) {
  x[0] = x[3] = -b_x / 2;
  x[1] = x[2] = b_x / 2;
  y[0] = y[1] = -b_y / 2;
  y[2] = y[3] = b_y / 2;
}

double Calc_Max_Soil_Pressure(double b_x, double b_y, double N, double M_x, double M_y) {
  double x[4], y[4];
  Footing_Corners(b_x, b_y, x, y);
  return Max_Corner_Pressure(4, x, y, N, M_x, M_y);
}

double Calc_Soil_Pressure_At_Point(int32_t n, const double x[], const double y[], double N,
                                   double M_x, double M_y, double x_p, double y_p,
                                   int32_t* status) {
  Soil_Plane plane;
  const int32_t found = Solve_Soil_Strain_Plane(n, x, y, N, M_x, M_y, &plane);
  if (status != nullptr) *status = found;
  if (found != 0) return -1.0;
  return std::min(0.0, Soil_Plane_Stress(plane, x_p, y_p));
}

int32_t Soil_Plan_Forces(Querschnitt* plan, double eps0, double g_x, double g_y, double out[3]) {
  // The plan's axes are y' = -x, z' = y: the gradients along them are -g_x and g_y.
  Strain_Plane plane = {0.0, eps0, std::sqrt(g_x * g_x + g_y * g_y)};
  if (plane.kappa > 0.0) plane.angle = std::atan2(g_y, -g_x);
  double forces[3] = {};
  if (Calc_VLN_Querschnitt_Schnittgroessen(plan, &plane, 1.0, forces) == 0) {
    Msg_Error(kSoil_Forces_Failure_Text);
    return 1;
  }
  // back from the section's forces to the loads, as the pressure solve set its target
  out[0] = -forces[0];
  out[1] = forces[1];
  out[2] = -forces[2];
  return 0;
}

int32_t Calc_Soil_Section_Forces(int32_t n, const double x[], const double y[],
                                 double tension_strength, double eps0, double g_x, double g_y,
                                 double out[3]) {
  if (out == nullptr) return 1;
  // The soil law with a tension branch of the compression's slope up to the strength, then
  // constant. The strength alone (epsZ 0) would give no tension at all.
  Law_Values law = kSoil_Law_Values;
  law.betaZ = tension_strength > 0.0 ? 1000.0 * tension_strength : 0.0;
  law.epsZ = law.betaZ / kSoil_Law_Slope;
  Querschnitt* plan = Build_Soil_Plan_With_Law(n, x, y, law);
  if (plan == nullptr) return 1;
  const int32_t status = Soil_Plan_Forces(plan, eps0, g_x, g_y, out);
  Destroy_Querschnitt(plan);
  return status;
}
