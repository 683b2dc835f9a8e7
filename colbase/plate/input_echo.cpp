#include "colbase/plate/input_echo.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/concrete_materials.h"
#include "colbase/frame/column_section.h"
#include "colbase/frame/column_section_output.h"
#include "colbase/frame/note_lists.h"
#include "colbase/plate/pressure_picture.h"
#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"

namespace {

constexpr double kZero = 1.0e-5;
constexpr double kPi = 3.14159265358979323846;
constexpr double kWide_Sketch = 12.0;  // cm: a sketch this wide pushes the node table below it
// Share of the larger plate side left free around the plate in its plan: room for the whole
// outline and the axes beyond the plate's edges.
constexpr double kSketch_Margin = 0.12;

// Where the plan of the plate stands in its sketch: the plate's lower left corner (x0, y0) and
// its sides a, b, in the sketch's units. The plan shows x' to the right and y' upwards, as the
// anchor table counts them from the plate centre; the FE system of the plate calculation has its
// origin at the corner x' = a/2, y' = b/2 and runs against x' and y'.
struct Plan_Frame {
  double x0, y0, a, b;
  double X(double x_prime) const { return x0 + a / 2.0 + x_prime; }
  double Y(double y_prime) const { return y0 + b / 2.0 + y_prime; }
  double X_FE(double x_fe) const { return x0 + a - x_fe; }
  double Y_FE(double y_fe) const { return y0 + b - y_fe; }
};

void Open_Text_Block(FILE* oli) { fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", oli); }

// Header of a sketch: the block, its two title lines, the resolution and the window 0..w s by
// 0..h s for the extents (model units).
double Write_Sketch_Head(FILE* oli, const char* title_1, const char* title_2, double width, double height,
                         double extent_x, double extent_y) {
  const double s = std::max(extent_x / width, extent_y / height);
  fputs("#SHOWGRAFIC\n 0 1 1\n", oli);
  fputs(title_1, oli);
  fputs(title_2, oli);
  fputs(" 0 0 0\n", oli);
  fprintf(oli, "%d\n", Picture_Resolution(width, height));
  fprintf(oli, " %lf %lf %lf %lf\n", 0.0, width * s, 0.0, height * s);
  fputs(" 6 0.01\n", oli);
  return s;
}

void Write_Rectangle(FILE* oli, double x1, double y1, double x2, double y2) {
  fprintf(oli, " 24  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

const char* Concrete_Name(int index) {
  return index >= 0 && index < kBeton_DIN1045_Count ? Beton_DIN1045_Table[index].name : "";
}
const char* Rebar_Name(int index) {
  return index >= 0 && index < kBetonstahl_DIN1045_Count ? Betonstahl_DIN1045_Table[index].name : "";
}

// A stored force in the sign the dialog shows (a zero stays without sign).
double Shown(double stored) { return 0.0 - stored; }

// One row of five forces: N as stored, H and M with the shown sign, each divided by factor.
void Write_Force_Row(FILE* oli, double N, double H_x, double H_y, double M_x, double M_y, double factor) {
  const double f = factor > 0.0 ? 1.0 / factor : 0.0;
  fprintf(oli, "  %7.2f  %7.2f  %7.2f  %7.2f  %7.2f\n", N * f + 0.0, Shown(H_x * f), Shown(H_y * f), Shown(M_x * f),
          Shown(M_y * f));
}

// Number of rows of the force tables with the foundation shown.
int Force_Rows(const Column_Base_Loads* loads, const Column_Base_Control* control,
               const Foundation_Option_Part* options) {
  int rows = loads->count;
  if (control->print_stability != 0 && (options->soil_pressure_check != 0 || options->stability_checks != 0))
    rows *= 2;
  if (control->print_stability != 0 && options->overturning_check != 0) rows += 1;
  return rows;
}

const char* Pedestal_Place(int pedestal) { return pedestal != 0 ? "auf OK Sockel" : "auf OK Fundamentplatte"; }

// The combination rows of a force table, second or first order, each row after the first
// indented by 35 blanks; with_factor also prints gamma_F and divides by it.
void Write_Combination_Rows(FILE* oli, const Column_Base_Loads* loads, bool first_order, bool with_factor) {
  for (int k = 0; k < std::clamp(loads->count, 0, kMax_Combinations); ++k) {
    if (k > 0) fprintf(oli, "%35s", "");
    const double M_x = first_order ? loads->M_x_first[k] : loads->M_x[k];
    const double M_y = first_order ? loads->M_y_first[k] : loads->M_y[k];
    if (with_factor) {
      fprintf(oli, "   %2d    %4.2f", k + 1, loads->gamma_F[k]);
      Write_Force_Row(oli, loads->N[k], loads->H_x[k], loads->H_y[k], M_x, M_y, loads->gamma_F[k]);
    } else {
      fprintf(oli, "   %2d  ", k + 1);
      Write_Force_Row(oli, loads->N[k], loads->H_x[k], loads->H_y[k], M_x, M_y, 1.0);
    }
  }
}

}  // namespace

int Picture_Resolution(double width_cm, double height_cm) {
  return static_cast<int>(width_cm / 2.54 * 300.0 * (height_cm / 2.54 * 300.0) * 0.125);
}

double Plate_Sketch_Side(double larger_plate_side_mm) {
  if (larger_plate_side_mm <= 1000.0) return 5.0;
  if (larger_plate_side_mm <= 2000.0) return 5.0 + 7.0 * larger_plate_side_mm / 2000.0;
  return 12.0;
}

bool Is_Pedestal(const Column_Base_Block& block) { return std::fabs(block.t_S) >= kZero; }

int Foundation_Shown(const Column_Base_Control* control) {
  return control->foundation_design != 0 && (control->print_stability != 0 || control->print_rc_design != 0);
}

double Write_OLI_Plate_Sketch(FILE* oli, double width, double height, const Column_Base_Record* record,
                              int anchor_count, const Anchor_Record* anchors) {
  if (oli == nullptr) return 0.0;
  const Column_Base_Block& block = record->block;
  const double a = block.a, b = block.b;
  // 1. the plate with a margin around it for its whole outline and the axes; a wide plate gives
  // a lower picture; the plate sits at the top of the window
  const double m = kSketch_Margin * std::max(a, b);
  if (b < a && a > 0.0) height = height * (b + 2.0 * m) / (a + 2.0 * m);
  const double s = Write_Sketch_Head(oli, " Stützenfuß \n", " Draufsicht \n", width, height, a + 2.0 * m, b + 2.0 * m);
  const Plan_Frame p{m, height * s - m - b, a, b};
  // 2. the plate
  fputs(" 21 1\n", oli);
  Write_Rectangle(oli, p.x0, p.y0, p.x0 + a, p.y0 + b);
  fputs(" 20  0\n", oli);
  fputs(" 12  20\n", oli);
  // 3. the anchors with their numbers, at x', y' from the plate centre
  for (int i = 0; i < std::clamp(anchor_count, 0, kMax_Anchors); ++i) {
    const double x = p.X(anchors[i].x), y = p.Y(anchors[i].y);
    Write_OLI_Circle(oli, x, y, anchors[i].washer / 2);
    char number[12];
    snprintf(number, sizeof number, "%d", i + 1);
    fprintf(oli, " 9 %.4f %.4f %.4f %.4f %d «%s»\n", x, y, x, y, 210, number);
  }
  // 4. the column walls of the stored FE geometry (cm from the plate corner at x' = a/2, y' = b/2)
  const Column_Base_FE_Geometry& fe = record->results.fe_geometry;
  const int nodes = std::clamp(fe.node_count, 0, kColumn_Base_Max_Nodes);
  for (int k = 0; k < std::clamp(fe.line_count, 0, kColumn_Base_Max_Nodes); ++k) {
    const int n1 = fe.line_start[k], n2 = fe.line_end[k];
    if (n1 < 0 || n1 >= nodes || n2 < 0 || n2 >= nodes) continue;
    fprintf(oli, " 5 %lf\n", fe.thickness[k] * 10.0);
    fprintf(oli, " 1  %lf %lf %lf %lf\n", p.X_FE(fe.node_x[n1] * 10.0), p.Y_FE(fe.node_y[n1] * 10.0),
            p.X_FE(fe.node_x[n2] * 10.0), p.Y_FE(fe.node_y[n2] * 10.0));
  }
  // 5. the shear key turned by its orientation at the plate centre
  Profile_Outline outline;
  if (block.shear_transfer == 1 && Build_Profile_Outline(block.shear_key_name, &outline) == 1) {
    const double theta = block.shear_key_orientation * kPi / 180.0, c = std::cos(theta), sn = std::sin(theta);
    const int n = std::clamp(outline.node_count, 0, thinwall::kMax_Flat_Nodes);
    for (int k = 0; k < std::clamp(outline.line_count, 0, thinwall::kMax_Flat_Lines); ++k) {
      const int n1 = outline.start_node[k], n2 = outline.end_node[k];
      if (n1 < 0 || n1 >= n || n2 < 0 || n2 >= n) continue;
      const auto X = [&](int i) { return p.X(10.0 * (outline.y[i] * c - outline.z[i] * sn)); };
      const auto Y = [&](int i) { return p.Y(10.0 * (outline.y[i] * sn + outline.z[i] * c)); };
      fputs(" 38 3 0.1 0.1 0.1 0.0\n", oli);
      fprintf(oli, " 5 %lf\n", outline.t[k] * 10.0);
      fprintf(oli, " 1  %lf %lf %lf %lf\n", X(n1), Y(n1), X(n2), Y(n2));
    }
    fputs(" 38 0\n", oli);
  }
  // 6. the axes x' and y' through the plate centre, as the anchor table counts them
  fputs(" 7 5\n 6 0.01\n", oli);
  const double reach = 0.7 * m, head = 0.25 * m;
  const double cx = p.X(0.0), cy = p.Y(0.0), x_end = p.x0 + a + reach, y_end = p.y0 + b + reach;
  fprintf(oli, " 1  %lf %lf %lf %lf\n", cx, cy, x_end, cy);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", x_end, cy, x_end - head, cy + 0.5 * head);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", x_end, cy, x_end - head, cy - 0.5 * head);
  fprintf(oli, " 9 %.4f %.4f %.4f %.4f %d «x'»\n", x_end, cy - head, x_end, cy - head, 210);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", cx, cy, cx, y_end);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", cx, y_end, cx - 0.5 * head, y_end - head);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", cx, y_end, cx + 0.5 * head, y_end - head);
  fprintf(oli, " 9 %.4f %.4f %.4f %.4f %d «y'»\n", cx + head, y_end, cx + head, y_end, 210);
  fputs(" 7 1\n", oli);
  return s > 0.0 ? a / s : 0.0;
}

void Write_OLI_Foundation_Sketch(FILE* oli, double width, double height, const Foundation_Geometry_Part* g,
                                 const Foundation_Material_Part* material, const Column_Base_Record* record) {
  if (oli == nullptr) return;
  const Column_Base_Block& block = record->block;
  // 1. the plan at (0.25, 0.25), the view above it
  const double y_V = g->b_y + 0.75, t_f = material->t_f;
  const double H = std::max(g->d, t_f), y_top = y_V + H + 0.25;
  Write_Sketch_Head(oli, " Fundament \n", " Ansicht, Draufsicht \n", width, height, g->b_x + 0.5, y_top);
  fputs(" 21 1\n 21  0\n 20  2\n", oli);
  // 3. the soil and the ground line in the view
  Write_Rectangle(oli, 0.0, y_V + t_f, g->b_x + 0.5, y_V - 0.25);
  fputs(" 21 1\n", oli);
  fprintf(oli, " 1  %lf %lf %lf %lf\n", 0.0, y_V + t_f, g->b_x + 0.5, y_V + t_f);
  // 4., 5. the footing and the base plate in plan
  fputs(" 20  54\n", oli);
  Write_Rectangle(oli, 0.25, 0.25 + g->b_y, 0.25 + g->b_x, 0.25);
  const double x_p = 0.25 + g->b_x / 2 + g->a_x - g->c_x / 2, y_p = 0.25 + g->b_y / 2 + g->a_y - g->c_y / 2;
  fputs(" 20  10\n", oli);
  Write_Rectangle(oli, x_p, y_p + g->c_y, x_p + g->c_x, y_p);
  // 6. to 9. the view: footing, base plate, grout joint with plinth, column
  fputs(" 20  39\n", oli);
  Write_Rectangle(oli, 0.25, y_V + g->d, 0.25 + g->b_x, y_V);
  const double y_F = y_V + g->d, gap = (block.t_F + block.t_S) / 1000.0, t = block.t / 1000.0;
  fputs(" 20  10\n", oli);
  Write_Rectangle(oli, x_p, y_F + gap + t, x_p + block.a / 1000.0, y_F + gap);
  fputs(" 20  0\n", oli);
  Write_Rectangle(oli, x_p - gap, y_F + gap, x_p + block.a / 1000.0 + gap, y_F);
  const Column_Base_FE_Geometry& fe = record->results.fe_geometry;
  double x_min = 0.0, x_max = 0.0;
  for (int i = 0; i < std::clamp(fe.node_count, 0, kColumn_Base_Max_Nodes); ++i) {
    x_min = i == 0 ? fe.node_x[i] : std::min(x_min, static_cast<double>(fe.node_x[i]));
    x_max = i == 0 ? fe.node_x[i] : std::max(x_max, static_cast<double>(fe.node_x[i]));
  }
  fputs(" 20  10\n", oli);
  Write_Rectangle(oli, x_p + x_min / 100.0, y_top, x_p + x_max / 100.0, y_F + gap + t);
  fputs(" -1\n", oli);
}

void Write_OLI_Foundation_Data(FILE* oli, const Foundation_Geometry_Part* g, const Foundation_Material_Part* m,
                               const Foundation_Option_Part* o, const Foundation_Result_Part* results,
                               const Column_Base_Combination_Result* combinations, int shown) {
  if (oli == nullptr) return;
  Open_Text_Block(oli);
  // the names of the classes the calculation took its values from
  const char* concrete = Concrete_Name(m->concrete_index);
  // 1. the foundation not shown: the concrete alone
  if (shown == 0) {
    fputs(" ╬bFundament\n", oli);
    fprintf(oli, "  Beton %s mit k╬\\B╬r = %.f kN/cm╬/2\n", concrete, combinations[0].E_concrete);
    return;
  }
  // 2. the footing, the edge distances, the materials and the eccentricity
  fputs(" ╬bFundamentplatte\n", oli);
  fprintf(oli, "  b╬\\x╬r = %.2f m  b╬\\y╬r = %.2f m  d = %.2f m  \n", g->b_x, g->b_y, g->d);
  fputs(" ╬bStahlrandabstände \n", oli);
  fprintf(oli, "  h╬\\su,x╬r = %.1f cm  h╬\\su,y╬r = %.1f cm\n", 100.0 * (g->d - results->bending_x.static_height),
          100.0 * (g->d - results->bending_y.static_height));
  fputs(" ╬bMaterial\n", oli);
  fprintf(oli, "  Betonstahl %s\n  Beton %s mit E╬\\s╬r = %.f kN/cm╬/2\n", Rebar_Name(m->steel_index), concrete,
          combinations[0].E_concrete);
  fputs(" ╬bExzentrizität \n", oli);
  fprintf(oli, "  a╬\\x╬r = %.2f m  a╬\\y╬r = %.2f m \n", -g->a_x, -g->a_y);
  // 3. the soil, by the checks switched on
  fputs(" ╬bBodenparameter\n", oli);
  fprintf(oli, "  Gründungstiefe t╬\\f╬r = %.2f m\n", m->t_f);
  const bool stability = o->stability_checks != 0, sliding = o->sliding_check != 0;
  if (stability) {
    fprintf(oli, "  Wichte oberhalb UK Fundament  %s╬\\1╬r = %.2f kN/m╬/3╬r\n", kGlyphGamma, m->gamma_1);
    fprintf(oli, "  Wichte unterhalb UK Fundament %s╬\\2╬r = %.2f kN/m╬/3\n", kGlyphGamma, m->gamma_2);
  } else {
    fprintf(oli, "  Wichte %s = %.2f kN/m╬/3 \n", kGlyphGamma, m->gamma_1);
  }
  if (stability || (sliding && o->sliding_with_cohesion != 0)) {
    fprintf(oli, "  Kohäsion c = %.1f", m->c);
    if (stability)
      fprintf(oli, "  Reibungswinkel %s = %.1f°\n", kGlyphPhi, m->phi);
    else
      fputs("\n", oli);
  }
  if (stability || (sliding && o->sliding_with_cohesion == 0))
    fprintf(oli, "  Sohl-/Wandreibungswinkel %s = %.1f°\n", kGlyphDelta, m->delta);
  if (stability)
    fprintf(oli, "  Erdwiderstandsbeiwerte K╬\\pgh╬r = %.2f   K╬\\pch╬r = %.2f\n", m->K_pgh, m->K_pch);
  else if (sliding)
    fprintf(oli, "  Erdwiderstandsbeiwert K╬\\pgh╬r = %.2f\n", m->K_pgh);
  if (o->soil_pressure_check != 0)
    fprintf(oli, "  zulässige Bodenpressung  max %s╬\\0╬r = %.1f kN/m╬/2\n", kGlyphSigma, m->max_sigma_0);
  // 4. the safeties of bearing capacity and sliding
  if (stability) {
    fputs(" ╬bGrundbruchsicherheit \n", oli);
    fprintf(oli, "  %s╬\\r╬r = %.2f  %s╬\\c╬r = %.2f  %s╬\\p,erf╬r = %.2f", kGlyphEta, o->eta_r, kGlyphEta, o->eta_c,
            kGlyphEta, o->eta_p_required);
    if (o->bearing_load_case + 1 < 3)
      fprintf(oli, "  (LF %d nach DIN 4017)\n", o->bearing_load_case + 1);
    else
      fputs("  (gewählt)\n", oli);
    if (o->bearing_earth_share != 0.0)
      fprintf(oli, "  Ansatz des Erdwiderstandes bis %2.f%%\n", o->bearing_earth_share);
  }
  if (sliding) {
    fputs(" ╬bGleitsicherheit\n", oli);
    fprintf(oli, "  %s╬\\g,erf╬r = %.2f", kGlyphEta, o->eta_g_required);
    if (o->sliding_load_case + 1 < 3)
      fprintf(oli, "  (LF %d nach DIN 1054)\n", o->sliding_load_case + 1);
    else
      fputs("  (gewählt)\n", oli);
    if (o->sliding_earth_share != 0.0)
      fprintf(oli, "  Ansatz des Erdwiderstandes bis %2.f%%\n", 100.0 * o->sliding_earth_share);
  }
  if (o->punching_method == 2 && g->d > 1.0) {
    fputs(" ╬bAbminderungsbeiwert für dicke Fundamente (d>1m) nach Heft 399 DAfStb\n", oli);
    fprintf(oli, "  %s╬\\d╬r = %.2f \n", kGlyphAlpha, o->kappa_d);
  }
}

void Write_OLI_Column_Plate_Data(FILE* oli, const Column_Base_Block* block,
                                 const Stahlguete_Record grades[kColumn_Grade_Count]) {
  if (oli == nullptr) return;
  // 1. the column
  fprintf(oli, " ╬bStütze╬r aus %s\n", grades[kGrade_Column].name);
  if (block->section_kind == kColumn_Section_Imported || block->parameter_switches[0] != 0)
    fprintf(oli, "  Profil (benutzerdefiniert): %s \n", block->profile_name);
  else
    fprintf(oli, "  Profil: %s\n", block->profile_name);
  // 2. its place on the plate
  if (block->dx != 0.0f || block->dy != 0.0f || block->column_angle != 0.0f) {
    fputs("  Versatz auf der Fußplatte:\n  ", oli);
    if (block->dx != 0.0f) fprintf(oli, "dx = %.0f mm  ", block->dx);
    if (block->dy != 0.0f) fprintf(oli, "dy = %.0f mm  ", block->dy);
    if (block->column_angle != 0.0f) fprintf(oli, "%s = %.0f°", kGlyphAlpha, block->column_angle);
    fputs("\n", oli);
  }
  // 3. the plate
  fprintf(oli, " ╬bFußplatte╬r aus %s\n", grades[kGrade_Base_Plate].name);
  fprintf(oli, "  b╬\\x╬r = %.f mm  b╬\\y╬r = %.f mm  t╬\\p╬r = %.f mm\n", block->a, block->b, block->t);
  // 4. grout joint and shear key
  if (block->shear_transfer == 1) {
    if (block->t_F >= 0.0f) {
      fputs(" ╬bMörtelfuge\n", oli);
      fprintf(oli, "  t╬\\F╬r = %.2f mm\n", block->t_F);
    }
    fprintf(oli, " ╬bSchubdübel╬r aus %s\n", grades[kGrade_Shear_Key].name);
    fprintf(oli, "  Profil: %s ", block->shear_key_name);
    if (block->shear_key_length != 0.0) fprintf(oli, " l = %.1f mm ", block->shear_key_length);
    if (block->shear_key_orientation != 0.0)
      fprintf(oli, " %s = %.0f°\n", kGlyphAlpha, block->shear_key_orientation);
    else
      fputs("\n", oli);
  }
  // 5. the plinth
  if (block->t_S != 0.0) {
    fputs(" ╬bSockelhöhe\n", oli);
    fprintf(oli, "  t╬\\S╬r = %.2f mm\n", block->t_S);
  }
  fputs("#END_OF_TEXT\n", oli);
}

void Write_OLI_Anchor_Table(FILE* oli, int anchor_count, const Anchor_Record* anchors) {
  if (oli == nullptr) return;
  OLI_setYPositionCM_(oli, 1, -0.6);
  OLI_reserveSpaceCM_(oli, 3.0);
  fputs("#SHOWTABLE\n0 1 0\n ╬bAnker \n 0 0 -1 -1 0\n", oli);
  fputs("#END_OF_TEXT\n", oli);
  OLI_setYPositionCM_(oli, 1, -0.8);
  fputs("#SHOWTABLE\n0 0 0\n 1 1 -1 -1 5\n 5 15 25 35 45\n", oli);
  fputs("  Nr.      x'        y'      Länge      c       Bezeichnung\n", oli);
  fputs("   -       mm        mm        mm      kN/cm                 \n", oli);
  for (int i = 0; i < std::clamp(anchor_count, 0, kMax_Anchors); ++i) {
    const Anchor_Record& r = anchors[i];
    // a spring the calculation could not give a stiffness (an anchor of almost no length) shows none
    char stiffness[24];
    if (std::isfinite(r.c)) snprintf(stiffness, sizeof stiffness, "%6.2f", r.c);
    else snprintf(stiffness, sizeof stiffness, "%6s", "-");
    fprintf(oli, "  %2d    %6.f    %6.f    %6.f    %s    %s FK%s\n", i + 1, r.x, r.y, r.length, stiffness, r.size_name,
            r.designation);
  }
  fputs("#END_OF_TEXT\n", oli);
}

void Write_OLI_Section_Description(FILE* oli, const Column_Base_Record* record) {
  if (oli == nullptr) return;
  const Column_Base_Block& block = record->block;
  // 1. the box of the sketch
  const double side = Plate_Sketch_Side(std::max(block.a, block.b));
  // 2. the title
  OLI_setMarginsCM_(oli, 1, 0, 0);
  OLI_reserveSpaceCM_(oli, side + 1.0);
  Open_Text_Block(oli);
  fputs(" ╬bQuerschnittsbeschreibung des Stützenprofils\n", oli);
  fputs("#END_OF_TEXT\n", oli);
  OLI_setYPositionCM_(oli, 1, -0.6);
  OLI_storeYPosition_(oli, 0);
  // 3. the sketch, in the size its fitting takes
  double width = side, height = side;
  Fit_Section_Sketch(nullptr, 0, &width, &height);
  Draw_Section_Sketch(oli, side, side, block.column_angle);
  // 4. the node table beside a narrow sketch, below a wide one
  if (width < kWide_Sketch) {
    OLI_restoreYPosition_(oli, 0);
    OLI_setYPositionCM_(oli, 1, 0.5);
    OLI_setMarginsCM_(oli, 1, width, 0);
  } else {
    OLI_setYPositionCM_(oli, 4, 0.5);
  }
  // 5. the tables
  Write_Section_Nodes_Table(oli, block.dx / 10.0, block.dy / 10.0, block.column_angle);
  OLI_setYPositionCM_(oli, 4, 0.5);
  OLI_setMarginsCM_(oli, 1, 0, 0);
  Write_Section_Lines_Table(oli);
  Set_OLI_YPosition_Scaled(oli, 1.0);
}

void Write_OLI_Column_Section_Values(FILE* oli) {
  if (oli == nullptr) return;
  const thinwall::DWQB_Results& r = g_column_section_values.results;
  Open_Text_Block(oli);
  fputs(" ╬bGeometrische Kennwerte des Stützenprofils╬r (bezüglich Schwerpunkt)\n", oli);
  fprintf(oli, "  A = %.2f cm╬/2╬r  I╬\\x╬r = %.1f cm╬/4╬r  I╬\\y╬r = %.1f cm╬/4╬r\n", r.A, r.Im, r.In);
  if (r.alpha != 0.0) {
    fprintf(oli,
            " ╬bGeometrische Kennwerte des Stützenprofils╬r (bezüglich des um %s verdrehten "
            "Hauptachsensystems)\n",
            kGlyphAlpha);
    fprintf(oli, "  %s = %.2f°  I╬\\%s╬r = %.1f cm╬/4╬r  I╬\\%s╬r = %.1f cm╬/4╬r\n", kGlyphAlpha,
            r.alpha * 180.0 / kPi, kGlyphXi, r.I_eta, kGlyphEta, r.I_zeta);
  }
  fputs("#END_OF_TEXT\n", oli);
}

void Write_OLI_Design_Forces(FILE* oli, const Column_Base_Loads* loads, const Column_Base_Control* control,
                             const Foundation_Option_Part* options, int pedestal) {
  if (oli == nullptr) return;
  const int n = std::clamp(loads->count, 0, kMax_Combinations);
  if (Foundation_Shown(control) == 0) {
    OLI_reserveSpaceCM_(oli, 0.4 * n + 2.1);
    fputs("#SHOWTABLE\n0 1 1\n BEMESSUNGSSCHNITTGRÖSSEN (S╬\\d╬r) IM STÜTZENFUSS NACH DIN 18800\n (Angriffspunkt "
          "ist der Stützenschwerpunkt; positives N╬\\d╬r bedeutet Druck; H╬\\d,x╬r, H╬\\d,y╬r, M╬\\d,x╬r, "
          "M╬\\d,y╬r wirken positiv in x,y-Richtung)\n 0 0 -1 -1 0\n",
          oli);
    fputs("#END_OF_TEXT\n", oli);
    OLI_setYPositionCM_(oli, 1, -0.8);
    fputs("#SHOWTABLE\n0 0 0\n", oli);
    fputs(" 1 1 -1 -1 0\n", oli);
    fputs("  LK       N╬\\d╬r       H╬\\d,x╬r     H╬\\d,y╬r     M╬\\d,x╬r     M╬\\d,y╬r\n", oli);
    fputs("           kN       kN       kN       kNm      kNm  \n", oli);
    for (int k = 0; k < n; ++k) {
      fprintf(oli, "  %2d  ", k + 1);
      Write_Force_Row(oli, loads->N[k], loads->H_x[k], loads->H_y[k], loads->M_x[k], loads->M_y[k], 1.0);
    }
    fputs("#END_OF_TEXT\n", oli);
    return;
  }
  // 1. the title with the place of the forces
  OLI_reserveSpaceCM_(oli, 0.4 * Force_Rows(loads, control, options) + 2.1);
  fprintf(oli,
          "#SHOWTABLE\n0 1 1\n BEMESSUNGSSCHNITTGRÖSSEN (S╬\\d╬r) IM STÜTZENFUSS NACH DIN 18800\n (Angriffspunkt ist "
          "der Stützenschwerpunkt %s; positives N╬\\d╬r bedeutet Druck; H╬\\d,x╬r, H╬\\d,y╬r, M╬\\d,x╬r, M╬\\d,y╬r "
          "wirken positiv in x,y-Richtung)\n 0 0 -1 -1 0\n",
          Pedestal_Place(pedestal));
  fputs("#END_OF_TEXT\n", oli);
  OLI_setYPositionCM_(oli, 1, -0.8);
  // 2. to 5. the body
  fputs("#SHOWTABLE\n0 0 0\n 1 1 -1 -1 0\n", oli);
  fputs("                                      LK       N╬\\d╬r       H╬\\d,x╬r     H╬\\d,y╬r     M╬\\d,x╬r     "
        "M╬\\d,y╬r\n",
        oli);
  fputs("                                               kN       kN       kN       kNm      kNm\n", oli);
  const bool stability = control->print_stability != 0;
  if (stability && options->overturning_check != 0) {
    fputs(" ╬bTeilschnittgrößen aus ständiger Last╬r   ", oli);
    fputs("  ", oli);
    Write_Force_Row(oli, loads->permanent[0], loads->permanent[1], loads->permanent[2], loads->permanent[3],
                    loads->permanent[4], 1.0);
  }
  fputs(" ╬bSchnittgrößen nach Th.II.Ordnung╬r  ", oli);
  Write_Combination_Rows(oli, loads, false, false);
  if (stability && (options->soil_pressure_check != 0 || options->stability_checks != 0)) {
    fputs(" ╬bSchnittgrößen nach Th.I.Ordnung╬r   ", oli);
    Write_Combination_Rows(oli, loads, true, false);
  }
  fputs("#END_OF_TEXT\n", oli);
}

void Write_OLI_Foundation_Loads(FILE* oli, const Column_Base_Loads* loads, const Column_Base_Control* control,
                                double h_a, const Foundation_Option_Part* options, int pedestal) {
  if (oli == nullptr) return;
  // 1., 2. the title
  OLI_reserveSpaceCM_(oli, 0.4 * Force_Rows(loads, control, options) + 2.5);
  fputs("#SHOWTABLE\n0 1 1\n", oli);
  fputs(" MASSGEBENDE SCHNITTGRÖSSEN UND BELASTUNG ZUR FUNDAMENTBEMESSUNG\n", oli);
  fprintf(oli,
          " (Angriffspunkt ist der Stützenschwerpunkt %s; positives N╬\\d╬r bedeutet Druck; H╬\\d,x╬r, H╬\\d,y╬r, "
          "M╬\\d,x╬r, M╬\\d,y╬r wirken positiv in x,y-Richtung)\n",
          Pedestal_Place(pedestal));
  fputs("0 0 -1 -1 0\n", oli);
  fputs("#END_OF_TEXT\n", oli);
  OLI_setYPositionCM_(oli, 1, -0.8);
  // 3. to 6. the body
  fputs("#SHOWTABLE\n0 0 0\n 1 1 -1 -1 0\n", oli);
  fprintf(oli,
          " Stützenlast                          LK     %s╬\\F╬r      N╬\\d╬r       H╬\\d,x╬r     H╬\\d,y╬r     "
          "M╬\\d,x╬r     M╬\\d,y╬r   \n",
          kGlyphGamma);
  fprintf(oli,
          " (S╬\\d,Fundament╬r = S╬\\d,Stütze╬r/%s╬\\F╬r)         -     -       kN       kN       kN       kNm      "
          "kNm\n",
          kGlyphGamma);
  const bool stability = control->print_stability != 0;
  if (stability && options->overturning_check != 0) {
    fputs(" ╬bTeilschnittgrößen aus ständiger Last╬r   ", oli);
    fprintf(oli, "    %4.2f", loads->gamma_G);
    Write_Force_Row(oli, loads->permanent[0], loads->permanent[1], loads->permanent[2], loads->permanent[3],
                    loads->permanent[4], loads->gamma_G);
  }
  fputs(" ╬bSchnittgrößen nach Th.II.Ordnung╬r  ", oli);
  Write_Combination_Rows(oli, loads, false, true);
  if (stability && (options->soil_pressure_check != 0 || options->stability_checks != 0)) {
    fputs(" ╬bSchnittgrößen nach Th.I.Ordnung╬r   ", oli);
    Write_Combination_Rows(oli, loads, true, true);
  }
  // 7. the soil cover
  if (h_a > 0.0) fprintf(oli, "\n ╬bErdauflast╬r mit der Höhe %.2f m\n", h_a);
  fputs("#END_OF_TEXT\n", oli);
}
