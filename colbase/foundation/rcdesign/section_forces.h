// Internal forces of a reinforced-concrete section under a linear strain distribution: the steel
// law, the concrete integration over the trapezoid strips and the sum over the whole section.
// These run once per trial strain state of every design step; they allocate nothing.
#pragma once

#include <cstdint>

#include "colbase/foundation/rcdesign/rc_section_design.h"

// Number of Calc_Section_Forces calls since the program started (the benchmark reads it to
// count the evaluations of a design; one increment per call).
extern uint64_t RC_Section_Force_Evaluations;

// Steel stress for the strain eps: Es·eps up to fy, then the hardening line from fy at
// eps_y = fy/Es to k·fy at |eps_su|, continued beyond eps_su (no cut-off). When |eps_su| equals
// eps_y the hardening line is undefined and the stress is ±1e100 with the sign of eps.
double Calc_Steel_Stress(double fy, double k, double Es, double eps_su, double eps);

// Adds to N and M (moment about z = 0) one depth interval [z_lo, z_hi] of a strip of width
// b_at_z0 + b_slope·z under the stress -sigma_max·(1 - (1 - |e|/|eps_lim|)^exponent), e the
// strain eps_at_z0 + eps_slope·z in per mille; three-point Gauss-Legendre, exact for exponent 2.
void Add_Parabola_Block(double b_at_z0, double b_slope, double z_lo, double z_hi, double eps_at_z0,
                        double eps_slope, double sigma_max, double eps_lim, double exponent, double* N,
                        double* M);

// Adds to N and M (about z = 0) the constant stress -sigma over [z_lo, z_hi] of a strip, exactly
// (sigma is the positive magnitude of a compressive stress; a negative sigma adds tension).
void Add_Rectangle_Block(double sigma, double b_slope, double b_at_z0, double z_lo, double z_hi,
                         double* N, double* M);

// Concrete force N and its moment M about z = 0 for the strain line through (z_1, eps_1) and
// (z_2, eps_2) (plain strains): parabola-rectangle in compression (beta_R, eps_c1, n_parab),
// linear up to f_ct at eps_ct in tension when eps_ct exceeds 1e-5 per mille, nothing beyond.
// Both outputs are 0 when z_2 <= 0. Two points at the same depth count as a uniform strain eps_1.
void Calc_Concrete_Forces(double beta_R, double f_ct, double eps_c1, double eps_ct, double n_parab,
                          int32_t n_strips, const double z_top[], const double z_bot[],
                          const double b_slope[], const double b_at_z0[], double eps_1, double eps_2,
                          double z_1, double z_2, double* N, double* M);

// Forces of the whole section for eps_top at z = 0 and eps_bot at z = h: concrete, the n_layers
// (0 to 64) layers A_s[i] at z_s[i] handed in, and the record's fixed bars (set[3]). Two layers
// without the single-material flag take set[0] (upper) and set[1] (lower; at equal depths layer
// 0 takes set[1] and layer 1 set[0]); every other case takes set[2]. N is the total force, M the
// moment about z_ref. Returns 1.
int32_t Calc_Section_Forces(const RC_Design_Record& record, const double A_s[], const double z_s[],
                            int32_t n_layers, double eps_top, double eps_bot, int32_t single_material,
                            double* N, double* M);

// Strain at depth z of the line through (z_1, eps_1) and (z_2, eps_2); when the two depths
// coincide it is +1e100 for z >= 0 and -1e100 for z < 0.
double Strain_On_Line(double z_1, double eps_1, double z_2, double eps_2, double z);
