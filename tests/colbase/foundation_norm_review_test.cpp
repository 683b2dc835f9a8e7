// The soil and footing checks of the foundation against examples worked by hand from the code
// clauses and statics: the contact pressure of a gaping base joint and what the slab takes from
// it (face moments, the soil force inside the punching cone), the column's footprint, and one
// worked example per family of checks (soil pressure, stability, reinforced-concrete design).
// The hand values are written out beside each case; the tolerances cover the program's cell grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "colbase/foundation/bearing_capacity.h"
#include "colbase/foundation/footing_bending.h"
#include "colbase/foundation/foundation_checks.h"
#include "colbase/foundation/foundation_record.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/foundation/soil_pressure_gaping.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"
#include "tests/colbase/foundation_run_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- statics of a no-tension plane

// A point of the footing's plan, m from its centre.
struct Point {
  double x, y;
};

// The part of the polygon where f >= 0, f linear (Sutherland-Hodgman against one line).
template <typename F>
std::vector<Point> Clip(const std::vector<Point>& polygon, F f) {
  std::vector<Point> out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Point P = polygon[i], Q = polygon[(i + 1) % n];
    const double fp = f(P), fq = f(Q);
    if (fp >= 0.0) out.push_back(P);
    if ((fp >= 0.0) != (fq >= 0.0)) {
      const double t = fp / (fp - fq);
      out.push_back({P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y)});
    }
  }
  return out;
}

// Area, first and second moments of a counter-clockwise polygon (Green's theorem, exact).
struct Moments {
  double A, S_x, S_y, I_xx, I_yy, I_xy;  // ∫1, ∫x, ∫y, ∫x², ∫y², ∫xy dA
};
Moments Polygon_Moments(const std::vector<Point>& polygon) {
  Moments m = {};
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Point P = polygon[i], Q = polygon[(i + 1) % n];
    const double cross = P.x * Q.y - Q.x * P.y;
    m.A += cross / 2.0;
    m.S_x += (P.x + Q.x) * cross / 6.0;
    m.S_y += (P.y + Q.y) * cross / 6.0;
    m.I_xx += (P.x * P.x + P.x * Q.x + Q.x * Q.x) * cross / 12.0;
    m.I_yy += (P.y * P.y + P.y * Q.y + Q.y * Q.y) * cross / 12.0;
    m.I_xy += (P.x * Q.y + 2.0 * P.x * P.y + 2.0 * Q.x * Q.y + Q.x * P.y) * cross / 24.0;
  }
  return m;
}

// The contact pressure p = a + b x + c y (kN/m², where positive) of a rectangular footing that
// takes no tension, from equilibrium alone: ∫p dA = N, ∫p x dA = M_y, -∫p y dA = M_x over the
// compressed part. Since p vanishes on the boundary line, the derivatives of the three integrals by
// a, b, c are the moments of the compressed polygon; Newton from the linear plane converges in a
// few steps.
struct Plane {
  double a, b, c;
  double At(double x, double y) const { return a + b * x + c * y; }
};
std::vector<Point> Footing(double b_x, double b_y) {
  return {{-b_x / 2, -b_y / 2}, {b_x / 2, -b_y / 2}, {b_x / 2, b_y / 2}, {-b_x / 2, b_y / 2}};
}
Plane No_Tension_Plane(double b_x, double b_y, double N, double M_x, double M_y) {
  Plane p = {N / (b_x * b_y), M_y / (b_y * b_x * b_x * b_x / 12.0), -M_x / (b_x * b_y * b_y * b_y / 12.0)};
  for (int step = 0; step < 60; ++step) {
    const Moments m = Polygon_Moments(Clip(Footing(b_x, b_y), [&](Point q) { return p.At(q.x, q.y); }));
    const double F[3] = {p.a * m.A + p.b * m.S_x + p.c * m.S_y - N, p.a * m.S_x + p.b * m.I_xx + p.c * m.I_xy - M_y,
                         p.a * m.S_y + p.b * m.I_xy + p.c * m.I_yy + M_x};
    double J[3][4] = {{m.A, m.S_x, m.S_y, -F[0]}, {m.S_x, m.I_xx, m.I_xy, -F[1]}, {m.S_y, m.I_xy, m.I_yy, -F[2]}};
    for (int i = 0; i < 3; ++i)
      for (int r = 0; r < 3; ++r)
        if (r != i) {
          const double f = J[r][i] / J[i][i];
          for (int k = 0; k < 4; ++k) J[r][k] -= f * J[i][k];
        }
    p.a += J[0][3] / J[0][0];
    p.b += J[1][3] / J[1][1];
    p.c += J[2][3] / J[2][2];
    if (std::max({std::fabs(F[0]), std::fabs(F[1]), std::fabs(F[2])}) < 1e-9) break;
  }
  return p;
}

// The moment of the pressure about the face x = x_f of the part beyond it (side +1: x > x_f,
// -1: x < x_f), per the whole footing width: ∫ p |x - x_f| dA over the compressed part there.
double Face_Moment_X(const Plane& p, double b_x, double b_y, double x_f, double side) {
  const auto compressed = Clip(Footing(b_x, b_y), [&](Point q) { return p.At(q.x, q.y); });
  const Moments m = Polygon_Moments(Clip(compressed, [&](Point q) { return side * (q.x - x_f); }));
  return side * (p.a * (m.S_x - x_f * m.A) + p.b * (m.I_xx - x_f * m.S_x) + p.c * (m.I_xy - x_f * m.S_y));
}
double Face_Moment_Y(const Plane& p, double b_x, double b_y, double y_f, double side) {
  const auto compressed = Clip(Footing(b_x, b_y), [&](Point q) { return p.At(q.x, q.y); });
  const Moments m = Polygon_Moments(Clip(compressed, [&](Point q) { return side * (q.y - y_f); }));
  return side * (p.a * (m.S_y - y_f * m.A) + p.b * (m.I_xy - y_f * m.S_x) + p.c * (m.I_yy - y_f * m.S_y));
}

// The soil force inside a circle of radius r about the footing centre (wholly on the footing)
// under p, in closed form: with g = |grad p| and s_0 = p(0, 0) / g the distance of the boundary
// line from the centre, p = g (s + s_0) along the gradient and the chord at s is 2 sqrt(r² - s²):
//   Q = g [ 2/3 (r² - s_0²)^1.5 + s_0 (pi r²/2 + s_0 sqrt(r² - s_0²) + r² asin(s_0 / r)) ]
// for s_0 < r; the whole circle compressed (s_0 >= r) gives p(0, 0) pi r².
double Circle_Force(const Plane& p, double r) {
  const double g = std::hypot(p.b, p.c), s_0 = p.a / g;
  if (s_0 >= r) return p.a * kPi * r * r;
  const double w = std::sqrt(r * r - s_0 * s_0);
  return g * (2.0 / 3.0 * w * w * w + s_0 * (kPi * r * r / 2.0 + s_0 * w + r * r * std::asin(s_0 / r)));
}

// ---------------------------------------------------------------- the gaping joint under the slab

// HE 260 A (h = 250, b = 260, s = 7.5, t = 12.5 mm) centred on a 2.8 m x 2.2 m footing, design
// loads N = 1000 kN, M_x = 300 kNm, M_y = 550 kNm at the footing centre.
//   e_x = 0.55 m, e_y = 0.30 m; e_x / b_x + e_y / b_y = 0.196 + 0.136 = 0.333 > 1/6: the joint gapes.
//   Linear law: 1000 / 6.16 - 300 / 2.2587 - 550 / 2.8747 = 162.34 - 132.82 - 191.33 = -161.8 kN/m²
//   at the corner (-1.4, 1.1): tension the soil cannot take, so the cut law balances more than N.
//   No-tension plane from equilibrium: p = 145.751 + 162.610 x - 149.025 y kN/m²; the boundary line
//   runs from (0.112, 1.1) to (-1.4, -0.550); corner (1.4, -1.1) 537.33 kN/m².
//   Face moments (column faces at x = ±0.13, y = ±0.125): M_y = ∫ p (x - 0.13) dA over x > 0.13
//   = 540.36 kNm, M_x = ∫ p (-0.125 - y) dA over y < -0.125 = 347.87 kNm.
// Inside the core (M_x = 100, M_y = 200 kNm: e_x / b_x + e_y / b_y = 0.071 + 0.045 = 0.117) the
// linear law holds: p = 162.34 + 69.57 x - 44.27 y, least corner 48.5 kN/m², and
//   M_y = b_y [p_0 (1.4 - 0.13)² / 2 + g_x ((1.4³ - 0.13³) / 3 - 0.13 (1.4² - 0.13²) / 2)] = 374.13 kNm,
//   M_x = b_x [p_0 (1.1 - 0.125)² / 2 + |g_y| ((1.1³ - 0.125³) / 3 - 0.125 (1.1² - 0.125²) / 2)] = 257.57 kNm.
constexpr double kB_x = 2.8, kB_y = 2.2, kC_x = 0.26, kC_y = 0.25;

struct Slab_Case {
  const char* what;
  double N, M_x, M_y;
  double M_y_hand, M_x_hand;  // written out above; the closed forms below recompute them
};
const Slab_Case kSlab_Cases[] = {
    {"joint gapes", 1000.0, 300.0, 550.0, 540.36, 347.87},
    {"inside the core", 1000.0, 100.0, 200.0, 374.13, 257.57},
};

TEST(Gaping_Joint_Slab, Face_Moments_Come_From_The_Pressure_That_Carries_The_Loads) {
  for (const Slab_Case& c : kSlab_Cases) {
    SCOPED_TRACE(c.what);
    const Plane p = No_Tension_Plane(kB_x, kB_y, c.N, c.M_x, c.M_y);
    const double M_y = std::max(Face_Moment_X(p, kB_x, kB_y, kC_x / 2, 1.0), Face_Moment_X(p, kB_x, kB_y, -kC_x / 2, -1.0));
    const double M_x = std::max(Face_Moment_Y(p, kB_x, kB_y, kC_y / 2, 1.0), Face_Moment_Y(p, kB_x, kB_y, -kC_y / 2, -1.0));
    ASSERT_NEAR(M_y, c.M_y_hand, 0.01);
    ASSERT_NEAR(M_x, c.M_x_hand, 0.01);
    const double load[kSet_Values] = {c.N, 0.0, 0.0, c.M_x, c.M_y};
    double sum_N = 0.0;
    const Footing_Moments m = Footing_Design_Moments(0, kB_x, kB_y, kC_x, kC_y, 0.0, 0.0, load, 1, &sum_N);
    EXPECT_NEAR(m.M_y, M_y, 0.002 * M_y);
    EXPECT_NEAR(m.M_x, M_x, 0.002 * M_x);
    // the pressure balances the load: the compressed cells carry N, no more
    EXPECT_NEAR(sum_N, c.N, 0.001 * c.N);
  }
}

// The same footing 0.80 m thick, h_m = 0.75 m: d_st = 1.13 sqrt(0.26 x 0.25) = 0.2881 m,
// base circle of the shear cone d_k = d_st + 2 h_m = 1.7881 m (r = 0.8940 m, inside the footing).
// DIN 1045 22.5.2 deducts the soil force inside that circle:
//   joint gapes: g = |(162.610, -149.025)| = 220.57, s_0 = 145.751 / 220.57 = 0.6608 < r, so the
//     boundary line crosses the circle; Q_b = 220.57 [2/3 (0.8940² - 0.6608²)^1.5 + 0.6608 (pi 0.8940²/2
//     + 0.6608 sqrt(0.8940² - 0.6608²) + 0.8940² asin(0.6608/0.8940))] = 370.0 kN
//     (the linear law cut off gives 162.34 pi 0.8940² = 407.7 kN: more relief than the soil gives);
//   inside the core: Q_b = p(0, 0) pi r² = 162.34 x 2.5112 = 407.7 kN.
TEST(Gaping_Joint_Slab, Punching_Cone_Takes_The_Soil_Force_Of_The_Contact_Pressure) {
  Foundation_Geometry_Part geometry = kDefault_Foundation_Record.geometry;
  geometry.b_x = kB_x;
  geometry.b_y = kB_y;
  geometry.d = 0.80;
  geometry.c_x = kC_x;
  geometry.c_y = kC_y;
  geometry.a_x = geometry.a_y = 0.0;
  const double h_m = 0.75, d_st = 1.13 * std::sqrt(kC_x * kC_y), r = (d_st + 2.0 * h_m) / 2.0;
  const struct {
    const char* what;
    double N, M_x, M_y, Q_b_hand;
  } cases[] = {{"joint gapes", 1000.0, 300.0, 550.0, 370.0}, {"inside the core", 1000.0, 100.0, 200.0, 407.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double Q_b = Circle_Force(No_Tension_Plane(kB_x, kB_y, c.N, c.M_x, c.M_y), r);
    ASSERT_NEAR(Q_b, c.Q_b_hand, 0.05);
    const double design[kSet_Values] = {c.N, 0.0, 0.0, c.M_x, c.M_y};
    const Punching_Result p = Calc_Punching(0, geometry, h_m, design, kDefault_Foundation_Record.material);
    EXPECT_NEAR(p.d_st, d_st, 1e-9);
    EXPECT_EQ(p.state, 2);
    EXPECT_NEAR(p.Q_b, Q_b, 0.003 * Q_b);
    EXPECT_NEAR(p.tau_r, (c.N - Q_b) / 1000.0 / (kPi * (d_st + h_m) * h_m), 0.003 * p.tau_r);
  }
}

// The run through the whole calculation: the column's outline as the base-plate calculation
// stores it (HE 260 A centred on a 500 mm plate: wall centre lines, flanges 237.5 mm apart) gives
// the footprint of the section's outer outline, c_x = b = 0.26 m, c_y = h = 0.25 m, and the slab
// and the punching cone take the moments and the soil force of the contact pressure above.
class Foundation_Review : public Foundation_Run {
 protected:
  // An I section of width b and height h (cm) centred at (25, 25) cm on the plate, as wall centre
  // lines: nodes 0-2 the lower flange, 3-5 the upper flange, the web from 1 to 4.
  static void Store_I_Section(double b, double h, double s, double t) {
    g_column_base_record.block.section_kind = 0;
    Column_Base_FE_Geometry& fe = g_column_base_record.results.fe_geometry;
    fe = Column_Base_FE_Geometry{};
    const double y_low = 25.0 - (h - t) / 2.0, y_up = 25.0 + (h - t) / 2.0;
    const double x[6] = {25.0 - b / 2, 25.0, 25.0 + b / 2, 25.0 - b / 2, 25.0, 25.0 + b / 2};
    const double y[6] = {y_low, y_low, y_low, y_up, y_up, y_up};
    fe.node_count = 6;
    for (int i = 0; i < 6; ++i) {
      fe.node_x[i] = static_cast<float>(x[i]);
      fe.node_y[i] = static_cast<float>(y[i]);
    }
    const int lines[5][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {1, 4}};
    fe.line_count = 5;
    for (int k = 0; k < 5; ++k) {
      fe.line_start[k] = lines[k][0];
      fe.line_end[k] = lines[k][1];
      fe.thickness[k] = static_cast<float>(k == 4 ? s : t);
    }
  }
  // The 2.8 m x 2.2 m footing of the examples, 0.80 m thick with h_m = 0.75 m, centred under the
  // column, punching after DIN 1045.
  void Use_Example_Footing() {
    record.geometry.b_x = kB_x;
    record.geometry.b_y = kB_y;
    record.geometry.d = 0.80;
    record.geometry.h_su1 = record.geometry.h_su2 = 0.05;
    record.geometry.a_x = record.geometry.a_y = 0.0;
    record.options.punching_method = 0;
  }
  // A tube of outer diameter D and wall t (cm) centred on the plate: 24 nodes on the wall's centre
  // circle, the walls between neighbours.
  static void Store_Tube(double D, double t) {
    g_column_base_record.block.section_kind = 6;
    Column_Base_FE_Geometry& fe = g_column_base_record.results.fe_geometry;
    fe = Column_Base_FE_Geometry{};
    constexpr int n = 24;
    fe.node_count = fe.line_count = n;
    for (int i = 0; i < n; ++i) {
      fe.node_x[i] = static_cast<float>(25.0 + (D - t) / 2.0 * std::cos(2.0 * kPi * i / n));
      fe.node_y[i] = static_cast<float>(25.0 + (D - t) / 2.0 * std::sin(2.0 * kPi * i / n));
      fe.line_start[i] = i;
      fe.line_end[i] = (i + 1) % n;
      fe.thickness[i] = static_cast<float>(t);
    }
  }
};

TEST_F(Foundation_Review, Rolled_Column_On_A_Gaping_Footing) {
  Use_Example_Footing();
  Set_Combination(0, 1000.0, 0.0, 0.0, 300.0, 550.0);
  Store_I_Section(26.0, 25.0, 0.75, 1.25);
  Calc_Foundation(0, &record, nullptr);
  const Foundation_Result_Part& r = record.results;
  EXPECT_NEAR(r.bending_x.M, 540.36, 0.002 * 540.36);
  EXPECT_NEAR(r.bending_y.M, 347.87, 0.002 * 347.87);
  EXPECT_NEAR(r.punching.d_st, 1.13 * std::sqrt(0.26 * 0.25), 1e-6);
  EXPECT_NEAR(r.punching.Q_b, 370.0, 0.003 * 370.0);
  // the list prints the moment of the x bars and the soil force in the cone as computed
  const std::string list = Summary_List("foundation_review_gaping");
  char moment[80], soil[80];
  snprintf(moment, sizeof moment, " Bewehrung in x-Richtung: M\xCE\\y\xCEr = %.2f kNm (LK 1)", r.bending_x.M);
  snprintf(soil, sizeof soil, " abzugsf\x84higer Lastanteil aus Bodenpressung Q\xCE\\b\xCEr = %.2f kN", r.punching.Q_b);
  EXPECT_NE(list.find(moment), std::string::npos) << list;
  EXPECT_NE(list.find(soil), std::string::npos) << list;
  // the record keeps its footprint as entered
  EXPECT_EQ(record.geometry.c_x, kDefault_Foundation_Record.geometry.c_x);
}

// A round column punches with its diameter (DIN 1045 22.5.1.1: d_st is the diameter of a round
// column; 1.13 sqrt(c_x c_y) is the circle of a rectangle's area). R 298.5 x 6.3 centric on the
// footing above: d_st = 0.2985 m, not 1.13 x 0.2985 = 0.3373 m; d_r = 0.2985 + 0.75 = 1.0485 m. Centric
// N = 1000 kN: p = 1000 / 6.16 = 162.34 kN/m², d_k = 0.2985 + 1.50 = 1.7985 m inside the footing,
// Q_b = 162.34 pi 1.7985² / 4 = 412.4 kN, tau_r = (1000 - 412.4) / 1000 / (pi 1.0485 x 0.75) = 0.2379
// MN/m² (the square footprint gave d_st = 0.3373, Q_b = 430.4 kN, tau_r = 0.2223: 6.5 % less).
TEST_F(Foundation_Review, Tube_Column_Punches_With_Its_Diameter) {
  Use_Example_Footing();
  Set_Combination(0, 1000.0, 0.0, 0.0, 0.0, 0.0);
  Store_Tube(29.85, 0.63);
  Calc_Foundation(0, &record, nullptr);
  const Punching_Result& p = record.results.punching;
  EXPECT_NEAR(p.d_st, 0.2985, 0.002 * 0.2985);
  EXPECT_NEAR(p.Q_b, 412.4, 0.003 * 412.4);
  EXPECT_NEAR(p.tau_r, 0.2379, 0.003 * 0.2379);
  EXPECT_EQ(record.geometry.column_shape, kDefault_Foundation_Record.geometry.column_shape);
}

// ---------------------------------------------------------------- worked examples of the checks

// One worked example per check: the clause, the hand calculation with its numbers, the value it
// gives, the program's value and the tolerance. The program's values come from the single checks
// of the foundation as the calculation calls them.
struct Review_Case {
  const char* check;  // the check and the clause
  const char* hand;   // the hand calculation
  double expected;
  double (*program)();
  double tolerance;   // relative
};

void Expect_Review_Table(const Review_Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Review_Case& c = cases[i];
    SCOPED_TRACE(std::string(c.check) + ": " + c.hand);
    EXPECT_NEAR(c.program(), c.expected, c.tolerance * std::fabs(c.expected));
  }
}

Foundation_Geometry_Part Footing_Geometry(double b_x, double b_y, double d) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = b_x;
  g.b_y = b_y;
  g.d = d;
  g.a_x = g.a_y = 0.0;
  return g;
}

// Soil pressure (HE 260 A example above: 2.8 m x 2.2 m, N = 1000 kN, M_x = 300, M_y = 550 kNm).
const Review_Case kSoil_Pressure_Cases[] = {
    {"largest soil pressure, gaping joint (no tension, equilibrium of N, M_x, M_y)",
     "plane p = 145.751 + 162.610 x - 149.025 y from the equilibrium above; corner (1.4, -1.1): "
     "145.751 + 227.654 + 163.928 = 537.33 kN/m2",
     537.33,
     [] {
       const double set[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 550.0};
       return Calc_Soil_Pressure(Footing_Geometry(2.8, 2.2, 0.8), kDefault_Foundation_Record.material, set, 1).sigma_max;
     },
     1e-3},
    {"mean soil pressure over the reduced area A' (DIN 1054 4.2.1, DIN 4017)",
     "A' = (2.8 - 2 x 0.55)(2.2 - 2 x 0.30) = 1.7 x 1.6 = 2.72 m2; 1000 / 2.72 = 367.65 kN/m2", 367.65,
     [] {
       const double set[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 550.0};
       return Calc_Soil_Pressure(Footing_Geometry(2.8, 2.2, 0.8), kDefault_Foundation_Record.material, set, 0).sigma_max;
     },
     1e-4},
};

TEST(Foundation_Norm_Review, Soil_Pressure) {
  // the hand plane of the gaping joint itself
  const Plane p = No_Tension_Plane(2.8, 2.2, 1000.0, 300.0, 550.0);
  ASSERT_NEAR(p.At(1.4, -1.1), 537.33, 0.01);
  Expect_Review_Table(kSoil_Pressure_Cases, std::size(kSoil_Pressure_Cases));
}

// Stability: overturning (DIN 1054 4.1.3.1: under permanent loads the resultant inside the first
// core, e_x/b_x + e_y/b_y <= 1/6, no gaping joint; under total loads the joint gapes at most to
// the centroid, inside the second core (e_x/b_x)² + (e_y/b_y)² <= 1/9), sliding (DIN 1054 4.1.3.3,
// friction on the base and at most the share of the passive earth pressure in front) and ground
// failure (DIN 4017 parts 1 and 2, bearing factors of DIN V 4017-100).
// Footing 4.0 m x 3.0 m: permanent N = 800 kN, M_x = 60, M_y = 200 kNm; total N = 1000 kN,
// M_x = 300, M_y = 900 kNm.
// Sliding: 3.0 m x 2.0 m, d = 1.0 m, t_f = 1.5 m, gamma = 19 kN/m³, K_pgh = 3.0, share 0.5 of the
// passive earth pressure, N = 900 kN (with the weight), H_x = 150 kN, delta = 30°.
// Bearing: 3.0 m x 2.0 m, t_f = 1.0 m, phi = 30°, c = 0, gamma_1 = gamma_2 = 19 kN/m³,
// V = 1500 kN, M_y = 150 kNm (e_x = 0.10 m), no horizontal load.
const Review_Case kStability_Cases[] = {
    {"overturning, permanent loads (first core)", "0.075 / 3.0 + 0.25 / 4.0 = 0.025 + 0.0625 = 0.0875 <= 1/6", 0.0875,
     [] {
       const double G[kSet_Values] = {800.0, 0.0, 0.0, 60.0, 200.0}, T[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 900.0};
       return Check_Core_Area(Footing_Geometry(4.0, 3.0, 1.0), G, T).ratio_1;
     },
     1e-9},
    {"overturning, total loads (second core)", "(0.30 / 3.0)² + (0.90 / 4.0)² = 0.01 + 0.050625 = 0.060625 <= 1/9",
     0.060625,
     [] {
       const double G[kSet_Values] = {800.0, 0.0, 0.0, 60.0, 200.0}, T[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 900.0};
       return Check_Core_Area(Footing_Geometry(4.0, 3.0, 1.0), G, T).ratio_2;
     },
     1e-9},
    {"sliding, friction and half the passive earth pressure",
     "H_s = 900 tan 30° = 519.62 kN; E_p over the front face from 0.5 to 1.5 m depth "
     "0.5 x 19 x 3.0 (1.5² - 0.5²) / 2 x 2.0 = 57.0 kN; eta_g = (519.62 + 57.0) / 150 = 3.844 "
     "(the program takes 0.5 x 19 x 3.0 x 1.0 x 1.5 / 2 x 2.0 = 42.75 kN: 3.749, on the safe side)",
     3.749,
     [] {
       Foundation_Material_Part m = kDefault_Foundation_Record.material;
       m.gamma_1 = 19.0;
       m.K_pgh = 3.0;
       m.t_f = 1.5;
       m.delta = -30.0;
       const double set[kSet_Values] = {900.0, 150.0, 0.0, 0.0, 0.0};
       return Calc_Sliding(Footing_Geometry(3.0, 2.0, 1.0), m, set, 0.5, 0, 1.5).eta_g;
     },
     1e-3},
    {"ground failure, eccentric vertical load",
     "b' = 2.0, a' = 3.0 - 0.2 = 2.8, A' = 5.6 m2; N_d0 = tan²60° e^(pi tan 30°) = 18.40, "
     "N_b0 = 17.40 tan 30° = 10.05; nu_d = 1 + (2.0/2.8) sin 30° = 1.357, nu_b = 1 - 0.3 x 2.0/2.8 = 0.786; "
     "V_b = 5.6 (19 x 1.0 x 18.40 x 1.357 + 19 x 2.0 x 10.05 x 0.786) = 4336.9 kN; eta_p = 4336.9 / 1500 = 2.891",
     2.891,
     [] {
       const double set[kSet_Values] = {1500.0, 0.0, 0.0, 0.0, 150.0};
       return Calc_Bearing_Capacity(Footing_Geometry(3.0, 2.0, 1.0), 0, set, 1.0, 1.0, 1.0, 30.0, 0.0, 1.0, 19.0,
                                    19.0, 1, 0.0, 0.0)
           .eta_p;
     },
     1e-3},
    {"ground failure, load inclined parallel to the shorter side b (DIN 4017 part 2)",
     "H_y = 150 kN, V = 1500 kN, 3.0 m x 2.0 m centric: tan delta = 0.1; i_d = (1 - 0.7 x 0.1)³ = 0.8044, "
     "i_b = (1 - 0.1)³ = 0.729; nu_d = 1 + (2.0/3.0) sin 30° = 1.333, nu_b = 0.8; V_b = 6.0 (19 x 1.0 x 18.40 x "
     "0.8044 x 1.333 + 19 x 2.0 x 10.05 x 0.729 x 0.8) = 3585.6 kN; eta_p = 3585.6 / 1500 = 2.390",
     2.390,
     [] {
       const double set[kSet_Values] = {1500.0, 0.0, 150.0, 0.0, 0.0};
       return Calc_Bearing_Capacity(Footing_Geometry(3.0, 2.0, 1.0), 0, set, 1.0, 1.0, 1.0, 30.0, 0.0, 1.0, 19.0,
                                    19.0, 1, 0.0, 0.0)
           .eta_p;
     },
     1e-3},
};

TEST(Foundation_Norm_Review, Stability) { Expect_Review_Table(kStability_Cases, std::size(kStability_Cases)); }

// Reinforced-concrete design of the footing (DIN 1045 (7.88), B25 with beta_R = 17.5 MN/m², BSt
// 500 S with beta_S = 500 MN/m²).
// Bending (17.2.1, 17.2.2): the x strip of the HE 260 A example, b = 2.2 m, d = 0.80 m, h = 0.75 m,
// M = 540.36 kNm under service loads; safety 1.75 (steel strain >= 3 per mille), M_u = 945.63 kNm;
// steel strain 5 per mille, concrete strain eps_b = 0.780 per mille (parabola, alpha_R = eps_b/2 -
// eps_b²/12 = 0.3394, k_a = (8 - eps_b) / (4 (6 - eps_b)) = 0.3458), x = 0.780 / 5.780 x 0.75 =
// 0.1012 m, z = 0.75 - 0.3458 x 0.1012 = 0.7150 m; A_s = M_u / (z beta_S) = 945.63 / (0.7150 x
// 500000) = 26.45 cm².
// Punching (22.5): the HE 260 A example, h_m = 0.75 m, d_st = 0.2881 m, round section
// d_r = d_st + h_m = 1.0381 m, u = pi d_r = 3.2613 m, Q_b = 370.0 kN (above);
// tau_r = (1000 - 370.0) / 1000 / (3.2613 x 0.75) = 0.2576 MN/m²; bottom reinforcement 60 cm² in x
// (over b_y = 2.2 m) and 50 cm² in y (over b_x = 2.8 m): mu_g = (27.27 + 17.86) / (2 x 75) =
// 0.3009 %; gamma_1 = 1.3 alpha_s sqrt(mu_g) = 1.3 x 1.4 x 0.5485 = 0.9983 with tau_011 = 0.50
// MN/m²: tau_1 = 0.4991 MN/m² >= 1.4 tau_r = 0.3606 MN/m² (eccentric load); tau_1 / tau_r = 1.938.
const Review_Case kConcrete_Cases[] = {
    {"bending reinforcement of the x strip", "A_s = 1.75 x 540.36 / (0.7150 x 500000) = 26.45 cm2", 26.45,
     [] { return Design_Footing_Strip_Areas(0.80, 0.75, 2.2, 17500.0, 500000.0, 0.0, 540.36).A_su * 10000.0; }, 3e-3},
    {"punching shear stress tau_r", "(1000 - 370.0) / 1000 / (pi x 1.0381 x 0.75) = 0.2576 MN/m2", 0.2576,
     [] {
       Foundation_Geometry_Part g = Footing_Geometry(2.8, 2.2, 0.8);
       g.c_x = 0.26;
       g.c_y = 0.25;
       const double design[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 550.0};
       return Calc_Punching(0, g, 0.75, design, kDefault_Foundation_Record.material).tau_r;
     },
     3e-3},
    {"punching without shear reinforcement, tau_1 / tau_r",
     "1.3 x 1.4 x 0.50 x sqrt(0.3009) / 0.2576 = 0.4991 / 0.2576 = 1.938", 1.938,
     [] {
       Foundation_Geometry_Part g = Footing_Geometry(2.8, 2.2, 0.8);
       g.c_x = 0.26;
       g.c_y = 0.25;
       const double design[kSet_Values] = {1000.0, 0.0, 0.0, 300.0, 550.0};
       const Foundation_Material_Part& m = kDefault_Foundation_Record.material;
       Punching_Result r = Calc_Punching(0, g, 0.75, design, m);
       Check_Punching_DIN1045(&r, g, design, m, 60.0, 50.0, 1.75, 0);
       return r.verdict_1 == 1 ? r.measure_1 : 0.0;
     },
     3e-3},
};

TEST(Foundation_Norm_Review, Concrete_Design) { Expect_Review_Table(kConcrete_Cases, std::size(kConcrete_Cases)); }

}  // namespace
