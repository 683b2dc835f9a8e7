// Proof type 7, lateral-torsional buckling with axial force ("BIEGEDRILLKNICKEN mit
// Normalkraft", DIN 18800-2 El. 304): a member under a centric compressive force, checked for
// flexural buckling about both axes and, for open sections, for flexural-torsional buckling.
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry and loads sheets and the row of the
// module driver. The section is one of the typified sections of
// typcheck/stability/typified_sections.h.
//
// Units: the record holds lengths in mm, forces in kN and strengths in N/mm²; the check computes
// in cm, kN and kN/cm² and stores back as each result field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"
#include "typcheck/stability/ideal_buckling.h"

#pragma pack(push, 1)
// Member and section.
// Invariant: lengths in mm; Profile_Name is blank-padded to 16 characters and NUL-terminated and
// is read only for Section_Type 5; for type 6 b1 is the diameter and t1 the wall, for type 7 b1
// the height, b2 the width and t1 the wall; n_y, n_z >= 0 count intermediate supports.
struct Geometry_Part_7 {
  char Profile_Name[17];
  int Section_Type;  // 1 welded I, 2 T, 3 channel, 4 angle, 5 rolled, 6 round tube, 7 box
  float L;           // member length
  float beta_y;      // buckling-length factor about y
  float beta_z;      // buckling-length factor about z
  float beta_0;      // warping restraint factor
  float b1, t1, b2, t2, b3, t3;
  int n_y;  // intermediate supports against buckling about y
  int n_z;  // intermediate supports against buckling about z
};

// Loads. Invariant: gamma_M comes first, as in every component record.
struct Loads_Part_7 {
  float gamma_M;  // partial safety factor of the steel
  float N_d;      // design axial force, kN, compression positive
  float e_N;      // point of action of the force along z, mm (no sheet field)
};

// Results of the design check.
// Invariant: written only by Nachweis_7 (all zero before the first check); section values in
// cm units, lengths in mm, forces in kN; the curve letters are 'a'..'d'.
struct Results_Part_7 {
  float A, I_y, I_z, I_T, I_omega;  // cm², cm⁴, cm⁶
  float h_F, e_S, z_M, r_y, c;      // mm
  float i_y, i_z, i_p, i_M;         // mm
  float lambda_a;
  float N_pl_d;
  float s_ky, lambda_Ky, lambda_bar_Ky, kappa_y, u_y;
  float s_kz, lambda_Kz, lambda_bar_Kz, kappa_z, u_z;
  float lambda_Vi, lambda_bar_K, kappa_T, u_T;  // flexural-torsional buckling
  float reserved;
  char curve_y, curve_z, curve_T;
  float max_utilisation;
  float bt_web, bt_web_limit;
  float bt_upper, bt_upper_limit;  // round tube: d/t
  float bt_lower, bt_lower_limit;
  int shape;
  float N_ki, N_ki_y, N_ki_z, N_ki_theta, N_ki_Vi;
  float epsilon_z;
};

// The component record of proof type 7. Invariant: byte-packed, fixed layout; only geometry,
// material, bolts and loads go to the input file; the bolt part is carried but never used; the
// reserved block is never read or written.
struct Nachweis_Record_7 {
  Geometry_Part_7 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_7 loads;
  float reserved[15];
  Results_Part_7 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_7) == 17 + 4 + 4 * 4 + 6 * 4 + 2 * 4);
static_assert(sizeof(Results_Part_7) == 31 * 4 + 3 + 7 * 4 + 4 + 6 * 4);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_7 g_nachweis_record_7;
extern const Nachweis_Record_7 kDefault_Nachweis_Record_7;

// --- record and input file ------------------------------------------------------------------

// Stores name (blank-padded to 16), type and the member values, normalises the plates of the
// section type (type 2: b2 = t2 = 0; types 3, 4: b2 = b1, t2 = t1; type 4: b3 = t3 = 0) and
// returns Check_Geometry_7.
int Set_Geometry_7(Nachweis_Record_7* record, const char* name, int type, float L, float beta_y,
                   float beta_z, float beta_0, int n_y, int n_z, float b1, float t1, float b2,
                   float t2, float b3, float t3);
// 0 for a section type 1..7, else 1 (a type the section values do not know). Values are tested
// by the check.
int Check_Geometry_7(const Geometry_Part_7* geometry);
// Writes «name», the type line, " %f %f %f %f %d %d" (L, β_y, β_z, β_0, n_y, n_z) and the six
// plates. Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Geometry_7(FILE* file, const Nachweis_Record_7* record);
// Reads the lines of Write_Geometry_7. A member line of an older file with only four numbers
// reads n_y = n_z = 0. Returns 0; 101 after the "Lesefehler !!!" box when a line cannot be read
// (what was read stays). The section type is left to the record check (Read_Record_7: 103).
int Read_Geometry_7(FILE* file, Nachweis_Record_7* record);

// Stores γ_M, N_d (kN) and e_N (mm) and returns Check_Loads_7.
int Set_Loads_7(Loads_Part_7* loads, float gamma_M, float N_d, float e_N);
// Accepts every value (the check tests them): returns 0.
int Check_Loads_7(const Loads_Part_7* loads);
// Writes "%f %f %f\n" (γ_M, N_d, e_N). Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_7(FILE* file, const Loads_Part_7* loads);
// Reads γ_M and N_d, then e_N from the rest of the line (missing: 0). Returns 0; 101 after the
// "Lesefehler !!!" box when γ_M and N_d cannot be read or the line ends the file right after
// them.
int Read_Loads_7(FILE* file, Loads_Part_7* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails.
int Check_Record_7(Nachweis_Record_7* record);
// Writes geometry, material part, bolt part and loads. Returns 0, or 102 after the box.
int Write_Record_7(FILE* file, const Nachweis_Record_7* record);
// Reads the parts in the order written, then Check_Record_7. Returns 0; 101 when a part fails;
// 103 after the "Datenfehler !!!" box when the record fails the check.
int Read_Record_7(FILE* file, Nachweis_Record_7* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_7: flexural and flexural-torsional buckling of a member in compression after
// DIN 18800-2 El. 304, and the width-to-thickness check of its plates (DIN 18800-1).
//   record      in/out  geometry, material entry1 (f_y,k, f_y,k above 40 mm, E, G), the curve
//                       choice and the loads are read; the results are rewritten
//   error_file  in      open error file (null: no lines written)
//   trace_file  in      accepted, never written
// Each check is N_d / (κ N_pl,d) <= 1 with κ of the curve of the section (Table 5) or the
// user's curves; flexural-torsional buckling for open sections only (shapes 1..4), with the
// larger of λ̄_Vi and the torsional slenderness λ̄_ϑ (Torsional_Buckling_Governs set when λ̄_ϑ
// governs). A utilisation above 1 writes its line with code 0 and is no failure.
// Returns 0 when the check was carried out; 1 when it was stopped with an error line: a yield
// strength, E or G of zero or less (nothing computed); implausible plates, N_d <= 0, γ_M <= 0,
// L <= 0; an unknown or refused profile; section values that cannot be formed; N_d above the
// plastic resistance; or no real flexural-torsional slenderness.
int Nachweis_7(Nachweis_Record_7* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page, and the results or the problem report.
// Returns 0 when written; 1 when the list could not be opened or written.
int Write_OLI_7(Nachweis_Record_7* record);
// The driver's entry: Write_OLI_7.
int Make_OLI_7(Nachweis_Record_7* record);
// The data page beside the sketch: member, section, material and load. user_data is the
// Nachweis_Record_7 (its entry1's name is set to the list's grade name). Returns 0, or 1 when a
// write failed.
int Write_OLI_Data_Page_7(FILE* file, void* user_data);
// Section values, the width-to-thickness check, the three buckling checks and the verdict (an
// exceeded width-to-thickness limit writes its warning in place of the verdict). Nothing
// without a file. Returns 0, or 1 when a write failed.
int Write_OLI_Results_7(FILE* file, const Nachweis_Record_7* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE": member length, β_y, β_z, β_0 with step buttons, intermediate
// supports, the seven section types with their pictures, the profile name with the profile
// manager and the plates. OK refuses β_0 outside 0.5..1.0, β_y or β_z below 0.5 and
// intermediate supports with a factor other than 1. Returns 0 when stored, 1 when cancelled.
int Edit_Geometry_7(Nachweis_Record_7* record);
// The loads sheet "BELASTUNG": N_d and γ_M; OK keeps e_N. Returns 0 when stored, 1 when
// cancelled.
int Edit_Loads_7(Loads_Part_7* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 7.
extern const Module_Driver kModule_7;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_7();
