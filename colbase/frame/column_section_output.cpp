#include "colbase/frame/column_section_output.h"

#include <algorithm>
#include <cmath>

#include "common/oli/report_frame.h"
#include "common/steel/units.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "typcheck/thinwall/exchange/section_exchange.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Share of the margin of the sketch window added with flag 1.
constexpr double kWider_Margin = 1.25;
// A window side never shrinks below this (mm), so that a section of one point still draws.
constexpr double kMin_Window_Side = 1.0;

double g_sketch_scale = 0.0;

const thinwall::Imported_Section_Store& Store() { return g_imported_section; }
int Node_Count() { return std::clamp(Store().node_count, 0, thinwall::kMax_Flat_Nodes); }
int Line_Count() { return std::clamp(Store().line_count, 0, thinwall::kMax_Flat_Lines); }
bool Node_Valid(int i) { return i >= 0 && i < Node_Count(); }
int Node_Number(int i) { return Node_Valid(i) ? Store().node_numbers[i] : 0; }

// Ends of line k in mm; false when a node lies outside the store or the two coincide.
bool Wall_Ends(int k, double* ya, double* za, double* ye, double* ze) {
  const int a = Store().start_node[k], e = Store().end_node[k];
  if (!Node_Valid(a) || !Node_Valid(e)) return false;
  *ya = Store().y[a] * kCmToMm;
  *za = Store().z[a] * kCmToMm;
  *ye = Store().y[e] * kCmToMm;
  *ze = Store().z[e] * kCmToMm;
  return *ya != *ye || *za != *ze;
}

// The wall rectangle of a line: the centre line moved by ±t/2 along its normal (mm).
void Wall_Corners(double ya, double za, double ye, double ze, double t_mm, double c[8]) {
  const double l = std::hypot(ye - ya, ze - za), half = 0.5 * t_mm;
  const double oy = -(ze - za) / l * half, oz = (ye - ya) / l * half;
  const double corners[8] = {ya + oy, za + oz, ye + oy, ze + oz, ye - oy, ze - oz, ya - oy, za - oz};
  std::copy(corners, corners + 8, c);
}

// The frame of both tables: the title as a table of its own, then the head of the values.
void Write_Table_Head(FILE* oli, const char* title, const char* heads, const char* units) {
  OLI_reserveSpaceCM_(oli, 3);
  fputs("#SHOWTABLE\n", oli);
  fputs(" 0 0 0\n", oli);
  fputs(" 0 0 -1 -1 0\n", oli);
  fputs(title, oli);
  fputs("#END_OF_TEXT\n", oli);
  OLI_setYPositionCM_(oli, 1, -0.6);
  OLI_setLayout_(oli, 4114);
  fputs("#SHOWTABLE\n", oli);
  fputs(" 0 0 0\n", oli);
  fputs(" 1 1 -1 -1 1\n", oli);
  fputs(" 5.0\n", oli);
  fputs(heads, oli);
  fputs(units, oli);
}

void Write_Table_End(FILE* oli) {
  fputs("#END_OF_TEXT\n", oli);
  OLI_setLayout_(oli, 4115);
}

}  // namespace

void Write_Section_Lines_Table(FILE* oli) {
  if (oli == nullptr) return;
  Write_Table_Head(oli, " Linienelemente\n", "  Nr.  KnoA KnoE Dicke\n", "   -     -    -    mm\n");
  for (int k = 0; k < Line_Count(); ++k)
    fprintf(oli, " %3d %5d%5d %6.1f\n", Store().line_numbers[k], Node_Number(Store().start_node[k]),
            Node_Number(Store().end_node[k]), Store().t[k] * kCmToMm);
  Write_Table_End(oli);
}

void Write_Section_Nodes_Table(FILE* oli, double dx, double dy, double angle) {
  if (oli == nullptr) return;
  Write_Table_Head(oli, " Knotenkoordinaten\n", "  Nr.      x'      y'\n", "   -       mm      mm\n");
  const int n = Node_Count();
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  for (int i = 0; i < n; ++i) {
    const double y = Store().y[i], z = Store().z[i];
    y_min = i == 0 ? y : std::min(y_min, y);
    y_max = i == 0 ? y : std::max(y_max, y);
    z_min = i == 0 ? z : std::min(z_min, z);
    z_max = i == 0 ? z : std::max(z_max, z);
  }
  // the section about its bounding box's centre, turned by the column angle and moved by the
  // offsets: x', y' as the plate calculation places the column and as the anchors are counted
  const double cy = 0.5 * (y_min + y_max), cz = 0.5 * (z_min + z_max);
  const double a = angle * kPi / 180.0, ca = std::cos(a), sa = std::sin(a);
  for (int i = 0; i < n; ++i) {
    const double x = Store().y[i] - cy, y = Store().z[i] - cz;
    const double x_plate = x * ca - y * sa + dx, y_plate = x * sa + y * ca + dy;
    fprintf(oli, " %3d %8.1f%8.1f\n", Store().node_numbers[i], x_plate * kCmToMm, y_plate * kCmToMm);
  }
  Write_Table_End(oli);
}

void Fit_Section_Sketch(FILE* oli, int flag, double* width, double* height) {
  // the extent of the nodes (mm), with the origin for flag 0
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0, t_max = 0;
  const bool with_origin = flag == 0;
  for (int i = 0; i < Node_Count(); ++i) {
    const double y = Store().y[i] * kCmToMm, z = Store().z[i] * kCmToMm;
    const bool first = i == 0 && !with_origin;
    y_min = first ? y : std::min(y_min, y);
    y_max = first ? y : std::max(y_max, y);
    z_min = first ? z : std::min(z_min, z);
    z_max = first ? z : std::max(z_max, z);
  }
  for (int k = 0; k < Line_Count(); ++k) t_max = std::max(t_max, static_cast<double>(Store().t[k]) * kCmToMm);
  // widened by the thickest wall and the margin m of (u + m)(v + m) = 1.5 u v
  const double u = y_max - y_min + t_max, v = z_max - z_min + t_max;
  double margin = 0.5 * (-(u + v) + std::sqrt((u + v) * (u + v) + 2.0 * u * v));
  if (flag != 0) margin *= kWider_Margin;
  const double extent_w = std::max(u + margin, kMin_Window_Side), extent_h = std::max(v + margin, kMin_Window_Side);
  // the box narrowed to the window's aspect ratio
  if (extent_w / extent_h > *width / *height) {
    g_sketch_scale = *width / extent_w;
    *height = g_sketch_scale * extent_h;
  } else {
    g_sketch_scale = *height / extent_h;
    *width = g_sketch_scale * extent_w;
  }
  const double cy = 0.5 * (y_min + y_max), cz = 0.5 * (z_min + z_max);
  if (oli == nullptr) return;
  fprintf(oli, "%d\n", static_cast<int>(*width * *height * 1210.0));
  // y to the right and z upwards: with the column angle 0 these are x' and y' of the plate
  fprintf(oli, "%f %f %f %f\n", cy - 0.5 * extent_w, cy + 0.5 * extent_w, cz - 0.5 * extent_h, cz + 0.5 * extent_h);
}

double Section_Sketch_Scale() { return g_sketch_scale; }

void Draw_Section_Sketch(FILE* oli, double width, double height, double angle) {
  if (oli == nullptr) return;
  // 1. the block head
  fputs("#SHOWGRAFIC\n", oli);
  fputs("0 0 0\n", oli);
  fputs("0 0 0\n", oli);
  // 2. the window
  Fit_Section_Sketch(oli, 0, &width, &height);
  // 3. the walls filled
  fputs("20 11\n", oli);
  double ya, za, ye, ze, c[8];
  for (int k = 0; k < Line_Count(); ++k) {
    if (!Wall_Ends(k, &ya, &za, &ye, &ze)) continue;
    Wall_Corners(ya, za, ye, ze, Store().t[k] * kCmToMm, c);
    Write_OLI_Filled_Quad(oli, c);
  }
  // 4. outlines, centre lines and numbers
  fputs(" 7 3\n", oli);
  fputs(" 20 0\n", oli);
  fputs(" 21 1\n", oli);
  fputs(" 23 1 0\n", oli);
  for (int k = 0; k < Line_Count(); ++k) {
    if (!Wall_Ends(k, &ya, &za, &ye, &ze)) continue;
    Wall_Corners(ya, za, ye, ze, Store().t[k] * kCmToMm, c);
    fputs(" 6 0.01\n", oli);
    Write_OLI_Quad_Outline(oli, c);
    fputs(" 6 0.03\n", oli);
    fprintf(oli, " 1 %f %f %f %f\n", ya, za, ye, ze);
    fputs(" 4 1\n", oli);
    // the number centred at the middle of the line (the point given as both corners)
    const double my = 0.5 * (ya + ye), mz = 0.5 * (za + ze);
    fprintf(oli, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, Store().line_numbers[k]);
  }
  // 5. the axes x' and y' of the base plate through the centre of the nodes: the section turned
  // by the column angle gives x' = y cos - z sin, y' = y sin + z cos
  if (Node_Count() > 0) {
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    for (int i = 0; i < Node_Count(); ++i) {
      const double y = Store().y[i] * kCmToMm, z = Store().z[i] * kCmToMm;
      y_min = i == 0 ? y : std::min(y_min, y);
      y_max = i == 0 ? y : std::max(y_max, y);
      z_min = i == 0 ? z : std::min(z_min, z);
      z_max = i == 0 ? z : std::max(z_max, z);
    }
    const double cy = 0.5 * (y_min + y_max), cz = 0.5 * (z_min + z_max);
    const double reach = 0.5 * std::max({y_max - y_min, z_max - z_min, kMin_Window_Side}), head = 0.15 * reach;
    const double a = angle * kPi / 180.0, ca = std::cos(a), sa = std::sin(a);
    const struct {
      double u, v;  // the axis in the section's y, z
      const char* name;
    } axes[] = {{ca, -sa, "x'"}, {sa, ca, "y'"}};
    fputs(" 7 5\n 6 0.01\n", oli);
    for (const auto& axis : axes) {
      const double ey = cy + reach * axis.u, ez = cz + reach * axis.v;
      fprintf(oli, " 1 %f %f %f %f\n", cy, cz, ey, ez);
      // the arrowhead: two strokes back from the end, each at 0.5 head off the axis
      fprintf(oli, " 1 %f %f %f %f\n", ey, ez, ey - head * axis.u - 0.5 * head * axis.v, ez - head * axis.v + 0.5 * head * axis.u);
      fprintf(oli, " 1 %f %f %f %f\n", ey, ez, ey - head * axis.u + 0.5 * head * axis.v, ez - head * axis.v - 0.5 * head * axis.u);
      const double ly = ey + head * axis.u, lz = ez + head * axis.v;
      fprintf(oli, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, axis.name);
    }
  }
  // 6. the end of the block
  fputs("-1\n\n", oli);
}
