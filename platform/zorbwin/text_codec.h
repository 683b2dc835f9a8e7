// Conversion between the system's code-page-850 texts and the UTF-8 of the terminal, with the
// glyph bytes of the output font and the two-byte markup escapes (0xCE and one character).
#pragma once

#include <string>
#include <string_view>

// How markup escapes are rendered.
enum ZW_Markup {
  ZW_MARKUP_PLAIN,     // dropped; subscript shown as "_", superscript as "^"
  ZW_MARKUP_TERMINAL,  // as PLAIN, with emphasis as terminal bold/underline
};

// The Unicode code point a byte stands for: the output font's symbol for glyph bytes that are
// known (0xC0 gamma, 0xF3 less-or-equal, 0xC8 degree ...), the code-page-850 character
// otherwise. This is the one glyph table of the layer: screens, text view and printer use it.
unsigned zw_glyph_code_point(unsigned char byte);
// The code-page-850 byte for a code point: the code-page-850 character when that byte shows it
// (a degree sign is 0xF8), else the glyph byte of a known symbol, else the code-page-850
// character that a glyph byte hides, or '?' when there is none.
unsigned char zw_cp850_byte(unsigned code_point);

// Code page 850 (with glyphs and markup) to UTF-8.
std::string zw_to_utf8(std::string_view cp850, ZW_Markup markup = ZW_MARKUP_PLAIN);
// UTF-8 typed by the user to code page 850; invalid sequences become '?'.
std::string zw_to_cp850(std::string_view utf8);
// A label as the stream matches it: shown form, white space folded, ASCII letters lower case.
std::string zw_match_key(std::string_view utf8_label);
