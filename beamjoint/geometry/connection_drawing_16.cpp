// The scaled drawing of the secondary-beam connection on both targets: the screen with filled
// and shaded members and bolt pictures, and the graphic block of an output list with labels and
// vector bolt symbols. Both follow one draw order: main beam, left beam and its element, right
// beam and its element, the element labels, the bolts.
#include "beamjoint/geometry/connection_drawing_16.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/oli/report_frame.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/oli_graphic_writers.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/geometry/profile_sheets.h"

Beam_Drawing_Colours_16 Beam_Drawing_Colours;

namespace {

constexpr double kDrawnBeyond = 200.0;      // mm of a secondary beam drawn beyond its notch or element
constexpr int kWideArea = 500;              // px: wider rectangles get the wide margins
constexpr double kBoxWidth = 17.0;          // cm of the output-list picture box
constexpr double kBoxHeight = 6.0;
constexpr double kListMargin = 0.7;         // cm around the picture
constexpr double kChord = 0.707;            // 45° point of a root fillet, share of r
constexpr double kNotchRadius = 8.5;        // mm, drilled or rounded notch corner
constexpr double kHoleDiagonal = 6.0095;    // 8.5 * 0.707
constexpr double kRoundDiagonal = 2.4905;   // 8.5 - 6.0095
constexpr int kBoltPictureMin = 3;          // px
constexpr int kBoltPictureMax = 21;
constexpr int kOutlineMax = 20;

// "screws.bmp": the pixel columns of each kind.
constexpr int kPictureColumns[3][2] = {{1, 16}, {16, 37}, {37, 63}};

void Fill_Colours() {
  Beam_Drawing_Colours_16& c = Beam_Drawing_Colours;
  if (c.done != 0) return;
  struct Wanted {
    int* slot;
    int r, g, b;
  };
  const Wanted wanted[] = {{&c.background, 235, 245, 225}, {&c.main_face, 166, 202, 240},
                           {&c.main_hatch, 0, 0, 192},     {&c.web, 96, 160, 192},
                           {&c.flange_band, 63, 127, 192}, {&c.element, 128, 192, 192},
                           {&c.element_light, 224, 224, 224}, {&c.shading_dark, 79, 112, 144},
                           {&c.shading_light, 95, 136, 175}, {&c.shadow_grey, 143, 143, 143},
                           {&c.shadow_light, 192, 199, 160}};
  for (const Wanted& w : wanted) *w.slot = Nearest_Color_Index_(w.r, w.g, w.b);
  c.done = 1;
}

// A polygon in model mm.
struct Outline {
  int n = 0;
  double x[kOutlineMax];
  double y[kOutlineMax];
  void Add(double px, double py) {
    x[n] = px;
    y[n] = py;
    ++n;
  }
};

// The outline of a valid secondary beam from its drawn end at the top, round the notches, back
// to the drawn end at the bottom: 4, 12, 20, 8 or 12 corners for notch types 0 to 4.
Outline Beam_Outline(const Side_Geometry_16& s, double x_draw, bool right) {
  const double dir = right ? -1.0 : 1.0;  // toward the beam end
  auto off = [&](double v) { return s.x_N + dir * v; };
  const int type = s.notch_type;
  const bool drilled = type == 1 || type == 2;
  Outline o;
  o.Add(x_draw, s.y_T);
  if (type == 0) {
    o.Add(s.x_E, s.y_T);
  } else {
    o.Add(s.x_N, s.y_T);
    o.Add(s.x_N, s.y_C - kNotchRadius);
    if (drilled) {
      o.Add(off(-kHoleDiagonal), s.y_C - kHoleDiagonal);
      o.Add(off(-kNotchRadius), s.y_C);
      o.Add(off(-kHoleDiagonal), s.y_C + kHoleDiagonal);
      o.Add(s.x_N, s.y_C + kNotchRadius);
      o.Add(off(kHoleDiagonal), s.y_C + kHoleDiagonal);
    } else {
      o.Add(off(kRoundDiagonal), s.y_C - kRoundDiagonal);
    }
    o.Add(off(kNotchRadius), s.y_C);
    o.Add(s.x_E, s.y_C);
  }
  if (type == 2 || type == 4) {
    o.Add(s.x_E, s.y_D);
    o.Add(off(kNotchRadius), s.y_D);
    if (drilled) {
      o.Add(off(kHoleDiagonal), s.y_D - kHoleDiagonal);
      o.Add(s.x_N, s.y_D - kNotchRadius);
      o.Add(off(-kHoleDiagonal), s.y_D - kHoleDiagonal);
      o.Add(off(-kNotchRadius), s.y_D);
      o.Add(off(-kHoleDiagonal), s.y_D + kHoleDiagonal);
    } else {
      o.Add(off(kRoundDiagonal), s.y_D + kRoundDiagonal);
    }
    o.Add(s.x_N, s.y_D + kNotchRadius);
    o.Add(s.x_N, s.y_B);
  } else {
    o.Add(s.x_E, s.y_B);
  }
  o.Add(x_draw, s.y_B);
  return o;
}

// Where the flanges of a beam end toward the main beam: the notch corner where notched.
double Top_Flange_End(const Side_Geometry_16& s) { return s.notch_type != 0 ? s.x_N : s.x_E; }
double Bottom_Flange_End(const Side_Geometry_16& s) {
  return s.notch_type == 2 || s.notch_type == 4 ? s.x_N : s.x_E;
}

// One bolt of the drawing: its kind and its bearing point (mm).
struct Bolt_Mark {
  int kind;
  double x, y;
};

int Capped(int count) { return std::clamp(count, 0, kBoltRowMax_16); }

// The bolts of the base type, drawn on the right side only for the typified connections and the
// fin plate.
std::vector<Bolt_Mark> Bolt_Marks(const Connection_Geometry_16& g, const Nachweis_Record_16& r) {
  std::vector<Bolt_Mark> marks;
  const Typified_Header_16& typ = r.results.header;
  const Side_Geometry_16& L = g.left;
  const Side_Geometry_16& R = g.right;
  switch (g.base_type) {
    case kBaseAngles_16: {
      const double x_left = L.element_valid ? L.x_thick : -g.s / 2;
      const double x_right = R.element_valid ? R.x_thick : g.s / 2;
      for (int i = 0; i < Capped(g.bolt_count); ++i) {
        marks.push_back({0, x_left, Bolt_Level_16(g, i)});
        marks.push_back({1, x_right, Bolt_Level_16(g, i)});
      }
      break;
    }
    case kBaseTypifiedAngles_16:
    case kBaseEndPlate_16: {
      if (!R.element_valid || typ.typ_rows < 1) break;
      const bool angles = g.base_type == kBaseTypifiedAngles_16;
      const double x_nut = angles ? R.x_thick : g.s / 2 + r.right_notch.s;
      for (int row = 0; row < Capped(typ.typ_rows); ++row) {
        const double y = R.y_A + typ.typ_first_row + row * typ.typ_pitch;
        marks.push_back({0, -g.s / 2, y});
        marks.push_back({1, x_nut, y});
        if (!angles) continue;
        for (int c = 0; c < Capped(typ.typ_spare); ++c)
          marks.push_back({2, g.s / 2 + typ.typ_first_gauge + c * typ.typ_column_spacing, y});
      }
      break;
    }
    case kBaseFinPlate_16:
      for (int i = 0; i < Capped(g.bolt_count); ++i)
        for (int j = 0; j < Capped(g.columns); ++j)
          marks.push_back({2, g.column_x1 + j * g.column_e, Bolt_Level_16(g, i)});
      break;
    default: break;
  }
  return marks;
}

// The label of a member: the profile name of a standard profile, else the name shown for it.
const char* Member_Label(int kind, int standard_kind, const char* name, const char* display_name) {
  return kind == standard_kind ? Trim_Blanks(name) : display_name;
}

// The flange thicknesses of both secondary beams, or twice the one of a single valid beam.
double Flange_Pair(const Connection_Geometry_16& g) {
  if (g.left.beam_valid && g.right.beam_valid) return g.left.t + g.right.t;
  return 2.0 * (g.left.beam_valid ? g.left.t : g.right.t);
}

// --- output list ------------------------------------------------------------------------------

void Point(FILE* f, double x, double y) { fprintf(f, " %.2f %.2f\n", x, y); }

void Label(FILE* f, double x, double y, const char* text) {
  if (text != nullptr && text[0] != '\0') fprintf(f, "2 %lf %lf «%s»\n", x, y, text);
}

void Polygon(FILE* f, const Outline& o) {
  fprintf(f, "18 %d\n", o.n);
  for (int i = 0; i < o.n; ++i) Point(f, o.x[i], o.y[i]);
}

void Rectangle(FILE* f, double x1, double y1, double x2, double y2) {
  Outline o;
  o.Add(x1, y1);
  o.Add(x2, y1);
  o.Add(x2, y2);
  o.Add(x1, y2);
  Polygon(f, o);
}

void List_Main_Beam(FILE* f, const Connection_Geometry_16& g, const Nachweis_Record_16& r) {
  const Beam_Block_16& m = r.main_beam;
  Label(f, -g.b / 2, -0.2 * (g.t + g.r), Member_Label(m.kind, kBeamRolled_16, m.name, m.display_name));
  fputs("20 41\n", f);
  const Outline_X X = {-g.b / 2, -(g.s / 2 + g.r), -g.s / 2, g.s / 2, g.s / 2 + g.r, g.b / 2};
  const Outline_Y Y = {0.0, g.t, g.t + g.r, g.h - g.t - g.r, g.h - g.t, g.h};
  Write_OLI_Outline_I(f, X, Y, kChord * g.r, 0.0, 1.0);
}

void List_Beam(FILE* f, const Connection_Geometry_16& g, const Side_Geometry_16& s, const Beam_Block_16& beam,
               bool right) {
  const double x_draw = Drawn_End_16(s, right);
  const double y = s.y_T - Flange_Pair(g) / 2;
  Label(f, right ? 10 * s.x_E : x_draw, y, Member_Label(beam.kind, kBeamRolled_16, beam.name, beam.display_name));
  fputs("20 59\n", f);
  Polygon(f, Beam_Outline(s, x_draw, right));
  fputs("20 11\n", f);
  Rectangle(f, x_draw, s.y_T, Top_Flange_End(s), s.y_T + s.t);
  Rectangle(f, x_draw, s.y_B - s.t, Bottom_Flange_End(s), s.y_B);
}

void List_Element(FILE* f, const Connection_Geometry_16& g, const Side_Geometry_16& s) {
  fputs("20 58\n", f);
  Rectangle(f, s.x_F, s.y_A, s.x_web, s.y_Z);
  if (g.base_type == kBaseAngles_16 || g.base_type == kBaseTypifiedAngles_16) {
    fputs("20 11\n", f);
    Rectangle(f, s.x_thick, s.y_A, s.x_web, s.y_Z);
  }
}

void List_Element_Labels(FILE* f, const Connection_Geometry_16& g, const Nachweis_Record_16& r) {
  const double pair = Flange_Pair(g);
  const bool angles = g.base_type == kBaseAngles_16 || g.base_type == kBaseTypifiedAngles_16;
  const struct {
    const Side_Geometry_16& side;
    const Cleat_Block_16& cleat;
    double x_share;
  } sides[] = {{g.left, r.left_cleat, 1.5}, {g.right, r.right_cleat, 0.7}};
  for (const auto& s : sides) {
    if (!s.side.element_valid) continue;
    const double y = s.side.y_B + 1.5 * pair;
    if (angles) {
      Label(f, s.x_share * s.side.x_F, y,
            Member_Label(s.cleat.kind, kAngleRolled_16, s.cleat.name, s.cleat.display_name));
    } else if (g.base_type == kBaseFinPlate_16 && &s.side == &g.right) {
      char text[96];
      snprintf(text, sizeof text, " %s %3.0fx%3.0fx%2.0f", "Blech", s.cleat.l, s.cleat.b_f, s.cleat.t_f);
      Label(f, 0.5 * s.side.x_F, y, text);
    }
  }
}

void Write_Graphic_Block(FILE* f, const Connection_Geometry_16& g, const Nachweis_Record_16& r) {
  const Drawing_Extents_16 e = Connection_Extents_16(g);
  // 1.-2. the head
  fputs("#SETFLAGS\n", f);
  fprintf(f, " %d\n\n", 4295);
  fputs("\n#SHOWGRAFIC\n", f);
  fputs("1 0 0\n", f);
  fputs(" Maßstäbliche Darstellung\n", f);
  fputs("0 0 0\n", f);
  // 3.-5. the picture box and the window with its margin
  double width = 0.0, height = 0.0;
  Picture_Box_16(e, &width, &height);
  fprintf(f, "%d\n", static_cast<int>(kBeam_Drawing_Area_Factor_16 * width * height));
  const double m = kListMargin * (e.x_max - e.x_min) / width;
  fprintf(f, "%f %f %f %f\n", e.x_min - m, e.x_max + m, e.y_max + m, e.y_min - m);
  // 6. the members
  List_Main_Beam(f, g, r);
  if (g.left.beam_valid) {
    List_Beam(f, g, g.left, r.left_beam, false);
    if (g.left.element_valid) List_Element(f, g, g.left);
  }
  if (g.right.beam_valid) {
    List_Beam(f, g, g.right, r.right_beam, true);
    if (g.right.element_valid) List_Element(f, g, g.right);
  }
  List_Element_Labels(f, g, r);
  for (const Bolt_Mark& b : Bolt_Marks(g, r)) Write_OLI_Bolt_Symbols_16(b.kind, 1.3 * g.d, b.x, b.y);
  // the drawing's scale: a bar in the margin below the members, its numbers beneath it
  Write_OLI_Scale_Bar(f, e.x_min, e.y_max + 0.35 * m, 0.3 * (e.x_max - e.x_min), -0.25 * m);
  // 7.
  fputs("-1\n\n", f);
}

// --- screen -----------------------------------------------------------------------------------

// A model outline in pixels.
struct Pixel_Outline {
  int n = 0;
  int x[kOutlineMax];
  int y[kOutlineMax];
};

Pixel_Outline To_Pixels(const Screen_Placement_16& p, const Outline& o) {
  Pixel_Outline q;
  q.n = o.n;
  for (int i = 0; i < o.n; ++i) {
    q.x[i] = Pixel_X_16(p, o.x[i]);
    q.y[i] = Pixel_Y_16(p, o.y[i]);
  }
  return q;
}

void Fill_Shifted(const Pixel_Outline& q, int colour, int shift) {
  int xs[kOutlineMax], ys[kOutlineMax];
  for (int i = 0; i < q.n; ++i) {
    xs[i] = q.x[i] + shift;
    ys[i] = q.y[i] + shift;
  }
  pxFgc_(colour);
  pxFill_(q.n, xs, ys);
}

void Draw_Outline(const Pixel_Outline& q) {
  pxFgc_(_BLACK_CI);
  for (int i = 0; i < q.n; ++i) pxLine_(q.x[i], q.y[i], q.x[(i + 1) % q.n], q.y[(i + 1) % q.n]);
}

void Screen_Main_Beam(const Screen_Placement_16& p, const Connection_Geometry_16& g) {
  const Beam_Drawing_Colours_16& c = Beam_Drawing_Colours;
  const double X[6] = {-g.b / 2, -(g.s / 2 + g.r), -g.s / 2, g.s / 2, g.s / 2 + g.r, g.b / 2};
  const double Y[6] = {0.0, g.t, g.t + g.r, g.h - g.t - g.r, g.h - g.t, g.h};
  const double k = kChord * g.r;
  const double corners[20][2] = {{X[0], Y[0]}, {X[0], Y[1]}, {X[1], Y[1]}, {X[1] + k, Y[2] - k}, {X[2], Y[2]},
                                 {X[2], Y[3]}, {X[1] + k, Y[3] + k}, {X[1], Y[4]}, {X[0], Y[4]}, {X[0], Y[5]},
                                 {X[5], Y[5]}, {X[5], Y[4]}, {X[4], Y[4]}, {X[4] - k, Y[3] + k}, {X[3], Y[3]},
                                 {X[3], Y[2]}, {X[4] - k, Y[2] - k}, {X[4], Y[1]}, {X[5], Y[1]}, {X[5], Y[0]}};
  Outline o;
  for (const auto& corner : corners) o.Add(corner[0], corner[1]);
  const Pixel_Outline q = To_Pixels(p, o);
  // 1. shadow and face
  Fill_Shifted(q, c.shadow_light, 2);
  Fill_Shifted(q, c.shadow_grey, 1);
  Fill_Shifted(q, c.main_face, 0);
  // 2. highlights along the upper edges: the top, the top face of the bottom flange on both sides
  const int left = q.x[0], right = q.x[19], top = q.y[0], bottom_face = q.y[8];
  pxFgc_(_WHITE_CI);
  pxLine_(left + 1, top + 1, right - 1, top + 1);
  pxLine_(left + 1, bottom_face + 1, q.x[7], bottom_face + 1);
  pxLine_(q.x[12], bottom_face + 1, right - 1, bottom_face + 1);
  if (g.t > 3.0) {
    // thick flanges: a second row, and the outer tips of both flanges
    pxLine_(left + 1, top + 2, right - 1, top + 2);
    pxLine_(left + 1, bottom_face + 2, q.x[7], bottom_face + 2);
    pxLine_(q.x[12], bottom_face + 2, right - 1, bottom_face + 2);
    pxLine_(left + 1, top + 1, left + 1, q.y[1] - 1);
    pxLine_(left + 1, bottom_face + 1, left + 1, q.y[9] - 1);
  }
  // 3. hatch and outline
  pxFgc_(c.main_hatch);
  pxSUFA_(Weld_Hatch_Pattern);
  pxFill_(q.n, q.x, q.y);
  pxSFA_(0);
  Draw_Outline(q);
}

// A horizontal band of rows y1..y2 (inclusive) between the pixel columns a and b.
void Band(int colour, int a, int b, int y1, int y2) {
  if (y2 < y1) return;
  pxFgc_(colour);
  pxRect_(std::min(a, b), y1, std::max(a, b), y2);
}

void Screen_Beam(const Screen_Placement_16& p, const Side_Geometry_16& s, bool right) {
  const Beam_Drawing_Colours_16& c = Beam_Drawing_Colours;
  const double x_draw = Drawn_End_16(s, right);
  const Pixel_Outline q = To_Pixels(p, Beam_Outline(s, x_draw, right));
  Fill_Shifted(q, c.web, 0);
  const int a = Pixel_X_16(p, x_draw);
  // the top flange, shaded below its underside
  const int top_end = Pixel_X_16(p, Top_Flange_End(s));
  const int top = Pixel_Y_16(p, s.y_T), y_f = Pixel_Y_16(p, s.y_T + s.t);
  Band(c.flange_band, a, top_end, top + 1, y_f - 1);
  Band(c.main_face, a, top_end, top + 1, top + 1);
  Band(_BLACK_CI, a, top_end, y_f, y_f);
  Band(c.shading_dark, a, top_end, y_f + 1, y_f + 2);
  Band(c.shading_light, a, top_end, y_f + 3, y_f + 4);
  // the bottom flange, with its shadow below the beam
  const int bottom_end = Pixel_X_16(p, Bottom_Flange_End(s));
  const int bottom = Pixel_Y_16(p, s.y_B), y_g = Pixel_Y_16(p, s.y_B - s.t);
  Band(c.shadow_grey, a, bottom_end, bottom + 1, bottom + 1);
  Band(c.shadow_light, a, bottom_end, bottom + 2, bottom + 2);
  Band(c.flange_band, a, bottom_end, y_g + 2, bottom - 1);
  Band(_BLACK_CI, a, bottom_end, y_g, y_g);
  Band(c.main_face, a, bottom_end, y_g + 1, y_g + 1);
  Draw_Outline(q);
}

void Screen_Element(const Screen_Placement_16& p, const Connection_Geometry_16& g, const Side_Geometry_16& s) {
  const Beam_Drawing_Colours_16& c = Beam_Drawing_Colours;
  const int far = Pixel_X_16(p, s.x_F), web = Pixel_X_16(p, s.x_web);
  const int top = Pixel_Y_16(p, s.y_A), bottom = Pixel_Y_16(p, s.y_Z);
  const int inward = far < web ? 1 : -1;
  Band(c.element, far, web, top, bottom);
  pxFgc_(c.element_light);
  pxLine_(far + inward, top + 1, web - inward, top + 1);
  pxLine_(far + inward, top + 1, far + inward, bottom - 1);
  pxFgc_(_BLACK_CI);
  pxLine_(far, top, web, top);
  pxLine_(web, top, web, bottom);
  pxLine_(web, bottom, far, bottom);
  pxLine_(far, bottom, far, top);
  if (g.base_type != kBaseFinPlate_16) {
    const int thick = Pixel_X_16(p, s.x_thick);
    pxLine_(thick, top, thick, bottom);
  }
}

void Draw_On_Screen(const Connection_Geometry_16& g, const Nachweis_Record_16& r, int x0, int y0, int x1,
                    int y1) {
  Screen_Placement_16 p;
  if (Place_On_Screen_16(Connection_Extents_16(g), x0, y0, x1, y1, &p) != 0) return;
  Screen_Main_Beam(p, g);
  if (g.left.beam_valid) {
    Screen_Beam(p, g.left, false);
    if (g.left.element_valid) Screen_Element(p, g, g.left);
  }
  if (g.right.beam_valid) {
    Screen_Beam(p, g.right, true);
    if (g.right.element_valid) Screen_Element(p, g, g.right);
  }
  const double size = std::clamp(1.5 * g.d * p.k, -1e6, 1e6);
  for (const Bolt_Mark& b : Bolt_Marks(g, r))
    Draw_Bolt_Pictures_16(b.kind, static_cast<int>(size), Pixel_X_16(p, b.x), Pixel_Y_16(p, b.y));
}

int To_Pixel(double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); }

}  // namespace

double Drawn_End_16(const Side_Geometry_16& side, bool right) {
  double end = side.x_N;
  if (side.element_valid) end = right ? std::max(end, side.x_F) : std::min(end, side.x_F);
  return right ? end + kDrawnBeyond : end - kDrawnBeyond;
}

Drawing_Extents_16 Connection_Extents_16(const Connection_Geometry_16& g) {
  Drawing_Extents_16 e{-g.b / 2, g.b / 2, 0.0, g.h};
  for (const Side_Geometry_16* s : {&g.left, &g.right}) {
    if (!s->beam_valid) continue;
    e.y_min = std::min(e.y_min, s->y_T);
    e.y_max = std::max(e.y_max, s->y_B);
  }
  if (g.left.beam_valid) e.x_min = std::min(e.x_min, Drawn_End_16(g.left, false));
  if (g.right.beam_valid) e.x_max = std::max(e.x_max, Drawn_End_16(g.right, true));
  return e;
}

int Place_On_Screen_16(const Drawing_Extents_16& e, int x0, int y0, int x1, int y1, Screen_Placement_16* p) {
  const bool wide = x1 - x0 > kWideArea;
  p->margin_x = wide ? 80 : 30;
  p->margin_y = wide ? 60 : 20;
  const int bx0 = x0 + p->margin_x, bx1 = x1 - p->margin_x;
  const int by0 = y0 + p->margin_y, by1 = y1 - p->margin_y;
  p->x_c = (bx0 + bx1) / 2;
  p->y_c = (by0 + by1) / 2;
  const double W = e.x_max - e.x_min, H = e.y_max - e.y_min;
  const double W_p = bx1 - bx0, H_p = by1 - by0;
  if (!(W > 0 && H > 0 && std::isfinite(W) && std::isfinite(H)) || W_p <= 0 || H_p <= 0) return 1;
  p->k = H_p / W_p > H / W ? W_p / W : H_p / H;
  p->x_mid = (e.x_min + e.x_max) / 2;
  p->y_mid = (e.y_min + e.y_max) / 2;
  return 0;
}

int Pixel_X_16(const Screen_Placement_16& p, double x) { return To_Pixel(p.x_c + p.k * (x - p.x_mid)); }
int Pixel_Y_16(const Screen_Placement_16& p, double y) { return To_Pixel(p.y_c + p.k * (y - p.y_mid)); }

void Picture_Box_16(const Drawing_Extents_16& e, double* width_cm, double* height_cm) {
  const double W = e.x_max - e.x_min, H = e.y_max - e.y_min;
  if (H / W > kBoxHeight / kBoxWidth) {
    *height_cm = kBoxHeight;
    *width_cm = kBoxHeight * W / H;
  } else {
    *width_cm = kBoxWidth;
    *height_cm = kBoxWidth * H / W;
  }
}

void Prepare_Connection_Drawing_16(int x0, int y0, int x1, int y1) {
  Fill_Colours();
  if (Drawing_OLI_File != nullptr) return;
  if (Message_Button_Handle != -1) Change_Activity_PS_(Message_Button_Handle, -1);
  pxFgc_(Beam_Drawing_Colours.background);
  pxRect_(x0 + 2, y0 + 2, x1 - 2, y1 - 2);
}

void Draw_Connection_16(const Connection_Geometry_16& g, const Nachweis_Record_16& record, int x0, int y0,
                        int x1, int y1) {
  if (g.main_valid == 0) return;
  if (Drawing_OLI_File != nullptr)
    Write_Graphic_Block(Drawing_OLI_File, g, record);
  else
    Draw_On_Screen(g, record, x0, y0, x1, y1);
}

void Draw_Bolt_Pictures_16(int kind, int size, int x, int y) {
  if (kind < 0 || kind > 2) return;
  size = std::clamp(size, kBoltPictureMin, kBoltPictureMax);
  const int first = kPictureColumns[kind][0], last = kPictureColumns[kind][1];
  const int width = last - first + 1;
  int left = x;                                  // kind 1 starts at x
  if (kind == 0) left = x - width + 2;           // the head ends at x
  if (kind == 2) left = x - width / 2;           // end-on: centred
  const int right = kind == 0 ? x : left + width - 1;
  const int row = 24 * (size - 3) + 1;
  pxDrawPartialTransparentDIB_("screws.bmp", left, y - size / 2, right, y + size / 2 + 1, 0, 255, 0, 0, first,
                               row, last, row + size - 1);
}

void Write_OLI_Bolt_Symbols_16(int kind, double D, double x, double y) {
  FILE* f = Drawing_OLI_File;
  if (f == nullptr) return;
  // a band from x1 to x2 between y1 and y2, from its top left corner clockwise
  auto band = [f](double x1, double x2, double y1, double y2) {
    fputs("18 4\n", f);
    Point(f, x1, y1);
    Point(f, x2, y1);
    Point(f, x2, y2);
    Point(f, x1, y2);
  };
  auto hexagon = [f, x, y](double a, double b) {
    fputs("18 6\n", f);
    Point(f, x + a, y - b);
    Point(f, x, y - 2 * b);
    Point(f, x - a, y - b);
    Point(f, x - a, y + b);
    Point(f, x, y + 2 * b);
    Point(f, x + a, y + b);
  };
  const double h = 0.5 * D, q = 0.25 * D;
  switch (kind) {
    case 2:
      fputs(" 4 2\n20 43\n", f);
      hexagon(0.433 * D, q);
      fputs(" 4 1\n", f);
      hexagon(0.216 * D, 0.125 * D);
      break;
    case 0:
      fputs("20 1\n 4 2\n", f);
      band(x - h, x, y - h, y - q);
      fputs("20 11\n", f);
      band(x - h, x, y - q, y + q);
      fputs("20 19\n", f);
      band(x - h, x, y + q, y + h);
      break;
    case 1:
      fputs("20 1\n 4 2\n", f);
      band(x, x + 4, y - h - 4, y + h + 4);
      band(x + 4, x + 4 + h, y - h, y - q);
      fputs("20 11\n", f);
      band(x + 4, x + 4 + h, y - q, y + q);
      fputs("20 19\n", f);
      band(x + 4, x + 4 + h, y + q, y + h);
      fputs("20 12\n", f);
      band(x + 4 + h, x + 9 + h, y - 0.34 * D, y + 0.34 * D);
      break;
    default: break;
  }
}

void Write_Connection_Drawing_16(FILE* list, Nachweis_Record_16* record) {
  Drawing_OLI_File = list;
  Check_And_Draw_Geometry_16(record, &record->bolts, 0, 0, 0, 0);
  Drawing_OLI_File = nullptr;
}
