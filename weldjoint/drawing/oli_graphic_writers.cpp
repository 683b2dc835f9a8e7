// Output-list writers of the scaled weld drawing and the polygon offset.
#include "weldjoint/drawing/oli_graphic_writers.h"

#include <math.h>

#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/frame/weld_record.h"

namespace {

constexpr double kNo_Weld = 0.001;
constexpr double kTiny = 1e-6;
constexpr double kCircle_Turn = 6.28;  // as the screen circles: 6.28 / n a step

bool Weld_Present(int k) { return Weld_Table_Lw(k) > kNo_Weld && Weld_Table_Aw(k) > kNo_Weld; }

void Point(FILE* file, double x, double y) { fprintf(file, " %.2f %.2f\n", x, y); }

void Weld_Area_Head(FILE* file) { fputs(" 21 0\n20 44\n", file); }

// Seam beside a horizontal edge at y_e centred at x_m, on side -1 (above) or +1 (below); it
// keeps a gap of half its drawn thickness s from the edge.
void Seam_Horizontal(FILE* file, double y_e, double x_m, double L, double s, int side) {
  // With y_e = 100, s = 4 and side = -1, ya is 98 and yb is 94: a band 4 thick that starts 2 from
  // the edge and grows away from it.
  const double x1 = x_m - L / 2, x2 = x1 + L, ya = y_e + side * s / 2, yb = ya + side * s;
  fputs("18 5\n", file);
  Point(file, x1, ya);
  Point(file, x2, ya);
  Point(file, x2, yb);
  Point(file, x1, yb);
  Point(file, x1, ya);
}

// Seam beside a vertical edge at x_e centred at y_m, on side -1 (left) or +1 (right).
void Seam_Vertical(FILE* file, double x_e, double y_m, double L, double s, int side) {
  const double xa = x_e + side * s / 2, xb = xa + side * s, y1 = y_m - L / 2, y2 = y1 + L;
  fputs("18 5\n", file);
  Point(file, xa, y1);
  Point(file, xa, y2);
  Point(file, xb, y2);
  Point(file, xb, y1);
  Point(file, xa, y1);
}

// Welds 1 to `last` (5 or 8) of the I layout; the web seams centred at y_web.
void Seams_Of_I_Layout(FILE* file, const Outline_X x, const Outline_Y y, double y_web, double s_v, double s_h,
                       int last) {
  // Written before the presence tests, so the head lines appear even when no weld follows.
  Weld_Area_Head(file);
  struct Seam {
    bool vertical;
    double edge, centre;
    int side;
  };
  // Row 0 is an empty placeholder so that the index equals the weld number. The whole table is
  // evaluated even when `last` is 5, so y[4] must be readable for a T section too.
  const Seam seams[9] = {{},
                         {false, y[0], (x[0] + x[5]) / 2, -1},
                         {false, y[1], (x[0] + x[1]) / 2, +1},
                         {false, y[1], (x[5] + x[4]) / 2, +1},
                         {true, x[2], y_web, -1},
                         {true, x[3], y_web, +1},
                         {false, y[4], (x[0] + x[1]) / 2, -1},
                         {false, y[4], (x[5] + x[4]) / 2, -1},
                         {false, y[5], (x[0] + x[5]) / 2, +1}};
  for (int k = 1; k <= last; ++k) {
    if (!Weld_Present(k)) continue;
    const Seam& seam = seams[k];
    if (seam.vertical) Seam_Vertical(file, seam.edge, seam.centre, Weld_Table_Lw(k), s_v, seam.side);
    else Seam_Horizontal(file, seam.edge, seam.centre, Weld_Table_Lw(k), s_h, seam.side);
  }
}

// The outline values f * X and f * (Y - y0).
void Scaled_Outline(const Outline_X X, const Outline_Y Y, double y0, double f, double* x, double* y) {
  for (int i = 0; i < 6; ++i) {
    x[i] = f * X[i];
    y[i] = f * (Y[i] - y0);
  }
}

}  // namespace

void Write_OLI_Weld_Seams_I(FILE* file, const Outline_X x, const Outline_Y y, double s_v, double s_h) {
  Seams_Of_I_Layout(file, x, y, (y[1] + y[4]) / 2, s_v, s_h, 8);
}

void Write_OLI_Weld_Seams_T(FILE* file, const Outline_X x, const Outline_Y y, double s_v, double s_h) {
  Seams_Of_I_Layout(file, x, y, (y[2] + y[5]) / 2, s_v, s_h, 5);
}

void Write_OLI_Weld_Seam_Rect(FILE* file, int weld, double x1, double y1, double x2, double y2, double s, double g,
                              int orientation) {
  Weld_Area_Head(file);
  // The range is tested first, so the weld tables are not asked for a number outside 1 to
  // kWelds_27.
  if (weld < 1 || weld > kWelds_27 || !Weld_Present(weld)) return;
  fputs("18 5\n", file);
  if (orientation == 1) {
    Point(file, x1, y1 - g);
    Point(file, x2, y2 - g);
    Point(file, x2, y2 - g - s);
    Point(file, x1, y1 - g - s);
    Point(file, x1, y1 - g);
  } else {
    Point(file, x1 - g, y1);
    Point(file, x2 - g, y2);
    Point(file, x2 - g - s, y2);
    Point(file, x1 - g - s, y1);
    Point(file, x1 - g, y1);
  }
}

void Write_OLI_Weld_Seam(FILE* file, double L, int mode, double x1, double x2, double y1, double y2, double s,
                         double d) {
  Weld_Area_Head(file);
  fputs("18 5\n", file);
  // The thickness takes the sign of the gap so that the band grows away from the edge: d = -3 and
  // s = 4 cover the offsets -3 to -7.
  const double t = (d < 0.0 ? -1.0 : 1.0) * s;
  const double dx = x2 - x1, dy = y2 - y1, l = 0.9 * L;
  if (mode == 0) {
    // Only y1 counts here, and only x1 in the next branch; L has no influence on either.
    Point(file, x1, y1 + d);
    Point(file, x2, y1 + d);
    Point(file, x2, y1 + d + t);
    Point(file, x1, y1 + d + t);
    Point(file, x1, y1 + d);
  } else if (mode == 1) {
    Point(file, x1 + d, y1);
    Point(file, x1 + d, y2);
    Point(file, x1 + d + t, y2);
    Point(file, x1 + d + t, y1);
    Point(file, x1 + d, y1);
  } else if (mode == -1) {
    // an edge without extent along x gets no slope rather than a division by zero
    const double x0 = x1 + (dx - l) / 2, k = dx != 0.0 ? l * dy / dx : 0.0, y0 = y1 + (dy - k) / 2;
    // An edge from (0, 0) to (100, 20) with L = 100 gives l = 90, k = 18 and the start (5, 1), so
    // the shortened band keeps the slope and leaves equal margins at both ends.
    Point(file, x0, y0 + d);
    Point(file, x0 + l, y0 + k + d);
    Point(file, x0 + l, y0 + k + d + t);
    Point(file, x0, y0 + d + t);
    Point(file, x0, y0 + d);
  } else {
    const double k = dy != 0.0 ? l * dx / dy : 0.0, x0 = x1 + (dx - k) / 2, y0 = y1 + (dy - l) / 2;
    Point(file, x0 + d, y0);
    Point(file, x0 + k + d, y0 + l);
    Point(file, x0 + k + d + t, y0 + l);
    Point(file, x0 + d + t, y0);
    Point(file, x0 + d, y0);
  }
}

void Write_OLI_Outline_I(FILE* file, const Outline_X X, const Outline_Y Y, double c, double y0, double f) {
  double x[6], y[6];
  Scaled_Outline(X, Y, y0, f, x, y);
  // c is applied to values already scaled, so it must come in output units. Between (40, 10) and
  // (50, 20) a c of 7 gives the corner (47, 13).
  fputs(" 21 1\n 4 3\n18 20\n", file);
  // the root fillets as corners cut by c
  const double p[20][2] = {{x[0], y[0]},         {x[0], y[1]},         {x[1], y[1]}, {x[1] + c, y[2] - c},
                           {x[2], y[2]},         {x[2], y[3]},         {x[1] + c, y[3] + c}, {x[1], y[4]},
                           {x[0], y[4]},         {x[0], y[5]},         {x[5], y[5]}, {x[5], y[4]},
                           {x[4], y[4]},         {x[4] - c, y[3] + c}, {x[3], y[3]}, {x[3], y[2]},
                           {x[4] - c, y[2] - c}, {x[4], y[1]},         {x[5], y[1]}, {x[5], y[0]}};
  // The points run down the left side and back up the right. Their number must match the "18 20"
  // line; unlike in the seams, the first point is not repeated.
  for (const auto& point : p) Point(file, point[0], point[1]);
}

void Write_OLI_Outline_T(FILE* file, const Outline_X X, const Outline_Y Y, double c, double y0, double f) {
  double x[6], y[6];
  Scaled_Outline(X, Y, y0, f, x, y);
  fputs(" 21 1\n 4 3\n18 12\n", file);
  const double p[12][2] = {{x[0], y[0]}, {x[0], y[1]}, {x[1], y[1]},         {x[1] + c, y[2] - c},
                           {x[2], y[2]}, {x[2], y[5]}, {x[3], y[5]},         {x[3], y[2]},
                           {x[4] - c, y[2] - c}, {x[4], y[1]}, {x[5], y[1]}, {x[5], y[0]}};
  for (const auto& point : p) Point(file, point[0], point[1]);
}

void Write_OLI_Rectangle(FILE* file, const Outline_X X, const Outline_Y Y, double, double y0, double f) {
  fputs(" 21 1\n20 58\n20 42\n18 4\n", file);
  Point(file, f * X[0], f * (Y[0] - y0));
  Point(file, f * X[0], f * (Y[5] - y0));
  Point(file, f * X[5], f * (Y[5] - y0));
  Point(file, f * X[5], f * (Y[0] - y0));
}

void Write_OLI_Weld_Polygon(FILE* file, int circle, int hole, double* ox, double* oy, double* hx, double* hy, int n,
                            double f, double e, int band) {
  constexpr int kMax_Points = 256;
  // A refusal writes nothing. The upper limit is the size of bx and by below; the hole arrays are
  // required even without a hole because they are scaled in any case.
  if (n < 1 || n > kMax_Points || ox == nullptr || oy == nullptr || hx == nullptr || hy == nullptr) return;
  // 1. radii and centre of a circle
  double R = 0.0, R_i = 0.0, cx = 0.0, cy = 0.0;
  if (n >= 3) {
    // Radii and centre must be taken before the circle loop overwrites the points that hold them.
    // oy = 0, 10, 100 gives R = 100 and R_i = 90.
    R = oy[2] - oy[0];
    R_i = oy[2] - oy[1];
  }
  if (circle == 1) {
    cx = ox[0] + R;
    cy = oy[0] + R;
    // 2. the circles about the origin
    for (int j = 1; j <= n; ++j) {
      const double angle = j * kCircle_Turn / n;
      ox[j - 1] = R * cos(angle);
      oy[j - 1] = R * sin(angle);
      hx[j - 1] = R_i * cos(angle);
      hy[j - 1] = R_i * sin(angle);
    }
  }
  // 3. scale
  for (int i = 0; i < n; ++i) {
    ox[i] *= f;
    oy[i] *= f;
    hx[i] *= f;
    hy[i] *= f;
  }
  // Circle points lie about the origin, so their centre is scaled separately and added on writing;
  // for other shapes it stays zero.
  const double sx = f * cx, sy = f * cy;
  // 4. the band: the outline offset, whatever the offset reports
  if (band != 0) {
    const double distance = circle == 1 && hole == 1 ? (R - R_i) * 0.25 : e;
    double bx[kMax_Points], by[kMax_Points];
    // The status can be ignored because the input is copied before any check, so bx and by hold
    // all n points even after a failure.
    polyverg_d(n, ox, oy, distance, bx, by);
    fprintf(file, " 21 0\n20 58\n20 44\n18 %d\n", n);
    for (int i = 0; i < n; ++i) Point(file, bx[i] + sx, by[i] + sy);
  }
  // 5. the section, 6. its hole
  fprintf(file, " 21 1\n20 42\n18 %d\n", n);
  for (int i = 0; i < n; ++i) Point(file, ox[i] + sx, oy[i] + sy);
  fputs("20 0\n", file);
  if (hole == 1) {
    fprintf(file, "18 %d\n", n);
    for (int i = 0; i < n; ++i) Point(file, hx[i] + sx, hy[i] + sy);
  }
}

// The order of the points decides the direction: for the square (0, 0), (10, 0), (10, 10), (0, 10)
// and a = 1 the first corner goes to (-1, -1), outward; the reverse order moves it inward. rx and
// ry must not share storage with x and y, because each corner reads its neighbours from the
// unmoved input.
int Offset_Polygon(int n, const double* x, const double* y, double a, double* rx, double* ry, bool messages) {
  auto fail = [&](int status, const char* text) {
    if (messages) PrintMessage_(text);
    return status;
  };
  // 1. the copy
  for (int i = 0; i < n; ++i) {
    rx[i] = x[i];
    ry[i] = y[i];
  }
  if (n < 3) return fail(1, "Fehler polyverg_d 1");
  for (int i = 0; i < n; ++i) {
    // 2. unit vectors of the incoming and the outgoing edge, from the input polygon
    const int before = (i + n - 1) % n, after = (i + 1) % n;
    double e1x = x[i] - x[before], e1y = y[i] - y[before];
    double e2x = x[after] - x[i], e2y = y[after] - y[i];
    const double l1 = sqrt(e1x * e1x + e1y * e1y), l2 = sqrt(e2x * e2x + e2y * e2y);
    // A last point that repeats the first is caught here at i = 0, before anything has moved.
    // Other duplicates are met first as an outgoing edge, by the next test.
    if (l1 < kTiny) return fail(2, "Fehler polyverg_d 2_1");
    if (l2 < kTiny) {
      char text[64];
      snprintf(text, sizeof text, "Fehler polyverg_d 2_2, NP= %d", n);
      return fail(2, text);
    }
    e1x /= l1;
    e1y /= l1;
    e2x /= l2;
    e2y /= l2;
    // 3. turning back on itself
    if (fabs(e1x * e2x + e1y * e2y + 1.0) < kTiny && fabs(e1y * e2x - e2y * e1x) < kTiny) return 3;
    // 4. the bisector of the two edge normals; the mitre length a / c along it
    double bx = e1y + e2y, by = -e1x - e2x;
    const double lb = sqrt(bx * bx + by * by);
    if (lb < kTiny) return fail(-1, "Fehler polyverg_d -1");
    bx /= lb;
    by /= lb;
    // c is the cosine of half the turning angle: at a right angle it is 0.707, so the corner moves
    // 1.414 * a. Sharper turns give longer mitres.
    const double c = e1y * bx - e1x * by;
    if (fabs(c) < kTiny) return fail(-1, "Fehler polyverg_d -1");
    rx[i] = x[i] + a / c * bx;
    ry[i] = y[i] + a / c * by;
  }
  return 0;
}

int polyverg_d(int n, const double* x, const double* y, double a, double* rx, double* ry) {
  return Offset_Polygon(n, x, y, a, rx, ry, true);
}
