// The connection drawing of the I section: plate girder, rolled with parallel flanges, rolled
// with sloped flanges (the I flag of the profile lookup).
#include <math.h>

#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/oli_graphic_writers.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/drawing/weld_drawing_state.h"

namespace {

enum I_Form { kPlate_Girder, kParallel_Flanges, kSloped_Flanges };

I_Form Form_Of(const Weld_Drawing_State& d) {
  if (d.rolled != 1) return kPlate_Girder;
  return d.i_flag == 1 ? kSloped_Flanges : kParallel_Flanges;
}

void Put(Weld_Drawing_State& d, int i, double x, double y) {
  d.x[i] = x;
  d.y[i] = y;
}

// Height of the sloped flange's inner face at the start of the tip rounding, above t.
double Slope_F(const Weld_Drawing_State& d) { return 0.12 * d.r2 - 0.03 * d.b; }

// The screen polygon: the contour, with the four inner flange-tip corners of the parallel form
// doubled one pixel apart (24 points).
int I_Screen_Polygon(const Weld_Drawing_State& d, int* xs, int* ys) {
  if (Form_Of(d) != kParallel_Flanges) {
    Screen_Polygon(d, xs, ys);
    return d.n;
  }
  const double h = d.h, b = d.b, t = d.t;
  const int left = Px(d, -b / 2), right = Px(d, b / 2), top = Py(d, t), bottom = Py(d, h - t);
  int n = 0;
  for (int i = 0; i < d.n; ++i) {
    auto add = [&](int x, int y) {
      xs[n] = x;
      ys[n] = y;
      ++n;
    };
    if (i == 1) {
      add(left, top - 1);
      add(left + 1, top);
    } else if (i == 8) {
      add(left + 1, bottom);
      add(left, bottom + 1);
    } else if (i == 11) {
      add(right, bottom + 1);
      add(right - 1, bottom);
    } else if (i == 18) {
      add(right - 1, top);
      add(right, top - 1);
    } else {
      add(Px(d, d.x[i]), Py(d, d.y[i]));
    }
  }
  return n;
}

}  // namespace

void Build_I_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r;
  Set_Picture_Box(d, -b / 2, b / 2, 0.0, h);
  Weld_Seam_Table.seam_count = 8;
  switch (Form_Of(d)) {
    case kPlate_Girder: {
      const double p[12][2] = {{-b / 2, 0},     {-b / 2, t},     {-s / 2, t}, {-s / 2, h - t}, {-b / 2, h - t},
                               {-b / 2, h},     {b / 2, h},      {b / 2, h - t}, {s / 2, h - t}, {s / 2, t},
                               {b / 2, t},      {b / 2, 0}};
      d.n = 12;
      for (int i = 0; i < 12; ++i) Put(d, i, p[i][0], p[i][1]);
      Set_Weld_Seam(1, false, 11, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 1, 2, s / 2, t, b / 2, t);
      Set_Weld_Seam(3, false, 9, 10, -b / 2, t, -s / 2, t);
      Set_Weld_Seam(4, true, 2, 3, s / 2, t, s / 2, h - t);
      Set_Weld_Seam(5, true, 8, 9, -s / 2, t, -s / 2, h - t);
      Set_Weld_Seam(6, false, 3, 4, s / 2, h - t, b / 2, h - t);
      Set_Weld_Seam(7, false, 7, 8, -b / 2, h - t, -s / 2, h - t);
      Set_Weld_Seam(8, false, 5, 6, -b / 2, h, b / 2, h);
      break;
    }
    case kParallel_Flanges: {
      // each root fillet as the chord through its 45 degree point
      const double c = 0.293 * r;
      const double p[20][2] = {{-b / 2, 0},          {-b / 2, t},          {-r - s / 2, t},
                               {-c - s / 2, t + c},  {-s / 2, t + r},      {-s / 2, h - t - r},
                               {-c - s / 2, h - t - c}, {-r - s / 2, h - t}, {-b / 2, h - t},
                               {-b / 2, h},          {b / 2, h},           {b / 2, h - t},
                               {r + s / 2, h - t},   {c + s / 2, h - t - c}, {s / 2, h - t - r},
                               {s / 2, t + r},       {c + s / 2, t + c},   {r + s / 2, t},
                               {b / 2, t},           {b / 2, 0}};
      d.n = 20;
      for (int i = 0; i < 20; ++i) Put(d, i, p[i][0], p[i][1]);
      Set_Weld_Seam(1, false, 19, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 1, 2, r + s / 2, t, b / 2, t);
      Set_Weld_Seam(3, false, 17, 18, -b / 2, t, -r - s / 2, t);
      Set_Weld_Seam(4, true, 4, 5, s / 2, t + r, s / 2, h - t - r);
      Set_Weld_Seam(5, true, 14, 15, -s / 2, t + r, -s / 2, h - t - r);
      Set_Weld_Seam(6, false, 7, 8, r + s / 2, h - t, b / 2, h - t);
      Set_Weld_Seam(7, false, 11, 12, -b / 2, h - t, -r - s / 2, h - t);
      Set_Weld_Seam(8, false, 9, 10, -b / 2, h, b / 2, h);
      break;
    }
    case kSloped_Flanges: {
      // the inner flange face falls by 0.12 towards the tips; arcs by their 0, 30, 60, 90 degree
      // points
      const double r2 = d.r2, q = d.q, f = Slope_F(d);
      const double p[11][2] = {{-b / 2, 0},
                               {-b / 2, t - 0.88 * r2 - 0.03 * b},
                               {-b / 2 + 0.13398 * r2, t - 0.38 * r2 - 0.03 * b},
                               {-b / 2 + 0.5 * r2, t - 0.01397 * r2 - 0.03 * b},
                               {-b / 2 + r2, t + f},
                               {-b / 4, t},
                               {-s / 2 - r, q - r},
                               {-s / 2 - 0.5 * r, q - 0.86602 * r},
                               {-s / 2 - 0.13397 * r, q - 0.5 * r},
                               {-s / 2, q},
                               {-s / 2, h / 2}};
      d.n = 42;
      for (int i = 0; i <= 10; ++i) Put(d, i, p[i][0], p[i][1]);
      for (int j = 1; j <= 10; ++j) Put(d, 10 + j, d.x[10 - j], h - d.y[10 - j]);
      for (int j = 0; j <= 20; ++j) Put(d, 21 + j, -d.x[20 - j], d.y[20 - j]);
      Set_Weld_Seam(1, false, 41, 0, -b / 2, 0, b / 2, 0);
      Set_Weld_Seam(2, false, 4, 6, r + s / 2, q - r, b / 2 - r2, t + f);
      Set_Weld_Seam(3, false, 35, 37, r2 - b / 2, t + f, -r - s / 2, q - r);
      Set_Weld_Seam(4, true, 9, 11, s / 2, q, s / 2, h - q);
      Set_Weld_Seam(5, true, 30, 32, -s / 2, q, -s / 2, h - q);
      Set_Weld_Seam(6, false, 14, 16, r + s / 2, h - q + r, b / 2 - r2, h - t - f);
      Set_Weld_Seam(7, false, 25, 27, r2 - b / 2, h - t - f, -r - s / 2, h - q + r);
      Set_Weld_Seam(8, false, 20, 21, -b / 2, h, b / 2, h);
      break;
    }
  }
  Weld_Contour.contour_count = d.n;
}

void Screen_I_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, f = Slope_F(d), sc = d.sc;
  const double* l = d.l;
  const double* a = d.a;
  const I_Form form = Form_Of(d);
  // 1. the section
  int xs[kContour_Points_27], ys[kContour_Points_27], hx[kContour_Points_27], hy[kContour_Points_27];
  const int n = I_Screen_Polygon(d, xs, ys);
  Draw_Filled_Polygon(0, 0, xs, ys, hx, hy, n, 0, 0, 0, 0);
  // 2. the welds
  pxFgc_(Connection_Drawing_Colours.weld_red);
  if (d.all_round) {
    static constexpr double kOffsets[5] = {-2.0, -2.5, -3.0, -3.5, -4.0};
    Draw_Offset_Outlines(n, xs, ys, kOffsets, 5);
  } else {
    auto horizontal = [&](int k, double drawn, int p, int q_, int y, int side) {
      Draw_Weld_Lines_Horizontal(a[k], drawn, sc, Centred(d, p, q_, drawn), y, side);
    };
    auto vertical = [&](int k, double drawn, int x, int p, int q_, int side) {
      Draw_Weld_Lines_Vertical(a[k], drawn, sc, x, Centred(d, p, q_, drawn), side);
    };
    const int left = Px(d, -b / 2), right = Px(d, b / 2);
    horizontal(1, l[1], left, right, Py(d, 0), -1);
    if (form == kPlate_Girder) {
      horizontal(2, 0.96 * l[2], left, Px(d, -s / 2), Py(d, t), +1);
      horizontal(3, 0.96 * l[3], right, Px(d, s / 2), Py(d, t), +1);
      vertical(4, 0.96 * l[4], Px(d, -s / 2), Py(d, t), Py(d, h - t), -1);
      vertical(5, 0.96 * l[5], Px(d, s / 2), Py(d, t), Py(d, h - t), +1);
      horizontal(6, 0.96 * l[6], left, Px(d, -s / 2), Py(d, h - t), -1);
      horizontal(7, 0.96 * l[7], right, Px(d, s / 2), Py(d, h - t), -1);
    } else if (form == kParallel_Flanges) {
      horizontal(2, l[2], left, Px(d, -r - s / 2), Py(d, t), +1);
      horizontal(3, l[3], right - 1, Px(d, r + s / 2), Py(d, t), +1);
      vertical(4, l[4], Px(d, -s / 2), Py(d, t + r), Py(d, h - t - r), -1);
      vertical(5, l[5], Px(d, s / 2), Py(d, t + r), Py(d, h - t - r), +1);
      horizontal(6, l[6], Px(d, -r - s / 2), left + 1, Py(d, h - t), -1);
      horizontal(7, l[7], right - 1, Px(d, r + s / 2), Py(d, h - t), -1);
    } else {
      Draw_Weld_Lines_Slanted(-1, a[2], l[2] * sc, Px(d, r2 - b / 2), Py(d, t + f), Px(d, -r - s / 2), Py(d, q - r),
                              +1);
      Draw_Weld_Lines_Slanted(-1, a[3], l[3] * sc, Px(d, r + s / 2), Py(d, q - r), Px(d, b / 2 - r2), Py(d, t + f),
                              +1);
      vertical(4, l[4], Px(d, -s / 2), Py(d, q), Py(d, h - q), -1);
      vertical(5, l[5], Px(d, s / 2), Py(d, q), Py(d, h - q), +1);
      Draw_Weld_Lines_Slanted(-1, a[6], l[6] * sc, Px(d, r2 - b / 2), Py(d, h - t - f), Px(d, -r - s / 2),
                              Py(d, h - q + r), -1);
      Draw_Weld_Lines_Slanted(-1, a[7], l[7] * sc, Px(d, r + s / 2), Py(d, h - q + r), Px(d, b / 2 - r2),
                              Py(d, h - t - f), -1);
    }
    horizontal(8, l[8], left, right, Py(d, h), +1);
  }
  // 3. the title, 4. the labels
  Draw_Title(d, "Blechträger      ");
  pxSFnt_(d.style == 1 ? 2 : 0);
  const double e = 0.01 * h;
  if (d.all_round) {
    Screen_Label(d, 0, Px(d, 0), Py(d, -e), 135);
    return;
  }
  const double c = b / 4 + r / 2 + s / 4;
  Screen_Label(d, 1, Px(d, 0), Py(d, -e), 135);
  if (form == kSloped_Flanges) {
    const int x2 = Screen_Pixel(Px(d, r2 - b / 2) / 2.0 + Px(d, -r - s / 2) / 2.0);
    const int x3 = Screen_Pixel(Px(d, b / 2 - r2) / 2.0 + Px(d, r + s / 2) / 2.0);
    const int y2 = Screen_Pixel(0.02 * h + Py(d, t + f) / 2.0 + Py(d, q - r) / 2.0);
    const int y6 = Screen_Pixel(-0.02 * h + Py(d, h - q + r) / 2.0 + Py(d, h - t - f) / 2.0);
    Screen_Label(d, 2, x2, y2, 0);
    Screen_Label(d, 3, x3, y2, 0);
    Screen_Label(d, 4, Px(d, -s / 2 - e), Py(d, h / 2), -90);
    Screen_Label(d, 5, Px(d, s / 2 + e), Py(d, h / 2), 90);
    Screen_Label(d, 6, x2, y6, 180);
    Screen_Label(d, 7, x3, y6, 180);
  } else {
    Screen_Label(d, 2, Px(d, -c), Py(d, t + e), 0);
    Screen_Label(d, 3, Px(d, c), Py(d, t + e), 0);
    Screen_Label(d, 4, Px(d, -s / 2 - e), Py(d, h / 2), -90);
    Screen_Label(d, 5, Px(d, s / 2 + e), Py(d, h / 2), 90);
    Screen_Label(d, 6, Px(d, -c), Py(d, h - t - e), 180);
    Screen_Label(d, 7, Px(d, c), Py(d, h - t - e), 180);
  }
  Screen_Label(d, 8, Px(d, 0), Py(d, h + e), 45);
}

void List_I_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, f = Slope_F(d);
  const double* l = d.l;
  const I_Form form = Form_Of(d);
  fputs("20 42\n", file);
  if (d.all_round) {
    Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, Weld_Contour.contour_count, 1.0, -2.0, 1);
    fputs("7 1\n", file);
    List_Label(d, 0, 0, -t / 3, "180");
    return;
  }
  // 1./2. the section and the seams
  if (form == kSloped_Flanges) {
    Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, 42, 1.0, -2.0, 0);
    fputs("7 1\n", file);
    Write_OLI_Weld_Seam(file, 1.11 * l[1], -1, -b / 2, b / 2, 0, 0, -t / 3, -t / 2);
    Write_OLI_Weld_Seam(file, l[2], -1, r2 - b / 2, -r - s / 2, t + f, q - r, t / 3, t / 12);
    Write_OLI_Weld_Seam(file, l[3], -1, r + s / 2, b / 2 - r2, q - r, t + f, t / 3, t / 12);
    Write_OLI_Weld_Seam(file, 1.11 * l[4], -2, -s / 2, -s / 2, q, h - q, -t / 3, -t / 2);
    Write_OLI_Weld_Seam(file, 1.11 * l[5], -2, s / 2, s / 2, q, h - q, t / 3, t / 6);
    Write_OLI_Weld_Seam(file, l[6], -1, r2 - b / 2, -r - s / 2, h - t - f, h - q + r, -t / 3, -11 * t / 30);
    Write_OLI_Weld_Seam(file, l[7], -1, r + s / 2, b / 2 - r2, h - q + r, h - t - f, -t / 3, -11 * t / 30);
    Write_OLI_Weld_Seam(file, 1.11 * l[8], -1, -b / 2, b / 2, h, h, t / 3, t / 6);
  } else {
    // the plate girder is printed with the record's r as well
    const double X[6] = {-b / 2, -r - s / 2, -s / 2, s / 2, r + s / 2, b / 2};
    const double Y[6] = {0, t, t + r, h - t - r, h - t, h};
    Write_OLI_Outline_I(file, X, Y, 0.707 * r, 0.0, 1.0);
    fputs("7 1\n", file);
    Write_OLI_Weld_Seams_I(file, X, Y, t / 3, t / 3);
  }
  // 3. the labels
  const double c = form == kPlate_Girder ? b / 4 + s / 4 : b / 4 + r / 2 + s / 4;
  double x2 = -c, x3 = c, y2 = 4 * t / 3, y6 = h - 4 * t / 3;
  if (form == kSloped_Flanges) {
    x2 = r2 / 2 - b / 4 - r / 2 - s / 4;
    x3 = -r2 / 2 + b / 4 + r / 2 + s / 4;
    y2 = (t + f + q - r) / 2 + t / 3;
    y6 = (h - t - f + h - q + r) / 2 - t / 3;
  }
  List_Label(d, 1, 0, -t / 3, "180");
  List_Label(d, 2, x2, y2, "-45");
  List_Label(d, 3, x3, y2, "45");
  List_Label(d, 4, -s / 2 - t / 3, h / 2, "-90");
  List_Label(d, 5, s / 2 + t / 3, h / 2, "90");
  List_Label(d, 6, x2, y6, "225");
  List_Label(d, 7, x3, y6, "135");
  List_Label(d, 8, 0, h + t / 3, "0");
}
