#include "common/steel/fillet_weld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/frame/frame_context.h"

namespace {

std::string Contents(FILE* file) {
  rewind(file);
  std::string text;
  for (int c = fgetc(file); c != EOF; c = fgetc(file)) text += static_cast<char>(c);
  return text;
}

class FilletWeld : public testing::Test {
 protected:
  void SetUp() override { g_frame.trace = 0; }
  void TearDown() override { g_frame.trace = 0; }
};

struct Single_Case {
  const char* what;
  double l, a_start, F_sig, F_tau, f_w, a_limit;
  int n;
  int result;
  double a_w, sigma_w;
};

TEST_F(FilletWeld, SingleWeldSizing) {
  const Single_Case cases[] = {
      {"start thickness suffices", 10, 0.3, 0, 60, 20.7, 1.0, 2, 0, 0.3, 10.0},
      {"start thickness above the limit", 10, 0.3, 0, 60, 20.7, 0.2, 2, 1, 0.3, 10.0},
      {"both forces", 10, 0.3, 300, 400, 20.0, 2.0, 2, 0, 1.3, 500.0 / 26.0},
      {"needs 1.7 cm exactly", 10, 0.3, 0, 680, 20.0, 2.0, 2, 0, 1.7, 20.0},
      {"one weld", 10, 0.3, 0, 340, 20.0, 2.0, 1, 0, 1.7, 20.0},
      {"from a start of 0 (no area at 0)", 10, 0.0, 0, 10, 20.0, 2.0, 1, 0, 0.1, 10.0},
      {"needs 1.7 cm, limit 1.5", 10, 0.3, 0, 680, 20.0, 1.5, 2, 1, 1.7, 20.0},
  };
  for (const Single_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double a_w = -1, sigma_w = -1;
    EXPECT_EQ(Design_Fillet_Weld(c.l, c.a_start, c.F_sig, c.F_tau, c.f_w, c.a_limit, c.n, &a_w,
                                 &sigma_w, nullptr),
              c.result);
    EXPECT_EQ(a_w, c.a_w);  // whole tenths: exactly the decimal value
    EXPECT_NEAR(sigma_w, c.sigma_w, 1e-12);
  }
}

TEST_F(FilletWeld, ThreeCentimetresAreTried) {
  // 1200 kN on two welds of 10 cm need exactly 3.0 cm (20 kN/cm²). Adding tenths in floating
  // point stopped at 2.9 and reported "no thickness suffices" (result 2, a_w 3.0000000000000013).
  double a_w = 0, sigma_w = 0;
  EXPECT_EQ(Design_Fillet_Weld(10, 0.3, 0, 1200, 20.0, 5.0, 2, &a_w, &sigma_w, nullptr),
            kWeldDesigned);
  EXPECT_EQ(a_w, 3.0);
  EXPECT_EQ(sigma_w, 20.0);
}

TEST_F(FilletWeld, NotDesignableEndsOnTheLargestThicknessTried) {
  struct Fail_Case {
    const char* what;
    double l, F_tau, f_w;
    double sigma_w;
  };
  const Fail_Case cases[] = {
      {"3.0 cm is too thin", 10, 1300, 20.0, 1300.0 / 60.0},
      {"no weld length", 0, 10, 20.0, 200.0},  // 10 f_w stands for no area
      {"no weld strength", 10, 10, 0.0, 10.0 / 60.0},
      {"negative weld strength", 10, 0, -5.0, 0.0},
  };
  for (const Fail_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double a_w = 0, sigma_w = 0;
    EXPECT_EQ(Design_Fillet_Weld(c.l, 0.3, 0, c.F_tau, c.f_w, 5.0, 2, &a_w, &sigma_w, nullptr),
              kWeldNotDesignable);
    EXPECT_EQ(a_w, kLargestWeldThickness);
    EXPECT_NEAR(sigma_w, c.sigma_w, 1e-12);
  }
}

TEST_F(FilletWeld, TraceLinesOnlyWithSwitchAndFile) {
  FILE* trace = tmpfile();
  double a_w = 0, sigma_w = 0;
  Design_Fillet_Weld(10, 0.3, 0, 60, 20.7, 1.0, 2, &a_w, &sigma_w, trace);
  EXPECT_EQ(Contents(trace), "");
  g_frame.trace = 1;
  Design_Fillet_Weld(10, 0.3, 0, 60, 20.7, 1.0, 2, &a_w, &sigma_w, trace);
  Design_Fillet_Weld(10, 0.3, 0, 60, 20.7, 1.0, 2, &a_w, &sigma_w, nullptr);
  EXPECT_EQ(Contents(trace),
            " F_sig =     0.00  F_tau =    60.00  l =    10.00\n"
            " fykgs =    20.70  grenz =     1.00\n"
            " Schweissnaht : aw_1 =  0.3 sigw =10.00\n");
  fclose(trace);
}

TEST_F(FilletWeld, SectionGroupModes) {
  double a[3], s[3], T_a, F_b, T_c;
  // mode 0: F = 200, T = 0.5 × 200 × 20 / 10 = 200; welds on 18 cm and 8 cm (c = 2)
  EXPECT_EQ(Design_Fillet_Welds_Section(20, 10, 1.0, 2, 400, 20.0, 0, &a[0], &a[1], &a[2], &s[0],
                                        &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            0);
  EXPECT_EQ(a[0], 0.4);  // sqrt(200² + 200²) / (36 a) <= 20: a >= 0.393
  EXPECT_EQ(a[1], 0.7);  // 200 / (16 a) <= 20: a >= 0.625
  EXPECT_EQ(a[2], 0.3);  // 200 / (36 a): a >= 0.278
  EXPECT_NEAR(s[1], 200 / (16 * 0.7), 1e-12);
  EXPECT_EQ(T_a, 200.0);
  EXPECT_EQ(T_c, 200.0);
  EXPECT_EQ(F_b, 200.0);
  // any other mode: T = 200 × 20 / 10 = 400; weld 2 takes 2T across and F along; no weld 3
  EXPECT_EQ(Design_Fillet_Welds_Section(20, 10, 5.0, 2, 400, 20.0, 1, &a[0], &a[1], &a[2], &s[0],
                                        &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            0);
  EXPECT_EQ(a[0], 0.7);  // sqrt(200² + 400²) / (36 a): a >= 0.621
  EXPECT_EQ(a[1], 2.6);  // sqrt(800² + 200²) / (16 a): a >= 2.577
  EXPECT_EQ(a[2], 0.0);
  EXPECT_EQ(s[2], 0.0);
  EXPECT_EQ(T_a, 400.0);
}

TEST_F(FilletWeld, SectionGroupFailureGivesZeros) {
  double a[3], s[3], T_a, F_b, T_c;
  // t = 0.9: a_limit 0.63; weld 1 fits (0.4 cm), weld 2 needs 0.7 cm: result 1, all zeros
  EXPECT_EQ(Design_Fillet_Welds_Section(20, 10, 0.9, 2, 400, 20.0, 0, &a[0], &a[1], &a[2], &s[0],
                                        &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            1);
  for (double value : {a[0], a[1], a[2], s[0], s[1], s[2], T_a, F_b, T_c}) EXPECT_EQ(value, 0.0);
  // mode 1 with t = 1.0: weld 2 (2.6 cm) is over the limit 0.7
  EXPECT_EQ(Design_Fillet_Welds_Section(20, 10, 1.0, 2, 400, 20.0, 1, &a[0], &a[1], &a[2], &s[0],
                                        &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            1);
  EXPECT_EQ(a[0], 0.0);
  // a force no thickness carries
  EXPECT_EQ(Design_Fillet_Welds_Section(20, 10, 10.0, 2, 40000, 20.0, 0, &a[0], &a[1], &a[2],
                                        &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            2);
  EXPECT_EQ(a[0], 0.0);
}

TEST_F(FilletWeld, CornerGroupTwoPasses) {
  double a[3], s[3], T_a, F_b, T_c;
  // mode 1: h1 = h2: T = F; pass 1 with M = 100 (F = 50), pass 2 with M = 200 (F = 100)
  EXPECT_EQ(Design_Fillet_Welds_Corner(20, 20, 0, 10, 10, 1.0, 0, 200, 100, 20.0, 1, &a[0], &a[1],
                                       &a[2], &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            0);
  EXPECT_EQ(a[0], 0.4);  // sqrt(2) 100 / (20 a) <= 20: a >= 0.354
  EXPECT_EQ(a[1], 0.4);
  EXPECT_EQ(a[2], 0.0);
  EXPECT_EQ(T_a, 100.0);
  EXPECT_EQ(F_b, 100.0);
  EXPECT_EQ(T_c, 100.0);
}

TEST_F(FilletWeld, CornerGroupEqualThicknessReplacesOnlyInMode0) {
  // Both passes need 0.3 cm; the second (larger) moment has the larger stress.
  double a[3], s[3], T_a, F_b, T_c;
  Design_Fillet_Welds_Corner(20, 20, 0, 10, 10, 1.0, 0, 100, 110, 20.0, 0, &a[0], &a[1], &a[2],
                             &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr);
  EXPECT_EQ(a[0], 0.3);
  EXPECT_NEAR(s[1], 55.0 / 6.0, 1e-12);  // F = 55 along weld 2: 55 / (2 × 10 × 0.3)
  EXPECT_EQ(F_b, 55.0);
  Design_Fillet_Welds_Corner(20, 20, 0, 10, 10, 1.0, 0, 100, 110, 20.0, 1, &a[0], &a[1], &a[2],
                             &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr);
  EXPECT_EQ(a[0], 0.3);
  EXPECT_EQ(F_b, 50.0);  // the first pass stays
}

TEST_F(FilletWeld, CornerGroupPassesOnOnlyResult2) {
  double a[3], s[3], T_a, F_b, T_c;
  // a limit of 0.2 makes every weld "over the limit" (1): not passed on
  EXPECT_EQ(Design_Fillet_Welds_Corner(20, 20, 0, 10, 10, 0.2, 0, 100, 200, 20.0, 0, &a[0], &a[1],
                                       &a[2], &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            0);
  EXPECT_EQ(a[0], 0.4);
  // a moment no thickness carries
  EXPECT_EQ(Design_Fillet_Welds_Corner(20, 20, 0, 10, 10, 5.0, 0, 100, 1e5, 20.0, 0, &a[0], &a[1],
                                       &a[2], &s[0], &s[1], &s[2], &T_a, &F_b, &T_c, nullptr),
            2);
}

TEST(CeilToTenth, RoundsUpToTenths) {
  const double cases[][2] = {{0.5, 0.5}, {0.52, 0.6}, {0.3009, 0.3}, {0.31, 0.4},
                             {0.0, 0.0}, {1.0, 1.0},  {2.95, 3.0}};
  for (const auto& c : cases) EXPECT_NEAR(Ceil_To_Tenth(c[0]), c[1], 1e-12) << c[0];
}

}  // namespace
