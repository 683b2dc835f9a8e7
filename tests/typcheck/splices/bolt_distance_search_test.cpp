#include "typcheck/splices/bolt_distance_search.h"

#include <gtest/gtest.h>
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <string>

#include "common/frame/frame_context.h"

namespace {

double Search(int n, double b, const double h[]) {
  double x = -1.0;
  Minimize_Bolt_Distance_Sum(n, b, h, &x);
  return x;
}

struct Single_Bolt_Case {
  double b;
  double expected_x;
};

TEST(BoltDistanceSearch, SingleBoltAtHeightZeroFindsGridPointNearestToOneOverB) {
  const double h0[] = {0.0};
  const Single_Bolt_Case cases[] = {
      {20.0, 0.05},     // 1/b on the grid
      {12.5, 0.08},     // 1/b on the grid
      {30.0, 0.03333},  // 1/b = 0.033333..: the nearer grid point below
      {15.0, 0.06667},  // 1/b = 0.066666..: the nearer grid point above
      {5.0, 0.09999},   // 1/b beyond the range: the last grid point
      {-3.0, 0.0},      // a lever against the pole: nothing improves on x = 0
  };
  for (const Single_Bolt_Case& c : cases)
    EXPECT_NEAR(Search(1, c.b, h0), c.expected_x, 1e-12) << "b = " << c.b;
}

TEST(BoltDistanceSearch, NoBoltsOrNoLeverGiveZero) {
  const double h[] = {4.0, 9.0, 14.0};
  EXPECT_EQ(Search(0, 5.0, h), 0.0);
  EXPECT_EQ(Search(-2, 5.0, h), 0.0);
  EXPECT_EQ(Search(0, 5.0, nullptr), 0.0);
  EXPECT_EQ(Search(3, 5.0, nullptr), 0.0);         // no heights: nothing to search
  EXPECT_EQ(Search(3, 0.0, h), 0.0);               // b = 0: the sum grows from x = 0
  Minimize_Bolt_Distance_Sum(3, 5.0, h, nullptr);  // no place for the result: ignored
}

// At an inner minimum the equal bolt forces at right angles to the rays from the pole are in
// moment balance: sum d_j = sum (1 - b x) / d_j, up to the grid width.
TEST(BoltDistanceSearch, BoltLineResultIsInMomentBalance) {
  struct Line {
    int n;
    double b;
    double h[6];
  };
  const Line lines[] = {
      {2, 5.0, {5.0, 12.0}},
      {3, 5.0, {5.0, 12.0, 19.0}},
      {4, 7.0, {7.0, 15.0, 23.0, 31.0}},
      {6, 6.0, {3.5, 10.5, 17.5, 24.5, 31.5, 38.5}},
  };
  for (const Line& line : lines) {
    const double x = Search(line.n, line.b, line.h);
    ASSERT_GT(x, 0.0);
    ASSERT_LT(x, 0.09999);
    auto imbalance = [&](double xx) {
      double sum_d = 0.0, sum_v = 0.0;
      for (int j = 0; j < line.n; ++j) {
        const double d =
            sqrt((1 - line.b * xx) * (1 - line.b * xx) + line.h[j] * xx * line.h[j] * xx);
        sum_d += d;
        sum_v += (1 - line.b * xx) / d;
      }
      return sum_d - sum_v;
    };
    // The balance changes sign within one grid step around the result.
    EXPECT_LE(imbalance(x - kBoltDistanceSearchStep) * imbalance(x + kBoltDistanceSearchStep), 0.0)
        << "n = " << line.n;
  }
}

class BoltDistanceSearchTrace : public testing::Test {
 protected:
  void SetUp() override {
    saved_trace_ = g_frame.trace;
    saved_file_ = g_frame.running_trace;
    file_ = tmpfile();
    ASSERT_NE(file_, nullptr);
  }
  void TearDown() override {
    g_frame.trace = saved_trace_;
    g_frame.running_trace = saved_file_;
    fclose(file_);
  }
  std::string Written() {
    fflush(file_);
    rewind(file_);
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, file_) != nullptr) text += buffer;
    return text;
  }
  int saved_trace_ = 0;
  FILE* saved_file_ = nullptr;
  FILE* file_ = nullptr;
};

TEST_F(BoltDistanceSearchTrace, WritesOneLineOnlyWithSwitchAndTraceFile) {
  const double h[] = {5.0, 12.0, 19.0};
  g_frame.running_trace = file_;
  g_frame.trace = 0;
  Search(3, 5.0, h);
  EXPECT_EQ(Written(), "");

  g_frame.trace = 1;
  g_frame.running_trace = nullptr;
  const double x_without_file = Search(3, 5.0, h);

  g_frame.running_trace = file_;
  const double x = Search(3, 5.0, h);
  EXPECT_EQ(x, x_without_file);  // tracing does not change the result
  const std::string text = Written();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  char expected_x[32];
  snprintf(expected_x, sizeof expected_x, "x = %10.5f", x);
  EXPECT_NE(text.find(expected_x), std::string::npos) << text;
  EXPECT_NE(text.find("n = 3"), std::string::npos) << text;
}

}  // namespace
