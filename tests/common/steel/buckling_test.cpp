#include "common/steel/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Calc_Beta_M's message box must neither print nor wait.
const bool kQuietLayer = [] {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  return true;
}();

// --- κ and κ_M -------------------------------------------------------------------------

TEST(CalcKappa, AgainstTheTabulatedValuesOfDIN18800_2) {
  struct Kappa_Case {
    int curve;
    double lambda, kappa, tolerance;
  };
  const Kappa_Case cases[] = {
      {kCurveB, 1.0, 0.59702, 5e-6},  // k = 1.136
      {kCurveA, 0.5, 0.924, 5e-4},    {kCurveB, 0.5, 0.884, 5e-4},
      {kCurveC, 1.0, 0.540, 5e-4},    {kCurveD, 1.0, 0.467, 5e-4},
      {kCurveA, 2.0, 0.223, 5e-4},    {kCurveC, 3.0, 0.0951, 5e-4},
      {kCurveA, 0.2, 1.0, 0.0},       {kCurveD, 0.1, 1.0, 0.0},
      {kCurveD, 3.5, 1.0 / (3.5 * 4.26), 1e-15},  // above 3.0: 1 / (λ̄ (λ̄ + α))
      {kCurveA, 3.01, 1.0 / (3.01 * 3.22), 1e-15},
  };
  for (const Kappa_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curve << " " << c.lambda);
    double kappa = -1;
    EXPECT_EQ(Calc_Kappa(c.curve, c.lambda, 0.0, &kappa), 0);
    EXPECT_NEAR(kappa, c.kappa, c.tolerance);
  }
}

TEST(CalcKappa, ExtraTermEntersK) {
  double kappa = 0;
  Calc_Kappa(kCurveB, 1.0, 0.1, &kappa);  // k = 1.186
  EXPECT_NEAR(kappa, 1.0 / (1.186 + std::sqrt(1.186 * 1.186 - 1.0)), 1e-12);
}

TEST(CalcKappaM, LateralTorsionalReduction) {
  double kappa_M = -1;
  Calc_Kappa_M(2.5, 0.4, 0, 0, &kappa_M);
  EXPECT_EQ(kappa_M, 1.0);
  Calc_Kappa_M(2.5, 1.0, 0, 0, &kappa_M);
  EXPECT_NEAR(kappa_M, std::pow(0.5, 0.4), 1e-15);
  Calc_Kappa_M(2.0, 1.5, 0, 0, &kappa_M);  // (1 / (1 + 1.5^4))^(1/2)
  EXPECT_NEAR(kappa_M, 0.406138, 1e-6);
}

// --- buckling curves ---------------------------------------------------------------------

TEST(GetBucklingCurve, Table5) {
  struct Curve_Case {
    int shape;
    double h, b, t;
    int y, z;
  };
  const Curve_Case cases[] = {
      {1, 30, 15, 1.07, kCurveA, kCurveB},   {1, 30, 15, 4.001, kCurveA, kCurveB},
      {1, 30, 15, 4.1, kCurveB, kCurveC},    {1, 30, 15, 8.0, kCurveB, kCurveC},
      {1, 30, 15, 8.1, kCurveD, kCurveD},    {1, 20, 20, 1.0, kCurveB, kCurveC},
      {1, 18, 15, 8.0, kCurveB, kCurveC},    {1, 20, 20, 9.0, kCurveD, kCurveD},
      {-1, 30, 15, 4.0, kCurveB, kCurveC},   {-1, 30, 15, 4.1, kCurveC, kCurveD},
      {2, 10, 10, 1, kCurveC, kCurveC},      {-3, 10, 10, 1, kCurveC, kCurveC},
      {4, 10, 10, 1, kCurveC, kCurveC},      {6, 10, 10, 1, kCurveA, kCurveA},
      {-7, 10, 10, 1, kCurveA, kCurveA},
  };
  for (const Curve_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shape << " " << c.h << "/" << c.b << " t " << c.t);
    int y = -9, z = -9, third = -9;
    EXPECT_EQ(Get_Buckling_Curve(c.shape, c.h, c.b, c.t, &y, &z, &third), 0);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(z, c.z);
    EXPECT_EQ(third, c.z);
  }
  for (int shape : {0, 5, -5, 8}) {
    int y = -9, z = -9, third = -9;
    Get_Buckling_Curve(shape, 30, 15, 1, &y, &z, &third);
    EXPECT_EQ(y, -9);
    EXPECT_EQ(z, -9);
    EXPECT_EQ(third, -9);
  }
}

// --- ψ and β_M ---------------------------------------------------------------------------

TEST(CalcMomentRatioPsi, GoverningMomentAndRatio) {
  struct Psi_Case {
    double M1, M2, M_gov, psi;
  };
  const Psi_Case cases[] = {
      {100, -50, 100, -0.5},  {-50, -100, -100, 0.5}, {50, 100, 100, 0.5},
      {100, 100, 100, 1.0},   {-100, 100, 100, -1.0},  // tie: M2
      {-30, 100, 100, -0.3},  {0.05, 0.08, 0, 0},      {0, 100, 0, 0},
      {100, 0, 0, 0},         {0.05, 0.2, 0.2, 0.25},
  };
  for (const Psi_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M1 << " " << c.M2);
    double M_gov = -9, psi = -9;
    EXPECT_EQ(Calc_Moment_Ratio_Psi(c.M1, c.M2, &M_gov, &psi), 0);
    EXPECT_DOUBLE_EQ(M_gov, c.M_gov);
    EXPECT_DOUBLE_EQ(psi, c.psi);
  }
}

TEST(CalcBetaM, MomentCoefficients) {
  struct Beta_Case {
    const char* what;
    double M_A, M_m, M_B, eta;
    int load_kind;
    double beta_m, beta_M;
  };
  const Beta_Case cases[] = {
      {"uniform moment", 100, 100, 100, 2.0, 1, 1.1, 1.1},
      {"uniform moment, 1 - 1/eta governs", 100, 100, 100, 1e9, 1, 1.1, 1.1},
      {"no end moments, distributed load", 0, 80, 0, 2.0, 1, 1.0, 1.3},
      {"no end moments, concentrated load", 0, 80, 0, 2.0, 0, 1.0, 1.4},
      {"linear moment, one end zero", 0, 50, 100, 2.0, 1, 0.66 + 0.44 * 1e-5, 1.8 - 0.7 * 1e-5},
      {"fixed ends with distributed load", -100, 50, -100, 2.0, 1, 260.0 / 250.0, 1.3},
      {"end moments of opposite sign", 100, 20, -50, 2.0, 1, 1.0,
       2.15 + (-5.0) * (1.3 - 2.15) / 80.0},  // case 7: ΔM = 80, M_Q = -5
  };
  for (const Beta_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double beta_m = -9, beta_M = -9;
    EXPECT_EQ(Calc_Beta_M(c.M_A, c.M_m, c.M_B, c.eta, c.load_kind, &beta_m, &beta_M), 0);
    EXPECT_NEAR(beta_m, c.beta_m, 1e-12);
    EXPECT_NEAR(beta_M, c.beta_M, 1e-12);
  }
}

TEST(CalcBetaM, NotANumberIsReported) {
  double beta_m = -9, beta_M = 0;
  EXPECT_EQ(Calc_Beta_M(NAN, 50, 100, 2.0, 1, &beta_m, &beta_M), 1);
  EXPECT_EQ(beta_M, -1.0);
}

// --- b/t limits --------------------------------------------------------------------------

TEST(CalcPlateSlendernessLimit, LimitsOfDIN18800_1) {
  struct Limit_Case {
    const char* what;
    int kind;
    double f_y_k, sigma1, sigma2;
    int f;
    double limit, tolerance;
  };
  const Limit_Case cases[] = {
      {"internal, uniform compression", kPlateInternal, 240, -24, -24, 0, 27.1 * 0.697 * 2, 1e-12},
      {"internal, pure bending", kPlateInternal, 240, -24, 24, 0,
       27.1 * std::sqrt(7.81 + 6.29 + 9.78), 1e-12},
      {"internal, compression at 360", kPlateInternal, 360, -36, -36, 0,
       37.7774 * std::sqrt(240.0 / 360.0), 1e-9},
      {"outstand, uniform compression: k = 0.43", kPlateFreeEdgeAtPoint1, 240, -24, -24, 0,
       19.7 * std::sqrt(0.578 / 1.34), 1e-12},
      {"outstand, free edge more compressed", kPlateFreeEdgeAtPoint1, 240, -24, -12, 0,
       19.7 * std::sqrt(0.57 - 0.21 * 0.5 + 0.07 * 0.25), 1e-12},
      {"outstand, supported edge more compressed", kPlateFreeEdgeAtPoint2, 240, -24, -12, 0,
       19.7 * std::sqrt(0.578 / 0.84), 1e-12},
      {"outstand, supported edge compressed, free edge in tension", kPlateFreeEdgeAtPoint1,
       240, 12, -24, 0, 19.7 * std::sqrt(1.7 + 2.5 + 17.1 * 0.25), 1e-12},
      {"internal, elastic-plastic", kPlateInternal, 240, -24, -24, 1, 37.0, 1e-12},
      {"internal, plastic-plastic", kPlateInternal, 240, -24, -24, 2, 32.0, 1e-12},
      {"internal, plastic, bending", kPlateInternal, 240, -24, 24, 1, 74.0, 1e-12},
      {"internal, plastic at 355", kPlateInternal, 360, -24, -24, 1,
       37.0 * std::sqrt(240.0 / 360.0), 1e-12},
      {"outstand, elastic-plastic", kPlateFreeEdgeAtPoint1, 240, -24, -24, 1, 11.0, 1e-12},
      {"outstand, plastic-plastic", kPlateFreeEdgeAtPoint2, 240, -24, -24, 2, 9.0, 1e-12},
  };
  for (const Limit_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double limit = 1000;
    Calc_Plate_Slenderness_Limit(c.kind, c.f_y_k, c.sigma1, c.sigma2, 1.0, &limit, c.f);
    EXPECT_NEAR(limit, c.limit, c.tolerance);
  }
}

TEST(CalcPlateSlendernessLimit, NeverRaisesAndSkipsPlatesWithoutCompression) {
  double limit = 10.0;
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, -24, -24, 1.0, &limit, 0);
  EXPECT_EQ(limit, 10.0);
  limit = 1000.0;
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, 5, 10, 1.0, &limit, 1);  // tension
  EXPECT_EQ(limit, 1000.0);
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, -0.005, 0.0, 1.0, &limit, 0);
  EXPECT_EQ(limit, 1000.0);
  // γ_M raises the reference stress of the elastic limits
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, -24, -24, 1.1, &limit, 0);
  EXPECT_NEAR(limit, 37.7774 / std::sqrt(1.1), 1e-9);
}

TEST(CheckSectionWidthThickness, ISectionUnderCompression) {
  // IPE 300 in S235, 400 kN compression: flanges are outstands, the web internal.
  const double A = 53.8;
  double bt1, bt2, bt3;
  double lim1 = 1000, lim2 = 1000, lim3 = 1000;
  Check_Section_Width_Thickness(kShapeI, 240, 1.1, 1.5, 15.0, 1.07, 15.0, 1.07, 27.86, 0.71,
                                400, 0, 0, A, 557, 80.5, 557, 0, &bt1, &bt2, &bt3, &lim1, &lim2,
                                &lim3, kElasticElastic);
  EXPECT_NEAR(bt1, (15.0 - 0.71 - 3.0) / 2 / 1.07, 1e-12);
  EXPECT_NEAR(bt2, (27.86 - 3.0) / 0.71, 1e-12);
  EXPECT_NEAR(bt3, bt1, 1e-12);
  double flange = 1000;
  double web = 1000;
  const double sigma = -400 / A;
  Calc_Plate_Slenderness_Limit(kPlateFreeEdgeAtPoint1, 240, sigma, sigma, 1.1, &flange, 0);
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, sigma, sigma, 1.1, &web, 0);
  EXPECT_DOUBLE_EQ(lim1, flange);
  EXPECT_DOUBLE_EQ(lim2, web);
  EXPECT_DOUBLE_EQ(lim3, flange);

  // a lighter load case afterwards leaves the minima
  Check_Section_Width_Thickness(kShapeI, 240, 1.1, 1.5, 15.0, 1.07, 15.0, 1.07, 27.86, 0.71, 10,
                                0, 0, A, 557, 80.5, 557, 0, &bt1, &bt2, &bt3, &lim1, &lim2,
                                &lim3, kElasticElastic);
  EXPECT_DOUBLE_EQ(lim1, flange);
  EXPECT_DOUBLE_EQ(lim2, web);
}

TEST(CheckSectionWidthThickness, BendingCompressesOnlyOneFlange) {
  // M_y > 0 compresses the first flange fibre (p1 = -M/W): the second flange gets no limit.
  double bt1, bt2, bt3;
  double lim1 = 1000, lim2 = 1000, lim3 = 1000;
  Check_Section_Width_Thickness(kShapeI, 240, 1.0, 1.5, 15.0, 1.07, 15.0, 1.07, 27.86, 0.71, 0,
                                10000, 0, 53.8, 557, 80.5, 557, 0, &bt1, &bt2, &bt3, &lim1,
                                &lim2, &lim3, kElasticElastic);
  EXPECT_LT(lim1, 1000);
  EXPECT_EQ(lim3, 1000);
  double web = 1000;
  Calc_Plate_Slenderness_Limit(kPlateInternal, 240, -10000 / 557.0, 10000 / 557.0, 1.0, &web, 0);
  EXPECT_DOUBLE_EQ(lim2, web);
}

TEST(CheckSectionWidthThickness, OtherShapes) {
  double bt1 = -1, bt2 = -1, bt3 = -1;
  double lim1 = 2000, lim2 = 500, lim3 = 2000;
  // shape 5 has no rule: ratios 0, limits at most 1000
  Check_Section_Width_Thickness(5, 240, 1.1, 1, 10, 1, 10, 1, 20, 1, 100, 0, 0, 30, 100, 50, 100,
                                0, &bt1, &bt2, &bt3, &lim1, &lim2, &lim3, 0);
  EXPECT_EQ(bt1, 0);
  EXPECT_EQ(bt2, 0);
  EXPECT_EQ(bt3, 0);
  EXPECT_EQ(lim1, 1000);
  EXPECT_EQ(lim2, 500);
  EXPECT_EQ(lim3, 1000);

  // rectangular hollow: the larger of the wall ratios
  lim1 = lim2 = lim3 = 1000;
  Check_Section_Width_Thickness(kShapeRectangularHollow, 240, 1.1, 0, 20, 0.5, 0, 0, 10, 0.4,
                                100, 0, 0, 28, 150, 90, 150, 0, &bt1, &bt2, &bt3, &lim1, &lim2,
                                &lim3, 0);
  EXPECT_EQ(bt1, 0);
  EXPECT_DOUBLE_EQ(bt2, 38.0);
  EXPECT_LT(lim2, 1000);

  // circular hollow: d/t and its limit; an unstressed tube sets none (and no NaN)
  lim1 = 1000;
  Check_Section_Width_Thickness(kShapeCircularHollow, 240, 1.0, 0, 16.8, 0.5, 0, 0, 0, 0, 0, 0,
                                0, 25.6, 100, 100, 100, 0, &bt1, &bt2, &bt3, &lim1, &lim2, &lim3,
                                0);
  EXPECT_NEAR(bt1, 33.6, 1e-12);
  EXPECT_EQ(lim1, 1000);
  Check_Section_Width_Thickness(kShapeCircularHollow, 240, 1.0, 0, 16.8, 0.5, 0, 0, 0, 0, 256,
                                0, 0, 25.6, 100, 100, 100, 0, &bt1, &bt2, &bt3, &lim1, &lim2,
                                &lim3, 0);
  // σ = 10 kN/cm² <= f_y,d = 24: 24 (90 − 20 × 10 / 10) / 10 = 168
  EXPECT_NEAR(lim1, 168.0, 1e-12);
}

// --- small helpers -----------------------------------------------------------------------

TEST(MaxAbsOfSix, LargestMagnitude) {
  EXPECT_EQ(Max_Abs_Of_Six(1, -5, 3, 0, 0, 0), 5);
  EXPECT_EQ(Max_Abs_Of_Six(0, 0, 0, 0, 0, -7.5), 7.5);
  EXPECT_EQ(Max_Abs_Of_Six(0, 0, 0, 0, 0, 0), 0);
}

TEST(CalcUtilisationRatio, RatioAndMaxima) {
  float r = -9, max1 = 0.2f, max2 = 0.7f;
  EXPECT_EQ(Calc_Utilisation_Ratio(-5.0f, &r, 10.0f, &max1, &max2), 0);
  EXPECT_EQ(r, 0.5f);
  EXPECT_EQ(max1, 0.5f);
  EXPECT_EQ(max2, 0.7f);
  // the ratio and the first maximum in one place keep only the latest ratio
  float same = 0.9f;
  float overall = 0;
  Calc_Utilisation_Ratio(3.0f, &same, 10.0f, &same, &overall);
  EXPECT_FLOAT_EQ(same, 0.3f);
  EXPECT_FLOAT_EQ(overall, 0.3f);
}

TEST(CalcUtilisationRatio, NoResistanceIsAFailedCheck) {
  // A resistance of 0.0001 or less (zero, negative, not a number) gave -1, which left the
  // maxima alone and so passed the check; it now fails it.
  const float resistances[] = {0.0f, -50.0f, 0.0001f, 0.00005f, NAN};
  for (float b : resistances) {
    SCOPED_TRACE(b);
    float r = 0, max1 = 0.5f, max2 = 0.1f;
    EXPECT_EQ(Calc_Utilisation_Ratio(10.0f, &r, b, &max1, &max2), 1);
    EXPECT_EQ(r, kFailedUtilisation);
    EXPECT_EQ(max1, kFailedUtilisation);
    EXPECT_EQ(max2, kFailedUtilisation);
  }
  float r = 0, max1 = 0, max2 = 0;
  EXPECT_EQ(Calc_Utilisation_Ratio(0.0f, &r, 0.0f, &max1, &max2), 1);  // nothing to carry it
  EXPECT_GT(max1, 1.0f);
}

TEST(UpdateMaximum, RaisesOnly) {
  float max = 1.0f;
  Update_Maximum(0.5, &max);
  EXPECT_EQ(max, 1.0f);
  Update_Maximum(1.25, &max);
  EXPECT_EQ(max, 1.25f);
}

TEST(CeilToHalf, WeldThicknesses) {
  struct Half_Case {
    double x, half, half_min;
  };
  const Half_Case cases[] = {
      {0.34, 0.5, 1.5}, {3.0, 3.0, 3.0},  {3.04, 3.0, 3.0}, {0.5, 0.5, 1.5},
      {0.51, 0.5, 1.5}, {0.61, 1.0, 1.5}, {0.7, 1.0, 1.5},  {2.2, 2.5, 2.5},
      {1.5, 1.5, 1.5},  {1.6, 2.0, 2.0},  {0.0, 0.0, 1.5},
  };
  for (const Half_Case& c : cases) {
    SCOPED_TRACE(c.x);
    double y = -1;
    Ceil_To_Half(c.x, &y);
    EXPECT_NEAR(y, c.half, 1e-12);
    Ceil_To_Half_Min(c.x, &y);
    EXPECT_NEAR(y, c.half_min, 1e-12);
  }
}

}  // namespace
