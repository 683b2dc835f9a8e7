// Drawing the screen's SVG text with cairo: the one routine behind a window's picture, its
// screenshot tool and the redraw benchmark.
#pragma once

#include <cairo.h>

#include <string>

// Draws the SVG text `svg` onto `cr` over an area of width x height pixels (the SVG's own
// size fills it). Returns 0, or -1 when the text cannot be read as SVG or drawn.
int zw_render_svg(cairo_t* cr, const std::string& svg, int width, int height);
