// The frame of the scaled connection drawing: palette, panel, scale, end plate, the graphic
// block of the output list, and the weld geometry it leaves for the weld check. The profile
// kinds are drawn by drawing_i_section.cpp, drawing_msh_u.cpp, drawing_t_angle.cpp and
// drawing_round_flat.cpp.
#include "weldjoint/drawing/connection_drawing.h"

#include <math.h>

#include "common/oli/report_frame.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/drawing/drawing_profile_values.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/drawing/weld_drawing_state.h"

FILE* Drawing_OLI_File = nullptr;
int Message_Button_Handle = -1;
Weld_Contour_Table Weld_Contour;
Weld_Seam_Table_Type Weld_Seam_Table;

namespace {

struct Kind_Drawer {
  void (*build)(Weld_Drawing_State&);
  void (*screen)(Weld_Drawing_State&);
  void (*list)(Weld_Drawing_State&);
};
constexpr Kind_Drawer kKind_Drawers[kProfile_Kinds_27] = {
    {Build_I_Section, Screen_I_Section, List_I_Section},
    {Build_MSH_Section, Screen_MSH_Section, List_MSH_Section},
    {Build_U_Section, Screen_U_Section, List_U_Section},
    {Build_T_Section, Screen_T_Section, List_T_Section},
    {Build_Angle_Section, Screen_Angle_Section, List_Angle_Section},
    {Build_Round_Section, Screen_Round_Section, List_Round_Section},
    {Build_Flat_Section, Screen_Flat_Section, List_Flat_Section},
    {Build_Round_Section, Screen_Round_Section, List_Round_Section},
};

constexpr double kAll_Round_Drawn_Thickness = 3.0;  // mm, whatever the design thickness
constexpr int kWide_Area = 500;                     // px: wider areas get the wider margins

void Fill_Drawing_Colours() {
  Connection_Drawing_Colours_Table& c = Connection_Drawing_Colours;
  if (c.done != 0) return;
  c.main_panel = Nearest_Color_Index_(235, 245, 225);
  c.dialog_panel = Nearest_Color_Index_(192, 199, 160);
  c.profile_fill = Nearest_Color_Index_(166, 202, 240);
  c.profile_hatch = Nearest_Color_Index_(0, 0, 192);
  c.plate_fill = Nearest_Color_Index_(95, 136, 175);
  c.plate_highlight = Nearest_Color_Index_(224, 224, 224);
  c.weld_red = Nearest_Color_Index_(255, 0, 0);
  c.done = 1;
}

// 9.-11. margins, centre and scale; false when the area or the picture box leaves none.
bool Form_Scale(Weld_Drawing_State& d) {
  d.dx = d.xmax - d.xmin;
  d.dy = d.ymax - d.ymin;
  if (!(d.dx > 0.0 && d.dy > 0.0 && isfinite(d.dx) && isfinite(d.dy))) return false;
  const int side = d.x2 - d.x1 > kWide_Area ? 80 : 40, top = d.x2 - d.x1 > kWide_Area ? 60 : 40;
  d.x1 += side;
  d.x2 -= side;
  d.y1 += top;
  d.y2 -= top;
  d.cx = (d.x1 + d.x2) / 2;
  d.cy = (d.y1 + d.y2) / 2;
  d.aspect = d.dy / d.dx;
  d.m = 0.0375 * (d.xmax + d.ymax);
  d.ox = -(d.xmin + d.dx / 2);
  d.oy = -(d.ymin + d.dy / 2);
  if (d.list == nullptr) {
    if (d.x2 <= d.x1 || d.y2 <= d.y1) return false;
    const double area_aspect = static_cast<double>(d.y2 - d.y1) / (d.x2 - d.x1);
    d.sc = area_aspect > d.aspect ? (d.x2 - d.x1) / d.dx : (d.y2 - d.y1) / d.dy;
  } else {
    if (d.aspect > 10.0 / 17.0) {
      d.H = 10.0;
      d.W = 10.0 * d.dx / d.dy;
    } else {
      d.W = 17.0;
      d.H = 17.0 * d.dy / d.dx;
    }
    d.u = 2.0 * d.dx / d.W;
  }
  return true;
}

void Draw_Plate_On_Screen(const Weld_Drawing_State& d) {
  const int X1 = Px(d, d.xmin - d.m), X2 = Px(d, d.xmax + d.m), Y1 = Py(d, d.ymin - d.m), Y2 = Py(d, d.ymax + d.m);
  const int xs[4] = {X1, X1, X2, X2}, ys[4] = {Y1, Y2, Y2, Y1};
  pxFgc_(Connection_Drawing_Colours.plate_fill);
  pxFill_(4, xs, ys);
  pxFgc_(Connection_Drawing_Colours.plate_highlight);
  pxLine_(X1, Y1 + 1, X2, Y1 + 1);
  pxLine_(X1 + 1, Y1, X1 + 1, Y2);
  pxFgc_(_BLACK_CI);
  pxLine_(X1, Y1, X1, Y2);
  pxLine_(X1, Y2, X2, Y2);
  pxLine_(X2, Y2, X2, Y1);
  pxLine_(X2, Y1, X1, Y1);
}

// The head of the graphic block, its window and the end plate.
void Write_Block_Head(const Weld_Drawing_State& d) {
  FILE* f = d.list;
  fputs("#SETFLAGS\n", f);
  fprintf(f, " %d\n\n", 4807);
  fputs("\n#SHOWGRAFIC\n", f);
  fputs("1 0 0\n", f);
  fputs(" Maßstäbliche Darstellung Kehlnahtanschluss\n", f);
  fputs("0 0 0\n", f);
  fprintf(f, "%d\n", static_cast<int>(kWeld_Drawing_Area_Factor * d.W * d.H));
  fprintf(f, "%f %f %f %f\n", d.xmin - 2 * d.u, d.xmax + 4 * d.u, d.ymax + 1.1 * d.u, d.ymin - 1.1 * d.u);
  fputs(" 21 1\n20 58\n", f);
  fprintf(f, "18 %d\n", 4);
  const double corners[4][2] = {{d.xmin - d.m, d.ymin - d.m},
                                {d.xmin - d.m, d.ymax + d.m},
                                {d.xmax + d.m, d.ymax + d.m},
                                {d.xmax + d.m, d.ymin - d.m}};
  for (const auto& c : corners) fprintf(f, " %.2f %.2f\n", c[0], c[1]);
}

// 14. the contour in the axes of the weld check
void Export_Contour(const Weld_Drawing_State& d) {
  int count = Weld_Contour.contour_count;
  if (count < 0 || count > kContour_Points_27) count = Weld_Contour.contour_count = kContour_Points_27;
  for (int i = 0; i < kContour_Points_27; ++i) {
    Weld_Contour.contour_y[i] = i < count ? -d.x[i] / 10.0 : 0.0;
    Weld_Contour.contour_z[i] = i < count ? d.y[i] / 10.0 : 0.0;
  }
}

}  // namespace

void Set_Weld_Seam(int k, bool web, int first, int end, double y_start, double z_start, double y_end, double z_end) {
  int (&range)[2] = web ? Weld_Seam_Table.vz_edges[k] : Weld_Seam_Table.vy_edges[k];
  range[0] = first;
  range[1] = end;
  Weld_Seam_Table.seam_start[k][0] = y_start;
  Weld_Seam_Table.seam_start[k][1] = z_start;
  Weld_Seam_Table.seam_end[k][0] = y_end;
  Weld_Seam_Table.seam_end[k][1] = z_end;
}

void Set_Picture_Box(Weld_Drawing_State& d, double xmin, double xmax, double ymin, double ymax) {
  d.xmin = xmin;
  d.xmax = xmax;
  d.ymin = ymin;
  d.ymax = ymax;
}

void Screen_Label(const Weld_Drawing_State& d, int k, int X, int Y, double angle) {
  char label[16] = "aw";
  if (k > 0) {
    const double threshold = d.kind == 1 || d.kind == 4 ? 0.001 : 0.01;
    if (!Weld_Shown(d, k, threshold)) return;
    snprintf(label, sizeof label, "aw%d", k);
  }
  Draw_Line_Box_Text_(X, Y, 10, 3, angle, label, _BLACK_CI, _WHITE_CI, 1);
}

void List_Label(const Weld_Drawing_State& d, int k, double x, double y, const char* angle) {
  char label[16] = "aw";
  if (k > 0) {
    if (!Weld_Shown(d, k, 0.001)) return;
    snprintf(label, sizeof label, "aw%d", k);
  }
  fprintf(d.list, "49 %lf %lf 1.2 0.2 %s 0 1 «%s»\n", x, y, angle, label);
}

void Draw_Title(const Weld_Drawing_State& d, const char* text, bool fixed) {
  if (d.style != 1) return;
  pxFgc_(_BLACK_CI);
  pxSFnt_(2);
  pxRTxt_(d.x1 - 27, d.y1 + 200, d.rolled == 1 && !fixed ? d.record->layout.name : text, 16, 1);
}

void Screen_Polygon(const Weld_Drawing_State& d, int* xs, int* ys) {
  for (int i = 0; i < d.n; ++i) {
    xs[i] = Px(d, d.x[i]);
    ys[i] = Py(d, d.y[i]);
  }
}

void Draw_Offset_Outlines(int n, const int* xs, const int* ys, const double* offsets, int count) {
  int ox[kContour_Points_27], oy[kContour_Points_27];
  if (n < 1 || n > kContour_Points_27) return;
  pxFgc_(Connection_Drawing_Colours.weld_red);
  for (int j = 0; j < count; ++j) {
    Offset_Polygon_Pixels(n, xs, ys, offsets[j], ox, oy);
    for (int i = 0; i + 1 < n; ++i) pxLine_(ox[i], oy[i], ox[i + 1], oy[i + 1]);
    pxLine_(ox[n - 1], oy[n - 1], ox[0], oy[0]);
  }
}

void Draw_Box_Welds(const Weld_Drawing_State& d, const int* xs, const int* ys, int left, int right, int top,
                    int bottom) {
  const double* l = d.l;
  const double* a = d.a;
  // 1. the welds in the order 1, 4, 2, 3, or the all-round weld
  pxFgc_(Connection_Drawing_Colours.weld_red);
  if (d.all_round) {
    static constexpr double kOffsets[3] = {-2.0, -3.0, -4.0};
    Draw_Offset_Outlines(d.n, xs, ys, kOffsets, 3);
    Screen_Label(d, 0, d.cx, top, 135);
    return;
  }
  Draw_Weld_Lines_Horizontal(a[1], l[1], d.sc, Centred(d, left, right, l[1]), top, -1);
  Draw_Weld_Lines_Horizontal(a[4], l[4], d.sc, Centred(d, left, right, l[4]), bottom, +1);
  Draw_Weld_Lines_Vertical(a[2], l[2], d.sc, left, Centred(d, top, bottom, l[2]), -1);
  Draw_Weld_Lines_Vertical(a[3], l[3], d.sc, right, Centred(d, top, bottom, l[3]), +1);
  // 2. their labels
  const int middle = Screen_Pixel(top / 2.0 + bottom / 2.0);
  Screen_Label(d, 1, d.cx, top, 135);
  Screen_Label(d, 4, d.cx, bottom, 0);
  Screen_Label(d, 2, left, middle, -90);
  Screen_Label(d, 3, right, middle, 90);
}

void Draw_Weld_Connection(Nachweis_Record_27* record, int x1, int y1, int x2, int y2, int style, int x_inset,
                          int y_inset, int kind, int rolled, const char* name) {
  if (record == nullptr) return;
  // 1. the palette
  Fill_Drawing_Colours();
  // 2. the message list and the insets
  Clear_Geometry_Messages();
  static Weld_Drawing_State d;
  d = Weld_Drawing_State{};
  d.record = record;
  d.list = Drawing_OLI_File;
  d.style = style;
  d.kind = kind;
  d.rolled = rolled;
  d.all_round = All_Round_Welds_Flag == 1;
  d.x1 = x1 + x_inset;
  d.y1 = y1 + y_inset;
  d.x2 = x2;
  d.y2 = y2;
  // 3. the panel
  if (d.list == nullptr) {
    if (Message_Button_Handle >= 0) Change_Activity_PS_(Message_Button_Handle, -1);
    pxFgc_(style == 2 ? Connection_Drawing_Colours.main_panel : Connection_Drawing_Colours.dialog_panel);
    pxRect_(d.x1 + 2, d.y1 + 2, d.x2 - 2, d.y2 - 2);
  }
  // 4. the preview sits 5 px lower
  if (style == 1) d.y1 += 5;
  // 5. the dimensions as the check sees them; the seam ranges emptied
  d.h = record->dim_h;
  d.b = record->dim_b;
  d.t = record->dim_tf;
  d.s = record->dim_tw;
  d.r = record->dim_r;
  record->layout.h = static_cast<float>(d.h);
  record->layout.b = static_cast<float>(d.b);
  record->layout.tf = static_cast<float>(d.t);
  record->layout.tw = static_cast<float>(d.s);
  record->layout.r = static_cast<float>(d.r);
  Weld_Contour.contour_count = kContour_Points_27;
  for (int k = 0; k <= kWelds_27; ++k)
    for (int i = 0; i < 2; ++i) Weld_Seam_Table.vz_edges[k][i] = Weld_Seam_Table.vy_edges[k][i] = 0;
  // 6. the drawing values of a rolled profile (only the kinds that draw with them); the
  //    default weld lengths
  snprintf(d.name, sizeof d.name, "%s", name != nullptr ? name : "");
  if (kind >= 1 && kind <= 5 && rolled == 1)
    Read_Profile_For_Drawing(' ', d.name, &d.r2, &d.q, &d.r3, &d.starts_with_1, &d.i_flag);
  Calc_Default_Weld_Lengths(kind, rolled, name);
  // 7. the welds as drawn
  for (int k = 1; k <= kWelds_27; ++k) {
    d.l[k] = d.all_round ? Default_Weld_Lengths[k] : Weld_Table_Lw(k);
    d.a[k] = d.all_round ? kAll_Round_Drawn_Thickness : Weld_Table_Aw(k);
  }
  // 8. the contour of the kind and its picture box
  const bool known_kind = kind >= 1 && kind <= kProfile_Kinds_27;
  if (known_kind) kKind_Drawers[kind - 1].build(d);
  // 9.-11. the scale; none for an empty picture box
  d.scaled = known_kind && Form_Scale(d);
  // 12. the end plate and the kind; 13. the block's end
  if (d.scaled && d.list == nullptr) {
    Draw_Plate_On_Screen(d);
    kKind_Drawers[kind - 1].screen(d);
  } else if (d.scaled) {
    Write_Block_Head(d);
    kKind_Drawers[kind - 1].list(d);
    // a drawing to scale has its scale: a bar in the margin right of the end plate
    Write_OLI_Scale_Bar(d.list, d.xmax + d.m + 0.6 * d.u, d.ymin - d.m, 2.0 * d.u, 0.15 * d.u);
    fputs("-1\n\n", d.list);
  }
  // 14. the contour for the weld check
  Export_Contour(d);
}
