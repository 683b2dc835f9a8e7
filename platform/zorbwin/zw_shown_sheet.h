// What the screen shows of the sheet on top, the message box and the registers and scroll areas,
// in screen pixels, as the drawing places them: the boxes a window's input is hit-tested on.
// (Not for the system's code.)
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ZW_Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An empty box (as a sheet without a title has for its title bar) holds nothing.
inline bool zw_box_holds(const ZW_Box& b, int x, int y) {
  return b.x2 > b.x1 && b.y2 > b.y1 && x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

enum ZW_Shown_Kind {
  ZW_SHOWN_BUTTON,
  ZW_SHOWN_FLOAT,
  ZW_SHOWN_LIST,
  ZW_SHOWN_ALTERNATIVE,
  ZW_SHOWN_LOGICAL,
  ZW_SHOWN_TEXT,
  ZW_SHOWN_HELP,
  ZW_SHOWN_SYMBOLS,
  ZW_SHOWN_TABLE,
};

// What a button stands for in the stream: a plain one is pressed by its id.
enum ZW_Button_Role { ZW_BUTTON_PLAIN, ZW_BUTTON_OK, ZW_BUTTON_CANCEL, ZW_BUTTON_COPY };

// A shown column of a table: `column` numbers it as the stream does (from 1, hidden ones counted).
struct ZW_Shown_Column {
  int column = 0;
  int x1 = 0, x2 = 0;
  bool editable = false;
};

// One element on the screen (switched-off elements and those of hidden pages are left out).
struct ZW_Shown_Element {
  int handle = 0;
  ZW_Shown_Kind kind = ZW_SHOWN_BUTTON;
  int id = 0;
  bool active = false;  // takes input (not greyed, not shown-only)
  ZW_Box box;           // as drawn
  ZW_Box hit;           // where a click reaches it: a switch with its label
  ZW_Button_Role role = ZW_BUTTON_PLAIN;
  std::string value;    // UTF-8: the number or name the field shows, a list's entry
  int width = 0;        // characters a name field holds
  bool yes = false;     // a yes/no switch is on
  int alternative_value = 0;
  std::string hint;     // UTF-8: a button's comment (its lines), shown while the pointer rests on it
  // string and symbol lists: entries (UTF-8; a symbol list's places as numbers), the chosen one
  std::vector<std::string> entries;
  std::vector<bool> choosable;  // headings are not
  int index = -1;
  // tables: rows, their height, the count column's right end (x1 of the box when none)
  int rows = 0, max_rows = 0, visible_rows = 0, row_height = 18, count_x2 = 0;
  std::vector<ZW_Shown_Column> columns;
  std::vector<std::vector<std::string>> cells;  // [row][shown column], UTF-8 as drawn
};

struct ZW_Shown_Tab {
  int id = 0;
  ZW_Box box;
  bool chosen = false;
};

// A scrollable area and its sliders' tracks (beside the area; empty boxes when it has none).
struct ZW_Shown_Scroll {
  int handle = 0;
  ZW_Box area, vertical, horizontal;
  bool active = false, vertical_active = false, horizontal_active = false;
  int extent_width = 0, extent_height = 0, scroll_x = 0, scroll_y = 0;
};

// The sheet on top while it is shown; handle 0 when none is.
struct ZW_Shown_Sheet {
  int handle = 0;
  ZW_Box box;
  ZW_Box title;  // the bar a dialog is dragged by; empty when it has no frame and title
  std::vector<ZW_Shown_Element> elements;
  std::vector<ZW_Shown_Tab> tabs;
  std::vector<ZW_Shown_Scroll> scrolls;
};

// The sheet on top as the drawing lays it out: the drawing itself is run for it, so that the
// boxes are the very ones it draws.
ZW_Shown_Sheet zw_shown_sheet();
// True while the program waits in the editing of the sheet on top (not while it computes and
// polls for a click).
bool zw_sheet_editing();

// The message box over the screen and, for a question, its J and N buttons; for a box that waits
// until the engineer has taken note (a message in a window), its OK button.
struct ZW_Shown_Message {
  bool shown = false;
  bool question = false;
  bool acknowledge = false;
  ZW_Box box, yes, no, ok;
};
ZW_Shown_Message zw_shown_message();
// A question waits for its answer: its box shows J and N buttons.
void zw_set_message_question(bool question);
// The box waits until it is taken note of: it shows an OK button.
void zw_set_message_acknowledge(bool acknowledge);

// The tabs of the sheet's shown registers (screen positions; `place` as for zw_register_svg).
void zw_register_tabs(int sheet, const std::function<void(int, int, int*, int*)>& place,
                      std::vector<ZW_Shown_Tab>& tabs);
// The scrollable areas of the sheet (screen positions, the sheet's displacement added).
void zw_scroll_areas_of(int sheet, std::vector<ZW_Shown_Scroll>& areas);
// Draws the slider tracks of the sheet's scrollable areas.
void zw_scroll_svg(std::string& svg, int sheet);

// --- what the window input adds to the drawing (window_input.cpp) ---
// The text being typed into a field (row and column 0) or a table cell (from 1) and the cursor
// (in characters); false when that one is not being edited.
bool zw_window_edit_text(int handle, int row, int column, std::string* utf8, int* cursor);
// Draws what the window input opens over the sheet on top: an open list, a chosen table row.
void zw_window_input_svg(std::string& svg, int sheet);
// A line of the stream that starts with "window": the same input without a display. False (after
// a line saying so) when the line is none of click, drag, wheel, key, type, close.
bool zw_window_script_line(const std::string& rest);
// Forgets what is being edited (a stream started afresh).
void zw_window_input_reset();
