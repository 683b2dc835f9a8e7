// Proof type 13, the frame corner with end plate ("Rahmenecke mit Stirnplatte"): an I or H
// rafter ("Riegel") is bolted with an end plate ("Stirnplatte") to the flange of an I or H
// column ("Stütze"). The end plate is either a typified IH connection from the published
// connection tables or a general bolt pattern designed step by step (DIN 18800-1).
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check (column web panel, end plate, welds, flanges, ribs), the output list,
// the geometry and loads dialogs and the row of the module driver.
//
// Units: the record's input parts hold lengths in mm, forces in kN, moments in kNm and angles
// in degrees; the check computes in cm, kN, kNcm and kN/cm² and stores its results as each
// result field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

struct Corner_Loads;  // typcheck/framecorners/frame_corner_parts.h

// Section kinds of column and rafter.
constexpr int kSectionRolled_13 = 1;  // rolled section, taken by name from the profile file
constexpr int kSectionWelded_13 = 2;  // welded I section from the four plates of the record

// Kinds of end-plate connection.
constexpr int kConnectionGeneral_13 = 0;   // general bolt pattern ("Allgemeines Schraubenbild")
constexpr int kConnectionTypified_13 = 1;  // typified IH connection ("typisierter Anschluss")

// Overhangs of the end plate (overhang_position).
constexpr int kOverhangBottom_13 = 0;  // "unten"
constexpr int kOverhangTop_13 = 1;     // "oben"
constexpr int kOverhangBoth_13 = 2;    // "unten+oben" (general bolt pattern only)
constexpr int kOverhangNone_13 = 3;    // "Mindestüberstand" (flush end plate)

// Typified connection types (ih_type) 0..3 = IH1..IH4.
constexpr int kIhTypeCount_13 = 4;

#pragma pack(push, 1)
// Geometry of the corner.
// Invariant: lengths in mm, the slope in degrees; names are NUL-terminated within their 17
// bytes; haunch_height is always derived: haunch_height_entered for the general bolt pattern,
// 0 for the typified connection; after a successful Check_Geometry_13 the section kinds are 1
// or 2, connection_kind is 0 or 1, ih_type 0..3 and overhang_position 0..3 (2 only with the
// general bolt pattern); overhang_position is what the designs read, typified_overhang_side
// only remembers the side of the typified sheet (the geometry sheet stores the position there).
struct Geometry_Part_13 {
  char column_name[17];          // column section, e.g. "HE400A"
  int column_type;               // kSectionRolled_13 or kSectionWelded_13
  float column_b1;               // flange width b1
  float column_t1;               // flange thickness t1
  float column_b3;               // web depth between the flanges b3
  float column_t3;               // web thickness t3
  char rafter_name[17];          // rafter section
  int rafter_type;
  float rafter_b1, rafter_t1, rafter_b3, rafter_t3;
  float rafter_slope;            // aV, degrees ("Riegelneigung")
  int buckling_stiffener;        // 1: diagonal stiffener ("Beulsteife") in the column web panel
  float haunch_length;           // lV ("Voute")
  float haunch_height;           // hV in effect (derived)
  float haunch_height_entered;   // hV as entered, kept while the typified kind forces 0
  float end_plate_thickness;     // tK; below 0.001: designed by the check
  float rafter_rib_thickness;    // tRR; 0.1 mm or less: the rafter flange thickness
  float column_rib_thickness;    // tSR; 0.1 mm or less: the rafter flange thickness
  int connection_kind;           // kConnectionGeneral_13 or kConnectionTypified_13
  int four_bolts_per_row;        // 0 two bolts per row, 1 four
  int serviceability_check;      // 1: serviceability check of the end plate
  float elastic_limit_factor;    // factor on the admissible elastic limit moment (< 0.01: 1.0)
  float overhang_bottom;         // üu
  float c1u;                     // bolt distance c1u of the bottom overhang
  float overhang_top;            // üo
  float c1o;                     // bolt distance c1o of the top overhang
  int ih_type;                   // 0..3 = IH1..IH4
  int typified_overhang_side;    // IH3/IH4: 0 bottom, 1 top (other values open as 0)
  int overhang_position;         // kOverhangBottom_13 .. kOverhangNone_13
};

// Loads, two load cases per force: [0] "Lastfall min. M Riegel", [1] "Lastfall max. M Riegel".
// Invariant: gamma_M comes first, as in every component record; forces in kN, moments in kNm,
// signs as the frame analysis gives them; the min value of each pair comes first.
struct Loads_Part_13 {
  float gamma_M;
  float column_N[2];  // N_d of the column (Nsd)
  float column_V[2];  // V_d of the column (Qsd)
  float column_M[2];  // M_d of the column (Msd)
  float rafter_N[2];  // Nrd
  float rafter_V[2];  // Qrd
  float rafter_M[2];  // Mrd
};

// T-stub values of one end of the end plate (the top end gives M_y,A1, the bottom end M_y,A2).
// Invariant: lengths mm, forces kN, moments kNcm; reduction is written for the bottom end only.
struct End_Plate_End_13 {
  float c1, c3;
  float reduction;
  float Z_t;
  float Z_pl_d, Z_pl_q, Z_R_d;
  float M1_pl_d, M_b, M2_pl_d, M_v, M2;
  float M_yr;  // resisting moment M_y,A2r (bottom) or M_y,A1r (top)
};

// Results of one end-plate design (general bolt pattern or typified connection).
// Invariant: lengths mm, forces kN, moments kNcm unless a field says otherwise; written only by
// its design, so a field a run does not reach keeps an earlier run's value.
struct End_Plate_Results {
  int sketch_code;               // 24 + 100 × the IH type: the connection sketch of the list
  float M_yA1;                   // kNm, moment capacity with the top end in tension
  float M_yA2;                   // kNm, with the bottom end in tension
  float V_zA;                    // kN, shear capacity
  float plate_height, plate_width, plate_thickness;  // h_p, b_p, t_K
  float w_c;                     // clear dimension at the column side
  float min_overhang;            // minimum overhang ü
  float a_F, a_w;                // flange and web weld thicknesses
  float a1_top, a2_top, e1_top, e2_top, e3, e4_top;
  float a1_bottom, a2_bottom, e1_bottom, e2_bottom, e4_bottom;
  float w1, w2, w3;              // root distances ("Wurzelmaße")
  float rafter_h, rafter_b, rafter_tf, rafter_tw, rafter_hs, rafter_r;  // mm
  float rafter_A, rafter_Iy, rafter_Wel, rafter_Wpl;                    // cm², cm⁴, cm³, cm³
  float N_pl_d, M_pl_d, M_el_d, V_pl_d;
  float I_f, I_w;                // cm⁴, flange and web shares of I
  float M_el_f, M_el_w;          // flange and web shares of the elastic moment
  float N_R_d;                   // tension resistance of one bolt
  End_Plate_End_13 bottom;       // T-stub of the bottom end, M_y,A2r
  End_Plate_End_13 top;          // T-stub of the top end, M_y,A1r
  float ratio_MyA1, ratio_MyA2, ratio_VzA;
  float typified_moment_top, typified_moment_bottom;  // kNm, from the typified tables
  float N_d_flush, N_d_projecting;  // normal-force shares of the flush and projecting end
  int column_flange_case;        // 0 nothing, 1 rib, 2 rib and fill plates, 3 plate ~ flange
  int column_flange_spare;       // always 0
  float min_t1, min_t2;          // minimum thicknesses of the column flange check
  float rib_weld_values[9];      // per weld: 10 a_w, σ, force (welds 1..3)
  float rib_height, rib_width, rib_thickness, rib_fixed;  // rib_fixed is the constant 30
  float fill_width, fill_height;
  float forces[8];               // connection forces F[0..7] of the design check
  float bolt_hole_diameter;      // d + clearance
  double washer_diameter;        // 10 × the washer outer diameter D
};

// Results of the corner.
// Invariant: zero in the default image and never cleared between two runs of the check; stresses
// kN/cm², forces kN, lengths as each field says. overhang_position_used, plate_thickness_cm,
// failure_state_top and failure_state_bottom are written by the end-plate designs, the rest by
// Nachweis_13.
struct Corner_Results_13 {
  int stiffener_needed;          // 1 while a diagonal stiffener is needed
  int overhang_position_used;    // copy of overhang_position
  float panel_ratio_first;       // panel utilisation with the entered web (first pass)
  float stiffener_thickness;     // mm
  float stiffener_width;         // mm, both sides together
  float stiffener_b_t;
  float stiffener_stress;        // D / (b t)
  float stiffener_fyd;
  float stiffener_force;         // D
  float stiffener_b_t_limit;
  float panel_width;             // mm, bm
  float panel_height;            // mm, hm (with the haunch height)
  float web_thickness;           // mm, t3s
  float web_thickness_used;      // mm
  float k_tau;
  float tau_PI;
  float tau_panel;
  float tau_resistance;          // κ τ_R,d
  float panel_ratio;
  float flange_force_top;        // |Nro|
  float panel_force;             // |Nrm|
  float rafter_V_min;
  float sigma_e;
  float lambda_P;
  float kappa_tau;
  float haunch_force_min;
  float haunch_force_max;
  float doubler_force;
  float weld_limit_column;       // σ_w,R,d of the welds on the column
  float weld_limit_rafter;       // σ_w,R,d of the welds rafter to end plate
  float web_weld_a;              // mm
  float web_weld_stress;
  float flange_weld_a;           // mm
  float flange_weld_stress;
  float column_rib_weld_a[3];    // mm
  float column_rib_weld_stress[3];
  float rafter_rib_weld_a[3];    // mm
  float rafter_rib_weld_stress[3];
  float panel_weld_a[3];         // mm: doubler welds (first two) or the stiffener welds
  float panel_weld_stress[3];
  float column_rib_weld_force[3];
  float rafter_rib_weld_force[3];
  float stiffener_weld_values[3];
  float rafter_rib_force;
  float column_rib_force;
  float flange_force_bottom;     // Fd1 or Fd2 of the governing lower flange weld
  float flange_force_top_signed; // F_o or F_u, the larger in magnitude, with its sign
  float max_ratio;
  double plate_thickness_cm;     // cm, end-plate thickness the end-plate design ends with
  int plate_thick;               // 1: the end plate uses f_y,k over 40 mm
  int rafter_thick;
  int column_thick;
  int failure_state_top;         // failure state of the top end's T-stub
  int failure_state_bottom;
  int min_case_tension;          // 1: both rafter flanges in tension in the min case
  int max_case_tension;
  int weld_material;             // 1 rafter steel, 2 end-plate steel governs the rafter welds
  float column_rib_ratio;
  float rafter_rib_ratio;
  float column_rib_thickness_used;  // mm
  float rafter_rib_thickness_used;  // mm
  float doubler_thickness;       // cm
  int panel_overloaded;          // 1: the first buckling pass exceeds 1
  int web_thickened;             // -1: the web thickness had to be raised for shear
};

// All results. Invariant: the output list reads general_plate for connection_kind 0 and
// typified_plate for 1; designation is NUL-terminated within its 20 bytes.
struct Results_Part_13 {
  Corner_Results_13 corner;
  End_Plate_Results general_plate;   // general bolt pattern
  char designation[20];              // "nicht typisiert" or "IH %d%s %d %d"
  End_Plate_Results typified_plate;  // typified connection
};

// The component record of proof type 13. Invariant: byte-packed, fixed layout; only the first
// four parts go to the input file; material entry1 is the rafter, entry2 the column, entry3
// the end plate.
struct Nachweis_Record_13 {
  Geometry_Part_13 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_13 loads;
  Results_Part_13 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_13) == 2 * 17 + 4 * 29);
static_assert(sizeof(Loads_Part_13) == 52);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_13 g_nachweis_record_13;
extern const Nachweis_Record_13 kDefault_Nachweis_Record_13;

// --- record and input file ------------------------------------------------------------------

// Stores the geometry: both names cut or padded with blanks to 16 characters, the other values
// as given (mm, degrees), and derives haunch_height. Returns Check_Geometry_13.
int Set_Geometry_13(Nachweis_Record_13* record, const char* column_name, const char* rafter_name,
                    int column_type, float column_b1, float column_t1, float column_b3,
                    float column_t3, int rafter_type, float rafter_b1, float rafter_t1,
                    float rafter_b3, float rafter_t3, float rafter_slope,
                    int buckling_stiffener, float haunch_length, float haunch_height_entered,
                    float end_plate_thickness, float rafter_rib_thickness,
                    float column_rib_thickness, int connection_kind, int four_bolts_per_row,
                    int serviceability_check, float elastic_limit_factor,
                    float overhang_bottom, float c1u, float overhang_top, float c1o,
                    int ih_type, int typified_overhang_side, int overhang_position);
// Derives haunch_height: haunch_height_entered for the general bolt pattern, else 0. Returns 0.
int Derive_Geometry_13(Nachweis_Record_13* record);
// Derives the geometry, then checks the values that would index tables or select undefined
// branches of the end-plate designs: section kinds 1 or 2, connection kind 0 or 1, ih_type
// 0..3, typified_overhang_side 0..1, overhang_position 0..3 and, for the typified kind, not 2
// ("unten+oben" has no typified layout); every number finite. Returns 0 when all hold, else 1.
int Check_Geometry_13(Nachweis_Record_13* record);
// Writes the geometry lines of the input file. Returns 0, or 102 after the "Schreibfehler !!!"
// box.
int Write_Geometry_13(FILE* file, const Nachweis_Record_13* record);
// Reads the geometry lines, tolerant of older files (a missing overhang position reads as 1,
// top; a missing entered haunch height as the haunch height of the file; a missing second
// connection kind as 0 or, at the end of the file, 1 for a rolled rafter without haunch). Sets NT13_Plate_To_Design. Returns 0; 101 after the "Lesefehler !!!" box when
// a name or a value cannot be read (what was read stays); 103 after the "Datenfehler !!!" box
// when Check_Geometry_13 fails.
int Read_Geometry_13(FILE* file, Nachweis_Record_13* record);

// The loads part by value, in the file's order, for the parts both frame corners share; and back.
Corner_Loads Corner_Loads_Of_13(const Loads_Part_13& loads);
void Store_Corner_Loads_13(Loads_Part_13* loads, const Corner_Loads& corner_loads);

// Stores γ_M and the six values of each load case in the order N, V, M of the column, N, V, M
// of the rafter (kN, kNm). Returns Check_Loads_13.
int Set_Loads_13(Loads_Part_13* loads, float gamma_M, const float min_case[6],
                 const float max_case[6]);
// 0 always: the loads have no checks of their own (the design check rejects γ_M <= 0).
int Check_Loads_13(const Loads_Part_13* loads);
// Writes " %f\n" (γ_M) and two lines " %f %f %f %f %f %f\n" (min case, max case). Returns 0,
// or 102 after the "Schreibfehler !!!" box.
int Write_Loads_13(FILE* file, const Loads_Part_13* loads);
// Reads γ_M and the twelve values. Returns 0, or 101 after the "Lesefehler !!!" box when a value
// cannot be read (what was read stays).
int Read_Loads_13(FILE* file, Loads_Part_13* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails (the rest is not done).
int Check_Record_13(Nachweis_Record_13* record);
// Writes geometry, material part, bolt part and loads in this order. Returns 0, or 102 after the
// failing part has shown its box and this function the "Schreibfehler !!!" box once more.
int Write_Record_13(FILE* file, const Nachweis_Record_13* record);
// Reads geometry, material part, bolt part and loads in this order. Returns 0; 101 after the
// failing part has shown its own box and this function "Lesefehler !!!" (what was read stays);
// 103 after the "Datenfehler !!!" box when the whole record then fails Check_Record_13.
int Read_Record_13(FILE* file, Nachweis_Record_13* record);

// --- design check -----------------------------------------------------------------------------

// The design check of the end-plate frame corner (declared here, documented at its definition).
// Returns 0 when it ran to its end, 1 after input errors, or the value above 0 an end-plate
// design returned.
int Nachweis_13(Nachweis_Record_13* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (runs the check again). Returns 0 when the list was written.
int Write_OLI_13(Nachweis_Record_13* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE" with the bolt-pattern sub-sheets. Stores through
// Set_Geometry_13 on OK. Returns 0 when confirmed and stored, 1 when cancelled (record
// unchanged).
int Edit_Geometry_13(Nachweis_Record_13* record);
// Sub-sheet "Typisiertes Schraubenbild": type IH1..IH4, overhang side, end-plate thickness (mm).
// OK stores the values, overhang_position (3 for IH1/IH2, else 1 "oben" or 0) and connection
// kind 1 and returns 0; cancel returns 1 with the arguments unchanged.
int Edit_Typified_Bolts_13(int* connection_kind, int* ih_type, int* typified_overhang_side,
                           double* end_plate_thickness, int* overhang_position);
// Sub-sheet "Allgemeines Schraubenbild": end-plate thickness, overhangs and bolt distances (mm),
// overhang position, bolts per row. OK stores every value and connection kind 0 and returns 0;
// cancel returns 1 with the arguments unchanged.
int Edit_General_Bolts_13(int* connection_kind, int* four_bolts_per_row,
                          double* end_plate_thickness, double* overhang_bottom, double* c1u,
                          double* overhang_top, double* c1o, int* overhang_position);
// The loads sheet "BELASTUNG". Stores through Set_Loads_13 on OK. Returns 0 when confirmed and
// stored, 1 when cancelled (loads unchanged).
int Edit_Loads_13(Loads_Part_13* loads);

// --- driver -----------------------------------------------------------------------------------

// The picture of the toolbar screen for a record: "KV_013" + "V" with a haunch height above
// 0.001 mm, else "G", + "U", "O", "B" or "N" for the overhang position 0..3, + "S" when the
// stiffener field is 1.
const char* Picture_13(const Nachweis_Record_13* record);
// The row of the module driver for proof type 13.
extern const Module_Driver kModule_13;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_13();
