// b/t check of the bolted-connection programs: limits of pure compression, the plastic rule
// for internal plates, sections without compression, the tube's limits and the unguarded
// divisors A and σ_max.
#include "common/steel_variants/plate_slenderness_variant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Section_Result {
  double bt[3] = {-1, -1, -1};
  double lim[3] = {2000, 2000, 2000};
};

// An I section 30 × 20 cm, flanges 1.5, web 1.0, r 1.2 cm; W_y1 = W_y2 = 600, W_z = 100 cm³,
// A 100 cm²; S235 (240 N/mm²), γ_M 1.1.
Section_Result Check(int type, double N, double M_y, double M_z, int procedure, double A = 100,
                     double r = 1.2, double b1 = 20, double t1 = 1.5) {
  Section_Result s;
  Check_Section_Width_Thickness_NT16(type, 240, 1.1, r, b1, t1, 20, 1.5, 30, 1.0, N, M_y, M_z, A,
                                     600, 100, 600, 12345, &s.bt[0], &s.bt[1], &s.bt[2],
                                     &s.lim[0], &s.lim[1], &s.lim[2], procedure);
  return s;
}

TEST(PlateSlendernessNT16, ISectionUnderPureCompression) {
  // N −1000 kN on 100 cm²: σ = 100 N/mm² at every edge, ψ = 1
  const Section_Result s = Check(kShapeI, -1000, 0, 0, kElasticElastic);
  const double e = std::sqrt(240.0 / (100.0 * 1.1));
  const double web = 27.1 * (1 - 0.278 - 0.025) * std::sqrt(8.2 / 2.05) * e;
  EXPECT_NEAR(web, 37.8 * e, 0.05 * e);  // 37.78
  EXPECT_NEAR(s.lim[1], web, 1e-9);
  const double outstand = 19.7 * std::sqrt(0.578 / 1.34) * e;  // k = 0.431
  EXPECT_NEAR(std::pow(s.lim[0] / (19.7 * e), 2), 0.43, 0.002);
  EXPECT_NEAR(s.lim[0], outstand, 1e-9);
  EXPECT_NEAR(s.lim[2], outstand, 1e-9);
  // actual b/t with r 1.2 cm
  EXPECT_NEAR(s.bt[0], (20 - 1.0 - 2.4) / 3.0, 1e-12);
  EXPECT_NEAR(s.bt[1], (30 - 2.4) / 1.0, 1e-12);
  EXPECT_NEAR(s.bt[2], (20 - 1.0 - 2.4) / 3.0, 1e-12);
}

TEST(PlateSlendernessNT16, RadiusAtLeastHalfTheWeb) {
  const Section_Result s = Check(kShapeI, -1000, 0, 0, kElasticElastic, 100, 0.2);
  EXPECT_NEAR(s.bt[1], (30 - 1.0) / 1.0, 1e-12);  // r = t_w / 2 = 0.5
}

TEST(PlateSlendernessNT16, TensionKeepsTheLimitsAtAThousand) {
  // N +1000 kN: every edge in tension; the caller's 2000 falls to 1000
  for (int type : {kShapeI, kShapeT, kShapeChannel, kShapeAngle, kShapeRectangularHollow, 5}) {
    SCOPED_TRACE(type);
    const Section_Result s = Check(type, 1000, 0, 0, kElasticElastic);
    for (double lim : s.lim) EXPECT_EQ(lim, 1000.0);
  }
  // a caller's smaller limit stays
  double bt1, bt2, bt3;
  double lim1 = 500, lim2 = 800, lim3 = 1000;
  Check_Section_Width_Thickness_NT16(kShapeI, 240, 1.1, 1.2, 20, 1.5, 20, 1.5, 30, 1.0, 1000, 0,
                                     0, 100, 600, 100, 600, 0, &bt1, &bt2, &bt3, &lim1, &lim2,
                                     &lim3, kElasticElastic);
  EXPECT_EQ(lim1, 500.0);
  EXPECT_EQ(lim2, 800.0);
  EXPECT_EQ(lim3, 1000.0);
}

struct Plate_Case {
  const char* what;
  int type, procedure;
  double sigma1, sigma2;  // kN/cm²
  double limit;           // 1000: unchanged
};

TEST(PlateSlendernessNT16, PlateLimits) {
  const double e = std::sqrt(240.0 / 240.0);
  const Plate_Case cases[] = {
      {"elastic, 0.1 N/mm² compression: none", kPlateInternal, kElasticElastic, -0.01, 5, 1000},
      {"plastic, 0.1 N/mm² compression: computed", kPlateFreeEdgeAtPoint1, kElasticPlastic, -0.01,
       5, 11 * e},
      {"plastic outstand", kPlateFreeEdgeAtPoint2, kPlasticPlastic, -10, -10, 9 * e},
      {"internal, both compressed", kPlateInternal, kElasticPlastic, -10, -5, 37 * e},
      // opposite edge stresses of equal size: ψ = −1 and α = 1
      {"internal, bending", kPlateInternal, kElasticPlastic, -10, 10, 37 * e},
      {"internal, bending, plastic-plastic", kPlateInternal, kPlasticPlastic, 10, -10, 32 * e},
      {"internal, psi = -0.5: alpha = 0.5", kPlateInternal, kElasticPlastic, -10, 5, 74 * e},
      {"internal, psi = -0.25: alpha = 0.25", kPlateInternal, kElasticPlastic, 2.5, -10, 148 * e},
      {"internal, one edge at 0: alpha = 0.5", kPlateInternal, kElasticPlastic, 0, -10, 74 * e},
      {"internal, compression below 1 N/mm²: psi = 0, alpha = 0", kPlateInternal, kElasticPlastic,
       -0.05, 5, 1000},
      {"tension throughout", kPlateInternal, kPlasticPlastic, 1, 2, 1000},
      // elastic internal plate, ψ = −1: 27.1 sqrt(7.81 + 6.29 + 9.78) sqrt(240 / (100 · 1.1))
      {"elastic internal, bending", kPlateInternal, kElasticElastic, -10, 10,
       27.1 * std::sqrt(23.88) * std::sqrt(240.0 / 110.0)},
      // outstand, free edge more compressed (edge 1 of type 0), ψ = 0.5: k = 0.57 − 0.105 + 0.0175
      {"elastic outstand, free edge governs", kPlateFreeEdgeAtPoint1, kElasticElastic, -10, -5,
       19.7 * std::sqrt(0.4825) * std::sqrt(240.0 / 110.0)},
      // supported edge governs, ψ = −1: k = 1.7 + 5 + 17.1
      {"elastic outstand, supported edge governs", kPlateFreeEdgeAtPoint1, kElasticElastic, 10,
       -10, 19.7 * std::sqrt(23.8) * std::sqrt(240.0 / 110.0)},
  };
  for (const Plate_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double limit = 1000;
    Calc_Plate_Slenderness_Limit_NT16(c.type, 240, c.sigma1, c.sigma2, 1.1, &limit, c.procedure);
    EXPECT_NEAR(limit, c.limit, 1e-9);
  }
}

TEST(PlateSlendernessNT16, RoundTube) {
  // d 20, t 0.5 cm: b/t 40; W_y1 600 cm³
  const double fy_d = 24.0 / 1.1;
  // above the design yield stress: 1680 / (σ_max γ_M)
  const Section_Result high = Check(kShapeCircularHollow, -2500, 0, 0, kElasticElastic, 100, 1.2,
                                    20, 0.5);
  EXPECT_NEAR(high.bt[0], 40.0, 1e-12);
  EXPECT_GT(25.0, fy_d);
  EXPECT_NEAR(high.lim[0], 1680.0 / (25.0 * 1.1), 1e-9);
  // below it: σ_N −10, σ_M = sqrt(3000² + 4000²) / 600 = 8.333, σ_max = 18.333
  const double s_max = 10.0 + 5000.0 / 600.0;
  const Section_Result low = Check(kShapeCircularHollow, -1000, 3000, 4000, kElasticElastic, 100,
                                   1.2, 20, 0.5);
  EXPECT_NEAR(low.lim[0], 24.0 * (90.0 + 10.0 / s_max) / (s_max * 1.1), 1e-9);
  // no stress at all: the limit stays 1000 (no division by σ_max = 0)
  const Section_Result none = Check(kShapeCircularHollow, 0, 0, 0, kElasticElastic, 100, 1.2, 20,
                                    0.5);
  EXPECT_EQ(none.lim[0], 1000.0);
  // A = 0: σ_N = 0, the moment alone gives σ_max = 5000 / 600
  const Section_Result no_area = Check(kShapeCircularHollow, -1000, 3000, 4000, kElasticElastic,
                                       0, 1.2, 20, 0.5);
  const double s_M = 5000.0 / 600.0;
  EXPECT_NEAR(no_area.lim[0], 24.0 * 90.0 / (s_M * 1.1), 1e-9);
}

TEST(PlateSlendernessNT16, NoAreaTakesNoNormalStress) {
  // A = 0 with N: only the moment acts; web of the I section under pure bending, ψ = −1
  const Section_Result s = Check(kShapeI, -1000, 6000, 0, kElasticElastic, 0);
  EXPECT_NEAR(s.lim[1], 27.1 * std::sqrt(23.88) * std::sqrt(240.0 / (100.0 * 1.1)), 1e-9);
  for (double lim : s.lim) EXPECT_TRUE(std::isfinite(lim));
}

TEST(PlateSlendernessNT16, BoxAndChannelParts) {
  // box 20 × 30, wall 1.5 / web 1.0: b/t 2 is the larger of (20 − 3) / 1.5 and 30 / 1.0
  const Section_Result box = Check(kShapeRectangularHollow, -1000, 0, 0, kElasticElastic);
  EXPECT_EQ(box.bt[0], 0.0);
  EXPECT_NEAR(box.bt[1], 30.0, 1e-12);
  EXPECT_EQ(box.bt[2], 0.0);
  EXPECT_NEAR(box.lim[1], 27.1 * (1 - 0.278 - 0.025) * std::sqrt(8.2 / 2.05) *
                              std::sqrt(240.0 / 110.0),
              1e-9);
  const Section_Result channel = Check(kShapeChannel, -1000, 0, 0, kElasticElastic);
  EXPECT_NEAR(channel.bt[0], (20 - 1.2) / 1.5, 1e-12);
  EXPECT_NEAR(channel.bt[1], (30 - 3.0 - 2.4) / 1.0, 1e-12);
  EXPECT_EQ(channel.lim[2], 1000.0);
}

}  // namespace
