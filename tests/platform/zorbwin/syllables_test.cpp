// The syllables at which a caption's word may be broken, by the layer's rules, against the
// parting a dictionary gives: words the rules part alone, and the listed compounds whose joint
// the rules cannot see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

// The word as the layer gets it (code page 850), parted at its breaks with "-" (a joint "|").
std::string Parted(const std::string& utf8) {
  const std::string word = zw_to_cp850(utf8);
  std::string out;
  size_t from = 0;
  for (const ZW_Break& b : zw_syllable_breaks(word)) {
    out += zw_to_utf8(word.substr(from, b.at - from)) + (b.joint ? "|" : "-");
    from = b.at;
  }
  return out + zw_to_utf8(word.substr(from));
}

TEST(Syllables, WordsArePartedBetweenTheirSyllables) {
  const struct {
    const char* word;
    const char* parted;
  } kCases[] = {
      // one consonant between vowels begins the next syllable, of several the last one
      {"Material", "Ma-te-ri-al"},
      {"Ergebnisse", "Er-geb-nis-se"},
      {"Fundamentes", "Fun-da-men-tes"},
      {"Hilfe", "Hil-fe"},
      // ch, ck and sch are one consonant; a consonant before an r goes along with it
      {"Berechnung", "Be-rech-nung"},
      {"drucken", "dru-cken"},
      {"Geometrie", "Geo-me-trie"},
      {"Flansche", "Flan-sche"},
      // two vowels that sound as one stay together, a third after them is parted
      {"Steuerung", "Steu-e-rung"},
      {"Rechenlaufes", "Re-chen|lau-fes"},
      // compounds whose words meet where the rules would not part them
      {"Lastangaben", "Last|an-ga-ben"},
      {"Berechnungsoptionen", "Be-rech-nungs|op-ti-o-nen"},
      {"Verbindungsmittel", "Ver-bin-dungs|mit-tel"},
      {"Stützenfuß", "Stüt-zen|fuß"},
      // no break leaves a single letter, none parts what is not a plain word
      {"Ende", "En-de"},
      {"Abend", "Abend"},
      {"Th.I.O", "Th.I.O"},
      {"IPE240", "IPE240"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Parted(c.word), c.parted) << c.word;
}

}  // namespace
