// Closed-form values of simple and rolled shapes, with the torsion constant of the solid
// rectangle by St. Venant's coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/solver/closed_form_values.h"

namespace s = sections;

// Both results are checked, the returned Wt and the It written through the pointer; 10x40 and
// 40x10 expect equal values, so the order of the sides must not matter.
TEST(ClosedFormValues, RectangleTorsion) {
  struct Case { double a, b, Wt, It; };
  // At r = 4 the factor is (1 - 0.1575) / 3 = 0.28083. Between table rows the factors run
  // linearly: r = 1.6 lies 0.2 of the way from 1.5 to 2, giving 0.196 + 0.033 * 0.2 = 0.2026 for
  // It.
  const double c4 = (1 - 0.63 / 4) / 3;
  const Case cases[] = {
      {10, 10, 208, 1410},                          // square: St. Venant's 0.141, not 0.208
      {10, 40, c4 * 40 * 100, c4 * 40 * 1000},      // r = 4: St. Venant's (1 - 0.63/r)/3 from here on
      {40, 10, c4 * 40 * 100, c4 * 40 * 1000},
      {16, 10, 0.234 * 16 * 100, (0.196 + 0.033 * 0.2) * 16 * 1000},  // r = 1.6
      {25, 10, 0.2565 * 25 * 100, (0.229 + 0.034 * 0.5) * 25 * 1000},
  };
  for (const Case& c : cases) {
    double It = 0;
    EXPECT_NEAR(s::Interpolate_Torsion_Factors(c.a, c.b, &It), c.Wt, 1e-9) << c.a << "x" << c.b;
    EXPECT_NEAR(It, c.It, 1e-9) << c.a << "x" << c.b;
  }
  EXPECT_EQ(s::Rectangle_Torsion_Table[0].beta, 0.141);
  EXPECT_EQ(s::Rectangle_Torsion_Table[9].ratio, 10000.0);
}

TEST(ClosedFormValues, SimpleSections) {
  double out[17];
  const float bar[2] = {10, 40};
  // The -1 marks positions that a call leaves unwritten.
  for (double& v : out) v = -1;
  s::Calc_Simple_Section_Values(1, bar, out, 5);
  EXPECT_EQ(out[0], 400);
  EXPECT_EQ(out[5], -1);  // count 5 writes positions 1 to 5 only
  const float round[3] = {10, 0, 0};
  // With the second dimension 0, kind 4 is a solid round of diameter 10: pi 10^2 / 4 = 78.54, pi
  // 10^4 / 64 = 490.87 and pi 10^3 / 32 = 98.17.
  s::Calc_Simple_Section_Values(4, round, out, 17);
  const double pi = 4 * std::atan(1.0);
  EXPECT_NEAR(out[0], 78.5398, 1e-4);
  EXPECT_NEAR(out[8], 490.8739, 1e-4);
  EXPECT_NEAR(out[1], 98.1748, 1e-4);
  EXPECT_NEAR(out[6], 2 * out[0] / 3, 1e-12);
  // tube without its third dimension: Bredt's modulus of the thin tube, 2 A_m t
  const float tube[3] = {10, 8, 0};
  s::Calc_Simple_Section_Values(4, tube, out, 17);
  // Diameters 10 and 8 give t = 1 and a mean radius of 4.5, hence 127.23.
  EXPECT_NEAR(out[1], 2 * pi * 4.5 * 4.5 * 1, 1e-9);
  EXPECT_NEAR(out[6], out[0] / 2, 1e-12);
}

TEST(ClosedFormValues, RolledShapes) {
  s::Closed_Form_Section_Values v;
  const float I[4] = {40, 20, 1, 1.5};
  // v is uninitialised here, so the call itself must clear it even when no values are requested.
  EXPECT_EQ(s::Calc_Solid_Section_Closed_Form(1, I, 0, &v), 1);
  EXPECT_EQ(v.flags, 0);
  EXPECT_EQ(v.A, 0);
  EXPECT_EQ(s::Calc_Solid_Section_Closed_Form(1, I, 0x06, nullptr), 0);
  EXPECT_EQ(s::Calc_Solid_Section_Closed_Form(4, I, 0x06, &v), 0);
  ASSERT_EQ(s::Calc_Solid_Section_Closed_Form(1, I, 0x06, &v), 1);
  EXPECT_EQ(v.flags, 0x06);
  EXPECT_NEAR(v.A, 2 * 30 + 37, 1e-9);
  // Full 20 x 40 rectangle less the 19 x 37 beside the web: 106666.67 - 80200.58 = 26466.08.
  EXPECT_NEAR(v.I1, 20 * 64000.0 / 12 - 19 * 37.0 * 37 * 37 / 12, 1e-6);
  EXPECT_NEAR(v.W1_pos, -v.W1_neg, 1e-9);
  const float L[4] = {10, 10, 1, 1};
  ASSERT_EQ(s::Calc_Solid_Section_Closed_Form(5, L, 0x02, &v), 1);
  // Equal legs put the principal axes at 45 degrees; the sign is left open.
  EXPECT_NEAR(std::fabs(v.alpha), std::atan(1.0), 1e-9);
}

TEST(ClosedFormValues, UnequalIWithEqualFlangesIsTheRolledI) {
  s::Closed_Form_Section_Values rolled, unequal;
  const float I[4] = {40, 20, 1, 1.5};
  const float U[6] = {40, 1.5, 1.5, 1, 20, 20};
  ASSERT_EQ(s::Calc_Solid_Section_Closed_Form(1, I, 0x06, &rolled), 1);
  ASSERT_EQ(s::Calc_Solid_Section_Closed_Form(13, U, 0x06, &unequal), 1);
  EXPECT_NEAR(unequal.A, rolled.A, 1e-9);
  EXPECT_NEAR(unequal.I1, rolled.I1, 1e-6);
  EXPECT_NEAR(unequal.I2, rolled.I2, 1e-6);
  EXPECT_NEAR(unequal.It, rolled.It, 1e-9);
  // Equal flanges make the section symmetric, so zs vanishes.
  EXPECT_NEAR(unequal.zs, 0, 1e-12);
}
