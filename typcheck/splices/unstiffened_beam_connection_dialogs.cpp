// Unstiffened beam connection: the geometry and the loads sheets.
#include <cstring>

#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/shear_connection_loads.h"
#include "typcheck/splices/unstiffened_beam_connection.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventChooseB = 1;
constexpr int kEventChooseA = 2;
constexpr int kEventGeometryOk = 3;
constexpr int kEventGeometryCancel = 5;
constexpr int kEventNameB = 6;
constexpr int kEventNameA = 7;
constexpr int kEventCrossing = 8;
constexpr int kEventSupport = 9;
constexpr int kEventWidth = 10;
constexpr int kEventLoad = 11;

constexpr int kNameWidth = 16;  // characters of a profile name field
constexpr int kActive = 1;
constexpr int kInactive = -1;

// Layout (pixels from the sheet's top left corner). A row's label and unit stand kRowText below
// the top of its field, so that the window layer names every field by its label.
constexpr int kRowText = 13;
constexpr int kGeometryWidth = 472;
constexpr int kGeometryHeight = 269;
constexpr int kLabelX = 12;
constexpr int kNameX = 118;
constexpr int kChooserX = 260;
constexpr int kRowA = 36;
constexpr int kRowB = 68;
constexpr int kArrangementX = 24;
constexpr int kArrangementFirstY = 106;
constexpr int kArrangementPitch = 26;
constexpr int kWidthX = 118;
constexpr int kWidthY = 196;
constexpr int kWidthUnitX = kWidthX + 54;
constexpr int kButtonsY = 236;
// The framed picture area on the right.
constexpr int kPictureLeft = 308;
constexpr int kPictureTop = 30;
constexpr int kPictureRight = 462;
constexpr int kPictureBottom = 226;

constexpr int kLoadsWidth = 355;
constexpr int kLoadsHeight = 107;
constexpr int kLoadsBelowMiddle = 97;  // top of the loads sheet below the middle of the screen
constexpr Shear_Loads_Sheet kLoadsSheet = {
    .help = "LOADS_022",
    .force_x = 112,
    .unit_x = 182,
    .separator_x = 210,
    .gamma_label_x = 226,
    .gamma_x = 266,
    .buttons_dy = 45,
    .help_dy = 45,
    .ok_x = 300,
    .special_labels = true,
    .pointer_on_cancel = true,
};

// The arrangement buttons, top to bottom.
struct Arrangement_Row {
  const char* label;
  int event;
  int arrangement;
};
constexpr Arrangement_Row kArrangementRows[] = {
    {"Kreuzung", kEventCrossing, kArrangementCrossing_22},
    {"Lager", kEventSupport, kArrangementSupport_22},
    {"Last", kEventLoad, kArrangementLoad_22},
};

// The picture of an arrangement in the geometry sheet.
const char* Arrangement_Picture(int arrangement) {
  switch (arrangement) {
    case kArrangementCrossing_22: return "TRMO_122.RPC";
    case kArrangementLoad_22: return "TRMO_322.RPC";
    default: return "TRMO_222.RPC";
  }
}

// The controls of the geometry sheet whose state follows the arrangement.
struct Geometry_Sheet {
  int x1 = 0, y1 = 0;
  int name_b = 0;     // text field of beam B
  int chooser_b = 0;  // its chooser
  int width = 0;      // the width field
};

// The width field of the support and the point load, labelled c_A or c_K.
void Enable_Width(const Geometry_Sheet& sheet, const char* label) {
  Change_Activity_PS_(sheet.width, kActive);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.width, label, _BLACK_CI, _DGREY_CI);
}

// The crossing does not use the width: inactive and without its label.
void Disable_Width(const Geometry_Sheet& sheet) {
  Change_Activity_PS_(sheet.width, kInactive);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.width, "", _BLACK_CI, _DGREY_CI);
}

// Draws the arrangement's picture and switches the controls: beam B only for the crossing, the
// width for the support (c_A) and the point load (c_K).
void Show_Arrangement(const Geometry_Sheet& sheet, int arrangement) {
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(Arrangement_Picture(arrangement), sheet.x1 + kPictureLeft + 8,
                 sheet.y1 + kPictureTop + 8);
  const bool crossing = arrangement == kArrangementCrossing_22;
  Change_Activity_PS_(sheet.name_b, crossing ? kActive : kInactive);
  Change_Activity_PS_(sheet.chooser_b, crossing ? kActive : kInactive);
  if (crossing) Disable_Width(sheet);
  else Enable_Width(sheet, arrangement == kArrangementLoad_22 ? "c╬\\K╬r" : "c╬\\A╬r");
}

// Pads a name field with blanks to 16 characters (through a copy: source and destination are
// the same buffer).
void Pad_In_Place(char (&name)[kProfileNameSize_22]) {
  char copy[kProfileNameSize_22];
  memcpy(copy, name, sizeof copy);
  copy[sizeof copy - 1] = '\0';
  Pad_Name_16(name, copy);
}

// Opens the rolled-section chooser on the section of `name` and takes the chosen one.
void Choose_Section(char (&name)[kProfileNameSize_22]) {
  int family = -1;
  int index = -1;
  Parse_Rolled_Profile_Name(&index, &family, name);
  // The chooser offers the wide-flange and IPE families here: another family (an angle, a
  // channel, a name it does not know) starts it without a choice.
  if (family < kFamilyHEA || family > kFamilyHEM) family = -1;
  if (family < 0 || index < 0) index = -1;
  char chosen[kChosenProfileNameSize] = {};
  if (Choose_Rolled_Profile(chosen, &family, &index, 0) != 0) return;
  Pad_Name_16(name, chosen);
}

}  // namespace

int Edit_Geometry_22(Nachweis_Record_22* record) {
  // 1. the fields start with the record's values
  char name_a[kProfileNameSize_22];
  char name_b[kProfileNameSize_22];
  Pad_Name_16(name_a, record->geometry.profile_a);
  Pad_Name_16(name_b, record->geometry.profile_b);
  int arrangement = record->geometry.arrangement;
  double width = record->geometry.width_c;

  // 2. the sheet, centred on the screen
  Geometry_Sheet sheet;
  sheet.x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  sheet.y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  const int x1 = sheet.x1;
  const int y1 = sheet.y1;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1,
                     "RIPPENLOSE TRÄGERVERBINDUNGEN", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kRowA + kRowText, "Profil Träger A", 0, 2);
  Add_Text_to_PS_(x1 + kNameX, y1 + kRowA, kNameWidth, kEventNameA, name_a);
  const int chooser_a = Add_Single_Button_to_PS_(x1 + kChooserX, y1 + kRowA, 1, kEventChooseA,
                                                 nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(chooser_a, "Profilauswahl Träger A");
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kRowB + kRowText, "Profil Träger B", 0, 2);
  sheet.name_b = Add_Text_to_PS_(x1 + kNameX, y1 + kRowB, kNameWidth, kEventNameB, name_b);
  sheet.chooser_b = Add_Single_Button_to_PS_(x1 + kChooserX, y1 + kRowB, 1, kEventChooseB,
                                             nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(sheet.chooser_b, "Profilauswahl Träger B");
  int y = y1 + kArrangementFirstY;
  for (const Arrangement_Row& row : kArrangementRows) {
    const int button = Add_Alternativ_Button_to_PS_(x1 + kArrangementX, y, row.event, &arrangement,
                                                    row.arrangement, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, row.label, _BLACK_CI, _DGREY_CI);
    y += kArrangementPitch;
  }
  sheet.width = Add_Float_to_PS_(x1 + kWidthX, y1 + kWidthY, 5, "%5.1f", 1, kEventWidth, &width);
  Draw_Funny_Text_to_PS_(x1 + kWidthUnitX, y1 + kWidthY + kRowText, "mm", 0, 2);
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kPictureTop, x1 + kPictureRight,
                         y1 + kPictureBottom, 1);
  const int cancel = Add_Single_Button_to_PS_(x1 + 12, y1 + kButtonsY, 1, kEventGeometryCancel,
                                              nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 216, y1 + kButtonsY, "GEOMETRY_022");
  Add_Single_Button_to_PS_(x1 + 412, y1 + kButtonsY, 1, kEventGeometryOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);

  // 2. the state of the arrangement; 3. pointer on Cancel, then the events
  Show_Arrangement(sheet, arrangement);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventChooseA:
        Choose_Section(name_a);
        break;
      case kEventChooseB:
        Choose_Section(name_b);
        break;
      case kEventNameA:
        Pad_In_Place(name_a);
        break;
      case kEventNameB:
        // only editable in the crossing, which does not use the width
        Pad_In_Place(name_b);
        Disable_Width(sheet);
        break;
      case kEventCrossing:
      case kEventSupport:
      case kEventLoad:
        Show_Arrangement(sheet, arrangement);
        break;
      case kEventGeometryOk:
        // 4. store
        Undefine_Prop_Sheet_();
        Set_Geometry_22(record, name_a, name_b, arrangement, width);
        return 0;
      case kEventGeometryCancel:
        Undefine_Prop_Sheet_();
        return 1;
      default:  // the width (10), 4 and anything else: nothing to do
        break;
    }
  }
}

int Edit_Loads_22(Loads_Part_22* loads) {
  float v_d = loads->v_d;
  float gamma_m = loads->gamma_m;
  // The sheet, horizontally centred, its top below the middle of the screen.
  const int x1 = _NPIXEL_X / 2 - (kLoadsWidth + 1) / 2;
  const int y1 = _NPIXEL_Y / 2 + kLoadsBelowMiddle;
  if (Edit_Shear_Loads(kLoadsSheet, x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, &gamma_m,
                       &v_d) != 0) {
    return 1;
  }
  Set_Loads_22(loads, gamma_m, v_d);
  return 0;
}
