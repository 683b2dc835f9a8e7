// Property sheets: a stack of sheets with their elements, shown as text on the terminal and
// edited through the event stream.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_register_internal.h"
#include "platform/zorbwin/zw_scroll_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"
#include "platform/zorbwin/zorbwin_support.h"

const ZW_Raster _SYMBOLIC_OK_RASTER = {40, 20, 5, nullptr};
const ZW_Raster _SYMBOLIC_BREAK_RASTER = {40, 20, 5, nullptr};
const ZW_Raster _SYMBOLIC_YES_RASTER = {40, 20, 5, nullptr};
const ZW_Raster _SYMBOLIC_NO_RASTER = {40, 20, 5, nullptr};
const ZW_Raster _SYMBOLIC_MORE_RASTER = {20, 20, 3, nullptr};
const ZW_Raster _RADIO_BUTTON_LAYOUT = {14, 14, 2, nullptr};
const ZW_Raster _CHBOX_BUTTON_LAYOUT = {14, 14, 2, nullptr};

int _PROP_SHEET_MENUE = 1;

namespace {

enum Kind { K_BUTTON, K_FLOAT, K_LIST, K_ALTERNATIVE, K_LOGICAL, K_TEXT, K_HELP, K_SYMBOLS, K_TABLE };

constexpr int kMaxMasksPerPlace = 8;
constexpr int kMaxMaskBytes = 8192;  // a mask of up to 256 x 256 pixels
constexpr int kMaxTableRows = 10000;
constexpr int kMaxTableColumns = 64;

// One place of a symbol list: its masks share the size and the offset in the place; a place
// without masks is empty (and can still be chosen).
struct Symbol_Place {
  int dx = 0, dy = 0, width = 0, height = 0, bytes_per_row = 0;
  std::vector<int> colours;
  std::vector<std::vector<unsigned char>> masks;  // copies, bytes_per_row x height each
};

// A number column of a table: its cells are the caller's array (bound) or the table's own,
// max_rows long either way.
struct Table_Column {
  int width = 0;
  std::string format;
  double new_row_value = 0.0;
  double* bound = nullptr;
  std::vector<double> own;
  int activity = 1;          // the codes of Change_Activity_PS_
  int inactive_colour = -1;  // palette slot of its values while not editable; -1 grey
  int return_code = 0;       // event id after a stored cell; 0: the table's own
};

struct Element {
  int handle = 0;
  Kind kind = K_BUTTON;
  int x = 0, y = 0;
  int id = 0;        // event id; 0: none
  int activity = 1;  // 1 editable; -1 greyed, -2 shown but not editable, 0 not shown
  std::string text;       // button text (code page 850)
  const void* picture = nullptr;
  std::string comment;    // button comment (code page 850)
  std::string connected;  // connected label (code page 850)
  int connected_colours[2] = {-1, -1};  // its palette slots when active and inactive (-1: black, grey)
  std::string state_texts[2];
  int x2 = 0, y2 = 0;  // a flat button's own far corner (placed as x, y); 0, 0: sized by the layer  // a logical button that shows a text for each state: off, on
  int width = 0;
  std::string format;
  double* value = nullptr;
  bool stepped = false;
  double min = 0, step = 0, max = 0;
  int* index = nullptr;
  std::vector<std::string> entries;
  std::vector<int> entry_modes;  // per entry: kListEntryHeading marks a heading line
  int capacity = 0;
  int* variable = nullptr;
  int alternative_value = 0;
  char* text_buffer = nullptr;
  std::string topic;
  int colour = -1;
  // symbol list
  int cell_width = 0, cell_height = 0, columns = 1;
  std::vector<Symbol_Place> places;
  // table: at most `capacity` number columns and max_rows rows; row count in *rows_bound or own_rows
  int max_rows = 0, visible_rows = 0;
  int* rows_bound = nullptr;
  int own_rows = 0;
  int count_width = 0;  // width of the count column; 0 without one
  std::vector<Table_Column> table_columns;
  int table_return_code = 0;  // event id after a deleted row, and for columns without their own
};

// A text drawn while a register page is being filled lies on that page and shows only with it;
// its handle (negative, apart from the elements' handles) names it to the registers.
struct Free_Text {
  int x, y;
  std::string text;  // code page 850
  int handle = 0;
};

struct Area {
  int x1, y1, x2, y2;
  bool line;
};

struct Sheet {
  int handle = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int frame = 0;
  std::string title;  // code page 850
  std::vector<Element> elements;
  std::vector<Free_Text> texts;
  std::vector<Area> areas;
  bool active = false;
  bool shown = false;  // printed since it was last changed by the user
  bool printed = false;  // printed at all since it was activated
  int drag_dx = 0, drag_dy = 0;  // how far the user has dragged it since it was defined
};

std::vector<Sheet> g_sheets;
int g_last_drag_dx = 0, g_last_drag_dy = 0;  // the drag of the sheet closed last
int g_next_handle = 1;
int g_next_text_handle = -1;
constexpr int kHidden_Text = 100000;  // far off the screen

Sheet* Current() { return g_sheets.empty() ? nullptr : &g_sheets.back(); }

Element* Find(int handle) {
  for (Sheet& sheet : g_sheets)
    for (Element& e : sheet.elements)
      if (e.handle == handle) return &e;
  return nullptr;
}

Sheet* Find_Sheet_Of(int handle) {
  for (Sheet& sheet : g_sheets)
    for (Element& e : sheet.elements)
      if (e.handle == handle) return &sheet;
  return nullptr;
}

Element* Add(Kind kind, int x, int y, int id) {
  Sheet* sheet = Current();
  if (sheet == nullptr) return nullptr;
  Element e;
  e.handle = g_next_handle++;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.id = id;
  sheet->elements.push_back(e);
  sheet->shown = false;
  zw_register_note_element(sheet->handle, e.handle);
  return &sheet->elements.back();
}

// --- activity ---

// Whether the element is listed on the screen text: not on a register page that is not chosen.
bool Listed(const Element& e) { return !zw_register_hides(e.handle); }

// Whether the element is on the screen: listed and not switched off (activity 0).
bool Shown(const Element& e) { return e.activity != 0 && Listed(e); }
// Whether a free text is on the screen: it lies on no page or on a chosen one.
bool Listed(const Free_Text& t) { return !zw_register_hides(t.handle); }
// A text on a page that is not chosen names no element but one hidden as well, and a text of a
// page names only the elements of its page.
bool Names(const Free_Text& t, const Element& e) {
  return (Listed(t) || !Listed(e)) && !zw_register_apart(t.handle, e.handle);
}

// How the screen text marks an element that takes no input. One switched off is still listed,
// marked so, that a reader of the text knows it is there; the snapshots leave it out.
const char* Activity_Note(int activity) {
  if (activity == 1) return "";
  if (activity == -2) return "  (inaktiv) (nur Anzeige)";
  return activity == 0 ? "  (inaktiv) (nicht angezeigt)" : "  (inaktiv)";
}

std::string Show(const std::string& cp850) { return zw_to_utf8(cp850); }

// --- tables ---

int Table_Rows(const Element& e) {
  int rows = e.rows_bound != nullptr ? *e.rows_bound : e.own_rows;
  return rows < 0 ? 0 : (rows > e.max_rows ? e.max_rows : rows);
}

void Set_Table_Rows(Element& e, int rows) {
  e.own_rows = rows;
  if (e.rows_bound != nullptr) *e.rows_bound = rows;
}

double* Column_Cells(Table_Column& c) { return c.bound != nullptr ? c.bound : c.own.data(); }

// Adds a row at the end with every column's new-row value. False when the table is full.
bool Add_Table_Row(Element& e) {
  int rows = Table_Rows(e);
  if (rows >= e.max_rows) return false;
  for (Table_Column& c : e.table_columns) Column_Cells(c)[rows] = c.new_row_value;
  Set_Table_Rows(e, rows + 1);
  return true;
}

// Deletes row `row` (0 first); the rows below move up.
void Delete_Table_Row(Element& e, int row) {
  int rows = Table_Rows(e);
  for (Table_Column& c : e.table_columns) {
    double* cells = Column_Cells(c);
    for (int r = row; r + 1 < rows; ++r) cells[r] = cells[r + 1];
  }
  Set_Table_Rows(e, rows - 1);
}

// A text of several lines on one line of the terminal.
std::string One_Line(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += " / ";
    else out += c;
  }
  return out;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A print format is used only when it has exactly one floating-point conversion.
bool Float_Format_Ok(const std::string& format) {
  int conversions = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < format.size() && strchr("-+ #0123456789.", format[j]) != nullptr) ++j;
    if (j >= format.size() || strchr("feEgG", format[j]) == nullptr) return false;
    ++conversions;
    i = j;
  }
  return conversions == 1;
}

std::string Number_Text(const std::string& format, double value) {
  char buffer[64];
  if (Float_Format_Ok(format)) snprintf(buffer, sizeof buffer, format.c_str(), value);
  else snprintf(buffer, sizeof buffer, "%g", value);
  return Trim(buffer);
}

std::string Float_Text(const Element& e) { return e.value != nullptr ? Number_Text(e.format, *e.value) : ""; }

// The rows of a table as screen lines: a head with the column numbers, then one line a row.
std::string Table_Lines(Element& e) {
  auto pad = [](const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
  };
  size_t number_width = std::max<size_t>(static_cast<size_t>(std::max(e.count_width, 0)), 2);
  std::vector<size_t> widths;
  for (const Table_Column& c : e.table_columns) widths.push_back(std::max<size_t>(static_cast<size_t>(c.width), 3));
  std::string out = "      ";
  out += pad("Nr", number_width);
  out += " |";
  for (size_t k = 0; k < e.table_columns.size(); ++k) {
    if (e.table_columns[k].activity == 0) continue;  // not shown; the others keep their numbers
    out += ' ';
    out += pad(std::to_string(k + 1), widths[k]);
  }
  out += "\n";
  int rows = Table_Rows(e);
  for (int r = 0; r < rows; ++r) {
    out += "      ";
    out += pad(std::to_string(r + 1), number_width);
    out += " |";
    for (size_t k = 0; k < e.table_columns.size(); ++k) {
      Table_Column& c = e.table_columns[k];
      if (c.activity == 0) continue;
      out += ' ';
      out += pad(Number_Text(c.format, Column_Cells(c)[r]), widths[k]);
    }
    out += "\n";
  }
  return out;
}

// The shown columns that take no values, for the table's line: "  Spalten 1, 6 nicht editierbar".
std::string Locked_Columns_Note(const Element& e) {
  std::string list;
  for (size_t k = 0; k < e.table_columns.size(); ++k) {
    int activity = e.table_columns[k].activity;
    if (activity != 0 && activity != 1) list += (list.empty() ? "" : ", ") + std::to_string(k + 1);
  }
  if (list.empty()) return "";
  return (list.find(',') == std::string::npos ? "  Spalte " : "  Spalten ") + list + " nicht editierbar";
}

const char* Picture_Name(const void* picture) {
  if (picture == &_SYMBOLIC_OK_RASTER) return "OK";
  if (picture == &_SYMBOLIC_BREAK_RASTER) return "Abbruch";
  if (picture == &_SYMBOLIC_YES_RASTER) return "Ja";
  if (picture == &_SYMBOLIC_NO_RASTER) return "Nein";
  if (picture == &_SYMBOLIC_MORE_RASTER) return "...";
  if (picture == &zw_copy_button_raster) return "Kopieren";
  return nullptr;
}

// The free text nearest to the left of an element on its row, or above it; -1 when none.
int Label_Text_Index(const Sheet& sheet, const Element& e) {
  int best = -1, best_distance = 0;
  for (size_t i = 0; i < sheet.texts.size(); ++i) {
    const Free_Text& t = sheet.texts[i];
    int dy = t.y - e.y;
    if (t.x < e.x && dy >= -6 && dy <= 24 && Names(t, e)) {
      int distance = e.x - t.x;
      if (best < 0 || distance < best_distance) {
        best = static_cast<int>(i);
        best_distance = distance;
      }
    }
  }
  if (best >= 0) return best;
  for (size_t i = 0; i < sheet.texts.size(); ++i) {
    const Free_Text& t = sheet.texts[i];
    int dy = e.y - t.y;
    if (dy >= 0 && dy <= 24 && abs(t.x - e.x) <= 60 && Names(t, e)) {
      if (best < 0 || dy < best_distance) {
        best = static_cast<int>(i);
        best_distance = dy;
      }
    }
  }
  return best;
}

// True when the free text is the label of a number field or text field right of it on its row
// (a row of fields, each with its own label, has no units between them).
bool Labels_Another_Field(const Sheet& sheet, const Element& e, int text) {
  for (const Element& other : sheet.elements)
    if (&other != &e && (other.kind == K_FLOAT || other.kind == K_TEXT) && other.x > sheet.texts[text].x &&
        other.connected.empty() && Label_Text_Index(sheet, other) == text)
      return true;
  return false;
}

// The free text right of a number field on its row (its unit); -1 when none.
int Unit_Text_Index(const Sheet& sheet, const Element& e) {
  int best = -1, best_distance = 0;
  int right = e.x + 8 * e.width;
  for (size_t i = 0; i < sheet.texts.size(); ++i) {
    const Free_Text& t = sheet.texts[i];
    int dy = t.y - e.y;
    if (t.x > e.x && t.x - right <= 100 && dy >= -6 && dy <= 24 && Names(t, e) &&
        !Labels_Another_Field(sheet, e, static_cast<int>(i))) {
      if (best < 0 || t.x - e.x < best_distance) {
        best = static_cast<int>(i);
        best_distance = t.x - e.x;
      }
    }
  }
  return best;
}

// A label drawn with its own "=" ("h  =") names the element without it: the screen line adds
// " = <value>" and the stream's "<label> = <value>" ends the name at the first "=".
std::string Without_Own_Equals(std::string label) {
  const size_t end = label.find_last_not_of(' ');
  if (end == std::string::npos || label[end] != '=') return label;
  const size_t before = label.find_last_not_of(' ', end == 0 ? 0 : end - 1);
  return end == 0 || before == std::string::npos ? label : label.substr(0, before + 1);
}

std::string Label(const Sheet& sheet, const Element& e) {
  if (!e.connected.empty()) return Without_Own_Equals(One_Line(Show(e.connected)));
  if (e.kind == K_BUTTON) {
    if (!e.text.empty()) return One_Line(Show(e.text));
    if (!e.comment.empty()) return One_Line(Show(e.comment));
    const char* name = Picture_Name(e.picture);
    return name != nullptr ? name : "";
  }
  if (e.kind == K_HELP) return "Hilfe";
  int t = Label_Text_Index(sheet, e);
  if (t >= 0) return Without_Own_Equals(One_Line(Show(sheet.texts[t].text)));
  return One_Line(Show(e.comment));  // an element without a text beside it: its comment
}

std::string Value_Text(const Element& e) {
  switch (e.kind) {
    case K_FLOAT: return Float_Text(e);
    case K_LIST:
      if (e.index != nullptr && *e.index >= 0 && *e.index < static_cast<int>(e.entries.size()))
        return Trim(Show(e.entries[*e.index]));
      return "(keine Wahl)";
    case K_ALTERNATIVE:
      return e.variable != nullptr && *e.variable == e.alternative_value ? "(x)" : "( )";
    case K_LOGICAL: return e.variable != nullptr && *e.variable != 0 ? "ja" : "nein";
    case K_TEXT: return "\u00AB" + Show(e.text_buffer != nullptr ? e.text_buffer : "") + "\u00BB";
    case K_SYMBOLS:
      if (e.index != nullptr && *e.index >= 0 && *e.index < static_cast<int>(e.places.size()))
        return std::to_string(*e.index) + (e.places[*e.index].masks.empty() ? " (leer)" : "");
      return "(keine Wahl)";
    case K_TABLE: return std::to_string(Table_Rows(e)) + " Zeilen (höchstens " + std::to_string(e.max_rows) + ")";
    default: return "";
  }
}

// A screen of buttons only (the toolbar) is shown on a few lines: "1 Geometrie..., 2 ...".
bool Print_Button_Screen(const Sheet& sheet) {
  if (!sheet.title.empty() || sheet.elements.empty()) return false;
  for (const Element& e : sheet.elements)
    if (e.kind != K_BUTTON) return false;
  std::vector<const Element*> shown;
  for (const Element& e : sheet.elements)
    if (Listed(e)) shown.push_back(&e);
  std::string out = "=== Bildschirm ===\n", line = "  Knöpfe:";
  for (size_t i = 0; i < shown.size(); ++i) {
    const Element& e = *shown[i];
    const char* note = Activity_Note(e.activity);
    std::string item = " " + std::to_string(e.id) + " " + Label(sheet, e) + (*note != '\0' ? note + 1 : "") +
                       (i + 1 < shown.size() ? "," : "");  // the note with one blank less here
    if (line.size() + item.size() > 100) {
      out += line + "\n";
      line = "         ";
    }
    line += item;
  }
  zw_print(out + line + "\n");
  return true;
}

void Print_Sheet(Sheet& sheet) {
  sheet.shown = true;
  sheet.printed = true;
  if (zw_quiet() || Print_Button_Screen(sheet)) return;
  std::string out = "=== " + (sheet.title.empty() ? std::string("Bildschirm") : Show(sheet.title)) + " ===\n";
  std::vector<bool> used(sheet.texts.size(), false);
  for (const Element& e : sheet.elements) {
    if (e.kind == K_BUTTON || e.kind == K_HELP || !Listed(e)) continue;
    int t = e.connected.empty() ? Label_Text_Index(sheet, e) : -1;
    if (t >= 0) used[t] = true;
    if (e.kind == K_FLOAT) {
      int u = Unit_Text_Index(sheet, e);
      if (u >= 0) used[u] = true;
    }
  }
  for (size_t i = 0; i < sheet.texts.size(); ++i)
    if (!used[i] && Listed(sheet.texts[i])) out += "  " + One_Line(Show(sheet.texts[i].text)) + "\n";
  out += zw_register_lines(sheet.handle);
  out += zw_display_lines(sheet.handle);
  for (Element& e : sheet.elements) {
    if (!Listed(e)) continue;
    char head[64];
    std::string line;
    switch (e.kind) {
      case K_BUTTON:
        snprintf(head, sizeof head, "  Knopf %d: ", e.id);
        line = head + Label(sheet, e);
        break;
      case K_HELP: line = "  Hilfe: " + Show(e.topic); break;
      default: {
        static const char* const kKinds[] = {"", "Zahl", "Liste", "Wahl", "Ja/Nein", "Text", "", "Symbol", "Tabelle"};
        snprintf(head, sizeof head, "  [%d] %-7s ", e.handle, kKinds[e.kind]);
        line = head + Label(sheet, e) + " = " + Value_Text(e);
        if (e.kind == K_FLOAT) {
          int u = Unit_Text_Index(sheet, e);
          if (u >= 0) line += " " + One_Line(Show(sheet.texts[u].text));
        }
        if (e.kind == K_ALTERNATIVE) line += "  Wert " + std::to_string(e.alternative_value);
        if (e.kind == K_LIST) {
          line += "   {";
          for (size_t k = 0; k < e.entries.size(); ++k)
            line += (k ? ", " : "") + std::to_string(k) + ": " +
                    (e.entry_modes[k] == kListEntryHeading ? "== " + Trim(Show(e.entries[k])) + " =="
                     : e.entry_modes[k] == kListEntryGreyed ? Trim(Show(e.entries[k])) + " (grau)"
                                                            : Trim(Show(e.entries[k])));
          line += "}";
        }
        if (e.kind == K_SYMBOLS) line += "   {Plätze 0.." + std::to_string(static_cast<int>(e.places.size()) - 1) + "}";
      }
    }
    if (e.kind == K_TABLE) line += Locked_Columns_Note(e);
    line += Activity_Note(e.activity);
    out += line + "\n";
    if (e.kind == K_TABLE) out += Table_Lines(e);
  }
  out += zw_scroll_area_lines(sheet.handle);
  zw_print(out);
}

// A typed number for a number field or a table cell (a decimal comma is taken as a point).
// The program keeps these values in single-precision fields, so a value that is no finite
// number or lies beyond the single-precision range is refused like a text that is no number:
// stored, it would become an infinity that no input file can hold. Prints the refusal line.
bool Parse_Number(const std::string& text, double* value) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  char* end = nullptr;
  double v = strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || std::isnan(v)) {
    zw_printf("Keine Zahl: %s\n", text.c_str());
    return false;
  }
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
    zw_printf("Zahl außerhalb des Zahlenbereichs: %s\n", text.c_str());
    return false;
  }
  *value = v;
  return true;
}

bool Parse_Yes_No(const std::string& text, int* value) {
  std::string t = zw_match_key(text);
  if (t == "j" || t == "ja" || t == "y" || t == "yes" || t == "1") {
    *value = 1;
    return true;
  }
  if (t == "n" || t == "nein" || t == "no" || t == "0") {
    *value = 0;
    return true;
  }
  return false;
}

// Stores a typed value into an element. Returns true when stored.
bool Store(Sheet& sheet, Element& e, const std::string& text) {
  switch (e.kind) {
    case K_FLOAT: {
      double v;
      if (!Parse_Number(text, &v)) return false;
      if (e.stepped && (v < e.min - 1e-9 || v > e.max + 1e-9)) {
        zw_printf("Wert außerhalb von %g bis %g: %s\n", e.min, e.max, text.c_str());
        return false;
      }
      if (e.value != nullptr) *e.value = v;
      return true;
    }
    case K_LIST: {
      std::string key = zw_match_key(text);
      for (size_t k = 0; k < e.entries.size(); ++k) {
        if (zw_match_key(Show(e.entries[k])) == key) {
          if (e.index != nullptr) *e.index = static_cast<int>(k);
          return true;
        }
      }
      char* end = nullptr;
      long k = strtol(text.c_str(), &end, 10);
      if (end != text.c_str() && *end == '\0' && k >= 0 && k < static_cast<long>(e.entries.size())) {
        if (e.index != nullptr) *e.index = static_cast<int>(k);
        return true;
      }
      zw_printf("Kein Eintrag der Liste: %s\n", text.c_str());
      return false;
    }
    case K_ALTERNATIVE: {
      // The value names one alternative of the group bound to the same variable.
      char* end = nullptr;
      long v = text.empty() ? e.alternative_value : strtol(text.c_str(), &end, 10);
      if (!text.empty() && (end == text.c_str() || *end != '\0')) {
        zw_printf("Keine Zahl: %s\n", text.c_str());
        return false;
      }
      for (Element& other : sheet.elements) {
        if (other.kind == K_ALTERNATIVE && other.variable == e.variable && other.alternative_value == v) {
          if (other.activity != 1) {
            zw_printf("Nicht aktiv: %s\n", Label(sheet, other).c_str());
            return false;
          }
          if (e.variable != nullptr) *e.variable = static_cast<int>(v);
          return true;
        }
      }
      zw_printf("Keine Auswahl mit dem Wert %ld\n", v);
      return false;
    }
    case K_LOGICAL: {
      int v;
      if (!Parse_Yes_No(text, &v)) {
        zw_printf("Bitte ja oder nein: %s\n", text.c_str());
        return false;
      }
      if (e.variable != nullptr) *e.variable = v;
      return true;
    }
    case K_TEXT: {
      // A text field holds a name, and every input file frames a name in « and »: a name
      // holding either would end early or not be read back, so it is refused.
      std::string cp850 = zw_to_cp850(text);
      if (cp850.find_first_of("\xAE\xAF") != std::string::npos) {
        zw_printf("Name mit « oder » nicht erlaubt: %s\n", text.c_str());
        return false;
      }
      if (static_cast<int>(cp850.size()) > e.width) cp850.resize(static_cast<size_t>(e.width));
      if (e.text_buffer != nullptr) {
        memcpy(e.text_buffer, cp850.data(), cp850.size());
        e.text_buffer[cp850.size()] = '\0';
      }
      return true;
    }
    case K_SYMBOLS: {
      char* end = nullptr;
      long k = strtol(text.c_str(), &end, 10);
      if (end != text.c_str() && *end == '\0' && k >= 0 && k < static_cast<long>(e.places.size())) {
        if (e.index != nullptr) *e.index = static_cast<int>(k);
        return true;
      }
      zw_printf("Kein Platz der Symbolliste: %s\n", text.c_str());
      return false;
    }
    case K_TABLE:
      zw_print("Eine Zelle der Tabelle: <Name>[<Zeile>,<Spalte>] = <Wert>\n");
      return false;
    default: zw_print("Dieses Element nimmt keinen Wert.\n"); return false;
  }
}

// Stores a typed value into cell (row, column) of a table, both from 1, or deletes the row when
// no column is given (column -1) and the text says so. A cell of the row after the last adds
// that row. Returns true when stored.
bool Store_Cell(Element& e, long row, long column, const std::string& text) {
  int rows = Table_Rows(e);
  if (column < 0) {
    std::string key = zw_match_key(text);
    if (key != "löschen" && key != "loeschen" && key != "delete") {
      zw_printf("Ganze Zeile nur löschen: %s\n", text.c_str());
      return false;
    }
    if (row < 1 || row > rows) {
      zw_printf("Keine Zeile %ld in der Tabelle\n", row);
      return false;
    }
    Delete_Table_Row(e, static_cast<int>(row - 1));
    return true;
  }
  if (column < 1 || column > static_cast<long>(e.table_columns.size()) ||
      e.table_columns[static_cast<size_t>(column - 1)].activity == 0) {
    zw_printf("Keine Spalte %ld in der Tabelle\n", column);
    return false;
  }
  if (e.table_columns[static_cast<size_t>(column - 1)].activity != 1) {
    zw_printf("Spalte %ld der Tabelle ist nicht editierbar\n", column);
    return false;
  }
  if (row < 1 || row > rows + 1) {
    zw_printf("Keine Zeile %ld in der Tabelle (neue Zeilen nur am Ende)\n", row);
    return false;
  }
  if (row > e.max_rows) {
    zw_printf("Die Tabelle hat höchstens %d Zeilen\n", e.max_rows);
    return false;
  }
  double v;
  if (!Parse_Number(text, &v)) return false;
  if (row == rows + 1) Add_Table_Row(e);
  Column_Cells(e.table_columns[static_cast<size_t>(column - 1)])[row - 1] = v;
  return true;
}

// The event id after a stored cell of `column` (from 1; -1 a deleted row): the column's own
// return code, else the table's; 0 when neither is set.
int Cell_Event(const Element& e, long column) {
  if (column >= 1 && column <= static_cast<long>(e.table_columns.size())) {
    int code = e.table_columns[static_cast<size_t>(column - 1)].return_code;
    if (code != 0) return code;
  }
  return e.table_return_code;
}

// Parses "<row>,<column>" or "<row>" (column -1). False when it is neither.
bool Parse_Cell(const std::string& text, long* row, long* column) {
  const char* p = text.c_str();
  char* end = nullptr;
  *row = strtol(p, &end, 10);
  if (end == p) return false;
  while (*end == ' ') ++end;
  *column = -1;
  if (*end == ',') {
    p = end + 1;
    *column = strtol(p, &end, 10);
    if (end == p || *column < 0) return false;
    while (*end == ' ') ++end;
  }
  return *end == '\0';
}

// The element a `set` or `<label> = <value>` line names; null (after a message) when none.
Element* Named_Element(Sheet& sheet, const std::string& name, bool by_handle) {
  if (by_handle) {
    char* end = nullptr;
    long handle = strtol(name.c_str(), &end, 10);
    if (end != name.c_str() && *end == '\0') {
      for (Element& e : sheet.elements)
        if (e.handle == handle) return &e;
    }
    zw_printf("Kein Element %s auf dieser Maske\n", name.c_str());
    return nullptr;
  }
  std::string key = zw_match_key(name);
  Element* found = nullptr;
  int count = 0, hidden = 0;
  for (Element& e : sheet.elements) {
    if (e.kind == K_BUTTON || e.kind == K_HELP) continue;
    if (zw_match_key(Label(sheet, e)) == key) {
      if (!Shown(e)) {  // not on the screen: it cannot be named, nor make a name ambiguous
        ++hidden;
        continue;
      }
      found = &e;
      ++count;
    }
  }
  if (count == 1) return found;
  if (count == 0 && hidden > 0) zw_printf("Nicht sichtbar: %s\n", name.c_str());
  else
    zw_printf(count == 0 ? "Kein Feld \"%s\" auf dieser Maske\n" : "Mehrdeutig: \"%s\", bitte set <Nummer>\n",
              name.c_str());
  return nullptr;
}

// The table a `<name>[<row>,<column>]` line names: by its label, or by the word "tabelle" on a
// sheet with one table. Null when none (silently, so that the line can name another element
// whose label ends in brackets) or when several (after a message; *ambiguous set).
Element* Named_Table(Sheet& sheet, const std::string& name, bool* ambiguous) {
  std::string key = zw_match_key(name);
  Element* found = nullptr;
  Element* only = nullptr;
  int count = 0, tables = 0;
  for (Element& e : sheet.elements) {
    if (e.kind != K_TABLE || !Shown(e)) continue;
    ++tables;
    only = &e;
    if (zw_match_key(Label(sheet, e)) == key) {
      found = &e;
      ++count;
    }
  }
  *ambiguous = count > 1;
  if (count == 1) return found;
  if (count == 0 && tables == 1 && key == "tabelle") return only;
  if (count > 1) zw_printf("Mehrdeutig: \"%s\", bitte set <Nummer>\n", name.c_str());
  return nullptr;
}

// The button with that picture (or, without one, that id): a shown one first.
Element* Button_With(Sheet& sheet, int id, const void* picture) {
  Element* hidden = nullptr;
  for (Element& e : sheet.elements)
    if (e.kind == K_BUTTON && (picture != nullptr ? e.picture == picture : e.id == id)) {
      if (Shown(e)) return &e;
      if (hidden == nullptr) hidden = &e;
    }
  return hidden;
}

// The sheet's own OK or cancel button: the one with the library's picture, else a button whose
// text or comment is one of the words such a button carries ("bestätigen", "abbrechen" ...).
Element* Closing_Button(Sheet& sheet, bool ok) {
  Element* button = Button_With(sheet, 0, ok ? &_SYMBOLIC_OK_RASTER : &_SYMBOLIC_BREAK_RASTER);
  if (button != nullptr) return button;
  static const char* const kOk[] = {"ok", "bestätigen", "übernehmen"};
  static const char* const kCancel[] = {"abbruch", "abbrechen"};
  Element* hidden = nullptr;
  for (Element& e : sheet.elements) {
    if (e.kind != K_BUTTON) continue;
    const std::string key = zw_match_key(Label(sheet, e));
    bool match = false;
    for (const char* word : ok ? std::span<const char* const>(kOk) : std::span<const char* const>(kCancel))
      match = match || key == zw_match_key(word);
    if (!match) continue;
    if (Shown(e)) return &e;
    if (hidden == nullptr) hidden = &e;
  }
  return hidden;
}

// `ziehen <dx> <dy>`: the user drags the sheet by (dx, dy) pixels. The sheet and what is placed
// on it in screen positions move along (relative positions follow its corner anyway).
void Drag_Sheet(Sheet& sheet, const std::string& rest) {
  int dx = 0, dy = 0;
  char tail = 0;
  if (sscanf(rest.c_str(), "%d %d %c", &dx, &dy, &tail) != 2) {
    zw_print("Verschieben: ziehen <dx> <dy>\n");
    return;
  }
  auto inside = [&](int x, int y) { return x >= sheet.x1 && x <= sheet.x2 && y >= sheet.y1 && y <= sheet.y2; };
  for (Element& e : sheet.elements)
    if (inside(e.x, e.y)) {
      e.x += dx;
      e.y += dy;
      if (e.x2 != 0 || e.y2 != 0) {
        e.x2 += dx;
        e.y2 += dy;
      }
    }
  for (Free_Text& t : sheet.texts)
    if (inside(t.x, t.y)) {
      t.x += dx;
      t.y += dy;
    }
  for (Area& a : sheet.areas)
    if (inside(a.x1, a.y1)) {
      a.x1 += dx;
      a.y1 += dy;
      a.x2 += dx;
      a.y2 += dy;
    }
  sheet.x1 += dx;
  sheet.x2 += dx;
  sheet.y1 += dy;
  sheet.y2 += dy;
  sheet.drag_dx += dx;
  sheet.drag_dy += dy;
  zw_printf("Maske verschoben um %d, %d\n", dx, dy);
}

// One event line on the current sheet. Returns true with *result when the edit ends.
bool Handle_Line(Sheet& sheet, const std::string& line, int* result) {
  std::string word, rest;
  zw_split_word(line, word, rest);
  if (word == "ziehen") {
    Drag_Sheet(sheet, rest);
    return false;
  }
  if (word == "scroll") {
    zw_scroll_line(rest);
    return false;
  }
  int key = 0;
  if (zw_parse_key(line, &key)) {
    zw_buffer_key(key);
    return false;
  }
  if (word == "hilfe" || word == "help") {
    for (Element& e : sheet.elements)
      if (e.kind == K_HELP) {
        if (e.activity != 1) break;
        Helpview_(e.topic.c_str());
        return false;
      }
    zw_print("Diese Maske hat keine Hilfe.\n");
    return false;
  }
  Element* button = nullptr;
  bool is_press = false;
  if (word == "ok" && rest.empty()) {
    button = Closing_Button(sheet, true);
    is_press = true;
  } else if (word == "abbruch" && rest.empty()) {
    button = Closing_Button(sheet, false);
    is_press = true;
  } else if (word == "kopieren" && rest.empty()) {
    button = Button_With(sheet, 0, &zw_copy_button_raster);
    is_press = true;
  } else if (word == "seite") {  // a register page, by its tab label or id
    return zw_register_choose(sheet.handle, rest, false, result) == 1;
  } else {
    std::string id_text = word == "press" ? rest : (rest.empty() ? word : "");
    char* end = nullptr;
    long id = id_text.empty() ? 0 : strtol(id_text.c_str(), &end, 10);
    if (!id_text.empty() && end != id_text.c_str() && *end == '\0') {
      button = Button_With(sheet, static_cast<int>(id), nullptr);
      is_press = true;
    } else if (word == "press") {
      zw_printf("Keine Knopfnummer: %s\n", rest.c_str());
      return false;
    }
  }
  if (is_press) {
    // an id that no button carries may name a register page
    if ((button == nullptr || !Shown(*button)) && word != "ok" && word != "abbruch" && word != "kopieren" &&
        zw_register_choose(sheet.handle, word == "press" ? rest : word, true, result) == 1)
      return true;
    if (button == nullptr) {
      zw_printf("Kein solcher Knopf auf dieser Maske: %s\n", line.c_str());
      return false;
    }
    if (!Shown(*button)) {
      zw_printf("Knopf %d ist nicht sichtbar\n", button->id);
      return false;
    }
    if (button->activity != 1) {
      zw_printf("Knopf %d ist inaktiv\n", button->id);
      return false;
    }
    *result = button->id;
    return true;
  }

  Element* e = nullptr;
  std::string value;
  bool is_cell = false;
  long row = 0, column = 0;
  if (word == "set") {
    std::string handle;
    zw_split_word(rest, handle, value);
    e = Named_Element(sheet, handle, true);
    if (e != nullptr && e->kind == K_TABLE) {  // set <handle> <row> <column> <value> | <row> löschen
      std::string row_text, column_text, cell_value;
      zw_split_word(value, row_text, cell_value);
      zw_split_word(cell_value, column_text, value);
      if (value.empty()) {  // "<row> löschen"
        value = column_text;
        column_text = "";
      }
      if (!Parse_Cell(column_text.empty() ? row_text : row_text + "," + column_text, &row, &column)) {
        zw_print("Eine Zelle der Tabelle: set <Nummer> <Zeile> <Spalte> <Wert>\n");
        return false;
      }
      is_cell = true;
    }
  } else if (line.find('=') != std::string::npos) {
    size_t eq = line.find('=');
    std::string name = line.substr(0, eq);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    value = line.substr(eq + 1);
    size_t a = value.find_first_not_of(" \t");
    value = a == std::string::npos ? "" : value.substr(a);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    // <label>[<row>,<column>] = <value>: a cell of a table; any other line names an element
    size_t open = name.rfind('[');
    if (!name.empty() && name.back() == ']' && open != std::string::npos && open > 0 &&
        Parse_Cell(name.substr(open + 1, name.size() - open - 2), &row, &column)) {
      std::string table = name.substr(0, open);
      while (!table.empty() && (table.back() == ' ' || table.back() == '\t')) table.pop_back();
      bool ambiguous = false;
      e = Named_Table(sheet, table, &ambiguous);
      if (ambiguous) return false;
      is_cell = e != nullptr;
    }
    if (!is_cell) e = Named_Element(sheet, name, false);
  } else {
    zw_printf("Unbekannte Eingabe: %s\n", line.c_str());
    return false;
  }
  if (e == nullptr) return false;
  if (!Shown(*e)) {
    zw_printf("Nicht sichtbar: %s\n", Label(sheet, *e).c_str());
    return false;
  }
  if (e->activity != 1) {
    zw_printf(e->activity == -2 ? "Nur Anzeige: %s\n" : "Nicht aktiv: %s\n", Label(sheet, *e).c_str());
    return false;
  }
  if (is_cell ? !Store_Cell(*e, row, column, value) : !Store(sheet, *e, value)) return false;
  const int event = is_cell ? Cell_Event(*e, column) : e->id;
  if (event != 0) {
    *result = event;
    return true;
  }
  return false;
}

}  // namespace

// --- sheets ---------------------------------------------------------------------------------

void Init_Prop_Sheets_(void) { zw_ensure_screen(); }

void Exit_Prop_Sheets_(void) {
  for (const Sheet& sheet : g_sheets) {
    zw_register_forget_sheet(sheet.handle);
    zw_display_forget_sheet(sheet.handle);
  }
  g_sheets.clear();
  g_last_drag_dx = g_last_drag_dy = 0;
}

int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int frame, int, const char* title, int, int) {
  Sheet sheet;
  sheet.handle = g_next_handle++;
  sheet.x1 = x1;
  sheet.y1 = y1;
  sheet.x2 = x2;
  sheet.y2 = y2;
  sheet.frame = frame;
  sheet.title = title != nullptr ? title : "";
  g_sheets.push_back(sheet);
  zw_open_stream_keys(false);
  return sheet.handle;
}

int Add_Single_Button_to_PS_(int x, int y, int, int id, const char* text, const void* picture, int) {
  Element* e = Add(K_BUTTON, x, y, id);
  if (e == nullptr) return 0;
  e->text = text != nullptr ? text : "";
  e->picture = picture;
  return e->handle;
}

int Add_HTMLStyle_Button_to_PS_(int x1, int y1, int x2, int y2, int id, const char* text) {
  Element* e = Add(K_BUTTON, x1, y1, id);
  if (e == nullptr) return 0;
  e->text = text != nullptr ? text : "";
  if (x2 > x1 && y2 > y1) {  // a flat button fills its rectangle
    e->x2 = x2;
    e->y2 = y2;
  }
  return e->handle;
}

int Set_Windows_OK_Button_(int on) {
  Sheet* sheet = Current();
  if (sheet == nullptr) return 0;
  Element* existing = Button_With(*sheet, kZW_Windows_OK_Id, &_SYMBOLIC_OK_RASTER);
  if (on == 0) {
    if (existing != nullptr) existing->activity = -1;
    return 0;
  }
  if (existing != nullptr) {
    existing->activity = 1;
    return existing->handle;
  }
  // The title bar's button sits at the right end of the bar, inside the sheet.
  Element* e = Add(K_BUTTON, sheet->x2 - 24, sheet->y1 + 4, kZW_Windows_OK_Id);
  if (e == nullptr) return 0;
  e->picture = &_SYMBOLIC_OK_RASTER;
  return e->handle;
}

int Add_Float_to_PS_(int x, int y, int width, const char* format, int, int id, double* value) {
  Element* e = Add(K_FLOAT, x, y, id);
  if (e == nullptr) return 0;
  e->width = width;
  e->format = format != nullptr ? format : "%g";
  e->value = value;
  return e->handle;
}

int Add_SingleStep_to_Float_(int handle, double min, double step, double max) {
  Element* e = Find(handle);
  if (e == nullptr || e->kind != K_FLOAT) return 0;
  e->stepped = true;
  e->min = min;
  e->step = step;
  e->max = max;
  return handle;
}

int Add_Stringlist_to_PS_(int x, int y, int, int id, int width, int, int capacity, int* index) {
  Element* e = Add(K_LIST, x, y, id);
  if (e == nullptr) return 0;
  e->width = width;
  e->capacity = capacity;
  e->index = index;
  return e->handle;
}

int Fill_Stringlist_of_PS_(int handle, int mode, const char* text) {
  Element* e = Find(handle);
  if (e == nullptr || e->kind != K_LIST) return 0;
  e->entries.push_back(text != nullptr ? text : "");
  e->entry_modes.push_back(mode);
  return static_cast<int>(e->entries.size());
}

int Truncate_Stringlist_of_PS_(int handle, int count) {
  Element* e = Find(handle);
  if (e == nullptr || e->kind != K_LIST) return 0;
  if (count >= 0 && count < static_cast<int>(e->entries.size())) {
    e->entries.resize(static_cast<size_t>(count));
    e->entry_modes.resize(static_cast<size_t>(count));
  }
  return static_cast<int>(e->entries.size());
}

int Add_Symbollist_to_PS_(int x, int y, int, int id, int cell_width, int cell_height, int columns, int,
                          int places, int* place) {
  Element* e = Add(K_SYMBOLS, x, y, id);
  if (e == nullptr) return 0;
  e->cell_width = cell_width > 0 ? cell_width : 1;
  e->cell_height = cell_height > 0 ? cell_height : 1;
  e->columns = columns > 0 ? columns : 1;
  e->capacity = places > 0 ? places : 0;
  e->index = place;
  return e->handle;
}

int Fill_Symbollist_of_PS_(int handle, int dx, int dy, int width, int height, int bytes_per_row, int colour,
                           const unsigned char* bits) {
  Element* e = Find(handle);
  if (e == nullptr || e->kind != K_SYMBOLS || static_cast<int>(e->places.size()) >= e->capacity) return 0;
  Symbol_Place place;
  place.dx = dx;
  place.dy = dy;
  // A mask that does not fit its rows (or is too big) is left out; the place stays empty.
  if (bits != nullptr && width > 0 && height > 0 && bytes_per_row > 0 && 8 * bytes_per_row >= width &&
      bytes_per_row * height <= kMaxMaskBytes) {
    place.width = width;
    place.height = height;
    place.bytes_per_row = bytes_per_row;
    place.colours.push_back(colour);
    place.masks.emplace_back(bits, bits + bytes_per_row * height);
  }
  e->places.push_back(std::move(place));
  Find_Sheet_Of(handle)->shown = false;
  return static_cast<int>(e->places.size());
}

int Add_Colored_Mask_to_Symbollist_of_PS_(int handle, int place, int colour, const unsigned char* bits) {
  Element* e = Find(handle);
  if (e == nullptr || e->kind != K_SYMBOLS || place < 0 || place >= static_cast<int>(e->places.size()) ||
      bits == nullptr)
    return 0;
  Symbol_Place& p = e->places[static_cast<size_t>(place)];
  if (p.masks.empty() || static_cast<int>(p.masks.size()) >= kMaxMasksPerPlace) return 0;
  p.colours.push_back(colour);
  p.masks.emplace_back(bits, bits + p.bytes_per_row * p.height);
  return handle;
}

int Add_Tabel_to_PS_(int x, int y, int columns, int max_rows, int visible_rows, int* rows) {
  Element* e = Add(K_TABLE, x, y, 0);
  if (e == nullptr) return 0;
  e->capacity = std::clamp(columns, 0, kMaxTableColumns);
  e->max_rows = std::clamp(max_rows, 0, kMaxTableRows);
  e->visible_rows = visible_rows > 0 ? visible_rows : e->max_rows;
  e->rows_bound = rows;
  e->own_rows = 0;
  return e->handle;
}

int Add_Count_Column_to_Tabel_(int table, int width) {
  Element* e = Find(table);
  if (e == nullptr || e->kind != K_TABLE) return 0;
  e->count_width = width > 0 ? width : 1;
  return table;
}

int Add_Doub_Column_to_Tabel_(int table, int width, const char* format, double new_row_value, double* values) {
  Element* e = Find(table);
  if (e == nullptr || e->kind != K_TABLE || static_cast<int>(e->table_columns.size()) >= e->capacity) return 0;
  Table_Column c;
  c.width = width > 0 ? width : 1;
  c.format = format != nullptr ? format : "%g";
  c.new_row_value = new_row_value;
  c.bound = values;
  if (values == nullptr) c.own.assign(static_cast<size_t>(e->max_rows), 0.0);
  e->table_columns.push_back(std::move(c));
  return static_cast<int>(e->table_columns.size());
}

int Fill_Doub_Column_of_Tabel_(int table, int column, int count, const double* values) {
  Element* e = Find(table);
  if (e == nullptr || e->kind != K_TABLE || column < 1 || column > static_cast<int>(e->table_columns.size()))
    return -1;
  count = std::clamp(count, 0, e->max_rows);
  double* cells = Column_Cells(e->table_columns[static_cast<size_t>(column - 1)]);
  if (values != nullptr && values != cells) std::copy(values, values + count, cells);
  Set_Table_Rows(*e, count);
  Find_Sheet_Of(table)->shown = false;
  return count;
}

int Get_Doub_Column_of_Tabel_(int table, int column, double* values) {
  Element* e = Find(table);
  if (e == nullptr || e->kind != K_TABLE || column < 1 || column > static_cast<int>(e->table_columns.size()))
    return -1;
  int rows = Table_Rows(*e);
  const double* cells = Column_Cells(e->table_columns[static_cast<size_t>(column - 1)]);
  if (values != nullptr && values != cells) std::copy(cells, cells + rows, values);
  return rows;
}

// --- table columns: activity, colour, return codes; the row count ---

namespace {

// The table of a handle, or null.
Element* Table_Of(int table) {
  Element* e = Find(table);
  return e != nullptr && e->kind == K_TABLE ? e : nullptr;
}

// The column `column` (from 1) of a table, or null.
Table_Column* Column_Of(Element* e, int column) {
  if (e == nullptr || column < 1 || column > static_cast<int>(e->table_columns.size())) return nullptr;
  return &e->table_columns[static_cast<size_t>(column - 1)];
}

void Mark_Changed(int table) {
  if (Sheet* sheet = Find_Sheet_Of(table)) sheet->shown = false;
}

}  // namespace

int Set_Activity_of_Tabel_(int table, int column, int state) {
  Element* e = Table_Of(table);
  if (e == nullptr) return 0;
  if (column == 0) {
    for (Table_Column& c : e->table_columns) c.activity = state;
  } else if (Table_Column* c = Column_Of(e, column)) {
    c->activity = state;
  } else {
    return 0;
  }
  Mark_Changed(table);
  return table;
}

int Set_Column_Deactiv_Color_(int table, int column, int colour) {
  Table_Column* c = Column_Of(Table_Of(table), column);
  if (c == nullptr) return 0;
  c->inactive_colour = colour;
  return table;
}

int Set_Tabel_Column_ReturnCode_(int table, int column, int code) {
  Element* e = Table_Of(table);
  if (e == nullptr) return 0;
  if (column == 0) {
    e->table_return_code = code;
    return table;
  }
  Table_Column* c = Column_Of(e, column);
  if (c == nullptr) return 0;
  c->return_code = code;
  return table;
}

int ReSet_Doub_Column_of_Tabel_(int table, int column, double value) {
  Element* e = Table_Of(table);
  Table_Column* c = Column_Of(e, column);
  if (c == nullptr) return -1;
  const int rows = Table_Rows(*e);
  std::fill(Column_Cells(*c), Column_Cells(*c) + rows, value);
  Mark_Changed(table);
  return rows;
}

int Inquire_Tabel_Length_(int table) {
  const Element* e = Table_Of(table);
  return e != nullptr ? Table_Rows(*e) : -1;
}

int Re_Check_Tabel_(int table) {
  Element* e = Table_Of(table);
  if (e == nullptr) return -1;
  const int rows = Table_Rows(*e);
  Set_Table_Rows(*e, rows);
  Mark_Changed(table);
  return rows;
}

int Add_Alternativ_Button_to_PS_(int x, int y, int id, int* variable, int value, const void*) {
  Element* e = Add(K_ALTERNATIVE, x, y, id);
  if (e == nullptr) return 0;
  e->variable = variable;
  e->alternative_value = value;
  return e->handle;
}

// The two looks of a logical button are the layer's pictures or, where the program hands texts
// instead, the texts it shows when on and when off.
int Add_Logical_Button_to_PS_(int x, int y, int id, int* variable, const void* on, const void* off) {
  Element* e = Add(K_LOGICAL, x, y, id);
  if (e == nullptr) return 0;
  e->variable = variable;
  auto is_picture = [](const void* look) {
    return look == nullptr || look == &_SYMBOLIC_YES_RASTER || look == &_SYMBOLIC_NO_RASTER ||
           look == &_CHBOX_BUTTON_LAYOUT || look == &_RADIO_BUTTON_LAYOUT || look == &_SYMBOLIC_OK_RASTER ||
           look == &_SYMBOLIC_BREAK_RASTER;
  };
  if (!is_picture(on) && !is_picture(off)) {
    e->state_texts[1] = static_cast<const char*>(on);
    e->state_texts[0] = static_cast<const char*>(off);
  }
  return e->handle;
}

int Add_Text_to_PS_(int x, int y, int width, int id, char* text) {
  Element* e = Add(K_TEXT, x, y, id);
  if (e == nullptr) return 0;
  e->width = width < 0 ? 0 : width;
  e->text_buffer = text;
  return e->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS_(int handle, const char* text, int colour_active,
                                                int colour_inactive) {
  Element* e = Find(handle);
  if (e == nullptr || text == nullptr) return 0;
  e->connected = text;
  e->connected_colours[0] = colour_active;
  e->connected_colours[1] = colour_inactive;
  return handle;
}

int Add_Help_to_PS_(int x, int y, const char* topic) {
  Element* e = Add(K_HELP, x, y, 0);
  if (e == nullptr) return 0;
  e->topic = topic != nullptr ? topic : "";
  return e->handle;
}

void Draw_Funny_Text_to_PS_(int x, int y, const char* text, int, int) {
  Sheet* sheet = Current();
  if (sheet == nullptr || text == nullptr) return;
  sheet->shown = false;
  // A text drawn where another one starts paints over it, as on the screen: a dialog that
  // relabels a field draws the new label at the old place.
  for (auto& shown : sheet->texts) {
    if (shown.x == x && shown.y == y && !zw_register_fills_another_page(sheet->handle, shown.handle)) {
      shown.text = text;
      return;
    }
  }
  sheet->texts.push_back({x, y, text, g_next_text_handle});
  zw_register_note_element(sheet->handle, g_next_text_handle--);
}

void Draw_Funny_Area_to_PS_(int, int x1, int y1, int x2, int y2, int) {
  // a frame inside a message box that stands is drawn onto the box, not onto the sheet under it
  if (zw_frame_onto_message(x1, y1, x2, y2, _MENUE_LIN_CI)) return;
  Sheet* sheet = Current();
  if (sheet != nullptr) sheet->areas.push_back({x1, y1, x2, y2, false});
}

void Draw_Funny_Line_to_PS_(int x1, int y1, int x2, int y2, int) {
  Sheet* sheet = Current();
  if (sheet != nullptr) sheet->areas.push_back({x1, y1, x2, y2, true});
}

void Draw_Prop_Sheet_Box_(int x1, int y1, int x2, int y2) { Draw_Funny_Area_to_PS_(0, x1, y1, x2, y2, 0); }

void Activate_Prop_Sheet_(void) {
  Sheet* sheet = Current();
  if (sheet == nullptr) return;
  // printed when it waits for input, with the values the program's opening pass gave it; a sheet
  // of buttons only holds no values, so it is printed at once (a program may show it and end)
  sheet->active = true;
  sheet->shown = false;
  sheet->printed = false;
  zw_open_stream_keys(true);
  const bool buttons_only = std::all_of(sheet->elements.begin(), sheet->elements.end(), [](const Element& e) {
    return e.kind == K_BUTTON || e.kind == K_HELP;
  });
  if (buttons_only && !sheet->elements.empty()) zw_print_waiting_sheet();
}

namespace {
// How many Edit_Prop_Sheet_ calls wait now (a question inside one may open another sheet).
int g_editing = 0;
struct Editing {
  Editing() {
    if (g_editing++ == 0) zw_window_busy(false);
  }
  ~Editing() {
    if (--g_editing == 0) zw_window_busy(true);
  }
  Editing(const Editing&) = delete;
  Editing& operator=(const Editing&) = delete;
};
}  // namespace

bool zw_sheet_editing() { return g_editing > 0; }

int Edit_Prop_Sheet_(void) {
  Sheet* sheet = Current();
  if (sheet == nullptr) {  // nothing on screen can take input: the run cannot go on
    zw_print("Keine Maske auf dem Bildschirm.\n");
    zw_end_waiting();
  }
  sheet->active = true;
  zw_open_stream_keys(true);
  Editing editing;
  for (;;) {
    sheet = Current();
    if (!sheet->shown) Print_Sheet(*sheet);
    zw_snapshot();
    std::string line;
    if (zw_read_event(line) == ZW_END) zw_end_waiting();
    sheet = Current();  // a close question or signal dialog may have come and gone
    int result = 0;
    // what the sheet answers to a window's line is shown to the window as well
    const bool from_window = zw_last_line_from_window();
    if (from_window) zw_capture_print(true);
    bool ends = Handle_Line(*sheet, line, &result);
    if (from_window) zw_window_line_answered(line, zw_capture_print(false));
    sheet->shown = false;
    if (ends) return result;
  }
}

void zw_print_waiting_sheet() {
  Sheet* sheet = Current();
  if (sheet != nullptr && sheet->active && !sheet->printed) Print_Sheet(*sheet);
}

int Quick_Check_Prop_Sheet_(void) {
  std::string line;
  if (zw_peek_event(line) == ZW_END) return -1;
  std::string word, rest;
  zw_split_word(line, word, rest);
  if (word != "poll") return -1;
  char* end = nullptr;
  long id = strtol(rest.c_str(), &end, 10);
  if (end == rest.c_str() || *end != '\0') return -1;
  zw_take_peeked();
  return static_cast<int>(id);
}

void Undefine_Prop_Sheet_(void) {
  if (g_sheets.empty()) return;
  g_last_drag_dx = g_sheets.back().drag_dx;
  g_last_drag_dy = g_sheets.back().drag_dy;
  zw_scroll_forget_sheet(g_sheets.back().handle);
  zw_register_forget_sheet(g_sheets.back().handle);
  zw_display_forget_sheet(g_sheets.back().handle);
  g_sheets.pop_back();
}

int Change_Activity_PS_(int handle, int state) {
  Element* e = Find(handle);
  if (e == nullptr) return zw_scroll_change_activity(handle, state);
  e->activity = state;
  return handle;
}

int Change_Position_PS_(int handle, int x, int y) {
  Element* e = Find(handle);
  if (e == nullptr) return 0;
  if (e->x2 != 0 || e->y2 != 0) {  // a flat button keeps its size
    e->x2 += x - e->x;
    e->y2 += y - e->y;
  }
  e->x = x;
  e->y = y;
  return handle;
}

int Change_Action_State_PS_(int handle, int) { return Find(handle) != nullptr ? handle : 0; }

int Set_Comment_to_Button_PS_(int handle, const char* comment) {
  Element* e = Find(handle);
  if (e == nullptr) return 0;
  e->comment = comment != nullptr ? comment : "";
  return handle;
}

int Reset_Button_Frame_(int handle) { return Find(handle) != nullptr ? handle : 0; }
int Snap_Colored_Layout_of_Single_Button_(int handle) { return Find(handle) != nullptr ? handle : 0; }

int Set_Float_Button_Color_(int handle, int colour) {
  Element* e = Find(handle);
  if (e == nullptr) return 0;
  e->colour = colour;
  return handle;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode_(int) {}

void Inquire_Prop_Sheet_Displacement_(int* dx, int* dy) {
  const Sheet* sheet = Current();
  if (dx != nullptr) *dx = sheet != nullptr ? sheet->drag_dx : 0;
  if (dy != nullptr) *dy = sheet != nullptr ? sheet->drag_dy : 0;
}

int zw_new_handle() { return g_next_handle++; }

void Prop_Sheet_Displacement_(int* dx, int* dy) {
  if (dx != nullptr) *dx = g_last_drag_dx;
  if (dy != nullptr) *dy = g_last_drag_dy;
}

int Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2) {
  if (x1 == nullptr || y1 == nullptr || x2 == nullptr || y2 == nullptr) return 0;
  zw_ensure_screen();
  int dx = 0, dy = 0;
  if (*x2 > _NPIXEL_X - 1) dx = _NPIXEL_X - 1 - *x2;
  if (*x1 + dx < 0) dx = -*x1;
  if (*y2 > _NPIXEL_Y - 1) dy = _NPIXEL_Y - 1 - *y2;
  if (*y1 + dy < 0) dy = -*y1;
  *x1 += dx;
  *x2 += dx;
  *y1 += dy;
  *y2 += dy;
  return dx != 0 || dy != 0;
}

void Move_Mouse_Cursor_to_Button_of_PS_(int) {}

// --- drawing the sheets into a snapshot ------------------------------------------------------

static void Place(const Sheet& sheet, int x, int y, int* px, int* py);

namespace {

struct Box {
  int x1, y1, x2, y2;
};

// A one-bit mask as one SVG path: a rectangle for every run of set bits in a row.
void Mask_Svg(std::string& svg, int x, int y, const Symbol_Place& p, size_t mask) {
  const std::vector<unsigned char>& bits = p.masks[mask];
  auto set = [&](int row, int col) {
    return (bits[static_cast<size_t>(row * p.bytes_per_row + col / 8)] & (0x80 >> (col % 8))) != 0;
  };
  std::string d;
  char buffer[80];
  for (int r = 0; r < p.height; ++r) {
    int c = 0;
    while (c < p.width) {
      if (!set(r, c)) {
        ++c;
        continue;
      }
      int start = c;
      while (c < p.width && set(r, c)) ++c;
      snprintf(buffer, sizeof buffer, "M%d %dh%dv1h%dz", x + start, y + r, c - start, start - c);
      d += buffer;
    }
  }
  if (d.empty()) return;
  svg += "<path d=\"" + d + "\" fill=\"" + zw_colour(p.colours[mask]) + "\"/>\n";
}

// A closed symbol list: its box of one place, showing the chosen place's masks, as a closed
// string list shows only its entry (an empty box when nothing is chosen). A place without masks
// (its picture is the maker's and not here) shows its number, the one the stream chooses it by,
// so that the choice can still be seen.
void Symbols_Svg(std::string& svg, const Element& e, const Box& b, const std::string& line, const char* text_colour) {
  zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, zw_colour(_EDIT_BG_CI).c_str(), line.c_str());
  if (e.index == nullptr || *e.index < 0 || *e.index >= static_cast<int>(e.places.size())) return;
  const Symbol_Place& p = e.places[static_cast<size_t>(*e.index)];
  for (size_t m = 0; m < p.masks.size(); ++m) Mask_Svg(svg, b.x1 + p.dx, b.y1 + p.dy, p, m);
  if (!p.masks.empty()) return;
  const std::string number = std::to_string(*e.index);
  const int w = static_cast<int>(zw_svg_text_width(number, 14));
  zw_svg_runs(svg, (b.x1 + b.x2 - w) / 2, (b.y1 + b.y2) / 2 + 5, {{number, 0}}, {text_colour, 14, false, "entry"},
              b.x2 - b.x1 - 4);
}

// A field being typed into: the typed text with the cursor as a thin line.
void Edit_Svg(std::string& svg, int x, int baseline, const std::string& utf8, int cursor, int room, int size) {
  zw_svg_runs(svg, x, baseline, {{utf8, 0}}, {"#000000", size, false, "edit"}, room);
  size_t at = 0;
  for (int n = 0; n < cursor && at < utf8.size(); ++n) {
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  const int cx = x + std::min(static_cast<int>(zw_svg_text_width(std::string_view(utf8).substr(0, at), size)), room);
  char line[160];
  snprintf(line, sizeof line, "<line class=\"cursor\" x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#000000\"/>\n", cx,
           baseline - 11, cx, baseline + 3);
  svg += line;
}

void Table_Svg(std::string& svg, Element& e, int x, int y, const std::string& line, const char* text_colour) {
  constexpr int kRow = 18;
  int rows = Table_Rows(e);
  int shown = std::max(std::min(e.visible_rows, e.max_rows), 1);
  for (int r = 0; r < shown; ++r) {
    int cx = x, cy = y + r * kRow;
    if (e.count_width > 0) {
      int w = 8 * e.count_width + 8;
      zw_svg_rect(svg, cx, cy, cx + w - 1, cy + kRow - 1, zw_colour(_MENUE_CI).c_str(), line.c_str());
      if (r < rows) zw_svg_text(svg, cx + 4, cy + 14, std::to_string(r + 1), "#000000", 11);
      cx += w;
    }
    for (Table_Column& c : e.table_columns) {
      if (c.activity == 0) continue;
      int w = 8 * c.width + 8;
      // a column that takes no values: in its own colour when set, else grey; shown-only in black
      const std::string fill = c.activity == 1 || c.activity == -2 ? std::string(text_colour)
                               : c.inactive_colour >= 0       ? zw_colour(c.inactive_colour)
                                                              : zw_colour(_DGREY_CI);
      zw_svg_rect(svg, cx, cy, cx + w - 1, cy + kRow - 1, zw_colour(_EDIT_BG_CI).c_str(), line.c_str());
      std::string typed;
      int cursor = 0;
      if (zw_window_edit_text(e.handle, r + 1, static_cast<int>(&c - e.table_columns.data()) + 1, &typed, &cursor))
        Edit_Svg(svg, cx + 4, cy + 14, typed, cursor, w - 6, 11);
      else if (r < rows) zw_svg_text(svg, cx + 4, cy + 14, Number_Text(c.format, Column_Cells(c)[r]), fill.c_str(), 11);
      cx += w;
    }
  }
}

// Layout of a sheet in a snapshot. The positions are the caller's; the sizes are ours: a field
// is as wide as its characters but ends before the next text or element on its row, a button is
// as big as its picture or its text, and a text ends before whatever follows it on its row and
// inside its frame and its sheet (a longer one is fitted, see zw_svg_runs).
constexpr int kTextSize = 12;
constexpr int kButtonTextSize = 10;
constexpr int kFieldHeight = 18;
constexpr int kCharWidth = 8;  // a field's width per character of its value
constexpr int kGap = 3;        // between a box or a text and what follows on its row
constexpr int kMinField = 16;
// Inactive texts are drawn in the palette's dark grey (the program sets it).

bool Overlap(int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; }

// The line of a text with its baseline at y.
Box Text_Line(int x, int y) { return {x, y - 11, x, y + 3}; }

// The lines of a text with line ends (code page 850), each without its blanks at the ends.
std::vector<std::string> Text_Rows(const std::string& text) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string row = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t a = row.find_first_not_of(' '), b = row.find_last_not_of(' ');
    rows.push_back(a == std::string::npos ? "" : row.substr(a, b - a + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

// What a button shows as text (code page 850, with line ends): its own text, a library
// picture's name, else its comment (a picture of the maker's, which is not here).
std::string Button_Caption(const Element& e) {
  if (e.kind == K_HELP) return "?";
  if (!e.text.empty()) return e.text;
  const char* picture = Picture_Name(e.picture);
  if (picture != nullptr) return picture;
  return e.comment;
}

// The width of the widest line of a text (code page 850, with line ends) at a size.
int Widest_Row(const std::string& text, int size) {
  double widest = 0.0;
  for (const std::string& row : Text_Rows(text))
    widest = std::max(widest, zw_svg_markup_width(row, {"", size, false, nullptr}));
  return static_cast<int>(std::ceil(widest));
}

// The size of a button's picture when it is one of the library's rasters (0 x 0 otherwise).
void Picture_Size(const void* picture, int* w, int* h) {
  *w = *h = 0;
  if (picture == nullptr) return;
  const ZW_Raster* raster = static_cast<const ZW_Raster*>(picture);
  if (raster->width > 0 && raster->width <= 400 && raster->height > 0 && raster->height <= 400) {
    *w = raster->width;
    *h = raster->height;
  }
}

// What a sheet's snapshot needs of its elements and texts, in screen positions.
struct Sheet_Layout {
  std::vector<Box> boxes;   // one per element
  std::vector<Box> texts;   // one per free text (first line)
  std::vector<Box> lines;   // vertical lines
  std::vector<Box> frames;  // framed areas
  Box sheet;
};

// The right end a text or box starting at `from` on the row `row` may reach: before the next
// text, element or vertical line on the row, inside the smallest frame around it and the sheet.
// `self` is the element (or -1) whose own box does not count.
int Right_Limit(const Sheet_Layout& l, const Box& row, int self, int self_text) {
  int limit = l.sheet.x2 - kGap;
  // what only touches the row at its top or bottom edge (a line above or below) stands beside it
  const Box from = {row.x1, row.y1 + 2, row.x2, row.y2 - 2};
  auto before = [&](int x) {
    if (x > from.x1 + 1 && x - kGap < limit) limit = x - kGap;
  };
  for (size_t k = 0; k < l.boxes.size(); ++k)
    if (static_cast<int>(k) != self && Overlap(from.y1, from.y2, l.boxes[k].y1, l.boxes[k].y2)) before(l.boxes[k].x1);
  for (size_t k = 0; k < l.texts.size(); ++k)
    if (static_cast<int>(k) != self_text && Overlap(from.y1, from.y2, l.texts[k].y1, l.texts[k].y2))
      before(l.texts[k].x1);
  for (const Box& line : l.lines)
    if (Overlap(from.y1, from.y2, line.y1, line.y2)) before(line.x1);
  const Box* inner = nullptr;
  for (const Box& f : l.frames)
    if (from.x1 >= f.x1 && from.x1 < f.x2 && from.y1 >= f.y1 - 4 && from.y2 <= f.y2 + 4 &&
        (inner == nullptr || (f.x2 - f.x1) * (f.y2 - f.y1) < (inner->x2 - inner->x1) * (inner->y2 - inner->y1)))
      inner = &f;
  if (inner != nullptr && inner->x2 - kGap < limit) limit = inner->x2 - kGap;
  return limit;
}

// The text of an element's box: a name without its padding, a list's entry.
std::string Box_Text(const Element& e) {
  if (e.kind == K_TEXT) return Trim(e.text_buffer != nullptr ? e.text_buffer : "");
  if (e.kind == K_LIST)
    return e.index != nullptr && *e.index >= 0 && *e.index < static_cast<int>(e.entries.size())
               ? Trim(e.entries[static_cast<size_t>(*e.index)])
               : "";
  return "";
}

static_assert(K_TABLE == static_cast<int>(ZW_SHOWN_TABLE) && K_HELP == static_cast<int>(ZW_SHOWN_HELP),
              "the kinds the window input sees are the sheet's own");

// Set while zw_shown_sheet runs the drawing: the layout of the sheet on top is kept there.
ZW_Shown_Sheet* g_recording = nullptr;

// The boxes of the sheet on top as its drawing laid them out, for the window's hit test.
void Record_Shown(Sheet& sheet, const Sheet_Layout& l, ZW_Shown_Sheet& out) {
  out.handle = sheet.handle;
  out.box = {l.sheet.x1, l.sheet.y1, l.sheet.x2, l.sheet.y2};
  if (sheet.frame != 0 || !sheet.title.empty()) out.title = {sheet.x1, sheet.y1, sheet.x2, std::min(sheet.y1 + 22, sheet.y2)};
  for (size_t k = 0; k < sheet.elements.size(); ++k) {
    Element& e = sheet.elements[k];
    if (!Shown(e)) continue;
    ZW_Shown_Element s;
    s.handle = e.handle;
    s.kind = static_cast<ZW_Shown_Kind>(e.kind);
    s.id = e.id;
    s.active = e.activity == 1;
    s.box = {l.boxes[k].x1, l.boxes[k].y1, l.boxes[k].x2, l.boxes[k].y2};
    s.hit = s.box;
    switch (e.kind) {
      case K_BUTTON:
        s.role = e.picture == &_SYMBOLIC_OK_RASTER       ? ZW_BUTTON_OK
                 : e.picture == &_SYMBOLIC_BREAK_RASTER  ? ZW_BUTTON_CANCEL
                 : e.picture == &zw_copy_button_raster   ? ZW_BUTTON_COPY
                                                         : ZW_BUTTON_PLAIN;
        if (!e.comment.empty()) s.hint = Show(e.comment);
        break;
      case K_FLOAT: s.value = Trim(Float_Text(e)); break;
      case K_TEXT:
        s.value = Show(Box_Text(e));
        s.width = e.width;
        break;
      case K_LIST:
        for (size_t i = 0; i < e.entries.size(); ++i) {
          s.entries.push_back(Trim(Show(e.entries[i])));
          s.choosable.push_back(i >= e.entry_modes.size() || e.entry_modes[i] != kListEntryHeading);
        }
        s.index = e.index != nullptr ? *e.index : -1;
        s.value = Show(Box_Text(e));
        break;
      case K_SYMBOLS:
        for (size_t i = 0; i < e.places.size(); ++i) {
          s.entries.push_back(std::to_string(i));
          s.choosable.push_back(true);
        }
        s.index = e.index != nullptr ? *e.index : -1;
        break;
      case K_LOGICAL:
      case K_ALTERNATIVE:
        s.yes = e.variable != nullptr && (e.kind == K_LOGICAL ? *e.variable != 0 : *e.variable == e.alternative_value);
        s.alternative_value = e.alternative_value;
        if (!e.connected.empty())  // its label is part of it
          s.hit.x2 = std::max(s.hit.x2, s.box.x1 + 20 +
                                            static_cast<int>(zw_svg_markup_width(e.connected, {"#000000", kTextSize, false, nullptr})));
        break;
      case K_TABLE: {
        s.rows = Table_Rows(e);
        s.max_rows = e.max_rows;
        s.visible_rows = std::max(std::min(e.visible_rows, e.max_rows), 1);
        s.row_height = 18;
        int x = s.box.x1 + (e.count_width > 0 ? 8 * e.count_width + 8 : 0);
        s.count_x2 = x - 1;
        for (size_t c = 0; c < e.table_columns.size(); ++c) {
          const Table_Column& column = e.table_columns[c];
          if (column.activity == 0) continue;
          const int w = 8 * column.width + 8;
          s.columns.push_back({static_cast<int>(c) + 1, x, x + w - 1, column.activity == 1});
          x += w;
        }
        for (int r = 0; r < s.rows; ++r) {
          std::vector<std::string> row;
          for (Table_Column& column : e.table_columns)
            if (column.activity != 0) row.push_back(Trim(Number_Text(column.format, Column_Cells(column)[r])));
          s.cells.push_back(row);
        }
        break;
      }
      default: break;
    }
    out.elements.push_back(s);
  }
  zw_register_tabs(sheet.handle, [&](int x, int y, int* px, int* py) { Place(sheet, x, y, px, py); }, out.tabs);
  zw_scroll_areas_of(sheet.handle, out.scrolls);
}

}  // namespace

ZW_Shown_Sheet zw_shown_sheet() {
  ZW_Shown_Sheet shown;
  if (g_sheets.empty() || !g_sheets.back().active) return shown;
  std::string scratch;
  g_recording = &shown;
  zw_sheets_svg(scratch, nullptr);
  g_recording = nullptr;
  return shown;
}

int zw_top_sheet() { return g_sheets.empty() ? 0 : g_sheets.back().handle; }

void zw_sheet_changed(int handle) {
  for (Sheet& sheet : g_sheets)
    if (sheet.handle == handle) sheet.shown = false;
}

bool zw_sheet_shown(int handle) {
  for (const Sheet& sheet : g_sheets)
    if (sheet.handle == handle) return sheet.active;
  return false;
}

// Where the caller draws in sheet positions, they are screen positions when inside the sheet's
// rectangle and relative to its corner otherwise.
static void Place(const Sheet& sheet, int x, int y, int* px, int* py) {
  bool inside = x >= sheet.x1 && x <= sheet.x2 && y >= sheet.y1 && y <= sheet.y2;
  *px = inside ? x : sheet.x1 + x;
  *py = inside ? y : sheet.y1 + y;
}

void zw_fit_into_sheet_frame(int x, int y, int* x2, int* y2) {
  if (g_sheets.empty()) return;
  const Sheet& sheet = g_sheets.back();
  Box inner = {sheet.x1, sheet.y1, sheet.x2, sheet.y2};
  bool found = x >= sheet.x1 && x < sheet.x2 && y >= sheet.y1 && y < sheet.y2;
  for (const Area& a : sheet.areas) {
    if (a.line) continue;
    Box f;
    Place(sheet, a.x1, a.y1, &f.x1, &f.y1);
    Place(sheet, a.x2, a.y2, &f.x2, &f.y2);
    if (f.x1 > f.x2) std::swap(f.x1, f.x2);
    if (f.y1 > f.y2) std::swap(f.y1, f.y2);
    if (x >= f.x1 && x < f.x2 && y >= f.y1 && y < f.y2 &&
        (!found || (f.x2 - f.x1) * (f.y2 - f.y1) <= (inner.x2 - inner.x1) * (inner.y2 - inner.y1))) {
      inner = f;
      found = true;
    }
  }
  if (!found) return;
  // the same margin on the far sides as on the near ones
  int right = inner.x2 - (x - inner.x1), bottom = inner.y2 - (y - inner.y1);
  if (right <= x + 8) right = inner.x2 - 1;
  if (bottom <= y + 8) bottom = inner.y2 - 1;
  *x2 = std::min(*x2, right);
  *y2 = std::min(*y2, bottom);
}

// Whether a sheet is drawn as a box of its own: one with a frame or a title, or one without that
// stands in a part of the screen only (a progress window); a frameless sheet of the whole screen
// is the program's toolbar and main screen, drawn onto the screen as it is.
static bool Framed(const Sheet& sheet) {
  const bool whole_screen = sheet.x1 <= 0 && sheet.y1 <= 0 && sheet.x2 >= _NPIXEL_X - 1 && sheet.y2 >= _NPIXEL_Y - 1;
  return sheet.frame != 0 || !sheet.title.empty() || !whole_screen;
}

// Where the elements, texts, lines and frames of a sheet stand on the screen, and how big each
// element's box is: the one layout that the snapshot draws and that a window hit-tests on.
static Sheet_Layout Layout_Of(const Sheet& sheet) {
  const bool framed = Framed(sheet);
  // 1. where everything stands: texts, lines, frames and the elements' natural boxes
  Sheet_Layout l;
  l.sheet = framed ? Box{sheet.x1, sheet.y1, sheet.x2, sheet.y2} : Box{0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1};
  for (const Free_Text& t : sheet.texts) {
    int x, y;
    Place(sheet, t.x, t.y, &x, &y);
    // a text on a hidden page takes no room
    l.texts.push_back(Listed(t) ? Text_Line(x, y) : Box{-kHidden_Text, -kHidden_Text, -kHidden_Text, -kHidden_Text});
  }
  for (const Area& a : sheet.areas) {
    Box b;
    Place(sheet, a.x1, a.y1, &b.x1, &b.y1);
    Place(sheet, a.x2, a.y2, &b.x2, &b.y2);
    if (b.x1 > b.x2) std::swap(b.x1, b.x2);
    if (b.y1 > b.y2) std::swap(b.y1, b.y2);
    if (!a.line) l.frames.push_back(b);
    else if (b.x2 - b.x1 <= 2) l.lines.push_back(b);
  }
  for (const Element& e : sheet.elements) {
    int x, y;
    Place(sheet, e.x, e.y, &x, &y);
    int w = 8 * (e.width > 0 ? e.width : 10) + 8, h = kFieldHeight;
    switch (e.kind) {
      case K_BUTTON:
        Picture_Size(e.picture, &w, &h);
        if (e.x2 > e.x && e.y2 > e.y) {  // a flat button: its own rectangle
          w = e.x2 - e.x;
          h = e.y2 - e.y;
        } else if (w == 0 || !e.text.empty()) {  // a text button: as big as its lines
          const int rows = static_cast<int>(Text_Rows(Button_Caption(e)).size());
          w = std::max(Widest_Row(Button_Caption(e), kButtonTextSize) + 12, 24);
          h = std::max(22, 10 * rows + 4);
        }
        break;
      case K_HELP: w = h = 20; break;
      case K_ALTERNATIVE: w = h = 14; break;
      case K_LOGICAL:
        w = h = 14;
        if (!e.state_texts[0].empty() || !e.state_texts[1].empty()) {  // a button that shows its state
          w = std::max(Widest_Row(e.state_texts[0], kButtonTextSize), Widest_Row(e.state_texts[1], kButtonTextSize)) + 12;
          h = 22;
        }
        break;
      case K_SYMBOLS:  // closed: one place
        w = e.cell_width - 1;
        h = e.cell_height - 1;
        break;
      case K_TABLE: {
        w = e.count_width > 0 ? 8 * e.count_width + 8 : 0;
        for (const Table_Column& c : e.table_columns)
          if (c.activity != 0) w += 8 * c.width + 8;
        h = 18 * std::max(std::min(e.visible_rows, e.max_rows), 1);
        break;
      }
      default: w = kCharWidth * (e.width > 0 ? e.width : 10) + 8; break;
    }
    if (!Shown(e)) {  // not on the screen: its box stands in nobody's way
      l.boxes.push_back({-30000, -30000, -30000, -30000});
      continue;
    }
    l.boxes.push_back({x, y, x + w, y + h});
  }
  // 2. fields and text buttons end before what follows them
  for (size_t k = 0; k < sheet.elements.size(); ++k) {
    const Element& e = sheet.elements[k];
    bool fitted = e.kind == K_FLOAT || e.kind == K_TEXT || e.kind == K_LIST ||
                  (e.kind == K_BUTTON && !e.text.empty() && e.x2 == 0);
    if (!fitted) continue;
    Box& b = l.boxes[k];
    b.x2 = std::max(std::min(b.x2, Right_Limit(l, b, static_cast<int>(k), -1)), b.x1 + kMinField);
  }
  // 3. a button that reaches into another button below it gives way: it ends above that one
  // (one line high at the least); one that still overlaps ends before it on its row
  auto is_button = [&](size_t k) {
    const Kind kind = sheet.elements[k].kind;
    return (kind == K_BUTTON || kind == K_HELP) && Shown(sheet.elements[k]);
  };
  for (size_t k = 0; k < sheet.elements.size(); ++k) {
    if (!is_button(k)) continue;
    Box& b = l.boxes[k];
    for (size_t j = 0; j < sheet.elements.size(); ++j) {
      const Box& o = l.boxes[j];
      if (j == k || !is_button(j) || !Overlap(b.x1, b.x2 + 1, o.x1, o.x2 + 1) || !Overlap(b.y1, b.y2 + 1, o.y1, o.y2 + 1))
        continue;
      if (o.y1 > b.y1 && o.y1 - 1 - b.y1 >= 9) b.y2 = o.y1 - 1;
      else if (o.x1 > b.x1 && o.x1 - 1 - b.x1 >= kMinField) b.x2 = o.x1 - 1;
    }
    // a text button now too low for its lines takes them on one line, as wide as its row allows
    const Element& e = sheet.elements[k];
    const std::vector<std::string> rows = Text_Rows(Button_Caption(e));
    if (e.kind != K_BUTTON || e.text.empty() || e.x2 != 0 || rows.size() < 2 ||
        static_cast<int>(rows.size()) * kZW_Smallest_Label + 2 <= b.y2 - b.y1)
      continue;
    std::string joined;
    for (const std::string& row : rows) joined += (joined.empty() ? "" : " ") + row;
    const int wanted = b.x1 + static_cast<int>(zw_svg_markup_width(joined, {"", kZW_Smallest_Label, false, nullptr})) + 8;
    if (wanted > b.x2) b.x2 = std::max(b.x2, std::min(wanted, Right_Limit(l, b, static_cast<int>(k), -1)));
  }
  // 4. nothing beyond the sheet's right and lower edge: a box that would run over ends there,
  // or moves in when it is no wider than the room
  for (size_t k = 0; k < sheet.elements.size(); ++k) {
    if (!Shown(sheet.elements[k])) continue;
    Box& b = l.boxes[k];
    if (b.x2 > l.sheet.x2 - 1 && b.x1 < l.sheet.x2 - 1) b.x2 = std::max(l.sheet.x2 - 1, b.x1 + kMinField);
    if (b.y2 > l.sheet.y2 - 1 && b.y1 < l.sheet.y2 - 1) b.y2 = std::max(l.sheet.y2 - 1, b.y1 + 9);
  }
  return l;
}

// A caption's words set into lines of at most `room` pixels at `size` (a line set up to
// kButton_Tightest tighter still counts as fitting); the caption's own line ends are kept.
// Empty when a word alone does not fit.
constexpr double kButton_Tightest = 0.85;
std::vector<std::string> Wrapped_Rows(const std::string& caption, int room, int size) {
  std::vector<std::string> rows;
  auto fits = [&](const std::string& text) {
    return zw_svg_markup_width(text, {"", size, false, nullptr}) * kButton_Tightest <= room;
  };
  for (const std::string& own : Text_Rows(caption)) {
    if (fits(own)) {
      rows.push_back(own);
      continue;
    }
    std::string line;
    size_t start = 0;
    while (start <= own.size()) {
      size_t end = own.find(' ', start);
      if (end == std::string::npos) end = own.size();
      const std::string word = own.substr(start, end - start);
      start = end + 1;
      if (word.empty()) continue;
      if (!fits(word)) {  // a word too long for a line: broken with a hyphen between syllables
        if (!line.empty()) rows.push_back(line);
        const std::vector<ZW_Break> breaks = zw_syllable_breaks(word);
        size_t from = 0;  // where the rest of the word begins
        while (!fits(word.substr(from))) {
          // of the breaks that leave a line that fits with its hyphen: the last joint of the
          // compound's words, else the last that leaves more than two letters, else the last
          size_t cut = 0, joint = 0, long_tail = 0;
          for (const ZW_Break& b : breaks) {
            if (b.at <= from || !fits(word.substr(from, b.at - from) + "-")) continue;
            cut = b.at;
            if (b.joint) joint = b.at;
            if (word.size() - b.at > 2) long_tail = b.at;
          }
          if (joint != 0) cut = joint;
          else if (long_tail != 0) cut = long_tail;
          if (cut == 0) return {};
          rows.push_back(word.substr(from, cut - from) + "-");
          from = cut;
        }
        line = word.substr(from);
        continue;
      }
      if (!line.empty() && fits(line + " " + word)) line += " " + word;
      else {
        if (!line.empty()) rows.push_back(line);
        line = word;
      }
    }
    if (!line.empty()) rows.push_back(line);
  }
  return rows;
}

// A button's caption in its box: its lines centred, broken at blanks where a line is too wide,
// as large as the box allows and at least kZW_Smallest_Label, never shortened. A caption that
// cannot be set whole so (the long comment of a small picture button whose picture is not
// here) gives way to the button's number, the one the screen text and the stream name it by;
// the comment stays the button's tooltip.
// A one-bit picture (ZW_Raster, bit 7 of a row's first byte leftmost) centred in the box b in
// the colour `fill`, one path of unit squares; false when the picture is no such raster or is
// larger than the box.
static bool Raster_Svg(std::string& svg, const void* picture, const Box& b, const char* fill) {
  int w = 0, h = 0;
  Picture_Size(picture, &w, &h);
  if (w == 0 || w > b.x2 - b.x1 || h > b.y2 - b.y1) return false;
  const ZW_Raster* raster = static_cast<const ZW_Raster*>(picture);
  if (raster->bits == nullptr || raster->bytes_per_row * 8 < w) return false;
  const int x0 = (b.x1 + b.x2 + 1 - w) / 2, y0 = (b.y1 + b.y2 + 1 - h) / 2;
  std::string path;
  char square[48];
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      if ((raster->bits[row * raster->bytes_per_row + column / 8] & (0x80 >> (column % 8))) != 0) {
        snprintf(square, sizeof square, "M%d %dh1v1h-1z", x0 + column, y0 + row);
        path += square;
      }
  svg += "<path d=\"" + path + "\" fill=\"" + fill + "\" class=\"picture\"/>\n";
  return true;
}

static void Button_Caption_Svg(std::string& svg, const Box& b, const std::string& caption, const char* fill,
                               int number) {
  const int w = b.x2 - b.x1, h = b.y2 - b.y1;
  int room = std::max(w - 6, 8);
  std::vector<std::string> rows;
  int size = kButtonTextSize;
  for (; size >= kZW_Smallest_Label; --size) {
    rows = Wrapped_Rows(caption, room, size);
    const int n = static_cast<int>(rows.size());
    if (!rows.empty() && (n == 1 || n * size + (n - 1) <= h - 2)) break;
    rows.clear();
  }
  if (rows.empty()) {
    if (number > 0) {
      std::string tip;
      for (char c : Show(One_Line(caption))) tip += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
      svg += "<title>" + tip + "</title>\n";
      rows = {std::to_string(number)};
      size = kButtonTextSize;
      room = std::max(w - 2, 8);  // a number may take the whole face
      while (size > kZW_Smallest_Label && zw_svg_markup_width(rows[0], {"", size, false, nullptr}) > room) --size;
    } else {  // a text button too small for its lines: one line, tight at the smallest size
      std::string joined;
      for (const std::string& row : Text_Rows(caption)) joined += (joined.empty() ? "" : " ") + row;
      rows = {joined};
      size = kZW_Smallest_Label;
    }
  }
  const int n = static_cast<int>(rows.size());
  const int step = n > 1 ? std::min(size + 2, (h - 2) / n) : size;
  // the first baseline so that the block of lines stands in the middle
  int baseline = (b.y1 + b.y2) / 2 - (n - 1) * step / 2 + size * 2 / 5;
  for (const std::string& row : rows) {
    const int natural = static_cast<int>(zw_svg_markup_width(row, {fill, size, false, nullptr}));
    const int tx = std::max(b.x1 + (w - room) / 2, (b.x1 + b.x2 - std::min(natural, room)) / 2);
    zw_svg_markup_text(svg, tx, baseline, row, {fill, size, false, "button", size}, room);
    baseline += step;
  }
}

void zw_keep_clear_of_elements(int handle, int x1, int y1, int* x2, int* y2) {
  for (const Sheet& sheet : g_sheets) {
    if (sheet.handle != handle || !sheet.active || handle == 0) continue;
    const Sheet_Layout l = Layout_Of(sheet);
    for (size_t k = 0; k < sheet.elements.size(); ++k) {
      const Box& b = l.boxes[k];
      // only fields: a picture may lie under buttons (a toolbar's strip)
      const Kind kind = sheet.elements[k].kind;
      if (kind != K_FLOAT && kind != K_TEXT && kind != K_LIST && kind != K_TABLE) continue;
      if (!Shown(sheet.elements[k]) || !Overlap(x1, *x2, b.x1, b.x2) || !Overlap(y1, *y2, b.y1, b.y2)) continue;
      // the cut that keeps more of the box
      const int below = b.y1 - kGap, beside = b.x1 - kGap;
      const long keep_below = below > y1 + 16 ? static_cast<long>(below - y1) * (*x2 - x1) : -1;
      const long keep_beside = beside > x1 + 16 ? static_cast<long>(beside - x1) * (*y2 - y1) : -1;
      if (keep_below < 0 && keep_beside < 0) continue;  // it starts on the element: leave it
      if (keep_below >= keep_beside) *y2 = below;
      else *x2 = beside;
    }
  }
}

void zw_sheets_svg(std::string& svg, void (*onto)(std::string& svg, int sheet, bool shown)) {
  for (Sheet& sheet : g_sheets) {
    if (!sheet.active) continue;
    auto place = [&](int x, int y, int* px, int* py) { Place(sheet, x, y, px, py); };
    std::string menu = zw_colour(_MENUE_CI), line = zw_colour(_MENUE_LIN_CI), grey = zw_colour(_DGREY_CI);
    const bool framed = Framed(sheet);

    const Sheet_Layout l = Layout_Of(sheet);
    if (g_recording != nullptr && &sheet == &g_sheets.back()) Record_Shown(sheet, l, *g_recording);
    // 3. which texts name inactive elements only: they are drawn grey
    std::vector<int> active_users(sheet.texts.size(), 0), inactive_users(sheet.texts.size(), 0);
    // and which name only fields that are switched off: they are not drawn (the label of a
    // field on its row and its unit; a heading above serves others as well)
    std::vector<int> off_users(sheet.texts.size(), 0);
    for (const Element& e : sheet.elements) {
      if (e.kind == K_BUTTON || e.kind == K_HELP || !Listed(e)) continue;
      const bool looks_active = e.activity == 1 || e.activity == -2;  // shown, not editable: drawn as active
      for (int t : {e.connected.empty() ? Label_Text_Index(sheet, e) : -1, e.kind == K_FLOAT ? Unit_Text_Index(sheet, e) : -1}) {
        if (t < 0) continue;
        if (Shown(e)) ++(looks_active ? active_users : inactive_users)[static_cast<size_t>(t)];
        else if ((e.kind == K_FLOAT || e.kind == K_TEXT || e.kind == K_LIST) && sheet.texts[t].y - e.y >= -6)
          ++off_users[static_cast<size_t>(t)];
      }
    }

    // 4. the sheet, its frames and lines, texts and elements
    char group[160];
    snprintf(group, sizeof group, "<g class=\"sheet\" data-box=\"%d %d %d %d\">\n", l.sheet.x1, l.sheet.y1,
             l.sheet.x2, l.sheet.y2);
    svg += group;
    if (framed) {
      zw_svg_rect(svg, sheet.x1, sheet.y1, sheet.x2, sheet.y2, menu.c_str(), line.c_str());
      if (!sheet.title.empty())
        zw_svg_markup_text(svg, sheet.x1 + 8, sheet.y1 + 16, sheet.title, {"#000000", 13, true, "title"},
                           sheet.x2 - sheet.x1 - 16);
    }
    for (const Area& a : sheet.areas) {
      int x1, y1, x2, y2;
      place(a.x1, a.y1, &x1, &y1);
      place(a.x2, a.y2, &x2, &y2);
      if (a.line) {
        char buffer[200];
        snprintf(buffer, sizeof buffer, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\"/>\n",
                 x1, y1, x2, y2, line.c_str());
        svg += buffer;
      } else {
        zw_svg_rect(svg, x1, y1, x2, y2, "none", line.c_str());
      }
    }
    zw_register_svg(svg, sheet.handle, place);
    zw_display_svg(svg, sheet.handle);
    if (onto != nullptr) onto(svg, sheet.handle, false);
    // a text's colour reads on what lies under it: the sheet, or what the program drew there
    auto under = [&](int x, int y) {
      const std::string drawn = zw_colour_under(sheet.handle, x, y);
      return drawn.empty() ? menu : drawn;
    };
    for (size_t i = 0; i < sheet.texts.size(); ++i) {
      if (!Listed(sheet.texts[i])) continue;
      if (off_users[i] > 0 && active_users[i] == 0 && inactive_users[i] == 0) continue;
      const Box& at = l.texts[i];
      const bool greyed = inactive_users[i] > 0 && active_users[i] == 0;
      const std::string colour =
          zw_readable_colour(greyed ? grey : std::string("#000000"), under(at.x1 + 2, at.y2 - 6), greyed);
      const char* fill = colour.c_str();
      const int limit = Right_Limit(l, at, -1, static_cast<int>(i));
      // a text of several lines: one below the other
      const std::string& text = sheet.texts[i].text;
      size_t start = 0;
      for (int row = 0; start <= text.size(); ++row) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        zw_svg_markup_text(svg, at.x1, at.y2 - 3 + 14 * row, std::string_view(text).substr(start, end - start),
                           {fill, kTextSize, false, "label", kZW_Smallest_Label}, std::max(limit - at.x1, kMinField));
        start = end + 1;
      }
    }
    for (size_t k = 0; k < sheet.elements.size(); ++k) {
      Element& e = sheet.elements[k];
      if (!Shown(e)) continue;
      const Box& b = l.boxes[k];
      const int x = b.x1, y = b.y1;
      const bool looks_active = e.activity == 1 || e.activity == -2;
      const std::string ground = under(b.x1 + 2, b.y1 + 2);
      // A field that takes a value has the edit ground, or the colour the program gave it (a value
      // the check derives when left 0 is marked so and stays editable); a field that only shows
      // its value or is greyed lies flat on the sheet, its value black or grey.
      const bool takes_value = e.kind == K_FLOAT || e.kind == K_TEXT || e.kind == K_LIST;
      const std::string field_ground = e.activity != 1 ? ground
                                       : e.colour >= 0 ? zw_colour(e.colour)
                                                       : zw_colour(_EDIT_BG_CI);
      const std::string readable = zw_readable_colour(looks_active ? std::string("#000000") : grey,
                                                      e.kind == K_ALTERNATIVE || e.kind == K_LOGICAL ? ground
                                                      : e.kind == K_BUTTON || e.kind == K_HELP ? zw_colour(_BUTTON_CI)
                                                      : takes_value ? field_ground
                                                                                               : zw_colour(_EDIT_BG_CI),
                                                      !looks_active);
      const char* text_colour = readable.c_str();
      char field[64];
      static const char* const kKind_Names[] = {"button", "number", "list", "radio", "switch",
                                                "name", "help", "symbols", "table"};
      snprintf(group, sizeof group,
               "<g class=\"element\" data-handle=\"%d\" data-active=\"%d\" data-box=\"%d %d %d %d\" data-kind=\"%s\">\n",
               e.handle, e.activity == 1 ? 1 : 0, b.x1, b.y1, b.x2, b.y2, kKind_Names[e.kind]);
      svg += group;
      switch (e.kind) {
        case K_BUTTON:
        case K_HELP: {
          zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, zw_colour(_BUTTON_CI).c_str(), line.c_str());
          // a library picture shows what it is; a one-bit picture of the program's own without a
          // comment its bits; other pictures their button's comment, whole: on its lines, smaller
          // in a small box
          if (e.text.empty() && e.comment.empty() && Picture_Name(e.picture) == nullptr && Raster_Svg(svg, e.picture, b, text_colour))
            break;
          Button_Caption_Svg(svg, b, Button_Caption(e), text_colour, e.text.empty() ? e.id : 0);
          break;
        }
        case K_ALTERNATIVE:
        case K_LOGICAL: {
          const bool on = e.variable != nullptr &&
                          (e.kind == K_LOGICAL ? *e.variable != 0 : *e.variable == e.alternative_value);
          if (e.kind == K_LOGICAL && (!e.state_texts[0].empty() || !e.state_texts[1].empty())) {
            zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, zw_colour(on ? _EDIT_BG_CI : _BUTTON_CI).c_str(), line.c_str());
            Button_Caption_Svg(svg, b, e.state_texts[on ? 1 : 0], text_colour, 0);
          } else {
            // a greyed one lies flat on the sheet in a grey frame, as a greyed field does
            zw_svg_rect(svg, x, y, x + 14, y + 14, e.activity == -1 ? ground.c_str() : "#ffffff",
                        e.activity == -1 ? grey.c_str() : line.c_str());
            if (on) zw_svg_text(svg, x + 2, y + 12, "x", text_colour);
          }
          if (!e.connected.empty()) {
            // the program's colour where it reads on the ground, else a readable one of its kind; a
            // greyed one's label is grey whatever colour the program gave it, so that it does not
            // read as the active ones beside it
            const int slot = e.activity == -1 ? -1 : e.connected_colours[looks_active ? 0 : 1];
            const std::string fill =
                zw_readable_colour(slot >= 0 ? zw_colour(slot) : text_colour, ground, !looks_active);
            int row_y = y + 12;
            // a text of the sheet that stands where the label begins: the label continues below it
            for (bool moved = true; moved;) {
              moved = false;
              for (size_t t = 0; t < sheet.texts.size(); ++t)
                if (Listed(sheet.texts[t]) && std::abs(l.texts[t].x1 - (b.x2 + 6)) <= 6 &&
                    std::abs(l.texts[t].y2 - 3 - row_y) <= 8) {
                  row_y = l.texts[t].y2 - 3 + 14;
                  moved = true;
                }
            }
            for (const std::string& row : Text_Rows(e.connected)) {
              Box at = Text_Line(b.x2 + 6, row_y);
              zw_svg_markup_text(svg, at.x1, row_y, row, {fill.c_str(), kTextSize, false, "label", kZW_Smallest_Label},
                                 std::max(Right_Limit(l, at, static_cast<int>(k), -1) - at.x1, kMinField));
              row_y += 14;
            }
          }
          break;
        }
        case K_SYMBOLS: Symbols_Svg(svg, e, b, line, text_colour); break;
        case K_TABLE: Table_Svg(svg, e, x, y, line, text_colour); break;
        default: {
          zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, e.activity == 1 ? field_ground.c_str() : "none",
                      e.activity == -1 ? grey.c_str() : line.c_str());
          const char* role = e.kind == K_FLOAT ? "number" : (e.kind == K_TEXT ? "name" : "entry");
          int room = b.x2 - b.x1 - 6;
          if (e.kind == K_LIST) {  // the list's opener at the right end
            room -= 10;
            snprintf(field, sizeof field, "<path d=\"M%d %dh7l-3.5 5z\" fill=\"%s\"/>\n", b.x2 - 10, y + 7, text_colour);
            svg += field;
          }
          const std::string own = text_colour;
          std::string typed;
          int cursor = 0;
          if (zw_window_edit_text(e.handle, 0, 0, &typed, &cursor)) Edit_Svg(svg, x + 3, y + 14, typed, cursor, room, kTextSize);
          else if (e.kind == K_FLOAT) zw_svg_runs(svg, x + 3, y + 14, {{Float_Text(e), 0}}, {own.c_str(), kTextSize, false, role}, room);
          else zw_svg_markup_text(svg, x + 3, y + 14, Box_Text(e), {own.c_str(), kTextSize, false, role}, room);
        }
      }
      svg += "</g>\n";
    }
    zw_scroll_svg(svg, sheet.handle);
    svg += "</g>\n";
    if (onto != nullptr) onto(svg, sheet.handle, true);
    if (&sheet == &g_sheets.back()) zw_window_input_svg(svg, sheet.handle);
  }
}
