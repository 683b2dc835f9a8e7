// "GEOMETRIE-FUNDAMENT": the footing's plan dimensions and height, the edge distances of the
// bottom reinforcement and the column's position, with a sketch to scale that follows every
// input. The foot plate is shown only: the base-plate sheet sets it.
#include <math.h>

#include <initializer_list>

#include "colbase/foundation/foundation_dialogs.h"
#include "colbase/foundation/foundation_sheet.h"
#include "colbase/frame/helpers/frame_state.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"

namespace {

constexpr int kSheet_Width = 373;
constexpr int kSheet_Height = 392;
constexpr int kSheet_Dx = 10;

// Field and control ids.
constexpr int kId_B_x = 4, kId_B_y = 5, kId_D = 6, kId_H_su1 = 22, kId_H_su2 = 21;
constexpr int kId_Shape = 23, kId_Foot_1 = 9, kId_Foot_2 = 8, kId_Mode = 83, kId_P_x = 11, kId_P_y = 10;
// The library's copy button: the library copies the sheet; the dialog just draws the next pass.
constexpr int kId_Copy = 102, kCopy_Code = 3009;

// The sketch frame and the area the sketch fills (sheet coordinates).
constexpr int kFrame_X1 = 141, kFrame_Y1 = 45, kFrame_X2 = 357, kFrame_Y2 = 348;
constexpr int kPicture_X = 151, kPicture_Y = 73;

Sheet_Place g_place;

// The working values of the sheet.
struct Geometry_Work {
  double b_x, b_y, d, h_su1, h_su2;  // h_su in cm
  int shape;                         // 0 rectangle, 1 circle
  double foot_1, foot_2;             // c_x or the diameter, c_y
  int mode;                          // 1 position from the footing edge, 0 eccentricity
  double p_x, p_y;                   // shown position values
};

Geometry_Work Working_Copy(const Foundation_Geometry_Part& g) {
  Geometry_Work w{};
  w.b_x = g.b_x;
  w.b_y = g.b_y;
  w.d = g.d;
  w.h_su1 = g.h_su1 * 100.0;
  w.h_su2 = g.h_su2 * 100.0;
  w.shape = g.column_shape;
  w.foot_1 = g.column_shape == 1 ? g.column_diameter : g.c_x;
  w.foot_2 = g.c_y;
  w.mode = g.position_mode;
  w.p_x = -g.a_x;
  w.p_y = -g.a_y;
  if (w.mode == 1) {
    w.p_x += w.b_x / 2.0;
    w.p_y += w.b_y / 2.0;
  }
  return w;
}

// The eccentricities in the record's sign from the shown position values.
void Record_Eccentricity(const Geometry_Work& w, double* a_x, double* a_y) {
  *a_x = w.mode == 1 ? w.b_x / 2.0 - w.p_x : -w.p_x;
  *a_y = w.mode == 1 ? w.b_y / 2.0 - w.p_y : -w.p_y;
}

// The setter's input: the shown values, the two position values negated, and the stored values of
// the other foundation kinds in the dialog's units, so that confirming keeps them as read.
Foundation_Geometry_Input Setter_Input(const Geometry_Work& w, const Foundation_Geometry_Part& g) {
  Foundation_Geometry_Input in{};
  in.b_x = w.b_x;
  in.b_y = w.b_y;
  in.d = w.d;
  in.h_su1 = w.h_su1;
  in.h_su2 = w.h_su2;
  in.column_shape = w.shape;
  if (w.shape == 1) {
    in.column_diameter = w.foot_1;
  } else {
    in.c_x = w.foot_1;
  }
  in.c_y = w.foot_2;
  in.eccentricity_entered = w.mode == 0 ? 1 : 0;
  in.position_x = -w.p_x;
  in.position_y = -w.p_y;
  in.overhang = g.overhang;
  for (int k = 0; k < 4; ++k) in.wall_conditions[k] = g.wall_conditions[k];
  in.a = g.a * 100.0;
  in.d_s = g.d_s;
  in.embedment_given = g.embedment_given;
  in.t = g.t * 100.0;
  in.as_ratio = g.as_ratio;
  in.keyed = g.keyed;
  in.h_su_s = g.h_su_s * 100.0;
  in.pocket_depth_given = g.pocket_depth_given;
  in.pocket_t = g.pocket_t * 100.0;
  in.t_u = g.t_u * 100.0;
  in.f_o = g.f_o * 100.0;
  in.wall_widths_given = g.wall_widths_given;
  in.d_w_x = g.d_w_x * 100.0;
  in.d_w_y = g.d_w_y * 100.0;
  return in;
}

// A label of the sheet: a symbol with its subscript as one text.
void Label(int x0, int y0, int x, int y, const char* text) { Sheet_Text(x0, y0, x, y, text, kText_Symbol); }

// A filled rectangle of the sketch: the four-point fill, then its edges in black.
void Filled_Rectangle(int x1, int y1, int x2, int y2, int colour) {
  const int xs[4] = {x1, x2, x2, x1};
  const int ys[4] = {y1, y1, y2, y2};
  pxFgc_(colour);
  pxFill_(4, xs, ys);
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
}

// The foot plate's first label: b with the subscript x for the rectangle, b alone (the
// diameter) for the circle.
const char* Foot_Label(int shape) { return shape == 1 ? "b" : "b\xCE\\x\xCEr"; }
const char* Position_Heading(int mode) { return mode == 1 ? "Stützenstellung" : "Exzentrizität"; }

// The shape and position labels and the pictures for the working shape and mode; (x0, y0) is the
// sheet's corner on the screen now. With `relabel` the two labels are drawn again at their
// places, where each replaces the one shown, so the subscript and the heading stand once; the
// sheet is built with the labels of the shape and mode it opens with.
void Draw_Decorations(const Geometry_Work& w, int x0, int y0, int foot_2_field, bool relabel) {
  int colours[7] = {-1, Frame_Colours[1], Frame_Colours[5], _GREEN_CI, _BLACK_CI, _BLACK_CI, 0};
  Set_RPC_Color_(colours);
  if (relabel) Label(x0, y0, 28, 251, Foot_Label(w.shape));
  Change_Activity_PS_(foot_2_field, w.shape == 1 ? -1 : 1);
  Draw_RPC_File_(w.shape == 1 ? "Vln005gk.RPC" : "Vln005gr.RPC", x0 + kPicture_X, y0 + kPicture_Y);
  if (relabel) Sheet_Text(x0, y0, 18, 297, Position_Heading(w.mode), kText_Subscript);
  Draw_RPC_File_(w.mode == 1 ? "Vln005ke.RPC" : "Vln005km.RPC", x0 + kPicture_X, y0 + kPicture_Y);
}

// The sketch inside the frame, clipped to it, at the sheet's place on the screen now.
void Draw_Sketch(const Geometry_Work& w, int x0, int y0) {
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(x0 + kFrame_X1 + 2, y0 + kFrame_Y1 + 2, x0 + kFrame_X2, y0 + kFrame_Y2);
  pxFgc_(_WHITE_CI);
  pxRect_(x0 + kFrame_X1 + 2, y0 + kFrame_Y1 + 2, x0 + kFrame_X2, y0 + kFrame_Y2);
  double a_x = 0.0, a_y = 0.0;
  Record_Eccentricity(w, &a_x, &a_y);
  Draw_Foundation_Geometry_Sketch(x0 + kFrame_X1 + 1, y0 + kFrame_Y1 + 1, x0 + kFrame_X2, y0 + kFrame_Y2, w.b_x,
                                  w.b_y, w.foot_1, w.foot_2, a_x, a_y, w.d, w.h_su1, w.h_su2);
  pxView_(v1, v2, v3, v4);
}

}  // namespace

void Draw_Foundation_Geometry_Sketch(int x0, int y0, int x1, int y1, double b_x, double b_y, double foot_length,
                                     double foot_width, double a_x, double a_y, double d, double h_su1_cm,
                                     double h_su2_cm) {
  // 1. centre and usable size
  const int m = 10;
  const int cx = x0 + (x1 - x0) / 2;
  const int cy = y0 + (y1 - y0) / 2;
  const int W = (x1 - x0) - 2 * m;
  const int H = (y1 - y0) / 2 - 2 * m;
  // 2. scale; a footing that is not (yet) a body is not drawn
  if (!(b_x > 0.0 && b_y > 0.0 && d > 0.0) || !isfinite(b_x + b_y + d + foot_length + foot_width + a_x + a_y))
    return;
  double s = W / b_x;
  if (H / b_y < s) s = H / b_y;
  if ((H - m) / d < s) s = (H - m) / d;
  if (!(s > 0.0)) return;
  // pixels, held within a range that the screen arithmetic below cannot overflow (an edge
  // distance of any size stays a line outside the sketch)
  auto px = [](double v) {
    constexpr double kFar = 1.0e6;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (!(v < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(v);
  };
  // 3. elevation: footing
  const int left = cx - px(s * b_x / 2.0), right = cx + px(s * b_x / 2.0);
  const int top = cy - m - px(s * d);
  Filled_Rectangle(left, top, right, cy - m, Frame_Colours[1]);
  // 4. the column's faces above the footing
  pxFgc_(_BLACK_CI);
  const int column_left = cx + px(s * (a_x - foot_length / 2.0));
  const int column_right = cx + px(s * (a_x + foot_length / 2.0));
  pxLine_(column_left, y0 + m, column_left, top);
  pxLine_(column_right, y0 + m, column_right, top);
  // 5. the two reinforcement layers
  const double half_bar = b_x / 2.0 - 0.05;
  for (double h_su : {h_su1_cm, h_su2_cm}) {
    const int y = cy - m - px(s * h_su / 100.0);
    pxLine_(cx - px(s * half_bar), y, cx + px(s * half_bar), y);
  }
  // 6. plan: footing
  Filled_Rectangle(left, cy + m, right, cy + m + px(s * b_y), Frame_Colours[1]);
  // 7. the foot plate
  Filled_Rectangle(column_left, cy + m + px(s * (b_y / 2.0 - a_y - foot_width / 2.0)), column_right,
                   cy + m + px(s * (b_y / 2.0 - a_y + foot_width / 2.0)), Frame_Colours[4]);
}

int Edit_Foundation_Geometry(Foundation_Geometry_Part* geometry) {
  // 1. working values
  Geometry_Work w = Working_Copy(*geometry);

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_place, kSheet_Width, kSheet_Height, "GEOMETRIE-FUNDAMENT", &x0, &y0, 15, kSheet_Dx,
                      kKeep_Place);
  Sheet_Text(x0, y0, 18, 48, "Fundamentplatte", kText_Subscript);
  Label(x0, y0, 28, 69, "b\xCE\\x\xCEr");
  Sheet_Text(x0, y0, 119, 68, "m", kText_Symbol);
  Add_Float_to_PS_(x0 + 58, y0 + 55, 5, "%5.2f", 1, kId_B_x, &w.b_x);
  Label(x0, y0, 28, 93, "b\xCE\\y\xCEr");
  Sheet_Text(x0, y0, 119, 92, "m", kText_Symbol);
  Add_Float_to_PS_(x0 + 58, y0 + 79, 5, "%5.2f", 1, kId_B_y, &w.b_y);
  Label(x0, y0, 28, 117, "d");
  Sheet_Text(x0, y0, 119, 116, "m", kText_Symbol);
  Add_Float_to_PS_(x0 + 58, y0 + 103, 5, "%5.2f", 1, kId_D, &w.d);
  Sheet_Text(x0, y0, 18, 139, "Stahlrandabstände", kText_Subscript);
  Label(x0, y0, 28, 160, "h\xCE\\su1\xCEr");
  Sheet_Text(x0, y0, 119, 159, "cm", kText_Symbol);
  Add_Float_to_PS_(x0 + 58, y0 + 146, 5, "%5.2f", 1, kId_H_su1, &w.h_su1);
  Label(x0, y0, 28, 184, "h\xCE\\su2\xCEr");
  Sheet_Text(x0, y0, 119, 183, "cm", kText_Symbol);
  Add_Float_to_PS_(x0 + 58, y0 + 170, 5, "%5.2f", 1, kId_H_su2, &w.h_su2);
  Sheet_Text(x0, y0, 18, 206, "Fußplatte", kText_Subscript);
  const int shape_list = Add_Stringlist_to_PS_(x0 + 19, y0 + 213, 1, kId_Shape, 8, 1, 2, &w.shape);
  Fill_Stringlist_of_PS_(shape_list, _BLACK_CI, "Rechteck       ");
  Fill_Stringlist_of_PS_(shape_list, _BLACK_CI, "Kreis          ");
  Label(x0, y0, 28, 251, Foot_Label(w.shape));
  Sheet_Text(x0, y0, 119, 250, "m", kText_Symbol);
  const int foot_1 = Add_Float_to_PS_(x0 + 59, y0 + 237, 5, "%5.2f", 1, kId_Foot_1, &w.foot_1);
  Label(x0, y0, 28, 275, "b\xCE\\y\xCEr");
  Sheet_Text(x0, y0, 119, 274, "m", kText_Symbol);
  const int foot_2 = Add_Float_to_PS_(x0 + 59, y0 + 261, 5, "%5.2f", 1, kId_Foot_2, &w.foot_2);
  Sheet_Text(x0, y0, 18, 297, Position_Heading(w.mode), kText_Subscript);
  const int toggle = Add_Logical_Button_to_PS_(x0 + 116, y0 + 287, kId_Mode, &w.mode, &_SYMBOLIC_YES_RASTER,
                                               &_SYMBOLIC_NO_RASTER);
  Reset_Button_Frame_(toggle);
  Label(x0, y0, 28, 317, "a\xCE\\x\xCEr");
  Sheet_Text(x0, y0, 119, 316, "m", kText_Symbol);
  const int p_x = Add_Float_to_PS_(x0 + 58, y0 + 303, 5, "%5.2f", 1, kId_P_x, &w.p_x);
  Label(x0, y0, 28, 341, "a\xCE\\y\xCEr");
  Sheet_Text(x0, y0, 119, 340, "m", kText_Symbol);
  const int p_y = Add_Float_to_PS_(x0 + 58, y0 + 327, 5, "%5.2f", 1, kId_P_y, &w.p_y);
  Draw_Funny_Area_to_PS_(4, x0 + kFrame_X1, y0 + kFrame_Y1, x0 + kFrame_X2, y0 + kFrame_Y2, 0);
  Sheet_Cancel(x0, y0, 16, 364);
  Add_Copy_Button_to_PS_(x0 + 118, y0 + 365, kId_Copy, kCopy_Code);
  Add_Help_to_PS_(x0 + 232, y0 + 365, "GEO_VLN_041");
  Sheet_Ok(x0, y0, 332, 364);
  auto shown_only = [&] {
    Change_Activity_PS_(foot_1, -2);
    Change_Activity_PS_(foot_2, -2);
    Change_Activity_PS_(shape_list, -2);
    Change_Activity_PS_(toggle, 0);
  };
  shown_only();
  msStCu_(x0 + 24, y0 + 372);
  Activate_Prop_Sheet_();

  // 3. event loop: decorations when due, the sketch on every pass
  bool decorations_due = true, first_pass = true;
  for (;;) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    if (decorations_due) {
      Draw_Decorations(w, x0 + dx, y0 + dy, foot_2, !first_pass);
      decorations_due = false;
    }
    first_pass = false;
    shown_only();
    Draw_Sketch(w, x0 + dx, y0 + dy);
    const int event = Edit_Prop_Sheet_();
    if (event == kSheet_Ok) {
      Column_Base_Stale_Flag = 1;
      const Foundation_Geometry_Input input = Setter_Input(w, *geometry);
      if (Set_Foundation_Geometry(geometry, kFoundation_Block, &input) == 1) {
        Undefine_Placed_Sheet(&g_place);
        return 1;
      }
    } else if (event == kSheet_Cancel) {
      Undefine_Placed_Sheet(&g_place);
      return 0;
    } else if (event == kId_Shape) {
      decorations_due = true;
    } else if (event == kId_Mode) {
      const double sign = w.mode == 1 ? 1.0 : -1.0;
      w.p_x += sign * w.b_x / 2.0;
      w.p_y += sign * w.b_y / 2.0;
      Change_Activity_PS_(p_x, 1);
      Change_Activity_PS_(p_y, 1);
      decorations_due = true;
    }
  }
}
