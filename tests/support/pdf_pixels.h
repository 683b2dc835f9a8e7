// The pixels of a printed PDF page, as the poppler tools raster it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/text_lines.h"

// A page rastered at `dpi`: width × height pixels of three bytes (red, green, blue), row by row.
struct Page_Pixels {
  int width = 0, height = 0;
  std::string rgb;

  // Whether the pixel (x, y) lies within `tolerance` (each of red, green and blue, 0 to 255) of
  // the colour; false outside the page.
  bool Near(int x, int y, int red, int green, int blue, int tolerance = 40) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const size_t at = 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    auto off = [&](size_t k, int c) { return std::abs(static_cast<unsigned char>(rgb[at + k]) - c) > tolerance; };
    return !off(0, red) && !off(1, green) && !off(2, blue);
  }
};

// Page `page` (from 1) of the PDF rastered at `dpi` into `scratch` (a path without ending);
// empty when it cannot be read.
inline Page_Pixels Pdf_Page_Pixels(const std::string& pdf, int page, int dpi, const std::string& scratch) {
  Page_Pixels image;
  const std::string ppm = scratch + ".ppm";
  Command_Output("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
                 " -singlefile '" + pdf + "' '" + scratch + "'");
  FILE* file = fopen(ppm.c_str(), "rb");
  if (file == nullptr) return image;
  int depth = 0;
  if (fscanf(file, "P6 %d %d %d", &image.width, &image.height, &depth) == 3 && fgetc(file) != EOF) {
    image.rgb.resize(3 * static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    if (fread(image.rgb.data(), 1, image.rgb.size(), file) != image.rgb.size()) image = Page_Pixels();
  } else {
    image = Page_Pixels();
  }
  fclose(file);
  remove(ppm.c_str());
  return image;
}

// The smallest box holding every pixel near the colour: x1, y1, x2, y2 in pixels (x2, y2
// inclusive); false when there is none.
inline bool Colour_Box(const Page_Pixels& image, int red, int green, int blue, int box[4], int tolerance = 12) {
  box[0] = image.width;
  box[1] = image.height;
  box[2] = box[3] = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.Near(x, y, red, green, blue, tolerance)) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
      }
  return box[2] >= 0;
}
