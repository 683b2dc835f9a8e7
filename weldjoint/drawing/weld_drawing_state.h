// The working values of one call of Draw_Weld_Connection, shared by the frame and the units of
// the profile kinds (not for other callers).
#pragma once

#include <stdio.h>

#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/screen_primitives.h"

// Invariant: built by the frame before a kind unit is called; the scale fields are valid only
// while `scaled` is set. Model coordinates are mm, x to the right, y downwards, y = 0 the top
// edge of the profile.
struct Weld_Drawing_State {
  Nachweis_Record_27* record;
  FILE* list;  // the output list, null on the screen
  int style, kind, rolled;
  char name[51];  // the profile name, as the lookup left it
  // area after insets and margins (px)
  int x1, y1, x2, y2;
  // profile: h, b, t, s, r and the values of the rolled profile
  double h, b, t, s, r;
  double r2, q, r3;
  int starts_with_1, i_flag;
  // Seam_Length and Seam_Thickness of welds 1..8
  double l[kWelds_27 + 1], a[kWelds_27 + 1];
  int all_round;
  // the local contour and its count; the two working arrays (the inner boundary of a hollow
  // section, n points as well)
  double x[kContour_Points_27], y[kContour_Points_27];
  double wx[kContour_Points_27], wy[kContour_Points_27];
  int n;
  // the picture box, the plate margin and the transforms
  double xmin, xmax, ymin, ymax, dx, dy, aspect, m;
  bool scaled;
  double sc, ox, oy;
  int cx, cy;
  double W, H, u;
};

// Model to screen pixels, truncated toward zero (held within the pixel limit).
inline int Px(const Weld_Drawing_State& d, double x) { return Screen_Pixel(d.cx + d.sc * (x + d.ox)); }
inline int Py(const Weld_Drawing_State& d, double y) { return Screen_Pixel(d.cy + d.sc * (y + d.oy)); }
// Start of a weld of drawn length L (mm) centred between the pixels p and q.
inline int Centred(const Weld_Drawing_State& d, int p, int q, double L) {
  return Screen_Pixel(p / 2.0 + q / 2.0 - L * d.sc / 2.0);
}

// One weld's place in Weld_Seam_Table: the edge range in vz (web) or vy (flange), its ends.
void Set_Weld_Seam(int k, bool web, int first, int end, double y_start, double z_start, double y_end, double z_end);
// The picture box of the kind.
void Set_Picture_Box(Weld_Drawing_State& d, double xmin, double xmax, double ymin, double ymax);
// Whether weld k is labelled: its length and thickness above `threshold`.
inline bool Weld_Shown(const Weld_Drawing_State& d, int k, double threshold) {
  return d.l[k] > threshold && d.a[k] > threshold;
}
// Screen label "awk" (k 0: "aw") at (X, Y) in the direction angle.
void Screen_Label(const Weld_Drawing_State& d, int k, int X, int Y, double angle);
// Output-list label line "49 x y 1.2 0.2 <angle> 0 1 «awk»" (k 0: "aw"); angle is the text of
// the format ("180", "-45", "45.", ...).
void List_Label(const Weld_Drawing_State& d, int k, double x, double y, const char* angle);
// Title of the preview (style 1 only): `text`, or the profile name of the working layout for a
// rolled profile unless the title is fixed for the kind.
void Draw_Title(const Weld_Drawing_State& d, const char* text, bool fixed = false);
// The screen polygon of n points in the contour's order (px, py).
void Screen_Polygon(const Weld_Drawing_State& d, int* xs, int* ys);
// The all-round weld on the screen: the red outlines of the polygon xs, ys offset by each of the
// count distances.
void Draw_Offset_Outlines(int n, const int* xs, const int* ys, const double* offsets, int count);

// The four welds of a box-shaped section (MSH, flat steel) on the screen, with their labels:
// welds 1 and 4 along the top and bottom edge, 2 and 3 along the left and right one, centred on
// the box edges; or the all-round weld of three outlines around xs, ys (n points) and "aw".
void Draw_Box_Welds(const Weld_Drawing_State& d, const int* xs, const int* ys, int left, int right, int top,
                    int bottom);

// The kinds: the contour, box and seam table; the screen picture; the output-list lines.
void Build_I_Section(Weld_Drawing_State& d);
void Screen_I_Section(Weld_Drawing_State& d);
void List_I_Section(Weld_Drawing_State& d);
void Build_MSH_Section(Weld_Drawing_State& d);
void Screen_MSH_Section(Weld_Drawing_State& d);
void List_MSH_Section(Weld_Drawing_State& d);
void Build_U_Section(Weld_Drawing_State& d);
void Screen_U_Section(Weld_Drawing_State& d);
void List_U_Section(Weld_Drawing_State& d);
void Build_T_Section(Weld_Drawing_State& d);
void Screen_T_Section(Weld_Drawing_State& d);
void List_T_Section(Weld_Drawing_State& d);
void Build_Angle_Section(Weld_Drawing_State& d);
void Screen_Angle_Section(Weld_Drawing_State& d);
void List_Angle_Section(Weld_Drawing_State& d);
void Build_Round_Section(Weld_Drawing_State& d);  // tube (kind 6) and round steel (kind 8)
void Screen_Round_Section(Weld_Drawing_State& d);
void List_Round_Section(Weld_Drawing_State& d);
void Build_Flat_Section(Weld_Drawing_State& d);
void Screen_Flat_Section(Weld_Drawing_State& d);
void List_Flat_Section(Weld_Drawing_State& d);

// Offset g of the T section's seams and labels in the output list (mm): 0.1 t when that is at
// least 4 mm, else 4.0 for h above 150 mm and 1.5 below.
double T_List_Offset(double t, double h);
