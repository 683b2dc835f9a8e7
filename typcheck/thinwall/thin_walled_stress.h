// Proof type 15, the elastic stresses of a thin-walled cross-section ("Spannungsnachweis
// dünnwandiger Querschnitte"): a rolled section, a section given by its dimensions or one
// imported from the cross-section program, under up to 50 load cases, with the load-case
// envelope when the load cases carry combination types.
//
// The unit holds the component record with its built-in default image and its input-file
// layout, the section block of the cross-section exchange, the design check, the output list
// with its graphic pages, the material-and-section sheet with the section dialogs, the loads
// table, the list-layout dialog, the section picture and the row of the module driver.
//
// Units: the record holds lengths in mm and the forces in the unit system of its load table;
// the section model and the store of the imported section are in cm; the results are in kN,
// cm and kN/cm².
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"
#include "common/steel/steel_grades.h"
#include "typcheck/thinwall/exchange/section_exchange.h"
#include "typcheck/thinwall/solver/section_kinds.h"
#include "typcheck/thinwall/solver/thin_walled_model.h"

constexpr int kMax_Load_Cases_15 = 50;
constexpr int kSection_Slots_15 = 10;        // option, start and end value slots
constexpr int kList_Layout_Choices_15 = 14;  // output-list choices of the list-layout dialog
constexpr int kEnvelope_Rows_15 = 14;
constexpr int kWorking_Rows_15 = 64;         // load cases first, then the envelope rows
constexpr int kSection_Imported_15 = -1;     // section kind of a section from the cross-section program
constexpr int kGrade_Choice_User_15 = kSpecialChoiceIndex;  // grade choice "benutzerdefiniert"

// Positions of the list-layout choices (0-based; the output list numbers them 1 to 14).
enum List_Layout_15 {
  kLayoutDescription_15,  // "Querschnittsbeschreibung"
  kLayoutValues_15,       // "geometrische Kennwerte"
  kLayoutFlowQm_15,       // "T(Qm)"
  kLayoutFlowQn_15,       // "T(Qn)"
  kLayoutFlowMt_15,       // "T(Mt)"
  kLayoutTauQm_15,        // "Í(Qm)"
  kLayoutTauQn_15,        // "Í(Qn)"
  kLayoutTauMt_15,        // "Í(Mt)"
  kLayoutOmega_15,        // "ðs"
  kLayoutTable_15,        // "tabellarische Ergebnisse"
  kLayoutSigma_15,        // "╠x"
  kLayoutTau_15,          // "Í"
  kLayoutSigmaV_15,       // "╠V"
  kLayoutUtilisation_15,  // "U"
};

#pragma pack(push, 1)
// Section part. Invariant: name is terminated within its 17 bytes; section_kind is -1 or the
// position 0..10 of the section-type list; parameter_count 0..10 (slots carried in the input
// file); list_layout values 0 or 1; envelope_rows is a result (0 or 14) and never stored.
// options[0]: 0 = standard profile by its name, else a section given by its dimensions;
// options[3]: non-zero = tapered member (dimension i = start + (end - start)*xi).
struct Section_Part_15 {
  char name[17];
  int section_kind;
  int parameter_count;
  int grade_choice;  // 0..9 in the grade list of the material-and-section sheet
  int envelope_rows;
  int list_layout[kList_Layout_Choices_15];
  float xi;
  int options[kSection_Slots_15];
  float start_values[kSection_Slots_15];
  float end_values[kSection_Slots_15];
};

// The load-case table. Invariant: count 0..50; unit_system 0..4 ("kN,m ", "kN,cm", "MN,m ",
// "MN,cm", "MN,mm"); axes 1 "m,n" or 2 principal axes (other values: see the check); points
// 0 centroid, 1 shear centre. In the input file the point of N, M comes before the axes of
// Q, T.
struct Load_Case_Table {
  int count;
  int unit_system;
  int axes_NM;
  int axes_QT;
  int point_NM;
  int point_QT;
  float gamma_M;
  int type[kMax_Load_Cases_15];  // combination type 0, 1, 2, 20..29, 30..39
  float N[kMax_Load_Cases_15], Q1[kMax_Load_Cases_15], Q2[kMax_Load_Cases_15],
      T[kMax_Load_Cases_15], M1[kMax_Load_Cases_15], M2[kMax_Load_Cases_15],
      Mw[kMax_Load_Cases_15];
};

// Results of the design check. Invariant: rewritten by every run of Nachweis_15 and never
// stored; rows 0..n-1 are the load cases after the transformations of the check, rows n to
// n+13 the envelope rows; stresses in kN/cm².
struct Results_Part_15 {
  float N[kWorking_Rows_15], Q1[kWorking_Rows_15], Q2[kWorking_Rows_15], T[kWorking_Rows_15],
      M1[kWorking_Rows_15], M2[kWorking_Rows_15], Mw[kWorking_Rows_15];
  float row_sigma[kWorking_Rows_15];    // signed normal stress of largest magnitude
  float row_sigma_v[kWorking_Rows_15];  // largest comparison stress
  float row_tau[kWorking_Rows_15];      // signed shear stress of largest magnitude
  float row_utilisation[kWorking_Rows_15];
  float sigma_Rd, tau_Rd, sigma_v_Rd;
  int thick_flag;  // 1: the yield strength for t > 40 mm was taken
};

// The component record of proof type 15. Invariant: byte-packed, fixed layout; only the first
// four parts go to the input file.
struct Nachweis_Record_15 {
  Section_Part_15 section;
  Material_Part material;
  Bolt_Part bolts;
  Load_Case_Table loads;
  Results_Part_15 results;
};
#pragma pack(pop)

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_15 g_nachweis_record_15;
extern const Nachweis_Record_15 kDefault_Nachweis_Record_15;


// Process-wide results of the last design check for the output list and the picture.
// Invariant: groups are (line, point), kDWQB_Points per line, in line order; values are
// magnitudes after the check; the scales are at least 0.1 after a check that computed.
struct Point_Results_15 {
  float sigma[thinwall::kMax_Flat_Lines * thinwall::kDWQB_Points];
  float sigma_v[thinwall::kMax_Flat_Lines * thinwall::kDWQB_Points];
  float tau[thinwall::kMax_Flat_Lines * thinwall::kDWQB_Points];
  float utilisation[thinwall::kMax_Flat_Lines * thinwall::kDWQB_Points];
  float max_sigma, max_sigma_v, max_tau, max_utilisation;
  float stress_scale;       // max(|σ|max, |σv|max, √3·|τ|max), at least 0.1
  float utilisation_scale;  // the overall utilisation, at least 0.1
};
extern Point_Results_15 g_point_results_15;
// The unit stress coefficients of the last section analysis.
extern thinwall::DWQB_Stress_Coefficients g_coefficients_15;

// --- record and input file -------------------------------------------------------------------
int Check_Geometry_15(Nachweis_Record_15* record);
int Check_Loads_15(Load_Case_Table* loads);
int Check_Record_15(Nachweis_Record_15* record);
int Write_Geometry_15(FILE* file, const Nachweis_Record_15* record);
int Read_Geometry_15(FILE* file, Nachweis_Record_15* record);
int Write_Loads_15(FILE* file, const Load_Case_Table* loads);
int Read_Loads_15(FILE* file, Load_Case_Table* loads);
int Write_Record_15(FILE* file, const Nachweis_Record_15* record);
int Read_Record_15(FILE* file, Nachweis_Record_15* record);

// --- design check and output list ----------------------------------------------------------------
int Nachweis_15(Nachweis_Record_15* record, FILE* error_file, FILE* trace_file);
int Write_OLI_15(Nachweis_Record_15* record);
int Make_OLI_15(Nachweis_Record_15* record);

// --- dialogs and screen ---------------------------------------------------------------------------
void Edit_Material_Section_15(Nachweis_Record_15* record);
// The internal-forces table: 1 when stored (OK), 0 when broken off.
int Edit_Loads_15(Load_Case_Table* loads);
// mode 1: before compute-and-view, 2: before printing. 1 when the list is to be written.
int Edit_List_Layout_15(Nachweis_Record_15* record, int mode);
void Draw_Section_Picture_15(Nachweis_Record_15* record, int x0, int y0, int x1, int y1);

extern const Module_Driver kModule_15;
int Run_Nachweis_15();
