// The footing's design pieces: the soil pressure with a gaping base joint, the bearing capacity
// and the bending design of the slab, against closed forms worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "colbase/foundation/bearing_capacity.h"
#include "colbase/foundation/footing_bending.h"
#include "colbase/foundation/foundation_record.h"
#include "colbase/foundation/soil_dialogs.h"
#include "colbase/foundation/soil_pressure_gaping.h"
#include "colbase/frame/message_routing.h"

namespace {

// ---------------------------------------------------------------- soil pressure, gaping joint

struct Gaping_Case {
  const char* what;
  double b_x, b_y, N, M_x, M_y;
  double expected;  // -1: no plane
};

// The 3.0 m x 2.0 m footing under N = 600 kN: W about y is 3 m³, about x 2 m³.
const Gaping_Case kGaping_Cases[] = {
    {"centric", 3.0, 2.0, 600.0, 0.0, 0.0, 100.0},
    {"inside the core, e_x = 0.3", 3.0, 2.0, 600.0, 0.0, 180.0, 160.0},
    {"inside the core, both moments", 3.0, 2.0, 600.0, 60.0, 120.0, 170.0},
    {"negative moments, same magnitude", 3.0, 2.0, 600.0, -60.0, -120.0, 170.0},
    {"gaping, e_x = 0.75", 3.0, 2.0, 600.0, 0.0, 450.0, 2.0 * 600.0 / (3.0 * 0.75 * 2.0)},
    {"gaping in y, e_y = 0.5", 3.0, 2.0, 600.0, 300.0, 0.0, 2.0 * 600.0 / (3.0 * 0.5 * 3.0)},
    {"resultant outside the footing", 3.0, 2.0, 600.0, 0.0, 1000.0, -1.0},
    {"2 m square, centric: N / 4", 2.0, 2.0, 400.0, 0.0, 0.0, 100.0},
};

TEST(Gaping_Soil_Pressure, Largest_Corner_Pressure_Against_Closed_Forms) {
  for (const Gaping_Case& c : kGaping_Cases) {
    SCOPED_TRACE(c.what);
    const double p = Calc_Max_Soil_Pressure(c.b_x, c.b_y, c.N, c.M_x, c.M_y);
    if (c.expected < 0.0) {
      EXPECT_EQ(p, -1.0);
    } else {
      EXPECT_NEAR(p, c.expected, 1e-3 * c.expected);
    }
  }
}

TEST(Gaping_Soil_Pressure, No_Compression_Force_Finds_No_Plane) {
  for (const double N : {0.0, -200.0}) {
    SCOPED_TRACE(N);
    EXPECT_EQ(Calc_Max_Soil_Pressure(3.0, 2.0, N, 0.0, 0.0), -1.0);
    EXPECT_EQ(Calc_Max_Soil_Pressure(3.0, 2.0, N, 0.0, 180.0), -1.0);
  }
}

// The corners follow the loads' sign convention of the base joint: positive M_y compresses the
// corners at +x, positive M_x those at -y, so that the corner pressures of an unopened joint are
// the linear distribution of the bending design. A gaping corner gets 0; p stays untouched when
// no plane is found.
TEST(Gaping_Soil_Pressure, Corner_Pressures_Lie_On_The_Compressed_Side) {
  const double x[4] = {-1.5, 1.5, 1.5, -1.5};
  const double y[4] = {-1.0, -1.0, 1.0, 1.0};
  double p[4] = {};
  ASSERT_EQ(Calc_Corner_Pressures(4, x, y, 600.0, 60.0, 120.0, p), 0);
  const double load[kSet_Values] = {600.0, 0.0, 0.0, 60.0, 120.0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p[i], Soil_Pressure_At(x[i], y[i], 3.0, 2.0, load), 1e-3);
  }
  EXPECT_NEAR(p[1], 170.0, 1e-3);  // (+x, -y)
  ASSERT_EQ(Calc_Corner_Pressures(4, x, y, 600.0, 0.0, 450.0, p), 0);
  EXPECT_NEAR(p[0], 0.0, 1e-6);
  EXPECT_NEAR(p[1], 266.667, 1e-2);
  EXPECT_NEAR(p[2], 266.667, 1e-2);
  EXPECT_NEAR(p[3], 0.0, 1e-6);

  double kept[4] = {7.0, 7.0, 7.0, 7.0};
  EXPECT_NE(Calc_Corner_Pressures(4, x, y, 600.0, 0.0, 1000.0, kept), 0);
  for (const double v : kept) EXPECT_EQ(v, 7.0);
}

TEST(Gaping_Soil_Pressure, Clockwise_Outline_Gives_The_Same_Pressure) {
  const double x[4] = {-1.5, -1.5, 1.5, 1.5};
  const double y[4] = {-1.0, 1.0, 1.0, -1.0};
  EXPECT_NEAR(Max_Corner_Pressure(4, x, y, 600.0, 0.0, 180.0), 160.0, 0.16);
  EXPECT_EQ(Max_Corner_Pressure(2, x, y, 600.0, 0.0, 0.0), -1.0);
}

// The stress at single points of the 3.0 m x 2.0 m footing under N = 600 kN (A = 6 m²; for the
// pressure's slope in x I = 2 x 3³ / 12 = 4.5 m⁴, in y I = 3 x 2³ / 12 = 2 m⁴), compression
// negative.
TEST(Gaping_Soil_Pressure, Stress_At_A_Point_Of_The_Plane) {
  const double x[4] = {-1.5, 1.5, 1.5, -1.5};
  const double y[4] = {-1.0, -1.0, 1.0, 1.0};
  struct Case {
    const char* what;
    double M_x, M_y, x_p, y_p;
    double expected;
  };
  const Case cases[] = {
      // N / A = 100
      {"centric", 0.0, 0.0, 0.7, -0.4, -100.0},
      // 100 + 120 x 0.5 / 4.5 - 60 x 0.5 / 2 = 100 + 13.333 - 15 (positive M_x compresses -y)
      {"inside the core", 60.0, 120.0, 0.5, 0.5, -98.333},
      // 100 + 120 x 1.5 / 4.5 + 60 x 1.0 / 2 at the most compressed corner
      {"inside the core, corner", 60.0, 120.0, 1.5, -1.0, -170.0},
      // e = 450 / 600 = 0.75 > 3 / 6: the triangle over 3 (1.5 - 0.75) = 2.25 m from the edge
      // x = 1.5 with 2 x 600 / (3 x 0.75 x 2) = 266.667 there; at x = 0 it is 266.667 x 0.75 / 2.25
      {"gaping, compressed part", 0.0, 450.0, 0.0, 0.3, -88.889},
      {"gaping, lifted part", 0.0, 450.0, -1.2, 0.3, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t status = -1;
    const double sigma = Calc_Soil_Pressure_At_Point(4, x, y, 600.0, c.M_x, c.M_y, c.x_p, c.y_p, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(sigma, c.expected, 1e-3 * std::max(1.0, std::fabs(c.expected)));
  }
  // no plane (the resultant e = 1000 / 600 = 1.67 lies outside): -1.0, told apart by the status
  int32_t status = 0;
  EXPECT_EQ(Calc_Soil_Pressure_At_Point(4, x, y, 600.0, 0.0, 1000.0, 0.0, 0.0, &status), -1.0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Calc_Soil_Pressure_At_Point(4, x, y, 600.0, 0.0, 1000.0, 0.0, 0.0, nullptr), -1.0);
}

// The loads that a given plane carries on the same footing. The planes are written as the
// pressures they give, strain = -p / 1e9 per mille (the soil law's slope).
TEST(Gaping_Soil_Pressure, Section_Forces_Of_A_Given_Plane) {
  const double x[4] = {-1.5, 1.5, 1.5, -1.5};
  const double y[4] = {-1.0, -1.0, 1.0, 1.0};
  const double k = 1e-9;
  // the triangle of the gaping case: p = 266.667 (x + 0.75) / 2.25 = 118.519 (x + 0.75)
  const double slope = 266.6667 / 2.25;
  struct Case {
    const char* what;
    double tension;  // MN/m²
    double eps0, g_x, g_y;
    double N, M_x, M_y;
  };
  const Case cases[] = {
      // p = 100 everywhere: N = 100 x 6
      {"uniform", 0.0, -100.0 * k, 0.0, 0.0, 600.0, 0.0, 0.0},
      // p = 100 + 120 x / 4.5 - 60 y / 2, at least 30 > 0: the loads of that distribution
      {"linear, all compressed", 0.0, -100.0 * k, -120.0 / 4.5 * k, 60.0 / 2.0 * k, 600.0, 60.0, 120.0},
      // no tension: the triangle 0.5 x 266.667 x 2.25 x 2 = 600 at 1.5 - 2.25 / 3 = 0.75 from the
      // centre, M_y = 600 x 0.75
      {"gaping, no tension", 0.0, -0.75 * slope * k, -slope * k, 0.0, 600.0, 0.0, 450.0},
      // tension 1 MN/m² is never reached (at most 118.519 x 0.75 = 88.9): the whole plane counts,
      // N = 2 x 118.519 x int(x + 0.75) dx = 2 x 118.519 x 2.25 = 533.33 and
      // M_y = 2 x 118.519 x int(x² + 0.75 x) dx = 2 x 118.519 x 2.25 = 533.33 over -1.5 .. 1.5
      {"gaping plane with tension", 1.0, -0.75 * slope * k, -slope * k, 0.0, 533.333, 0.0, 533.333},
      // tension 0.05 MN/m²: 50 kN/m² from x = -0.75 - 50 / 118.519 = -1.171875 outwards. Tension
      // per metre: the triangle 0.5 x 50 x 0.421875 = 10.547 at x = -1.03125 and the rectangle
      // 50 x 0.328125 = 16.406 at x = -1.3359375; N = 600 - 2 (10.547 + 16.406) = 546.094,
      // M_y = 450 + 2 (10.547 x 1.03125 + 16.406 x 1.3359375) = 515.588
      {"gaping plane, tension cut off", 0.05, -0.75 * slope * k, -slope * k, 0.0, 546.094, 0.0, 515.588},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double out[3] = {};
    ASSERT_EQ(Calc_Soil_Section_Forces(4, x, y, c.tension, c.eps0, c.g_x, c.g_y, out), 0);
    EXPECT_NEAR(out[0], c.N, 1e-3 * c.N);
    EXPECT_NEAR(out[1], c.M_x, 0.05);
    EXPECT_NEAR(out[2], c.M_y, 1e-3 * std::max(1.0, c.M_y));
  }

  // the forces of a solved plane are the loads it was solved for
  Soil_Plane plane;
  ASSERT_EQ(Solve_Soil_Strain_Plane(4, x, y, 600.0, 60.0, 450.0, &plane), 0);
  double back[3] = {};
  ASSERT_EQ(Calc_Soil_Section_Forces(4, x, y, 0.0, plane.eps0, plane.g_x, plane.g_y, back), 0);
  EXPECT_NEAR(back[0], 600.0, 0.01);
  EXPECT_NEAR(back[1], 60.0, 0.01);
  EXPECT_NEAR(back[2], 450.0, 0.01);

  // no plan to integrate: refused, out untouched
  double kept[3] = {7.0, 7.0, 7.0};
  EXPECT_EQ(Calc_Soil_Section_Forces(2, x, y, 0.0, -1e-7, 0.0, 0.0, kept), 1);
  EXPECT_EQ(kept[0], 7.0);
}

TEST(Gaping_Soil_Pressure, Failed_Integration_Is_Reported) {
  const double x[4] = {-1.5, 1.5, 1.5, -1.5};
  const double y[4] = {-1.0, -1.0, 1.0, 1.0};
  Querschnitt* plan = Build_Soil_Plan(4, x, y);
  ASSERT_NE(plan, nullptr);
  Get_Querschnittsgruppe(plan, 0)->type = 9;  // a group the integration does not know
  Set_Message_Mode(kMessage_Collect);
  const int list = Open_Message_List();
  double kept[3] = {7.0, 7.0, 7.0};
  EXPECT_EQ(Soil_Plan_Forces(plan, -1e-7, 0.0, 0.0, kept), 1);
  ASSERT_EQ(Message_List_Count(list), 1);
  EXPECT_STREQ(Message_List_Line(list, 0), "FEHLER: Fehler in Calc_VLN_Querschnitt_Schnittgroessen !\n");
  EXPECT_EQ(kept[0], 7.0);
  Close_Message_List(list);
  Set_Message_Mode(kMessage_Box);
  Get_Querschnittsgruppe(plan, 0)->type = kGruppe_Area;  // its members are freed by the type
  Destroy_Querschnitt(plan);
}

// ---------------------------------------------------------------- bearing capacity

struct Factor_Case {
  double phi, N_d0, N_b0, N_c0;
};

const Factor_Case kFactor_Cases[] = {
    {20.0, 6.40, 1.97, 14.83},
    {25.0, 10.66, 4.51, 20.72},
    {30.0, 18.40, 10.05, 30.14},
    {0.0, 1.0, 0.0, 5.1},
};

TEST(Bearing_Capacity, Bearing_Factors_Against_Tables) {
  for (const Factor_Case& c : kFactor_Cases) {
    SCOPED_TRACE(c.phi);
    double N_d0 = 0, N_b0 = 0, N_c0 = 0;
    Calc_Bearing_Factors(c.phi, &N_d0, &N_b0, &N_c0);
    EXPECT_NEAR(N_d0, c.N_d0, 0.005);
    EXPECT_NEAR(N_b0, c.N_b0, 0.005);
    EXPECT_NEAR(N_c0, c.N_c0, 0.005);
  }
}

TEST(Bearing_Capacity, Passive_Earth_Pressure_Coefficients) {
  // Without wall friction K_pgh = (1 + sin phi) / (1 - sin phi), K_pch = 2 sqrt(K_pgh).
  EXPECT_NEAR(Calc_K_pgh(25.0, 0.0), 2.464, 1e-3);
  EXPECT_NEAR(Calc_K_pch(25.0, 0.0), 3.139, 1e-3);
  EXPECT_NEAR(Calc_K_pgh(30.0, 0.0), 3.0, 1e-9);
  EXPECT_NEAR(Calc_K_pch(30.0, 0.0), 2.0 * std::sqrt(3.0), 1e-9);
}

// The approximation of K_pgh, angles in radians. phi = 30°: K_p0 = (1 + 0.5) / (1 - 0.5) = 3,
// tan phi = 0.57735, e^(1.77 x 0.57735) - 0.5 = 2.77851 - 0.5 = 2.27851 and the exponent
// 0.6 x 0.523599 + 0.78 = 1.094159.
TEST(Bearing_Capacity, Passive_Earth_Pressure_Approximation) {
  struct Case {
    double phi, delta;  // degrees
    double expected;
  };
  const Case cases[] = {
      {30.0, 0.0, 3.0},  // no wall friction: the smooth wall's K_p0 (= Calc_K_pgh)
      {25.0, 0.0, 2.463913},  // (1 + 0.422618) / (1 - 0.422618)
      // tan 20° = 0.363970, ^1.094159 = 0.330928: 3 (1 + 2.27851 x 0.330928) = 5.26207
      {30.0, -20.0, 5.26207},
      // tan 30° ^1.094159 = 0.548245: 3 (1 + 2.27851 x 0.548245) = 6.74754
      {30.0, -30.0, 6.74754},
      // tan 30° ^0.577 = 0.728367: 3 (1 - 0.89 x 0.728367) = 1.05526
      {30.0, 30.0, 1.05526},
      // tan 15° = 0.267949, ^0.577 = 0.467720: 3 (1 - 0.89 x 0.467720) = 1.75119
      {30.0, 15.0, 1.75119},
  };
  const double to_radians = M_PI / 180.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    EXPECT_NEAR(Calc_K_pgh_Approx(c.phi * to_radians, c.delta * to_radians), c.expected, 1e-4);
  }
  // both branches meet the smooth wall's value
  for (const double delta : {-1e-9, 1e-9}) EXPECT_NEAR(Calc_K_pgh_Approx(M_PI / 6.0, delta), 3.0, 1e-3);
}

Foundation_Geometry_Part Footing(double b_x, double b_y) {
  Foundation_Geometry_Part g = {};
  g.b_x = b_x;
  g.b_y = b_y;
  return g;
}

struct Soil {
  double phi, c, t_f;
};

Bearing_Result Bearing(double b_x, double b_y, const double load[kSet_Values], const Soil& s,
                       int32_t mode = 0, double E_ph = 0.0, double E_pv = 0.0) {
  return Calc_Bearing_Capacity(Footing(b_x, b_y), kFoundation_Block, load, 1.0, 1.0, 1.0, s.phi,
                               s.c, s.t_f, 19.0, 19.0, mode, E_ph, E_pv);
}

TEST(Bearing_Capacity, Centric_Vertical_Loads_Against_Closed_Forms) {
  const double load[kSet_Values] = {1000.0, 0.0, 0.0, 0.0, 0.0};
  // phi = 30, no cohesion, 2 m square, t_f = 1: nu_b 0.7, nu_d 1.5, every i = 1.
  Bearing_Result r = Bearing(2.0, 2.0, load, {30.0, 0.0, 1.0});
  EXPECT_EQ(r.failure, kBearing_Verified);
  EXPECT_EQ(r.i_b, 1.0);
  EXPECT_EQ(r.i_d, 1.0);
  EXPECT_EQ(r.i_c, 1.0);
  EXPECT_NEAR(r.nu_b, 0.7, 1e-12);
  EXPECT_NEAR(r.nu_d, 1.5, 1e-12);
  EXPECT_NEAR(r.V_b, 3166.68, 0.01);
  EXPECT_NEAR(r.eta_p, 3.16668, 1e-5);
  // phi = 0, c = 50: V_b = 4 (19 * 1 * 1 + 50 * 5.1 * 1.2).
  r = Bearing(2.0, 2.0, load, {0.0, 50.0, 1.0});
  EXPECT_EQ(r.failure, kBearing_Verified);
  EXPECT_EQ(r.i_c, 1.0);
  EXPECT_NEAR(r.N_d0, 1.0, 1e-12);
  EXPECT_NEAR(r.N_b0, 0.0, 1e-12);
  EXPECT_NEAR(r.nu_c, 1.2, 1e-12);
  EXPECT_NEAR(r.V_b, 1300.0, 1e-9);
  EXPECT_NEAR(r.eta_p, 1.3, 1e-12);
}

// Inclination factors with V = 1000, H = 100 (t = 0.1 without cohesion): i_b1 = 0.729,
// i_d1 = 0.93³, i_2 = 1 - t (mode 0) or (1 - t)² (mode 1), corrected towards 1 - t with depth.
struct Inclination_Case {
  const char* what;
  double b_x, b_y, H_x, H_y, t_f;
  int32_t mode;
  double i_b, i_d;
};

constexpr double kI_d1 = 0.93 * 0.93 * 0.93;

const Inclination_Case kInclination_Cases[] = {
    {"square, load in x", 2.0, 2.0, 100.0, 0.0, 0.0, 0, 0.729, kI_d1},
    {"square, load in y", 2.0, 2.0, 0.0, 100.0, 0.0, 1, 0.729, kI_d1},
    {"load along the shorter width", 4.0, 2.0, 0.0, 100.0, 0.0, 0, 0.729, kI_d1},
    {"load along a', a'/b' = 2", 4.0, 2.0, 100.0, 0.0, 0.0, 0, 0.9, 0.9},
    {"load along a', a'/b' = 2, mode 1", 4.0, 2.0, 100.0, 0.0, 0.0, 1, 0.81, 0.81},
    {"load along a', depth t_f / b = 0.5", 4.0, 2.0, 100.0, 0.0, 1.0, 1, 0.855, 0.855},
    {"load along a', a'/b' = 1.5", 3.0, 2.0, 100.0, 0.0, 0.0, 0, 0.729 + 0.5 * 0.171,
     kI_d1 + 0.5 * (0.9 - kI_d1)},
    {"both components, omega = 45", 2.0, 2.0, 100.0 / std::sqrt(2.0), 100.0 / std::sqrt(2.0), 0.0,
     1, 0.729 + 0.5 * 0.081, kI_d1 + 0.5 * (0.81 - kI_d1)},
};

TEST(Bearing_Capacity, Inclination_Factors_By_Load_Direction) {
  for (const Inclination_Case& c : kInclination_Cases) {
    SCOPED_TRACE(c.what);
    const double load[kSet_Values] = {1000.0, c.H_x, c.H_y, 0.0, 0.0};
    const Bearing_Result r = Bearing(c.b_x, c.b_y, load, {30.0, 0.0, c.t_f}, c.mode);
    EXPECT_EQ(r.failure, kBearing_Verified);
    EXPECT_NEAR(r.i_b, c.i_b, 1e-9);
    EXPECT_NEAR(r.i_d, c.i_d, 1e-9);
    EXPECT_NEAR(r.i_c, (c.i_d * r.N_d0 - 1.0) / (r.N_d0 - 1.0), 1e-9);
    EXPECT_GT(r.V_b, 0.0);
  }
}

TEST(Bearing_Capacity, Undrained_Soil_Takes_The_Load_By_Cohesion_Or_Fails) {
  // A' c_d = 4 * 50 = 200: H = 100 gives i_c = 0.5 + 0.5 sqrt(0.5); H = 300 exceeds it.
  double load[kSet_Values] = {1000.0, 100.0, 0.0, 0.0, 0.0};
  Bearing_Result r = Bearing(2.0, 2.0, load, {0.0, 50.0, 1.0});
  EXPECT_EQ(r.failure, kBearing_Verified);
  EXPECT_EQ(r.i_b, 0.0);
  EXPECT_EQ(r.i_d, 1.0);
  EXPECT_NEAR(r.i_c, 0.5 + 0.5 * std::sqrt(0.5), 1e-12);
  EXPECT_EQ(r.inclination, 1);
  load[kSet_H_x] = 300.0;
  r = Bearing(2.0, 2.0, load, {0.0, 50.0, 1.0});
  EXPECT_EQ(r.failure, kBearing_Width_Too_Small);
  EXPECT_EQ(r.V_b, 0.0);
  EXPECT_EQ(r.eta_p, 0.0);
}

TEST(Bearing_Capacity, Earth_Pressure_Larger_Than_H_Balances_It) {
  const double load[kSet_Values] = {1000.0, 60.0, 80.0, 0.0, 0.0};
  const Bearing_Result r = Bearing(2.0, 2.0, load, {30.0, 0.0, 1.0}, 1, 200.0, 50.0);
  EXPECT_EQ(r.failure, kBearing_Verified);
  EXPECT_NEAR(r.E_ph, 100.0, 1e-12);
  EXPECT_NEAR(r.E_pv, 25.0, 1e-12);
  EXPECT_NEAR(r.H, 0.0, 1e-12);
  EXPECT_NEAR(r.V, 975.0, 1e-12);
  EXPECT_EQ(r.i_b, 1.0);
  EXPECT_EQ(r.i_d, 1.0);
}

// Without a vertical load (after the earth-pressure deduction, or lifting) or with the resultant
// outside the footing nothing can be verified: a failure flag, no division, finite values.
TEST(Bearing_Capacity, Combinations_That_Cannot_Be_Verified) {
  struct Case {
    const char* what;
    double N, M_y, E_pv;
    int32_t failure;
  } const cases[] = {
      {"earth pressure takes all of N", 100.0, 50.0, 150.0, kBearing_No_Vertical_Load},
      {"N = 0", 0.0, 50.0, 0.0, kBearing_No_Vertical_Load},
      {"lifting", -100.0, 0.0, 0.0, kBearing_No_Vertical_Load},
      {"resultant outside, e_x = 1.5 > b_x / 2", 100.0, 150.0, 0.0, kBearing_Outside_Footing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double load[kSet_Values] = {c.N, 0.0, 0.0, c.M_y * 0.5, c.M_y};
    const Bearing_Result r = Bearing(2.0, 2.0, load, {30.0, 10.0, 1.0}, 0, 0.0, c.E_pv);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.V_b, 0.0);
    EXPECT_EQ(r.eta_p, 0.0);
    EXPECT_TRUE(std::isfinite(r.A_red));
  }
}

// ---------------------------------------------------------------- bending of the slab

TEST(Footing_Bending, Grid_Gives_200_Cells_To_The_Shorter_Side) {
  struct Case {
    double b_x, b_y;
    int32_t n_x, n_y;
  } const cases[] = {
      {3.0, 2.0, 300, 200}, {2.0, 3.0, 200, 300}, {2.0, 2.9999, 200, 299}, {2.0, 2.0, 200, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b_y);
    int32_t n_x = 0, n_y = 0;
    Footing_Grid_Counts(c.b_x, c.b_y, &n_x, &n_y);
    EXPECT_EQ(n_x, c.n_x);
    EXPECT_EQ(n_y, c.n_y);
  }
}

TEST(Footing_Bending, Centric_Load_On_A_Square_Footing) {
  // 2.0 m square, centred 0.4 m column, V = 800 kN.
  const double load[kSet_Values] = {800.0, 0.0, 0.0, 0.0, 0.0};
  double sum_N = 0.0;
  Footing_Moments m = Footing_Design_Moments(0, 2.0, 2.0, 0.4, 0.4, 0.0, 0.0, load, 1, &sum_N);
  // At the faces V (b - c)² / (8 b).
  EXPECT_NEAR(m.M_x, 128.0, 1e-6);
  EXPECT_NEAR(m.M_y, 128.0, 1e-6);
  EXPECT_NEAR(sum_N, 800.0, 1e-6);
  // Through the centre V b / 8 - V c / 8.
  m = Footing_Design_Moments(0, 2.0, 2.0, 0.4, 0.4, 0.0, 0.0, load, 0, &sum_N);
  EXPECT_NEAR(m.M_x, 160.0, 1e-6);
  EXPECT_NEAR(m.M_y, 160.0, 1e-6);
}

TEST(Footing_Bending, Only_Compressed_Cells_Carry) {
  // V = 100, M_y = 1000 on a 2 m square: the resultant lies 10 m out, no no-tension plane
  // carries it, and the linear pressure 25 + 750 x stays, compressed for x > -1/30; the
  // compressed force is 2 ∫ (25 + 750 x) dx over that part = 800.83 kN.
  const double load[kSet_Values] = {100.0, 0.0, 0.0, 0.0, 1000.0};
  double sum_N = 0.0;
  Footing_Moments m = Footing_Design_Moments(0, 2.0, 2.0, 0.4, 0.4, 0.0, 0.0, load, 1, &sum_N);
  EXPECT_NEAR(sum_N, 800.83, 0.5);
  EXPECT_GT(m.M_y, m.M_x);
  // Tension everywhere: nothing carries, and without compression no rounding-off either.
  const double lifting[kSet_Values] = {-800.0, 0.0, 0.0, 0.0, 0.0};
  m = Footing_Design_Moments(0, 2.0, 2.0, 0.4, 0.4, 0.0, 0.0, lifting, 0, &sum_N);
  EXPECT_EQ(sum_N, 0.0);
  EXPECT_EQ(m.M_x, 0.0);
  EXPECT_EQ(m.M_y, 0.0);
}

TEST(Footing_Bending, Linear_Pressure_Compresses_The_Side_Of_The_Moment) {
  const double load[kSet_Values] = {600.0, 0.0, 0.0, 60.0, 120.0};
  EXPECT_NEAR(Soil_Pressure_At(0.0, 0.0, 3.0, 2.0, load), 100.0, 1e-12);
  EXPECT_NEAR(Soil_Pressure_At(1.5, -1.0, 3.0, 2.0, load), 170.0, 1e-12);
  EXPECT_NEAR(Soil_Pressure_At(-1.5, 1.0, 3.0, 2.0, load), 30.0, 1e-12);
}

// Strip 2.0 m wide, 0.6 m high, static height 0.55 m, concrete 17.5 MN/m², steel 500 MN/m².
constexpr double kF_c = 17.5 * 1000.0, kF_y = 500.0 * 1000.0;

TEST(Footing_Bending, Strip_Design_Puts_The_Tension_Steel_In_The_Right_Layer) {
  // Safety 1.75 at full steel strain: 1.75 M / (d f_y) < A_s < 1.75 M / (0.8 d f_y).
  const double lower = 1.75 * 128.0 / (0.55 * kF_y), upper = lower / 0.8;
  Footing_Strip_Design d = Design_Footing_Strip_Areas(0.6, 0.55, 2.0, kF_c, kF_y, 0.0, 128.0);
  EXPECT_LE(d.code, 0);
  EXPECT_EQ(d.designed, 1);
  EXPECT_GT(d.A_su, lower);
  EXPECT_LT(d.A_su, upper);
  EXPECT_EQ(d.A_su, d.result.A_s2);
  EXPECT_NEAR(d.A_so, 0.0, 1e-12);
  // A hogging moment needs the top layer instead.
  d = Design_Footing_Strip_Areas(0.6, 0.55, 2.0, kF_c, kF_y, 0.0, -128.0);
  EXPECT_LE(d.code, 0);
  EXPECT_NEAR(d.A_su, 0.0, 1e-12);
  EXPECT_GT(d.A_so, lower);
  EXPECT_LT(d.A_so, upper);
}

TEST(Footing_Bending, Failed_Strip_Design_Gives_No_Areas) {
  struct Case {
    const char* what;
    double h, d_s, b, M;
  } const cases[] = {
      // the top layer at 0.09 m lies below the neutral axis of the limit state: no couple
      {"thin strip beyond its capacity", 0.2, 0.11, 1.0, 60.0},
      {"beyond every bar's capacity", 0.6, 0.55, 2.0, 1e13},
      {"static height below h / 2: layers crossed", 0.6, 0.25, 2.0, 128.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RC_Design_Result raw;
    const int32_t code = Design_Footing_Strip(c.h, c.d_s, c.b, kF_c, kF_y, 0.0, c.M, &raw);
    EXPECT_GT(code, 0);
    EXPECT_EQ(raw.A_s2, -1.0);
    const Footing_Strip_Design d = Design_Footing_Strip_Areas(c.h, c.d_s, c.b, kF_c, kF_y, 0.0, c.M);
    EXPECT_EQ(d.code, code);
    EXPECT_EQ(d.designed, 0);
    EXPECT_EQ(d.A_su, 0.0);
    EXPECT_EQ(d.A_so, 0.0);
  }
}

}  // namespace
