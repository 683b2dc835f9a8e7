#include "platform/zorbwin/text_codec.h"

#include <cctype>

namespace {

// Code page 850, bytes 0x80 to 0xFF.
constexpr unsigned kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Symbols of the output font that replace code-page-850 characters. The one table of the layer:
// the screens, the text view and the printer all decode through zw_glyph_code_point.
struct Glyph {
  unsigned char byte;
  unsigned code_point;
};
constexpr Glyph kGlyphs[] = {
    {0x88, 0x2192},  // arrow before a verdict
    {0x89, 0x2030},  // per mille
    {0x8C, 0x2300},  // diameter sign (anchors and their holes)
    {0x91, 0x228F},  // left channel of the two-channel sign "0x91 0x92"
    {0x92, 0x2290},  // right channel of it
    {0x93, 0x25AF},  // plate (a web plate seen end on)
    {0xA3, 0x0394},  // Delta
    {0xA9, 0x03B8},  // theta
    {0xB0, 0x00B0},  // degree sign after an angle of the lists
    {0xB2, 0x03A3},  // summation sign
    {0xBA, 0x03B1},  // alpha
    {0xBB, 0x03B2},  // beta
    {0xBD, 0x03B4},  // delta
    {0xBE, 0x03B5},  // epsilon
    {0xC0, 0x03B3},  // gamma
    {0xC1, 0x03B7},  // eta
    {0xC5, 0x03BB},  // lambda
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xC8, 0x00B0},  // degree sign of the geometry sheets
    {0xCA, 0x03D1},  // theta (angles)
    {0xCB, 0x03C1},  // rho
    {0xCC, 0x03C3},  // sigma
    {0xD0, 0x03C9},  // omega
    {0xD1, 0x03BE},  // xi
    {0xD2, 0x03C8},  // psi
    {0xD3, 0x03B6},  // zeta
    {0xD5, 0x03BA},  // kappa
    {0xD6, 0x03C4},  // tau
    {0xDA, 0x03C6},  // phi
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xFA, 0x00B3},  // raised 3 of the unit kN/m³ (unit weights in the dialogs)
};

constexpr unsigned char kMarkup = 0xCE;

void Append_Utf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

unsigned zw_glyph_code_point(unsigned char byte) {
  for (const Glyph& g : kGlyphs)
    if (g.byte == byte) return g.code_point;
  return byte < 0x80 ? byte : kCp850High[byte - 0x80];
}

unsigned char zw_cp850_byte(unsigned code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  // a character that code page 850 has is stored as itself (a typed degree sign is 0xF8, not
  // the glyph byte 0xC8 of the same symbol)
  for (unsigned i = 0; i < 128; ++i)
    if (kCp850High[i] == code_point && zw_glyph_code_point(static_cast<unsigned char>(0x80 + i)) == code_point)
      return static_cast<unsigned char>(0x80 + i);
  for (const Glyph& g : kGlyphs)
    if (g.code_point == code_point) return g.byte;
  for (unsigned i = 0; i < 128; ++i)
    if (kCp850High[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string zw_to_utf8(std::string_view cp850, ZW_Markup markup) {
  std::string out;
  bool bold = false;
  for (size_t i = 0; i < cp850.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(cp850[i]);
    if (c != kMarkup) {
      Append_Utf8(out, zw_glyph_code_point(c));
      continue;
    }
    if (i + 1 >= cp850.size()) break;
    char code = cp850[++i];
    switch (code) {
      case '\\': out += '_'; break;
      case '/': out += '^'; break;
      case '{':  // a form in braces: skipped up to its closing brace
        while (i + 1 < cp850.size() && cp850[i + 1] != '}') ++i;
        if (i + 1 < cp850.size()) ++i;
        break;
      case 'b': case 'B': case 'H': case '_': case 'u':
        if (markup == ZW_MARKUP_TERMINAL) {
          out += code == '_' || code == 'u' ? "\x1b[4m" : "\x1b[1m";
          bold = true;
        }
        break;
      case 'r':
        if (markup == ZW_MARKUP_TERMINAL && bold) {
          out += "\x1b[0m";
          bold = false;
        }
        break;
      default: break;
    }
  }
  if (bold) out += "\x1b[0m";
  return out;
}

std::string zw_to_cp850(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned cp = '?';
    size_t extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out += '?';
      ++i;
      continue;
    }
    bool valid = true;
    for (size_t k = 1; valid && k <= extra; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
        valid = false;
      } else {
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      }
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += static_cast<char>(zw_cp850_byte(cp));
    i += extra + 1;
  }
  return out;
}

std::string zw_match_key(std::string_view label) {
  std::string out;
  bool space = false;
  for (char ch : label) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c < 0x80 ? static_cast<char>(std::tolower(c)) : ch;
  }
  return out;
}
