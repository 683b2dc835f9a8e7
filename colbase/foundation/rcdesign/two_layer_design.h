// Design of the two reinforcement layers of a section for (N, M) times the safety factor, at an
// ultimate strain state of DIN 1045 (1988). The route follows the resultant's depth
// e = M/N + z_ref: tension between the layers is split onto both layers in closed form;
// compression between the layers scans the ultimate states for the least steel; every other
// case (pure bending in particular) goes through the compression-zone design.
#pragma once

#include <cstdint>

#include "colbase/foundation/rcdesign/compression_zone.h"
#include "colbase/foundation/rcdesign/rc_section_design.h"

// Area below which a designed area counts as zero (and above whose negative a negative area is
// no failure).
constexpr double kArea_Zero = 4.4e-7;

// The designed areas, strains, A_s and gamma go into `result`. Returns 0 success (or another
// code <= 0 of the capacity search of a plain section), 1 no design, 2 no ultimate state of the
// plain section, 3 the plain section falls short of the required safety factor (result.gamma is
// its capacity factor, areas 0).
int32_t Design_Two_Layer_Section(const RC_Design_Record& record, double N, double M, double gamma_given,
                                 RC_Design_Result* result);

// Compression between the layers: the ultimate state needing the least steel. Returns 0 success,
// 1 no admissible state (or the capacity search of the plain section failed).
int32_t Search_Strain_Domains(const RC_Design_Record& record, double N, double M, double gamma_given,
                              RC_Design_Result* result);

// Number of Solve_Layer_Areas calls since the program started (one per trial state of the scan;
// the benchmark reads it).
extern uint64_t RC_Layer_Solve_Count;

// Areas of the two layers in equilibrium with the factored forces (M_f, N_f) for the strain line
// through (z_s1, eps_s1) and (z_s2, eps_s2), with the concrete force F_c and its moment M_c about
// z_ref. Returns A_s1/A_s2, or 1e10 when A_s2 is 0.
double Solve_Layer_Areas(const RC_Design_Record& record, double M_f, double N_f, double eps_s1, double eps_s2,
                         double* F_c, double* M_c, double* A_s1, double* A_s2);

// The section turned upside down: strips and layers mirrored about mid-depth, the layer sets
// exchanged so that the layer on the tension side keeps its steel, fixed bars at h - z.
void Mirror_RC_Section(const RC_Design_Record& record, RC_Design_Record* mirrored);

// Whether a compression-zone answer (A1, A2) stands: not when an area below -4.4e-7 exceeds the
// other area in magnitude.
bool Compression_Zone_Answer_Accepted(double A1, double A2);

// What the compression-zone design of a record works on: the section copy, one bar per layer
// (bar_A_max 7853980 m², which never limits), strains in per mille with the limits of the layer
// on the tension side (layer 1 for M < 0, layer 2 otherwise).
struct Compression_Zone_Inputs {
  Design_Section section;
  Steel_Group group1;
  Steel_Group group2;
  Design_Strain_Limits limits;
};
void Build_Compression_Zone_Inputs(const RC_Design_Record& record, double M, Compression_Zone_Inputs* inputs);

// Safety factor required for the tension-side strain eps_s: gamma_given when given
// (|gamma_given| >= 1e-5), else the DIN 1045 rule.
double Required_Factor(double gamma_given, double eps_s);
