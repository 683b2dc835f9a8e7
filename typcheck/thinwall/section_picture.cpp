// The section picture of the thin-walled stress check beside the toolbar.
#include "typcheck/thinwall/section_picture.h"
#include "typcheck/thinwall/thin_walled_output.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/units.h"
#include "platform/zorbwin/zorbwin.h"

Section_Picture_Map_15 g_section_picture_map_15 = {};

namespace {

constexpr int kRulerBand = 15;  // pixels left for the rulers along the top and the left edge
constexpr double kAxisPixels = 30.0;  // principal axes: 30 pixels behind, 60 ahead of the shear centre
constexpr double kPixelLimit = 1.0e6;  // pixels beyond this are held there (far off the screen)

// Picture state kept between calls. Invariant: the colours are valid once ruler_set is true.
struct Section_Picture_State {
  bool ruler_set;
  int fill_colour;     // the walls, nearest to RGB (96, 160, 192)
  int outline_colour;  // their outlines
};
Section_Picture_State g_state = {};

// A pixel coordinate of a map's value: truncated, held within +-kPixelLimit.
int To_Pixel(double value) {
  if (!(value < kPixelLimit)) return static_cast<int>(kPixelLimit);  // also NaN
  if (value < -kPixelLimit) return static_cast<int>(-kPixelLimit);
  return static_cast<int>(value);
}

// The ball's masks, 7 x 7, one byte a row: the ring, the face, its shade, the lit side and the
// highlight, drawn in this order.
constexpr unsigned char kMarkerRing[7] = {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38};
constexpr unsigned char kMarkerFace[7] = {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00};
constexpr unsigned char kMarkerShade[7] = {0x00, 0x00, 0x04, 0x04, 0x0C, 0x18, 0x00};
constexpr unsigned char kMarkerLit[7] = {0x00, 0x30, 0x60, 0x40, 0x00, 0x00, 0x00};
constexpr unsigned char kMarkerHighlight[7] = {0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00};

// Closes and deletes one of the picture's temporary files.
void Remove_File(FILE* file, const char* suffix) {
  if (file == nullptr) return;
  fclose(file);
  char path[260];
  if (Build_Prefixed_Path(path, suffix, sizeof path) != nullptr) unlink(path);
}

}  // namespace

int Section_Y_To_Pixel_15(double y) {
  const Section_Picture_Map_15& m = g_section_picture_map_15;
  return To_Pixel(-m.s * y + m.x_origin + m.s * m.y_max + 0.0001);
}

int Section_Z_To_Pixel_15(double z) {
  const Section_Picture_Map_15& m = g_section_picture_map_15;
  return To_Pixel(m.s * z + m.y_origin - m.s * m.z_min + 0.0001);
}

double Pixel_To_Section_Y_15(int x) {
  const Section_Picture_Map_15& m = g_section_picture_map_15;
  const double factor = m.s != 0.0 ? 1.0 / -m.s : 1.0;
  return factor * (x - m.x_origin - m.s * m.y_max);
}

double Pixel_To_Section_Z_15(int y) {
  const Section_Picture_Map_15& m = g_section_picture_map_15;
  const double factor = m.s != 0.0 ? 1.0 / m.s : 1.0;
  return factor * (y - m.y_origin + m.s * m.z_min);
}

void Section_To_Pixel_15(double y, double z, int* x_pixel, int* y_pixel) {
  *x_pixel = Section_Y_To_Pixel_15(y);
  *y_pixel = Section_Z_To_Pixel_15(z);
}

int Fit_Section_Picture_15(double width, double height, double* scale, double* y_min,
                           double* z_min, double* y_max, double* z_max) {
  const thinwall::Imported_Section_Store& sec = g_imported_section;
  const thinwall::DWQB_Results& r = thinwall::g_dwqb.results;
  const int nodes = sec.node_count < 0 ? 0 : (sec.node_count > thinwall::kMax_Flat_Nodes ? thinwall::kMax_Flat_Nodes : sec.node_count);
  const int lines = sec.line_count < 0 ? 0 : (sec.line_count > thinwall::kMax_Flat_Lines ? thinwall::kMax_Flat_Lines : sec.line_count);

  // 1. box of the nodes (cm), the thickest wall, widened to hold the shear centre
  double y0 = nodes > 0 ? sec.y[0] : r.ym, y1 = y0;
  double z0 = nodes > 0 ? sec.z[0] : r.zm, z1 = z0;
  for (int i = 1; i < nodes; ++i) {
    y0 = std::fmin(y0, sec.y[i]);
    y1 = std::fmax(y1, sec.y[i]);
    z0 = std::fmin(z0, sec.z[i]);
    z1 = std::fmax(z1, sec.z[i]);
  }
  double t_max = 0.0;
  for (int i = 0; i < lines; ++i) t_max = std::fmax(t_max, sec.t[i]);
  y0 = std::fmin(y0, r.ym);
  y1 = std::fmax(y1, r.ym);
  z0 = std::fmin(z0, r.zm);
  z1 = std::fmax(z1, r.zm);

  // 2. the margin F for which (w + F)(d + F) = 1.5 w d
  double w = y1 - y0 + t_max, d = z1 - z0 + t_max;
  const double e = w + d;
  const double F = std::sqrt(0.25 * e * e + 0.5 * w * d) - 0.5 * e;

  // 3. the tips of the principal axes widen the box, and w and d with it
  const double ca = std::cos(r.alpha), sa = std::sin(r.alpha);
  const double tips[2][2] = {{r.ym + 1.5 * F * ca, r.zm + 1.5 * F * sa},
                             {r.ym - 1.5 * F * sa, r.zm + 1.5 * F * ca}};
  for (const auto& tip : tips) {
    if (tip[0] < y0) { w += y0 - tip[0]; y0 = tip[0]; }
    if (tip[0] > y1) { w += tip[0] - y1; y1 = tip[0]; }
    if (tip[1] < z0) { d += z0 - tip[1]; z0 = tip[1]; }
    if (tip[1] > z1) { d += tip[1] - z1; z1 = tip[1]; }
  }

  // 4. the scale by the side that governs; the other side is stretched to the area's aspect
  // (G/H > width/height written without dividing, so that a flat or empty side is no fault)
  double G = w + F, H = d + F, s = 0.0;
  if (width > 0.0 && height > 0.0 && (G > 0.0 || H > 0.0)) {
    if (G * height > width * H) {
      s = width / G;
      H = G * height / width;
    } else {
      s = height / H;
      G = H * width / height;
    }
  } else {
    G = y1 - y0 + t_max;
    H = z1 - z0 + t_max;
  }

  // 5. pixels per drawing unit (the drawing is in mm), and the window centred on the section
  const double p = (G - (y1 - y0 + t_max)) / 2.0;
  const double q = (H - (z1 - z0 + t_max)) / 2.0;
  *scale = s / kCmToMm;
  *y_min = (y0 - p) * kCmToMm;
  *y_max = (y1 + p) * kCmToMm;
  *z_min = (z0 - q) * kCmToMm;
  *z_max = (z1 + q) * kCmToMm;
  return 0;
}

void Calc_Wall_Corners_15(double yA, double zA, double yE, double zE, double t, int x_corners[4],
                          int y_corners[4]) {
  const double h = t / 2.0;
  const double dy = yE - yA, dz = zE - zA;
  const double length = std::sqrt(dy * dy + dz * dz);
  // offset along the normal (-dz, dy); a wall of zero length keeps its node
  const double oy = length > 0.0 ? h * -dz / length : h * -dz;
  const double oz = length > 0.0 ? h * dy / length : h * dy;
  Section_To_Pixel_15(yA + oy, zA + oz, &x_corners[0], &y_corners[0]);
  Section_To_Pixel_15(yA - oy, zA - oz, &x_corners[1], &y_corners[1]);
  Section_To_Pixel_15(yE - oy, zE - oz, &x_corners[2], &y_corners[2]);
  Section_To_Pixel_15(yE + oy, zE + oz, &x_corners[3], &y_corners[3]);
}

void Draw_Wall_Outline_15(const int x_corners[4], const int y_corners[4]) {
  for (int k = 0; k < 4; ++k)
    pxLine_(x_corners[k], y_corners[k], x_corners[(k + 1) % 4], y_corners[(k + 1) % 4]);
}

void Draw_Wall_Centre_Line_15(const int x_corners[4], const int y_corners[4]) {
  pxLine_((x_corners[0] + x_corners[1]) / 2, (y_corners[0] + y_corners[1]) / 2,
          (x_corners[2] + x_corners[3]) / 2, (y_corners[2] + y_corners[3]) / 2);
}

void Draw_Section_Marker_15(int x, int y) {
  const struct {
    int colour;
    const unsigned char* bits;
  } layers[5] = {{_BLACK_CI, kMarkerRing},
                 {_MENUE_CI, kMarkerFace},
                 {_BUTTON_CI, kMarkerShade},
                 {_MENUE_SUN_CI, kMarkerLit},
                 {_WHITE_CI, kMarkerHighlight}};
  for (const auto& layer : layers) {
    pxFgc_(layer.colour);
    pxMask_(x - 3, y - 3, 1, 7, layer.bits);
  }
}

// Draw_Section_Picture_15: the current cross-section to scale in the rectangle (x0, y0) to
// (x1, y1) (screen pixels): rulers along the top and the left edge, every wall as a filled
// band of its thickness with its outline and centre line, the principal axes in red through
// the shear centre, and the centroid "S" and shear centre "M" ("S=M" when they fall on one
// pixel). The section is known only by running the design check Nachweis_15 on the record
// (it builds g_imported_section and the section values). The section is drawn whenever its
// analysis succeeded, also while the check still lacks a safety factor or a yield strength
// (the default record has neither), so the engineer sees the section right after choosing
// it; when the section itself cannot be analysed only the background is drawn.
//   record  read; its result part is rewritten by the check.
// Creates and deletes the component's error and trace files; restores the viewport it found.
void Draw_Section_Picture_15(Nachweis_Record_15* record, int x0, int y0, int x1, int y1) {
  // 1. the check's files
  FILE* error_file = Create_ERR_File(g_frame.err_suffix);
  FILE* trace_file = Create_ERG_File(g_frame.erg_suffix);

  // 2. viewport and background
  int view[4] = {0, 0, 0, 0};
  pxQVwp_(&view[0], &view[1], &view[2], &view[3]);
  pxView_(x0, y0, x1, y1);
  pxFgc_(Nearest_Color_Index_(235, 245, 225));
  pxRect_(x0, y0, x1, y1);

  // 3. the section, by the whole design check
  Nachweis_15(record, error_file, trace_file);
  if (Section_Analysed_15() != 0) {
    // 4. colours and the ruler's maps, once
    if (!g_state.ruler_set) {
      g_state.fill_colour = Nearest_Color_Index_(96, 160, 192);
      g_state.outline_colour = _BLACK_CI;
      Set_Lineal_Type_(5);
      Set_Lineal_Color_(_WHITE_CI, _BLACK_CI, _N_COLORS < 256 ? 15 : 255, Pixel_To_Section_Z_15);
      Set_Lineal_Transform_(Section_Y_To_Pixel_15, Section_Z_To_Pixel_15, Pixel_To_Section_Y_15);
      g_state.ruler_set = true;
    }

    // 5. scale and window of the drawing area beside the rulers
    const int width = x1 - x0 - kRulerBand + 1, height = y1 - y0 - kRulerBand + 1;
    double s = 0.0, y_min = 0.0, z_min = 0.0, y_max = 0.0, z_max = 0.0;
    Fit_Section_Picture_15(width, height, &s, &y_min, &z_min, &y_max, &z_max);
    g_section_picture_map_15 = {s, y_max, z_min, x0 + kRulerBand, y0 + kRulerBand};
    Set_Lineal_Viewport_(kRulerBand, x0, y0, x1, y1);
    Draw_Lineal_();

    // 6. the walls: all fills, then all outlines, then the centre lines
    const thinwall::Imported_Section_Store& sec = g_imported_section;
    const int nodes = sec.node_count < 0 ? 0 : (sec.node_count > thinwall::kMax_Flat_Nodes ? thinwall::kMax_Flat_Nodes : sec.node_count);
    const int lines = sec.line_count < 0 ? 0 : (sec.line_count > thinwall::kMax_Flat_Lines ? thinwall::kMax_Flat_Lines : sec.line_count);
    int xs[thinwall::kMax_Flat_Lines][4], ys[thinwall::kMax_Flat_Lines][4];
    int walls = 0;
    for (int i = 0; i < lines; ++i) {
      const int a = sec.start_node[i], e = sec.end_node[i];
      if (a < 0 || a >= nodes || e < 0 || e >= nodes) continue;  // no such node: nothing to draw
      Calc_Wall_Corners_15(kCmToMm * sec.y[a], kCmToMm * sec.z[a],
                           kCmToMm * sec.y[e], kCmToMm * sec.z[e],
                           kCmToMm * sec.t[i], xs[walls], ys[walls]);
      ++walls;
    }
    pxFgc_(g_state.fill_colour);
    for (int i = 0; i < walls; ++i) pxFill_(4, xs[i], ys[i]);
    pxFgc_(g_state.outline_colour);
    for (int i = 0; i < walls; ++i) Draw_Wall_Outline_15(xs[i], ys[i]);
    pxFgc_(_BLACK_CI);
    for (int i = 0; i < walls; ++i) Draw_Wall_Centre_Line_15(xs[i], ys[i]);

    // 7. the principal axes through the shear centre, 30 pixels behind and 60 ahead
    const thinwall::DWQB_Results& r = thinwall::g_dwqb.results;
    const double Py = kCmToMm * r.ym, Pz = kCmToMm * r.zm;
    if (s > 0.0) {
      const double L = kAxisPixels / s, ca = std::cos(r.alpha), sa = std::sin(r.alpha);
      const double directions[2][2] = {{ca, sa}, {-sa, ca}};
      pxFgc_(_RED_CI);
      for (const auto& dir : directions) {
        int xa, ya, xb, yb;
        Section_To_Pixel_15(Py - L * dir[0], Pz - L * dir[1], &xa, &ya);
        Section_To_Pixel_15(Py + 2.0 * L * dir[0], Pz + 2.0 * L * dir[1], &xb, &yb);
        pxLine_(xa, ya, xb, yb);
      }
    }

    // 8. centroid and shear centre with their labels
    int cx, cy, mx, my;
    Section_To_Pixel_15(kCmToMm * r.ey, kCmToMm * r.ez, &cx, &cy);
    Section_To_Pixel_15(Py, Pz, &mx, &my);
    Pop_RFont_(1);
    Draw_Section_Marker_15(cx, cy);
    pxFgc_(_BLACK_CI);
    pxText_(cx + 10, cy + 4, "S");
    Draw_Section_Marker_15(mx, my);
    pxFgc_(_BLACK_CI);
    if (mx == cx && my == cy)
      pxText_(mx + 19, my + 4, "=M");  // reads as one label with the "S": S=M
    else
      pxText_(mx + 10, my + 4, "M");
    Push_RFont_();
    // 9. the corners live on the stack
  }

  // 10. files away, viewport back
  Remove_File(error_file, g_frame.err_suffix);
  Remove_File(trace_file, g_frame.erg_suffix);
  pxView_(view[0], view[1], view[2], view[3]);
}
