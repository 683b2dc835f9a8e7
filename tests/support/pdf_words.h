// The words of a printed PDF with their places, as the poppler tools find them.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "tests/support/text_lines.h"

// A word of a page: page from 1, box in points from the page's top left corner.
struct Pdf_Word {
  int page;
  std::string text;
  double x1, y1, x2, y2;
};

// The words of all pages in the order pdftotext reads them; none when the file is no PDF.
inline std::vector<Pdf_Word> Pdf_Words_Of(const std::string& pdf) {
  std::vector<Pdf_Word> words;
  std::string boxes = Command_Output("pdftotext -bbox '" + pdf + "' - 2>&1");
  std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  int page = 0;
  for (std::sregex_iterator m(boxes.begin(), boxes.end(), item), end; m != end; ++m) {
    if ((*m)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, (*m)[5], std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  }
  return words;
}
