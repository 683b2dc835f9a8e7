// The connection drawing of the round tube, round steel and flat steel. Their weld groups are
// closed formulas of the weld check, so the drawing sets no seam ranges for them; the contour
// the output list exports for the round kinds is the generated circle.
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/oli_graphic_writers.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/drawing/weld_drawing_state.h"

namespace {

constexpr double kLabel_Threshold_List = 0.001;
constexpr int kCircle_Points = kContour_Points_27;

bool Is_Tube(const Weld_Drawing_State& d) { return d.kind == kKind_Tube_27 + 1; }

}  // namespace

void Build_Round_Section(Weld_Drawing_State& d) {
  Set_Picture_Box(d, -d.h / 2, d.h / 2, 0.0, d.h);
  d.n = kCircle_Points;
}

void Screen_Round_Section(Weld_Drawing_State& d) {
  const bool tube = Is_Tube(d);
  // 1. the ring of the tube or the disc of round steel about the centre of the area
  int xs[kCircle_Points], ys[kCircle_Points], hx[kCircle_Points], hy[kCircle_Points];
  const int D = Px(d, d.h / 2) - Px(d, -d.h / 2);
  Draw_Filled_Polygon(1, tube ? 1 : 0, xs, ys, hx, hy, kCircle_Points, d.cx, d.cy, D,
                      tube ? Screen_Pixel(d.s * d.sc) : D);
  // 2. the title
  if (tube) Draw_Title(d, "Rohrprofil    ");
  else Draw_Title(d, "Rundstahl      ", true);
  // 3. the weld as three red circles, 4. its label, with or without the all-round flag
  const int R = Screen_Pixel(D / 2.0);
  Draw_Red_Circle_Rings(xs, ys, kCircle_Points, d.cx, d.cy, R);
  Screen_Label(d, 0, Screen_Pixel(d.cx + 0.707 * R), Screen_Pixel(d.cy - 0.707 * R), 135);
}

void List_Round_Section(Weld_Drawing_State& d) {
  const bool tube = Is_Tube(d);
  // the circle handed over by three points: outer radius y3 - y1, inner y3 - y2
  for (int i = 0; i < 3; ++i) d.x[i] = d.xmin;
  d.y[0] = d.ymin;
  d.y[1] = tube ? d.s : d.t;
  d.y[2] = (d.ymin + d.ymax) / 2;
  const double w = tube ? 0.6 : (d.m < 1.0 ? d.m / 2 : 1.0);
  Write_OLI_Weld_Polygon(d.list, 1, tube ? 1 : 0, d.x, d.y, d.wx, d.wy, kCircle_Points, 1.0, w, 1);
  if (d.all_round) List_Label(d, 0, (d.xmin + d.xmax) / 2, d.ymin - d.m / 3, "150");
}

void Build_Flat_Section(Weld_Drawing_State& d) {
  const double h = d.h, t = d.t;
  Set_Picture_Box(d, -t / 2, t / 2, 0.0, h);
  const double p[4][2] = {{-t / 2, 0}, {-t / 2, h}, {t / 2, h}, {t / 2, 0}};
  d.n = 4;
  for (int i = 0; i < 4; ++i) {
    d.x[i] = p[i][0];
    d.y[i] = p[i][1];
  }
}

void Screen_Flat_Section(Weld_Drawing_State& d) {
  const double h = d.h, t = d.t;
  // 1. the section, 2. the title, 3. the welds and their labels
  int xs[kCircle_Points], ys[kCircle_Points], hx[kCircle_Points], hy[kCircle_Points];
  Screen_Polygon(d, xs, ys);
  Draw_Filled_Polygon(0, 0, xs, ys, hx, hy, 4, 0, 0, 0, 0);
  Draw_Title(d, "Flachstahl      ", true);
  Draw_Box_Welds(d, xs, ys, Px(d, -t / 2), Px(d, t / 2), Py(d, 0), Py(d, h));
}

void List_Flat_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, t = d.t, m = 0.0125 * (t / 2 + h);
  const double* l = d.l;
  Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, 4, 1.0, d.m < 0.3 ? -d.m / 2 : -0.3, 1);
  if (d.all_round) {
    List_Label(d, 0, 0, -m, "150");
    return;
  }
  if (Weld_Shown(d, 1, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[1], 0, -l[1] / 2, l[1] / 2, 0, 0, 0.02 * h, -0.01 * h);
    List_Label(d, 1, 0, -m, "135");
  }
  if (Weld_Shown(d, 2, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[2], 1, -t / 2, -t / 2, h / 2 - l[2] / 2, h / 2 + l[2] / 2, 0.02 * h, -0.01 * h);
    List_Label(d, 2, -t / 2 - m, h / 2, "-90");
  }
  if (Weld_Shown(d, 3, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[3], 1, t / 2, t / 2, h / 2 - l[3] / 2, h / 2 + l[3] / 2, 0.02 * h, 0.01 * h);
    List_Label(d, 3, t / 2 + m, h / 2, "90");
  }
  if (Weld_Shown(d, 4, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[4], 0, -l[4] / 2, l[4] / 2, h, h, 0.02 * h, 0.01 * h);
    List_Label(d, 4, 0, h + m, "45.");
  }
}
