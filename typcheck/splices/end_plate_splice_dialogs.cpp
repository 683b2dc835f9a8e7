// End-plate splice: the geometry and the loads sheets.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_names.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/end_plate_splice.h"

namespace {

// Events of both sheets.
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventChoose = 4;  // geometry: the more-button of the section
constexpr int kEventType = 5;    // geometry: the connection type chosen
constexpr int kEventKind = 6;    // geometry: splice or column connection switched

constexpr char kNoColumn[] =
    "Achtung, bei Ausführungsart Anschluss bitte Profilhöhe\n und Flanschdicke des "
    "Stützenprofils eingeben!";
// Column values below this (mm) count as not given.
constexpr double kGivenMm = 0.01;

// Characters of the section's text field.
constexpr int kNameField = 9;

// Pictures of the connection types IH1..IH4.
constexpr const char* kTypePictures[4] = {"TRMO_IH1.RPC", "TRMO_IH2.RPC", "KRV_IH3O.RPC",
                                          "KRV_IH4O.RPC"};

// Layout of the geometry sheet (pixels from its top left corner). A row's label and unit stand
// kRowText below the top of its field, so that the window layer names every field by its
// label; the headings of the groups stand high enough above their first field not to be taken
// for a label.
constexpr int kGeometryWidth = 490;
constexpr int kGeometryHeight = 480;
constexpr int kRowText = 13;
constexpr int kLabelX = 200;
constexpr int kFieldX = 345;
constexpr int kUnitX = 415;
constexpr int kMoreX = 435;
constexpr int kPictureLeft = 10;
constexpr int kPictureTop = 30;
constexpr int kPictureRight = 190;
constexpr int kPictureBottom = 430;
constexpr int kYName = 30;
constexpr int kYType = 64;
constexpr int kYPlateHeading = 104;
constexpr int kYPlate = 118;
constexpr int kYKindHeading = 156;
constexpr int kYKind = 170;
constexpr int kYColumnHeading = 204;
constexpr int kYColumnFirst = 252;
constexpr int kRowPitch = 28;
constexpr int kYService = 336;
constexpr int kYMode = 376;
constexpr int kYPrint = 408;
constexpr int kYButtons = 450;

// The loads sheet.
constexpr int kLoadsWidth = 300;
constexpr int kLoadsHeight = 200;
constexpr int kLoadsLabelX = 16;
constexpr int kLoadsFieldX = 110;
constexpr int kLoadsUnitX = 190;
constexpr int kLoadsFirst = 30;
constexpr int kYLoadsButtons = 160;

// The three buttons at the foot of a sheet: Cancel, help and OK.
void Add_Sheet_Buttons(int x_cancel, int x_help, int x_ok, int y, const char* topic) {
  Add_Single_Button_to_PS_(x_cancel, y, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x_help, y, topic);
  Add_Single_Button_to_PS_(x_ok, y, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

// Defines a sheet of the given size in the middle of the screen; writes its top left corner.
void Define_Centred_Sheet(int width, int height, const char* title, int* x1, int* y1) {
  *x1 = _NPIXEL_X / 2 - width / 2;
  *y1 = _NPIXEL_Y / 2 - height / 2;
  Define_Prop_Sheet_(*x1, *y1, *x1 + width - 1, *y1 + height - 1, 1, 1, title, 4, 1);
}

void Draw_Type_Picture(int x1, int y1, int type) {
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kPictureTop, x1 + kPictureRight,
                         y1 + kPictureBottom, 1);
  if (type >= 0 && type < 4) Draw_RPC_File_(kTypePictures[type], x1 + kPictureLeft + 5, y1 + kPictureTop + 5);
}

}  // namespace

int Edit_Geometry_24(Nachweis_Record_24* record) {
  // 1. the fields start with the record's values (a copy: Cancel leaves the record as it was)
  const Geometry_Part_24 g = record->geometry;
  char name[kNameField + 1] = {};
  size_t length = strcspn(g.profile_name, " ");
  if (length > kNameField) length = kNameField;
  memcpy(name, g.profile_name, length);
  int type = g.type;
  int mode = g.mode;
  int print_extent = g.print_extent;
  double d_p = g.d_p;
  // The sheet asks whether the serviceability check is made: only the value 1 makes it.
  int serviceability = g.serviceability == 1 ? 1 : 0;
  // The column: h_Pr, h_R, t_Pr. A splice shows them as 0 and keeps the values to restore.
  double column[3] = {g.h_Pr, g.h_R, g.t_Pr};
  double saved[3] = {g.h_Pr, g.h_R, g.t_Pr};
  int splice = g.h_Pr >= kGivenMm && g.t_Pr >= kGivenMm ? 0 : 1;
  if (splice != 0) column[0] = column[1] = column[2] = 0.0;

  // 2. the sheet
  int x1, y1;
  Define_Centred_Sheet(kGeometryWidth, kGeometryHeight, "GEOMETRIE", &x1, &y1);
  Draw_Type_Picture(x1, y1, type);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYName + kRowText, "PROFIL", 0, 2);
  const int name_field = Add_Text_to_PS_(x1 + kFieldX, y1 + kYName, kNameField, 0, name);
  Add_Single_Button_to_PS_(x1 + kMoreX, y1 + kYName - 2, 1, kEventChoose, nullptr,
                           &_SYMBOLIC_MORE_RASTER, 0);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYType + kRowText, "ANSCHLUSSTYP", 0, 2);
  const int type_list = Add_Stringlist_to_PS_(x1 + kFieldX, y1 + kYType, 1, kEventType, 6, 4, 4, &type);
  for (const char* entry : {"IH1", "IH2", "IH3", "IH4"})
    Fill_Stringlist_of_PS_(type_list, _BLACK_CI, entry);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYPlateHeading, "STIRNPLATTENDICKE", 0, 2);
  Draw_Special_Text_to_PS_(x1 + kLabelX, y1 + kYPlate + kRowText, "d╬\\p╬r", 0, 2);
  const int plate = Add_Float_to_PS_(x1 + kFieldX, y1 + kYPlate, 3, "%3.0f", 1, 0, &d_p);
  Add_SingleStep_to_Float_(plate, 15.0, 5.0, 60.0);
  Set_Float_Button_Color_(plate, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + kUnitX, y1 + kYPlate + kRowText, "mm", 0, 2);

  // yes: "  Stoß  " (splice), no: "Anschluß" (connection to a column)
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYKindHeading, "AUSFÜHRUNGSART", 0, 2);
  const int kind = Add_Logical_Button_to_PS_(x1 + kFieldX, y1 + kYKind, kEventKind, &splice,
                                             &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(kind, "Stoß", _BLACK_CI, _DGREY_CI);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYColumnHeading, "STÜTZENPROFILABMESS.", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYColumnHeading + 14, "zur Überprüfung der", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYColumnHeading + 28, "Mindestdicke von tPr", 0, 2);
  constexpr const char* kColumnLabels[3] = {"h╬\\Pr╬r", "h╬\\R╬r", "t╬\\Pr╬r"};
  int column_field[3];
  for (int i = 0; i < 3; ++i) {
    const int y = y1 + kYColumnFirst + i * kRowPitch;
    Draw_Special_Text_to_PS_(x1 + kLabelX, y + kRowText, kColumnLabels[i], 0, 2);
    column_field[i] = Add_Float_to_PS_(x1 + kFieldX, y, 5, "%5.1f", 1, 0, &column[i]);
    Draw_Funny_Text_to_PS_(x1 + kUnitX, y + kRowText, "mm", 0, 2);
    if (splice != 0) Change_Activity_PS_(column_field[i], -1);
  }

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYService + kRowText, "Gebrauchsfähigkeits-", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYService + kRowText + 14, "nachweis führen?", 0, 2);
  Add_Logical_Button_to_PS_(x1 + kFieldX, y1 + kYService, 0, &serviceability,
                            &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYMode + kRowText, "BERECHNUNGSMODUS", 0, 2);
  const int mode_list = Add_Stringlist_to_PS_(x1 + kFieldX, y1 + kYMode, 1, 0, 15, 2, 2, &mode);
  Fill_Stringlist_of_PS_(mode_list, _BLACK_CI, "vorh. Belastung");
  Fill_Stringlist_of_PS_(mode_list, _BLACK_CI, "max. +/- Moment");

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYPrint + kRowText, "DRUCKAUSGABE", 0, 2);
  const int print_list = Add_Stringlist_to_PS_(x1 + kFieldX, y1 + kYPrint, 1, 0, 15, 2, 2, &print_extent);
  Fill_Stringlist_of_PS_(print_list, _BLACK_CI, "Kurzausdruck   ");
  Fill_Stringlist_of_PS_(print_list, _BLACK_CI, "ausf. Ausdruck ");

  Add_Sheet_Buttons(x1 + 20, x1 + 230, x1 + 420, y1 + kYButtons, "GEOMETRY_024");
  Activate_Prop_Sheet_();

  // 3. events
  int shown_splice = splice;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventOk) {
      if (splice == 0 && (column[0] < kGivenMm || column[2] < kGivenMm)) {
        PrintMessage_(kNoColumn);
        continue;
      }
      if (column[1] > column[0]) column[1] = column[0];
      // The serviceability field keeps a value other than 0 and 1 while the sheet says no.
      const int service = serviceability != 0 ? 1 : g.serviceability == 1 ? 0 : g.serviceability;
      Set_Geometry_24(record, name, static_cast<float>(d_p), static_cast<float>(column[0]),
                      static_cast<float>(column[2]), g.spare_flag, type, mode, print_extent,
                      service, static_cast<float>(column[1]));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventChoose) {
      char chosen[kChosenProfileNameSize] = {};
      snprintf(chosen, sizeof chosen, "%s", name);
      int family = 0;
      int index = -1;
      Parse_Rolled_Profile_Name(&index, &family, chosen);
      if (Choose_Rolled_Profile(chosen, &family, &index, 0) == 0) {
        Pad_String(name, chosen, kNameField);
        Change_Activity_PS_(name_field, 1);
      }
    } else if (event == kEventType) {
      Draw_Type_Picture(x1, y1, type);
    } else if (event == kEventKind && splice != shown_splice) {
      // Stoß: the column values are kept aside and shown as 0; Anschluß brings them back.
      for (int i = 0; i < 3; ++i) {
        if (splice != 0) {
          saved[i] = column[i];
          column[i] = 0.0;
        } else {
          column[i] = saved[i];
        }
        Change_Activity_PS_(column_field[i], splice != 0 ? -1 : 1);
      }
      shown_splice = splice;
    }
  }
}

int Edit_Loads_24(Loads_Part_24* loads) {
  double value[4] = {loads->V_d, loads->max_M_d, loads->min_M_d, loads->gamma_M};

  int x1, y1;
  Define_Centred_Sheet(kLoadsWidth, kLoadsHeight, "BELASTUNG", &x1, &y1);
  char max_label[32], min_label[32];
  snprintf(max_label, sizeof max_label, "max. %s", kLabel_M_d);
  snprintf(min_label, sizeof min_label, "min. %s", kLabel_M_d);
  struct Row {
    const char* label;
    const char* unit;
    const char* format;
    int width;
  } const rows[4] = {{kLabel_V_d, "kN", "%8.2f", 8},
                     {max_label, "kNm", "%8.2f", 8},
                     {min_label, "kNm", "%8.2f", 8},
                     {kLabel_gamma_M, "", "%5.2f", 5}};
  for (int i = 0; i < 4; ++i) {
    const int y = y1 + kLoadsFirst + i * 28;
    Draw_Special_Text_to_PS_(x1 + kLoadsLabelX, y + kRowText, rows[i].label, 0, 2);
    Add_Float_to_PS_(x1 + kLoadsFieldX, y, rows[i].width, rows[i].format, 1, 0, &value[i]);
    if (rows[i].unit[0] != '\0')
      Draw_Funny_Text_to_PS_(x1 + kLoadsUnitX, y + kRowText, rows[i].unit, 0, 2);
  }
  Add_Sheet_Buttons(x1 + 16, x1 + 130, x1 + 230, y1 + kYLoadsButtons, "LOADS_024");
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      Set_Loads_24(loads, static_cast<float>(value[3]), static_cast<float>(value[0]),
                   static_cast<float>(value[1]), static_cast<float>(value[2]));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
