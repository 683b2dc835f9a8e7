// The XY plots of the output lists: read from the lines of a "#SHOWXYPLOT" block, described in
// a few text lines, and turned into a drawing for the printer (oli_plot.h).
#include "platform/zorbwin/oli_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/zorbwin/zw_internal.h"

namespace {

// The lines of the block, one at a time.
struct Plot_Lines {
  const std::function<bool(std::string&)>& next_line;
  bool Next(std::string* line) { return next_line(*line); }
  // A line of `count` numbers (more may follow on it).
  bool Numbers(int count, double* values) {
    std::string line;
    if (!Next(&line)) return false;
    const char* p = line.c_str();
    for (int k = 0; k < count; ++k) {
      char* end = nullptr;
      values[k] = strtod(p, &end);
      if (end == p) return false;
      p = end;
    }
    return true;
  }
  // A line "<tag> <number>" ("min: -3.5").
  bool Tagged(const char* tag, double* value) {
    std::string line;
    if (!Next(&line)) return false;
    const size_t at = line.find(tag);
    return at != std::string::npos && sscanf(line.c_str() + at + strlen(tag), "%lf", value) == 1;
  }
};

std::string Trimmed(const std::string& line) {
  const size_t a = line.find_first_not_of(" \r");
  if (a == std::string::npos) return "";
  return line.substr(a, line.find_last_not_of(" \r") - a + 1);
}

// A count of a head line: a whole number of at least 0 and at most `limit`, else -1.
int Count_Of(double value, int limit) {
  return value >= 0.0 && value <= limit ? static_cast<int>(value) : -1;
}

constexpr int kMaxCount = 100000;  // of intervals, curves, comment and label lines

bool Read_Curve_Values(Plot_Lines& in, int intervals, const char* tag, double* value, std::vector<double>* start,
                       std::vector<double>* end) {
  double flags[3];
  double zero;
  if (!in.Numbers(3, flags) || !in.Tagged(tag, value) || !in.Numbers(1, &zero)) return false;
  for (int k = 0; k < intervals; ++k) {
    double v[2];
    if (!in.Numbers(2, v)) return false;
    start->push_back(v[0]);
    end->push_back(v[1]);
  }
  return true;
}

// A number in `format`; a value that rounds to zero from below reads as zero ("0.000", not
// "-0.000"), as it does in the lists.
std::string Number(const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  std::string number = text;
  if (number.size() > 1 && number[0] == '-' && number.find_first_not_of("0.", 1) == std::string::npos) number.erase(0, 1);
  return number;
}

// Calls f(number, x) for every support at an interval end, in order; a support between two spans
// ends one interval and starts the next, and is taken once.
template <typename F>
void For_Each_Support(const ZW_XY_Plot& plot, F f) {
  int last = -1;
  auto visit = [&](int number, double x) {
    if (number < 0 || number == last) return;
    last = number;
    f(number, x);
  };
  for (size_t k = 0; k < plot.x_start.size(); ++k) {
    visit(plot.start_support[k], plot.x_start[k]);
    visit(plot.end_support[k], plot.x_end[k]);
  }
}

// --- the drawing ----------------------------------------------------------------------------

constexpr int kPenLines = 3;        // dark grey: strip borders, zero lines, scales, the axis
constexpr int kPenMinimum = 2;      // dark blue
constexpr int kPenMaximum = 5;      // dark red
constexpr double kHairline = 0.01;  // cm
constexpr double kCurveWidth = 0.03;
constexpr double kTickLines = 0.3;  // a tick, in text lines
constexpr double kAxisLines = 2.75; // the x axis strip, in text lines
constexpr double kMarginLines = 0.375;  // the texts of the label column from its left edge
constexpr double kScaleLines = 1.25;    // the least distance of two values of a scale
constexpr double kExtremeTolerance = 6e-4;  // the extremes are written with three decimals

ZW_Draw_Primitive Line(double x1, double y1, double x2, double y2, int pen, double width_cm) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_LINE;
  p.points = {x1, y1, x2, y2};
  p.style.pen = pen;
  p.style.width_cm = width_cm;
  return p;
}

ZW_Draw_Primitive Text(double x, double y, const std::string& cp850, int pen = 1) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_TEXT;
  p.points = {x, y};
  p.text = cp850;
  p.style.pen = pen;
  return p;
}

// A text at (x, y) in the size of the "2" texts, aligned to the point as `align` says (210
// centred on it, 310 ending at it).
ZW_Draw_Primitive Point_Text(double x, double y, const std::string& cp850, int align) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_BOX_TEXT;
  p.points = {x, y, x, y};
  p.text = cp850;
  p.align = align;
  return p;
}

ZW_Draw_Primitive Marker(double x, double y, int pen) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_SYMBOL;
  p.points = {x, y};
  p.text = "Global_Node_Mask";
  p.style.pen = pen;
  return p;
}

// The decimals that tell the ticks of a scale with this step apart.
int Step_Decimals(double step) {
  return step >= 1.0 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

bool zw_read_xy_plot(const std::function<bool(std::string&)>& next_line, ZW_XY_Plot& plot) {
  Plot_Lines in{next_line};
  std::string line;
  // 1. the head: flags (the third the number of comment lines), title, comments
  double flags[3], frame[4], axis[3];
  if (!in.Numbers(3, flags) || !in.Next(&line)) return false;
  plot.title = Trimmed(line);
  const int comments = Count_Of(flags[2], kMaxCount);
  if (comments < 0) return false;
  for (int k = 0; k < comments; ++k) {
    if (!in.Next(&line)) return false;
    plot.comments.push_back(Trimmed(line));
  }
  // 2. frame, x axis and the intervals
  if (!in.Numbers(4, frame) || !in.Numbers(3, axis)) return false;
  if (frame[1] > 0.0 && frame[2] > 0.0 && frame[3] > 0.0) {
    plot.label_cm = std::min(frame[1], 20.0);
    plot.width_cm = std::min(frame[2], 20.0);
    plot.curve_cm = std::min(frame[3], 20.0);
  }
  const int intervals = Count_Of(axis[0], kMaxCount);
  if (intervals < 0) return false;
  plot.x_first = axis[1];
  plot.x_last = axis[2];
  for (int k = 0; k < intervals; ++k) {
    double v[4];
    if (!in.Numbers(4, v)) return false;
    plot.start_support.push_back(static_cast<int>(v[0]));
    plot.x_start.push_back(v[1]);
    plot.end_support.push_back(static_cast<int>(v[2]));
    plot.x_end.push_back(v[3]);
  }
  // 3. the curves: label lines (the third flag says how many follow the first), the axis, the
  // minimum and the maximum curve
  double count[2];
  if (!in.Numbers(2, count)) return false;
  const int curves = Count_Of(count[1], kMaxCount);
  if (curves < 0) return false;
  for (int c = 0; c < curves; ++c) {
    ZW_XY_Curve curve;
    double label_flags[3], range[4];
    if (!in.Numbers(3, label_flags)) return false;
    const int more = Count_Of(label_flags[2], kMaxCount);
    if (more < 0) return false;
    for (int k = 0; k <= more; ++k) {
      if (!in.Next(&line)) return false;
      curve.label.push_back(Trimmed(line));
    }
    if (!in.Numbers(4, range)) return false;
    curve.lower = range[2];
    curve.upper = range[3];
    if (!Read_Curve_Values(in, intervals, "min:", &curve.min_value, &curve.min_start, &curve.min_end) ||
        !Read_Curve_Values(in, intervals, "max:", &curve.max_value, &curve.max_start, &curve.max_end))
      return false;
    plot.curves.push_back(std::move(curve));
  }
  return true;
}

std::string zw_xy_range_line(const ZW_XY_Plot& plot) {
  std::string out = "x von " + Number("%.3f", plot.x_first) + " bis " + Number("%.3f", plot.x_last) + ", " +
                    std::to_string(plot.x_start.size()) + " Intervalle";
  std::string supports;
  For_Each_Support(plot, [&](int number, double x) {
    supports.append(" ").append(std::to_string(number)).append(" bei ").append(Number("%.2f", x)).append(",");
  });
  if (!supports.empty()) supports.pop_back();
  return supports.empty() ? out : out + "; Auflager" + supports;
}

bool zw_xy_extreme_place(const ZW_XY_Plot& plot, const ZW_XY_Curve& curve, bool maximum, double* x) {
  const std::vector<double>& start = maximum ? curve.max_start : curve.min_start;
  const std::vector<double>& end = maximum ? curve.max_end : curve.min_end;
  const double value = maximum ? curve.max_value : curve.min_value;
  // the point that goes furthest; it is the extreme's place when it shows the written value
  bool found = false;
  double best = 0.0;
  auto visit = [&](double v, double at) {
    if (found && (maximum ? v <= best : v >= best)) return;
    found = true;
    best = v;
    *x = at;
  };
  for (size_t k = 0; k < start.size() && k < plot.x_start.size(); ++k) {
    visit(start[k], plot.x_start[k]);
    visit(end[k], plot.x_end[k]);
  }
  return found && std::fabs(best - value) <= kExtremeTolerance;
}

namespace {

// An extreme's value ("-1.000") and, where it is known, its place ("bei x = 0.00", else empty).
struct Extreme {
  std::string value, place;
  std::string Line() const { return place.empty() ? value : value + " " + place; }
};

Extreme Extreme_Of(const ZW_XY_Plot& plot, const ZW_XY_Curve& curve, bool maximum) {
  Extreme e{Number("%.3f", maximum ? curve.max_value : curve.min_value), ""};
  double x = 0.0;
  if (zw_xy_extreme_place(plot, curve, maximum, &x)) e.place = "bei x = " + Number("%.2f", x);
  return e;
}

}  // namespace

std::string zw_xy_curve_line(const ZW_XY_Plot& plot, const ZW_XY_Curve& curve) {
  std::string label;
  for (const std::string& part : curve.label) label += (label.empty() ? "" : " ") + part;
  return label + ": min " + Extreme_Of(plot, curve, false).Line() + ", max " + Extreme_Of(plot, curve, true).Line() +
         " (Achse " + Number("%.3f", curve.lower) + " bis " + Number("%.3f", curve.upper) + ")";
}

ZW_XY_Frame zw_xy_page_frame(const ZW_XY_Plot& plot) {
  return {plot.label_cm, plot.width_cm, plot.curve_cm, 0.3, 0.4, false, 0, plot.curves.size()};
}

double zw_xy_least_strip(const ZW_XY_Plot& plot, const ZW_XY_Frame& frame) {
  size_t labels = 0;
  for (const ZW_XY_Curve& curve : plot.curves) labels = std::max(labels, curve.label.size());
  return static_cast<double>(labels + (frame.one_line_extremes ? 2 : 4) + 1) * frame.line;
}

double zw_xy_axis_height(const ZW_XY_Frame& frame) { return kAxisLines * frame.line; }

ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot) { return zw_xy_plot_drawing(plot, zw_xy_page_frame(plot)); }

ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot, const ZW_XY_Frame& frame) {
  ZW_Drawing d;
  const size_t first = std::min(frame.first, plot.curves.size());
  const size_t last = first + std::min(frame.count, plot.curves.size() - first);
  const double label = frame.label, strip = frame.strip, inset = frame.inset, line = frame.line;
  const double tick = kTickLines * line, margin = kMarginLines * line;
  const double right = label + frame.width;
  const double axis_y = static_cast<double>(last - first) * strip;
  d.sized = true;
  d.left = 0.0;
  d.right = right;
  d.top = 0.0;
  d.bottom = axis_y + zw_xy_axis_height(frame);
  d.width_cm = right;
  d.height_cm = d.bottom;
  const double span = plot.x_last - plot.x_first;
  auto to_x = [&](double x) {
    const double share = span > 0.0 ? std::clamp((x - plot.x_first) / span, 0.0, 1.0) : 0.0;
    return label + inset + share * (frame.width - 2.0 * inset);
  };
  const double diagram_left = to_x(plot.x_first);
  // 1. one strip per curve: its border, labels and extremes in the label column; the value
  //    scale, the zero line, the supports, the two curves and their extremes in the diagram
  for (size_t c = first; c < last; ++c) {
    const ZW_XY_Curve& curve = plot.curves[c];
    const double top = static_cast<double>(c - first) * strip;
    const double high = top + inset, low = top + strip - inset;
    auto to_y = [&](double v) {
      if (!(curve.upper > curve.lower)) return 0.5 * (high + low);
      return low - (std::clamp(v, curve.lower, curve.upper) - curve.lower) / (curve.upper - curve.lower) * (low - high);
    };
    d.primitives.push_back(Line(0.0, top, right, top, kPenLines, kHairline));
    // the texts of the column a line from its top and its bottom edge
    double y = top + line;
    for (const std::string& part : curve.label) {
      d.primitives.push_back(Text(margin, y, part));
      y += line;
    }
    // the extremes from the bottom of the column up: the minimum, then the maximum
    std::vector<std::pair<std::string, int>> extremes;
    for (bool maximum : {false, true}) {
      const Extreme e = Extreme_Of(plot, curve, maximum);
      const std::string head = maximum ? "max: " : "min: ";
      const int pen = maximum ? kPenMaximum : kPenMinimum;
      if (frame.one_line_extremes || e.place.empty()) {
        extremes.push_back({head + e.Line(), pen});
      } else {
        extremes.push_back({"  " + e.place, pen});
        extremes.push_back({head + e.value, pen});
      }
    }
    y = top + strip - line;
    for (const auto& [text, pen] : extremes) {
      d.primitives.push_back(Text(margin, y, text, pen));
      y -= line;
    }
    if (curve.upper > curve.lower && std::isfinite(curve.upper - curve.lower)) {
      // round values at least a text line and a quarter apart
      const double step = zw_round_step((curve.upper - curve.lower) * kScaleLines * line / std::max(low - high, line));
      const std::string decimals = "%." + std::to_string(Step_Decimals(step)) + "f";
      d.primitives.push_back(Line(diagram_left, high, diagram_left, low, kPenLines, kHairline));
      for (double k = std::ceil(curve.lower / step - 1e-9); k * step <= curve.upper + 1e-9 * step; k += 1.0) {
        const double v = k == 0.0 ? 0.0 : k * step, at = to_y(v);  // 0, not -0
        d.primitives.push_back(Line(diagram_left - tick, at, diagram_left, at, kPenLines, kHairline));
        d.primitives.push_back(Point_Text(diagram_left - 1.5 * tick, at, Number(decimals.c_str(), v), 310));
      }
    }
    if (curve.lower < 0.0 && curve.upper > 0.0)
      d.primitives.push_back(Line(to_x(plot.x_first), to_y(0.0), to_x(plot.x_last), to_y(0.0), kPenLines, kHairline));
    For_Each_Support(plot, [&](int, double x) {
      ZW_Draw_Primitive mark = Line(to_x(x), high, to_x(x), low, kPenLines, kHairline);
      mark.style.dash = {0.1, 0.1};
      d.primitives.push_back(mark);
    });
    auto polyline = [&](const std::vector<double>& start, const std::vector<double>& end, int pen) {
      for (size_t k = 0; k < start.size(); ++k) {
        d.primitives.push_back(
            Line(to_x(plot.x_start[k]), to_y(start[k]), to_x(plot.x_end[k]), to_y(end[k]), pen, kCurveWidth));
        if (k + 1 < start.size())
          d.primitives.push_back(Line(to_x(plot.x_end[k]), to_y(end[k]), to_x(plot.x_start[k + 1]),
                                      to_y(start[k + 1]), pen, kCurveWidth));
      }
    };
    polyline(curve.min_start, curve.min_end, kPenMinimum);
    polyline(curve.max_start, curve.max_end, kPenMaximum);
    for (bool maximum : {false, true}) {
      double x = 0.0;
      if (zw_xy_extreme_place(plot, curve, maximum, &x))
        d.primitives.push_back(Marker(to_x(x), to_y(maximum ? curve.max_value : curve.min_value),
                                      maximum ? kPenMaximum : kPenMinimum));
    }
  }
  // 2. the x axis with a tick, the number and the x value of every support
  const double line_y = axis_y + 1.25 * line;
  d.primitives.push_back(Line(0.0, axis_y, right, axis_y, kPenLines, kHairline));
  d.primitives.push_back(Line(to_x(plot.x_first), line_y, to_x(plot.x_last), line_y, kPenLines, 2 * kHairline));
  d.primitives.push_back(Text(margin, line_y + 0.875 * line, "x in m"));
  For_Each_Support(plot, [&](int number, double x) {
    d.primitives.push_back(Line(to_x(x), line_y - tick, to_x(x), line_y + tick, kPenLines, 2 * kHairline));
    d.primitives.push_back(Point_Text(to_x(x), line_y + 0.875 * line, Number("%.2f", x), 210));
    const std::string label = std::string("(").append(std::to_string(number)).append(")");
    d.primitives.push_back(Point_Text(to_x(x), line_y - 0.75 * line, label, 210));
  });
  return d;
}
