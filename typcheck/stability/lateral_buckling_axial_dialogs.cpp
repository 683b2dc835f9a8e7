// Lateral-torsional buckling with axial force: the geometry and the loads sheets.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/member_section_sheet.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Events of both sheets.
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventManager = 4;
constexpr int kEventName = 5;
constexpr int kEventTypeFirst = 10;  // + section type 1..7

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 454, kGeometryHeight = 462;
constexpr int kLoadsWidth = 355, kLoadsHeight = 137;
constexpr int kRowText = 13;

// The range of the factors OK accepts (with a small tolerance, the fields show two decimals);
// factors above 1 are sound (a cantilever's 2.0), so the range names the lower limit only.
constexpr Member_Factor_Limits kFactorLimits = {.lower = 0.499, .beta_0_upper = 1.001, .range_end = ""};

constexpr char kProfileRefused[] = "Profil hier nicht zugelassen!";

// The six typified types and the rolled one, in the order of their buttons.
constexpr int kTypeButtons[7] = {kSectionWeldedI,      kSectionWeldedT,   kSectionWeldedChannel,
                                 kSectionWeldedAngle,  kSectionRoundTube, kSectionRectangularTube,
                                 kSectionRolled};

// What the geometry sheet edits, and the handles whose activity follows the section type.
struct Geometry_Sheet {
  int type;
  char name[kProfileNameLength + 1];
  double plate[kMemberPlateCount];
  int plate_field[kMemberPlateCount];
  int name_field;
  int manager_button;
  int picture_x, picture_y;
  int label_x, label_y;  // where the label of the first plate field stands
};

// The dimensions of the named profile in the plate fields, mm; its shape (0: not allowed).
int Show_Profile(Geometry_Sheet* sheet) {
  int shape = kShapeNotAllowed;
  Member_Profile_Plates(sheet->name, sheet->plate, &shape);
  return shape;
}

// Switches the fields and the picture to the sheet's section type.
void Apply_Type(Geometry_Sheet* sheet) {
  const bool rolled = sheet->type == kSectionRolled;
  int shape = sheet->type;
  if (rolled) shape = Show_Profile(sheet);
  const int active = Member_Active_Plates(sheet->type);
  for (int k = 0; k < kMemberPlateCount; ++k) {
    Change_Activity_PS_(sheet->plate_field[k], (active >> k & 1) != 0 ? 1 : -1);
  }
  Show_Member_Plate_Labels(sheet->type, sheet->plate_field, sheet->label_x, sheet->label_y);
  Change_Activity_PS_(sheet->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(sheet->manager_button, rolled ? 1 : -1);
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(Member_Section_Picture(sheet->type, shape), sheet->picture_x, sheet->picture_y);
}

// A field with its label to the left and, when given, the unit to the right.
int Add_Labelled_Float(int x1, int y, const char* label, int width, const char* format,
                       double* value, const char* unit, const char* name) {
  Draw_Special_Text_to_PS_(x1 + 16, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x1 + 190, y, width, format, 1, 0, value);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, name, _BLACK_CI, _DGREY_CI);
  if (unit != nullptr) Draw_Funny_Text_to_PS_(x1 + 190 + 10 * width + 8, y + kRowText, unit, 0, 2);
  return field;
}

}  // namespace

int Edit_Geometry_7(Nachweis_Record_7* record) {
  // 1. the fields start with the record
  const Geometry_Part_7& g = record->geometry;
  Geometry_Sheet sheet{};
  Start_Member_Sheet(g, &sheet.type, sheet.name, sheet.plate);
  double L = g.L, beta_y = g.beta_y, beta_z = g.beta_z, beta_0 = g.beta_0;
  double n_y = g.n_y, n_z = g.n_z;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE",
                     4, 1);
  Add_Labelled_Float(x1, y1 + 30, "Stablänge L", 8, "%8.1f", &L, "mm", "Stablänge L");
  const int no_events[3] = {0, 0, 0};
  Add_Member_Factor_Fields(x1 + 190, x1 + 16, y1 + 58, no_events, &beta_y, &beta_z, &beta_0);
  Add_Member_Support_Fields(x1 + 16, x1 + 190, y1 + 156, 0, &n_y, &n_z);

  // section types: six typified with pictures and the rolled profile, one group
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 200, "TYPISIERTE QUERSCHNITTE", 0, 2);
  static const char* const kTypeNames[7] = {"I-Querschnitt", "T-Querschnitt", "U-Querschnitt",
                                            "L-Querschnitt", "Rohr",          "Rechteckrohr",
                                            "PROFIL"};
  for (int k = 0; k < 7; ++k) {
    // the six typified ones in two rows of three, each with room for its name
    const int x = k < 6 ? x1 + 16 + 92 * (k % 3) : x1 + 16;
    const int y = k < 6 ? y1 + 210 + 24 * (k / 3) : y1 + 270;
    const int button = Add_Alternativ_Button_to_PS_(x, y, kEventTypeFirst + kTypeButtons[k],
                                                    &sheet.type, kTypeButtons[k],
                                                    &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, kTypeNames[k], _BLACK_CI, _DGREY_CI);
  }
  Add_Member_Profile_Fields(x1 + 40, y1 + 290, kEventName, kEventManager, sheet.name,
                            &sheet.name_field, &sheet.manager_button);

  // plates, top to bottom b1, b2, b3, t1, t2, t3
  // (their labels follow the section type, see Show_Member_Plate_Labels)
  sheet.label_x = x1 + 300;
  sheet.label_y = y1 + 200 + kRowText;
  Add_Member_Plate_Fields(x1 + 330, x1 + 396, y1 + 200, 0, sheet.plate, sheet.plate_field);
  sheet.picture_x = x1 + 300;
  sheet.picture_y = y1 + 350;

  Add_Member_Sheet_Buttons(x1 + 20, x1 + 200, x1 + kGeometryWidth - 60, y1 + kGeometryHeight - 30,
                           kEventCancel, kEventOk, "GEOMETRY_007");
  Apply_Type(&sheet);
  Activate_Prop_Sheet_();
  Draw_RPC_File_("bdk.bmp", x1 + 330, y1 + 30);
  Apply_Type(&sheet);

  // 3. events
  int previous_type = sheet.type;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventManager) {
      char chosen[kProfileNameLength + 1] = "";
      if (!Choose_Member_Profile(chosen)) continue;
      int shape = kShapeNotAllowed;
      Get_Profile_Shape(chosen, &shape);
      sheet.type = kSectionRolled;
      if (shape == kShapeNotAllowed) PrintMessage_(kProfileRefused);  // the old name stays
      else Pad_Name_16(sheet.name, chosen);
      previous_type = sheet.type;
      Apply_Type(&sheet);
      continue;
    }
    if (event == kEventTypeFirst + kSectionRolled || event == kEventName) {
      int shape = kShapeNotAllowed;
      Get_Profile_Shape(sheet.name, &shape);
      if (shape == kShapeNotAllowed) {
        PrintMessage_(kProfileRefused);
        sheet.type = previous_type;
      }
      previous_type = sheet.type;
      Apply_Type(&sheet);
      continue;
    }
    if (event > kEventTypeFirst && event <= kEventTypeFirst + kSectionRectangularTube) {
      previous_type = sheet.type;
      Apply_Type(&sheet);
      continue;
    }
    if (event != kEventOk) continue;

    // OK: the factors and the intermediate supports, each refusal returns to the sheet
    const int supports_y = Member_Support_Count(n_y);
    const int supports_z = Member_Support_Count(n_z);
    if (Refuse_Member_Factors(beta_0, beta_y, beta_z, supports_y, supports_z, &kFactorLimits) != 0) continue;
    auto f = [](double v) { return static_cast<float>(v); };
    const double* p = sheet.plate;
    Set_Geometry_7(record, sheet.name, sheet.type, f(L), f(beta_y), f(beta_z), f(beta_0),
                   supports_y, supports_z, f(p[kPlateB1]), f(p[kPlateT1]), f(p[kPlateB2]),
                   f(p[kPlateT2]), f(p[kPlateB3]), f(p[kPlateT3]));
    Undefine_Prop_Sheet_();
    return 0;
  }
}

int Edit_Loads_7(Loads_Part_7* loads) {
  double N_d = loads->N_d;
  double gamma_M = loads->gamma_M;

  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kLoadsHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, 1, 1, "BELASTUNG", 4, 1);
  char label[32];
  snprintf(label, sizeof label, "Druckkraft %s", kLabel_N_d);
  const int y = y1 + 30;
  Draw_Special_Text_to_PS_(x1 + 8, y + kRowText, label, 0, 2);
  Add_Float_to_PS_(x1 + 100, y, 8, "%8.2f", 1, 0, &N_d);
  Draw_Funny_Text_to_PS_(x1 + 186, y + kRowText, "kN", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 230, y + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 270, y, 5, "%5.2f", 1, 0, &gamma_M);
  Add_Member_Sheet_Buttons(x1 + 8, x1 + 160, x1 + 300, y1 + 90, kEventCancel, kEventOk, "LOADS_007");
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      // The sheet has no field for e_N: it keeps the value of the input file.
      Set_Loads_7(loads, static_cast<float>(gamma_M), static_cast<float>(N_d), loads->e_N);
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
