// Code page 850 with the output font's glyphs and markup, to UTF-8 and back.
#include <gtest/gtest.h>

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
