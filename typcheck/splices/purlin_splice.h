// Proof type 21, the purlin splice ("PFETTENSTOSS"): a typified bolted splice of a rolled IPE
// purlin (IPE100 to IPE300), either moment-resisting ("biegesteif") with two web plates or two
// channels in one of the layouts A, B and C, or a shear-only joint ("querkraft") with fixed
// 8 mm web plates in layout A or B (DIN 18800-1).
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check (which chooses the splice part, the bolt distance and the lengths and
// forms the type designation), the output list, the geometry and loads dialogs and the row of
// the module driver.
//
// Units: the record holds lengths in mm, forces in kN, moments in kNm and strengths in N/mm²;
// the check computes in cm, kN, kNcm and kN/cm² and stores lengths back in mm.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// Layouts of the splice (Geometry_Part_21.type).
constexpr int kLayoutA_21 = 1;
constexpr int kLayoutB_21 = 2;
constexpr int kLayoutC_21 = 3;
// Kinds of the splice (Geometry_Part_21.kind): every value other than kShearJoint_21 is
// moment-resisting.
constexpr int kMomentSplice_21 = 0;
constexpr int kShearJoint_21 = 1;
// Splice parts (Geometry_Part_21.splice_part): every value other than kWebPlates_21 is channels.
constexpr int kWebPlates_21 = 0;
constexpr int kChannels_21 = 1;

// The purlin sizes of the typified splice, indexed by Geometry_Part_21.purlin_size.
constexpr int kPurlinCount_21 = 10;
inline constexpr const char* kPurlinNames_21[kPurlinCount_21] = {
    "IPE100", "IPE120", "IPE140", "IPE160", "IPE180",
    "IPE200", "IPE220", "IPE240", "IPE270", "IPE300"};

// The channels a moment splice tries, smallest first.
constexpr int kChannelCount_21 = 10;
inline constexpr const char* kChannelNames_21[kChannelCount_21] = {
    "U80", "U100", "U120", "U140", "U160", "U180", "U200", "U220", "U240", "U270"};

// Sketch codes of the output list's header page, by kind and layout.
constexpr int kSketchMomentA_21 = 21;
constexpr int kSketchMomentB_21 = 121;
constexpr int kSketchMomentC_21 = 221;
constexpr int kSketchShearA_21 = 321;
constexpr int kSketchShearB_21 = 421;

// What the kind and splice-part fields mean wherever they are read (check, list, dialogs).
constexpr bool Is_Shear_Joint_21(int kind) { return kind == kShearJoint_21; }
constexpr bool Uses_Channels_21(int splice_part) { return splice_part != kWebPlates_21; }

#pragma pack(push, 1)
// Geometry of the splice.
// Invariant: the fields stand in the record order below (the input file has another order);
// none has a range test on reading: the design check refuses a layout that the kind does not
// know (the built-in default 4 names none) and a purlin size outside 0..9.
struct Geometry_Part_21 {
  int type;          // layout: 1 "Typ A", 2 "Typ B", 3 "Typ C" (the shear joint knows 1 and 2)
  int kind;          // 0 moment-resisting, 1 shear only (others count as moment-resisting)
  int splice_part;   // 0 two web plates, 1 two channels (others count as channels)
  int purlin_size;   // index into kPurlinNames_21
  int print_extent;  // 0 short list ("Kurzausdruck"), 1 detailed list ("ausf. Ausdruck")
};

// Loads. Invariant: gamma_M comes first, as in every component record; one field serves both
// kinds: M_d in kNm for the moment splice, V_d in kN for the shear joint.
struct Loads_Part_21 {
  float gamma_M;  // partial safety factor of the steel
  float load;     // M_d (kNm) or V_d (kN)
};

// Results of the design check.
// Invariant: written only by Nachweis_21, which clears the part on entry; lengths in mm,
// section moduli in cm³, forces in kN, moments in kNcm unless stated; names NUL-terminated
// within their fields. A field that the run's path does not reach stays 0. After a run that
// stopped before the utilisation was formed, utilisation holds kFailedUtilisation (999).
struct Results_Part_21 {
  char purlin_name[17];   // as looked up in the profile file
  char channel_name[17];  // the channel chosen (moment splice with channels)
  char designation[20];   // type designation of the typified splice, or "nicht definiert"
  int sketch_code;        // 21, 121, 221 (moment A, B, C), 321, 421 (shear A, B); 0 none
  float h, b, t, s, r;    // purlin: height, flange width, flange and web thickness, root radius
  float W_el;             // purlin W_el,y, cm³
  float I_y;              // purlin I_y, cm⁴
  float c;                // t + r of the purlin
  float alpha;            // S_y,Fl / (I_y s), 1/cm²
  float beta;             // (h - 2 c) / h
  float S_y_Fl;           // first moment of area of the flange with its fillets, cm³
  float h_l;              // height of the web plates
  float t_l;              // thickness of one web plate
  float W_la_el;          // section modulus of the two web plates, cm³
  float W_el_U;           // W_el of the chosen channel, cm³
  float e_1;              // end distance of the bearing check
  float e_2;              // edge distance of the bearing check
  float e_3;              // moment: 2 e_2 + 1 cm; shear: third bearing distance of the joint
  float s_min;            // thickness of the bearing check
  float M_R_d;            // W_el f_y,d of the purlin, kNcm
  float V_PR;             // permissible bolt force of the purlin web
  float V_a_R_d;          // shear resistance of one bolt, two shear planes
  float V_l_R_d;          // bearing resistance of one bolt
  float V_R_d;            // moment: governing bolt force R; shear: resistance of the joint
  float Z;                // 100 M_d / R, cm
  float a_chosen;         // bolt distance a in 50 mm steps
  float plate_length;     // length of the web plates or channel pieces
  float bolt_length;      // in 5 mm steps
  float overhang;         // ü, the edge distance T_b of the bolt size
  float a_required;       // 10 W
  float e;                // 10 T_a of the bolt size: the distance e of layout B
  float R;                // shear joint: governing resistance of one bolt
  float utilisation;      // M_d / M_R,d or V_d / V_R,d
};

// The component record of proof type 21. Invariant: byte-packed, fixed layout; only the first
// four parts go to the input file; material entry1 is the steel of the purlin and the splice.
struct Nachweis_Record_21 {
  Geometry_Part_21 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_21 loads;
  Results_Part_21 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_21) == 20);
static_assert(sizeof(Results_Part_21) == 17 + 17 + 20 + 4 + 5 * 4 + 28 * 4);
static_assert(sizeof(Nachweis_Record_21) == 20 + 212 + 54 + 8 + 190,
              "Nachweis_Record_21 is 484 bytes");

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_21 g_nachweis_record_21;
extern const Nachweis_Record_21 kDefault_Nachweis_Record_21;

// --- record and input file ------------------------------------------------------------------

// Stores the five geometry values and returns Check_Geometry_21 of the result.
int Set_Geometry_21(Nachweis_Record_21* record, int type, int purlin_size, int splice_part,
                    int kind, int print_extent);
// The geometry has no condition of its own (the check tests what it needs); returns 0.
int Check_Geometry_21(const Geometry_Part_21* geometry);
// Writes " %d %d %d %d %d\n" (type, purlin size, splice part, kind, print extent). Returns 0, or
// 102 after the "Schreibfehler !!!" box.
int Write_Geometry_21(FILE* file, const Nachweis_Record_21* record);
// Reads five integers in the order of the file. Returns 0; 101 after the "Lesefehler !!!" box
// when fewer were read (those read are stored); 103 after the "Datenfehler !!!" box when
// Check_Geometry_21 fails.
int Read_Geometry_21(FILE* file, Nachweis_Record_21* record);

// Stores γ_M and the load value and returns Check_Loads_21.
int Set_Loads_21(Loads_Part_21* loads, float gamma_M, float load);
// 0 when both values are finite numbers, else 1 (a damaged input file). Ranges are the
// check's business: the dialog stores zero and negative values as typed.
int Check_Loads_21(const Loads_Part_21* loads);
// Writes "%.2f %.2f\n" (γ_M, load value). Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_21(FILE* file, const Loads_Part_21* loads);
// Reads two numbers. Returns 0; 101 after the "Lesefehler !!!" box when two cannot be read;
// 103 after the "Datenfehler !!!" box when Check_Loads_21 fails.
int Read_Loads_21(FILE* file, Loads_Part_21* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails (the rest is not done).
int Check_Record_21(Nachweis_Record_21* record);
// Writes geometry, material part, bolt part and loads in this order. Returns 0, or 102 after
// the failing part has shown its "Schreibfehler !!!" box (the file is left as far as written).
int Write_Record_21(FILE* file, const Nachweis_Record_21* record);
// Reads geometry, material part, bolt part and loads in this order. Returns 0; 101 when a part
// fails (the part has shown its own box; what was read stays); 103 after the "Datenfehler !!!"
// box when the whole record then fails Check_Record_21.
int Read_Record_21(FILE* file, Nachweis_Record_21* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_21: design and check of the typified purlin splice after DIN 18800-1.
//   record      in/out  geometry, material entry1, bolts and loads are read; the result part
//                       is cleared and rewritten (the input parts are not changed)
//   error_file  in      open error file for the reasons (null: none written)
//   trace_file  in      accepted, never written (the check switches tracing off)
// Moment splice: chooses the channel (the first of kChannelNames_21 with 2 W_el,U > W_el of the
// purlin) or the web-plate thickness (2.0 cm, else 2.5 cm, so that W_la,el >= W_el); the
// permissible bolt force R is the least of the purlin web's V_PR = sqrt((1.21 - β²) / 3) f_y,d
// / α, the bolt in two shear planes and the bolt in bearing; requires 100 |M_d| <= W_el f_y,d;
// from Z = 100 |M_d| / R finds the required bolt distance by layout, the chosen one in 50 mm
// steps, the lengths of the splice parts and bolts and the type designation ("PMFA 16E20").
// Shear joint: two 8 mm web plates (70 mm, layout A, or 110 mm, layout B); V_R,d of the joint
// from the bolt in double shear and in bearing on the purlin web; requires |V_d| <= V_R,d.
// The sign of the load does not matter: the splice is symmetric.
// Returns 0 when the check ran through; 1 after the first of its error lines (each written
// with code 1): the inputs it needs are missing or unusable (yield strength or γ_M not
// positive, bolt part not valid, load not a number, layout not known to the kind, purlin size
// outside the list; these are all reported together), the bolt size is not admitted (M27 and
// larger), a section is not in the profile file or its values are unusable, no channel of the
// list or no web-plate thickness suffices, the permissible bolt force is not positive, or the
// load exceeds the resistance.
int Nachweis_21(Nachweis_Record_21* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page whose data page carries the summary; the detailed list adds the
// results or the problem report. Returns 0 when the list was written; 1 when it could not be
// opened (nothing else done) or a write to it failed.
int Write_OLI_21(Nachweis_Record_21* record);
// The driver's entry: Write_OLI_21 (the name is not used; the list's name is the file prefix's).
int Make_OLI_21(Nachweis_Record_21* record, const char* name);
// The data page beside the sketch: purlin, load, designation, splice part, material and the
// utilisation line (the list's verdict). user_data is the Nachweis_Record_21. Returns 0, or 1
// when a write failed.
int Write_OLI_Data_Page_21(FILE* file, void* user_data);
// The detailed results: section values, the splice part, the bolt forces and the distances.
// With header_written 0 the data page is written first, followed by "\n". Without a file
// nothing is written and header_written is returned; else 0, or 1 when a write failed.
int Write_OLI_Results_21(FILE* file, const Nachweis_Record_21* record, int header_written);

// --- dialogs ----------------------------------------------------------------------------------

// The picture of the geometry sheet for a layout and kind ("TRMO_121.RPC" ...); null for a
// layout outside 1..3.
const char* Geometry_Picture_21(int type, int kind);
// The geometry sheet "PFETTENSTOSS": layout, purlin, kind, splice part and print extent. The
// shear kind makes "Typ C" and the splice-part list inactive (a chosen "Typ C" becomes "Typ A").
// Stores through Set_Geometry_21 on OK. Returns 0 when confirmed and stored, 1 when cancelled
// (record unchanged).
int Edit_Geometry_21(Nachweis_Record_21* record);
// The loads sheet "BELASTUNG": the load value (labelled "Moment M_d" in kNm, or "Querkraft V_d"
// in kN for the shear kind of the record) and γ_M. Stores through Set_Loads_21 on OK, values
// as typed. Returns 0 when confirmed and stored, 1 when cancelled (loads unchanged).
int Edit_Loads_21(Loads_Part_21* loads, const Nachweis_Record_21* record);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 21.
extern const Module_Driver kModule_21;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_21();
