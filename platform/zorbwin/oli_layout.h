// An output list read into the items of its layout, shared by the text view and the printer.
// The list is code page 850; the runs of a decoded line are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"

// Style bits of a run of text, set by the markup escapes (0xCE and one character).
enum ZW_OLI_Style : unsigned {
  ZW_OLI_BOLD = 1,       // b, H; B with LARGE
  ZW_OLI_LARGE = 2,      // B
  ZW_OLI_SMALL = 4,      // S
  ZW_OLI_SUB = 8,        // backslash
  ZW_OLI_SUP = 16,       // slash
  ZW_OLI_BAR = 32,       // ^: bar over the symbols
  ZW_OLI_UNDERLINE = 64  // _ and u
};

// A run of text in one style. Invariant: utf8 is not empty.
struct ZW_OLI_Run {
  std::string utf8;
  unsigned style;
};

// One text line of the list, decoded. Invariant: neighbouring runs differ in style.
struct ZW_OLI_Line {
  std::vector<ZW_OLI_Run> runs;
  bool rule_above = false;  // the separator form {-} stood in the line
};

// Decodes a code-page-850 text line: glyph bytes as their symbols, escapes as styles. An escape
// r returns to `base_style`; b, B, H and S set the weight and end a subscript or superscript;
// the others add their style to the weight in force. Forms in braces other than {-} are dropped.
ZW_OLI_Line zw_oli_decode_line(std::string_view cp850, unsigned base_style = 0);

// What an item of the list asks the layout to do.
enum ZW_OLI_Kind {
  ZW_OLI_POSITION,    // the position line after "#CONTENTS" (text)
  ZW_OLI_TITLE,       // first title of a graphic block (text)
  ZW_OLI_SUBTITLE,    // second title of a graphic block (text)
  ZW_OLI_HEADING,     // heading of a table block (text)
  ZW_OLI_TEXT,        // a text line (text); mode 1: a line of a graphic block's head, running
                      // text that is wrapped at its words rather than set smaller; mode 2: a
                      // line of a table's column head, which stands again at the top of each
                      // page the table goes on to
  ZW_OLI_FRAME,       // the frame of a graphic block or an XY plot: its drawing (a, b: width,
                      // height in cm)
  ZW_OLI_STORE_Y,     // remember the vertical position in slot `mode`
  ZW_OLI_RESTORE_Y,   // go back to the position of slot `mode`
  ZW_OLI_Y,           // vertical position, a cm: mode 0 from the top, 1 moved by a, 2 at the top
                      // of the last frame, 4 below all
  ZW_OLI_MARGINS,     // mode 1: left edge a cm, right edge b cm from the left edge (0 none)
  ZW_OLI_NEW_PAGE,    // a page break
  ZW_OLI_END_OF_TEXT, // end of a text block
  ZW_OLI_RESERVE      // a cm below the position must be free on the page, else a page break
};

// One item of the layout. Invariant: only the fields of its kind are set (see ZW_OLI_Kind).
struct ZW_OLI_Item {
  ZW_OLI_Kind kind;
  std::string text;  // code page 850
  int mode = 0;
  double a = 0.0;
  double b = 0.0;
  ZW_Drawing drawing;  // of a frame: its window, primitives and pictures
  // of a frame that shows an XY plot: the lines that stand for it in the text view (code page
  // 850); empty for other frames, whose drawing's texts stand there
  std::vector<std::string> summary = {};
};

// Reads the lines of an output list (or of one table block) into layout items. Unknown
// commands and malformed argument lines are passed over; a command never swallows the lines of
// the next command, so a damaged list shows what can be read.
std::vector<ZW_OLI_Item> zw_parse_oli(const std::vector<std::string>& cp850_lines);

// Renders an output list into an A4 PDF file at `pdf_path` (the printer's layout: headings,
// tables, frames with their pictures or placeholders, page breaks, page header with the page
// number). Returns 0; 1 when the file cannot be written, with the reason in `error`.
int zw_print_oli_pdf(const std::vector<std::string>& cp850_lines, const char* list_name,
                     const char* pdf_path, std::string& error);

// The pages of an output list for the screen's viewer: placed and drawn as for the PDF, at
// kZW_Screen_Pixels_Per_Point, each into a PNG file "seite_001.png" ... of `folder`, and an
// index "seiten.txt": a first line "<pages> <width> <height> <used>" (pixels of a page, and how
// far down the last page holds something, a margin below it included), then one line
// "<page> <x> <y> <width> <height> <text>" for every text line placed (pixels from the page's
// top left corner, the text as plain UTF-8). Returns 0; 1 when a file cannot be written, with
// the reason in `error`.
constexpr double kZW_Screen_Pixels_Per_Point = 96.0 / 72.0;
int zw_print_oli_screen_pages(const std::vector<std::string>& cp850_lines, const char* list_name, const char* folder,
                              std::string& error);
