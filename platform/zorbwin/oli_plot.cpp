// The XY plots of the output lists: read from the lines of a "#SHOWXYPLOT" block, described in
// a few text lines, and turned into a drawing for the printer (oli_plot.h).
#include "platform/zorbwin/oli_plot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

std::string Number(const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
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

constexpr double kAxisStrip = 1.1;  // cm below the curves for the x axis
constexpr double kInset = 0.3;      // cm between a strip's edge and its diagram
constexpr int kPenLines = 3;        // dark grey: strip borders, zero lines, the axis
constexpr int kPenMinimum = 2;      // dark blue
constexpr int kPenMaximum = 5;      // dark red

ZW_Draw_Primitive Line(double x1, double y1, double x2, double y2, int pen, double width_cm) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_LINE;
  p.points = {x1, y1, x2, y2};
  p.style.pen = pen;
  p.style.width_cm = width_cm;
  return p;
}

ZW_Draw_Primitive Text(double x, double y, const std::string& cp850) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_TEXT;
  p.points = {x, y};
  p.text = cp850;
  return p;
}

// A text centred on (x, y) in the size of the "2" texts.
ZW_Draw_Primitive Centred_Text(double x, double y, const std::string& cp850) {
  ZW_Draw_Primitive p;
  p.kind = ZW_DRAW_BOX_TEXT;
  p.points = {x, y, x, y};
  p.text = cp850;
  p.align = 210;
  return p;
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
    supports += " " + std::to_string(number) + " bei " + Number("%.2f", x) + ",";
  });
  if (!supports.empty()) supports.pop_back();
  return supports.empty() ? out : out + "; Auflager" + supports;
}

std::string zw_xy_curve_line(const ZW_XY_Curve& curve) {
  std::string label;
  for (const std::string& part : curve.label) label += (label.empty() ? "" : " ") + part;
  return label + ": min " + Number("%.3f", curve.min_value) + ", max " + Number("%.3f", curve.max_value) +
         " (Achse " + Number("%.3f", curve.lower) + " bis " + Number("%.3f", curve.upper) + ")";
}

ZW_Drawing zw_xy_plot_drawing(const ZW_XY_Plot& plot) {
  ZW_Drawing d;
  const double label = plot.label_cm, strip = plot.curve_cm;
  const double right = label + plot.width_cm;
  const double axis_y = static_cast<double>(plot.curves.size()) * strip;
  d.sized = true;
  d.left = 0.0;
  d.right = right;
  d.top = 0.0;
  d.bottom = axis_y + kAxisStrip;
  d.width_cm = right;
  d.height_cm = d.bottom;
  const double span = plot.x_last - plot.x_first;
  auto to_x = [&](double x) {
    const double share = span > 0.0 ? std::clamp((x - plot.x_first) / span, 0.0, 1.0) : 0.0;
    return label + kInset + share * (plot.width_cm - 2.0 * kInset);
  };
  // 1. one strip per curve: its border, labels and extremes, the zero line and the two curves
  for (size_t c = 0; c < plot.curves.size(); ++c) {
    const ZW_XY_Curve& curve = plot.curves[c];
    const double top = static_cast<double>(c) * strip;
    const double high = top + kInset, low = top + strip - kInset;
    auto to_y = [&](double v) {
      if (!(curve.upper > curve.lower)) return 0.5 * (high + low);
      return low - (std::clamp(v, curve.lower, curve.upper) - curve.lower) / (curve.upper - curve.lower) * (low - high);
    };
    d.primitives.push_back(Line(0.0, top, right, top, kPenLines, 0.01));
    double y = top + 0.45;
    for (const std::string& part : curve.label) {
      d.primitives.push_back(Text(0.15, y, part));
      y += 0.4;
    }
    d.primitives.push_back(Text(0.15, low - 0.4, "max: " + Number("%.3f", curve.max_value)));
    d.primitives.push_back(Text(0.15, low, "min: " + Number("%.3f", curve.min_value)));
    if (curve.lower < 0.0 && curve.upper > 0.0)
      d.primitives.push_back(Line(to_x(plot.x_first), to_y(0.0), to_x(plot.x_last), to_y(0.0), kPenLines, 0.01));
    auto polyline = [&](const std::vector<double>& start, const std::vector<double>& end, int pen) {
      for (size_t k = 0; k < start.size(); ++k) {
        d.primitives.push_back(Line(to_x(plot.x_start[k]), to_y(start[k]), to_x(plot.x_end[k]), to_y(end[k]), pen, 0.03));
        if (k + 1 < start.size())
          d.primitives.push_back(
              Line(to_x(plot.x_end[k]), to_y(end[k]), to_x(plot.x_start[k + 1]), to_y(start[k + 1]), pen, 0.03));
      }
    };
    polyline(curve.min_start, curve.min_end, kPenMinimum);
    polyline(curve.max_start, curve.max_end, kPenMaximum);
  }
  // 2. the x axis with a tick, the number and the x value of every support
  const double line_y = axis_y + 0.5;
  d.primitives.push_back(Line(0.0, axis_y, right, axis_y, kPenLines, 0.01));
  d.primitives.push_back(Line(to_x(plot.x_first), line_y, to_x(plot.x_last), line_y, kPenLines, 0.02));
  d.primitives.push_back(Text(0.15, line_y + 0.35, "x in m"));
  For_Each_Support(plot, [&](int number, double x) {
    d.primitives.push_back(Line(to_x(x), line_y - 0.12, to_x(x), line_y + 0.12, kPenLines, 0.02));
    d.primitives.push_back(Centred_Text(to_x(x), line_y + 0.35, Number("%.2f", x)));
    d.primitives.push_back(Centred_Text(to_x(x), line_y - 0.3, "(" + std::to_string(number) + ")"));
  });
  return d;
}
