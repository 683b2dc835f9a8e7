// Test support: the verdict that closes an output list, read from the PDF that the build tree's
// printer makes of the list (pdftotext, with the page laid out as printed). The printed text is
// UTF-8, and so are the expressions: for test targets compiled as UTF-8 only.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/text_lines.h"

// The text of the pages of a printed list as pdftotext lays it out.
inline std::string Pdf_Layout_Text(const std::string& pdf) {
  return Command_Output("pdftotext -layout '" + pdf + "' - 2>&1");
}

// Prints `list` into `pdf` with the build tree's printer and returns the text of its pages;
// empty when the printer failed.
inline std::string Printed_List_Text(const std::string& list, const std::string& pdf) {
  const std::string command =
      std::string("'") + ZORB_BUILD_DIR + "/tools/oli_printer' '" + list + "' '" + pdf + "' > /dev/null 2>&1";
  if (system(command.c_str()) != 0) return "";
  return Pdf_Layout_Text(pdf);
}

// The printed lines from the last one that states a verdict ("... erfüllt ..."): that line
// first, then every line after it. None when no line states a verdict.
inline std::vector<std::string> Printed_From_Last_Verdict(const std::string& text) {
  const std::vector<std::string> lines = Text_Lines(text);
  for (size_t i = lines.size(); i-- > 0;)
    if (lines[i].find("erfüllt") != std::string::npos) return std::vector<std::string>(lines.begin() + i, lines.end());
  return {};
}

// Expects the printed list to close its checks with the failed verdict: the last line that
// states a verdict matches `verdict` (a regular expression of the failed verdict with its
// value), every expression of `before` matches the text above it, and no line after it names a
// utilisation, a check or a warning (the page footers, the next page's head and the titles of
// a drawing may follow).
inline void Expect_Failed_Verdict_Closes(const std::string& text, const std::string& verdict, const std::string& name,
                                         const std::vector<const char*>& before = {}) {
  const std::vector<std::string> closing = Printed_From_Last_Verdict(text);
  ASSERT_FALSE(closing.empty()) << name << ": no verdict\n" << text;
  EXPECT_TRUE(std::regex_search(closing[0], std::regex(verdict))) << name << ": " << closing[0] << "\n" << text;
  const std::string above = text.substr(0, text.rfind(closing[0]));
  for (const char* line : before)
    EXPECT_TRUE(std::regex_search(above, std::regex(line))) << name << ": " << line << "\n" << text;
  const std::regex check_words("Ausnutzung|Nachweis|Achtung|> *1");
  for (size_t i = 1; i < closing.size(); ++i)
    EXPECT_FALSE(std::regex_search(closing[i], check_words)) << name << ": after the verdict: " << closing[i];
}
