// Proof type 15: the graphic pages of the output list: the section description (drawing of
// the walls beside the tables of nodes and lines), the geometric values, and the line diagrams
// of the unit results and of the extreme results of the stress check.
//
// Drawings are written in the section's own description system y-z, in mm; the viewer maps
// the window given after the head lines onto the box of the page.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/units.h"
#include "typcheck/thinwall/thin_walled_output.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

constexpr int kPoints = thinwall::kDWQB_Points;
constexpr double kDegree = 57.29577951;

// Page boxes (units of the page): section description 9 x 9, line diagram 10 x 7.
constexpr double kDescriptionBox = 9.0;
constexpr double kDiagramWidth = 10.0;
constexpr double kDiagramHeight = 7.0;
// A drawing at least this wide leaves no room for the table beside it.
constexpr double kTableBesideLimit = 11.0;
// Size of the text boxes of numbers and labels, in box units.
constexpr double kLabelHeight = 0.32;
constexpr double kDigitWidth = 0.2;
// Principal axes end at this share of the distance from the shear centre to the window edge.
constexpr double kAxisReach = 0.9;
constexpr double kArrowLength = 0.3;  // box units
constexpr double kArrowHalfWidth = 0.1;
// A value drawn shorter than this share of the scale gets no sign symbol.
constexpr double kSignLimit = 1e-6;
// Below this scale the warping ordinates count as zero (no title, no heads, no figure).
constexpr double kWarpingLimit = 1e-7;

// The drawing window of a page. Invariant: y_max > y_min, z_max > z_min (mm); box_width and
// box_height are the box after narrowing it to the window's aspect ratio; unit = mm per box
// unit.
struct Window {
  double y_min, y_max, z_min, z_max;
  double box_width, box_height;
  double unit;
};

const thinwall::Imported_Section_Store& Flat() { return g_imported_section; }
const thinwall::DWQB_Results& Results() { return thinwall::g_dwqb.results; }

int Node_Count() {
  const int n = Flat().node_count;
  return n < 0 ? 0 : (n > thinwall::kMax_Flat_Nodes ? thinwall::kMax_Flat_Nodes : n);
}
int Line_Count() {
  const int n = Flat().line_count;
  return n < 0 ? 0 : (n > thinwall::kMax_Flat_Lines ? thinwall::kMax_Flat_Lines : n);
}
int Line_Number(int k) { return Flat().line_numbers[k] != 0 ? Flat().line_numbers[k] : k + 1; }
int Node_Number(int i) {
  if (i < 0 || i >= thinwall::kMax_Flat_Nodes) return 0;
  return Flat().node_numbers[i] != 0 ? Flat().node_numbers[i] : i + 1;
}
bool Line_Valid(int k) {
  const int a = Flat().start_node[k], e = Flat().end_node[k];
  return a >= 0 && a < Node_Count() && e >= 0 && e < Node_Count();
}

// Ends of line k in mm.
void Line_Ends(int k, double* ya, double* za, double* ye, double* ze) {
  const int a = Flat().start_node[k], e = Flat().end_node[k];
  *ya = Flat().y[a] * kCmToMm;
  *za = Flat().z[a] * kCmToMm;
  *ye = Flat().y[e] * kCmToMm;
  *ze = Flat().z[e] * kCmToMm;
}

// Computes and writes the drawing window: the nodes' bounding box (with the shear centre for
// the section description) grown by the largest wall thickness, then by the margin a of
// (u + a)(v + a) = 1.5 u v: for the description enclosing the ends of the principal axes at
// 2a from the shear centre and grown by a, for a diagram grown by 2.1 a; centred; the box
// narrowed to the window's aspect ratio.
Window Write_Window(FILE* list, bool description, double box_width, double box_height) {
  const thinwall::DWQB_Results& r = Results();
  double y0 = 0, y1 = 0, z0 = 0, z1 = 0, t_max = 0;
  bool first = true;
  auto enclose = [&](double y, double z) {
    if (first) {
      y0 = y1 = y;
      z0 = z1 = z;
      first = false;
      return;
    }
    y0 = std::fmin(y0, y);
    y1 = std::fmax(y1, y);
    z0 = std::fmin(z0, z);
    z1 = std::fmax(z1, z);
  };
  for (int i = 0; i < Node_Count(); ++i) enclose(Flat().y[i], Flat().z[i]);
  if (description) enclose(r.ym, r.zm);
  for (int k = 0; k < Line_Count(); ++k) t_max = std::fmax(t_max, Flat().t[k]);
  // 1. the box grown by the thickest wall, equally on both sides
  y0 -= t_max / 2;
  y1 += t_max / 2;
  z0 -= t_max / 2;
  z1 += t_max / 2;
  const double u = y1 - y0, v = z1 - z0;
  // 2. the margin a, the positive root of a² + (u + v) a - 0.5 u v = 0
  const double a = 0.5 * (-(u + v) + std::sqrt((u + v) * (u + v) + 2.0 * u * v));
  double grow = 2.1 * a;
  if (description) {
    const double ca = std::cos(r.alpha), sa = std::sin(r.alpha);
    enclose(r.ym + 2 * a * ca, r.zm + 2 * a * sa);
    enclose(r.ym - 2 * a * sa, r.zm + 2 * a * ca);
    grow = a;
  }
  y0 -= grow / 2;
  y1 += grow / 2;
  z0 -= grow / 2;
  z1 += grow / 2;
  // A degenerate window (one point) still gets an extent of 1 mm.
  if (y1 - y0 < 0.1) {
    y0 -= 0.05;
    y1 += 0.05;
  }
  if (z1 - z0 < 0.1) {
    z0 -= 0.05;
    z1 += 0.05;
  }
  Window w{y0 * kCmToMm, y1 * kCmToMm, z0 * kCmToMm, z1 * kCmToMm, box_width, box_height, 0};
  // 3. the box narrowed to the aspect ratio of the window
  const double width = w.y_max - w.y_min, height = w.z_max - w.z_min;
  if (width / height > box_width / box_height) w.box_height = box_width * height / width;
  else w.box_width = box_height * width / height;
  w.unit = width / w.box_width;
  fprintf(list, "%d\n", static_cast<int>(w.box_width * w.box_height * 1210.0));
  fprintf(list, "%f %f %f %f\n", w.y_max, w.y_min, w.z_max, w.z_min);
  return w;
}

// A text box of `chars` characters centred at (y, z) mm.
void Write_Text_Box(FILE* list, const Window& w, double y, double z, int chars, const char* format,
                    const char* text) {
  const double half_w = 0.5 * kDigitWidth * chars * w.unit, half_h = 0.5 * kLabelHeight * w.unit;
  fprintf(list, " 9 %f %f %f %f 210 ", y - half_w, z - half_h, y + half_w, z + half_h);
  fprintf(list, format, text);
}

void Write_Number_Box(FILE* list, const Window& w, double y, double z, const char* format,
                      int number) {
  char digits[16];
  snprintf(digits, sizeof digits, "%d", number);
  const double half_w = 0.5 * kDigitWidth * (strlen(digits) + 2) * w.unit;
  const double half_h = 0.5 * kLabelHeight * w.unit;
  fprintf(list, " 9 %f %f %f %f 210 ", y - half_w, z - half_h, y + half_w, z + half_h);
  fprintf(list, format, number);
}

// The page frame around a drawing: flags, position, the drawing, and the table beside it when
// the drawing leaves room, else below it.
void Write_Page(FILE* list, int flags, bool description, int kind) {
  fputs("#SETFLAGS\n", list);
  fprintf(list, " %d\n\n", flags);
  fprintf(list, "#SETYPOS\n%d 1\n", 768);
  double w = 0;
  if (description) {
    // the drawing of the walls
    fputs("#SHOWGRAFIC\n", list);
    fputs("0 0 0\n", list);
    fputs("0 0 0\n", list);
    const Window window = Write_Window(list, true, kDescriptionBox, kDescriptionBox);
    w = window.box_width;
    const thinwall::DWQB_Results& r = Results();
    fputs("20 11\n", list);
    double corners[thinwall::kMax_Flat_Lines][8];
    double centre[thinwall::kMax_Flat_Lines][4];
    for (int k = 0; k < Line_Count(); ++k) {
      double ya = 0, za = 0, ye = 0, ze = 0;
      if (Line_Valid(k)) Line_Ends(k, &ya, &za, &ye, &ze);
      const double dy = ye - ya, dz = ze - za, l = std::sqrt(dy * dy + dz * dz);
      const double half = Flat().t[k] * kCmToMm / 2;
      const double oy = l > 0 ? -dz / l * half : 0, oz = l > 0 ? dy / l * half : 0;
      const double c[8] = {ya + oy, za + oz, ye + oy, ze + oz, ye - oy, ze - oz, ya - oy, za - oz};
      memcpy(corners[k], c, sizeof c);
      centre[k][0] = ya;
      centre[k][1] = za;
      centre[k][2] = ye;
      centre[k][3] = ze;
      Write_OLI_Filled_Quad(list, c);
    }
    fputs(" 7 3\n", list);
    fputs(" 20 0\n", list);
    fputs(" 21 1\n", list);
    fputs(" 23 1 0\n", list);
    for (int k = 0; k < Line_Count(); ++k) {
      const double* c = corners[k];
      fputs(" 6 0.01\n", list);
      Write_OLI_Quad_Outline(list, c);
      fputs(" 6 0.03\n", list);
      fprintf(list, " 1 %f %f %f %f\n", centre[k][0], centre[k][1], centre[k][2], centre[k][3]);
      fputs(" 4 1\n", list);
      Write_Number_Box(list, window, 0.5 * (centre[k][0] + centre[k][2]),
                       0.5 * (centre[k][1] + centre[k][3]), "«%d »\n", Line_Number(k));
    }
    fputs(" 7 2\n", list);
    const double near = 0.35 * window.unit;  // labels stand this far up and right of their point
    for (int i = 0; i < Node_Count(); ++i) {
      const double y = Flat().y[i] * kCmToMm, z = Flat().z[i] * kCmToMm;
      fprintf(list, " 34 %f %f Global_Node_Mask\n", y, z);
      Write_Number_Box(list, window, y + near, z + near, "« %d  »\n", Node_Number(i));
    }
    fputs(" 7 5\n 23 0 0\n", list);
    const double sy = r.ey * kCmToMm, sz = r.ez * kCmToMm;
    const double my = r.ym * kCmToMm, mz = r.zm * kCmToMm;
    fprintf(list, " 34 %f %f Global_Node_Mask\n", sy, sz);
    Write_Text_Box(list, window, sy + near, sz + near, 2, "«%s»\n", "S");
    // principal axes from the shear centre, cut short of the window's edge
    const double ca = std::cos(r.alpha), sa = std::sin(r.alpha);
    const double directions[2][2] = {{ca, sa}, {-sa, ca}};
    const char* labels[2] = {kGlyphEta, kGlyphZeta};
    for (int d = 0; d < 2; ++d) {
      const double ux = directions[d][0], uz = directions[d][1];
      double reach = 1e30;
      if (ux > 1e-12) reach = std::fmin(reach, (window.y_max - my) / ux);
      if (ux < -1e-12) reach = std::fmin(reach, (window.y_min - my) / ux);
      if (uz > 1e-12) reach = std::fmin(reach, (window.z_max - mz) / uz);
      if (uz < -1e-12) reach = std::fmin(reach, (window.z_min - mz) / uz);
      if (reach > 1e29 || reach < 0) reach = 0;
      reach *= kAxisReach;
      const double ty = my + reach * ux, tz = mz + reach * uz;
      const double al = kArrowLength * window.unit, aw = kArrowHalfWidth * window.unit;
      fputs(" 6 0.04\n", list);
      fprintf(list, " 1 %f %f %f %f\n", my, mz, ty, tz);
      fputs(" 6 0.01\n", list);
      fputs(" 20 10\n", list);
      fprintf(list, "18 3 %f %f %f %f %f %f\n", ty, tz, ty - al * ux - aw * uz, tz - al * uz + aw * ux,
              ty - al * ux + aw * uz, tz - al * uz - aw * ux);
      fputs(" 7 5\n", list);
      fputs(" 23 0 0\n", list);
      Write_Text_Box(list, window, ty + near * (ux - uz), tz + near * (uz + ux), 2, "«%s»\n", labels[d]);
    }
    fprintf(list, " 34 %f %f Global_Node_Mask\n", my, mz);
    const bool same = std::fabs(my - sy) < 0.001 && std::fabs(mz - sz) < 0.001;
    if (same) Write_Text_Box(list, window, sy + 2 * near, sz - near, 3, "«%s»\n", "=M");
    else Write_Text_Box(list, window, my + near, mz - near, 2, "«%s»\n", "M");
    fputs("-1\n\n", list);
  } else {
    w = Write_OLI_Line_Diagrams(list, kind, kDiagramWidth);
  }

  auto table = [&]() {
    if (!description) {
      Write_OLI_Line_Tables(list, kind);
      return;
    }
    fputs("#SHOWTABLE\n", list);
    fputs(" 1 0 0\n", list);
    fputs(" Knotenkoordinaten\n", list);
    fputs(" 1 1 -1 -1 1\n", list);
    fputs(" 5.4\n", list);
    fputs("   Nr.      y       z\n", list);
    fputs("    -      mm      mm\n", list);
    for (int i = 0; i < Node_Count(); ++i)
      fprintf(list, " ╬b%4d╬r %8.1f%8.1f\n", Node_Number(i), Flat().y[i] * kCmToMm,
              Flat().z[i] * kCmToMm);
    fputs("#END_OF_TEXT\n", list);
    fputs("#SHOWTABLE\n", list);
    fputs(" 1 0 0\n", list);
    fputs(" Linienelemente\n", list);
    fputs(" 1 1 -1 -1 1\n", list);
    fputs(" 5.4\n", list);
    fputs("   Nr.  KnoA KnoE Dicke\n", list);
    fputs("    -     -    -    mm\n", list);
    for (int k = 0; k < Line_Count(); ++k)
      fprintf(list, " ╬b%4d╬r %5d%5d %6.1f\n", Line_Number(k), Node_Number(Flat().start_node[k]),
              Node_Number(Flat().end_node[k]), Flat().t[k] * kCmToMm);
    fputs("#END_OF_TEXT\n", list);
  };
  if (w >= kTableBesideLimit) {
    table();
    return;
  }
  fprintf(list, "#SETMARGINS\n%d %f 0\n", 257, w + (description ? 1.5 : 3.5));
  fprintf(list, "#SETYPOS\n%d 1\n", 1024);
  if (description) fprintf(list, "#SETYPOS\n%d 0.5\n", 256);
  else fprintf(list, "#SETYPOS\n%d 0.8\n", 256);
  table();
  fprintf(list, "#SETMARGINS\n%d 0 0\n", 257);
  fprintf(list, "#SETYPOS\n%d 0\n", 4);
}

// Edge shear stresses of line k per unit torque: t/It + ψ/t (max) and ψ/t - t/It (min).
void Edge_Shear(int k, double* upper, double* lower) {
  const thinwall::DWQB_Results& r = Results();
  const double t = Flat().t[k], psi = r.line_psi[k];
  const double open = r.It != 0.0 ? t / r.It : 0.0;
  const double flow = t != 0.0 ? psi / t : 0.0;
  *upper = open + flow;
  *lower = flow - open;
}

// Value of a diagram kind at point j of line k.
double Line_Value(int kind, int k, int j) {
  const thinwall::DWQB_Results& r = Results();
  const double t = Flat().t[k];
  const int g = k * kPoints + j;
  switch (kind) {
    case 1: return r.point_qm[k][j];
    case 2: return r.point_qn[k][j];
    case 3: return r.line_psi[k];
    case 4: return t != 0.0 ? r.point_qm[k][j] / t : 0.0;
    case 5: return t != 0.0 ? r.point_qn[k][j] / t : 0.0;
    case 6: {
      double upper = 0, lower = 0;
      Edge_Shear(k, &upper, &lower);
      return std::fabs(upper) >= std::fabs(lower) ? upper : lower;
    }
    case 7: return r.line_omega_a[k] + j * (r.line_omega_e[k] - r.line_omega_a[k]) / 10.0;
    case -1: return g_point_results_15.sigma[g];
    case -2: return g_point_results_15.tau[g];
    case -3: return g_point_results_15.sigma_v[g];
    case -4: return g_point_results_15.utilisation[g];
    default: return 0.0;
  }
}

}  // namespace

double Line_Scale_Value_15(int kind) {
  const thinwall::DWQB_Results& r = Results();
  switch (kind) {
    case 1:
    case 2: return std::fmax(std::fabs(r.q_min), r.q_max);
    case 3: return std::fmax(std::fabs(r.psi_min), r.psi_max);
    case 4:
    case 5: return std::fmax(std::fabs(r.tau_min), r.tau_max);
    case 6: {
      double v = 0;
      for (int k = 0; k < Line_Count(); ++k) {
        double upper = 0, lower = 0;
        Edge_Shear(k, &upper, &lower);
        v = std::fmax(v, std::fmax(std::fabs(upper), std::fabs(lower)));
      }
      return v;
    }
    case 7: return std::fmax(std::fabs(r.omega_min), r.omega_max);
    case -1: return g_point_results_15.max_sigma;
    case -2: return g_point_results_15.max_tau;
    case -3: return g_point_results_15.max_sigma_v;
    case -4: return g_point_results_15.max_utilisation;
    default: return 0.0;
  }
}

void Write_OLI_Nodes_Lines(FILE* list) {
  if (list == nullptr) return;
  Write_Page(list, 4295, true, 0);
}

void Write_OLI_Line_Results(FILE* list, int kind) {
  if (list == nullptr) return;
  Write_Page(list, 128, false, kind);
}

void Write_OLI_Value_Label(FILE* list, double x, double y, const char* label,
                           const char* value_format, const char* unit, int exponent,
                           double value) {
  if (list == nullptr) return;
  char text[64];
  snprintf(text, sizeof text, value_format, value);
  fputs("7 4\n", list);
  fprintf(list, "2 %f %f «%s»\n", x, y, label);
  fprintf(list, "2 %f %f «=»\n", x + 0.7, y);
  fputs("7 7\n", list);
  fprintf(list, "2 %f %f «%s»\n", x + 0.9, y, text);
  const double unit_x = x + 0.9 + 0.18 * strlen(text);
  fprintf(list, "2 %f %f «%s»\n", unit_x, y, unit);
  if (exponent != 0) {
    fputs("7 3\n", list);
    fprintf(list, "2 %f %f «%d»\n", unit_x + 0.4, y + 0.135, exponent);
  }
}

void Write_OLI_Section_Values(FILE* list) {
  if (list == nullptr) return;
  const thinwall::DWQB_Results& r = Results();
  fputs("#SETFLAGS\n", list);
  fprintf(list, " %d\n", 128);
  fputs("#SHOWGRAFIC\n", list);
  fputs("1 0 5\n", list);
  fputs(" geometrische Kennwerte\n", list);
  fputs(" \n", list);
  fputs(" y-z ist das Beschreibungskoordinatensystem; m-n ist das in den Schwerpunkt verschobene "
        "y-z-System. ┴-Ë ist das um ║ verdrehte Hauptachsensystem.\n",
        list);
  fputs(" Ausgewiesen werden: Querschnittsfläche A, Schwerpunktskoordinaten ey, ez, "
        "Trägheitsmomente I um die indizierten Achsen. Widerstandsmomente\n",
        list);
  fputs(" W und Querschnittslängen r im ┴-Ë-System. Koordinaten des Schubmittelpunktes xm, ym. "
        "Torsionsträgheitsmoment It, Wölbmomente R sowie die\n",
        list);
  fputs(" Wölbwiderstände c für eine Querschnittsverdrehung um S und M.\n", list);
  fputs("0 0 0\n", list);
  fputs("-1\n", list);
  fputs("0.0 17.5 5.0 0.0\n", list);
  fputs("7 4\n", list);
  constexpr char kF2[] = "%8.2f ";
  constexpr char kF1[] = "%8.1f ";
  constexpr char kF11[] = "%11.2f ";
  constexpr char kCm[] = "cm ";
  constexpr char kMm[] = "mm";
  constexpr char kDegreeSign[] = "\xF8";
  const double area = r.A;
  Write_OLI_Value_Label(list, 0.4, 0.55, "A", kF2, kCm, 2, area);
  Write_OLI_Value_Label(list, 0.4, 0.95, "ey", kF2, kMm, 0, r.ey * 10);
  Write_OLI_Value_Label(list, 0.4, 1.35, "ez", kF2, kMm, 0, r.ez * 10);
  Write_OLI_Value_Label(list, 0.4, 1.75, "║", kF2, kDegreeSign, 0, r.alpha * kDegree);
  Write_OLI_Value_Label(list, 0.4, 2.35, "Iy", kF1, kCm, 4, r.Iy);
  Write_OLI_Value_Label(list, 0.4, 2.75, "Iz", kF1, kCm, 4, r.Iz);
  Write_OLI_Value_Label(list, 0.4, 3.15, "Iyz", kF1, kCm, 4, r.Iyz);
  Write_OLI_Value_Label(list, 4.5, 0.55, "Im", kF1, kCm, 4, r.Im);
  Write_OLI_Value_Label(list, 4.5, 0.95, "In", kF1, kCm, 4, r.In);
  Write_OLI_Value_Label(list, 4.5, 1.35, "Imn", kF1, kCm, 4, r.Imn);
  Write_OLI_Value_Label(list, 4.5, 1.95, "im", kF2, kMm, 0, area > 0 ? std::sqrt(r.Im / area) * 10 : 0.0);
  Write_OLI_Value_Label(list, 4.5, 2.35, "in", kF2, kMm, 0, area > 0 ? std::sqrt(r.In / area) * 10 : 0.0);
  Write_OLI_Value_Label(list, 8.6, 0.55, "I┴", kF1, kCm, 4, r.I_eta);
  Write_OLI_Value_Label(list, 8.6, 0.95, "W┴+", kF1, kCm, 3, std::fabs(r.max_W_eta));
  Write_OLI_Value_Label(list, 8.6, 1.35, "W┴-", kF1, kCm, 3, std::fabs(r.min_W_eta));
  Write_OLI_Value_Label(list, 8.6, 1.95, "IË", kF1, kCm, 4, r.I_zeta);
  Write_OLI_Value_Label(list, 8.6, 2.35, "WË+", kF1, kCm, 3, std::fabs(r.max_W_zeta));
  Write_OLI_Value_Label(list, 8.6, 2.75, "WË-", kF1, kCm, 3, std::fabs(r.min_W_zeta));
  Write_OLI_Value_Label(list, 8.6, 3.35, "r┴", kF2, kMm, 0, r.r_eta * 10);
  Write_OLI_Value_Label(list, 8.6, 3.75, "rË", kF2, kMm, 0, r.r_zeta * 10);
  Write_OLI_Value_Label(list, 12.7, 0.55, "ym", kF2, kMm, 0, r.ym * 10);
  Write_OLI_Value_Label(list, 12.7, 0.95, "zm", kF2, kMm, 0, r.zm * 10);
  Write_OLI_Value_Label(list, 12.7, 1.55, "It", kF11, kCm, 4, r.It);
  Write_OLI_Value_Label(list, 12.7, 1.95, "Rsy", kF11, kCm, 5, r.Rsy);
  Write_OLI_Value_Label(list, 12.7, 2.35, "Rsz", kF11, kCm, 5, r.Rsz);
  Write_OLI_Value_Label(list, 12.7, 2.75, "cS", kF11, kCm, 6, r.CS);
  Write_OLI_Value_Label(list, 12.7, 3.15, "cM", kF11, kCm, 6, r.CM);
  fputs(" 6 0.01\n", list);
  fputs(" 1  0.0 0.0  0.0 4.1\n", list);
  fputs(" 1  4.0 0.0  4.0 4.1\n", list);
  fputs(" 1  8.1 0.0  8.1 4.1\n", list);
  fputs(" 1 12.3 0.0 12.3 4.1\n", list);
  fputs(" 1 16.9 0.0 16.9 4.1\n", list);
  fputs(" 1  0.0 0.0 16.9 0.0\n", list);
  fputs(" 1  0.0 4.1 16.9 4.1\n", list);
  fputs("-1\n", list);
}

// Write_OLI_Line_Diagrams: the drawing of a line-diagram page (size = width of its box in page
// units, the box being size x 0.7 size): every line's values at its 11 points drawn
// perpendicular to it as a filled figure, the scale value one box unit long (0.65 for kinds 3,
// 6 and -1 to -4), with the sign of the values marked. Returns the box width used.
double Write_OLI_Line_Diagrams(FILE* list, int kind, double size) {
  if (list == nullptr) return 0.0;
  double scale = Line_Scale_Value_15(kind);
  if (kind <= -1 && kind >= -3) scale = g_point_results_15.stress_scale;
  if (kind == -4) scale = g_point_results_15.utilisation_scale;
  const bool titled = kind != 7 || scale >= kWarpingLimit;
  fputs("#SHOWGRAFIC\n", list);
  fputs(titled ? "1 0 0\n" : "0 0 0\n", list);
  switch (kind) {
    case 1: fputs(" Schubfluß infolge Q╬\\m╬r = 1 kN\n", list); break;
    case 2: fputs(" Schubfluß infolge Q╬\\n╬r = 1 kN\n", list); break;
    case 3: fputs(" Schubfluß infolge M╬\\t╬r = 1 kNcm\n", list); break;
    case 4: fputs(" Schubspannungen infolge Q╬\\m╬r = 1 kN\n", list); break;
    case 5: fputs(" Schubspannungen infolge Q╬\\n╬r = 1 kN\n", list); break;
    case 6: fputs(" Randschubspannungen infolge M╬\\t╬r = 1 kNcm\n", list); break;
    case 7:
      if (titled) fputs(" Einheitsverwölbungen\n", list);
      break;
    case -1: fprintf(list, " extremale Normalspannung %s╬\\x╬r\n", kGlyphSigma); break;
    case -2: fprintf(list, " extremale Schubspannung %s\n", kGlyphTau); break;
    case -3: fprintf(list, " extremale Vergleichsspannung %s╬\\V╬r\n", kGlyphSigma); break;
    case -4: fputs(" extremale Ausnutzung U\n", list); break;
    default: break;
  }
  fputs("0 0 0\n", list);
  const Window window = Write_Window(list, false, size, 0.7 * size);
  fputs(" 20 0\n", list);
  fputs(" 21 1\n", list);
  fputs(" 23 1 0\n", list);
  fputs(" 7 3\n", list);
  const bool short_scale = kind == 3 || kind == 6 || kind < 0;
  const double reach = (short_scale ? 0.65 : 1.0) * window.unit;
  const double per_value = scale >= kWarpingLimit ? reach / scale : 0.0;  // mm per unit of value
  for (int k = 0; k < Line_Count(); ++k) {
    if (!Line_Valid(k)) continue;
    double ya, za, ye, ze;
    Line_Ends(k, &ya, &za, &ye, &ze);
    const double dy = ye - ya, dz = ze - za, l = std::sqrt(dy * dy + dz * dz);
    const double ny = l > 0 ? -dz / l : 0, nz = l > 0 ? dy / l : 0;
    double py[kPoints], pz[kPoints], qy[kPoints], qz[kPoints], v[kPoints];
    for (int j = 0; j < kPoints; ++j) {
      v[j] = Line_Value(kind, k, j);
      py[j] = ya + 0.1 * j * dy;
      pz[j] = za + 0.1 * j * dz;
      qy[j] = py[j] + ny * v[j] * per_value;
      qz[j] = pz[j] + nz * v[j] * per_value;
    }
    // the filled figure, two triangles between neighbouring points
    fputs(" 6 0.01\n", list);
    fputs(" 20 10\n", list);
    for (int j = 0; j + 1 < kPoints; ++j) {
      fprintf(list, "18 3 %f %f %f %f %f %f\n", py[j], pz[j], py[j + 1], pz[j + 1], qy[j + 1], qz[j + 1]);
      fprintf(list, "18 3 %f %f %f %f %f %f\n", py[j], pz[j], qy[j + 1], qz[j + 1], qy[j], qz[j]);
    }
    // its outline
    fputs(" 6 0.02\n", list);
    fprintf(list, " 1 %f %f %f %f\n", py[0], pz[0], qy[0], qz[0]);
    for (int j = 0; j + 1 < kPoints; ++j)
      fprintf(list, " 1 %f %f %f %f\n", qy[j], qz[j], qy[j + 1], qz[j + 1]);
    fprintf(list, " 1 %f %f %f %f\n", py[10], pz[10], qy[10], qz[10]);
    // the centre line and its number
    fputs(" 6 0.04\n", list);
    fprintf(list, " 1 %f %f %f %f\n", ya, za, ye, ze);
    fputs(" 4 1\n", list);
    Write_Number_Box(list, window, 0.5 * (ya + ye) - ny * 0.3 * window.unit,
                     0.5 * (za + ze) - nz * 0.3 * window.unit, "« %d »\n", Line_Number(k));
    // signs at the largest positive and the most negative value, beyond the figure
    int most = 0, least = 0;
    for (int j = 1; j < kPoints; ++j) {
      if (v[j] > v[most]) most = j;
      if (v[j] < v[least]) least = j;
    }
    const double beyond = 0.2 * window.unit;
    if (v[most] > kSignLimit * scale && v[most] > 0)
      fprintf(list, " 34 %f %f Circled_Plus_Mask\n", qy[most] + ny * beyond, qz[most] + nz * beyond);
    if (v[least] < -kSignLimit * scale && v[least] < 0)
      fprintf(list, " 34 %f %f Circled_Minus_Mask\n", qy[least] - ny * beyond, qz[least] - nz * beyond);
  }
  fputs("-1\n\n", list);
  return window.box_width;
}

// Write_OLI_Line_Tables: the table of a line-diagram page: the values per line scaled by a
// power of ten f that brings the scale value into 1 <= v < 10 (with the note by which the
// printed values are to be multiplied), the head of the kind and one row per line.
void Write_OLI_Line_Tables(FILE* list, int kind) {
  if (list == nullptr) return;
  double v = Line_Scale_Value_15(kind);
  const bool heads = kind != 7 || v >= kWarpingLimit;
  // 1. power-of-ten factor; warping ordinates below the limit count as none, so rounding
  // noise of a section that does not warp is not blown up into values
  double f = 1.0;
  if (v > 0 && heads) {
    while (v >= 10) {
      v *= 0.1;
      f *= 0.1;
    }
    while (v < 1) {
      v *= 10;
      f *= 10;
    }
  }
  fputs("#SHOWTABLE\n", list);
  if (f != 1.0) {
    fputs(" 0 0 1\n", list);
    if (f > 1) fprintf(list, " Werte sind mit 1/%.0f zu multiplizieren\n", f);
    else fprintf(list, " Werte sind mit %.0f zu multiplizieren\n", 1 / f);
  } else {
    fputs(" 0 0 0\n", list);
  }
  // 2. heads
  constexpr char kThreeColumns[] = " 1 2 -1 -1 1\n";
  constexpr char kStressUnits[] = "   -        kN/cm╬/2╬r  kN/cm╬/2╬r   kN/cm╬/2╬r\n";
  constexpr char kStartMinMaxEnd[] = "           Anfang   min/max   Ende\n";
  switch (kind) {
    case 1:
    case 2:
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(" Linie        Einheitsschubkräfte\n", list);
      fputs(kStartMinMaxEnd, list);
      fputs("   -       kN/cm     kN/cm    kN/cm\n", list);
      break;
    case 3:
      fputs(" 1 1 -1 -1 1\n", list);
      fputs(" 7.4\n", list);
      fputs(" Linie   Schubkraft\n", list);
      fputs("   -        kN/cm\n", list);
      break;
    case 4:
    case 5:
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(" Linie     Einheitsschubspannungen\n", list);
      fputs(kStartMinMaxEnd, list);
      fputs(kStressUnits, list);
      break;
    case 6:
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(" Linie    Randschubspannungen\n", list);
      fputs("             max       min\n", list);
      fputs("   -       kN/cm╬/2╬r     kN/cm╬/2╬r\n", list);
      break;
    case 7:
      if (!heads) break;
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(" Linie      Wölbordinaten\n", list);
      fputs("           Anfang      Ende\n", list);
      fputs("   -         cm╬/2╬r       cm╬/2╬r\n", list);
      break;
    case -1:
    case -2:
    case -3:
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(kind == -1   ? " Linie   extremale Normalspannungen\n"
            : kind == -2 ? " Linie    extremale Schubspannungen\n"
                         : " Linie   extr. Vergleichsspannungen\n",
            list);
      fputs(kStartMinMaxEnd, list);
      fputs(kStressUnits, list);
      break;
    case -4:
      fputs(kThreeColumns, list);
      fputs(" 7.4\n", list);
      fputs(" Linie     extremale Ausnutzungen\n", list);
      fputs(kStartMinMaxEnd, list);
      fputs("   -           -       -        -    \n", list);
      break;
    default: break;
  }
  // 3. one row per line
  const thinwall::DWQB_Results& r = Results();
  for (int k = 0; k < Line_Count(); ++k) {
    const int number = Line_Number(k);
    if (kind == 3) {
      fprintf(list, " ╬b%5d╬r  %9.4f\n", number, r.line_psi[k] * f);
      continue;
    }
    if (kind == 6) {
      double upper = 0, lower = 0;
      Edge_Shear(k, &upper, &lower);
      fprintf(list, " ╬b%5d╬r  %9.4f  %9.4f\n", number, upper * f, lower * f);
      continue;
    }
    if (kind == 7) {
      fprintf(list, " ╬b%5d╬r  %9.4f  %9.4f\n", number, r.line_omega_a[k] * f, r.line_omega_e[k] * f);
      continue;
    }
    double value[kPoints];
    for (int j = 0; j < kPoints; ++j) value[j] = Line_Value(kind, k, j) * f;
    fprintf(list, " ╬b%5d╬r  %9.4f", number, value[0]);
    // the interior extreme: the largest of points 1 to 10 when it lies inside, else the
    // smallest when that lies inside
    int most = 1, least = 1;
    for (int j = 2; j < kPoints; ++j) {
      if (value[j] > value[most]) most = j;
      if (value[j] < value[least]) least = j;
    }
    if (most <= 9) fprintf(list, "%9.4f", value[most]);
    else if (least <= 9) fprintf(list, "%9.4f", value[least]);
    else fputs(kind == 2 || kind == 5 ? "    ---  " : "   ---   ", list);
    fprintf(list, "%9.4f\n", value[10]);
  }
  fputs("#END_OF_TEXT\n\n", list);
}
