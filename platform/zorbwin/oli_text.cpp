// The output list read into its layout items, and shown as text: commands turned into their
// layout (headings, text blocks, picture frames as placeholders), markup escapes as terminal
// emphasis or dropped, glyph bytes as the symbols they stand for.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_plot.h"
#include "platform/zorbwin/zw_internal.h"

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr unsigned kWeightBits = ZW_OLI_BOLD | ZW_OLI_LARGE | ZW_OLI_SMALL;
constexpr unsigned kShiftBits = ZW_OLI_SUB | ZW_OLI_SUP | ZW_OLI_BAR;
constexpr size_t kMaxRule = 60;    // longest heading underline of the text view
constexpr size_t kSeparator = 40;  // width of the separator form {-} in the text view

// --- reading the lines --------------------------------------------------------------------

bool Is_Command(const std::string& line) { return !line.empty() && line[0] == '#'; }

bool Starts(const std::string& s, const char* prefix) { return s.compare(0, strlen(prefix), prefix) == 0; }

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Cursor over the list's lines; an argument line is never a command line.
struct Line_Cursor {
  const std::vector<std::string>& lines;
  size_t next = 0;

  bool Take(std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  bool Take_Argument(std::string& line) {
    if (next >= lines.size() || Is_Command(lines[next])) return false;
    return Take(line);
  }
  bool At_End_Mark() const { return next < lines.size() && Trimmed(lines[next]) == "-1"; }
  bool Take_Numbers(std::vector<double>& numbers) {
    if (next >= lines.size() || Is_Command(lines[next])) return false;
    std::string line = lines[next];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!zw_read_numbers(line, numbers)) return false;
    ++next;
    return true;
  }
};

// The head of a "#SHOWGRAFIC" or "#SHOWCON" block: the head line "a b c" (a: a title follows,
// b: a second title, c: text lines after them), the count line "0 n m" with n + m text lines of
// the header page. False when a line of it is missing.
bool Read_Graphic_Head(Line_Cursor& cursor, std::vector<ZW_OLI_Item>& items) {
  std::vector<double> numbers;
  std::string line;
  auto text_lines = [&](double count) {
    // (a wrong count ends at the "-1" that opens the frame)
    for (size_t k = 0; static_cast<double>(k) < count && !cursor.At_End_Mark() && cursor.Take_Argument(line); ++k)
      items.push_back({ZW_OLI_TEXT, line, 1, 0.0, 0.0, {}});
  };
  // 1. head, titles and their text lines
  if (!cursor.Take_Numbers(numbers)) return false;
  int titles = (numbers[0] != 0.0 ? 1 : 0) + (numbers.size() > 1 && numbers[1] != 0.0 ? 1 : 0);
  for (int k = 0; k < titles && cursor.Take_Argument(line); ++k)
    items.push_back({k == 0 ? ZW_OLI_TITLE : ZW_OLI_SUBTITLE, line, 0, 0.0, 0.0, {}});
  if (numbers.size() > 2) text_lines(numbers[2]);
  // 2. text lines of the header page
  if (!cursor.Take_Numbers(numbers)) return false;
  text_lines((numbers.size() > 1 ? numbers[1] : 0.0) + (numbers.size() > 2 ? numbers[2] : 0.0));
  return true;
}

// A read drawing as a frame item; a frame without its size is lost.
void Add_Frame(ZW_OLI_Item&& frame, std::vector<ZW_OLI_Item>& items) {
  if (!frame.drawing.sized) return;
  frame.a = frame.drawing.width_cm;
  frame.b = frame.drawing.height_cm;
  items.push_back(std::move(frame));
}

// "#SHOWGRAFIC": the head, then the drawing: its window and commands (oli_graphics.h) up to the
// closing "-1".
void Read_Graphic(Line_Cursor& cursor, std::vector<ZW_OLI_Item>& items) {
  if (!Read_Graphic_Head(cursor, items)) return;
  ZW_OLI_Item frame{ZW_OLI_FRAME, "", 0, 0.0, 0.0, {}};
  cursor.next = zw_read_drawing(cursor.lines, cursor.next, frame.drawing);
  Add_Frame(std::move(frame), items);
}

// "#SHOWXYPLOT": the plot's title and comments as the head of its frame, the frame drawn from
// the plot, and for the text view the x range and one line per curve. A block that breaks off
// (before the next command line) shows nothing.
void Read_XY_Plot(Line_Cursor& cursor, std::vector<ZW_OLI_Item>& items) {
  ZW_XY_Plot plot;
  if (!zw_read_xy_plot([&cursor](std::string& line) { return cursor.Take_Argument(line); }, plot)) return;
  items.push_back({ZW_OLI_TITLE, plot.title, 0, 0.0, 0.0, {}});
  for (const std::string& comment : plot.comments) items.push_back({ZW_OLI_TEXT, " " + comment, 1, 0.0, 0.0, {}});
  ZW_OLI_Item frame{ZW_OLI_FRAME, "", 0, 0.0, 0.0, zw_xy_plot_drawing(plot)};
  frame.summary.push_back(std::string(" ").append(zw_xy_range_line(plot)));
  for (const ZW_XY_Curve& curve : plot.curves) frame.summary.push_back("   " + zw_xy_curve_line(plot, curve));
  Add_Frame(std::move(frame), items);
}

// "#LOADNODES": the node count and the nodes "x y" of the contour pictures that follow. At most
// kMax_Contour_Nodes nodes are kept; a block cut short keeps the nodes read.
constexpr double kMax_Contour_Nodes = 100000;
void Read_Contour_Nodes(Line_Cursor& cursor, std::vector<double>& nodes) {
  nodes.clear();
  std::vector<double> numbers;
  if (!cursor.Take_Numbers(numbers) || numbers.size() != 1 || !(numbers[0] >= 0.0 && numbers[0] <= kMax_Contour_Nodes))
    return;
  const size_t count = static_cast<size_t>(numbers[0]);
  for (size_t k = 0; k < count && cursor.Take_Numbers(numbers) && numbers.size() >= 2; ++k) {
    nodes.push_back(numbers[0]);
    nodes.push_back(numbers[1]);
  }
}

// "#SHOWCON": the head, then the contour picture over the nodes of the last "#LOADNODES".
void Read_Contour(Line_Cursor& cursor, const std::vector<double>& nodes, std::vector<ZW_OLI_Item>& items) {
  if (!Read_Graphic_Head(cursor, items)) return;
  ZW_OLI_Item frame{ZW_OLI_FRAME, "", 0, 0.0, 0.0, {}};
  cursor.next = zw_read_contour(cursor.lines, cursor.next, nodes, frame.drawing);
  Add_Frame(std::move(frame), items);
}

// "#SHOWTABLE": the head line "a b c" (a: a heading follows, b + c: text lines after it), then
// the control line of the columns "p q r s [n]" and, when n > 0, the line of the n column
// positions ("3.8 27.5 50.0 58.50 82.5", " 5.4"). The fixed-pitch lines align their columns
// with blanks, so the control lines are never shown; when p is not 0 the p + q lines after them
// are the table's column head ("Nr.  x  y" and its units).
void Read_Table_Head(Line_Cursor& cursor, std::vector<ZW_OLI_Item>& items) {
  std::vector<double> numbers;
  std::string line;
  if (!cursor.Take_Numbers(numbers)) return;
  if (numbers[0] != 0.0 && cursor.Take_Argument(line))
    items.push_back({ZW_OLI_HEADING, line, 0, 0.0, 0.0, {}});
  double count = (numbers.size() > 1 ? numbers[1] : 0.0) + (numbers.size() > 2 ? numbers[2] : 0.0);
  for (size_t k = 0; static_cast<double>(k) < count && cursor.Take_Argument(line); ++k)
    items.push_back({ZW_OLI_TEXT, line, 0, 0.0, 0.0, {}});
  // Some lists end the heading with an empty line before the control line.
  size_t control = cursor.next;
  if (control < cursor.lines.size() && Trimmed(cursor.lines[control]).empty() && control + 1 < cursor.lines.size() &&
      Trimmed(cursor.lines[control + 1]) == "0 0 -1 -1")
    ++control;
  if (control >= cursor.lines.size() || Is_Command(cursor.lines[control]) ||
      !zw_read_numbers(Trimmed(cursor.lines[control]), numbers) || numbers.size() < 4 || numbers.size() > 5)
    return;
  cursor.next = control + 1;
  const double head_lines = numbers[0] != 0.0 ? numbers[0] + numbers[1] : 0.0;
  if (numbers.size() == 5 && numbers[4] > 0.0) cursor.Take_Numbers(numbers);
  for (size_t k = 0; static_cast<double>(k) < head_lines && cursor.Take_Argument(line); ++k)
    items.push_back({ZW_OLI_TEXT, line, 2, 0.0, 0.0, {}});
}

// The page positions of the mask pages: "#SETYPOS" with "<code> <cm>" (code 1024: back to the
// top of the last frame; 4: below everything drawn; 256 and 768: down by cm) and "#SETMARGINS"
// with "257 <left cm> <right cm>" (text beside a frame).
void Read_Mask_Position(Line_Cursor& cursor, bool margins, std::vector<ZW_OLI_Item>& items) {
  std::vector<double> numbers;
  if (!cursor.Take_Numbers(numbers) || numbers.size() < 2) return;
  const double code = numbers[0];
  if (margins) {
    if (code == 257.0) items.push_back({ZW_OLI_MARGINS, "", 1, numbers[1], numbers.size() > 2 ? numbers[2] : 0.0, {}});
    return;
  }
  if (code == 1024.0) items.push_back({ZW_OLI_Y, "", 2, 0.0, 0.0, {}});
  else if (code == 4.0) items.push_back({ZW_OLI_Y, "", 4, numbers[1], 0.0, {}});
  else if (code == 256.0 || code == 768.0) items.push_back({ZW_OLI_Y, "", 1, numbers[1], 0.0, {}});
}

// Our layout commands: "#OLISTOREY <slot>", "#OLIYPOS <mode> <cm>", "#OLIMARGINS <mode> <l> <r>",
// "#OLIRESERVE <cm>".
void Read_Layout_Command(const std::string& line, std::vector<ZW_OLI_Item>& items) {
  struct Command {
    const char* name;
    ZW_OLI_Kind kind;
    size_t values;
  };
  static constexpr Command kCommands[] = {{"#OLISTOREY ", ZW_OLI_STORE_Y, 1},
                                          {"#OLIRESTOREY ", ZW_OLI_RESTORE_Y, 1},
                                          {"#OLIYPOS ", ZW_OLI_Y, 2},
                                          {"#OLIMARGINS ", ZW_OLI_MARGINS, 3},
                                          {"#OLIRESERVE ", ZW_OLI_RESERVE, 1}};
  for (const Command& command : kCommands) {
    std::vector<double> numbers;
    if (!Starts(line, command.name) || !zw_read_numbers(line.substr(strlen(command.name)), numbers) ||
        numbers.size() < command.values)
      continue;
    int mode = numbers[0] >= -1000.0 && numbers[0] <= 1000.0 ? static_cast<int>(numbers[0]) : -1;
    ZW_OLI_Item item{command.kind, "", mode, 0.0, 0.0, {}};
    if (command.kind == ZW_OLI_RESERVE) item.a = numbers[0];
    if (numbers.size() > 1) item.a = numbers[1];
    if (numbers.size() > 2) item.b = numbers[2];
    items.push_back(item);
    return;
  }
}

// --- the text view ------------------------------------------------------------------------

// Characters of a UTF-8 text; the combining marks (lead byte 0xCC) take no cell.
size_t Display_Width(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80 && c != 0xCC) ++n;
  return n;
}

// The terminal's select-graphic-rendition codes for a style.
std::string Terminal_Style(unsigned style) {
  std::string sgr = "\x1b[0";
  if ((style & ZW_OLI_BOLD) != 0) sgr += ";1";
  if ((style & ZW_OLI_SMALL) != 0) sgr += ";2";
  if ((style & ZW_OLI_UNDERLINE) != 0) sgr += ";4";
  return sgr + "m";
}

// A decoded line as text: "_" before a subscript, "^" before a superscript, a combining bar
// over barred symbols; with `terminal` the emphasis as terminal bold, dim and underline.
std::string Line_Text(const ZW_OLI_Line& line, bool terminal) {
  std::string out;
  unsigned shown = 0;  // terminal style in force
  unsigned previous = 0;
  for (const ZW_OLI_Run& run : line.runs) {
    unsigned visible = run.style & (ZW_OLI_BOLD | ZW_OLI_SMALL | ZW_OLI_UNDERLINE);
    if (terminal && visible != shown) {
      out += Terminal_Style(visible);
      shown = visible;
    }
    if ((run.style & ZW_OLI_SUB) != 0 && (previous & ZW_OLI_SUB) == 0) out += '_';
    if ((run.style & ZW_OLI_SUP) != 0 && (previous & ZW_OLI_SUP) == 0) out += '^';
    if ((run.style & ZW_OLI_BAR) != 0) {
      for (size_t k = 0; k < run.utf8.size(); ++k) {
        out += run.utf8[k];
        bool last_byte = k + 1 == run.utf8.size() || (static_cast<unsigned char>(run.utf8[k + 1]) & 0xC0) != 0x80;
        if (last_byte) out += "\xCC\x84";  // U+0304 combining macron
      }
    } else {
      out += run.utf8;
    }
    previous = run.style;
  }
  if (terminal && shown != 0) out += "\x1b[0m";
  return out;
}

}  // namespace

ZW_OLI_Line zw_oli_decode_line(std::string_view cp850, unsigned base_style) {
  ZW_OLI_Line line;
  unsigned style = base_style;
  std::string pending;  // code page 850 of the run in progress
  auto flush = [&]() {
    if (pending.empty()) return;
    std::string utf8 = zw_to_utf8(pending);
    pending.clear();
    if (!line.runs.empty() && line.runs.back().style == style) {
      line.runs.back().utf8 += utf8;
    } else {
      line.runs.push_back({utf8, style});
    }
  };
  for (size_t i = 0; i < cp850.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(cp850[i]);
    if (c != kMarkup) {
      // control bytes would reach the terminal as its commands: shown as '?'
      pending += (c < 0x20 && c != '\t') || c == 0x7F ? '?' : static_cast<char>(c);
      continue;
    }
    if (i + 1 >= cp850.size()) break;  // a lone escape at the end
    char code = cp850[++i];
    if (code == '{') {  // a form in braces: {-} is a separator, the others are dropped
      size_t close = cp850.find('}', i + 1);
      if (cp850.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1) == "-")
        line.rule_above = true;
      i = close == std::string_view::npos ? cp850.size() : close;
      continue;
    }
    unsigned next = style;
    switch (code) {
      case 'r': next = base_style; break;
      case 'b':
      case 'H': next = (style & ~(kWeightBits | kShiftBits)) | ZW_OLI_BOLD; break;
      case 'B': next = (style & ~(kWeightBits | kShiftBits)) | ZW_OLI_BOLD | ZW_OLI_LARGE; break;
      case 'S': next = (style & ~(kWeightBits | kShiftBits)) | ZW_OLI_SMALL; break;
      case '\\': next = (style & ~kShiftBits) | ZW_OLI_SUB; break;
      case '/': next = (style & ~kShiftBits) | ZW_OLI_SUP; break;
      case '^': next = (style & ~kShiftBits) | ZW_OLI_BAR; break;
      case '_':
      case 'u': next = style | ZW_OLI_UNDERLINE; break;
      default: break;  // n (aligned columns) and unknown escapes change nothing
    }
    if (next != style) {
      flush();
      style = next;
    }
  }
  flush();
  return line;
}

std::vector<ZW_OLI_Item> zw_parse_oli(const std::vector<std::string>& lines) {
  std::vector<ZW_OLI_Item> items;
  Line_Cursor cursor{lines};
  std::string line;
  std::vector<double> contour_nodes;
  while (cursor.Take(line)) {
    if (!Is_Command(line)) {
      items.push_back({ZW_OLI_TEXT, line, 0, 0.0, 0.0, {}});
      continue;
    }
    std::string command = Trimmed(line);
    std::string argument;
    if (command == "#CONTENTS") {
      if (cursor.Take_Argument(argument)) items.push_back({ZW_OLI_POSITION, argument, 0, 0.0, 0.0, {}});
    } else if (command == "#SHOWTABLE") {
      Read_Table_Head(cursor, items);
    } else if (command == "#SHOWGRAFIC") {
      Read_Graphic(cursor, items);
    } else if (command == "#SHOWXYPLOT") {
      Read_XY_Plot(cursor, items);
    } else if (command == "#LOADNODES") {
      Read_Contour_Nodes(cursor, contour_nodes);
    } else if (command == "#SHOWCON") {
      Read_Contour(cursor, contour_nodes, items);
    } else if (command == "#END_OF_TEXT") {
      items.push_back({ZW_OLI_END_OF_TEXT, "", 0, 0.0, 0.0, {}});
    } else if (command == "#NEWPAGE") {
      items.push_back({ZW_OLI_NEW_PAGE, "", 0, 0.0, 0.0, {}});
    } else if (command == "#LIBMASK" || command == "#SETFLAGS") {
      // the mask file or the flags, and an empty line
      if (cursor.Take_Argument(argument) && cursor.next < lines.size() && lines[cursor.next].empty())
        ++cursor.next;
    } else if (command == "#SETYPOS" || command == "#SETMARGINS") {
      Read_Mask_Position(cursor, command == "#SETMARGINS", items);
    } else {
      Read_Layout_Command(command, items);  // ours; other commands are passed over
    }
  }
  return items;
}

std::vector<ZW_OLI_Line> zw_render_oli_lines(const std::vector<std::string>& lines) {
  std::vector<ZW_OLI_Line> out;
  auto plain = [](const std::string& utf8) { return ZW_OLI_Line{{{utf8, 0}}, false}; };
  auto text = [&](const std::string& cp850, unsigned base) {
    ZW_OLI_Line line = zw_oli_decode_line(cp850, base);
    if (line.rule_above) out.push_back(plain(std::string(kSeparator, '-')));
    out.push_back(std::move(line));
  };
  auto heading = [&](const std::string& cp850) {
    ZW_OLI_Line line = zw_oli_decode_line(Trimmed(cp850), ZW_OLI_BOLD);
    const std::string shown = Line_Text(line, false);
    if (shown.empty()) return;
    const size_t width = Display_Width(shown);
    out.push_back(std::move(line));
    out.push_back(plain(std::string(width > kMaxRule ? kMaxRule : width, '=')));
  };
  for (const ZW_OLI_Item& item : zw_parse_oli(lines)) {
    switch (item.kind) {
      case ZW_OLI_POSITION: text(item.text, ZW_OLI_BOLD); break;
      case ZW_OLI_TITLE:
      case ZW_OLI_HEADING: heading(item.text); break;
      case ZW_OLI_SUBTITLE: text(item.text, ZW_OLI_BOLD); break;
      case ZW_OLI_TEXT: text(item.text, 0); break;
      case ZW_OLI_FRAME:
        for (const std::string& line : item.summary) text(line, 0);
        if (!item.summary.empty()) break;  // a plot: its lines stand for the drawing
        for (const ZW_OLI_Picture& picture : item.drawing.pictures)
          out.push_back(plain("[Bild: " + zw_to_utf8(picture.name) + "]"));
        for (const std::string& drawn : zw_drawing_text_lines(item.drawing)) text(drawn, 0);
        break;
      case ZW_OLI_NEW_PAGE: out.push_back({}); break;
      default: break;  // positions and margins have no meaning in flowing text
    }
  }
  return out;
}

std::vector<std::string> zw_render_oli(const std::vector<std::string>& lines, bool terminal) {
  std::vector<std::string> out;
  for (const ZW_OLI_Line& line : zw_render_oli_lines(lines)) out.push_back(Line_Text(line, terminal));
  return out;
}
