#include "beamjoint/sheets/geometry_sheet.h"

#include <string.h>

#include <initializer_list>

#include "beamjoint/geometry/connection_geometry.h"
#include "beamjoint/geometry/geometry_messages_16.h"
#include "beamjoint/sheets/member_sheets.h"
#include "beamjoint/sheets/sheet_texts.h"
#include "beamjoint/sheets/typified_preview.h"
#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"


namespace {

// Events of the sheet.
constexpr int kBaseTypeChosen = 1;
constexpr int kArrangementChosen = 2;
constexpr int kLeftBeam = 3;
constexpr int kLeftElement = 4;
constexpr int kMainBeam = 5;
constexpr int kRightElement = 6;
constexpr int kRightBeam = 7;
constexpr int kLeftNotch = 8;
constexpr int kRightNotch = 9;
constexpr int kBoltLayout = 10;
constexpr int kOk = 11;
constexpr int kCancel = 12;
constexpr int kMessages = 20;

constexpr int kWidth = 466, kHeight = 455;
constexpr int kBaseTypes = 4;

constexpr const char* kBaseTypeNames[kBaseTypes] = {"Winkel geschraubt/geschweißt", "Winkel geschraubt/geschraubt",
                                                    "Stirnplatte", "Fahnenblech"};
constexpr const char* kRightAngleComment = "rechten\nAnschlusswinkel\nbearbeiten";
constexpr const char* kFinPlateComment = "Fahnenblech\nbearbeiten";

// Picture areas of the members over the system picture, relative to the sheet's corner.
struct Area {
  int x1, y1, x2, y2;
};
constexpr Area kLeftBeamArea = {149, 102, 218, 159};
constexpr Area kLeftElementArea = {219, 95, 265, 142};
constexpr Area kMainBeamArea = {266, 53, 335, 147};
constexpr Area kRightElementArea = {336, 74, 380, 121};
constexpr Area kRightBeamArea = {381, 56, 449, 114};

// Diagonal hatching over the areas of absent members.
constexpr int kHatch[16] = {0x8080, 0x4040, 0x2020, 0x1010, 0x0808, 0x0404, 0x0202, 0x0101,
                            0x8080, 0x4040, 0x2020, 0x1010, 0x0808, 0x0404, 0x0202, 0x0101};

Sheet_Place g_geometry_place;
Sheet_Place g_symmetry_place;

unsigned char g_saved_geometry[kGeometryPartSize_16];

// The open sheet: its corner, the chosen base type and arrangement, and its buttons.
struct Geometry_Sheet {
  int x, y;
  int base_type, arrangement;
  int radios[4];
  int buttons[kBoltLayout + 1];  // by event id 3..10
};

void Hatch(const Geometry_Sheet& sheet, const Area& area) {
  const int xs[4] = {sheet.x + area.x1, sheet.x + area.x2, sheet.x + area.x2, sheet.x + area.x1};
  const int ys[4] = {sheet.y + area.y1, sheet.y + area.y1, sheet.y + area.y2, sheet.y + area.y2};
  pxFgc_(_DGREY_CI);
  pxSUFA_(kHatch);
  pxSFA_(1);
  pxFill_(4, xs, ys);
  pxSFA_(0);
}

void Write_Name(const Geometry_Sheet& sheet, int dx, int dy, const char* name) {
  pxFgc_(_BLACK_CI);
  pxText_(sheet.x + dx, sheet.y + dy, name);
}

// The name of the base type, over what stood there.
void Write_Base_Type_Name(const Geometry_Sheet& sheet) {
  pxFgc_(Nearest_Color_Index_(212, 208, 200));
  pxRect_(sheet.x + 75, sheet.y + 42, sheet.x + 300, sheet.y + 58);
  const int type = sheet.base_type >= 0 && sheet.base_type < kBaseTypes ? sheet.base_type : 0;
  Write_Name(sheet, 75, 54, kBaseTypeNames[type]);
}

// The system picture of the base type with the absent members hatched and the display names
// of the present ones.
void Draw_System_Picture(const Geometry_Sheet& sheet, const Nachweis_Record_16& record) {
  const char* picture = sheet.base_type == kBaseEndPlate_16  ? "ta160001.bmp"
                        : sheet.base_type == kBaseFinPlate_16 ? "ta160002.bmp"
                                                              : "ta160000.bmp";
  pxDrawPartialTransparentDIB_(picture, sheet.x + 150, sheet.y + 53, sheet.x + 451, sheet.y + 198, 201, 255, 255, 0);
  const bool left = sheet.arrangement != kRightOnly_16, right = sheet.arrangement != kLeftOnly_16;
  if (!left) {
    Hatch(sheet, kLeftBeamArea);
    Hatch(sheet, kLeftElementArea);
  }
  if (!right) {
    Hatch(sheet, kRightElementArea);
    Hatch(sheet, kRightBeamArea);
  }
  if (right && sheet.base_type == kBaseEndPlate_16) Hatch(sheet, kRightElementArea);
  if (left) {
    Write_Name(sheet, 150, 169, record.left_beam.display_name);
    Write_Name(sheet, 192, 92, record.left_cleat.display_name);
  }
  if (right) {
    Write_Name(sheet, 380, 129, record.right_beam.display_name);
    if (sheet.base_type != kBaseFinPlate_16) Write_Name(sheet, 339, 53, record.right_cleat.display_name);
  }
  Write_Name(sheet, 267, 158, record.main_beam.display_name);
}

// What follows a choice of arrangement: the symmetry question, the activity of the side
// buttons, the picture and the reference edge of the bolt layout.
void Arrangement_Chosen(Geometry_Sheet* sheet, Nachweis_Record_16* record) {
  if (sheet->arrangement == kSymmetric_16) {
    record->arrangement = kSymmetric_16;
    if (Ask_Symmetry_16(record) == 0) sheet->arrangement = kUnsymmetric_16;
  }
  const bool left = sheet->arrangement != kRightOnly_16, right = sheet->arrangement != kLeftOnly_16;
  for (int id : {kLeftBeam, kLeftElement, kLeftNotch}) Change_Activity_PS_(sheet->buttons[id], left ? 1 : -1);
  for (int id : {kRightBeam, kRightNotch}) Change_Activity_PS_(sheet->buttons[id], right ? 1 : -1);
  Change_Activity_PS_(sheet->buttons[kRightElement], right && sheet->base_type != kBaseEndPlate_16 ? 1 : -1);
  Draw_System_Picture(*sheet, *record);
  Bolt_Layout_16& layout = record->bolt_layout;
  if (sheet->arrangement == kLeftOnly_16 && layout.reference == 2) layout.reference = 1;
  if (sheet->arrangement == kRightOnly_16 && layout.reference == 1) layout.reference = 2;
}

// What follows a choice of base type: the typified types and the fin plate connect one beam on
// the right.
void Base_Type_Chosen(Geometry_Sheet* sheet, Nachweis_Record_16* record) {
  Write_Base_Type_Name(*sheet);
  const bool general = sheet->base_type == kBaseAngles_16;
  if (!general) sheet->arrangement = kRightOnly_16;
  for (int k = 0; k < 4; ++k) Change_Activity_PS_(sheet->radios[k], general || k + 1 == kRightOnly_16 ? 1 : -1);
  Set_Comment_to_Button_PS_(sheet->buttons[kRightElement],
                            sheet->base_type == kBaseFinPlate_16 ? kFinPlateComment : kRightAngleComment);
  Arrangement_Chosen(sheet, record);
}

void Build_Sheet(Geometry_Sheet* sheet) {
  int& x = sheet->x;
  int& y = sheet->y;
  Define_Placed_Sheet(&g_geometry_place, kWidth, kHeight, "allgemeiner gelenkiger Trägeranschluss", &x, &y);
  const int bottom = y + kHeight - 1;
  Draw_Bold_Text_16(x + 13, y + 54, "Basistyp:");
  Draw_Bold_Text_16(x + 147, y + 76, "Querschnitte");
  // the four base types as places of the picture size; their masks are placeholders
  const int types = Add_Symbollist_to_PS_(x + 14, y + 63, 1, kBaseTypeChosen, 80, 57, 1, 1, kBaseTypes, &sheet->base_type);
  for (int k = 0; k < kBaseTypes; ++k) Fill_Symbollist_of_PS_(types, 0, 0, 80, 57, 10, _BLACK_CI, nullptr);
  const char* arrangements[4] = {"einseitig links", "einseitig rechts", "beidseitig symm.", "beidseitig unsymmetrisch"};
  const int grey = Nearest_Color_Index_(120, 120, 120);
  for (int k = 0; k < 4; ++k) {
    sheet->radios[k] =
        Add_Alternativ_Button_to_PS_(x + 14, y + 132 + 16 * k, kArrangementChosen, &sheet->arrangement, k + 1, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(sheet->radios[k], arrangements[k], _BLACK_CI, grey);
  }
  struct Picture_Button {
    int id;
    Area area;
    const char* comment;
  };
  const Picture_Button pictures[5] = {{kLeftBeam, kLeftBeamArea, "linken\nQuerträger\nbearbeiten"},
                                      {kLeftElement, kLeftElementArea, "linken\nAnschlusswinkel\nbearbeiten"},
                                      {kMainBeam, kMainBeamArea, "Hauptträger\nbearbeiten"},
                                      {kRightElement, kRightElementArea, kRightAngleComment},
                                      {kRightBeam, kRightBeamArea, "rechten\nQuerträger\nbearbeiten"}};
  for (const Picture_Button& p : pictures)
    sheet->buttons[p.id] = Add_HTMLStyle_Button_to_PS_(x + p.area.x1, y + p.area.y1, x + p.area.x2, y + p.area.y2, p.id, p.comment);
  sheet->buttons[kLeftNotch] = Add_Single_Button_to_PS_(x + 244, y + 174, 0, kLeftNotch, nullptr, nullptr, 0);
  Set_Comment_to_Button_PS_(sheet->buttons[kLeftNotch], "linken\nAnschluss\nbearbeiten");
  sheet->buttons[kRightNotch] = Add_Single_Button_to_PS_(x + 384, y + 174, 0, kRightNotch, nullptr, nullptr, 0);
  Set_Comment_to_Button_PS_(sheet->buttons[kRightNotch], "rechten\nAnschluss\nbearbeiten");
  sheet->buttons[kBoltLayout] = Add_Single_Button_to_PS_(x + 314, y + 174, 0, kBoltLayout, nullptr, nullptr, 0);
  Set_Comment_to_Button_PS_(sheet->buttons[kBoltLayout], "Schraubenvermaßung\nfestlegen");
  Draw_Funny_Area_to_PS_(4, x + 13, y + 207, x + 451, bottom - 40, 1);
  Message_Button_Handle = Add_Single_Button_to_PS_(x + 19, y + 212, 0, kMessages, nullptr, nullptr, 0);
  Set_Comment_to_Button_PS_(Message_Button_Handle, "Fehlermeldungen\nund Warnungen");
  Add_Single_Button_to_PS_(x + 13, bottom - 27, 1, kCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x + 219, bottom - 27, "GEOMETRY16");
  Add_Single_Button_to_PS_(x + 425, bottom - 27, 1, kOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

bool Same_Beams(const Beam_Block_16& l, const Beam_Block_16& r) {
  return l.found == r.found && l.kind == r.kind && l.h == r.h && l.b == r.b && l.t == r.t && l.s == r.s;
}
bool Same_Elements(const Cleat_Block_16& l, const Cleat_Block_16& r) {
  return l.found == r.found && l.a == r.a && l.b == r.b && l.s == r.s && l.w_a1 == r.w_a1 && l.w_a2 == r.w_a2 &&
         l.w_b == r.w_b;
}
bool Same_Notches(const Notch_Block_16& l, const Notch_Block_16& r) {
  return l.type == r.type && l.e_o == r.e_o && l.a == r.a && l.s == r.s && l.ue == r.ue && l.h_o == r.h_o;
}

}  // namespace

void Save_Geometry_16(const Nachweis_Record_16* record) { memcpy(g_saved_geometry, record, kGeometryPartSize_16); }

void Restore_Geometry_16(Nachweis_Record_16* record) { memcpy(record, g_saved_geometry, kGeometryPartSize_16); }

int Ask_Symmetry_16(Nachweis_Record_16* record) {
  // 1. equal sides need no question
  if (Same_Beams(record->left_beam, record->right_beam) && Same_Elements(record->left_cleat, record->right_cleat) &&
      Same_Notches(record->left_notch, record->right_notch))
    return 1;
  // 2. "Nachfrage"
  constexpr int kAskCancel = 1, kAskOk = 2;
  constexpr int kLeftToRight = 1, kRightToLeft = 2;
  int direction = kLeftToRight;
  int x = 0, y = 0;
  Define_Placed_Sheet(&g_symmetry_place, 264, 197, "Nachfrage", &x, &y);
  Draw_Bold_Text_16(x + 12, y + 45, "Das System ist aktuell unsymmetrisch!");
  Draw_Funny_Text_to_PS_(x + 12, y + 70, "Sie können die Anschlußdaten", 0, 2);
  const int forward = Add_Alternativ_Button_to_PS_(x + 20, y + 85, 0, &direction, kLeftToRight, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(forward, "von links nach rechts", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x + 40, y + 115, "oder", 0, 2);
  const int backward = Add_Alternativ_Button_to_PS_(x + 20, y + 120, 0, &direction, kRightToLeft, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(backward, "von rechts nach links", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x + 12, y + 150, "kopieren.", 0, 2);
  Add_Single_Button_to_PS_(x + 13, y + 168, 1, kAskCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x + 117, y + 168, "SYMMETRIE16");
  Add_Single_Button_to_PS_(x + 222, y + 168, 1, kAskOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  int event = 0;
  do event = Edit_Prop_Sheet_();
  while (event != kAskCancel && event != kAskOk);
  Undefine_Placed_Sheet(&g_symmetry_place);
  // 3.
  if (event == kAskCancel) return 0;
  if (direction == kRightToLeft) {
    record->left_beam = record->right_beam;
    record->left_cleat = record->right_cleat;
    record->left_notch = record->right_notch;
  } else {
    record->right_beam = record->left_beam;
    record->right_cleat = record->left_cleat;
    record->right_notch = record->left_notch;
  }
  return 1;
}

int Edit_Geometry_16(Nachweis_Record_16* record, Bolt_Part* bolts) {
  // 1. the sheet on the record's choices
  Save_Geometry_16(record);
  Geometry_Sheet sheet{};
  sheet.base_type = record->base_type >= 0 && record->base_type < kBaseTypes ? record->base_type : 0;
  sheet.arrangement = record->arrangement >= kLeftOnly_16 && record->arrangement <= kUnsymmetric_16 ? record->arrangement
                                                                                                   : kUnsymmetric_16;
  Build_Sheet(&sheet);
  Init_Drawing_Colours();
  Activate_Prop_Sheet_();
  const int x = sheet.x, y = sheet.y, bottom = y + kHeight - 1;

  // 2. every pass: the choices into the record, preview, geometry pass and status
  int event = kBaseTypeChosen;  // the first pass acts as if the base type had been chosen
  for (bool first = true;; first = false) {
    record->base_type = sheet.base_type;
    record->arrangement = sheet.arrangement;
    Compute_Typified_16(record);
    Check_And_Draw_Geometry_16(record, bolts, x + 13, y + 207, x + 451, bottom - 40);
    Show_Geometry_Status_16(x + 13, y + 207);
    if (!first) event = Edit_Prop_Sheet_();
    // 3. events
    const bool symmetric = sheet.arrangement == kSymmetric_16;
    switch (event) {
      case kBaseTypeChosen: Base_Type_Chosen(&sheet, record); continue;
      case kArrangementChosen: Arrangement_Chosen(&sheet, record); continue;
      case kLeftBeam:
        Edit_Beam_Section_16("linker Querträger", &record->left_beam);
        if (symmetric) record->right_beam = record->left_beam;
        break;
      case kLeftElement:
        Edit_Angle_16("linker Anschlusswinkel", &record->left_cleat);
        if (symmetric) record->right_cleat = record->left_cleat;
        break;
      case kMainBeam: Edit_Beam_Section_16("Hauptträger", &record->main_beam); break;
      case kRightElement:
        if (sheet.base_type == kBaseFinPlate_16) Edit_Fin_Plate_16("Fahnenblech", &record->right_cleat);
        else Edit_Angle_16("rechter Anschlusswinkel", &record->right_cleat);
        if (symmetric) record->left_cleat = record->right_cleat;
        break;
      case kRightBeam:
        Edit_Beam_Section_16("rechter Querträger", &record->right_beam);
        if (symmetric) record->left_beam = record->right_beam;
        break;
      case kLeftNotch:
        Edit_Notch_16("Anschluss links", &record->left_notch, &record->right_notch, sheet.base_type, sheet.arrangement);
        continue;
      case kRightNotch:
        Edit_Notch_16("Anschluss rechts", &record->right_notch, &record->left_notch, sheet.base_type, sheet.arrangement);
        continue;
      case kBoltLayout: Edit_Bolt_Layout_16(&record->bolt_layout, sheet.base_type, sheet.arrangement, bolts); continue;
      case kMessages: Show_Geometry_Messages_16(); continue;
      default: break;
    }
    if (event == kOk || event == kCancel) break;
    if (event >= kLeftBeam && event <= kRightBeam) Draw_System_Picture(sheet, *record);  // the names anew
  }

  // 4. leaving
  Undefine_Placed_Sheet(&g_geometry_place);
  Message_Button_Handle = -1;
  if (event == kCancel) {
    Restore_Geometry_16(record);
    return 0;
  }
  return 1;
}
