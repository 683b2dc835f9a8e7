// Proof type 12, lateral-torsional buckling with rotational restraint ("BIEGEDRILLKNICKEN mit
// Drehbettung", DIN 18800-2 El. 308, 309 and 311): a doubly symmetric I or H beam whose upper
// flange is held by the roof, continuously by trapezoidal sheeting (its rotational restraint
// and, optionally, its shear stiffness) or by cross beams.
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry sheets (main sheet, sheeting sheet,
// cross-beam sheet and the six sheets of the connection-stiffness tables), the loads sheet and
// the row of the module driver.
//
// Units: the record holds lengths in mm, moments in kNm, forces in kN and strengths in N/mm²;
// the check computes in cm, kN and kN/cm² and stores back as each result field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// Sizes of the text fields of the geometry part (terminator included).
constexpr int kRestraintTextSize = 100;  // at most 99 characters
constexpr int kSheetTypeSize = 6;        // "E20" .. "E160A", at most 5 characters

// Selectors of the record.
constexpr int kSectionKindRolled = 1;
constexpr int kSectionKindWelded = 2;
constexpr int kRestraintContinuous = 1;
constexpr int kRestraintCrossBeams = 2;
constexpr int kRestraintBracing = 3;  // only an input file sets it; checked like cross beams
constexpr int kSheetTypeCount = 17;
constexpr int kSheetingSystemCount = 4;  // 1- to 4-span sheeting
constexpr int kMomentChoiceCount = 5;    // Kindmann, 1.0, 1.12, 1.35, 1.77 - 0.77 psi

#pragma pack(push, 1)
// Beam, restraint and print choice.
// Invariant: lengths in mm; the names are blank-padded to 16 characters and terminated; the
// restraint text and the sheet type are terminated within their fields; section kind 1..2,
// restraint kind 1..3, sheet type index 0..16 and sheeting system 0..3 after a successful
// record check; restraint table, row, column and the bracing values never go to the input
// file.
struct Geometry_Part_12 {
  char restraint_text[kRestraintTextSize];  // description of the sheeting connection
  char sheet_type[kSheetTypeSize];          // trapezoidal sheet type
  char Profile_Name[17];                    // rolled profile of the beam
  char cross_beam_name[17];                 // rolled profile of the cross beams
  int section_kind;     // 1 rolled profile, 2 welded from plates
  int restraint_kind;   // 1 sheeting, 2 cross beams, 3 bracing on top
  float L;              // span of the beam
  float b1, t1, b3, t3;  // flange width and thickness, web height and thickness
  int sheet_index;       // position of the sheet type in the list 0 "E20" .. 16 "E160A"
  int sheet_position;    // 0 positive, otherwise negative
  int execution_figure;  // 0 figure 6, otherwise figure 7
  float sheet_thickness;  // 0.63 .. 1.50
  int sheeting_system;    // number of spans of the sheeting minus one
  float total_length;     // total length of the sheeting
  float c_thetaA_k;       // connection stiffness for a flange of 100 mm, kNm/m
  float fastening_factor;  // 1.0 every rib, 0.2 every second rib; below 0.1 taken as 0.2
  int shear_field;         // 1: the sheeting's shear stiffness counts
  float a;                 // cross-beam span
  float c;                 // cross-beam spacing (influence width)
  float a_u, b, a_o, e;    // end plate of the cross beams: below, width, above, height
  int values_source;       // 0 K1, K2, I_eff as entered; 1 from the sheet table
  int restraint_table;     // table that gave c_θA,k: 0 DIN 18800-2 Table 7, 1..5 the others
  int table_row;           // row chosen there, from 1 (0: none)
  int table_column;        // column chosen there, from 1 (0: a table without columns)
  float K1;                // m/kN
  float K2;                // m²/kN
  float E_s;               // modulus of the sheeting steel as the sheeting sheet shows it, kN/cm²
  float I_eff;             // cm⁴/m
  float bracing_a, bracing_h, bracing_A;  // bracing on top (mm, mm, cm²); kept, not used
  int print_choice;                       // 0 short list, 1 full list
};

// Loads. Invariant: gamma_M comes first, as in every component record; moments in kNm.
struct Loads_Part_12 {
  float gamma_M;  // partial safety factor of the steel
  float M_A_d;    // end moment at support A
  float M_m_d;    // largest moment in the span
  float M_B_d;    // end moment at support B
  float M_Ki_k;   // ideal moment given by the engineer; 0 lets the check compute it
  float z_p;      // height of the transverse loads, mm; kept, the check loads the upper flange
  int moment_choice;  // 0 after Kindmann, 1 1.0, 2 1.12, 3 1.35, 4 1.77 - 0.77 psi
  float N_d;          // compressive normal force, kN
};

// Results of the design check.
// Invariant: written only by Nachweis_12 (all zero before the first check); section values in
// cm units, the lengths of the second row in mm, moments in kNcm; the sketch code is stored at
// the end of every run, the other fields only by a run that got as far.
struct Results_Part_12 {
  float A, I_y, I_z, I_T, I_omega;
  float h_s;            // mm, printed as h_F
  float fastening_x10;  // continuous restraint: fastening factor × 10; cross beams: h_s/2, mm
  float z_M;            // always 0
  float c, i_y, i_z, i_p, i_M, c_star;  // mm
  float spare_lengths[2];
  char curve_letter[2];  // "a" .. "d"
  int axis_bound;        // 1 when the shear field binds the axis of rotation
  int sufficient;        // 1 when the rotational restraint suffices
  int cross_beams;       // 1 for restraint kinds 2 and 3
  int shape_class;       // moment-shape class of the Kindmann coefficient
  int sketch_code;       // 12, 212 or 112 by restraint kind
  float erf_S, vorh_S, fastening, K1, K2, I_eff;
  float erf_c, vorh_c, k_v, k_theta, C_cross, c_thetaM, c_thetaP, c_thetaA, C_thetaP0;
  float m_T, fixed_1000, F_z, F_Q, k_m;
  float psi, z_p, M_0, n, I_T_id, I_T_ctheta, I_T_S, zeta, zeta_0;
  float lambda_M2, lambda_Kz2, N_Ki_z, M_Ki, max_M_d, kappa_M, kappa_z, N_Ki_theta_d;
  float spare_loads[5];
  float r_N, utilisation, r_M;
  float M_el, M_pl_k, M_pl_d, N_pl_d, N_pl_k, N_d, M_A_d, M_m_d, M_B_d;
  int curve;  // 0..3 for "a" .. "d"
};

// The component record of proof type 12. Invariant: byte-packed, fixed layout; only geometry
// (without its table and bracing fields), material, bolts and loads go to the input file; the
// bolt part is carried but never used.
struct Nachweis_Record_12 {
  Geometry_Part_12 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_12 loads;
  Results_Part_12 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_12) == 100 + 6 + 2 * 17 + 34 * 4);
static_assert(sizeof(Loads_Part_12) == 8 * 4);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_12 g_nachweis_record_12;
extern const Nachweis_Record_12 kDefault_Nachweis_Record_12;

// --- record and input file ------------------------------------------------------------------

// Stores the two names (blank-padded to 16) and the values of geometry fields 5 to 38 in record
// order, except that the shear field comes before c_θA,k and the fastening factor. The
// restraint text and the sheet type are stored by the sheets themselves. Returns
// Check_Geometry_12.
int Set_Geometry_12(Geometry_Part_12* g, const char* name, const char* cross_beam_name,
                    int section_kind, int restraint_kind, float L, float b1, float t1, float b3,
                    float t3, int sheet_index, int sheet_position, int execution_figure,
                    float sheet_thickness, int sheeting_system, float total_length,
                    int shear_field, float c_thetaA_k, float fastening_factor, float a, float c,
                    float a_u, float b, float a_o, float e, int values_source,
                    int restraint_table, int table_row, int table_column, float K1, float K2,
                    float E_s, float I_eff, float bracing_a, float bracing_h, float bracing_A,
                    int print_choice);
// 0 when the selectors that index tables and lists are in range (section kind 1..2, restraint
// kind 1..3, sheet type index 0..16, sheeting system 0..3), else 1. Values are tested by the
// check.
int Check_Geometry_12(const Geometry_Part_12* g);
// Writes «restraint text», «sheet type», «profile», «cross-beam profile» and the six number
// lines. Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Geometry_12(FILE* file, const Nachweis_Record_12* record);
// Reads the lines of Write_Geometry_12. A sheet type longer than 5 characters or a restraint
// text longer than 99 is a read error, as is a missing or short line; the end-plate height e
// may be missing (then 0). Returns 0, or 101 after the "Lesefehler !!!" box (what was read
// stays). The selectors are left to the record check (103).
int Read_Geometry_12(FILE* file, Nachweis_Record_12* record);

// Stores the eight values in record order and returns Check_Loads_12.
int Set_Loads_12(Loads_Part_12* loads, float gamma_M, float M_A_d, float M_m_d, float M_B_d,
                 float M_Ki_k, float z_p, int moment_choice, float N_d);
// 0 when the moment coefficient choice is 0..4, else 1.
int Check_Loads_12(const Loads_Part_12* loads);
// Writes "%f %f %f %f %f %f %d %f\n". Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_12(FILE* file, const Loads_Part_12* loads);
// Reads the seven first values, then N_d from the rest of the line (missing: 0). Returns 0;
// 101 after the "Lesefehler !!!" box when the seven cannot be read.
int Read_Loads_12(FILE* file, Loads_Part_12* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails.
int Check_Record_12(Nachweis_Record_12* record);
// Writes geometry, material part, bolt part and loads. Returns 0, or 102 after the box.
int Write_Record_12(FILE* file, const Nachweis_Record_12* record);
// Reads the parts in the order written, then Check_Record_12. Returns 0; 101 when a part fails;
// 103 after the "Datenfehler !!!" box when the record fails the check.
int Read_Record_12(FILE* file, Nachweis_Record_12* record);

// --- design check -----------------------------------------------------------------------------

// Calc_Nki_Theta_Drehbettung: torsional buckling load with a forced axis of rotation at the
// distance a from the shear centre and a continuous rotational restraint c_θ:
// N = [G I_T + π² E (I_ω + a² I_z)/L² + 100 c_θ L²/π²] / (i_p² + a²) below the critical
// slenderness L/r, the restraint term at its minimum 2 sqrt(100 c_θ E (I_ω + a² I_z)) above.
//   L cm; E, G kN/cm²; I_z, I_T cm⁴; A cm² (not read); a cm; I_omega cm⁶; i_p2 cm²;
//   c_theta kNm/m; N out, kN.
// i_p2 + a² must be positive.
void Calc_Nki_Theta_Drehbettung(double L, double E, double G, double I_z, double A, double a,
                                double I_T, double I_omega, double i_p2, double c_theta,
                                double* N);

// Nachweis_12: lateral-torsional buckling of a beam with a restrained upper flange after
// DIN 18800-2: the shear stiffness of the sheeting (El. 308), the rotational restraint from the
// sheeting or the cross beams (El. 309), and, with the effective torsion constant, the
// verification N_d/(κ_z N_pl,d) + M_d/(κ_M M_pl,d) <= 1 (El. 311, 320 with k_y = 1) and the
// forces in the sheeting fasteners.
//   record      in/out  geometry, material entries 1 (beam) and 2 (sheeting) and the loads are
//                       read; the results are rewritten
//   error_file  in      open error file (null: no lines written)
//   trace_file  in      accepted, never written
// A ratio r_M above 1 writes its note with code 0 and is no failure.
// Returns 0 when the check was carried out; 1 when it was stopped with error lines: no yield
// strength or moduli; all loads zero, γ_M <= 0, plates of a welded section or L not positive;
// an unknown or refused profile or cross-beam profile; a moment beyond the plastic resistance;
// an unknown trapezoidal sheet; a sheeting length, cross-beam span or spacing not positive; an
// ideal moment M_Ki that is not positive.
int Nachweis_12(Nachweis_Record_12* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page; the full list adds the results or the
// problem report; the short list adds the short result lines on the data page, or, for a
// refused check, the problem report. Returns 0 when written; 1 when the list could not be
// opened or written.
int Write_OLI_12(Nachweis_Record_12* record);
// The driver's entry: Write_OLI_12.
int Make_OLI_12(Nachweis_Record_12* record);
// The data page beside the sketch. user_data is the Nachweis_Record_12. Returns 0, or 1 when a
// write failed.
int Write_OLI_Data_Page_12(FILE* file, void* user_data);
// The result block of the full list. Nothing without a file. Returns 0, or 1 when a write
// failed.
int Write_OLI_Results_12(FILE* file, const Nachweis_Record_12* record);

// --- dialogs ----------------------------------------------------------------------------------

// The main sheet "GEOMETRIE": restraint kind (opening the sheeting or the cross-beam sheet),
// rolled or welded section, span and print choice. OK sets the frame's current proof type to
// 12 (sheeting) or -12 (cross beams, one material) and stores; cross beams blank the restraint
// text. Returns 0 after OK, 1 after cancel.
int Edit_Geometry_12(Nachweis_Record_12* record, Material_Part* material);

// Working values of the sheeting sheet (geometry fields 12 to 20 and 27 to 34 as doubles and
// ints).
struct Sheeting_Values_12 {
  int values_source;
  double K1, K2, I_eff, E_s;
  int sheet_index, sheet_position, execution_figure;
  double sheet_thickness;
  double c_thetaA_k, fastening_factor;
  int restraint_table, table_row, table_column;
  int sheeting_system;
  double total_length;
  int shear_field;
};
// The sheeting sheet "KONTINUIERLICHE AUSSTEIFUNG". A sheet type, position, thickness or figure
// chosen writes the sheet type into sheet_type at once and fills K1, K2 and I_eff from the sheet
// table; a table chosen opens its table sheet. values in/out (updated on OK); E_s: the modulus
// of the sheeting's steel the sheet shows, kN/cm²; record: its restraint text receives the text
// of a chosen table row at once. Returns 0 after OK, 1 after cancel.
int Edit_Continuous_Restraint_12(Sheeting_Values_12* values, double E_s, Nachweis_Record_12* record,
                                 char sheet_type[kSheetTypeSize]);

// Working values of the cross-beam sheet.
struct Cross_Beam_Values_12 {
  char name[17];
  double a, c, a_u, b, a_o, e;
};
// The cross-beam sheet "Querträger". OK refuses negative end-plate values and an end plate
// higher than the main beam (h, mm). Returns 0 after OK (values updated), 1 after cancel.
int Edit_Cross_Beam_12(Cross_Beam_Values_12* values, double h);

// One table sheet of the connection stiffness c_θA,k: 0 Table 7 of DIN 18800-2, 1..5 the
// tables of the reference (the order of the sheeting sheet's table list). row and column from
// 1 (in: preselected; out after OK); OK writes c_θA,k (kNm/m), the fastening factor and copies
// the row's text into the record's restraint text. A table without columns sets the column to
// 0. Returns 0 after OK, 1 after cancel or for a table outside 0..5.
int Edit_Sheeting_Table_12(int table, int* row, int* column, double* c_thetaA_k,
                           double* fastening_factor, Nachweis_Record_12* record);

// One entry of a connection-stiffness table.
struct Sheeting_Table_Entry {
  float c_thetaA_k;        // kNm/m
  float fastening_factor;  // 1.0 or 0.2
  const char* text;        // description of the connection, at most 99 characters
};
// The entry of `table` (0..5) at row and column (from 1; column ignored for tables without
// columns), null outside the table. *rows and *columns (may be null) receive the table's size.
const Sheeting_Table_Entry* Get_Sheeting_Table_Entry(int table, int row, int column, int* rows,
                                                     int* columns);

// The loads sheet "BELASTUNG": the three moments as the moment coefficient asks for them, M_Ki,k,
// the choice, N_d, z_p and γ_M. OK refuses a negative M_Ki,k and a negative N_d. Returns 0 after
// OK, 1 after cancel.
int Edit_Loads_12(Loads_Part_12* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 12.
extern const Module_Driver kModule_12;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_12();
