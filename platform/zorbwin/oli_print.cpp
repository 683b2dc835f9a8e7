// The printer of output lists: an A4 PDF through cairo's PDF surface, text set with pango.
//
// The list flows down the page in a fixed-pitch font, so that the columns the lists align with
// blanks stay aligned; sub- and superscripts are set smaller, raised or lowered, and keep the
// pitch. A line wider than its column is set smaller to fit it, and only a line that would have
// to shrink too far is wrapped, never between a value and its unit; the running text above a
// drawing keeps the list's size and is wrapped at its words. A block's title and head stay on
// the page of its frame, and a table's heading with its first lines. Graphic blocks are framed;
// a picture of the maker's is drawn when a PNG of its name (or of its stem) lies in
// ZORBWIN_PICTURES, otherwise its name stands in the frame; a drawing (oli_graphics.h) is drawn
// to scale into its frame. Our layout commands and those of the mask pages place text beside a
// frame (left margin, stored and restored positions, positions below everything drawn); nothing
// is ever drawn over what is already on the page.
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/zw_internal.h"

namespace {

// Page geometry in points (1/72 inch); A4, a wider margin on the binding side.
constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kPageWidth = 21.0 * kPointsPerCm;
constexpr double kPageHeight = 29.7 * kPointsPerCm;
constexpr double kContentLeft = 1.8 * kPointsPerCm;
constexpr double kContentRight = kPageWidth - 1.0 * kPointsPerCm;
constexpr double kHeaderTop = 1.0 * kPointsPerCm;      // page header: position and page number
constexpr double kContentTop = 1.9 * kPointsPerCm;
constexpr double kContentBottom = kPageHeight - 1.5 * kPointsPerCm;
constexpr double kMinTextWidth = 3.0 * kPointsPerCm;   // text beside a frame keeps at least this
constexpr double kFrameGap = 3.0;                      // points around a frame

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kFontSize = 8.5;       // points; about 100 characters across the page
constexpr double kTitleSize = 11.0;     // first title of a graphic block
constexpr double kHeadingSize = 10.0;   // heading of a table block
constexpr double kHeaderSize = 7.5;     // page header
constexpr double kShiftScale = 0.7;     // size of sub- and superscripts
constexpr double kLargeScale = 1.2;
constexpr double kSmallScale = 0.85;
constexpr double kMinFit = 0.72;        // a line is set down to this share of its size to fit
constexpr int kSlots = 8;               // stored vertical positions
constexpr double kMinFrameShare = 0.6;  // a frame below its head is set down to this share

// RAII for the library objects.
struct Cairo_Surface_Free {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct Cairo_Free {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObject_Free {
  void operator()(void* object) const { g_object_unref(object); }
};
using Surface_Ptr = std::unique_ptr<cairo_surface_t, Cairo_Surface_Free>;
using Cairo_Ptr = std::unique_ptr<cairo_t, Cairo_Free>;
using Layout_Ptr = std::unique_ptr<PangoLayout, GObject_Free>;
using Context_Ptr = std::unique_ptr<PangoContext, GObject_Free>;

// A thing placed on a page, in points from the page's top left corner.
enum Drawn_Kind { DRAWN_TEXT, DRAWN_RULE, DRAWN_FRAME };
struct Drawn {
  Drawn_Kind kind;
  double x, y, width, height;
  std::shared_ptr<PangoLayout> layout;    // text
  const ZW_Drawing* drawing;              // frame: lives as long as the list's items
};

// Rectangle taken on a page. Invariant: x1 <= x2, y1 <= y2.
struct Box {
  double x1, y1, x2, y2;
};

struct Page {
  std::vector<Drawn> drawn;
  std::vector<Box> taken;
};

// A stored vertical position; valid only on its own page. A position stored right before a
// graphic block's head (nothing but blank lines and layout commands between) is the top of that
// block: `floor` is the bottom of the block's titles, above which the text placed from there
// never stands; -1 when no titles followed. `sealed` once anything else was placed after it.
struct Slot {
  int page = -1;
  double y = 0.0;
  double floor = -1.0;
  bool sealed = false;
};

// Everything pass 1 knows while it places the list.
struct Placer {
  PangoContext* context = nullptr;
  double advance = 0.0;  // width of one character of the text font, points
  std::vector<Page> pages;
  double y = kContentTop;
  double lowest = kContentTop;  // lowest point drawn on the current page
  double left = 0.0;            // left margin beside a frame, points from the content's left
  double right = 0.0;           // right edge from the content's left, 0: the content's right
  Slot slots[kSlots];
  Slot frame_top;               // top of the last frame
  Slot floor;                   // since the last restored position: nothing is placed above y
  Slot heading;                 // bottom of the last table heading: nothing is placed above it
  double shift = 0.0;           // the left margin moved to the right edge of a frame across it
  std::vector<std::string> table_head;  // the column head of the table being placed, cp850
  int head_page = -1;           // page of the graphic block's head being placed, -1 none
  std::string position;         // the position lines, UTF-8, for the page header
};

void New_Page(Placer& p) {
  p.pages.emplace_back();
  p.y = kContentTop;
  p.lowest = kContentTop;
  p.shift = 0.0;
}

Page& Current(Placer& p) {
  if (p.pages.empty()) New_Page(p);
  return p.pages.back();
}

// The first y at or below `y` where [x1, x2) x [y, y + height) meets nothing on the page.
double Free_Y(const Page& page, double x1, double x2, double y, double height) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const Box& box : page.taken) {
      bool across = x1 < box.x2 && box.x1 < x2;
      bool down = y < box.y2 && box.y1 < y + height;
      if (across && down) {
        y = box.y2;
        moved = true;
      }
    }
  }
  return y;
}

// The current position, but never above the floor of a restored position or the last table
// heading on their page: a move up ends below the heading it was written after.
double From_Y(const Placer& p) {
  const int page = static_cast<int>(p.pages.size()) - 1;
  double y = p.y;
  for (const Slot& floor : {p.floor, p.heading})
    if (floor.page == page) y = std::max(y, floor.y);
  return y;
}

// The first free y for a block of `height` points at [x1, x2) at or below the current position
// and the floor; `breaks` tells whether the block, and `keep_below` points below it, leave the
// page (a block taller than a page stands at the top of its own page).
double Next_Y(Placer& p, double x1, double x2, double height, double keep_below, bool& breaks) {
  const Page& page = Current(p);
  double y = Free_Y(page, x1, x2, From_Y(p), height);
  breaks = y + height + keep_below > kContentBottom && !(page.drawn.empty() && y <= kContentTop);
  return y;
}

// Places a block of `height` points at [x1, x2) below the current position, on a new page when
// it does not fit. Returns y.
double Place(Placer& p, double x1, double x2, double height, double keep_below = 0.0) {
  bool breaks = false;
  double y = Next_Y(p, x1, x2, height, keep_below, breaks);
  if (breaks) {
    New_Page(p);
    y = Free_Y(Current(p), x1, x2, p.y, height);
  }
  Current(p).taken.push_back({x1, y, x2, y + height});
  return y;
}

// The text attributes of a decoded line at `size` points.
PangoAttrList* Attributes(const ZW_OLI_Line& line, std::string& utf8, double size, double advance) {
  PangoAttrList* list = pango_attr_list_new();
  auto add = [&](PangoAttribute* attribute, size_t start, size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
  };
  for (const ZW_OLI_Run& run : line.runs) {
    size_t start = utf8.size();
    utf8 += run.utf8;
    size_t end = utf8.size();
    double scale = (run.style & ZW_OLI_LARGE) != 0 ? kLargeScale : (run.style & ZW_OLI_SMALL) != 0 ? kSmallScale : 1.0;
    bool shifted = (run.style & (ZW_OLI_SUB | ZW_OLI_SUP)) != 0;
    if (shifted) scale *= kShiftScale;
    if ((run.style & ZW_OLI_BOLD) != 0) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
    if (scale != 1.0) add(pango_attr_size_new(static_cast<int>(size * scale * PANGO_SCALE)), start, end);
    if (shifted) {
      double rise = (run.style & ZW_OLI_SUB) != 0 ? -0.25 * size : 0.4 * size;
      add(pango_attr_rise_new(static_cast<int>(rise * PANGO_SCALE)), start, end);
      // the smaller characters keep the pitch, so that the columns after them stay aligned
      double spacing = advance * (1.0 - scale) * (size / kFontSize);
      add(pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)), start, end);
    }
    if ((run.style & ZW_OLI_UNDERLINE) != 0) {
      // the line marks the value or the words, not the blanks that align them in their column
      size_t first = utf8.find_first_not_of(' ', start);
      if (first < end) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), first, utf8.find_last_not_of(' ') + 1);
    }
    if ((run.style & ZW_OLI_BAR) != 0) add(pango_attr_overline_new(PANGO_OVERLINE_SINGLE), start, end);
  }
  return list;
}

// A pango layout of a decoded line, `width` points wide, wrapped at words; not wrapped when
// `width` is 0.
std::shared_ptr<PangoLayout> Make_Layout(PangoContext* context, const ZW_OLI_Line& line, double size,
                                         double width, double advance) {
  std::shared_ptr<PangoLayout> layout(pango_layout_new(context), GObject_Free());
  PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
  pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  std::string utf8;
  PangoAttrList* attributes = Attributes(line, utf8, size, advance);
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  if (width > 0.0) {
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

// Width of a layout in points.
double Layout_Width(PangoLayout* layout) {
  int w = 0, h = 0;
  pango_layout_get_size(layout, &w, &h);
  return static_cast<double>(w) / PANGO_SCALE;
}

// The blanks where a wrapped line must not break become no-break spaces: the one between a
// number and the unit after it ("16.0 mm") and those beside an equals sign, so that
// "t_A = 16.0 mm" stays together. Runs of blanks, which separate columns, may still break.
void Keep_Units(ZW_OLI_Line& line) {
  std::string all;
  for (const ZW_OLI_Run& run : line.runs) all += run.utf8;
  std::vector<bool> keep(all.size(), false);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto unit_start = [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80 || c == '%' || c == '/';
  };
  for (size_t i = 1; i + 1 < all.size(); ++i) {
    if (all[i] != ' ' || all[i - 1] == ' ' || all[i + 1] == ' ') continue;
    keep[i] = (digit(all[i - 1]) && unit_start(all[i + 1])) || all[i - 1] == '=' || all[i + 1] == '=';
  }
  size_t at = 0;
  for (ZW_OLI_Run& run : line.runs) {
    std::string kept;
    for (char c : run.utf8) kept += keep[at++] ? std::string("\u00A0") : std::string(1, c);
    run.utf8 = kept;
  }
}

// The left edge of text and frames at the current margins, points.
double Left_Edge(const Placer& p) { return kContentLeft + p.left + p.shift; }

// A left margin that a frame on the page stands across at the current height (a drawing larger
// than the margin its writer set beside it) moves to the frame's right edge, so that what is
// placed beside the frame stands beside it rather than below it; the block keeps that edge until
// the margins are set again.
void Beside_Frames(Placer& p, double height) {
  if (p.left <= 0.0) return;
  const double y = From_Y(p);
  for (bool moved = true; moved;) {
    moved = false;
    const double x = Left_Edge(p);
    for (const Drawn& drawn : Current(p).drawn) {
      const bool across = drawn.x < x && x < drawn.x + drawn.width - 0.5;
      if (drawn.kind == DRAWN_FRAME && across && drawn.y < y + height && y < drawn.y + drawn.height) {
        p.shift += drawn.x + drawn.width + kFrameGap - x;
        moved = true;
        break;
      }
    }
  }
}

// The left and right edge of text at the current margins, points.
void Text_Edges(const Placer& p, double& x1, double& x2) {
  x1 = Left_Edge(p);
  x2 = p.right > p.left ? kContentLeft + p.right : kContentRight;
  if (x2 > kContentRight) x2 = kContentRight;
  if (x2 - x1 < kMinTextWidth) x1 = std::max(kContentLeft, x2 - kMinTextWidth);
}

// A value that rounds to zero from below prints as minus zero ("-0.0", "-0.00", "-0"); it is
// shown as zero, its sign turned into a blank so that the columns after it stay aligned. A minus
// sign counts as a number's sign only after a blank, an operator or bracket, or a markup escape.
std::string Without_Minus_Zero(std::string cp850) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto sign_place = [&](size_t i) {
    if (i == 0 || (i >= 2 && cp850[i - 2] == '\xCE')) return true;
    return std::strchr(" =(<>[{:;,/*+", cp850[i - 1]) != nullptr && cp850[i - 1] != '\0';
  };
  for (size_t i = 0; i + 1 < cp850.size(); ++i) {
    if (cp850[i] != '-' || !sign_place(i)) continue;
    size_t k = i + 1, zeros = 0;
    while (k < cp850.size() && cp850[k] == '0') ++k, ++zeros;
    if (zeros > 0 && k + 1 < cp850.size() && cp850[k] == '.' && cp850[k + 1] == '0') {
      ++k;
      while (k < cp850.size() && cp850[k] == '0') ++k;
    }
    const bool ends = k == cp850.size() || !(digit(cp850[k]) || cp850[k] == '.' || cp850[k] == 'e' || cp850[k] == 'E');
    if (zeros > 0 && ends) cp850[i] = ' ';
  }
  return cp850;
}

// A text line set for the current margins: its layout and the height it takes.
struct Set_Line {
  std::shared_ptr<PangoLayout> layout;
  double x1, x2;        // the column, points
  double width, height;
  double rule;          // space of the separator above, points
};

// Sets a text line (title, heading or text) for the current margins. A line of a table wider
// than its column is set smaller, and only when that is not enough it is wrapped; running text
// (`prose`) keeps its size and is wrapped at its words, its following lines indented as far as
// the first one, so that all lines of a block's explanation stand in one size within the column.
Set_Line Set_Text(const Placer& p, const std::string& cp850, unsigned base, double size, bool prose) {
  ZW_OLI_Line line = zw_oli_decode_line(Without_Minus_Zero(cp850), base);
  Set_Line set{};
  Text_Edges(p, set.x1, set.x2);
  const double column = set.x2 - set.x1;
  std::shared_ptr<PangoLayout> layout = Make_Layout(p.context, line, size, 0.0, p.advance);
  double natural = Layout_Width(layout.get());
  if (natural > column && prose) {
    size_t indent = 0;
    for (const ZW_OLI_Run& run : line.runs) {
      size_t blanks = run.utf8.find_first_not_of(' ');
      indent += blanks == std::string::npos ? run.utf8.size() : blanks;
      if (blanks != std::string::npos) break;
    }
    Keep_Units(line);
    layout = Make_Layout(p.context, line, size, column, p.advance);
    double hanging = std::min(static_cast<double>(indent) * p.advance * size / kFontSize, column / 4.0);
    pango_layout_set_indent(layout.get(), static_cast<int>(-hanging * PANGO_SCALE));
  } else if (natural > column) {
    double fitted = size * column / natural * 0.995;
    if (fitted >= kMinFit * size) {
      layout = Make_Layout(p.context, line, fitted, 0.0, p.advance);
    } else {
      Keep_Units(line);
      layout = Make_Layout(p.context, line, kMinFit * size, column, p.advance);
    }
  }
  int w = 0, h = 0;
  pango_layout_get_size(layout.get(), &w, &h);
  set.layout = layout;
  set.width = std::min(static_cast<double>(w) / PANGO_SCALE, column);
  set.height = static_cast<double>(h) / PANGO_SCALE;
  set.rule = line.rule_above ? 4.0 : 0.0;
  return set;
}

// The right end of what a set line takes on the page: its text and a blank's width after it, so
// that text beside it never runs into it, or the whole column below a separator.
double Text_Right(const Placer& p, const Set_Line& set) {
  return set.x1 + std::max(set.width > 0.0 ? set.width + p.advance : 0.0, set.rule > 0.0 ? set.x2 - set.x1 : 0.0);
}

// 1. a text line at the current margins; `keep` points below it must fit on its page as well
void Place_Text(Placer& p, const Set_Line& set, double space_before, double keep) {
  if (!Current(p).drawn.empty() && p.y > kContentTop) p.y += space_before;
  double y = Place(p, set.x1, Text_Right(p, set), set.rule + set.height, keep);
  Page& page = Current(p);
  if (set.rule > 0.0) page.drawn.push_back({DRAWN_RULE, set.x1, y + 1.5, set.x2 - set.x1, 0.0, nullptr, {}});
  page.drawn.push_back({DRAWN_TEXT, set.x1, y + set.rule, set.width, set.height, set.layout, {}});
  p.y = y + set.rule + set.height;
  p.lowest = std::max(p.lowest, p.y);
}

// The size of a frame at the left margin in points: as asked, held within the page; a drawing
// keeps its proportions.
void Frame_Size(const Placer& p, const ZW_OLI_Item& item, double& width, double& height) {
  double x1 = Left_Edge(p);
  double max_width = kContentRight - x1, max_height = kContentBottom - kContentTop - 2.0 * kFrameGap;
  width = std::clamp(item.a * kPointsPerCm, 1.0, max_width);
  height = std::clamp(item.b * kPointsPerCm, 1.0, max_height);
  if (!item.drawing.primitives.empty() && item.a > 0.0 && item.b > 0.0) {
    double scale = std::min({1.0, max_width / (item.a * kPointsPerCm), max_height / (item.b * kPointsPerCm)});
    width = item.a * kPointsPerCm * scale;
    height = item.b * kPointsPerCm * scale;
  }
}

// How far the labels of a drawing reach beyond its frame on each side, points (0 where they
// stay within it).
struct Reach {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};
// The labels' reach for a frame of width x height points (pass 2 places them).
Reach Labels_Reach(PangoContext* context, const ZW_OLI_Item& item, double width, double height, double advance);

// 2. the frame of a graphic block at the left margin. A block whose head and frame together are
//    taller than a page has its head at the top of a page: its frame is made smaller to stand
//    below the head (down to kMinFrameShare of its size) rather than leave the head alone. The
//    labels of a drawing that reach beyond its frame take their room beside it as well, so that
//    they stand neither over the block's title nor beyond the content's left edge.
void Place_Frame(Placer& p, const ZW_OLI_Item& item) {
  double width = 0.0, height = 0.0;
  Frame_Size(p, item, width, height);
  p.y += kFrameGap;
  Beside_Frames(p, height);
  Frame_Size(p, item, width, height);
  double x1 = Left_Edge(p);
  const bool head_here = p.head_page == static_cast<int>(p.pages.size()) - 1;
  double room = kContentBottom - Free_Y(Current(p), x1, x1 + width, From_Y(p), height) - kFrameGap;
  if (head_here && room < height && room >= kMinFrameShare * height && item.a > 0.0 && item.b > 0.0) {
    width *= room / height;
    height = room;
  }
  const Reach reach = Labels_Reach(p.context, item, width, height, p.advance);
  x1 = std::max(x1, kContentLeft + reach.left);
  double y = Place(p, x1 - reach.left, x1 + width + reach.right, reach.top + height + reach.bottom + kFrameGap) + reach.top;
  Current(p).drawn.push_back({DRAWN_FRAME, x1, y, width, height, nullptr, &item.drawing});
  p.frame_top = {static_cast<int>(p.pages.size()) - 1, y};
  p.y = y + height + reach.bottom + kFrameGap;
  p.lowest = std::max(p.lowest, p.y);
}

// Keeps the stored positions that stand right before a graphic block's head up to date: a title
// placed moves their floor to its bottom (a head without titles has its first line as its title,
// as a contour picture has), and a head that went on to the next page takes them along to its
// top; anything else placed (but a blank line) seals them.
void Note_Placed(Placer& p, const ZW_OLI_Item& item) {
  const ZW_OLI_Kind placed[] = {ZW_OLI_TITLE, ZW_OLI_SUBTITLE, ZW_OLI_HEADING, ZW_OLI_TEXT, ZW_OLI_FRAME};
  if (std::find(std::begin(placed), std::end(placed), item.kind) == std::end(placed)) return;
  if (item.kind == ZW_OLI_TEXT && item.text.find_first_not_of(' ') == std::string::npos) return;
  const bool title = item.kind == ZW_OLI_TITLE || item.kind == ZW_OLI_SUBTITLE;
  const int page = static_cast<int>(p.pages.size()) - 1;
  for (Slot& slot : p.slots) {
    if (slot.sealed) continue;
    const bool first_line = item.kind == ZW_OLI_TEXT && item.mode == 1 && slot.floor < 0.0;
    if (!title && !first_line) {
      slot.sealed = true;
      continue;
    }
    if (slot.page != page) slot = {page, Current(p).drawn.back().y};
    slot.floor = std::max(slot.floor, p.y);
  }
}

// The head of a graphic block: its titles and text lines, which stand above its frame.
bool In_Head(const ZW_OLI_Item& item) {
  return item.kind == ZW_OLI_TITLE || item.kind == ZW_OLI_SUBTITLE || (item.kind == ZW_OLI_TEXT && item.mode == 1);
}

// Whether items[at] is the first line of a graphic block's head: a title, or a text line of a
// head after anything else.
bool Opens_Head(const std::vector<ZW_OLI_Item>& items, size_t at) {
  return items[at].kind == ZW_OLI_TITLE || (In_Head(items[at]) && (at == 0 || !In_Head(items[at - 1])));
}

// The running text of a graphic block's head as the writer broke it, at a width wider than
// the page's: a line too wide for the page that does not end a sentence goes on in the next
// text line of the head, so the two are joined and wrapped as one paragraph. Lines that fit
// (values, columns) are never joined.
void Join_Running_Text(const Placer& p, std::vector<ZW_OLI_Item>& items) {
  const double page_width = kContentRight - kContentLeft;
  for (size_t at = 0; at + 1 < items.size();) {
    ZW_OLI_Item& item = items[at];
    const ZW_OLI_Item& next = items[at + 1];
    size_t end = item.text.find_last_not_of(' ');
    bool joined = false;
    if (item.kind == ZW_OLI_TEXT && item.mode == 1 && next.kind == ZW_OLI_TEXT && next.mode == 1 &&
        end != std::string::npos && std::strchr(".:;!?", item.text[end]) == nullptr &&
        next.text.find_first_not_of(' ') != std::string::npos) {
      std::shared_ptr<PangoLayout> layout = Make_Layout(p.context, zw_oli_decode_line(item.text), kFontSize, 0.0, p.advance);
      if (Layout_Width(layout.get()) > page_width) {
        // the next line starts in the plain style, as it did on its own
        item.text = item.text.substr(0, end + 1) + "\xCEr " + next.text.substr(next.text.find_first_not_of(' '));
        items.erase(items.begin() + static_cast<long>(at) + 1);
        joined = true;
      }
    }
    if (!joined) ++at;
  }
}

// A text line of a table's body that is not blank.
bool Body_Line(const ZW_OLI_Item& item) {
  return item.kind == ZW_OLI_TEXT && item.mode == 0 && item.text.find_first_not_of(' ') != std::string::npos;
}

// The first item at or after items[k] past the ends of texts and small moves of the position up
// that stand between two tables.
size_t Past_Table_End(const std::vector<ZW_OLI_Item>& items, size_t k) {
  while (k < items.size() && (items[k].kind == ZW_OLI_END_OF_TEXT ||
                              (items[k].kind == ZW_OLI_Y && items[k].mode == 1 && items[k].a <= 0.0)))
    ++k;
  return k;
}

// The height in points to keep on one page from the paragraph of a table's body that starts at
// items[first]: its lines up to the next blank line or the end of the text; 0 when it is longer
// than half a page, so that only a short paragraph is kept whole (a long one runs on over the
// page break). A paragraph of one line is the title of what follows it (after blank lines, or
// as a table of its own): it keeps the next paragraph with it, or the first two lines of a
// long one.
double Short_Paragraph(const Placer& p, const std::vector<ZW_OLI_Item>& items, size_t first) {
  constexpr double kHalfPage = (kContentBottom - kContentTop) / 2.0;
  double height = 0.0;
  size_t k = first;
  for (; k < items.size() && Body_Line(items[k]); ++k) {
    height += Set_Text(p, items[k].text, 0u, kFontSize, false).height;
    if (height > kHalfPage) return 0.0;
  }
  if (k != first + 1) return height;
  double gap = 0.0;
  for (; k < items.size(); ++k) {
    const ZW_OLI_Item& item = items[k];
    if (item.kind == ZW_OLI_TEXT && item.mode == 0 && !Body_Line(item))
      gap += Set_Text(p, item.text, 0u, kFontSize, false).height;
    else if (item.kind != ZW_OLI_END_OF_TEXT && !(item.kind == ZW_OLI_Y && item.mode == 1 && item.a <= 0.0))
      break;
  }
  if (k >= items.size() || !Body_Line(items[k])) return height;
  const double next = Short_Paragraph(p, items, k);
  if (next > 0.0 && height + gap + next <= kHalfPage) return height + gap + next;
  return height + gap + 2.0 * kFontSize * 1.2;
}

// What must stand on the page below the line items[at] for a title to stay with what it names:
// the rest of a graphic block's head and its frame when the line opens a block's head; the next
// two lines below a title or heading otherwise; nothing below a plain line. A short paragraph
// of a table without a column head (a block of values under its title line, up to the next
// blank line) stays whole on one page, with the heading right before it; a table with a column
// head runs on and repeats its head on the next page instead.
double Keep_Below(const Placer& p, const std::vector<ZW_OLI_Item>& items, size_t at) {
  const ZW_OLI_Item& item = items[at];
  const bool opens_head = Opens_Head(items, at);
  const bool titled = item.kind == ZW_OLI_TITLE || item.kind == ZW_OLI_HEADING;
  const double two_lines = titled ? 2.0 * kFontSize * 1.2 : 0.0;
  if (item.kind == ZW_OLI_HEADING) {
    // a heading of a table without lines of its own names the table after it
    return std::max(two_lines, Short_Paragraph(p, items, Past_Table_End(items, at + 1)));
  }
  if (Body_Line(item) && p.table_head.empty() && (at == 0 || !Body_Line(items[at - 1]))) {
    const double paragraph = Short_Paragraph(p, items, at);
    if (paragraph > 0.0) return paragraph - Set_Text(p, item.text, 0u, kFontSize, false).height;
  }
  if (item.kind == ZW_OLI_TEXT && item.mode == 2) {
    // a line of a table's column head keeps the rest of the head and the first line of the body
    size_t rest = 1;
    while (at + rest < items.size() && items[at + rest].kind == ZW_OLI_TEXT && items[at + rest].mode == 2) ++rest;
    return static_cast<double>(rest) * kFontSize * 1.2;
  }
  if (!opens_head) return two_lines;
  double below = 0.0;
  for (size_t k = at + 1; k < items.size(); ++k) {
    const ZW_OLI_Item& next = items[k];
    if (next.kind == ZW_OLI_FRAME) {
      double width = 0.0, height = 0.0;
      Frame_Size(p, next, width, height);
      return below + height + 2.0 * kFrameGap;
    }
    if (!In_Head(next) || next.kind == ZW_OLI_TITLE) break;
    below += Set_Text(p, next.text, next.kind == ZW_OLI_SUBTITLE ? unsigned{ZW_OLI_BOLD} : 0u, kFontSize, true).height;
  }
  return two_lines;  // a head without its frame
}

// The column head of the table being placed: its lines (text lines of mode 2) are kept from the
// first of them to the end of the table's text, its next heading or title, a frame or a page
// break.
void Note_Table_Head(Placer& p, const std::vector<ZW_OLI_Item>& items, size_t at) {
  const ZW_OLI_Item& item = items[at];
  if (item.kind == ZW_OLI_TEXT && item.mode == 2) {
    if (at == 0 || items[at - 1].kind != ZW_OLI_TEXT || items[at - 1].mode != 2) p.table_head.clear();
    p.table_head.push_back(item.text);
    return;
  }
  const ZW_OLI_Kind ends[] = {ZW_OLI_END_OF_TEXT, ZW_OLI_HEADING, ZW_OLI_TITLE, ZW_OLI_SUBTITLE, ZW_OLI_FRAME,
                              ZW_OLI_NEW_PAGE};
  if (std::find(std::begin(ends), std::end(ends), item.kind) != std::end(ends)) p.table_head.clear();
}

// A line of a table's body (`set`, with `keep` points below it) that goes on to the next page:
// the page is broken before it and the table's column head stands again at the top of the new
// page. Returns whether it did so (the line is then set again for the new page's margins).
bool Repeat_Table_Head(Placer& p, const Set_Line& set, double keep) {
  if (p.table_head.empty()) return false;
  bool breaks = false;
  Next_Y(p, set.x1, Text_Right(p, set), set.rule + set.height, keep, breaks);
  if (!breaks) return false;
  New_Page(p);
  for (const std::string& line : p.table_head) Place_Text(p, Set_Text(p, line, 0u, kFontSize, false), 0.0, 0.0);
  return true;
}

// 3. our layout commands
void Place_Command(Placer& p, const ZW_OLI_Item& item) {
  int page = static_cast<int>(p.pages.size()) - 1;
  switch (item.kind) {
    case ZW_OLI_STORE_Y:
      Current(p);
      if (item.mode >= 0 && item.mode < kSlots) p.slots[item.mode] = {static_cast<int>(p.pages.size()) - 1, p.y};
      break;
    case ZW_OLI_RESTORE_Y:
      // back to the top of a graphic block: what follows stands below the block's titles
      p.floor = {};
      if (item.mode >= 0 && item.mode < kSlots && p.slots[item.mode].page == page && page >= 0) {
        const Slot& slot = p.slots[item.mode];
        p.y = slot.y;
        if (slot.floor >= 0.0) p.floor = {page, slot.floor};
      }
      break;
    case ZW_OLI_Y: {
      double move = item.a * kPointsPerCm;
      if (item.mode == 0) p.y = kContentTop + move;
      else if (item.mode == 1) p.y += move;
      else if (item.mode == 2 && p.frame_top.page == page && page >= 0) p.y = p.frame_top.y + move;
      else if (item.mode == 4) p.y = std::max(p.y, p.lowest) + move;
      p.y = std::max(p.y, kContentTop);
      if (p.y > kContentBottom) New_Page(p);
      break;
    }
    case ZW_OLI_MARGINS:
      if (item.mode == 1) {
        p.left = std::clamp(item.a * kPointsPerCm, 0.0, kContentRight - kContentLeft - kMinTextWidth);
        p.right = item.b > 0.0 ? item.b * kPointsPerCm : 0.0;
        p.shift = 0.0;
      }
      break;
    case ZW_OLI_NEW_PAGE:
      if (!p.pages.empty() && !p.pages.back().drawn.empty()) New_Page(p);
      break;
    case ZW_OLI_RESERVE: {
      // more than a page's content asks for no more than a fresh page
      const double need = std::clamp(item.a * kPointsPerCm, 0.0, kContentBottom - kContentTop);
      if (p.y + need > kContentBottom && !Current(p).drawn.empty()) New_Page(p);
      break;
    }
    default: break;
  }
}

// --- pass 2: drawing ----------------------------------------------------------------------

// A PNG picture of the maker's: the file itself, or a PNG of the same stem; none when missing.
Surface_Ptr Load_Picture(const std::string& name) {
  std::vector<std::string> candidates = {name};
  size_t dot = name.find_last_of('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  candidates.push_back(stem + ".png");
  candidates.push_back(stem + ".PNG");
  for (const std::string& candidate : candidates) {
    std::string path = zw_picture_path(candidate.c_str());
    if (path.empty()) continue;
    FILE* file = zw_open_regular_file(path.c_str());
    if (file == nullptr) continue;
    unsigned char magic[8] = {};
    size_t n = fread(magic, 1, sizeof magic, file);
    fclose(file);
    if (n != sizeof magic || memcmp(magic, "\x89PNG\r\n\x1a\n", 8) != 0) continue;
    Surface_Ptr image(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(image.get()) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(image.get()) > 0 &&
        cairo_image_surface_get_height(image.get()) > 0)
      return image;
  }
  return nullptr;
}

void Draw_Plain_Text(cairo_t* cr, PangoContext* context, const std::string& utf8, double size, bool bold,
                     double x, double y, bool right_aligned) {
  Layout_Ptr layout(pango_layout_new(context));
  PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
  pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
  if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  int w = 0, h = 0;
  pango_layout_get_size(layout.get(), &w, &h);
  cairo_move_to(cr, right_aligned ? x - static_cast<double>(w) / PANGO_SCALE : x, y);
  pango_cairo_show_layout(cr, layout.get());
}

// Width of a plain text line in the list's font at `size` points, points.
double Plain_Text_Width(PangoContext* context, const std::string& utf8, double size) {
  Layout_Ptr layout(pango_layout_new(context));
  PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
  pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  return Layout_Width(layout.get());
}

// The mapping of a drawing's window onto its frame on the page.
struct Frame_Map {
  const Drawn& frame;
  const ZW_Drawing& drawing;
  double scale;  // points of the page per point asked (below 1 when the frame was made smaller)

  double X(double x) const { return frame.x + (x - drawing.left) / (drawing.right - drawing.left) * frame.width; }
  double Y(double y) const { return frame.y + (y - drawing.top) / (drawing.bottom - drawing.top) * frame.height; }
};

void Set_Pen(cairo_t* cr, int pen) {
  ZW_Draw_Pen colour = zw_draw_pen(pen);
  cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
}

// A text of the drawing: `size` points, its left end and middle line (or its box) at the page
// point (x, y) aligned by `align` (oli_graphics.h), on a white ground when the style asks.
void Draw_Drawing_Text(cairo_t* cr, PangoContext* context, const ZW_Draw_Primitive& p, const std::string& cp850,
                       double size, double x, double y, int align, double advance) {
  ZW_Draw_Pen pen = zw_draw_pen(p.style.pen);
  ZW_OLI_Line line = zw_oli_decode_line(cp850, pen.bold || p.style.bold ? unsigned{ZW_OLI_BOLD} : 0u);
  std::shared_ptr<PangoLayout> layout = Make_Layout(context, line, size, 0.0, advance);
  if (p.style.italic) {
    PangoFontDescription* font = pango_font_description_copy(pango_layout_get_font_description(layout.get()));
    pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
  }
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  double width = static_cast<double>(logical.width) / PANGO_SCALE;
  double baseline = static_cast<double>(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
  int across = align / 100, down = (align / 10) % 10;
  double left = across == 2 ? x - width / 2.0 : across == 3 ? x - width : x;
  // the middle line of the capitals lies about 0.36 of the size above the baseline
  double top = down == 0 ? y : down == 2 ? y - baseline : y - baseline + 0.36 * size;
  if (p.style.ground == 1) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_rectangle(cr, left + static_cast<double>(ink.x) / PANGO_SCALE - 0.8, top + static_cast<double>(ink.y) / PANGO_SCALE - 0.8,
                    static_cast<double>(ink.width) / PANGO_SCALE + 1.6, static_cast<double>(ink.height) / PANGO_SCALE + 1.6);
    cairo_fill(cr);
  }
  Set_Pen(cr, p.style.pen);
  cairo_move_to(cr, left, top);
  pango_cairo_show_layout(cr, layout.get());
}

// A text box whose corners coincide (to a hundredth of a point).
bool Is_Point_Box(double x1, double y1, double x2, double y2) {
  return std::fabs(x2 - x1) < 0.01 && std::fabs(y2 - y1) < 0.01;
}

// A label of the weld drawing on the page, as the screen places it: a leader from its point in
// its direction, then its text in a box lying beyond the leader's end (on the side
// zw_label_side gives); the text in the size of the pen's "2" texts, the leader and the padding
// in the screen's proportions to it. In points of the page.
struct Label_Place {
  std::shared_ptr<PangoLayout> layout;
  double x, y;    // the point
  double ex, ey;  // the leader's end
  Box box;
  double padding;
};

Label_Place Place_Label(PangoContext* context, const Frame_Map& map, const ZW_Draw_Primitive& p, double advance) {
  constexpr double kLeader = 10.0 / 12.0, kPadding = 3.0 / 12.0;  // of the text size
  const ZW_Draw_Pen pen = zw_draw_pen(p.style.pen);
  const double size = kZW_Draw_Text_Points * pen.text_scale * map.scale;
  const ZW_OLI_Line line = zw_oli_decode_line(p.text, pen.bold || p.style.bold ? unsigned{ZW_OLI_BOLD} : 0u);
  Label_Place label;
  label.layout = Make_Layout(context, line, size, 0.0, advance);
  PangoRectangle logical;
  pango_layout_get_extents(label.layout.get(), nullptr, &logical);
  label.padding = kPadding * size;
  const double w = static_cast<double>(logical.width) / PANGO_SCALE + 2.0 * label.padding;
  const double h = static_cast<double>(logical.height) / PANGO_SCALE + 2.0 * label.padding;
  const double turn = p.angle * M_PI / 180.0;
  label.x = map.X(p.points[0]);
  label.y = map.Y(p.points[1]);
  label.ex = label.x + kLeader * size * std::cos(turn);
  label.ey = label.y - kLeader * size * std::sin(turn);
  int across = 0, down = 0;
  zw_label_side(p.angle, across, down);
  const double bx = across > 0 ? label.ex : across < 0 ? label.ex - w : label.ex - w / 2.0;
  const double by = down < 0 ? label.ey - h : down > 0 ? label.ey : label.ey - h / 2.0;
  label.box = {bx, by, bx + w, by + h};
  return label;
}

// The label drawn: the box white, framed in the pen, the leader, the text.
void Draw_Label(cairo_t* cr, PangoContext* context, const Frame_Map& map, const ZW_Draw_Primitive& p,
                double advance) {
  const Label_Place label = Place_Label(context, map, p, advance);
  const Box& b = label.box;
  cairo_rectangle(cr, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_fill_preserve(cr);
  Set_Pen(cr, p.style.pen);
  cairo_set_line_width(cr, 0.4 * map.scale);
  cairo_stroke(cr);
  cairo_move_to(cr, label.x, label.y);
  cairo_line_to(cr, label.ex, label.ey);
  cairo_stroke(cr);
  cairo_move_to(cr, b.x1 + label.padding, b.y1 + label.padding);
  pango_cairo_show_layout(cr, label.layout.get());
}

Reach Labels_Reach(PangoContext* context, const ZW_OLI_Item& item, double width, double height, double advance) {
  Reach reach;
  const ZW_Drawing& d = item.drawing;
  if (d.primitives.empty() || d.left == d.right || d.top == d.bottom) return reach;
  const Drawn frame{DRAWN_FRAME, 0.0, 0.0, width, height, nullptr, &d};
  const Frame_Map map{frame, d, d.width_cm > 0.0 ? width / (d.width_cm * kPointsPerCm) : 1.0};
  for (const ZW_Draw_Primitive& p : d.primitives) {
    if (p.kind != ZW_DRAW_LABEL) continue;
    const Box box = Place_Label(context, map, p, advance).box;
    reach.left = std::max(reach.left, -box.x1);
    reach.top = std::max(reach.top, -box.y1);
    reach.right = std::max(reach.right, box.x2 - width);
    reach.bottom = std::max(reach.bottom, box.y2 - height);
  }
  return reach;
}

// A contour element: the quadrilateral split into cells, each filled in the colour of the value
// at its middle (interpolated from the corners).
void Draw_Shade(cairo_t* cr, const Frame_Map& map, const ZW_Draw_Primitive& p) {
  constexpr int kCells = 6;
  const std::vector<double>& v = p.points;
  auto at = [&](double u, double w, double& x, double& y, double& value) {
    const double f[4] = {(1 - u) * (1 - w), u * (1 - w), u * w, (1 - u) * w};
    x = y = value = 0.0;
    for (int c = 0; c < 4; ++c) {
      x += f[c] * v[2 * c];
      y += f[c] * v[2 * c + 1];
      value += f[c] * p.values[c];
    }
  };
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      double x, y, value, rgb[3];
      at((i + 0.5) / kCells, (j + 0.5) / kCells, x, y, value);
      if (!zw_contour_colour(value, p.low, p.high, rgb)) continue;
      cairo_new_path(cr);
      const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (const auto& c : corners) {
        double cx, cy, unused;
        at((i + c[0]) / kCells, (j + c[1]) / kCells, cx, cy, unused);
        cairo_line_to(cr, map.X(cx), map.Y(cy));
      }
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
      // a thin edge in the cell's colour closes the seams between neighbouring cells
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 0.2);
      cairo_stroke(cr);
    }
}

void Draw_Primitive(cairo_t* cr, PangoContext* context, const Frame_Map& map, const ZW_Draw_Primitive& p,
                    double advance) {
  const std::vector<double>& v = p.points;
  const bool cut = p.style.clip && (p.kind == ZW_DRAW_LINE || p.kind == ZW_DRAW_POLYGON);
  cairo_save(cr);
  if (cut) {
    cairo_rectangle(cr, map.frame.x, map.frame.y, map.frame.width, map.frame.height);
    cairo_clip(cr);
  }
  // a width in the window's units goes with the drawing's scale
  const double width = p.style.width_units >= 0.0 ? p.style.width_units * std::fabs(map.X(1.0) - map.X(0.0))
                                                  : p.style.width_cm * kPointsPerCm * map.scale;
  cairo_set_line_width(cr, std::max(0.25, width));
  if (!p.style.dash.empty()) {
    std::vector<double> dash;
    for (double d : p.style.dash) dash.push_back(d * kPointsPerCm * map.scale);
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0.0);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (p.kind) {
    case ZW_DRAW_LINE:
      Set_Pen(cr, p.style.pen);
      cairo_move_to(cr, map.X(v[0]), map.Y(v[1]));
      cairo_line_to(cr, map.X(v[2]), map.Y(v[3]));
      cairo_stroke(cr);
      break;
    case ZW_DRAW_POLYGON: {
      cairo_new_path(cr);
      for (size_t k = 0; k + 1 < v.size(); k += 2) cairo_line_to(cr, map.X(v[k]), map.Y(v[k + 1]));
      cairo_close_path(cr);
      double rgb[3];
      zw_draw_fill(p.style.fill, p.style.pen, rgb);
      cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
      cairo_fill_preserve(cr);
      if (zw_draw_fill_outlined(p.style.fill)) {
        Set_Pen(cr, p.style.pen);
      } else {
        // a thin edge in the fill's colour closes the seams between neighbouring areas
        cairo_set_line_width(cr, 0.3);
      }
      cairo_stroke(cr);
      break;
    }
    case ZW_DRAW_TEXT: {
      ZW_Draw_Pen pen = zw_draw_pen(p.style.pen);
      double size = kZW_Draw_Text_Points * pen.text_scale * map.scale;
      double rise = pen.index ? kZW_Draw_Index_Rise * kZW_Draw_Text_Points * map.scale : 0.0;
      Draw_Drawing_Text(cr, context, p, p.text, size, map.X(v[0]), map.Y(v[1]) - rise, 110, advance);
      break;
    }
    case ZW_DRAW_BOX_TEXT: {
      double x1 = std::min(map.X(v[0]), map.X(v[2])), x2 = std::max(map.X(v[0]), map.X(v[2]));
      double y1 = std::min(map.Y(v[1]), map.Y(v[3])), y2 = std::max(map.Y(v[1]), map.Y(v[3]));
      size_t a = p.text.find_first_not_of(' ');
      std::string text = a == std::string::npos ? "" : p.text.substr(a, p.text.find_last_not_of(' ') - a + 1);
      if (text.empty()) break;
      // fitted to the box's height, and narrower when the box is narrow; a box of no size (the
      // point given twice) sets the text at that point in the size of the pen's "2" texts
      double size = std::clamp((y2 - y1) / 1.2, 3.0, 14.0);
      double chars = static_cast<double>(p.text.size());
      size = std::min(size, std::max(3.0, (x2 - x1) / (0.6 * chars) * 1.4));
      if (Is_Point_Box(x1, y1, x2, y2)) size = kZW_Draw_Text_Points * zw_draw_pen(p.style.pen).text_scale * map.scale;
      int across = p.align / 100, down = (p.align / 10) % 10;
      double x = across == 1 ? x1 : across == 3 ? x2 : 0.5 * (x1 + x2);
      double y = down == 0 ? y1 : down == 2 ? y2 : 0.5 * (y1 + y2);
      Draw_Drawing_Text(cr, context, p, text, size, x, y, (across >= 1 && across <= 3 ? across : 2) * 100 +
                        (down >= 0 && down <= 2 ? down : 1) * 10, advance);
      break;
    }
    case ZW_DRAW_LABEL:
      Draw_Label(cr, context, map, p, advance);
      break;
    case ZW_DRAW_SHADE:
      Draw_Shade(cr, map, p);
      break;
    case ZW_DRAW_SYMBOL: {
      ZW_Draw_Symbol symbol = zw_draw_symbol(p.text);
      double r = (symbol == ZW_SYMBOL_NODE ? 1.8 : 3.4) * map.scale;
      double x = map.X(v[0]), y = map.Y(v[1]);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, r, 0.0, 2.0 * M_PI);
      cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
      cairo_fill_preserve(cr);
      Set_Pen(cr, p.style.pen);
      cairo_set_line_width(cr, 0.6 * map.scale);
      cairo_stroke(cr);
      if (symbol != ZW_SYMBOL_NODE) {
        cairo_move_to(cr, x - 0.6 * r, y);
        cairo_line_to(cr, x + 0.6 * r, y);
        if (symbol == ZW_SYMBOL_PLUS) {
          cairo_move_to(cr, x, y - 0.6 * r);
          cairo_line_to(cr, x, y + 0.6 * r);
        }
        cairo_stroke(cr);
      }
      break;
    }
  }
  cairo_restore(cr);
}

void Draw_Frame(cairo_t* cr, PangoContext* context, const Drawn& frame, double advance) {
  const ZW_Drawing& drawing = *frame.drawing;
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  // 1. a drawing to scale, its lines and areas first and its texts over them, so that an area
  //    its writer put down after a text (a flange drawn after the profile's name) leaves the
  //    text readable; a frame that is only pictures gets its border
  if (!drawing.primitives.empty() && drawing.left != drawing.right && drawing.top != drawing.bottom) {
    Frame_Map map{frame, drawing, drawing.width_cm > 0.0 ? frame.width / (drawing.width_cm * kPointsPerCm) : 1.0};
    auto is_text = [](const ZW_Draw_Primitive& p) {
      return p.kind == ZW_DRAW_TEXT || p.kind == ZW_DRAW_BOX_TEXT || p.kind == ZW_DRAW_LABEL;
    };
    for (bool texts : {false, true})
      for (const ZW_Draw_Primitive& p : drawing.primitives)
        if (is_text(p) == texts) Draw_Primitive(cr, context, map, p, advance);
  } else {
    cairo_set_line_width(cr, 0.7);
    cairo_rectangle(cr, frame.x, frame.y, frame.width, frame.height);
    cairo_stroke(cr);
  }
  int placeholders = 0;
  for (const ZW_OLI_Picture& picture : drawing.pictures) {
    double x = frame.x + std::clamp(picture.x_cm * kPointsPerCm, 0.0, frame.width - 1.0);
    double width = frame.x + frame.width - x;
    double height = std::clamp(picture.height_cm * kPointsPerCm, 1.0, frame.height);
    Surface_Ptr image = Load_Picture(picture.name);
    if (image != nullptr) {
      double iw = cairo_image_surface_get_width(image.get());
      double ih = cairo_image_surface_get_height(image.get());
      double scale = std::min((width - 4.0) / iw, (height - 4.0) / ih);
      if (scale > 0.0) {
        cairo_save(cr);
        cairo_translate(cr, x + 2.0, frame.y + 2.0);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image.get(), 0.0, 0.0);
        cairo_paint(cr);
        cairo_restore(cr);
        continue;
      }
    }
    // 2. the placeholder: the picture's name in the frame, set smaller where the frame is narrow
    //    (down to a size that still reads) and cut at the frame, so that it never runs into the
    //    text beside it
    const std::string name = "[Bild: " + zw_to_utf8(picture.name) + "]";
    constexpr double kPad = 6.0, kLeastPad = 3.0, kLeastSize = 5.0;
    const double natural = Plain_Text_Width(context, name, kFontSize);
    double size = kFontSize, pad = kPad;
    if (natural > width - 2.0 * kPad) {
      pad = kLeastPad;
      size = std::max(kLeastSize, kFontSize * (width - 2.0 * kLeastPad) / natural * 0.98);
    }
    const double text_y = frame.y + std::min(height, frame.height) / 2.0 - size + placeholders * kFontSize * 1.4;
    cairo_save(cr);
    cairo_rectangle(cr, frame.x, frame.y, frame.width, frame.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    Draw_Plain_Text(cr, context, name, size, false, x + pad,
                    std::clamp(text_y, frame.y + 2.0, frame.y + frame.height - size * 1.4), false);
    cairo_restore(cr);
    ++placeholders;
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  }
}

// The date of printing as the page header shows it, "17.12.2026": today's local date, or, when
// SOURCE_DATE_EPOCH holds a time (seconds since 1970, as reproducible builds give it), that
// day in UTC, so that a print can be made again to the byte.
std::string Print_Date() {
  time_t now = time(nullptr);
  struct tm day{};
  const char* fixed = getenv("SOURCE_DATE_EPOCH");
  char* end = nullptr;
  const long long seconds = fixed != nullptr ? strtoll(fixed, &end, 10) : 0;
  if (fixed != nullptr && fixed[0] != '\0' && end != nullptr && *end == '\0' && seconds >= 0) {
    now = static_cast<time_t>(seconds);
    gmtime_r(&now, &day);
  } else {
    localtime_r(&now, &day);
  }
  char text[32];
  snprintf(text, sizeof text, "%02d.%02d.%04d", day.tm_mday, day.tm_mon + 1, day.tm_year + 1900);
  return text;
}

void Draw_Page(cairo_t* cr, PangoContext* context, const Page& page, const std::string& header,
               const std::string& date, int number, int count, double advance) {
  // 1. page header: position of the list, date of printing (a page on the screen has none) and
  //    page number, a rule
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  Draw_Plain_Text(cr, context, header, kHeaderSize, true, kContentLeft, kHeaderTop, false);
  char pages[96];
  if (date.empty()) snprintf(pages, sizeof pages, "Seite %d von %d", number, count);
  else snprintf(pages, sizeof pages, "gedruckt am %s    Seite %d von %d", date.c_str(), number, count);
  Draw_Plain_Text(cr, context, pages, kHeaderSize, false, kContentRight, kHeaderTop, true);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, kContentLeft, kHeaderTop + kHeaderSize * 1.6);
  cairo_line_to(cr, kContentRight, kHeaderTop + kHeaderSize * 1.6);
  cairo_stroke(cr);
  // 2. what pass 1 placed
  for (const Drawn& drawn : page.drawn) {
    switch (drawn.kind) {
      case DRAWN_TEXT:
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_move_to(cr, drawn.x, drawn.y);
        pango_cairo_show_layout(cr, drawn.layout.get());
        break;
      case DRAWN_RULE:
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, drawn.x, drawn.y);
        cairo_line_to(cr, drawn.x + drawn.width, drawn.y);
        cairo_stroke(cr);
        break;
      case DRAWN_FRAME: Draw_Frame(cr, context, drawn, advance); break;
    }
  }
}

std::string Trimmed_Utf8(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The decoded line as plain UTF-8, for the page header.
std::string Plain(const std::string& cp850) {
  std::string out;
  for (const ZW_OLI_Run& run : zw_oli_decode_line(cp850).runs) out += run.utf8;
  return Trimmed_Utf8(out);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few bytes once per process while it parses its configuration files (in the
// thread pango starts for it). The leak checker of the sanitizer builds is told to pass over
// blocks that fontconfig itself allocated; leaks of our own pango and cairo objects still count.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

// A list placed on its pages: the fonts and the context its layouts were set with, the items its
// frames point into, the pages and the header. Invariant: neither moved nor copied once laid out.
struct Laid_Out_List {
  std::unique_ptr<PangoFontMap, GObject_Free> fonts;
  Context_Ptr context;
  std::vector<ZW_OLI_Item> items;
  Placer p;
  std::string header;
};

// The text context of a list drawn onto `cr`: sizes in points of the page, glyphs at their
// exact advance (rounded to whole points, a line set smaller to fit its column would come out
// wider than measured), no hinting.
void Set_Up_Context(cairo_t* cr, Laid_Out_List& list) {
  // a font map of this list only, released with it (the library's shared one lives for ever)
  list.fonts.reset(pango_cairo_font_map_new());
  list.context.reset(pango_font_map_create_context(list.fonts.get()));
  pango_cairo_update_context(cr, list.context.get());
  pango_cairo_context_set_resolution(list.context.get(), 72.0);
  pango_context_set_round_glyph_positions(list.context.get(), FALSE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(list.context.get(), options);
  cairo_font_options_destroy(options);
}

// Pass 1: places the list on pages.
void Lay_Out_List(const std::vector<std::string>& cp850_lines, const char* list_name, Laid_Out_List& list) {
  Placer& p = list.p;
  p.context = list.context.get();
  {
    std::shared_ptr<PangoLayout> probe = Make_Layout(p.context, zw_oli_decode_line("0000000000"), kFontSize, 1e6, 0.0);
    int w = 0, h = 0;
    pango_layout_get_size(probe.get(), &w, &h);
    p.advance = static_cast<double>(w) / PANGO_SCALE / 10.0;
  }
  list.items = zw_parse_oli(cp850_lines);  // the frames point into them
  std::vector<ZW_OLI_Item>& items = list.items;
  Join_Running_Text(p, items);
  for (size_t at = 0; at < items.size(); ++at) {
    const ZW_OLI_Item& item = items[at];
    if (Opens_Head(items, at)) p.head_page = -1;
    switch (item.kind) {
      case ZW_OLI_POSITION: {
        // the position, and a second header line such as the section of a section check
        std::string shown = Plain(item.text);
        if (shown.empty() || p.position.find(shown) != std::string::npos) break;
        p.position += p.position.empty() ? shown : "   " + shown;
        break;
      }
      case ZW_OLI_TITLE:
      case ZW_OLI_SUBTITLE:
      case ZW_OLI_HEADING:
      case ZW_OLI_TEXT: {
        const bool title = item.kind == ZW_OLI_TITLE, heading = item.kind == ZW_OLI_HEADING;
        const double size = title ? kTitleSize : heading ? kHeadingSize : kFontSize;
        const unsigned base = item.kind == ZW_OLI_TEXT ? 0u : unsigned{ZW_OLI_BOLD};
        Beside_Frames(p, size * 1.2);
        const double keep = Keep_Below(p, items, at);
        Set_Line set = Set_Text(p, item.text, base, size, In_Head(item));
        if (item.kind == ZW_OLI_TEXT && item.mode == 0 && Repeat_Table_Head(p, set, keep))
          set = Set_Text(p, item.text, base, size, false);
        Place_Text(p, set, title || heading ? kFontSize : 0.0, keep);
        if (heading) p.heading = {static_cast<int>(p.pages.size()) - 1, p.y};
        if (In_Head(item) && p.head_page < 0) p.head_page = static_cast<int>(p.pages.size()) - 1;
        break;
      }
      case ZW_OLI_FRAME: Place_Frame(p, item); break;
      default: Place_Command(p, item); break;
    }
    Note_Placed(p, item);
    Note_Table_Head(p, items, at);
    if (!In_Head(item)) p.head_page = -1;
  }
  Current(p);
  if (p.pages.size() > 1 && p.pages.back().drawn.empty()) p.pages.pop_back();
  list.header = !p.position.empty() ? p.position : zw_to_utf8(list_name != nullptr ? list_name : "");
}

// Ends a list's drawing: the layouts go before the context and the fonts they were set with.
void Release(Laid_Out_List& list) {
  list.p.pages.clear();
  list.context.reset();
  list.fonts.reset();
}

}  // namespace

int zw_print_oli_pdf(const std::vector<std::string>& cp850_lines, const char* list_name, const char* pdf_path,
                     std::string& error) {
  // 1. the PDF goes to a scratch file beside the target, renamed over it when complete, so that
  //    a failed print never leaves half a file or destroys the last good one
  std::string target = pdf_path != nullptr ? pdf_path : "";
  std::string scratch = target + ".tmp";
  Surface_Ptr surface(cairo_pdf_surface_create(scratch.c_str(), kPageWidth, kPageHeight));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return 1;
  }
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "zorbwin");
  Cairo_Ptr cr(cairo_create(surface.get()));
  Laid_Out_List list;
  Set_Up_Context(cr.get(), list);

  // 2. pass 1: place the list on pages
  Lay_Out_List(cp850_lines, list_name, list);

  // 3. pass 2: draw the pages
  const std::string date = Print_Date();
  int count = static_cast<int>(list.p.pages.size());
  for (int i = 0; i < count; ++i) {
    Draw_Page(cr.get(), list.context.get(), list.p.pages[i], list.header, date, i + 1, count, list.p.advance);
    cairo_show_page(cr.get());
  }
  Release(list);
  cairo_status_t status = cairo_status(cr.get());
  cr.reset();
  cairo_surface_finish(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
  surface.reset();

  // 4. the finished file takes the target's place
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    remove(scratch.c_str());
    return 1;
  }
  if (rename(scratch.c_str(), target.c_str()) != 0) {
    error = strerror(errno);
    remove(scratch.c_str());
    return 1;
  }
  return 0;
}

int zw_print_oli_screen_pages(const std::vector<std::string>& cp850_lines, const char* list_name, const char* folder,
                              std::string& error) {
  // 1. the pages are placed as for the PDF, on a context of the image surfaces
  const int width = static_cast<int>(std::lround(kPageWidth * kZW_Screen_Pixels_Per_Point));
  const int height = static_cast<int>(std::lround(kPageHeight * kZW_Screen_Pixels_Per_Point));
  const std::string base = std::string(folder != nullptr ? folder : ".") + "/";
  Surface_Ptr probe(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
  Cairo_Ptr probe_cr(cairo_create(probe.get()));
  Laid_Out_List list;
  Set_Up_Context(probe_cr.get(), list);
  Lay_Out_List(cp850_lines, list_name, list);

  // 2. each page into its picture, drawn by the printer's own routine at the screen's scale; its
  //    texts, where they stand, into the index
  const int count = static_cast<int>(list.p.pages.size());
  // how far down the last page is used: the viewer ends a little below its last line or frame
  double used = kContentTop;
  if (count > 0)
    for (const Drawn& drawn : list.p.pages.back().drawn) used = std::max(used, drawn.y + drawn.height);
  used = std::min(used + 1.0 * kPointsPerCm, kPageHeight);
  std::string index = std::to_string(count) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                      std::to_string(static_cast<int>(std::lround(used * kZW_Screen_Pixels_Per_Point))) + "\n";
  int failed = 0;
  for (int i = 0; i < count && failed == 0; ++i) {
    Surface_Ptr page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    Cairo_Ptr cr(cairo_create(page.get()));
    cairo_set_source_rgb(cr.get(), 1.0, 1.0, 1.0);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), kZW_Screen_Pixels_Per_Point, kZW_Screen_Pixels_Per_Point);
    Draw_Page(cr.get(), list.context.get(), list.p.pages[i], list.header, "", i + 1, count, list.p.advance);
    cr.reset();
    char name[32];
    snprintf(name, sizeof name, "seite_%03d.png", i + 1);
    const cairo_status_t written = cairo_surface_write_to_png(page.get(), (base + name).c_str());
    if (written != CAIRO_STATUS_SUCCESS) {
      error = cairo_status_to_string(written);
      failed = 1;
    }
    // the page header as Draw_Page sets it, then the lines placed
    char place[96];
    snprintf(place, sizeof place, "%d %.1f %.1f %.1f %.1f ", i + 1, kContentLeft * kZW_Screen_Pixels_Per_Point,
             kHeaderTop * kZW_Screen_Pixels_Per_Point, (kContentRight - kContentLeft) * kZW_Screen_Pixels_Per_Point,
             kHeaderSize * 1.2 * kZW_Screen_Pixels_Per_Point);
    index += place + list.header + "   Seite " + std::to_string(i + 1) + " von " + std::to_string(count) + "\n";
    for (const Drawn& drawn : list.p.pages[i].drawn) {
      if (drawn.kind != DRAWN_TEXT) continue;
      std::string text = pango_layout_get_text(drawn.layout.get());
      for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
      snprintf(place, sizeof place, "%d %.1f %.1f %.1f %.1f ", i + 1, drawn.x * kZW_Screen_Pixels_Per_Point,
               drawn.y * kZW_Screen_Pixels_Per_Point, drawn.width * kZW_Screen_Pixels_Per_Point,
               drawn.height * kZW_Screen_Pixels_Per_Point);
      index += place + text + "\n";
    }
  }
  Release(list);
  if (failed != 0) return 1;
  FILE* file = fopen((base + "seiten.txt").c_str(), "w");
  if (file == nullptr || fputs(index.c_str(), file) < 0) {
    error = strerror(errno);
    if (file != nullptr) fclose(file);
    return 1;
  }
  if (fclose(file) != 0) {
    error = strerror(errno);
    return 1;
  }
  return 0;
}
