// The scaled drawing of the secondary-beam connection: the model of the last geometry pass drawn
// on the screen, or written as the graphic block " Maßstäbliche Darstellung" of an output list.
//
// The drawing target is the connection programs' one Drawing_OLI_File
// (weldjoint/drawing/connection_drawing.h): an output-list writer sets it to its open list right
// before Check_And_Draw_Geometry_16 and sets it back to null right after; null means screen.
#pragma once

#include <stdio.h>

#include "beamjoint/geometry/connection_geometry.h"

// The area line of the output-list drawing: the picture's area in cm² times this.
constexpr double kBeam_Drawing_Area_Factor_16 = 1710.0;

// Palette indexes of the drawing. Invariant: valid once done is 1 (the first drawing of the run).
struct Beam_Drawing_Colours_16 {
  int background;      // 235, 245, 225
  int main_face;       // 166, 202, 240
  int main_hatch;      // 0, 0, 192
  int web;             // 96, 160, 192
  int flange_band;     // 63, 127, 192
  int element;         // 128, 192, 192
  int element_light;   // 224, 224, 224
  int shading_dark;    // 79, 112, 144
  int shading_light;   // 95, 136, 175
  int shadow_grey;     // 143, 143, 143
  int shadow_light;    // 192, 199, 160
  int done;
};
extern Beam_Drawing_Colours_16 Beam_Drawing_Colours;

// The extents of the drawing in model mm: the main beam and each valid secondary beam up to its
// drawn end, 200 mm beyond its notch corner or its element's far end, whichever lies farther out.
struct Drawing_Extents_16 {
  double x_min, x_max, y_min, y_max;
};
Drawing_Extents_16 Connection_Extents_16(const Connection_Geometry_16& g);
// The drawn end of one valid secondary beam (x_min side on the left, x_max on the right).
double Drawn_End_16(const Side_Geometry_16& side, bool right);

// Placement on the screen: margins (80/60 px when the rectangle is wider than 500 px, else
// 30/20), the centre of the inner box and the scale k in pixels per mm.
struct Screen_Placement_16 {
  int margin_x, margin_y;
  int x_c, y_c;
  double k;
  double x_mid, y_mid;  // model point drawn at the centre
};
// 0 and the placement; 1 when the inner box or the extents leave no room (nothing drawn).
int Place_On_Screen_16(const Drawing_Extents_16& e, int x0, int y0, int x1, int y1, Screen_Placement_16* p);
// A model point in pixels, each coordinate truncated toward zero.
int Pixel_X_16(const Screen_Placement_16& p, double x);
int Pixel_Y_16(const Screen_Placement_16& p, double y);

// The picture box of the output list: 17 x 6 cm, the side that the proportion of the extents
// exceeds kept.
void Picture_Box_16(const Drawing_Extents_16& e, double* width_cm, double* height_cm);

// Step 1 of the pass: fetches the colours on the first call; on the screen (no drawing target)
// switches the geometry sheet's message button off (when the sheet is open) and clears the
// rectangle inside (x0, y0, x1, y1) by 2 px in the background colour.
void Prepare_Connection_Drawing_16(int x0, int y0, int x1, int y1);

// Step 14: draws the model g of *record into the rectangle, or writes the graphic block into the
// drawing target. Nothing when the main beam failed.
void Draw_Connection_16(const Connection_Geometry_16& g, const Nachweis_Record_16& record, int x0, int y0,
                        int x1, int y1);

// One bolt picture from "screws.bmp" at pixel (x, y): kind 0 the head seen from the side, ending
// at x; 1 washer, nut and bolt end, starting at x; 2 end-on, centred on x. size is the picture's
// height, clamped to 3..21. Other kinds draw nothing.
void Draw_Bolt_Pictures_16(int kind, int size, int x, int y);

// The output-list lines of one bolt symbol of size D at (x, y) model mm into the drawing target
// (kinds as Draw_Bolt_Pictures_16). Other kinds, or no target, write nothing.
void Write_OLI_Bolt_Symbols_16(int kind, double D, double x, double y);

// The connection of *record drawn into the open output list `list` as its graphic block: the
// drawing target set around one geometry pass (which refreshes the message list and
// geometry_valid as every pass does). The output-list writers of the base types call it.
void Write_Connection_Drawing_16(FILE* list, Nachweis_Record_16* record);
