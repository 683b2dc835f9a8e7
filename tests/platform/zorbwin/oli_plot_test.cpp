// The drawing of an XY plot: the places of the extremes and the value scale of each strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_plot.h"

namespace {

// A plot over two intervals 0 - 3 - 6 m with one curve whose minimum and maximum curves hold the
// given values at the three points.
ZW_XY_Plot Plot_Of(const std::vector<double>& minimum, const std::vector<double>& maximum, double min_value,
                   double max_value, double lower, double upper) {
  ZW_XY_Plot plot;
  plot.x_first = 0.0;
  plot.x_last = 6.0;
  plot.x_start = {0.0, 3.0};
  plot.x_end = {3.0, 6.0};
  plot.start_support = {1, -1};
  plot.end_support = {-1, 2};
  ZW_XY_Curve curve;
  curve.label = {"extr. V", "in kN"};
  curve.lower = lower;
  curve.upper = upper;
  curve.min_value = min_value;
  curve.max_value = max_value;
  curve.min_start = {minimum[0], minimum[1]};
  curve.min_end = {minimum[1], minimum[2]};
  curve.max_start = {maximum[0], maximum[1]};
  curve.max_end = {maximum[1], maximum[2]};
  plot.curves.push_back(curve);
  return plot;
}

std::vector<std::string> Texts_With_Align(const ZW_Drawing& d, int align) {
  std::vector<std::string> texts;
  for (const ZW_Draw_Primitive& p : d.primitives)
    if (p.kind == ZW_DRAW_BOX_TEXT && p.align == align) texts.push_back(p.text);
  return texts;
}

// An extreme stands at the first point that reaches it; a curve whose written extremes are none
// of its points (a stress curve written as 0 for both) shows its values without a place and no
// mark; the places reach the text view's line and the label column.
TEST(XY_Plot_Drawing, ExtremesStandAtTheFirstPointThatReachesThem) {
  struct Case {
    std::vector<double> minimum, maximum;
    double min_value, max_value;
    const char* line;
    size_t marks;
  };
  const Case cases[] = {
      {{-1.0, -2.0, -2.0}, {1.0, 4.0, 4.0}, -2.0, 4.0, "V: min -2.000 bei x = 3.00, max 4.000 bei x = 3.00", 2},
      {{-1.0, -0.5, 0.0}, {0.5, 0.7, 2.0}, -1.0, 2.0, "V: min -1.000 bei x = 0.00, max 2.000 bei x = 6.00", 2},
      {{1.0, 1.5, 1.0}, {1.0, 1.5, 1.0}, 0.0, 0.0, "V: min 0.000, max 0.000", 0},
      {{-1.0, -0.5, 0.0}, {0.5, 0.7, 0.9}, -1.0, 0.9004, "V: min -1.000 bei x = 0.00, max 0.900 bei x = 6.00", 2},
      // an extreme that rounds to zero from below reads as zero, not "-0.000"
      {{-0.0002, -0.0001, 0.0}, {0.5, 0.7, 0.9}, -0.0002, 0.9, "V: min 0.000 bei x = 0.00, max 0.900 bei x = 6.00", 2},
  };
  for (const Case& c : cases) {
    ZW_XY_Plot plot = Plot_Of(c.minimum, c.maximum, c.min_value, c.max_value, -3.0, 5.0);
    plot.curves[0].label = {"V"};
    EXPECT_EQ(zw_xy_curve_line(plot, plot.curves[0]).substr(0, std::string(c.line).size()), c.line);
    const ZW_Drawing d = zw_xy_plot_drawing(plot);
    size_t marks = 0;
    std::vector<std::string> texts;
    for (const ZW_Draw_Primitive& p : d.primitives) {
      if (p.kind == ZW_DRAW_SYMBOL) ++marks;
      if (p.kind == ZW_DRAW_TEXT) texts.push_back(p.text);
    }
    EXPECT_EQ(marks, c.marks) << c.line;
    for (const std::string& text : texts) EXPECT_EQ(text.find("-0.000"), std::string::npos) << text;
    // on the page the place stands on a line of its own under the value
    const std::string line = c.line;
    const bool placed = line.find(" bei ") != std::string::npos;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "  bei x = 3.00") +
                  std::count(texts.begin(), texts.end(), "  bei x = 0.00") +
                  std::count(texts.begin(), texts.end(), "  bei x = 6.00"),
              placed ? 2 : 0)
        << c.line;
  }
  // a label column wide enough takes the value and its place on one line
  ZW_XY_Plot plot = Plot_Of({-1.0, -2.0, -2.0}, {1.0, 4.0, 4.0}, -2.0, 4.0, -3.0, 5.0);
  const ZW_Drawing wide = zw_xy_plot_drawing(plot, {230, 700, 80, 6, 12, true, 0, 1});
  int found = 0;
  for (const ZW_Draw_Primitive& p : wide.primitives)
    if (p.kind == ZW_DRAW_TEXT && (p.text == "max: 4.000 bei x = 3.00" || p.text == "min: -2.000 bei x = 3.00")) ++found;
  EXPECT_EQ(found, 2);
}

// The scale of a strip: round values one to five apart by the height of the strip, all within
// the curve's axis, 0 written without a sign, the larger value higher, on the left edge of the
// diagram.
TEST(XY_Plot_Drawing, ScaleShowsRoundValuesOfTheAxis) {
  struct Case {
    double lower, upper;
    std::vector<std::string> values;  // from the bottom up
  };
  const Case cases[] = {
      {-1.1, 2.2, {"-1", "0", "1", "2"}},
      {-177.316, 215.566, {"-100", "0", "100", "200"}},
      {-0.01, 0.95, {"0.0", "0.5"}},
      {-7.631, 7.631, {"-5", "0", "5"}},
      {-0.542, 2.270, {"0", "1", "2"}},
      {-0.0081, -0.0012, {"-0.008", "-0.006", "-0.004", "-0.002"}},
  };
  for (const Case& c : cases) {
    const ZW_XY_Plot plot = Plot_Of({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, 0.0, c.lower, c.upper);
    const ZW_Drawing d = zw_xy_plot_drawing(plot);
    EXPECT_EQ(Texts_With_Align(d, 310), c.values) << c.lower << " " << c.upper;
    double previous_y = 1e9;
    for (const ZW_Draw_Primitive& p : d.primitives) {
      if (p.kind != ZW_DRAW_BOX_TEXT || p.align != 310) continue;
      EXPECT_LT(p.points[1], previous_y) << p.text;  // bottom up
      previous_y = p.points[1];
      EXPECT_GE(p.points[1], 0.3 - 1e-9);  // within the diagram of the 2.8 cm strip
      EXPECT_LE(p.points[1], 2.5 + 1e-9);
      EXPECT_LT(p.points[0], plot.label_cm + 0.3);  // left of the diagram
      EXPECT_GT(p.points[0], plot.label_cm - 0.3);
    }
  }
  // no axis, no scale
  const ZW_XY_Plot flat = Plot_Of({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, 0.0, 1.0, 1.0);
  EXPECT_TRUE(Texts_With_Align(zw_xy_plot_drawing(flat), 310).empty());
}

// The frame's choice of curves: from the first, at most count, the strips one under the other
// and the x axis under the last.
TEST(XY_Plot_Drawing, FrameDrawsTheCurvesItChooses) {
  ZW_XY_Plot plot = Plot_Of({-1.0, -2.0, -2.0}, {1.0, 4.0, 4.0}, -2.0, 4.0, -3.0, 5.0);
  plot.curves.push_back(plot.curves[0]);
  plot.curves.push_back(plot.curves[0]);
  plot.curves[2].label = {"extr. T"};
  const ZW_Drawing all = zw_xy_plot_drawing(plot);
  EXPECT_NEAR(all.height_cm, 3 * 2.8 + 1.1, 1e-9);
  const ZW_Drawing last = zw_xy_plot_drawing(plot, {230, 700, 80, 6, 12, true, 2, 5});
  EXPECT_NEAR(last.bottom, 80 + 33, 1e-9);
  std::vector<std::string> labels;
  for (const ZW_Draw_Primitive& p : last.primitives)
    if (p.kind == ZW_DRAW_TEXT && p.text.rfind("extr.", 0) == 0) labels.push_back(p.text);
  EXPECT_EQ(labels, std::vector<std::string>{"extr. T"});
  EXPECT_EQ(Texts_With_Align(last, 210), (std::vector<std::string>{"0.00", "(1)", "6.00", "(2)"}));
}

}  // namespace
