// The connection drawing of the rectangular hollow section (MSH) and of the channel (U), each
// by its dimensions or rolled.
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/oli_graphic_writers.h"
#include "weldjoint/drawing/screen_primitives.h"
#include "weldjoint/drawing/weld_drawing_state.h"

namespace {

constexpr double kLabel_Threshold_List = 0.001;

void Put(double* xs, double* ys, int i, double x, double y) {
  xs[i] = x;
  ys[i] = y;
}

// The inner faces of a rolled channel's flanges: slope p towards the tips, the thickness t held
// at x_ref; u and w are the upper and lower face at the start of the tip rounding (x = b - r2).
struct Channel_Flanges {
  double p, x_ref, u, w;
};
Channel_Flanges Flanges_Of(const Weld_Drawing_State& d) {
  Channel_Flanges f;
  const bool low = d.h <= 301.0;
  f.p = low ? 0.08 : 0.05;
  f.x_ref = low ? d.b / 2 : (d.b + d.s) / 2;
  f.u = d.t - f.p * (d.b - d.r2 - f.x_ref);
  f.w = d.h - d.t + f.p * (d.b - d.r2 - f.x_ref);
  return f;
}

}  // namespace

void Build_MSH_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s;
  Set_Picture_Box(d, -b / 2, b / 2, 0.0, h);
  Weld_Seam_Table.seam_count = 4;
  if (d.rolled != 1) {
    const double outer[4][2] = {{-b / 2, 0}, {-b / 2, h}, {b / 2, h}, {b / 2, 0}};
    const double inner[4][2] = {{-b / 2 + s, t}, {-b / 2 + s, h - t}, {b / 2 - s, h - t}, {b / 2 - s, t}};
    d.n = 4;
    for (int i = 0; i < 4; ++i) {
      Put(d.x, d.y, i, outer[i][0], outer[i][1]);
      Put(d.wx, d.wy, i, inner[i][0], inner[i][1]);
    }
    Set_Weld_Seam(1, false, 3, 0, -b / 2, 0, b / 2, 0);
    Set_Weld_Seam(2, true, 0, 1, b / 2, 0, b / 2, h);
    Set_Weld_Seam(3, true, 2, 3, -b / 2, 0, -b / 2, h);
    Set_Weld_Seam(4, false, 1, 2, -b / 2, h, b / 2, h);
  } else {
    // outer corners rounded with 1.5 and inner ones with 1.0 times the wall, by their 0, 30,
    // 60 and 90 degree points; the right half mirrors the left
    const double outer[8][2] = {{-b / 2 + 1.5 * s, 0},           {-b / 2 + 0.75 * s, 0.20085 * t},
                                {-b / 2 + 0.20085 * s, 0.75 * t}, {-b / 2, 1.5 * t},
                                {-b / 2, h - 1.5 * t},           {-b / 2 + 0.20085 * s, h - 0.75 * t},
                                {-b / 2 + 0.75 * s, h - 0.20085 * t}, {-b / 2 + 1.5 * s, h}};
    const double inner[8][2] = {{-b / 2 + 2 * s, t},           {-b / 2 + 1.5 * s, 1.1339 * t},
                                {-b / 2 + 1.1339 * s, 1.5 * t}, {-b / 2 + s, 2 * t},
                                {-b / 2 + s, h - 2 * t},       {-b / 2 + 1.1339 * s, h - 1.5 * t},
                                {-b / 2 + 1.5 * s, h - 1.1339 * t}, {-b / 2 + 2 * s, h - t}};
    d.n = 16;
    for (int i = 0; i < 8; ++i) {
      Put(d.x, d.y, i, outer[i][0], outer[i][1]);
      Put(d.x, d.y, 15 - i, -outer[i][0], outer[i][1]);
      Put(d.wx, d.wy, i, inner[i][0], inner[i][1]);
      Put(d.wx, d.wy, 15 - i, -inner[i][0], inner[i][1]);
    }
    Set_Weld_Seam(1, false, 15, 0, -b / 2 + 1.5 * s, 0, b / 2 - 1.5 * s, 0);
    Set_Weld_Seam(2, true, 3, 4, b / 2, 1.5 * t, b / 2, h - 1.5 * t);
    Set_Weld_Seam(3, true, 11, 12, -b / 2, 1.5 * t, -b / 2, h - 1.5 * t);
    Set_Weld_Seam(4, false, 7, 8, -b / 2 + 1.5 * s, h, b / 2 - 1.5 * s, h);
  }
  Weld_Contour.contour_count = d.n;
}

void Screen_MSH_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b;
  // 1. the section with its hollow
  int xs[kContour_Points_27], ys[kContour_Points_27], hx[kContour_Points_27], hy[kContour_Points_27];
  Screen_Polygon(d, xs, ys);
  for (int i = 0; i < d.n; ++i) {
    hx[i] = Px(d, d.wx[i]);
    hy[i] = Py(d, d.wy[i]);
  }
  Draw_Filled_Polygon(0, 1, xs, ys, hx, hy, d.n, 0, 0, 0, 0);
  // 2. the title, 3. the welds and their labels (the rolled form, too, along the full box edges)
  Draw_Title(d, "Blechträger      ");
  Draw_Box_Welds(d, xs, ys, Px(d, -b / 2), Px(d, b / 2), Py(d, 0), Py(d, h));
}

void List_MSH_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, b = d.b, t = d.t, m = 0.0125 * (b / 2 + h);
  const double* l = d.l;
  Write_OLI_Weld_Polygon(file, 0, 1, d.x, d.y, d.wx, d.wy, d.n, 1.0, -2.0, d.all_round ? 1 : 0);
  if (d.all_round) {
    List_Label(d, 0, 0, -m, "150");
    return;
  }
  if (Weld_Shown(d, 1, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[1], 0, -l[1] / 2, l[1] / 2, 0, 0, t / 4, -t / 12);
    List_Label(d, 1, 0, -m, "135");
  }
  if (Weld_Shown(d, 2, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[2], 1, -b / 2, -b / 2, h / 2 - l[2] / 2, h / 2 + l[2] / 2, t / 4, -t / 12);
    List_Label(d, 2, -b / 2 - m, h / 2, "-90");
  }
  if (Weld_Shown(d, 3, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[3], 1, b / 2, b / 2, h / 2 - l[3] / 2, h / 2 + l[3] / 2, t / 4, t / 12);
    List_Label(d, 3, b / 2 + m, h / 2, "90");
  }
  if (Weld_Shown(d, 4, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[4], 0, -l[4] / 2, l[4] / 2, h, h, t / 4, t / 12);
    List_Label(d, 4, 0, h + m, "45.");
  }
}

void Build_U_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q;
  Set_Picture_Box(d, 0.0, b, 0.0, h);
  Weld_Seam_Table.seam_count = 6;
  if (d.rolled != 1) {
    const double p[8][2] = {{0, 0}, {0, h}, {b, h}, {b, h - t}, {s, h - t}, {s, t}, {b, t}, {b, 0}};
    d.n = 8;
    for (int i = 0; i < 8; ++i) Put(d.x, d.y, i, p[i][0], p[i][1]);
    Set_Weld_Seam(1, false, 7, 0, -b, 0, 0, 0);
    Set_Weld_Seam(2, false, 5, 6, -b, t, -s, t);
    Set_Weld_Seam(3, true, 0, 1, 0, 0, 0, h);
    Set_Weld_Seam(4, true, 4, 5, -s, t, -s, h - t);
    Set_Weld_Seam(5, false, 3, 4, -b, h - t, -s, h - t);
    Set_Weld_Seam(6, false, 1, 2, -b, h, 0, h);
  } else {
    const Channel_Flanges f = Flanges_Of(d);
    const double u = f.u, w = f.w;
    const double p[20][2] = {{0, 0},
                             {0, h},
                             {b, h},
                             {b, w + r2},
                             {b - 0.5 * r2, w + 0.293 * r2},
                             {b - r2, w},
                             {f.x_ref, h - t},
                             {s + r, h - q + r},
                             {s + 0.5 * r, h - q + 0.8661 * r},
                             {s + 0.1339 * r, h - q + 0.5 * r},
                             {s, h - q},
                             {s, q},
                             {s + 0.1339 * r, q - 0.5 * r},
                             {s + 0.5 * r, q - 0.8661 * r},
                             {s + r, q - r},
                             {f.x_ref, t},
                             {b - r2, u},
                             {b - 0.5 * r2, u - 0.293 * r2},
                             {b, u - r2},
                             {b, 0}};
    d.n = 20;
    for (int i = 0; i < 20; ++i) Put(d.x, d.y, i, p[i][0], p[i][1]);
    Set_Weld_Seam(1, false, 19, 0, -b, 0, 0, 0);
    Set_Weld_Seam(2, false, 14, 16, r2 - b, u, -r - s, q - r);
    Set_Weld_Seam(3, true, 0, 1, 0, 0, 0, h);
    Set_Weld_Seam(4, true, 10, 11, -s, q, -s, h - q);
    Set_Weld_Seam(5, false, 5, 7, r2 - b, w, -r - s, h - q + r);
    Set_Weld_Seam(6, false, 1, 2, -b, h, 0, h);
  }
  Weld_Contour.contour_count = d.n;
}

void Screen_U_Section(Weld_Drawing_State& d) {
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, sc = d.sc;
  const double* l = d.l;
  const double* a = d.a;
  const Channel_Flanges f = Flanges_Of(d);
  // 1. the section, 2. the title
  int xs[kContour_Points_27], ys[kContour_Points_27], hx[kContour_Points_27], hy[kContour_Points_27];
  Screen_Polygon(d, xs, ys);
  Draw_Filled_Polygon(0, 0, xs, ys, hx, hy, d.n, 0, 0, 0, 0);
  Draw_Title(d, "Blechträger      ");
  // 3. the welds
  pxFgc_(Connection_Drawing_Colours.weld_red);
  const int back = Px(d, 0), tips = Px(d, b), web = Px(d, s), top = Py(d, 0), bottom = Py(d, h);
  if (d.all_round) {
    static constexpr double kOffsets[3] = {-2.0, -3.0, -4.0};
    Draw_Offset_Outlines(d.n, xs, ys, kOffsets, 3);
  } else {
    Draw_Weld_Lines_Horizontal(a[1], l[1], sc, Centred(d, back, tips, l[1]), top, -1);
    if (d.rolled != 1) {
      Draw_Weld_Lines_Horizontal(a[2], 0.96 * l[2], sc, Centred(d, tips, web, 0.96 * l[2]), Py(d, t), +1);
    } else {
      Draw_Weld_Lines_Slanted(-1, a[2], l[2] * sc, Px(d, s + r), Py(d, q - r), Px(d, b - r2), Py(d, f.u), +1);
    }
    Draw_Weld_Lines_Vertical(a[3], l[3], sc, back, Centred(d, top, bottom, l[3]), -1);
    if (d.rolled != 1) {
      Draw_Weld_Lines_Vertical(a[4], 0.96 * l[4], sc, web, Centred(d, Py(d, h - t), Py(d, t), 0.96 * l[4]), +1);
      Draw_Weld_Lines_Horizontal(a[5], 0.96 * l[5], sc, Centred(d, tips, web, 0.96 * l[5]), Py(d, h - t), -1);
    } else {
      Draw_Weld_Lines_Vertical(a[4], l[4], sc, web, Centred(d, Py(d, h - q), Py(d, q), l[4]), +1);
      Draw_Weld_Lines_Slanted(-1, a[5], l[5] * sc, Px(d, s + r), Py(d, h - q + r), Px(d, b - r2), Py(d, f.w), -1);
    }
    Draw_Weld_Lines_Horizontal(a[6], l[6], sc, Centred(d, back, tips, l[6]), bottom, +1);
  }
  // 4. the labels
  if (d.all_round) {
    Screen_Label(d, 0, d.cx, top, 135);
    return;
  }
  const int middle = Screen_Pixel(top / 2.0 + bottom / 2.0);
  int x2 = Screen_Pixel(tips / 2.0 + web / 2.0), y2 = Py(d, t), y5 = Py(d, h - t);
  if (d.rolled == 1) {
    x2 = Screen_Pixel(Px(d, b - r2) / 2.0 + Px(d, s + r) / 2.0);
    y2 = Screen_Pixel(Py(d, q - r) / 2.0 + Py(d, f.u) / 2.0);
    y5 = Screen_Pixel(Py(d, f.w) / 2.0 + Py(d, h - q + r) / 2.0);
  }
  Screen_Label(d, 1, d.cx, top, 135);
  Screen_Label(d, 2, x2, y2, 0);
  Screen_Label(d, 3, back, middle, -90);
  Screen_Label(d, 4, web, middle, 90);
  Screen_Label(d, 5, x2, y5, 180);
  Screen_Label(d, 6, d.cx, bottom, 45);
}

void List_U_Section(Weld_Drawing_State& d) {
  FILE* file = d.list;
  const double h = d.h, b = d.b, t = d.t, s = d.s, r = d.r, r2 = d.r2, q = d.q, m = 0.0125 * (b + h);
  const double* l = d.l;
  const Channel_Flanges f = Flanges_Of(d);
  const bool rolled = d.rolled == 1;
  Write_OLI_Weld_Polygon(file, 0, 0, d.x, d.y, d.wx, d.wy, d.n, 1.0, -2.0, d.all_round ? 1 : 0);
  if (d.all_round) {
    List_Label(d, 0, b / 2, -m, "150");
    return;
  }
  const double c = (b + s) / 2, c_rolled = (s + r + b - r2) / 2;
  if (Weld_Shown(d, 1, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[1], 0, b / 2 - l[1] / 2, b / 2 + l[1] / 2, 0, 0, t / 4, -t / 8);
    List_Label(d, 1, b / 2, -m, "135");
  }
  if (Weld_Shown(d, 2, kLabel_Threshold_List)) {
    if (rolled) {
      Write_OLI_Weld_Seam(file, l[2], -1, s + r, b - r2, q - r, f.u, t / 4, t / 8);
      List_Label(d, 2, c_rolled, (q - r + f.u) / 2 + m, "45");
    } else {
      Write_OLI_Weld_Seam(file, l[2], -1, c - l[2] / 2, c + l[2] / 2, t, t, t / 4, t / 8);
      List_Label(d, 2, c, t + m, "45");
    }
  }
  if (Weld_Shown(d, 3, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[3], 1, 0, 0, h / 2 - l[3] / 2, h / 2 + l[3] / 2, t / 4, -t / 16);
    List_Label(d, 3, -m, h / 2, "-90");
  }
  if (Weld_Shown(d, 4, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[4], 1, s, s, h / 2 - l[4] / 2, h / 2 + l[4] / 2, t / 4, t / 8);
    List_Label(d, 4, s + m, h / 2, "90");
  }
  if (Weld_Shown(d, 5, kLabel_Threshold_List)) {
    if (rolled) {
      Write_OLI_Weld_Seam(file, l[5], -1, s + r, b - r2, h - q + r, f.w, t / 4, -t / 8);
      List_Label(d, 5, c_rolled, (h - q + r + f.w) / 2 - m, "135");
    } else {
      Write_OLI_Weld_Seam(file, l[5], -1, c - l[5] / 2, c + l[5] / 2, h - t, h - t, t / 4, -t / 8);
      List_Label(d, 5, c, h - t - m, "135");
    }
  }
  if (Weld_Shown(d, 6, kLabel_Threshold_List)) {
    Write_OLI_Weld_Seam(file, l[6], 0, b / 2 - l[6] / 2, b / 2 + l[6] / 2, h, h, t / 4, t / 8);
    List_Label(d, 6, b / 2, h + m, "45");
  }
}
