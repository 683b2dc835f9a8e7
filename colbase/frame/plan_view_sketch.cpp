// The plan-view sketch of the column-base sheet.
#include "colbase/frame/plan_view_sketch.h"

#include <cmath>
#include <cstdio>

#include "platform/zorbwin/zorbwin.h"

namespace {

const double kPi = 4.0 * atan(1.0);

// The two halves of a checkerboard: together they cover every pixel.
constexpr int kPattern_1[16] = {0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555,
                                0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555};
constexpr int kPattern_2[16] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};

int Pixel(double v) { return static_cast<int>(lround(v)); }

double Middle_X(const Sketch_Area& area) { return (area.left + area.right) / 2.0; }
double Middle_Y(const Sketch_Area& area) { return (area.top + area.bottom) / 2.0; }

// Serves both source types, which share the member names used here. The counts are limited to the
// array sizes before they bound the loops. The caller gets its own copy because drawing turns and
// scales the nodes in place.
template <typename Model>
Sketch_Lines Copy_Lines(const Model& m) {
  Sketch_Lines l{};
  l.line_count = m.line_count < 0 ? 0 : (m.line_count > thinwall::kMax_Flat_Lines ? thinwall::kMax_Flat_Lines : m.line_count);
  l.node_count = m.node_count < 0 ? 0 : (m.node_count > thinwall::kMax_Flat_Nodes ? thinwall::kMax_Flat_Nodes : m.node_count);
  for (int i = 0; i < l.node_count; ++i) l.y[i] = m.y[i], l.z[i] = m.z[i];
  for (int i = 0; i < l.line_count; ++i) l.start_node[i] = m.start_node[i], l.end_node[i] = m.end_node[i], l.t[i] = m.t[i];
  return l;
}

}  // namespace

Sketch_Lines Sketch_Lines_Of(const thinwall::Imported_Section_Store& store) { return Copy_Lines(store); }
Sketch_Lines Sketch_Lines_Of(const Profile_Outline& outline) { return Copy_Lines(outline); }

double Draw_Base_Plate(const Sketch_Area& area, double a, double b) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(a > 0) || !(b > 0)) return 0;
  const double W = area.right - area.left - 40, H = area.bottom - area.top - 40;
  // The smaller ratio makes the plate fit both ways, with at least 20 pixels free on each side. An
  // area of 440 by 340 leaves 400 by 300; a plate of 400 by 600 gives ratios 1 and 0.5, so s is
  // 0.5 and the plate is drawn 200 by 300 pixels.
  const double s = H / b > W / a ? W / a : H / b;
  if (!std::isfinite(s) || s <= 0) return 0;
  const double cx = Middle_X(area), cy = Middle_Y(area);
  const int x1 = Pixel(cx - a * s / 2), x2 = Pixel(cx + a * s / 2);
  const int y1 = Pixel(cy - b * s / 2), y2 = Pixel(cy + b * s / 2);
  pxRect_(x1, y1, x2, y2);
  const int colour = pxQFgc_();
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
  pxFgc_(colour);
  return s;
}

// Scales by 10, turns about the origin, then shifts. With 90 degrees and dx = 5, node (1, 0)
// becomes (10, 0), then (0, 10), then (5, 10). The result overwrites the input, so a second call
// on the same lines would scale and turn them again.
void Turn_Section_Nodes(double dx, double dy, double angle, Sketch_Lines* lines) {
  const double alpha = angle * kPi / 180.0;
  const double c = cos(alpha), s = sin(alpha);
  for (int i = 0; i < lines->node_count; ++i) {
    const double y = lines->y[i] * 10.0, z = lines->z[i] * 10.0;
    lines->y[i] = static_cast<float>(y * c - z * s + dx);
    lines->z[i] = static_cast<float>(y * s + z * c + dy);
  }
  for (int i = 0; i < lines->line_count; ++i) lines->t[i] *= 10.0f;
}

void Draw_Section_Lines(const Sketch_Area& area, int mode, double s, double dx, double dy, double angle,
                        Sketch_Lines* lines) {
  if (!(s > 0) || lines->node_count <= 0) return;
  Turn_Section_Nodes(dx, dy, angle, lines);
  double y_min = lines->y[0], y_max = lines->y[0], z_min = lines->z[0], z_max = lines->z[0];
  for (int i = 1; i < lines->node_count; ++i) {
    y_min = fmin(y_min, lines->y[i]);
    y_max = fmax(y_max, lines->y[i]);
    z_min = fmin(z_min, lines->z[i]);
    z_max = fmax(z_max, lines->z[i]);
  }
  // Subtracting the middle of the turned section cancels the shift already in the nodes, so dx and
  // dy place the centre of its bounding box. With dx = 5 and nodes from 105 to 205 the middle is
  // 155, and the outer node lies at 5 + 205 - 155 = 55.
  const double y_m = (y_min + y_max) / 2, z_m = (z_min + z_max) / 2;
  const double cx = Middle_X(area), cy = Middle_Y(area);
  for (int i = 0; i < lines->line_count; ++i) {
    const int A = lines->start_node[i], E = lines->end_node[i];
    if (A < 0 || A >= lines->node_count || E < 0 || E >= lines->node_count) continue;
    // x is subtracted and y added because the sketch's x' axis points left and its y' axis down.
    const double x1 = cx - (dx + lines->y[A] - y_m) * s, y1 = cy + (dy + lines->z[A] - z_m) * s;
    const double x2 = cx - (dx + lines->y[E] - y_m) * s, y2 = cy + (dy + lines->z[E] - z_m) * s;
    Draw_Thick_Line(x1, y1, x2, y2, lines->t[i] * s, mode);
  }
}

void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int mode) {
  // A nearly vertical line gets its angle directly, which avoids dividing by a difference close to
  // zero. The line's direction does not matter, as the width is laid out equally on both sides:
  // for a horizontal line of width 4, u is 0 and v is 2.
  const double phi = fabs(x2 - x1) >= 1.0e-5 ? atan((y2 - y1) / (x2 - x1)) : kPi / 2;
  const double u = sin(phi) * width / 2, v = cos(phi) * width / 2;
  const int xs[4] = {Pixel(x1 - u), Pixel(x2 - u), Pixel(x2 + u), Pixel(x1 + u)};
  const int ys[4] = {Pixel(y1 + v), Pixel(y2 + v), Pixel(y2 - v), Pixel(y1 - v)};
  if (mode == 1 || mode == 2) pxSUFA_(mode == 1 ? kPattern_1 : kPattern_2);
  pxFill_(4, xs, ys);
  if (mode == 1 || mode == 2) pxSFA_(0);
}

void Draw_Dashed_Thick_Line(double x1, double y1, double x2, double y2, double width) {
  const double length = hypot(x2 - x1, y2 - y1);
  // An infinite length would give the loop below no end.
  if (!std::isfinite(length)) return;
  double n = floor(length / 5.0);
  // An odd number of pieces makes the line begin and end with a dash. Length 52 gives 10, raised
  // to 11: six dashes and five gaps of about 4.7 pixels. Below length 5 the count goes from 0 to
  // 1, so one solid piece is drawn and the division stays defined.
  if (fabs(fmod(n, 2.0)) < 1.0e-5) n += 1.0;
  const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
  for (int k = 0; k < n; k += 2)
    Draw_Thick_Line(x1 + k * dx, y1 + k * dy, x1 + (k + 1) * dx, y1 + (k + 1) * dy, width, 0);
}

void Draw_Anchor_Symbols(const Sketch_Area& area, double s, const Anchor_Record* anchors, int count) {
  if (!(s > 0)) return;
  const double cx = Middle_X(area), cy = Middle_Y(area);
  for (int i = 0; i < count; ++i) {
    const double X = cx - anchors[i].x * s, Y = cy + anchors[i].y * s;
    const double r = s * anchors[i].washer / 2;
    pxCrcl_(Pixel(X), Pixel(Y), Pixel(r));
    // The cross reaches 1.2 radii from the centre, so its ends stand out beyond the washer's
    // circle.
    pxLine_(Pixel(X - 1.2 * r), Pixel(Y), Pixel(X + 1.2 * r), Pixel(Y));
    pxLine_(Pixel(X), Pixel(Y - 1.2 * r), Pixel(X), Pixel(Y + 1.2 * r));
    char number[12];
    snprintf(number, sizeof number, "%d", i + 1);
    pxText_(Pixel(X - 1.2 * r), Pixel(Y - 1.2 * r), number);
  }
}

// The arrows have fixed pixel lengths and do not depend on the plate's scale.
void Draw_Plate_Axes(const Sketch_Area& area) {
  const int cx = Pixel(Middle_X(area)), cy = Pixel(Middle_Y(area));
  pxLine_(cx, cy, cx - 25, cy);
  pxLine_(cx - 25, cy, cx - 17, cy - 4);
  pxLine_(cx - 25, cy, cx - 17, cy + 4);
  pxLine_(cx, cy, cx, cy + 25);
  pxLine_(cx, cy + 25, cx - 4, cy + 17);
  pxLine_(cx, cy + 25, cx + 4, cy + 17);
  pxText_(cx - 40, cy + 3, "x'");
  pxText_(cx - 20, cy + 25, "y'");
}

void Draw_Plan_View(const Sketch_Area& area, const Plan_View& view) {
  // 1. clipping and a white area
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(area.left + 1, area.top + 1, area.right, area.bottom);
  pxFgc_(_WHITE_CI);
  pxRect_(area.left, area.top, area.right, area.bottom);
  // 2. the plate
  static int plate_colour = -1, key_colour = -1;
  // The colour index is looked up on the first drawing and kept in the static variable for later
  // ones.
  if (plate_colour < 0) plate_colour = Nearest_Color_Index_(170, 215, 255);
  if (key_colour < 0) key_colour = Nearest_Color_Index_(128, 0, 128);
  pxFgc_(plate_colour);
  // This scale serves column, key and anchors alike. When the plate has no valid size it is 0 and
  // those are left out, while the axes still appear.
  const double s = Draw_Base_Plate(area, view.a, view.b);
  // 3. to 5. the column in two halves around the shear key
  if (view.column != nullptr) {
    Sketch_Lines column = Sketch_Lines_Of(*view.column);
    pxFgc_(_BLUE_CI);
    // The first checkerboard half goes below the shear key and the second above it, so where they
    // overlap the key stays visible in every other pixel.
    Draw_Section_Lines(area, 1, s, view.dx, view.dy, view.angle, &column);
  }
  if (view.shear_key == 1 && view.key != nullptr) {
    Sketch_Lines key = Sketch_Lines_Of(*view.key);
    pxFgc_(key_colour);
    Draw_Section_Lines(area, 0, s, 0, 0, view.key_angle, &key);
  }
  if (view.column != nullptr) {
    // A fresh copy is needed, since the first pass has already turned and scaled its own.
    Sketch_Lines column = Sketch_Lines_Of(*view.column);
    pxFgc_(_BLUE_CI);
    Draw_Section_Lines(area, 2, s, view.dx, view.dy, view.angle, &column);
  }
  // 6. anchors, 7. axes
  pxFgc_(_BLACK_CI);
  if (view.anchors != nullptr) Draw_Anchor_Symbols(area, s, view.anchors, view.anchor_count);
  Draw_Plate_Axes(area);
  // 8. the viewport as it was
  pxView_(v1, v2, v3, v4);
}
