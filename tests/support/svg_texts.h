// Test support: the texts of a screen snapshot (SVG) with their height and colour, and a folder
// of stand-in pictures for the window layer.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// One <text> element of a snapshot: its y, its fill ("#rrggbb") and its content.
struct Svg_Text {
  int y;
  std::string fill, text;
};

// The texts of a snapshot in the order drawn.
inline std::vector<Svg_Text> Texts_Of(const std::string& svg) {
  std::vector<Svg_Text> texts;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t end = svg.find("</text>", at);
    const std::string element = svg.substr(at, end - at);
    Svg_Text t;
    const size_t y = element.find(" y=\"");
    t.y = atoi(element.c_str() + y + 4);
    const size_t fill = element.find("fill=\"");
    t.fill = element.substr(fill + 6, 7);
    t.text = element.substr(element.find('>') + 1);
    texts.push_back(t);
  }
  return texts;
}

// The first text that reads `text`; null when there is none.
inline const Svg_Text* Find_Text(const std::vector<Svg_Text>& texts, const std::string& text) {
  for (const Svg_Text& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// A folder "pictures" in `folder` holding a stand-in file `name` (the layer only needs it to
// exist); returns the folder for ZORBWIN_PICTURES, empty when it could not be made.
inline std::string Stand_In_Pictures(const std::string& folder, const char* name) {
  const std::string pictures = folder + "/pictures";
  mkdir(pictures.c_str(), 0755);
  FILE* file = fopen((pictures + "/" + name).c_str(), "wb");
  EXPECT_NE(file, nullptr) << pictures;
  if (file == nullptr) return "";
  fputs("BM", file);
  fclose(file);
  return pictures;
}
