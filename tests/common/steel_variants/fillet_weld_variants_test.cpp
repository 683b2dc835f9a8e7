// Fillet-weld design of the bolted-connection programs: the single weld (3.0 cm is tried, the
// warning box when nothing suffices) and the two weld groups with their result and force rules.
#include "common/steel_variants/fillet_weld_variants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/frame/frame_context.h"
#include "tests/support/event_script.h"

namespace {

int Warnings_In(const std::string& screen) {
  int count = 0;
  for (size_t at = screen.find("Achtung, Probleme bei der Schwei"); at != std::string::npos;
       at = screen.find("Achtung, Probleme bei der Schwei", at + 1)) {
    ++count;
  }
  return count;
}

struct Single_Case {
  const char* what;
  double l, F_tau, limit, a_max;
  int result;
  double a_w;
  int warnings;
};

TEST(FilletWeldVariants, SingleWeldFromThreeMillimetres) {
  // two welds of 10 cm from 0.3 cm; σ_w = F_tau / (20 a_w)
  const Single_Case cases[] = {
      {"start thickness suffices", 10, 60, 20.7, 1.0, 0, 0.3, 0},
      {"start thickness above the largest allowed", 10, 60, 20.7, 0.2, 1, 0.3, 0},
      {"needs 1.7 cm exactly", 10, 680, 20.0, 2.0, 0, 1.7, 0},
      // adding 0.1 in floating point stepped from 2.9000000000000012 to 3.0000000000000013
      {"needs 3.0 cm exactly: tried", 10, 1200, 20.0, 5.0, 0, 3.0, 0},
      {"needs 3.0 cm, above the largest allowed", 10, 1200, 20.0, 2.0, 1, 3.0, 0},
      {"needs more than 3.0 cm", 10, 1201, 20.0, 5.0, 2, 3.0, 1},
  };
  for (const Single_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double a_w = -1, sigma_w = -1;
    int result = -1;
    const std::string screen = Screen_Of([&] {
      result = Design_Fillet_Weld_NT16(c.l, 0.3, 0.0, c.F_tau, c.limit, c.a_max, 2, &a_w,
                                       &sigma_w, nullptr);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(a_w, c.a_w);  // whole tenths: exactly the decimal value
    EXPECT_NEAR(sigma_w, c.F_tau / (20.0 * c.a_w), 1e-12);  // the stress of that thickness
    EXPECT_EQ(Warnings_In(screen), c.warnings);
  }
}

TEST(FilletWeldVariants, SingleWeldTraceLines) {
  g_frame.trace = 1;
  FILE* trace = tmpfile();
  ASSERT_NE(trace, nullptr);
  double a_w = 0, sigma_w = 0;
  Design_Fillet_Weld_NT16(10, 0.3, 300, 400, 20.0, 2.0, 2, &a_w, &sigma_w, trace);
  g_frame.trace = 0;
  rewind(trace);
  std::string text;
  for (int c = fgetc(trace); c != EOF; c = fgetc(trace)) text += static_cast<char>(c);
  fclose(trace);
  EXPECT_EQ(text,
            " F_sig =   300.00  F_tau =   400.00  l =    10.00\n"
            " fykgs =    20.00  grenz =     2.00\n"
            " Schweissnaht : aw_1 =  1.3 sigw =19.23\n");
}

struct Group_Outputs {
  double aw[3] = {-1, -1, -1};
  double sigma[3] = {-1, -1, -1};
  double F_x = -1, F_half = -1, F_x2 = -1;
};

TEST(FilletWeldVariants, SectionGroupModeZero) {
  // plate 20 × 30 cm, c 1 cm, F 200 kN: F_half 100, F_x = 200 · 20 / (4 · 30)
  Group_Outputs o;
  EXPECT_EQ(Design_Fillet_Welds_Section_NT16(20, 30, 1.0, 1, 200, 20.0, 0, &o.aw[0], &o.aw[1],
                                             &o.aw[2], &o.sigma[0], &o.sigma[1], &o.sigma[2],
                                             &o.F_x, &o.F_half, &o.F_x2, nullptr),
            0);
  const double F_x = 200.0 * 20.0 / 120.0;
  for (double a : o.aw) EXPECT_EQ(a, 0.3);
  EXPECT_NEAR(o.sigma[0], std::hypot(100.0, F_x) / (2 * 19 * 0.3), 1e-12);
  EXPECT_NEAR(o.sigma[1], 100.0 / (2 * 29 * 0.3), 1e-12);
  EXPECT_NEAR(o.sigma[2], F_x / (2 * 19 * 0.3), 1e-12);
  EXPECT_NEAR(o.F_x, F_x, 1e-12);
  EXPECT_NEAR(o.F_x2, F_x, 1e-12);
  EXPECT_EQ(o.F_half, 100.0);
}

TEST(FilletWeldVariants, SectionGroupStopsAtTheFirstFailingWeld) {
  // plate 20 × 10 cm, c 1, F 200, limit 10: weld 1 needs 0.4 cm, weld 2 0.6 cm
  struct Case {
    const char* what;
    double t, F;
    int result, warnings;
  };
  const Case cases[] = {
      {"weld 2 above 0.7 t = 0.56 cm", 0.8, 200, 1, 0},
      {"weld 1 needs more than 3.0 cm", 0.8, 20000, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Group_Outputs o;
    int result = -1;
    const std::string screen = Screen_Of([&] {
      result = Design_Fillet_Welds_Section_NT16(20, 10, c.t, 1, c.F, 10.0, 0, &o.aw[0], &o.aw[1],
                                                &o.aw[2], &o.sigma[0], &o.sigma[1], &o.sigma[2],
                                                &o.F_x, &o.F_half, &o.F_x2, nullptr);
    });
    EXPECT_EQ(result, c.result);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(o.aw[i], 0.0);
      EXPECT_EQ(o.sigma[i], 0.0);
    }
    EXPECT_EQ(o.F_x, 0.0);
    EXPECT_EQ(o.F_half, 0.0);
    EXPECT_EQ(o.F_x2, 0.0);
    EXPECT_EQ(Warnings_In(screen), c.warnings);
  }
}

// Connection a 20, b 30, c 2, weld lengths 20 and 30 cm less d 1 cm, a_max 1.0, limit 20;
// forces 100 and 400 kN given in either order.
Group_Outputs Two_Forces(int mode, double X1, double X2, int* result, std::string* screen) {
  Group_Outputs o;
  *screen = Screen_Of([&] {
    *result = Design_Fillet_Welds_NT16(20, 30, 2, 20, 30, 1.0, 1, X1, X2, 20.0, mode, &o.aw[0],
                                       &o.aw[1], &o.aw[2], &o.sigma[0], &o.sigma[1], &o.sigma[2],
                                       &o.F_x, &o.F_half, &o.F_x2, nullptr);
  });
  return o;
}

TEST(FilletWeldVariants, TwoForcesModeZeroReplacesEqualThickness) {
  int result = -1;
  std::string screen;
  const Group_Outputs o = Two_Forces(0, 400, 100, &result, &screen);
  // second pass X 400: F_half 200, F_x = 200 · 18 / 30 = 120; welds 0.4, 0.3, 0.3 cm
  EXPECT_EQ(result, 0);
  EXPECT_EQ(o.aw[0], 0.4);
  EXPECT_EQ(o.aw[1], 0.3);
  EXPECT_EQ(o.aw[2], 0.3);
  EXPECT_NEAR(o.sigma[0], std::hypot(200.0, 120.0) / (2 * 19 * 0.4), 1e-12);
  EXPECT_NEAR(o.sigma[1], 200.0 / (2 * 29 * 0.3), 1e-12);  // equal thickness: replaced
  EXPECT_NEAR(o.sigma[2], 120.0 / (2 * 19 * 0.3), 1e-12);
  EXPECT_NEAR(o.F_x, 120.0, 1e-12);
  EXPECT_NEAR(o.F_x2, 120.0, 1e-12);
  EXPECT_EQ(o.F_half, 200.0);
}

TEST(FilletWeldVariants, TwoForcesOtherModeReplacesOnlyThickerWelds) {
  int result = -1;
  std::string screen;
  const Group_Outputs o = Two_Forces(1, 100, 400, &result, &screen);
  // F_x = F_half · 20 / 30; weld 2 takes F_x across; weld 3 is not designed
  const double F_x_lo = 50.0 * 20.0 / 30.0;
  const double F_x_hi = 200.0 * 20.0 / 30.0;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(o.aw[0], 0.4);  // thicker in the second pass: replaced
  EXPECT_NEAR(o.sigma[0], std::hypot(200.0, F_x_hi) / (2 * 19 * 0.4), 1e-12);
  EXPECT_EQ(o.aw[1], 0.3);  // 0.3 both times: the first pass's stress stays
  EXPECT_NEAR(o.sigma[1], std::hypot(50.0, F_x_lo) / (2 * 29 * 0.3), 1e-12);
  EXPECT_EQ(o.aw[2], 0.0);
  EXPECT_EQ(o.sigma[2], 0.0);
  EXPECT_NEAR(o.F_x, F_x_hi, 1e-12);  // a weld was replaced: the second pass's forces
  EXPECT_EQ(o.F_half, 200.0);
}

TEST(FilletWeldVariants, TwoForcesReportTheLastDesignOnly) {
  // X1 -30000 is the smaller value: its pass fails (boxes for welds 1 and 3), the second pass
  // with 100 kN succeeds and is reported; the thinner welds of 100 kN replace nothing.
  int result = -1;
  std::string screen;
  const Group_Outputs o = Two_Forces(0, -30000, 100, &result, &screen);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Warnings_In(screen), 3);  // welds 1, 2 and 3 of the first pass
  EXPECT_EQ(o.aw[0], 3.0);
  EXPECT_EQ(o.F_half, -15000.0);
  EXPECT_NEAR(o.F_x, -15000.0 * 18.0 / 30.0, 1e-9);

  // the other way round the failing pass comes last and its weld 3 is reported
  const Group_Outputs p = Two_Forces(0, 100, 30000, &result, &screen);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(p.aw[0], 3.0);
  EXPECT_EQ(p.F_half, 15000.0);
}

}  // namespace
