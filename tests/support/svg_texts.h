// Test support: the texts of a screen snapshot (SVG) with their height and colour, and a folder
// of stand-in pictures for the window layer.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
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

// The text of an SVG element's content with its markup dropped and the entities read.
inline std::string Svg_Content(const std::string& element) {
  std::string out;
  bool in_tag = false;
  for (size_t k = 0; k < element.size(); ++k) {
    const char c = element[k];
    if (c == '<') in_tag = true;
    else if (c == '>') in_tag = false;
    else if (!in_tag) out += c;
  }
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at + 1))
      out.replace(at, strlen(entity), plain);
  return out;
}

// The number value of attribute `name` in an element's opening tag; `otherwise` without it.
inline double Svg_Number(const std::string& tag, const std::string& name, double otherwise) {
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? otherwise : atof(tag.c_str() + at + name.size() + 3);
}

// A text of a snapshot with the left end of its baseline, its class and its content without
// markup.
struct Svg_Placed_Text {
  double x, y;
  std::string css_class, text;
};
inline std::vector<Svg_Placed_Text> Placed_Texts_Of(const std::string& svg) {
  std::vector<Svg_Placed_Text> texts;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t end = svg.find("</text>", at);
    const std::string element = svg.substr(at, end - at);
    const std::string tag = element.substr(0, element.find('>'));
    const size_t css = tag.find("class=\"");
    texts.push_back({Svg_Number(tag, "x", 0.0), Svg_Number(tag, "y", 0.0),
                     css == std::string::npos ? "" : tag.substr(css + 7, tag.find('"', css + 7) - css - 7),
                     Svg_Content(element.substr(element.find('>') + 1))});
  }
  return texts;
}

// A line drawn in the fixed-pitch font: its y, class and characters, each with the x where its
// cell starts (from the x of its span and its place in it, one pitch a character) and whether it
// is set smaller and shifted (a sub- or superscript).
struct Svg_Cell {
  double x;
  std::string utf8;
  bool shifted;
};
struct Svg_Fixed_Line {
  int y;
  std::string css_class;
  std::vector<Svg_Cell> cells;
  std::string Text() const {
    std::string out;
    for (const Svg_Cell& c : cells) out += c.utf8;
    return out;
  }
  // The x of the cell of the character at byte `at` of Text(); -1 when there is none.
  double X_At(size_t at) const {
    size_t bytes = 0;
    for (const Svg_Cell& c : cells) {
      if (bytes == at) return c.x;
      bytes += c.utf8.size();
    }
    return -1.0;
  }
};

// The texts of a snapshot set in the fixed-pitch font ("Mono"), in the order drawn; `pitch` is
// the advance of a character in font sizes.
inline std::vector<Svg_Fixed_Line> Fixed_Pitch_Lines_Of(const std::string& svg, double pitch) {
  std::vector<Svg_Fixed_Line> lines;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t end = svg.find("</text>", at);
    const std::string element = svg.substr(at, end - at);
    const std::string tag = element.substr(0, element.find('>'));
    if (tag.find("Mono") == std::string::npos) continue;
    Svg_Fixed_Line line;
    line.y = static_cast<int>(Svg_Number(tag, "y", 0.0));
    const size_t css = tag.find("class=\"");
    if (css != std::string::npos) line.css_class = tag.substr(css + 7, tag.find('"', css + 7) - css - 7);
    const double step = pitch * Svg_Number(tag, "font-size", 12.0);
    for (size_t span = element.find("<tspan"); span != std::string::npos; span = element.find("<tspan", span + 1)) {
      const std::string span_tag = element.substr(span, element.find('>', span) - span);
      const size_t open = element.find('>', span) + 1;
      const std::string content = Svg_Content(element.substr(open, element.find("</tspan>", span) - open));
      const double x = Svg_Number(span_tag, "x", 0.0);
      const bool shifted = span_tag.find("baseline-shift") != std::string::npos;
      int k = 0;
      for (size_t b = 0; b < content.size(); ++k) {
        size_t n = 1;
        while (b + n < content.size() && (static_cast<unsigned char>(content[b + n]) & 0xC0) == 0x80) ++n;
        line.cells.push_back({x + k * step, content.substr(b, n), shifted});
        b += n;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// The snapshots of a folder (screen_0001.svg ...) in the order written.
inline std::vector<std::string> Snapshots_In(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name).find(".svg") != std::string::npos) names.push_back(entry->d_name);
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> snapshots;
  for (const std::string& name : names) {
    std::ifstream in(folder + "/" + name);
    std::stringstream whole;
    whole << in.rdbuf();
    snapshots.push_back(whole.str());
  }
  return snapshots;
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
