// Where a German word of a caption may be broken at a line end: between its syllables.
//
// A few plain rules find the syllables of most words: one consonant between vowels begins the
// next syllable, of several the last one does (ch, ck, sch, ph, th and qu count as one, and a
// consonant before an r goes along with it: "Geo-me-trie"); two vowels that sound as one (ei, au,
// ie, ...) stay together. The rules cannot see where the words of a compound meet, and a break
// there reads best ("Last-angaben", not "Lastan-gaben"): the captions' long compounds are listed
// with their syllables (-) and joints (|), and so are the few words the rules part wrongly.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

// A letter of code page 850 as a lower-case ASCII letter ('a' for ä, ...), 0 for none.
char Letter(unsigned char c) {
  switch (c) {
    case 0x84: case 0x8E: return 'a';  // ä Ä
    case 0x94: case 0x99: return 'o';  // ö Ö
    case 0x81: case 0x9A: return 'u';  // ü Ü
    case 0xE1: return 's';             // ß
    default: return std::isalpha(c) != 0 ? static_cast<char>(std::tolower(c)) : 0;
  }
}

bool Vowel(char c) { return c != 0 && std::strchr("aeiouy", c) != nullptr; }

// Vowels that stay together in one syllable.
bool One_Sound(char a, char b) {
  static const char* const kPairs[] = {"aa", "ai", "au", "ay", "ee", "ei", "eu", "ey", "ie", "oo", "ou"};
  for (const char* p : kPairs)
    if (p[0] == a && p[1] == b) return true;
  return false;
}

// Compounds of the captions with their syllables (-) and the joints of their words (|), and words
// the rules part wrongly ("Ge-o-"), in the letters of Letter().
const char* const kCompounds[] = {
    "aus|wah-len",
    "be-rech-nungs|op-ti-o-nen",
    "durch|fuh-ren",
    "ein|se-hen",
    "fest|le-gen",
    "geo-me-trie",
    "geo-me-trie|da-ten",
    "last|an-ga-ben",
    "re-chen|lau-fes",
    "schrau-ben|ver-ma-sung",
    "stut-zen|fus",
    "ver-bin-dungs|mit-tel",
};

}  // namespace

std::vector<ZW_Break> zw_syllable_breaks(const std::string& cp850) {
  std::string word;
  for (char c : cp850) {
    const char l = Letter(static_cast<unsigned char>(c));
    if (l == 0) return {};  // not a plain word: no break inside
    word += l;
  }
  std::vector<ZW_Break> breaks;
  for (const char* compound : kCompounds) {
    std::string plain;
    for (const char* p = compound; *p != '\0'; ++p)
      if (*p == '|' || *p == '-') breaks.push_back({plain.size(), *p == '|'});
      else plain += *p;
    if (plain == word) return breaks;
    breaks.clear();
  }
  // the word as units: "sch", "ch", "ck", "ph", "th", "qu" are one consonant
  std::vector<size_t> starts;
  for (size_t i = 0; i < word.size();) {
    starts.push_back(i);
    size_t n = 1;
    if (word.compare(i, 3, "sch") == 0) n = 3;
    else if (word.compare(i, 2, "ch") == 0 || word.compare(i, 2, "ck") == 0 || word.compare(i, 2, "ph") == 0 ||
             word.compare(i, 2, "th") == 0 || word.compare(i, 2, "qu") == 0)
      n = 2;
    i += n;
  }
  const size_t units = starts.size();
  auto vowel = [&](size_t u) { return Vowel(word[starts[u]]) && word.compare(starts[u], 2, "qu") != 0; };
  auto keep = [&](size_t at) {
    if (at >= 2 && word.size() - at >= 2) breaks.push_back({at, false});
  };
  size_t u = 0;
  while (u < units && !vowel(u)) ++u;
  while (u < units) {
    // a run of vowels: two that sound as one stay together, others are parted
    size_t end = u;
    while (end < units && vowel(end)) ++end;
    for (size_t v = u; v + 1 < end; ++v) {
      if (One_Sound(word[starts[v]], word[starts[v + 1]])) ++v;
      if (v + 1 < end) keep(starts[v + 1]);
    }
    // the consonants up to the next vowel: the last begins the next syllable
    size_t next = end;
    while (next < units && !vowel(next)) ++next;
    if (next == units) break;  // the last syllable
    size_t first = next - 1;
    if (first > end && word[starts[first]] == 'r' && starts[first] - starts[first - 1] == 1 &&
        std::strchr("bdfgkpt", word[starts[first - 1]]) != nullptr)
      --first;  // ... with a consonant before its r
    keep(starts[first]);
    u = next;
  }
  return breaks;
}
