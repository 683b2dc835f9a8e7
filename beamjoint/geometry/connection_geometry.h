// The geometry of the secondary-beam connection in the elevation seen along the main beam, and
// the fixed list of geometric and collision rules run on it after every change of the data.
//
// Coordinates in mm: x across the main beam, 0 on its web centre line, negative to the left;
// y downward from the top edge of the main beam. Findings go into the program's one
// Geometry_Message_List: errors below 1000, warnings from 1000.
#pragma once

#include "beamjoint/record/beamjoint_record.h"
#include "weldjoint/drawing/drawing_colours.h"

constexpr int kBoltRowMax_16 = 64;  // bolts of the vertical row kept in the model for drawing

// One side of the connection (left shown in the comments; the right mirrors every x).
// Invariant: the beam quantities hold only when beam_valid, the element quantities only when
// element_valid (which implies beam_valid).
struct Side_Geometry_16 {
  int present;        // the arrangement has this side
  int beam_valid;
  int element_valid;
  int notch_type;     // effective notch type (0 for fin plates)
  double t, r;        // flange thickness and root radius of the secondary beam
  double x_E;         // end line of the beam
  double x_N;         // notch corner (x_E without notch)
  double y_T;         // top of the beam
  double y_C;         // cut top (y_T without notch)
  double y_B;         // bottom
  double y_D;         // cut bottom (y_B without bottom notch)
  double x_web;       // web face of the main beam on this side
  double x_F;         // far end of the element
  double x_thick;     // angles: thickness line of the leg on the main beam
  double y_A;         // top of the element
  double y_Z;         // bottom of the element
};

// The model of one pass. Invariant: nothing but main_valid holds when main_valid is 0.
struct Connection_Geometry_16 {
  int main_valid;
  int base_type;
  double h, b, t, s, r;   // main beam
  Side_Geometry_16 left;
  Side_Geometry_16 right;
  double d;               // bolt diameter
  double d_L;             // hole diameter d + clearance
  int bolt_count;         // bolts of the vertical row
  double bolt_y1;         // first bolt
  double bolt_e;          // spacing: bolt i at bolt_y1 + i * bolt_e
  int columns;            // fin-plate bolt columns on the right (0 without a fin-plate grid)
  double column_x1;       // first column
  double column_e;        // column spacing
};

// The model of the last pass, read by the drawing.
extern Connection_Geometry_16 Connection_Geometry;

// Level of bolt i of the vertical row (i from 0).
inline double Bolt_Level_16(const Connection_Geometry_16& g, double i) {
  return g.bolt_y1 + i * g.bolt_e;
}

// The geometry pass without drawing: empties Geometry_Message_List, builds *model from *record
// and *bolts (d and clearance), records every violated rule in the fixed order of the rules,
// and sets record->geometry_valid to 1 when no error (below 1000) was recorded, also none that
// no longer fitted into the list, else 0. Messages 1 and 2 (main beam unusable) end the pass.
// Reads the typified header of the record's own result part (base type 2: the right end plate
// exists only with typ_rows >= 1; its height is typ_height). Without a right side the fin-plate
// rules and the fin-plate bolt grid are skipped, and the gap rules are run only when the
// arrangement has a right side. A bolt reference outside 0..2 counts as 0.
void Check_Connection_Geometry_16(Nachweis_Record_16* record, const Bolt_Part* bolts,
                                  Connection_Geometry_16* model);

// The pass of the program: the drawing prepared (the screen rectangle cleared), then
// Check_Connection_Geometry_16 into Connection_Geometry, then the scaled drawing of the model
// into the rectangle (x0, y0, x1, y1, screen pixels), or into the output list while
// Drawing_OLI_File is set (connection_drawing_16.h).
void Check_And_Draw_Geometry_16(Nachweis_Record_16* record, const Bolt_Part* bolts, int x0,
                                int y0, int x1, int y1);
