// The foundation record of the column-base program: partial safety factors, concrete,
// reinforcing-steel and soil values, the footing geometry with the column's footprint and
// position, the calculation options and the load combinations at the column base; its built-in
// default image, the geometry's normalisation, check and setter, and the foundation part of the
// component's input file. The foundation part is the first part of the file; the column-base
// part (colbase/frame/column_base_record.h) follows it in the same open file.
//
// Units: lengths in m unless a field says otherwise, forces in kN, moments in kNm, concrete and
// steel strengths in MN/m², soil pressures in kN/m², unit weights in kN/m³, angles in degrees.
// The record goes to the input file as text, so its parts are plain structs in the order of the
// file's blocks. The results of the foundation calculation are added by the calculation.
//
// The foundation kind is no field but a parameter of the geometry check: 0 steel column base on
// a block footing (the only kind the column-base program passes), 1 reinforced-concrete column
// fixed in a block footing, 2 pocket foundation, 3 strip footing under a wall; the kind-specific
// fields of kinds 1 to 3 are kept and written as read.
//
// Status codes of the readers and writers: 0, 101 after "Lesefehler !!!" (an unreadable version,
// a short block or a count outside 0..10), 102 after "Schreibfehler !!!", 103 after
// "Datenfehler !!!" (a refused geometry, a material index outside its table, a number that is no
// finite value).
#pragma once

#include <stdio.h>

#include "colbase/foundation/foundation_results.h"

constexpr int kFoundation_Version = 19991006;      // the version the writer writes
constexpr int kFoundation_Old_Version = 19981111;  // the older layout the reader also takes
constexpr int kMax_Foundation_Combinations = 10;
constexpr int kFoundation_Option_Count = 27;
constexpr int kFoundation_Concrete_Count = 5;  // "B15" .. "B55"
constexpr int kFoundation_Steel_Count = 3;     // "BSt 220/340", "BSt 420 S", "BSt 500 S"

// Foundation kinds.
constexpr int kFoundation_Block = 0;
constexpr int kFoundation_Column_Fixed = 1;
constexpr int kFoundation_Pocket = 2;
constexpr int kFoundation_Strip = 3;

// Positions of the values of a load set.
enum Load_Set_Value { kSet_N = 0, kSet_H_x, kSet_H_y, kSet_M_x, kSet_M_y, kSet_Values };

// Header: the first line of the part after the version.
struct Foundation_Header {
  int punching_rule;     // 1: punching as during erection; else the method of option 14
  double gamma_G;        // factor on the permanent loads of the reinforced-concrete design
  double gamma_Q;        // factor on the variable loads of the same
  double gamma_RC;       // safety on the steel of the punching shear reinforcement
  double fourth_factor;  // kept and written; no calculation reads it
};

// Materials and soil. Invariant after a successful read: concrete_index and concrete_class
// 0..4, steel_index and steel_grade 0..2 (rows of the tables of concrete_materials.h). The two
// indexes name the materials: their rows gave the strengths below, the column base takes the
// concrete index as its class, and the output list prints their names. The class and grade
// words beside them are kept and written; the material dialog stores the indexes there too.
struct Foundation_Material_Part {
  int concrete_index;       // 0..4 into "B15" .. "B55", as chosen in the material dialog
  int concrete_class;       // kept beside the concrete index
  int steel_index;          // 0..2 into "BSt 220/340", "BSt 420 S", "BSt 500 S", as chosen
  int steel_grade;          // kept beside the steel index
  double beta_WN;           // nominal concrete strength
  double beta_R;            // design concrete strength; the bending design uses it
  double concrete_value_3;
  double tau_Rd;            // basic shear strength of the punching check during erection
  double tau_012;           // shear stress limits of the punching check
  double tau_02;
  double tau_1_I;           // bond stress limits, ranges I and II
  double tau_1_II;
  double concrete_value_9;
  double gamma_c;           // unit weight of the footing concrete, kN/m³
  double beta_S;            // yield strength of the reinforcing steel
  double steel_value_2;
  int steel_strain;         // limit strain of the steel, per mille
  double steel_value_4;     // minimum shear reinforcement of the punching check
  double delta;             // base and wall friction angle; the soil dialog stores -|delta|
  double K_pgh;             // passive earth-pressure coefficients for unit weight and cohesion
  double K_pch;
  double max_sigma_0;       // allowable soil pressure, kN/m²
  double t_f;               // founding depth below ground level
  double gamma_1;           // unit weight of the soil above and below the footing base
  double gamma_2;
  double soil_value_8;
  double c;                 // cohesion, kN/m²
  double soil_value_10;
  double phi;               // angle of internal friction
  double t_w;               // ground-water level; kept and written, read by no check
};

// Geometry. Invariant after Normalize_Foundation_Geometry: the lengths are not negative,
// h_su1 <= h_su2, a circular footprint has c_x = c_y = diameter / 1.13, as_ratio <= 1, and
// b_k_x, b_k_y are derived.
struct Foundation_Geometry_Part {
  double b_x;                // footing width in x (kind 3: strip width)
  double b_y;                // footing width in y (kind 3: computation length)
  double d;                  // footing height
  double h_su1;              // edge distances of the bottom reinforcement (dialog: cm)
  double h_su2;
  int column_shape;          // footprint on the footing: 0 rectangle, 1 circle
  double column_diameter;    // diameter of a circular footprint
  double c_x;                // footprint in x: the base-plate length (kind 3: wall thickness)
  double c_y;                // footprint in y: the base-plate width
  int position_mode;         // 1: position entered from the footing edge; 0: the eccentricity
  double a_x;                // eccentricity of the base-plate centre from the footing centre
  double a_y;
  double t_f_copy;           // the calculation copies t_f here
  double spare;              // read and written, not used
  double overhang;           // kind 3
  int wall_conditions[4];    // kind 3: wall connection, neighbour, slab, bracing
  double a;                  // kind 1: distance of the column bars to the vertical bars
  double d_s;                // kind 1: bar diameter of the column, mm
  int embedment_given;       // kind 1: 0 = embedment depth t entered
  double t;                  // kind 1: embedment depth
  double as_ratio;           // kind 1: required / provided As, 0 < value <= 1
  int keyed;                 // kind 2: contact faces keyed
  double h_su_s;             // kind 2: edge distance of the pocket reinforcement
  int pocket_depth_given;    // kind 2
  double pocket_t;           // kind 2: embedment depth of the column
  double t_u;                // kind 2: joint below the column
  double f_o;                // kind 2: joint at the top
  int wall_widths_given;     // kind 2
  double d_w_x;              // kind 2: pocket wall thicknesses
  double d_w_y;
  double b_k_x;              // derived: 2 (d_w_x + f_o) + c_x
  double b_k_y;              // derived: 2 (d_w_y + f_o) + c_y
};

// The 27 options in the order of the file (the option dialogs set them; meanings of the words
// that no calculation of kind 0 reads are kept as read).
struct Foundation_Option_Part {
  int unreinforced;               // 1 kept and written
  int overturning_check;          // 2 1: overturning; permanent and total loads apart
  int soil_pressure_check;        // 3 soil pressure against max sigma_0, first-order moments
  int stability_checks;           // 4 bearing capacity
  int option_word_5;              // 5
  int sliding_check;              // 6
  int settlements;                // 7 kept and written
  double sliding_earth_share;     // 8 share 0..1 of the passive earth pressure in sliding
  int sliding_with_cohesion;      // 9 1: resistance from A' c; 0: from delta
  double eta_g_required;          // 10 required sliding safety
  int sliding_load_case;          // 11 0..2 load case 1..3 of DIN 1054, 3 chosen value
  double kappa_d;                 // 12 reduction for thick footings (d > 1 m)
  int avoid_shear_reinforcement;  // 13 kept and written
  int punching_method;            // 14 0 DIN 1045, 1 "Heft 326", 2 "Heft 399", 3 none
  int bending_sections;           // 15 0 at the column faces, else through the centre
  int horizontally_cast;          // 16 kind 1 only
  int gaping_joint_solver;        // 17 1: maximum soil pressure with a gaping joint
  int din1054_tables;             // 18 kept and written
  int settlement_sensitive;       // 19 kept and written
  int bearing_by_soil_pressure;   // 20 read by the output list
  int bearing_reference;          // 21 1 "Last", 2 "Scherbeiwerte", else the more favourable
  int bearing_load_case;          // 22 0..2 load case 1..3 of DIN 4017, 3 chosen values
  double eta_r;                   // 23 partial safety on the friction
  double eta_c;                   // 24 partial safety on the cohesion
  double eta_p_required;          // 25 required safety against bearing failure
  int din_v_4017_inclination;     // 26 1: one check in the direction of the resultant
  double bearing_earth_share;     // 27 passive earth pressure taken into account, percent
};

// The load combinations at the underside of the base plate: characteristic values (the design
// forces divided by their factors), N positive in compression, H and M in the column-base axes.
// Invariant: count 0..10; sets beyond count are unused.
struct Foundation_Load_Part {
  double h_a;  // soil cover on the footing, derived: max(0, t_f - d)
  int count;
  double permanent[kMax_Foundation_Combinations][kSet_Values];
  double variable[kMax_Foundation_Combinations][kSet_Values];  // total - permanent
  double total[kMax_Foundation_Combinations][kSet_Values];
  double first_order[kMax_Foundation_Combinations][2];  // M^I_x, M^I_y
  double tail[5];  // first: N_m, the erection load (kind 1); four more, kept and written
};

// The foundation's one record.
struct Foundation_Record {
  Foundation_Header header;
  Foundation_Material_Part material;
  Foundation_Geometry_Part geometry;
  Foundation_Option_Part options;
  Foundation_Load_Part loads;
  Foundation_Result_Part results;  // written by the calculation; not part of the input file
};

// The working record of the run and its built-in default image (never changed).
extern Foundation_Record g_foundation_record;
extern const Foundation_Record kDefault_Foundation_Record;

// What the geometry dialog hands to Set_Foundation_Geometry, in the dialog's units.
struct Foundation_Geometry_Input {
  double b_x, b_y, d;          // m
  double h_su1, h_su2;         // cm
  int column_shape;            // 0 rectangle, 1 circle
  double column_diameter;      // m (circle)
  double c_x, c_y;             // m (rectangle)
  int eccentricity_entered;    // the dialog's flag: 0 position from the footing edge, else eccentricity
  double position_x, position_y;  // eccentricity a_x, a_y, or the position values m_x, m_y (m)
  double overhang;             // kind 3, m
  int wall_conditions[4];      // kind 3
  double a;                    // kind 1, cm
  double d_s;                  // kind 1, mm
  int embedment_given;         // kind 1
  double t;                    // kind 1, cm
  double as_ratio;             // kind 1
  int keyed;                   // kind 2
  double h_su_s;               // kind 2, cm
  int pocket_depth_given;      // kind 2
  double pocket_t, t_u, f_o;   // kind 2, cm
  int wall_widths_given;       // kind 2
  double d_w_x, d_w_y;         // kind 2, cm
};

// --- input file ----------------------------------------------------------------------------------
// Writes the version line 19991006 and the blocks header, material, geometry, loads, options.
// Returns 0, or 102 after the box when a line cannot be written (the rest is not written).
int Write_Foundation_INP(FILE* file, const Foundation_Record* record);
// Reads the version and the five blocks in the same order (versions 19981111 and 19991006; any
// other number shows " Input-File mit unbekannter Versionsnummer !", reads no block and keeps
// the record, the file standing behind the number), refuses a number that is no finite value
// ("inf", "nan", beyond the double range: 103), then normalises and checks the geometry for
// kind (refused: the check's message and 103) and derives h_a. Kind 1 with version 19981111
// moves four material values of the older layout. Returns 0, 101 or 103 after their boxes; what
// was read before a failure stays in the record.
int Read_Foundation_INP(FILE* file, int kind, Foundation_Record* record);

// The block writers and readers, each (file, part) with the same results. The material reader
// refuses a concrete index or class outside 0..4 and a steel index or grade outside 0..2 (103);
// the load reader refuses a count outside 0..10 (101).
int Write_Foundation_Header(FILE* file, const Foundation_Header* header);
int Write_Foundation_Material(FILE* file, const Foundation_Material_Part* material);
int Write_Foundation_Geometry(FILE* file, const Foundation_Geometry_Part* geometry);
int Write_Foundation_Loads(FILE* file, const Foundation_Load_Part* loads);
int Write_Foundation_Options(FILE* file, const Foundation_Option_Part* options);
int Read_Foundation_Header(FILE* file, Foundation_Header* header);
int Read_Foundation_Material(FILE* file, Foundation_Material_Part* material);
int Read_Foundation_Geometry(FILE* file, Foundation_Geometry_Part* geometry);
int Read_Foundation_Loads(FILE* file, Foundation_Load_Part* loads);
int Read_Foundation_Options(FILE* file, Foundation_Option_Part* options);

// --- loads ---------------------------------------------------------------------------------------
// The load part's setter, in the manner of the other setters (a candidate, normalised, checked,
// copied back): the candidate is a copy of *values with the soil cover h_a and the combination
// count taken from the arguments; Abs_Load_Values makes h_a and the erection load N_m absolute
// (the load sets keep their signs); it is stored into *loads only when Check_Load_Count passes
// count. Returns 1 when stored, 0 when refused (*loads unchanged, the message shown). No dialog
// of the column-base program calls it: the loads come from the column base.
int Set_Foundation_Loads(Foundation_Load_Part* loads, double h_a, const Foundation_Load_Part* values,
                         int count);
// h_a := |h_a|, N_m (tail[0]) := |N_m|.
void Abs_Load_Values(Foundation_Load_Part* loads);
// 1 for a count of 1 to 10 combinations; 0 after "Fehler: keine Lasten !" for none (count <= 0)
// and after "Fehler: mehr als 10 Lastkombinationen !" for more than the part holds.
int Check_Load_Count(int count);
// Does nothing; returns 0.
int Foundation_Noop();

// --- geometry and derivation ---------------------------------------------------------------------
// h_a := max(0, t_f - d). Returns 0.
int Derive_Foundation_Depth(Foundation_Record* record);
// Lengths to their absolute values, h_su1 and h_su2 in order, a circular footprint as the square
// of about its area (c_x = c_y = diameter / 1.13), As ratio at most 1, b_k_x and b_k_y derived.
void Normalize_Foundation_Geometry(Foundation_Geometry_Part* geometry);
// 1 when the geometry is acceptable for kind, else 0 after one message (the first failure):
// plate dimensions at least 1e-5, edge distances within d, a footprint of at least 1e-5, the
// column (or wall) wholly on the footing within 1e-5, and the checks of kinds 1 and 2. Values
// that are not numbers are refused.
int Check_Foundation_Geometry(const Foundation_Geometry_Part* geometry, int kind);
// The geometry dialog's setter: builds a candidate from a copy of *geometry and the dialog's
// values (cm to m where the dialog shows cm; in position mode a_x := m_x + 0.5 b_x and
// a_y := m_y + 0.5 b_y), normalises and checks it for kind, and copies it back only when the
// check passes. Returns 1 when taken, 0 when refused (*geometry unchanged, the message shown).
int Set_Foundation_Geometry(Foundation_Geometry_Part* geometry, int kind,
                            const Foundation_Geometry_Input* input);
