// The output-list viewer of a real window: the pages the printer program draws for the screen,
// one below the other under a bar with the list's title, the page shown and the close button,
// a slider at the right edge (and one along the foot for pages wider than the screen). The pictures stand in the scene (and so in the snapshots) with the
// texts of each page as an invisible layer at their places, so that a snapshot says what the
// window shows.
#include "platform/zorbwin/oli_viewer.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

namespace {

constexpr int kBarHeight = 32;    // the bar above the pages
constexpr int kSlider = 16;       // the slider's track at the right edge, and the one along the foot
constexpr int kPageGap = 12;      // grey between the pages
constexpr int kLineStep = 40;     // pixels an arrow key scrolls
constexpr int kWheelStep = 60;    // pixels a step of the wheel scrolls
constexpr int kPageOverlap = 40;  // what Page Up and Page Down keep of the view they leave

// A text line of a page: where the printer placed it (pixels from the page's corner).
struct Page_Text {
  int page;  // from 0
  double x, y, width, height;
  std::string utf8;
};

// The viewer that stands. Invariant: shown only while pages > 0 and the pictures exist in
// `folder`; 0 <= scroll <= Most_Scroll(), 0 <= scroll_x <= Most_Scroll_X().
struct Viewer {
  bool shown = false;
  std::string title;  // UTF-8
  std::string folder;
  int pages = 0, page_width = 0, page_height = 0;
  int last_used = 0;  // how far down the last page holds something: the view ends there
  std::vector<Page_Text> texts;
  std::vector<std::string> pictures;  // per page its PNG as base64, read when first shown
  int scroll = 0;
  int scroll_x = 0;       // sideways, for pages wider than the screen
  bool dragging = false;  // the slider's thumb follows the pointer
  bool dragging_x = false;  // the thumb of the slider along the foot follows it
  int drag_offset = 0;    // the pointer below the thumb's top when the drag began
};
Viewer g_viewer;

int Screen_Width() { return _NPIXEL_X; }
int Screen_Height() { return _NPIXEL_Y; }
// Pages wider than the view beside the slider: the view scrolls sideways too, and the slider
// along its foot takes its room from the view's height.
int View_Width() { return Screen_Width() - kSlider; }
bool Wider() { return g_viewer.page_width + 8 > View_Width(); }
int Most_Scroll_X() { return std::max(0, g_viewer.page_width + 8 - View_Width()); }
int View_Height() { return Screen_Height() - kBarHeight - (Wider() ? kSlider : 0); }
int Extent() {
  return kPageGap + (g_viewer.pages - 1) * (g_viewer.page_height + kPageGap) + g_viewer.last_used + kPageGap;
}
int Most_Scroll() { return std::max(0, Extent() - View_Height()); }
ZW_Box Close_Box() { return {Screen_Width() - 112, 4, Screen_Width() - 10, kBarHeight - 5}; }
ZW_Box Track_Box() { return {Screen_Width() - kSlider, kBarHeight, Screen_Width() - 1, kBarHeight + View_Height() - 1}; }
// The track along the foot; empty (x2 < x1) while the pages fit the view's width.
ZW_Box Track_Box_X() {
  return Wider() ? ZW_Box{0, Screen_Height() - kSlider, View_Width() - 1, Screen_Height() - 1} : ZW_Box{0, 0, -1, -1};
}
int Page_X() { return Wider() ? 4 - g_viewer.scroll_x : (View_Width() - g_viewer.page_width) / 2; }
// The top of page k (from 0) in the screen's pixels, at the current scroll.
int Page_Top(int k) { return kBarHeight + kPageGap + k * (g_viewer.page_height + kPageGap) - g_viewer.scroll; }

// The thumb of the slider: its top and height on the track.
void Thumb(int& top, int& height) {
  const ZW_Box t = Track_Box();
  const int length = t.y2 - t.y1;
  height = std::max(20, static_cast<int>(static_cast<double>(length) * View_Height() / std::max(Extent(), 1)));
  height = std::min(height, length);
  const int most = Most_Scroll();
  top = t.y1 + (most > 0 ? static_cast<int>(static_cast<double>(length - height) * g_viewer.scroll / most) : 0);
}

// The thumb of the slider along the foot: its left end and width.
void Thumb_X(int& left, int& width) {
  const ZW_Box t = Track_Box_X();
  const int length = t.x2 - t.x1;
  width = std::min(length, std::max(20, static_cast<int>(static_cast<double>(length) * View_Width() /
                                                         std::max(g_viewer.page_width + 8, 1))));
  const int most = Most_Scroll_X();
  left = t.x1 + (most > 0 ? static_cast<int>(static_cast<double>(length - width) * g_viewer.scroll_x / most) : 0);
}

std::string Base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned a = static_cast<unsigned char>(bytes[i]);
    const unsigned b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
    const unsigned c = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
    const unsigned n = (a << 16) | (b << 8) | c;
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

std::string Page_File(int k) {
  char name[32];
  snprintf(name, sizeof name, "/seite_%03d.png", k + 1);
  return g_viewer.folder + name;
}

std::string File_Bytes(const std::string& path) {
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}

// Reads the printer's index of the pages; false when it is missing or says no page.
bool Read_Index() {
  FILE* file = fopen((g_viewer.folder + "/seiten.txt").c_str(), "r");
  if (file == nullptr) return false;
  char line[2048];
  bool head = false;
  if (fgets(line, sizeof line, file) != nullptr)
    head = sscanf(line, "%d %d %d %d", &g_viewer.pages, &g_viewer.page_width, &g_viewer.page_height,
                  &g_viewer.last_used) == 4;
  while (head && fgets(line, sizeof line, file) != nullptr) {
    Page_Text t;
    int used = 0;
    if (sscanf(line, "%d %lf %lf %lf %lf %n", &t.page, &t.x, &t.y, &t.width, &t.height, &used) < 5) continue;
    t.utf8 = line + used;
    while (!t.utf8.empty() && (t.utf8.back() == '\n' || t.utf8.back() == '\r')) t.utf8.pop_back();
    while (!t.utf8.empty() && t.utf8.back() == ' ') t.utf8.pop_back();
    if (t.utf8.find_first_not_of(' ') == std::string::npos) continue;
    --t.page;
    g_viewer.texts.push_back(t);
  }
  fclose(file);
  g_viewer.last_used = std::clamp(g_viewer.last_used, 1, std::max(g_viewer.page_height, 1));
  return head && g_viewer.pages > 0 && g_viewer.page_width > 0 && g_viewer.page_height > 0;
}

void Remove_Folder(const std::string& folder) {
  if (folder.empty()) return;
  DIR* dir = opendir(folder.c_str());
  if (dir != nullptr) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
    }
    closedir(dir);
  }
  rmdir(folder.c_str());
}

// Even a step that leaves the view where it is becomes a line: the viewer takes it, and a
// script's window input never reaches the program behind the viewer.
// The view to (x, y): the stream's line that scrolls it, "scroll ausgabeliste <y> [<x>]".
void Scroll_To(int y, int x = -1) {
  std::string line = "scroll ausgabeliste ";
  line += std::to_string(std::clamp(y, 0, Most_Scroll()));
  x = x < 0 ? g_viewer.scroll_x : std::clamp(x, 0, Most_Scroll_X());
  if (x != 0) {
    line += ' ';
    line += std::to_string(x);
  }
  zw_queue_window_line(line);
}
void Scroll_To_X(int x) { Scroll_To(g_viewer.scroll, x); }

// The scroll position that puts the thumb's top at `top` on the track.
int Scroll_For_Thumb(int top) {
  int at = 0, height = 0;
  Thumb(at, height);
  const ZW_Box t = Track_Box();
  const int room = t.y2 - t.y1 - height;
  if (room <= 0) return 0;
  return static_cast<int>(static_cast<double>(top - t.y1) * Most_Scroll() / room + 0.5);
}

// The sideways position that puts the thumb's left end at `left` on the track along the foot.
int Scroll_For_Thumb_X(int left) {
  int at = 0, width = 0;
  Thumb_X(at, width);
  const ZW_Box t = Track_Box_X();
  const int room = t.x2 - t.x1 - width;
  if (room <= 0) return 0;
  return static_cast<int>(static_cast<double>(left - t.x1) * Most_Scroll_X() / room + 0.5);
}

// The page whose area is in the middle of the view (from 1).
int Page_In_View() {
  const int middle = g_viewer.scroll + View_Height() / 2 - kPageGap;
  return std::clamp(middle / (g_viewer.page_height + kPageGap) + 1, 1, g_viewer.pages);
}

std::string Xml(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out;
}

}  // namespace

bool zw_viewer_shown(void) { return g_viewer.shown; }

void zw_viewer_svg(std::string& svg) {
  const int W = Screen_Width(), H = Screen_Height();
  char buffer[400];
  snprintf(buffer, sizeof buffer,
           "<g class=\"oli-viewer\" data-scroll=\"%d\" data-most=\"%d\" data-pages=\"%d\" data-scroll-x=\"%d\" "
           "data-most-x=\"%d\">\n",
           g_viewer.scroll, Most_Scroll(), g_viewer.pages, g_viewer.scroll_x, Most_Scroll_X());
  svg += buffer;
  zw_svg_rect(svg, 0, 0, W - 1, H - 1, "#808080", "none");
  // the pages in view, clipped to the view below the bar
  snprintf(buffer, sizeof buffer,
           "<clipPath id=\"oli-view\"><rect x=\"0\" y=\"%d\" width=\"%d\" height=\"%d\"/></clipPath>\n"
           "<g clip-path=\"url(#oli-view)\">\n",
           kBarHeight, View_Width(), View_Height());
  svg += buffer;
  const int x0 = Page_X();
  for (int k = 0; k < g_viewer.pages; ++k) {
    const int top = Page_Top(k);
    if (top >= H || top + g_viewer.page_height <= kBarHeight) continue;
    if (g_viewer.pictures[static_cast<size_t>(k)].empty())
      g_viewer.pictures[static_cast<size_t>(k)] = Base64(File_Bytes(Page_File(k)));
    snprintf(buffer, sizeof buffer,
             "<image class=\"oli-page\" data-page=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" "
             "href=\"data:image/png;base64,",
             k + 1, x0, top, g_viewer.page_width, g_viewer.page_height);
    svg += buffer;
    svg += g_viewer.pictures[static_cast<size_t>(k)];
    svg += "\"/>\n";
  }
  // the text layer: the lines whose middle lies in the view, where the picture shows them
  for (const Page_Text& t : g_viewer.texts) {
    const double top = Page_Top(t.page) + t.y, middle = top + t.height / 2;
    if (middle < kBarHeight || middle > kBarHeight + View_Height()) continue;
    snprintf(buffer, sizeof buffer,
             "<text class=\"oli-text\" x=\"%.0f\" y=\"%.0f\" font-size=\"%.0f\" visibility=\"hidden\" "
             "xml:space=\"preserve\">",
             x0 + t.x, top + t.height * 0.8, t.height * 0.75);
    svg += buffer;
    svg += Xml(t.utf8);
    svg += "</text>\n";
  }
  svg += "</g>\n";
  // the bar: the title, the page in view, the close button
  zw_svg_rect(svg, 0, 0, W - 1, kBarHeight - 1, "#d4d0c8", "#808080");
  zw_svg_text(svg, 10, 21, g_viewer.title, "#000000", 13, "bold");
  snprintf(buffer, sizeof buffer, "Seite %d von %d", Page_In_View(), g_viewer.pages);
  zw_svg_text(svg, W - 240, 21, buffer, "#000000", 12);
  const ZW_Box c = Close_Box();
  svg += "<g class=\"oli-close\">\n";
  zw_svg_rect(svg, c.x1, c.y1, c.x2, c.y2, zw_colour(_BUTTON_CI).c_str(), "#000000");
  zw_svg_text(svg, c.x1 + 18, c.y2 - 7, "Schließen", "#000000", 12);
  svg += "</g>\n";
  // the slider
  const ZW_Box t = Track_Box();
  int thumb_top = 0, thumb_height = 0;
  Thumb(thumb_top, thumb_height);
  zw_svg_slider(svg, "oli-slider", t.x1, t.y1, t.x2, t.y2, thumb_top, thumb_height);
  if (Wider()) {
    const ZW_Box f = Track_Box_X();
    int left = 0, width = 0;
    Thumb_X(left, width);
    svg += "<g class=\"oli-slider-across\">\n";
    zw_svg_rect(svg, f.x1, f.y1, f.x2, f.y2, "#e0e0e0", "#808080");
    zw_svg_rect(svg, left, f.y1 + 2, left + width, f.y2 - 2, "#a0a0a0", "#606060");
    svg += "</g>\n";
  }
  svg += "</g>\n";
}

void zw_viewer_press(int x, int y, int button) {
  if (button == 4 || button == 5) {
    Scroll_To(g_viewer.scroll + (button == 4 ? -kWheelStep : kWheelStep));
    return;
  }
  if (button == 6 || button == 7) {
    if (Wider()) Scroll_To_X(g_viewer.scroll_x + (button == 6 ? -kWheelStep : kWheelStep));
    return;
  }
  if (button != 1) return;
  if (zw_box_holds(Close_Box(), x, y)) {
    zw_queue_window_line("ausgabeliste schließen");
    return;
  }
  if (Wider() && zw_box_holds(Track_Box_X(), x, y)) {
    int left = 0, width = 0;
    Thumb_X(left, width);
    if (x >= left && x <= left + width) {
      g_viewer.dragging_x = true;
      g_viewer.drag_offset = x - left;
      return;
    }
    // beside the thumb: the view moves by its width
    Scroll_To_X(g_viewer.scroll_x + (x < left ? -1 : 1) * (View_Width() - kPageOverlap));
    return;
  }
  if (!zw_box_holds(Track_Box(), x, y)) return;
  int top = 0, height = 0;
  Thumb(top, height);
  if (y >= top && y <= top + height) {
    g_viewer.dragging = true;
    g_viewer.drag_offset = y - top;
    return;
  }
  // a click on the track beside the thumb moves the view by its height
  Scroll_To(g_viewer.scroll + (y < top ? -1 : 1) * (View_Height() - kPageOverlap));
}

void zw_viewer_motion(int x, int y, int buttons_down) {
  if ((buttons_down & 1) == 0) return;
  if (g_viewer.dragging) Scroll_To(Scroll_For_Thumb(y - g_viewer.drag_offset));
  if (g_viewer.dragging_x) Scroll_To_X(Scroll_For_Thumb_X(x - g_viewer.drag_offset));
}

void zw_viewer_release(int x, int y, int button) {
  if (button != 1 || (!g_viewer.dragging && !g_viewer.dragging_x)) return;
  zw_viewer_motion(x, y, 1);
  g_viewer.dragging = g_viewer.dragging_x = false;
}

void zw_viewer_key(int key) {
  const int page = View_Height() - kPageOverlap;
  switch (key) {
    case ZW_WKEY_ESC:
    case ZW_WKEY_ENTER: zw_queue_window_line("ausgabeliste schließen"); break;
    case ZW_WKEY_UP: Scroll_To(g_viewer.scroll - kLineStep); break;
    case ZW_WKEY_DOWN: Scroll_To(g_viewer.scroll + kLineStep); break;
    case ZW_WKEY_LEFT: Scroll_To_X(g_viewer.scroll_x - kLineStep); break;
    case ZW_WKEY_RIGHT: Scroll_To_X(g_viewer.scroll_x + kLineStep); break;
    case ZW_WKEY_PAGE_UP: Scroll_To(g_viewer.scroll - page); break;
    case ZW_WKEY_PAGE_DOWN: Scroll_To(g_viewer.scroll + page); break;
    case ZW_WKEY_HOME: Scroll_To(0); break;
    case ZW_WKEY_END: Scroll_To(Most_Scroll()); break;
    default: break;
  }
}

int zw_window_view_list(const char* path, const std::vector<std::string>* lines, const std::string& title) {
  // 1. a scratch folder for the pages, in TEMP
  const char* temp = getenv("TEMP");
  std::string folder = std::string(temp != nullptr && temp[0] != '\0' ? temp : "/tmp") + "/ausgabeliste.XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    zw_printf("Ausgabeliste nicht darstellbar: kein Platz für ihre Seiten in %s\n", temp != nullptr ? temp : "/tmp");
    return 1;
  }
  std::string list = path != nullptr ? path : "";
  if (lines != nullptr) {
    // named by the title, which the page header shows for a list without a position line
    std::string name;
    for (const char c : title) name += isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    list = folder + "/" + (name.empty() ? std::string("Liste") : name);
    FILE* file = fopen(list.c_str(), "wb");
    if (file != nullptr) {
      for (const std::string& line : *lines) fprintf(file, "%s\r\n", line.c_str());
      fclose(file);
    }
  }
  // 2. the printer draws the pages
  g_viewer = Viewer{};
  g_viewer.folder = folder;
  std::string error;
  const int printed = zw_run_oli_page_printer(list.c_str(), folder.c_str(), error);
  if (printed != ZW_PRINTER_PRINTED || !Read_Index()) {
    zw_printf("Ausgabeliste nicht darstellbar: %s\n",
              printed == ZW_PRINTER_LIST_UNREADABLE ? "nicht lesbar" : error.empty() ? "keine Seiten" : error.c_str());
    Remove_Folder(folder);
    g_viewer = Viewer{};
    return 1;
  }
  g_viewer.pictures.assign(static_cast<size_t>(g_viewer.pages), "");
  g_viewer.title = title;
  g_viewer.shown = true;

  // 3. the window's input until the viewer is closed; a line of the stream closes it too and
  //    stays for the program
  for (;;) {
    zw_snapshot();
    std::string line;
    if (zw_read_window_event(line) != ZW_LINE) break;
    std::string word, rest;
    zw_split_word(line, word, rest);
    if (word == "scroll" && rest.rfind("ausgabeliste ", 0) == 0) {
      int y = 0, x = 0;
      sscanf(rest.c_str() + 13, "%d %d", &y, &x);  // sideways only when given
      g_viewer.scroll = std::clamp(y, 0, Most_Scroll());
      g_viewer.scroll_x = std::clamp(x, 0, Most_Scroll_X());
      continue;
    }
    if (line == "ausgabeliste schließen" || line == "key esc" || line == "key enter") break;
  }
  Remove_Folder(folder);
  g_viewer = Viewer{};
  return 0;
}
