// Typified shear connection: the geometry and the loads sheets.
#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/screen_settings.h"
#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/shear_connection_loads.h"
#include "typcheck/splices/typified_shear_connection.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventChooseAngle = 1;
constexpr int kEventChooseSecondary = 2;
constexpr int kEventChooseMain = 3;
constexpr int kEventGeometryOk = 4;
constexpr int kEventGeometryCancel = 6;
constexpr int kEventConnectionKind = 8;
constexpr int kEventNotchType = 10;
constexpr int kEventAngleName = 13;
constexpr int kEventSecondaryName = 14;
constexpr int kEventMainName = 15;

// Widths of the name fields (characters).
constexpr int kBeamNameWidth = 8;
constexpr int kAngleNameWidth = 11;
constexpr int kListWidth = 15;
constexpr int kNotchListWidth = 3;

// Module picture and its place on the screen.
constexpr int kModulePictureX = 80;
constexpr int kModulePictureY = 118;

// The geometry sheet: 490 x 413 pixels in the middle of the screen. Positions below are
// relative to its top left corner; a row's label stands kRowText below the top of its element
// and a title kAboveText above it, so that the window layer names every element by its text.
constexpr int kGeometryWidth = 490;
constexpr int kGeometryHeight = 413;
constexpr int kRowText = 13;
constexpr int kAboveText = 10;
constexpr int kChooserTitleAbove = 22;
constexpr int kLabelX = 12;
constexpr int kListX = 150;
constexpr int kNameRowY = 262;
constexpr int kLengthRowY = 330;
constexpr int kButtonRowY = 378;

// The two picture areas on the right: the connection and the notch.
constexpr int kPictureLeft = 290;
constexpr int kPictureRight = 478;
constexpr int kConnectionTop = 34;
constexpr int kConnectionBottom = 134;
constexpr int kNotchTop = 140;
constexpr int kNotchBottom = 240;
constexpr int kPictureInset = 6;

// The loads sheet: 355 x 107 pixels, centred across, its top 81 pixels below the middle.
constexpr int kLoadsWidth = 355;
constexpr int kLoadsHeight = 107;
constexpr int kLoadsBelowMiddle = 81;
constexpr Shear_Loads_Sheet kLoadsSheet = {
    .help = "LOADS_023",
    .force_x = 100,
    .unit_x = 168,
    .separator_x = 192,
    .gamma_label_x = 212,
    .gamma_x = 250,
    .buttons_dy = 42,
    .help_dy = 44,
    .ok_x = kLoadsWidth - 52,
    .special_labels = false,
    .pointer_on_cancel = true,
};

// Entries of the choice lists.
constexpr const char* kBasisEntries[2] = {"vorh. Querkraft", "max.  Querkraft"};
constexpr const char* kKindEntries[2] = {"Winkelanschluss ", "Stirnplatte    "};
constexpr const char* kExtentEntries[2] = {"Kurzausdruck   ", "ausf. Ausdruck "};
constexpr const char* kNotchEntries[kNotchTypeCount_23] = {"IK0", "IK1", "IK2", "IK3", "IK4"};

// Pictures drawn with the colours -1, white, dark grey, blue, black, red, red.
constexpr const char* kAnglePictures[kNotchTypeCount_23] = {
    "TRMO_IK0.RPC", "TRMO_IK1.RPC", "TRMO_IK2.RPC", "TRMO_IK3.RPC", "TRMO_IK4.RPC"};
constexpr const char* kPlatePictures[kNotchTypeCount_23] = {
    "TRMO_IS0.RPC", "TRMO_IS1.RPC", "TRMO_IS2.RPC", "TRMO_IS3.RPC", "TRMO_IS4.RPC"};

void Set_Picture_Colours() {
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
}

// A choice list at (x, y) with its label left of it.
int Add_Choice_List(int x1, int y1, int y, const char* label, int id, int width,
                    const char* const* entries, int count, int* index) {
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + y + kRowText, label, 0, 2);
  const int list = Add_Stringlist_to_PS_(x1 + kListX, y1 + y, 1, id, width, count, count, index);
  for (int k = 0; k < count; ++k) Fill_Stringlist_of_PS_(list, _BLACK_CI, entries[k]);
  return list;
}

// A number field "%3.0f" with its label before and "mm" after it.
int Add_Length_Field(int x1, int y1, int x, const char* label, double* value) {
  const int y = y1 + kLengthRowY;
  Draw_Funny_Text_to_PS_(x1 + x, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x1 + x + 18, y, 3, "%3.0f", 1, 0, value);
  Draw_Funny_Text_to_PS_(x1 + x + 58, y + kRowText, "mm", 0, 2);
  return field;
}

// A name field with its title above and its chooser ("PROFILDATEI") beside it.
struct Name_Row {
  int field;
  int chooser;
};
Name_Row Add_Name_Field(int x1, int y1, int x, const char* title, int width, int id,
                        int chooser_id, const char* chooser_comment, char* buffer) {
  const int y = y1 + kNameRowY;
  Draw_Funny_Text_to_PS_(x1 + x, y - kAboveText, title, 0, 2);
  Name_Row row;
  row.field = Add_Text_to_PS_(x1 + x, y, width, id, buffer);
  const int chooser_x = x1 + x + 8 * width + 8;
  Draw_Funny_Text_to_PS_(chooser_x - 20, y - kChooserTitleAbove, "PROFILDATEI", 0, 2);
  row.chooser = Add_Single_Button_to_PS_(chooser_x, y - 2, 1, chooser_id, nullptr,
                                         &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(row.chooser, chooser_comment);
  return row;
}

// Lets the engineer pick a section for a name field; the chosen name is padded to the field.
void Choose_Into(char* buffer, int width, int angles_only) {
  int family = 0;
  int index = 0;
  Parse_Rolled_Profile_Name(&index, &family, buffer);
  char chosen[kChosenProfileNameSize] = "";
  if (Choose_Rolled_Profile(chosen, &family, &index, angles_only) == 0) {
    Pad_String(buffer, chosen, width);
  }
}

}  // namespace

const char* Module_Picture_23(const Nachweis_Record_23* record) {
  return record->geometry.connection_kind != kConnectionAngles_23 ? "KRV_023S" : "KRV_023W";
}

int Edit_Geometry_23(Nachweis_Record_23* record) {
  const Geometry_Part_23& g = record->geometry;

  // 1. the fields start with the record's values
  char ht[kBeamNameWidth + 1];
  char qt[kBeamNameWidth + 1];
  char angle[kAngleNameWidth + 1];
  Pad_String(angle, g.angle_name, kAngleNameWidth);
  Pad_String(qt, g.qt_name, kBeamNameWidth);
  Pad_String(ht, g.ht_name, kBeamNameWidth);
  int basis = g.design_basis;
  int kind = g.connection_kind;
  int extent = g.print_extent;
  int notch = g.notch_type;
  double e = g.e;
  double a = g.a;
  double u = g.ueberstand;

  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1,
                     "QUERKRAFT-TRÄGERANSCHLUSS", 4, 1);
  Add_Choice_List(x1, y1, 34, "Bemessung nach", 0, kListWidth, kBasisEntries, 2, &basis);
  Add_Choice_List(x1, y1, 88, "Druckgestaltung", 0, kListWidth, kExtentEntries, 2, &extent);
  Add_Choice_List(x1, y1, 142, "Anschlusstyp", kEventConnectionKind, kListWidth, kKindEntries, 2,
                  &kind);
  Add_Choice_List(x1, y1, 196, "Trägerausklinkung", kEventNotchType, kNotchListWidth,
                  kNotchEntries, kNotchTypeCount_23, &notch);
  Add_Name_Field(x1, y1, 12, "HT", kBeamNameWidth, kEventMainName, kEventChooseMain,
                 "Profil Hauptträger", ht);
  Add_Name_Field(x1, y1, 122, "QT", kBeamNameWidth, kEventSecondaryName, kEventChooseSecondary,
                 "Profil Querträger", qt);
  const Name_Row angle_row = Add_Name_Field(x1, y1, 232, "Winkel", kAngleNameWidth,
                                            kEventAngleName, kEventChooseAngle,
                                            "Profil Winkel", angle);
  const int field_e = Add_Length_Field(x1, y1, 12, "e", &e);
  Add_SingleStep_to_Float_(field_e, 20.0, 10.0, 80.0);
  const int field_a = Add_Length_Field(x1, y1, 122, "a", &a);
  Add_SingleStep_to_Float_(field_a, 40.0, 20.0, 160.0);
  Add_Length_Field(x1, y1, 232, "ü", &u);
  const int cancel = Add_Single_Button_to_PS_(x1 + 12, y1 + kButtonRowY, 1, kEventGeometryCancel,
                                              nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 228, y1 + kButtonRowY + 2, "GEOMETRY_023");
  Add_Single_Button_to_PS_(x1 + kGeometryWidth - 52, y1 + kButtonRowY, 1, kEventGeometryOk,
                           nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kConnectionTop, x1 + kPictureRight,
                         y1 + kConnectionBottom, 1);
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kNotchTop, x1 + kPictureRight,
                         y1 + kNotchBottom, 1);

  // 2. the connection: the angle controls count only with angles; 3. the notch: e and a only
  // with a notch
  auto show_connection = [&]() {
    const bool angles = kind == kConnectionAngles_23;
    Change_Activity_PS_(angle_row.field, angles ? 1 : -1);
    Change_Activity_PS_(angle_row.chooser, angles ? 1 : -1);
    Set_Picture_Colours();
    Draw_RPC_File_(angles ? "TRMOQ23W.RPC" : "TRMOQ23S.RPC", x1 + kPictureLeft + kPictureInset,
                   y1 + kConnectionTop + kPictureInset);
  };
  auto show_notch = [&]() {
    const bool notched = notch > 0;
    Change_Activity_PS_(field_e, notched ? 1 : -1);
    Change_Activity_PS_(field_a, notched ? 1 : -1);
    const int k = notch >= 0 && notch < kNotchTypeCount_23 ? notch : 0;
    Set_Picture_Colours();
    Draw_RPC_File_(kind == kConnectionAngles_23 ? kAnglePictures[k] : kPlatePictures[k],
                   x1 + kPictureLeft + kPictureInset, y1 + kNotchTop + kPictureInset);
  };
  show_connection();
  show_notch();

  // 4. events until OK or Cancel
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  int event;
  for (;;) {
    event = Edit_Prop_Sheet_();
    if (event == kEventGeometryOk || event == kEventGeometryCancel) break;
    switch (event) {
      case kEventChooseAngle: Choose_Into(angle, kAngleNameWidth, 1); break;
      case kEventChooseSecondary: Choose_Into(qt, kBeamNameWidth, 0); break;
      case kEventChooseMain: Choose_Into(ht, kBeamNameWidth, 0); break;
      case kEventConnectionKind:
        show_connection();
        show_notch();
        break;
      case kEventNotchType: show_notch(); break;
      default: break;  // typed names and other numbers change nothing more
    }
  }

  // 5. store after OK
  if (event == kEventGeometryOk) {
    Set_Geometry_23(record, ht, qt, angle, basis, kind, extent, notch, static_cast<float>(a),
                    static_cast<float>(e), static_cast<float>(u));
  }
  Undefine_Prop_Sheet_();

  // 6. the module picture follows the connection kind
  Draw_Module_Picture(Module_Picture_23(record), kModulePictureX, kModulePictureY);
  return event == kEventGeometryOk ? 0 : 1;
}

int Edit_Loads_23(Loads_Part_23* loads) {
  float V_d = loads->V_d;
  float gamma_M = loads->gamma_M;
  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 + kLoadsBelowMiddle;
  if (Edit_Shear_Loads(kLoadsSheet, x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, &gamma_M,
                       &V_d) != 0) {
    return 1;
  }
  Set_Loads_23(loads, gamma_M, V_d);
  return 0;
}
