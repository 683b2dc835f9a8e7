// Test support: two output lists compared as the reviewed lists are, texts and the fields of
// their numbers byte for byte, each decimal number within one unit of its last printed digit.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// One piece of a list: a run of text, or a number printed with its leading blanks.
struct List_Piece {
  bool number;
  std::string text;  // the text run; for a number the number as printed
  int width;         // number: blanks before it plus its length
  int decimals;      // number: digits after the point, -1 for an integer
  double value;
};

inline std::vector<List_Piece> Pieces_Of(const std::string& list) {
  std::vector<List_Piece> pieces;
  std::string run;
  size_t i = 0;
  auto digit = [&](size_t k) { return k < list.size() && list[k] >= '0' && list[k] <= '9'; };
  while (i < list.size()) {
    const bool starts = digit(i) || (list[i] == '-' && (digit(i + 1) || (i + 2 < list.size() &&
                                                                         list[i + 1] == '.' && digit(i + 2))));
    // a number stands alone: not glued to a letter before it (names like IPE300 stay text)
    const bool alone = run.empty() || !isalpha(static_cast<unsigned char>(run.back()));
    if (!starts || !alone) {
      run += list[i++];
      continue;
    }
    size_t j = i + 1;
    while (digit(j)) ++j;
    int decimals = -1;
    if (j < list.size() && list[j] == '.') {
      size_t k = j + 1;
      while (digit(k)) ++k;
      decimals = static_cast<int>(k - j - 1);
      j = k;
    }
    int blanks = 0;
    while (!run.empty() && run.back() == ' ') {
      run.pop_back();
      ++blanks;
    }
    pieces.push_back({false, run, 0, 0, 0.0});
    run.clear();
    const std::string number = list.substr(i, j - i);
    pieces.push_back({true, number, blanks + static_cast<int>(number.size()), decimals,
                      std::strtod(number.c_str(), nullptr)});
    i = j;
  }
  pieces.push_back({false, run, 0, 0, 0.0});
  return pieces;
}

// Lists agree when their texts and the fields of their numbers agree byte for byte and each
// printed decimal number lies within one unit of its last digit (a signed zero or a rounding
// in the last place of a value the solver computes to within 1e-15 is no difference).
inline bool Lists_Agree(const std::string& a, const std::string& b, std::string* where) {
  const std::vector<List_Piece> pa = Pieces_Of(a), pb = Pieces_Of(b);
  for (size_t k = 0; k < pa.size() && k < pb.size(); ++k) {
    const List_Piece &x = pa[k], &y = pb[k];
    bool same = x.number == y.number;
    if (same && !x.number) same = x.text == y.text;
    if (same && x.number) {
      // a free "%f" grows by the sign of a negative zero; a fixed field does not
      const bool signs_differ = (x.text[0] == '-') != (y.text[0] == '-');
      same = (x.width == y.width || (signs_differ && std::abs(x.width - y.width) == 1)) &&
             x.decimals == y.decimals;
      if (same && x.decimals < 0) same = x.text == y.text;
      if (same && x.decimals >= 0)
        same = std::fabs(x.value - y.value) <= 1.01 * std::pow(10.0, -x.decimals);
    }
    if (!same) {
      *where = "piece " + std::to_string(k) + ": \"" + x.text + "\" against \"" + y.text + "\"";
      return false;
    }
  }
  if (pa.size() != pb.size()) {
    *where = "the lists differ in length";
    return false;
  }
  return true;
}

// Whether this run writes the lists over their reviewed copies (ZORB_UPDATE_REVIEWED_LISTS=1):
// after an intended change of a list, once, and every changed list then reviewed as
// tests/fixtures/README.md says.
inline bool Updating_Reviewed_Lists() {
  const char* update = getenv("ZORB_UPDATE_REVIEWED_LISTS");
  return update != nullptr && update[0] == '1' && update[1] == '\0';
}

// Writes `text` to `path` whole; false when it cannot.
inline bool Write_Reviewed_Copy(const std::string& path, const std::string& text) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
  return fclose(file) == 0 && written;
}

// Expects `list` to agree with the reviewed list `golden` (named `reviewed`); a differing list is
// left beside the test's temporary files for review.
inline void Expect_Reviewed_List(const std::string& list, const std::string& golden, const char* reviewed) {
  EXPECT_FALSE(golden.empty()) << reviewed;
  std::string where;
  if (Lists_Agree(list, golden, &where)) return;
  const std::string actual = testing::TempDir() + reviewed + ".actual";
  FILE* file = fopen(actual.c_str(), "wb");
  if (file != nullptr) {
    fwrite(list.data(), 1, list.size(), file);
    fclose(file);
  }
  ADD_FAILURE() << "the list differs from the reviewed one at " << where << "; it was written to " << actual;
}

// The same for the reviewed list in the file `path`. While the reviewed lists are updated, a
// differing list is written over that file instead (and the test says so).
inline void Expect_Reviewed_List_File(const std::string& list, const std::string& path, const char* reviewed) {
  FILE* file = fopen(path.c_str(), "rb");
  std::string golden;
  if (file != nullptr) {
    char buffer[8192];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) golden.append(buffer, n);
    fclose(file);
  }
  std::string where;
  if (!golden.empty() && Lists_Agree(list, golden, &where)) return;
  if (Updating_Reviewed_Lists()) {
    EXPECT_TRUE(Write_Reviewed_Copy(path, list)) << path;
    printf("reviewed list written anew: %s\n", path.c_str());
    return;
  }
  Expect_Reviewed_List(list, golden, reviewed);
}
