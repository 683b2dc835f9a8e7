// Ideal buckling values: the doubly symmetric welded I in closed form, buckling lengths with
// intermediate supports, the moment coefficient, the roots of the flexural-torsional
// slenderness and the tabulated ζ for moments with a transverse load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "typcheck/stability/ideal_buckling.h"
#include "typcheck/stability/section_values.h"
#include "typcheck/stability/typified_sections.h"

namespace {

constexpr double kE = 210000.0, kG = 81000.0, kGammaM = 1.1;

// Welded I, flanges 200 x 10, web 300 x 6 mm.
BDK_Section_Values Welded_I() {
  BDK_Section_Values block = {};
  block.b1 = block.b2 = 20.0;
  block.t1 = block.t2 = 1.0;
  block.b3 = 30.0;
  block.t3 = 0.6;
  const float none[kProfileValueCount] = {};
  EXPECT_EQ(Calc_BDK_Section_Values(kSectionWeldedI, kShapeI, none, &block), 0);
  return block;
}

struct Ideal {
  double N_ki_y, N_ki_z, M_ki, M_min, M_max, N_ki_theta, N_ki_Vi, N_ki, N_ki_z0;
  int flag;
};

Ideal Ideal_Values(const BDK_Section_Values& b, double L, int n_y, int n_z, double beta_y,
                   double beta_z, double lambda_Vi, int kind = 0, double M_1 = 0.0,
                   double M_2 = 0.0, double z_p = 0.0) {
  double i_y2, i_z2, i_p2, i_M2, c2;
  EXPECT_EQ(Calc_BDK_Radii(&b, L, 1.0, beta_z, &i_y2, &i_z2, &i_p2, &i_M2, &c2), 0);
  Ideal r = {};
  Calc_BDK_Ideal_Values(n_y, n_z, kind, kE, b.I_y, b.I_z, L, beta_y, beta_z, c2, z_p, b.z_M,
                        b.r_y, M_1, M_2, &r.N_ki_y, &r.N_ki_z, &r.M_ki, &r.M_min, &r.M_max,
                        &r.N_ki_theta, b.I_T, b.I_omega, kG, i_M2, b.A, lambda_Vi, &r.N_ki_Vi,
                        &r.flag, &r.N_ki, &r.N_ki_z0);
  return r;
}

// L = 4000 mm, β_y = β_z = β_0 = 1, e = 0: the quadratic of λ_Vi has the roots 1 and i_p²/c²,
// so flexural-torsional buckling gives the flexural buckling about z.
TEST(Ideal_Buckling, Doubly_Symmetric_I_Buckles_About_Z_Also_In_Flexural_Torsion) {
  const BDK_Section_Values b = Welded_I();
  const double L = 400.0;
  double i_y2, i_z2, i_p2, i_M2, c2;
  ASSERT_EQ(Calc_BDK_Radii(&b, L, 1.0, 1.0, &i_y2, &i_z2, &i_p2, &i_M2, &c2), 0);
  EXPECT_NEAR(i_p2 / c2, 0.678, 0.0005);
  const double lambda_Kz = L / std::sqrt(i_z2);
  EXPECT_NEAR(lambda_Kz, 83.4, 0.05);

  double lambda_Vi = -1.0;
  ASSERT_EQ(Calc_Lambda_Vi(L, L, c2, i_M2, i_p2, i_z2, 0.0, b.r_y, b.z_M, &lambda_Vi), 0);
  EXPECT_NEAR(lambda_Vi, lambda_Kz, 1e-9 * lambda_Kz);

  const Ideal r = Ideal_Values(b, L, 0, 0, 1.0, 1.0, lambda_Vi);
  EXPECT_NEAR(r.N_ki_z / kGammaM, 1570.8, 0.05);
  EXPECT_NEAR(r.N_ki_Vi / kGammaM, 1570.8, 0.05);
  EXPECT_NEAR(r.N_ki_theta / kGammaM, 2317.3, 0.1);
  EXPECT_NEAR(r.N_ki_z0, r.N_ki_z, 1e-9);
  EXPECT_GT(r.N_ki_y, 8.0 * r.N_ki_z);
  // equal loads do not make flexural-torsional buckling govern
  EXPECT_EQ(r.flag, 0);
  EXPECT_DOUBLE_EQ(r.N_ki, r.N_ki_z);
  // torsional slenderness with N_pl,d = 58 cm² x 24 kN/cm² / 1.1
  EXPECT_NEAR(std::sqrt(58.0 * 24.0 / r.N_ki_theta), 0.739, 0.0005);
  // constant moment, load in the centroid: M_ki = N_ki,z c
  EXPECT_NEAR(r.M_ki, r.N_ki_z0 * std::sqrt(c2), 1e-6 * r.M_ki);
}

TEST(Ideal_Buckling, Intermediate_Supports_Divide_The_Length_Without_Beta) {
  const BDK_Section_Values b = Welded_I();
  const double L = 600.0, pi2 = std::pow(4.0 * std::atan(1.0), 2);
  const struct {
    int n_y, n_z;
    double beta_y, beta_z, s_y, s_z;
  } cases[] = {
      {2, 0, 0.7, 1.0, L / 3.0, L},        // n_y = 2, β_y = 0.7: L/3, not 0.7 L/3
      {0, 1, 0.7, 0.8, 0.7 * L, L / 2.0},  // β_z not applied to the divided length
      {0, 0, 2.0, 0.5, 2.0 * L, 0.5 * L},
  };
  for (const auto& c : cases) {
    const Ideal r = Ideal_Values(b, L, c.n_y, c.n_z, c.beta_y, c.beta_z, 0.0);
    EXPECT_NEAR(r.N_ki_y, 0.1 * pi2 * kE * b.I_y / (c.s_y * c.s_y), 1e-9 * r.N_ki_y);
    EXPECT_NEAR(r.N_ki_z, 0.1 * pi2 * kE * b.I_z / (c.s_z * c.s_z), 1e-9 * r.N_ki_z);
    // the moment takes the load about z of the undivided length β_z L
    const double s_z0 = c.beta_z * L;
    EXPECT_NEAR(r.N_ki_z0, 0.1 * pi2 * kE * b.I_z / (s_z0 * s_z0), 1e-9 * r.N_ki_z0);
  }
}

// λ_Vi <= 0.001 (hollow sections): N_ki,Vi = 999.9 kN, which governs when 0.99 N_min exceeds it.
TEST(Ideal_Buckling, No_Flexural_Torsional_Slenderness_Gives_The_Fixed_Load) {
  const BDK_Section_Values b = Welded_I();
  const Ideal short_member = Ideal_Values(b, 200.0, 0, 0, 1.0, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(short_member.N_ki_Vi, 999.9);
  EXPECT_EQ(short_member.flag, 1);
  EXPECT_DOUBLE_EQ(short_member.N_ki, 999.9);

  const Ideal long_member = Ideal_Values(b, 1000.0, 0, 0, 1.0, 1.0, 0.001);
  EXPECT_DOUBLE_EQ(long_member.N_ki_Vi, 999.9);
  EXPECT_EQ(long_member.flag, 0);
  EXPECT_DOUBLE_EQ(long_member.N_ki, long_member.N_ki_z);
}

TEST(Ideal_Buckling, Moment_Coefficient_By_Kind_And_End_Moments) {
  const BDK_Section_Values b = Welded_I();
  const double L = 400.0;
  const struct {
    int kind;
    double M_1, M_2, zeta;
  } cases[] = {
      {0, 0.0, 0.0, 1.00},      {1, 0.0, 0.0, 1.12},     {2, 0.0, 0.0, 1.35},
      {3, 50.0, 100.0, 1.385},  // ψ = 0.5
      {3, -100.0, 100.0, 2.54}, // ψ = -1
      {4, 0.0, 100.0, 1.77},    // ψ = 0
  };
  for (const auto& c : cases) {
    const Ideal r = Ideal_Values(b, L, 0, 0, 1.0, 1.0, 0.0, c.kind, c.M_1, c.M_2);
    double i_y2, i_z2, i_p2, i_M2, c2;
    Calc_BDK_Radii(&b, L, 1.0, 1.0, &i_y2, &i_z2, &i_p2, &i_M2, &c2);
    EXPECT_NEAR(r.M_ki / (r.N_ki_z0 * std::sqrt(c2)), c.zeta, 1e-9) << "kind " << c.kind;
    EXPECT_DOUBLE_EQ(r.M_min, std::fmin(c.M_1, c.M_2));
    EXPECT_DOUBLE_EQ(r.M_max, std::fmax(c.M_1, c.M_2));
  }
  // z_p counts downwards: a load below the centroid raises the moment, a = -0.5 β_z² z_p
  const Ideal low = Ideal_Values(b, L, 0, 0, 1.0, 1.0, 0.0, 0, 0.0, 0.0, 0.0);
  const Ideal high = Ideal_Values(b, L, 0, 0, 1.0, 1.0, 0.0, 0, 0.0, 0.0, 15.5);
  double i_y2, i_z2, i_p2, i_M2, c2;
  Calc_BDK_Radii(&b, L, 1.0, 1.0, &i_y2, &i_z2, &i_p2, &i_M2, &c2);
  const double a = -0.5 * 15.5;
  EXPECT_NEAR(high.M_ki, low.N_ki_z0 * (std::sqrt(a * a + c2) - a), 1e-6 * high.M_ki);
}

// The root of c² f² - S f + Q = 0 with f = (λ_Vi i_z / s)²: the larger for S > 0, the smaller
// otherwise; no real positive root is reported.
TEST(Calc_Lambda_Vi, Takes_The_Right_Root_Or_Reports_None) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    double s, beta_0_L, c2, i_M2, i_p2, i_z2, e, r_y, z_M;
    int status;
  } cases[] = {
      {"monosymmetric, s = 3 beta_0 L (k < 1)", 3.0, 1.0, 2.0, 2.0, 1.0, 0.5, 0.0, 0.0, 1.0, 0},
      {"monosymmetric, s = 4 beta_0 L (k > 1)", 4.0, 1.0, 2.0, 2.0, 1.0, 0.5, 0.0, 0.0, 1.0,
       kIdealValuesNotReal},
      {"eccentric force, S < 0 and Q < 0", 1.0, 1.0, 1.0, 2.0, 1.0, 0.5, 2.0, 0.0, 1.0, 0},
      {"S = 0", 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 1.0, -2.0, 0.0, kIdealValuesNotReal},
      {"S < 0 with two negative roots", 4.74, 1.0, 1.0, 1.0, 1.0, 0.5, 2.0, -2.4, 0.0,
       kIdealValuesNotReal},
      {"c2 = 0", 1.0, 1.0, 0.0, 1.0, 1.0, 0.5, 0.0, 0.0, 0.0, kIdealValuesNotReal},
      {"c2 not a number", 1.0, 1.0, nan, 1.0, 1.0, 0.5, 0.0, 0.0, 0.0, kIdealValuesNotReal},
      {"no length", 0.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0.0, 0.0, 0.0, kIdealValuesNotReal},
  };
  for (const auto& c : cases) {
    double lambda = -1.0;
    EXPECT_EQ(Calc_Lambda_Vi(c.s, c.beta_0_L, c.c2, c.i_M2, c.i_p2, c.i_z2, c.e, c.r_y, c.z_M,
                             &lambda),
              c.status)
        << c.what;
    if (c.status != 0) {
      EXPECT_EQ(lambda, 0.0) << c.what;
      continue;
    }
    const double k = 0.093 * (c.s * c.s / (c.beta_0_L * c.beta_0_L) - 1.0);
    const double S = c.c2 + c.i_M2 + c.e * (c.r_y - 2.0 * c.z_M);
    const double Q = c.i_p2 + k * (c.e - c.z_M) * (c.e - c.z_M) + c.e * (c.r_y - c.e);
    const double f = std::pow(lambda * std::sqrt(c.i_z2) / c.s, 2);
    EXPECT_NEAR(c.c2 * f * f - S * f + Q, 0.0, 1e-9) << c.what;
    // the other root (their product is Q / c²): the smaller one for S > 0; for S <= 0 the
    // taken root is the only positive one
    const double other = Q / (c.c2 * f);
    if (S > 0.0) {
      EXPECT_GE(f, other) << c.what;
    } else {
      EXPECT_LT(other, 0.0) << c.what;
    }
  }
}

TEST(Calc_Zeta_Mki_Kindmann, Reads_The_Tables_Over_X_And_Psi) {
  const double N_ki_z = 1000.0, c2 = 300.0, z_p = 5.0;
  const struct {
    const char* what;
    double M_1, M_2, M_F;
    double M_q, x, zeta;
    int shape_class;
    double scale;  // M_ki / (ζ N_ki,z (sqrt(c² + 0.16 ζ² z_p²) + 0.4 ζ z_p)); 0: x > 100
  } cases[] = {
      {"M_1 = 0, M_2 = 100, M_F = 300", 0.0, 100.0, 300.0, 250.0, 0.4, 1.43, 0, 300.0 / 250.0},
      {"the same with the end moments exchanged", 100.0, 0.0, 300.0, 250.0, 0.4, 1.43, 0,
       300.0 / 250.0},
      {"no moment at all", 0.0, 0.0, 0.0, 0.0, 101.0, 0.001, 1, 0.0},
      {"psi = 0.5 at x = 1", 50.0, 100.0, 175.0, 100.0, 1.0, 4.43, 1, 175.0 / 100.0},
      {"x = 2.22 read in 1/x", 0.0, 100.0, 95.0, 45.0, 100.0 / 45.0, 1.53, 0, 100.0 / 45.0},
      {"|M_1| = 0.25 |M_2| is class 1", 25.0, 100.0, 312.5, 250.0, 0.4,
       1.43 + 0.5 * (1.67 - 1.43), 1, 312.5 / 250.0},
      {"|M_1| just above 0.75 |M_2| is class 2", -76.0, 100.0, 262.0, 250.0, 0.4,
       1.67 + 0.52 * (2.00 - 1.67), 2, 262.0 / 250.0},
  };
  for (const auto& c : cases) {
    double M_ki, zeta, zeta2, x, M_q;
    int shape_class = -1;
    EXPECT_EQ(Calc_Zeta_Mki_Kindmann(c.M_1, c.M_2, c.M_F, N_ki_z, c2, z_p, &M_ki, &zeta, &zeta2,
                                     &shape_class, &x, &M_q),
              0);
    EXPECT_NEAR(M_q, c.M_q, 1e-9) << c.what;
    EXPECT_NEAR(x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(zeta, c.zeta, 1e-9) << c.what;
    EXPECT_EQ(zeta2, zeta) << c.what;
    EXPECT_EQ(shape_class, c.shape_class) << c.what;
    const double expected =
        c.scale == 0.0
            ? zeta * N_ki_z * std::sqrt(c2)
            : zeta * N_ki_z *
                  (std::sqrt(c2 + 0.16 * zeta * zeta * z_p * z_p) + 0.4 * zeta * z_p) * c.scale;
    EXPECT_NEAR(M_ki, expected, 1e-9 * expected) << c.what;
  }
}

}  // namespace
