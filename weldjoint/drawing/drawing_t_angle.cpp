// The connection drawing of the T section (by its dimensions, rolled, or a halved I section with
// parallel or sloped flanges) and of the angle (by its dimensions or rolled).
#include <math.h>

#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/oli_graphic_writers.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/drawing/weld_drawing_state.h"

namespace {

constexpr double kLabel_Threshold_List = 0.001;

enum T_Form { kT_By_Dimensions, kT_Rolled, kT_Halved_Parallel, kT_Halved_Sloped };

T_Form Form_Of(const Weld_Drawing_State& d) {
  if (d.rolled != 1) return kT_By_Dimensions;
  if (d.starts_with_1 != 1) return kT_Rolled;
  return d.i_flag == 1 ? kT_Halved_Sloped : kT_Halved_Parallel;
}

void Put(Weld_Drawing_State& d, int i, double x, double y) {
  d.x[i] = x;
  d.y[i] = y;
}

// The rolled T: the left web face narrows by 0.02 from s at half height; the flange's inner
// face falls by 0.02 from (-b/4, t).
struct Rolled_T {
  double f4, x6, y6, xq, xr3;  // xq = x_w(q), xr3 = x_w(h - r3)
};
Rolled_T Rolled_T_Of(const Weld_Drawing_State& d) {
  auto x_w = [&d](double y) { return -d.s / 2 + 0.02 * (y - d.h / 2); };
  Rolled_T v;
  v.f4 = d.t + 0.02 * d.r2 - 0.005 * d.b;
  v.xq = x_w(d.q);
  v.xr3 = x_w(d.h - d.r3);
  v.x6 = v.xq - d.r;
  v.y6 = (d.t + d.q - d.r) / 2 + fabs(0.02 * (v.x6 + d.b / 4));
  return v;
}

// Inner face of a halved I section's sloped flange at the end of the tip rounding.
double Halved_F(const Weld_Drawing_State& d) { return d.t + 0.12 * d.r2 - 0.03 * d.b; }

// T pixels sit two pixels up and left of the transform.
int TPx(const Weld_Drawing_State& d, double x) { return Px(d, x) - 2; }
int TPy(const Weld_Drawing_State& d, double y) { return Py(d, y) - 2; }

// A weld of pixel length L centred between the pixels p and q, shifted by the T's two pixels.
void T_Centred(int p, int q, double L, int* start, int* end) {
  *start = Screen_Pixel(p / 2.0 + q / 2.0 - L / 2 - 2);
  *end = Screen_Pixel(p / 2.0 + q / 2.0 + L / 2 - 2);
}

// Weld k along a horizontal edge (mode 0) at pixel row y, centred between p and q.
void T_Horizontal(const Weld_Drawing_State& d, int k, double drawn, int p, int q, int y, int side) {
  if (!Weld_Shown(d, k, 0.001)) return;
  int start, end;
  T_Centred(p, q, drawn * d.sc, &start, &end);
  Draw_Weld_Lines_Slanted(0, d.a[k], drawn * d.sc, start, y, end, y, side);
}

// Weld k along a vertical edge (mode 1) at pixel column x, centred between p and q.
void T_Vertical(const Weld_Drawing_State& d, int k, double drawn, int x, int p, int q, int side) {
  if (!Weld_Shown(d, k, 0.001)) return;
  int start, end;
  T_Centred(p, q, drawn * d.sc, &start, &end);
  Draw_Weld_Lines_Slanted(1, d.a[k], drawn * d.sc, x, start, x, end, side);
}

void T_Slanted(const Weld_Drawing_State& d, int k, int mode, int xa, int ya, int xb, int yb, int side) {
  if (!Weld_Shown(d, k, 0.001)) return;
  Draw_Weld_Lines_Slanted(mode, d.a[k], d.l[k] * d.sc, xa, ya, xb, yb, side);
}

}  // namespace

double T_List_Offset(double t, double h) {
  if (0.1 * t >= 4.0) return 0.1 * t;
  return h > 150.0 ? 4.0 : 1.5;
}

void Build_T_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, r3 = d.r3;
  Set_Picture_Box(d, -b / 2, b / 2, 0.0, h);
  Weld_Seam_Table.seam_count = 5;
  switch (Form_Of(d)) {
    case kT_By_Dimensions: {
      // the corners between flange and web 0.001 mm into the web, a point at half height on
      // each web face
      const double p[10][2] = {{-b / 2, 0},       {-b / 2, t}, {-s / 2 - 0.001, t + 0.001}, {-s / 2, h / 2},
                               {-s / 2, h},       {s / 2, h},  {s / 2, h / 2},              {s / 2 + 0.001, t + 0.001},
                               {b / 2, t},        {b / 2, 0}};
      d.n = 10;
      for (int i = 0; i < 10; ++i) Put(d, i, p[i][0], p[i][1]);
      Set_Weld_Seam(1, false, 9, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 1, 2, s / 2 + 0.001, t + 0.001, b / 2, t);
      Set_Weld_Seam(3, false, 7, 8, -b / 2, t, -s / 2 - 0.001, t + 0.001);
      Set_Weld_Seam(4, true, 2, 4, s / 2 + 0.001, t + 0.001, s / 2, h);
      Set_Weld_Seam(5, true, 5, 7, -s / 2 - 0.001, t + 0.001, -s / 2, h);
      break;
    }
    case kT_Rolled: {
      const Rolled_T v = Rolled_T_Of(d);
      const double p[15][2] = {{-b / 2, 0},
                               {-b / 2, v.f4 - r2},
                               {-b / 2 + 0.13398 * r2, v.f4 - 0.5 * r2},
                               {-b / 2 + 0.5 * r2, v.f4 - 0.13397 * r2},
                               {-b / 2 + r2, v.f4},
                               {-b / 4, t},
                               {v.x6, v.y6},
                               {v.xq - 0.5 * r, q - 0.86602 * r},
                               {v.xq - 0.13397 * r, q - 0.5 * r},
                               {v.xq, q},
                               {-s / 2, h / 2},
                               {v.xr3, h - r3},
                               {v.xr3 + 0.13397 * r3, h - 0.5 * r3},
                               {v.xr3 + 0.5 * r3, h - 0.13398 * r3},
                               {v.xr3 + r3, h}};
      d.n = 30;
      for (int i = 0; i < 15; ++i) {
        Put(d, i, p[i][0], p[i][1]);
        Put(d, 29 - i, -p[i][0], p[i][1]);
      }
      Set_Weld_Seam(1, false, 29, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 4, 6, -v.x6, v.y6, b / 2 - r2, v.f4);
      Set_Weld_Seam(3, false, 23, 25, r2 - b / 2, v.f4, v.x6, v.y6);
      Set_Weld_Seam(4, true, 9, 11, -v.xq, q, -v.xr3, h - r3);
      Set_Weld_Seam(5, true, 18, 20, v.xq, q, v.xr3, h - r3);
      break;
    }
    case kT_Halved_Parallel: {
      const double c = 0.293 * r;
      const double p[12][2] = {{-b / 2, 0},     {-b / 2, t},         {-r - s / 2, t},     {-s / 2 - c, t + c},
                               {-s / 2, t + r}, {-s / 2, h},         {s / 2, h},          {s / 2, t + r},
                               {s / 2 + c, t + c}, {r + s / 2, t},   {b / 2, t},          {b / 2, 0}};
      d.n = 12;
      for (int i = 0; i < 12; ++i) Put(d, i, p[i][0], p[i][1]);
      Set_Weld_Seam(1, false, 11, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 1, 2, r + s / 2, t, b / 2, t);
      Set_Weld_Seam(3, false, 9, 10, -b / 2, t, -r - s / 2, t);
      Set_Weld_Seam(4, true, 4, 5, s / 2, t + r, s / 2, h);
      Set_Weld_Seam(5, true, 6, 7, -s / 2, t + r, -s / 2, h);
      break;
    }
    case kT_Halved_Sloped: {
      const double f = Halved_F(d);
      const double p[11][2] = {{-b / 2, 0},
                               {-b / 2, f - r2},
                               {-b / 2 + 0.13398 * r2, f - 0.5 * r2},
                               {-b / 2 + 0.5 * r2, f - 0.13397 * r2},
                               {-b / 2 + r2, f},
                               {-b / 4, t},
                               {-r - s / 2, q - r},
                               {-0.5 * r - s / 2, q - 0.86602 * r},
                               {-0.13397 * r - s / 2, q - 0.5 * r},
                               {-s / 2, q},
                               {-s / 2, h}};
      d.n = 22;
      for (int i = 0; i <= 10; ++i) {
        Put(d, i, p[i][0], p[i][1]);
        Put(d, 21 - i, -p[i][0], p[i][1]);
      }
      Set_Weld_Seam(1, false, 21, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 4, 6, r + s / 2, q - r, b / 2 - r2, f);
      Set_Weld_Seam(3, false, 15, 17, r2 - b / 2, f, -r - s / 2, q - r);
      Set_Weld_Seam(4, true, 9, 10, s / 2, q, s / 2, h);
      Set_Weld_Seam(5, true, 11, 12, -s / 2, q, -s / 2, h);
      break;
    }
  }
  Weld_Contour.contour_count = d.n;
}

void Screen_T_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, r3 = d.r3, sc = d.sc;
  const double* l = d.l;
  const T_Form form = Form_Of(d);
  // 1. the section, drawn directly two pixels up and left
  int xs[kContour_Points_27], ys[kContour_Points_27];
  for (int i = 0; i < d.n; ++i) {
    xs[i] = TPx(d, d.x[i]);
    ys[i] = TPy(d, d.y[i]);
  }
  pxFgc_(Connection_Drawing_Colours.profile_fill);
  pxFill_(d.n, xs, ys);
  pxFgc_(Connection_Drawing_Colours.profile_hatch);
  pxSUFA_(Weld_Hatch_Pattern);
  pxFill_(d.n, xs, ys);
  pxSFA_(0);
  pxFgc_(_BLACK_CI);
  for (int i = 0; i < d.n; ++i) pxLine_(xs[i], ys[i], xs[(i + 1) % d.n], ys[(i + 1) % d.n]);
  // 2. the welds
  pxFgc_(Connection_Drawing_Colours.weld_red);
  const int left = Px(d, -b / 2), right = Px(d, b / 2);
  if (d.all_round) {
    double offsets[41];
    for (int j = 0; j <= 40; ++j) offsets[j] = -2.0 - 0.05 * j;
    Draw_Offset_Outlines(d.n, xs, ys, offsets, 41);
  } else if (form == kT_By_Dimensions || form == kT_Rolled) {
    if (Weld_Shown(d, 1, 0.001)) {
      const double drawn = form == kT_By_Dimensions ? 0.99 * l[1] : l[1];
      const int start = Screen_Pixel(left / 2.0 + right / 2.0 - 0.5 * drawn * sc - 2);
      Draw_Weld_Lines_Slanted(0, d.a[1], drawn, start, TPy(d, 0), Screen_Pixel(start + drawn * sc), TPy(d, 0),
                              -1);
    }
    if (form == kT_By_Dimensions) {
      T_Horizontal(d, 2, 0.96 * l[2], left, Px(d, -s / 2), TPy(d, t), +1);
      T_Horizontal(d, 3, 0.96 * l[3], Px(d, s / 2), right, TPy(d, t), +1);
      T_Vertical(d, 4, 0.96 * l[4], TPx(d, -s / 2), Py(d, t), Py(d, h), -1);
      T_Vertical(d, 5, 0.96 * l[5], TPx(d, s / 2), Py(d, t), Py(d, h), +1);
    } else {
      const Rolled_T v = Rolled_T_Of(d);
      T_Slanted(d, 2, -1, TPx(d, r2 - b / 2), TPy(d, v.f4), TPx(d, v.x6), TPy(d, v.y6), +1);
      T_Slanted(d, 3, -1, TPx(d, -v.x6), TPy(d, v.y6), TPx(d, b / 2 - r2), TPy(d, v.f4), +1);
      T_Slanted(d, 4, -2, TPx(d, v.xq), TPy(d, q), TPx(d, v.xr3), TPy(d, h - r3), -1);
      T_Slanted(d, 5, -2, TPx(d, -v.xq), TPy(d, q), TPx(d, -v.xr3), TPy(d, h - r3), +1);
    }
  } else {
    // the halved I sections: every weld at its full length
    T_Horizontal(d, 1, l[1], left, right, TPy(d, 0), -1);
    if (form == kT_Halved_Parallel) {
      T_Horizontal(d, 2, l[2], left, Px(d, -r - s / 2), TPy(d, t), +1);
      T_Horizontal(d, 3, l[3], Px(d, r + s / 2), right, TPy(d, t), +1);
      T_Vertical(d, 4, l[4], TPx(d, -s / 2), Py(d, h), Py(d, t + r), -1);
      T_Vertical(d, 5, l[5], TPx(d, s / 2), Py(d, h), Py(d, t + r), +1);
    } else {
      const double f = Halved_F(d);
      T_Slanted(d, 2, -1, TPx(d, r2 - b / 2), TPy(d, f), TPx(d, -r - s / 2), TPy(d, q - r), +1);
      T_Slanted(d, 3, -1, TPx(d, r + s / 2), TPy(d, q - r), TPx(d, b / 2 - r2), TPy(d, f), +1);
      T_Vertical(d, 4, l[4], TPx(d, -s / 2), Py(d, q), Py(d, h), -1);
      T_Vertical(d, 5, l[5], TPx(d, s / 2), Py(d, q), Py(d, h), +1);
    }
  }
  // 3. the title and the label font
  Draw_Title(d, "Blechträger      ");
  pxSFnt_(d.style == 1 ? 2 : 0);
  // 4. the labels
  const double e = 0.015 * h;
  Screen_Label(d, d.all_round ? 0 : 1, Px(d, 0), Py(d, -e), 135);
  if (d.all_round) return;
  auto mid = [](int p, int q_) { return Screen_Pixel(p / 2.0 + q_ / 2.0 - 2); };
  switch (form) {
    case kT_By_Dimensions: {
      const int y4 = mid(Py(d, t), Py(d, h));
      Screen_Label(d, 2, mid(left, Px(d, -s / 2)), Py(d, t + e), 0);
      Screen_Label(d, 3, mid(Px(d, s / 2), right), Py(d, t + e), 0);
      Screen_Label(d, 4, Px(d, -s / 2 - e), y4, -90);
      Screen_Label(d, 5, Px(d, s / 2 + e), y4, 90);
      break;
    }
    case kT_Rolled: {
      const Rolled_T v = Rolled_T_Of(d);
      const int y4 = mid(Py(d, q), Py(d, h - r3));
      Screen_Label(d, 2, mid(Px(d, r2 - b / 2), Px(d, v.x6)), Py(d, t + e), 0);
      Screen_Label(d, 3, mid(Px(d, b / 2 - r2), Px(d, -v.x6)), Py(d, t + e), 0);
      Screen_Label(d, 4, mid(Px(d, v.xq), Px(d, v.xr3)), y4, -90);
      Screen_Label(d, 5, mid(Px(d, -v.xr3), Px(d, -v.xq)), y4, 90);
      break;
    }
    case kT_Halved_Parallel: {
      const int y4 = mid(Py(d, h), Py(d, t + r));
      Screen_Label(d, 2, mid(left, Px(d, -r - s / 2)), Py(d, t + e), 0);
      Screen_Label(d, 3, mid(Px(d, r + s / 2), right), Py(d, t + e), 0);
      Screen_Label(d, 4, TPx(d, -s / 2), y4, -90);
      Screen_Label(d, 5, TPx(d, s / 2), y4, 90);
      break;
    }
    case kT_Halved_Sloped: {
      const int y4 = mid(Py(d, q), Py(d, h));
      Screen_Label(d, 2, mid(Px(d, r2 - b / 2), Px(d, -r - s / 2)), Py(d, t + e), 0);
      Screen_Label(d, 3, mid(Px(d, r + s / 2), Px(d, b / 2 - r2)), Py(d, t + e), 0);
      Screen_Label(d, 4, TPx(d, -s / 2), y4, -90);
      Screen_Label(d, 5, TPx(d, s / 2), y4, 90);
      break;
    }
  }
}

void List_T_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, r3 = d.r3, g = T_List_Offset(t, h);
  const double* l = d.l;
  const T_Form form = Form_Of(d);
  const bool halved = form == kT_Halved_Parallel || form == kT_Halved_Sloped;
  const double X[6] = {-b / 2, -r - s / 2, -s / 2, s / 2, r + s / 2, b / 2};
  const double Y[6] = {0, t, t + r, h - t - r, h - t, h};
  // 1. the section
  fputs("20 42\n", file);
  if (form == kT_Halved_Parallel && !d.all_round) {
    Write_OLI_Outline_T(file, X, Y, 0.707 * r, 0.0, 1.0);
  } else {
    Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, d.n, 1.0, halved && d.all_round ? -5.0 : -2.0,
                           d.all_round ? 1 : 0);
  }
  fputs("7 1\n", file);
  if (d.all_round) {
    List_Label(d, 0, 0, -g, "180");
    return;
  }
  // 2. the seams (written for every weld; only the labels test the weld)
  const double c = b / 4 + r / 2 + s / 4;
  double x2 = -c, y4 = (h + t) / 2 + 0.0005;
  switch (form) {
    case kT_By_Dimensions:
      Write_OLI_Weld_Seams_T(file, X, Y, g, g);
      break;
    case kT_Rolled: {
      const Rolled_T v = Rolled_T_Of(d);
      Write_OLI_Weld_Seam_Rect(file, 1, -l[1] / 2, 0, l[1] / 2, 0, g, 0.75 * g, 1);
      Write_OLI_Weld_Seam(file, l[2], -1, r2 - b / 2, v.x6, v.f4, v.y6, g, g / 2);
      Write_OLI_Weld_Seam(file, l[3], -1, -v.x6, b / 2 - r2, v.y6, v.f4, g, g / 2);
      Write_OLI_Weld_Seam(file, l[4], -2, v.xq, v.xr3, q, h - r3, -g, -1.5 * g);
      Write_OLI_Weld_Seam(file, l[5], -2, -v.xq, -v.xr3, q, h - r3, g, g / 2);
      x2 = (r2 - b / 2 + v.x6) / 2;
      y4 = (q + h - r3) / 2;
      break;
    }
    case kT_Halved_Parallel: {
      const double ym = (h + r + t) / 2;
      Write_OLI_Weld_Seam_Rect(file, 1, -l[1] / 2, 0, l[1] / 2, 0, g, g / 2, 1);
      Write_OLI_Weld_Seam_Rect(file, 2, -c - l[2] / 2, t, -c + l[2] / 2, t, -g, -g / 2, 1);
      Write_OLI_Weld_Seam_Rect(file, 3, c - l[3] / 2, t, c + l[3] / 2, t, -g, -g / 2, 1);
      Write_OLI_Weld_Seam_Rect(file, 4, -s / 2, ym - l[4] / 2, -s / 2, ym + l[4] / 2, g, 0.75 * g, 2);
      Write_OLI_Weld_Seam_Rect(file, 5, s / 2, ym - l[5] / 2, s / 2, ym + l[5] / 2, -g, -0.75 * g, 2);
      y4 = ym;
      break;
    }
    case kT_Halved_Sloped: {
      const double ym = (q + h) / 2, f = Halved_F(d);
      Write_OLI_Weld_Seam_Rect(file, 1, -l[1] / 2, 0, l[1] / 2, 0, g, g / 2, 1);
      Write_OLI_Weld_Seam(file, l[2], -1, r2 - b / 2, -r - s / 2, f, q - r, g, g);
      Write_OLI_Weld_Seam(file, l[3], -1, r + s / 2, b / 2 - r2, q - r, f, g, g);
      Write_OLI_Weld_Seam_Rect(file, 4, -s / 2, ym - l[4] / 2, -s / 2, ym + l[4] / 2, g, 0.75 * g, 2);
      Write_OLI_Weld_Seam_Rect(file, 5, s / 2, ym - l[5] / 2, s / 2, ym + l[5] / 2, -g, -0.75 * g, 2);
      x2 = ((r2 - b / 2) + (-r - s / 2)) / 2;
      y4 = ym;
      break;
    }
  }
  // 3. the labels
  List_Label(d, 1, 0, -g, "180");
  List_Label(d, 2, x2, t + g, "0");
  List_Label(d, 3, -x2, t + g, "0");
  List_Label(d, 4, -s / 2 - g, y4, "-90");
  List_Label(d, 5, s / 2 + g, y4, "90");
}

void Build_Angle_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2;
  Set_Picture_Box(d, 0.0, b, 0.0, h);
  Weld_Seam_Table.seam_count = 4;
  if (d.rolled != 1) {
    const double p[6][2] = {{0, 0}, {0, h}, {b, h}, {b, h - t}, {s, h - t}, {s, 0}};
    d.n = 6;
    for (int i = 0; i < 6; ++i) Put(d, i, p[i][0], p[i][1]);
    Set_Weld_Seam(1, true, 0, 1, 0, 0, 0, h);
    Set_Weld_Seam(2, true, 4, 5, -s, 0, -s, h - t);
    Set_Weld_Seam(3, false, 3, 4, -b, h - t, -s, h - t);
    Set_Weld_Seam(4, false, 1, 2, -b, h, 0, h);
  } else {
    // both legs s thick; leg tips rounded with r2, the root with r
    const double p[15][2] = {{0, 0},
                             {0, h},
                             {b, h},
                             {b, h - s + r2},
                             {b - 0.13397 * r2, h - s + 0.5 * r2},
                             {b - 0.5 * r2, h - s + 0.13397 * r2},
                             {b - r2, h - s},
                             {s + r, h - s},
                             {s + 0.5 * r, h - s - 0.13398 * r},
                             {s + 0.13397 * r, h - s - 0.5 * r},
                             {s, h - s - r},
                             {s, r2},
                             {s - 0.13398 * r2, 0.5 * r2},
                             {s - 0.5 * r2, 0.13397 * r2},
                             {s - r2, 0}};
    d.n = 15;
    for (int i = 0; i < 15; ++i) Put(d, i, p[i][0], p[i][1]);
    Set_Weld_Seam(1, true, 0, 1, 0, 0, 0, h);
    Set_Weld_Seam(2, true, 10, 11, -s, r2, -s, h - r - s);
    Set_Weld_Seam(3, false, 6, 7, r2 - b, h - s, -r - s, h - s);
    Set_Weld_Seam(4, false, 1, 2, -b, h, 0, h);
  }
  Weld_Contour.contour_count = d.n;
}

void Screen_Angle_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, sc = d.sc;
  const double* l = d.l;
  const double* a = d.a;
  const bool rolled = d.rolled == 1;
  // 1. the section and the title
  int xs[kContour_Points_27], ys[kContour_Points_27], hx[kContour_Points_27], hy[kContour_Points_27];
  Screen_Polygon(d, xs, ys);
  Draw_Filled_Polygon(0, 0, xs, ys, hx, hy, d.n, 0, 0, 0, 0);
  Draw_Title(d, "Blechträger      ");
  // 2. the welds
  pxFgc_(Connection_Drawing_Colours.weld_red);
  const int back = Px(d, 0), top = Py(d, 0), bottom = Py(d, h), leg = Px(d, s);
  const int y2a = rolled ? Py(d, h - r - s) : Py(d, h - t), y2b = rolled ? Py(d, r2) : top;
  const int x3a = rolled ? Px(d, b - r2) : Px(d, b), x3b = rolled ? Px(d, s + r) : leg;
  const int y3 = rolled ? Py(d, h - s) : Py(d, h - t);
  if (d.all_round) {
    static constexpr double kOffsets[3] = {-2.0, -3.0, -4.0};
    Draw_Offset_Outlines(d.n, xs, ys, kOffsets, 3);
  } else {
    Draw_Weld_Lines_Vertical(a[1], l[1], sc, back, Centred(d, bottom, top, l[1]), -1);
    Draw_Weld_Lines_Vertical(a[2], l[2], sc, leg, Centred(d, y2a, y2b, l[2]), +1);
    Draw_Weld_Lines_Horizontal(a[3], l[3], sc, Centred(d, x3a, x3b, l[3]), y3, -1);
    Draw_Weld_Lines_Horizontal(a[4], l[4], sc, Centred(d, back, Px(d, b), l[4]), bottom, +1);
  }
  // 3. the labels
  const int middle = Screen_Pixel(bottom / 2.0 + top / 2.0);
  if (d.all_round) {
    Screen_Label(d, 0, leg, middle, 135);
    return;
  }
  Screen_Label(d, 1, back, middle, -90);
  Screen_Label(d, 2, leg, Screen_Pixel(y2a / 2.0 + y2b / 2.0), 90);
  Screen_Label(d, 3, Screen_Pixel(x3a / 2.0 + x3b / 2.0), y3, 180);
  Screen_Label(d, 4, d.cx, bottom, 45);
}

void List_Angle_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, m = 0.0125 * (b + h);
  const double* l = d.l;
  const bool rolled = d.rolled == 1;
  Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, d.n, 1.0, -2.0, d.all_round ? 1 : 0);
  if (d.all_round) {
    List_Label(d, 0, s + m, h / 2, "150");
    return;
  }
  // weld 3 by t also for the rolled angle, whose contour has s for both legs
  const double c2 = rolled ? (r2 + h - r - s) / 2 : (h - t) / 2, c3 = rolled ? (b - r2 + r + s) / 2 : (b + s) / 2;
  if (Weld_Shown(d, 1, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[1], 1, 0, 0, h / 2 - l[1] / 2, h / 2 + l[1] / 2, t / 4, -t / 8);
    List_Label(d, 1, -m, h / 2, "-90");
  }
  if (Weld_Shown(d, 2, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[2], 1, s, s, c2 - l[2] / 2, c2 + l[2] / 2, t / 4, t / 8);
    List_Label(d, 2, s + m, c2, "90");
  }
  if (Weld_Shown(d, 3, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[3], 0, c3 - l[3] / 2, c3 + l[3] / 2, h - t, h - t, t / 4, -t / 8);
    List_Label(d, 3, c3, h - t - m, "135");
  }
  if (Weld_Shown(d, 4, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[4], 0, b / 2 - l[4] / 2, b / 2 + l[4] / 2, h, h, t / 4, t / 8);
    List_Label(d, 4, b / 2, h + m, "45");
  }
}
