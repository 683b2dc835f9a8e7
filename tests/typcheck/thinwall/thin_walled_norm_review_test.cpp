// Worked examples of the thin-walled section analysis behind the stress check, worked by hand
// from thin-walled theory (walls as their centre lines): a welded T-section with the stresses
// σ = N/A + M z/I, τ = Q S / (I t) and σ_v = √(σ² + 3 τ²) (DIN 18800-1 El. 747), a channel with
// its shear centre, warping constant and the stresses of a bimoment and of a torque, and the mark
// of a wall thicker than 40 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "typcheck/thinwall/solver/section_kinds.h"
#include "typcheck/thinwall/solver/thin_walled_model.h"

using namespace thinwall;

namespace {

constexpr int kEntries = 33;  // per line: 11 points along it, 3 positions across it
float g_sigma[kDWQB_Coefficient_Lines * kEntries];
float g_sigma_v[kDWQB_Coefficient_Lines * kEntries];
float g_tau[kDWQB_Coefficient_Lines * kEntries];
DWQB_Stress_Coefficients g_coefficients;

// Stress entry of point j (0 at node A, 10 at node E) in the wall's middle on line k.
int Point(int k, int j) { return kEntries * k + 3 * j; }

}  // namespace

// T-section: flange 200 x 20 mm along y (centre line z = 0, nodes 1-2-3), web 280 x 10 mm
// downwards from its middle (node 2 to node 4 at z = -28 cm).
//   A = 20 · 2 + 28 · 1 = 68 cm²; e_z = (40 · 0 + 28 · (−14)) / 68 = −5.7647 cm
//   I_η = 40 · 5.7647² + 28³/12 + 28 · (14 − 5.7647)² = 1329.27 + 1829.33 + 1899.03
//       = 5057.6 cm⁴ (the flange's own thickness neglected, as thin-walled theory does)
//   I_T = (20 · 2³ + 28 · 1³) / 3 = 62.67 cm⁴; the walls meet in one point, the shear centre
//   (node 2), and no wall warps: C_M = 0
//   M = 1000 kNcm about η: web tip 1000 · 22.2353 / 5057.6 = 4.3965 kN/cm², flange
//   1000 · 5.7647 / 5057.6 = 1.1398 kN/cm²
//   Q = 50 kN along ζ: in the web 5.6 cm below the flange (point 2 of the web, 0.165 cm above
//   the centroid) S = 22.4 · 11.035 = 247.18 cm³, τ = 50 · 247.18 / 5057.6 = 2.4437 kN/cm²;
//   at the junction S = 28 · 8.2353 = 230.59 cm³, τ = 2.2796 kN/cm²
//   with N = 68 kN as well: σ = 1, σ_v = √(1 + 3 · 2.4437²) = 4.3492 kN/cm²
TEST(Thin_Walled_Norm_Review, TSectionValuesAndStresses) {
  const float y[] = {-10, 0, 10, 0};
  const float z[] = {0, 0, 0, -28};
  const int a[] = {0, 1, 1};
  const int e[] = {1, 2, 3};
  const float t[] = {2, 2, 1};
  const DWQB_Flat_Section section{4, y, z, 3, a, e, t};
  int thick = 0;
  ASSERT_EQ(Calc_DWQB_Flat_Section(section, &g_coefficients, &thick, nullptr), 0);
  const DWQB_Results& r = g_dwqb.results;
  EXPECT_NEAR(r.A, 68.0, 1e-4);
  EXPECT_NEAR(r.ez, -5.7647, 1e-4);
  EXPECT_NEAR(r.ey, 0.0, 1e-6);
  EXPECT_NEAR(std::fmax(r.I_eta, r.I_zeta), 5057.6, 0.1);
  EXPECT_NEAR(r.It, 62.667, 1e-3);
  EXPECT_NEAR(r.ym, 0.0, 1e-4);
  EXPECT_NEAR(r.zm, 0.0, 1e-4);
  EXPECT_NEAR(r.CM, 0.0, 1e-3);

  // bending about the strong axis: the strong axis is η when I_η is the larger
  const bool strong_is_eta = r.I_eta > r.I_zeta;
  const float M_eta = strong_is_eta ? 1000.0f : 0.0f, M_zeta = strong_is_eta ? 0.0f : 1000.0f;
  Calc_Point_Stresses(g_coefficients, 0, 0, 0, 0, M_eta, M_zeta, 0, g_sigma, g_sigma_v, g_tau, 3 * kEntries);
  EXPECT_NEAR(std::fabs(g_sigma[Point(2, 10)]), 4.3965, 2e-4);  // web tip
  EXPECT_NEAR(std::fabs(g_sigma[Point(0, 0)]), 1.1398, 2e-4);   // flange tip
  EXPECT_LT(g_sigma[Point(2, 10)] * g_sigma[Point(0, 0)], 0.0f);  // either side of the axis

  // shear along the web, with and without the axial force
  const float Q_m = strong_is_eta ? 0.0f : 50.0f, Q_n = strong_is_eta ? 50.0f : 0.0f;
  Calc_Point_Stresses(g_coefficients, 0, Q_m, Q_n, 0, 0, 0, 0, g_sigma, g_sigma_v, g_tau, 3 * kEntries);
  EXPECT_NEAR(std::fabs(g_tau[Point(2, 2)]), 2.4437, 2e-4);
  EXPECT_NEAR(std::fabs(g_tau[Point(2, 0)]), 2.2796, 2e-4);
  Calc_Point_Stresses(g_coefficients, 68, Q_m, Q_n, 0, 0, 0, 0, g_sigma, g_sigma_v, g_tau, 3 * kEntries);
  EXPECT_NEAR(g_sigma[Point(2, 2)], 1.0, 1e-4);
  EXPECT_NEAR(g_sigma_v[Point(2, 2)], 4.3492, 2e-4);
}

// DIN 18800-1 Table 1: the yield strength of a plate thicker than 40 mm is the lower one
// (S235: 215 instead of 240 N/mm²). The section analysis marks a section with such a wall for
// every kind of section, also for a rolled or typified one, not only for an imported one; a
// wall of exactly 40 mm keeps the higher value.
TEST(Thin_Walled_Norm_Review, WallThickerThan40mmMarksTheSection) {
  struct Case {
    float flange_t, web_s;  // cm
    int thick;
  };
  const Case cases[] = {{5.0f, 2.0f, 1}, {4.0f, 2.0f, 0}, {3.0f, 4.5f, 1}};
  static Imported_Section_Store flat;
  for (const Case& c : cases) {
    // typified welded I-section: h 60 cm, b 30 cm, flange t, web s
    float parameters[kTypified_Parameters] = {};
    parameters[0] = 60.0f;
    parameters[1] = 30.0f;
    parameters[5] = c.flange_t;
    parameters[6] = c.web_s;
    char name[kProfileNameLength + 1] = "";
    int thick = 0;
    ASSERT_EQ(Calc_DWQB_Section(name, 1, parameters, &g_coefficients, &flat, &thick, nullptr), 0);
    EXPECT_EQ(thick, c.thick) << c.flange_t << " " << c.web_s;
  }
}

// Channel of equal walls t = 1 cm (centre lines): flanges b = 8 cm at z = ±10 cm, web h = 20 cm
// at y = 0; nodes 1 (8, 10), 2 (0, 10), 3 (0, −10), 4 (8, −10).
//   A = 2 · 8 + 20 = 36 cm²; e_y = 2 · 8 · 4 / 36 = 1.7778 cm
//   I about the axis along y: 20³/12 + 2 · 8 · 10² = 2266.67 cm⁴; about the axis along z:
//   2 (8³/12 + 8 · 2.2222²) + 20 · 1.7778² = 227.56 cm⁴; I_T = 36 · 1³/3 = 12 cm⁴
//   shear centre on the web's far side: e_M = 3 b² / (6 b + h) = 192 / 68 = 2.8235 cm from the
//   web, y_M = −2.8235 cm
//   I_ω = t b³ h² / 12 · (3 b + 2 h) / (6 b + h) = 17066.67 · 64/68 = 16062.7 cm⁶
//   sectorial coordinate about the shear centre: e_M h/2 = 28.235 cm² at the corners,
//   e_M h/2 − b h/2 = −51.765 cm² at the flange tips
//   M_ω = 1000 kNcm²: σ = M_ω ω / I_ω = 3.2227 kN/cm² at a tip, 1.7578 at a corner (opposite
//   sign); T = 100 kNcm (St. Venant): τ = T t / I_T = 8.333 kN/cm² at the wall's faces
TEST(Thin_Walled_Norm_Review, ChannelShearCentreAndWarping) {
  const float y[] = {8, 0, 0, 8};
  const float z[] = {10, 10, -10, -10};
  const int a[] = {0, 1, 2};
  const int e[] = {1, 2, 3};
  const float t[] = {1, 1, 1};
  const DWQB_Flat_Section section{4, y, z, 3, a, e, t};
  int thick = 0;
  ASSERT_EQ(Calc_DWQB_Flat_Section(section, &g_coefficients, &thick, nullptr), 0);
  const DWQB_Results& r = g_dwqb.results;
  EXPECT_NEAR(r.A, 36.0, 1e-4);
  EXPECT_NEAR(r.ey, 1.7778, 1e-4);
  EXPECT_NEAR(r.ez, 0.0, 1e-6);
  EXPECT_NEAR(std::fmax(r.I_eta, r.I_zeta), 2266.67, 0.01);
  EXPECT_NEAR(std::fmin(r.I_eta, r.I_zeta), 227.56, 0.01);
  EXPECT_NEAR(r.It, 12.0, 1e-4);
  EXPECT_NEAR(r.ym, -2.8235, 1e-4);
  EXPECT_NEAR(r.zm, 0.0, 1e-4);
  EXPECT_NEAR(r.CM, 16062.7, 0.1);
  EXPECT_NEAR(std::fmax(std::fabs(r.omega_min), std::fabs(r.omega_max)), 51.765, 1e-3);

  Calc_Point_Stresses(g_coefficients, 0, 0, 0, 0, 0, 0, 1000, g_sigma, g_sigma_v, g_tau, 3 * kEntries);
  for (int k : {0, 2}) {
    const int tip = k == 0 ? Point(0, 0) : Point(2, 10), corner = k == 0 ? Point(0, 10) : Point(2, 0);
    EXPECT_NEAR(std::fabs(g_sigma[tip]), 3.2227, 2e-4) << k;
    EXPECT_NEAR(std::fabs(g_sigma[corner]), 1.7578, 2e-4) << k;
    EXPECT_LT(g_sigma[tip] * g_sigma[corner], 0.0f) << k;
  }
  EXPECT_NEAR(g_sigma[Point(1, 5)], 0.0, 1e-5);  // the web's middle lies on the axis of symmetry

  Calc_Point_Stresses(g_coefficients, 0, 0, 0, 100, 0, 0, 0, g_sigma, g_sigma_v, g_tau, 3 * kEntries);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(g_tau[Point(k, 5)], 0.0, 1e-5) << k;  // the wall's middle
    EXPECT_NEAR(std::fabs(g_tau[Point(k, 5) + 1]), 8.3333, 2e-4) << k;
    EXPECT_NEAR(std::fabs(g_tau[Point(k, 5) + 2]), 8.3333, 2e-4) << k;
  }
}
