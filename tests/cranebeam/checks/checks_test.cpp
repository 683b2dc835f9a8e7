// Plate buckling of the web panels and fatigue of the crane runway girder: the coefficients and
// reduction factors from their formulas, the edge cases of the stress distribution and the
// tables, the governing crane position per panel, span and girder, and the permissible fatigue
// stresses by notch class, grade, load group and stress ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cranebeam/checks/fatigue.h"
#include "common/frame/frame_context.h"
#include "cranebeam/checks/plate_buckling.h"
#include "tests/support/temp_files.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;  // St37, gamma_M 1.1, kN/cm²

std::unique_ptr<Nachweis_Record_32> Girder() {
  auto r = std::make_unique<Nachweis_Record_32>(kDefault_Nachweis_Record_32);
  r->section.fyd = kFyd;
  r->crane.gamma_m = 1.1f;
  return r;
}

struct Panel {
  double a = 200, b = 100, t = 1, c = 20;  // cm
  double sigma_o = 10, sigma_u = -10, tau = 0, sigma_z = 0;
  double x_a = 0, x_e = 2, x_crane = 1;
  int span = 0, panel = 0;
};

int Check(Nachweis_Record_32* r, const Panel& p, FILE* trace = nullptr) {
  return Check_Plate_Buckling_32(r, p.a, p.b, p.t, p.x_a, p.x_e, p.sigma_o, p.sigma_u, p.tau,
                                 p.sigma_z, p.c, p.span, p.panel, p.x_crane, trace);
}

TEST(Plate_Buckling, CoefficientsFromTheirFormulas) {
  struct Case {
    const char* what;
    Panel p;
    double k_sigma_x, k_tau, sigma_e, psi;
  };
  Panel alpha2_psi_half;
  alpha2_psi_half.sigma_o = 10;
  alpha2_psi_half.sigma_u = 5;
  Panel alpha_half_psi_one;
  alpha_half_psi_one.a = 50;
  alpha_half_psi_one.sigma_o = alpha_half_psi_one.sigma_u = 8;
  Panel bending;  // psi = -1
  const Case cases[] = {
      {"alpha >= 1, psi = 0.5", alpha2_psi_half, 8.2 / 1.55, 6.34, 1.898, 0.5},
      {"alpha = 0.5, psi = 1", alpha_half_psi_one, 6.25, 4.0 + 5.34 * 4.0, 1.898, 1.0},
      {"alpha = 2, psi = -1", bending, 7.81 + 6.29 + 9.78, 6.34, 1.898, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Girder();
    ASSERT_EQ(Check(r.get(), c.p), 0);
    const Buckling_Result_32& B = r->results.buckling;
    EXPECT_NEAR(B.k_sigma_x[0], c.k_sigma_x, 1e-5);
    EXPECT_NEAR(B.k_tau[0], c.k_tau, 1e-5);
    EXPECT_NEAR(B.sigma_e[0], c.sigma_e, 1e-6);
    EXPECT_NEAR(B.psi[0], c.psi, 1e-7);
    EXPECT_NEAR(B.sigma_xPi[0], c.k_sigma_x * c.sigma_e, 1e-4);
  }
  EXPECT_NEAR(8.2 / 1.55, 5.290, 5e-4);
}

TEST(Plate_Buckling, EdgeStressesGiveTheirRatio) {
  struct Case {
    const char* what;
    double sigma_o, sigma_u, tau;
    double psi, sigma_x, ratio_x;
  };
  const Case cases[] = {
      {"pure compression", 6, 6, 0, 1.0, 6.0, -1},
      {"pure tension", -6, -6, 0, 1.0, 6.0, -1},
      {"one edge zero, the other in tension", 0, -4, 0, -1.0, 4.0, -1},
      {"one edge zero, the other in compression", 4, 0, 0, 0.0, 4.0, -1},
      {"shear alone", 0, 0, 3, 1.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Girder();
    Panel p;
    p.sigma_o = c.sigma_o;
    p.sigma_u = c.sigma_u;
    p.tau = c.tau;
    ASSERT_EQ(Check(r.get(), p), 0);
    const Buckling_Result_32& B = r->results.buckling;
    EXPECT_FLOAT_EQ(+B.psi[0], c.psi);
    EXPECT_FLOAT_EQ(+B.sigma_x[0], c.sigma_x);
    if (c.ratio_x >= 0) {
      EXPECT_EQ(+B.ratio_x[0], 0.0f);
      EXPECT_EQ(+B.term_x[0], 0.0f);
      EXPECT_NEAR(B.interaction[0], B.term_tau[0], 1e-7);
    }
  }
}

TEST(Plate_Buckling, TransverseCoefficientFromTheTable) {
  struct Case {
    const char* what;
    double a, c;  // b = 100
    double k_sigma_z;
  };
  const Case cases[] = {
      {"c > a: c/a taken as 1", 200, 300, 2.55},
      {"alpha beyond the table", 3500, 5000, 1.65},
      {"alpha between two axis points", 225, 225, 2.55 + 0.5 * (2.21 - 2.55)},
      {"c/a = 0.1 between the first two rows", 100, 10, (3.23 + 0.5 * (3.35 - 3.23)) / 0.1},
      {"c/a = 0.5 in the third interval", 100, 50, (3.67 + 0.5 * (4.22 - 3.67)) / 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Girder();
    Panel p;
    p.a = c.a;
    p.c = c.c;
    p.sigma_z = 2.0;
    ASSERT_EQ(Check(r.get(), p), 0);
    EXPECT_NEAR(r->results.buckling.k_sigma_z[0], c.k_sigma_z, 1e-5);
  }
  // the monotone interpolation on a descending axis takes the end values outside
  const double axis[3] = {3.0, 2.0, 1.0};
  const double values[3] = {30.0, 20.0, 10.0};
  double y = 0;
  for (const auto& [x, expected] : {std::pair{4.0, 30.0}, {0.5, 10.0}, {1.5, 15.0}}) {
    Interpolate_Monotone_Table(values, axis, 3, x, &y);
    EXPECT_DOUBLE_EQ(y, expected) << x;
  }
}

TEST(Plate_Buckling, StockyPanelChecksTheStressesAgainstTheYieldStrength) {
  auto r = Girder();
  Panel p;
  p.a = p.b = p.c = 50;
  p.t = 5;
  p.sigma_o = p.sigma_u = 12;
  p.tau = 6;
  p.sigma_z = 4;
  ASSERT_EQ(Check(r.get(), p), 0);
  const Buckling_Result_32& B = r->results.buckling;
  EXPECT_LT(+B.lambda_Px[0], 0.673f);
  EXPECT_LT(+B.lambda_Pz[0], 0.673f);
  EXPECT_LT(+B.lambda_Ptau[0], 0.84f);
  for (float kappa : {B.kappa_Px[0], B.kappa_z[0], B.kappa_tau[0], B.kappa_x[0], B.kappa_K[0]})
    EXPECT_EQ(kappa, 1.0f);
  EXPECT_FLOAT_EQ(+B.ratio_x[0], 12.0 / kFyd);
  EXPECT_FLOAT_EQ(+B.ratio_z[0], 4.0 / kFyd);
  EXPECT_FLOAT_EQ(+B.ratio_tau[0], 6.0 * std::sqrt(3.0) / kFyd);
  const double I = (144.0 + 16.0 + 108.0 - 48.0) / (kFyd * kFyd);
  EXPECT_FLOAT_EQ(+B.interaction[0], I);
  EXPECT_FLOAT_EQ(+B.utilisation[0], std::max(12.0 / kFyd, I));
  EXPECT_FLOAT_EQ(+B.fyd_tau[0], kFyd / std::sqrt(3.0));
}

TEST(Plate_Buckling, SlenderPanelIsReduced) {
  // b/t = 100, alpha = 2, pure bending: lambda_Px = sqrt(24 / (23.88 · 1.898)) above 0.673,
  // column-like behaviour does not enter (rho < 0)
  auto r = Girder();
  Panel p;
  ASSERT_EQ(Check(r.get(), p), 0);
  const Buckling_Result_32& B = r->results.buckling;
  const double lambda = std::sqrt(24.0 / (23.88 * 1.898));
  EXPECT_NEAR(B.lambda_Px[0], lambda, 1e-5);
  const double kappa = std::min(1.25 * (1.0 / lambda - 0.22 / (lambda * lambda)), 1.0);
  EXPECT_NEAR(B.kappa_Px[0], kappa, 1e-6);
  EXPECT_LT(+B.rho[0], 0.0f);
  EXPECT_NEAR(B.sigma_xPRd[0], kappa * kFyd, 1e-5);
  // a long, slender panel under compression is column-like: rho between 0 and 1
  auto column = Girder();
  Panel q;
  q.a = 50;
  q.b = 200;
  q.sigma_o = q.sigma_u = 1;
  ASSERT_EQ(Check(column.get(), q), 0);
  const Buckling_Result_32& C = column->results.buckling;
  EXPECT_GT(+C.rho[0], 0.0f);
  EXPECT_LT(+C.rho[0], 1.0f);
  const double rho = C.rho[0];
  EXPECT_NEAR(C.kappa_x[0], (1 - rho * rho) * C.kappa_Px[0] + rho * rho * C.kappa_K[0], 1e-6);
}

TEST(Plate_Buckling, RefusedInputAndNoStress) {
  auto r = Girder();
  FILE* trace = tmpfile();
  Panel p;
  p.a = 0;
  p.t = -1;
  EXPECT_EQ(Check(r.get(), p, trace), 1);
  EXPECT_EQ(Contents(trace), " Beulfeldl\x84nge a <= 0\n Beulfelddicke t <= 0\n");
  fclose(trace);
  Panel outside;
  outside.panel = 10;
  EXPECT_EQ(Check(r.get(), outside), 1);
  Panel none;
  none.sigma_o = none.sigma_u = 0;
  none.sigma_z = 5;
  EXPECT_EQ(Check(r.get(), none), 0);
  const Buckling_Result_32 empty{};
  EXPECT_EQ(0, memcmp(&r->results.buckling, &empty, sizeof empty));
}

TEST(Plate_Buckling, GoverningCranePositionsOfPanelSpanAndGirder) {
  auto r = Girder();
  const Buckling_Result_32& B = r->results.buckling;
  Panel p;
  p.span = 1;
  p.panel = 2;
  p.x_a = 4.0;
  p.x_e = 6.0;
  // the same utilisation three times: the panel takes the position on the panel, the span and
  // the girder keep the first
  for (double x : {1.0, 5.0, 9.0}) {
    p.x_crane = x;
    ASSERT_EQ(Check(r.get(), p), 0);
  }
  const int k = 1 * 11 + 2;
  EXPECT_EQ(+B.x_crane[k], 5.0f);
  EXPECT_EQ(+B.x_crane[1 * 11 + 10], 1.0f);
  EXPECT_EQ(+B.x_crane[110], 1.0f);
  EXPECT_EQ(static_cast<int>(+B.span_no[110]), 2);
  EXPECT_EQ(static_cast<int>(+B.panel_no[110]), 3);
  EXPECT_EQ(+B.a[110], 2000.0f);  // mm
  // a higher stress in another panel of the span moves the span's and the girder's maximum
  Panel q = p;
  q.panel = 4;
  q.sigma_o = 12;
  q.x_crane = 7.0;
  ASSERT_EQ(Check(r.get(), q), 0);
  EXPECT_EQ(static_cast<int>(+B.panel_no[1 * 11 + 10]), 5);
  EXPECT_EQ(+B.x_crane[110], 7.0f);
  EXPECT_EQ(+B.utilisation[110], +B.utilisation[1 * 11 + 4]);
  EXPECT_GT(+B.utilisation[110], +B.utilisation[k]);
  // a lower one changes only its own panel
  q.panel = 5;
  q.sigma_o = 2;
  ASSERT_EQ(Check(r.get(), q), 0);
  EXPECT_EQ(static_cast<int>(+B.panel_no[110]), 5);
  EXPECT_GT(+B.utilisation[1 * 11 + 5], 0.0f);
}

TEST(Plate_Buckling, ATieInUtilisationGoesToTheLargerInteraction) {
  // A stocky panel (a = b = c = 50 cm, t = 5 cm: every reduction factor 1, exponents 2, V =
  // ratio_x ratio_z) under the same transverse stress in every run, sigma_z = 15 kN/cm²:
  // ratio_z = 15 / 21.818 = 0.6875, the utilisation of runs A and B.
  //   A: sigma_x = 2, tau = 0: ratio_x = 0.091667,
  //      I = 0.091667² + 0.6875² - 0.091667 x 0.6875 = 0.008403 + 0.472656 - 0.063021 = 0.418038
  //   B: sigma_x = 2, tau = 5: ratio_tau = 5 sqrt(3) / 21.818 = 0.396928, I = 0.418038 + 0.157552
  //      = 0.575590
  //   C: sigma_x = 16, tau = 0: ratio_x = U = 0.733333, I = 0.537778 + 0.472656 - 0.504167 = 0.506267
  //   D: as A with sigma_z = 15.001: U = 0.68755, 0.00005 above A and B, a tie
  struct Run {
    double sigma_x, tau, sigma_z, x_crane;  // the panel runs from 4 to 6 m
  };
  const Run A_on{2, 0, 15, 5}, A_off{2, 0, 15, 9}, B_on{2, 5, 15, 5}, B_off{2, 5, 15, 9};
  const Run C_off{16, 0, 15, 9}, D_off{2, 0, 15.001, 9};
  struct Case {
    const char* what;
    std::vector<Run> runs;
    float panel_x, span_x;  // governing crane positions of the panel and of the span (girder)
    double U, I;
  } cases[] = {
      {"larger interaction after, off the panel", {A_on, B_off}, 9, 9, 0.6875, 0.575590},
      {"larger interaction first, off the panel", {B_off, A_on}, 9, 9, 0.6875, 0.575590},
      {"equal runs: the crane on the panel; the span keeps the first", {A_off, A_on}, 5, 9, 0.6875, 0.418038},
      {"a larger utilisation beats a larger interaction", {B_on, C_off}, 9, 9, 0.733333, 0.506267},
      {"a utilisation larger by less than 0.0001 is a tie", {B_on, D_off}, 5, 5, 0.6875, 0.575590},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Girder();
    Panel p;
    p.a = p.b = p.c = 50;
    p.t = 5;
    p.span = 1, p.panel = 2;
    p.x_a = 4, p.x_e = 6;
    for (const Run& run : c.runs) {
      p.sigma_o = p.sigma_u = run.sigma_x;
      p.tau = run.tau;
      p.sigma_z = run.sigma_z;
      p.x_crane = run.x_crane;
      ASSERT_EQ(Check(r.get(), p), 0);
    }
    const Buckling_Result_32& B = r->results.buckling;
    const int k = 1 * 11 + 2;
    EXPECT_EQ(+B.x_crane[k], c.panel_x);
    EXPECT_NEAR(B.utilisation[k], c.U, 2e-6);
    EXPECT_NEAR(B.interaction[k], c.I, 2e-6);
    EXPECT_EQ(+B.x_crane[1 * 11 + 10], c.span_x);
    EXPECT_EQ(+B.x_crane[110], c.span_x);
  }
}

TEST(Plate_Buckling, TraceLinesWhenTracing) {
  auto r = Girder();
  FILE* trace = tmpfile();
  const int was = g_frame.trace;
  g_frame.trace = 1;
  Check(r.get(), Panel{}, trace);
  g_frame.trace = was;
  const std::string text = Contents(trace);
  fclose(trace);
  EXPECT_EQ(text.find(" *********** NACHWEIS_32 ****************\n"), 0u);
  EXPECT_NE(text.find(" sol,tau =   10.00   0.00 fyk  =   24.00\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" psi,sx,tau  =   -1.00  10.00   0.00\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" ausnsx,ausnsz,ausnta,ausnst"), std::string::npos);
}

TEST(Fatigue, PermissibleStressesByRatioGradeAndGroup) {
  struct Case {
    const char* what;
    double sigma, kappa;
    int notch, grade, group;
    double expected;  // kN/cm²
  };
  const Case cases[] = {
      {"St37 B1 W0 alternating: capped at f_y", 100, -1, 0, kFatigueSt37, 0, 24.00},
      {"St37 B6 W0 alternating", 100, -1, 0, kFatigueSt37, 5, 12.00},
      {"St37 B6 W0 compression alternating", -100, -1, 0, kFatigueSt37, 5, 12.00},
      {"St37 B6 W0 kappa 0 tension", 100, 0, 0, kFatigueSt37, 5, 20.00},
      {"St37 B6 W0 kappa 0 compression", -100, 0, 0, kFatigueSt37, 5, 24.00},
      {"St37 B6 W0 kappa 0.5 tension", 100, 0.5, 0, kFatigueSt37, 5, 20.0 / (1 - 0.5 * (1 - 200 / 277.5))},
      {"St37 B6 K4 kappa -0.5 compression", -100, -0.5, 7, kFatigueSt37, 5, 2.7 * 2 / 1.5},
      {"St37 constant stress", 100, 1, 0, kFatigueSt37, 5, 24.00},
      {"St37 constant compression", -100, 1, 2, kFatigueSt37, 3, 24.00},
      {"St52 constant stress", 100, 1, 0, kFatigueSt52, 5, 36.00},
      {"St52 constant compression", -100, 1, 6, kFatigueSt52, 0, 36.00},
      {"St52 B3 K1 alternating", 100, -1, 4, kFatigueSt52, 2, 21.21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double result = 0, tau[2] = {};
    EXPECT_EQ(Calc_Permissible_Fatigue_Stress(c.sigma, c.kappa, c.notch, c.grade, c.group, &result,
                                              tau),
              0);
    EXPECT_NEAR(result, c.expected, 5e-5);
  }
  double result, tau[2];
  Calc_Permissible_Fatigue_Stress(100, 0.5, 0, kFatigueSt37, 5, &result, tau);
  EXPECT_NEAR(result, 23.25, 5e-3);
  // shear from the W0 (member) and K0 (weld) values
  Calc_Permissible_Fatigue_Stress(10, -1, 0, kFatigueSt37, 5, &result, tau);
  EXPECT_NEAR(tau[0], 12.0 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(tau[1], 8.4 / std::sqrt(2.0), 1e-9);
  Calc_Permissible_Fatigue_Stress(10, 1, 0, kFatigueSt37, 0, &result, tau);
  EXPECT_NEAR(tau[0], 24.0 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(tau[1], 24.0 / std::sqrt(2.0), 1e-9);
}

TEST(Fatigue, GirderPointKeepsTheStressPointOfSmallestRatio) {
  auto r = Girder();
  const Fatigue_Result_32& f = r->results.fatigue;
  const int k = 13;
  Start_Fatigue_Point_32(r.get(), k);
  EXPECT_EQ(+f.kappa_sigma[k], 2.0f);
  EXPECT_EQ(+f.kappa_tau[k], 2.0f);
  // kappa -0.5 with 10 kN/cm²
  Calc_Fatigue_Point_32(r.get(), 10, 4, -5, -2, kFatigueSt37, 5, k);
  EXPECT_EQ(+f.sigma_o[k], 10.0f);
  EXPECT_FLOAT_EQ(+f.kappa_sigma[k], -0.5f);
  EXPECT_FLOAT_EQ(+f.zul_sigma[0][k], 12.0 * 5 / 4);
  EXPECT_EQ(+f.tau_o[k], 4.0f);
  // within 0.001 of that ratio and larger: its stress (the leading one is the larger magnitude)
  Calc_Fatigue_Point_32(r.get(), 6.0, 0, -12.0, 0, kFatigueSt37, 5, k);
  EXPECT_EQ(+f.sigma_o[k], -12.0f);
  EXPECT_FLOAT_EQ(+f.kappa_sigma[k], -0.5f);
  // a larger ratio changes nothing
  Calc_Fatigue_Point_32(r.get(), 20, 0, 5, 0, kFatigueSt37, 5, k);
  EXPECT_EQ(+f.sigma_o[k], -12.0f);
  // a clearly smaller ratio governs even with a small stress
  Calc_Fatigue_Point_32(r.get(), 3, 0, -2.7, 0, kFatigueSt37, 5, k);
  EXPECT_EQ(+f.sigma_o[k], 3.0f);
  EXPECT_FLOAT_EQ(+f.kappa_sigma[k], -0.9f);
  EXPECT_FLOAT_EQ(+f.zul_sigma[0][k], 12.0 * 5 / 4.8);
  // stresses below 0.01 give kappa 1 and the caps
  const int quiet = 0;
  Start_Fatigue_Point_32(r.get(), quiet);
  Calc_Fatigue_Point_32(r.get(), 0.005, 0.001, -0.004, 0, kFatigueSt37, 2, quiet);
  EXPECT_EQ(+f.kappa_sigma[quiet], 1.0f);
  for (int n = 0; n < kFatigueNotchClasses; ++n) EXPECT_FLOAT_EQ(+f.zul_sigma[n][quiet], 24.0f) << n;
  EXPECT_FLOAT_EQ(+f.zul_tau_member[quiet], 24.0 / std::sqrt(3.0));
  EXPECT_FLOAT_EQ(+f.zul_tau_weld[quiet], 24.0 / std::sqrt(2.0));
}

}  // namespace
