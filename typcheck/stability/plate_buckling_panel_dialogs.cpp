// Unstiffened plate-buckling panel: the geometry and the loads sheets.
#include <cstdio>

#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/plate_buckling_panel.h"

namespace {

// Events of both sheets; the support buttons raise theirs too (ignored).
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventSupportFirst = 10;  // + edge support 1..3

// Sizes of the sheets (pixels); the loads sheet stands at the left of the screen.
constexpr int kGeometryWidth = 266, kGeometryHeight = 332;
constexpr int kLoadsLeft = 40, kLoadsRight = 260, kLoadsAbove = 114, kLoadsBelow = 153;
constexpr int kRowText = 13;  // baseline of a row's text below the row's top

// The narrowest panel the geometry sheet takes, mm.
constexpr double kMinWidth = 0.01;

constexpr char kWidthRefused[] = "unzulässiger Eingabewert für b!";
constexpr char kRatioRefused[] = "Bei dreiseitiger Lagerung\n muß a/b > 1 sein!";
constexpr char kUnitStress[] = "N/mm╬/2╬r";

// One dimension row of the geometry sheet: name, symbol, field and unit.
void Add_Dimension(int x1, int y, const char* name, const char* symbol, double* value) {
  Draw_Funny_Text_to_PS_(x1 + 12, y + kRowText, name, 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 110, y + kRowText, symbol, 0, 2);
  Add_Float_to_PS_(x1 + 125, y, 8, "%8.1f", 1, 0, value);
  Draw_Funny_Text_to_PS_(x1 + 215, y + kRowText, "mm", 0, 2);
}

// One stress row of the loads sheet: label, field in N/mm² and unit.
void Add_Stress(int x1, int y, const char* label, double* value) {
  Draw_Special_Text_to_PS_(x1 + 16, y + kRowText, label, 0, 2);
  Add_Float_to_PS_(x1 + 70, y, 7, "%7.2f", 1, 0, value);
  Draw_Special_Text_to_PS_(x1 + 148, y + kRowText, kUnitStress, 0, 2);
}

}  // namespace

int Edit_Geometry_11(Nachweis_Record_11* record) {
  // 1. working copies of the record
  const Geometry_Part_11 g = record->geometry;
  double a = g.a, b = g.b, t = g.t, kappa_K = g.kappa_K;
  int support = g.edge_support;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE",
                     15, 1);
  Add_Dimension(x1, y1 + 30, "Länge", "a", &a);
  Add_Dimension(x1, y1 + 56, "Breite", "b", &b);
  Add_Dimension(x1, y1 + 82, "Dicke", "t", &t);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + 110, x1 + kGeometryWidth - 9, y1 + 110, 0);

  // the edge support, one group in a frame
  Draw_Prop_Sheet_Box_(x1 + 8, y1 + 118, x1 + kGeometryWidth - 9, y1 + 200);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 132, "Randlagerung", 0, 2);
  static const char* const kSupports[3] = {"allseitig gelagert",
                                           "dreiseitig gelagert, oberer Längsrand frei",
                                           "dreiseitig gelagert, unterer Längsrand frei"};
  for (int k = 0; k < 3; ++k) {
    const int value = kSupportAllEdges + k;
    const int button = Add_Alternativ_Button_to_PS_(x1 + 16, y1 + 140 + 19 * k,
                                                    kEventSupportFirst + value, &support, value,
                                                    &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, kSupports[k], _BLACK_CI, _DGREY_CI);
  }

  // the user's factor for the buckling influence
  static const char* const kKappaText[4] = {"Abminderung der Grenzbeul-", "spannung infolge Knickein-",
                                            "fluss gemäß DIN 18800 T. 3,", "El. 503 berücksichtigen:"};
  for (int k = 0; k < 4; ++k) Draw_Funny_Text_to_PS_(x1 + 12, y1 + 222 + 15 * k, kKappaText[k], 0, 2);
  char kappa_label[16];
  snprintf(kappa_label, sizeof kappa_label, "%s╬\\K╬r", kGlyphKappa);
  Draw_Special_Text_to_PS_(x1 + 180, y1 + 267, kappa_label, 0, 2);
  Add_Float_to_PS_(x1 + 205, y1 + 254, 4, "%4.2f", 1, 0, &kappa_K);

  const int cancel = Add_Single_Button_to_PS_(x1 + 16, y1 + kGeometryHeight - 34, 1, kEventCancel,
                                              nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + kGeometryWidth / 2 - 10, y1 + kGeometryHeight - 32, "GEOMETRY_011");
  Add_Single_Button_to_PS_(x1 + kGeometryWidth - 64, y1 + kGeometryHeight - 34, 1, kEventOk,
                           nullptr, &_SYMBOLIC_OK_RASTER, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();

  // 3. events until OK or cancel
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event != kEventOk) continue;
    if (b < kMinWidth) {
      PrintMessage_(kWidthRefused);
      continue;
    }
    if (a / b < 1.0 && (support == kSupportUpperEdgeFree || support == kSupportLowerEdgeFree)) {
      PrintMessage_(kRatioRefused);
      continue;
    }
    auto f = [](double v) { return static_cast<float>(v); };
    Set_Geometry_11(&record->geometry, f(a), f(b), f(t), f(kappa_K), g.reserved_flag, support);
    Undefine_Prop_Sheet_();
    return 0;
  }
}

int Edit_Loads_11(Loads_Part_11* loads) {
  // working copies in N/mm² (the record holds kN/cm²)
  const Loads_Part_11 l = *loads;
  double sigma_o_l = 10.0 * l.sigma_o_l, sigma_u_l = 10.0 * l.sigma_u_l;
  double sigma_o_r = 10.0 * l.sigma_o_r, sigma_u_r = 10.0 * l.sigma_u_r;
  double tau = 10.0 * l.tau;
  double gamma_M = l.gamma_M;

  const int x1 = kLoadsLeft;
  const int y1 = _NPIXEL_Y / 2 - kLoadsAbove;
  Define_Prop_Sheet_(x1, y1, kLoadsRight, _NPIXEL_Y / 2 + kLoadsBelow, 1, 1, "BELASTUNG", 9, 1);
  char label[32];
  const struct {
    const char* subscript;  // markup after the σ glyph
    double* value;
  } stresses[4] = {{"╬\\o╬r╬/l╬r", &sigma_o_l},
                   {"╬\\u╬r╬/l╬r", &sigma_u_l},
                   {"╬\\o╬r╬/r╬r", &sigma_o_r},
                   {"╬\\u╬r╬/r╬r", &sigma_u_r}};
  for (int k = 0; k < 4; ++k) {
    snprintf(label, sizeof label, "%s%s", kGlyphSigma, stresses[k].subscript);
    Add_Stress(x1, y1 + 30 + 28 * k, label, stresses[k].value);
  }
  Add_Stress(x1, y1 + 30 + 28 * 4, kGlyphTau, &tau);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + 174, kLoadsRight - 8, y1 + 174, 0);
  Draw_Special_Text_to_PS_(x1 + 16, y1 + 184 + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 70, y1 + 184, 7, "%7.2f", 1, 0, &gamma_M);

  const int bottom = _NPIXEL_Y / 2 + kLoadsBelow;
  Add_Single_Button_to_PS_(x1 + 12, bottom - 34, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + (kLoadsRight - kLoadsLeft) / 2 - 10, bottom - 32, "LOADS_011");
  Add_Single_Button_to_PS_(kLoadsRight - 60, bottom - 34, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      // back to kN/cm²; dividing by 10 returns an unchanged field to the very value it showed
      auto f = [](double v) { return static_cast<float>(v / 10.0); };
      Set_Loads_11(loads, static_cast<float>(gamma_M), f(sigma_o_l), f(sigma_u_l), f(sigma_o_r),
                   f(sigma_u_r), f(tau));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 0;
    }
  }
}
