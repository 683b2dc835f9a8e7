// Code page 850 with the output font's glyphs and markup, to UTF-8 and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/zorbwin/text_codec.h"

namespace {

TEST(Text_Codec, ShowsGermanTextGlyphsAndMarkup) {
  struct Case {
    const char* cp850;
    const char* utf8;
  } const cases[] = {
      {"N\x84hte f\x81r Tr\x84ger, Stra\xE1" "e", "Nähte für Träger, Straße"},
      {"N\xCE\\d\xCEr = 120 kN", "N_d = 120 kN"},            // subscript
      {"N/mm\xCE/2\xCEr", "N/mm^2"},                         // superscript
      {"\xCE" "b==> \xCE" "bAusnutzung\xCEr", "==> Ausnutzung"},  // emphasis dropped
      {"\xC0\xCE\\M\xCEr", "γ_M"},                           // glyph bytes of the output font
      {"\xC5 \xA3" "d \xD5 \xCC \xD6 \xF3 \xF2 \x88 \xB2", "λ Δd κ σ τ ≤ ≥ → Σ"},
      // the section signs of the splice parts and the degree sign of the geometry sheets
      {"Sto\xE1profil:  \x91 \x92 U 200", "Stoßprofil:  ⊏ ⊐ U 200"},
      {"\x93 \x93 200x10", "▯ ▯ 200x10"},
      {"0 \xF3 \xBA \xF3 7\xC8", "0 ≤ α ≤ 7°"},
      {"\xCE{-} \xCE" "bSteg", " Steg"},                     // a form in braces
      {"offen\xCE", "offen"},                                // a lone escape at the end
  };
  for (const Case& c : cases) EXPECT_EQ(zw_to_utf8(c.cp850), c.utf8) << c.cp850;
}

// What the programs mean by each byte of the upper half that they write into a list or a dialog
// text: German letters, the symbols of the output font, the frames of names and drawing texts.
struct Meant_Byte {
  unsigned char byte;
  const char* shown;
};
constexpr Meant_Byte kMeant[] = {
    {0x81, "ü"}, {0x84, "ä"}, {0x8E, "Ä"}, {0x94, "ö"}, {0x99, "Ö"}, {0x9A, "Ü"}, {0xE1, "ß"},
    {0xAE, "«"}, {0xAF, "»"},                  // a name or a drawing's text between them
    {0xAB, "½"},                               // the family of half I-sections
    {0xF8, "°"}, {0xFD, "²"},                  // code page 850's own degree and square
    {0xE4, "õ"},                               // cranebeam's "Eine Linienlõnge = 0", as specified
    {0xDF, "▀"},                               // the rule of a message box
    {0x88, "→"}, {0x89, "‰"}, {0x8C, "⌀"},     // arrow, per mille, diameter ("Anker-⌀")
    {0x91, "⊏"}, {0x92, "⊐"}, {0x93, "▯"},     // channel and plate signs of the splice parts
    {0xA3, "Δ"}, {0xA9, "θ"}, {0xB0, "°"},     // ... and the degree after an angle of a list
    {0xB2, "Σ"}, {0xBA, "α"}, {0xBB, "β"}, {0xBD, "δ"}, {0xBE, "ε"}, {0xC0, "γ"}, {0xC1, "η"},
    {0xC5, "λ"}, {0xC6, "μ"}, {0xC7, "ν"}, {0xC8, "°"}, {0xCA, "ϑ"}, {0xCB, "ρ"}, {0xCC, "σ"},
    {0xD0, "ω"}, {0xD1, "ξ"}, {0xD2, "ψ"}, {0xD3, "ζ"}, {0xD5, "κ"}, {0xD6, "τ"}, {0xDA, "φ"},
    {0xF2, "≥"}, {0xF3, "≤"},
    {0xFA, "³"},                               // the unit kN/m³ of the unit weights
};

const Meant_Byte* Meant(unsigned char byte) {
  for (const Meant_Byte& m : kMeant)
    if (m.byte == byte) return &m;
  return nullptr;
}

// Every byte 0x80 to 0xFF goes through the one table to one printable character; the bytes the
// programs write show what they mean; and every byte of every reviewed output list is one of
// those, so that a byte a program starts to write is looked at here before it is printed.
TEST(Text_Codec, EveryByteOfTheOutputFontMapsToItsCharacter) {
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    if (b == 0xCE) continue;  // the markup escape
    const unsigned code_point = zw_glyph_code_point(static_cast<unsigned char>(b));
    EXPECT_GE(code_point, 0xA0u) << std::hex << b;                              // no control
    EXPECT_FALSE(code_point >= 0x300 && code_point < 0x370) << std::hex << b;  // no combining mark
    const Meant_Byte* meant = Meant(static_cast<unsigned char>(b));
    if (meant != nullptr) {
      EXPECT_EQ(zw_to_utf8(std::string(1, static_cast<char>(b))), meant->shown) << std::hex << b;
    }
  }
  int lists = 0;
  std::map<unsigned, std::string> unknown;  // byte -> a list that writes it
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures")) {
    if (entry.path().extension() != ".OLI") continue;
    ++lists;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t i = 0; i < list.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(list[i]);
      if (c == 0xCE) ++i;  // the escape's character is no text
      else if (c >= 0x80 && Meant(c) == nullptr) unknown.emplace(c, entry.path().string());
    }
  }
  EXPECT_GT(lists, 50);
  for (const auto& [byte, list] : unknown) ADD_FAILURE() << "byte 0x" << std::hex << byte << " in " << list;
}

TEST(Text_Codec, TypedTextBecomesCodePage850) {
  EXPECT_EQ(zw_to_cp850("Größe Δd ≤ 2"), "Gr\x94\xE1" "e \xA3" "d \xF3 2");
  // a character of code page 850 stays itself although a glyph byte shows the same symbol
  EXPECT_EQ(zw_to_cp850("7°"), "7\xF8");
  EXPECT_EQ(zw_to_cp850("⊏ ⊐ ▯"), "\x91 \x92 \x93");
  EXPECT_EQ(zw_to_cp850("漢"), "?");           // no code-page-850 character
  EXPECT_EQ(zw_to_cp850("a\xC3"), "a?");       // a cut sequence
  EXPECT_EQ(zw_to_cp850("\xFF" "b"), "?b");    // not UTF-8
  EXPECT_EQ(zw_match_key("  Schrauben  Gr\xC3\xB6\xC3\x9F" "e "), "schrauben größe");
}

}  // namespace
