// Output list and screen picture of the imported sections.
#include "sections/imported/imported_output.h"

#include <math.h>
#include <string.h>

#include "common/oli/report_frame.h"
#include "common/steel/units.h"
#include "platform/zorbwin/zorbwin.h"
#include "sections/imported/imported_geometry.h"

namespace {

// The largest picture of a thin-walled section on the page (cm).
constexpr double kPicture_Width = 7.0;
constexpr double kPicture_Height = 9.0;
// A window side never shrinks below this (cm), so that a section of one point still draws.
constexpr double kMin_Window_Side = 0.1;
constexpr int kLine_Size = kImported_Line_Size;
// Most points of one polygon of a screen picture; a polygon with more is not drawn.
constexpr int kMax_Picture_Points = 4096;
// Pixel coordinates are held within this distance of the screen.
constexpr double kPixel_Limit = 100000.0;

int g_print_scale = kDefault_Imported_Print_Scale;

struct Value_Line {
  const char* key;
  const char* format;
  bool absolute;
};

// The section values of a thick-walled section in the order printed; the moduli as absolute
// values.
const Value_Line kValue_Lines[] = {
    {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false},
    {".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", false},
    {".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false},
    {".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false},
    {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true},
    {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true},
    {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true},
    {".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true},
};

// A text at a point (the point given twice, so that the viewer centres it there).
void Write_Point_Text(FILE* file, double y, double z, const char* framed) {
  fprintf(file, " 9 %f %f %f %f 210 %s\n", y, z, y, z, framed);
}

// The four corners of the wall rectangle of line k (mm): start and end moved by +-t/2 along the
// right-hand normal, in the order start right, end right, end left, start left.
void Wall_Corners(const Imported_Wall_Model& m, int k, double corner[8]) {
  const double sy = m.y[m.start[k]], sz = m.z[m.start[k]];
  const double ey = m.y[m.end[k]], ez = m.z[m.end[k]];
  const double l = hypot(ey - sy, ez - sz), h = 0.5 * m.t[k];
  const double ry = h * (ez - sz) / l, rz = -h * (ey - sy) / l;
  const double c[8] = {sy + ry, sz + rz, ey + ry, ez + rz, ey - ry, ez - rz, sy - ry, sz - rz};
  for (int j = 0; j < 8; ++j) corner[j] = c[j] * kCmToMm;
}

bool Has_Length(const Imported_Wall_Model& m, int k) {
  return m.y[m.start[k]] != m.y[m.end[k]] || m.z[m.start[k]] != m.z[m.end[k]];
}

// Step 2 of the thin-walled block: the window (mm) and the picture's width and height (cm).
OLI_Drawing_Window Picture_Window(const Imported_Wall_Model& m, double* width, double* height) {
  double y_min = m.y[0], y_max = m.y[0], z_min = m.z[0], z_max = m.z[0], t_max = 0.0;
  for (int i = 1; i < m.node_count; ++i) {
    y_min = fmin(y_min, m.y[i]);
    y_max = fmax(y_max, m.y[i]);
    z_min = fmin(z_min, m.z[i]);
    z_max = fmax(z_max, m.z[i]);
  }
  for (int k = 0; k < m.line_count; ++k) t_max = fmax(t_max, m.t[k]);
  // the margin m of (c + m)(d + m) = 1.5 c d
  const double c = y_max - y_min + t_max, d = z_max - z_min + t_max;
  const double margin = sqrt((c + d) * (c + d) / 4.0 + c * d / 2.0) - (c + d) / 2.0;
  const double wc = fmax(c + margin, kMin_Window_Side), wd = fmax(d + margin, kMin_Window_Side);
  if (wc / wd <= kPicture_Width / kPicture_Height) {
    *height = kPicture_Height;
    *width = kPicture_Height * wc / wd;
  } else {
    *width = kPicture_Width;
    *height = kPicture_Width * wd / wc;
  }
  const double ym = 0.5 * (y_min + y_max), zm = 0.5 * (z_min + z_max);
  OLI_Drawing_Window w;
  w.y_min = (ym - 0.5 * wc) * kCmToMm;
  w.y_max = (ym + 0.5 * wc) * kCmToMm;
  w.z_min = (zm - 0.5 * wd) * kCmToMm;
  w.z_max = (zm + 0.5 * wd) * kCmToMm;
  w.cm = wc * kCmToMm / *width;
  return w;
}

void Write_Picture(FILE* file, const Imported_Section_Text* node, const Imported_Wall_Model& m,
                   double* picture_width) {
  double width = 0.0, height = 0.0;
  const OLI_Drawing_Window w = Picture_Window(m, &width, &height);
  *picture_width = width;
  // 3. the head lines and the window
  fputs("#SETFLAGS\n", file);
  fprintf(file, " %d\n\n", 4295);
  fprintf(file, "#SETYPOS\n%d 1\n", 768);
  fputs("#SHOWGRAFIC\n", file);
  fputs("1 0 1\n", file);
  fprintf(file, " Sonderquerschnitt: %s\n", node->name);
  fputs(" importiert aus dem Programm ╬H╬_7K-PRAN╬r,  Typ: dünnwandig\n", file);
  fputs("0 0 0\n", file);
  fprintf(file, "%d\n", static_cast<int>(width * height * g_print_scale));
  fprintf(file, "%f %f %f %f\n", w.y_max, w.y_min, w.z_max, w.z_min);
  // 4. the walls filled
  fputs("20 11\n", file);
  for (int k = 0; k < m.line_count; ++k) {
    if (!Has_Length(m, k)) continue;
    double c[8];
    Wall_Corners(m, k, c);
    Write_OLI_Filled_Quad(file, c);
  }
  // 5. their outlines, centre lines and numbers
  fputs(" 7 3\n", file);
  fputs(" 20 0\n", file);
  fputs(" 21 1\n", file);
  fputs(" 23 1 0\n", file);
  for (int k = 0; k < m.line_count; ++k) {
    if (!Has_Length(m, k)) continue;
    double c[8];
    Wall_Corners(m, k, c);
    fputs(" 6 0.01\n", file);
    Write_OLI_Quad_Outline(file, c);
    const double sy = m.y[m.start[k]] * kCmToMm, sz = m.z[m.start[k]] * kCmToMm;
    const double ey = m.y[m.end[k]] * kCmToMm, ez = m.z[m.end[k]] * kCmToMm;
    fputs(" 6 0.03\n", file);
    fprintf(file, " 1 %f %f %f %f\n", sy, sz, ey, ez);
    fputs(" 4 1\n", file);
    char label[24];
    snprintf(label, sizeof label, "«%d »", m.line_number[k]);
    Write_Point_Text(file, 0.5 * (sy + ey), 0.5 * (sz + ez), label);
  }
  // 6. the nodes with their numbers
  fputs(" 7 2\n", file);
  for (int i = 0; i < m.node_count; ++i) {
    const double y = m.y[i] * kCmToMm, z = m.z[i] * kCmToMm;
    fprintf(file, " 34 %f %f Global_Node_Mask\n", y, z);
    char label[24];
    snprintf(label, sizeof label, "« %d  »", m.node_number[i]);
    Write_Point_Text(file, y - 0.2 * w.cm, z - 0.1 * w.cm, label);
  }
  // 7. the reference point with its axes
  double ey = 0.0, ez = 0.0;
  if (Find_Text_Value(node, ".EY_", &ey) == 1 && Find_Text_Value(node, ".EZ_", &ez) == 1 &&
      fabs(ey) <= kMax_Section_Coordinate && fabs(ez) <= kMax_Section_Coordinate) {
    const double y = ey * kCmToMm, z = ez * kCmToMm;
    Write_OLI_Dimension_Arrow(file, y, z, y + w.cm, z, w, w.cm, "m");
    Write_OLI_Dimension_Arrow(file, y, z, y, z + w.cm, w, w.cm, "n");
    fprintf(file, " 34 %f %f Global_Node_Mask\n", y, z);
    Write_Point_Text(file, y - 0.3 * w.cm, z - 0.1 * w.cm, "«S»");
  }
  fputs("-1\n\n", file);
}

// Steps 9 and 10: the point and line tables.
void Write_Tables(FILE* file, const Imported_Wall_Model& m) {
  fputs("#SHOWTABLE\n", file);
  fputs(" 0 1 0\n", file);
  fputs(" ╬H╬_Punktkoordinaten╬r\n", file);
  fputs(" 1 1 -1 -1 1\n", file);
  fputs(" 5.4\n", file);
  fputs("   Nr.      y       z\n", file);
  fputs("    -      mm      mm\n", file);
  for (int i = 0; i < m.node_count; ++i)
    fprintf(file, " ╬b%4d╬r %8.1f%8.1f\n", m.node_number[i], m.y[i] * kCmToMm,
            m.z[i] * kCmToMm);
  fputs("#END_OF_TEXT\n", file);
  fputs("#SHOWTABLE\n", file);
  fputs(" 0 1 0\n", file);
  fputs(" ╬H╬_Linienelemente╬r\n", file);
  fputs(" 1 1 -1 -1 1\n", file);
  fputs(" 5.4\n", file);
  fputs("   Nr.  PktA PktE Dicke\n", file);
  fputs("    -     -    -    mm\n", file);
  for (int k = 0; k < m.line_count; ++k)
    fprintf(file, " ╬b%4d╬r %5d%5d %6.1f\n", m.line_number[k], m.node_number[m.start[k]],
            m.node_number[m.end[k]], m.t[k] * kCmToMm);
  fputs("#END_OF_TEXT\n", file);
}

// --- screen picture ---------------------------------------------------------------------------

// Maps picture units to screen pixels: y to the left, z downwards from the origin.
struct Picture_Map {
  double x0, y0, k;
};

int Pixel(double value) {
  return static_cast<int>(lround(fmax(-kPixel_Limit, fmin(kPixel_Limit, value))));
}
int Pixel_X(const Picture_Map& map, double y) { return Pixel(map.x0 - map.k * y); }
int Pixel_Y(const Picture_Map& map, double z) { return Pixel(map.y0 + map.k * z); }

void Outline(int n, const int* xs, const int* ys, int colour) {
  pxFgc_(colour);
  for (int j = 0; j < n; ++j) pxLine_(xs[j], ys[j], xs[(j + 1) % n], ys[(j + 1) % n]);
}

// Kind 1: n walls "y1 z1 y2 z2 t", each a filled quadrilateral with its outline. Stops at the end
// of the text or at a line that does not give five finite values.
void Draw_Walls(const Picture_Map& map, int n) {
  const int fill = Nearest_Color_Index_(128, 192, 192);
  const int edge = Nearest_Color_Index_(64, 96, 128);
  char line[kLine_Size];
  for (int k = 0; k < n && Next_Text_Line_Copy(line); ++k) {
    double v[5];
    if (sscanf(line, "%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) return;
    for (double x : v)
      if (!isfinite(x)) return;
    const double l = hypot(v[2] - v[0], v[3] - v[1]);
    if (!(l > 0.0)) continue;
    const double ry = 0.5 * v[4] * (v[3] - v[1]) / l, rz = -0.5 * v[4] * (v[2] - v[0]) / l;
    const double ys[4] = {v[0] + ry, v[2] + ry, v[2] - ry, v[0] - ry};
    const double zs[4] = {v[1] + rz, v[3] + rz, v[3] - rz, v[1] - rz};
    int px[4], py[4];
    for (int j = 0; j < 4; ++j) {
      px[j] = Pixel_X(map, ys[j]);
      py[j] = Pixel_Y(map, zs[j]);
    }
    pxFgc_(fill);
    pxFill_(4, px, py);
    Outline(4, px, py, edge);
  }
}

// Kind 2: n + 1 polygons, a line with the point count and a line "y z" per point; the first
// filled in the section's colour, the openings in the paper colour, all outlined in black.
// Stops at the end of the text or at a line that does not parse.
void Draw_Polygons(const Picture_Map& map, int n, int paper) {
  const int solid = Nearest_Color_Index_(200, 200, 170);
  static int px[kMax_Picture_Points], py[kMax_Picture_Points];
  char line[kLine_Size];
  for (int p = 0; p <= n; ++p) {
    int count = 0;
    if (!Next_Text_Line_Copy(line) || sscanf(line, "%d", &count) != 1 || count < 0) return;
    int kept = 0;
    for (int j = 0; j < count; ++j) {
      double y = 0.0, z = 0.0;
      if (!Next_Text_Line_Copy(line) || sscanf(line, "%lf%lf", &y, &z) != 2 || !isfinite(y) ||
          !isfinite(z))
        return;
      if (kept < kMax_Picture_Points) {
        px[kept] = Pixel_X(map, y);
        py[kept] = Pixel_Y(map, z);
        ++kept;
      }
    }
    if (count > kMax_Picture_Points || kept < 3) continue;
    pxFgc_(p == 0 ? solid : paper);
    pxFill_(kept, px, py);
    Outline(kept, px, py, _BLACK_CI);
  }
}

}  // namespace

void Write_OLI_Imported_Sections(FILE* file) {
  if (file == nullptr) return;
  for (int k = 1; k <= Count_Imported_Sections(); ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    if (node->mark == 0) continue;
    if (node->kind == 1) Write_OLI_Imported_Thin(file, node);
    else Write_OLI_Imported_Thick(file, node);
  }
}

void Write_OLI_Imported_Thick(FILE* file, const Imported_Section_Text* node) {
  if (file == nullptr || node == nullptr) return;
  fputs("#SHOWTABLE\n", file);
  fputs("1 0 1\n", file);
  fprintf(file, " Sonderquerschnitt: %s\n", node->name);
  fputs(" importiert aus dem Programm ╬H╬_7K-PRAN╬r,  Typ: dickwandig (ohne Abbildung)\n", file);
  fputs(" 1 0 -1 -1 0\n", file);
  fputs(" Kennwerte\n", file);
  for (const Value_Line& v : kValue_Lines) {
    double value = 0.0;
    if (Find_Text_Value(node, v.key, &value) == 0) continue;
    fprintf(file, v.format, v.absolute ? fabs(value) : value);
  }
  fputs("#END_OF_TEXT\n", file);
}

void Write_OLI_Imported_Thin(FILE* file, const Imported_Section_Text* node) {
  if (file == nullptr || node == nullptr) return;
  // 1. nodes and lines as stored
  static Imported_Wall_Model model;
  if (Read_Imported_Wall_Model(node, 0.0, 0.0, &model) == 0 || model.node_count == 0) return;
  // 2. to 7. the picture
  double width = 0.0;
  Write_Picture(file, node, model, &width);
  // 8. the tables beside it
  fprintf(file, "#SETMARGINS\n%d %f 0\n", 257, width + 1.5);
  fprintf(file, "#SETYPOS\n%d 1\n", 1024);
  fprintf(file, "#SETYPOS\n%d 1.0\n", 256);
  // 9. and 10.
  Write_Tables(file, model);
  // 11. margins and position back
  fprintf(file, "#SETMARGINS\n%d 0 0\n", 257);
  fprintf(file, "#SETYPOS\n%d 0\n", 4);
}

void Set_Imported_Print_Scale(int factor) { g_print_scale = factor; }

void Write_OLI_Dimension_Arrow(FILE* file, double y0, double z0, double y1, double z1,
                               const OLI_Drawing_Window& window, double size, const char* label) {
  if (file == nullptr) return;
  const double dy = y1 - y0, dz = z1 - z0, l = hypot(dy, dz);
  const double room = fmin(fmin(y0 - window.y_min, window.y_max - y0),
                           fmin(z0 - window.z_min, window.z_max - z0));
  if (!(l > 0.0) || !(room > 0.0)) return;
  // the shaft, half the way to the nearest edge
  const double uy = dy / l, uz = dz / l, length = 0.5 * room;
  const double ty = y0 + length * uy, tz = z0 + length * uz;
  fputs(" 6 0.04\n", file);
  fprintf(file, " 1 %f %f %f %f\n", y0, z0, ty, tz);
  // the head (along, across) = (0.3, 0), (0, -0.1), (0, 0.1) times size
  auto at = [&](double along, double across, double* y, double* z) {
    *y = ty + size * (along * uy - across * uz);
    *z = tz + size * (along * uz + across * uy);
  };
  double h[6];
  at(0.3, 0.0, &h[0], &h[1]);
  at(0.0, -0.1, &h[2], &h[3]);
  at(0.0, 0.1, &h[4], &h[5]);
  fputs(" 6 0.01\n", file);
  fputs(" 20 10\n", file);
  fprintf(file, "18 3 %f %f %f %f %f %f\n", h[0], h[1], h[2], h[3], h[4], h[5]);
  fputs(" 7 5\n", file);
  fputs(" 23 0 0\n", file);
  double ly, lz;
  at(0.6, 0.0, &ly, &lz);
  fprintf(file, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label != nullptr ? label : "");
}

void Draw_Imported_Section_Picture(const Imported_Section_Text* node, int x1, int y1, int x2,
                                   int y2, int margin, int wanted_kind) {
  // 1. the paper
  const int paper = Nearest_Color_Index_(255, 251, 240);
  pxFgc_(paper);
  pxRect_(x1, y1, x2, y2);
  // 2. the picture block of a section of the kind wanted
  int n = 0;
  if (node == nullptr || node->text == nullptr) return;
  if (wanted_kind != 3 && wanted_kind != node->kind) return;
  if (node->kind != 1 && node->kind != 2) return;
  if (Find_Text_Block(node, "PICTURE", &n) == 0 || n < 0) return;
  int old_x1 = 0, old_y1 = 0, old_x2 = 0, old_y2 = 0;
  pxQVwp_(&old_x1, &old_y1, &old_x2, &old_y2);
  pxView_(x1, y1, x2, y2);
  const double inner = fmin(fabs(static_cast<double>(x2 - x1)), fabs(static_cast<double>(y2 - y1))) -
                       2.0 * margin;
  const Picture_Map map{0.5 * (x1 + x2), 0.5 * (y1 + y2), fmax(inner, 0.0)};
  // 3. and 4.
  if (node->kind == 1) Draw_Walls(map, n);
  else Draw_Polygons(map, n, paper);
  // 5. the old view
  pxView_(old_x1, old_y1, old_x2, old_y2);
}
