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

// Code-page-850 lines that describe a plot: the x range with the supports ("x von 0.000 bis
// 6.000, 2 Intervalle; Auflager 1 bei 0.00, 2 bei 6.00") and one line per curve ("<label>: min
// -1.000, max 2.000 (Achse -1.100 bis 2.200)").
std::string zw_xy_range_line(const ZW_XY_Plot& plot);
std::string zw_xy_curve_line(const ZW_XY_Curve& curve);

// The plot as a drawing of its own frame in cm: one strip per curve (labels and extremes in the
// label column, the zero line, the minimum and the maximum curve as lines), and the x axis
// below them with the supports and their x values.
ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot);
