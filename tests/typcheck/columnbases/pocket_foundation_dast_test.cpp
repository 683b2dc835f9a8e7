// Embedment by the DASt method: the depth rounding, the smallest depth, the HE280B that gets a
// typified designation, the search that ends at 200 cm, and the pocket without line pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/typcheck/columnbases/pocket_foundation_records.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

class Pocket_Foundation_DASt : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("pocket_foundation_dast", 26, "1", "Stütze"); }

  static Nachweis_Record_26 Column(int grade, float gamma_B, float N, float V, float M) {
    return Pocket_Column(1, grade, gamma_B, N, V, M);
  }
  static int Check(Nachweis_Record_26* r) {
    std::string lines;
    const int status = Check_Pocket(r, &lines);
    EXPECT_EQ(lines, "");
    return status;
  }
};

TEST(Pocket_Foundation_Depth, RoundsUpToFiveCentimetresWithATolerance) {
  const double cases[][2] = {{31.2, 35.0}, {30.2, 30.0}, {30.24, 30.0}, {30.3, 35.0},
                             {10.0, 10.0}, {0.0, 0.0},   {199.0, 200.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_Embedment_Depth_26(c[0]), c[1]) << c[0];
}

// HE280B in B25 under 336 kN, 21.5 kN and 110 kNm: the search ends at 60 cm, a whole number of
// decimetres, so the pocket is typified.
TEST_F(Pocket_Foundation_DASt, HE280BAtSixtyCentimetresIsTypified) {
  Nachweis_Record_26 r = Column(3, 1.5f, 336.0f, 21.5f, 110.0f);
  ASSERT_EQ(Check(&r), 0);
  const Results_Part_26& o = r.results;
  EXPECT_FLOAT_EQ(+o.dast.f, 60.0f);
  EXPECT_FLOAT_EQ(+o.f_chosen, 60.0f);
  EXPECT_EQ(+o.failed_check, 0);
  EXPECT_STREQ(o.designation, "SFKB 28 6");
  // b = s + 1.6 r + 5 t, p = b/0.55 · 0.95 · β/γ_B
  const double b = 1.05 + 1.6 * 2.4 + 5.0 * 1.8;
  EXPECT_NEAR(+o.dast.b, b, 1e-4);
  EXPECT_NEAR(+o.dast.p, b / 0.55 * 0.95 * 1.75 / 1.5, 1e-4);
  EXPECT_LE(+o.max_sigma_ratio, 1.1f);
  EXPECT_LE(+o.max_tau_ratio, 1.0f);
  // 118 kNm needs 65 cm: no whole decimetre, no designation
  r = Column(3, 1.5f, 336.0f, 21.5f, 118.0f);
  ASSERT_EQ(Check(&r), 0);
  EXPECT_FLOAT_EQ(+r.results.dast.f, 65.0f);
  EXPECT_STREQ(r.results.designation, "nicht typisiert");
}

// Small loads need less than the smallest depth: the first pass runs at 10 cm and holds.
TEST_F(Pocket_Foundation_DASt, SmallLoadsTakeTheSmallestDepth) {
  Nachweis_Record_26 r = Column(3, 1.5f, 10.0f, 1.0f, 0.5f);
  ASSERT_EQ(Check(&r), 0);
  EXPECT_FLOAT_EQ(+r.results.f_required, 10.0f);
  EXPECT_FLOAT_EQ(+r.results.dast.f, 10.0f);
  EXPECT_STREQ(r.results.designation, "SFKB 28 1");
}

// N/A + M/W_y just below f_y,d: the moment in the pocket grows with the depth, so check 1 fails
// at every depth and the search stops at 200 cm. (The 1900 kN leave the base plate within the
// 60 mm of the table.)
TEST_F(Pocket_Foundation_DASt, SearchEndsAtTwoMetresWhenTheSteelFailsAtEveryDepth) {
  Nachweis_Record_26 r = Column(16, 1.5f, 1900.0f, 150.0f, 100.0f);
  ASSERT_EQ(Check(&r), 0);
  EXPECT_FLOAT_EQ(+r.results.dast.f, 200.0f);
  EXPECT_EQ(+r.results.failed_check, 1);
  EXPECT_GT(+r.results.max_sigma_ratio, 1.0f);
}

// Without moment and shear there is no line pressure: no distance z and no transverse stress,
// also with the reduction factors; M_e is M (0) and every stress is finite.
TEST_F(Pocket_Foundation_DASt, NoLinePressureGivesNoTransverseStress) {
  for (int reduction : {0, 1}) {
    SCOPED_TRACE(reduction);
    Nachweis_Record_26 r = Column(3, 1.5f, 336.0f, 0.0f, 0.0f);
    r.geometry.use_reduction = reduction;
    ASSERT_EQ(Check(&r), 0);
    const DASt_Block_26& d = r.results.dast;
    EXPECT_FLOAT_EQ(+d.D, 0.0f);
    EXPECT_FLOAT_EQ(+d.M_e, 0.0f);
    EXPECT_FLOAT_EQ(+d.V_a, 0.0f);
    for (const DASt_Section_26& s : {d.a, d.b_section}) {
      EXPECT_FLOAT_EQ(+s.sigma_y_r, 0.0f);
      EXPECT_FLOAT_EQ(+s.sigma_y_l, 0.0f);
      EXPECT_TRUE(std::isfinite(s.sigma_v_ur) && std::isfinite(s.sigma_v_ul));
      EXPECT_NEAR(+s.sigma_v_ur, 336.0 / 131.0, 0.01);  // |σ_N| alone
    }
    EXPECT_EQ(+r.results.failed_check, 0);
    EXPECT_FLOAT_EQ(+r.results.dast.f, 10.0f);
  }
}

// Without the reduction factors the transverse stresses use 0.55 and 0.45 at every depth; with
// them the factors follow the depth and are smaller.
TEST_F(Pocket_Foundation_DASt, DistributionFactorsWithAndWithoutReduction) {
  Nachweis_Record_26 r = Column(3, 1.5f, 336.0f, 21.5f, 118.0f);
  ASSERT_EQ(Check(&r), 0);
  const DASt_Block_26 plain = r.results.dast;
  EXPECT_FLOAT_EQ(+plain.c_aR, 0.55f);
  EXPECT_FLOAT_EQ(+plain.c_aL, 0.45f);
  EXPECT_FLOAT_EQ(+plain.c_bR, 0.55f);
  EXPECT_NEAR(+plain.a.sigma_y_r, -plain.D * 0.55 / 1.05, 1e-4);
  EXPECT_NEAR(+plain.b_section.sigma_y_l, -plain.D * 0.55 / 1.05, 1e-4);
  r.geometry.use_reduction = 1;
  ASSERT_EQ(Check(&r), 0);
  const DASt_Block_26& reduced = r.results.dast;
  const double z = 21.5 / (1.6 * reduced.D) + 0.5 * reduced.f;
  EXPECT_NEAR(+reduced.c_aR, 0.22 * z / (0.4 * z + 2.5 * (1.8 + 2.4)), 1e-5);
  EXPECT_LT(+reduced.c_aR, 0.55f);
}

}  // namespace
