// The fatigue table of the crane runway girder worked by hand from DIN 4132 and statics: the
// limit stresses max sigma and min sigma of the stress cycle (permanent load plus the crane),
// their ratio kappa = min sigma / max sigma and the permissible stresses of the notch classes
// at that kappa, for a girder of two spans and for the stress points of one girder point.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <vector>

#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/checks/fatigue.h"
#include "cranebeam/record/crane_record.h"
#include "tests/cranebeam/analysis/crane_test_girders.h"

namespace {

// HEB400 (W_y = 2884 cm3) over two pinned spans of L = 6 m, St37, load group B3, permanent load
// g = 3 kN/m, one wheel R = 100 kN with phi = 1.2, so P = phi R = 120 kN (partial factors 1.0).
// The crane positions of a single wheel are the tenth points and the points eps = 0.001 x 12 m =
// 0.012 m beside them; without a buffer the wheel also stands on the end supports.
//
// Continuous beam of two equal spans, wheel at a = xi L in span 1:
//   M_B = -P L xi (1 - xi^2) / 4;  largest at the positions for xi = 0.598 (3.6 m - eps, and in
//   span 2 its mirror): xi (1 - xi^2) = 0.598 x 0.642396 = 0.384153, M_B = -69.1475 kNm;
//   the wheel on a support gives M_B = 0.
//   Permanent load: M_B = -g L^2 / 8 = -13.5 kNm.
//   At x = 0.4 L = 2.4 m of span 1: g gives 3/8 g L x - g x^2 / 2 = 16.2 - 8.64 = 7.56 kNm; the
//   wheel at x gives P x (L - x) / L + 0.4 M_B(xi = 0.4) = 172.8 - 0.4 x 60.48 = 148.608 kNm,
//   the wheel in span 2 at its worst 0.4 x (-69.1475) = -27.659 kNm.
// Limit stresses at the outer fibres M / W_y, the stress cycle from g + min to g + max:
//   support: max sigma = 8264.75 / 2884 = 2.86572, min sigma = 1350 / 2884 = 0.46810,
//            kappa = 13.5 / 82.6475 = +0.16334 (the crane alone: 2.39763 and 0.0)
//   x/L 0.4: max sigma = 15616.8 / 2884 = 5.41498, min sigma = -2009.9 / 2884 = -0.69691,
//            kappa = -0.12870 (the crane alone: 5.15284 and -0.18612)
// DIN 4132 (the ranges of DIN 15018), T = sigma_D(-1) of the notch class, St37:
//   kappa <= 0: tension 5 T / (3 - 2 kappa), compression 2 T / (1 - kappa);
//   kappa > 0:  sigma_0 / (1 - kappa (1 - sigma_0 / sigma_u)), sigma_0 = 5/3 T (tension, sigma_u =
//               0.75 R_m = 277.5 N/mm2) or 2 T (compression, 0.9 R_m = 333 N/mm2);
//   at most f_y = 240 N/mm2. B3: K3 T = 127.3, K4 T = 76.4 N/mm2.
//   support, kappa 0.16334: K4 127.333 / (1 - 0.16334 x 0.54114) = 139.680 (tension),
//            152.8 / 0.911605 = 167.616 (compression); K3 220.652 (tension), 264.78 -> 240.
//   x/L 0.4, kappa -0.12870: K4 5 x 76.4 / 3.25740 = 117.271 (tension), 2 x 76.4 / 1.12870 =
//            135.377 (compression); K3 195.40 (tension), 225.57 (compression).
// Both flanges carry the same kappa, one in tension: the tension values govern the girder point.
struct Fatigue_Case {
  int point;         // result point k = 11 x span + i
  double max_sigma;  // |max sigma|, kN/cm2
  double kappa;      // min sigma / max sigma
  double k3, k4;     // permissible stresses of K3 and K4 (kN/cm2), tension
};

// The girder above, checked with the partial factor gamma_M of its stress check.
Nachweis_Record_32 Checked_Two_Span_Girder(float gamma_m) {
  Use_Profile_Records("girder_profiles_fatigue_review", {Rolled_Profile_400()});
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Rolled_Girder("HEB400", {6, 6}, 1, 100, 0, 1.2f);
  r.crane.permanent_load_on = 1;
  r.crane.permanent_load = 3.0f;
  r.crane.gamma_m = gamma_m;
  EXPECT_EQ(Check_Record_32(&r), 0);
  r.recalc_needed = 1;
  EXPECT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  return r;
}

TEST(FatigueNormReview, TwoSpanGirderUnderPermanentLoadAndOneWheel) {
  const Nachweis_Record_32 r = Checked_Two_Span_Girder(1.1f);
  const Fatigue_Case cases[] = {
      // the middle support, seen from span 1 (x/L 1.0) and from span 2 (x/L 0.0)
      {10, 2.86572, 0.16334, 22.0652, 13.9680},
      {11, 2.86572, 0.16334, 22.0652, 13.9680},
      {4, 5.41498, -0.12870, 19.5403, 11.7271},
  };
  const Fatigue_Result_32& f = r.results.fatigue;
  for (const Fatigue_Case& c : cases) {
    SCOPED_TRACE(c.point);
    const int k = c.point;
    EXPECT_NEAR(fabs(f.sigma_o[k]), c.max_sigma, 1e-4 * c.max_sigma);
    EXPECT_NEAR(f.kappa_sigma[k], c.kappa, 1e-4);
    // the row "min sigma_u" prints sigma_o x kappa
    EXPECT_NEAR(fabs(f.sigma_o[k] * f.kappa_sigma[k]), fabs(c.kappa) * c.max_sigma, 1e-4);
    EXPECT_NEAR(f.max_sigma[k], c.max_sigma, 1e-4 * c.max_sigma);
    EXPECT_NEAR(f.zul_sigma[6][k], c.k3, 2e-3);
    EXPECT_NEAR(f.zul_sigma[7][k], c.k4, 2e-3);
    EXPECT_NEAR(f.zul_sigma[0][k], 24.0, 1e-5);  // W0 of B3 (201.8 N/mm2) reaches the cap
  }
}

// The permissible stresses belong to the steel of the girder (DIN 4132: St37 or St52), whatever
// the partial factor gamma_M of the stress check: St37 with gamma_M = 0.9 (f_y,k / gamma_M =
// 26.7 kN/cm2) keeps St37's values. The girder above at its middle support, kappa 0.16334:
//   W0 of B3, T = 201.8: 5/3 T = 336.33 > sigma_u = 277.5, so 336.33 / (1 + 0.16334 x 0.21201)
//   = 325.1, capped at f_y = 240 N/mm2 (St52's table would give 252.2 and the cap 360);
//   K4: 139.680 N/mm2 (St52: 127.33 / (1 - 0.16334 (1 - 127.33 / 390)) = 143.07).
TEST(FatigueNormReview, ThePermissibleStressesAreThoseOfTheGirdersSteel) {
  const Nachweis_Record_32 r = Checked_Two_Span_Girder(0.9f);
  const Fatigue_Result_32& f = r.results.fatigue;
  EXPECT_NEAR(f.kappa_sigma[10], 0.16334, 1e-4);
  EXPECT_NEAR(f.zul_sigma[0][10], 24.0, 1e-5);
  EXPECT_NEAR(f.zul_sigma[7][10], 13.9680, 2e-3);
  EXPECT_NEAR(f.zul_tau_member[10], 24.0 / sqrt(3.0), 1e-4);  // f_y / sqrt 3 of St37
}

// The stress points of one girder point against DIN 4132's tension and compression values
// (St37, B3, K4: T = 76.4 N/mm2). The table holds the stress point of the smallest kappa; its
// permissible stresses must cover the tension details of that kappa, whose values lie below
// those of compression: 5 T / (3 - 2 kappa) <= 2 T / (1 - kappa) for kappa <= 0, and 5/6 of them
// for kappa > 0.
//   Bending at kappa 0, top flange -10 (compression, the larger magnitude), bottom flange +9:
//     the bottom flange's 5/3 x 76.4 = 127.33 N/mm2 governs, not 2 x 76.4 = 152.8.
//   Compression at kappa -0.10 (-10 / +1), tension at kappa -0.09 (+9 / -0.81): tension at
//     -0.10 gives 5 x 76.4 / 3.2 = 119.38 N/mm2, the lowest value that covers both (tension at
//     -0.09: 120.13; compression at -0.10: 2 x 76.4 / 1.1 = 138.91).
//   Tension alone at kappa 0.5 (+10 / +5): 127.33 / (1 - 0.5 (1 - 127.33 / 277.5)) = 174.57.
TEST(FatigueNormReview, TheTensionValuesOfTheSmallestKappaCoverTheGirderPoint) {
  struct Point {
    double sigma_o, sigma_u;
  };
  struct Case {
    const char* what;
    std::vector<Point> points;
    double kappa, k4;  // kN/cm2
  } cases[] = {
      {"bending, kappa 0", {{-10, 0}, {9, 0}}, 0.0, 12.733},
      {"compression -0.10, tension -0.09", {{-10, 1}, {9, -0.81}}, -0.10, 11.938},
      {"tension at kappa 0.5", {{10, 5}}, 0.5, 17.457},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
    const int k = 5;
    Start_Fatigue_Point_32(&r, k);
    for (const Point& p : c.points)
      Calc_Fatigue_Point_32(&r, p.sigma_o, 0, p.sigma_u, 0, kFatigueSt37, 2, k);
    EXPECT_NEAR(r.results.fatigue.kappa_sigma[k], c.kappa, 1e-6);
    EXPECT_NEAR(r.results.fatigue.zul_sigma[7][k], c.k4, 1e-3);
  }
}

}  // namespace
