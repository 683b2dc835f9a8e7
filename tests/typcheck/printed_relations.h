// Test support: the relation signs of an output list read against the numbers printed beside
// them. A line such as "σ = 0.81 < zul σ = 0.81" or "Ausnutzung = 1.00 < 1" states what its own
// digits deny; a list a checking engineer signs has none.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace printed_relations {

// The line without its markup: "╬b", "╬r" and the like go, and so do the sub- and superscripts
// with their contents ("cm╬/2╬r" reads "cm", "σ╬\R,d╬r" reads "σ"), whose digits are no values.
inline std::string Plain(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\xCE') {
      out += line[i];
      continue;
    }
    if (i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '/')) {
      const size_t end = line.find('\xCE', i + 2);
      if (end == std::string::npos) break;
      i = end + 1;  // the closing escape and its letter
    } else {
      ++i;
    }
  }
  return out;
}

inline bool Is_Number_Char(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The number that ends just before `end` (blanks and one unit word may stand between), or
// false.
inline bool Number_Before(const std::string& s, size_t end, double* value) {
  size_t i = end;
  while (i > 0 && s[i - 1] == ' ') --i;
  size_t word = i;
  while (word > 0 && s[word - 1] != ' ' && !Is_Number_Char(s[word - 1])) --word;
  if (word < i) {  // a unit such as "kN/cm" or "mm"
    for (size_t k = word; k < i; ++k)
      if (!((s[k] >= 'a' && s[k] <= 'z') || (s[k] >= 'A' && s[k] <= 'Z') || s[k] == '/')) return false;
    i = word;
    while (i > 0 && s[i - 1] == ' ') --i;
  }
  size_t start = i;
  while (start > 0 && Is_Number_Char(s[start - 1])) --start;
  if (start == i) return false;
  if (start > 0 && s[start - 1] == '-') --start;
  *value = strtod(s.c_str() + start, nullptr);
  return true;
}

// The number right after the sign, or after a label ending in "=" that follows it.
inline bool Number_After(const std::string& s, size_t begin, double* value) {
  size_t i = begin;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && !Is_Number_Char(s[i]) && s[i] != '-') {
    const size_t equals = s.find('=', i);
    if (equals == std::string::npos || equals - i > 24) return false;
    for (size_t k = i; k < equals; ++k)
      if (s[k] == '<' || s[k] == '>' || s[k] == '\xF3' || s[k] == '\xF2') return false;
    i = equals + 1;
    while (i < s.size() && s[i] == ' ') ++i;
  }
  if (i >= s.size() || !(Is_Number_Char(s[i]) || s[i] == '-')) return false;
  *value = strtod(s.c_str() + i, nullptr);
  return true;
}

// Every line of the list whose printed numbers contradict a relation sign between them
// (" < ", " > ", " ≤ ", " ≥ ", blanks on both sides), with the two numbers read.
inline std::vector<std::string> Contradictions(const std::string& list) {
  std::vector<std::string> found;
  size_t from = 0;
  while (from < list.size()) {
    size_t to = list.find('\n', from);
    if (to == std::string::npos) to = list.size();
    const std::string line = Plain(list.substr(from, to - from));
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      const char c = line[i];
      if (line[i - 1] != ' ' || line[i + 1] != ' ') continue;
      if (c != '<' && c != '>' && c != '\xF3' && c != '\xF2') continue;
      double a = 0.0, b = 0.0;
      if (!Number_Before(line, i - 1, &a) || !Number_After(line, i + 1, &b)) continue;
      const bool holds = c == '<' ? a < b : c == '>' ? a > b : c == '\xF3' ? a <= b : a >= b;
      if (!holds) found.push_back(line);
    }
    from = to + 1;
  }
  return found;
}

// A failure of the running test for every contradiction in the list text (named by `list`).
inline void Expect_None(const std::string& text, const std::string& list) {
  ASSERT_FALSE(text.empty()) << list;
  for (const std::string& line : Contradictions(text)) ADD_FAILURE() << list << ": " << line;
}

}  // namespace printed_relations
