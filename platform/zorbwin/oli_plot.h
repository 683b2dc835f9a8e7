// The XY plots of the output lists: the lines of a "#SHOWXYPLOT" block read into a plot, which
// the output-list library shows in a sheet, the text view lists in a few lines and the printer
// draws as a framed drawing.
//
// The block after its command line:
//
//   "a b n"              flags; n comment lines follow the title
//   title                one line
//   n comment lines
//   "0 L W H"            the frame: width of the label column, width of the diagram and height
//                        of one curve's strip, cm of the page
//   "m x_first x_last"   m intervals over the x range (the first number may be followed by
//                        others: "21 0 13.500" reads m = 21)
//   m lines "s x1 e x2"  an interval from x1 to x2; s and e the support numbers at its ends,
//                        or -1
//   "0 c"                c curves, each:
//     "a b k"            label flags; k + 1 label lines follow
//     label lines
//     "61 2 lo hi"       the curve's axis
//     "0 0 1", "min: v", "0" and m lines "y1 y2": the minimum curve at the interval ends
//     "0 0 1", "max: v", "0" and m lines "y1 y2": the maximum curve
//
// Texts are code page 850 with markup escapes; a line with more numbers than asked is read.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"

struct ZW_XY_Curve {
  std::vector<std::string> label;   // code page 850 with markup, trimmed
  double lower = 0.0, upper = 0.0;  // the axis
  double min_value = 0.0, max_value = 0.0;
  std::vector<double> min_start, min_end, max_start, max_end;  // per interval
};

// Invariant after a successful read: the four per-interval vectors of the plot and of each of
// its curves have one entry per interval.
struct ZW_XY_Plot {
  std::string title;
  std::vector<std::string> comments;
  double label_cm = 4.0, width_cm = 14.5, curve_cm = 2.8;  // the frame line
  double x_first = 0.0, x_last = 0.0;
  std::vector<int> start_support, end_support;  // support number or -1
  std::vector<double> x_start, x_end;
  std::vector<ZW_XY_Curve> curves;
};

// Reads the block after its "#SHOWXYPLOT" line from `next_line`, which gives one line at a
// time without its line end and false at the end of what may be read. False when the block
// breaks off or a count is negative; what was read stays in `plot`.
bool zw_read_xy_plot(const std::function<bool(std::string&)>& next_line, ZW_XY_Plot& plot);

// Where the extreme of a curve stands: the x of the first point of its maximum (minimum) curve
// that goes furthest, when that point shows the curve's written maximum (minimum); false when
// the curve has no point or its written extreme is none of its points (a curve written as 0).
bool zw_xy_extreme_place(const ZW_XY_Plot& plot, const ZW_XY_Curve& curve, bool maximum, double* x);

// Code-page-850 lines that describe a plot: the x range with the supports ("x von 0.000 bis
// 6.000, 2 Intervalle; Auflager 1 bei 0.00, 2 bei 6.00") and one line per curve ("<label>: min
// -1.000 bei x = 0.00, max 2.000 bei x = 3.00 (Achse -1.100 bis 2.200)"; an extreme without
// its place stands alone).
std::string zw_xy_range_line(const ZW_XY_Plot& plot);
std::string zw_xy_curve_line(const ZW_XY_Plot& plot, const ZW_XY_Curve& curve);

// Where a plot is drawn, in the units of its drawing: cm of the page for the printer, pixels for
// the screen. Invariant: every length is positive.
struct ZW_XY_Frame {
  double label;            // width of the label column
  double width;            // width of the diagram
  double strip;            // height of one curve's strip
  double inset;            // between a strip's edge and its diagram
  double line;             // pitch of the text lines
  bool one_line_extremes;  // an extreme and its place on one line (a wide label column)
  size_t first, count;     // the curves drawn: from the first, at most count
};
// The frame of the printed plot: the frame line's sizes, all curves.
ZW_XY_Frame zw_xy_page_frame(const ZW_XY_Plot& plot);
// The least height of a strip: its text lines (the longest label and the extremes), a line
// apart from its edges.
double zw_xy_least_strip(const ZW_XY_Plot& plot, const ZW_XY_Frame& frame);
// The height of the x axis under the strips.
double zw_xy_axis_height(const ZW_XY_Frame& frame);

// The plot as a drawing of its own frame: one strip per curve, with its labels and its extremes
// and their places in the label column (maximum dark red, minimum dark blue); in the diagram the
// value scale (round values on its left edge), the zero line, the supports as dashed lines, the
// minimum and the maximum curve with a mark at each extreme. Below the strips the x axis with
// the supports, their numbers and x values. Without a frame: the printed one.
ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot);
ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot, const ZW_XY_Frame& frame);
