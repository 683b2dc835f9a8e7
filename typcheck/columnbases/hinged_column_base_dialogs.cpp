// Hinged column base: the geometry and the loads sheets.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "common/steel/profile_names.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/hinged_column_base.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventChoose = 1;
constexpr int kEventOk = 2;
constexpr int kEventCancel = 4;
constexpr int kEventPlateType = 6;
constexpr int kEventGrade = 14;
constexpr int kEventName = 15;
// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;

// Sizes of the sheets (pixels) and the height of a text row.
constexpr int kGeometryWidth = 337, kGeometryHeight = 389;
constexpr int kLoadsWidth = 412, kLoadsHeight = 133;
constexpr int kRowText = 13;
// Characters of a typed name that are turned into capitals.
constexpr int kUpperCaseLength = 15;

// The diameter sign of the sheet font.
constexpr char kDiameter[] = "\x8C";

// Where the gamma_B label and field stand (relative to the sheet), and the handles whose
// activity follows the plate type and the grade.
struct Geometry_Sheet {
  int x1, y1;
  int length_list, width_list, thickness_list;
  int anchor_list, hole_list;
  int el_el, el_pl;
  int gamma_field;
  Concrete_Grade_Field concrete;  // the grade and gamma_B state (its own handles unused)
};

constexpr int kGammaLabelX = 215, kGammaFieldX = 245, kConcreteY = 268;

// The lists of the plate and the anchors by the plate type: the flush plate has the section's
// outline and no anchors to choose, the projecting plate its anchors, the existing plate all.
void Apply_Plate_Type(const Geometry_Sheet& sheet, int plate_type) {
  const int sizes = plate_type == kPlateExisting ? 1 : -1;
  const int anchors = plate_type == kPlateFlush ? -1 : 1;
  Change_Activity_PS_(sheet.length_list, sizes);
  Change_Activity_PS_(sheet.width_list, sizes);
  Change_Activity_PS_(sheet.thickness_list, 1);
  Change_Activity_PS_(sheet.anchor_list, anchors);
  Change_Activity_PS_(sheet.hole_list, anchors);
}

// The gamma_B label, drawn while a DIN 1045 grade is chosen.
void Draw_Gamma_Label(const Geometry_Sheet& sheet) {
  Draw_Special_Text_to_PS_(sheet.x1 + kGammaLabelX, sheet.y1 + kConcreteY + kRowText, kLabel_gamma_B, 0, 2);
}

// Covers the gamma_B label and field in the sheet colour (a DIN 1045-1 grade needs no gamma_B).
void Cover_Gamma_Field(const Geometry_Sheet& sheet) {
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  pxFgc_(GetHVRColor_(_MENUE_CI));
  pxRect_(sheet.x1 + dx + kGammaLabelX, sheet.y1 + dy + kConcreteY, sheet.x1 + dx + kGammaFieldX + 60,
          sheet.y1 + dy + kConcreteY + 22);
}

// The gamma_B field after the grade changed: editable with its label for a DIN 1045 grade,
// otherwise not editable and covered.
void Show_Gamma_Field(const Geometry_Sheet& sheet) {
  if (sheet.concrete.gamma_editable) {
    Draw_Gamma_Label(sheet);
    Change_Activity_PS_(sheet.gamma_field, 1);
    return;
  }
  Change_Activity_PS_(sheet.gamma_field, 0);
  Cover_Gamma_Field(sheet);
}

// A string list with its entries.
int Add_List(int x, int y, int id, int width, int rows, const char* const* entries, int count, int* index,
             const int* colours = nullptr) {
  const int list = Add_Stringlist_to_PS_(x, y, 1, id, width, rows, count, index);
  for (int k = 0; k < count; ++k) Fill_Stringlist_of_PS_(list, colours != nullptr ? colours[k] : _BLACK_CI, entries[k]);
  return list;
}

}  // namespace

int Edit_Geometry_25(Nachweis_Record_25* record) {
  // 1. the sheet works on copies of the record
  const Geometry_Part_25 g = record->geometry;
  char name[kProfileNameLength + 1];
  memcpy(name, g.Profile_Name, sizeof name);
  name[kProfileNameLength] = '\0';
  int print_extent = g.print_extent, plate_type = g.plate_type, mode = g.calculation_mode;
  int hole = g.hole_index, anchor = g.anchor_index;
  int length = g.length_index, width = g.width_index, thickness = g.thickness_index;
  int method = g.method;
  Geometry_Sheet sheet{};
  Open_Concrete_Grade_Field(&sheet.concrete, g.concrete_grade, g.gamma_B);

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  sheet.x1 = x1;
  sheet.y1 = y1;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE", 4, 1);

  // profile with the chooser
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 30 + kRowText, "PROFIL", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 46 + kRowText, "(nur I,H-Serie)", 0, 2);
  Add_Text_to_PS_(x1 + 120, y1 + 30, kProfileNameLength, kEventName, name);
  Add_Single_Button_to_PS_(x1 + 290, y1 + 28, 1, kEventChoose, nullptr, &_SYMBOLIC_MORE_RASTER, 0);

  // calculation mode and plate type
  static const char* const kModes[] = {"vorh. Last        ", "max. Last/Pressung"};
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 72 + kRowText, "BEMESSUNG nach", 0, 2);
  Add_List(x1 + 140, y1 + 72, 0, 18, 2, kModes, 2, &mode);
  static const char* const kPlateTypes[] = {"bündige Fußplatte", "überstehende Fußplatte", "vorhandene Fußplatte"};
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 98 + kRowText, "PLATTENTYP", 0, 2);
  Add_List(x1 + 140, y1 + 98, kEventPlateType, 22, 3, kPlateTypes, 3, &plate_type);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + 126, x1 + kGeometryWidth - 9, y1 + 126, 1);

  // plate length, width and thickness (15 and 25 mm in red)
  static const char* const kLengths[kPlateLengthChoices25] = {"200", "250", "300", "400", "500", "600", "700", "800"};
  static const char* const kWidths[kPlateWidthCount25] = {"300", "350"};
  static const char* const kThicknesses[kPlateThicknessCount25] = {"15", "20", "25", "30", "40", "50", "60"};
  const int thickness_colours[kPlateThicknessCount25] = {_RED_CI, _BLACK_CI, _RED_CI, _BLACK_CI,
                                                        _BLACK_CI, _BLACK_CI, _BLACK_CI};
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 134 + kRowText, "lp", 0, 2);
  sheet.length_list = Add_List(x1 + 30, y1 + 134, 0, 4, 8, kLengths, kPlateLengthChoices25, &length);
  Draw_Funny_Text_to_PS_(x1 + 92, y1 + 134 + kRowText, "bp", 0, 2);
  sheet.width_list = Add_List(x1 + 112, y1 + 134, 0, 4, 2, kWidths, kPlateWidthCount25, &width);
  Draw_Funny_Text_to_PS_(x1 + 174, y1 + 134 + kRowText, "dp<", 0, 2);
  sheet.thickness_list = Add_List(x1 + 204, y1 + 134, 0, 3, 7, kThicknesses, kPlateThicknessCount25, &thickness,
                                  thickness_colours);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 134 + kRowText, "mm", 0, 2);

  // method
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 166 + kRowText, "NACHWEISVERFAHREN", 0, 2);
  sheet.el_el = Add_Alternativ_Button_to_PS_(x1 + 170, y1 + 166, 0, &method, 1, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.el_el, "el-el", _BLACK_CI, _DGREY_CI);
  sheet.el_pl = Add_Alternativ_Button_to_PS_(x1 + 240, y1 + 166, 0, &method, 2, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.el_pl, "el-pl", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + 194, x1 + kGeometryWidth - 9, y1 + 194, 1);

  // anchor and hole
  static const char* const kAnchors[kAnchorDiameterCount25] = {"20", "24", "30"};
  static const char* const kHoles[kHoleDiameterCount25] = {"23", "28", "35", "60", "70"};
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 202 + kRowText, "ANKER", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 70, y1 + 202 + kRowText, kDiameter, 0, 2);
  sheet.anchor_list = Add_List(x1 + 84, y1 + 202, 0, 3, 3, kAnchors, kAnchorDiameterCount25, &anchor);
  Draw_Special_Text_to_PS_(x1 + 140, y1 + 202 + kRowText, Format_Static_Text("Loch-%s", kDiameter), 0, 2);
  sheet.hole_list = Add_List(x1 + 190, y1 + 202, 0, 3, 5, kHoles, kHoleDiameterCount25, &hole);
  Draw_Funny_Text_to_PS_(x1 + 240, y1 + 202 + kRowText, "mm", 0, 2);

  // concrete grade and gamma_B
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + kConcreteY + kRowText, "BETON", 0, 2);
  // "Güte" names the list itself, so that the gamma_B field beside it is not taken for it
  const int grade_list = Add_Stringlist_to_PS_(x1 + 110, y1 + kConcreteY, 1, kEventGrade, 8, 10, kConcreteGradeCount,
                                               &sheet.concrete.grade);
  Add_Aligned_Connected_Text_to_Button_of_PS_(grade_list, "Güte", _BLACK_CI, _DGREY_CI);
  Fill_Concrete_Grade_List(grade_list);
  if (sheet.concrete.gamma_editable) Draw_Gamma_Label(sheet);
  sheet.gamma_field = Add_Float_to_PS_(x1 + kGammaFieldX, y1 + kConcreteY, 5, "%5.3f", 1, 0, &sheet.concrete.gamma_shown);
  if (!sheet.concrete.gamma_editable) Change_Activity_PS_(sheet.gamma_field, 0);

  // print extent in its frame
  static const char* const kPrints[] = {"Kurzausdruck   ", "ausführlicher Ausdruck"};
  Draw_Funny_Area_to_PS_(4, x1 + 8, y1 + 300, x1 + kGeometryWidth - 9, y1 + 336, 1);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 308 + kRowText, "AUSDRUCK", 0, 2);
  Add_List(x1 + 120, y1 + 308, 0, 22, 2, kPrints, 2, &print_extent);

  // buttons
  const int cancel = Add_Single_Button_to_PS_(x1 + 20, y1 + kGeometryHeight - 40, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 150, y1 + kGeometryHeight - 38, "GEOMETRY_025");
  Add_Single_Button_to_PS_(x1 + kGeometryWidth - 70, y1 + kGeometryHeight - 40, 1, kEventOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);

  // 3. activity by the plate type and the grade; shown with the cursor on cancel
  Apply_Plate_Type(sheet, plate_type);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  if (!sheet.concrete.gamma_editable) Cover_Gamma_Field(sheet);

  // 4. events until OK or cancel
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventOk) {
      Set_Geometry_25(record, name, print_extent, plate_type, mode, hole, anchor, thickness, width, length, method,
                      sheet.concrete.grade, static_cast<float>(Concrete_Gamma_B_To_Store(&sheet.concrete)));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventChoose) {
      char chosen[kProfileNameLength + 1] = {};  // room for the name and the composed one
      snprintf(chosen, sizeof chosen, "%s", name);
      int family = 0, index = -1;
      Parse_Rolled_Profile_Name(&index, &family, chosen);
      if (Choose_Rolled_Profile(chosen, &family, &index, 0) == 0) Pad_Name_16(name, chosen);
    } else if (event == kEventName) {
      for (int k = 0; k < kUpperCaseLength && name[k] != '\0'; ++k) {
        name[k] = static_cast<char>(toupper(static_cast<unsigned char>(name[k])));
      }
    } else if (event == kEventPlateType) {
      Apply_Plate_Type(sheet, plate_type);
      method = plate_type == kPlateProjecting ? 2 : 1;
      Change_Activity_PS_(sheet.el_el, 1);
      Change_Activity_PS_(sheet.el_pl, 1);
    } else if (event == kEventGrade) {
      Concrete_Grade_Changed(&sheet.concrete);
      Show_Gamma_Field(sheet);
    }
  }
}

int Edit_Loads_25(Loads_Part_25* loads) {
  double N_d = loads->N_d, V_d = loads->V_d, gamma_M = loads->gamma_M;

  // horizontally centred, the top 33 pixels below the middle of the screen
  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 + 33;
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, 1, 1, "BELASTUNG", 4, 1);
  Draw_Special_Text_to_PS_(x1 + 10, y1 + 30 + kRowText, Format_Static_Text("Vertikalkraft    %s", kLabel_N_d), 0, 2);
  Add_Float_to_PS_(x1 + 160, y1 + 30, 8, "%8.2f", 1, 0, &N_d);
  Draw_Funny_Text_to_PS_(x1 + 246, y1 + 30 + kRowText, "kN", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 10, y1 + 58 + kRowText, Format_Static_Text("Horizontalkraft  %s", kLabel_V_d), 0, 2);
  Add_Float_to_PS_(x1 + 160, y1 + 58, 8, "%8.2f", 1, 0, &V_d);
  Draw_Funny_Text_to_PS_(x1 + 246, y1 + 58 + kRowText, "kN", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 290, y1 + 28, x1 + 290, y1 + 86, 1);
  Draw_Special_Text_to_PS_(x1 + 300, y1 + 30 + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 336, y1 + 30, 5, "%5.2f", 1, 0, &gamma_M);
  const int cancel = Add_Single_Button_to_PS_(x1 + 10, y1 + kLoadsHeight - 38, 1, kEventLoadsCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 190, y1 + kLoadsHeight - 36, "LOADS_025");
  Add_Single_Button_to_PS_(x1 + kLoadsWidth - 60, y1 + kLoadsHeight - 38, 1, kEventLoadsOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventLoadsOk) {
      Set_Loads_25(loads, static_cast<float>(gamma_M), static_cast<float>(N_d), static_cast<float>(V_d));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
