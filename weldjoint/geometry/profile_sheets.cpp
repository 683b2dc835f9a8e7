#include "weldjoint/geometry/profile_sheets.h"

#include <stdio.h>
#include <string.h>

#include "common/dialogs/sheet_place.h"
#include "common/support/text_file_utilities.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/geometry/profile_loading.h"

namespace {

constexpr int kNameLength = 16;  // characters of the profile name field
constexpr int kSheetStyle = 17;
constexpr int kDialogFont = 0x1000;

// Events of the sheets.
constexpr int kEventRadio = 1;
constexpr int kEventName = 3;
constexpr int kEventManager = 4;
constexpr int kEventOk = 10;
constexpr int kEventCancel = 11;

// Radio values: the section given by its dimensions, or rolled from the database.
constexpr int kByDimensions = 1;
constexpr int kRolled = 2;

// The pictures of the profile kinds 0..7.
constexpr const char* kKindPictures[kProfile_Kinds_27] = {
    "profil_I.bmp", "profil_M.bmp", "PROFIL_U.BMP", "profil_T.bmp",
    "profil_L.bmp", "profil_O.bmp", "profil_FE.bmp", "profil_RE.bmp"};

// Each sheet keeps its own place for the whole run.
Sheet_Place g_profile_place;
Sheet_Place g_tube_place;
Sheet_Place g_flat_place;
Sheet_Place g_round_place;

char g_trimmed[kTrim_Blanks_Limit + 1];

// What one sheet of 250 x 281 pixels shows: the two radio texts, the x of the labels, units and
// fields, and per row from the top its label and which of h (0), b (1), t (2), s (3) it edits
// (a null label and -1 for a row the sheet does not have).
struct Sheet_Look {
  const char* rolled_text;
  const char* dimensions_text;
  int label_x, unit_x, field_x;
  const char* labels[4];
  int rows[4];  // which of h, b, t, s stands in the sheet's rows 0.. (-1: none)
};

// The values and controls of an open sheet. Values in mm.
struct Sheet_State {
  double h, b, t, s, c;
  int radio;
  char name[kNameLength + 1];
  char accepted[kNameLength + 1];  // the name last shown with its database values
  int kind;
  bool steel_bar;  // flat or round steel: never rolled
  int bar_activity[4];  // activity of h, b, t, s of a steel bar
  int rolled_button, dimensions_button, name_field, manager_button;
  int fields[4];   // h, b, t, s (0: not in the sheet)
};

double* Value_Of(Sheet_State* state, int which) {
  switch (which) {
    case 0: return &state->h;
    case 1: return &state->b;
    case 2: return &state->t;
    default: return &state->s;
  }
}

void Set_Fields(const Sheet_State& state, int h, int b, int t, int s) {
  const int activity[4] = {h, b, t, s};
  for (int i = 0; i < 4; ++i)
    if (state.fields[i] > 0) Change_Activity_PS_(state.fields[i], activity[i]);
}

// Activity of the controls for the radio value: rolled makes the name and the manager button
// editable and shows the database values; by dimensions makes the four fields editable. A flat
// or round steel bar is never rolled: only its h and t can be edited.
void Apply_Activity(Sheet_State* state) {
  Change_Activity_PS_(state->name_field, -1);
  Change_Activity_PS_(state->manager_button, -1);
  Set_Fields(*state, -2, -2, -2, -2);
  if (state->steel_bar) {
    state->radio = kByDimensions;
    Change_Activity_PS_(state->rolled_button, -1);
    Set_Fields(*state, state->bar_activity[0], state->bar_activity[1], state->bar_activity[2], state->bar_activity[3]);
  } else if (state->radio == kRolled) {
    Change_Activity_PS_(state->name_field, 1);
    Change_Activity_PS_(state->manager_button, 1);
  } else {
    Set_Fields(*state, 1, 1, 1, 1);
  }
}

// Reads the sheet's name from the database. Accepted: the name in its search form, the values
// of the section and the fields shown but not editable. Refused (the box tells why): the name and
// the values stay as they were before.
bool Load_Into(Sheet_State* state, char letter, bool from_manager) {
  double value_32 = 0.0, value_33 = 0.0;
  const int loaded = from_manager ? Choose_Profile_From_Manager(letter, state->name, &state->h, &state->b, &state->t,
                                                                &state->s, &state->c, &value_32, &value_33)
                                  : Load_Profile_By_Type(letter, state->name, &state->h, &state->b, &state->t, &state->s,
                                                         &state->c, &value_32, &value_33);
  if (loaded == 0) {
    memcpy(state->name, state->accepted, sizeof state->name);
    return false;
  }
  memcpy(state->accepted, state->name, sizeof state->name);
  Change_Activity_PS_(state->name_field, 1);
  Set_Fields(*state, -2, -2, -2, -2);
  return true;
}

// The second profile name: the plate girder's height, or the rolled name without its blanks.
void Write_Second_Name(Nachweis_Record_27* record, const Sheet_State& state) {
  if (state.radio == kByDimensions)
    snprintf(record->profile_name_2, sizeof record->profile_name_2, "BT (h=%.0f)", state.h);
  else
    snprintf(record->profile_name_2, sizeof record->profile_name_2, "%s", Trim_Blanks(state.name));
}

// The name and the derived widths that every sheet writes on OK: flag, both names, dim_r,
// the layout's name and its two auxiliary values (the T section has one flange).
void Write_Common(Nachweis_Record_27* record, const Sheet_State& state, int* rolled_flag) {
  *rolled_flag = state.radio - 1;
  snprintf(record->profile_name, sizeof record->profile_name, "%s", state.name);
  Write_Second_Name(record, state);
  const double r = state.radio == kRolled ? state.c : 0.0;
  record->dim_r = r;
  snprintf(record->layout.name, sizeof record->layout.name, "%s", state.name);
  record->layout.layout_aux_1 = static_cast<float>((state.b - state.s - 2.0 * state.c) / 2.0);
  record->layout.layout_aux_2 = static_cast<float>(state.kind == kKind_T_27 ? state.h - state.t - state.c
                                                                             : state.h - 2.0 * state.t - 2.0 * state.c);
}

// Builds the sheet of 250 x 281 pixels with its radio buttons, name field, manager button and
// dimension fields, runs it until OK or cancel and removes it. Returns 1 after OK.
// A section given by its dimensions needs every dimension its sheet shows above 0: the weld
// lengths and the section values follow from them (a negative flange thickness would make the
// web longer than the section is high). OK with another value shows the message and keeps the
// sheet open; a rolled section takes its values from the database.
bool Dimensions_Refused(const Sheet_Look& look, Sheet_State* state) {
  if (state->radio != kByDimensions) return false;
  for (int row = 0; row < 4; ++row) {
    if (look.rows[row] < 0 || *Value_Of(state, look.rows[row]) > 0.0) continue;
    PrintMessage_(kProfile_Dimensions_Message_27);
    return true;
  }
  return false;
}

int Run_Sheet(Sheet_Place* place, const Sheet_Look& look, char letter, const char* title, Sheet_State* state) {
  // 1. sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(place, 250, 281, title, &x0, &y0, kSheetStyle);
  // 2. labels
  for (int row = 0; row < 4; ++row) {
    if (look.labels[row] == nullptr) continue;
    const int y = 149 + 25 * row;
    Draw_Funny_Text_to_PS_(x0 + look.label_x, y0 + y, look.labels[row], kDialogFont, 2);
    Draw_Funny_Text_to_PS_(x0 + look.unit_x, y0 + y, "mm", kDialogFont, 2);
  }
  // 5. picture of the kind, 6. the separating line
  Draw_Prop_Sheet_Box_(x0 + 140, y0 + 136, x0 + 234, y0 + 233);
  pxDrawPartialTransparentDIB_(kKindPictures[state->kind], x0 + 141, y0 + 137, x0 + 233, y0 + 232, 201, 192, 192, 192);
  Draw_Funny_Line_to_PS_(x0 + 9, y0 + 98, x0 + 239, y0 + 98, 1);
  // 7. controls
  const int black = _BLACK_CI, grey = Nearest_Color_Index_(110, 110, 110);
  state->rolled_button = Add_Alternativ_Button_to_PS_(x0 + 11, y0 + 44, kEventRadio, &state->radio, kRolled, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(state->rolled_button, look.rolled_text, black, grey);
  state->dimensions_button =
      Add_Alternativ_Button_to_PS_(x0 + 11, y0 + 114, kEventRadio, &state->radio, kByDimensions, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(state->dimensions_button, look.dimensions_text, black, grey);
  state->name_field = Add_Text_to_PS_(x0 + 29, y0 + 64, kNameLength, kEventName, state->name);
  state->manager_button = Add_Single_Button_to_PS_(x0 + 179, y0 + 63, 1, kEventManager, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS_(state->manager_button, "Profil im\nHVR-Profilmanager\nsuchen");
  for (int row = 0; row < 4; ++row) {
    if (look.rows[row] < 0) continue;
    state->fields[look.rows[row]] = Add_Float_to_PS_(x0 + look.field_x, y0 + 136 + 25 * row, 6, "%6.1f", -2, 0,
                                                     Value_Of(state, look.rows[row]));
  }
  Add_Single_Button_to_PS_(x0 + 12, y0 + 252, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x0 + 212, y0 + 252, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x0 + 112, y0 + 252, "PROFIL");
  // 8. activity, 9. shown
  Apply_Activity(state);
  msStCu_(x0 + 20, y0 + 260);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
  // events until OK or cancel
  int confirmed = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet_()) {
      case kEventName: Load_Into(state, letter, false); break;
      case kEventManager: Load_Into(state, letter, true); break;
      case kEventRadio:
        if (state->steel_bar && state->radio == kRolled && state->kind == kKind_Flat_27)
          state->h = state->b = state->t = state->s = 7.0;
        Apply_Activity(state);
        if (!state->steel_bar && state->radio == kRolled) Load_Into(state, letter, false);
        break;
      case kEventOk:
        if (Dimensions_Refused(look, state)) break;
        confirmed = 1;
        open = false;
        break;
      case kEventCancel: open = false; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(place);
  return confirmed;
}

// The opening values of a rolled sheet: read from the database; a name that cannot be read
// leaves the layout's values shown.
void Open_Rolled(Sheet_State* state, char letter) {
  if (state->radio != kRolled) return;
  double value_32 = 0.0, value_33 = 0.0;
  Load_Profile_By_Type(letter, state->name, &state->h, &state->b, &state->t, &state->s, &state->c, &value_32,
                       &value_33);
  memcpy(state->accepted, state->name, sizeof state->name);
}

// A sheet's opening state: the name, the kind and the radio value, and the layout's dimensions.
void Start_State(Sheet_State* state, const char* name, int kind, int radio, const Weld_Layout_Block& layout) {
  *state = Sheet_State{};
  state->kind = kind >= 0 && kind < kProfile_Kinds_27 ? kind : kKind_I_27;
  state->steel_bar = state->kind == kKind_Flat_27 || state->kind == kKind_Round_27;
  const int bar_activity[4] = {1, -1, 1, -1};
  memcpy(state->bar_activity, bar_activity, sizeof bar_activity);
  state->radio = radio;
  snprintf(state->name, sizeof state->name, "%s", name != nullptr ? name : "");
  memcpy(state->accepted, state->name, sizeof state->name);
  state->h = layout.h;
  state->b = layout.b;
  state->t = layout.tf;
  state->s = layout.tw;
}

// The four dimensions as the I and the round steel sheets store them.
void Write_Dimensions(Nachweis_Record_27* record, const Sheet_State& state) {
  record->dim_h = state.h;
  record->dim_b = state.b;
  record->dim_tf = state.t;
  record->dim_tw = state.s;
}

}  // namespace

char* Trim_Blanks(const char* text) { return Trim_Text_Into(g_trimmed, kTrim_Blanks_Limit, text); }

int Edit_Profile_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                       int new_profile, int* rolled_flag) {
  // 3. radio value and name
  const bool steel_bar = kind == kKind_Flat_27 || kind == kKind_Round_27;
  int radio = *rolled_flag + 1;
  if (steel_bar) radio = kByDimensions;
  if (new_profile == 1) radio = kRolled;
  if (radio != kRolled) radio = kByDimensions;
  // 4. values: the layout's, with an unset flange width or thickness of a plate girder taken from
  // its height or web; then a rolled section from the database
  const Weld_Layout_Block& layout = record->layout;
  Sheet_State state;
  Start_State(&state, name, kind, radio, layout);
  if (state.kind == kKind_I_27 || state.kind == kKind_T_27 || state.kind == kKind_Angle_27) {
    if (state.b == 0.0) state.b = state.h;
    if (state.t == 0.0) state.t = state.s;
  }
  if (state.kind == kKind_Flat_27) state.b = state.t = 0.0;
  state.c = radio == kRolled ? layout.r : 0.7 * state.s;
  if (state.kind != kKind_Flat_27) Open_Rolled(&state, letter);

  static const Sheet_Look look = {"Walzprofil", "Blechprofil", 28, 114, 44, {"h", "b", "t", "s"}, {0, 1, 2, 3}};
  if (Run_Sheet(&g_profile_place, look, letter, title, &state) == 0) return 0;

  // on OK
  Write_Common(record, state, rolled_flag);
  Write_Dimensions(record, state);
  const double r = record->dim_r;
  Profile_Dimensions = {state.h, r, state.b, state.t, state.s};
  memcpy(name, state.name, sizeof state.name);
  return 1;
}

int Edit_Tube_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                    int* rolled_flag) {
  (void)kind;
  const int radio = *rolled_flag + 1 == kRolled ? kRolled : kByDimensions;
  // a tube is as wide as it is high and has one wall thickness
  const Weld_Layout_Block& layout = record->layout;
  Sheet_State state;
  Start_State(&state, name, kKind_Tube_27, radio, layout);
  state.b = layout.h;
  state.t = state.s = layout.tw;
  state.c = radio == kRolled ? layout.r : 0.7 * state.t;
  Open_Rolled(&state, letter);

  static const Sheet_Look look = {"Walzprofil", "Allg. Rohrprofil", 25, 111, 41, {"d", "t", nullptr, nullptr}, {0, 2, -1, -1}};
  if (Run_Sheet(&g_tube_place, look, letter, title, &state) == 0) return 0;

  state.b = state.h;
  state.s = state.t;
  Write_Common(record, state, rolled_flag);
  record->dim_h = state.h;
  record->dim_tw = state.t;
  record->layout.h = static_cast<float>(state.h);
  record->layout.tw = static_cast<float>(state.t);
  record->layout.r = static_cast<float>(record->dim_r);
  memcpy(name, state.name, sizeof state.name);
  return 1;
}

int Edit_Flat_Steel_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                          int* rolled_flag) {
  (void)kind;
  Sheet_State state;
  Start_State(&state, name, kKind_Flat_27, kByDimensions, record->layout);
  state.bar_activity[3] = 1;  // the thickness stands in the s field here
  // the thickness s is the one the layout keeps as tf; a bar has no flange
  state.s = record->layout.tf;
  state.b = state.t = 0.0;
  state.c = 0.7 * state.s;

  static const Sheet_Look look = {"Walzprofil", "Blechprofil", 28, 114, 44, {"h", "s", nullptr, nullptr}, {0, 3, -1, -1}};
  if (Run_Sheet(&g_flat_place, look, letter, title, &state) == 0) return 0;

  Write_Common(record, state, rolled_flag);
  record->dim_h = state.h;
  record->dim_tf = state.s;
  Profile_Dimensions.h = state.h;
  Profile_Dimensions.tf = state.s;
  Profile_Dimensions.r = 0.0;
  memcpy(name, state.name, sizeof state.name);
  return 1;
}

int Edit_Round_Steel_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record,
                           int kind, int* rolled_flag) {
  (void)kind;
  (void)letter;
  Sheet_State state;
  Start_State(&state, name, kKind_Round_27, kByDimensions, record->layout);
  state.c = 0.7 * state.s;

  // 1.-2. sheet of 250 x 190 pixels with its labels and picture
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_round_place, 250, 190, title, &x0, &y0, kSheetStyle);
  Draw_Funny_Text_to_PS_(x0 + 20, y0 + 55, "Rundstahl", kDialogFont, 2);
  Draw_Funny_Text_to_PS_(x0 + 20, y0 + 95, "d", kDialogFont, 2);
  Draw_Funny_Text_to_PS_(x0 + 106, y0 + 95, "mm", kDialogFont, 2);
  Draw_Prop_Sheet_Box_(x0 + 140, y0 + 45, x0 + 234, y0 + 142);
  pxDrawPartialTransparentDIB_(kKindPictures[kKind_Round_27], x0 + 141, y0 + 46, x0 + 233, y0 + 141, 201, 192, 192, 192);
  // 7. the diameter and the buttons
  Add_Float_to_PS_(x0 + 33, y0 + 81, 6, "%5.1f", 1, 0, &state.h);
  Add_Single_Button_to_PS_(x0 + 12, y0 + 161, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x0 + 212, y0 + 161, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x0 + 112, y0 + 161, "PROFIL");
  msStCu_(x0 + 20, y0 + 200);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
  static const Sheet_Look diameter = {nullptr, nullptr, 0, 0, 0, {"d", nullptr, nullptr, nullptr}, {0, -1, -1, -1}};
  int event = 0;
  do {
    event = Edit_Prop_Sheet_();
  } while (event != kEventCancel && (event != kEventOk || Dimensions_Refused(diameter, &state)));
  Undefine_Placed_Sheet(&g_round_place);
  if (event != kEventOk) return 0;

  Write_Common(record, state, rolled_flag);
  Write_Dimensions(record, state);
  record->layout.h = static_cast<float>(state.h);
  record->layout.b = static_cast<float>(state.b);
  record->layout.tf = static_cast<float>(state.t);
  record->layout.tw = static_cast<float>(state.s);
  memcpy(name, state.name, sizeof state.name);
  return 1;
}
