// Proof type 8, lateral-torsional buckling with uniaxial bending ("BIEGEDRILLKNICKNACHWEIS
// einachsige Biegung mit Normalkraft", DIN 18800-2 El. 314 and 320): a single-span member under
// axial compression and bending about its strong axis, checked for its plastic cross-section
// capacity (DIN 18800-1 Table 16), the width-to-thickness ratios of its plates, flexural
// buckling about y and lateral-torsional buckling (hollow sections: flexural buckling about z).
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry and loads sheets and the row of the
// module driver. The section is one of the typified sections of
// typcheck/stability/typified_sections.h.
//
// Units: the record holds lengths in mm, forces in kN, moments in kNm and strengths in N/mm²;
// the check computes in cm, kN, kNcm and kN/cm² and stores back as each result field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// Moment-coefficient choices of the loads (ζ of the ideal moment).
constexpr int kZetaConstant = 0;    // 1.0, constant moment
constexpr int kZetaParabola = 1;    // 1.12, uniformly distributed load
constexpr int kZetaTriangle = 2;    // 1.35, concentrated load in the middle
constexpr int kZetaEndMoments = 3;  // 1.77 - 0.77 ψ, end moments only
constexpr int kZetaGeneral = 4;     // any shape: interpolated or tabulated
constexpr int kZetaChoiceCount = 5;

#pragma pack(push, 1)
// Member and section.
// Invariant: lengths in mm; Profile_Name is NUL-terminated and read only for Section_Type 5
// (blank-padded to 16 when the sheet sets it); Section_Type is 1..7; for type 6 b1 is the
// diameter and t1 the wall, for type 7 b1 the height, b2 the width and t1 the wall.
struct Geometry_Part_8 {
  char Profile_Name[17];
  int Section_Type;  // 1 welded I, 2 T, 3 channel, 4 angle, 5 rolled, 6 round tube, 7 box
  float n;           // member exponent of the lateral-torsional buckling reduction
  float L;           // member length
  float beta_y;      // buckling-length factor about y
  float beta_z;      // buckling-length factor about z
  float beta_0;      // warping restraint factor
  float b1, t1, b2, t2, b3, t3;
  int n_y;  // intermediate supports against buckling about y
  int n_z;  // intermediate supports about z and against lateral-torsional buckling
};

// Design internal forces of first order and, for the lateral-torsional buckling check, of
// second order ("II"); index 1 the start of the member, Q its middle, 2 its end.
// Invariant: kN, kNm, mm; the four second-order values are never all zero after the loads
// check (they are then the first-order ones); choice is 0..4 (kZeta...); M_Ki_k <= 0 means
// "computed".
struct Loads_Part_8 {
  float N_d, N_d_II;
  float V_1_d, M_1_d, M_1_d_II;
  float V_Q_d, M_Q_d, M_Q_d_II;
  float V_2_d, M_2_d, M_2_d_II;
  float M_Ki_k;   // given ideal lateral-torsional buckling moment, kNm
  float z_p;      // height of the transverse loads' point of action, mm
  float gamma_M;  // partial safety factor of the steel
  int choice;     // moment coefficient ζ
  float spare[2];  // carried through file and sheet, read by no computation
};

// Results of the design check.
// Invariant: written only by Nachweis_8 (zero before the first check; a run writes the fields
// of the steps it reaches, the others keep their values); section values in cm units, lengths
// in mm, forces in kN, moments in kNcm; the curve letters are 'a'..'d'.
struct Results_Part_8 {
  int shape;
  float n_Ky;                          // N_d / (κ_y N_pl,d)
  float A, W_y, W_pl_y, I_y;           // cm², cm³, cm³, cm⁴
  float I_z, I_T, I_omega;             // cm⁴, cm⁴, cm⁶
  float h_F, e_S, z_M, c;              // mm
  float i_y, i_z, r_y, i_p, i_M;       // mm
  float N_pl_d, V_pl_d, M_pl_d;        // kN, kN, kNcm
  float lambda_a;
  float lambda_Vi;                     // at least λ_Kz
  char curve_y, curve_z, curve_T;
  float s_ky, s_kz;                    // mm
  float lambda_Ky, lambda_bar_y, kappa_y;
  float n_ratio, v_ratio, m_ratio, delta_n;  // N/N_pl,d, V/V_pl,d, M/M_pl,d*, Δn
  float u_314;
  float lambda_Kz, lambda_bar_z, lambda_bar_M;
  float M_Ki;                          // kNcm, ideal moment used
  float beta_m, beta_M, k_y, kappa_z;
  float kappa_M;
  float u_320;
  float max_utilisation;
  float bt_web, bt_web_limit;          // pair 1
  float bt_flange, bt_flange_limit;    // pair 2: upper flange, channel flanges, tube wall
  float bt_lower, bt_lower_limit;      // pair 3
  float n_Ky_314;                      // N_d / (κ_y N_pl,d) in the sum of El. 314
  float bending_314;                   // β_m M / M_pl,d*
  float n_Kz_II;                       // N_d II / (κ_z N_pl,d)
  float bending_320;                   // k_y m, or m for solution 2
  float a_y, k_y_320;
  float shear_reduction;               // M_pl,d* / M_pl,d
  float n_Kz;                          // N_d / (κ_z N_pl,d) of a hollow section
  float alpha_pl0, alpha_pl;           // W_pl,y / W_y, and limited to 1.25
  float M_pl0_d;                       // W_pl,y f_y,d, kNcm
  float N_Ki_y, N_Ki_z, N_Ki_theta;    // kN
  float N_Ki_Vi, N_Ki;                 // kN
  float zeta, zeta_0;                  // zeta_0 -1 unless the tabulated method was used
  float k_n_n, k_n;
  int flexural_torsional_flag;
  int capacity_reason;                 // 0 none, 1 N, 2 M, 3 V, 4..6 interaction
  int governing_solution;              // 1 interaction of El. 320, 2 bending term alone
  int n_z;
  int run_flag;
  int sway_flag;                       // β_m raised to 1 because s_ky exceeds L
  float epsilon;
};

// The component record of proof type 8. Invariant: byte-packed, fixed layout; only geometry,
// material, bolts and loads go to the input file; the bolt part is carried but never used.
struct Nachweis_Record_8 {
  Geometry_Part_8 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_8 loads;
  Results_Part_8 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_8) == 17 + 4 + 5 * 4 + 6 * 4 + 2 * 4);
static_assert(sizeof(Loads_Part_8) == 17 * 4);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_8 g_nachweis_record_8;
extern const Nachweis_Record_8 kDefault_Nachweis_Record_8;

// --- record and input file ------------------------------------------------------------------

// Stores the name (cut or blank-padded to 16) and the member values as they come and returns
// Check_Geometry_8.
int Set_Geometry_8(Geometry_Part_8* geometry, const char* name, int type, float n, float L,
                   float beta_y, float beta_z, float beta_0, int n_y, int n_z, float b1, float t1,
                   float b2, float t2, float b3, float t3);
// 0 for a section type 1..7, else 1 (a type the section values and the sheet do not know).
// The values are tested by the check.
int Check_Geometry_8(const Geometry_Part_8* geometry);
// Writes «name», " %d %f" (type, n), " %f %f %f %f %d %d" (L, β_y, β_z, β_0, n_y, n_z) and the
// six plates. Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Geometry_8(FILE* file, const Geometry_Part_8* geometry);
// Reads the lines of Write_Geometry_8; a member line without the two support counts reads
// n_y = n_z = 0. Returns 0; 101 after the "Lesefehler !!!" box when a line cannot be read
// (what was read stays).
int Read_Geometry_8(FILE* file, Geometry_Part_8* geometry);

// Stores the 17 values in file order (N_d, V_1,d, M_1,d, V_Q,d, M_Q,d, V_2,d, M_2,d, N_d II,
// M_1,d II, M_2,d II, M_Q,d II, M_Ki,k, z_p, γ_M, choice, two spare values) and returns
// Check_Loads_8.
int Set_Loads_8(Loads_Part_8* loads, float N_d, float V_1_d, float M_1_d, float V_Q_d,
                float M_Q_d, float V_2_d, float M_2_d, float N_d_II, float M_1_d_II,
                float M_2_d_II, float M_Q_d_II, float M_Ki_k, float z_p, float gamma_M,
                int choice, float spare_1, float spare_2);
// Default_Second_Order_Loads_8, then the moment-coefficient choice: 0 for 0..4, else 1 (a
// choice that would read outside the ζ table).
int Check_Loads_8(Loads_Part_8* loads);
// When N_d II, M_1,d II, M_2,d II and M_Q,d II are all zero (either sign), they take the
// first-order N_d, M_1,d, M_2,d and M_Q,d. Returns 0.
int Default_Second_Order_Loads_8(Loads_Part_8* loads);
// Writes "%f %f %f %f %f %f %f\n%f %f %f %f\n%f %f %f %d %f %f\n". Returns 0, or 102 after the
// "Schreibfehler !!!" box.
int Write_Loads_8(FILE* file, const Loads_Part_8* loads);
// Reads the fourteen numbers and the choice, then the two spare values from the rest of the
// line (missing: 0). Returns 0; 101 after the "Lesefehler !!!" box when fewer than 15 items
// can be read or the file ends right after the choice.
int Read_Loads_8(FILE* file, Loads_Part_8* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads
// (which may fill the second-order values), in this order. Returns 0, or 1 at the first that
// fails.
int Check_Record_8(Nachweis_Record_8* record);
// Writes geometry, material part, bolt part and loads. Returns 0, or 102 (the part's box and
// the record's).
int Write_Record_8(FILE* file, const Nachweis_Record_8* record);
// Reads the parts in the order written, then Check_Record_8. Returns 0; 101 when a part fails
// (the part's box and "Lesefehler !!!"); 103 after the "Datenfehler !!!" box when the record
// fails the check.
int Read_Record_8(FILE* file, Nachweis_Record_8* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_8: cross-section capacity, width-to-thickness ratios, flexural buckling about y
// (DIN 18800-2 El. 314) and lateral-torsional buckling (El. 320, with the second-order forces)
// of a member in compression and uniaxial bending; hollow sections are checked for flexural
// buckling about z in place of lateral-torsional buckling.
//   record      in/out  geometry, material entry1 (f_y,k, f_y,k above 40 mm, E, G), the curve
//                       choice and the loads are read; the results are written
//   error_file  in      open error file (null: no lines written)
//   trace_file  in      accepted, never written (the frame's trace flag is cleared)
// A capacity of the cross-section exceeded (N, M, V or their interaction) shows its message box
// and is stored as the capacity reason; it does not stop the check. A utilisation above 1
// writes its line with code 0 and is no failure.
// Returns 0 when the check was carried out; 1 when it was stopped with an error line: a yield
// strength, E or G of zero or less; implausible plates; tension, no load at all, γ_M <= 0,
// L <= 0; an unknown or refused profile; section values that cannot be formed; a buckling
// length factor of zero or less; no real flexural-torsional slenderness; an ideal moment
// M_Ki that is not positive.
int Nachweis_8(Nachweis_Record_8* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page, and the results or the problem report.
// Returns 0 when written; 1 when the list could not be opened or written.
int Write_OLI_8(Nachweis_Record_8* record);
// The driver's entry: Write_OLI_8.
int Make_OLI_8(Nachweis_Record_8* record);
// The data page beside the sketch: member, section, material, internal forces and the
// coefficients of lateral-torsional buckling. user_data is the Nachweis_Record_8 (its entry1's
// name is set to the list's grade name). Returns 0, or 1 when a write failed.
int Write_OLI_Data_Page_8(FILE* file, void* user_data);
// Section values, design values, the width-to-thickness check, the two stability checks and
// the closing: the verdict, or the message of an exceeded capacity, a failed β_M or an
// exceeded width-to-thickness limit in its place. Nothing without a file. Returns 0, or 1 when
// a write failed.
int Write_OLI_Results_8(FILE* file, const Nachweis_Record_8* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE": member length, β_y, β_z, β_0 with step buttons, intermediate
// supports, the section buttons (rolled; welded I, T, channel; round and rectangular tube),
// the profile name with the profile manager, the member exponent n and the plates. OK refuses
// β_0 outside 0.5..1.0, β_y or β_z below 0.5, negative support counts and supports with a
// factor other than 1, and warns of a tall narrow section. Returns 0 when stored, 1 when
// cancelled.
int Edit_Geometry_8(Nachweis_Record_8* record);
// The loads sheet "BELASTUNG": first- and second-order forces, the moment coefficient with its
// picture, M_Ki,k, z_p and γ_M. OK normalises the moments to the chosen shape. Returns 0 when
// stored, 1 when cancelled.
int Edit_Loads_8(Loads_Part_8* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 8.
extern const Module_Driver kModule_8;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_8();
