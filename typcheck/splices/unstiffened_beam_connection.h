// Proof type 22, the beam-to-beam connection without stiffeners ("RIPPENLOSE TRÄGERVERBINDUNG"):
// two rolled I-beams bear on each other without web stiffeners. Beam A sits on a support
// (arrangement 1, "Lager"), beam B crosses beam A (2, "Kreuzung"), or beam A carries a point
// load (3, "Last"). The check verifies the bearing pressure under the flange and the load
// introduction into the web of the unstiffened beam after DIN 18800-1.
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry and loads dialogs and the row of the
// module driver.
//
// Units: the record holds lengths in mm, forces in kN and strengths in N/mm² (the results as
// each field says); the check computes in cm, kN and kN/cm² and stores lengths back in mm.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// The arrangements of the two beams.
constexpr int kArrangementSupport_22 = 1;   // beam A on a support
constexpr int kArrangementCrossing_22 = 2;  // beam B crossing beam A
constexpr int kArrangementLoad_22 = 3;      // point load on beam A

constexpr int kProfileNameSize_22 = 17;   // 16 characters and the terminator
constexpr int kDesignationSize_22 = 20;   // at most 19 characters and the terminator

#pragma pack(push, 1)
// The beams and their arrangement.
// Invariant: both names are terminated within their 17 bytes (the dialog pads them with blanks
// to 16 characters); arrangement is 1, 2 or 3 in every record that passed Check_Geometry_22;
// width_c in mm.
struct Geometry_Part_22 {
  char profile_a[kProfileNameSize_22];  // beam A
  char profile_b[kProfileNameSize_22];  // beam B (crossing only)
  int arrangement;                      // kArrangement..._22
  float width_c;  // bearing width c_A (support) or load width c_K (point load); crossing: unused
};

// Loads. Invariant: gamma_m comes first, as in every component record.
struct Loads_Part_22 {
  float gamma_m;  // partial safety factor γ_M
  float v_d;      // design force V_d, kN (support force, point load or load between the beams;
                  // the check uses its absolute value)
};

// Results of the design check.
// Invariant: written only by Nachweis_22 and read only by the output list; lengths in mm,
// forces in kN, stresses in kN/cm²; a field that the latest check did not reach keeps its value
// from an earlier check (the output list prints the check lines only after a check that ran
// through).
struct Results_Part_22 {
  int crossing;  // 1 after a crossing check, 0 after a point-load check; a support check keeps it
  float h_a, b_a, t_a, s_a;  // beam A: height, flange width, flange and web thickness
  float h_b, b_b, t_b, s_b;  // beam B (crossing)
  float a_y;      // support, point load: spreading length a_y; crossing: c_A
  float l_a;      // web load-introduction length l_A
  float l_b;      // crossing: l_B
  float c_a_eff;  // support: effective bearing width; crossing: c_A
  float c_b;      // crossing: c_B
  float c_k_eff;  // point load: effective load width; crossing: l_B
  float f_b_rd;   // crossing: F_B,R,d
  float f_a_rd;   // crossing: F_A,R,d
  float q_zul;    // support: admissible shear force zul Q
  float f_rd;     // governing load-introduction resistance
  float v_d_used; // V_d as used (signed)
  float r_a, r_b; // root radius r_1 of beam A and of beam B (0 after a point-load check)
  float sigma;    // bearing pressure σ (support, point load)
  float f_yd;     // design yield strength f_y,d
  float eta_web;       // |V_d| / F_R,d
  float eta_pressure;  // σ / f_y,d (support, point load)
  char designation[kDesignationSize_22];  // type designation, e.g. "IR E 50"; empty when a
                                          // profile it names is not known
  float eta_max;  // largest utilisation of the latest check
};

// The component record of proof type 22. Invariant: byte-packed, fixed layout; only the first
// four parts go to the input file; the material part's entry1 is the steel of both beams; the
// bolt part is kept and stored but not used.
struct Nachweis_Record_22 {
  Geometry_Part_22 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_22 loads;
  Results_Part_22 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_22) == 42);
static_assert(sizeof(Results_Part_22) == 128);
static_assert(sizeof(Nachweis_Record_22) == 42 + 212 + 54 + 8 + 128,
              "Nachweis_Record_22 is 444 bytes");

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_22 g_nachweis_record_22;
extern const Nachweis_Record_22 kDefault_Nachweis_Record_22;

// --- record and input file ------------------------------------------------------------------

// Stores both names padded with blanks to 16 characters (a longer name is cut to 16), the
// arrangement and the width (mm). Returns Check_Geometry_22 of the result.
int Set_Geometry_22(Nachweis_Record_22* record, const char* name_a, const char* name_b,
                    int arrangement, double width);
// 0 when the arrangement is 1, 2 or 3, the width is a finite number and both names are
// terminated within their fields; else 1. (The width's range is tested by the check.)
int Check_Geometry_22(const Geometry_Part_22* geometry);
// Writes "«%s»\n" with profile_a, then with profile_b, then " %d %f\n" (arrangement, width_c).
// Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Geometry_22(FILE* file, const Nachweis_Record_22* record);
// Reads the two names (" «%16[^»]»") and " %d %f" into the geometry. Returns 0; 101 after the
// "Lesefehler !!!" box when a name or the two numbers cannot be read (what was read stays);
// 103 after the "Datenfehler !!!" box when Check_Geometry_22 fails (an unknown arrangement).
int Read_Geometry_22(FILE* file, Nachweis_Record_22* record);

// Stores γ_M and V_d (kN) and returns Check_Loads_22.
int Set_Loads_22(Loads_Part_22* loads, float gamma_m, float v_d);
// 0 when both values are finite numbers, else 1. (γ_M > 0 is tested by the check.)
int Check_Loads_22(const Loads_Part_22* loads);
// Writes "%.2f %.2f\n" (γ_M, V_d). Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_22(FILE* file, const Loads_Part_22* loads);
// Reads " %f %f". Returns 0; 101 after the "Lesefehler !!!" box when two numbers cannot be
// read; 103 after the "Datenfehler !!!" box when Check_Loads_22 fails.
int Read_Loads_22(FILE* file, Loads_Part_22* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails (the rest is not done).
int Check_Record_22(Nachweis_Record_22* record);
// Writes geometry, material part, bolt part and loads in this order. Returns 0, or 102 after the
// failing part has shown its "Schreibfehler !!!" box (the file is left as far as written).
int Write_Record_22(FILE* file, const Nachweis_Record_22* record);
// Reads geometry, material part, bolt part and loads in this order. Returns 0; 101 when a part
// fails (the part has shown its own box; what was read stays); 103 after the "Datenfehler !!!"
// box when the whole record then fails Check_Record_22.
int Read_Record_22(FILE* file, Nachweis_Record_22* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_22: load introduction between rolled I-beams without stiffeners.
//   record      in/out  geometry, material (f_y,k of entry1), loads read; the result part
//                       written (fields of steps not reached keep their values)
//   error_file  in      open error file for the reasons (null: none written)
//   trace_file  in      accepted, never written (the check switches tracing off)
// Profile values (h, b, s, t, r_1 in cm) come from the profile file DATA/PROFIL.
//   f_y,d = f_y,k / γ_M, τ_R,d = f_y,d / √3
//   support:     zul Q = 0.9 τ_R,d s_A (h_A - t_A) >= |V_d|; a_y = s_A + 1.61 r_A + 5 t_A;
//                c = min(c_A, 3 t_A) > 0; σ = |V_d| / (a_y c) <= f_y,d;
//                l_A = c + 2.5 (t_A + r_A), F_A,R,d = s_A l_A f_y,d >= |V_d|
//   point load:  as the support without the shear check, c = min(c_K, 8 t_A) > 0,
//                l_A = c + 5 (t_A + r_A), F_K,R,d = s_A l_A f_y,d
//   crossing:    c_A = min(s_A + 1.61 r_A + 5 t_A, 7 t_B), c_B = min(s_B + 1.61 r_B + 5 t_B,
//                7 t_A); l_A = c_B + 5 (t_A + r_A), l_B = c_A + 5 (t_B + r_B); the weaker web
//                governs (equal resistances: beam B), F_K,R,d >= |V_d| (results stored also
//                when it fails)
// A utilisation of exactly 1 passes; every utilisation raises results.eta_max. The type
// designation "IR <series> <h in cm>" (crossing: beam B, then beam A) is formed after every run
// and left empty when a profile it names is not known.
// Returns 0 when every check holds; 1 after the first failed check and when nothing could be
// computed: an input is not a number, γ_M <= 0, f_y,k <= 0 (no steel grade chosen), an
// arrangement outside 1..3, a profile not in the profile file or with section values that are
// not usable (h, s, t <= 0, r_1 < 0 or h <= t). Each reason is one line of error_file.
int Nachweis_22(Nachweis_Record_22* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// How the data page is written.
constexpr int kDataPageTable_22 = 0;       // data, then the table "Nachweise" with the check
                                           // lines and the verdict (the header page's form)
constexpr int kDataPagePlain_22 = 1;       // the same without the table break, as plain text
constexpr int kDataPageInputsOnly_22 = 2;  // the profiles, designation and material only (after
                                           // a check that could not be made)

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page (data, check lines and verdict once), or,
// after a failed check, the header page with the input data and the problem report; then the
// end mark. Returns 0 when the list was written; 1 when it could not be opened (nothing else
// done) or a write to it failed.
int Write_OLI_22(Nachweis_Record_22* record);
// The driver's entry: Write_OLI_22 (the name is not used; the list's name is the file prefix's).
int Make_OLI_22(Nachweis_Record_22* record, const char* oli_name);
// The data page: profiles, designation, material and the block of the arrangement, in the form
// `flag` names (kDataPage..._22; any other value counts as kDataPageTable_22). The material
// entry's name field must hold its grade name (Write_OLI_22 sets it). Returns 0, or 1 when a
// write failed.
int Write_OLI_Data_Page_22(FILE* oli, const Nachweis_Record_22* record, int flag);
// What follows the header page after a check that ran through: the check lines and the verdict
// stand on the header page already, so this ends the block with a line "\n". Writes nothing
// without a file or with a status other than 0. Returns 0, or 1 when a write failed.
int Write_OLI_Results_22(FILE* oli, const Nachweis_Record_22* record, int status);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "RIPPENLOSE TRÄGERVERBINDUNGEN": both profile names (typed, or chosen in
// the rolled-section chooser), the arrangement and the width c_A / c_K. Stores through
// Set_Geometry_22 on OK. Returns 0 when confirmed and stored, 1 when cancelled (record
// unchanged).
int Edit_Geometry_22(Nachweis_Record_22* record);
// The loads sheet "BELASTUNG": V_d and γ_M. Stores through Set_Loads_22 on OK. Returns 0 when
// confirmed and stored, 1 when cancelled (loads unchanged).
int Edit_Loads_22(Loads_Part_22* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 22.
extern const Module_Driver kModule_22;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_22();
