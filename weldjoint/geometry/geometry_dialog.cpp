// The geometry dialog of the welded connection.
#include "weldjoint/geometry/geometry_dialog.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/geometry/input_messages_window.h"
#include "weldjoint/geometry/profile_sheets.h"
#include "weldjoint/geometry/weld_layout_rules.h"

Saved_Profile_Input_27 Saved_Profile_Input;
char Profile_Name_Buffer[17];
Sheet_Place Geometry_Dialog_Centre;

namespace {

// Events of the sheet.
constexpr int kEvent_Kind = 1;
constexpr int kEvent_Arrangement = 2;
constexpr int kEvent_All_Round = 4;
constexpr int kEvent_Mode = 6;
constexpr int kEvent_Profile = 10;
constexpr int kEvent_Ok = 11;
constexpr int kEvent_Cancel = 12;
constexpr int kEvent_Messages = 20;
constexpr int kEvent_Weld_Aw = 21;
constexpr int kEvent_Weld_Lw = 31;
constexpr int kEvent_Preset_Value = 86;
constexpr int kEvent_Preset = 87;

constexpr int kSingle_Welds = 1;  // weld_arrangement "Einzelnähte"
constexpr int kAll_Round = 2;     // "umlaufend"
constexpr int kCraters = 1;       // end_craters "vorhanden"
constexpr int kNo_Craters = 2;    // "nicht vorhanden"
constexpr int kMode_Check = 0;    // "Nachweis"
constexpr int kMode_Design = 1;   // "Bemessung"

constexpr double kPreset_Thickness = 3.0;  // mm, each time the sheet opens
constexpr double kAll_Round_Start = 2.0;   // mm, a_w of a newly chosen all-round weld
constexpr double kAw_Too_Thick = 30.0;     // mm, above it message 2
constexpr int kMessage_Welds_Too_Thick = 2;

// The family letter the profile database checks names against, and the name a newly chosen
// kind starts from (blank-padded to 16 characters when used), by kind 0..7.
struct Kind_Start {
  char letter;
  const char* name;
};
constexpr Kind_Start kKind_Starts[kProfile_Kinds_27] = {
    {'D', "I100"}, {'M', "MSH100X100X10.0"}, {'U', "U100"},      {'T', "T100"},
    {'L', "L100X10"}, {'R', "R10.2X1.0"},  {'D', ""},          {'D', "Rundstahl"}};

bool Round_Section(int kind) { return kind == kKind_Tube_27 || kind == kKind_Round_27; }

// --- the kind icons and the preset picture ---------------------------------------------------
//
// Placeholders of our own: each icon is four one-bit masks of 55 x 51 pixels (7 bytes a row):
// the background, the black outline of the cross-section, its blue face and the olive end
// plate below it.
constexpr int kIcon_Width = 55;
constexpr int kIcon_Height = 51;
constexpr int kIcon_Row_Bytes = 7;
constexpr int kIcon_Bytes = kIcon_Row_Bytes * kIcon_Height;
enum { kMask_Background, kMask_Outline, kMask_Face, kMask_Plate, kMasks_Per_Icon };

struct Rect {
  int x1, y1, x2, y2;  // inclusive
};
bool In(const Rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// Whether the pixel (x, y) lies in the cross-section of kind 0..7.
bool In_Section(int kind, int x, int y) {
  const int cx = 27, cy = 24;
  const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
  switch (kind) {
    case kKind_I_27: return In({8, 3, 46, 9}, x, y) || In({24, 9, 30, 38}, x, y) || In({8, 38, 46, 44}, x, y);
    case kKind_MSH_27: return In({10, 3, 44, 44}, x, y) && !In({16, 9, 38, 38}, x, y);
    case kKind_U_27: return In({12, 3, 18, 44}, x, y) || In({12, 3, 40, 9}, x, y) || In({12, 38, 40, 44}, x, y);
    case kKind_T_27: return In({8, 3, 46, 9}, x, y) || In({24, 9, 30, 44}, x, y);
    case kKind_Angle_27: return In({12, 3, 18, 44}, x, y) || In({12, 38, 44, 44}, x, y);
    case kKind_Tube_27: return d2 <= 20 * 20 && d2 > 14 * 14;
    case kKind_Flat_27: return In({22, 3, 32, 44}, x, y);
    default: return d2 <= 20 * 20;  // round steel
  }
}

void Set_Bit(unsigned char* mask, int x, int y) { mask[y * kIcon_Row_Bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8)); }

// The masks of the eight icons, built once.
const unsigned char* Icon_Mask(int kind, int which) {
  static unsigned char masks[kProfile_Kinds_27][kMasks_Per_Icon][kIcon_Bytes];
  static bool built = false;
  if (!built) {
    for (int k = 0; k < kProfile_Kinds_27; ++k)
      for (int y = 0; y < kIcon_Height; ++y)
        for (int x = 0; x < kIcon_Width; ++x) {
          Set_Bit(masks[k][kMask_Background], x, y);
          if (y >= 46 && x >= 2 && x <= 52) Set_Bit(masks[k][kMask_Plate], x, y);
          if (!In_Section(k, x, y)) continue;
          const bool edge = !In_Section(k, x - 1, y) || !In_Section(k, x + 1, y) || !In_Section(k, x, y - 1) ||
                            !In_Section(k, x, y + 1);
          Set_Bit(masks[k][edge ? kMask_Outline : kMask_Face], x, y);
        }
    built = true;
  }
  return masks[kind][which];
}

// The preset button's picture: an arrow pointing down onto the weld fields, 16 x 16 pixels.
constexpr unsigned char kPreset_Bits[32] = {0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03,
                                            0xC0, 0x03, 0xC0, 0x3F, 0xFC, 0x1F, 0xF8, 0x0F, 0xF0, 0x07, 0xE0,
                                            0x03, 0xC0, 0x01, 0x80, 0x00, 0x00, 0x7F, 0xFE, 0x7F, 0xFE};
constexpr ZW_Raster kPreset_Picture = {16, 16, 2, kPreset_Bits};

// --- one opening of the dialog ---------------------------------------------------------------

// The dialog's state. Invariant: the handles are those of the sheet on screen; the weld values
// are the fields' bound values, indexed by weld number 1..8.
struct Geometry_Dialog {
  Nachweis_Record_27* record;
  int base_x0, base_y0;  // the corners as defined
  int x0, y0, x1, y1;    // as the engineer has dragged the sheet
  int kind, previous_kind, mode, arrangement, craters;
  double plate, aw;
  double weld_aw[kWelds_27 + 1], weld_lw[kWelds_27 + 1];
  double preset;
  int first_pass, new_profile;
  double available[kWelds_27 + 1];  // the available lengths of the last computation
  int confirmed;
  int aw_missing;  // Confirm found an all-round weld without thickness
  int grey;        // colour of the texts of inactive radio buttons
  // handles
  int kind_list, single_radio, all_round_radio, all_round_field, craters_radio, no_craters_radio;
  int preset_field, preset_button;
  int aw_fields[kWelds_27 + 1], lw_fields[kWelds_27 + 1];
};

// Redraws the preview of the connection into the preview frame.
void Draw_Preview(const Geometry_Dialog& g) {
  Draw_Weld_Connection(g.record, g.x0, g.y0, g.x1 - 11, g.y1 - 150, 1, 220, 50, g.kind + 1, Rolled_Profile_Flag,
                       Profile_Name_Buffer);
}

void Activity(int handle, int state) { Change_Activity_PS_(handle, state); }
void Preset_Controls(const Geometry_Dialog& g, int state) {
  Activity(g.preset_field, state);
  Activity(g.preset_button, state);
}
void All_Weld_Fields(const Geometry_Dialog& g, int state) {
  Set_Weld_Fields_Activity(g.aw_fields, state);
  Set_Weld_Fields_Activity(g.lw_fields, state);
}
void Weld_Fields_By_Kind(const Geometry_Dialog& g) {
  Activate_Weld_Fields_By_Kind(g.aw_fields, g.kind);
  Activate_Weld_Fields_By_Kind(g.lw_fields, g.kind);
}

// The frame label of the preset: style 2 while single welds are entered, 1 otherwise.
void Preset_Label(const Geometry_Dialog& g, int style) {
  Draw_Funny_Text_to_PS_(g.x0 + 415, g.y0 + 356, "Vorbelegung", 0x1000, style);
}

// The sixteen weld values into Weld_Dimension_Table.
void Store_Weld_Table(const Geometry_Dialog& g) {
  for (int k = 1; k <= kWelds_27; ++k) {
    Weld_Table_Aw(k) = g.weld_aw[k];
    Weld_Table_Lw(k) = g.weld_lw[k];
  }
}

// The common tail of the handled events: table, all-round flag, preview.
void Common_Tail(const Geometry_Dialog& g) {
  Store_Weld_Table(g);
  All_Round_Welds_Flag = g.arrangement == kAll_Round ? 1 : 0;
  Draw_Preview(g);
}

void Compute_Available(Geometry_Dialog& g, double L[kWelds_27 + 1]) {
  Compute_Available_Weld_Lengths(g.kind, Profile_Name_Buffer, Rolled_Profile_Flag, L);
}

// The names copied here are the record's profile name, the profile sheets' name and the
// buffer itself, all of at most 16 characters; the layout's longer field holds one of them.
void Copy_Name(char* to, const char* from) {
  constexpr int kNameChars = sizeof Profile_Name_Buffer - 1;
  snprintf(to, sizeof Profile_Name_Buffer, "%.*s", kNameChars, from);
}

// The weld fields and the preset of the arrangement: the kind's welds while single welds are
// entered, none for the all-round weld.
void Weld_Field_Activity(const Geometry_Dialog& g) {
  if (g.arrangement == kAll_Round) {
    All_Weld_Fields(g, -1);
    Preset_Controls(g, -1);
  } else {
    Weld_Fields_By_Kind(g);
    Preset_Controls(g, 1);
  }
}

// Refresh after a kind, arrangement, profile or weld-field change.
void Refresh(Geometry_Dialog& g) {
  // 1.-2.
  Copy_Name(Profile_Name_Buffer, g.record->layout.name);
  double L[kWelds_27 + 1] = {};
  Compute_Available(g, L);
  memcpy(g.available, L, sizeof L);
  // 3. a new profile takes its available lengths; an all-round weld always runs along them
  if (g.arrangement == kAll_Round || g.new_profile != 0) {
    memcpy(g.weld_lw, L, sizeof L);
    if (g.arrangement != kAll_Round) g.new_profile = 0;
  }
  // 4.
  Limit_Weld_Lengths(g.kind, g.weld_lw, g.weld_lw);
  // 5.
  Weld_Field_Activity(g);
  // 6.
  Common_Tail(g);
}

// Opens the profile sheet of the dialog's kind on Profile_Name_Buffer. 1 confirmed.
int Open_Profile_Sheet(Geometry_Dialog& g, int new_profile) {
  Nachweis_Record_27* r = g.record;
  const char letter = Profile_Series_Letter;
  switch (g.kind) {
    case kKind_Tube_27: return Edit_Tube_Sheet(letter, Profile_Name_Buffer, "Profildaten", r, g.kind, &Rolled_Profile_Flag);
    case kKind_Flat_27:
      return Edit_Flat_Steel_Sheet(letter, Profile_Name_Buffer, "Profildaten", r, g.kind, &Rolled_Profile_Flag);
    case kKind_Round_27:
      return Edit_Round_Steel_Sheet(letter, Profile_Name_Buffer, "Profildaten", r, g.kind, &Rolled_Profile_Flag);
    default:
      return Edit_Profile_Sheet(letter, Profile_Name_Buffer, "Profildaten", r, g.kind, new_profile, &Rolled_Profile_Flag);
  }
}

// Kind change (also the first pass, which opens no profile sheet). Returns 0 when the profile
// sheet of the new kind was cancelled: the kind is back and nothing is redrawn.
int Change_Kind(Geometry_Dialog& g) {
  // 1.
  pxFgc_(_MENUE_CI);
  Store_Weld_Table(g);
  // 2. Refresh sets the final activity
  const bool single = g.arrangement == kSingle_Welds;
  Preset_Label(g, single ? 2 : 1);
  All_Weld_Fields(g, single ? -1 : 1);
  Preset_Controls(g, single ? -1 : 1);
  // 3.
  if (g.mode == kMode_Check) Activity(g.single_radio, 1);
  Activity(g.all_round_radio, 1);
  // 4.-5.
  const double preset = All_Round_Welds_Flag == 1 ? g.aw : g.preset;
  const char saved_letter = Profile_Series_Letter;
  Profile_Series_Letter = kKind_Starts[g.kind].letter;
  char letter = saved_letter;
  // 6. a newly chosen kind asks for its profile, starting from the kind's default name
  if (g.first_pass == 0) {
    char saved_name[sizeof Profile_Name_Buffer];
    Copy_Name(saved_name, Profile_Name_Buffer);
    snprintf(Profile_Name_Buffer, sizeof Profile_Name_Buffer, "%-16s", kKind_Starts[g.kind].name);
    g.new_profile = 1;
    if (Open_Profile_Sheet(g, 1) == 0) {
      Copy_Name(Profile_Name_Buffer, saved_name);
      g.kind = g.previous_kind;
      Activity(g.kind_list, 0);
      Activity(g.kind_list, 1);
      Profile_Series_Letter = saved_letter;
      // the fields the kind change made inactive can be edited again
      Weld_Field_Activity(g);
      return 0;
    }
    letter = Profile_Series_Letter;
    if (g.kind != kKind_Tube_27) Compute_Available(g, g.weld_lw);
    Preset_Weld_Thicknesses(g.kind + 1, preset, g.weld_aw, 1);
  }
  // 7.
  g.first_pass = 0;
  Profile_Series_Letter = letter;
  Preset_Weld_Thicknesses(g.kind + 1, preset, g.weld_aw, -1);
  // 8. round sections have only the all-round weld
  if (Round_Section(g.kind)) {
    Preset_Controls(g, -1);
    g.arrangement = kAll_Round;
    g.craters = kNo_Craters;
    Activity(g.all_round_field, 1);
    Activity(g.craters_radio, -1);
    Activity(g.no_craters_radio, 1);
    Activity(g.single_radio, -1);
    Activity(g.all_round_radio, 1);
  }
  // 9.
  g.previous_kind = g.kind;
  Refresh(g);
  return 1;
}

void Change_Arrangement(Geometry_Dialog& g) {
  // 1.
  if (g.mode == kMode_Check) Activity(g.single_radio, Round_Section(g.kind) ? -1 : 1);
  Activity(g.all_round_radio, 1);
  if (g.arrangement == kSingle_Welds) {
    // 2.
    All_Round_Welds_Flag = 0;
    Preset_Label(g, 2);
    Preset_Controls(g, 1);
    Activity(g.all_round_field, -1);
    Weld_Fields_By_Kind(g);
    g.craters = kCraters;
    Activity(g.craters_radio, 1);
  } else {
    // 3. the all-round weld's thickness goes into the single welds, then starts at 2 mm
    All_Round_Welds_Flag = 1;
    Preset_Label(g, 1);
    Compute_Available(g, g.weld_lw);
    Preset_Weld_Thicknesses(g.kind + 1, g.aw, g.weld_aw, 1);
    Preset_Controls(g, -1);
    g.aw = kAll_Round_Start;
    Activity(g.all_round_field, 1);
    All_Weld_Fields(g, -1);
    g.craters = kNo_Craters;
    Activity(g.craters_radio, -1);
  }
  // 4.
  Activity(g.no_craters_radio, 1);
  Refresh(g);
}

void Change_Mode(Geometry_Dialog& g) {
  if (g.mode == kMode_Design) {
    g.craters = kNo_Craters;
    g.arrangement = kAll_Round;
    Activity(g.craters_radio, -1);
    Activity(g.single_radio, -1);
    Activity(g.no_craters_radio, 1);
    Activity(g.all_round_radio, 1);
    Activity(g.all_round_field, 1);
    Preset_Controls(g, -1);
    All_Weld_Fields(g, -1);
  } else {
    const bool round = Round_Section(g.kind);
    g.arrangement = round ? kAll_Round : kSingle_Welds;
    g.craters = round ? kNo_Craters : kCraters;
    Preset_Controls(g, round ? -1 : 1);
    Activity(g.single_radio, round ? -1 : 1);
    Activity(g.craters_radio, round ? -1 : 1);
    Activity(g.all_round_field, round ? 1 : -1);
    Activity(g.all_round_radio, 1);
    Activity(g.no_craters_radio, 1);
    Weld_Fields_By_Kind(g);
  }
  Common_Tail(g);
}

void Preset(Geometry_Dialog& g) {
  // 1. the fields and the table's thicknesses
  Preset_Weld_Thicknesses(g.kind + 1, g.preset, g.weld_aw, 1);
  double table_aw[kWelds_27 + 1] = {};
  for (int k = 1; k <= kWelds_27; ++k) table_aw[k] = Weld_Table_Aw(k);
  Preset_Weld_Thicknesses(g.kind + 1, g.preset, table_aw, 1);
  for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Aw(k) = table_aw[k];
  Activate_Weld_Fields_By_Kind(g.aw_fields, g.kind);
  // 2.
  Change_Action_State_PS_(g.preset_button, 1);
  Change_Action_State_PS_(g.preset_button, 0);
  // 3.
  g.arrangement = kSingle_Welds;
  g.craters = kCraters;
  for (int handle : {g.single_radio, g.all_round_radio, g.craters_radio, g.no_craters_radio}) Activity(handle, 1);
  Activity(g.all_round_field, -1);
  // 4.
  memcpy(g.weld_lw, g.available, sizeof g.weld_lw);
  Compute_Available(g, g.weld_lw);
  Activate_Weld_Fields_By_Kind(g.lw_fields, g.kind);
}

// The all-round thickness was typed: it becomes the thickness of the single welds.
void All_Round_Thickness(Geometry_Dialog& g) {
  Preset_Weld_Thicknesses(g.kind + 1, g.aw, g.weld_aw, 1);
  Set_Weld_Fields_Activity(g.aw_fields, -1);
  if (g.aw > kAw_Too_Thick) {
    Show_Geometry_Status_27(g.x0 + 225, g.y0 + 60);
    Record_Geometry_Message(kMessage_Welds_Too_Thick);
  }
}

// Stores the dialog's values into the layout and checks them (Close, confirmed).
void Store_Confirmed_Layout(Geometry_Dialog& g) {
  Weld_Layout_Block& layout = g.record->layout;
  // 1.
  layout.profile_kind = g.kind;
  layout.rolled = Rolled_Profile_Flag;
  layout.calc_mode = g.mode;
  layout.weld_arrangement = g.arrangement;
  layout.end_craters = g.craters;
  layout.plate_thickness = static_cast<float>(g.plate);
  layout.aw_start = static_cast<float>(g.aw);
  // 2.-3. a weld without cross-section (a_w l_w below 0.01 mm²) is stored as absent
  double cut[kWelds_27 + 1] = {};
  Limit_Weld_Lengths(g.kind, g.weld_lw, cut);
  double sum_aw = 0.0, sum_lw = 0.0;
  int present = 0;
  for (int k = 1; k <= kWelds_27; ++k) {
    layout.aw[k] = static_cast<float>(g.weld_aw[k]);
    sum_aw += g.weld_aw[k];
    sum_lw += cut[k];
    if (g.weld_aw[k] * cut[k] >= 0.01) {
      ++present;
    } else {
      layout.aw[k] = 0.0f;
      layout.lw[k] = 0.0f;
    }
  }
  // 4.
  Weld_Check_Status = Weld_Check_Status_27{};
  // 5. each check that finds the layout unusable marks the input for the weld check; so does
  // the missing all-round thickness found on OK
  if (g.aw_missing != 0) Weld_Check_Status.input_error = 1;
  static const char kNo_Sections[] = "Achtung, alle Schweißnahtquerschnitte sind 0.\n Berechnung nicht möglich!";
  if (Round_Section(g.kind)) {
    if (g.mode == kMode_Check && g.aw < 0.01) {
      PrintMessage_(kNo_Sections);
      Weld_Check_Status.input_error = 1;
    }
  } else {
    if (g.mode == kMode_Check && sum_aw < 0.01) {
      PrintMessage_(kNo_Sections);
      Weld_Check_Status.input_error = 1;
    }
    if (g.mode == kMode_Check && sum_lw < 0.01) {
      PrintMessage_("Achtung, alle Schweißnahtlängen sind 0.\n Berechnung nicht möglich!");
      Weld_Check_Status.input_error = 1;
    }
    if (present < 2 && All_Round_Welds_Flag == 0) {
      PrintMessage_(
          "Achtung, kein tragfähiges Nahtbild vorhanden. \n Es müssen mindestens 2 Schweißnähte sinnvoll "
          "angeordnet werden!");
      Weld_Check_Status.input_error = 1;
    }
  }
  // 6.
  g.record->layout_saved = layout;
}

// Defines the sheet with its controls (Opening, step 3).
void Build_Sheet(Geometry_Dialog& g) {
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&Geometry_Dialog_Centre, 500, 455, "Schweißverbindungen", &x0, &y0, 40);
  g.base_x0 = g.x0 = x0;
  g.base_y0 = g.y0 = y0;
  g.x1 = x0 + 499;
  g.y1 = y0 + 454;
  auto text = [&](int x, int y, const char* t) { Draw_Funny_Text_to_PS_(x0 + x, y0 + y, t, 0x1000, 2); };
  text(125, 54, "Profiltyp:");
  text(13, 54, "Rechenmodus:");
  text(13, 124, "Plattendicke:");
  text(82, 145, "mm");
  text(13, 172, "Anordnung Schweißnähte:");
  text(115, 208, "aw");
  text(190, 208, "mm");
  text(13, 230, "Endkrater:");
  text(13, 287, "Schweißnahtabmessungen:");
  text(14, 302, "(alle Eingaben in mm)");
  Draw_Funny_Area_to_PS_(4, x0 + 220, y0 + 50, g.x1 - 11, g.y1 - 150, 0);

  // the preset: its thickness (labelled, so that the stream can name it apart from weld 4),
  // button and frame
  text(396, 330, "a\xCE\\w\xCEr");
  g.preset_field = Add_Float_to_PS_(x0 + 432, y0 + 316, 5, "%5.1f", 1, kEvent_Preset_Value, &g.preset);
  g.preset_button = Add_Single_Button_to_PS_(x0 + 413, y0 + 315, 1, kEvent_Preset, nullptr, &kPreset_Picture, 0);
  Change_Action_State_PS_(g.preset_button, 0);
  Reset_Button_Frame_(g.preset_button);
  Set_Comment_to_Button_PS_(g.preset_button, "Vorbelegung");
  Draw_Funny_Area_to_PS_(1, x0 + 413, y0 + 343, x0 + 489, y0 + 362, 0);
  Preset_Label(g, 2);

  // the layout starts from the saved one
  Nachweis_Record_27* r = g.record;
  r->layout = r->layout_saved;
  g.mode = r->layout.calc_mode == kMode_Design ? kMode_Design : kMode_Check;
  Add_Logical_Button_to_PS_(x0 + 13, y0 + 63, kEvent_Mode, &g.mode, "Bemessung", "Nachweis ");
  const int profile_button = Add_Single_Button_to_PS_(x0 + 130, y0 + 129, 1, kEvent_Profile, "Profil", nullptr, 0);
  g.kind_list = Add_Symbollist_to_PS_(x0 + 125, y0 + 63, 1, kEvent_Kind, 60, 52, 6, 51, 10, &g.kind);
  const int background = Nearest_Color_Index_(255, 251, 240);
  const int colours[kMasks_Per_Icon] = {0, _BLACK_CI, Nearest_Color_Index_(0, 128, 192), Nearest_Color_Index_(96, 96, 64)};
  for (int k = 0; k < kProfile_Kinds_27; ++k) {
    Fill_Symbollist_of_PS_(g.kind_list, 4, 2, kIcon_Width, kIcon_Height, kIcon_Row_Bytes, background,
                           Icon_Mask(k, kMask_Background));
    for (int m = kMask_Outline; m < kMasks_Per_Icon; ++m)
      Add_Colored_Mask_to_Symbollist_of_PS_(g.kind_list, k, colours[m], Icon_Mask(k, m));
  }

  g.grey = Nearest_Color_Index_(120, 120, 120);
  auto radio = [&](int x, int y, int event, int* variable, int value, const char* label) {
    const int handle = Add_Alternativ_Button_to_PS_(x0 + x, y0 + y, event, variable, value, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(handle, label, _BLACK_CI, g.grey);
    return handle;
  };
  g.single_radio = radio(14, 181, kEvent_Arrangement, &g.arrangement, kSingle_Welds, "Einzelnähte");
  g.all_round_radio = radio(14, 197, kEvent_Arrangement, &g.arrangement, kAll_Round, "umlaufend");
  if (g.mode == kMode_Design) Activity(g.single_radio, -1);
  g.all_round_field = Add_Float_to_PS_(x0 + 135, y0 + 195, 4, "%4.1f", 1, kEvent_All_Round, &g.aw);
  g.craters_radio = radio(14, 237, 3, &g.craters, kCraters, "vorhanden");
  g.no_craters_radio = radio(14, 253, 3, &g.craters, kNo_Craters, "nicht vorhanden");

  // the weld labels "aw1" .. "lw8" (the digit as an index)
  for (int k = 1; k <= kWelds_27; ++k) {
    const int column = (k - 1) % 4, block = (k - 1) / 4;
    char label[16];
    snprintf(label, sizeof label, "aw\xCE\\%d\xCEr", k);
    text(22 + 100 * column, 330 + 52 * block, label);
    snprintf(label, sizeof label, "lw\xCE\\%d\xCEr", k);
    text(23 + 100 * column, 356 + 52 * block, label);
  }
  Init_Drawing_Colours();
  Message_Button_Handle = Add_HTMLStyle_Button_to_PS_(x0 + 230, y0 + 58, x0 + 244, y0 + 76, kEvent_Messages, nullptr);
  Set_Comment_to_Button_PS_(profile_button, "Profildaten\neingeben");
  Set_Comment_to_Button_PS_(Message_Button_Handle, "Fehlermeldungen\nund Warnungen");

  Add_Float_to_PS_(x0 + 26, y0 + 131, 4, "%4.0f", 1, 5, &g.plate);
  Add_Single_Button_to_PS_(x0 + 13, g.y1 - 27, 1, kEvent_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x0 + 238, g.y1 - 27, "GEOEIN");
  Add_Single_Button_to_PS_(x0 + 459, g.y1 - 27, 1, kEvent_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  for (int k = 1; k <= kWelds_27; ++k) {
    const int x = x0 + 50 + 100 * ((k - 1) % 4), y = y0 + 316 + 52 * ((k - 1) / 4);
    g.aw_fields[k] = Add_Float_to_PS_(x, y, 5, "%5.1f", 1, kEvent_Weld_Aw, &g.weld_aw[k]);
    g.lw_fields[k] = Add_Float_to_PS_(x, y + 26, 5, "%5.1f", 1, kEvent_Weld_Lw, &g.weld_lw[k]);
  }
}

// Opening, steps 4 to 7.
void Open_Layout(Geometry_Dialog& g) {
  Weld_Layout_Block& layout = g.record->layout;
  // 4. kind, arrangement, craters and the profile of the layout; a value the file held
  // unchecked opens as the I section with single welds and end craters
  g.kind = layout.profile_kind >= 0 && layout.profile_kind < kProfile_Kinds_27 ? layout.profile_kind : kKind_I_27;
  g.previous_kind = g.kind;
  g.arrangement = layout.weld_arrangement == kAll_Round ? kAll_Round : kSingle_Welds;
  g.craters = layout.end_craters == kNo_Craters ? kNo_Craters : kCraters;
  Rolled_Profile_Flag = layout.rolled;
  Copy_Name(Profile_Name_Buffer, g.record->profile_name);
  snprintf(layout.name, sizeof layout.name, "%s", Profile_Name_Buffer);
  Profile_Dimensions = {layout.h, layout.r, layout.b, layout.tf, layout.tw};
  layout.layout_aux_1 = (layout.b - layout.tw - 2 * layout.r) / 2;
  layout.layout_aux_2 = g.kind == kKind_T_27 ? layout.h - layout.tf - layout.r : layout.h - 2 * layout.tf - 2 * layout.r;
  // 5.
  if (g.mode == kMode_Design) {
    Preset_Controls(g, -1);
    Activity(g.single_radio, -1);
    g.craters = kNo_Craters;
  }
  if (g.arrangement == kAll_Round) {
    Preset_Controls(g, -1);
    Activity(g.all_round_field, 1);
    Activity(g.craters_radio, -1);
    g.craters = kNo_Craters;
    All_Weld_Fields(g, -1);
  } else {
    Preset_Controls(g, 1);
    Activity(g.craters_radio, 1);
    Activity(g.no_craters_radio, 1);
    Activity(g.all_round_field, -1);
  }
  // 6.
  g.plate = layout.plate_thickness;
  g.aw = layout.aw_start;
  for (int k = 1; k <= kWelds_27; ++k) {
    g.weld_aw[k] = layout.aw[k];
    Weld_Table_Aw(k) = layout.aw[k];
    g.weld_lw[k] = layout.lw[k];
  }
  Clear_Extra_Angle_Lengths(g.kind, g.weld_lw);
  // 7.
  Compute_Available(g, g.available);
  msStCu_(g.x0 + 25, g.y0 + 437);
  Activate_Prop_Sheet_();
}

}  // namespace

int Edit_Geometry_27(Nachweis_Record_27* record) {
  Geometry_Dialog g{};
  g.record = record;
  // 1.-2. (a cancelled dialog also gives back the series letter and the profile dimensions it
  // found)
  g.preset = kPreset_Thickness;
  g.first_pass = 1;
  memcpy(Saved_Profile_Input.bytes, reinterpret_cast<const unsigned char*>(record) + kProfile_Input_Begin_27,
         kProfile_Input_Size_27);
  const char letter_at_opening = Profile_Series_Letter;
  const Profile_Dimensions_27 dimensions_at_opening = Profile_Dimensions;
  // 3.-7.
  Build_Sheet(g);
  Open_Layout(g);

  // the event loop; the first pass is a kind change without a profile sheet
  for (;;) {
    Show_Geometry_Status_27(g.x0 + 225, g.y0 + 60);
    const int event = g.first_pass != 0 ? kEvent_Kind : Edit_Prop_Sheet_();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    g.x0 = g.base_x0 + dx;
    g.y0 = g.base_y0 + dy;
    g.x1 = g.x0 + 499;
    g.y1 = g.y0 + 454;
    if (event == kEvent_Ok || event == kEvent_Cancel) {
      if (event == kEvent_Ok) {
        g.confirmed = 1;
        if (g.mode == kMode_Check && g.arrangement == kAll_Round && g.aw < 0.001) {
          PrintMessage_("Schweißnahtdicke  aw muß > 0 mm sein!");
          g.aw_missing = 1;
        }
      }
      break;
    }
    switch (event) {
      case kEvent_Kind: Change_Kind(g); break;
      case kEvent_Arrangement: Change_Arrangement(g); break;
      case kEvent_All_Round: All_Round_Thickness(g); break;
      case kEvent_Mode: Change_Mode(g); break;
      case kEvent_Profile:
        Open_Profile_Sheet(g, 0);
        g.new_profile = 1;
        Refresh(g);
        break;
      case kEvent_Messages:
        Show_Input_Messages_Window();
        Draw_Preview(g);
        break;
      case kEvent_Weld_Aw:
      case kEvent_Weld_Lw: Refresh(g); break;
      case kEvent_Preset:
        if (g.mode != kMode_Check) break;
        Preset(g);
        Common_Tail(g);
        break;
      default: break;  // craters, plate and preset thickness stay in their fields
    }
  }

  // Close
  Undefine_Placed_Sheet(&Geometry_Dialog_Centre);
  Message_Button_Handle = -1;
  if (g.confirmed == 0) {
    // Everything the dialog wrote goes back: the profile input, the working layout (which the
    // weld check reads beside the saved one the data page prints), the lengths of the table and
    // the all-round flag; the caller restores the table's thicknesses and the rolled flag.
    memcpy(reinterpret_cast<unsigned char*>(record) + kProfile_Input_Begin_27, Saved_Profile_Input.bytes,
           kProfile_Input_Size_27);
    record->layout = record->layout_saved;
    for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Lw(k) = record->layout_saved.lw[k];
    All_Round_Welds_Flag = record->layout_saved.weld_arrangement == kAll_Round ? 1 : 0;
    Profile_Series_Letter = letter_at_opening;
    Profile_Dimensions = dimensions_at_opening;
    return 0;
  }
  Store_Confirmed_Layout(g);
  return 1;
}
