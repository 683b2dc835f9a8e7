// Test support: the texts of a screen snapshot (SVG) with their place, colour and class, the
// lines set in the fixed-pitch font cell by cell, and a folder of stand-in pictures for the
// window layer.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// The horizontal scale a text element is set with to fit its room (its transform
// "matrix(s 0 0 1 tx 0)"); 1 when it stands at its natural width.
inline double Svg_Squeeze(const std::string& tag) {
  const size_t at = tag.find(" transform=\"matrix(");
  return at == std::string::npos ? 1.0 : atof(tag.c_str() + at + 19);
}

// One <text> element of a snapshot: the left end of its baseline, its fill ("#rrggbb"), its
// class (empty when none), its content as written and that content without markup.
struct Svg_Text {
  int y;
  std::string fill, text;
  double x;
  std::string css_class, plain;
};

// The text value of attribute `name` in an element's opening tag; empty without it.
inline std::string Svg_Attribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

// Calls f(opening tag, content) for every <text> element of a snapshot, in the order drawn.
template <typename F>
void For_Each_Svg_Text(const std::string& svg, F f) {
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const std::string element = svg.substr(at, svg.find("</text>", at) - at);
    const size_t open = element.find('>');
    f(element.substr(0, open), element.substr(open + 1));
  }
}

// The texts of a snapshot in the order drawn.
inline std::vector<Svg_Text> Texts_Of(const std::string& svg) {
  std::vector<Svg_Text> texts;
  For_Each_Svg_Text(svg, [&](const std::string& tag, const std::string& content) {
    texts.push_back({static_cast<int>(Svg_Number(tag, "y", 0.0)), Svg_Attribute(tag, "fill"), content,
                     Svg_Number(tag, "x", 0.0), Svg_Attribute(tag, "class"), Svg_Content(content)});
  });
  return texts;
}

// The first text that reads `text`; null when there is none.
inline const Svg_Text* Find_Text(const std::vector<Svg_Text>& texts, const std::string& text) {
  for (const Svg_Text& t : texts)
    if (t.text == text) return &t;
  return nullptr;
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
  For_Each_Svg_Text(svg, [&](const std::string& tag, const std::string& content) {
    if (Svg_Attribute(tag, "font-family").find("Mono") == std::string::npos) return;
    Svg_Fixed_Line line{static_cast<int>(Svg_Number(tag, "y", 0.0)), Svg_Attribute(tag, "class"), {}};
    const double step = pitch * Svg_Number(tag, "font-size", 12.0);
    for (size_t span = content.find("<tspan"); span != std::string::npos; span = content.find("<tspan", span + 1)) {
      const size_t open = content.find('>', span) + 1;
      const std::string span_tag = content.substr(span, open - 1 - span);
      const std::string text = Svg_Content(content.substr(open, content.find("</tspan>", span) - open));
      const double x = Svg_Number(span_tag, "x", 0.0);
      const bool shifted = span_tag.find("baseline-shift") != std::string::npos;
      int k = 0;
      for (size_t b = 0; b < text.size(); ++k) {
        size_t n = 1;
        while (b + n < text.size() && (static_cast<unsigned char>(text[b + n]) & 0xC0) == 0x80) ++n;
        line.cells.push_back({x + k * step, text.substr(b, n), shifted});
        b += n;
      }
    }
    lines.push_back(line);
  });
  return lines;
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
