// Pinned column base for deep sections: the geometry and the loads sheets.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/deep_column_base.h"

namespace {

// Events of the geometry sheet, then of the loads sheet.
constexpr int kEventManager = 1;
constexpr int kEventOk = 2;
constexpr int kEventCancel = 4;
constexpr int kEventConcrete = 15;
constexpr int kLoadsOk = 1;
constexpr int kLoadsCancel = 3;

constexpr int kRowText = 13;  // a label stands this far below its field's top

// Where the first six number fields stand (column plates and ribs): field, label, unit.
constexpr int kPlateFieldX = 52, kPlateLabelX = 20, kPlateUnitX = 124;

// The picture box of the sheet and its picture.
constexpr int kPictureLeft = 158, kPictureTop = 58, kPictureRight = 290, kPictureBottom = 201;
constexpr char kPicture[] = "TRMOQ012.RPC";

// A number field of the sheet with its label left of it; grey fields are those where 0 lets the
// design check choose the value.
int Add_Number(int x1, int y1, int label_x, int field_x, int y, const char* label, int width, const char* format,
               double* value, bool grey) {
  Draw_Special_Text_to_PS_(x1 + label_x, y1 + y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x1 + field_x, y1 + y, width, format, 1, 0, value);
  if (grey) Set_Float_Button_Color_(field, _DGREY_CI);
  return field;
}

// The number of beams a typed "Anzahl" stands for: its integer part, within what the
// one-character field holds (a value beyond the int range would not convert).
int Beam_Count(double typed) {
  if (std::isnan(typed)) return 0;
  return static_cast<int>(std::clamp(typed, 0.0, static_cast<double>(kMaxDistributionBeams)));
}

}  // namespace

void Define_Column_Base_Sheet(int left, int up, int right, int down, const char* title, int* x1, int* y1) {
  *x1 = _NPIXEL_X / 2 - left;
  *y1 = _NPIXEL_Y / 2 - up;
  Define_Prop_Sheet_(*x1, *y1, _NPIXEL_X / 2 + right, _NPIXEL_Y / 2 + down, 1, 1, title, 4, 1);
}

int Add_Column_Base_Force_Field(int x, int field_x, int y, const char* caption, const char* symbol, double* value) {
  char label[64];
  snprintf(label, sizeof label, caption, symbol);
  Draw_Special_Text_to_PS_(x, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(field_x, y, 8, "%8.2f", 1, 0, value);
  Draw_Funny_Text_to_PS_(field_x + 8 * 8 + 14, y + kRowText, "kN", 0, 2);
  return field;
}

int Edit_Geometry_5(Nachweis_Record_5* record) {
  // 1. the fields start with the record
  const Geometry_Part_5& g = record->geometry;
  char name[kProfileNameLength + 1];
  Pad_Name_16(name, g.beam_profile);
  double b1 = g.b1, t1 = g.t1, b3 = g.b3, t3 = g.t3, b_R = g.b_R, t_R = g.t_R;
  double L = g.L, count = g.n, b_RV = g.b_RV, t_RV = g.t_RV;
  double l_z = g.l_z, b_z = g.b_z, r = g.r;
  int strip_grade = g.strip_grade;
  Concrete_Grade_Field concrete;
  Open_Concrete_Grade_Field(&concrete, g.concrete_grade, g.gamma_B);

  // 2. the sheet, 304 x 445 pixels about the screen centre
  int x1 = 0, y1 = 0;
  Define_Column_Base_Sheet(152, 223, 152, 222, "GEOMETRIE", &x1, &y1);

  // column and its ribs
  Draw_Funny_Text_to_PS_(x1 + 61, y1 + 46, "STÜTZENPROFIL mit oder ohne RIPPE", 0, 2);
  const struct {
    int y;
    const char* label;
    const char* format;
    double* value;
    bool grey;
  } plates[6] = {{55, kLabel_b_1, "%6.0f", &b1, false},  {80, kLabel_t_1, "%6.1f", &t1, false},
                 {105, kLabel_b_3, "%6.0f", &b3, false}, {129, kLabel_t_3, "%6.1f", &t3, false},
                 {157, "b╬\\R╬r", "%6.0f", &b_R, true},  {182, "t╬\\R╬r", "%6.1f", &t_R, true}};
  for (const auto& p : plates) {
    Add_Number(x1, y1, kPlateLabelX, kPlateFieldX, p.y, p.label, 6, p.format, p.value, p.grey);
    Draw_Funny_Text_to_PS_(x1 + kPlateUnitX, y1 + p.y + kRowText, "mm", 0, 2);
  }
  Draw_Funny_Line_to_PS_(x1 + 2, y1 + 210, x1 + 302, y1 + 210, 0);

  // distribution beams and their ribs
  Draw_Funny_Text_to_PS_(x1 + 96, y1 + 221, "VERTEILUNGSTRÄGER", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 247, "PROFIL", 0, 2);
  Add_Text_to_PS_(x1 + 93, y1 + 231, kProfileNameLength, 0, name);
  const int manager = Add_Single_Button_to_PS_(x1 + 253, y1 + 229, 1, kEventManager, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS_(manager, "Profilmanager", _BLACK_CI, _DGREY_CI);
  Add_Number(x1, y1, 20, 93, 258, "Länge  a", 6, "%6.0f", &L, true);
  Add_Number(x1, y1, 196, 252, 258, "Anzahl", 1, "%1.0f", &count, false);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 297, "RIPPE", 0, 2);
  Add_Number(x1, y1, 62, 93, 284, "b╬\\RV╬r", 6, "%6.0f", &b_RV, true);
  Add_Number(x1, y1, 167, 200, 284, "t╬\\RV╬r", 6, "%6.1f", &t_RV, true);
  Draw_Funny_Line_to_PS_(x1 + 2, y1 + 312, x1 + 302, y1 + 312, 0);

  // centring strip
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 331, "Stahlgüte Zentrierleiste", 0, 2);
  const int strip = Add_Stringlist_to_PS_(x1 + 191, y1 + 319, 1, 0, 5, 3, kStripGradeCount, &strip_grade);
  for (int k = 0; k < kStripGradeCount; ++k) Fill_Stringlist_of_PS_(strip, _BLACK_CI, Strip_Grade_Entry(k));
  Add_Number(x1, y1, 20, 46, 345, "l╬\\Z╬r", 4, "%4.0f", &l_z, true);
  Add_Number(x1, y1, 113, 134, 345, "b╬\\Z╬r", 4, "%4.0f", &b_z, true);
  Add_Number(x1, y1, 197, 214, 345, "r", 4, "%4.0f", &r, true);
  Draw_Funny_Text_to_PS_(x1 + 270, y1 + 358, "mm", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 2, y1 + 375, x1 + 302, y1 + 375, 0);

  // concrete
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 396, "Betongüte", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 210, y1 + 396, kLabel_gamma_B, 0, 2);
  Add_Concrete_Grade_Field_to_PS_(&concrete, x1 + 103, y1 + 383, kEventConcrete, 5, x1 + 227, y1 + 383);

  Add_Single_Button_to_PS_(x1 + 18, y1 + 417, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 144, y1 + 418, "GEOMETRY_005");
  Add_Single_Button_to_PS_(x1 + 264, y1 + 417, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  const int colours[7] = {-1, _DGREY_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Draw_Prop_Sheet_Box_(x1 + kPictureLeft, y1 + kPictureTop, x1 + kPictureRight, y1 + kPictureBottom);
  Set_RPC_Color_(colours);
  Draw_RPC_File_(kPicture, x1 + kPictureLeft + 4, y1 + kPictureTop + 4);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventManager) {
      char chosen[kProfileNameLength + 1] = "";
      if (Choose_Profile_With_Manager(chosen) == 0) Pad_Name_16(name, chosen);
      continue;
    }
    if (event == kEventConcrete) {
      Concrete_Grade_Changed(&concrete);
      continue;
    }
    if (event != kEventOk) continue;
    auto f = [](double v) { return static_cast<float>(v); };
    Set_Geometry_5(record, name, f(b1), f(t1), f(b3), f(t3), f(t_R), f(b_R), Beam_Count(count), f(L), f(b_RV),
                   f(t_RV), strip_grade, f(l_z), f(b_z), f(r), concrete.grade,
                   f(Concrete_Gamma_B_To_Store(&concrete)));
    Undefine_Prop_Sheet_();
    return 0;
  }
}

int Edit_Loads_5(Loads_Part_5* loads) {
  // The base carries no horizontal force: V_d is 0 before the sheet shows it.
  loads->V_d = 0.0f;
  double N_d = loads->N_d;
  double V_d = 0.0;
  double gamma_M = loads->gamma_M;

  int x1 = 0, y1 = 0;
  Define_Column_Base_Sheet(206, -26, 206, 209, "BELASTUNG", &x1, &y1);
  Add_Column_Base_Force_Field(x1 + 16, x1 + 200, y1 + 34, "Vertikalkraft    %s", kLabel_N_d, &N_d);
  const int horizontal =
      Add_Column_Base_Force_Field(x1 + 16, x1 + 200, y1 + 64, "Horizontalkraft  %s", kLabel_V_d, &V_d);
  Change_Activity_PS_(horizontal, -1);
  Draw_Special_Text_to_PS_(x1 + 16, y1 + 94 + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 200, y1 + 94, 5, "%5.2f", 1, 0, &gamma_M);
  Add_Single_Button_to_PS_(x1 + 16, y1 + 140, 1, kLoadsCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 196, y1 + 142, "LOADS_005");
  Add_Single_Button_to_PS_(x1 + 360, y1 + 140, 1, kLoadsOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kLoadsOk) {
      Set_Loads_5(loads, static_cast<float>(gamma_M), static_cast<float>(N_d), 0.0f);
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
