// The soil and footing checks of the foundation against examples worked by hand from the code
// clauses and statics: the contact pressure of a gaping base joint and what the slab takes from
// it (face moments, the soil force inside the punching cone), the column's footprint, and one
// worked example per family of checks (soil pressure, stability, reinforced-concrete design).
// The hand values are written out beside each case; the tolerances cover the program's cell grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
};

TEST_F(Foundation_Review, Rolled_Column_On_A_Gaping_Footing) {
  record.geometry.b_x = kB_x;
  record.geometry.b_y = kB_y;
  record.geometry.d = 0.80;
  record.geometry.h_su1 = record.geometry.h_su2 = 0.05;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  record.options.punching_method = 0;
  Set_Combination(0, 1000.0, 0.0, 0.0, 300.0, 550.0);
  Store_I_Section(26.0, 25.0, 0.75, 1.25);
  Calc_Foundation(0, &record, nullptr);
  const Foundation_Result_Part& r = record.results;
  EXPECT_NEAR(r.bending_x.M, 540.36, 0.002 * 540.36);
  EXPECT_NEAR(r.bending_y.M, 347.87, 0.002 * 347.87);
  EXPECT_NEAR(r.punching.d_st, 1.13 * std::sqrt(0.26 * 0.25), 1e-6);
  EXPECT_NEAR(r.punching.Q_b, 370.0, 0.003 * 370.0);
  // the record keeps its footprint as entered
  EXPECT_EQ(record.geometry.c_x, kDefault_Foundation_Record.geometry.c_x);
}

}  // namespace
