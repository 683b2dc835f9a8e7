// Capacity of a reinforced-concrete section: the factor lambda by which a load (N_S, M_S) can be
// raised until the section reaches an ultimate strain state of DIN 1045, and that state. The
// ultimate states are the lines with the tension steel at its limit (domain 12), the concrete
// edge at eps_cu (domain 34) or the pivot at depth z_C at eps_c1 (domain 5); the general search
// walks along them watching the angle between resistance and load, pure bending and centric
// force have their own solver.
#pragma once

#include <cstdint>

#include "colbase/foundation/rcdesign/rc_section_design.h"

// One orientation of the section: z_a the compressed edge, z_b the opposite one, z_s the tension
// reinforcement, z_C the pivot of the fully compressed states, eps_lim the tension steel limit.
struct Limit_Strain_Geometry {
  int32_t top_compressed;
  double z_a;
  double z_b;
  double z_s;
  double z_C;
  double eps_lim;
  double eps_c1;
  double eps_cu;
};

// Fills the geometry of one orientation: z_s is the deepest (top compressed) or shallowest layer
// handed in, or z_s2 / z_s1 of the record without layers.
Limit_Strain_Geometry Make_Limit_Strain_Geometry(const RC_Design_Record& record, const double z_s[],
                                                 int32_t n_layers, int32_t single_material,
                                                 int32_t top_compressed);

// Domain of the state (eps_a at z_a, eps_b at z_b): 12, 34, 5 or 0 (none); x equals y when
// |x - y| rounded to 8 decimals is zero.
int32_t Get_Strain_Domain(double eps_a, double eps_b, const Limit_Strain_Geometry& g);

// Moves the state along the ultimate states by w (w > 0 toward tension). Returns 0 moved, -1
// tension end reached, -2 compression end reached, 1 the state lies in no domain (unchanged).
int32_t Step_Limit_Strain_State(double* eps_a, double* eps_b, const Limit_Strain_Geometry& g, double w);

// theta = atan2(N_S·M_R - M_S·N_R, N_S·N_R + M_S·M_R), the angle from the load to the resistance
// of the plane (eps_top, eps_bot), and lambda, the projection of the resistance onto the load.
double Calc_Resistance_Angle(const RC_Design_Record& record, const double A_s[], const double z_s[],
                             int32_t n_layers, double N_S, double M_S, int32_t single_material,
                             double eps_top, double eps_bot, double* lambda);

// Brent's root finder (inverse quadratic interpolation, bisection fallback) for f on [x1, x2].
// status: -3 not bracketed, -2 itmax reached, -1 bracket shrunk below tolerance, k > 0 |f| <= ftol
// after k iterations. Returns the root or 0.0.
using Root_Function = double (*)(double x, const void* context);
double Find_Root_Brent(double x1, double x2, Root_Function f, int32_t itmax, double tol, double ftol,
                       const void* context, int32_t* status);

// The capacity search. Returns 0 with lambda and the plane of the governing ultimate state;
// lambda = 1e100 and strains 0 for a load below 1e-5 in both components; a load with one
// component below 1e-5 goes to Calc_Capacity_Pure_N_Or_M. 1: the start search without layers
// needed more than 1000 evaluations, or a walk ran 1000 steps; 2: no ultimate state parallel to
// the load. On 1 and 2 all three outputs are 0.
int32_t Calc_Section_Capacity(const RC_Design_Record& record, const double A_s[], const double z_s[],
                              int32_t n_layers, double N_S, double M_S, int32_t single_material,
                              double* lambda, double* eps_top, double* eps_bot);

// Pure bending (|N_S| < 1e-5) or centric force (otherwise; meant for |M_S| < 1e-5): walks the
// strain state along the ultimate states with a small step until the resistance has no component
// across the load and the factor has settled. Returns 0 with lambda rounded to 5 and the strains
// to 10 decimals; 1 when the last pass ran out of iterations, 2 when the passes end with a
// vanishing ratio (no capacity); outputs 0 on 1 and 2.
int32_t Calc_Capacity_Pure_N_Or_M(const RC_Design_Record& record, const double A_s[], const double z_s[],
                                  int32_t n_layers, double N_S, double M_S, int32_t single_material,
                                  double* lambda, double* eps_top, double* eps_bot);
