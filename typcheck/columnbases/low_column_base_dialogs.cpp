// Pinned column base with low section: the geometry and the loads sheets.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/column_base_profiles.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/low_column_base.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventManager = 1;
constexpr int kEventOk = 2;
constexpr int kEventCancel = 4;
constexpr int kEventName = 5;
constexpr int kEventConcrete = 6;
constexpr int kEventWelded = 7;
constexpr int kEventRolled = 8;
constexpr int kEventMethod = 20;
// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;
constexpr int kEventContactShare = 10;

constexpr int kRowText = 13;

constexpr char kWiderThanPlate[] = "Achtung, Profilbreite ist\n größer als Plattenbreite!\n Bitte ändern.";
constexpr char kTensionTurned[] = "Achtung, Zugkräfte sind nicht erlaubt \n Vorzeichen wird geändert!";

// What the geometry sheet edits, and the handles whose activity follows kind and shape.
struct Geometry_Sheet {
  int kind;
  int shape;
  char name[kProfileNameLength + 1];
  char accepted[kProfileNameLength + 1];  // the last name the sheet took
  double section[4];  // b1, t1, b3, t3 in mm
  int section_field[4];
  int name_field;
  int manager_button;
  int x1, y1;
};

// The section picture of a shape.
const char* Section_Picture(int shape) {
  if (shape == kColumnShapeRectHollow) return "TRMOQ007.RPC";
  if (shape == kColumnShapeRoundTube) return "KRVQr006.RPC";
  return "TRMOQ011.RPC";
}

// Labels of the four section fields: an open section names its plates, a rectangular hollow
// section its width, wall and depth, a round tube its diameter and wall.
void Show_Section_Labels(const Geometry_Sheet* sheet) {
  const char* drawn[4] = {kLabel_b_1, kLabel_t_1, kLabel_b_3, kLabel_t_3};
  const char* names[4] = {"b1", "t1", "b3", "t3"};
  if (sheet->shape == kColumnShapeRectHollow) {
    drawn[0] = names[0] = "b";
    drawn[1] = names[1] = "s";
    drawn[2] = names[2] = "h";
    drawn[3] = names[3] = "";
  } else if (sheet->shape == kColumnShapeRoundTube) {
    drawn[0] = names[0] = "D";
    drawn[1] = names[1] = "s";
    drawn[2] = names[2] = drawn[3] = names[3] = "";
  }
  for (int k = 0; k < 4; ++k) {
    Draw_Special_Text_to_PS_(sheet->x1 + 20, sheet->y1 + 130 + 25 * k + kRowText, drawn[k], 0, 2);
    Add_Aligned_Connected_Text_to_Button_of_PS_(sheet->section_field[k], names[k], _BLACK_CI, _DGREY_CI);
  }
}

// The picture box with the section of the sheet's shape.
void Draw_Section_Picture(const Geometry_Sheet* sheet) {
  pxFgc_(_WHITE_CI);
  pxRect_(sheet->x1 + 156, sheet->y1 + 88, sheet->x1 + 287, sheet->y1 + 224);
  const int colours[7] = {-1, _DGREY_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(Section_Picture(sheet->shape), sheet->x1 + 158, sheet->y1 + 90);
}

// Field activity by kind and shape: a rolled section shows its database values, a welded one
// is typed; the fields a shape does not have are switched off in both.
void Apply_Kind(const Geometry_Sheet* sheet) {
  const bool rolled = sheet->kind == 1;
  for (int k = 0; k < 4; ++k) {
    int activity = rolled ? -1 : 1;
    if (k == 2 && sheet->shape == kColumnShapeRoundTube) activity = 0;
    if (k == 3 && (sheet->shape == kColumnShapeRectHollow || sheet->shape == kColumnShapeRoundTube))
      activity = 0;
    Change_Activity_PS_(sheet->section_field[k], activity);
  }
  Change_Activity_PS_(sheet->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(sheet->manager_button, rolled ? 1 : -1);
}

// A new profile name from the manager or typed: a section the column base does not admit is
// refused with its box and the previous name comes back; otherwise its picture, labels and
// database values are shown.
void Take_Profile(Geometry_Sheet* sheet, const char* name) {
  const int shape = Column_Section_Shape(name);
  if (!Column_Shape_Admitted(shape)) {
    Show_Column_Profile_Refused();
    snprintf(sheet->name, sizeof sheet->name, "%s", sheet->accepted);
    return;
  }
  Pad_Name_16(sheet->name, name);
  snprintf(sheet->accepted, sizeof sheet->accepted, "%s", sheet->name);
  sheet->shape = shape;
  Look_Up_Column_Profile(sheet->name, shape, sheet->section);
  Draw_Section_Picture(sheet);
  Show_Section_Labels(sheet);
  Apply_Kind(sheet);
}

// A number field with its label at the left, its name on the stream and "mm" at the right.
int Add_Length_Field(int x1, int y1, int x, int y, const char* label, const char* format,
                     double* value) {
  Draw_Special_Text_to_PS_(x1 + 20, y1 + y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x1 + x, y1 + y, 6, format, 1, 0, value);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, label, _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + x + 66, y1 + y + kRowText, "mm", 0, 2);
  return field;
}

}  // namespace

int Edit_Geometry_4(Nachweis_Record_4* record) {
  const Geometry_Part_4 g = record->geometry;
  Geometry_Sheet sheet{};

  // 1. the name and its shape; a refused section is named at once (the sheet still opens)
  Pad_Name_16(sheet.name, g.Profile_Name);
  snprintf(sheet.accepted, sizeof sheet.accepted, "%s", sheet.name);
  sheet.shape = Column_Section_Shape(sheet.name);
  if (!Column_Shape_Admitted(sheet.shape)) Show_Column_Profile_Refused();

  // 2. kind, method and concrete from the record
  sheet.kind = g.kind;
  int plastic = g.method == 1 ? 1 : 0;
  const int plastic_on_entry = plastic;
  Concrete_Grade_Field concrete{};
  Open_Concrete_Grade_Field(&concrete, g.concrete_grade, g.gamma_B);
  double a = g.a, d = g.d, t = g.t;

  // 3. the section fields: a rolled section from the database, a welded one from the record
  const float plates[4] = {g.b1, g.t1, g.b3, g.t3};
  for (int k = 0; k < 4; ++k) sheet.section[k] = plates[k];
  if (sheet.kind == 1) Look_Up_Column_Profile(sheet.name, sheet.shape, sheet.section);

  // the sheet, centred on the screen
  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  const int x1 = cx - 150, y1 = cy - 250;
  sheet.x1 = x1;
  sheet.y1 = y1;
  Define_Prop_Sheet_(x1, y1, cx + 150, cy + 149, 1, 1, "GEOMETRIE", 4, 1);
  const int rolled_button = Add_Alternativ_Button_to_PS_(x1 + 15, y1 + 46, kEventRolled, &sheet.kind, 1,
                                                         &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled_button, "Walzprofil", _BLACK_CI, _DGREY_CI);
  const int welded_button = Add_Alternativ_Button_to_PS_(x1 + 15, y1 + 86, kEventWelded, &sheet.kind, 2,
                                                         &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(welded_button, "I-Querschnitt", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 120, y1 + 47, "PROFIL", 0, 2);
  sheet.name_field = Add_Text_to_PS_(x1 + 91, y1 + 54, kProfileNameLength, kEventName, sheet.name);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.name_field, "Profilname", _BLACK_CI, _DGREY_CI);
  sheet.manager_button = Add_Single_Button_to_PS_(x1 + 257, y1 + 53, 1, kEventManager, nullptr,
                                                  &_SYMBOLIC_MORE_RASTER, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.manager_button, "Profilmanager", _BLACK_CI, _DGREY_CI);
  // the families of the rolled sections, right of the welded section's radio and its label
  Draw_Funny_Text_to_PS_(x1 + 98, y1 + 96, "I,H,D,S,W,", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 98, y1 + 106, "MSH-Profile", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 98, y1 + 116, "u. Rundrohre", 0, 2);
  for (int k = 0; k < 4; ++k) {
    const int y = 130 + 25 * k;
    sheet.section_field[k] = Add_Float_to_PS_(x1 + 46, y1 + y, 6, "%6.1f", 1, 0, &sheet.section[k]);
    Draw_Funny_Text_to_PS_(x1 + 112, y1 + y + kRowText, "mm", 0, 2);
  }

  // base plate; a length or thickness of 0 is the check's to choose (grey)
  Draw_Funny_Text_to_PS_(x1 + 47, y1 + 252, "FUSSPLATTE", 0, 2);
  Set_Float_Button_Color_(Add_Length_Field(x1, y1, 46, 260, "a", "%6.0f", &a), _DGREY_CI);
  Add_Length_Field(x1, y1, 46, 290, "d", "%6.0f", &d);
  Set_Float_Button_Color_(Add_Length_Field(x1, y1, 46, 320, "t", "%6.1f", &t), _DGREY_CI);

  // method and concrete
  Draw_Funny_Text_to_PS_(x1 + 175, y1 + 252, "NACHWEISVERFAHREN", 0, 2);
  const int method_button = Add_Logical_Button_to_PS_(x1 + 192, y1 + 260, kEventMethod, &plastic,
                                                      &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(method_button, "el - pl", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 207, y1 + 302, "BETON", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 162, y1 + 324, "Güte", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 162, y1 + 339 + kRowText, kLabel_gamma_B, 0, 2);
  Add_Concrete_Grade_Field_to_PS_(&concrete, x1 + 192, y1 + 309, kEventConcrete, 10, x1 + 192, y1 + 339);
  Add_Aligned_Connected_Text_to_Button_of_PS_(concrete.list, "Güte", _BLACK_CI, _DGREY_CI);
  Add_Aligned_Connected_Text_to_Button_of_PS_(concrete.gamma_field, kLabel_gamma_B, _BLACK_CI, _DGREY_CI);

  Add_Single_Button_to_PS_(x1 + 255, y1 + 371, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 139, y1 + 371, "GEOMETRY_004");
  Add_Single_Button_to_PS_(x1 + 15, y1 + 371, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Apply_Kind(&sheet);
  Activate_Prop_Sheet_();
  Draw_Section_Picture(&sheet);
  Show_Section_Labels(&sheet);

  // 4. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventManager) {
      char chosen[kProfileNameLength + 1] = "";
      if (Choose_Profile_With_Manager(chosen) == 0) Take_Profile(&sheet, chosen);
      continue;
    }
    if (event == kEventName) {
      // the typed name: its shape and values as if chosen in the manager
      char typed[kProfileNameLength + 1];
      snprintf(typed, sizeof typed, "%s", sheet.name);
      Take_Profile(&sheet, typed);
      continue;
    }
    if (event == kEventRolled || event == kEventWelded) {
      Apply_Kind(&sheet);  // the shown values stay
      continue;
    }
    if (event == kEventConcrete) {
      Concrete_Grade_Changed(&concrete);
      continue;
    }
    if (event != kEventOk) continue;

    // OK: the flange must fit on the plate (so a width of 0 cannot be confirmed here)
    const double* s = sheet.section;
    if (s[0] > d) {
      PrintMessage_(kWiderThanPlate);
      continue;
    }
    // the method changes only when the button was switched; the check takes every value but
    // 1 as "el - el"
    int method = g.method;
    if (plastic != plastic_on_entry) method = plastic != 0 ? 1 : 0;
    auto f = [](double v) { return static_cast<float>(v); };
    Set_Geometry_4(record, sheet.name, sheet.kind, f(s[0]), f(s[1]), f(s[2]), f(s[3]), f(a), f(d),
                   f(t), method, concrete.grade, f(Concrete_Gamma_B_To_Store(&concrete)));
    Undefine_Prop_Sheet_();
    return 0;
  }
}

int Edit_Loads_4(Loads_Part_4* loads) {
  double N_d = loads->N_d, V_d = loads->V_d, gamma_M = loads->gamma_M;
  double share = loads->contact_share;

  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  const int x1 = cx - 206, y1 = cy + 26;
  Define_Prop_Sheet_(x1, y1, cx + 206, cy + 209, 1, 1, "BELASTUNG", 4, 1);
  const struct {
    const char* text;
    const char* name;
    double* value;
    int width;
    const char* format;
    const char* unit;
    int id;
  } rows[4] = {
      {"Vertikalkraft    %s", kLabel_N_d, &N_d, 8, "%8.2f", "kN", 0},
      {"Horizontalkraft  %s", kLabel_V_d, &V_d, 8, "%8.2f", "kN", 0},
      {"%s", kLabel_gamma_M, &gamma_M, 5, "%5.2f", nullptr, 0},
      {"Kontaktabtrag Druckkraft%s", "Kontaktabtrag Druckkraft", &share, 5, "%5.1f", "%", kEventContactShare},
  };
  for (int k = 0; k < 4; ++k) {
    const int y = y1 + 35 + 30 * k;
    Draw_Special_Text_to_PS_(x1 + 20, y + kRowText, Format_Static_Text(rows[k].text, k == 3 ? "" : rows[k].name), 0, 2);
    const int field = Add_Float_to_PS_(x1 + 230, y, rows[k].width, rows[k].format, 1, rows[k].id, rows[k].value);
    Add_Aligned_Connected_Text_to_Button_of_PS_(field, rows[k].name, _BLACK_CI, _DGREY_CI);
    if (rows[k].unit != nullptr) Draw_Funny_Text_to_PS_(x1 + 230 + 10 * rows[k].width + 8, y + kRowText, rows[k].unit, 0, 2);
    if (rows[k].id == kEventContactShare) Add_SingleStep_to_Float_(field, 0.0, 5.0, 100.0);
  }
  Add_Single_Button_to_PS_(x1 + 15, y1 + 150, 1, kEventLoadsCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 195, y1 + 152, "LOADS_004");
  Add_Single_Button_to_PS_(x1 + 352, y1 + 150, 1, kEventLoadsOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event != kEventLoadsOk) continue;
    // the base carries compression only: a tension force is turned round after its box
    if (N_d < 0.0) {
      PrintMessage_(kTensionTurned);
      N_d = -N_d;
    }
    Set_Loads_4(loads, static_cast<float>(std::fabs(gamma_M)), static_cast<float>(N_d),
                static_cast<float>(std::fabs(V_d)), static_cast<float>(share));
    Undefine_Prop_Sheet_();
    return 0;
  }
}
