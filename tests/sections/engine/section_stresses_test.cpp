// Stresses at the stress points of the engine's model: the closed-form points of a solid bar,
// the force transformation of each stress system, the extremes, and moving forces.
#include "sections/engine/section_stresses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sections/engine/section_engine.h"
#include "sections/solver/section_model.h"

namespace {

// Four closed-form points of a 4 x 10 cm rectangle (bending about its strong axis in the
// first plane) in the stress system `mode`.
void Rectangle_Points(int mode) {
  Reset_Section_Stress_Tables();
  // A, I1, W1+, W1-, Av_z, I2, W2+, W2-, Av_y, Wt, It, ys, zs, ymin, ymax, zmin, zmax
  const float v[17] = {40, 333.33f, 66.667f, -66.667f, 26.667f, 53.333f, 26.667f, -26.667f,
                       26.667f, 46.8f, 94.0f, 0, 5, -2, 2, 0, 10};
  Fill_Closed_Form_Stress_Points(v, mode);
  Section_Model_Mode = mode;
}

TEST(SectionStresses, NormalForceOnARectangle) {
  Rectangle_Points(6);
  ASSERT_EQ(g_Section_Stress_Points.point_count, 4);
  EXPECT_EQ(Calc_Section_Point_Stresses(40, 0, 0, 0, 0, 0, 0, 0), 0);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(g_Section_Stress_Points.sigma[i], 1) << i;
  const Section_Stress_Extremes& x = g_Section_Stress_Extremes;
  EXPECT_DOUBLE_EQ(x.sigma_abs_max, 1);
  EXPECT_EQ(x.sigma_abs_max_point, 0);
  EXPECT_EQ(x.sigma_max_point, 0);
  EXPECT_EQ(x.sigma_min_point, 0);
  EXPECT_DOUBLE_EQ(sections::g_DWQB_Results.t_max, 4);
}

TEST(SectionStresses, SolidSectionTakesTheResultantShear) {
  Rectangle_Points(5);
  Calc_Section_Point_Stresses(0, 3, 4, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(g_Section_Stress_Points.tau[2], 5 * 1.5 / 40);
  // the sense of the torsion moment does not change the shear stress of a solid section
  Calc_Section_Point_Stresses(0, 0, 0, 100, 0, 0, 0, 0);
  const double positive = g_Section_Stress_Points.tau[1];
  Calc_Section_Point_Stresses(0, 0, 0, -100, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(g_Section_Stress_Points.tau[1], positive);
  EXPECT_NEAR(positive, 100 / 46.8, 1e-6);
}

TEST(SectionStresses, ExtremesOfBending) {
  Rectangle_Points(1);
  Calc_Section_Point_Stresses(0, 0, 0, 0, 666.67, 0, 0, 0);
  const Section_Stress_Extremes& x = g_Section_Stress_Extremes;
  EXPECT_NEAR(x.sigma_max, 10, 1e-3);
  EXPECT_NEAR(x.sigma_min, -10, 1e-3);
  EXPECT_EQ(x.sigma_max_point, 0);  // points 0 and 2 share the positive fibre: the first counts
  EXPECT_EQ(x.sigma_min_point, 1);
  EXPECT_EQ(x.sigma_abs_max_point, 0);  // a tie of |min| and |max| goes to the maximum
  EXPECT_NEAR(x.sigma_v_abs_max, 10, 1e-3);
  // the two-point system of the first bending plane
  Rectangle_Points(3);
  EXPECT_EQ(g_Section_Stress_Points.point_count, 2);
  Calc_Section_Point_Stresses(0, 0, 0, 0, 666.67, 0, 0, 0);
  EXPECT_NEAR(g_Section_Stress_Points.sigma[1], -10, 1e-3);
}

// No model, or no points: zero stresses and extremes.
TEST(SectionStresses, NoModelGivesZero) {
  Rectangle_Points(6);
  Section_Model_Mode = 0;
  Calc_Section_Point_Stresses(40, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_EQ(g_Section_Stress_Points.sigma[0], 0);
  EXPECT_EQ(g_Section_Stress_Extremes.sigma_v_abs_max, 0);
  Reset_Section_Stress_Tables();
  Calc_Section_Point_Stresses(40, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_EQ(g_Section_Stress_Extremes.sigma_max, 0);
  EXPECT_EQ(g_Section_Stress_Points.cos_alpha, 1);
}

// Thin-walled coefficients of an analysed channel, so that every coefficient is in play.
void Channel_Model(int mode) {
  sections::Reset_DWQB_Model_Results();
  Reset_Section_Stress_Tables();
  sections::Insert_DWQB_Node(1, 10, -10);
  sections::Insert_DWQB_Node(2, 0, -10);
  sections::Insert_DWQB_Node(3, 0, 10);
  sections::Insert_DWQB_Node(4, 15, 10);
  sections::Add_DWQB_Line(1, 1, 2, 1);
  sections::Add_DWQB_Line(2, 2, 3, 0.5);
  sections::Add_DWQB_Line(3, 3, 4, 1);
  ASSERT_EQ(sections::Run_DWQB_Full_Analysis(), 0);
  ASSERT_EQ(sections::Export_DWQB_Flat_Model(), 0);
  sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  for (int j = 0; j < flat.line_count; ++j) {  // the flat model holds node positions
    flat.line_node_a[j] -= 1;
    flat.line_node_e[j] -= 1;
  }
  ASSERT_EQ(Fill_Thin_Walled_Stress_Points(), 0);
  Section_Model_Mode = mode;
}

TEST(SectionStresses, ThinWalledPointsAndStressSystems) {
  Channel_Model(2);
  const Section_Stress_Points& p = g_Section_Stress_Points;
  ASSERT_EQ(p.point_count, 99);
  ASSERT_NE(p.alpha, 0);  // the unequal flanges turn the principal axes
  // the face points of a station lie t/2 either side of its centre-line point
  EXPECT_NEAR(p.c_N[0], 1 / sections::g_DWQB_Results.A, 1e-12);
  EXPECT_NE(p.c_Mx[1], p.c_Mx[2]);
  EXPECT_NEAR(p.c_Mx[1] + p.c_Mx[2], 2 * p.c_Mx[0], 1e-12);
  // without warping moment the two entries agree
  Calc_Section_Point_Stresses(10, 2, 3, 4, 500, 60, 0, 70);
  double with_zero[99];
  for (int i = 0; i < 99; ++i) with_zero[i] = p.tau[i];
  Calc_Section_Point_Stresses_No_Mw(10, 2, 3, 4, 500, 60, 70);
  for (int i = 0; i < 99; ++i) EXPECT_EQ(p.tau[i], with_zero[i]) << i;
  // the first bending plane resolved into the principal axes does not read Vy and Mz
  Section_Model_Mode = 4;
  Calc_Section_Point_Stresses(10, 2, 3, 4, 500, 60, 0, 70);
  const double sigma_4 = p.sigma[7], tau_4 = p.tau[7];
  Calc_Section_Point_Stresses(10, -20, 3, 4, 500, -600, 0, 70);
  EXPECT_EQ(p.sigma[7], sigma_4);
  EXPECT_EQ(p.tau[7], tau_4);
}

TEST(SectionStresses, TurnsWithoutAngleLeaveTheForces) {
  Channel_Model(2);
  g_Section_Stress_Points.alpha = 0;
  g_Section_Stress_Points.cos_alpha = 1;
  g_Section_Stress_Points.sin_alpha = 0;
  Calc_Section_Point_Stresses(10, 2, 3, 4, 500, 60, 7, 70);
  const double sigma_2 = g_Section_Stress_Points.sigma[40], tau_2 = g_Section_Stress_Points.tau[40];
  Section_Model_Mode = 1;
  Calc_Section_Point_Stresses(10, 2, 3, 4, 500, 60, 7, 70);
  EXPECT_EQ(g_Section_Stress_Points.sigma[40], sigma_2);
  EXPECT_EQ(g_Section_Stress_Points.tau[40], tau_2);
  Section_Model_Mode = 4;  // |alpha| <= 0.001: no change either
  Calc_Section_Point_Stresses(10, 2, 3, 4, 500, 60, 7, 70);
  EXPECT_EQ(g_Section_Stress_Points.sigma[40], sigma_2);
}

TEST(SectionStresses, TransformSectionForces) {
  struct Case {
    int mode;
    double angle;
    double expected[8];
  };
  const double half = std::sqrt(0.5);
  const Case cases[] = {
      {1, 0.7, {1, 3, 4, -5, 6, 8, 7, 9}},
      {2, std::acos(-1.0) / 4, {1, 7 * half, 1 * half, -5, 14 * half, 2 * half, 7, 9}},
      {5, 0.7, {1, 0, 5, 5, 6, 8, 7, 9}},
      {4, 0.7, {0, 0, 0, 0, 0, 0, 0, 0}},
      {7, 0.7, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    double f[8] = {1, 3, 4, -5, 6, 8, 7, 9};
    EXPECT_EQ(Transform_Section_Forces(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                       c.angle, c.mode),
              1);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], c.expected[i], 1e-12) << c.mode << " " << i;
  }
}

TEST(SectionStresses, MovingForcesAndBackReturnsThem) {
  const double original[8] = {12, -3, 4, 5, 600, -70, 8, 900};
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = original[i];
  Move_Section_Forces(123, 1.5, -2, 0.25, 0.3, 4, 7, -3, 5, &f[0], &f[1], &f[2], &f[3], &f[4],
                      &f[5], &f[6], &f[7]);
  EXPECT_NE(f[4], original[4]);
  EXPECT_NE(f[7], original[7]);
  EXPECT_EQ(f[0], original[0]);  // N and Mx never change
  EXPECT_EQ(f[3], original[3]);
  Move_Section_Forces_Back(123, 1.5, -2, 0.25, 0.3, 4, 7, -3, 5, &f[0], &f[1], &f[2], &f[3],
                           &f[4], &f[5], &f[6], &f[7]);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], original[i], 1e-9) << i;
  // a pure move of the axes: My gains N times the lever
  double g[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  Move_Section_Forces(0, 0, 1, 0, 0, 0, 3, 0, 1, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6],
                      &g[7]);
  EXPECT_DOUBLE_EQ(g[4], 20);
}

}  // namespace
