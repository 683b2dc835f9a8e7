// The scaled drawing of the welded connection, on the screen or, while Drawing_OLI_File is set,
// as the graphic block of the output list. It also leaves the weld geometry of the last drawing
// for the weld check.
#pragma once

#include <stdio.h>

#include "weldjoint/frame/weld_record.h"

// The output list the connection drawings (this one and the secondary-beam drawing) write
// into; null while they draw on the screen.
extern FILE* Drawing_OLI_File;

// The message button of the open geometry sheet of either connection program, -1 while none is
// open; the drawings make it inactive, because every drawing empties the message list.
extern int Message_Button_Handle;

constexpr int kContour_Points_27 = 49;

// The area line of the output-list drawing: the picture's area in cm² times this.
constexpr double kWeld_Drawing_Area_Factor = 1710.0;

// The profile contour of the last drawing in the axes of the weld check (cm): y = -x / 10 and
// z = y / 10 of the drawing's model point (x to the right, y downwards, mm).
// Invariant: pairs from contour_count on are 0; contour_count is 49 for the kinds whose weld
// groups are closed formulas (round tube, flat steel, round steel).
struct Weld_Contour_Table {
  int contour_count;
  double contour_y[kContour_Points_27];
  double contour_z[kContour_Points_27];
};
extern Weld_Contour_Table Weld_Contour;

// Where each weld k = 1..8 lies on the contour: its ends (mm, check axes y = -x, z = y, not
// scaled) and the contour edges it covers, one range for welds that carry V_z (webs) and one for
// those that carry V_y (flanges). Edge i runs from point i to i + 1 (the last back to 0); it
// belongs to a range (first, end) when first <= i < end, or first <= i and end = 0.
// Invariant: slot 0 unused; a range (0, 0) is empty, and at most one range of a weld is set.
struct Weld_Seam_Table_Type {
  int seam_count;
  double seam_start[kWelds_27 + 1][2];
  double seam_end[kWelds_27 + 1][2];
  int vz_edges[kWelds_27 + 1][2];
  int vy_edges[kWelds_27 + 1][2];
};
extern Weld_Seam_Table_Type Weld_Seam_Table;

// Draws the connection of record into the area (x1, y1)-(x2, y2) px, moved by the insets.
// style 1 preview of the geometry dialog, 2 main window and output list; kind 1..8
// (profile_kind + 1); rolled 1 for a profile from the database, found by name. Writes
// layout.h .. layout.r of the record, empties Geometry_Message_List and leaves Weld_Contour and
// Weld_Seam_Table. A record whose picture box has no width or height (the zero record), and a
// kind outside 1..8, give no scale: the screen shows the empty panel, the output list gets no
// graphic block, and the contour is exported as zeros.
void Draw_Weld_Connection(Nachweis_Record_27* record, int x1, int y1, int x2, int y2, int style,
                          int x_inset, int y_inset, int kind, int rolled, const char* name);
