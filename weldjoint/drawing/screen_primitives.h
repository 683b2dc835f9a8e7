// The screen primitives of the scaled weld drawing: the weld symbol of three short lines beside
// an edge, the hatched section area with its outline, the red rings of a circular weld and the
// pixel offset of a polygon. Coordinates are screen pixels, x to the right, y downwards; a real
// value becomes a pixel by truncation toward zero unless a routine says otherwise.
#pragma once

#include <math.h>

// A real screen coordinate as a pixel, truncated toward zero. A value beyond ±kPixel_Limit (a
// profile of 1e38 mm beside one of 10 mm, drawn to the scale of the small one) is held at the
// limit and no number gives 0, so that neither the conversion nor a pixel sum that follows it
// can overflow an int; such a pixel lies far off the screen either way.
constexpr double kPixel_Limit = 16777216.0;  // 2^24
inline int Screen_Pixel(double value) {
  if (!(value == value)) return 0;
  return static_cast<int>(fmin(fmax(value, -kPixel_Limit), kPixel_Limit));
}

// Palette indexes of the colours of the connection drawing.
// Invariant: valid once done is 1; filled on the first drawing of the process and kept.
struct Connection_Drawing_Colours_Table {
  int main_panel;       // 235, 245, 225: background of the main window's drawing
  int dialog_panel;     // 192, 199, 160: background of the geometry dialog's preview
  int profile_fill;     // 166, 202, 240
  int profile_hatch;    // 0, 0, 192
  int plate_fill;       // 95, 136, 175
  int plate_highlight;  // 224, 224, 224
  int weld_red;         // 255, 0, 0
  int done;
};
extern Connection_Drawing_Colours_Table Connection_Drawing_Colours;

// Diagonal hatching with a period of four pixels: one row of 16 pixels a word, in its low 16
// bits, bit 15 leftmost.
extern const int Weld_Hatch_Pattern[16];

// Weld symbol beside a horizontal edge: when L > 0.001 and A > 0.001, three lines from (x0, y)
// to (x0 + L * scale, y) for y = y0 + 2, 3 and 4 pixels on `side` (+1 below, -1 above).
// A weld thickness (mm, only tested), L weld length (mm), scale in pixels per mm.
void Draw_Weld_Lines_Horizontal(double A, double L, double scale, int x0, int y0, int side);
// The same beside a vertical edge: lines from (x, y0) to (x, y0 + L * scale), x = x0 + 2 .. 4 px
// on `side` (+1 right, -1 left).
void Draw_Weld_Lines_Vertical(double A, double L, double scale, int x0, int y0, int side);
// Weld symbol beside the edge (x1, y1)-(x2, y2), L in pixels. mode 1: the edge's copies 3, 4, 5
// px to the side in x; 0: 2, 3, 4 px in y; -1 (shallow edge): 90 % of L measured along x,
// centred on the edge, 2 to 4 px off in y; any other value (steep edge): 90 % of L along y,
// 2 to 4 px off in x. Nothing when L or A is at most 0.001, or when a slanted edge has no extent
// along the axis the length is measured on (the symbol would have no direction).
void Draw_Weld_Lines_Slanted(int mode, double A, double L, int x1, int y1, int x2, int y2, int side);

// The hatched section area with a black outline. circle 1: the arrays are first filled with n
// points on circles about (cx, cy), the outline of radius trunc(D / 2), the hole of that radius
// less the band width w (not below 0). The outline xs, ys (n points) is filled in the profile
// fill colour, hatched in the profile hatch colour and outlined in black; hole 1: the hole hx,
// hy (n points) is filled plain and outlined too. The arrays hold at least n points.
void Draw_Filled_Polygon(int circle, int hole, int* xs, int* ys, int* hx, int* hy, int n, int cx, int cy, int D,
                         int w);

// Three red circles of n points and the radii r + 1, r + 2 and r + 3 about (cx, cy); the work
// arrays hold at least n points.
void Draw_Red_Circle_Rings(int* xs, int* ys, int n, int cx, int cy, int r);

// Offsets the closed polygon of n pixel points by a (both adjacent edges of a corner move by a,
// along the corner's bisector) into rx, ry, rounding half away from zero. The input is copied
// first. Returns 0 done; 1 fewer than 3 points; 2 an edge of zero length; 3 the polygon turns
// back on itself; -1 a corner without bisector. Points moved before a failure stay moved. No
// message is shown.
int Offset_Polygon_Pixels(int n, const int* xs, const int* ys, double a, int* rx, int* ry);

// The line (x1, y1)-(x2, y2) and its copies moved by (dx, dy) and by 2 (dx, dy).
void Draw_Triple_Line(int x1, int y1, int x2, int y2, int dx, int dy);
// count arcs from the angle start to end (radians) of radius r, arc i about (cx - i, cy - i),
// each as 100 segments.
void Draw_Arc_Lines(int count, double start, double end, int cx, int cy, int r);
// Three red closed polygons of the n points, each after moving the first four points outward by
// one pixel (point 1 by (-1, -1), 2 by (-1, +1), 3 by (+1, +1), 4 by (+1, -1)); the caller's
// arrays are changed, the four points end three pixels out. n of at least 4.
void Draw_Red_Polygon_Rings(int* xs, int* ys, int n);
