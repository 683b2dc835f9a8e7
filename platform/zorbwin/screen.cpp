// The virtual screen: palette, display list of drawing primitives, look-and-feel settings and
// the SVG snapshots.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_viewer.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

int _NPIXEL_X = 1024;
int _NPIXEL_Y = 768;
int _BLACK_CI = 0, _WHITE_CI = 15, _DGREY_CI = 8, _RED_CI = 4, _GREEN_CI = 2, _BLUE_CI = 1,
    _EDIT_BG_CI = 7, _YELLOW_CI = 14;
int _BUTTON_CI = 7, _MENUE_CI = 7, _MENUE_SHAD_CI = 8, _MENUE_SUN_CI = 15, _MENUE_LIN_CI = 0;
int _MGREY_CI = 7;
int _N_COLORS = 256;

namespace {

struct Rgb {
  int r, g, b;
  bool set;
};

Rgb g_palette[256];
bool g_palette_ready = false;
int g_fg = 0;
int g_bg = 0;
int g_rpc_colours[7] = {-1, -1, -1, -1, -1, -1, -1};
bool g_graphics = false;
int g_snapshot_count = 0;
std::vector<std::string> g_overlay;
// Where the message box of the overlay stands (x < 0: in the middle), its symbol and font.
struct Overlay_Look {
  int x = -1, y = -1;
  int symbol = 0;
  int font = 0;
};
Overlay_Look g_overlay_look;
bool g_question = false;  // the overlay asks a question: it shows J and N buttons
bool g_acknowledge = false;  // the overlay says something to take note of: it shows an OK button

// The viewport: drawing is clipped to it. `whole` while it is the whole screen.
struct Viewport {
  int x1, y1, x2, y2;
  bool whole;
};
Viewport g_view = {0, 0, 0, 0, true};

enum Item_Kind { ITEM_RECT, ITEM_LINE, ITEM_TEXT, ITEM_PICTURE, ITEM_POLYGON, ITEM_CIRCLE };
// One entry of the display list, in screen pixels; `view` is the viewport it was drawn in.
struct Item {
  Item_Kind kind;
  int x1, y1, x2, y2;
  int colour;
  std::string text;  // UTF-8 text, or the picture's file name
  bool found;        // picture file present
  std::vector<int> points = {};  // polygon: x0, y0, x1, y1, ...
  Viewport view = {0, 0, 0, 0, true};
  int sheet = 0;        // the property sheet on top when it was drawn (0: none): drawn onto it
  bool shown = false;   // that sheet was already shown (the item lies over its elements)
  std::vector<int> pattern = {};  // polygon: the 16 rows of its fill pattern (empty: plain)
  std::vector<int> source = {};   // picture: the part shown, x1 y1 x2 y2 in picture pixels (empty: all)
  bool on_message = false;        // drawn into the message box that stood there: it goes with the box
  bool covered = false;           // a text a picture was drawn over later: not seen any more
};
// A circle is kept as its centre (x1, y1) and radius x2.
std::vector<Item> g_items;
bool Inside_Overlay(int x, int y);
// The far corner that what was drawn into the message box reaches (it grows the box).
int g_overlay_reach[2] = {0, 0};
ZW_Shown_Message Overlay_Geometry(int* size_out = nullptr, int* pitch_out = nullptr, int* indent_out = nullptr,
                                  int* first_out = nullptr);

// The fill pattern of pxSUFA_ and whether pxFill_ uses it.
std::vector<int> g_pattern;
bool g_pattern_on = false;

// An SVG pattern of the 16 x 16 rows (bit 15 of a row leftmost) in the colour, as a definition
// named fill<id>. Its pixels are one path of the runs of set bits in each row: one shape to
// fill draws far faster than a rectangle per pixel, and covers the same pixels.
void Pattern_Svg(std::string& svg, const std::vector<int>& rows, const std::string& colour, int id) {
  char buffer[200];
  snprintf(buffer, sizeof buffer,
           "<defs><pattern id=\"fill%d\" x=\"0\" y=\"0\" width=\"16\" height=\"16\" "
           "patternUnits=\"userSpaceOnUse\"><path d=\"",
           id);
  svg += buffer;
  for (size_t row = 0; row < rows.size() && row < 16; ++row)
    for (int column = 0; column < 16;) {
      if ((rows[row] & (0x8000 >> column)) == 0) {
        ++column;
        continue;
      }
      int run = 1;
      while (column + run < 16 && (rows[row] & (0x8000 >> (column + run))) != 0) ++run;
      snprintf(buffer, sizeof buffer, "M%d %zuh%dv1h-%dz", column, row, run, run);
      svg += buffer;
      column += run;
    }
  svg += "\" fill=\"" + colour + "\"/></pattern></defs>\n";
}

// Whether two viewports clip alike.
bool Same_View(const Viewport& a, const Viewport& b) {
  return a.whole == b.whole && (a.whole || (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2));
}

// Appends an item to the display list, clipped to the current viewport.
void Push(Item item) {
  item.view = g_view;
  item.sheet = zw_top_sheet();
  item.shown = zw_sheet_shown(item.sheet);
  // what is drawn into the message box lies on it, and the box grows to hold all of it
  item.on_message = Inside_Overlay(item.x1, item.y1);
  if (item.on_message && (item.kind == ITEM_RECT || item.kind == ITEM_LINE)) {
    g_overlay_reach[0] = std::max({g_overlay_reach[0], item.x1, item.x2});
    g_overlay_reach[1] = std::max({g_overlay_reach[1], item.y1, item.y2});
  }
  g_items.push_back(std::move(item));
}

// The text font stack of Push_RFont_ and Pop_RFont_.
constexpr int kFontDepth = 16;
int g_fonts[kFontDepth];
int g_font_depth = 0;
int g_font = 0;

void Change_Font(int font) {
  if (font >= 0) {  // keep the current font, select the given one
    if (g_font_depth < kFontDepth) g_fonts[g_font_depth++] = g_font;
    g_font = font;
  } else if (g_font_depth > 0) {  // back to the font kept last
    g_font = g_fonts[--g_font_depth];
  }
}

// The ruler settings of Set_Lineal_*.
struct Ruler {
  int type = 0;
  int background = 15, ticks = 0, frame = 0;
  int band = 15;
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  int (*h_to_pixel)(double) = nullptr;
  int (*v_to_pixel)(double) = nullptr;
  double (*h_from_pixel)(int) = nullptr;
  double (*v_from_pixel)(int) = nullptr;
};
Ruler g_ruler;

void Ready_Palette() {
  if (g_palette_ready) return;
  g_palette_ready = true;
  // The sixteen colours of a plain VGA palette until the program sets its own.
  static const int kVga[16][3] = {{0, 0, 0},       {0, 0, 170},     {0, 170, 0},    {0, 170, 170},
                                  {170, 0, 0},     {170, 0, 170},   {170, 85, 0},   {170, 170, 170},
                                  {85, 85, 85},    {85, 85, 255},   {85, 255, 85},  {85, 255, 255},
                                  {255, 85, 85},   {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) g_palette[i] = {kVga[i][0], kVga[i][1], kVga[i][2], true};
}

int Clamp_Slot(int slot) { return slot < 0 || slot > 255 ? 0 : slot; }

// Whether a colour value is a direct colour (kZW_Direct_Colour plus its RRRGGGBB byte) rather
// than a palette slot.
bool Direct_Colour(int colour) { return (colour & ~0xFF) == kZW_Direct_Colour; }

// A colour the drawing calls take: a palette slot, or a direct colour (kept as given).
int Drawing_Colour(int colour) { return Direct_Colour(colour) ? colour : Clamp_Slot(colour); }

std::string Escape_Xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

}  // namespace

void zw_ensure_screen() {
  Ready_Palette();
  static bool sized = false;
  if (sized) return;
  sized = true;
  const char* size = getenv("ZORBWIN_SIZE");
  int w = 0, h = 0;
  if (size != nullptr && sscanf(size, "%dx%d", &w, &h) == 2 && w >= 320 && h >= 200 && w <= 8192 &&
      h <= 8192) {
    _NPIXEL_X = w;
    _NPIXEL_Y = h;
  }
}

namespace {

// Red, green and blue (0..255) of a colour value: a palette slot or a direct colour.
void Colour_Rgb(int colour, int rgb[3]) {
  if (Direct_Colour(colour)) {
    // the low byte holds red, green and blue in 3, 3 and 2 bits, each spread over 0..255
    const int bits = colour & 0xFF;
    rgb[0] = (bits >> 5) * 255 / 7;
    rgb[1] = ((bits >> 2) & 7) * 255 / 7;
    rgb[2] = (bits & 3) * 255 / 3;
    return;
  }
  Ready_Palette();
  const Rgb& c = g_palette[Clamp_Slot(colour)];
  rgb[0] = c.r & 0xFF;
  rgb[1] = c.g & 0xFF;
  rgb[2] = c.b & 0xFF;
}

}  // namespace

std::string zw_colour(int colour) {
  int rgb[3];
  Colour_Rgb(colour, rgb);
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

namespace {

bool Parse_Colour(const std::string& hex, int rgb[3]) {
  return hex.size() == 7 && hex[0] == '#' && sscanf(hex.c_str() + 1, "%2x%2x%2x", &rgb[0], &rgb[1], &rgb[2]) == 3;
}

// Relative luminance of an sRGB colour (0 black .. 1 white), as contrast measures use it.
double Luminance(const int rgb[3]) {
  double sum = 0.0;
  const double weights[3] = {0.2126, 0.7152, 0.0722};
  for (int k = 0; k < 3; ++k) {
    const double v = rgb[k] / 255.0;
    sum += weights[k] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return sum;
}

double Contrast(const int a[3], const int b[3]) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

double zw_contrast(const std::string& a, const std::string& b) {
  int ca[3], cb[3];
  if (!Parse_Colour(a, ca) || !Parse_Colour(b, cb)) return 21.0;
  return Contrast(ca, cb);
}

std::string zw_readable_colour(const std::string& fill, const std::string& under, bool greyed) {
  // greyed texts may stand out less than active ones, but must still be read
  const double need = greyed ? kZW_Greyed_Contrast : kZW_Text_Contrast;
  int f[3], u[3];
  if (!Parse_Colour(fill, f) || !Parse_Colour(under, u) || Contrast(f, u) >= need) return fill;
  const int black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
  const bool darker = Contrast(black, u) >= Contrast(white, u);  // the side with more room
  if (!greyed) return darker ? "#000000" : "#ffffff";
  // the grey nearest to the ground's brightness that still reads, on the side with more room
  int grey[3] = {0, 0, 0};
  for (int level = darker ? 255 : 0; darker ? level >= 0 : level <= 255; level += darker ? -4 : 4) {
    grey[0] = grey[1] = grey[2] = level;
    if (Contrast(grey, u) >= need * 1.15) break;
  }
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", grey[0], grey[1], grey[2]);
  return text;
}

void zw_svg_rect(std::string& svg, int x1, int y1, int x2, int y2, const char* fill,
                 const char* stroke) {
  char buffer[256];
  int x = x1 < x2 ? x1 : x2, y = y1 < y2 ? y1 : y2;
  int w = abs(x2 - x1) + 1, h = abs(y2 - y1) + 1;
  snprintf(buffer, sizeof buffer,
           "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\"/>\n", x, y,
           w, h, fill, stroke);
  svg += buffer;
}

void zw_svg_slider(std::string& svg, const char* css_class, int x1, int y1, int x2, int y2, int thumb_top,
                   int thumb_height) {
  svg += std::string("<g class=\"") + css_class + "\">\n";
  zw_svg_rect(svg, x1, y1, x2, y2, "#e0e0e0", "#808080");
  zw_svg_rect(svg, x1 + 2, thumb_top, x2 - 2, thumb_top + thumb_height, "#a0a0a0", "#606060");
  svg += "</g>\n";
}

void zw_svg_text(std::string& svg, int x, int y, const std::string& utf8, const char* fill,
                 int size, const char* weight) {
  char buffer[200];
  snprintf(buffer, sizeof buffer,
           "<text x=\"%d\" y=\"%d\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"%d\" "
           "font-weight=\"%s\" fill=\"%s\" xml:space=\"preserve\">",
           x, y, size, weight, fill);
  svg += buffer;
  svg += Escape_Xml(utf8);
  svg += "</text>\n";
}

namespace {

// Advance widths of DejaVu Sans, the snapshots' font, for the printable ASCII characters
// (space to tilde), in thousandths of the font size. Other characters count as kWideAdvance.
constexpr unsigned short kAdvance[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635, 611, 732, 684, 989, 685,
    611, 685, 390, 337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr unsigned short kWideAdvance = 700;
constexpr double kBoldWidening = 1.1;  // bold glyphs are about a tenth wider
constexpr double kShiftScale = 0.7;    // size of sub- and superscripts, as in the printed list
constexpr double kSmallest = 0.75;     // a text is made at most this much smaller to fit
constexpr double kTightest = 0.85;     // and then set at most this much tighter

// Size factor of a run's style.
double Style_Scale(unsigned style) {
  double scale = (style & (ZW_OLI_SUB | ZW_OLI_SUP)) != 0 ? kShiftScale : 1.0;
  if ((style & ZW_OLI_SMALL) != 0) scale *= 0.85;
  if ((style & ZW_OLI_LARGE) != 0) scale *= 1.2;
  return scale;
}

double Runs_Width(const std::vector<ZW_OLI_Run>& runs, double size, bool bold) {
  double width = 0.0;
  for (const ZW_OLI_Run& run : runs)
    width += zw_svg_text_width(run.utf8, size * Style_Scale(run.style), bold || (run.style & ZW_OLI_BOLD) != 0);
  return width;
}

// A run as a span of its text element: its size, shift, weight and decoration; `place` (may be
// empty) adds attributes of its own, such as its x.
void Span_Svg(std::string& svg, const ZW_OLI_Run& run, double size, bool bold, const std::string& place) {
  char buffer[80];
  svg += "<tspan" + place;
  if ((run.style & (ZW_OLI_SUB | ZW_OLI_SUP | ZW_OLI_SMALL | ZW_OLI_LARGE)) != 0) {
    snprintf(buffer, sizeof buffer, " font-size=\"%.4g\"", size * Style_Scale(run.style));
    svg += buffer;
  }
  if ((run.style & ZW_OLI_SUB) != 0) svg += " baseline-shift=\"sub\"";
  if ((run.style & ZW_OLI_SUP) != 0) svg += " baseline-shift=\"super\"";
  if ((run.style & ZW_OLI_BOLD) != 0 && !bold) svg += " font-weight=\"bold\"";
  if ((run.style & ZW_OLI_UNDERLINE) != 0) svg += " text-decoration=\"underline\"";
  else if ((run.style & ZW_OLI_BAR) != 0) svg += " text-decoration=\"overline\"";
  svg.append(">").append(Escape_Xml(run.utf8)).append("</tspan>");
}

// Drops the last character of a run's UTF-8 text.
void Drop_Last_Character(std::string& utf8) {
  while (!utf8.empty() && (static_cast<unsigned char>(utf8.back()) & 0xC0) == 0x80) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

double zw_svg_text_width(std::string_view utf8, double size, bool bold) {
  double units = 0.0;
  for (unsigned char c : utf8) {
    if (c >= 0x20 && c < 0x7F) units += kAdvance[c - 0x20];
    else if (c >= 0xC0) units += kWideAdvance;  // the lead byte of a character beyond ASCII
  }
  return units * size / 1000.0 * (bold ? kBoldWidening : 1.0);
}

int zw_svg_runs(std::string& svg, int x, int y, std::vector<ZW_OLI_Run> runs, const ZW_Svg_Look& look,
                int max_width) {
  // 1. fit: a smaller font, then tighter setting, then the text shortened with an ellipsis
  double size = look.size;
  double width = Runs_Width(runs, size, look.bold);
  double squeeze = 1.0;  // the horizontal scale that sets the text into its room, 1: natural width
  if (max_width > 0 && width > max_width) {
    const double smallest = look.smallest > 0 ? std::min<double>(look.smallest, look.size) : look.size * kSmallest;
    size = std::max(smallest, size * max_width / width);
    width = Runs_Width(runs, size, look.bold);
    if (look.smallest == 0 && width * kTightest > max_width) {
      const std::string ellipsis = "\u2026";
      while (!runs.empty()) {
        std::vector<ZW_OLI_Run> cut = runs;
        cut.back().utf8 += ellipsis;
        if (Runs_Width(cut, size, look.bold) * kTightest <= max_width) break;
        Drop_Last_Character(runs.back().utf8);
        if (runs.back().utf8.empty()) runs.pop_back();
      }
      if (!runs.empty()) runs.back().utf8 += ellipsis;
      width = Runs_Width(runs, size, look.bold);
    }
    if (width > max_width) {
      squeeze = max_width / width;
      width = max_width;
    }
  }
  // 2. the text element; runs in another style are spans of it
  char buffer[400];
  snprintf(buffer, sizeof buffer,
           "<text x=\"%d\" y=\"%d\"%s%s%s font-family=\"DejaVu Sans, sans-serif\" font-size=\"%.4g\" "
           "font-weight=\"%s\" fill=\"%s\"",
           x, y, look.css_class != nullptr ? " class=\"" : "", look.css_class != nullptr ? look.css_class : "",
           look.css_class != nullptr ? "\"" : "", size, look.bold ? "bold" : "normal", look.fill);
  svg += buffer;
  if (squeeze < 1.0) {
    // narrower glyphs about the text's left end, as a transform: every renderer honours it (the
    // one that draws the window ignores textLength), so the text keeps to its room everywhere
    snprintf(buffer, sizeof buffer, " transform=\"matrix(%.4f 0 0 1 %.2f 0)\"", squeeze, x * (1.0 - squeeze));
    svg += buffer;
  }
  svg += " xml:space=\"preserve\">";
  for (const ZW_OLI_Run& run : runs) {
    if (run.style == 0) {
      svg += Escape_Xml(run.utf8);
      continue;
    }
    Span_Svg(svg, run, size, look.bold, "");
  }
  svg += "</text>\n";
  return static_cast<int>(std::ceil(width));
}

int zw_svg_markup_text(std::string& svg, int x, int y, std::string_view cp850, const ZW_Svg_Look& look,
                       int max_width) {
  return zw_svg_runs(svg, x, y, zw_oli_decode_line(cp850).runs, look, max_width);
}

double zw_svg_markup_width(std::string_view cp850, const ZW_Svg_Look& look) {
  return Runs_Width(zw_oli_decode_line(cp850).runs, look.size, look.bold);
}

void zw_svg_fixed_pitch_runs(std::string& svg, int x, int y, const std::vector<ZW_OLI_Run>& runs,
                             const ZW_Svg_Look& look) {
  const double pitch = kZW_Fixed_Pitch * look.size;
  char buffer[300];
  snprintf(buffer, sizeof buffer,
           "<text x=\"%d\" y=\"%d\"%s%s%s font-family=\"DejaVu Sans Mono, monospace\" font-size=\"%d\" "
           "font-weight=\"%s\" fill=\"%s\" xml:space=\"preserve\">",
           x, y, look.css_class != nullptr ? " class=\"" : "", look.css_class != nullptr ? look.css_class : "",
           look.css_class != nullptr ? "\"" : "", look.size, look.bold ? "bold" : "normal", look.fill);
  svg += buffer;
  // every run starts at its own cell, so that the columns after a smaller run stay in place;
  // the characters of a smaller run are spaced out to the pitch
  int cells = 0;
  for (const ZW_OLI_Run& run : runs) {
    const double scale = Style_Scale(run.style);
    snprintf(buffer, sizeof buffer, " x=\"%.1f\"", x + cells * pitch);
    std::string place = buffer;
    if (scale != 1.0) {
      snprintf(buffer, sizeof buffer, " letter-spacing=\"%.2f\"", pitch * (1.0 - scale));
      place += buffer;
    }
    Span_Svg(svg, run, look.size, look.bold, place);
    for (unsigned char c : run.utf8)
      if ((c & 0xC0) != 0x80) ++cells;
  }
  svg += "</text>\n";
}

std::string zw_colour_under(int sheet, int x, int y) {
  std::string under;
  for (const Item& item : g_items) {
    if (item.kind != ITEM_RECT || item.sheet != sheet || item.shown) continue;
    const int x1 = std::min(item.x1, item.x2), x2 = std::max(item.x1, item.x2);
    const int y1 = std::min(item.y1, item.y2), y2 = std::max(item.y1, item.y2);
    if (x2 - x1 < 4 || y2 - y1 < 4 || x < x1 || x > x2 || y < y1 || y > y2) continue;
    if (!item.view.whole && (x < item.view.x1 || x > item.view.x2 || y < item.view.y1 || y > item.view.y2)) continue;
    under = zw_colour(item.colour);
  }
  return under;
}

void zw_forget_view_drawing(int sheet, int x1, int y1, int x2, int y2) {
  std::erase_if(g_items, [&](const Item& item) {
    return item.sheet == sheet && !item.view.whole && item.view.x1 == x1 && item.view.y1 == y1 &&
           item.view.x2 == x2 && item.view.y2 == y2;
  });
}

void zw_set_message_overlay(const std::vector<std::string>& lines) {
  // the box goes, and what was drawn into it with it: the screen under it shows again
  if (lines.empty()) std::erase_if(g_items, [](const Item& item) { return item.on_message; });
  if (lines.empty() || g_overlay.empty()) g_overlay_reach[0] = g_overlay_reach[1] = 0;
  g_overlay = lines;
}

bool zw_frame_onto_message(int x1, int y1, int x2, int y2, int colour) {
  if (g_overlay.empty()) return false;
  const ZW_Shown_Message m = Overlay_Geometry();
  const int bx = m.box.x1, by = m.box.y1, w = m.box.x2 - m.box.x1, h = m.box.y2 - m.box.y1;
  if (std::min(x1, x2) < bx || std::max(x1, x2) > bx + w || std::min(y1, y2) < by || std::max(y1, y2) > by + h)
    return false;
  const int corners[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
  for (const auto& c : corners) Push({ITEM_LINE, c[0], c[1], c[2], c[3], colour, "", false});
  return true;
}

std::string zw_picture_path(const char* file) {
  const char* folder = getenv("ZORBWIN_PICTURES");
  if (folder == nullptr || folder[0] == '\0' || file == nullptr || strchr(file, '/') != nullptr ||
      strstr(file, "..") != nullptr)
    return "";
  std::string path = std::string(folder) + "/" + file;
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return path;
}

namespace {

// Appends the display-list items drawn onto the sheet `sheet` before it was shown (`shown`
// false) or after; sheet 0: the items under every sheet, drawn with none or with one not shown.
constexpr int kOverlay_Pass = -1;  // Items_Svg's `sheet` for the items on the message box
void Items_Svg(std::string& svg, int sheet, bool shown) {
  // Items drawn in one viewport other than the whole screen share a clipped group.
  static int clips = 0, patterns = 0;
  if (sheet == 0) clips = patterns = 0;
  bool in_group = false;
  const Viewport* group_view = nullptr;
  for (const Item& item : g_items) {
    if (item.covered) continue;
    // what lies on the message box is drawn after the box, in a pass of its own
    if ((item.on_message && !g_overlay.empty()) != (sheet == kOverlay_Pass)) continue;
    bool under = item.sheet == 0 || !zw_sheet_shown(item.sheet);
    if (sheet != kOverlay_Pass && (sheet == 0 ? !under : item.sheet != sheet || item.shown != shown)) continue;
    std::string colour = zw_colour(item.colour);
    char buffer[300];
    bool same = group_view != nullptr && group_view->x1 == item.view.x1 && group_view->y1 == item.view.y1 &&
                group_view->x2 == item.view.x2 && group_view->y2 == item.view.y2;
    if (in_group && (item.view.whole || !same)) {
      svg += "</g>\n";
      in_group = false;
      group_view = nullptr;
    }
    if (!item.view.whole && !in_group) {
      ++clips;
      snprintf(buffer, sizeof buffer,
               "<clipPath id=\"view%d\"><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/></clipPath>\n"
               "<g clip-path=\"url(#view%d)\">\n",
               clips, item.view.x1, item.view.y1, item.view.x2 - item.view.x1 + 1, item.view.y2 - item.view.y1 + 1,
               clips);
      svg += buffer;
      in_group = true;
      group_view = &item.view;
    }
    switch (item.kind) {
      case ITEM_RECT: zw_svg_rect(svg, item.x1, item.y1, item.x2, item.y2, colour.c_str(), "none"); break;
      case ITEM_LINE:
        snprintf(buffer, sizeof buffer,
                 "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\"/>\n", item.x1,
                 item.y1, item.x2, item.y2, colour.c_str());
        svg += buffer;
        break;
      case ITEM_TEXT: zw_svg_text(svg, item.x1, item.y1, item.text, colour.c_str()); break;
      case ITEM_PICTURE:
        if (item.found && item.source.empty()) {
          std::string href = Escape_Xml(zw_picture_path(item.text.c_str()));
          snprintf(buffer, sizeof buffer,
                   "<image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" href=\"file://",
                   item.x1, item.y1, item.x2 - item.x1 + 1, item.y2 - item.y1 + 1);
          svg += buffer;
          svg += href + "\"/>\n";
        } else if (item.found) {
          // the part of the picture, scaled into the rectangle
          std::string href = Escape_Xml(zw_picture_path(item.text.c_str()));
          const std::vector<int>& s = item.source;
          snprintf(buffer, sizeof buffer,
                   "<svg x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" viewBox=\"%d %d %d %d\" "
                   "preserveAspectRatio=\"none\"><image href=\"file://",
                   item.x1, item.y1, item.x2 - item.x1 + 1, item.y2 - item.y1 + 1, s[0], s[1], s[2] - s[0] + 1,
                   s[3] - s[1] + 1);
          svg += buffer;
          svg += href + "\"/></svg>\n";
        } else {
          // a placeholder stands in the picture's frame and under no element of its sheet
          int x2 = item.x2, y2 = item.y2;
          zw_keep_clear_of_elements(item.sheet, item.x1, item.y1, &x2, &y2);
          zw_svg_rect(svg, item.x1, item.y1, x2, y2, "none", "#808080");
          // the picture's name (and the part of it asked for), fitted into its frame
          std::string name = item.text;
          if (!item.source.empty()) {
            snprintf(buffer, sizeof buffer, " %d,%d-%d,%d", item.source[0], item.source[1], item.source[2],
                     item.source[3]);
            name += buffer;
          }
          zw_svg_runs(svg, item.x1 + 4, item.y1 + 14, {{"[" + name + "]", 0}}, {"#606060", 12, false, "picture"},
                      std::max(x2 - item.x1 - 7, 8));
        }
        break;
      case ITEM_CIRCLE:
        snprintf(buffer, sizeof buffer, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"none\" stroke=\"%s\"/>\n", item.x1,
                 item.y1, item.x2, colour.c_str());
        svg += buffer;
        break;
      case ITEM_POLYGON: {
        if (!item.pattern.empty()) Pattern_Svg(svg, item.pattern, colour, ++patterns);
        svg += "<polygon points=\"";
        for (size_t i = 0; i + 1 < item.points.size(); i += 2) {
          snprintf(buffer, sizeof buffer, "%s%d,%d", i == 0 ? "" : " ", item.points[i], item.points[i + 1]);
          svg += buffer;
        }
        svg += "\" fill=\"" + (item.pattern.empty() ? colour : "url(#fill" + std::to_string(patterns) + ")") +
               "\" stroke=\"none\"/>\n";
        break;
      }
    }
  }
  if (in_group) svg += "</g>\n";
}

}  // namespace

namespace {

// The message box over the screen: in the middle, or with its corner where the program placed
// it; a symbol stands in a square at its left, the small font sets the lines smaller.
// Where the message box stands: its corner and size, and the font size, line pitch and indent of
// its lines. A question's box is taller by the row of its J and N buttons, centred at its foot;
// the box grows to hold what the program drew into it.
// A box the program places is one it draws into at fixed places from its corner, on the lines of
// the message font (colbase's progress box writes its numbers into the blanks of its lines at
// x + 219 to x + 246, on the baselines y + 27 and y + 41). Its lines are set as that font sets
// them: a character a fixed cell wide (13 px DejaVu Sans Mono, 7.83 px a cell), a line 14 px
// below the one before, the first on y + 27, from x + 88 beside the symbol; so column 16 of a
// line begins at x + 213 and column 21 at x + 252.
// The characters of a UTF-8 text.
size_t Characters(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr int kPlaced_Size = 13, kPlaced_Pitch = 14, kPlaced_First = 27, kPlaced_Indent = 88;
constexpr double kPlaced_Cell = kZW_Fixed_Pitch * kPlaced_Size;

ZW_Shown_Message Overlay_Geometry(int* size_out, int* pitch_out, int* indent_out, int* first_out) {
  const Overlay_Look& look = g_overlay_look;
  const bool placed = look.x >= 0;
  const int size = look.font == 2 ? 10 : placed ? kPlaced_Size : 12;
  const int pitch = placed ? kPlaced_Pitch : size + 4;
  const int indent = placed ? (look.symbol != 0 ? kPlaced_Indent : 12) : look.symbol != 0 ? 44 : 12;
  const int first = placed ? kPlaced_First : 20;
  int h = first - 20 + 24 + pitch * static_cast<int>(g_overlay.size());
  if (look.symbol != 0) h = std::max(h, 48);
  if (g_question || g_acknowledge) h += 30;
  int w = 400;
  if (placed) {  // as wide as its lines
    size_t widest = 0;
    for (const std::string& line : g_overlay) widest = std::max(widest, Characters(line));
    w = std::max(200, static_cast<int>(std::ceil(widest * (look.font == 2 ? kZW_Fixed_Pitch * size : kPlaced_Cell))) +
                          indent + 12);
  }
  ZW_Shown_Message m;
  m.shown = !g_overlay.empty();
  m.question = g_question && m.shown;
  m.box.x1 = look.x >= 0 ? look.x : _NPIXEL_X / 2 - w / 2;
  m.box.y1 = look.x >= 0 ? look.y : _NPIXEL_Y / 2 - h / 2;
  w = std::max(w, g_overlay_reach[0] + 8 - m.box.x1);
  h = std::max(h, g_overlay_reach[1] + 8 - m.box.y1);
  m.box.x2 = m.box.x1 + w;
  m.box.y2 = m.box.y1 + h;
  m.acknowledge = g_acknowledge && m.shown && !m.question;
  if (m.question) {
    const int middle = (m.box.x1 + m.box.x2) / 2;
    m.yes = {middle - 50, m.box.y2 - 28, middle - 10, m.box.y2 - 6};
    m.no = {middle + 10, m.box.y2 - 28, middle + 50, m.box.y2 - 6};
  }
  if (m.acknowledge) {
    const int middle = (m.box.x1 + m.box.x2) / 2;
    m.ok = {middle - 30, m.box.y2 - 28, middle + 30, m.box.y2 - 6};
  }
  if (size_out != nullptr) *size_out = size;
  if (pitch_out != nullptr) *pitch_out = pitch;
  if (indent_out != nullptr) *indent_out = indent;
  if (first_out != nullptr) *first_out = first;
  return m;
}

// Whether a point lies in the message box that stands.
bool Inside_Overlay(int x, int y) {
  if (g_overlay.empty()) return false;
  const ZW_Shown_Message m = Overlay_Geometry();
  return x >= m.box.x1 && x <= m.box.x2 && y >= m.box.y1 && y <= m.box.y2;
}

void Overlay_Svg(std::string& svg) {
  const Overlay_Look& look = g_overlay_look;
  int size, pitch, indent, first;
  const ZW_Shown_Message m = Overlay_Geometry(&size, &pitch, &indent, &first);
  const bool placed = look.x >= 0;
  const int x1 = m.box.x1, y1 = m.box.y1, w = m.box.x2 - m.box.x1, h = m.box.y2 - m.box.y1;
  char group[120];
  snprintf(group, sizeof group, "<g class=\"message\" data-symbol=\"%d\" data-font=\"%d\">\n", look.symbol, look.font);
  svg += group;
  // a placed box is a dialog's ground: the program clears its fields in the dialogs' colour
  zw_svg_rect(svg, x1, y1, x1 + w, y1 + h, placed ? zw_colour(_MENUE_CI).c_str() : "#f0f0f0", "#000000");
  if (look.symbol == 4) {
    // "please wait": an hourglass
    zw_svg_rect(svg, x1 + 8, y1 + 8, x1 + 36, y1 + 36, "#ffffff", "#000000");
    char glass[240];
    snprintf(glass, sizeof glass,
             "<polygon points=\"%d,%d %d,%d %d,%d %d,%d %d,%d %d,%d\" fill=\"#d8c890\" stroke=\"#000000\"/>\n", x1 + 14,
             y1 + 12, x1 + 30, y1 + 12, x1 + 23, y1 + 22, x1 + 30, y1 + 32, x1 + 14, y1 + 32, x1 + 21, y1 + 22);
    svg += glass;
  } else if (look.symbol != 0) {
    // 2 asks a question; other symbols show their number
    const std::string mark = look.symbol == 2 ? "?" : std::to_string(look.symbol);
    zw_svg_rect(svg, x1 + 8, y1 + 8, x1 + 36, y1 + 36, "#ffffff", "#000000");
    zw_svg_text(svg, x1 + 15, y1 + 28, mark, "#000000", 16);
  }
  for (size_t i = 0; i < g_overlay.size(); ++i) {
    const int x = x1 + indent, y = y1 + first + pitch * static_cast<int>(i);
    if (!placed) {
      zw_svg_text(svg, x, y, g_overlay[i], "#000000", size);
      continue;
    }
    char text[200];
    snprintf(text, sizeof text,
             "<text x=\"%d\" y=\"%d\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"%d\" "
             "font-weight=\"normal\" fill=\"#000000\" xml:space=\"preserve\">",
             x, y, size);
    svg.append(text).append(Escape_Xml(g_overlay[i])).append("</text>\n");
  }
  if (m.question) {
    for (const auto& [b, text] : {std::pair{m.yes, "J"}, std::pair{m.no, "N"}}) {
      zw_svg_rect(svg, b.x1, b.y1, b.x2, b.y2, zw_colour(_BUTTON_CI).c_str(), "#000000");
      zw_svg_text(svg, (b.x1 + b.x2) / 2 - 4, b.y2 - 6, text, "#000000", 12);
    }
  }
  if (m.acknowledge) {
    svg += "<g class=\"message-ok\">\n";
    zw_svg_rect(svg, m.ok.x1, m.ok.y1, m.ok.x2, m.ok.y2, zw_colour(_BUTTON_CI).c_str(), "#000000");
    zw_svg_text(svg, (m.ok.x1 + m.ok.x2) / 2 - 10, m.ok.y2 - 6, "OK", "#000000", 12);
    svg += "</g>\n";
  }
  svg += "</g>\n";
}

}  // namespace

void zw_set_message_look(int x, int y, int symbol, int font) { g_overlay_look = {x, y, symbol, font}; }

void zw_set_message_question(bool question) { g_question = question; }

void zw_set_message_acknowledge(bool acknowledge) { g_acknowledge = acknowledge; }

ZW_Shown_Message zw_shown_message() { return Overlay_Geometry(); }

std::string zw_scene_svg() {
  zw_ensure_screen();
  std::string svg;
  char head[300];
  snprintf(head, sizeof head,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
           "viewBox=\"0 0 %d %d\">\n",
           _NPIXEL_X, _NPIXEL_Y, _NPIXEL_X, _NPIXEL_Y);
  svg += head;
  zw_svg_rect(svg, 0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1, zw_colour(g_bg).c_str(), "none");
  if (zw_viewer_shown()) {
    zw_viewer_svg(svg);  // the output list covers the screen until it is closed
  } else {
    // What was drawn while a sheet stood on top (its pictures) lies over that sheet.
    Items_Svg(svg, 0, false);
    zw_sheets_svg(svg, Items_Svg);
  }
  if (!g_overlay.empty()) {
    Overlay_Svg(svg);
    Items_Svg(svg, kOverlay_Pass, false);
  }
  svg += "</svg>\n";
  return svg;
}

void zw_snapshot() {
  const char* folder = getenv("ZORBWIN_SNAPSHOT");
  if (folder == nullptr || folder[0] == '\0') return;
  zw_ensure_screen();
  mkdir(folder, 0777);
  char path[1024];
  snprintf(path, sizeof path, "%s/screen_%04d.svg", folder, ++g_snapshot_count);

  const std::string svg = zw_scene_svg();
  FILE* file = fopen(path, "w");
  if (file == nullptr) return;
  fputs(svg.c_str(), file);
  fclose(file);
  zw_printf("[Bildschirm: %s]\n", path);
}

// --- screen -------------------------------------------------------------------------------

int Init_Grafik_Mode_(void) {
  zw_ensure_screen();
  g_graphics = true;
  return 0;
}

void Exit_Grafik_Mode_(void) {
  if (!g_graphics) return;
  zw_snapshot();
  g_graphics = false;
}

void Init_Mouse_Move_Restriction_(int, int, int, int) {}
// The mouse position is the one of Get_Mouse_Event_: the program's placing moves it too.
void Init_Mouse_Position_(int x, int y) {
  _M_XPOS = x;
  _M_YPOS = y;
}
void msStCu_(int x, int y) {
  _M_XPOS = x;
  _M_YPOS = y;
}
void msStat_(int* x, int* y, int* buttons) {
  if (x != nullptr) *x = _M_XPOS;
  if (y != nullptr) *y = _M_YPOS;
  if (buttons != nullptr) *buttons = _M_LEFT;
}
void Init_RFont_(void) {}
void Push_RFont_(int font) { Change_Font(font); }
void Pop_RFont_(int font) { Change_Font(font); }

// --- drawing ------------------------------------------------------------------------------

void pxSCR_(int slot, int r, int g, int b) {
  Ready_Palette();
  if (slot < 0 || slot > 255) return;
  g_palette[slot] = {r, g, b, true};
}

int Nearest_Color_Index_(int r, int g, int b) {
  Ready_Palette();
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 256; ++i) {
    if (!g_palette[i].set) continue;
    long dr = g_palette[i].r - r, dg = g_palette[i].g - g, db = g_palette[i].b - b;
    long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

void pxFgc_(int colour) { g_fg = Drawing_Colour(colour); }
int pxQFgc_(void) { return g_fg; }
void pxBgc_(int colour) { g_bg = Drawing_Colour(colour); }
void pxCls_(void) { g_items.clear(); }
void pxRect_(int x1, int y1, int x2, int y2) { Push({ITEM_RECT, x1, y1, x2, y2, g_fg, "", false}); }
void pxLine_(int x1, int y1, int x2, int y2) { Push({ITEM_LINE, x1, y1, x2, y2, g_fg, "", false}); }
void pxText_(int x, int y, const char* text) {
  if (text == nullptr) return;
  // The same text drawn again at the same place in another colour covers every pixel of the
  // earlier one, as on the screen: the earlier one goes, so that a text drawn over in the
  // background colour is gone. A redraw in the same colour looks the same and is kept as drawn.
  std::string utf8 = zw_to_utf8(text);
  std::erase_if(g_items, [&](const Item& item) {
    return item.kind == ITEM_TEXT && item.x1 == x && item.y1 == y && item.colour != g_fg && item.text == utf8 &&
           Same_View(item.view, g_view);
  });
  Push({ITEM_TEXT, x, y, x, y, g_fg, std::move(utf8), false});
}

void pxFill_(int n, const int* xs, const int* ys) {
  if (xs == nullptr || ys == nullptr || n < 3 || n > 4096) return;
  Item item = {ITEM_POLYGON, xs[0], ys[0], xs[0], ys[0], g_fg, "", false};
  item.points.reserve(2 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    item.points.push_back(xs[i]);
    item.points.push_back(ys[i]);
  }
  if (g_pattern_on) item.pattern = g_pattern;
  Push(std::move(item));
}

void pxCrcl_(int x, int y, int r) {
  if (r <= 0) return;
  Push({ITEM_CIRCLE, x, y, r, r, g_fg, "", false});
}

void pxSUFA_(const int pattern[16]) {
  if (pattern == nullptr) return;
  g_pattern.assign(pattern, pattern + 16);
  g_pattern_on = true;
}

void pxSFA_(int on) { g_pattern_on = on != 0 && !g_pattern.empty(); }

void pxView_(int x1, int y1, int x2, int y2) {
  zw_ensure_screen();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  g_view = {x1, y1, x2, y2, x1 <= 0 && y1 <= 0 && x2 >= _NPIXEL_X - 1 && y2 >= _NPIXEL_Y - 1};
}

void pxQVwp_(int* x1, int* y1, int* x2, int* y2) {
  zw_ensure_screen();
  bool whole = g_view.whole;
  if (x1 != nullptr) *x1 = whole ? 0 : g_view.x1;
  if (y1 != nullptr) *y1 = whole ? 0 : g_view.y1;
  if (x2 != nullptr) *x2 = whole ? _NPIXEL_X - 1 : g_view.x2;
  if (y2 != nullptr) *y2 = whole ? _NPIXEL_Y - 1 : g_view.y2;
}

void pxMask_(int x, int y, int bytes_per_row, int rows, const unsigned char* bits) {
  if (bits == nullptr || bytes_per_row <= 0 || rows <= 0 || bytes_per_row * rows > 4096) return;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 8 * bytes_per_row; ++c)
      if ((bits[r * bytes_per_row + c / 8] & (0x80 >> (c % 8))) != 0)
        Push({ITEM_RECT, x + c, y + r, x + c, y + r, g_fg, "", false});
}

void Draw_TreeViewImage_(int x, int y, const ZW_Raster* image, int) {
  if (image == nullptr || image->bits == nullptr) return;
  pxMask_(x, y, image->bytes_per_row, image->height, image->bits);
}

void pxBuff_(int) {}
// What was drawn goes to the screen: a shown window takes it (a computation that only draws its
// progress, as the column base's, is seen while it runs).
void pxFlsh_(void) { zw_window_pump(); }

int Save_Screen_Rectangle_(int, int, int, int) { return static_cast<int>(g_items.size()) + 1; }

void Restore_Screen_Rectangle_(int handle) {
  if (handle >= 1 && static_cast<size_t>(handle - 1) <= g_items.size()) g_items.resize(static_cast<size_t>(handle - 1));
}

int pxDrawPartialTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode, int r, int g,
                                 int b, int sx1, int sy1, int sx2, int sy2) {
  pxDrawTransparentDIB_(file, x1, y1, x2, y2, mode, -1, r, g, b);
  if (file != nullptr && sx1 >= 0 && sy1 >= 0 && sx2 >= sx1 && sy2 >= sy1) g_items.back().source = {sx1, sy1, sx2, sy2};
  return 0;
}

int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int, int, int, int, int) {
  if (file == nullptr) return 0;
  bool found = !zw_picture_path(file).empty();
  // A picture drawn again covers the texts written onto it before, as on the screen (also when
  // only its placeholder is drawn, which is not filled): a name written anew at its place shows
  // alone, not over the old one. The items stay in the list for the saved screen rectangles.
  for (Item& item : g_items)
    if (item.kind == ITEM_TEXT && item.x1 >= x1 && item.x1 <= x2 && item.y1 >= y1 && item.y1 <= y2 &&
        Same_View(item.view, g_view))
      item.covered = true;
  Push({ITEM_PICTURE, x1, y1, x2, y2, g_fg, zw_to_utf8(file), found});
  return 0;
}

int Draw_RPC_File_(const char* file, int x, int y) {
  if (file == nullptr) return 0;
  // Vector pictures are not drawn here; a placeholder of a typical sketch size marks the place,
  // kept inside the frame of the sheet it is drawn into.
  int x2 = x + 300, y2 = y + 200;
  zw_fit_into_sheet_frame(x, y, &x2, &y2);
  Push({ITEM_PICTURE, x, y, x2, y2, g_rpc_colours[4] >= 0 ? g_rpc_colours[4] : 0, zw_to_utf8(file), false});
  return 0;
}

void Set_RPC_Color_(const int colours[7]) {
  if (colours == nullptr) return;
  for (int i = 0; i < 7; ++i) g_rpc_colours[i] = colours[i];
}

// --- rulers -------------------------------------------------------------------------------

double zw_round_step(double raw) {
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= raw * (1.0 - 1e-9)) return factor * power;
  return 10.0 * power;
}

namespace {

// Ticks of one ruler band. The ruler runs along pixels a..b (x for a horizontal ruler, y for a
// vertical one); `edge` is the band's inner edge and `outward` +1 or -1 the direction from it
// into the band. Returns the number of ticks drawn.
int Draw_Ruler_Ticks(bool horizontal, int a, int b, int edge, int outward) {
  int (*to_pixel)(double) = horizontal ? g_ruler.h_to_pixel : g_ruler.v_to_pixel;
  double (*from_pixel)(int) = horizontal ? g_ruler.h_from_pixel : g_ruler.v_from_pixel;
  if (to_pixel == nullptr || from_pixel == nullptr || b <= a) return 0;
  double v1 = from_pixel(a), v2 = from_pixel(b);
  if (!std::isfinite(v1) || !std::isfinite(v2) || v1 == v2) return 0;
  double lo = std::min(v1, v2), hi = std::max(v1, v2);
  // 1. a round step that keeps ticks at least 6 pixels apart
  double step = zw_round_step((hi - lo) * 6.0 / (b - a));
  if (!std::isfinite(step) || step <= 0.0) return 0;
  double first = std::ceil(lo / step), last = std::floor(hi / step);
  if (last - first > 2000.0) return 0;
  // 2. a tick at each multiple of the step, longer at each fifth
  int band = g_ruler.band > 2 ? g_ruler.band : 3;
  int count = 0;
  for (double k = first; k <= last; k += 1.0) {
    int p = to_pixel(k * step);
    if (p < a || p > b) continue;
    bool major = std::fmod(std::fabs(k), 5.0) < 0.5;
    int length = major ? band - 2 : band / 3;
    int tip = edge + outward * length;
    if (horizontal) pxLine_(p, edge, p, tip);
    else pxLine_(edge, p, tip, p);
    ++count;
  }
  return count;
}

}  // namespace

void Set_Lineal_Type_(int type) { g_ruler.type = type; }

void Set_Lineal_Color_(int background, int ticks, int frame, double (*vertical_pixel_to_value)(int)) {
  g_ruler.background = background;
  g_ruler.ticks = ticks;
  g_ruler.frame = frame;
  g_ruler.v_from_pixel = vertical_pixel_to_value;
}

void Set_Lineal_Transform_(int (*horizontal_value_to_pixel)(double), int (*vertical_value_to_pixel)(double),
                           double (*horizontal_pixel_to_value)(int)) {
  g_ruler.h_to_pixel = horizontal_value_to_pixel;
  g_ruler.v_to_pixel = vertical_value_to_pixel;
  g_ruler.h_from_pixel = horizontal_pixel_to_value;
}

void Set_Lineal_Viewport_(int band, int x1, int y1, int x2, int y2) {
  g_ruler.band = band;
  g_ruler.x1 = std::min(x1, x2);
  g_ruler.y1 = std::min(y1, y2);
  g_ruler.x2 = std::max(x1, x2);
  g_ruler.y2 = std::max(y1, y2);
}

int Draw_Lineal_(void) {
  const Ruler& r = g_ruler;
  int b = r.band;
  if (b <= 0 || r.x2 - r.x1 < 2 * b || r.y2 - r.y1 < 2 * b) return 1;
  bool top = r.type & 1, bottom = r.type & 2, left = r.type & 4, right = r.type & 8;
  bool horizontal = r.h_to_pixel != nullptr && r.h_from_pixel != nullptr;
  bool vertical = r.v_to_pixel != nullptr && r.v_from_pixel != nullptr;
  if (!((top || bottom) && horizontal) && !((left || right) && vertical)) return 1;
  int kept = g_fg;
  // The drawing lies between the bands; the horizontal rulers span its width, the vertical ones
  // its height.
  int xa = r.x1 + (left ? b : 0), xb = r.x2 - (right ? b : 0);
  int ya = r.y1 + (top ? b : 0), yb = r.y2 - (bottom ? b : 0);
  struct Band {
    bool on, horizontal;
    int x1, y1, x2, y2;  // the band
    int edge, outward;   // its inner edge, and the way into the band
  };
  const Band bands[4] = {
      {top && horizontal, true, xa, r.y1, xb, r.y1 + b - 1, r.y1 + b - 1, -1},
      {bottom && horizontal, true, xa, r.y2 - b + 1, xb, r.y2, r.y2 - b + 1, +1},
      {left && vertical, false, r.x1, ya, r.x1 + b - 1, yb, r.x1 + b - 1, -1},
      {right && vertical, false, r.x2 - b + 1, ya, r.x2, yb, r.x2 - b + 1, +1},
  };
  for (const Band& band : bands) {
    if (!band.on) continue;
    pxFgc_(r.background);
    pxRect_(band.x1, band.y1, band.x2, band.y2);
    pxFgc_(r.frame);
    if (band.horizontal) pxLine_(band.x1, band.edge, band.x2, band.edge);
    else pxLine_(band.edge, band.y1, band.edge, band.y2);
    pxFgc_(r.ticks);
    if (band.horizontal) Draw_Ruler_Ticks(true, band.x1, band.x2, band.edge, band.outward);
    else Draw_Ruler_Ticks(false, band.y1, band.y2, band.edge, band.outward);
  }
  g_fg = kept;
  return 0;
}

// --- look and feel: kept only as far as the snapshots use them -----------------------------

// The help viewer runs the event loop's call-always work unless a program switches it off.
ZW_Look g_look = [] {
  ZW_Look look{};
  look.helpview_call_always = 1;
  return look;
}();

const ZW_Look* zw_look(void) { return &g_look; }

int zw_palette_rgb(int slot, int rgb[3]) {
  Ready_Palette();
  if (slot < 0 || slot > 255 || !g_palette[slot].set) return 0;
  rgb[0] = g_palette[slot].r;
  rgb[1] = g_palette[slot].g;
  rgb[2] = g_palette[slot].b;
  return 1;
}

void Set_Menue_Colours_(int a, int b, int c, int d, int e, int f) {
  const int values[6] = {a, b, c, d, e, f};
  for (int i = 0; i < 6; ++i) g_look.menu_colours[i] = values[i];
}
void Set_Menue_Shadow_(int, int, int, int) {}
void Set_Prop_Sheet_Screen_Base_(int, int, int, int) {}
void Set_Prop_Sheet_Colours_(const int*) {}
void Set_Prop_Sheet_Shadow_(int, int, int, int) {}
void Set_Calculator_Colours_(const int*) {}
void Set_Calculator_Shadow_(int, int, int, int) {}
void Set_Calculator_Position_(int, int) {}
void Set_Calc_Sheet_Screen_Base_(int, int, int, int) {}
void Set_Calculator_Menue_(const ZW_Menu* menu) { g_look.calculator_menu_entries = menu != nullptr ? menu->count : 0; }
void Get_Number_from_Storage_(void) {}
void Set_Busy_Button_Colours_(const int*) {}
void Activate_Call_Allways_Function_(int on) { g_look.call_always = on; }
void Set_Menue_Spaces_(int a, int b, int c, int d, int e) {
  const int values[5] = {a, b, c, d, e};
  for (int i = 0; i < 5; ++i) g_look.menu_spaces[i] = values[i];
}
void Set_Menue_Font_(int font) { g_look.menu_font = font; }
void Play_Balls_(void) {}
void Define_Screen_Care_Function_(void (*function)(void), int delay_seconds) {
  g_look.screen_care = function;
  g_look.screen_care_delay = delay_seconds;
}
void Activate_Screen_Care_Function_(int on) { g_look.screen_care_active = on; }
void Reset_Screen_Care_Intervall_(void) { ++g_look.screen_care_resets; }
void Exit_Number_Storage_(void) {}
void Config_Mouse_Event_(double double_click_seconds, int click_key) {
  g_look.double_click_seconds = double_click_seconds;
  g_look.click_key = click_key;
}
void Set_Menue_Click_Time_(double seconds) { g_look.menu_click_seconds = seconds; }
void Set_Helpview_Call_Allways_Flag_(int on) { g_look.helpview_call_always = on; }

// --- memory and the screen's state around another program ------------------------------------

long Available_Extended_Memory_(void) { return 0; }

namespace {

struct Server_State {
  Rgb palette[256];
  int fg = 0, bg = 0;
  Viewport view = {0, 0, 0, 0, true};
  std::vector<int> pattern;
  bool pattern_on = false;
  int font = 0;
};
std::vector<Server_State> g_server_states;  // the saves not yet restored, the last one last

}  // namespace

void Save_Server_State_(void) {
  Ready_Palette();
  Server_State k;
  std::copy(g_palette, g_palette + 256, k.palette);
  k.fg = g_fg;
  k.bg = g_bg;
  k.view = g_view;
  k.pattern = g_pattern;
  k.pattern_on = g_pattern_on;
  k.font = g_font;
  g_server_states.push_back(std::move(k));
  g_look.server_state_depth = static_cast<int>(g_server_states.size());
}

void Restore_Server_State_(void) {
  if (g_server_states.empty()) return;
  const Server_State& k = g_server_states.back();
  std::copy(k.palette, k.palette + 256, g_palette);
  g_fg = k.fg;
  g_bg = k.bg;
  g_view = k.view;
  g_pattern = k.pattern;
  g_pattern_on = k.pattern_on;
  g_font = k.font;
  g_server_states.pop_back();
  g_look.server_state_depth = static_cast<int>(g_server_states.size());
}
