// The fatigue table of the crane runway girder worked by hand from DIN 4132 and statics: the
// limit stresses max sigma and min sigma of the stress cycle (permanent load plus the crane),
// their ratio kappa = min sigma / max sigma and the permissible stresses of the notch classes
// at that kappa, for a girder of two spans.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include "cranebeam/analysis/runway_check.h"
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
struct Fatigue_Case {
  int point;               // result point k = 11 x span + i
  double max_sigma;        // |max sigma|, kN/cm2
  double kappa;            // min sigma / max sigma
  double k3_tension, k3_compression;  // permissible stresses of K3 (kN/cm2)
  double k4_tension, k4_compression;  // of K4
};

TEST(FatigueNormReview, TwoSpanGirderUnderPermanentLoadAndOneWheel) {
  Use_Profile_Records("girder_profiles_fatigue_review", {Rolled_Profile_400()});
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Rolled_Girder("HEB400", {6, 6}, 1, 100, 0, 1.2f);
  r.crane.permanent_load_on = 1;
  r.crane.permanent_load = 3.0f;
  ASSERT_EQ(Check_Record_32(&r), 0);
  r.recalc_needed = 1;
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  const Fatigue_Case cases[] = {
      // the middle support, seen from span 1 (x/L 1.0) and from span 2 (x/L 0.0)
      {10, 2.86572, 0.16334, 22.0652, 24.0, 13.9680, 16.7616},
      {11, 2.86572, 0.16334, 22.0652, 24.0, 13.9680, 16.7616},
      {4, 5.41498, -0.12870, 19.5403, 22.5569, 11.7271, 13.5377},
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
    const bool tension = f.sigma_o[k] > 0;
    EXPECT_NEAR(f.zul_sigma[6][k], tension ? c.k3_tension : c.k3_compression, 2e-3);
    EXPECT_NEAR(f.zul_sigma[7][k], tension ? c.k4_tension : c.k4_compression, 2e-3);
    EXPECT_NEAR(f.zul_sigma[0][k], 24.0, 1e-5);  // W0 of B3 (201.8 N/mm2) reaches the cap
  }
}

}  // namespace
