// The plan of a rectangular footing as a section of the cross-section library, for the tests
// and the benchmark of the strain-plane solve: the corners about the footing's centre mirrored
// into the section's axes (y = -x, z = y, order reversed, so counter-clockwise) with a
// no-tension soil law, linear in compression with the slope 1e9 per mille. The target forces of
// the loads N (compression positive), M_x, M_y in the base joint are (-N, -M_x, M_y).
#pragma once

#include <cmath>
#include <memory>

#include "colbase/foundation/section_library/strain_plane_solver.h"

struct Footing_Plan_Deleter {
  void operator()(Querschnitt* q) const { Destroy_Querschnitt(q); }
  void operator()(Spannungsdehnungslinie* law) const { Destroy_Spannungsdehnungslinie(law); }
};

struct Footing_Plan {
  std::unique_ptr<Spannungsdehnungslinie, Footing_Plan_Deleter> soil;
  std::unique_ptr<Querschnitt, Footing_Plan_Deleter> plan;
};

inline Footing_Plan Make_Footing_Plan(double b_x, double b_y) {
  const Law_Values soil = {1e12, 1e12, -1000.0, 0.0, -1000.0, 0.0, 1.0, 0.0};
  Footing_Plan f;
  f.soil.reset(Create_Spannungsdehnungslinie(1, kLaw_Type_Concrete, "", &soil));
  const double x[4] = {-b_x / 2, b_x / 2, b_x / 2, -b_x / 2};
  const double y[4] = {-b_y / 2, -b_y / 2, b_y / 2, b_y / 2};
  double ys[4], zs[4];
  for (int i = 0; i < 4; ++i) {
    ys[i] = -x[3 - i];
    zs[i] = y[3 - i];
  }
  f.plan.reset(
      Build_Querschnitt(1, 4, ys, zs, 0, nullptr, nullptr, nullptr, f.soil.get(), nullptr));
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
