// Design check of the strap frame corner: the reference case of the defaults, the bolt count of
// the strap, the input lines, the outcomes of the shear panel, the status of a run, and the
// stops of the strap and the end plate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "common/steel/buckling.h"
#include "tests/support/bolt_tension_cases.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/framecorners/strap_frame_corner.h"

namespace {

constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};
constexpr Material_Entry kS355 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};

struct Run_Result {
  int status = 0;
  std::string errors;  // the error file
};

class Strap_Frame_Corner_Check : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  }
  void TearDown() override { g_frame.data_folder[0] = '\0'; }

  static Run_Result Run(Nachweis_Record_10* record) {
    FILE* error_file = tmpfile();
    Run_Result result;
    result.status = Nachweis_10(record, error_file, nullptr);
    result.errors = Contents(error_file);
    fclose(error_file);
    return result;
  }
};

// The defaults with S235 for rafter, column and strap, as the three-material sheet leaves them.
Nachweis_Record_10 S235_Corner() {
  Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = r.material.entry2 = r.material.entry3 = kS235;
  EXPECT_EQ(Check_Record_10(&r), 0);
  return r;
}

// A corner of welded sections without haunch or slope: column 300 x 20 / 400 x 12, rafter
// 300 x 20 / 400 x 10 (both with h = 42 cm between the flange centres), a 20 mm strap, S235,
// M20 10.9 fitted bolts. The loads of "min. M" are the rafter moment (kNm) and a small column
// moment; "max. M" is empty.
Nachweis_Record_10 Welded_Corner(float M_rafter_min) {
  Nachweis_Record_10 r = S235_Corner();
  EXPECT_EQ(Set_Geometry_10(&r, "", "", kSectionTypified_10, 300, 20, 400, 12, kSectionTypified_10,
                            300, 20, 400, 10, 0, 0, 0, 0, 20, 15, 15),
            0);
  const float min_M[6] = {0, 0, 1.0f, 0, 0, M_rafter_min};
  const float max_M[6] = {0, 0, 0, 0, 0, 0};
  Set_Loads_10(&r.loads, 1.1f, min_M, max_M);
  EXPECT_EQ(Check_Record_10(&r), 0);
  return r;
}

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

TEST_F(Strap_Frame_Corner_Check, ReferenceCaseOfTheDefaults) {
  // HE300A column and rafter (h = 290, b = 300, s = 8.5, t = 14, r = 27, gauge 118 mm), haunch
  // 300 x 220 mm, slope 5°, M20 10.9, S235. h_c = 27.6 cm, h_R' = 27.6 + 22 = 49.6 cm.
  Nachweis_Record_10 r = S235_Corner();
  const Run_Result run = Run(&r);
  ASSERT_EQ(run.status, 0) << run.errors;
  const Results_Part_10& o = r.results;
  struct Value {
    const char* what;
    double actual, expected, tolerance;
  } const values[] = {
      // F1 = M*/h_R' - H/2 with M* = -19700 + 53.1 · 13.8 kNcm, M*/h_R' = -382.40 kN and
      // H = N cos φ + V sin φ = -19.4 · 0.99619 + 53.1 · 0.08716 = -14.70 kN; the panel takes
      // the top flange's force, T = |F1| = 375.05 kN. The column shear of 18.5 kN does not balance
      // H: at the lower edge |M*/h_R' + H/2 + 18.5| = 371.25 kN, the smaller.
      {"|F1|", o.strap_force, 375.05, 0.01},
      {"|F2|", o.lower_force, 371.25, 0.01},
      {"|T|", o.panel_shear, 375.05, 0.01},
      // the web of 8.5 mm: τ = 15.99 > τ_R,d = 12.60, u = 1.269; a doubler to 11 mm
      {"u first", o.panel_util_first, 1.2691, 0.0005},
      {"a", o.panel_a, 276.0, 0.01},
      {"b", o.panel_b, 496.0, 0.01},
      {"t", o.panel_t, 8.5, 0.001},
      {"t required", o.panel_t_req, 11.0, 0.001},
      {"k_tau", o.panel_k_tau, 21.246, 0.002},
      {"sigma_e", o.panel_sigma_e, 9.3125, 0.002},
      {"tau_Pi", o.panel_tau_pi, 197.85, 0.05},
      {"lambda", o.panel_lambda, 0.2646, 0.0005},
      {"kappa", o.panel_kappa, 1.0, 1e-6},
      {"tau", o.panel_tau, 12.354, 0.002},
      {"tau_PRd", o.panel_tau_prd, 12.597, 0.002},
      {"u", o.panel_util, 0.9807, 0.0005},
      // P = (1.1 - 0.85) · 375.05 / 1.1
      {"doubler force", o.doubler_force, 85.24, 0.02},
      {"doubler weld", o.pweld_aw[0], 3.0, 1e-4},
      // strap and flange in tension: gross areas govern (45 / 38.7 and 42 / 36.12 below 1.2)
      {"strap A_b", o.strap_Ab, 45.0, 0.001},
      {"strap A_n", o.strap_An, 38.7, 0.001},
      {"strap sigma", o.strap_sigma, 8.3345, 0.001},
      {"flange sigma", o.rafter_flange_sigma, 8.9299, 0.001},
      {"strap weld a_w", o.strap_weld_aw, 4.0, 1e-4},
      {"weld strength", o.weld_strength, 20.727, 0.001},
      // bolts: e1 = 63, e = 74, gauge 118 mm; V_a,R,d of a fitted M20 10.9
      {"e", o.bolt_e, 74.0, 0.01},
      {"e1", o.bolt_e1, 63.0, 0.01},
      {"e2", o.bolt_e2, 91.0, 0.01},
      {"e3", o.bolt_e3, 118.0, 0.01},
      {"V_a,R,d", o.bolt_VaRd, 173.18, 0.01},
      {"S_R,d", o.bolt_SRd, 173.18, 0.01},
      {"bolt group", o.bolt_group_Rd, 692.72, 0.05},
      // end plate for M_pos = 19.3 · 14.5 + 10220 kNcm: h_b = 39.8, e_r = 5.6 cm, one field
      {"M_pos", o.ep_M, 10499.85, 0.05},
      {"e_r", o.ep_er, 56.0, 0.01},
      {"e_z", o.ep_ez, 398.0, 0.01},
      {"N_R,d", o.ep_NRd, 178.18, 0.01},
      {"Z_d per bolt", o.ep_Zd, 118.24, 0.02},
      {"bolt utilisation", o.ep_bolt_util, 0.6636, 0.0005},
      {"end plate t_K", o.end_plate_t, 21.0, 0.001},
      {"flange force", o.flange_force, -391.35, 0.02},
      {"flange weld a_w", o.flange_weld_aw, 9.0, 1e-4},
      {"maximum", o.util_max, 0.9807, 0.0005},
  };
  for (const Value& v : values) EXPECT_NEAR(v.actual, v.expected, v.tolerance) << v.what;
  EXPECT_EQ(+o.strap_bolts_per_row, 2);  // 375.05 / 173.18 = 2.17 -> trunc(3.16) = 3 -> 4
  EXPECT_EQ(+o.end_plate_rows, 2);
  EXPECT_EQ(+o.stiffener_used, 0);
  EXPECT_EQ(+o.material_count, 1);
  EXPECT_EQ(+o.shim_needed, 1);  // t1 = 14 mm < 20 mm
  EXPECT_EQ(+o.thick_flag, 0);
  EXPECT_EQ(+g_strap_corner_flags_10.spacing_warning, 1);  // min(10 d_L, 20 t1) = 21 < 39.8 cm
  EXPECT_EQ(+g_strap_corner_flags_10.weld_over_limit, 0);
  // the plates of the profile and the thicknesses used go back into the geometry
  const Geometry_Part_10& g = r.geometry;
  EXPECT_FLOAT_EQ(g.column_b1, 300.0f);
  EXPECT_FLOAT_EQ(g.column_t1, 14.0f);
  EXPECT_FLOAT_EQ(g.column_b3, 262.0f);
  EXPECT_FLOAT_EQ(g.column_t3, 8.5f);
  EXPECT_FLOAT_EQ(g.rafter_b3, 262.0f);
  EXPECT_FLOAT_EQ(g.strap_thickness, 15.0f);
}

TEST_F(Strap_Frame_Corner_Check, StrapBoltCountFromForceOverResistance) {
  // F1 = M_R / h_R' with h_R' = 42 cm; S_R,d is the shear resistance (bearing is larger here).
  Nachweis_Record_10 probe = Welded_Corner(-100.0f);
  double V_a = 0.0;
  Calc_Bolt_Shear_Resistance(&probe.bolts, 1.1, 1, &V_a);
  struct Case {
    double ratio;  // |F1| / S_R,d
    int per_row;
    bool group_carries;
  } const cases[] = {
      {0.0, 1, true},    // no strap force: still two bolts
      {0.5, 1, true},    // trunc(1.49) = 1 -> 2
      {1.5, 1, true},    // trunc(2.49) = 2
      {2.02, 2, true},   // trunc(3.01) = 3, raised to 4
      {2.5, 2, true},    // trunc(3.49) = 3 -> 4
      {3.5, 2, true},    // trunc(4.49) = 4
      {4.2, 3, true},    // trunc(5.19) = 5 -> 6
      {2.005, 1, false}, // trunc(2.995) = 2: two bolts for 2.005 S_R,d
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Nachweis_Record_10 r = Welded_Corner(static_cast<float>(-c.ratio * V_a * 42.0 / 100.0));
    const Run_Result run = Run(&r);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NEAR(r.results.bolt_SRd, V_a, 1e-3);
    EXPECT_NEAR(r.results.strap_force / r.results.bolt_SRd, c.ratio, 1e-4);
    EXPECT_EQ(+r.results.strap_bolts_per_row, c.per_row);
    EXPECT_NEAR(r.results.bolt_group_Rd, 2 * c.per_row * V_a, 1e-2);
    // A group that does not carry the force counts in the maximum utilisation.
    EXPECT_EQ(r.results.util_max <= 1.0f, c.group_carries) << r.results.util_max;
  }
}

TEST_F(Strap_Frame_Corner_Check, ZeroYieldStrengthsStopBeforeAnythingIsComputed) {
  // The built-in defaults hold a material part that was never filled.
  Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
  ASSERT_EQ(Check_Record_10(&r), 0);
  const Geometry_Part_10 before = r.geometry;
  const Run_Result run = Run(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors,
            " Streckgrenze Riegel <= 0; Stahlsorte wählen!\n"
            " Streckgrenze Stütze <= 0; Stahlsorte wählen!\n"
            " Streckgrenze Zuglasche <= 0; Stahlsorte wählen!\n");
  const Results_Part_10 zero{};
  EXPECT_EQ(memcmp(&r.results, &zero, sizeof zero), 0);
  EXPECT_EQ(memcmp(&r.geometry, &before, sizeof before), 0);

  // one part without its yield strength above 40 mm, one with a modulus of zero
  Nachweis_Record_10 s = S235_Corner();
  s.material.entry3.fy_thick = 0.0f;
  s.material.entry2.G = 0.0f;
  const Run_Result second = Run(&s);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.errors,
            " E-Modul oder Schubmodul Stütze ungültig; Stahlsorte wählen!\n"
            " Streckgrenze Zuglasche <= 0; Stahlsorte wählen!\n");
}

TEST_F(Strap_Frame_Corner_Check, InputLinesAreAllWrittenBeforeTheCheckStops) {
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_10*);
    const char* lines;
  } const cases[] = {
      {"min. M all zero, max. M loaded",
       [](Nachweis_Record_10* r) {
         r->loads.N_column.min_M = r->loads.V_column.min_M = r->loads.M_column.min_M = 0.0f;
         r->loads.N_rafter.min_M = r->loads.V_rafter.min_M = r->loads.M_rafter.min_M = 0.0f;
       },
       " Belastung = 0\n"},
      {"gamma_M zero", [](Nachweis_Record_10* r) { r->loads.gamma_M = 0.0f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"typified plates zero",
       [](Nachweis_Record_10* r) {
         r->geometry.column_type = r->geometry.rafter_type = kSectionTypified_10;
         r->geometry.column_b1 = r->geometry.column_t1 = r->geometry.column_b3 = 0.0f;
         r->geometry.column_t3 = -1.0f;
         r->geometry.rafter_b1 = r->geometry.rafter_t1 = 0.0f;
         r->geometry.rafter_b3 = r->geometry.rafter_t3 = 0.0f;
       },
       " Stütze Breite b1 <= 0\n Stütze Dicke  t1 <= 0\n Stütze Breite b3 <= 0\n"
       " Stütze Dicke  t3 <= 0\n Riegel  Breite b1 <= 0\n Riegel  Dicke  t1 <= 0\n"
       " Riegel  Breite b3 <= 0\n Riegel  Dicke  t3 <= 0\n"},
      {"haunch without length", [](Nachweis_Record_10* r) { r->geometry.haunch_length = 0.0f; },
       " Länge der Voute <= 0 und Höhe der Voute > 0\n"},
      {"negative haunch and strap",
       [](Nachweis_Record_10* r) {
         r->geometry.haunch_length = -300.0f;
         r->geometry.strap_thickness = -1.0f;
       },
       " Länge der Voute <= 0 und Höhe der Voute > 0\n Länge oder Höhe der Voute < 0\n"
       " Dicke von Zuglasche oder Rippen < 0\n"},
      {"bolts never derived", [](Nachweis_Record_10* r) { r->bolts.d_L = 0.0f; },
       " Schraubendaten ungültig; Schrauben wählen!\n"},
      {"several at once",
       [](Nachweis_Record_10* r) {
         r->loads.gamma_M = -1.0f;
         r->material.entry1.fy = 0.0f;
       },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n Streckgrenze Riegel <= 0; Stahlsorte wählen!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_10 r = S235_Corner();
    c.change(&r);
    const Run_Result run = Run(&r);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, c.lines);
    EXPECT_FLOAT_EQ(r.results.util_max, 0.0f);
  }
}

TEST_F(Strap_Frame_Corner_Check, RolledSectionsMustBeKnownIAndHSections) {
  struct Case {
    const char* column;
    const char* rafter;
    const char* line;  // null: the check runs through
  } const cases[] = {
      {"HE300A", "IPE400", nullptr},
      {"he300a", "HE300A", " Stützenprofil nicht bekannt\n"},  // the database is upper case
      {"HE999X", "HE300A", " Stützenprofil nicht bekannt\n"},
      {"U200", "HE300A", " Stützenprofil nicht zugelassen\n"},
      {"L100X10", "HE300A", " Stützenprofil nicht zugelassen\n"},
      {"HE300A", "U200", " Riegelprofil nicht zugelassen\n"},
      {"HE300A", "NOTHING", " Riegelprofil nicht bekannt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " / " << c.rafter);
    Nachweis_Record_10 r = S235_Corner();
    snprintf(r.geometry.column_name, sizeof r.geometry.column_name, "%s", c.column);
    snprintf(r.geometry.rafter_name, sizeof r.geometry.rafter_name, "%s", c.rafter);
    const Run_Result run = Run(&r);
    if (c.line == nullptr) {
      EXPECT_EQ(run.status, 0) << run.errors;
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, c.line);
    }
  }
}

TEST_F(Strap_Frame_Corner_Check, PlatesOver40mmTakeTheReducedYieldStrength) {
  // A welded column web of 40.0 mm keeps f_y,k = 240, one of 41 mm takes 215 N/mm² (the panel
  // resistance τ_R,d = f_y,k / (γ_M √3) with κ = 1 for such a thick web).
  struct Case {
    float t3;
    double f_y;
    int thick;
  } const cases[] = {{40.0f, 24.0, 0}, {41.0f, 21.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t3);
    Nachweis_Record_10 r = Welded_Corner(-150.0f);
    r.geometry.column_t3 = c.t3;
    const Run_Result run = Run(&r);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NEAR(r.results.panel_tau_prd, c.f_y / 1.1 / std::sqrt(3.0), 1e-4);
    EXPECT_EQ(+r.results.thick_flag, c.thick);
  }
}

TEST_F(Strap_Frame_Corner_Check, OutcomesOfTheShearPanel) {
  // Stiffener allowed but not needed: neither doubler nor stiffener, no panel welds.
  {
    Nachweis_Record_10 r = Welded_Corner(-80.0f);
    r.geometry.buckling_stiffener = 1;
    ASSERT_EQ(Run(&r).status, 0);
    const Results_Part_10& o = r.results;
    EXPECT_LT(o.panel_util, 1.0f);
    EXPECT_FLOAT_EQ(o.panel_util_first, o.panel_util);
    EXPECT_EQ(+o.stiffener_used, 0);
    EXPECT_FLOAT_EQ(o.panel_t_req, o.panel_t);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(o.pweld_aw[k], 0.0f);
    EXPECT_FLOAT_EQ(o.doubler_force, 0.0f);
  }
  // Over-utilised with the stiffener allowed: the diagonal stiffener of the defaults.
  {
    Nachweis_Record_10 r = S235_Corner();
    r.geometry.buckling_stiffener = 1;
    ASSERT_EQ(Run(&r).status, 0);
    const Results_Part_10& o = r.results;
    EXPECT_EQ(+o.stiffener_used, 1);
    // D = (|F1| - τ_R,d h_c t3) L_d / h_c = (375.05 - 295.52) · 56.762 / 27.6
    EXPECT_NEAR(o.stiffener_D, 163.57, 0.01);
    EXPECT_NEAR(o.stiffener_bt_limit, 12.9, 1e-4);  // 12.9 sqrt(24 / 24)
    EXPECT_LE(o.stiffener_bt, o.stiffener_bt_limit + 1e-4);
    EXPECT_LE(o.stiffener_sigma, o.stiffener_fyd * 1.0001f);
    EXPECT_GT(o.pweld_aw[0], 0.0f);
    EXPECT_FLOAT_EQ(o.panel_t_req, 0.0f);  // the web is not thickened
  }
  // Over-utilised by buckling only (a very soft column of 200 x 20 / 262 x 20 mm): the web
  // carries the strap force unbuckled, so the stiffener gets no force (D < 0) and the panel
  // stands unstiffened. Its fields are shown and its utilisation counts.
  {
    Nachweis_Record_10 r = S235_Corner();
    r.geometry.buckling_stiffener = 1;
    r.material.entry2 = {14, 240, 0, 215, 10, 4, 0, "Sondermaterial"};
    r.geometry.column_type = kSectionTypified_10;
    r.geometry.column_b1 = 200.0f;
    r.geometry.column_t1 = 20.0f;
    r.geometry.column_b3 = 262.0f;
    r.geometry.column_t3 = 20.0f;
    const Run_Result run = Run(&r);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Results_Part_10& o = r.results;
    EXPECT_EQ(+o.stiffener_used, 0);
    EXPECT_FLOAT_EQ(o.stiffener_D, 0.01f);
    // as wide as the flange allows (200 - 20 mm), 1 mm for the force, then b/t <= 12.9
    EXPECT_FLOAT_EQ(o.stiffener_b, 180.0f);
    EXPECT_FLOAT_EQ(o.stiffener_t, 14.0f);
    EXPECT_GT(o.panel_util, 1.0f);
    EXPECT_FLOAT_EQ(o.panel_t, 20.0f);
    EXPECT_GE(o.util_max, o.panel_util);
  }
}

TEST_F(Strap_Frame_Corner_Check, WebThickeningThatRunsOutCountsAndALaterNoteKeepsTheFailure) {
  // A very soft column material makes shear buckling govern so strongly that 50 mm more web
  // are not enough. The column flange of 10 mm is also thinner than half the hole (21 mm), which
  // adds a note with code 0 later in the run.
  Nachweis_Record_10 r = S235_Corner();
  r.material.entry2 = {14, 240, 0, 215, 10, 4, 0, "Sondermaterial"};
  r.geometry.column_type = kSectionTypified_10;
  r.geometry.column_b1 = 300.0f;
  r.geometry.column_t1 = 10.0f;
  r.geometry.column_b3 = 262.0f;
  r.geometry.column_t3 = 8.5f;
  const Run_Result run = Run(&r);
  // The status is the worst code of the run: the note does not turn the failure into success.
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.errors, " Schub >1\n")) << run.errors;
  EXPECT_TRUE(Has(run.errors, " Achtung, die Stützenflanschdicke ist zu gering.\n")) << run.errors;
  EXPECT_LT(run.errors.find("Schub"), run.errors.find("Stützenflanschdicke"));
  // The panel with the thickest web tried is shown, and its utilisation counts.
  const Results_Part_10& o = r.results;
  EXPECT_GT(o.panel_util, 1.0f);
  EXPECT_GE(o.util_max, o.panel_util);
  EXPECT_GT(o.panel_util_first, 1.0f);
  EXPECT_NEAR(o.panel_t_req - o.panel_t, 2.5 + 50 * 1.0, 1e-3);  // 11 mm first, then 50 steps
}

TEST_F(Strap_Frame_Corner_Check, WeldNoticeOfTheMaxMomentFlangeWeldKeepsTheFailure) {
  // A thin rafter flange (6 mm) and a large sagging moment: the flange weld of "max. M" needs
  // more than the flange thickness. The notice box follows the line; the status stays 1.
  Nachweis_Record_10 r = Welded_Corner(-150.0f);
  r.geometry.rafter_t1 = 6.0f;
  r.loads.M_rafter.max_M = 200.0f;
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  const Run_Result run = Run(&r);
  const std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.errors, " Riegelflansch: Maximal zul. Schweißnahtdicke überschritten!\n"))
      << run.errors;
  EXPECT_TRUE(Has(screen, "Achtung, erf.aw =")) << screen;
  EXPECT_TRUE(Has(screen, "max. zul. Schwei\xC3\x9Fnahtdicke von  6.0 mm")) << screen;
  EXPECT_GT(r.results.flange_weld_aw, 6.0f);
}

TEST_F(Strap_Frame_Corner_Check, StiffenerWeldThatCannotBeMadeIsAnError) {
  // A 5 mm web with the stiffener allowed: the stiffener is as narrow as its b/t limit allows
  // (12.9 · 5 mm), shorter than the chamfer of 2 √2 t_1R at its ends, so its welds cannot be
  // designed; the weld routine then reports zeros, which must not read as welds that hold.
  Nachweis_Record_10 r = Welded_Corner(-126.0f);
  r.geometry.column_t3 = 5.0f;
  r.geometry.buckling_stiffener = 1;
  const Run_Result run = Run(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, " Beulsteife: Maximal zul. Schweißnahtdicke überschritten!\n");
  EXPECT_EQ(+r.results.stiffener_used, 1);
  EXPECT_FLOAT_EQ(r.results.pweld_aw[0], 0.0f);
}

TEST_F(Strap_Frame_Corner_Check, CompressedOuterFlangeSkipsTheFlangeTensionCheck) {
  // A sagging "min. M" puts the outer flange in compression: no tension check of the flange, but
  // the strap is still designed for |F1|.
  Nachweis_Record_10 r = Welded_Corner(120.0f);
  r.loads.M_rafter.max_M = 150.0f;
  ASSERT_EQ(Run(&r).status, 0);
  const Results_Part_10& o = r.results;
  EXPECT_NEAR(o.strap_force, 12000.0 / 42.0, 0.01);
  EXPECT_FLOAT_EQ(o.flange_Ab, 0.0f);
  EXPECT_FLOAT_EQ(o.rafter_flange_util, 0.0f);
  EXPECT_NEAR(o.strap_sigma, 12000.0 / 42.0 / 60.0, 1e-3);  // 300 x 20 mm, gross area
  EXPECT_GE(o.strap_bolts_per_row, 1);
}

TEST_F(Strap_Frame_Corner_Check, StrapDesign) {
  // Strap 0: starts from the rafter flange (20 mm) and keeps it when it suffices.
  {
    Nachweis_Record_10 r = Welded_Corner(-150.0f);
    r.geometry.strap_thickness = 0.0f;
    ASSERT_EQ(Run(&r).status, 0);
    EXPECT_FLOAT_EQ(r.geometry.strap_thickness, 20.0f);
    EXPECT_FLOAT_EQ(r.results.strap_t_used, 20.0f);
  }
  // A narrow rafter (120 mm) with a large strap force: the strap grows beyond 40 mm and then
  // takes the reduced yield strength of 215 N/mm².
  {
    Nachweis_Record_10 r = Welded_Corner(-400.0f);  // |F1| = 952 kN
    r.geometry.rafter_b1 = 120.0f;
    r.geometry.strap_thickness = 10.0f;
    const Run_Result run = Run(&r);
    ASSERT_EQ(run.status, 0) << run.errors;
    const Results_Part_10& o = r.results;
    EXPECT_GT(o.strap_t_used, 40.0f);
    EXPECT_NEAR(o.strap_fyd, 21.5 / 1.1, 1e-4);
    EXPECT_LT(o.strap_sigma, o.strap_fyd);
    EXPECT_EQ(+o.thick_flag, 1);
    // 1 mm less would not do
    const double t = o.strap_t_used * 0.1 - 0.1;
    const double gross = 12.0 * t, net = gross - 2.0 * t * 2.1;
    const double sigma = gross / net >= 1.2 ? o.strap_force / net : o.strap_force / gross;
    EXPECT_GE(sigma, (t > 4.0 ? 21.5 : 24.0) / 1.1);
    EXPECT_FLOAT_EQ(r.geometry.strap_thickness, o.strap_t_used);
  }
}

TEST_F(Strap_Frame_Corner_Check, BoltsTooLargeForTheRafterFlange) {
  // A rafter flange of 60 mm: 2 · 1.5 d_L rounded up (64 mm) does not fit.
  Nachweis_Record_10 r = Welded_Corner(-50.0f);
  r.geometry.rafter_b1 = 60.0f;
  const Geometry_Part_10 before = r.geometry;
  const Run_Result run = Run(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, " Schraubengroesse zu gross fuer Zuglasche\n");
  EXPECT_EQ(memcmp(&before, &r.geometry, sizeof before), 0);  // no write-back
}

TEST_F(Strap_Frame_Corner_Check, EndPlateRows) {
  // No sagging moment: no bolt tension, two rows.
  {
    Nachweis_Record_10 r = Welded_Corner(-150.0f);
    r.loads.M_rafter.max_M = -20.0f;
    r.loads.V_rafter.max_M = 5.0f;
    ASSERT_EQ(Run(&r).status, 0);
    EXPECT_FLOAT_EQ(r.results.ep_M, 0.0f);
    EXPECT_FLOAT_EQ(r.results.ep_Zd, 0.0f);
    EXPECT_EQ(+r.results.end_plate_rows, 2);
  }
  // A sagging moment that more rows carry: rows are added until the bolts suffice.
  {
    Nachweis_Record_10 r = Welded_Corner(-150.0f);
    r.loads.M_rafter.max_M = 250.0f;
    ASSERT_EQ(Run(&r).status, 0);
    EXPECT_GT(r.results.end_plate_rows, 2);
    EXPECT_LT(r.results.ep_bolt_util, 1.0f);
  }
  // More than the bolt field can take: the rows come closer than 2 d_L.
  {
    Nachweis_Record_10 r = Welded_Corner(-150.0f);
    r.loads.M_rafter.max_M = 2000.0f;
    const Run_Result run = Run(&r);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.errors, "maximal\n mögliche Schraubenanzahl erreicht")) << run.errors;
  }
}

TEST_F(Strap_Frame_Corner_Check, MaterialCount) {
  struct Case {
    Material_Entry rafter, column, strap;
    int count;
  } const cases[] = {
      {kS235, kS235, kS235, 1},
      {kS235, kS355, kS235, 2},
      {kS235, kS235, kS355, 2},
      {kS235, kS355, {14, 300, 0, 280, 210000, 81000, 0, "Sondermaterial"}, 3},
      // the same strengths with another modulus are another material
      {kS235, kS235, {14, 240, 0, 215, 205000, 81000, 0, "Sondermaterial"}, 2},
  };
  for (const Case& c : cases) {
    Nachweis_Record_10 r = S235_Corner();
    r.material.entry1 = c.rafter;
    r.material.entry2 = c.column;
    r.material.entry3 = c.strap;
    ASSERT_EQ(Run(&r).status, 0);
    EXPECT_EQ(+r.results.material_count, c.count);
  }
}

TEST_F(Strap_Frame_Corner_Check, EndPlateBoltTensionResistanceOfEverySizeAndClass) {
  // N_R,d of the end-plate bolts with the shank of the nominal diameter d, in a clearance hole
  // and as a fitted bolt alike (the corner of the defaults, γ_M = 1.1).
  for (const Bolt_Tension_Case& c : kBolt_Tension_Cases) {
    for (const float clearance : {0.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", clearance " << clearance);
      Nachweis_Record_10 r = S235_Corner();
      r.bolts.size = c.size;
      r.bolts.bolt_class = c.bolt_class;
      r.bolts.clearance = clearance;
      ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
      const Run_Result run = Run(&r);
      ASSERT_EQ(run.status, 0) << run.errors;
      EXPECT_NEAR(r.results.ep_NRd, Bolt_Tension_Hand_Value(c), kBolt_Tension_Tolerance);
    }
  }
}

}  // namespace
