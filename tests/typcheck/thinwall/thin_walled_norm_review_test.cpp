// Worked example of the thin-walled section analysis behind the stress check: a welded
// T-section worked by hand from thin-walled theory (walls as their centre lines) and the
// stresses σ = N/A + M z/I, τ = Q S / (I t) and σ_v = √(σ² + 3 τ²) (DIN 18800-1 El. 747),
// against what the solver computes.
#include <gtest/gtest.h>

#include <cmath>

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
