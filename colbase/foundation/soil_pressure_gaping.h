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

// The soil stress slope (eps0 + g_x x + g_y y) of the plane at (x, y), kN/m², compression
// negative; positive where the joint gapes.
double Soil_Plane_Stress(const Soil_Plane& plane, double x, double y);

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

// The soil stress at the point (x_p, y_p) under the same plane as the corners: min(0, slope eps)
// in kN/m², compression negative, 0 where the joint gapes; -1.0 when no strain plane was found.
// Since -1.0 is also a compression of 1 kN/m², *status (may be null) tells the two apart: 0 with
// a plane, 1 without.
double Calc_Soil_Pressure_At_Point(int32_t n, const double x[], const double y[], double N,
                                   double M_x, double M_y, double x_p, double y_p,
                                   int32_t* status);

// The loads a given plane carries on the outline, the inverse of Solve_Soil_Strain_Plane: the
// plan built as there, but the soil law carries tension up to tension_strength (MN/m²; the law
// gets 1000 times it in kN/m², reached on the slope of the compression branch and kept beyond;
// 0 or less: no tension, the law of the pressure solve). The plane is the one of Soil_Plane
// (strain eps0 + g_x x + g_y y per mille, its direction and gradient by atan2 and the square
// root). out receives N (compression positive), M_x, M_y in the sign convention of the loads
// above, so that the forces of a solved plane are the loads it was solved for. 0 on success; 1
// when the plan cannot be built (n < 3, missing arrays) or the integration fails, the latter
// after the message "Fehler in Calc_VLN_Querschnitt_Schnittgroessen" (Msg_Error); out is then
// left alone.
int32_t Calc_Soil_Section_Forces(int32_t n, const double x[], const double y[],
                                 double tension_strength, double eps0, double g_x, double g_y,
                                 double out[3]);
// The integration of Calc_Soil_Section_Forces on a plan already built: the forces of the plane
// (eps0, g_x, g_y) as N, M_x, M_y of the loads; 0, or 1 after the message when the integration
// fails (out left alone).
int32_t Soil_Plan_Forces(Querschnitt* plan, double eps0, double g_x, double g_y, double out[3]);

// The largest corner pressure (>= 0), or -1.0 when no strain plane was found.
double Max_Corner_Pressure(int32_t n, const double x[], const double y[], double N, double M_x,
                           double M_y);

// The corners of the rectangular footing b_x by b_y about its centre, in the order
// (-b_x/2, -b_y/2), (b_x/2, -b_y/2), (b_x/2, b_y/2), (-b_x/2, b_y/2).
void Footing_Corners(double b_x, double b_y, double x[4], double y[4]);

// The largest corner pressure for the rectangular footing b_x by b_y, corners (-b_x/2, -b_y/2), (b_x/2, -b_y/2),
// (b_x/2, b_y/2), (-b_x/2, b_y/2).
double Calc_Max_Soil_Pressure(double b_x, double b_y, double N, double M_x, double M_y);
