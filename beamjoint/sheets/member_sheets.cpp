#include "beamjoint/sheets/member_sheets.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "beamjoint/sheets/profile_lookup.h"
#include "beamjoint/sheets/sheet_texts.h"
#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/sheet_place.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/geometry/profile_loading.h"
#include "weldjoint/geometry/profile_sheets.h"

namespace {

constexpr int kNameLength = 16;  // characters of a name field
constexpr const char* kManagerComment = "Profil im\nHVR-Profilmanager\nsuchen";

// Activities of Change_Activity_PS_.
constexpr int kEditable = 1;
constexpr int kInactive = -1;
constexpr int kLocked = -2;

// Each sheet keeps its own place for the whole run.
Sheet_Place g_beam_place;
Sheet_Place g_angle_place;
Sheet_Place g_fin_plate_place;
Sheet_Place g_notch_place;
Sheet_Place g_bolt_layout_place;

// The bottom row of a sheet whose top left corner is (x, y): cancel, help and OK at the given
// offsets.
void Add_Cancel_Help_Ok(int x, int y, int cancel_x, int help_x, int ok_x, int row_y, int cancel_event, int ok_event,
                        const char* topic) {
  Add_Single_Button_to_PS_(x + cancel_x, y + row_y, 1, cancel_event, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x + help_x, y + row_y, topic);
  Add_Single_Button_to_PS_(x + ok_x, y + row_y, 1, ok_event, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

void Copy_Name(char* target, size_t size, const char* text) { snprintf(target, size, "%s", text); }

// --- beams -------------------------------------------------------------------------------------

constexpr int kBeamRadio = 1;
constexpr int kBeamName = 3;
constexpr int kBeamManager = 4;
constexpr int kBeamOk = 10;
constexpr int kBeamCancel = 11;

// The values of an open beam sheet (mm) and its controls.
struct Beam_Sheet {
  int kind;
  char name[kNameLength + 1];
  double h, b, t, s, r;
  int found;
  int name_field, manager, fields[4];
};

void Apply_Beam_Activity(const Beam_Sheet& sheet) {
  const bool rolled = sheet.kind == kBeamRolled_16;
  Change_Activity_PS_(sheet.name_field, rolled ? kEditable : kInactive);
  Change_Activity_PS_(sheet.manager, rolled ? kEditable : kInactive);
  for (int field : sheet.fields) Change_Activity_PS_(field, rolled ? kLocked : kEditable);
}

// --- angles ------------------------------------------------------------------------------------

constexpr int kAngleName = 1;
constexpr int kAngleManager = 2;
constexpr int kAngleOk = 3;
constexpr int kAngleCancel = 4;
constexpr int kAngleRadio = 5;

struct Angle_Sheet {
  int kind;
  char name[kNameLength + 1];
  double a, b, s, l, w_a1, w_a2, w_b;
  int found;
  int name_field, manager, fields[3];
};

void Apply_Angle_Activity(const Angle_Sheet& sheet) {
  const bool rolled = sheet.kind == kAngleRolled_16;
  Change_Activity_PS_(sheet.name_field, rolled ? kEditable : kInactive);
  Change_Activity_PS_(sheet.manager, rolled ? kEditable : kInactive);
  for (int field : sheet.fields) Change_Activity_PS_(field, rolled ? kLocked : kEditable);
}

// A name typed (from_manager false) or chosen in the profile manager, loaded from the profile
// file into the outputs of Lookup_Profile_16 (written only when the name is accepted). A typed
// name that is refused sets *found to 0; a choice that brings nothing changes nothing.
void Load_Section(char letter, char* name, bool from_manager, int* found, double* o1, double* o2, double* o3,
                  double* o4, double* o5, double* o6, double* o7) {
  if (from_manager) {
    if (Choose_Profile_From_Manager_With(Lookup_Profile_16, letter, name, o1, o2, o3, o4, o5, o6, o7) == 1) *found = 1;
    return;
  }
  *found = Lookup_Profile_16(letter, name, o1, o2, o3, o4, o5, o6, o7);
}

void Load_Beam(Beam_Sheet* sheet, bool from_manager) {
  Load_Section('D', sheet->name, from_manager, &sheet->found, &sheet->h, &sheet->b, &sheet->t, &sheet->s, &sheet->r,
               nullptr, nullptr);
}

void Load_Angle(Angle_Sheet* sheet, bool from_manager) {
  double unused = 0.0;
  Load_Section('L', sheet->name, from_manager, &sheet->found, &sheet->a, &sheet->b, &sheet->s, &unused, &sheet->w_a1,
               &sheet->w_a2, &sheet->w_b);
}

// --- notches -----------------------------------------------------------------------------------

constexpr int kNotchType = 1;
constexpr int kNotchOk = 2;
constexpr int kNotchCancel = 3;
constexpr int kNotchCopy = 4;
constexpr int kNotchTypes = 5;

// --- bolt layout -------------------------------------------------------------------------------

constexpr int kLayoutReference = 1;
constexpr int kLayoutBolts = 2;
constexpr int kLayoutOk = 3;
constexpr int kLayoutCancel = 4;

// The reference edge of a one-sided arrangement lies on its present side.
int Reference_For(int reference, int arrangement) {
  if (arrangement == kLeftOnly_16 && reference == 2) return 1;
  if (arrangement == kRightOnly_16 && reference == 1) return 2;
  return reference;
}

// The index of e_1: "T" while measured from the main beam, else "1".
void Draw_First_Distance_Label(int x, int y, int reference) {
  pxFgc_(Nearest_Color_Index_(212, 208, 200));
  pxRect_(x, y - 12, x + 30, y + 4);
  Draw_Special_Text_to_PS_(x, y, reference == 0 ? "e╬\\T╬r" : "e╬\\1╬r", 0, 2);
}

}  // namespace

int Whole_Count_16(double value) {
  if (!(value > INT_MIN - 1.0)) return isnan(value) ? 0 : INT_MIN;
  if (!(value < INT_MAX + 1.0)) return INT_MAX;
  return static_cast<int>(value);
}

int Edit_Beam_Section_16(const char* title, Beam_Block_16* beam) {
  Beam_Sheet sheet{};
  sheet.kind = beam->kind == kBeamWelded_16 ? kBeamWelded_16 : kBeamRolled_16;
  Copy_Name(sheet.name, sizeof sheet.name, beam->name);
  sheet.h = beam->h, sheet.b = beam->b, sheet.t = beam->t, sheet.s = beam->s, sheet.r = beam->r;
  sheet.found = beam->found;

  int x = 0, y = 0;
  Define_Placed_Sheet(&g_beam_place, 250, 281, title, &x, &y);
  const int rolled = Add_Alternativ_Button_to_PS_(x + 11, y + 44, kBeamRadio, &sheet.kind, kBeamRolled_16, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, "normiertes Profil", _BLACK_CI, _DGREY_CI);
  const int welded = Add_Alternativ_Button_to_PS_(x + 11, y + 114, kBeamRadio, &sheet.kind, kBeamWelded_16, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(welded, "typisierter Querschnitt", _BLACK_CI, _DGREY_CI);
  sheet.name_field = Add_Text_to_PS_(x + 29, y + 64, kNameLength, kBeamName, sheet.name);
  sheet.manager = Add_Single_Button_to_PS_(x + 179, y + 63, 1, kBeamManager, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(sheet.manager, kManagerComment);
  const char* labels[4] = {"h", "b", "t", "s"};
  double* values[4] = {&sheet.h, &sheet.b, &sheet.t, &sheet.s};
  for (int row = 0; row < 4; ++row) {
    Draw_Funny_Text_to_PS_(28, 136 + 25 * row, labels[row], 0, 2);
    sheet.fields[row] = Add_Float_to_PS_(44, 136 + 25 * row, 6, "%6.1f", kLocked, 0, values[row]);
    Draw_Funny_Text_to_PS_(110, 136 + 25 * row, "mm", 0, 2);
  }
  Draw_Prop_Sheet_Box_(x + 140, y + 136, x + 234, y + 233);
  pxDrawPartialTransparentDIB_("ta160100.bmp", x + 141, y + 137, x + 233, y + 232, 201, 192, 192, 192);
  Add_Cancel_Help_Ok(x, y, 12, 112, 212, 252, kBeamCancel, kBeamOk, "PROFIL16");
  Apply_Beam_Activity(sheet);
  Activate_Prop_Sheet_();

  int confirmed = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet_()) {
      case kBeamRadio: Apply_Beam_Activity(sheet); break;
      case kBeamName: Load_Beam(&sheet, false); break;
      case kBeamManager: Load_Beam(&sheet, true); break;
      case kBeamOk: confirmed = 1, open = false; break;
      case kBeamCancel: open = false; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(&g_beam_place);
  if (!confirmed) return 0;

  beam->kind = sheet.kind;
  Copy_Name(beam->name, sizeof beam->name, sheet.name);
  if (sheet.kind == kBeamWelded_16) snprintf(beam->display_name, sizeof beam->display_name, "BT (h=%.0f)", sheet.h);
  else Copy_Name(beam->display_name, sizeof beam->display_name, sheet.found ? Trim_Blanks(sheet.name) : "????");
  beam->h = sheet.h, beam->b = sheet.b, beam->t = sheet.t, beam->s = sheet.s;
  beam->r = sheet.kind == kBeamRolled_16 ? sheet.r : 0.0;
  beam->found = sheet.found;
  return 1;
}

int Edit_Angle_16(const char* title, Cleat_Block_16* cleat) {
  Angle_Sheet sheet{};
  sheet.kind = cleat->kind == kAngleByDimensions_16 ? kAngleByDimensions_16 : kAngleRolled_16;
  Copy_Name(sheet.name, sizeof sheet.name, cleat->name);
  sheet.a = cleat->a, sheet.b = cleat->b, sheet.s = cleat->s, sheet.l = cleat->l;
  sheet.w_a1 = cleat->w_a1, sheet.w_a2 = cleat->w_a2, sheet.w_b = cleat->w_b;
  sheet.found = cleat->found;

  int x = 0, y = 0;
  Define_Placed_Sheet(&g_angle_place, 335, 310, title, &x, &y);
  const int rolled = Add_Alternativ_Button_to_PS_(x + 11, y + 47, kAngleRadio, &sheet.kind, kAngleRolled_16, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, "normiertes Profil", _BLACK_CI, _DGREY_CI);
  const int by_dimensions =
      Add_Alternativ_Button_to_PS_(x + 11, y + 117, kAngleRadio, &sheet.kind, kAngleByDimensions_16, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(by_dimensions, "typisierter Querschnitt", _BLACK_CI, _DGREY_CI);
  sheet.name_field = Add_Text_to_PS_(x + 32, y + 67, kNameLength, kAngleName, sheet.name);
  sheet.manager = Add_Single_Button_to_PS_(x + 186, y + 66, 1, kAngleManager, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(sheet.manager, kManagerComment);
  const char* labels[3] = {"a", "b", "s"};
  double* values[3] = {&sheet.a, &sheet.b, &sheet.s};
  for (int row = 0; row < 3; ++row) {
    Draw_Funny_Text_to_PS_(30, 137 + 25 * row, labels[row], 0, 2);
    sheet.fields[row] = Add_Float_to_PS_(49, 137 + 25 * row, 6, "%6.0f", kLocked, 0, values[row]);
    Draw_Funny_Text_to_PS_(110, 137 + 25 * row, "mm", 0, 2);
  }
  Draw_Funny_Text_to_PS_(x + 30, y + 243, "l", 0, 2);
  Add_Float_to_PS_(x + 49, y + 243, 6, "%6.0f", kEditable, 0, &sheet.l);
  Draw_Funny_Text_to_PS_(x + 110, y + 243, "mm", 0, 2);
  Draw_Prop_Sheet_Box_(x + 176, y + 115, x + 317, y + 264);
  pxDrawPartialTransparentDIB_("ta160200.bmp", x + 177, y + 116, x + 316, y + 263, 201, 192, 192, 192);
  Add_Cancel_Help_Ok(x, y, 13, 154, 295, 281, kAngleCancel, kAngleOk, "WINKEL16");
  Apply_Angle_Activity(sheet);
  Activate_Prop_Sheet_();

  int confirmed = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet_()) {
      case kAngleRadio:
        Apply_Angle_Activity(sheet);
        if (sheet.kind == kAngleRolled_16) Load_Angle(&sheet, false);
        break;
      case kAngleName: Load_Angle(&sheet, false); break;
      case kAngleManager: Load_Angle(&sheet, true); break;
      case kAngleOk: confirmed = 1, open = false; break;
      case kAngleCancel: open = false; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(&g_angle_place);
  if (!confirmed) return 0;

  if (sheet.kind == kAngleRolled_16) {
    Copy_Name(cleat->name, sizeof cleat->name, sheet.name);
    Copy_Name(cleat->display_name, sizeof cleat->display_name, sheet.found ? Trim_Blanks(sheet.name) : "????");
    cleat->w_a1 = sheet.w_a1, cleat->w_a2 = sheet.w_a2, cleat->w_b = sheet.w_b;
  } else {
    snprintf(cleat->display_name, sizeof cleat->display_name, "L%.0fx%.0fx%.0f", sheet.a, sheet.b, sheet.s);
    cleat->w_a1 = cleat->w_a2 = cleat->w_b = -1.0;
  }
  cleat->kind = sheet.kind;
  cleat->a = sheet.a, cleat->b = sheet.b, cleat->s = sheet.s;
  cleat->found = sheet.found;
  cleat->l = sheet.l;
  return 1;
}

int Edit_Fin_Plate_16(const char* title, Cleat_Block_16* cleat) {
  double b_f = cleat->b_f, h_f = cleat->l, t_f = cleat->t_f;
  double n_x = cleat->n_x, e_1x = cleat->e_1x, e_x = cleat->e_x;
  int x = 0, y = 0;
  Define_Placed_Sheet(&g_fin_plate_place, 423, 327, title, &x, &y);
  pxFgc_(Nearest_Color_Index_(235, 245, 225));
  pxRect_(x + 200, y + 40, x + 410, y + 280);
  pxDrawPartialTransparentDIB_("ta160201.bmp", x + 201, y + 41, x + 409, y + 279, 201, 192, 192, 192);
  struct Row {
    const char* label;
    const char* unit;
    double* value;
  };
  const Row rows[6] = {{"b╬\\F╬r", "mm", &b_f}, {"h╬\\F╬r", "mm", &h_f}, {"t╬\\F╬r", "mm", &t_f},
                       {"n╬\\x╬r", "-", &n_x},   {"e╬\\1x╬r", "mm", &e_1x}, {"e╬\\x╬r", "mm", &e_x}};
  Draw_Bold_Text_16(x + 15, y + 45, "Fahnenblechmaße");
  Draw_Bold_Text_16(x + 15, y + 150, "Anzahl und Ausrichtung");
  Draw_Bold_Text_16(x + 15, y + 165, "der Schrauben (horizontal)");
  for (int k = 0; k < 6; ++k) {
    const int row_y = k < 3 ? 60 + 25 * k : 180 + 25 * (k - 3);
    Draw_Special_Text_to_PS_(25, row_y, rows[k].label, 0, 2);
    Add_Float_to_PS_(70, row_y, 5, "%5.0f", kEditable, 0, rows[k].value);
    Draw_Funny_Text_to_PS_(130, row_y, rows[k].unit, 0, 2);
  }
  constexpr int kOk = 1, kCancel = 2;
  Add_Cancel_Help_Ok(x, y, 13, 190, 395, 298, kCancel, kOk, "FAHNENBL16");
  Activate_Prop_Sheet_();
  const int event = Edit_Prop_Sheet_();
  Undefine_Placed_Sheet(&g_fin_plate_place);
  if (event != kOk) return 0;
  cleat->b_f = b_f, cleat->l = h_f, cleat->t_f = t_f;
  cleat->e_1x = e_1x, cleat->e_x = e_x;
  cleat->n_x = Whole_Count_16(n_x);
  return 1;
}

int Edit_Notch_16(const char* title, Notch_Block_16* notch, Notch_Block_16* other_notch, int base_type,
                  int arrangement) {
  const bool fin_plate = base_type == kBaseFinPlate_16;
  int type = fin_plate ? 0 : notch->type;
  if (type < 0 || type >= kNotchTypes) type = 0;
  double e_o = notch->e_o, a = notch->a, s = notch->s, ue = notch->ue, h_o = notch->h_o;
  const bool both_sides = arrangement == kSymmetric_16 || arrangement == kUnsymmetric_16;
  int copy = arrangement == kSymmetric_16 ? 1 : 0;

  int x = 0, y = 0;
  Define_Placed_Sheet(&g_notch_place, 422, 226, title, &x, &y);
  const char* labels[5] = {"e╬\\o╬r", "a", "s", "ü", "h╬\\o╬r"};
  double* values[5] = {&e_o, &a, &s, &ue, &h_o};
  int fields[5];
  for (int k = 0; k < 5; ++k) {
    Draw_Special_Text_to_PS_(140, 45 + 28 * k, labels[k], 0, 2);
    fields[k] = Add_Float_to_PS_(161, 45 + 28 * k, 6, "%6.1f", kEditable, 0, values[k]);
    Draw_Funny_Text_to_PS_(220, 45 + 28 * k, "mm", 0, 2);
  }
  int copy_box = 0;
  if (fin_plate) {
    pxDrawPartialTransparentDIB_("ta160410.bmp", x + 260, y + 40, x + 410, y + 190, 201, 192, 192, 192);
  } else {
    Draw_Bold_Text_16(x + 13, y + 45, "Typ");
    // the five types as places of the picture size; their masks are placeholders
    const int types = Add_Symbollist_to_PS_(x + 13, y + 55, 1, kNotchType, 77, 61, 1, 1, kNotchTypes, &type);
    for (int k = 0; k < kNotchTypes; ++k) Fill_Symbollist_of_PS_(types, 0, 0, 77, 61, 10, _BLACK_CI, nullptr);
    copy_box = Add_Logical_Button_to_PS_(x + 13, y + 150, kNotchCopy, &copy, &_CHBOX_BUTTON_LAYOUT, nullptr);
    Draw_Funny_Text_to_PS_(x + 35, y + 145, "auf der", 0, 2);
    Draw_Funny_Text_to_PS_(x + 35, y + 160, "anderen Seite", 0, 2);
    Add_Aligned_Connected_Text_to_Button_of_PS_(copy_box, "übernehmen", _BLACK_CI, _DGREY_CI);
    Change_Activity_PS_(copy_box, both_sides ? kEditable : kInactive);
  }
  Add_Cancel_Help_Ok(x, y, 13, 195, 380, 197, kNotchCancel, kNotchOk, "AUSKLINK16");

  // The type's picture and which of e_o and a it uses.
  const auto show_type = [&]() {
    if (fin_plate) return;
    char picture[16];
    snprintf(picture, sizeof picture, "ta16040%d.bmp", type);
    pxDrawPartialTransparentDIB_(picture, x + 260, y + 40, x + 410, y + 190, 201, 192, 192, 192);
    Change_Activity_PS_(fields[0], type != 0 ? kEditable : kInactive);
    Change_Activity_PS_(fields[1], type != 0 ? kEditable : kInactive);
  };
  show_type();
  Activate_Prop_Sheet_();

  int confirmed = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet_()) {
      case kNotchType: show_type(); break;
      case kNotchCopy:
        if (arrangement == kSymmetric_16) copy = 1;  // a symmetric connection copies always
        break;
      case kNotchOk: confirmed = 1, open = false; break;
      case kNotchCancel: open = false; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(&g_notch_place);
  if (!confirmed) return 0;
  if (type < 0 || type >= kNotchTypes) type = 0;
  notch->type = type;
  notch->e_o = e_o, notch->a = a, notch->s = s, notch->ue = ue, notch->h_o = h_o;
  if (copy && both_sides && !fin_plate && other_notch != nullptr) *other_notch = *notch;
  return 1;
}

int Edit_Bolt_Layout_16(Bolt_Layout_16* layout, int base_type, int arrangement, Bolt_Part* bolts) {
  // 1. a reference on the absent side moves to the present one
  int reference = Reference_For(layout->reference, arrangement);
  if (reference < 0 || reference > 2) reference = 0;
  double e_1 = layout->e_1, e = layout->e, n = layout->n;
  const bool fin_plate = base_type == kBaseFinPlate_16;
  const bool typified = base_type == kBaseTypifiedAngles_16 || base_type == kBaseEndPlate_16;

  // 2. controls
  int x = 0, y = 0;
  Define_Placed_Sheet(&g_bolt_layout_place, 394, 289, "Schraubenabstände", &x, &y);
  Draw_Funny_Text_to_PS_(x + 15, y + 45, "gemessen von", 0, 2);
  const int list = Add_Stringlist_to_PS_(x + 15, y + 60, 1, kLayoutReference, 22, 3, 3, &reference);
  const int red = Nearest_Color_Index_(255, 0, 0);
  Fill_Stringlist_of_PS_(list, _BLACK_CI, "OK Hauptträger ");
  Fill_Stringlist_of_PS_(list, arrangement == kRightOnly_16 ? red : _BLACK_CI,
                         fin_plate ? "OK Fahnenbl. (links)" : "OK Winkel (links)");
  Fill_Stringlist_of_PS_(list, arrangement == kLeftOnly_16 ? red : _BLACK_CI,
                         fin_plate ? "OK Fahnenbl. (rechts)" : "OK Winkel (rechts)  ");
  Draw_First_Distance_Label(x + 20, y + 140, reference);
  const int first = Add_Float_to_PS_(x + 50, y + 130, 8, "%8.2f", kEditable, 0, &e_1);
  Draw_Funny_Text_to_PS_(x + 130, y + 140, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x + 20, y + 165, "e", 0, 2);
  const int spacing = Add_Float_to_PS_(x + 50, y + 155, 8, "%8.2f", kEditable, 0, &e);
  Draw_Funny_Text_to_PS_(x + 130, y + 165, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x + 20, y + 190, fin_plate ? "n      " : "n  (2x)", 0, 2);
  const int count = Add_Float_to_PS_(x + 70, y + 180, 4, "%4.0f", kEditable, 0, &n);
  Draw_Funny_Text_to_PS_(x + 110, y + 190, "Schrauben", 0, 2);
  Add_Single_Button_to_PS_(x + 15, y + 220, 0, kLayoutBolts, "Schraubentyp", nullptr, 0);
  Add_Cancel_Help_Ok(x, y, 13, 185, 365, 260, kLayoutCancel, kLayoutOk, "SCHRAUBENBILD16");

  // 3. the typified types find their bolts themselves
  if (typified) {
    for (int handle : {list, first, spacing, count}) Change_Activity_PS_(handle, kInactive);
    const char* lines[6] = {"Beim aktuell gewählten", "Basistyp wird die", "Anzahl und Position",
                            "der Schrauben auto-", "matisch (optimiert)", "ermittelt."};
    for (int k = 0; k < 6; ++k) Draw_Funny_Text_to_PS_(215, 70 + 18 * k, lines[k], 0, 2);
  } else {
    pxDrawPartialTransparentDIB_(fin_plate ? "ta160301.bmp" : "ta160300.bmp", x + 210, y + 40, x + 380, y + 240, 201,
                                 192, 192, 192);
  }
  Activate_Prop_Sheet_();

  // 4. events
  int confirmed = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet_()) {
      case kLayoutReference:
        if (arrangement == kLeftOnly_16 && reference == 2) {
          reference = 1;
          PrintMessage_("Sorry - rechts ist kein Winkel");
        } else if (arrangement == kRightOnly_16 && reference == 1) {
          reference = 2;
          PrintMessage_(fin_plate ? "Sorry - links ist kein Fahnenblech" : "Sorry - links ist kein Winkel");
        }
        Draw_First_Distance_Label(x + 20, y + 140, reference);
        break;
      case kLayoutBolts: Dialog_Bolts(bolts); break;
      case kLayoutOk: confirmed = 1, open = false; break;
      case kLayoutCancel: open = false; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(&g_bolt_layout_place);
  if (!confirmed) return 0;

  // 5.
  layout->reference = reference;
  layout->e_1 = e_1;
  layout->e = e;
  layout->n = Whole_Count_16(n);
  return 1;
}
