// Column fixed by anchor bolts: the geometry and the loads sheets.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "typcheck/columnbases/concrete_grades.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventAnchorProfile = 1;
constexpr int kEventBeamProfile = 2;
constexpr int kEventColumnProfile = 3;
constexpr int kEventGeometryOk = 4;
constexpr int kEventGeometryCancel = 6;
constexpr int kEventConcrete = 12;
constexpr int kEventWelded = 13;
constexpr int kEventRolled = 14;
// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;

// Layout (pixels from the sheet's upper left corner). A row's label and unit stand kRowText
// below the top of its field, so that the window layer names every field by its label.
constexpr int kRowText = 13;
constexpr int kGeometryHalfWidth = 150;
constexpr int kGeometryAbove = 216, kGeometryBelow = 215;
constexpr int kLoadsHalfWidth = 206;
constexpr int kLoadsTop = 26, kLoadsBottom = 209;  // below the screen centre

// The plate fields of the column, top to bottom.
enum { kPlateB1, kPlateT1, kPlateB3, kPlateT3, kPlateCount };

// What the geometry sheet edits, and the handles whose activity follows the column's kind.
struct Geometry_Sheet_6 {
  int x1, y1;  // the sheet's upper left corner on the screen
  int kind;
  char column[kProfileNameLength + 1];
  char beam[kProfileNameLength + 1];
  char anchor[kProfileNameLength + 1];
  double plate[kPlateCount];
  int plate_field[kPlateCount];
  int column_field;
  int column_button;
};

// The three buttons at the foot of a sheet: Cancel, help and OK.
void Add_Column_Base_Sheet_Buttons(int x_cancel, int x_help, int x_ok, int y, int cancel, int ok,
                                   const char* topic) {
  Add_Single_Button_to_PS_(x_cancel, y, 1, cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x_help, y, topic);
  Add_Single_Button_to_PS_(x_ok, y, 1, ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

// A number field with its label to the left (at label_x) and the unit to the right.
int Add_Column_Base_Field(int label_x, int x, int y, const char* label, int width,
                          const char* format, double* value, const char* unit) {
  Draw_Special_Text_to_PS_(label_x, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x, y, width, format, 1, 0, value);
  if (unit != nullptr) Draw_Funny_Text_to_PS_(x + 8 * width + 12, y + kRowText, unit, 0, 2);
  return field;
}

// The plates of a rolled I column in mm, as the sheet shows them: b1, t1, b3 = h - 2 t1, t3.
// Unknown sections leave the fields as they are.
void Show_Rolled_Column_Plates(const char* name, double plate[kPlateCount]) {
  char copy[kProfileNameLength + 1];
  snprintf(copy, sizeof copy, "%s", name);  // the lookup cuts the name in place
  float v[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(copy, v, code);
  if (code[0] == 'E') return;
  plate[kPlateB1] = 10.0 * v[kPvWidth];
  plate[kPlateT1] = 10.0 * v[kPvFlangeThickness];
  plate[kPlateB3] = 10.0 * (v[kPvHeight] - 2.0 * v[kPvFlangeThickness]);
  plate[kPlateT3] = 10.0 * v[kPvWebThickness];
}

// A rolled column is named and chosen, a welded one given by its plates.
void Apply_Column_Kind(const Geometry_Sheet_6* sheet) {
  const bool rolled = sheet->kind == kColumnRolled;
  for (int k = 0; k < kPlateCount; ++k) Change_Activity_PS_(sheet->plate_field[k], rolled ? -1 : 1);
  Change_Activity_PS_(sheet->column_field, rolled ? 1 : -1);
  Change_Activity_PS_(sheet->column_button, rolled ? 1 : -1);
}

// The section picture in its framed box.
void Draw_Column_Section_Picture(int x1, int y1) {
  Draw_Prop_Sheet_Box_(x1 + 154, y1 + 89, x1 + 285, y1 + 225);
  const int colours[7] = {-1, _DGREY_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_("TRMOQ011.RPC", x1 + 160, y1 + 95);
}

// A name field with its two-line heading and the profile manager's button beside it.
int Add_Part_Name_Field(int x1, int y, const char* heading, const char* family, char* name,
                        int event) {
  Draw_Funny_Text_to_PS_(x1 + 8, y + 6, heading, 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 8, y + 16, family, 0, 2);
  const int field = Add_Text_to_PS_(x1 + 101, y, kProfileNameLength, 0, name);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, heading, _BLACK_CI, _DGREY_CI);
  const int button = Add_Single_Button_to_PS_(x1 + 263, y - 1, 1, event, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  char comment[40];
  snprintf(comment, sizeof comment, "%s wählen", heading);
  Set_Comment_to_Button_PS_(button, comment);
  return button;
}

// The profile manager's answer into a name field; false when none was chosen.
bool Choose_Into(char name[kProfileNameLength + 1]) {
  char chosen[kProfileNameLength + 1] = "";
  if (Choose_Profile_With_Manager(chosen) != 0 || chosen[0] == '\0') return false;
  Pad_Name_16(name, chosen);
  return true;
}

}  // namespace

int Edit_Geometry_6(Nachweis_Record_6* record) {
  // 1. the fields start with the record; a rolled column shows its plates
  const Geometry_Part_6 g = record->geometry;
  Geometry_Sheet_6 sheet{};
  sheet.kind = g.kind;
  Pad_Name_16(sheet.column, g.column);
  Pad_Name_16(sheet.beam, g.beam);
  Pad_Name_16(sheet.anchor, g.anchor);
  sheet.plate[kPlateB1] = g.b1;
  sheet.plate[kPlateT1] = g.t1;
  sheet.plate[kPlateB3] = g.b3;
  sheet.plate[kPlateT3] = g.t3;
  if (sheet.kind == kColumnRolled) Show_Rolled_Column_Plates(sheet.column, sheet.plate);
  double h_W = g.h_W, e = g.e, a = g.a, d = g.d, t = g.t;
  Concrete_Grade_Field concrete;
  Open_Concrete_Grade_Field(&concrete, g.concrete_grade, g.gamma_B);

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryHalfWidth;
  const int y1 = _NPIXEL_Y / 2 - kGeometryAbove;
  sheet.x1 = x1;
  sheet.y1 = y1;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kGeometryHalfWidth, _NPIXEL_Y / 2 + kGeometryBelow, 1, 1,
                     "GEOMETRIE", 4, 1);

  // column: rolled or welded, its name and its plates
  Draw_Funny_Text_to_PS_(x1 + 101, y1 + 46, "STÜTZE", 0, 2);
  const int rolled = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 50, kEventRolled, &sheet.kind,
                                                  kColumnRolled, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, "gewalzt", _BLACK_CI, _DGREY_CI);
  const int welded = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 91, kEventWelded, &sheet.kind,
                                                  kColumnWelded, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(welded, "geschweißt", _BLACK_CI, _DGREY_CI);
  sheet.column_field = Add_Text_to_PS_(x1 + 101, y1 + 54, kProfileNameLength, 0, sheet.column);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.column_field, "Stützenprofil", _BLACK_CI, _DGREY_CI);
  sheet.column_button = Add_Single_Button_to_PS_(x1 + 263, y1 + 53, 1, kEventColumnProfile, nullptr,
                                                 &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(sheet.column_button, "Stützenprofil wählen");
  // the note right of the welded column's radio and its label
  Draw_Funny_Text_to_PS_(x1 + 104, y1 + 99, "BEACHTE:", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 104, y1 + 109, "Gilt nur für", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 104, y1 + 119, "I,H-Profile!", 0, 2);
  static const char* const kPlateLabels[kPlateCount] = {kLabel_b_1, kLabel_t_1, kLabel_b_3, kLabel_t_3};
  static const char* const kPlateFormats[kPlateCount] = {"%6.0f", "%6.1f", "%6.0f", "%6.1f"};
  for (int k = 0; k < kPlateCount; ++k) {
    sheet.plate_field[k] = Add_Column_Base_Field(x1 + 20, x1 + 46, y1 + 130 + 25 * k, kPlateLabels[k], 6,
                                                 kPlateFormats[k], &sheet.plate[k], "mm");
  }
  Draw_Funny_Line_to_PS_(x1 + 5, y1 + 236, x1 + 295, y1 + 236, 0);

  // stiffening beam and shear anchor
  Add_Part_Name_Field(x1, y1 + 246, "AUSSTEIFUNG", "([ - Profil)", sheet.beam, kEventBeamProfile);
  Add_Part_Name_Field(x1, y1 + 273, "SCHUBANKER", "(L - Profil)", sheet.anchor, kEventAnchorProfile);
  char label[32];
  snprintf(label, sizeof label, "Länge %s", "h╬\\W╬r");
  const int h_W_field = Add_Column_Base_Field(x1 + 8, x1 + 101, y1 + 300, label, 4, "%4.0f", &h_W, "mm");
  Add_Column_Base_Field(x1 + 190, x1 + 205, y1 + 300, "e", 3, "%3.0f", &e, "mm");

  // base plate: what the check may enlarge is drawn grey
  Draw_Funny_Text_to_PS_(x1 + 8, y1 + 331, "FUSSPLATTE", 0, 2);
  const int a_field = Add_Column_Base_Field(x1 + 25, x1 + 39, y1 + 336, "a", 5, "%5.0f", &a, "mm");
  const int d_field = Add_Column_Base_Field(x1 + 112, x1 + 125, y1 + 336, "d", 5, "%5.0f", &d, "mm");
  const int t_field = Add_Column_Base_Field(x1 + 198, x1 + 211, y1 + 336, "t", 4, "%4.1f", &t, "mm");
  for (int field : {h_W_field, a_field, d_field, t_field}) Set_Float_Button_Color_(field, _DGREY_CI);
  Draw_Funny_Line_to_PS_(x1 + 5, y1 + 363, x1 + 295, y1 + 363, 0);

  // concrete
  Draw_Funny_Text_to_PS_(x1 + 8, y1 + 370 + kRowText, "Betongüte", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 200, y1 + 370 + kRowText, kLabel_gamma_B, 0, 2);
  Add_Concrete_Grade_Field_to_PS_(&concrete, x1 + 100, y1 + 370, kEventConcrete, 5, x1 + 229, y1 + 370);

  Add_Column_Base_Sheet_Buttons(x1 + 20, x1 + 140, x1 + 260, y1 + 403, kEventGeometryCancel,
                                kEventGeometryOk, "GEOMETRY_006");
  Apply_Column_Kind(&sheet);
  Activate_Prop_Sheet_();
  Draw_Column_Section_Picture(x1, y1);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventGeometryCancel:
        Undefine_Prop_Sheet_();
        return 1;
      case kEventAnchorProfile:
        Choose_Into(sheet.anchor);
        break;
      case kEventBeamProfile:
        Choose_Into(sheet.beam);
        break;
      case kEventColumnProfile:
        if (Choose_Into(sheet.column)) {
          Show_Rolled_Column_Plates(sheet.column, sheet.plate);
          Apply_Column_Kind(&sheet);
        }
        break;
      case kEventRolled:
      case kEventWelded:
        Apply_Column_Kind(&sheet);  // the values shown stay
        break;
      case kEventConcrete:
        Concrete_Grade_Changed(&concrete);
        break;
      case kEventGeometryOk: {
        auto f = [](double v) { return static_cast<float>(v); };
        const double* p = sheet.plate;
        Set_Geometry_6(record, sheet.column, sheet.beam, sheet.anchor, sheet.kind, f(p[kPlateT1]),
                       f(p[kPlateB1]), f(p[kPlateB3]), f(p[kPlateT3]), f(a), f(d), f(t), f(h_W), f(e),
                       concrete.grade, f(Concrete_Gamma_B_To_Store(&concrete)));
        Undefine_Prop_Sheet_();
        return 0;
      }
      default:
        break;
    }
  }
}

int Edit_Loads_6(Loads_Part_6* loads) {
  double N_d = loads->N_d, V_d = loads->V_d, M_d = loads->M_d, gamma_M = loads->gamma_M;

  const int x1 = _NPIXEL_X / 2 - kLoadsHalfWidth;
  const int y1 = _NPIXEL_Y / 2 + kLoadsTop;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kLoadsHalfWidth, _NPIXEL_Y / 2 + kLoadsBottom, 1, 1,
                     "BELASTUNG", 4, 1);
  char label[48];
  snprintf(label, sizeof label, "Vertikalkraft   %s", kLabel_N_d);
  Add_Column_Base_Field(x1 + 16, x1 + 190, y1 + 34, label, 8, "%8.2f", &N_d, "kN");
  snprintf(label, sizeof label, "Horizontalkraft %s", kLabel_V_d);
  Add_Column_Base_Field(x1 + 16, x1 + 190, y1 + 62, label, 8, "%8.2f", &V_d, "kN");
  snprintf(label, sizeof label, "Moment          %s", kLabel_M_d);
  Add_Column_Base_Field(x1 + 16, x1 + 190, y1 + 90, label, 8, "%8.2f", &M_d, "kNm");
  Add_Column_Base_Field(x1 + 16, x1 + 190, y1 + 118, kLabel_gamma_M, 5, "%5.2f", &gamma_M, nullptr);
  Add_Column_Base_Sheet_Buttons(x1 + 16, x1 + 190, x1 + 350, y1 + 152, kEventLoadsCancel, kEventLoadsOk,
                                "LOADS_006");
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventLoadsOk) {
      // stored as typed: a negative N_d is a tension force, the check takes its sign
      Set_Loads_6(loads, static_cast<float>(gamma_M), static_cast<float>(N_d), static_cast<float>(V_d),
                  static_cast<float>(M_d));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
