// Translation of window input into event-stream lines. A click is hit-tested on the boxes the
// drawing of the sheet on top lays out (zw_shown_sheet), so what the engineer sees is what the
// click reaches. Typing into a field is kept here until it is stored: Enter, Tab or a click
// elsewhere queue the `set` line a script would write, Escape forgets the typing.
#include "platform/zorbwin/window_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_viewer.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

namespace {

constexpr int kListRow = 18;     // height of an entry of an open list
constexpr int kListRows = 12;    // entries an open list shows at once
constexpr int kWheelStep = 48;   // pixels a scroll area moves for one step of the wheel
constexpr int kTitleHeight = 22; // the bar a dialog is dragged by

// A field or table cell being typed into. Invariant: active only while `handle` is an element
// of the sheet `sheet`; cursor between 0 and the number of characters.
struct Edit_State {
  bool active = false;
  int sheet = 0, handle = 0;
  int row = 0, column = 0;  // a table cell (both from 1); 0 for a field
  ZW_Shown_Kind kind = ZW_SHOWN_FLOAT;
  std::vector<std::string> chars;  // UTF-8, one character each
  int cursor = 0;
  bool all_chosen = false;  // just selected: the first typed character replaces the whole text
  std::string original;
  int limit = 0;  // characters a name field holds (0: no limit)
  int text_x = 0;  // where the text starts on the screen
};

// An open list below its field. Invariant: `first` is the first entry shown, `highlight` an entry.
struct List_State {
  bool open = false;
  int sheet = 0, handle = 0;
  ZW_Box field;
  std::vector<std::string> entries;
  std::vector<bool> choosable;
  int index = -1, highlight = 0, first = 0;
};

// A chosen table row (its count cell was clicked): Delete deletes it.
struct Row_State {
  bool chosen = false;
  int sheet = 0, handle = 0, row = 0;
  ZW_Box box;
};

enum Drag_Kind { DRAG_NONE, DRAG_TITLE, DRAG_VERTICAL, DRAG_HORIZONTAL, DRAG_LIST, DRAG_DISPLAY, DRAG_DISPLAY_ACROSS };
struct Drag_State {
  Drag_Kind kind = DRAG_NONE;
  int x0 = 0, y0 = 0;
  int area = 0;
  int last = -1;  // the scroll position queued last
};

Edit_State g_edit;
List_State g_list;
Row_State g_row;
Drag_State g_drag;
bool g_refusal_shown = false;  // a refused value's box stands until the next click or key

void Queue(const std::string& line) { zw_queue_window_line(line); }

std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

std::string Joined(const std::vector<std::string>& chars, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < chars.size(); ++i) out += chars[i];
  return out;
}

std::string Edit_Text() { return Joined(g_edit.chars, g_edit.chars.size()); }

const ZW_Shown_Element* Element_Of(const ZW_Shown_Sheet& shown, int handle) {
  for (const ZW_Shown_Element& e : shown.elements)
    if (e.handle == handle) return &e;
  return nullptr;
}

// The element under (x, y): the one drawn last first, as it lies on top.
const ZW_Shown_Element* Element_At(const ZW_Shown_Sheet& shown, int x, int y) {
  for (auto it = shown.elements.rbegin(); it != shown.elements.rend(); ++it)
    if (zw_box_holds(it->hit, x, y)) return &*it;
  return nullptr;
}

// --- typing into a field or cell ---

void Begin_Edit(const ZW_Shown_Sheet& shown, const ZW_Shown_Element& e, int row, int column, const std::string& text,
                int text_x) {
  g_edit = Edit_State{};
  g_edit.active = true;
  g_edit.sheet = shown.handle;
  g_edit.handle = e.handle;
  g_edit.row = row;
  g_edit.column = column;
  g_edit.kind = e.kind;
  g_edit.chars = Characters(text);
  g_edit.cursor = static_cast<int>(g_edit.chars.size());
  g_edit.all_chosen = !g_edit.chars.empty();
  g_edit.original = text;
  g_edit.limit = e.kind == ZW_SHOWN_TEXT ? e.width : 0;
  g_edit.text_x = text_x;
  zw_sheet_changed(shown.handle);
}

// The `set` line that stores the typing; queued when the text changed or `always`.
void Store_Edit(bool always) {
  if (!g_edit.active) return;
  g_edit.active = false;
  zw_sheet_changed(g_edit.sheet);
  const std::string text = Edit_Text();
  if (!always && text == g_edit.original) return;
  std::string line = "set ";
  line.append(std::to_string(g_edit.handle));
  if (g_edit.column > 0) line.append(" ").append(std::to_string(g_edit.row)).append(" ").append(std::to_string(g_edit.column));
  line.append(" ").append(text);
  Queue(line);
}

void Forget_Edit() {
  if (g_edit.active) zw_sheet_changed(g_edit.sheet);
  g_edit.active = false;
}

// The cursor nearest to x in the field being typed into.
void Place_Cursor(int x) {
  int best = 0, best_distance = 1 << 30;
  for (size_t n = 0; n <= g_edit.chars.size(); ++n) {
    const int at = g_edit.text_x + static_cast<int>(zw_svg_text_width(Joined(g_edit.chars, n), 12));
    if (std::abs(at - x) < best_distance) {
      best_distance = std::abs(at - x);
      best = static_cast<int>(n);
    }
  }
  g_edit.cursor = best;
  g_edit.all_chosen = false;
}

// The next (or previous) field that takes a typed value after the one with `handle`.
const ZW_Shown_Element* Next_Field(const ZW_Shown_Sheet& shown, int handle, bool back) {
  std::vector<const ZW_Shown_Element*> fields;
  for (const ZW_Shown_Element& e : shown.elements)
    if (e.active && (e.kind == ZW_SHOWN_FLOAT || e.kind == ZW_SHOWN_TEXT)) fields.push_back(&e);
  if (fields.empty()) return nullptr;
  int at = -1;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i]->handle == handle) at = static_cast<int>(i);
  const int n = static_cast<int>(fields.size());
  const int next = at < 0 ? (back ? n - 1 : 0) : ((at + (back ? n - 1 : 1)) % n);
  return fields[static_cast<size_t>(next)];
}

void Begin_Field_Edit(const ZW_Shown_Sheet& shown, const ZW_Shown_Element& e) {
  Begin_Edit(shown, e, 0, 0, e.value, e.box.x1 + 3);
}

void Type(const std::string& utf8) {
  for (const std::string& c : Characters(utf8)) {
    if (static_cast<unsigned char>(c[0]) < 0x20) continue;
    if (g_edit.all_chosen) {
      g_edit.chars.clear();
      g_edit.cursor = 0;
      g_edit.all_chosen = false;
    }
    if (g_edit.limit > 0 && static_cast<int>(g_edit.chars.size()) >= g_edit.limit) continue;
    g_edit.chars.insert(g_edit.chars.begin() + g_edit.cursor, c);
    ++g_edit.cursor;
  }
}

// A key while a field is typed into.
void Edit_Key(int key, const char* text) {
  const int n = static_cast<int>(g_edit.chars.size());
  const bool chosen = g_edit.all_chosen;
  if (key != ZW_WKEY_TEXT) g_edit.all_chosen = false;
  switch (key) {
    case ZW_WKEY_TEXT: Type(text != nullptr ? text : ""); break;
    case ZW_WKEY_BACKSPACE:
    case ZW_WKEY_DELETE:
      if (chosen) {
        g_edit.chars.clear();
        g_edit.cursor = 0;
      } else if (key == ZW_WKEY_BACKSPACE && g_edit.cursor > 0) {
        g_edit.chars.erase(g_edit.chars.begin() + --g_edit.cursor);
      } else if (key == ZW_WKEY_DELETE && g_edit.cursor < n) {
        g_edit.chars.erase(g_edit.chars.begin() + g_edit.cursor);
      }
      break;
    case ZW_WKEY_LEFT: g_edit.cursor = std::max(g_edit.cursor - 1, 0); break;
    case ZW_WKEY_RIGHT: g_edit.cursor = std::min(g_edit.cursor + 1, n); break;
    case ZW_WKEY_HOME: g_edit.cursor = 0; break;
    case ZW_WKEY_END: g_edit.cursor = n; break;
    case ZW_WKEY_ENTER: Store_Edit(true); break;
    case ZW_WKEY_ESC: Forget_Edit(); break;
    case ZW_WKEY_TAB:
    case ZW_WKEY_BACKTAB: {
      const int handle = g_edit.handle;
      const bool cell = g_edit.column > 0;
      Store_Edit(false);
      const ZW_Shown_Sheet shown = zw_shown_sheet();
      const ZW_Shown_Element* next = cell ? nullptr : Next_Field(shown, handle, key == ZW_WKEY_BACKTAB);
      if (next != nullptr) Begin_Field_Edit(shown, *next);
      break;
    }
    default: break;
  }
  zw_sheet_changed(g_edit.sheet);
}

// --- lists ---

// The text that names entry k in a `set` line: the entry itself when it names no earlier entry,
// else its number when that names no entry by text.
std::string Entry_Name(const std::vector<std::string>& entries, int k) {
  const std::string key = zw_match_key(entries[static_cast<size_t>(k)]);
  int first = -1;
  for (size_t i = 0; i < entries.size() && first < 0; ++i)
    if (zw_match_key(entries[i]) == key) first = static_cast<int>(i);
  if (first == k && !key.empty()) return entries[static_cast<size_t>(k)];
  const std::string number = std::to_string(k);
  for (const std::string& entry : entries)
    if (zw_match_key(entry) == number) return entries[static_cast<size_t>(k)];
  return number;
}

void Choose_Entry(int handle, const std::vector<std::string>& entries, int k) {
  Queue("set " + std::to_string(handle) + " " + Entry_Name(entries, k));
}

// The next choosable entry from `from` in steps of `step` (±1); -1 when none.
int Step_Entry(const std::vector<bool>& choosable, int from, int step) {
  const int n = static_cast<int>(choosable.size());
  for (int k = from + step; k >= 0 && k < n; k += step)
    if (choosable[static_cast<size_t>(k)]) return k;
  return -1;
}

// Whether the open list holds more entries than it shows: a slider stands at its right edge.
bool List_Slides() { return static_cast<int>(g_list.entries.size()) > kListRows; }
constexpr int kListSlider = 14;  // width of an open list's slider

// Where the open list stands: below its field, or above it when the screen ends first.
ZW_Box List_Box() {
  const int rows = std::min(static_cast<int>(g_list.entries.size()), kListRows);
  double widest = 0.0;
  for (const std::string& entry : g_list.entries) widest = std::max(widest, zw_svg_text_width(entry, 12));
  const int w = std::max(g_list.field.x2 - g_list.field.x1, static_cast<int>(widest) + 12 + (List_Slides() ? kListSlider : 0));
  ZW_Box b = {g_list.field.x1, g_list.field.y2 + 1, g_list.field.x1 + w, g_list.field.y2 + 1 + rows * kListRow};
  if (b.y2 >= _NPIXEL_Y && g_list.field.y1 - rows * kListRow - 1 >= 0) {
    b.y2 = g_list.field.y1 - 1;
    b.y1 = b.y2 - rows * kListRow;
  }
  return b;
}

// The slider's track of the open list (an empty box when all its entries show) and its thumb.
ZW_Box List_Track() {
  if (!List_Slides()) return {};
  const ZW_Box b = List_Box();
  return {b.x2 - kListSlider, b.y1 + 1, b.x2 - 1, b.y2 - 1};
}
void List_Thumb(int& top, int& height) {
  const ZW_Box t = List_Track();
  const int n = static_cast<int>(g_list.entries.size()), length = t.y2 - t.y1;
  height = std::clamp(length * kListRows / std::max(n, 1), 12, length);
  const int most = n - kListRows;
  top = t.y1 + (most > 0 ? (length - height) * g_list.first / most : 0);
}
// The first entry shown when the slider's thumb is centred at y.
int List_First_At(int y) {
  const ZW_Box t = List_Track();
  int top = 0, height = 0;
  List_Thumb(top, height);
  const int most = static_cast<int>(g_list.entries.size()) - kListRows, room = t.y2 - t.y1 - height;
  if (room <= 0 || most <= 0) return 0;
  return std::clamp(static_cast<int>(static_cast<double>(y - height / 2 - t.y1) * most / room + 0.5), 0, most);
}

void Keep_Highlight_Shown() {
  if (g_list.highlight < g_list.first) g_list.first = g_list.highlight;
  if (g_list.highlight >= g_list.first + kListRows) g_list.first = g_list.highlight - kListRows + 1;
  const int most = std::max(static_cast<int>(g_list.entries.size()) - kListRows, 0);
  g_list.first = std::clamp(g_list.first, 0, most);
}

void Open_List(const ZW_Shown_Sheet& shown, const ZW_Shown_Element& e) {
  g_list = List_State{};
  if (e.entries.empty()) return;
  g_list.open = true;
  g_list.sheet = shown.handle;
  g_list.handle = e.handle;
  g_list.field = e.box;
  g_list.entries = e.entries;
  g_list.choosable = e.choosable;
  g_list.index = e.index;
  g_list.highlight = e.index >= 0 && e.index < static_cast<int>(e.entries.size()) ? e.index : std::max(Step_Entry(e.choosable, -1, 1), 0);
  g_list.first = g_list.highlight - kListRows / 2;
  Keep_Highlight_Shown();
  zw_sheet_changed(shown.handle);
}

void Close_List() {
  if (g_list.open) zw_sheet_changed(g_list.sheet);
  g_list.open = false;
}

void List_Key(int key) {
  const int n = static_cast<int>(g_list.entries.size());
  int next = -1;
  switch (key) {
    case ZW_WKEY_UP: next = Step_Entry(g_list.choosable, g_list.highlight, -1); break;
    case ZW_WKEY_DOWN: next = Step_Entry(g_list.choosable, g_list.highlight, 1); break;
    case ZW_WKEY_PAGE_UP: next = Step_Entry(g_list.choosable, std::max(g_list.highlight - kListRows, 0) + 1, -1); break;
    case ZW_WKEY_PAGE_DOWN: next = Step_Entry(g_list.choosable, std::min(g_list.highlight + kListRows, n - 1) - 1, 1); break;
    case ZW_WKEY_HOME: next = Step_Entry(g_list.choosable, -1, 1); break;
    case ZW_WKEY_END: next = Step_Entry(g_list.choosable, n, -1); break;
    case ZW_WKEY_ENTER:
      if (g_list.highlight != g_list.index) Choose_Entry(g_list.handle, g_list.entries, g_list.highlight);
      Close_List();
      return;
    case ZW_WKEY_ESC:
    case ZW_WKEY_TAB: Close_List(); return;
    default: return;
  }
  if (next >= 0) g_list.highlight = next;
  Keep_Highlight_Shown();
  zw_sheet_changed(g_list.sheet);
}

// --- message boxes ---

bool Dismiss_Refusal() {
  if (!g_refusal_shown) return false;
  g_refusal_shown = false;
  zw_set_message_overlay({});
  return true;
}

// --- scroll areas ---

void Scroll_To(const ZW_Shown_Scroll& s, int x, int y) {
  Queue("scroll " + std::to_string(s.handle) + " " + std::to_string(x) + " " + std::to_string(y));
}

// The scroll position a slider's track gives at the pointer.
int Track_Position(const ZW_Shown_Scroll& s, bool vertical, int at) {
  const ZW_Box& t = vertical ? s.vertical : s.horizontal;
  const int length = vertical ? t.y2 - t.y1 : t.x2 - t.x1;
  const int visible = vertical ? s.area.y2 - s.area.y1 : s.area.x2 - s.area.x1;
  const int extent = vertical ? s.extent_height : s.extent_width;
  if (length <= 0 || extent <= visible) return 0;
  const int from = vertical ? t.y1 : t.x1;
  const double share = std::clamp(static_cast<double>(at - from) / length, 0.0, 1.0);
  return static_cast<int>(share * (extent - visible) + 0.5);
}

const ZW_Shown_Scroll* Scroll_Of(const ZW_Shown_Sheet& shown, int handle) {
  for (const ZW_Shown_Scroll& s : shown.scrolls)
    if (s.handle == handle) return &s;
  return nullptr;
}

void Drag_Slider(int x, int y) {
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  const ZW_Shown_Scroll* s = Scroll_Of(shown, g_drag.area);
  if (s == nullptr) return;
  const bool vertical = g_drag.kind == DRAG_VERTICAL;
  const int position = Track_Position(*s, vertical, vertical ? y : x);
  if (position == g_drag.last) return;
  g_drag.last = position;
  if (vertical) Scroll_To(*s, s->scroll_x, position);
  else Scroll_To(*s, position, s->scroll_y);
}

// --- tables and plots the sheet shows ---

bool Longer(const ZW_Display_Extent& e) { return e.count > e.visible && e.visible > 0; }
bool Wider(const ZW_Display_Extent& e) { return e.columns > e.cells && e.cells > 0; }

// The first display of the sheet that holds more than it shows (longer, or with `across` wider),
// and whether there is one.
bool Sliding_Display(int sheet, ZW_Display_Extent& out, bool across = false) {
  for (const ZW_Display_Extent& e : zw_display_extents(sheet))
    if (across ? Wider(e) : Longer(e)) {
      out = e;
      return true;
    }
  return false;
}

void Scroll_Display(const ZW_Display_Extent& e, int first) {
  const int to = std::clamp(first, 0, std::max(e.count - e.visible, 0));
  if (to != e.first) Queue("scroll anzeige " + std::to_string(to) + " " + std::to_string(e.second));
}

// Sideways: the first character column shown.
void Scroll_Display_Across(const ZW_Display_Extent& e, int column) {
  const int to = std::clamp(column, 0, std::max(e.columns - e.cells, 0));
  if (to != e.second) Queue("scroll anzeige " + std::to_string(e.first) + " " + std::to_string(to));
}

// The first column that puts the thumb of the slider along the display's foot centred at x.
int Display_Column_At(const ZW_Display_Extent& e, int x) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  zw_display_track_across(e, &x1, &y1, &x2, &y2);
  const int length = x2 - x1, thumb = std::clamp(length * e.cells / std::max(e.columns, 1), 16, length);
  const int most = e.columns - e.cells, room = length - thumb;
  if (room <= 0 || most <= 0) return 0;
  return static_cast<int>(static_cast<double>(x - thumb / 2 - x1) * most / room + 0.5);
}

void Drag_Display_Across(int x) {
  ZW_Display_Extent e;
  if (Sliding_Display(zw_top_sheet(), e, true)) Scroll_Display_Across(e, Display_Column_At(e, x));
}

// The first line (or curve) that puts the display's thumb centred at y on its track.
int Display_First_At(const ZW_Display_Extent& e, int y) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  zw_display_track(e, &x1, &y1, &x2, &y2);
  const int length = y2 - y1, thumb = std::clamp(length * e.visible / std::max(e.count, 1), 16, length);
  const int most = e.count - e.visible, room = length - thumb;
  if (room <= 0 || most <= 0) return 0;
  return static_cast<int>(static_cast<double>(y - thumb / 2 - y1) * most / room + 0.5);
}

void Drag_Display(int y) {
  ZW_Display_Extent e;
  if (Sliding_Display(zw_top_sheet(), e)) Scroll_Display(e, Display_First_At(e, y));
}

// A key that scrolls the display the sheet shows; false when the key does not scroll or there
// is none to scroll.
bool Display_Key(int key) {
  ZW_Display_Extent e;
  if (!zw_sheet_editing()) return false;
  if ((key == ZW_WKEY_LEFT || key == ZW_WKEY_RIGHT) && Sliding_Display(zw_shown_sheet().handle, e, true)) {
    Scroll_Display_Across(e, e.second + (key == ZW_WKEY_LEFT ? -1 : 1));
    return true;
  }
  if (!Sliding_Display(zw_shown_sheet().handle, e)) return false;
  const int page = std::max(e.visible - 1, 1);
  switch (key) {
    case ZW_WKEY_UP: Scroll_Display(e, e.first - 1); return true;
    case ZW_WKEY_DOWN: Scroll_Display(e, e.first + 1); return true;
    case ZW_WKEY_PAGE_UP: Scroll_Display(e, e.first - page); return true;
    case ZW_WKEY_PAGE_DOWN: Scroll_Display(e, e.first + page); return true;
    case ZW_WKEY_HOME: Scroll_Display(e, 0); return true;
    case ZW_WKEY_END: Scroll_Display(e, e.count); return true;
    default: return false;
  }
}

// --- the wheel ---

// The wheel sideways (its buttons 6 and 7) over a display wider than its area.
void Wheel_Across(int x, int y, bool left) {
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  if (g_list.open || shown.handle == 0 || !zw_sheet_editing()) return;
  for (const ZW_Display_Extent& d : zw_display_extents(shown.handle))
    if (Wider(d) && x >= d.x1 && x <= d.x2 && y >= d.y1 && y <= d.y2) {
      Scroll_Display_Across(d, d.second + (left ? -3 : 3));
      return;
    }
}

void Wheel(int x, int y, bool up) {
  const int step = up ? -1 : 1;
  if (g_list.open) {
    const int most = std::max(static_cast<int>(g_list.entries.size()) - kListRows, 0);
    g_list.first = std::clamp(g_list.first + 3 * step, 0, most);
    zw_sheet_changed(g_list.sheet);
    return;
  }
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  if (shown.handle == 0 || !zw_sheet_editing()) return;
  for (const ZW_Display_Extent& d : zw_display_extents(shown.handle))
    if (d.count > d.visible && d.visible > 0 && x >= d.x1 && x <= d.x2 && y >= d.y1 && y <= d.y2) {
      Scroll_Display(d, d.first + 3 * step);
      return;
    }
  for (const ZW_Shown_Scroll& s : shown.scrolls) {
    if (!s.active || !(zw_box_holds(s.area, x, y) || zw_box_holds(s.vertical, x, y) || zw_box_holds(s.horizontal, x, y)))
      continue;
    if (s.vertical_active && s.extent_height > s.area.y2 - s.area.y1) {
      const int most = s.extent_height - (s.area.y2 - s.area.y1);
      const int to = std::clamp(s.scroll_y + step * kWheelStep, 0, most);
      if (to != s.scroll_y) Scroll_To(s, s.scroll_x, to);
    } else if (s.horizontal_active && s.extent_width > s.area.x2 - s.area.x1) {
      const int most = s.extent_width - (s.area.x2 - s.area.x1);
      const int to = std::clamp(s.scroll_x + step * kWheelStep, 0, most);
      if (to != s.scroll_x) Scroll_To(s, to, s.scroll_y);
    }
    return;
  }
  const ZW_Shown_Element* e = Element_At(shown, x, y);
  if (e == nullptr || !e->active || (e->kind != ZW_SHOWN_LIST && e->kind != ZW_SHOWN_SYMBOLS)) return;
  const int next = Step_Entry(e->choosable, e->index, step);
  if (next >= 0) Choose_Entry(e->handle, e->entries, next);
}

// --- a click ---

// What the left button does on the sheet on top at (x, y).
void Click(int x, int y) {
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  if (g_list.open) {  // a click chooses in the open list, or closes it
    const ZW_Box b = List_Box();
    if (zw_box_holds(List_Track(), x, y)) {  // the slider moves the entries shown
      g_list.first = List_First_At(y);
      g_drag = {DRAG_LIST, x, y, 0, -1};
      zw_sheet_changed(g_list.sheet);
      return;
    }
    if (zw_box_holds(b, x, y)) {
      const int k = g_list.first + (y - b.y1) / kListRow;
      if (k >= 0 && k < static_cast<int>(g_list.entries.size()) && g_list.choosable[static_cast<size_t>(k)] &&
          k != g_list.index)
        Choose_Entry(g_list.handle, g_list.entries, k);
      if (k < 0 || k >= static_cast<int>(g_list.choosable.size()) || g_list.choosable[static_cast<size_t>(k)]) Close_List();
      return;
    }
    Close_List();
    return;
  }
  if (shown.handle == 0) return;
  const ZW_Shown_Element* e = Element_At(shown, x, y);

  // While the program computes, a click on a shown button is what its poll sees.
  if (!zw_sheet_editing()) {
    if (e != nullptr && e->active && e->kind == ZW_SHOWN_BUTTON) Queue("poll " + std::to_string(e->id));
    return;
  }

  // a table cell under the pointer: its row (from 1) and column (the stream's number)
  int row = 0, column = 0, column_x = 0;
  if (e != nullptr && e->kind == ZW_SHOWN_TABLE) {
    row = (y - e->box.y1) / e->row_height + 1;
    for (const ZW_Shown_Column& c : e->columns)
      if (x >= c.x1 && x <= c.x2) {
        column = c.column;
        column_x = c.x1 + 4;
      }
  }
  // a click on the field being typed into places its cursor; elsewhere it stores the typing
  if (g_edit.active) {
    if (e != nullptr && e->handle == g_edit.handle && row == g_edit.row && column == g_edit.column) {
      Place_Cursor(x);
      zw_sheet_changed(shown.handle);
      return;
    }
    Store_Edit(false);
  }
  if (g_row.chosen) {
    g_row.chosen = false;
    zw_sheet_changed(shown.handle);
  }

  for (const ZW_Shown_Tab& tab : shown.tabs)
    if (zw_box_holds(tab.box, x, y)) {
      if (!tab.chosen) Queue("seite " + std::to_string(tab.id));
      return;
    }
  for (const ZW_Display_Extent& d : zw_display_extents(shown.handle)) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    zw_display_track(d, &x1, &y1, &x2, &y2);
    if (x2 <= x1 || x < x1 || x > x2 || y < y1 || y > y2) continue;
    g_drag = {DRAG_DISPLAY, x, y, 0, -1};
    Scroll_Display(d, Display_First_At(d, y));
    return;
  }
  for (const ZW_Display_Extent& d : zw_display_extents(shown.handle)) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    zw_display_track_across(d, &x1, &y1, &x2, &y2);
    if (x2 <= x1 || x < x1 || x > x2 || y < y1 || y > y2) continue;
    g_drag = {DRAG_DISPLAY_ACROSS, x, y, 0, -1};
    Scroll_Display_Across(d, Display_Column_At(d, x));
    return;
  }
  for (const ZW_Shown_Scroll& s : shown.scrolls) {
    const bool vertical = zw_box_holds(s.vertical, x, y), horizontal = zw_box_holds(s.horizontal, x, y);
    if (!s.active || ((!vertical || !s.vertical_active) && (!horizontal || !s.horizontal_active))) continue;
    g_drag = {vertical ? DRAG_VERTICAL : DRAG_HORIZONTAL, x, y, s.handle, vertical ? s.scroll_y : s.scroll_x};
    Drag_Slider(x, y);
    return;
  }
  if (e == nullptr) {
    if (zw_box_holds(shown.title, x, y)) g_drag = {DRAG_TITLE, x, y, 0, -1};
    return;
  }
  if (!e->active) return;  // greyed or shown only: it takes no click
  const std::string handle = std::to_string(e->handle);
  switch (e->kind) {
    case ZW_SHOWN_BUTTON:
      Queue(e->role == ZW_BUTTON_OK       ? "ok"
            : e->role == ZW_BUTTON_CANCEL ? "abbruch"
            : e->role == ZW_BUTTON_COPY   ? "kopieren"
                                          : "press " + std::to_string(e->id));
      break;
    case ZW_SHOWN_HELP: Queue("hilfe"); break;
    case ZW_SHOWN_FLOAT:
    case ZW_SHOWN_TEXT: Begin_Field_Edit(shown, *e); break;
    case ZW_SHOWN_LIST: Open_List(shown, *e); break;
    case ZW_SHOWN_SYMBOLS:  // steps to the next place
      if (!e->entries.empty())
        Choose_Entry(e->handle, e->entries, (e->index + 1) % static_cast<int>(e->entries.size()));
      break;
    case ZW_SHOWN_LOGICAL: Queue("set " + handle + (e->yes ? " nein" : " ja")); break;
    case ZW_SHOWN_ALTERNATIVE:
      if (!e->yes) Queue("set " + handle + " " + std::to_string(e->alternative_value));
      break;
    case ZW_SHOWN_TABLE:
      if (x <= e->count_x2 && row <= e->rows) {  // the row's number: the row is chosen
        g_row = {true, shown.handle, e->handle, row, {e->box.x1, e->box.y1 + (row - 1) * e->row_height, e->box.x2,
                                                      e->box.y1 + row * e->row_height - 1}};
        zw_sheet_changed(shown.handle);
        break;
      }
      if (column == 0 || row > e->rows + 1 || row > e->max_rows) break;  // new rows only at the end
      for (size_t k = 0; k < e->columns.size(); ++k)
        if (e->columns[k].column == column && e->columns[k].editable)
          Begin_Edit(shown, *e, row, column, row <= e->rows ? e->cells[static_cast<size_t>(row - 1)][k] : "", column_x);
      break;
  }
}

// Names of keys in the stream's `window key` lines.
struct Key_Name {
  const char* name;
  int key;
};
constexpr Key_Name kKeyNames[] = {
    {"enter", ZW_WKEY_ENTER},     {"esc", ZW_WKEY_ESC},       {"tab", ZW_WKEY_TAB},
    {"backtab", ZW_WKEY_BACKTAB}, {"backspace", ZW_WKEY_BACKSPACE}, {"delete", ZW_WKEY_DELETE},
    {"left", ZW_WKEY_LEFT},       {"right", ZW_WKEY_RIGHT},   {"up", ZW_WKEY_UP},
    {"down", ZW_WKEY_DOWN},       {"home", ZW_WKEY_HOME},     {"end", ZW_WKEY_END},
    {"pageup", ZW_WKEY_PAGE_UP},  {"pagedown", ZW_WKEY_PAGE_DOWN},
};

// The code a function key has for the program's key polls (the PC's scan code in the high byte).
int Function_Key_Code(int key) {
  const int n = key - ZW_WKEY_F1;  // 0 for F1
  return n < 10 ? (0x3B + n) << 8 : (0x85 + n - 10) << 8;
}

}  // namespace

void zw_window_press(int x, int y, int button) {
  // a box that waits to be taken note of takes the click on its OK, nothing else
  const ZW_Shown_Message noted = zw_shown_message();
  if (noted.acknowledge) {
    if (button == 1 && zw_box_holds(noted.ok, x, y)) Queue("ok");
    return;
  }
  if (zw_viewer_shown() && !noted.shown) {
    zw_viewer_press(x, y, button);
    return;
  }
  if (button == 4 || button == 5) {
    if (!Dismiss_Refusal()) Wheel(x, y, button == 4);
    return;
  }
  if (button == 6 || button == 7) {
    if (!Dismiss_Refusal()) Wheel_Across(x, y, button == 6);
    return;
  }
  if (button != 1) return;
  if (zw_wait_cancel_shown()) {  // a wait box takes the click on its button, nothing else
    if (zw_wait_cancel_at(x, y)) Queue("abbruch");
    return;
  }
  // A refused value's box goes with the next click. A click on the box itself does no more; one
  // beside it goes on to what it reaches, so the field clicked to mend the value is the one typed
  // into next, not the field a Tab after the refused value had moved on to.
  if (g_refusal_shown) {
    const bool on_box = zw_box_holds(zw_shown_message().box, x, y);
    Dismiss_Refusal();
    if (on_box) return;
  }
  const ZW_Shown_Message message = zw_shown_message();
  if (message.question) {  // the question takes the click on its buttons, nothing else
    if (zw_box_holds(message.yes, x, y)) Queue("j");
    else if (zw_box_holds(message.no, x, y)) Queue("n");
    return;
  }
  Click(x, y);
}

void zw_window_release(int x, int y, int button) {
  if (zw_viewer_shown()) {
    zw_viewer_release(x, y, button);
    return;
  }
  if (button != 1) return;
  const Drag_State drag = g_drag;
  g_drag = Drag_State{};
  if (drag.kind == DRAG_TITLE && (x != drag.x0 || y != drag.y0) && zw_sheet_editing())
    Queue("ziehen " + std::to_string(x - drag.x0) + " " + std::to_string(y - drag.y0));
  if (drag.kind == DRAG_VERTICAL || drag.kind == DRAG_HORIZONTAL) {
    g_drag = drag;
    Drag_Slider(x, y);
    g_drag = Drag_State{};
  }
  if (drag.kind == DRAG_DISPLAY && y != drag.y0) Drag_Display(y);
  if (drag.kind == DRAG_DISPLAY_ACROSS && x != drag.x0) Drag_Display_Across(x);
}

void zw_window_motion(int x, int y, int buttons_down) {
  if (zw_viewer_shown()) {
    zw_viewer_motion(x, y, buttons_down);
    return;
  }
  // the entry of the open list under the pointer is lit, as Enter would choose it
  if (g_list.open && (buttons_down & 1) == 0) {
    const ZW_Box b = List_Box();
    if (!zw_box_holds(b, x, y) || zw_box_holds(List_Track(), x, y)) return;
    const int k = g_list.first + (y - b.y1) / kListRow;
    if (k >= 0 && k < static_cast<int>(g_list.entries.size()) && g_list.choosable[static_cast<size_t>(k)] &&
        k != g_list.highlight) {
      g_list.highlight = k;
      zw_sheet_changed(g_list.sheet);
    }
    return;
  }
  if ((buttons_down & 1) == 0) return;
  if (g_drag.kind == DRAG_VERTICAL || g_drag.kind == DRAG_HORIZONTAL) Drag_Slider(x, y);
  if (g_drag.kind == DRAG_DISPLAY) Drag_Display(y);
  if (g_drag.kind == DRAG_DISPLAY_ACROSS) Drag_Display_Across(x);
  if (g_drag.kind == DRAG_LIST && g_list.open) {
    const int first = List_First_At(y);
    if (first != g_list.first) {
      g_list.first = first;
      zw_sheet_changed(g_list.sheet);
    }
  }
}

std::string zw_window_hint(int x, int y) {
  if (zw_shown_message().shown || g_list.open || zw_viewer_shown()) return "";
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  const ZW_Shown_Element* e = Element_At(shown, x, y);
  return e != nullptr && e->kind == ZW_SHOWN_BUTTON ? e->hint : "";
}

void zw_window_key(int key, const char* utf8_text) {
  if (zw_wait_cancel_shown()) {
    if (key == ZW_WKEY_ESC) Queue("abbruch");
    return;
  }
  if (Dismiss_Refusal()) return;
  const ZW_Shown_Message message = zw_shown_message();
  if (message.acknowledge) {
    if (key == ZW_WKEY_ENTER || key == ZW_WKEY_ESC) Queue("ok");
    return;
  }
  if (zw_viewer_shown() && !message.shown) {
    zw_viewer_key(key);
    return;
  }
  if (message.question) {
    const std::string t = key == ZW_WKEY_TEXT && utf8_text != nullptr ? zw_match_key(utf8_text) : "";
    if (t == "j" || t == "y") Queue("j");
    else if (t == "n") Queue("n");
    else if (key == ZW_WKEY_ENTER) Queue("");  // the default answer
    else if (key == ZW_WKEY_ESC) Queue("n");
    return;
  }
  if (g_list.open) {
    List_Key(key);
    return;
  }
  if (g_edit.active) {
    const ZW_Shown_Sheet shown = zw_shown_sheet();
    if (shown.handle == g_edit.sheet && Element_Of(shown, g_edit.handle) != nullptr) {
      Edit_Key(key, utf8_text);
      return;
    }
    g_edit.active = false;  // its sheet or field has gone
  }
  if (g_row.chosen) {
    if (key == ZW_WKEY_DELETE || key == ZW_WKEY_BACKSPACE) {
      Queue("set " + std::to_string(g_row.handle) + " " + std::to_string(g_row.row) + " löschen");
      g_row.chosen = false;
      zw_sheet_changed(g_row.sheet);
      return;
    }
    if (key == ZW_WKEY_ESC) {
      g_row.chosen = false;
      zw_sheet_changed(g_row.sheet);
      return;
    }
  }
  if (Display_Key(key)) return;
  if ((key == ZW_WKEY_TAB || key == ZW_WKEY_BACKTAB) && zw_sheet_editing()) {
    const ZW_Shown_Sheet shown = zw_shown_sheet();
    const ZW_Shown_Element* first = Next_Field(shown, 0, key == ZW_WKEY_BACKTAB);
    if (first != nullptr) Begin_Field_Edit(shown, *first);
    return;
  }
  if (key == ZW_WKEY_ENTER) Queue("key enter");
  else if (key == ZW_WKEY_ESC) Queue("key esc");
  else if (key >= ZW_WKEY_F1 && key <= ZW_WKEY_F12) Queue("key " + std::to_string(Function_Key_Code(key)));
}

void zw_window_close(void) {
  Forget_Edit();
  Close_List();
  Queue("close");
}

bool zw_window_edit_text(int handle, int row, int column, std::string* utf8, int* cursor) {
  if (!g_edit.active || g_edit.handle != handle || g_edit.row != row || g_edit.column != column) return false;
  *utf8 = Edit_Text();
  *cursor = g_edit.cursor;
  return true;
}

void zw_window_input_svg(std::string& svg, int sheet) {
  if (g_row.chosen && g_row.sheet == sheet)
    zw_svg_rect(svg, g_row.box.x1, g_row.box.y1, g_row.box.x2, g_row.box.y2, "none", "#0000c0");
  if (!g_list.open || g_list.sheet != sheet) return;
  const ZW_Box b = List_Box();
  svg += "<g class=\"open-list\">\n";
  zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, "#ffffff", "#000000");
  const int last = std::min(g_list.first + kListRows, static_cast<int>(g_list.entries.size()));
  for (int k = g_list.first; k < last; ++k) {
    const int y = b.y1 + (k - g_list.first) * kListRow;
    const bool lit = k == g_list.highlight;
    const bool heading = !g_list.choosable[static_cast<size_t>(k)];
    const int right = List_Slides() ? b.x2 - kListSlider : b.x2;
    if (lit) zw_svg_rect(svg, b.x1 + 1, y + 1, right - 1, y + kListRow - 1, "#3060c0", "none");
    zw_svg_runs(svg, b.x1 + 4, y + 13, {{g_list.entries[static_cast<size_t>(k)], 0}},
                {lit ? "#ffffff" : "#000000", 12, heading, "list-entry"}, right - b.x1 - 8);
  }
  if (List_Slides()) {
    const ZW_Box t = List_Track();
    int top = 0, height = 0;
    List_Thumb(top, height);
    zw_svg_slider(svg, "list-slider", t.x1, t.y1, t.x2, t.y2, top, height);
  }
  svg += "</g>\n";
}

void zw_window_line_answered(const std::string& line, const std::string& said) {
  if (line.rfind("set ", 0) != 0 || said.empty()) return;
  // The value was refused: its reason stands in a box until the next click or key.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < said.size()) {
    size_t end = said.find('\n', start);
    if (end == std::string::npos) end = said.size();
    if (end > start) lines.push_back(said.substr(start, end - start));
    start = end + 1;
  }
  if (lines.empty()) return;
  zw_set_message_look(-1, -1, 0, 0);
  zw_set_message_overlay(lines);
  g_refusal_shown = true;
}

bool zw_window_script_line(const std::string& rest) {
  std::string word, args;
  zw_split_word(rest, word, args);
  int x = 0, y = 0, x1 = 0, y1 = 0;
  char tail = 0;
  char direction[8] = {};
  if (word == "click" && sscanf(args.c_str(), "%d %d %c", &x, &y, &tail) == 2) {
    zw_window_press(x, y, 1);
    zw_window_release(x, y, 1);
    return true;
  }
  if (word == "drag" && sscanf(args.c_str(), "%d %d %d %d %c", &x, &y, &x1, &y1, &tail) == 4) {
    zw_window_press(x, y, 1);
    zw_window_motion(x1, y1, 1);
    zw_window_release(x1, y1, 1);
    return true;
  }
  if (word == "move" && sscanf(args.c_str(), "%d %d %c", &x, &y, &tail) == 2) {
    zw_window_motion(x, y, 0);
    return true;
  }
  if (word == "wheel" && sscanf(args.c_str(), "%d %d %7s %c", &x, &y, direction, &tail) == 3) {
    // up and down, and sideways: the wheel's buttons 4 and 5, 6 and 7
    const std::string way = direction;
    const int button = way == "up" ? 4 : way == "down" ? 5 : way == "left" ? 6 : way == "right" ? 7 : 0;
    if (button == 0) return false;
    zw_window_press(x, y, button);
    return true;
  }
  if (word == "type" && !args.empty()) {
    zw_window_key(ZW_WKEY_TEXT, args.c_str());
    return true;
  }
  if (word == "key" && !args.empty()) {
    for (const Key_Name& k : kKeyNames)
      if (args == k.name) {
        zw_window_key(k.key, nullptr);
        return true;
      }
    if (args.size() >= 2 && (args[0] == 'f' || args[0] == 'F')) {
      const int n = atoi(args.c_str() + 1);
      if (n >= 1 && n <= 12 && args == args.substr(0, 1) + std::to_string(n)) {
        zw_window_key(ZW_WKEY_F1 + n - 1, nullptr);
        return true;
      }
    }
    if (Characters(args).size() == 1) {
      zw_window_key(ZW_WKEY_TEXT, args.c_str());
      return true;
    }
    zw_printf("Unbekannte Taste: %s\n", args.c_str());
    return false;
  }
  if (word == "close" && args.empty()) {
    zw_window_close();
    return true;
  }
  zw_print("Fenstereingabe: window click <x> <y> | drag <x0> <y0> <x1> <y1> | move <x> <y> | wheel <x> <y> up|down | "
           "key <Taste> | type <Text> | close\n");
  return false;
}

void zw_window_input_reset() {
  g_edit = Edit_State{};
  g_list = List_State{};
  g_row = Row_State{};
  g_drag = Drag_State{};
  g_refusal_shown = false;
}
