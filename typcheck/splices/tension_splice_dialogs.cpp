// Tension splice: the geometry and the loads sheets.
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/tension_splice.h"

namespace {

// Events of both sheets.
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventGammaM = 4;  // loads: γ_M typed
constexpr int kEventN_d = 5;     // loads: N_d typed
constexpr int kEventE_3 = 5;     // geometry: e_3 typed
constexpr int kEventE_2 = 6;     // geometry: e_2 typed

constexpr char kRefusedForce[] =
    "Achtung, unzulässiger Eingabewert für Nd! \n Es sind nur positive Werte erlaubt.";

// Layout (pixels, screen positions). A row's label and unit stand kRowText below the top of
// its field, so that the window layer names every field by its label.
constexpr int kRowText = 13;
constexpr int kRowPitch = 28;
constexpr int kFirstRow = 30;
constexpr int kButtonHeight = 20;

// The geometry sheet: a narrow column at the left of the screen.
constexpr int kGeometryLeft = 32;
constexpr int kGeometryRight = 161;
constexpr int kGeometryHalfHeight = 146;
constexpr int kGeometryLabelX = 8;
constexpr int kGeometryFieldX = 40;
constexpr int kGeometryUnitX = 80;
constexpr int kGeometryFieldWidth = 4;  // characters

// The loads sheet, centred in the upper half of the screen.
constexpr int kLoadsHalfWidthLeft = 178;
constexpr int kLoadsHalfWidthRight = 177;
constexpr int kLoadsTop = 114;
constexpr int kLoadsBottom = 7;

// One geometry field, top to bottom: its label, its event and whether 0 leaves the value to
// the design check (drawn dark grey).
struct Geometry_Row {
  const char* label;
  int event;
  bool chosen_by_check;
};

// Rows of the sheet; the fields are edited in this order.
enum { kRowB, kRowT_b, kRowT_z, kRowE, kRowE_1, kRowE_2, kRowE_3, kRowE_r, kGeometryRowCount };
constexpr Geometry_Row kGeometryRows[kGeometryRowCount] = {
    {"b", 0, false},         {kLabel_t_b, 0, false},        {kLabel_t_z, 0, true},
    {"e", 0, true},          {kLabel_e_1, 0, true},         {kLabel_e_2, kEventE_2, true},
    {kLabel_e_3, kEventE_3, true}, {kLabel_e_r, 0, true},
};

constexpr char kOutOfRange[] = "Zahl außerhalb des Zahlenbereichs";

// True when a value fits a record's single-precision field.
bool Fits_Field(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// The three buttons at the foot of a sheet: Cancel, help and OK.
void Add_Sheet_Buttons(int x_cancel, int x_help, int x_ok, int y, const char* topic) {
  Add_Single_Button_to_PS_(x_cancel, y, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x_help, y, topic);
  Add_Single_Button_to_PS_(x_ok, y, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

}  // namespace

int Edit_Geometry_1(Nachweis_Record_1* record) {
  // 1. the fields start with the record's values
  const Geometry_Part_1 g = record->geometry;
  double value[kGeometryRowCount];
  value[kRowB] = g.b;
  value[kRowT_b] = g.t_b;
  value[kRowT_z] = g.t_z;
  value[kRowE] = g.e;
  value[kRowE_1] = g.e_1;
  value[kRowE_2] = g.e_2;
  value[kRowE_3] = g.e_3;
  value[kRowE_r] = g.e_r;

  // 2. the sheet
  const int x1 = kGeometryLeft;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHalfHeight;
  Define_Prop_Sheet_(x1, y1, kGeometryRight, _NPIXEL_Y / 2 + kGeometryHalfHeight, 1, 1,
                     "GEOMETRIE", 4, 1);
  for (int i = 0; i < kGeometryRowCount; ++i) {
    const Geometry_Row& row = kGeometryRows[i];
    const int y = y1 + kFirstRow + i * kRowPitch;
    Draw_Special_Text_to_PS_(x1 + kGeometryLabelX, y + kRowText, row.label, 0, 2);
    const int field = Add_Float_to_PS_(x1 + kGeometryFieldX, y, kGeometryFieldWidth, "%4.0f", 1,
                                       row.event, &value[i]);
    if (row.chosen_by_check) Set_Float_Button_Color_(field, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + kGeometryUnitX, y + kRowText, "mm", 0, 2);
  }
  const int y_buttons = y1 + kFirstRow + kGeometryRowCount * kRowPitch + kButtonHeight / 2;
  Add_Sheet_Buttons(x1 + 8, x1 + 54, x1 + 82, y_buttons, "GEOMETRY_001");
  Activate_Prop_Sheet_();

  // 3. events; e_2 and e_3 keep the two bolt lines symmetric in the width b
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      auto f = [&value](int row) { return static_cast<float>(value[row]); };
      Set_Geometry_1(record, f(kRowB), f(kRowT_b), f(kRowT_z), f(kRowE_1), f(kRowE), f(kRowE_r),
                     f(kRowE_2), f(kRowE_3));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    // a typed distance whose partner would leave the range of a record field is taken back
    if (event == kEventE_2) {
      const double e_3 = value[kRowB] - 2.0 * value[kRowE_2];
      if (Fits_Field(e_3)) {
        value[kRowE_3] = e_3;
      } else {
        value[kRowE_2] = (value[kRowB] - value[kRowE_3]) * 0.5;
        PrintMessage_(kOutOfRange);
      }
    }
    if (event == kEventE_3) {
      const double e_2 = (value[kRowB] - value[kRowE_3]) * 0.5;
      if (Fits_Field(e_2)) {
        value[kRowE_2] = e_2;
      } else {
        value[kRowE_3] = value[kRowB] - 2.0 * value[kRowE_2];
        PrintMessage_(kOutOfRange);
      }
    }
  }
}

int Edit_Loads_1(Loads_Part_1* loads) {
  double N_d = loads->N_d;
  double gamma_M = loads->gamma_M;

  const int x1 = _NPIXEL_X / 2 - kLoadsHalfWidthLeft;
  const int y1 = _NPIXEL_Y / 2 - kLoadsTop;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kLoadsHalfWidthRight, _NPIXEL_Y / 2 - kLoadsBottom, 1,
                     1, "BELASTUNG", 4, 1);
  // one row: the force left, the safety factor right of a separator
  const int y = y1 + kFirstRow;
  char force_label[32];
  snprintf(force_label, sizeof force_label, "Zugkraft %s", kLabel_N_d);
  Draw_Special_Text_to_PS_(x1 + 8, y + kRowText, force_label, 0, 2);
  Add_Float_to_PS_(x1 + 88, y, 8, "%8.2f", 1, kEventN_d, &N_d);
  Draw_Funny_Text_to_PS_(x1 + 156, y + kRowText, "kN", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 178, y - 6, x1 + 178, y + 26, 1);
  Draw_Special_Text_to_PS_(x1 + 200, y + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 240, y, 5, "%5.2f", 1, kEventGammaM, &gamma_M);
  Add_Sheet_Buttons(x1 + 8, x1 + 160, x1 + 300, y + 42, "LOADS_001");
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      // A tension splice carries tension; 0 is allowed (nothing to carry).
      if (N_d < 0.0) {
        PrintMessage_(kRefusedForce);
        continue;
      }
      Set_Loads_1(loads, static_cast<float>(gamma_M), static_cast<float>(N_d));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    // N_d and γ_M typed: nothing to update
  }
}
