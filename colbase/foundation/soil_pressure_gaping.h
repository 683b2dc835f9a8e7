// Soil pressure under a footing whose base joint may gape: the plan of the footing is taken as a
// cross-section of a soil that carries compression linearly and no tension, the strain plane
// that carries the loads in the base joint is solved for, and the pressures at the corners follow
// from that plane. Coordinates x, y in m about the footing centre; loads N (kN, compression
// positive), M_x, M_y (kNm) in the base joint, positive M_y compressing +x and positive M_x
// compressing -y as in Soil_Pressure_At; pressures in kN/m², compression positive.
#pragma once

#include <cstdint>

#include "colbase/foundation/section_library/cross_section.h"

// The message the caller reports (as an error) when no strain plane was found.
constexpr const char* kSoil_Pressure_Failure_Text = "Fehler bei der Berechnung der Bodenspannungen";

// Slope of the soil law, kN/m² per mille: it only scales the plane.
constexpr double kSoil_Law_Slope = 1e9;

// The plane found: the strain (per mille) at (x, y) is eps0 + g_x x + g_y y; the soil stress there
// is slope times that strain, compression negative.
struct Soil_Plane {
  double eps0;
  double g_x;
  double g_y;
  double slope;
};

// The plan of n >= 3 corners x[n], y[n] as a section of the library: the corners mirrored into
// the section's axes (y' = -x, z' = y, order reversed), made counter-clockwise, with the no-tension
// soil law as its concrete law and no reinforcement. Null when the section cannot be built. The
// caller destroys it with Destroy_Querschnitt.
Querschnitt* Build_Soil_Plan(int32_t n, const double x[], const double y[]);

// The strain plane of the outline under N, M_x, M_y (target forces -N, M_x, -M_y in the section's axes, tolerance 1e-6,
// at most 100 evaluations, no start plane). 0 when found; 1 otherwise, with the last iterate in
// plane (zeros when N <= 0, which is never solved). Writes no message: the caller reports
// kSoil_Pressure_Failure_Text.
int32_t Solve_Soil_Strain_Plane(int32_t n, const double x[], const double y[], double N,
                                double M_x, double M_y, Soil_Plane* plane);

// The pressure at every corner, p[i] = max(0, -slope eps_i). 0 on success; non-zero when no plane
// was found (p untouched).
int32_t Calc_Corner_Pressures(int32_t n, const double x[], const double y[], double N, double M_x,
                              double M_y, double p[]);

// The largest corner pressure (>= 0), or -1.0 when no strain plane was found.
double Max_Corner_Pressure(int32_t n, const double x[], const double y[], double N, double M_x,
                           double M_y);

// The same for the rectangular footing b_x by b_y, corners (-b_x/2, -b_y/2), (b_x/2, -b_y/2),
// (b_x/2, b_y/2), (-b_x/2, b_y/2).
double Calc_Max_Soil_Pressure(double b_x, double b_y, double N, double M_x, double M_y);
