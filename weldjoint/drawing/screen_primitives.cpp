// Screen primitives of the scaled weld drawing.
#include "weldjoint/drawing/screen_primitives.h"

#include <math.h>

#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/oli_graphic_writers.h"

// Draws the weld lines, hatched sections, red rings and arcs of the weld drawing through the px
// calls, with computed positions turned into pixels by Screen_Pixel. The polygon and ring
// functions set their own colours and leave the last one active, whereas the line and arc
// functions draw in whatever colour is current. Generated circles and widened rings are written
// back into the caller's arrays. The pixel offset converts to double, uses the shared polygon
// offset without messages, and rounds the result.
Connection_Drawing_Colours_Table Connection_Drawing_Colours;

const int Weld_Hatch_Pattern[16] = {0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444,
                                    0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444};

namespace {

constexpr double kNo_Weld = 0.001;
constexpr double kCircle_Turn = 6.28;  // the generated circles step by 6.28 / n, not 2 pi / n
constexpr int kMax_Points = 4096;

// The closed outline of n points.
void Draw_Closed_Outline(const int* xs, const int* ys, int n) {
  for (int i = 0; i + 1 < n; ++i) pxLine_(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  if (n > 1) pxLine_(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

// n points on the circle of radius r about (cx, cy) at the angles j * 6.28 / n, j = 1 .. n.
void Circle_Points(int* xs, int* ys, int n, int cx, int cy, double r) {
  for (int j = 1; j <= n; ++j) {
    const double angle = j * kCircle_Turn / n;
    xs[j - 1] = Screen_Pixel(cx + r * cos(angle));
    ys[j - 1] = Screen_Pixel(cy + r * sin(angle));
  }
}

// Half away from zero: 10.5 gives 11, -10.5 gives -11.
int Round_Pixel(double value) { return Screen_Pixel(value > 0.0 ? value + 0.5 : value - 0.5); }

}  // namespace

void Draw_Weld_Lines_Horizontal(double A, double L, double scale, int x0, int y0, int side) {
  // The negated form also turns away a length or thickness that is not a number.
  if (!(L > kNo_Weld && A > kNo_Weld)) return;
  const int x_end = Screen_Pixel(x0 + L * scale);
  // The spacing is in pixels and ignores scale and A: y0 = 100 with side = -1 gives lines at 98,
  // 97 and 96.
  for (int k = 2; k <= 4; ++k) pxLine_(x0, y0 + k * side, x_end, y0 + k * side);
}

void Draw_Weld_Lines_Vertical(double A, double L, double scale, int x0, int y0, int side) {
  if (!(L > kNo_Weld && A > kNo_Weld)) return;
  const int y_end = Screen_Pixel(y0 + L * scale);
  for (int k = 2; k <= 4; ++k) pxLine_(x0 + k * side, y0, x0 + k * side, y_end);
}

void Draw_Weld_Lines_Slanted(int mode, double A, double L, int x1, int y1, int x2, int y2, int side) {
  if (!(L > kNo_Weld && A > kNo_Weld)) return;
  // 0.9 * L is set against pixel differences below, so L must be in pixels here.
  const double dx = x2 - x1, dy = y2 - y1, o = 0.9 * L;
  for (int k = 0; k < 3; ++k) {
    if (mode == 1) {
      pxLine_(x1 + (k + 3) * side, y1, x2 + (k + 3) * side, y2);
    } else if (mode == 0) {
      pxLine_(x1, y1 + (k + 2) * side, x2, y2 + (k + 2) * side);
    } else if (mode == -1) {
      if (dx == 0.0) return;
      // With dx = 100, dy = 20 and L = 100, o is 90 and u is 18; the line starts 5 right of x1 and
      // 1 below y1, before the side offset.
      const int u = Screen_Pixel(o * dy / dx);
      const int t = x1 + Screen_Pixel((dx - o) * 0.5);
      const int v = y1 + Screen_Pixel(0.5 * (dy - u));
      pxLine_(t, v + (k + 2) * side, Screen_Pixel(o + t), v + u + (k + 2) * side);
    } else {
      if (dy == 0.0) return;
      const int u = Screen_Pixel(o * dx / dy);
      const int t = x1 + Screen_Pixel(0.5 * (dx - u));
      // Here v is a distance from y1, whereas in the branch above it already includes y1.
      const int v = Screen_Pixel((dy - o) * 0.5);
      pxLine_(t + (k + 2) * side, y1 + v, t + u + (k + 2) * side, y1 + Screen_Pixel(o + v));
    }
  }
}

void Draw_Filled_Polygon(int circle, int hole, int* xs, int* ys, int* hx, int* hy, int n, int cx, int cy, int D,
                         int w) {
  if (xs == nullptr || ys == nullptr || n < 1 || n > kMax_Points) return;
  // 1. radii of a circle: the band width never makes the hole negative
  const int r = Screen_Pixel(0.5 * D);
  // D = 100 and w = 8 give r = 50 and g = 42. With w = 60 the difference is negative and the hole
  // takes the full radius 50.
  int g = r - w;
  if (g < 0) g = r;
  // 2. the generated circle
  if (circle == 1) {
    Circle_Points(xs, ys, n, cx, cy, r);
    if (hx != nullptr && hy != nullptr) Circle_Points(hx, hy, n, cx, cy, g);
  }
  // 3. filled, then hatched
  pxFgc_(Connection_Drawing_Colours.profile_fill);
  pxFill_(n, xs, ys);
  pxFgc_(Connection_Drawing_Colours.profile_hatch);
  pxSUFA_(Weld_Hatch_Pattern);
  pxFill_(n, xs, ys);
  // The pattern has to be reset before the hole is drawn, because its fill is meant to be plain
  // and covers the hatch.
  pxSFA_(0);
  // 4. the outline
  pxFgc_(_BLACK_CI);
  Draw_Closed_Outline(xs, ys, n);
  // 5. the hole of a hollow section: plain fill and its own outline
  if (hole == 1 && hx != nullptr && hy != nullptr) {
    pxFgc_(Connection_Drawing_Colours.profile_fill);
    pxFill_(n, hx, hy);
    pxFgc_(_BLACK_CI);
    Draw_Closed_Outline(hx, hy, n);
  }
}

void Draw_Red_Circle_Rings(int* xs, int* ys, int n, int cx, int cy, int r) {
  if (xs == nullptr || ys == nullptr || n < 1 || n > kMax_Points) return;
  pxFgc_(_RED_CI);
  for (int ring = 1; ring <= 3; ++ring) {
    // Each ring is computed afresh from r, so r = 20 gives 21, 22 and 23, and the arrays end up
    // holding the outermost ring.
    Circle_Points(xs, ys, n, cx, cy, r + ring);
    Draw_Closed_Outline(xs, ys, n);
  }
}

int Offset_Polygon_Pixels(int n, const int* xs, const int* ys, double a, int* rx, int* ry) {
  // the drawing's polygons have at most 49 points; a longer one is refused like a short one
  constexpr int kMax_Offset_Points = 256;
  // This refusal leaves rx and ry untouched, while 0 to 2 points also return 1 but come back as a
  // copy.
  if (n < 0 || n > kMax_Offset_Points) return 1;
  double x[kMax_Offset_Points] = {}, y[kMax_Offset_Points] = {};
  double ox[kMax_Offset_Points], oy[kMax_Offset_Points];
  for (int i = 0; i < n; ++i) {
    x[i] = xs[i];
    y[i] = ys[i];
  }
  const int status = Offset_Polygon(n, x, y, a, ox, oy, false);
  for (int i = 0; i < n; ++i) {
    // Results are stored whatever the status, so after a failure the corners not yet moved keep
    // their input position.
    rx[i] = Round_Pixel(ox[i]);
    ry[i] = Round_Pixel(oy[i]);
  }
  return status;
}

void Draw_Triple_Line(int x1, int y1, int x2, int y2, int dx, int dy) {
  for (int k = 0; k < 3; ++k) pxLine_(x1 + k * dx, y1 + k * dy, x2 + k * dx, y2 + k * dy);
}

void Draw_Arc_Lines(int count, double start, double end, int cx, int cy, int r) {
  const double step = (end - start) * 0.01;
  for (int i = 0; i < count; ++i) {
    // Each further arc keeps its radius and shifts its centre one pixel left and up, which
    // thickens the line.
    const int x0 = cx - i, y0 = cy - i;
    for (int j = 0; j < 100; ++j) {
      const double a = start + j * step, b = a + step;
      pxLine_(Screen_Pixel(x0 + r * cos(a)), Screen_Pixel(y0 + r * sin(a)), Screen_Pixel(x0 + r * cos(b)),
              Screen_Pixel(y0 + r * sin(b)));
    }
  }
}

void Draw_Red_Polygon_Rings(int* xs, int* ys, int n) {
  if (xs == nullptr || ys == nullptr || n < 4 || n > kMax_Points) return;
  static constexpr int kOut[4][2] = {{-1, -1}, {-1, +1}, {+1, +1}, {+1, -1}};
  pxFgc_(_RED_CI);
  for (int ring = 0; ring < 3; ++ring) {
    for (int i = 0; i < 4; ++i) {
      // The moves add up: a corner at (10, 10) goes to (9, 9), (8, 8) and (7, 7). The first four
      // points must run upper left, lower left, lower right, upper right to move outward; later
      // points stay put.
      xs[i] += kOut[i][0];
      ys[i] += kOut[i][1];
    }
    Draw_Closed_Outline(xs, ys, n);
  }
}
