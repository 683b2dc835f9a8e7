// The reinforced-concrete section design of the footing: section forces of a strain plane, the
// compression-zone design, the capacity solvers, the design of two layers and its entry, checked
// against closed forms of the parabola-rectangle block; the strip call of the foundation design;
// and the geometry and sorting helpers of the column-base frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "colbase/foundation/rcdesign/compression_zone.h"
#include "colbase/foundation/rcdesign/rc_section_design.h"
#include "colbase/foundation/rcdesign/section_capacity.h"
#include "colbase/foundation/rcdesign/section_forces.h"
#include "colbase/foundation/rcdesign/two_layer_design.h"
#include "colbase/frame/helpers/decimal_rounding.h"
#include "colbase/frame/helpers/geometry_sorting.h"

namespace {

RC_Design_Record Default_Record() {
  RC_Design_Record r;
  std::memset(&r, 0, sizeof r);
  Init_RC_Design_Record(&r);
  return r;
}

// The default record with the layers symmetric about mid-depth (0.04 and 0.16).
RC_Design_Record Symmetric_Record() {
  RC_Design_Record r = Default_Record();
  r.z_s1 = 0.04;
  return r;
}

// A rectangular footing strip as the foundation design fills it: width b, depth h, the axis at
// mid-depth, layer 1 at h - d_s and layer 2 at the static height d_s (the bottom layer, in
// tension for M > 0), concrete f_c and steel f_y in kN/m².
RC_Design_Record Strip_Record(double h, double d_s, double b, double f_c, double f_y) {
  RC_Design_Record r = Default_Record();
  r.n_strips = 1;
  r.h = h;
  r.z_top[0] = 0.0;
  r.z_bot[0] = h;
  r.z_ref = h / 2.0;
  r.b_top[0] = r.b_bot[0] = b;
  r.b_slope[0] = 0.0;
  r.b_at_z0[0] = b;
  r.z_s1 = h - d_s;
  r.z_s2 = d_s;
  r.beta_R = f_c;
  r.eps_cu = -0.0035;
  r.eps_c1 = -0.002;
  r.n_parab = 2.0;
  for (int i = 0; i < 2; ++i) r.set[i] = {f_y, 1.0, 0.005, 0.003, 2.1e8};
  return r;
}

RC_Design_Result Design(const RC_Design_Record& r, double N, double M, double gamma_given = 0.0,
                        int32_t* code = nullptr) {
  RC_Design_Result result;
  std::memset(&result, 0x5a, sizeof result);
  const int32_t c = Design_RC_Section(r, N, M, gamma_given, 0, &result);
  if (code != nullptr) *code = c;
  return result;
}

double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

Compression_Zone_Inputs Zone_Inputs_Of(const RC_Design_Record& r, double M) {
  Compression_Zone_Inputs z;
  Build_Compression_Zone_Inputs(r, M, &z);
  return z;
}

// --- closed forms of the parabola-rectangle block ---------------------------------------------------
//
// Concrete edge strain a (per mille, a > 2) and tension-steel strain e_s at the static height d give
// the neutral axis x = d·a/(a + e_s). Integrating the parabola (0..2 per mille) and the rectangle
// (2..a) over the compression zone gives the fullness alpha_R = 1 - 2/(3a) of the stress block and
// the depth of its resultant below the edge k_a·x with k_a = (a(3a - 4) + 2)/(2a(3a - 2)). With
// N = 0 the steel force equals the concrete force F_c = alpha_R·x·b·beta_R, so A_s2 = F_c/f_y for
// yielded steel, and the moment carried is F_c·(d - k_a·x), divided by the safety factor 1.75.
// For a <= 2 the zone is all parabola: alpha_R = a(6 - a)/12 and k_a = (8 - a)/(4(6 - a)).
struct Closed_Form {
  double moment;  // kNm, unfactored
  double area;    // m²
};

Closed_Form Rectangle_Closed_Form(double a, double e_s, double d = 0.16, double b = 1.0, double beta_R = 17500.0,
                                  double f_y = 500000.0) {
  const double x = d * a / (a + e_s);
  const double alpha_R = a > 2.0 ? 1.0 - 2.0 / (3.0 * a) : a * (6.0 - a) / 12.0;
  const double k_a = a > 2.0 ? (a * (3.0 * a - 4.0) + 2.0) / (2.0 * a * (3.0 * a - 2.0)) : (8.0 - a) / (4.0 * (6.0 - a));
  const double F_c = alpha_R * x * b * beta_R;
  return {F_c * (d - k_a * x) / 1.75, F_c / f_y};
}

// The edge strain of the domain-2 design (steel at 5 per mille) that carries M, by bisection.
double Domain_2_Edge_Strain(double M) {
  double lo = 0.1, hi = 3.5;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Rectangle_Closed_Form(mid, 5.0).moment < M ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// === geometry and sorting helpers ===================================================================

TEST(Geometry_Sorting, CircleArcsInsideARectangle) {
  struct Case {
    const char* what;
    double x, y, r;
    double rect[4];  // x_min, y_max, x_max, y_min
    int count;
    double arcs[3][2];
  };
  const Case cases[] = {
      {"left edge only", 0, 0, 1, {0.5, 5, 5, -5}, 2, {{0, 60}, {300, 360}}},
      {"top edge with b > 90 wraps through 0", 0, 0, 1, {-5, -0.5, 5, -5}, 1, {{210, 330}}},
      {"left and top edges", 0, 0, 1, {-0.5, 0.5, 5, -5}, 2, {{0, 30}, {240, 360}}},
      {"right edge", 0, 0, 1, {-5, 5, 0.5, -5}, 1, {{60, 300}}},
      {"bottom edge", 0, 0, 1, {-5, 5, 5, -0.5}, 2, {{0, 210}, {330, 360}}},
      {"bottom edge with d > 90 wraps through 0", 0, 0, 1, {-5, 5, 5, 0.5}, 1, {{30, 150}}},
      {"wholly inside", 0, 0, 1, {-5, 5, 5, -5}, 1, {{0, 360}}},
      {"wholly outside", 0, 0, 1, {2, 5, 5, -5}, 0, {}},
  };
  for (const Case& c : cases) {
    double start[kMax_Circle_Arcs], end[kMax_Circle_Arcs];
    const int n = Calc_Circle_Arcs_In_Rectangle(c.x, c.y, c.r, c.rect, start, end);
    ASSERT_EQ(n, c.count) << c.what;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(start[i], c.arcs[i][0], 1e-9) << c.what << " arc " << i;
      EXPECT_NEAR(end[i], c.arcs[i][1], 1e-9) << c.what << " arc " << i;
      if (i > 0) {
        EXPECT_GE(start[i], end[i - 1]) << c.what;
      }
    }
  }
}

TEST(Geometry_Sorting, ExtremeIndexSortAndOrientation) {
  // the first index wins ties; a single value or none gives 0
  struct Extreme {
    double values[3];
    int count, largest, index;
  };
  const Extreme extremes[] = {{{3, 5, 5}, 3, 1, 1}, {{3, 5, 5}, 3, 0, 0}, {{5, 3, 3}, 3, 0, 1},
                              {{7, 9, 1}, 1, 1, 0}, {{7, 9, 1}, 0, 0, 0}};
  for (const Extreme& e : extremes) EXPECT_EQ(Index_Of_Extreme(e.count, e.values, e.largest), e.index);

  // ascending within the tolerance; values closer than 1e-5 keep their order
  const double values[6] = {0.3, -1.0, 0.3 + 5e-6, 2.0, 0.3 - 4e-6, -7.0};
  int32_t index[6];
  Sort_Index_By_Value(values, index, 6);
  const int32_t expected[6] = {5, 1, 0, 2, 4, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(index[k], expected[k]) << k;

  // a clockwise square is reversed, a counter-clockwise one is left alone
  double xs[4] = {0, 0, 1, 1}, ys[4] = {0, 1, 1, 0};
  Orient_Polygon_Ccw(4, xs, ys);
  const double ccw_x[4] = {1, 1, 0, 0}, ccw_y[4] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(xs[i] == ccw_x[i] && ys[i] == ccw_y[i]) << i;
  Orient_Polygon_Ccw(4, xs, ys);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(xs[i] == ccw_x[i] && ys[i] == ccw_y[i]) << i;
  EXPECT_EQ(Compare_Doubles(1.0, 2.0), -1);
  EXPECT_EQ(Compare_Doubles(2.0, 2.0), 0);
  EXPECT_EQ(Compare_Doubles(3.0, 2.0), 1);
}

// === section forces of a strain plane ===============================================================

TEST(Section_Forces, SteelLaw) {
  const double eps_y = 500000.0 / 2.1e8;
  const double hardening = 500000.0 + 50000.0 / (0.005 - eps_y) * (0.01 - eps_y);
  struct Case {
    double k, eps_su, eps, sigma;
  };
  const Case cases[] = {
      {1.0, 0.005, 0.001, 210000.0},     {1.0, 0.005, -0.001, -210000.0}, {1.0, 0.005, 0.005, 500000.0},
      {1.0, 0.005, -0.02, -500000.0},    {1.1, 0.005, 0.005, 550000.0},   {1.1, 0.005, 0.01, hardening},
      {1.1, 0.005, -0.01, -hardening},   {1.0, eps_y, 0.01, 1e100},       {1.0, eps_y, -0.01, -1e100},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Steel_Stress(500000.0, c.k, 2.1e8, c.eps_su, c.eps), c.sigma, 1e-6 * std::fabs(c.sigma))
        << "k " << c.k << " eps " << c.eps;
}

TEST(Section_Forces, ConcreteOfOneAndSeveralStrips) {
  // parabola over the whole depth: F = -(2/3)·beta_R·b·h at 3/8 h below the compressed edge
  const double parabola_N = -2.0 / 3.0 * 17500.0 * 0.2;
  const double parabola_M = -parabola_N * 0.025;
  struct Case {
    const char* what;
    std::function<void(RC_Design_Record&)> change;
    double eps_top, eps_bot, N, M;
  };
  auto two_strips = [](RC_Design_Record& r) {
    r.n_strips = 2;
    r.z_top[0] = 0.0, r.z_bot[0] = 0.1, r.z_top[1] = 0.1, r.z_bot[1] = 0.2;
    for (int i = 0; i < 2; ++i) r.b_top[i] = r.b_bot[i] = r.b_at_z0[i] = 1.0, r.b_slope[i] = 0.0;
  };
  auto trapezoid = [](RC_Design_Record& r) {  // 1.0 m wide at the top, 0.5 m at the bottom
    r.b_bot[0] = 0.5;
    r.b_slope[0] = -2.5;
    r.b_at_z0[0] = 1.0;
  };
  auto tension = [](double f_ct, double eps_ct) {
    return [=](RC_Design_Record& r) { r.f_ct = f_ct, r.eps_ct = eps_ct; };
  };
  const Case cases[] = {
      {"uniform -3.5 per mille", nullptr, -0.0035, -0.0035, -3500.0, 0.0},
      {"parabola from the top", nullptr, -0.002, 0.0, parabola_N, parabola_M},
      {"parabola from the bottom", nullptr, 0.0, -0.002, parabola_N, -parabola_M},
      {"parabola over two strips", two_strips, -0.002, 0.0, parabola_N, parabola_M},
      // edge at 3.5 per mille over the whole depth: alpha_R = 1 - 2/10.5 at k_a·h below the top
      {"rectangle and parabola over two strips", two_strips, -0.0035, 0.0, -17500.0 * 0.2 * (1.0 - 2.0 / 10.5),
       -17500.0 * 0.2 * (1.0 - 2.0 / 10.5) * (0.2 * 24.75 / 59.5 - 0.1)},
      // trapezoid: area 0.15 m², centroid 0.2·(1 + 2·0.5)/(3·1.5) below the top
      {"uniform on a trapezoid", trapezoid, -0.0035, -0.0035, -2625.0, 2625.0 * (0.1 - 0.2 * 2.0 / 4.5)},
      {"f_ct without eps_ct carries no tension", tension(1000.0, 0.0), 0.001, 0.002, 0.0, 0.0},
      {"no f_ct carries no tension", tension(0.0, 1e-4), 0.00005, 0.00005, 0.0, 0.0},
      {"uniform tension beyond eps_ct", tension(1000.0, 1e-4), 0.0002, 0.0002, 0.0, 0.0},
      {"uniform tension below eps_ct", tension(1000.0, 1e-4), 0.00005, 0.00005, 1000.0 * 0.5 * 0.2, 0.0},
  };
  const double no_layer[1] = {0.0};
  for (const Case& c : cases) {
    RC_Design_Record r = Default_Record();
    if (c.change) c.change(r);
    double N, M;
    EXPECT_EQ(Calc_Section_Forces(r, no_layer, no_layer, 0, c.eps_top, c.eps_bot, 0, &N, &M), 1);
    EXPECT_NEAR(N, c.N, 1e-6 * std::max(1.0, std::fabs(c.N))) << c.what;
    EXPECT_NEAR(M, c.M, 1e-6 * std::max(1.0, std::fabs(c.M))) << c.what;
  }
  // a section above z = 0 carries nothing
  double N = 1.0, M = 1.0;
  const RC_Design_Record r = Default_Record();
  Calc_Concrete_Forces(17500.0, 0.0, -0.002, 0.0, 2.0, r.n_strips, r.z_top, r.z_bot, r.b_slope, r.b_at_z0, -0.0035,
                       -0.0035, 0.0, 0.0, &N, &M);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(M, 0.0);
}

TEST(Section_Forces, LayerAndFixedBarMaterials) {
  // uniform tension of 10 per mille: every bar yields, the concrete carries nothing
  RC_Design_Record r = Default_Record();
  r.set[0].fy = 400000.0, r.set[1].fy = 500000.0, r.set[2].fy = 300000.0, r.set[3].fy = 250000.0;
  struct Case {
    const char* what;
    double z[2];
    int single;
    int n_fixed;
    double N;
  };
  const double A[2] = {1e-4, 2e-4};
  const Case cases[] = {
      {"upper layer first: set 0, set 1", {0.03, 0.16}, 0, 0, 40.0 + 100.0},
      {"lower layer first: set 1, set 0", {0.16, 0.03}, 0, 0, 50.0 + 80.0},
      {"equal depths: layer 0 set 1, layer 1 set 0", {0.1, 0.1}, 0, 0, 50.0 + 80.0},
      {"single material: set 2", {0.03, 0.16}, 1, 0, 30.0 + 60.0},
      {"a fixed bar of 1 cm² in set 3", {0.03, 0.16}, 0, 1, 140.0 + 25.0},
  };
  for (const Case& c : cases) {
    r.n_fixed = c.n_fixed;
    r.A_fixed[0] = 1e-4, r.z_fixed[0] = 0.1;
    double N, M;
    const uint64_t before = RC_Section_Force_Evaluations;
    Calc_Section_Forces(r, A, c.z, 2, 0.01, 0.01, c.single, &N, &M);
    EXPECT_EQ(RC_Section_Force_Evaluations, before + 1);
    EXPECT_NEAR(N, c.N, 1e-9) << c.what;
  }
}

// === compression-zone design ========================================================================

TEST(Compression_Zone, DomainsCoupleAndMirror) {
  const RC_Design_Record r = Default_Record();
  const double a_50 = Domain_2_Edge_Strain(50.0);
  struct Case {
    const char* what;
    double M;
    int code;
    double edge_pm, steel_lo_pm, steel_hi_pm;  // steel strain range
    bool compression_steel;
  };
  const Case cases[] = {
      {"no moment: nothing designed", 0.0005, 1, 0.0, 0.0, 0.0, false},
      {"domain 2: steel at its limit", 50.0, 1, -a_50, 5.0, 5.0, false},
      {"domain 3: edge at eps_cu", 86.59, 1, -3.5, 3.0, 5.0, false},
      {"beyond eps_lim2: a couple", 86.7, -1, -3.5, 3.0, 3.0, true},
  };
  for (const Case& c : cases) {
    const Compression_Zone_Inputs z = Zone_Inputs_Of(r, c.M);
    Design_Output out{};
    const int code = Design_Compression_Zone(z.section, z.group1, z.group2, z.limits, 0.0, c.M, 1.75, 0, r.A_fixed,
                                             r.z_fixed, &out);
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_NEAR(out.eps_edge_pm, c.edge_pm, 1e-3) << c.what;
    EXPECT_GE(out.eps_steel_pm, c.steel_lo_pm - 1e-9) << c.what;
    EXPECT_LE(out.eps_steel_pm, c.steel_hi_pm + 1e-9) << c.what;
    EXPECT_EQ(out.A_group1[0] > 0.0, c.compression_steel) << c.what;
    if (c.M >= 0.001) {
      EXPECT_GT(out.A_group2[0], 0.0) << c.what;
    }
  }
  // the couple: equal forces in both layers whose lever covers the rest of the moment
  const Compression_Zone_Inputs z = Zone_Inputs_Of(r, 86.7);
  Design_Output out{};
  Design_Compression_Zone(z.section, z.group1, z.group2, z.limits, 0.0, 86.7, 1.75, 0, r.A_fixed, r.z_fixed, &out);
  const double strain_1 = -3.5 + (3.0 + 3.5) * 0.03 / 0.16;  // per mille at layer 1
  const double sigma_c = std::min(500000.0, -210000.0 * strain_1);
  const double dA2 = out.A_group2[0] - Rectangle_Closed_Form(3.5, 3.0).area;
  EXPECT_NEAR(dA2 * 500000.0, out.A_group1[0] * sigma_c, 1e-6);
  EXPECT_NEAR(out.A_group1[0] * sigma_c * (0.16 - 0.03), (86.7 - Rectangle_Closed_Form(3.5, 3.0).moment) * 1.75, 1e-3);

  // a negative moment is the mirror: on the symmetric section -M designs group 1 as +M group 2
  const RC_Design_Record s = Symmetric_Record();
  Design_Output up{}, down{};
  const Compression_Zone_Inputs zp = Zone_Inputs_Of(s, 50.0), zn = Zone_Inputs_Of(s, -50.0);
  EXPECT_EQ(Design_Compression_Zone(zp.section, zp.group1, zp.group2, zp.limits, 0.0, 50.0, 1.75, 0, s.A_fixed,
                                    s.z_fixed, &up), 1);
  EXPECT_EQ(Design_Compression_Zone(zn.section, zn.group1, zn.group2, zn.limits, 0.0, -50.0, 1.75, 0, s.A_fixed,
                                    s.z_fixed, &down), 1);
  EXPECT_LT(Relative(down.A_group1[0], up.A_group2[0]), 1e-4);
  EXPECT_EQ(down.A_group2[0], 0.0);
  EXPECT_NEAR(down.eps_edge_pm, up.eps_edge_pm, 1e-3);
}

// === capacity under pure bending or centric force ====================================================

TEST(Pure_Capacity, CentricBendingAndNoCapacity) {
  const double A[2] = {0.001, 0.001};
  double lambda, eps_top, eps_bot;
  // centric compression of a symmetric section: the uniform strain eps_c1 settles at once
  {
    const RC_Design_Record r = Symmetric_Record();
    const double z[2] = {0.04, 0.16};
    double N_R, M_R;
    Calc_Section_Forces(r, A, z, 2, -0.002, -0.002, 0, &N_R, &M_R);
    const uint64_t before = RC_Section_Force_Evaluations;
    EXPECT_EQ(Calc_Capacity_Pure_N_Or_M(r, A, z, 2, -1000.0, 0.0, 0, &lambda, &eps_top, &eps_bot), 0);
    EXPECT_EQ(RC_Section_Force_Evaluations, before + 1);
    EXPECT_EQ(lambda, Round_Decimals(N_R / -1000.0, 5));
    EXPECT_EQ(eps_top, -0.002);
    EXPECT_EQ(eps_bot, -0.002);
  }
  // pure bending: the normal force of the state found vanishes, lambda = M_R/M_S, rounded
  {
    const RC_Design_Record r = Default_Record();
    const double z[2] = {0.03, 0.16};
    EXPECT_EQ(Calc_Capacity_Pure_N_Or_M(r, A, z, 2, 0.0, 30.0, 0, &lambda, &eps_top, &eps_bot), 0);
    EXPECT_EQ(lambda, Round_Decimals(lambda, 5));
    EXPECT_EQ(eps_top, Round_Decimals(eps_top, 10));
    EXPECT_EQ(eps_bot, Round_Decimals(eps_bot, 10));
    double N_R, M_R;
    Calc_Section_Forces(r, A, z, 2, eps_top, eps_bot, 0, &N_R, &M_R);
    EXPECT_LT(std::fabs(N_R), 1e-3);
    EXPECT_NEAR(lambda, M_R / 30.0, 1e-5);
    EXPECT_TRUE(eps_top < 0.0 && eps_bot > 0.0);  // top compressed
  }
  // no reinforcement under pure bending: no capacity is not a success
  {
    const RC_Design_Record r = Default_Record();
    const double none[1] = {0.0};
    EXPECT_EQ(Calc_Capacity_Pure_N_Or_M(r, none, none, 0, 0.0, 30.0, 0, &lambda, &eps_top, &eps_bot), 2);
    EXPECT_EQ(lambda, 0.0);
    EXPECT_EQ(eps_top, 0.0);
    EXPECT_EQ(eps_bot, 0.0);
  }
}

// === capacity search along the ultimate strain states ================================================

TEST(Section_Capacity, LoadsAndStatus) {
  const RC_Design_Record r = Default_Record();
  const double A[2] = {0.001, 0.001}, z[2] = {0.03, 0.16};
  double lambda, eps_top, eps_bot;
  // no load: unbounded factor, no evaluation
  const uint64_t before = RC_Section_Force_Evaluations;
  EXPECT_EQ(Calc_Section_Capacity(r, A, z, 2, 0.0, 5e-6, 0, &lambda, &eps_top, &eps_bot), 0);
  EXPECT_EQ(RC_Section_Force_Evaluations, before);
  EXPECT_EQ(lambda, 1e100);
  // a vanishing component goes to the pure solver
  struct Pure {
    double N, M;
  };
  for (const Pure p : {Pure{0.0, 30.0}, Pure{5e-6, 30.0}, Pure{-1000.0, 5e-6}}) {
    double l2, t2, b2;
    const int s1 = Calc_Section_Capacity(r, A, z, 2, p.N, p.M, 0, &lambda, &eps_top, &eps_bot);
    const int s2 = Calc_Capacity_Pure_N_Or_M(r, A, z, 2, p.N, p.M, 0, &l2, &t2, &b2);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(lambda, l2);
    EXPECT_EQ(eps_top, t2);
    EXPECT_EQ(eps_bot, b2);
  }
  // a general load: the state found is an ultimate state whose resistance is parallel to the load
  struct General {
    double N, M;
  };
  for (const General g : {General{-500.0, 30.0}, General{-500.0, -30.0}, General{200.0, 20.0}, General{-3000.0, 10.0}}) {
    ASSERT_EQ(Calc_Section_Capacity(r, A, z, 2, g.N, g.M, 0, &lambda, &eps_top, &eps_bot), 0) << g.N << " " << g.M;
    double l;
    EXPECT_LT(std::fabs(Calc_Resistance_Angle(r, A, z, 2, g.N, g.M, 0, eps_top, eps_bot, &l)), 1e-4);
    EXPECT_NEAR(l, lambda, 1e-12);
    const Limit_Strain_Geometry geometry = Make_Limit_Strain_Geometry(r, z, 2, 0, eps_top < eps_bot ? 1 : 0);
    const double eps_a = geometry.top_compressed ? eps_top : eps_bot, eps_b = geometry.top_compressed ? eps_bot : eps_top;
    EXPECT_NE(Get_Strain_Domain(eps_a, eps_b, geometry), 0) << g.N << " " << g.M;
    // twice the load: half the factor
    double half, t, b;
    ASSERT_EQ(Calc_Section_Capacity(r, A, z, 2, 2.0 * g.N, 2.0 * g.M, 0, &half, &t, &b), 0);
    EXPECT_LT(Relative(half, lambda / 2.0), 1e-4) << g.N << " " << g.M;
  }
  // no layers under a tension the concrete cannot carry: no capacity, outputs 0
  const int status = Calc_Section_Capacity(r, A, z, 0, 100.0, 30.0, 0, &lambda, &eps_top, &eps_bot);
  EXPECT_GT(status, 0);
  EXPECT_TRUE(lambda == 0.0 && eps_top == 0.0 && eps_bot == 0.0);
}

TEST(Section_Capacity, StrainDomainsAndStepping) {
  const RC_Design_Record r = Default_Record();
  const double z[2] = {0.03, 0.16};
  const Limit_Strain_Geometry g = Make_Limit_Strain_Geometry(r, z, 2, 0, 1);
  EXPECT_EQ(g.z_s, 0.16);
  EXPECT_NEAR(g.z_C, 3.0 / 7.0 * 0.2, 1e-15);
  // equality by rounding the difference to 8 decimals: below 5e-9 equal, above not
  struct Case {
    double eps_a, eps_b;
    int domain;
  };
  const double steel_b = [&] { return -0.0035 + (0.005 + 0.0035) / 0.16 * 0.2; }();
  const Case cases[] = {
      {-0.0035 + 4.9e-9, 0.001, 34}, {-0.0035 + 5.1e-9, 0.001, 0}, {-0.0035 - 4.9e-9, 0.001, 34},
      {-0.0035, steel_b, 12},        {-0.0035, -0.0001, 0},        {-0.0035, 0.0, 34},
      {-0.002, -0.002, 5},           {0.005, 0.005, 12},           {-0.001, -0.001, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Get_Strain_Domain(c.eps_a, c.eps_b, g), c.domain) << c.eps_a << " " << c.eps_b;
  // the walk toward compression ends at -2 and never at -1; a step toward tension from the
  // uniform tension limit ends at -1
  double eps_a = g.eps_lim, eps_b = g.eps_lim;
  int end = 0, steps = 0;
  while ((end = Step_Limit_Strain_State(&eps_a, &eps_b, g, -0.00425)) == 0 && steps < 100) ++steps;
  EXPECT_EQ(end, -2);
  EXPECT_LT(steps, 10);
  eps_a = eps_b = g.eps_lim;
  EXPECT_EQ(Step_Limit_Strain_State(&eps_a, &eps_b, g, 0.001), -1);
  eps_a = -0.001, eps_b = -0.001;
  EXPECT_EQ(Step_Limit_Strain_State(&eps_a, &eps_b, g, -0.001), 1);
  EXPECT_EQ(eps_a, -0.001);
}

double Line(double x, const void* c) { return x - *static_cast<const double*>(c); }
double Positive(double x, const void*) { return x * x + 1.0; }
double Jump(double x, const void*) { return x < 0.25 ? -1.0 : 1.0; }

TEST(Section_Capacity, BrentStatus) {
  struct Case {
    const char* what;
    Root_Function f;
    double x1, x2;
    int itmax;
    double ftol;
    int status;  // 1: any positive iteration count
    double root;
  };
  const double at = 0.3;
  const Case cases[] = {
      {"root found", Line, 0.0, 1.0, 100, 1e-12, 1, 0.3},
      {"not bracketed", Positive, 0.0, 1.0, 100, 1e-12, -3, 0.0},
      {"no iterations allowed", Line, 0.0, 1.0, 0, 1e-12, -2, 0.0},
      {"too few iterations", Line, 0.0, 1.0, 1, 0.0, -2, 0.0},
      {"bracket shrinks onto a jump", Jump, 0.0, 1.0, 1000, 0.0, -1, 0.25},
  };
  for (const Case& c : cases) {
    int32_t status;
    const double x = Find_Root_Brent(c.x1, c.x2, c.f, c.itmax, 1e-15, c.ftol, &at, &status);
    if (c.status == 1) {
      EXPECT_GT(status, 0) << c.what;
    } else {
      EXPECT_EQ(status, c.status) << c.what;
    }
    EXPECT_NEAR(x, c.root, 1e-9) << c.what;
  }
}

// === design of two reinforcement layers =============================================================

TEST(Two_Layer_Design, RoutesOfTheResultant) {
  // tension between the layers, M = 0, axis midway: each layer takes half of 1.75·N
  {
    RC_Design_Record r = Default_Record();
    r.z_ref = 0.095;
    RC_Design_Result res{};
    EXPECT_EQ(Design_Two_Layer_Section(r, 100.0, 0.0, 0.0, &res), 0);
    EXPECT_NEAR(res.A_s1 * 500000.0, 87.5, 1e-9);
    EXPECT_NEAR(res.A_s2 * 500000.0, 87.5, 1e-9);
    EXPECT_EQ(res.eps_top, 0.005);
    EXPECT_EQ(res.gamma, 1.75);
  }
  // N = 0 never takes the compression scan (which would give -2 per mille and 2.1)
  {
    const RC_Design_Record r = Default_Record();
    RC_Design_Result res{};
    EXPECT_EQ(Design_Two_Layer_Section(r, 0.0, 0.0, 0.0, &res), 0);
    EXPECT_TRUE(res.eps_top == 0.0 && res.eps_bot == 0.0 && res.A_s == 0.0);
    EXPECT_EQ(res.gamma, 1.75);
  }
  // centric compression: the uniform state -2 per mille with 2.1, or the plain section's safety
  struct Centric {
    double N;
    bool steel;
  };
  for (const Centric c : {Centric{-5000.0, true}, Centric{-1000.0, false}}) {
    const RC_Design_Record r = Default_Record();
    RC_Design_Result res{};
    EXPECT_EQ(Design_Two_Layer_Section(r, c.N, 0.0, 0.0, &res), 0);
    EXPECT_TRUE(res.eps_top == -0.002 && res.eps_bot == -0.002 && res.eps_s1 == -0.002 && res.eps_s2 == -0.002);
    if (c.steel) {
      EXPECT_EQ(res.gamma, 2.1);
      EXPECT_NEAR(-3500.0 - 420000.0 * res.A_s, c.N * 2.1, 1e-6);
    } else {
      EXPECT_EQ(res.A_s, 0.0);
      EXPECT_NEAR(res.gamma, -3500.0 / c.N, 1e-12);
    }
  }
  // compression between the layers: where the concrete alone carries the load, the plain
  // section's capacity decides; short of the required factor, the scan designs both layers
  struct Between {
    double N, M;
    bool plain;
  };
  for (const Between c : {Between{-500.0, 25.0, true}, Between{-1000.0, 50.0, false}}) {
    const RC_Design_Record r = Default_Record();
    RC_Design_Result res{};
    EXPECT_EQ(Design_Two_Layer_Section(r, c.N, c.M, 0.0, &res), 0);
    const double none[1] = {0.0};
    double lambda, eps_top, eps_bot;
    ASSERT_EQ(Calc_Section_Capacity(r, none, none, 0, c.N, c.M, 0, &lambda, &eps_top, &eps_bot), 0);
    EXPECT_EQ(c.plain, res.A_s == 0.0) << c.N;
    if (c.plain) {
      EXPECT_EQ(res.gamma, lambda);
      EXPECT_GE(lambda, Required_Safety_Factor(res.eps_s2));
    } else {
      EXPECT_LT(lambda, 1.75);
      EXPECT_GT(res.A_s1, 0.0);
    }
  }
  // route 2 scans 59 states of domain A and 21 of domain B, then a short refinement
  {
    const RC_Design_Record r = Default_Record();
    RC_Design_Result res{};
    const uint64_t before = RC_Layer_Solve_Count;
    EXPECT_EQ(Design_Two_Layer_Section(r, -1000.0, 50.0, 0.0, &res), 0);
    const uint64_t solved = RC_Layer_Solve_Count - before;
    EXPECT_GE(solved, 59u + 21u + 3u);
    EXPECT_LE(solved, 59u + 21u + 40u);
    EXPECT_TRUE(res.A_s1 > 0.0 && res.A_s2 > -kArea_Zero);
  }
}

TEST(Two_Layer_Design, CompressionZoneAnswerAndPlainSection) {
  struct Answer {
    double A1, A2;
    bool accepted;
  };
  const Answer answers[] = {{-0.0001, 0.0003, true}, {-0.0003, 0.0001, false}, {0.0003, -0.0001, true},
                            {0.0001, -0.0003, false}, {-4e-7, 0.0, true},       {0.0, 0.0, true}};
  for (const Answer& a : answers) EXPECT_EQ(Compression_Zone_Answer_Accepted(a.A1, a.A2), a.accepted) << a.A1 << " " << a.A2;

  // a rejected answer falls back on the plain section: its capacity factor is the safety
  // reached, and a factor below the required one is no design
  struct Case {
    double N, M;
    int code;
  };
  const RC_Design_Record r = Default_Record();
  for (const Case c : {Case{-520.0, -37.96, 3}, Case{-200.0, 16.0, 0}}) {
    RC_Design_Result res{};
    EXPECT_EQ(Design_Two_Layer_Section(r, c.N, c.M, 0.0, &res), c.code) << c.N;
    const double none[1] = {0.0};
    double lambda, eps_top, eps_bot;
    ASSERT_EQ(Calc_Section_Capacity(r, none, none, 0, c.N, c.M, 0, &lambda, &eps_top, &eps_bot), 0);
    EXPECT_EQ(res.gamma, lambda);
    EXPECT_EQ(res.A_s, 0.0);
    EXPECT_EQ(res.eps_top, eps_top);
    EXPECT_EQ(c.code == 3, lambda < 1.75) << lambda;
    // the entry passes the code on with the areas of that design
    int32_t code;
    const RC_Design_Result entry = Design(r, c.N, c.M, 0.0, &code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(entry.A_s1, 0.0);
    EXPECT_EQ(entry.gamma, lambda);
  }
}

// === the entry ======================================================================================

TEST(RC_Design, ClosedFormsOfTheRectangle) {
  const RC_Design_Record r = Default_Record();
  const Closed_Form balanced = Rectangle_Closed_Form(3.5, 5.0);
  const Closed_Form domain_3_end = Rectangle_Closed_Form(3.5, 3.0);
  EXPECT_NEAR(balanced.moment, 70.72, 0.005);
  EXPECT_NEAR(balanced.area * 1e4, 18.67, 0.005);
  EXPECT_NEAR(domain_3_end.moment, 86.596, 0.0005);
  EXPECT_NEAR(domain_3_end.area * 1e4, 24.410, 0.0005);
  const double a_50 = Domain_2_Edge_Strain(50.0);
  EXPECT_NEAR(a_50, 2.284, 0.0005);
  struct Case {
    const char* what;
    double M;
    double A_s2;           // m², closed form
    double eps_top_pm;     // 0: not checked
    double eps_s2_pm;      // 0: not checked
    bool compression_steel;
  };
  const Case cases[] = {
      {"just below the balanced state", balanced.moment - 1e-6, balanced.area, -3.5, 5.0, false},
      {"domain 2", 50.0, Rectangle_Closed_Form(a_50, 5.0).area, -a_50, 5.0, false},
      {"end of domain 3", domain_3_end.moment, domain_3_end.area, -3.5, 3.0, false},
      {"inside domain 3", 86.59, 0.0, -3.5, 0.0, false},
      {"beyond domain 3", 86.7, 0.0, -3.5, 3.0, true},
  };
  for (const Case& c : cases) {
    int32_t code;
    const RC_Design_Result res = Design(r, 0.0, c.M, 0.0, &code);
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(res.gamma, 1.75) << c.what;
    if (c.A_s2 > 0.0) {
      EXPECT_LT(Relative(res.A_s2, c.A_s2), 1e-4) << c.what;
    }
    if (c.eps_top_pm != 0.0) {
      EXPECT_NEAR(res.eps_top * 1000.0, c.eps_top_pm, 1e-3) << c.what;
    }
    if (c.eps_s2_pm != 0.0) {
      EXPECT_NEAR(res.eps_s2 * 1000.0, c.eps_s2_pm, 1e-3) << c.what;
    }
    EXPECT_EQ(res.A_s1 > 0.0, c.compression_steel) << c.what;
    EXPECT_NEAR(res.z_Fs, 0.16, 1e-12) << c.what;
  }
  // A_s2 = 12.44 cm², eps_top = -2.284 per mille as printed values
  const RC_Design_Result d2 = Design(r, 0.0, 50.0);
  EXPECT_NEAR(d2.A_s2 * 1e4, 12.44, 0.005);
  EXPECT_NEAR(d2.eps_top * 1000.0, -2.284, 0.0005);
  EXPECT_EQ(d2.A_s1, 0.0);
  // the concrete resultant lies k_a·x below the top edge
  const double x = 0.16 * a_50 / (a_50 + 5.0);
  const double k_a = (a_50 * (3.0 * a_50 - 4.0) + 2.0) / (2.0 * a_50 * (3.0 * a_50 - 2.0));
  EXPECT_NEAR(d2.z_Fc, k_a * x, 1e-5);
}

TEST(RC_Design, TurnedOverSectionGivesTheAreasExchanged) {
  const RC_Design_Record r = Default_Record();
  RC_Design_Record turned;
  Mirror_RC_Section(r, &turned);
  EXPECT_NEAR(turned.z_s1, 0.04, 1e-15);
  EXPECT_NEAR(turned.z_s2, 0.17, 1e-15);
  struct Load {
    const char* route;
    double N, M;
  };
  const Load loads[] = {{"3: domain 2", 0.0, 50.0},   {"3: couple", 0.0, 95.0},   {"3: tension outside", 50.0, 40.0},
                        {"2: compression", -1000.0, 50.0}, {"2: negative moment", -1000.0, -50.0}};
  for (const Load& l : loads) {
    int32_t c1, c2;
    const RC_Design_Result a = Design(r, l.N, l.M, 0.0, &c1);
    const RC_Design_Result b = Design(turned, l.N, -l.M, 0.0, &c2);
    EXPECT_EQ(c1, 0) << l.route;
    EXPECT_EQ(c2, 0) << l.route;
    EXPECT_NEAR(a.A_s1, b.A_s2, 1e-4 * std::max(a.A_s1, 1e-4)) << l.route;
    EXPECT_NEAR(a.A_s2, b.A_s1, 1e-4 * std::max(a.A_s2, 1e-4)) << l.route;
    EXPECT_NEAR(a.eps_top, b.eps_bot, 1e-6) << l.route;
  }
}

TEST(RC_Design, SafetyFactorRuleGivenFactorAndTinyAreas) {
  struct Rule {
    double eps_s, gamma;
  };
  for (const Rule c : {Rule{0.005, 1.75}, Rule{0.003, 1.75}, Rule{-0.0001, 2.1}, Rule{0.0, 2.1}, Rule{0.0015, 1.925}})
    EXPECT_NEAR(Required_Safety_Factor(c.eps_s), c.gamma, 1e-4) << c.eps_s;

  // a given factor below 1e-5 counts as none
  const RC_Design_Record r = Default_Record();
  struct Load {
    double N, M;
  };
  for (const Load l : {Load{0.0, 50.0}, Load{-1000.0, 50.0}, Load{100.0, 0.0}}) {
    const RC_Design_Result a = Design(r, l.N, l.M, 0.0), b = Design(r, l.N, l.M, 1e-6);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << l.N << " " << l.M;
  }
  const RC_Design_Result given = Design(r, 0.0, 50.0, 2.0);
  EXPECT_EQ(given.gamma, 2.0);
  EXPECT_GT(given.A_s2, Design(r, 0.0, 50.0).A_s2);

  // areas of 3e-7 (a small tension split onto both layers) are reported as 0; A_s keeps the
  // sum the design computed
  RC_Design_Record midway = Default_Record();
  midway.z_ref = 0.095;
  const double N_tiny = 2.0 * 3e-7 * 500000.0 / 1.75;
  int32_t code;
  const RC_Design_Result tiny = Design(midway, N_tiny, 0.0, 0.0, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tiny.A_s1, 0.0);
  EXPECT_EQ(tiny.A_s2, 0.0);
  EXPECT_NEAR(tiny.A_s, 6e-7, 1e-15);
}

TEST(RC_Design, FixedBars) {
  // a fixed bar in the tension layer saves designed steel: the design with it stands
  RC_Design_Record r = Default_Record();
  r.n_fixed = 1;
  r.A_fixed[0] = 5e-4;
  r.z_fixed[0] = 0.16;
  int32_t code;
  RC_Design_Result res = Design(r, 0.0, 50.0, 0.0, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(res.n_fixed, 1);
  EXPECT_EQ(res.fixed_A[0], 5e-4);
  EXPECT_EQ(res.fixed_z[0], 0.16);
  EXPECT_NEAR(res.A_s2 + 5e-4, Design(Default_Record(), 0.0, 50.0).A_s2, 2e-6);

  // a fixed bar near the top under a small negative moment: at the steel limit it alone gives more
  // moment than asked, so the compression-zone design with it finds no state; the design without
  // it succeeds: -3, and no fixed area counts
  r.A_fixed[0] = 1e-3;
  r.z_fixed[0] = 0.01;
  res = Design(r, 0.0, -5.0, 0.0, &code);
  EXPECT_EQ(code, -3);
  EXPECT_EQ(res.n_fixed, 1);
  EXPECT_EQ(res.fixed_A[0], 0.0);
  EXPECT_EQ(res.fixed_z[0], 0.01);
  const RC_Design_Result plain = Design(Default_Record(), 0.0, -5.0);
  EXPECT_EQ(res.A_s1, plain.A_s1);
  EXPECT_GT(res.A_s1, 0.0);

  // a fixed bar that leaves only negative areas between the layers: no design
  r.A_fixed[0] = 1e-4;
  res = Design(r, 100.0, 5.0, 0.0, &code);
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(res.A_s1 == -1.0 && res.A_s2 == -1.0 && res.A_s == -1.0 && res.gamma == 0.0);
}

TEST(RC_Design, BadInputIsRefused) {
  struct Case {
    const char* what;
    std::function<void(RC_Design_Record&, double&, double&)> change;
  };
  const double nan = std::nan(""), inf = INFINITY;
  const Case cases[] = {
      {"no strip", [](RC_Design_Record& r, double&, double&) { r.n_strips = 0; }},
      {"65 strips", [](RC_Design_Record& r, double&, double&) { r.n_strips = 65; }},
      {"negative fixed-bar count", [](RC_Design_Record& r, double&, double&) { r.n_fixed = -1; }},
      {"51 fixed bars", [](RC_Design_Record& r, double&, double&) { r.n_fixed = 51; }},
      {"h = 0", [](RC_Design_Record& r, double&, double&) { r.h = 0.0; }},
      {"strip upside down", [](RC_Design_Record& r, double&, double&) { r.z_top[0] = 0.2, r.z_bot[0] = 0.0; }},
      {"layers at one depth", [](RC_Design_Record& r, double&, double&) { r.z_s1 = r.z_s2 = 0.1; }},
      {"layers exchanged", [](RC_Design_Record& r, double&, double&) { r.z_s1 = 0.16, r.z_s2 = 0.03; }},
      {"beta_R = 0", [](RC_Design_Record& r, double&, double&) { r.beta_R = 0.0; }},
      {"fy = 0 in set 1", [](RC_Design_Record& r, double&, double&) { r.set[1].fy = 0.0; }},
      {"Es < 0 in set 3", [](RC_Design_Record& r, double&, double&) { r.set[3].Es = -2.1e8; }},
      {"NaN width", [=](RC_Design_Record& r, double&, double&) { r.b_at_z0[0] = nan; }},
      {"infinite fixed bar", [=](RC_Design_Record& r, double&, double&) { r.n_fixed = 1, r.A_fixed[0] = inf; }},
      {"NaN eps_cu", [=](RC_Design_Record& r, double&, double&) { r.eps_cu = nan; }},
      {"NaN N", [=](RC_Design_Record&, double& N, double&) { N = nan; }},
      {"infinite M", [=](RC_Design_Record&, double&, double& M) { M = -inf; }},
  };
  for (const Case& c : cases) {
    RC_Design_Record r = Default_Record();
    double N = 0.0, M = 50.0;
    c.change(r, N, M);
    const RC_Design_Record copy = r;
    int32_t code;
    const RC_Design_Result res = Design(r, N, M, 0.0, &code);
    EXPECT_EQ(code, 1) << c.what;
    EXPECT_TRUE(res.A_s1 == -1.0 && res.A_s2 == -1.0 && res.A_s == -1.0) << c.what;
    EXPECT_TRUE(res.z_Fc == -1.0 && res.z_Fs == -1.0 && res.gamma == 0.0 && res.eps_top == 0.0) << c.what;
    EXPECT_EQ(res.n_fixed, 0) << c.what;
    EXPECT_EQ(std::memcmp(&copy, &r, sizeof r), 0) << c.what;
  }
  // strips beyond n_strips are not read: garbage there does not matter
  RC_Design_Record r = Default_Record();
  r.z_top[5] = nan;
  int32_t code;
  Design(r, 0.0, 50.0, 0.0, &code);
  EXPECT_EQ(code, 0);
}

TEST(RC_Design, FootingStripCall) {
  struct Case {
    const char* what;
    double h, d_s, b, M;
    bool designed;
    bool compression_steel;
  };
  const Case cases[] = {
      {"ordinary footing moment", 0.6, 0.55, 2.0, 300.0, true, false},
      {"large moment, compression steel", 0.6, 0.55, 2.0, 3000.0, true, true},
      {"thin strip, small moment", 0.2, 0.11, 1.0, 25.0, true, false},
      // the upper layer at 0.09 m lies below the neutral axis of the limit state: no couple
      {"thin strip beyond its capacity", 0.2, 0.11, 1.0, 60.0, false, false},
      {"beyond every bar's capacity", 0.6, 0.55, 2.0, 1e13, false, false},
  };
  for (const Case& c : cases) {
    const RC_Design_Record r = Strip_Record(c.h, c.d_s, c.b, 17500.0, 500000.0);
    int32_t code;
    const RC_Design_Result res = Design(r, 0.0, c.M, 0.0, &code);
    if (c.designed) {
      EXPECT_EQ(code, 0) << c.what;
      EXPECT_GT(res.A_s2, 0.0) << c.what;
      EXPECT_EQ(res.A_s1 > 0.0, c.compression_steel) << c.what;
      EXPECT_NEAR(res.z_Fs, c.d_s, 1e-12) << c.what;
    } else {
      EXPECT_GT(code, 0) << c.what;
      EXPECT_TRUE(res.A_s1 == -1.0 && res.A_s2 == -1.0) << c.what;
    }
  }
  // the domain-2 strip against the closed form with its own width and static height
  const RC_Design_Record r = Strip_Record(0.6, 0.55, 2.0, 17500.0, 500000.0);
  const RC_Design_Result res = Design(r, 0.0, 300.0);
  double lo = 0.1, hi = 3.5;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Rectangle_Closed_Form(mid, 5.0, 0.55, 2.0).moment < 300.0 ? lo : hi) = mid;
  }
  EXPECT_LT(Relative(res.A_s2, Rectangle_Closed_Form(lo, 5.0, 0.55, 2.0).area), 1e-4);
  EXPECT_NEAR(res.eps_top * 1000.0, -lo, 1e-3);
}

}  // namespace
