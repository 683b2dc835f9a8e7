// Proof type 9, lateral-torsional buckling with biaxial bending ("BIEGEDRILLKNICKEN zweiachsige
// BIEGUNG mit/ohne NORMALKRAFT", DIN 18800-2 El. 322 and 323): a single-span member under
// moments about both axes, with or without axial compression, checked for flexural buckling
// (El. 322) and, for open sections, for lateral-torsional buckling (El. 323) with the
// second-order forces about y.
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry and loads sheets and the row of the
// module driver. The section is one of the typified sections of
// typcheck/stability/typified_sections.h; the sheet offers the welded I, the welded channel
// (lying) and the rolled profiles.
//
// Units: the record holds lengths in mm, forces in kN, moments in kNm and strengths in N/mm²;
// the check computes in cm, kN, kNcm and kN/cm² and stores back as each result field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"
#include "typcheck/stability/ideal_buckling.h"

#pragma pack(push, 1)
// Member and section.
// Invariant: lengths in mm; Profile_Name is blank-padded to 16 characters and NUL-terminated and
// is read only for Section_Type 5; the plates are stored as given (no normalisation by type);
// n_y, n_z >= 0 count intermediate supports.
struct Geometry_Part_9 {
  char Profile_Name[17];
  int Section_Type;  // 1 welded I, 3 welded channel, 5 rolled (2, 4, 6, 7 only from a file)
  float n;           // member exponent of the lateral-torsional-buckling reduction
  float L;           // member length
  float beta_y;      // buckling-length factor about y (above 1: sway member)
  float beta_z;      // buckling-length factor about z
  float beta_0;      // warping restraint factor
  float b1, t1, b2, t2, b3, t3;
  int n_y;  // intermediate supports against buckling about y
  int n_z;  // intermediate supports about z and against lateral-torsional buckling
};

// Moment shapes of the loads part (moment shape y and z).
constexpr int kMomentConstant = 0;    // "konstant"
constexpr int kMomentParabolic = 1;   // "parabelförmig"
constexpr int kMomentTriangular = 2;  // "dreieckförmig"
constexpr int kMomentLinear = 3;      // "linear"
constexpr int kMomentGeneral = 4;     // "allgemein"

// Design internal forces. Index 1 is the start of the member, Q its middle, 2 its end; "_II"
// marks the second-order values of the lateral-torsional-buckling check (about y only).
// Invariant: forces kN, moments kNm, z_p mm; compression positive; the moment shapes are 0..4
// (Check_Loads_9 refuses others); the second-order values are never all zero after
// Check_Loads_9 unless the first-order ones are (Default_Second_Order_Loads_9).
struct Loads_Part_9 {
  float N_d;
  float N_d_II;
  float M_y1_d;
  float M_z1_d;
  float M_y1_d_II;
  float M_yQ_d;
  float M_zQ_d;
  float M_yQ_d_II;
  float M_y2_d;
  float M_z2_d;
  float M_y2_d_II;
  float M_Ki_k;  // given ideal lateral-torsional buckling moment; 0 or less: computed
  float z_p;     // point of application of the transverse loads
  float gamma_M;
  int moment_shape_y;
  int moment_shape_z;
  float spare[2];  // carried through the input file and the sheet; read by no computation
};

// Results of the design check.
// Invariant: written only by Nachweis_9 (all zero before the first check); section values in
// cm units, lengths in mm, forces in kN, moments in kNcm; the curve letters are 'a'..'d'.
struct Results_Part_9 {
  char curve_y, curve_z, curve_3;
  int shape;
  float A, W_el_y, W_pl_y, alpha_pl_y;
  float W_el_z, W_pl_z, alpha_pl_z;
  float I_y, I_z, I_T, I_omega;
  float h_F, e, z_M, c;     // mm
  float i_y, i_z, i_p, i_M;  // mm
  float N_pl_d, M_pl_y_d, M_pl_z_d;
  float lambda_a;
  float M_pl0_z_d;
  float s_Ky, s_Kz;  // mm
  float beta_m_y, beta_m_z;
  float lambda_Ky, lambda_bar_y, kappa_y;
  float lambda_Kz, lambda_bar_z, kappa_z;
  float N_ratio, M_y_ratio, M_z_ratio;  // first order, largest moments
  float k_y_322, k_z_322, delta_n;
  float u_322;
  float lambda_z_field;
  float lambda_bar_Kz;  // governing slenderness of El. 323 (flexural-torsional or torsional)
  float lambda_bar_M;
  float M_Ki;
  float a_y, a_z, beta_M_y, beta_M_z;
  float k_y_323, k_z_323;
  float kappa_M;
  float u_323;
  float max_utilisation;
  float bt_web, bt_web_limit;
  float bt_flange, bt_flange_limit;  // round tube: d/t
  float bt_lower, bt_lower_limit;
  float n_K;
  float term_y_322, term_z_322;
  float n_Kz_II;
  float term_y_323, term_z_323;
  float lambda_Vi;
  float zeta, zeta_0;  // zeta_0 <= 0: the tabulated coefficient was not used
  float kn_n, k_n;
  float M_pl0_y_d;
  float N_Ki_theta;
  float N_Ki, N_Ki_y, N_Ki_z, N_Ki_Vi;
  int flexural_torsional_flag;
  int solution;  // 1 the interaction of El. 323 governs, 2 the bending terms alone
  int transverse_load;
  float epsilon;
};

// The component record of proof type 9. Invariant: byte-packed, fixed layout; only geometry,
// material, bolts and loads go to the input file; the bolt part is carried but never used.
struct Nachweis_Record_9 {
  Geometry_Part_9 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_9 loads;
  Results_Part_9 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_9) == 17 + 4 + 5 * 4 + 6 * 4 + 2 * 4);
static_assert(sizeof(Loads_Part_9) == 18 * 4);
static_assert(sizeof(Results_Part_9) == 3 + 4 + 77 * 4 + 3 * 4 + 4);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_9 g_nachweis_record_9;
extern const Nachweis_Record_9 kDefault_Nachweis_Record_9;

// --- record and input file ------------------------------------------------------------------

// Stores the name (cut or blank-padded to 16), the type and the member values as they come and
// returns Check_Geometry_9.
int Set_Geometry_9(Geometry_Part_9* geometry, const char* name, int type, float n, float L,
                   float beta_y, float beta_z, float beta_0, int n_y, int n_z, float b1, float t1,
                   float b2, float t2, float b3, float t3);
// 0 for a section type 1..7, else 1 (a type without section values). Values are tested by the
// check.
int Check_Geometry_9(const Geometry_Part_9* geometry);
// Writes «name», " %d %f" (type, n), " %f %f %f %f %d %d" (L, β_y, β_z, β_0, n_y, n_z) and the
// six plates. Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Geometry_9(FILE* file, const Geometry_Part_9* geometry);
// Reads the lines of Write_Geometry_9. A member line with only four numbers reads
// n_y = n_z = 0. Returns 0; 101 after the "Lesefehler !!!" box when a line cannot be read (what
// was read stays). The section type is left to the record check (103).
int Read_Geometry_9(FILE* file, Geometry_Part_9* geometry);

// Stores the 18 values (file order) and returns Check_Loads_9. Forces kN, moments kNm, z_p mm.
int Set_Loads_9(Loads_Part_9* loads, float N_d, float M_y1_d, float M_z1_d, float M_yQ_d,
                float M_zQ_d, float M_y2_d, float M_z2_d, float N_d_II, float M_y1_d_II,
                float M_y2_d_II, float M_yQ_d_II, float M_Ki_k, float z_p, float gamma_M,
                int moment_shape_y, int moment_shape_z, float spare_1, float spare_2);
// Fills the second-order values (Default_Second_Order_Loads_9). Returns 0; 1 when a moment
// shape lies outside 0..4 (it would select no moment coefficient).
int Check_Loads_9(Loads_Part_9* loads);
// When N_d II, M_y1,d II, M_yQ,d II and M_y2,d II are all zero they become N_d, M_y1,d, M_yQ,d
// and M_y2,d. Returns 0.
int Default_Second_Order_Loads_9(Loads_Part_9* loads);
// Writes the three load lines "%f %f %f %f %f %f %f\n%f %f %f %f\n%f %f %f %d %d %f %f\n".
// Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_9(FILE* file, const Loads_Part_9* loads);
// Reads 14 numbers and the two shapes, then the two spare values from the rest of the third
// line (missing: 0). Returns 0; 101 after the "Lesefehler !!!" box when fewer than 16 items
// stand or the file ends right after the shapes; the record check refuses a shape (103).
int Read_Loads_9(FILE* file, Loads_Part_9* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails.
int Check_Record_9(Nachweis_Record_9* record);
// Writes geometry, material part, bolt part and loads. Returns 0, or 102 after the part's box
// and the record's own.
int Write_Record_9(FILE* file, const Nachweis_Record_9* record);
// Reads the parts in the order written, then Check_Record_9. Returns 0; 101 after the part's
// box and the record's "Lesefehler !!!" (also when the part found a data error); 103 after the
// "Datenfehler !!!" box when the record fails the check.
int Read_Record_9(FILE* file, Nachweis_Record_9* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_9: flexural buckling after DIN 18800-2 El. 322 and, for open sections (shapes 1 and
// 3), lateral-torsional buckling after El. 323, with the plastic capacity of the section and the
// width-to-thickness check of its plates (DIN 18800-1).
//   record      in/out  geometry, material entry1 (f_y,k, f_y,k above 40 mm, E, G), the curve
//                       choice and the loads are read; the results are rewritten
//   error_file  in      open error file (null: no lines written)
//   trace_file  in      receives the note on a lying channel bent mainly about z (null: none)
// El. 322 takes the first-order forces, El. 323 the second-order N and y moments with the
// first-order z moments. A utilisation above 1 writes its note with code 0 and is no failure;
// Torsional_Buckling_Governs is set when the torsional slenderness governs El. 323.
// Returns 0 when the check ran to its end without an error line; 1 when an input error stopped
// it (no steel, implausible plates, N_d < 0, no load, γ_M <= 0, L <= 0, an unknown or refused
// profile, section values or a buckling length that cannot be formed, no real
// flexural-torsional slenderness, no positive ideal moment), or when a capacity line was
// written (plastic capacity, N_d/(κ N_pl,d) > 1) and the results are complete.
int Nachweis_9(Nachweis_Record_9* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page, and the results or the problem report.
// Returns 0 when written; 1 when the list could not be opened or written.
int Write_OLI_9(Nachweis_Record_9* record);
// The driver's entry: Write_OLI_9.
int Make_OLI_9(Nachweis_Record_9* record);
// The data page beside the sketch: member, section, material, internal forces and the moment
// coefficients. user_data is the Nachweis_Record_9. Returns 0, or 1 when a write failed.
int Write_OLI_Data_Page_9(FILE* file, void* user_data);
// Section values, the width-to-thickness check, El. 322, El. 323 (or the hollow-section note)
// and the verdict; an exceeded flange or web limit writes its warning in place of the verdict.
// Nothing without a file. Returns 0, or 1 when a write failed.
int Write_OLI_Results_9(FILE* file, const Nachweis_Record_9* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE": member length, β_y, β_z, β_0 with step buttons, intermediate
// supports, the welded I, the welded channel and the rolled profile with its name and the
// profile manager, the member exponent n and the plates. OK refuses β_0 outside 0.5..1.0, β_y or
// β_z below 0.5 and intermediate supports with a factor other than 1. Returns 0 when stored,
// 1 when cancelled.
int Edit_Geometry_9(Nachweis_Record_9* record);
// The loads sheet "BELASTUNG": first-order forces about y and z, second-order N and y moments,
// M_Ki,k, z_p, γ_M and the two moment shapes (which switch the fields they leave undefined).
// OK fills unset second-order values and makes the moments fit their shapes before storing.
// Returns 0 when stored, 1 when cancelled.
int Edit_Loads_9(Loads_Part_9* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 9.
extern const Module_Driver kModule_9;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_9();
