// The plan of a rectangular footing as a section of the cross-section library, for the tests
// and the benchmark of the strain-plane solve: the corners about the footing's centre mirrored
// into the section's axes (y = -x, z = y, order reversed, so counter-clockwise) with a
// no-tension soil law, linear in compression with the slope 1e9 per mille. The target forces of
// the loads N (compression positive), M_x, M_y in the base joint are (-N, -M_x, M_y).
#pragma once

#include <cmath>
#include <memory>

#include "colbase/foundation/section_library/strain_plane_solver.h"
#include "colbase/foundation/soil_pressure_gaping.h"

struct Footing_Plan_Deleter {
  void operator()(Querschnitt* q) const { Destroy_Querschnitt(q); }
};

struct Footing_Plan {
  std::unique_ptr<Querschnitt, Footing_Plan_Deleter> plan;
};

// The plan as the soil-pressure check of the footing builds it.
inline Footing_Plan Make_Footing_Plan(double b_x, double b_y) {
  const double x[4] = {-b_x / 2, b_x / 2, b_x / 2, -b_x / 2};
  const double y[4] = {-b_y / 2, -b_y / 2, b_y / 2, b_y / 2};
  Footing_Plan f;
  f.plan.reset(Build_Soil_Plan(4, x, y));
  return f;
}

inline Solve_Target Footing_Target(double N, double M_x, double M_y) { return {-N, -M_x, M_y}; }

// Soil pressure (kN/m², compression positive) at (x, y) of the footing for a plane found.
inline double Footing_Pressure(const Strain_Plane& p, double x, double y) {
  const double eps = p.eps0 - p.kappa * std::cos(p.angle) * x + p.kappa * std::sin(p.angle) * y;
  return std::fmax(0.0, -1e9 * eps);
}

// The settings of the soil-pressure solve.
constexpr Solve_Settings kFooting_Solve_Settings = {1e-6, 100};
