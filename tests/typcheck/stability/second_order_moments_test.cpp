// The moment shape of second-order bending: k_n of the member exponent, the interpolated ζ of
// end moments with a transverse load, and second-order values filled from the first order.
#include <gtest/gtest.h>

#include "typcheck/stability/second_order_moments.h"

namespace {

TEST(Second_Order_Moments, ExponentFactorOfTheMomentShape) {
  struct Case {
    double M_1, M_Q, M_2, k_n;
  } const cases[] = {
      {100, 60, 100, 0.92},   // r = 0.6 at both ends
      {100, 40, 100, 1.0},    // r below 0.5
      {80, 80, 80, 0.8},      // constant moment
      {-100, -60, -100, 0.92},
      {100, 75, 40, 0.886667},  // r = 0.75 (0.8) and 0.533 (0.973)
      {100, -60, 100, 1.0},   // mixed signs
      {0, 60, 100, 1.0},      // a zero end is no sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M_1 << "/" << c.M_Q << "/" << c.M_2);
    EXPECT_NEAR(Calc_Member_Exponent_Factor(c.M_1, c.M_Q, c.M_2), c.k_n, 1e-6);
  }
}

TEST(Second_Order_Moments, InterpolatedZetaOfEndMomentsAndTransverseLoad) {
  struct Case {
    double M_1, M_Q, M_2, zeta;
  } const cases[] = {
      {0, 5000, 0, 1.12},         // uniformly loaded simple beam
      {5000, 8000, 5000, 1.042},  // M_e 50, q 30, ψ = 1
      {10000, 15000, 0, 1.372},   // M_e 100, q 100, ψ = 0
      {0, 0, 0, 1.0},             // no moment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M_1 << "/" << c.M_Q << "/" << c.M_2);
    EXPECT_NEAR(Calc_Zeta_Lohse(c.M_1, c.M_Q, c.M_2), c.zeta, 0.0005);
  }
}

TEST(Second_Order_Moments, SecondOrderValuesFilledOnlyWhenAllAreZero) {
  const float first[3] = {1.0f, 2.0f, 3.0f};
  float unset[3] = {0.0f, -0.0f, 0.0f};
  EXPECT_EQ(Default_Second_Order_Values(first, unset, 3), 1);
  EXPECT_FLOAT_EQ(unset[2], 3.0f);
  float given[3] = {0.0f, 0.0f, 0.5f};
  EXPECT_EQ(Default_Second_Order_Values(first, given, 3), 0);
  EXPECT_FLOAT_EQ(given[0], 0.0f);
}

}  // namespace
