// The component record of the secondary-beam connection program: the main beam, the left and
// right secondary beams with their connecting elements, notches and gaps, the vertical bolt
// layout, the steel grade, the bolts, the loads and the result part of the designs; its default
// image, its input file and the fill of the main material entry from the five-grade table.
//
// Units: lengths in mm (x across the main beam, y downward from its top edge), shear forces in
// kN, strengths and moduli in N/mm².
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"
#include "beamjoint/record/angle_iw_results_16.h"
#include "beamjoint/record/angle_results_16.h"
#include "beamjoint/record/end_plate_results_16.h"
#include "beamjoint/record/fin_plate_results_16.h"

// Base types of the connection (base_type).
constexpr int kBaseAngles_16 = 0;         // "Winkel geschraubt/geschweißt"
constexpr int kBaseTypifiedAngles_16 = 1; // "Winkel geschraubt/geschraubt"
constexpr int kBaseEndPlate_16 = 2;       // "Stirnplatte"
constexpr int kBaseFinPlate_16 = 3;       // "Fahnenblech"

// Arrangements of the secondary beams (arrangement).
constexpr int kLeftOnly_16 = 1;        // "einseitig links"
constexpr int kRightOnly_16 = 2;       // "einseitig rechts"
constexpr int kSymmetric_16 = 3;       // "beidseitig symm."
constexpr int kUnsymmetric_16 = 4;     // "beidseitig unsymmetrisch"

// Kinds of beams and connecting elements.
constexpr int kBeamRolled_16 = 2;   // "normiertes Profil" from the profile file
constexpr int kBeamWelded_16 = 3;   // "typisierter Querschnitt" by its dimensions
constexpr int kAngleRolled_16 = 1;  // "normiertes Profil"
constexpr int kAngleByDimensions_16 = 2;

constexpr int kNameField_16 = 17;         // 16 characters and the terminator
constexpr int kDisplayNameField_16 = 33;  // 32 characters and the terminator

#pragma pack(push, 1)

// A main or secondary beam (double-T section).
// Invariant: name is upper case, blank-padded, terminated within its field; display_name is
// terminated; r is 0 for a welded section.
struct Beam_Block_16 {
  int32_t found;  // 1 when name was found in the profile file as a double-T section
  int32_t kind;   // kBeamRolled_16 or kBeamWelded_16
  char name[kNameField_16];
  char display_name[kDisplayNameField_16];
  double h;  // height
  double b;  // flange width
  double t;  // flange thickness
  double s;  // web thickness
  double r;  // root radius
};

// The connecting element of one side: an angle cleat, or for base type 3 the fin plate.
// Invariant: the gauges are -1 for an angle given by its dimensions; w_a2 is 0 when leg a has
// one gauge line only.
struct Cleat_Block_16 {
  int32_t found;  // 1 when the angle was found in the profile file
  int32_t kind;   // kAngleRolled_16 or kAngleByDimensions_16
  int32_t n_x;    // fin plate: bolt columns
  char name[kNameField_16];
  char display_name[kDisplayNameField_16];
  double a;     // leg on the secondary-beam web
  double b;     // leg on the main beam
  double s;     // angle thickness
  double w_a1;  // first gauge line of leg a
  double w_a2;  // second gauge line of leg a
  double w_b;   // gauge line of leg b
  double l;     // angle length; fin-plate height h_F
  double b_f;   // fin-plate width b_F
  double t_f;   // fin-plate thickness t_F
  double e_1x;  // fin plate: horizontal edge distance of the first bolt column
  double e_x;   // fin plate: horizontal bolt spacing
};

// Notch of the secondary beam and gap of one side.
// Invariant: type 0 none, 1 top notch with a drilled corner, 2 top and bottom notches with
// drilled corners, 3 top notch with a rounded corner, 4 top and bottom notches rounded.
struct Notch_Block_16 {
  int32_t type;
  double e_o;  // notch depth (the bottom notch has the same)
  double a;    // notch length
  double s;    // gap between main-beam web and beam end; end-plate thickness for base type 2
  double ue;   // from the beam top (or the notch bottom) down to the top of the element
  double h_o;  // top of the secondary beam below the top of the main beam
};

// The vertical bolt row.
struct Bolt_Layout_16 {
  int32_t reference;  // 0 top of main beam, 1 top of the left element, 2 top of the right one
  int32_t n;          // bolts in the row
  double e_1;         // first bolt below the reference edge
  double e;           // spacing
};

// The typified header of the result part, written by the typified designs and read by the
// geometry pass and the drawing. Invariant: typ_rows is 0 when no typified layout is current.
struct Typified_Header_16 {
  int32_t typ_rows;             // bolt rows found (0 none)
  int32_t typ_spare;            // bolt columns of the typified angle cleats
  double typ_first_row;         // first row below the top of the plate or angle
  double typ_pitch;             // row pitch
  double typ_first_gauge;       // first column from the right web face
  double typ_column_spacing;    // column pitch
  double typ_height;            // end-plate height
};

// The result part: never stored in the input file. The result blocks of the designs of the
// four base types follow the header.
struct Result_Part_16 {
  Typified_Header_16 header;
  Angle_Connection_Results angles;   // base type 0
  Angle_IW_Results angle_cleats;     // base type 1
  End_Plate_Results end_plate;       // base type 2
  Fin_Plate_Results fin_plate;       // base type 3
};

// The component. Invariant: the working record starts all zero (no input file yet); the
// default image is copied over it only when an existing input file cannot be read.
struct Nachweis_Record_16 {
  int32_t geometry_valid;  // 1 when the last geometry pass recorded no error
  int32_t base_type;       // kBaseAngles_16 .. kBaseFinPlate_16
  int32_t arrangement;     // kLeftOnly_16 .. kUnsymmetric_16
  Beam_Block_16 main_beam;
  Beam_Block_16 left_beam;
  Beam_Block_16 right_beam;
  Cleat_Block_16 left_cleat;
  Cleat_Block_16 right_cleat;
  Notch_Block_16 left_notch;
  Notch_Block_16 right_notch;
  Bolt_Layout_16 bolt_layout;
  Material_Part material;
  Bolt_Part bolts;
  float gamma_m;  // partial safety factor γ_M
  float v_left;   // design shear force of the left secondary beam, kN, absolute
  float v_right;  // design shear force of the right secondary beam, kN, absolute
  Result_Part_16 results;
};

#pragma pack(pop)

// The built-in defaults: main beam IPEA400, secondary beams I280 (left) and IPEA240 (right),
// angles L150X100X10 and L100X75X11, base type 0 on both sides, bolts M16 5.6, grade 0,
// γ_M 1.1, V_d 150 and 100 kN; result part zero.
extern const Nachweis_Record_16 Default_Record_16;

// Writes the input file: the version line "V:12/2001", then the head, the three beams, the two
// elements, the two notches, the bolt layout, the loads, the bolt line and the material lines,
// reals with two decimals. Reads *record. Returns 0 when every line was written and the stream
// flushed; 102 when any of them failed (the caller reports it; the shared bolt and material
// writers show their own box when their line fails).
int Write_Record_16(FILE* file, const Nachweis_Record_16* record);

// Reads an input file from its current position into *record: the first line (at most 98
// characters) must begin with "V:12/2001", the rest is a stream of items whatever the line
// breaks. Returns 1 when every item was read, 0 at the first failure: a short count, a
// missing, unterminated or over-long quoted name (16 characters for name, 32 for display_name;
// an empty name is read), a real that is not finite (the bolt clearance and the material values
// too: a number beyond the float range reads as an infinity), or a bolt or material part that
// the shared readers refuse. The fields read before a failure stay; the caller then takes the
// defaults. Values are not range-checked here. Shows no box itself. With explicit material entries the main entry
// takes f_y,k (both thicknesses), E and G of the first explicit entry, where saving put them.
int Read_Record_16(FILE* file, Nachweis_Record_16* record);

// 1 when the grade number of the main material entry is outside 0..4, else 0.
int Check_Material5_Entry_16(const Material_Part* material);

// Fills the main entry from the five-grade table row of its grade: f_y,k (t <= 40), f_u,k (into
// the entry's second real), f_y,k (t > 40), E, G and the name. Returns 1 when the check fails
// (nothing changed), else 0.
int Fill_Material5_Entry_16(Material_Part* material);

// The material of a record that holds an old grade number 0..4 (the built-in defaults, a new
// component): fills the main entry from the five-grade table, then stores the grade as the
// input file's reader gives it back (5 for the S235 rows, 7 for S355J0) and keeps the values
// in the first explicit entry, which the file holds, so that a save reopens unchanged.
// Returns 1 (nothing changed) for any other grade, else 0.
int Settle_Five_Grade_Material_16(Material_Part* material);
