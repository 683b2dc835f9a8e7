// The system sheet of the crane runway girder and its two sub-sheets, girder section and rail,
// with the call of the profile manager.
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "common/dialogs/sheet_place.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "cranebeam/record/crane_record.h"
#include "cranebeam/sheets/crane_sheets.h"
#include "cranebeam/sheets/sheet_pictures.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// --- the system sheet -----------------------------------------------------------------------

constexpr int kSystemCancel = 2;
// Event ids are unique only within one sheet; 10, 11 and 12 come back with other meanings in the
// sub-sheets, which run their own event loops.
constexpr int kSystemOk = 3;
constexpr int kSystemSection = 10;
constexpr int kSystemRail = 11;
constexpr int kSystemBuckling = 12;

// Upper limit that Panel_Count applies; the table itself accepts larger entries and they are cut
// on storing.
constexpr int kMaxPanels = 10;
constexpr double kNewSpanLength = 3.0;  // m
constexpr double kNewPanelCount = 1.0;

// One remembered place per sheet, passed to both the define and the undefine call. They are static
// so that the position outlives the single dialog call.
Sheet_Place g_system_place;
Sheet_Place g_section_place;
Sheet_Place g_rail_place;

// The system sheet's copies of everything it and its sub-sheets edit.
struct System_Copy {
  // 16 characters and the terminator, the size Take_Girder_Name writes in one piece.
  char name[17];
  int section_type;
  // Kept as double because the input fields edit doubles; Store_System narrows them to the
  // record's float.
  double b1, t1, b2, t2, b3, t3;  // mm
  int rail_type, rail_form_a, rail_form_f;
  double bar_width, bar_height;  // mm
  int support_start, support_end, warping_restraint;
  double i0;
  int factor_1, factor_2;
  int rows;
  double span[kMaxSpans_32];    // m
  double panels[kMaxSpans_32];  // as typed
  int buckling_check;
  int buckling_output;
};

// Takes everything the sheets can change out of the record in one step, so cancelling needs no
// undo: the copy is simply dropped.
System_Copy Copy_Of(const Nachweis_Record_32& r) {
  System_Copy c{};
  // The last byte is overwritten with the terminator, so the copy is a proper string even if the
  // record's name field is filled to the end.
  memcpy(c.name, r.girder_name, sizeof c.name);
  c.name[sizeof c.name - 1] = '\0';
  c.section_type = r.section_type;
  c.b1 = r.plate_b1;
  c.t1 = r.plate_t1;
  c.b2 = r.plate_b2;
  c.t2 = r.plate_t2;
  c.b3 = r.plate_b3;
  c.t3 = r.plate_t3;
  c.rail_type = r.rail_type;
  c.rail_form_a = r.rail_form_a;
  c.rail_form_f = r.rail_form_f;
  c.bar_width = r.rail_bar_width;
  c.bar_height = r.rail_bar_height;
  c.support_start = r.support_start;
  c.support_end = r.support_end;
  c.warping_restraint = r.warping_restraint;
  c.i0 = r.imperfection_i0;
  c.factor_1 = r.imperfection_factor_1;
  c.factor_2 = r.imperfection_factor_2;
  // The count is limited before it is used as a bound: -1 becomes 0, and a value above
  // kMaxSpans_32 becomes kMaxSpans_32, so neither the loop below nor the table runs past the
  // arrays.
  c.rows = r.span_count < 0 ? 0 : (r.span_count > kMaxSpans_32 ? kMaxSpans_32 : r.span_count);
  // Rows beyond the stored spans get the same 3.0 m and 1 panel that the table columns are given
  // as defaults, so no element of the arrays is left at 0.
  for (int i = 0; i < kMaxSpans_32; ++i) {
    c.span[i] = i < c.rows ? r.span_length[i] : kNewSpanLength;
    c.panels[i] = i < c.rows ? r.buckling_panels[i] : kNewPanelCount;
  }
  c.buckling_check = r.buckling_check != 0 ? 1 : 0;
  c.buckling_output = r.buckling_output;
  return c;
}

// A typed panel count as the record keeps it: + 0.1, truncated, within 0..10.
int Panel_Count(double typed) {
  // The 0.1 absorbs small rounding errors of a typed whole number: 2.9999 gives 3.0999 and thus 3,
  // while 2.5 gives 2.6 and thus 2.
  const double v = typed + 0.1;
  // Both limits are tested on the double, before the cast, because converting a NaN or an
  // out-of-range value to int is undefined. -3 and NaN give 0, 12 gives 10.
  if (!(v > 0.0)) return 0;
  return v >= kMaxPanels ? kMaxPanels : static_cast<int>(v);
}

// Stores the confirmed copies: the spans of positive length in table order, the system, then
// the imperfection and buckling settings.
void Store_System(const System_Copy& c, Nachweis_Record_32* r) {
  // Spans are packed to the front: rows of 6.0, 0 and 5.0 m give n = 2 with lengths 6.0 and 5.0.
  // The panel count moves along with its length, so both arrays must use the same index n.
  double lengths[kMaxSpans_32] = {};
  int panels[kMaxSpans_32] = {};
  int n = 0;
  for (int i = 0; i < c.rows && i < kMaxSpans_32; ++i) {
    // Also skips a NaN, which a test for <= 0 would let through.
    if (!(c.span[i] > 0.0)) continue;
    lengths[n] = c.span[i];
    panels[n] = Panel_Count(c.panels[i]);
    ++n;
  }
  // Takes n, the number of packed spans, not c.rows. The imperfection and buckling settings are
  // not among its arguments and are therefore assigned separately afterwards.
  Set_System_32(r, c.name, n, c.section_type, c.support_start, c.support_end, lengths, panels,
                static_cast<float>(c.b1), static_cast<float>(c.t1), static_cast<float>(c.b2),
                static_cast<float>(c.t2), static_cast<float>(c.b3), static_cast<float>(c.t3),
                c.rail_type, c.rail_form_a, c.rail_form_f, static_cast<float>(c.bar_width),
                static_cast<float>(c.bar_height), c.warping_restraint);
  r->imperfection_i0 = static_cast<float>(c.i0);
  r->buckling_check = c.buckling_check;
  r->buckling_output = c.buckling_output;
  r->imperfection_factor_1 = c.factor_1;
  r->imperfection_factor_2 = c.factor_2;
  // Set on every confirmed sheet, even when no value differs from before; nothing compares old and
  // new values.
  r->recalc_needed = 1;
}

// The sheet keeps the address in index and writes the selected row there, so the variable has to
// live until the sheet is undefined. entries must hold at least count texts.
int Add_List(int x, int y, int id, int width, int* index, const char* const* entries, int count) {
  const int list = Add_Stringlist_to_PS_(x, y, 1, id, width, count, count, index);
  for (int k = 0; k < count; ++k) Fill_Stringlist_of_PS_(list, _BLACK_CI, entries[k]);
  return list;
}

// A label whose base line sits on the row of the element at y.
void Row_Label(int x, int y, const char* text) { Draw_Funny_Text_to_PS_(x, y + 13, text, 0, 2); }

// --- the girder-section sheet ---------------------------------------------------------------

constexpr int kSectionCancel = 2;
constexpr int kSectionOk = 3;
// Shared by both radio buttons of the section sheet, so either one reports the same event and the
// new kind is read from the variable.
constexpr int kSectionKind = 10;
constexpr int kSectionName = 11;
constexpr int kSectionManager = 12;
constexpr int kSectionWidth = 460, kSectionHeight = 330;

constexpr char kOnlyDoubleT[] = "Es sind nur\nH-, I-, D- und W-Profile\nzugelassen.";

// A profile name the girder may take: the families with two flanges and a web.
bool Girder_Family(const char* name) {
  // Only the first character counts, and only as a capital: "IPE 300" passes, "ipe 300" does not.
  // An empty name fails as well, since its first character is the terminator.
  const char first = name[0];
  return first == 'D' || first == 'H' || first == 'I' || first == 'W';
}

// Takes `candidate` as the girder's name when its family fits (padded or cut to 16 characters
// into name[17]); otherwise shows the message and leaves name. True when taken.
bool Take_Girder_Name(const char* candidate, char* name) {
  if (!Girder_Family(candidate)) {
    GetHVRMessage_(1, 0);
    PrintMessage_(kOnlyDoubleT);
    return false;
  }
  // The name is padded in a local buffer and then copied whole, so name receives all 17 bytes,
  // terminator included, or is left alone.
  char padded[kProfileNameLength + 1];
  Pad_Name_16(padded, candidate);
  memcpy(name, padded, sizeof padded);
  return true;
}

// The pictures of the two kinds and the section sketch in its frame, drawn again when the kind
// changes. Returns the handle that takes them back off the screen.
int Draw_Section_Pictures(int x1, int y1) {
  // The whole sheet area is saved before anything is painted, because the pictures are drawn
  // directly on the screen. The caller has to give the returned handle back to
  // Restore_Screen_Rectangle_.
  const int under = Save_Screen_Rectangle_(x1, y1, x1 + kSectionWidth, y1 + kSectionHeight);
  Draw_Sheet_Picture(kRolled_Section_Picture, x1 + 180, y1 + 40);
  Draw_Sheet_Picture(kWelded_Section_Picture, x1 + 230, y1 + 135);
  const int colours[7] = {-1, _DGREY_CI, _DGREY_CI, Nearest_Color_Index_(128, 128, 160), _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_("TRMKQ001.RPC", x1 + 290, y1 + 60);
  return under;
}

// --- the rail sheet -------------------------------------------------------------------------

constexpr int kRailCancel = 2;
constexpr int kRailOk = 3;
constexpr int kRailKind = 10;

constexpr char kNegativeBar[] = "Die Breite und Höhe der Schiene\ndarf nicht negativ sein !!!";

}  // namespace

int Request_Profile_Manager_32(char* name) {
  // 1. the screen kept for the manager, and the box while it loads
  Save_Server_State_();
  Init_Message_();
  Fill_Message_(" ");
  Fill_Message_("      Der Profilmanager");
  Fill_Message_("      wird geladen     ");
  Fill_Message_(" ");
  Set_Message_Symbol_(4);
  Show_Message_();

  // 2. the manager with the argument vector {EXEC/PROFILE, "TRANSFER"}, waited for
  char answer_path[512];
  // Without a usable path the later steps skip both the unlink and the reading; length then stays
  // 0 and the request ends with 1.
  const bool have_temp = Join_Path(answer_path, sizeof answer_path,
                                   Environment_Folder(g_frame.temp_folder, "TEMP"),
                                   kProfileAnswerFileName);
  if (have_temp) unlink(answer_path);  // an earlier answer is none for this request
  Exit_Number_Storage_();
  // Writes out all buffered output streams before control passes to another process, so no pending
  // text is held back or mixed up with its output.
  fflush(nullptr);
  // The result is only remembered here, so that the screen state is restored and the message box
  // closed whichever way the manager ended.
  const bool ended_by_itself = Wait_For_Profile_Transfer(nullptr);
  Restore_Server_State_();
  Reset_Screen_Care_Intervall_();

  // 3.-4. the first word of the answer file, bounded and cut to the name
  char word[kProfileNameLength + 1];
  const size_t length = have_temp ? Read_Profile_Answer(answer_path, word, sizeof word) : 0;
  Quit_Message_();
  // A word that was read still does not count when the manager did not end by itself. name is
  // written only after this test, so on a return of 1 it holds what it held before.
  if (!ended_by_itself || length == 0) return 1;
  Pad_Name_16(name, word);
  return 0;
}

int Edit_Girder_Section_32(char* name, int* section_type, double* b1, double* t1, double* b2,
                           double* t2, double* b3, double* t3) {
  // Any stored type other than welded is treated as rolled, so one of the two radio buttons is
  // selected from the start, and OK stores one of these two types.
  int kind = *section_type == kSectionWelded_32 ? kSectionWelded_32 : kSectionRolled_32;
  char typed[kProfileNameLength + 1];
  // The text field edits this buffer and not name, so a half-typed or refused name cannot reach
  // the caller.
  snprintf(typed, sizeof typed, "%s", name);
  // top to bottom b1, b2, b3, t1, t2, t3
  double sizes[6] = {*b1, *b2, *b3, *t1, *t2, *t3};
  // The fields run b1, b2, b3, t1, t2, t3, whereas the parameters alternate b1, t1, b2, t2.
  // Labels, sizes and the assignments in step 4 must keep the same index: sizes[3] is t1.
  static constexpr const char* kSizeLabels[6] = {"b1", "b2", "b3", "t1", "t2", "t3"};

  // 1. the sheet
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_section_place, kSectionWidth, kSectionHeight, "Querschnitt", &x1, &y1);
  const int rolled = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 45, kSectionKind, &kind, kSectionRolled_32,
                                                  &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, "PROFIL", _BLACK_CI, _DGREY_CI);
  Row_Label(x1 + 20, y1 + 75, "Name");
  const int name_field = Add_Text_to_PS_(x1 + 70, y1 + 75, kProfileNameLength, kSectionName, typed);
  const int manager = Add_Single_Button_to_PS_(x1 + 70, y1 + 102, 1, kSectionManager, "Profilmanager", nullptr, 0);

  const int welded = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 140, kSectionKind, &kind, kSectionWelded_32,
                                                  &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(welded, "TYPISIERTE QUERSCHNITTE", _BLACK_CI, _DGREY_CI);
  int size_fields[6];
  for (int k = 0; k < 6; ++k) {
    // Rows are 22 pixels apart: b1 sits at 170 and t3 at 170 + 22 * 5 = 280, just above the
    // buttons at 295. A seventh row would run into them.
    const int y = y1 + 170 + 22 * k;
    Row_Label(x1 + 40, y, kSizeLabels[k]);
    size_fields[k] = Add_Float_to_PS_(x1 + 70, y, 6, "%6.1f", 1, 0, &sizes[k]);
    Draw_Funny_Text_to_PS_(x1 + 130, y + 13, "mm", 0, 2);
  }
  // The frame around the sketch that Draw_Section_Pictures paints at x1 + 290, y1 + 60; the two
  // positions have to be moved together.
  Draw_Prop_Sheet_Box_(x1 + 280, y1 + 50, x1 + 445, y1 + 260);
  Add_Single_Button_to_PS_(x1 + 15, y1 + 295, 1, kSectionCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 210, y1 + 295, "GEOMETRY_032Q");
  Add_Single_Button_to_PS_(x1 + 410, y1 + 295, 1, kSectionOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. the fields of the chosen kind take values, the others are greyed
  auto set_activity = [&]() {
    const bool profile = kind == kSectionRolled_32;
    Change_Activity_PS_(name_field, profile ? 1 : -1);
    Change_Activity_PS_(manager, profile ? 1 : -1);
    for (int field : size_fields) Change_Activity_PS_(field, profile ? -1 : 1);
  };
  set_activity();
  Activate_Prop_Sheet_();
  // Follows the activation, since these pictures are no elements of the sheet and have to be
  // painted on top of what it shows.
  int pictures = Draw_Section_Pictures(x1, y1);

  // 3. events until OK or cancel; an accepted name reaches the caller at once
  int event;
  do {
    event = Edit_Prop_Sheet_();
    if (event == kSectionKind) {
      set_activity();
      // The old area is given back before a new one is saved, so there is one open handle at a
      // time, and the one restored after the loop is the latest.
      Restore_Screen_Rectangle_(pictures);
      pictures = Draw_Section_Pictures(x1, y1);
    } else if (event == kSectionName) {
      // A refused name is replaced in the field by the last accepted one: typing "U 200" shows the
      // message, then the previous name appears in the buffer again.
      if (!Take_Girder_Name(typed, name)) snprintf(typed, sizeof typed, "%s", name);
    } else if (event == kSectionManager) {
      char chosen[kProfileNameLength + 1];
      // The order of the two tests matters: chosen is uninitialised until the request returns 0,
      // so the family test may look at it only after that.
      if (Request_Profile_Manager_32(chosen) == 0 && Take_Girder_Name(chosen, name))
        snprintf(typed, sizeof typed, "%s", name);
    }
  } while (event != kSectionOk && event != kSectionCancel);
  Restore_Screen_Rectangle_(pictures);
  Undefine_Placed_Sheet(&g_section_place);
  // Cancel drops the kind and the sizes, but a name accepted earlier in this sheet has already
  // been written to name. In the system sheet that is the copy, which goes only when the system
  // sheet is cancelled too.
  if (event == kSectionCancel) return 1;

  // 4. the kind and the six sizes
  *section_type = kind;
  *b1 = sizes[0];
  *b2 = sizes[1];
  *b3 = sizes[2];
  *t1 = sizes[3];
  *t2 = sizes[4];
  *t3 = sizes[5];
  return 0;
}

int Edit_Rail_32(int* rail_type, int* form_a, int* form_f, double* bar_width, double* bar_height) {
  // A type that matches none of the three kinds leaves every size field and list greyed until the
  // user picks a kind.
  int type = *rail_type;
  int a = *form_a, f = *form_f;
  double width = *bar_width, height = *bar_height;

  // 1. the sheet: a row per kind with its picture and its sizes
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_rail_place, 400, 250, "Führungsschiene", &x1, &y1);
  // The three buttons of the sheet share type and the id kRailKind; each one stands for its own
  // constant, so selecting one deselects the others.
  const int flat = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 50, kRailKind, &type, kRailFlatBar_32,
                                                &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(flat, "Schiene\n(flach)", _BLACK_CI, _DGREY_CI);
  Row_Label(x1 + 200, y1 + 50, "B");
  const int width_field = Add_Float_to_PS_(x1 + 220, y1 + 50, 5, "%5.0f", 1, 0, &width);
  Row_Label(x1 + 280, y1 + 50, "H");
  const int height_field = Add_Float_to_PS_(x1 + 300, y1 + 50, 5, "%5.0f", 1, 0, &height);
  Draw_Funny_Text_to_PS_(x1 + 350, y1 + 63, "mm", 0, 2);

  const int form_f_button = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 100, kRailKind, &type, kRailFormF_32,
                                                         &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(form_f_button, "Form F\n(mit Fußflansch)", _BLACK_CI, _DGREY_CI);
  // The stored form_f is the position in this list: 0 is F100, 1 is F120.
  static constexpr const char* kFormF[] = {"F100", "F120"};
  const int f_list = Add_List(x1 + 220, y1 + 100, 0, 5, &f, kFormF, 2);
  Set_Comment_to_Button_PS_(f_list, "F-Schiene");

  const int form_a_button = Add_Alternativ_Button_to_PS_(x1 + 20, y1 + 150, kRailKind, &type, kRailFormA_32,
                                                         &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(form_a_button, "Form A", _BLACK_CI, _DGREY_CI);
  // Likewise the stored form_a: 0 is "A 45" and 4 is "A100". New entries belong at the end, or
  // existing records would point at another rail.
  static constexpr const char* kFormA[] = {"A 45", "A 55", "A 65", "A 75", "A100", "A120"};
  const int a_list = Add_List(x1 + 220, y1 + 150, 0, 5, &a, kFormA, 6);
  Set_Comment_to_Button_PS_(a_list, "A-Schiene");

  Add_Single_Button_to_PS_(x1 + 15, y1 + 215, 1, kRailCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 180, y1 + 215, "GEOMETRY_032S");
  Add_Single_Button_to_PS_(x1 + 350, y1 + 215, 1, kRailOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. only the sizes of the chosen kind take values
  auto set_activity = [&]() {
    Change_Activity_PS_(width_field, type == kRailFlatBar_32 ? 1 : -1);
    Change_Activity_PS_(height_field, type == kRailFlatBar_32 ? 1 : -1);
    Change_Activity_PS_(f_list, type == kRailFormF_32 ? 1 : -1);
    Change_Activity_PS_(a_list, type == kRailFormA_32 ? 1 : -1);
  };
  set_activity();
  Activate_Prop_Sheet_();
  // Covers the full 400 x 250 sheet. The pictures do not depend on the chosen kind, so one save
  // and one restore are enough here.
  const int pictures = Save_Screen_Rectangle_(x1, y1, x1 + 400, y1 + 250);
  Draw_Sheet_Picture(kFlat_Rail_Picture, x1 + 150, y1 + 45);
  Draw_Sheet_Picture(kForm_F_Rail_Picture, x1 + 150, y1 + 95);
  Draw_Sheet_Picture(kForm_A_Rail_Picture, x1 + 150, y1 + 145);

  // 3. events until cancel, or an OK whose flat bar has no negative size
  int event;
  for (;;) {
    event = Edit_Prop_Sheet_();
    if (event == kRailKind) set_activity();
    if (event == kRailCancel) break;
    if (event != kRailOk) continue;
    // Sizes are checked for the flat bar alone: 50 by -30 is refused, but the same numbers pass
    // with Form A selected, where their fields are greyed. Zero is accepted.
    if (type == kRailFlatBar_32 && (width < 0.0 || height < 0.0)) {
      PrintMessage_(kNegativeBar);
      continue;
    }
    break;
  }
  // Runs on cancel and OK alike, and before the sheet is undefined, so the saved area does not
  // reappear over the screen behind it.
  Restore_Screen_Rectangle_(pictures);
  Undefine_Placed_Sheet(&g_rail_place);
  if (event == kRailCancel) return 1;

  // 4. all five values
  *rail_type = type;
  *form_a = a;
  *form_f = f;
  *bar_width = width;
  *bar_height = height;
  return 0;
}

int Edit_System_32(Nachweis_Record_32* record) {
  // The record is read here and not again until Store_System writes it. The sheet's elements hold
  // addresses inside c, so c must stay in place until the sheet is undefined.
  System_Copy c = Copy_Of(*record);

  // 1. the sheet
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_system_place, 600, 470, "Systembeschreibung Kranbahnträger", &x1, &y1);

  Row_Label(x1 + 20, y1 + 45, "Trägerquerschnitt");
  Add_Single_Button_to_PS_(x1 + 200, y1 + 40, 1, kSystemSection, "Trägerquerschnitt\nbearbeiten", nullptr, 0);
  Row_Label(x1 + 20, y1 + 85, "Querschnitt der Schiene");
  Add_Single_Button_to_PS_(x1 + 200, y1 + 80, 1, kSystemRail, "Schienenquerschnitt\nbearbeiten", nullptr, 0);

  // Both supports are stored as positions in this list: 0 eingespannt, 1 gelenkig, 2 frei.
  static constexpr const char* kSupports[] = {"eingespannt", "gelenkig", "frei"};
  Row_Label(x1 + 20, y1 + 125, "Lagerung am Anfang");
  Add_List(x1 + 200, y1 + 125, 0, 12, &c.support_start, kSupports, 3);
  Row_Label(x1 + 20, y1 + 150, "Lagerung am Ende");
  Add_List(x1 + 200, y1 + 150, 0, 12, &c.support_end, kSupports, 3);
  static constexpr const char* kWarping[] = {"keine", "an allen Lagern"};
  Row_Label(x1 + 20, y1 + 175, "Wölbbehinderung");
  Add_List(x1 + 200, y1 + 175, 0, 15, &c.warping_restraint, kWarping, 2);

  Row_Label(x1 + 20, y1 + 200, "Vorkrümmung      v    = L  /");
  Add_Float_to_PS_(x1 + 200, y1 + 200, 3, "%3.0f", 1, 0, &c.i0);
  // What is stored is the row, not the factor shown: choosing "BDK  0.5" puts 1 into factor_1, and
  // "voll 1.0" puts 0.
  static constexpr const char* kFactor1[] = {"voll 1.0", "BDK  0.5"};
  static constexpr const char* kFactor2[] = {"voll 1.0", "E-E  2/3"};
  Row_Label(x1 + 20, y1 + 225, "Abminderung von v");
  Add_List(x1 + 200, y1 + 225, 0, 8, &c.factor_1, kFactor1, 2);
  Add_List(x1 + 290, y1 + 225, 0, 8, &c.factor_2, kFactor2, 2);

  // the span table: row numbers, L_i, panels
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 262, "Feldlängen", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 120, y1 + 262, "Anzahl Beulfelder (<=10)", 0, 2);
  // The table changes c.rows itself as rows come and go, up to kMaxSpans_32, the size of the span
  // and panels arrays behind its columns.
  const int table = Add_Tabel_to_PS_(x1 + 20, y1 + 268, 2, kMaxSpans_32, 6, &c.rows);
  Add_Count_Column_to_Tabel_(table, 2);
  Add_Doub_Column_to_Tabel_(table, 8, "%8.3f", kNewSpanLength, c.span);
  // The returned column handle is kept because the buckling switch greys this column alone, while
  // the lengths stay editable.
  const int panel_column = Add_Doub_Column_to_Tabel_(table, 2, "%2.0f", kNewPanelCount, c.panels);

  const int buckling = Add_Logical_Button_to_PS_(x1 + 330, y1 + 270, kSystemBuckling, &c.buckling_check,
                                                 &_RADIO_BUTTON_LAYOUT, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(buckling, "Beulnachweis", _BLACK_CI, _DGREY_CI);
  static constexpr const char* kOutput[] = {"alle Teilfelder", "max. Teilfelder", "nur extr. Teilfeld"};
  Row_Label(x1 + 330, y1 + 300, "Ausgabe");
  const int output = Add_List(x1 + 400, y1 + 300, 0, 18, &c.buckling_output, kOutput, 3);

  Add_Single_Button_to_PS_(x1 + 15, y1 + 435, 1, kSystemCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 280, y1 + 435, "GEOMETRY_032");
  Add_Single_Button_to_PS_(x1 + 550, y1 + 435, 1, kSystemOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. the panel column and the output range take values only with the buckling check
  auto set_activity = [&]() {
    // Greying affects input only: Store_System stores the panel counts and the output range
    // whether or not the check is switched on.
    Set_Activity_of_Tabel_(table, panel_column, c.buckling_check != 0 ? 1 : -1);
    Change_Activity_PS_(output, c.buckling_check != 0 ? 1 : -1);
  };
  set_activity();
  Activate_Prop_Sheet_();

  // 3. events until OK or cancel; the sub-sheets change only the copies
  int event;
  do {
    event = Edit_Prop_Sheet_();
    if (event == kSystemBuckling) {
      set_activity();
    } else if (event == kSystemSection) {
      // The result is not needed, since the section sheet has already written whatever it accepted
      // into the copies. The same applies to the rail sheet.
      Edit_Girder_Section_32(c.name, &c.section_type, &c.b1, &c.t1, &c.b2, &c.t2, &c.b3, &c.t3);
      // The sub-sheet was a sheet of its own and is undefined by now, so the system sheet is
      // activated again before the loop waits for its next event.
      Activate_Prop_Sheet_();
    } else if (event == kSystemRail) {
      Edit_Rail_32(&c.rail_type, &c.rail_form_a, &c.rail_form_f, &c.bar_width, &c.bar_height);
      Activate_Prop_Sheet_();
    }
  } while (event != kSystemOk && event != kSystemCancel);
  Undefine_Placed_Sheet(&g_system_place);
  // The return values run opposite to the sub-sheets: here 0 means cancel and 1 means stored,
  // there 0 means OK.
  if (event == kSystemCancel) return 0;

  // 4. store
  Store_System(c, record);
  return 1;
}
