// Message boxes, the yes/no question, the help viewer and the output-list viewer and printer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/oli_viewer.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

const void* _HELP_MASK_PICTURE[kZW_Help_Mask_Pictures] = {};

namespace {

constexpr size_t kMaxMessageLines = 32;

std::vector<std::string> g_message;  // code page 850
int g_message_symbol = 0;            // symbol of the next box (drawn in the snapshots); 0 none
int g_message_x = -1, g_message_y = -1;  // corner of the next box in the snapshots; -1: the middle
int g_message_font = 0;              // font of the next box
std::string g_message_title;         // title of the next box (code page 850); empty: none
bool g_message_shown = false;        // a box of Show_Message_ stands on the screen
std::string g_help_folder;
std::vector<std::string> g_help_files;

std::vector<std::string> Utf8_Lines(const std::vector<std::string>& cp850_lines) {
  std::vector<std::string> out;
  for (const std::string& line : cp850_lines) {
    std::string text = zw_to_utf8(line);
    size_t start = 0;
    for (;;) {
      size_t nl = text.find('\n', start);
      out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
  }
  return out;
}

size_t Display_Width(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The framed lines; a title (UTF-8, empty: none) stands above them in a frame of its own.
void Print_Box(const std::vector<std::string>& lines, const std::string& title = "") {
  size_t width = Display_Width(title);
  for (const std::string& line : lines) width = std::max(width, Display_Width(line));
  std::string rule(1, '+');
  rule.append(width + 2, '-');
  rule += "+\n";
  std::string out = rule;
  if (!title.empty()) out += "| " + title + std::string(width - Display_Width(title), ' ') + " |\n" + rule;
  for (const std::string& line : lines)
    out += "| " + line + std::string(width - Display_Width(line), ' ') + " |\n";
  out += rule;
  zw_print_waiting_sheet();  // the sheet under the box is on the screen before it
  zw_print(out);
}

// With a window the box stands over the screen with an OK button until the engineer has taken
// note: a click on OK, Enter or Escape; a line of the event stream takes it away as well and goes
// on to the program, as without a window, where the box needs no answer. A box of
// Show_Message_ that stood comes back after it.
void Window_Box(const std::vector<std::string>& lines, int x, int y, int symbol, int font) {
  if (!zw_window_active() || lines.empty()) return;
  const std::vector<std::string> standing = g_message_shown ? Utf8_Lines(g_message) : std::vector<std::string>{};
  zw_set_message_overlay({});
  zw_set_message_look(x, y, symbol, font);
  zw_set_message_overlay(lines);
  zw_set_message_acknowledge(true);
  for (;;) {
    zw_snapshot();
    std::string line;
    if (zw_read_window_event(line) != ZW_LINE) break;
    if (line == "ok" || line == "key enter" || line == "key esc") break;
  }
  zw_set_message_acknowledge(false);
  zw_set_message_overlay({});
  if (!standing.empty()) {
    zw_set_message_look(g_message_x, g_message_y, g_message_symbol, g_message_font);
    zw_set_message_overlay(standing);
  }
}

// The lines of a box with its title (UTF-8, empty: none) above them.
std::vector<std::string> With_Title(const std::string& title, std::vector<std::string> lines) {
  if (!title.empty()) lines.insert(lines.begin(), title);
  return lines;
}

}  // namespace

void Init_Message_(void) {
  g_message.clear();
  g_message_symbol = 0;
  g_message_x = g_message_y = -1;
  g_message_font = 0;
  g_message_title.clear();
}

void Set_Message_Position_(int x, int y) {
  g_message_x = x < 0 ? 0 : x;
  g_message_y = y < 0 ? 0 : y;
}

void Set_Message_Font_(int font) { g_message_font = font; }

void Set_Message_Title_(const char* title) { g_message_title = title != nullptr ? title : ""; }

void Set_Message_Symbol_(int symbol, int, int, int) { g_message_symbol = symbol; }

void Fill_Message_(const char* line) {
  if (line != nullptr && g_message.size() < kMaxMessageLines) g_message.push_back(line);
}

void Draw_Message_(void) {
  const std::vector<std::string> lines = Utf8_Lines(g_message);
  const std::string title = zw_to_utf8(g_message_title);
  Print_Box(lines, title);
  Window_Box(With_Title(title, lines), g_message_x, g_message_y, g_message_symbol, g_message_font);
}

void Show_Message_(void) {
  std::vector<std::string> lines = Utf8_Lines(g_message);
  Print_Box(lines);
  // A box shown over one that still stands takes its place: the old one goes first, with what
  // was drawn into it. The box stays in the snapshots until it is taken away.
  if (g_message_shown) zw_set_message_overlay({});
  zw_set_message_look(g_message_x, g_message_y, g_message_symbol, g_message_font);
  zw_set_message_overlay(lines);
  g_message_shown = true;
}

void Quit_Message_(void) {
  if (!g_message_shown) return;
  g_message_shown = false;
  zw_set_message_overlay({});
}

void PrintMessage_(const char* text) {
  if (text == nullptr) return;
  const std::vector<std::string> lines = Utf8_Lines({text});
  Print_Box(lines);
  Window_Box(lines, -1, -1, 0, 0);
}

int Answer_is_Yes_(int default_yes) {
  std::vector<std::string> lines = Utf8_Lines(g_message);
  lines.push_back(default_yes ? "[J/n]" : "[j/N]");
  Print_Box(lines);
  zw_set_message_look(g_message_x, g_message_y, g_message_symbol, g_message_font);
  zw_set_message_overlay(lines);
  zw_set_message_question(true);
  zw_snapshot();
  int answer = default_yes ? 1 : 0;
  for (;;) {
    std::string line;
    if (zw_read_event(line, true) == ZW_END) break;
    std::string key = zw_match_key(line);
    if (key.empty()) break;
    if (key == "j" || key == "ja" || key == "y" || key == "yes") {
      answer = 1;
      break;
    }
    if (key == "n" || key == "nein" || key == "no") {
      answer = 0;
      break;
    }
    zw_print("Bitte j oder n.\n");
  }
  zw_set_message_question(false);
  zw_set_message_overlay({});
  return answer;
}

void Init_Helpview_(const char* folder, const char* file) {
  g_help_folder = folder != nullptr ? folder : "";
  g_help_files.clear();
  if (file != nullptr) g_help_files.push_back(g_help_folder + "/" + file);
}

void Append_Helpfile_(const char* path) {
  if (path != nullptr) g_help_files.push_back(path);
}

void Helpview_(const char* topic) {
  std::string out = "Hilfe zum Thema " + zw_to_utf8(topic != nullptr ? topic : "") + "\n";
  for (const std::string& file : g_help_files) out += "  Hilfedatei " + zw_to_utf8(file) + "\n";
  zw_print(out);
  // The help texts are the maker's: the window names the topic and says whether they are here.
  bool installed = false;
  for (const std::string& file : g_help_files) installed = installed || access(file.c_str(), R_OK) == 0;
  Window_Box({"Hilfe zum Thema " + zw_to_utf8(topic != nullptr ? topic : ""),
              installed ? "Der Hilfetext kann hier nicht angezeigt werden." : "Hilfetext nicht installiert."},
             -1, -1, 0, 0);
  // While it stands, the viewer runs the event loop's call-always work (here: the answer to a
  // caught signal) only when its flag is set; otherwise nothing of the program runs inside the
  // viewer, and the signal is answered at the program's next wait for an event.
  if (zw_look()->helpview_call_always != 0) zw_check_signal();
}

namespace {

// The printed file beside the list: its ending replaced by ".pdf" (0001_05.OLI -> 0001_05.pdf).
std::string Print_Path(const std::string& list) {
  std::string target = list;
  size_t dot = target.find_last_of('.');
  size_t slash = target.find_last_of('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) target.resize(dot);
  target += ".pdf";
  return target == list ? list + ".pdf" : target;  // a list named *.pdf is never printed over
}

}  // namespace

// Shows the list as text: a heading with its name, the rendered lines, a closing line.
// Returns 0; 1 when the list cannot be read (with a line saying so).
int Quick_OLI_View_(const char* component_id, const char* path) {
  std::vector<std::string> lines;
  if (!zw_read_oli_lines(path, lines)) {
    zw_printf("Ausgabeliste %s nicht lesbar\n", path != nullptr ? zw_to_utf8(path).c_str() : "");
    return 1;
  }
  bool terminal = isatty(1) != 0;
  std::string out = "--- Ausgabeliste " + zw_to_utf8(path) + " ---\n";
  for (const std::string& line : zw_render_oli(lines, terminal)) out += line + "\n";
  out += "--- Ende der Ausgabeliste ---\n";
  zw_print_waiting_sheet();
  zw_print(out);
  if (zw_window_active()) zw_window_view_list(path, nullptr, "Ausgabeliste " + zw_to_utf8(path));
  return 0;
}

// Prints the list into an A4 PDF beside it and names the file. The printer is a program of its
// own (see oli_printer_process.h). Returns 0; 1 when the list cannot be read or the PDF cannot
// be written, the printer missing or failing included (with a line saying which).
int Quick_OLI_Print_(const char* component_id, const char* path) {
  if (path == nullptr) {
    zw_printf("Ausgabeliste  nicht lesbar\n");
    return 1;
  }
  std::string target = Print_Path(path);
  std::string error;
  int printed = zw_run_oli_printer(path, target.c_str(), error);
  // what the printer says stands in a box of the window as well
  char said[2048];
  int status = 0;
  if (printed == ZW_PRINTER_LIST_UNREADABLE) {
    snprintf(said, sizeof said, "Ausgabeliste %s nicht lesbar", zw_to_utf8(path).c_str());
    status = 1;
  } else if (printed != ZW_PRINTER_PRINTED) {
    snprintf(said, sizeof said, "Druckdatei %s nicht schreibbar: %s", zw_to_utf8(target).c_str(), error.c_str());
    status = 1;
  } else {
    snprintf(said, sizeof said, "Gedruckt: %s", zw_to_utf8(target).c_str());
  }
  zw_printf("%s\n", said);
  if (status == 0) Window_Box({"Die Ausgabeliste ist gedruckt in die Datei", zw_to_utf8(target)}, -1, -1, 0, 0);
  else Window_Box({said}, -1, -1, 0, 0);
  return status;
}
