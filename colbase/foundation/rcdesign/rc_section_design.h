// Ultimate-limit-state design of a reinforced-concrete section with two reinforcement layers
// (DIN 1045 (1988), parabola-rectangle concrete, bilinear steel): the input record, the result
// record and the entry that the foundation design calls for its footing strips.
//
// Units throughout: lengths in m, areas in m², forces in kN, moments in kNm, stresses in kN/m²,
// strains as plain numbers (-0.0035 is -3.5 per mille). Depth z runs downward from the top edge
// (z = 0 at the top, z = h at the bottom); compression is negative, N > 0 is tension; M is taken
// about the reference axis z_ref and is positive with tension at the bottom. The value 1e100
// (with a sign) stands for an unbounded or undefined quantity.
#pragma once

#include <cstdint>

constexpr int kRC_Max_Strips = 64;
constexpr int kRC_Max_Fixed_Bars = 50;

// One steel law: bilinear with hardening, the same in tension and compression. fy > 0, Es > 0.
struct Steel_Set {
  double fy;        // yield strength
  double k;         // ratio of ultimate to yield strength (1.0: ideally plastic)
  double eps_su;    // limit strain of the steel
  double eps_lim2;  // lowest tension-steel strain with the concrete edge at eps_cu
  double Es;        // modulus of elasticity
};

// The section: n_strips trapezoid strips from top to bottom (z_top[i] < z_bot[i]), each of width
// b(z) = b_slope[i]·z + b_at_z0[i], kept consistent with b_top/b_bot by the caller; layer 1 at
// z_s1 above layer 2 at z_s2 (z_s1 < z_s2); fixed bars of given area always in set[3].
struct RC_Design_Record {
  int32_t n_strips;
  double h;
  double z_top[kRC_Max_Strips];
  double z_bot[kRC_Max_Strips];
  double z_ref;
  double b_top[kRC_Max_Strips];
  double b_bot[kRC_Max_Strips];
  double b_slope[kRC_Max_Strips];
  double b_at_z0[kRC_Max_Strips];
  double z_s1;
  double z_s2;
  double beta_R;  // design strength of the concrete, positive
  double eps_cu;  // ultimate compressive strain (negative)
  double eps_c1;  // strain at the end of the parabola (negative)
  double n_parab;
  double f_ct;    // tensile strength (0: no tension)
  double eps_ct;  // strain at which f_ct is reached
  Steel_Set set[4];  // [0] layer 1, [1] layer 2, [2] every layer of a single-material design, [3] fixed bars
  int32_t n_fixed;
  double A_fixed[kRC_Max_Fixed_Bars];
  double z_fixed[kRC_Max_Fixed_Bars];
};

// The design: strain plane (eps_top at z = 0, eps_bot at z = h) and the two areas. On a failed
// design (positive code other than 3) the areas are -1, the strains 0 and z_Fc = z_Fs = -1.
struct RC_Design_Result {
  double eps_top;
  double eps_bot;
  double eps_s1;
  double eps_s2;
  double z_Fc;   // depth of the concrete resultant
  double z_Fs;   // depth of the tensile steel resultant of the two layers (-1: none)
  double A_s1;
  double A_s2;
  double A_s;    // A_s1 + A_s2 as the design computed them
  double gamma;  // safety factor the forces were multiplied with
  int32_t n_fixed;
  double fixed_A[kRC_Max_Fixed_Bars];  // fixed bar areas as used (0 when the design without them was taken)
  double fixed_z[kRC_Max_Fixed_Bars];
};

// Writes the defaults: one strip 1.0 m wide and 0.2 m deep, z_ref 0.1, layers at 0.03 and 0.16,
// beta_R 17500, eps_cu -0.0035, eps_c1 -0.002, n_parab 2, no concrete tension, four steel sets
// 500000 / 1.0 / 0.005 / 0.003 / 2.1e8, no fixed bars (A_fixed and z_fixed 0 in all 50 places).
// Strip array elements other than [0] are left as they are.
void Init_RC_Design_Record(RC_Design_Record* record);

// Sets every field of the result except the two fixed-bar arrays to 0.
void Clear_RC_Design_Result(RC_Design_Result* result);

// Designs the two layers of `record` (read only) for the forces N (kN) and M (kNm) without
// safety factor. gamma_given replaces the DIN 1045 safety-factor rule when |gamma_given| >= 1e-5
// (a smaller magnitude counts as 0: apply the rule). mode is the design variant; 0, the design of
// the record's two layers, is the only one. `result` is written on every path, nothing else is.
// Result codes:
//   0 (or another code <= 0 passed on from the capacity search)  design found, areas valid;
//  -3  the design without the fixed bars was taken after the design with them had failed;
//   3  a design was found but its safety factor is below the required one (areas and gamma of
//      that design are returned, z_Fs = 0): no valid design;
//   1, 2  no design (areas -1); 1 also for a record refused as bad input (counts outside 1..64
//      strips or 0..50 fixed bars, h <= 0, a strip with z_top >= z_bot, z_s1 >= z_s2,
//      beta_R <= 0, a steel set with fy or Es <= 0, a non-finite value in use or in N, M).
// A code <= 0 means the areas are valid; a caller tests code > 0 for "no design".
int32_t Design_RC_Section(const RC_Design_Record& record, double N, double M, double gamma_given,
                          int32_t mode, RC_Design_Result* result);

// The DIN 1045 (1988) safety factor for the strain eps_s of the reinforcement on the tension
// side: 1.75 from 3 per mille on, 2.1 below 0, linear between.
double Required_Safety_Factor(double eps_s);
