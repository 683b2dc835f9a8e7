// β_m and β_M of DIN 18800-2 (El. 314, Table 11) over every sign combination of the end
// moments and the mid-span moment, against values worked out by hand.
#include "common/steel/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The message box of a failed case must neither print nor wait.
const bool kQuietLayer = [] {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  return true;
}();

struct Beta_Case {
  const char* what;
  double M_A, M_m, M_B, eta;
  int load_kind;
  double beta_m, beta_M;
};

// Each sign case with a clear transverse load (M_Q well above 5 % of M_m). With ψ <= 0.77 the
// transverse load sets β_m to 1.0; case 2 has ψ = 1 and blends β_m instead.
// β_M = β_M,ψ + M_Q (β_M,Q − β_M,ψ) / ΔM, β_M,ψ = 1.8 − 0.7 ψ.
TEST(CalcBetaMSignCases, EachOfTheEightCases) {
  const Beta_Case cases[] = {
      // 1 (−,−,−): ψ = 0.5, ΔM = 150, M_Q = 75
      {"case 1", -100, -150, -50, 2.0, 1, 1.0, 1.45 + 75.0 * (1.3 - 1.45) / 150.0},
      // 2 (+,+,+): ψ = 1, β_m = (100 + 100 × 1.1) / 200, ΔM = 200, M_Q = 100
      {"case 2", 100, 200, 100, 2.0, 1, 1.05, 1.1 + 100.0 * (1.3 - 1.1) / 200.0},
      // 3 (−,−,+): ψ = 0.5, ΔM = 140, M_Q = 120, concentrated load
      {"case 3", -80, 60, -40, 2.0, 2, 1.0, 1.45 + 120.0 * (1.4 - 1.45) / 140.0},
      // 4 (+,+,−): ψ = 0.5, ΔM = 125, M_Q = 100
      {"case 4", 50, -25, 100, 2.0, 1, 1.0, 1.45 + 100.0 * (1.3 - 1.45) / 125.0},
      // 5 (−,+,+): ψ = −0.2, ΔM = max(80, 40), M_Q = 20
      {"case 5", -20, 60, 100, 2.0, 1, 1.0, 1.94 + 20.0 * (1.3 - 1.94) / 80.0},
      // 6 (−,+,−): ψ = −0.5, ΔM = max(40, 110), M_Q = 35
      {"case 6", -100, -60, 50, 2.0, 1, 1.0, 2.15 + 35.0 * (1.3 - 2.15) / 110.0},
      // 7 (+,−,+): ψ = −0.5, ΔM = max(80, 70), M_Q = −5
      {"case 7", 100, 20, -50, 2.0, 1, 1.0, 2.15 - 5.0 * (1.3 - 2.15) / 80.0},
      // 8 (+,−,−): ψ = −0.6, ΔM = max(130, 30), M_Q = 50
      {"case 8", 60, -70, -100, 2.0, 1, 1.0, 2.22 + 50.0 * (1.3 - 2.22) / 130.0},
  };
  for (const Beta_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double beta_m = -9, beta_M = -9;
    EXPECT_EQ(Calc_Beta_M(c.M_A, c.M_m, c.M_B, c.eta, c.load_kind, &beta_m, &beta_M), 0);
    EXPECT_NEAR(beta_m, c.beta_m, 1e-12);
    EXPECT_NEAR(beta_M, c.beta_M, 1e-12);
  }
}

// The two special forms: no end moments at all, and a negligible transverse load (M_Q within
// 5 % of M_m), where only ψ counts; plus the replacements of zero moments.
TEST(CalcBetaMSignCases, SpecialCasesAndZeroMoments) {
  const Beta_Case cases[] = {
      {"no end moments, distributed load", 0, 80, 0, 2.0, 1, 1.0, 1.3},
      {"no end moments, concentrated load", 0, -80, 0, 2.0, 3, 1.0, 1.4},
      {"no moments at all", 0, 0, 0, 2.0, 1, 1.0, 1.3},
      // linear moment from -100 to 50: M_m = -25 is the mean, ψ = -0.5 → β_m 0.44 vs 1 − 1/η
      {"linear, beta_m at 0.44", -100, -25, 50, 1.5, 1, 0.44, 2.15},
      {"linear, 1 - 1/eta governs", -100, -25, 50, 4.0, 1, 0.75, 2.15},
      // M_Q = 1 is below 0.05 × 40 = 2: still negligible
      {"within the 5 percent band", 40, 41, 40, 2.0, 1, 1.1, 1.1},
      // one end exactly zero takes 0.001 with the sign of the other: ψ = 1e-5 either way
      {"zero end, other positive", 100, 50, 0, 2.0, 1, 0.66 + 0.44e-5, 1.8 - 0.7e-5},
      {"zero end, other negative", 0, -50, -100, 2.0, 1, 0.66 + 0.44e-5, 1.8 - 0.7e-5},
  };
  for (const Beta_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double beta_m = -9, beta_M = -9;
    EXPECT_EQ(Calc_Beta_M(c.M_A, c.M_m, c.M_B, c.eta, c.load_kind, &beta_m, &beta_M), 0);
    EXPECT_NEAR(beta_m, c.beta_m, 1e-12);
    EXPECT_NEAR(beta_M, c.beta_M, 1e-12);
  }
}

// A moment that is not a number fits no sign case: the check reports it instead of going on
// with a made-up coefficient.
TEST(CalcBetaMSignCases, NotANumberInAnyPlaceIsReported) {
  for (int place = 0; place < 3; ++place) {
    SCOPED_TRACE(place);
    double M[3] = {100, 30, -40};
    M[place] = NAN;
    double beta_m = -9, beta_M = 0;
    EXPECT_EQ(Calc_Beta_M(M[0], M[1], M[2], 2.0, 1, &beta_m, &beta_M), 1);
    EXPECT_EQ(beta_M, -1.0);
  }
}

}  // namespace
