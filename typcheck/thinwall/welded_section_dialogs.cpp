// Proof type 15: the dialogs of the welded sections given by their plates and of the solid
// bars. The four welded sections and the flat bar share one sheet layout: the dimensions in
// two columns, member start and member end, the tapered flag that opens the end column, three
// copy buttons and the picture of the section.
#include <cstdio>

#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/thinwall/section_dialogs.h"

namespace {

// Events of the family's sheets (the tapered flag has an id of its own per dialog).
constexpr int kEventOk = 2;
constexpr int kEventCancel = 3;
constexpr int kEventExchange = 4;     // exchange start and end values
constexpr int kEventEndToStart = 5;   // end values into the start column
constexpr int kEventStartToEnd = 6;   // start values into the end column

constexpr int kOptionDimensions = 0;  // option slot: 1 = section given by its dimensions
constexpr int kOptionTapered = 3;     // option slot: 1 = tapered member

constexpr int kMaxDimensions = 8;

// Which colour set the picture of a dialog is drawn with.
enum Picture_Colours { kColoursWelded, kColoursMenu };

// One dialog of the family. Invariant: count 1..8 dimensions; labels stand top to bottom and
// slots[i] is the slot of the start and end arrays that labels[i] fills; the sheet rectangle
// is (X - left, Y - top) to (X + right, Y + bottom) around its centre.
struct Welded_Section_Layout {
  const char* title;
  int left, top, right, bottom;
  bool remembered;  // false: always at the screen centre
  const char* title_lines[2];
  const char* picture;
  Picture_Colours colours;
  const char* help;
  int tapered_event;
  int count;
  const char* labels[kMaxDimensions];
  int slots[kMaxDimensions];
  bool help_suffixed;  // the topic takes g_section_help_suffix (row 7)
};

constexpr char kWeldedTitle[] = "STAHLBAU-SONDERPROFIL";

constexpr Welded_Section_Layout kDoublySymmetric = {
    kWeldedTitle, 190, 141, 190, 141, true, {"DOPPELSYMMETRISCHES PROFIL", nullptr},
    "QTTRMO07.RPC", kColoursWelded, "#Q_STAHL_07", 17, 5,
    {"h", "b", "s", "t", "bü"}, {3, 2, 1, 0, 4}, true};
constexpr Welded_Section_Layout kWelded9 = {
    kWeldedTitle, 193, 159, 192, 159, false, {"Querschnitt ist", "symmetrisch um n"},
    "QTTRMO08.RPC", kColoursWelded, "#Q_STAHL_08", 23, 8,
    {"h", "b", "bu", "s", "to", "tu", "boü", "buü"}, {0, 1, 2, 3, 4, 5, 6, 7}, false};
constexpr Welded_Section_Layout kWelded10 = {
    kWeldedTitle, 193, 148, 193, 148, true, {"n ist", "Symmetrieachse"},
    "QTTRMO09.RPC", kColoursWelded, "#Q_STAHL_09", 21, 7,
    {"h", "b", "s", "to", "tu", "boü", "tuü"}, {0, 1, 2, 3, 4, 5, 6}, false};
constexpr Welded_Section_Layout kWelded13 = {
    kWeldedTitle, 193, 148, 193, 148, true, {nullptr, nullptr},
    "QTTRMO13.RPC", kColoursMenu, "#Q_STAHL_13", 19, 6,
    {"h", "bo", "bu", "to", "tu", "s"}, {0, 1, 2, 5, 4, 6}, false};
constexpr Welded_Section_Layout kFlat = {
    "FLACHSTAHLQUERSCHNITT", 175, 104, 174, 104, true, {nullptr, nullptr},
    "QTTRMO11.RPC", kColoursWelded, "#Q_STAHL_11", 11, 2,
    {"h", "b"}, {0, 1}, false};

// Remembered centres, one per dialog, for the whole run.
Sheet_Place g_place_doubly_symmetric;
Sheet_Place g_place_welded_10;
Sheet_Place g_place_welded_13;
Sheet_Place g_place_flat;
Sheet_Place g_place_rundstahl;

// Grid of the family's sheets (pixels from the sheet's top left corner). A row label stands
// kRowText below the top of its field, so that the window layer names the field by it.
constexpr int kRowText = 13;
constexpr int kFirstRow = 60;
constexpr int kRowStep = 26;
constexpr int kLabelX = 15;
constexpr int kStartX = 40;
constexpr int kEndX = 125;
constexpr int kUnitX = 185;
constexpr int kGroupX = 218;  // right group: tapered flag, copy buttons, picture
constexpr int kButtonFromBottom = 40;

// The seven colours of the pictures: the welded sections' set, or the menu colours of row 10.
void Set_Picture_Colours(Picture_Colours colours) {
  if (colours == kColoursMenu) {
    const int values[7] = {-1, _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_LIN_CI, 0, 0};
    Set_RPC_Color_(values);
  } else {
    const int values[7] = {-1, _BUTTON_CI, -1, _DGREY_CI, _BLACK_CI, _RED_CI, -1};
    Set_RPC_Color_(values);
  }
}

// The end column and the copy buttons are editable only for a tapered member.
void Apply_Tapered(int tapered, const int* end_fields, int count, const int* copy_buttons) {
  const int state = tapered != 0 ? 1 : -1;
  for (int i = 0; i < count; ++i) Change_Activity_PS_(end_fields[i], state);
  for (int i = 0; i < 3; ++i) Change_Activity_PS_(copy_buttons[i], state);
}

// The common sheet of the family. Reads options[3] and the start and end slots of the layout;
// on OK writes options[0] := 1, options[3] := tapered flag and both columns into their slots.
// Returns 1 after OK, 0 after break (nothing written).
int Edit_Welded_Section(const Welded_Section_Layout& layout, Sheet_Place* place, int* options,
                         float* start_values, float* end_values) {
  // 1. working copies of the slots of this dialog
  double start[kMaxDimensions] = {}, end[kMaxDimensions] = {};
  for (int i = 0; i < layout.count; ++i) {
    start[i] = start_values[layout.slots[i]];
    end[i] = end_values[layout.slots[i]];
  }
  int tapered = options[kOptionTapered] != 0 ? 1 : 0;

  // 2. the sheet around its centre
  const int width = layout.left + layout.right + 1;
  const int height = layout.top + layout.bottom + 1;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(place, width, height, layout.title, &x1, &y1);

  // 3. left group: one row per dimension, start column and end column
  Draw_Funny_Area_to_PS_(1, x1 + 5, y1 + 28, x1 + kGroupX - 8, y1 + height - kButtonFromBottom - 8, 1);
  Draw_Funny_Text_to_PS_(x1 + kStartX - 12, y1 + 48, "STABANFANG", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + kEndX, y1 + 48, "STABENDE", 0, 2);
  int end_fields[kMaxDimensions] = {};
  for (int i = 0; i < layout.count; ++i) {
    const int y = y1 + kFirstRow + i * kRowStep;
    Draw_Funny_Text_to_PS_(x1 + kLabelX, y + kRowText, layout.labels[i], 0, 2);
    Add_Float_to_PS_(x1 + kStartX, y, 6, "%6.2f", 1, 0, &start[i]);
    end_fields[i] = Add_Float_to_PS_(x1 + kEndX, y, 6, "%6.2f", 1, 0, &end[i]);
    // The end field has no text of its own beside it: it is named after its row.
    char name[32];
    snprintf(name, sizeof name, "%s Stabende", layout.labels[i]);
    Add_Aligned_Connected_Text_to_Button_of_PS_(end_fields[i], name, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + kUnitX, y + kRowText, "cm", 0, 2);
  }

  // 4. right group: tapered flag, copy buttons, title texts and the picture
  Draw_Funny_Text_to_PS_(x1 + kGroupX, y1 + 55, "gevoutet", 0, 2);
  Add_Logical_Button_to_PS_(x1 + kGroupX + 80, y1 + 42, layout.tapered_event, &tapered,
                            &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Draw_Funny_Text_to_PS_(x1 + kGroupX, y1 + 85, "K O P I E R E N", 0, 2);
  int copy_buttons[3];
  copy_buttons[0] = Add_Single_Button_to_PS_(x1 + kGroupX, y1 + 92, 1, kEventExchange, "<->", nullptr, 0);
  copy_buttons[1] = Add_Single_Button_to_PS_(x1 + kGroupX + 42, y1 + 92, 1, kEventEndToStart, "<--", nullptr, 0);
  copy_buttons[2] = Add_Single_Button_to_PS_(x1 + kGroupX + 84, y1 + 92, 1, kEventStartToEnd, "-->", nullptr, 0);
  for (int k = 0; k < 2; ++k)
    if (layout.title_lines[k] != nullptr)
      Draw_Funny_Text_to_PS_(x1 + kGroupX, y1 + 145 + 15 * k, layout.title_lines[k], 0, 2);

  // 5. buttons; the mouse starts on break
  const int bottom = y1 + height - kButtonFromBottom;
  const int cancel = Add_Single_Button_to_PS_(x1 + 15, bottom, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Section_Help(x1 + width / 2 - 10, bottom, layout.help, layout.help_suffixed);
  Add_Single_Button_to_PS_(x1 + width - 60, bottom, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Apply_Tapered(tapered, end_fields, layout.count, copy_buttons);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  Set_Picture_Colours(layout.colours);
  Draw_RPC_File_(layout.picture, x1 + kGroupX, y1 + 175);

  // 6. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == layout.tapered_event) {
      Apply_Tapered(tapered, end_fields, layout.count, copy_buttons);
      continue;
    }
    switch (event) {
      case kEventExchange:
        for (int i = 0; i < layout.count; ++i) {
          const double kept = start[i];
          start[i] = end[i];
          end[i] = kept;
        }
        break;
      case kEventEndToStart:
        for (int i = 0; i < layout.count; ++i) start[i] = end[i];
        break;
      case kEventStartToEnd:
        for (int i = 0; i < layout.count; ++i) end[i] = start[i];
        break;
      case kEventOk:
        options[kOptionDimensions] = 1;
        options[kOptionTapered] = tapered;
        // The end column is stored even when the flag is cleared; the check then ignores it.
        for (int i = 0; i < layout.count; ++i) {
          start_values[layout.slots[i]] = static_cast<float>(start[i]);
          end_values[layout.slots[i]] = static_cast<float>(end[i]);
        }
        Undefine_Placed_Sheet(place);
        return 1;
      case kEventCancel:
        Undefine_Placed_Sheet(place);
        return 0;
      default:
        break;  // other events change nothing
    }
  }
}

}  // namespace

const char* g_section_help_suffix = "";

int Add_Section_Help(int x, int y, const char* topic, bool suffixed) {
  char full[40];
  snprintf(full, sizeof full, "%s%s", topic, suffixed ? g_section_help_suffix : "");
  return Add_Help_to_PS_(x, y, full);
}

int Edit_Doubly_Symmetric_Section(int, char*, int* options, float* start_values,
                                  float* end_values) {
  return Edit_Welded_Section(kDoublySymmetric, &g_place_doubly_symmetric, options, start_values,
                              end_values);
}

int Edit_Special_Section_9(int, char*, int* options, float* start_values, float* end_values) {
  Sheet_Place centre{};  // a new place each time: the sheet opens at the screen centre
  return Edit_Welded_Section(kWelded9, &centre, options, start_values, end_values);
}

int Edit_Special_Section_10(int, char*, int* options, float* start_values, float* end_values) {
  return Edit_Welded_Section(kWelded10, &g_place_welded_10, options, start_values, end_values);
}

int Edit_Special_Section_13(int, char*, int* options, float* start_values, float* end_values) {
  return Edit_Welded_Section(kWelded13, &g_place_welded_13, options, start_values, end_values);
}

int Edit_Flat_Section(int, char*, int* options, float* start_values, float* end_values) {
  return Edit_Welded_Section(kFlat, &g_place_flat, options, start_values, end_values);
}

int Edit_Rundstahl_Section(int, char*, int* options, float* start_values, float*) {
  double d = start_values[0];

  // 1. the sheet "RUNDSTAHL" (X - 66, Y - 103) to (X + 65, Y + 103) around its centre
  constexpr int kWidth = 132, kHeight = 207;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_rundstahl, kWidth, kHeight, "RUNDSTAHL", &x1, &y1);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 140 + kRowText, "d", 0, 2);
  const int field = Add_Float_to_PS_(x1 + 30, y1 + 140, 6, "%6.2f", 1, 0, &d);
  Add_SingleStep_to_Float_(field, 1.0, 1.0, 100.0);
  Draw_Funny_Text_to_PS_(x1 + 96, y1 + 140 + kRowText, "cm", 0, 2);

  // 2. buttons; the mouse starts on break
  const int bottom = y1 + kHeight - kButtonFromBottom;
  const int cancel = Add_Single_Button_to_PS_(x1 + 6, bottom, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 56, bottom, "#Q_STAHL_12");
  Add_Single_Button_to_PS_(x1 + kWidth - 46, bottom, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  Set_Picture_Colours(kColoursWelded);
  Draw_RPC_File_("QTTRMO12.RPC", x1 + 20, y1 + 30);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      options[kOptionDimensions] = 1;
      options[kOptionTapered] = 0;
      start_values[0] = static_cast<float>(d);
      Undefine_Placed_Sheet(&g_place_rundstahl);
      return 1;
    }
    if (event == kEventCancel) {
      Undefine_Placed_Sheet(&g_place_rundstahl);
      return 0;
    }
  }
}
