// Bending design of the footing slab: the linear soil pressure at a point, the slab moments of
// both directions from that pressure integrated over a grid of cells, and the design of a
// rectangular slab strip for such a moment through the reinforced-concrete section design.
// Lengths in m, forces in kN, moments in kNm, pressures and strengths in kN/m², areas in m².
#pragma once

#include <cstdint>

#include "colbase/foundation/foundation_record.h"
#include "colbase/foundation/rcdesign/rc_section_design.h"

// Cells along the shorter footing side.
constexpr int32_t kFooting_Grid_Cells = 200;

// Slab moments for the whole footing width: M_x from the lever arms in y (reinforcement running
// in y), M_y from the lever arms in x (reinforcement running in x).
struct Footing_Moments {
  double M_x;
  double M_y;
};

// The design of one slab strip as the caller needs it: the engine's code, whether the areas are
// valid (code <= 0), and the bottom and top areas, 0 when there is no valid design.
struct Footing_Strip_Design {
  int32_t code;
  int32_t designed;
  double A_su;  // bottom layer, in tension under positive footing moments
  double A_so;  // top layer
  RC_Design_Result result;
};

// Linear pressure over the full footing area (load = V, H_x, H_y, M_x, M_y); negative is tension.
double Soil_Pressure_At(double x, double y, double b_x, double b_y, const double load[kSet_Values]);

// The contact pressure under the footing that carries a load set, the plane
// p(x, y) = p_0 + g_x x + g_y y (kN/m², x, y in m from the footing centre) taken where it is
// positive. While the linear pressure of Soil_Pressure_At stays compressive at every corner it is
// that pressure. Where it would pull at a corner the joint gapes: the soil takes no tension, and
// the plane is the one that carries V, M_x, M_y on the compressed part alone
// (Solve_Soil_Strain_Plane), whose pressures are higher than the linear ones. Without such a plane
// (no compression, the resultant outside the footing) the linear pressure stays, cut off where it
// pulls. gaping 1 where the joint gapes; solved 1 where the plane of the gaping joint was found.
struct Contact_Pressure {
  double p_0;
  double g_x;
  double g_y;
  int32_t gaping;
  int32_t solved;
};
Contact_Pressure Footing_Contact_Pressure(double b_x, double b_y, const double load[kSet_Values]);

// max(0, p_0 + g_x x + g_y y): the contact pressure at (x, y), kN/m².
double Contact_Pressure_At(const Contact_Pressure& pressure, double x, double y);

// The grid: the shorter side gets 200 cells, the other the truncated 200 longer / shorter.
void Footing_Grid_Counts(double b_x, double b_y, int32_t* n_x, int32_t* n_y);

// The slab moments about the column faces (faces 1) or about the column centre (faces 0, the
// peak rounded off by V c / 8 when V > 0), column c_x by c_y centred at (x_c, y_c) from the
// footing centre. Cells without pressure are left out; sum_N (may be null) receives the sum of the
// compressed cell forces. The pressure is the contact pressure of Footing_Contact_Pressure,
// which with a gaping joint still balances V, so that sum_N = V. kind is the foundation kind;
// every kind integrates alike.
Footing_Moments Footing_Design_Moments(int32_t kind, double b_x, double b_y, double c_x, double c_y,
                                       double x_c, double y_c, const double load[kSet_Values],
                                       int32_t faces, double* sum_N);

// Designs the strip b wide and h high with its layers at the depths h - d_s (top, layer 1) and
// d_s (bottom, layer 2), concrete strength f_c and steel yield strength f_y (kN/m²: the material
// values times 1000), for N and M without a given safety factor. Returns the section design's
// code: <= 0 areas valid; > 0 no valid design (3: safety factor short, else areas -1).
int32_t Design_Footing_Strip(double h, double d_s, double b, double f_c, double f_y, double N,
                             double M, RC_Design_Result* result);

// Design_Footing_Strip with the areas the caller may use: A_su = A_s2, A_so = A_s1 when the code
// is <= 0, both 0 otherwise.
Footing_Strip_Design Design_Footing_Strip_Areas(double h, double d_s, double b, double f_c,
                                                double f_y, double N, double M);
