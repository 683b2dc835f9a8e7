// PROFILE: our stand-in for the host's profile manager, installed in the EXEC folder.
//
//   PROFILE TRANSFER
//
// Lets the user pick a section of the profile database DATA/PROFIL and hands its name to the
// program that started it: the chosen name is written as the first word of the file
// TEMP/PROFIL. The user works on the event stream: standard input, inherited from the calling
// program, read one byte at a time so that every line after the one that ends the choice stays
// for the caller. What the manager shows goes to standard output (nothing with ZORBWIN_QUIET).
//
// Lines (blank lines and lines starting with '#' are skipped):
//   filter <text>   show the sections whose names begin with <text> (any case); "filter"
//                   alone shows all of them
//   choose <name>   take the section <name> (any case; it must be in the database) and end
//   abbruch         end without a choice
// The end of the stream ends without a choice. Without a choice no answer file is written.
//
// When the calling program shows a window (it sets ZORBWIN_WINDOW to 1 for the programs it
// starts) the manager shows a window of its own over the program's, beside the program's wait
// box (whose cancel button ends the manager): a filter field that takes what is typed, the
// list of the sections, a click on a name or Enter on the lit one chooses it, "OK" takes the
// lit one, "Abbruch", Escape or the close button end without a choice. The lines
// above still work beside it. With ZORBWIN_SNAPSHOT the window's picture is written there as
// profilmanager_NNNN.svg each time it changed. The environment variable ZORB_PROFILE_FAMILY
// names the family the program asks for by the initials of its names ("DHISW"); the manager
// then offers only that family. It never outlives the program that started it.
//
// Exit code 0 (also without a choice); 1 when the database or TEMP is missing; 2 when the
// argument is not TRANSFER.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

#include "common/steel/profile_file.h"
#include "platform/zorbwin/window_backend.h"
#include "platform/zorbwin/window_input.h"

namespace {

bool g_quiet = false;

void Show(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Show(const char* format, ...) {
  if (g_quiet) return;
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

// One line of the event stream, read byte by byte (no read-ahead); false at its end.
bool Read_Event_Line(std::string* line) {
  line->clear();
  bool any = false;
  for (;;) {
    char c;
    ssize_t n = read(0, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return any;
    any = true;
    if (c == '\n') break;
    if (line->size() < 256) *line += c;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The names of the database in file order; false when it cannot be read.
bool Read_Database_Names(const char* data, std::vector<std::string>* names) {
  std::string path = std::string(data) + "/" + kProfileFileName;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int count = Get_Profile_Record_Count(file);
  for (int n = 1; n <= count; ++n) {
    char name[kProfileNameLength + 1];
    Read_Profile_Record_Name(file, n, name);
    if (name[0] != '\0') names->push_back(name);
  }
  fclose(file);
  return count >= 0;
}

void Show_Filtered(const std::vector<std::string>& names, const std::string& prefix) {
  int shown = 0;
  for (const std::string& name : names) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    Show("%-17s%s", name.c_str(), ++shown % 6 == 0 ? "\n" : "");
  }
  if (shown % 6 != 0) Show("\n");
  Show("%d Profile%s%s\n", shown, prefix.empty() ? "" : " mit ", prefix.c_str());
}

// Writes name as the answer: TEMP/PROFIL, not following a link that may stand there.
bool Write_Answer(const char* temp, const std::string& name) {
  std::string path = std::string(temp) + "/" + kProfileAnswerFileName;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string text = name + "\n";
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && ok;
}

// --- the manager's window ---------------------------------------------------------------

// What the window shows and what was decided in it. Invariant: `shown` holds the indexes (into
// `names`) of the names that begin with `filter`, in file order; `lit` and `first` are rows of
// `shown` (0 when it is empty): the lit one and the first one drawn.
struct Manager_Window {
  const std::vector<std::string>* names = nullptr;
  std::string caption;  // the family asked for, or empty
  std::string filter;   // upper case
  std::vector<int> shown;
  int lit = 0, first = 0;
  enum { GOING, CHOSEN, CANCELLED } outcome = GOING;
  std::string chosen;
};
Manager_Window g_window;

constexpr int kWidth = 360, kHeight = 452;
constexpr int kRow = 18, kRows = 18;
constexpr int kListX1 = 10, kListY1 = 62, kListX2 = kWidth - 11, kListY2 = kListY1 + kRows * kRow + 1;
constexpr int kButtonY1 = kHeight - 36, kButtonY2 = kHeight - 12;
constexpr int kOkX1 = kWidth - 190, kOkX2 = kWidth - 110, kCancelX1 = kWidth - 100, kCancelX2 = kWidth - 11;

void Filter_Shown() {
  g_window.shown.clear();
  for (size_t k = 0; k < g_window.names->size(); ++k)
    if ((*g_window.names)[k].compare(0, g_window.filter.size(), g_window.filter) == 0)
      g_window.shown.push_back(static_cast<int>(k));
  g_window.lit = 0;
  g_window.first = 0;
}

void Keep_Lit_Shown() {
  const int n = static_cast<int>(g_window.shown.size());
  g_window.lit = n == 0 ? 0 : std::max(0, std::min(g_window.lit, n - 1));
  if (g_window.lit < g_window.first) g_window.first = g_window.lit;
  if (g_window.lit >= g_window.first + kRows) g_window.first = g_window.lit - kRows + 1;
  g_window.first = std::max(0, std::min(g_window.first, std::max(n - kRows, 0)));
}

void Choose_Shown(int row) {
  if (row < 0 || row >= static_cast<int>(g_window.shown.size())) return;
  g_window.chosen = (*g_window.names)[static_cast<size_t>(g_window.shown[static_cast<size_t>(row)])];
  g_window.outcome = Manager_Window::CHOSEN;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

void Rect(std::string& svg, int x1, int y1, int x2, int y2, const char* fill, const char* stroke) {
  char piece[200];
  snprintf(piece, sizeof piece, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\"/>\n",
           x1, y1, x2 - x1 + 1, y2 - y1 + 1, fill, stroke);
  svg += piece;
}

void Text(std::string& svg, int x, int y, const std::string& text, const char* fill, const char* role,
          const char* anchor = "start") {
  char piece[200];
  snprintf(piece, sizeof piece,
           "<text x=\"%d\" y=\"%d\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" fill=\"%s\" "
           "text-anchor=\"%s\" class=\"%s\">",
           x, y, fill, anchor, role);
  svg += piece;
  svg += Escaped(text) + "</text>\n";
}

void Button(std::string& svg, int x1, int x2, const char* caption, const char* name) {
  char group[160];
  snprintf(group, sizeof group, "<g class=\"button\" data-name=\"%s\" data-box=\"%d %d %d %d\">\n", name, x1,
           kButtonY1, x2, kButtonY2);
  svg += group;
  Rect(svg, x1, kButtonY1, x2, kButtonY2, "#d4d0c8", "#404040");
  Text(svg, (x1 + x2) / 2, kButtonY2 - 7, caption, "#000000", "button", "middle");
  svg += "</g>\n";
}

// The window's picture, in the screen's SVG form; the groups carry their boxes (window pixels)
// for the tests.
std::string Scene_Svg() {
  std::string svg;
  char piece[300];
  snprintf(piece, sizeof piece,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" "
           "height=\"%d\" viewBox=\"0 0 %d %d\" class=\"profile-manager\">\n",
           kWidth, kHeight, kWidth, kHeight);
  svg += piece;
  Rect(svg, 0, 0, kWidth - 1, kHeight - 1, "#c0c0c0", "#404040");
  Rect(svg, 1, 1, kWidth - 2, 22, "#000080", "none");
  const std::string title = g_window.caption.empty() ? "PROFILMANAGER" : "PROFILMANAGER - " + g_window.caption;
  Text(svg, 8, 16, title, "#ffffff", "title");
  // the filter field with its cursor
  Text(svg, 10, 47, "Filter:", "#000000", "label");
  snprintf(piece, sizeof piece, "<g class=\"filter\" data-box=\"%d %d %d %d\">\n", 60, 32, kListX2, 52);
  svg += piece;
  Rect(svg, 60, 32, kListX2, 52, "#ffffff", "#404040");
  Text(svg, 64, 47, g_window.filter, "#000000", "filter-text");
  const int cursor = 64 + 8 * static_cast<int>(g_window.filter.size());
  snprintf(piece, sizeof piece, "<path d=\"M%d 36v13\" stroke=\"#000000\"/>\n</g>\n", cursor + 1);
  svg += piece;
  // the list
  Rect(svg, kListX1, kListY1, kListX2, kListY2, "#ffffff", "#404040");
  const int n = static_cast<int>(g_window.shown.size());
  for (int row = g_window.first; row < std::min(n, g_window.first + kRows); ++row) {
    const int y1 = kListY1 + 1 + (row - g_window.first) * kRow;
    const std::string& name = (*g_window.names)[static_cast<size_t>(g_window.shown[static_cast<size_t>(row)])];
    snprintf(piece, sizeof piece, "<g class=\"profile\" data-name=\"%s\" data-box=\"%d %d %d %d\">\n",
             Escaped(name).c_str(), kListX1 + 1, y1, kListX2 - 1, y1 + kRow - 1);
    svg += piece;
    const bool lit = row == g_window.lit;
    if (lit) Rect(svg, kListX1 + 1, y1, kListX2 - 1, y1 + kRow - 1, "#3060c0", "none");
    Text(svg, kListX1 + 6, y1 + 13, name, lit ? "#ffffff" : "#000000", "profile-name");
    svg += "</g>\n";
  }
  snprintf(piece, sizeof piece, "%d Profile", n);
  Text(svg, 10, kButtonY2 - 7, piece, "#000000", "count");
  Button(svg, kOkX1, kOkX2, "OK", "ok");
  Button(svg, kCancelX1, kCancelX2, "Abbruch", "abbruch");
  svg += "</svg>\n";
  return svg;
}

bool Holds(int x1, int y1, int x2, int y2, int x, int y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void Window_Press(int x, int y, int button) {
  if (button == 4 || button == 5) {  // the wheel scrolls the list
    const int n = static_cast<int>(g_window.shown.size());
    g_window.first = std::max(0, std::min(g_window.first + (button == 4 ? -3 : 3), std::max(n - kRows, 0)));
    return;
  }
  if (button != 1) return;
  if (Holds(kListX1, kListY1, kListX2, kListY2, x, y)) Choose_Shown(g_window.first + (y - kListY1 - 1) / kRow);
  else if (Holds(kOkX1, kButtonY1, kOkX2, kButtonY2, x, y)) Choose_Shown(g_window.lit);
  else if (Holds(kCancelX1, kButtonY1, kCancelX2, kButtonY2, x, y)) g_window.outcome = Manager_Window::CANCELLED;
}

void Window_Release(int, int, int) {}
void Window_Motion(int, int, int) {}

void Window_Key(int key, const char* text) {
  switch (key) {
    case ZW_WKEY_TEXT:
      for (const char* p = text; p != nullptr && *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) > 0x20 && static_cast<unsigned char>(*p) < 0x7F && g_window.filter.size() < 16)
          g_window.filter += static_cast<char>(toupper(static_cast<unsigned char>(*p)));
      Filter_Shown();
      return;
    case ZW_WKEY_BACKSPACE:
      if (!g_window.filter.empty()) g_window.filter.pop_back();
      Filter_Shown();
      return;
    case ZW_WKEY_ENTER: Choose_Shown(g_window.lit); return;
    case ZW_WKEY_ESC: g_window.outcome = Manager_Window::CANCELLED; return;
    case ZW_WKEY_UP: --g_window.lit; break;
    case ZW_WKEY_DOWN: ++g_window.lit; break;
    case ZW_WKEY_PAGE_UP: g_window.lit -= kRows; break;
    case ZW_WKEY_PAGE_DOWN: g_window.lit += kRows; break;
    case ZW_WKEY_HOME: g_window.lit = 0; break;
    case ZW_WKEY_END: g_window.lit = static_cast<int>(g_window.shown.size()) - 1; break;
    default: return;
  }
  Keep_Lit_Shown();
}

void Window_Close() { g_window.outcome = Manager_Window::CANCELLED; }

// Writes the window's picture as the next snapshot when it changed since the last one.
void Snapshot_When_Changed() {
  static std::string written;
  static int count = 0;
  const char* folder = getenv("ZORBWIN_SNAPSHOT");
  if (folder == nullptr || folder[0] == '\0') return;
  const std::string svg = Scene_Svg();
  if (svg == written) return;
  char path[600];
  snprintf(path, sizeof path, "%s/profilmanager_%04d.svg", folder, ++count);
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return;
  const bool whole = fwrite(svg.data(), 1, svg.size(), file) == svg.size();
  if (fclose(file) != 0 || !whole) return;
  written = svg;
  Show("[Bildschirm: %s]\n", path);
}

// Asked by the window after the events it handled: the picture they made is the next
// snapshot; the wait ends once a choice was made or the manager cancelled.
bool Window_Decided() {
  Snapshot_When_Changed();
  return g_window.outcome != Manager_Window::GOING;
}
std::string Window_Hint(int, int) { return ""; }
std::string Window_Title() { return "PROFILMANAGER"; }

// The caption of the family given by the initials of its names.
std::string Family_Caption(const char* initials) {
  if (initials == nullptr || initials[0] == '\0') return "";
  switch (initials[0]) {
    case 'D': return "Doppel-T-Profile";
    case 'U': return "U-Profile";
    case 'L': return "Winkelprofile";
    case 'T': return "T-Profile";
    case 'R': return "Rohrprofile";
    case 'M': return "MSH-Profile";
    default: return std::string("Profile ") + initials;
  }
}

// What a line of the stream does. Returns -1 to read on, else the exit code to end with.
int Handle_Line(std::string line, const std::vector<std::string>& names, const std::vector<std::string>& offered,
                const char* temp) {
  line = Trimmed(line);
  if (line.empty() || line[0] == '#') return -1;
  size_t blank = line.find_first_of(" \t");
  std::string command = line.substr(0, blank);
  std::string argument = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
  if (command == "abbruch") {
    Show("PROFILMANAGER: abgebrochen\n");
    return 0;
  }
  if (command == "filter") {
    Show_Filtered(offered, Upper(argument));
    g_window.filter = Upper(argument).substr(0, 16);
    Filter_Shown();
    return -1;
  }
  if (command == "choose") {
    std::string name = Upper(argument);
    bool known = false;
    for (const std::string& n : names) known = known || n == name;
    if (!known) {
      Show("PROFILMANAGER: %s ist nicht in der Profildatei\n", argument.c_str());
      return -1;
    }
    if (!Write_Answer(temp, name)) {
      Show("PROFILMANAGER: Antwortdatei nicht schreibbar\n");
      return 1;
    }
    Show("PROFILMANAGER: %s gewählt\n", name.c_str());
    return 0;
  }
  Show("PROFILMANAGER: unbekannte Eingabe \"%s\" (filter, choose, abbruch)\n", line.c_str());
  return -1;
}

bool Window_Wanted() {
  const char* asked = getenv("ZORBWIN_WINDOW");
  return asked != nullptr && asked[0] != '\0' && strcmp(asked, "0") != 0;
}

// The choice in the manager's window, with the stream's lines beside it. Returns the exit
// code, or -2 when no window can be opened (the stream alone then goes on).
int Run_Window(const std::vector<std::string>& names, const std::vector<std::string>& offered, const char* temp) {
  static const ZW_Window_Calls calls = {Scene_Svg,   Window_Press, Window_Release, Window_Motion, Window_Key,
                                        Window_Close, Window_Decided, Window_Hint,  Window_Title};
  std::string error;
  auto* open_window = reinterpret_cast<ZW_Helper_Window_Open*>(zw_window_module_entry(ZW_HELPER_WINDOW_OPEN_SYMBOL, error));
  ZW_Window_Ops ops = {};
  // beside the middle of the program's window, where the program's wait box with its cancel
  // button stands (240 pixels wide)
  int x = 140 + kWidth / 2, y = 0;
  char reason[300] = "";
  if (open_window == nullptr ||
      open_window(&calls, &ops, kWidth, kHeight, "PROFILMANAGER", &x, &y, reason, sizeof reason) != 0) {
    Show("PROFILMANAGER: kein Fenster (%s)\n", error.empty() ? reason : error.c_str());
    return -2;
  }
  Show("PROFILMANAGER: Fenster bei %d, %d\n", x, y);
  bool stream_open = true;
  for (;;) {
    Snapshot_When_Changed();
    const int from = ops.wait(stream_open ? 0 : -1);
    if (g_window.outcome == Manager_Window::CANCELLED) {
      Show("PROFILMANAGER: abgebrochen\n");
      break;
    }
    if (g_window.outcome == Manager_Window::CHOSEN) {
      const int code = Handle_Line("choose " + g_window.chosen, names, offered, temp);
      ops.shut();
      return code;
    }
    if (from != 1 || !stream_open) continue;
    std::string line;
    if (!Read_Event_Line(&line)) {
      stream_open = false;  // the window goes on alone
      continue;
    }
    const int code = Handle_Line(line, names, offered, temp);
    if (code >= 0) {
      ops.shut();
      return code;
    }
  }
  ops.shut();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The manager never outlives the program that started it: it ends with it.
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) return 0;
  g_quiet = getenv("ZORBWIN_QUIET") != nullptr;
  if (argc != 2 || strcmp(argv[1], "TRANSFER") != 0) {
    fprintf(stderr, "usage: PROFILE TRANSFER\n");
    return 2;
  }
  const char* data = getenv("DATA");
  const char* temp = getenv("TEMP");
  std::vector<std::string> names;
  if (data == nullptr || !Read_Database_Names(data, &names)) {
    Show("PROFILMANAGER: Profildatei nicht lesbar\n");
    return 1;
  }
  if (temp == nullptr || temp[0] == '\0') {
    Show("PROFILMANAGER: TEMP nicht gesetzt\n");
    return 1;
  }
  // the family the program asks for, when it names one
  const char* family = getenv(kProfileFamilyVariable);
  std::vector<std::string> offered;
  for (const std::string& name : names)
    if (family == nullptr || family[0] == '\0' || strchr(family, name[0]) != nullptr) offered.push_back(name);
  g_window.caption = Family_Caption(family);
  g_window.names = &offered;
  Filter_Shown();
  Show("PROFILMANAGER: %zu Profile. filter <Anfang>, choose <Name>, abbruch\n", offered.size());
  if (Window_Wanted()) {
    const int code = Run_Window(names, offered, temp);
    if (code != -2) return code;
  }
  std::string line;
  while (Read_Event_Line(&line)) {
    const int code = Handle_Line(line, names, offered, temp);
    if (code >= 0) return code;
  }
  Show("PROFILMANAGER: Ende der Eingabe, keine Wahl\n");
  return 0;
}
