// The single checks of the footing for one load combination: moving a load set into the base
// joint, the weight of footing and soil cover, the core areas against overturning, the soil
// pressure, sliding and punching with its shear checks. Each takes its inputs by value and
// returns a small result block; the calculation keeps the governing blocks. Load sets are
// N, H_x, H_y, M_x, M_y (kN, kNm; N positive in compression; positive M_y compresses +x,
// positive M_x compresses -y, as in Soil_Pressure_At).
#pragma once

#include <cstdint>

#include "colbase/foundation/foundation_record.h"

using Load_Set = double[kSet_Values];

// out := set moved down by h and over by (a_x, a_y): M_x' = M_x - H_y h - N a_y,
// M_y' = M_y + H_x h + N a_x; N, H_x, H_y unchanged. out may be set.
void Move_To_Base_Joint(const Load_Set set, double a_x, double a_y, double h, Load_Set out);
void Add_Load_Sets(const Load_Set s1, const Load_Set s2, Load_Set out);
// out := gamma_G G + gamma_Q Q.
void Factor_Load_Sets(const Load_Set G, const Load_Set Q, double gamma_G, double gamma_Q,
                      Load_Set out);

// The weight of footing and soil cover as a set in the base joint: the footing's concrete, the
// soil on it less the soil the column (and for kind 2 the pocket) displaces at (a_x, a_y).
// Kind 3 takes b_y = c_y = 1; the pocket fields count for kind 2 only.
void Calc_Foundation_Weight(const Foundation_Geometry_Part& geometry, int32_t kind,
                            const Foundation_Material_Part& material, Load_Set W);

// Ratio 1 from the permanent set and ratio 2 from the total set (both with the weight).
Core_Area_Result Check_Core_Area(const Foundation_Geometry_Part& geometry, const Load_Set permanent,
                                 const Load_Set total);

// The largest soil pressure under set, with the gaping joint (gaping 1) or over the area A'
// reduced by the load's eccentricity. found 0 when it cannot be determined: no compression, a
// resultant outside the footing, or no strain plane (then the solver's message is shown).
Soil_Pressure_Result Calc_Soil_Pressure(const Foundation_Geometry_Part& geometry,
                                        const Foundation_Material_Part& material, const Load_Set set,
                                        int32_t gaping);

// The area A' = (b_x - 2 e_x)(b_y - 2 e_y) of the load's eccentricities, 0 when the resultant
// lies outside the footing or there is no compression.
double Effective_Base_Area(double b_x, double b_y, const Load_Set set);

// A cohesion below this (kN/m²) counts as none.
constexpr double kNo_Cohesion = 1e-5;

// Sliding under set (total load with the weight): passive earth pressure of share (0..1) over
// the width b_omega across the resultant horizontal load, and the base resistance from A' c
// (cohesion 1, undrained) or N tan |delta| (drained). Undrained with c below kNo_Cohesion: no
// base resistance, no_resistance 1, eta_g 0 and verdict 0 (the check cannot be made).
Sliding_Result Calc_Sliding(const Foundation_Geometry_Part& geometry,
                            const Foundation_Material_Part& material, const Load_Set set,
                            double share, int32_t cohesion, double eta_g_required);

// Punching of the column through the footing under the design set (the column's design loads
// at the top of the footing, moments about the footing centre): the load inside the shear cone,
// the round section and tau_r. Fills the first part of the result.
Punching_Result Calc_Punching(int32_t kind, const Foundation_Geometry_Part& geometry, double h_m,
                              const Load_Set design, const Foundation_Material_Part& material);

// The shear checks that complete the punching result. A_s_x, A_s_y: the bottom reinforcement of
// the bars in x and in y, cm². slender 1: the slenderness factor of the shear rule 1.
void Check_Punching_DIN1045(Punching_Result* result, const Foundation_Geometry_Part& geometry,
                            const Load_Set design, const Foundation_Material_Part& material,
                            double A_s_x, double A_s_y, double gamma_RC, int32_t slender);
void Check_Punching_399(Punching_Result* result, const Foundation_Geometry_Part& geometry,
                        const Load_Set design, const Foundation_Material_Part& material,
                        double A_s_x, double A_s_y, double gamma_RC, double kappa_d);

// The punching rule of the header word: a critical section at the distance h_m = (h_1 + h_2)/2
// around the column, rounded at the corners and reduced to its part inside the footing.
// design: the design set at the top of the footing; extra: a further load that only kind 2 adds
// to N_d; beta: the load factor on the shear force; a_s_x, a_s_y: the bottom reinforcement of
// the bars in x (static height h_1) and in y (h_2) per metre of width, cm²/m. Returns a complete
// result; v <= 0 gives the measure 1e100.
Punching_Result Check_Punching_Erection(int32_t kind, const Foundation_Geometry_Part& geometry, double h_1,
                                        double h_2, const Load_Set design, double extra, double beta,
                                        const Foundation_Material_Part& material, double a_s_x, double a_s_y,
                                        double gamma_RC);
