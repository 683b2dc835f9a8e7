// The foundation calculation and its output list: the single checks against closed forms, the
// governing combinations of a run, the faults a run must not hide (a pressure not found, a
// load factor of 0, a failed strip design, the pocket of another kind), and the reviewed lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "colbase/foundation/bearing_capacity.h"
#include "colbase/foundation/footing_bending.h"
#include "colbase/foundation/foundation_checks.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"
#include "colbase/frame/note_lists.h"
#include "colbase/frame/program_frame.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/list_compare.h"
#include "tests/colbase/foundation_run_fixture.h"
#include "tests/support/run_program.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Fixture_Path(const char* name) {
  return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/colbase/" + name;
}

// The design as written into a scratch file.
std::string Design_List(const Foundation_Record& record, int head, int stability, int concrete) {
  FILE* file = tmpfile();
  EXPECT_NE(file, nullptr);
  Write_OLI_Foundation_Design(0, file, &record, head, stability, concrete);
  rewind(file);
  std::string text = Read_Stream(file);
  fclose(file);
  return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }


}  // namespace


// ---------------------------------------------------------------- single checks

TEST(Foundation_Checks, Load_Sets_Move_Into_The_Base_Joint) {
  const double set[kSet_Values] = {100.0, 10.0, 20.0, 5.0, 7.0};
  double moved[kSet_Values];
  Move_To_Base_Joint(set, 0.2, 0.1, 0.5, moved);
  const double expected[kSet_Values] = {100.0, 10.0, 20.0, 5.0 - 20.0 * 0.5 - 100.0 * 0.1, 7.0 + 10.0 * 0.5 + 100.0 * 0.2};
  for (int v = 0; v < kSet_Values; ++v) EXPECT_DOUBLE_EQ(moved[v], expected[v]) << v;
  double factored[kSet_Values];
  Factor_Load_Sets(set, moved, 1.35, 1.5, factored);
  EXPECT_DOUBLE_EQ(factored[kSet_M_y], 1.35 * 7.0 + 1.5 * 32.0);
}

// The 3.0 x 2.0 m footing: e/b of the permanent set against 1/6, of the total set squared
// against 1/9.
TEST(Foundation_Checks, Core_Areas_Against_Their_Limits) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = 3.0;
  g.b_y = 2.0;
  const struct {
    const char* what;
    double permanent[kSet_Values], total[kSet_Values];
    double ratio_1, ratio_2;
    int verdict_1, verdict_2;
  } cases[] = {
      {"centric", {600, 0, 0, 0, 0}, {600, 0, 0, 0, 0}, 0.0, 0.0, 1, 1},
      {"both axes", {600, 0, 0, 60, 120}, {600, 0, 0, 60, 120}, 0.05 + 0.2 / 3.0, 0.0025 + 0.0044444, 1, 1},
      {"beyond the first core", {600, 0, 0, 0, 306}, {600, 0, 0, 0, 306}, 0.17, 0.0289, 0, 1},
      {"beyond the second core", {600, 0, 0, 0, 0}, {600, 0, 0, 0, 610}, 0.0, 0.114846, 1, 0},
      {"no normal force", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 1e100 / 2.0 + 1e100 / 3.0, 0.25e200 + 1e200 / 9.0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Core_Area_Result r = Check_Core_Area(g, c.permanent, c.total);
    EXPECT_NEAR(r.ratio_1, c.ratio_1, 1e-4 * (1.0 + c.ratio_1));
    EXPECT_NEAR(r.ratio_2, c.ratio_2, 1e-4 * (1.0 + c.ratio_2));
    EXPECT_EQ(r.verdict_1, c.verdict_1);
    EXPECT_EQ(r.verdict_2, c.verdict_2);
  }
}

// Soil pressure of the 3.0 x 2.0 m footing under N = 600 kN, over A' and with the gaping joint;
// a resultant outside the footing (also from two negative reduced widths) and N = 0 give no
// pressure and no verdict.
TEST(Foundation_Checks, Soil_Pressure_Over_A_Reduced_Area_And_A_Gaping_Joint) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = 3.0;
  g.b_y = 2.0;
  Foundation_Material_Part m = kDefault_Foundation_Record.material;
  m.max_sigma_0 = 250.0;
  Set_Message_Mode(kMessage_Drop);
  const struct {
    const char* what;
    int gaping;
    double set[kSet_Values];
    int found;
    double sigma, A_red;
    int verdict;
  } cases[] = {
      {"centric", 0, {600, 0, 0, 0, 0}, 1, 100.0, 6.0, 1},
      {"e_x = 0.3", 0, {600, 0, 0, 0, 180}, 1, 125.0, 4.8, 1},
      {"resultant outside", 0, {600, 0, 0, 0, 1000}, 0, 0.0, 0.0, 0},
      {"both reduced widths negative", 0, {600, 0, 0, 700, 1000}, 0, 0.0, 0.0, 0},
      {"no normal force", 0, {0, 0, 0, 0, 0}, 0, 0.0, 0.0, 0},
      {"gaping, e_x = 0.75", 1, {600, 0, 0, 0, 450}, 1, 266.667, 0.0, 0},
      {"gaping, inside the core", 1, {600, 0, 0, 60, 120}, 1, 170.0, 0.0, 1},
      {"gaping, resultant outside", 1, {600, 0, 0, 0, 1000}, 0, 0.0, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Soil_Pressure_Result r = Calc_Soil_Pressure(g, m, c.set, c.gaping);
    EXPECT_EQ(r.found, c.found);
    EXPECT_NEAR(r.sigma_max, c.sigma, 1e-2);
    EXPECT_NEAR(r.A_red, c.A_red, 1e-9);
    EXPECT_EQ(r.verdict, c.verdict);
  }
  const double gaping[kSet_Values] = {600, 0, 0, 0, 450};
  EXPECT_NEAR(Calc_Soil_Pressure(g, m, gaping, 1).factor, 6.0 * 266.667 / 600.0, 1e-3);
  Set_Message_Mode(kMessage_Box);
}

TEST(Foundation_Checks, Sliding_From_Friction_Cohesion_And_Earth_Pressure) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = 3.0;
  g.b_y = 2.0;
  Foundation_Material_Part m = kDefault_Foundation_Record.material;
  m.delta = -30.0;  // the soil dialog stores -|delta|
  m.c = 10.0;
  m.K_pgh = 3.0;
  const struct {
    const char* what;
    double set[kSet_Values];
    double share;
    int cohesion;
    double b_omega, A_red, H_s, eta_g;
  } cases[] = {
      {"friction", {600, 100, 0, 0, 0}, 0.0, 0, 2.0, 0.0, 346.41, 3.46},
      {"H along y: the width across it is b_x", {600, 0, 100, 0, 0}, 0.0, 0, 3.0, 0.0, 346.41, 3.46},
      {"cohesion, centric", {600, 100, 0, 0, 0}, 0.0, 1, 2.0, 6.0, 60.0, 0.60},
      {"cohesion, e_x = 0.3", {600, 100, 0, 0, 180}, 0.0, 1, 2.0, 4.8, 48.0, 0.48},
      {"cohesion, resultant outside", {600, 100, 0, 0, 1000}, 0.0, 1, 2.0, 0.0, 0.0, 0.0},
      // e_pr = 0.5 0.5 19 3 1.0 2.05 = 29.21 per metre over b_omega 2.0
      {"earth pressure", {600, 100, 0, 0, 0}, 0.5, 0, 2.0, 0.0, 346.41, (2.0 * 29.2125 + 346.41) / 100.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Sliding_Result r = Calc_Sliding(g, m, c.set, c.share, c.cohesion, 1.5);
    EXPECT_NEAR(r.b_omega, c.b_omega, 1e-9);
    EXPECT_NEAR(r.A_red, c.A_red, 1e-9);
    EXPECT_NEAR(r.H_s, c.H_s, 0.01);
    EXPECT_NEAR(r.eta_g, c.eta_g, 0.005);
    EXPECT_EQ(r.verdict, c.eta_g >= 1.5 ? 1 : 0);
  }
}

// The round sections: the shear cone inside the footing (state 2, u = pi (d_st + h_m)), cut by
// an edge (state 1), and covering the whole footing (state 3, no shear stress).
TEST(Foundation_Checks, Punching_Round_Sections) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  const Foundation_Material_Part& m = kDefault_Foundation_Record.material;
  g.c_x = 0.6;
  g.c_y = 0.3;
  g.column_shape = 0;
  const double d_st = 1.13 * std::sqrt(0.45 * 0.3);  // the long side limited to 1.5 x 0.3
  EXPECT_NEAR(d_st, 0.415, 5e-4);
  const double design[kSet_Values] = {800.0, 0.0, 0.0, 0.0, 0.0};
  const struct {
    const char* what;
    double b_x, b_y, a_x, h_m;
    int state;
    double u;
  } cases[] = {
      {"inside", 4.0, 4.0, 0.0, 0.5, 2, kPi * (d_st + 0.5)},
      {"cut by the edge", 4.0, 4.0, 1.5, 0.5, 1, kPi * (0.5 - d_st / 2.0 + d_st)},
      {"covering the footing", 1.0, 1.0, 0.0, 0.8, 3, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.b_x = c.b_x;
    g.b_y = c.b_y;
    g.a_x = c.a_x;
    g.a_y = 0.0;
    const Punching_Result r = Calc_Punching(0, g, c.h_m, design, m);
    EXPECT_NEAR(r.d_st, d_st, 1e-12);
    EXPECT_EQ(r.state, c.state);
    EXPECT_NEAR(r.u, c.u, 1e-9);
    if (c.state == 3) {
      EXPECT_EQ(r.tau_r, 0.0);
      EXPECT_NEAR(r.Q_b, 800.0, 0.5);  // the soil takes the whole load
    } else {
      // The pressure 800 / A over the base circle of the cone, within the grid's resolution.
      const double d_k = d_st + 2.0 * c.h_m;
      const double inside = c.state == 2 ? kPi * d_k * d_k / 4.0 : 0.0;
      if (c.state == 2) {
        EXPECT_NEAR(r.Q_b, 800.0 / 16.0 * inside, 0.5);
      }
      EXPECT_NEAR(r.tau_r, (800.0 - r.Q_b) / 1000.0 / (r.u * c.h_m), 1e-12);
    }
  }
}

// mu_g = 2 % from the bending design, B25 and BSt 500 S: DIN 1045 takes at most
// min(25 * 25 / 500, 1.5) = 1.25 %, the booklet rule at most 1 %.
TEST(Foundation_Checks, Punching_Limits_The_Reinforcement_Ratio) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = g.b_y = 2.0;
  g.c_x = g.c_y = 0.4;
  g.d = 0.6;
  const Foundation_Material_Part& m = kDefault_Foundation_Record.material;
  const double design[kSet_Values] = {4000.0, 0.0, 0.0, 0.0, 0.0};
  Punching_Result r = Calc_Punching(0, g, 0.5, design, m);

  ASSERT_EQ(r.state, 1);
  Punching_Result din = r;
  Check_Punching_DIN1045(&din, g, design, m, 200.0, 200.0, 1.75, 0);
  EXPECT_NEAR(din.mu_g, 2.0, 1e-12);
  EXPECT_NEAR(din.mu_max, 1.25, 1e-12);
  EXPECT_NEAR(din.limit_1, 1.3 * 1.4 * 0.5 * std::sqrt(1.25), 1e-12);  // steel index 2: alpha_s 1.4
  EXPECT_NEAR(din.measure_1, din.limit_1 / r.tau_r, 1e-12);
  Punching_Result booklet = r;
  Check_Punching_399(&booklet, g, design, m, 200.0, 200.0, 1.75, 0.7);
  EXPECT_NEAR(booklet.mu_max, 1.0, 1e-12);
  const double lambda = std::max(0.25, 0.5 / 1.6);
  EXPECT_NEAR(booklet.limit_1, 1.65 * 1.0 * 1.0 * (1.0 - 1.4 * lambda), 1e-12);  // sqrt(1 %), beta 1
  // Far beyond the first limit: shear reinforcement 0.75 (N_d - Q_b) / (beta_S / gamma_RC) * 10.
  EXPECT_EQ(din.verdict_1, 0);
  EXPECT_NEAR(din.A_s_r, 0.75 * r.N_d_minus_Q_b / (500.0 / 1.75) * 10.0, 1e-9);
}

// The header's punching rule on a 2.0 x 2.0 m footing under a centred 0.4 x 0.4 m column,
// h_1 = 0.45, h_2 = 0.43 (h_m = 0.44), tau_Rd = 0.3, 10 and 8 cm²/m at the bottom: the critical
// section u = 2 (0.8) + 2 pi 0.44, A_crit = 0.16 + 0.88 x 0.8 + pi 0.44², k = 1.16,
// rho_l = sqrt(10/4500 x 8/4300). The load runs from nothing required over links (the formula or
// the minimum governing) to beyond 1.6 v_1; a column near the edge reduces u, a small cut not.
TEST(Foundation_Checks, Punching_Erection_Closed_Form) {
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  g.b_x = g.b_y = 2.0;
  g.c_x = g.c_y = 0.4;
  g.a_y = 0.0;
  Foundation_Material_Part m = kDefault_Foundation_Record.material;
  m.tau_Rd = 0.3;
  const double h_m = 0.44, u = 1.6 + 2.0 * kPi * h_m, A_crit = 0.16 + 0.88 * 0.8 + kPi * h_m * h_m;
  const double k = 1.16, rho_l = std::sqrt(10.0 / 4500.0 * 8.0 / 4300.0);
  const double base = 0.3 * k * h_m * 1000.0, v_1 = base * (1.2 + 40.0 * rho_l);
  const struct {
    const char* what;
    double N, a_x, steel_value_4;
    int state;        // 2 the whole section, 1 reduced
    int verdict_1, verdict_2;
    bool minimum;     // the minimum shear reinforcement governs
  } cases[] = {
      {"nothing required", 500.0, 0.0, 0.0, 2, 1, 1, false},
      {"links by the formula", 1500.0, 0.0, 0.0, 2, 0, 1, false},
      {"links by the minimum", 1500.0, 0.0, 10.0, 2, 0, 1, true},
      {"beyond 1.6 v_1", 2500.0, 0.0, 0.0, 2, 0, 0, false},
      {"cut by the edge", 500.0, 0.6, 0.0, 1, 1, 1, false},
      {"cut by less than 5 %", 500.0, 0.37, 0.0, 2, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.a_x = c.a_x;
    m.steel_value_4 = c.steel_value_4;
    const double design[kSet_Values] = {c.N, 0.0, 0.0, 0.0, 0.0};
    const Punching_Result r = Check_Punching_Erection(0, g, 0.45, 0.43, design, 0.0, 1.0, m, 10.0, 8.0, 1.75);
    EXPECT_EQ(r.erection, 1);
    EXPECT_NEAR(r.u_full, u, 1e-12);
    EXPECT_NEAR(r.A_crit, A_crit, 1e-12);
    EXPECT_NEAR(r.Q_b, c.N / 4.0 * r.A_in, 1e-9);  // uniform pressure N / 4 over the cells inside
    EXPECT_EQ(r.state, c.state);
    if (c.state == 2) {
      if (c.a_x == 0.0) {
        EXPECT_NEAR(r.A_in, A_crit, 0.01);  // within the grid's resolution
      }
      EXPECT_NEAR(r.u, u, 1e-12);
    } else {
      EXPECT_LT(r.A_in, 0.9 * A_crit);
      EXPECT_NEAR(r.u, u * r.A_in / A_crit, 1e-12);
    }
    const double v = (c.N - r.Q_b) / r.u;
    EXPECT_NEAR(r.v, v, 1e-9);
    EXPECT_NEAR(r.k, k, 1e-12);
    EXPECT_NEAR(r.mu_g, rho_l * 100.0, 1e-12);
    EXPECT_NEAR(r.v_1, v_1, 1e-9);
    EXPECT_NEAR(r.measure_1, v_1 / v, 1e-9);
    EXPECT_NEAR(r.tau_r, v / (h_m * 1000.0), 1e-12);  // the stresses the list shows, MN/m²
    EXPECT_NEAR(r.limit_1, v_1 / (h_m * 1000.0), 1e-12);
    EXPECT_EQ(r.verdict_1, c.verdict_1);
    EXPECT_EQ(r.verdict_2, c.verdict_2);
    if (c.verdict_1 == 1) {
      EXPECT_EQ(r.A_s_r, 0.0);
      EXPECT_EQ(r.A_s_extra, 0.0);
      continue;
    }
    const double rho_req = (v / base - 1.2) / 40.0;
    EXPECT_NEAR(r.mu_req, rho_req * 100.0, 1e-9);
    EXPECT_NEAR(r.A_s_extra, rho_req < 0.015 ? (rho_req - rho_l) * h_m * 10000.0 * 0.5 : 0.0, 1e-9);
    if (c.verdict_2 == 0) {
      EXPECT_EQ(r.A_s_r, 0.0);
      continue;
    }
    const double links = (v - v_1) / 1000.0 * r.u * 10000.0 / (0.5 * 500.0 / 1.75);
    const double minimum = 0.6 * c.steel_value_4 * (r.A_in - 0.16);
    EXPECT_EQ(minimum > links, c.minimum);
    const double governing = std::max(links, minimum);
    EXPECT_NEAR(r.A_s_r, governing, 1e-9);
    EXPECT_NEAR(r.A_s_r_60, governing / 0.866, 1e-9);
    EXPECT_NEAR(r.A_s_r_45, governing / 0.7071, 1e-9);
  }
  // No shear force left (the soil or a lifting load): the measure is unbounded.
  const double lifting[kSet_Values] = {-100.0, 0.0, 0.0, 0.0, 0.0};
  g.a_x = 0.0;
  EXPECT_EQ(Check_Punching_Erection(0, g, 0.45, 0.43, lifting, 0.0, 1.0, m, 10.0, 8.0, 1.75).measure_1, 1e100);
}

// ---------------------------------------------------------------- runs

// The weight of the default footing 4.0 x 3.0 x 1.0 m under 1.05 m of soil: the column's soil
// 19 * 0.4 * 0.3 * 1.05 is left out, the pocket fields of the image are not (kind 0 has none),
// so the defaults and the same footing after its dialog cleared them weigh the same.
TEST_F(Foundation_Run, Block_Footing_Weight_Ignores_Pocket_Fields) {
  const double W = 19.0 * 12.0 * 1.05 + 25.0 * 12.0 * 1.0 - 19.0 * 0.12 * 1.05;
  Calc_Foundation(0, &record, nullptr);
  EXPECT_NEAR(record.results.W[kSet_N], W, 1e-9);
  Foundation_Record confirmed = record;
  confirmed.geometry.pocket_t = confirmed.geometry.t_u = 0.0;
  confirmed.geometry.b_k_x = confirmed.geometry.b_k_y = 0.0;
  Calc_Foundation(0, &confirmed, nullptr);
  for (int v = 0; v < kSet_Values; ++v) EXPECT_DOUBLE_EQ(confirmed.results.W[v], record.results.W[v]) << v;
  // The pocket counts for the pocket foundation: 19 (0.12 (1.05 - 1.05) + 1.0 * 0.9 * 1.05) more.
  Foundation_Record pocket = record;
  Calc_Foundation(kFoundation_Pocket, &pocket, nullptr);
  EXPECT_NEAR(record.results.W[kSet_N] - pocket.results.W[kSet_N], 19.0 * (1.0 * 0.9 * 1.05) - 19.0 * 0.12 * 1.05, 1e-9);
}

TEST_F(Foundation_Run, A_Run_Leaves_The_Geometry_As_Entered) {
  g_column_base_record.block.dx = 100.0f;
  g_column_base_record.block.dy = -50.0f;
  const Foundation_Geometry_Part before = record.geometry;
  Calc_Foundation(0, &record, nullptr);
  EXPECT_EQ(record.geometry.a_x, before.a_x);
  EXPECT_EQ(record.geometry.a_y, before.a_y);
  EXPECT_EQ(record.geometry.c_x, before.c_x);
  EXPECT_EQ(record.geometry.c_y, before.c_y);
  // The column centre went into the weight's moments: -G_void (a_x - 0.1), G_void (a_y + 0.05).
  const double G_void = 19.0 * 0.12 * 1.05;
  EXPECT_NEAR(record.results.W[kSet_M_y], -G_void * (-0.4 - 0.1), 1e-9);
  EXPECT_NEAR(record.results.W[kSet_M_x], G_void * (-0.3 + 0.05), 1e-9);
}

// The slab is bent and punched by the column, not by the base plate: the footprint of the run is
// the extent of the column's outer outline that the base-plate calculation stored (cm), and only
// without one the record's c_x, c_y (the 500 x 500 mm plate) stay. HE300B centred on the plate:
// flange tips 30 cm apart in x, flange centre lines 28.1 cm apart in y, which with half the flange
// thickness 1.9 cm to either side give the section's height h = 30 cm. Without wall lines the
// nodes alone give the extents (28.1 cm).
// By hand, a centric 1000 kN on a 3.0 x 3.0 m footing, 1.0 m thick: p = 1000 / 9 kN/m²;
// cantilever moment at the face c/2 from the centre p b (b/2 - c/2)² / 2 = (1000/3) (1.5 - c/2)² / 2:
//   plate   c = 0.50:            M_y = M_x = 260.42 kNm
//   column  c_x = 0.30 (x bars): M_y = 303.75 kNm;  c_y = 0.30 (y bars): M_x = 303.75 kNm;
//   nodes without walls: c_y = 0.281: M_x = 308.04 kNm.
// Punching (Heft 399): h_m = 1.0 - (0.051 + 0.063)/2 = 0.943, d_st = 1.13 sqrt(c_x c_y),
// shear cone of diameter d_k = d_st + 2 h_m inside the footing, u = pi (d_st + h_m),
// Q_b = p pi d_k²/4, tau_r = (1000 - Q_b) / 1000 / (u h_m):
//   plate:  d_st = 0.565, Q_b = 524.24 kN, tau_r = 0.1065 MN/m²
//   column: d_st = 1.13 x 0.30 = 0.339, Q_b = 432.02 kN; nodes only: d_st = 0.3281, Q_b = 427.80 kN.
TEST_F(Foundation_Run, The_Column_Outline_Is_The_Footprint) {
  record.geometry.b_x = record.geometry.b_y = 3.0;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  record.geometry.c_x = record.geometry.c_y = 0.5;
  Set_Combination(0, 1000.0, 0.0, 0.0, 0.0, 0.0);
  const float he300b_x[] = {10.0f, 25.0f, 40.0f, 10.0f, 25.0f, 40.0f};
  const float he300b_y[] = {10.95f, 10.95f, 10.95f, 39.05f, 39.05f, 39.05f};
  // A flat bar's wall lies on one line: across it the plate stays (no column of no size), so
  // c_x = 0.30, c_y = 0.50 and d_st = 1.13 sqrt(0.45 x 0.30) with the long side cut to 1.5 x 0.30.
  const float flat_y[] = {25.0f, 25.0f, 25.0f};
  const struct {
    const char* what;
    int nodes, lines;
    const float* y;
    double M_y, M_x, d_st;
  } cases[] = {
      {"no outline stored: the plate", 0, 0, he300b_y, 260.42, 260.42, 0.565},
      {"HE300B outline", 6, 5, he300b_y, 303.75, 303.75, 1.13 * 0.30},
      {"HE300B nodes without walls", 6, 0, he300b_y, 303.75, 308.04, 1.13 * std::sqrt(0.30 * 0.281)},
      {"flat bar outline", 3, 0, flat_y, 303.75, 260.42, 1.13 * std::sqrt(0.45 * 0.30)},
  };
  // the HE300B's walls: the flanges 0-1-2 and 3-4-5 (t = 1.9 cm), the web 1-4 (s = 1.1 cm)
  const int walls[5][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {1, 4}};
  const float thickness[5] = {1.9f, 1.9f, 1.9f, 1.9f, 1.1f};
  const double p = 1000.0 / 9.0, h_m = 0.943;
  g_column_base_record.block.section_kind = 0;  // an I section
  for (const auto& c : cases) {
    Column_Base_FE_Geometry& fe = g_column_base_record.results.fe_geometry;
    fe = Column_Base_FE_Geometry{};
    fe.node_count = c.nodes;
    for (int i = 0; i < c.nodes; ++i) {
      fe.node_x[i] = he300b_x[i];
      fe.node_y[i] = c.y[i];
    }
    fe.line_count = c.lines;
    for (int k = 0; k < c.lines; ++k) {
      fe.line_start[k] = walls[k][0];
      fe.line_end[k] = walls[k][1];
      fe.thickness[k] = thickness[k];
    }
    Calc_Foundation(0, &record, nullptr);
    const Foundation_Result_Part& r = record.results;
    EXPECT_NEAR(r.bending_x.M, c.M_y, 0.05) << c.what;
    EXPECT_NEAR(r.bending_y.M, c.M_x, 0.05) << c.what;
    const double d_k = c.d_st + 2.0 * h_m, Q_b = p * kPi * d_k * d_k / 4.0;
    EXPECT_EQ(r.punching.state, 2) << c.what;
    EXPECT_NEAR(r.punching.d_st, c.d_st, 1e-6) << c.what;
    EXPECT_NEAR(r.punching.Q_b, Q_b, 0.002 * Q_b) << c.what;
    EXPECT_NEAR(r.punching.tau_r, (1000.0 - Q_b) / 1000.0 / (kPi * (c.d_st + h_m) * h_m), 5e-4) << c.what;
    // the record keeps the base plate as entered
    EXPECT_EQ(record.geometry.c_x, 0.5) << c.what;
    EXPECT_EQ(record.geometry.c_y, 0.5) << c.what;
  }
}

TEST_F(Foundation_Run, Governing_Combinations_Of_The_Checks) {
  record.options.soil_pressure_check = 1;
  record.options.gaping_joint_solver = 0;
  record.options.sliding_check = 1;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  Set_Combination(0, 600.0, 0.0, 0.0, 0.0, 100.0);
  Set_Combination(1, 600.0, 0.0, 0.0, 0.0, 300.0);
  Set_Combination(2, 600.0, 0.0, 0.0, 0.0, 300.0);  // the same pressure: the earlier governs
  Set_Combination(3, 400.0, 0.0, 0.0, 0.0, 0.0);
  Calc_Foundation(0, &record, nullptr);
  const Foundation_Result_Part& r = record.results;
  EXPECT_EQ(r.soil.combination, 2);
  EXPECT_EQ(r.core_combination_1, 3);  // the same ratio: the later governs
  EXPECT_EQ(r.core_combination_2, 3);
  EXPECT_EQ(r.horizontal_loads, 0);
  EXPECT_EQ(r.sliding.combination, 0);
  const std::string list = Design_List(record, 0, 1, 0);
  EXPECT_TRUE(Contains(list, "  keine Horizontallasten \x88 Nachweis nicht erforderlich.\n")) << list;
  // With the overturning check off no ratio is computed.
  record.options.overturning_check = 0;
  Calc_Foundation(0, &record, nullptr);
  EXPECT_EQ(record.results.core.ratio_1, 0.0);
  EXPECT_EQ(record.results.core.ratio_2, 0.0);
  EXPECT_EQ(record.results.core_combination_1, 0);
}

// A combination whose pressure cannot be determined governs its block: the first of them, with
// its note and without a number, whatever pressures the others have.
TEST_F(Foundation_Run, A_Soil_Pressure_Not_Found_Governs_Its_Block) {
  record.options.soil_pressure_check = 1;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  Set_Combination(0, 600.0, 0.0, 0.0, 0.0, 100.0);
  Set_Combination(1, 100.0, 0.0, 0.0, 0.0, 4000.0);  // far outside the footing
  Set_Combination(2, 50.0, 0.0, 0.0, 0.0, 4000.0);
  Set_Combination(3, 2500.0, 0.0, 0.0, 0.0, 0.0);    // the largest pressure of all
  for (const int gaping : {0, 1}) {
    SCOPED_TRACE(gaping);
    record.options.gaping_joint_solver = gaping;
    Calc_Foundation(0, &record, nullptr);
    EXPECT_EQ(record.results.soil.combination, 2);
    EXPECT_EQ(record.results.soil.found, 0);
    EXPECT_EQ(record.results.soil.verdict, 0);
    const std::string list = Summary_List("foundation_soil_not_found");
    EXPECT_TRUE(Contains(list, " Die Sohlnormalspannung konnte nicht ermittelt werden")) << list;
    EXPECT_FALSE(Contains(list, "0,max")) << list;
    EXPECT_TRUE(Contains(list, " Sohlnormalspannungen (LK 2): Sohldruck nicht ermittelbar\n")) << list;
    EXPECT_TRUE(Contains(list, "Bemessung \xCE_nicht")) << list;
  }
}

// A load factor of 0 from a stored file: the start-up handed the combination over as zero sets;
// the run refuses it (no lift-off, no pressure) and the verdict is no success.
TEST_F(Foundation_Run, A_Load_Factor_Of_Zero_Refuses_Its_Combination) {
  Set_Combination(1, 0.0, 0.0, 0.0, 0.0, 0.0);
  for (const int which : {0, 1}) {
    SCOPED_TRACE(which);
    g_column_base_record.loads.gamma_G = which == 0 ? 0.0 : 1.0;
    g_column_base_record.loads.gamma_F[1] = which == 0 ? 1.0 : -1.0;
    Calc_Foundation(0, &record, nullptr);
    EXPECT_EQ(record.results.refused_combination, which == 0 ? 1 : 2);
    const std::string list = Summary_List("foundation_refused");
    EXPECT_TRUE(Contains(list, which == 0 ? " LK 1: Lastfaktor <= 0, keine Bemessung m\x94glich\n"
                                          : " LK 2: Lastfaktor <= 0, keine Bemessung m\x94glich\n"))
        << list;
    EXPECT_TRUE(Contains(list, "Bemessung \xCE_nicht")) << list;
  }
}

// A strip that cannot be designed (code > 0) prints no area, notes the combination and leaves
// the punching check without that reinforcement.
TEST_F(Foundation_Run, A_Failed_Strip_Design_Prints_No_Area) {
  // A thin slab whose top layer lies below the neutral axis of the limit state.
  record.geometry.d = 0.2;
  record.geometry.h_su1 = 0.09;
  record.geometry.h_su2 = 0.10;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  Set_Combination(0, 600.0, 0.0, 0.0, 0.0, 0.0);
  Calc_Foundation(0, &record, nullptr);
  const Foundation_Result_Part& r = record.results;
  ASSERT_GT(r.bending_x.code, 0);
  EXPECT_EQ(r.bending_x.A_su, 0.0);
  EXPECT_EQ(r.bending_x.A_so, 0.0);
  EXPECT_EQ(r.bending_failed_combination, 1);
  EXPECT_EQ(r.punching.mu_g, 0.0);
  const std::string list = Summary_List("foundation_strip_failed");
  EXPECT_TRUE(Contains(list, "(LK 1) \x88 keine Bemessung m\x94glich !\n")) << list;
  EXPECT_FALSE(Contains(list, "\xCEu-")) << list;  // no area of -1
  EXPECT_TRUE(Contains(list, " Biegebemessung (LK 1): keine Bemessung m\x94glich\n")) << list;
}

// ---------------------------------------------------------------- output list

TEST_F(Foundation_Run, Titles_And_Tables_Follow_The_Switches) {
  record.options.overturning_check = 0;
  Calc_Foundation(0, &record, nullptr);
  const std::string concrete_only = Design_List(record, 1, 1, 1);
  EXPECT_TRUE(Contains(concrete_only, "#SHOWTABLE\n1 0 1\n Stahlbetonbemessung (DIN 1045)\n")) << concrete_only;
  EXPECT_FALSE(Contains(concrete_only, "Kippnachweis"));
  EXPECT_TRUE(Contains(concrete_only, "Biegebemessung"));
  EXPECT_TRUE(Contains(concrete_only, "Durchstanznachweis"));
  record.options.overturning_check = 1;
  const std::string stability_only = Design_List(record, 1, 1, 0);
  EXPECT_TRUE(Contains(stability_only, "#SHOWTABLE\n1 0 1\n Standsicherheit (DIN 1054, DIN 4017)\n"
                                       " Gef\x81hrte Standsicherheitsnachweise: Kippen; abgeschaltet: Sohlnormalspannungen, "
                                       "Grundbruch, Gleiten\n0 0 -1 -1 0\n"))
      << stability_only;
  EXPECT_FALSE(Contains(stability_only, "Hinweis: Die Bemessung"));
  EXPECT_FALSE(Contains(stability_only, "Biegebemessung"));
  record.options.punching_method = 3;
  Calc_Foundation(0, &record, nullptr);
  EXPECT_FALSE(Contains(Design_List(record, 1, 1, 1), "Durchstanznachweis"));
}

// The header word selects the punching rule on the same record: 1 the critical section at h_m,
// any other value the method of option 14; the heavier combination governs either way.
TEST_F(Foundation_Run, Header_Word_Selects_The_Punching_Rule) {
  record.material.tau_Rd = 0.3;
  Set_Combination(0, 600.0, 0.0, 0.0, 0.0, 0.0);
  Set_Combination(1, 1800.0, 0.0, 0.0, 0.0, 0.0);
  for (int rule : {0, 1, 2}) {
    SCOPED_TRACE(rule);
    record.header.punching_rule = rule;
    Calc_Foundation(0, &record, nullptr);
    const Punching_Result& p = record.results.punching;
    EXPECT_EQ(p.erection, rule == 1 ? 1 : 0);
    EXPECT_EQ(p.combination, 2);
    const double h_m = record.geometry.d - (record.geometry.h_su1 + record.geometry.h_su2) / 2.0;
    if (rule == 1) {
      EXPECT_NEAR(p.u_full, 2.0 * (record.geometry.c_x + record.geometry.c_y) + 2.0 * kPi * h_m, 1e-9);
      EXPECT_NEAR(p.measure_1, p.v_1 / p.v, 1e-12);
    } else {
      EXPECT_NEAR(p.d_r, p.d_st + h_m, 1e-9);  // the round section of option 14
    }
  }
}

// The header's rule in the list: the line naming it, v and v_1 as stresses, no booklet; with no
// basic shear strength the check fails with the note of the other methods.
TEST_F(Foundation_Run, Erection_Punching_Lines) {
  record.header.punching_rule = 1;
  record.options.punching_method = 2;
  record.material.tau_Rd = 0.3;
  Set_Combination(0, 600.0, 0.0, 0.0, 0.0, 0.0);
  Calc_Foundation(0, &record, nullptr);
  const Punching_Result& p = record.results.punching;
  ASSERT_EQ(p.verdict_1, 1);
  std::string list = Summary_List("foundation_erection_punching");
  char h_m[64], limit[96];
  snprintf(h_m, sizeof h_m, "im Abstand h\xCE\\m\xCEr = %.2f m um die St\x81tze\n", p.h_m);
  snprintf(limit, sizeof limit, " \xD6\xCE\\r,zul\xCEr = %.3f \xF2 %.3f MN/m\xCE/2 \n", p.limit_1, p.tau_r);
  EXPECT_TRUE(Contains(list, std::string(" Durchstanzregel f\x81r den Bauzustand: kritischer Rundschnitt ") + h_m)) << list;
  EXPECT_TRUE(Contains(list, std::string(" zul\x84ssige Schubspannung ohne Schubbewehrung") + limit)) << list;
  EXPECT_FALSE(Contains(list, "Heft 399")) << list;
  EXPECT_FALSE(Contains(list, "Durchstanznachweis (LK")) << list;
  record.material.tau_Rd = 0.0;
  Calc_Foundation(0, &record, nullptr);
  list = Summary_List("foundation_erection_punching_failed");
  EXPECT_TRUE(Contains(list, "Durchstanznachweis (LK 1): zul\x84ssige Schubspannung \x81" "berschritten")) << list;
}

// An eccentricity sum of exactly 1/6 with the gaping joint is still inside the core.
TEST_F(Foundation_Run, One_Sixth_Exactly_Is_Inside_The_Core) {
  record.options.overturning_check = 0;
  record.options.soil_pressure_check = 1;
  record.results = Foundation_Result_Part{};
  record.results.soil = {1, 0.0, 150.0, 1.0 / 6.0, 1.5, 1, 1};
  const std::string list = Design_List(record, 0, 1, 0);
  EXPECT_TRUE(Contains(list, " = 0.167 \xF3 1/6\n")) << list;
  record.results.soil.eccentricity = 1.0 / 6.0 + 1e-9;
  EXPECT_TRUE(Contains(Design_List(record, 0, 1, 0), " > 1/6 \x88 klaffende Fuge")) << list;
}

// The summary written on saving carries the table of the loads it designs for: the column-base
// loads divided by their factors, as the start-up handed them to the foundation. Default column
// base: permanent N 400 / 1.35 = 296.30; combination 1 N 830 / 1.35 = 614.81; combination 2
// N 500 / 1.35 = 370.37 and H_x, H_y, M_x, M_y stored as -20, -30, -60, -70, shown with the
// dialog's sign: 20 / 1.35 = 14.81, 22.22, 44.44, 51.85; first-order M 30 / 1.35 = 22.22,
// 40 / 1.35 = 29.63 (shown with the soil-pressure check on). Soil cover 2.05 - 1.0 = 1.05 m.
TEST_F(Foundation_Run, The_Summary_Carries_Its_Loads_Table) {
  g_column_base_record = kDefault_Column_Base_Record;
  Hand_Loads_To_Foundation(&g_column_base_record, &record);
  record.options.soil_pressure_check = 1;
  const std::string list = Summary_List("foundation_loads_table");
  const char* const parts[] = {
      " Standsicherheit (DIN 1054, DIN 4017) und Stahlbetonbemessung (DIN 1045)\n",
      " MASSGEBENDE SCHNITTGRÖSSEN UND BELASTUNG ZUR FUNDAMENTBEMESSUNG\n"
      " (Angriffspunkt ist der Stützenschwerpunkt auf OK Fundamentplatte;",
      " ╬bTeilschnittgrößen aus ständiger Last╬r       1.35   296.30     0.00     0.00     0.00     0.00\n",
      " ╬bSchnittgrößen nach Th.II.Ordnung╬r      1    1.35   614.81     0.00     0.00     0.00     0.00\n",
      "    2    1.35   370.37    14.81    22.22    44.44    51.85\n",
      " ╬bSchnittgrößen nach Th.I.Ordnung╬r       1    1.35   614.81     0.00     0.00     0.00     0.00\n",
      "    2    1.35   370.37    14.81    22.22    22.22    29.63\n",
      "\n ╬bErdauflast╬r mit der Höhe 1.05 m\n#END_OF_TEXT\n",
      " NACHWEISE DER MASSGEBENDEN LASTKOMBINATIONEN\n",
      " Zusammenfassung Fundamentbemessung\n",
  };
  size_t at = 0;
  for (const char* part : parts) {
    at = list.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << "\n" << list;
  }
}

// The reviewed lists of three footings, with the column-base loads of their combinations.
TEST_F(Foundation_Run, Default_Footing_List) {
  Column_Base_Loads_From_Record();
  Expect_Reviewed_List_File(Summary_List("foundation_default"), Fixture_Path("foundation_default.OLI"),
                       "foundation_default.OLI");
}

// Soil pressure with the gaping joint, bearing capacity (phi = 32.5, reference "Last" against
// "Scherbeiwerte"), sliding with friction and earth pressure, two combinations.
TEST_F(Foundation_Run, Stability_Footing_List) {
  record.options.soil_pressure_check = 1;
  record.options.stability_checks = 1;
  record.options.bearing_by_soil_pressure = 0;
  record.options.sliding_check = 1;
  record.options.sliding_with_cohesion = 0;
  record.options.sliding_earth_share = 0.5;
  record.options.bearing_earth_share = 50.0;
  record.options.punching_method = 0;
  record.material.K_pgh = 3.0;
  record.material.delta = -30.0;
  Set_Combination(0, 830.0, 55.0, 0.0, 0.0, 304.0);
  record.loads.first_order[0][1] = 250.0;
  Set_Combination(1, 600.0, 0.0, 40.0, -150.0, 500.0);
  Column_Base_Loads_From_Record();
  Expect_Reviewed_List_File(Summary_List("foundation_stability"), Fixture_Path("foundation_stability.OLI"),
                       "foundation_stability.OLI");
}

TEST_F(Foundation_Run, Lifting_Footing_List) {
  Set_Combination(1, -900.0, 0.0, 0.0, 0.0, 0.0);
  Column_Base_Loads_From_Record();
  const std::string list = Summary_List("foundation_lifting");
  Expect_Reviewed_List_File(list, Fixture_Path("foundation_lifting.OLI"), "foundation_lifting.OLI");
  EXPECT_FALSE(Contains(list, "Kippnachweis"));
  EXPECT_TRUE(Contains(list, " LK 2: Zuglast zu gro\xE1\n")) << list;
}

// The plausibility warnings of a run, collected instead of shown: the run goes on after them.
TEST_F(Foundation_Run, Implausible_Loads_Are_Warned_About) {
  record.options.soil_pressure_check = 1;
  const struct {
    const char* what;
    double N, H_x, H_y, M_x, M_y, M_x_first, permanent_N;
    const char* warning;  // null: none
  } cases[] = {
      {"plausible", 600, 10, -10, 50, 80, 40, 300, nullptr},
      {"first-order moment larger", 600, 0, 0, 50, 80, 60, 300, "Momentenanteil Th.I.O."},
      {"first-order moment of the other sign", 600, 0, 0, 50, 80, -5, 300, "Momentenanteil Th.I.O."},
      {"permanent load larger", 600, 0, 0, 50, 80, 40, 700, "Schnittgr\x94\xE1" "en aus st\x84ndiger Last"},
      {"H_x against M_y", 600, -10, 0, 50, 80, 40, 300, "wirkt Hx aus LK 1 g\x81nstig!"},
      {"H_y with M_x", 600, 0, 10, 50, 80, 40, 300, "wirkt Hy aus LK 1 g\x81nstig!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Combination(0, c.N, c.H_x, c.H_y, c.M_x, c.M_y);
    record.loads.first_order[0][0] = c.M_x_first;
    record.loads.permanent[0][kSet_N] = c.permanent_N;
    Set_Message_Mode(kMessage_Collect);
    const int list = Open_Message_List();
    ASSERT_GE(list, 0);
    EXPECT_EQ(Calc_Foundation(0, &record, nullptr), 1);
    std::string warnings;
    for (int k = 0; k < Message_List_Count(list); ++k) warnings += Message_List_Line(list, k);
    Close_Message_List(list);
    if (c.warning == nullptr) {
      EXPECT_EQ(warnings, "");
    } else {
      EXPECT_TRUE(Contains(warnings, c.warning)) << warnings;
    }
    EXPECT_EQ(record.results.soil.combination, 1);  // the checks ran
  }
}

// The bearing check's references and directions: "Scherbeiwerte" alone (x and y apart without
// the DIN V 4017-100 option), "Last" alone, and the free choice of the more favourable; a
// resultant outside the footing governs as a failure with its note.
TEST_F(Foundation_Run, Bearing_References_Directions_And_Failures) {
  record.options.stability_checks = 1;
  record.options.bearing_by_soil_pressure = 0;
  record.geometry.a_x = record.geometry.a_y = 0.0;
  Set_Combination(0, 800.0, 40.0, 20.0, 0.0, 0.0);
  const struct {
    const char* what;
    int reference, inclination;
    int method, direction;
  } cases[] = {
      {"Scherbeiwerte, x and y apart", 2, 0, 2, 0},
      {"Last, across the resultant", 1, 1, 1, 0},
      {"the more favourable", 0, 1, 0, 0},
  };
  double ratio_of[3] = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    record.options.bearing_reference = c.reference;
    record.options.din_v_4017_inclination = c.inclination;
    Calc_Foundation(0, &record, nullptr);
    const Foundation_Bearing_Block& b = record.results.bearing;
    EXPECT_EQ(b.combination, 1);
    EXPECT_EQ(b.result.failure, 0);
    EXPECT_EQ(b.not_converged, 0);
    if (c.method != 0) {
      EXPECT_EQ(b.method, c.method);
    }
    ratio_of[c.reference] = b.ratio;
    EXPECT_GT(b.ratio, 1.0);
    EXPECT_EQ(b.verdict, 1);
    if (c.inclination == 0) {
      // H_x = 40 against H_y = 20: the direction of the larger horizontal load governs.
      EXPECT_EQ(b.direction, 1);
    } else {
      EXPECT_EQ(b.direction, 0);
    }
    if (c.reference == 1) {
      // The iteration stopped where the safety reproduces itself: eta_p = V_b / V at eta = eta_p.
      EXPECT_NEAR(b.ratio * record.options.eta_p_required, b.result.V_b / b.result.V, 1e-9);
    }
  }
  // The free choice takes the larger ratio of the two references in the same direction mode.
  record.options.bearing_reference = 2;
  record.options.din_v_4017_inclination = 1;
  Calc_Foundation(0, &record, nullptr);
  EXPECT_DOUBLE_EQ(ratio_of[0], std::max(ratio_of[1], record.results.bearing.ratio));

  // A second combination whose resultant lies outside the footing (e_x = 1500 / (100 + 537) >
  // b_x / 2) governs as a failure.
  Set_Combination(1, 100.0, 0.0, 0.0, 0.0, 1500.0);
  Calc_Foundation(0, &record, nullptr);
  EXPECT_EQ(record.results.bearing.combination, 2);
  EXPECT_EQ(record.results.bearing.result.failure, kBearing_Outside_Footing);
  const std::string list = Summary_List("foundation_bearing_failure");
  EXPECT_TRUE(Contains(list, " Grundbruchnachweis (LK 2): Resultierende au\xE1" "erhalb der Sohlfl\x84" "che\n")) << list;
  EXPECT_TRUE(Contains(list, "Bemessung \xCE_nicht")) << list;
}

// The sliding table states its soil: drained with the base friction V tan delta, undrained
// (pore-water overpressure) with A' c_u; with V, H and the resistance. The default footing 4.0 x
// 3.0 x 1.0 m at t_f 2.05 m with the footprint 0.4 x 0.3 m, centred (a_x = a_y = 0): W = 19 x 12
// x 1.05 + 25 x 12 x 1.0 - 19 x 0.12 x 1.05 = 537.01 kN, so V = 600 + 537.01 = 1137.01 kN under
// H_x = 100 kN, which gives M_y = 100 x 1.0 = 100 kNm in the base joint. Drained, delta 30:
// H_s = 1137.01 tan 30 = 656.45 kN, eta_g = 6.56. Undrained, c_u = 10 kN/m²: e_x = 100 / 1137.01
// = 0.0880 m, A' = 3.0 (4.0 - 0.1759) = 11.47 m², H_s = 114.72 kN, eta_g = 1.15 < 1.35.
// Undrained with c_u = 0 there is no base resistance at all: the check cannot be made, and the
// list says so instead of a failed safety.
TEST_F(Foundation_Run, Sliding_Names_Its_Soil_And_Needs_Cohesion_When_Undrained) {
  const struct {
    const char* what;
    int cohesion;
    double c;
    std::vector<std::string> shown;
    const char* note;
  } cases[] = {
      {"drained",
       0,
       0.0,
       {" dr\x84nierter Boden: Sohlwiderstand aus Reibung mit dem Sohlreibungswinkel \xBD = 30.0\xF8\n",
        " V = 1137.01 kN  H\xCE\\res\xCEr = 100.00 kN\n", " Sohlwiderstand H\xCE\\s\xCEr = V tan \xBD = 656.45 kN\n",
        " H\xCE\\s\xCEr / H\xCE\\res\xCEr: \xC1\xCE\\g\xCEr = 6.56 \xF2 1.35"},
       nullptr},
      {"undrained",
       1,
       10.0,
       {" undr\x84nierter Boden (Porenwasser\x81" "berdruck): Sohlwiderstand aus der Koh\x84sion c\xCE\\u\xCEr = 10.0 kN/m",
        " V = 1137.01 kN  H\xCE\\res\xCEr = 100.00 kN\n", " Ersatzfl\x84" "che A' = 11.47 m",
        " Sohlwiderstand H\xCE\\s\xCEr = A' c\xCE\\u\xCEr = 114.72 kN\n", " \xC1\xCE\\g\xCEr = \xCE" "b1.15 < 1.35"},
       "Gleitensicherheitsnachweis (LK 1): Sicherheit nicht ausreichend"},
      {"undrained without cohesion",
       1,
       0.0,
       {" undr\x84nierter Boden (Porenwasser\x81" "berdruck): Sohlwiderstand aus der Koh\x84sion c\xCE\\u\xCEr = 0.0 kN/m",
        " V = 1137.01 kN  H\xCE\\res\xCEr = 100.00 kN\n", "Nachweis mit c\xCE\\u\xCEr = 0 nicht f\x81hrbar !"},
       "Gleitensicherheitsnachweis (LK 1): mit c_u = 0 (Porenwasser\x81" "berdruck) nicht f\x81hrbar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    record = kDefault_Foundation_Record;
    record.options.overturning_check = 0;
    record.options.sliding_check = 1;
    record.options.sliding_with_cohesion = c.cohesion;
    record.material.c = c.c;
    record.material.delta = -30.0;
    record.geometry.a_x = record.geometry.a_y = 0.0;
    Set_Combination(0, 600.0, 100.0, 0.0, 0.0, 0.0);
    Column_Base_Loads_From_Record();
    const std::string list = Summary_List("foundation_sliding_soil");
    for (const std::string& part : c.shown) EXPECT_TRUE(Contains(list, part)) << part << "\n" << list;
    EXPECT_FALSE(Contains(list, "= 0.00 kN\n")) << list;  // never a resistance of nothing as a result
    if (c.note != nullptr) {
      EXPECT_TRUE(Contains(list, std::string(" ") + c.note + "\n")) << list;
      EXPECT_TRUE(Contains(list, "Bemessung \xCE_nicht\xCEr\xCE" "b erfolgreich!")) << list;
    } else {
      EXPECT_TRUE(Contains(list, " Bemessung erfolgreich.\n")) << list;
    }
  }
}

// The stability heading and the closing summary name the checks made and those switched off.
TEST_F(Foundation_Run, Heading_And_Summary_Name_The_Checks_Made) {
  record.options.overturning_check = 0;
  record.options.sliding_check = 1;
  record.options.sliding_with_cohesion = 0;
  const std::string list = Summary_List("foundation_scope");
  EXPECT_TRUE(Contains(list, "#SHOWTABLE\n1 0 2\n Standsicherheit (DIN 1054, DIN 4017) und Stahlbetonbemessung (DIN 1045)\n"
                             " Gef\x81hrte Standsicherheitsnachweise: Gleiten; abgeschaltet: Kippen, Sohlnormalspannungen, "
                             "Grundbruch\n Hinweis:"))
      << list;
  const size_t summary = list.find(" Zusammenfassung Fundamentbemessung\n");
  ASSERT_NE(summary, std::string::npos) << list;
  const std::string closing = list.substr(summary);
  EXPECT_TRUE(Contains(closing, " Gef\x81hrte Standsicherheitsnachweise: Gleiten\n"
                                " Nicht gef\x81hrt (abgeschaltet): Kippen, Sohlnormalspannungen, Grundbruch\n"))
      << closing;
  // every check off: the summary says that none was made
  record.options.sliding_check = 0;
  const std::string none = Summary_List("foundation_scope_none");
  EXPECT_TRUE(Contains(none.substr(none.find(" Zusammenfassung Fundamentbemessung\n")),
                       " Standsicherheitsnachweise nicht gef\x81hrt (alle abgeschaltet)\n"))
      << none;
}

// Under an eccentric load the DIN 1045 rule compares the first limit with 1.4 tau_r; the line
// says so instead of setting the limit beside tau_r alone. tau_r = 0.258: 1.4 x 0.258 = 0.3612.
TEST_F(Foundation_Run, Punching_Line_Names_The_Raised_Shear_Stress) {
  const struct {
    int raised, verdict_1;
    double limit_1;
    const char* line;
  } cases[] = {
      {1, 0, 0.315, " \xD6\xCE\\r,zul\xCEr = 0.315 < 1.4 \xD6\xCE\\r\xCEr = 0.361 MN/m\xCE/2 \n"},
      {1, 1, 0.400, " \xD6\xCE\\r,zul\xCEr = 0.400 \xF2 1.4 \xD6\xCE\\r\xCEr = 0.361 MN/m\xCE/2 \n"},
      {0, 1, 0.315, " \xD6\xCE\\r,zul\xCEr = 0.315 \xF2 0.258 MN/m\xCE/2 \n"},
  };
  record.options.punching_method = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Calc_Foundation(0, &record, nullptr);
    Punching_Result& p = record.results.punching;
    p = Punching_Result{};
    p.combination = 1;
    p.state = 2;
    p.tau_r = 0.258;
    p.raised = c.raised;
    p.tau_compared = c.raised == 1 ? 1.4 * 0.258 : 0.258;
    p.limit_1 = c.limit_1;
    p.verdict_1 = c.verdict_1;
    p.verdict_2 = 1;
    p.mu_max = 1.5;
    const std::string list = Design_List(record, 0, 0, 1);
    EXPECT_TRUE(Contains(list, std::string(" zul\x84ssige Schubspannung ohne Schubbewehrung") + c.line)) << list;
  }
  // the check itself marks the raised stress: an eccentric design set against a centric one
  Foundation_Geometry_Part g = kDefault_Foundation_Record.geometry;
  const Foundation_Material_Part m = kDefault_Foundation_Record.material;
  for (const double M : {0.0, 50.0}) {
    Punching_Result r{};
    r.tau_r = 0.258;
    r.h_m = 0.94;
    const double design[kSet_Values] = {1000.0, 0.0, 0.0, M, 0.0};
    Check_Punching_DIN1045(&r, g, design, m, 20.0, 20.0, 1.75, 0);
    EXPECT_EQ(r.raised, M > 0.0 ? 1 : 0) << M;
    EXPECT_NEAR(r.tau_compared, M > 0.0 ? 0.3612 : 0.258, 1e-12) << M;
  }
}
