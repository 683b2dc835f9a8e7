// Base-plate routines of the hinged column base: the admissible projection of a plate strip,
// the inner projection between the flanges and the anchor-hole area inside the bearing area.
#include <gtest/gtest.h>

#include <cmath>

#include "typcheck/columnbases/hinged_base_plate.h"

namespace {

TEST(Hinged_Base_Plate, PlateProjectionStopsAtTheFirstStepThatNoLongerCarries) {
  // 24 kN/cm² with γ_M 1.1, 20 mm plate, 1.13 kN/cm² of concrete pressure. The strip's plastic
  // moment with the shape factor limited to 1.25 (DIN 18800-1 El. 755): M_pl = 1.25 x 21.82 x
  // 2² / 6 = 18.18 kNcm/cm, V_pl = 21.82 x 2 / sqrt(3) = 25.19 kN/cm; q s² / 2 = M_pl sqrt(1 -
  // (q s / V_pl)²) is a quadratic in s², s = 5.5817 cm: the last step of 0.01 cm is 5.58
  const double f_yd = 24.0 / 1.1;
  const struct {
    const char* what;
    double q, t, L, a;
  } cases[] = {
      {"searched over 100 cm", 1.13, 2.0, 100.0, 5.58},
      {"every step passes within 3 cm", 1.13, 2.0, 3.0, 3.0},
      {"no pressure passes everywhere", 0.0, 2.0, 100.0, 100.0},
      {"nothing to try", 1.13, 2.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double a = -1.0;
    Find_Plate_Projection_25(c.q, f_yd, c.t, c.L, &a);
    EXPECT_NEAR(a, c.a, 1e-9);
  }
  // the first step fails: a shear beyond the strip's resistance gives 0
  double a = -1.0;
  Find_Plate_Projection_25(1000.0, f_yd, 0.1, 100.0, &a);
  EXPECT_EQ(a, 0.0);
}

TEST(Hinged_Base_Plate, InnerProjectionGrowsOnlyWhenTheFlangesAreWiderThanTheWebStrip) {
  double a_i = -1.0;
  // b = 30 > 2 a_s + s = 1.1 + 2 * 2: the whole admissible projection
  Find_Inner_Projection_25(5.0, 1.9, 30.0, 30.0, 2.0, 1.1, 6.0, &a_i);
  EXPECT_NEAR(a_i, 6.0, 1e-9);
  // b = 10 <= 2 a_s + s = 11.1: none
  Find_Inner_Projection_25(5.0, 1.9, 10.0, 30.0, 5.0, 1.1, 6.0, &a_i);
  EXPECT_EQ(a_i, 0.0);
  Find_Inner_Projection_25(5.0, 1.9, 11.1, 30.0, 5.0, 1.1, 6.0, &a_i);
  EXPECT_EQ(a_i, 0.0);
}

TEST(Hinged_Base_Plate, AnchorHoleAreaCountsTheHolesInsideTheBearingStrips) {
  double dA = -1.0;
  // no strips: no hole inside them
  Calc_Anchor_Hole_Area_25(35.0, 30.0, 30.0, 1.9, 1.1, 0.0, 0.0, 2.8, &dA);
  EXPECT_EQ(dA, 0.0);
  // inner strips to mid-height beside an HE300B on a 350 mm plate: both holes whole
  Calc_Anchor_Hole_Area_25(35.0, 30.0, 30.0, 1.9, 1.1, 15.0 - 1.9, 0.0, 2.8, &dA);
  EXPECT_NEAR(dA, 2.0 * M_PI * 1.4 * 1.4, 1e-9);
  EXPECT_NEAR(dA, 12.32, 0.005);
  // the anchors of both plate widths stand 80 mm from the web
  EXPECT_DOUBLE_EQ(35.0 / 2.0 - Anchor_Edge_Distance_25(35.0), 8.0);
  EXPECT_DOUBLE_EQ(30.0 / 2.0 - Anchor_Edge_Distance_25(30.0), 8.0);
  // a web strip alone that reaches the hole: a part of it, less than both whole holes
  Calc_Anchor_Hole_Area_25(30.0, 30.0, 30.0, 1.9, 1.1, 0.0, 8.0, 2.8, &dA);
  EXPECT_GT(dA, 0.0);
  EXPECT_LT(dA, 2.0 * M_PI * 1.4 * 1.4);
}

}  // namespace
