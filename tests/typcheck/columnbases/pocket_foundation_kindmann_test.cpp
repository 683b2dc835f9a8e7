// Embedment by the Kindmann/Stracke method: the second run when a section refuses the shear, the
// smallest depth of 1.5 h, the pocket without moment and shear, the tolerance of the comparison
// stress and the section without shear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/typcheck/columnbases/pocket_foundation_records.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

class Pocket_Foundation_Kindmann : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("pocket_foundation_kindmann", 26, "1", "Stütze"); }

  static Nachweis_Record_26 Column(float N, float V, float M) {
    return Pocket_Column(2, 2, 1.3f, N, V, M);
  }
  static int Check(Nachweis_Record_26* r) { return Check_Pocket(r); }
};

// The default loads on HE280B: section c takes more shear than the web carries, so the method
// runs again with D at the shear the section takes, τ_R,d I_y s / S_max; that run holds.
TEST_F(Pocket_Foundation_Kindmann, RunsTwiceWhenASectionRefusesTheShear) {
  Nachweis_Record_26 r = Column(336.0f, 21.5f, 118.0f);
  ASSERT_EQ(Check(&r), 0);
  const Results_Part_26& o = r.results;
  const double tau_R_d = 24.0 / 1.1 / std::sqrt(3.0);
  const double V_lim = tau_R_d * o.I_y * 1.05 / o.S_max;
  EXPECT_NEAR(+o.V_lim, V_lim, 1e-3 * V_lim);
  EXPECT_NEAR(+o.kindmann.D_U, V_lim, 1e-3 * V_lim);
  EXPECT_NEAR(+o.kindmann.max_V_d, V_lim, 1e-3 * V_lim);
  EXPECT_LE(+o.utilisation[2][1], 1.0001f);  // section c now at the limit
  // the second run's depth: (V + D + V²/2D) 1.03/q + M/D, rounded up to 5 cm
  const double q = o.kindmann.b_c * 1.05 / 1.3;
  const double D = o.kindmann.D_U, V = 21.5, M = 11800.0;
  const double f = std::max((V + D + 0.5 * V * V / D) * 1.03 / q + M / D, 1.5 * 28.0);
  EXPECT_NEAR(+o.kindmann.f_required, f, 1e-3 * f);
  EXPECT_DOUBLE_EQ(+o.kindmann.f_chosen, Round_Embedment_Depth_26(o.kindmann.f_required));
  EXPECT_STREQ(o.designation, "nicht typisiert");
  EXPECT_FLOAT_EQ(+o.tension_V_d, 0.0f);
}

// A small moment needs less than 1.5 h; without moment and shear D is 0 and the depth is 1.5 h
// without a division by it.
TEST_F(Pocket_Foundation_Kindmann, DepthIsAtLeastOneAndAHalfSectionHeights) {
  for (float M : {0.0f, 2.0f}) {
    SCOPED_TRACE(M);
    Nachweis_Record_26 r = Column(336.0f, M == 0.0f ? 0.0f : 1.0f, M);
    ASSERT_EQ(Check(&r), 0);
    EXPECT_FLOAT_EQ(+r.results.kindmann.f_required, 42.0f);
    EXPECT_FLOAT_EQ(+r.results.kindmann.f_chosen, 45.0f);
    EXPECT_FLOAT_EQ(+r.results.V_lim, -1.0f);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_TRUE(std::isfinite(r.results.utilisation[i][j]));
  }
}

// A section record of round values: A 10 cm², W_y 100 cm³, γ_M 1.0, f_y,k 24 kN/cm².
Nachweis_Record_26 Section_Record() {
  Nachweis_Record_26 r = kDefault_Nachweis_Record_26;
  r.loads.gamma_M = 1.0f;
  Results_Part_26& o = r.results;
  o.A = 10.0f;
  o.W_y = 100.0f;
  o.I_y = 1000.0f;
  o.h = 200.0f;
  o.t = 10.0f;
  o.s = 10.0f;
  o.S_max = 50.0f;
  o.S_f = 20.0f;
  o.S_r = 30.0f;
  o.V_lim = -1.0f;
  return r;
}

// The method's tolerance: a comparison utilisation between 1.0 and 1.01 is stored as 1.0, one
// of 1.02 stays; the normal-stress utilisation is never rounded.
TEST(Pocket_Foundation_Section_Stresses, ComparisonStressWithinOnePercentCountsAsHeld) {
  const struct {
    double M_s, comparison, normal;
  } cases[] = {{2412.0, 1.0, 1.005}, {2448.0, 1.02, 1.02}, {2376.0, 0.99, 0.99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.M_s);
    Nachweis_Record_26 r = Section_Record();
    Calc_Section_Stresses_26(&r, 24.0, 0.0, 0.0, c.M_s, 2);
    EXPECT_NEAR(+r.results.utilisation[1][2], c.comparison, 1e-6);
    EXPECT_NEAR(+r.results.utilisation[1][0], c.normal, 1e-6);
  }
}

// Without shear the comparison stresses equal the normal stresses in value; with shear the
// flange and root stresses use their own static moments, and a refused shear sets the limit.
TEST(Pocket_Foundation_Section_Stresses, ShearOfTheFlangeTheRootAndTheCentre) {
  Nachweis_Record_26 r = Section_Record();
  Calc_Section_Stresses_26(&r, 24.0, 50.0, 0.0, 1000.0, 2);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(+r.results.shear[1][k], 0.0f);
    EXPECT_FLOAT_EQ(+r.results.comparison[1][k], std::fabs(r.results.normal[1][k]));
  }
  EXPECT_FLOAT_EQ(+r.results.normal[1][4], 50.0f);  // σ_N = 5 kN/cm²
  EXPECT_FLOAT_EQ(+r.results.V_lim, -1.0f);

  Calc_Section_Stresses_26(&r, 24.0, 0.0, 400.0, 0.0, 3);
  // τ = V S / (I t) in N/mm²: flange 400·20/(1000·1), root 400·30/(1000·1), centre 400·50/1000
  EXPECT_FLOAT_EQ(+r.results.shear[2][0], 80.0f);
  EXPECT_FLOAT_EQ(+r.results.shear[2][2], 120.0f);
  EXPECT_FLOAT_EQ(+r.results.shear[2][4], 200.0f);
  // τ_max 20 kN/cm² against τ_R,d = 24/√3: the limit is τ_R,d I_y s / S_max
  EXPECT_NEAR(+r.results.V_lim, 24.0 / std::sqrt(3.0) * 1000.0 * 1.0 / 50.0, 1e-3);
}

}  // namespace
