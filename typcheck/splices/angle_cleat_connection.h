// Proof type 2, the pinned beam connection with angle cleats ("GELENKIGER TRÄGERANSCHLUSS"): a
// secondary beam (Querträger, QT) is connected to the web of a main beam (Hauptträger, HT) by
// two angle cleats, one on each side of the secondary beam's web. The top flange of the
// secondary beam may be notched so that it fits under the main beam's top flange. The bolts of
// the secondary-beam leg pass through both angles and the secondary beam's web (two shear
// planes); each angle is bolted to the main beam's web through its other leg (one shear plane).
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check (notched beam end, the bolt layout of both legs after DIN 18800-1),
// the output list, the geometry and loads dialogs with the section-series chooser, and the row
// of the module driver.
//
// Units: the record holds lengths in mm, forces in kN and strengths in N/mm²; the check computes
// in cm, kN and kN/cm² and stores back as each field says.
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"
#include "common/steel/profile_file.h"

#pragma pack(push, 1)
// Geometry of the connection.
// Invariant: names are NUL-terminated within their 17 bytes (as typed, or blank-padded to 16
// characters by Set_Geometry_2); lengths in mm; 0 in e_1q, e_q, e_1h and L_w means "chosen by
// the check", which writes the values it used back; channel_flag is 1 exactly when the
// secondary beam's name begins with "U" or "u" (set on reading and by the geometry dialog).
struct Geometry_Part_2 {
  char ht_name[kProfileNameLength + 1];     // main beam, e.g. "IPE500"
  char qt_name[kProfileNameLength + 1];     // secondary beam
  char angle_name[kProfileNameLength + 1];  // angle section of the cleats, e.g. "L100X10"
  float e_A;   // notch depth at the top of the secondary beam; 0: not notched
  float e_W;   // gap between the notch and the top of the angles
  float e_1q;  // first bolt row of the secondary-beam leg below the top of the angles; 0: 1.5 d_h
  float e_q;   // row pitch of that leg as the last check found it (written back; the bearing
               // checks take the pitch of the layout they try); the geometry dialog resets it to 0
  float e_1h;  // first bolt row of the main-beam leg below the top of the angles; 0: 1.5 d_h
  float L_w;   // length of the angles; 0 or less: as long as the secondary beam allows
  int channel_flag;  // 1: the secondary beam is a channel
};

// Loads. Invariant: gamma_M comes first, as in every component record.
struct Loads_Part_2 {
  float gamma_M;  // partial safety factor of the steel
  float V_d;      // design shear force at the connection, kN (its absolute value is checked)
};

// Values of a beam section as the profile file gives them, cm.
struct Section_Values_2 {
  float h;  // height
  float b;  // flange width
  float t;  // flange thickness
  float s;  // web thickness
  float r;  // root radius
};

// Results of the design check.
// Invariant: written only by Nachweis_2 (cleared on entry, so a run that stops early leaves
// zeros behind what it reached); lengths in mm unless stated, forces in kN.
struct Results_Part_2 {
  int columns;              // n_x, bolt columns of the secondary-beam leg (1 or 2)
  int rows;                 // n_z, bolt rows of the secondary-beam leg
  int bolts;                // n = n_x n_z
  int main_rows;            // n_H, bolt rows in each main-beam leg
  int qt_code;              // governs a bolt of the QT leg: 0 shear, 1 bearing QT web, 2 angles
  int ht_code;              // the same for the HT leg: 0 shear, 1 bearing HT web, 2 angle
  int height_flag;          // 1: the angle length was cut to the main beam's clear web
  float moment;             // eccentric moment M of the QT leg, kNcm
  float beta;               // rotation parameter β of the main-beam bolt rows, 1/cm
  float qt_utilisation;     // F / R, or -1 when R is below 0.01 kN
  float shear_two_planes;   // V_a,R,d of one bolt in two shear planes
  float bearing_qt_web;     // V_l,R,d in the secondary beam's web
  float bearing_angles;     // V_l,R,d in both angle legs together
  float qt_resistance;      // R, governing resistance of one bolt of the QT leg
  float qt_force;           // F, largest bolt force of the QT leg
  float ht_force;           // R_H u_H, the main-beam leg's force per bolt
  int main_bolts;           // 2 n_H, the bolts of both main-beam legs
  float ht_utilisation;     // u_H = (V / 2) / ΣV, or kFailedUtilisation without resistance
  float angle_length;       // L_a used by the check
  float V;                  // |V_d|
  float V_R;                // shear resistance of the (notched) beam end
  float e_x;                // pitch of the two bolt columns (0: one column)
  float w_1;                // gauge line of the angle's secondary-beam leg
  float e_1;                // first bolt row of the QT leg
  float e;                  // pitch of its bolt rows (0: one row)
  float qt_resistance_copy; // R again
  float ht_resistance;      // R_H, governing resistance of one bolt of the HT leg
  float ht_resistance_two;  // 2 R_H
  float max_utilisation;    // largest of the notched-beam, QT-leg and HT-leg utilisations
  float angle_length_cm;    // L_a cut to whole centimetres, cm
  float main_pitch;         // pitch of the main-beam bolt rows (0: one row)
  float contact_area;       // required contact area, cm²
  Section_Values_2 ht_values;  // main beam
  Section_Values_2 qt_values;  // secondary beam
};

// The component record of proof type 2. Invariant: byte-packed, fixed layout; only the first
// four parts go to the input file; material entry1 is the main beam, entry2 the secondary beam,
// entry3 the angles.
struct Nachweis_Record_2 {
  Geometry_Part_2 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_2 loads;
  Results_Part_2 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_2) == 3 * 17 + 6 * 4 + 4);
static_assert(sizeof(Results_Part_2) == 168);
static_assert(sizeof(Nachweis_Record_2) == 79 + 212 + 54 + 8 + 168,
              "Nachweis_Record_2 is 521 bytes");

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_2 g_nachweis_record_2;
extern const Nachweis_Record_2 kDefault_Nachweis_Record_2;

// --- record and input file ------------------------------------------------------------------

// Copies the three names blank-padded to 16 characters (Pad_Name_16, longer names cut to 16)
// and stores the six lengths (mm) in this order; the channel flag is not touched. Returns
// Check_Geometry_2 of the result.
int Set_Geometry_2(Nachweis_Record_2* record, const char* ht_name, const char* qt_name,
                   const char* angle_name, float e_A, float e_W, float e_1q, float e_q, float e_1h,
                   float L_w);
// 0 when every length is a finite number and no name holds the closing guillemet (which would
// end the name early in the input file), else 1. Ranges are tested by the check.
int Check_Geometry_2(const Geometry_Part_2* geometry);
// Writes the three names "«%s»\n" (main beam, secondary beam, angle), then
// " %f %f\n %f %f %f %f\n" (e_A, e_W; e_1q, e_q, e_1h, L_w). Returns 0, or 102 after the
// "Schreibfehler !!!" box.
int Write_Geometry_2(FILE* file, const Nachweis_Record_2* record);
// Reads the three names (" «%16[^»]»", at most 16 characters each; the channel flag follows the
// secondary beam's first character) and the six lengths. Returns 0; 101 after the
// "Lesefehler !!!" box when a name or one of the lengths cannot be read (what was read stays);
// 103 after the "Datenfehler !!!" box when Check_Geometry_2 fails.
int Read_Geometry_2(FILE* file, Nachweis_Record_2* record);

// Stores γ_M and V_d (kN) and returns Check_Loads_2.
int Set_Loads_2(Loads_Part_2* loads, float gamma_M, float V_d);
// 0 when both values are finite numbers, else 1. (Ranges are tested by the check.)
int Check_Loads_2(const Loads_Part_2* loads);
// Writes "%.2f %.2f\n" (γ_M, V_d). Returns 0, or 102 after the "Schreibfehler !!!" box.
int Write_Loads_2(FILE* file, const Loads_Part_2* loads);
// Reads two numbers. Returns 0; 101 after the "Lesefehler !!!" box when two cannot be read;
// 103 after the "Datenfehler !!!" box when Check_Loads_2 fails.
int Read_Loads_2(FILE* file, Loads_Part_2* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails (the rest is not done).
int Check_Record_2(Nachweis_Record_2* record);
// Writes geometry, material part, bolt part and loads in this order. Returns 0, or 102 after
// the failing part has shown its "Schreibfehler !!!" box (the file is left as far as written).
int Write_Record_2(FILE* file, const Nachweis_Record_2* record);
// Reads geometry, material part, bolt part and loads in this order. Returns 0; 101 when a part
// fails (the part has shown its own box; what was read stays); 103 after the "Datenfehler !!!"
// box when the whole record then fails Check_Record_2.
int Read_Record_2(FILE* file, Nachweis_Record_2* record);

// --- design check -----------------------------------------------------------------------------

// Most bolt rows in one main-beam leg.
constexpr int kMaxMainRows_2 = 6;

// Nachweis_2: design check of the angle-cleat connection after DIN 18800-1.
//   record      in/out  geometry, material (entry1 main beam, entry2 secondary beam, entry3
//                       angles), bolts and loads are read; the result part is cleared and
//                       rewritten; once the secondary-beam leg is designed e_1q and e_q receive
//                       its first row and row pitch, once the main-beam legs are designed e_1h
//                       its first row and L_w the angle length in whole centimetres (mm)
//   error_file  in      open error file for the reasons (null: none written)
//   trace_file  in      accepted, never written (the check switches tracing off)
// Looks the three sections up in the profile database, derives the angle length available below
// the notch, checks the shear resistance of the (notched) beam end, designs the bolts of the
// secondary-beam leg (one or two columns, rows added until the largest bolt force of the
// eccentric group is below its resistance in double shear and bearing) and of the main-beam legs
// (up to 6 rows, each angle carrying V / 2 about the instantaneous centre of its bolt line), and
// the contact area at the main beam's web. The maximum utilisation is the largest of the beam
// end's, the secondary-beam leg's and the main-beam legs'; a main-beam leg without resistance is
// a failed check (kFailedUtilisation).
// Returns 0 when the check ran through; 1 when it was stopped: a yield strength, γ_M or bolt
// value it needs is zero or less, an input is not a number or a distance negative (nothing
// computed); a section is not known or unusable, the shear force is 0, the angle has no gauge
// line, the notch does not fit or the angle length is negative or too short, the beam end
// carries less than V_d, or the bolts do not fit the angle legs (the reasons are error lines).
int Nachweis_2(Nachweis_Record_2* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page, and the results or the problem report.
// Returns 0 when the list was written; 1 when it could not be opened (nothing else done) or a
// write to it failed.
int Write_OLI_2(Nachweis_Record_2* record);
// The driver's entry: Write_OLI_2 (the name is not used; the list's name is the file prefix's).
int Make_OLI_2(Nachweis_Record_2* record, const char* name);
// The data page beside the sketch: sections, notch, angle and the load, and the warning when
// the angles were cut to the main beam's web. user_data is the Nachweis_Record_2. Returns 0, or
// 1 when a write failed.
int Write_OLI_Data_Page_2(FILE* file, void* user_data);
// The results: materials, notched beam end, both angle legs and the verdict. Nothing is written
// without a file. Returns 0, or 1 without a file or when a write failed.
int Write_OLI_Results_2(FILE* file, const Nachweis_Record_2* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE": the three section names (the angle chosen in the profile
// manager, the beams in the series chooser or typed), the notch, the gap and the three lengths
// the check may choose, beside a picture of the connection that follows the kind of secondary
// beam. A typed secondary-beam name must be a size of the chooser's series; otherwise it is
// refused with a message and the last accepted name comes back. OK stores the channel flag and
// calls Set_Geometry_2 with e_q = 0. Returns 0 when confirmed and stored, 1 when cancelled
// (record unchanged).
int Edit_Geometry_2(Nachweis_Record_2* record);
// The loads sheet "BELASTUNG": V_d and γ_M, stored through Set_Loads_2 on OK. Returns 0 when
// confirmed and stored, 1 when cancelled (loads unchanged).
int Edit_Loads_2(Loads_Part_2* loads);
// The section-series chooser "Profilauswahl": the series HE…A, HE…AA, HE…B, HE…M, IPE, IPEa,
// IPEo, IPEv and, when channels_allowed is 1, U, each with its size list. *family and
// *size_index come in as Parse_Rolled_Profile_Name gives them for the current name and preselect
// the series and size. On OK with a series and a size chosen, composes the name
// (Compose_Rolled_Profile_Name) into name[kProfileNameLength + 1] and writes the family and the
// index; OK without a size keeps the sheet open with a message. Returns 0 after a choice; 1
// after Cancel or OK without a series chosen (the arguments unchanged).
int Select_Profile_Series(char* name, int* family, int* size_index, int channels_allowed);

// --- driver -----------------------------------------------------------------------------------

// The picture of the toolbar screen: "TRMO_002a" for a channel as secondary beam, else
// "TRMO_002".
const char* Picture_Of_Nachweis_2(const Nachweis_Record_2* record);
// The row of the module driver for proof type 2.
extern const Module_Driver kModule_2;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_2();
