// Design of the fin-plate connection: the bolt field of the elastic method, the holes that
// weaken the plate, the single column or row, the chosen weld, the net web of the secondary
// beam in shear, the stops on bad input and the governing check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beamjoint/design/fin_plate_design_16.h"
#include "beamjoint/record/beamjoint_record.h"
#include "common/steel/bolt_part.h"
#include "tests/support/temp_files.h"

namespace {

using Record = Nachweis_Record_16;

// A right-hand fin plate on an IPE 400 secondary beam: one bolt column of three M16 5.6 at
// 70 mm, the field's centroid 45 mm from the main-beam web, S235 with γ_M 1.1, V = 100 kN.
Record Fin_Plate() {
  Record r = Default_Record_16;
  r.base_type = kBaseFinPlate_16;
  r.arrangement = kRightOnly_16;
  Beam_Block_16& beam = r.right_beam;
  beam.h = 400;
  beam.b = 180;
  beam.t = 13.5;
  beam.s = 8.6;
  beam.r = 21;
  Cleat_Block_16& plate = r.right_cleat;
  plate.l = 230;
  plate.b_f = 110;
  plate.t_f = 10;
  plate.n_x = 1;
  plate.e_1x = 35;
  plate.e_x = 0;
  r.right_notch.s = 10;
  r.bolt_layout.reference = 2;  // from the top of the plate, as the sheet sets it
  r.bolt_layout.n = 3;
  r.bolt_layout.e_1 = 45;
  r.bolt_layout.e = 70;
  r.v_right = 100;
  Derive_Bolt_Part(&r.bolts);
  Fill_Material5_Entry_16(&r.material);
  return r;
}

struct Outcome {
  int status;
  std::string errors;  // the error file's lines
  Fin_Plate_Results results;
};

Outcome Check(Record r) {
  FILE* error_file = tmpfile();
  const int status = Nachweis_16_Fahnenblech(&r, error_file, nullptr);
  Outcome run{status, Contents(error_file), r.results.fin_plate};
  fclose(error_file);
  return run;
}

// The worked field: n_x = 1, n_z = 3, e = 7 cm, e_S = 4.5 cm, V = 100 kN.
TEST(Fin_Plate_Design, Bolt_Force_Of_The_Elastic_Method) {
  double i_p = 0.0, s_max = 0.0;
  EXPECT_EQ(Calc_Fin_Plate_Bolt_Force_16(1, 3, 0.0, 7.0, 4.5, 100.0, &i_p, &s_max), 0);
  EXPECT_NEAR(i_p, 98.0, 1e-9);
  EXPECT_NEAR(s_max, 46.31, 0.005);
  // two columns of two: I_p = 4·(3·6.5² + 3·7²)/12 = 91.25, k = 6/91.25
  EXPECT_EQ(Calc_Fin_Plate_Bolt_Force_16(2, 2, 6.5, 7.0, 6.0, 100.0, &i_p, &s_max), 0);
  EXPECT_NEAR(i_p, 91.25, 1e-9);
  const double k = 6.0 / 91.25;
  EXPECT_NEAR(s_max, 100.0 * std::hypot(0.25 + k * 3.25, k * 3.5), 1e-9);
  // a single bolt has no polar moment
  EXPECT_EQ(Calc_Fin_Plate_Bolt_Force_16(1, 1, 6.5, 7.0, 6.0, 100.0, &i_p, &s_max), 1);
  EXPECT_EQ(s_max, 0.0);

  // the whole check arrives at the same force
  const Outcome run = Check(Fin_Plate());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NEAR(run.results.s_max, 46.31, 0.005);
}

// The holes of the rows weaken W_y by 4·d_L·t·D²/h each pair: at ±e/2, ±3e/2 for an even row
// count, at ±e, ±2e for an odd one (the middle hole on the axis takes nothing).
TEST(Fin_Plate_Design, Hole_Deduction_By_Row_Count) {
  const double e = 7.0, d_L = 1.7, t = 1.0, h = 30.0;
  const struct {
    int n_z;
    std::vector<double> distances;
  } cases[] = {
      {1, {}}, {2, {3.5}}, {3, {7.0}}, {4, {3.5, 10.5}}, {5, {7.0, 14.0}}, {6, {3.5, 10.5, 17.5}},
  };
  for (const auto& c : cases) {
    double expected = 0.0;
    for (double D : c.distances) expected += 4.0 * d_L * t * D * D / h;
    EXPECT_NEAR(Calc_Fin_Plate_Hole_Deduction_16(c.n_z, e, d_L, t, h), expected, 1e-9)
        << c.n_z << " rows";
  }
  // in the check: W_y = 1·23²/6 less the pair at ±7 cm
  const Outcome run = Check(Fin_Plate());
  EXPECT_NEAR(run.results.w_y_net, 23.0 * 23.0 / 6.0 - 4.0 * 1.7 * 49.0 / 23.0, 1e-4);
  EXPECT_NEAR(run.results.a_net, 23.0 - 3 * 1.7, 1e-5);
}

// A single bolt column or row takes 3.5·d_L = 59.5 mm as its spacing in every bearing case:
// the bearing results of one line equal those of two lines at 59.5 mm, whatever spacing the
// single line has stored.
TEST(Fin_Plate_Design, Single_Line_Bears_With_Three_And_A_Half_Hole_Diameters) {
  auto Same_Bearing = [](const Outcome& a, const Outcome& b, const char* what) {
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(b.status, 0) << b.errors;
    EXPECT_FLOAT_EQ(a.results.v_lt_r_d, b.results.v_lt_r_d) << what;
    EXPECT_FLOAT_EQ(a.results.v_lf_r_d, b.results.v_lf_r_d) << what;
    EXPECT_EQ(a.results.plate_case, b.results.plate_case) << what;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.results.bearing_flags[i], b.results.bearing_flags[i]) << what;
  };
  for (double stored : {20.0, 200.0}) {
    // one column (n_x = 1) against two at 59.5 mm with the plate widened by one spacing
    Record one = Fin_Plate();
    one.right_cleat.e_x = stored;
    Record two = Fin_Plate();
    two.right_cleat.n_x = 2;
    two.right_cleat.e_x = 59.5;
    two.right_cleat.b_f += 59.5;
    Same_Bearing(Check(one), Check(two), "columns");
    // one row (n_z = 1) against two at 59.5 mm
    Record row = Fin_Plate();
    row.bolt_layout.n = 1;
    row.right_cleat.n_x = 2;
    row.right_cleat.e_x = 60;
    row.right_cleat.b_f += 60;
    row.bolt_layout.e = stored;
    Record rows = row;
    rows.bolt_layout.n = 2;
    rows.bolt_layout.e = 59.5;
    Same_Bearing(Check(row), Check(rows), "rows");
  }
}

// The chosen weld is the next whole millimetre above max(a_req, a_min).
TEST(Fin_Plate_Design, Weld_Thickness_Is_The_Next_Whole_Millimetre) {
  const struct {
    double a_req, a_min, chosen;
  } choices[] = {{3.0, 2.0, 4.0}, {2.0, 3.0, 4.0}, {2.99, 2.0, 3.0}, {3.4, 2.5, 4.0}, {0.5, 2.0, 3.0}};
  for (const auto& c : choices)
    EXPECT_EQ(Choose_Fin_Plate_Weld_16(c.a_req, c.a_min), c.chosen) << c.a_req << " " << c.a_min;

  // in the check: a_min = √t_F − 0.5, at least 2 mm; a_max = 0.7·min(s_HT, t_F)
  const struct {
    double t_f, v, a_min, a_w, a_max;
  } plates[] = {
      {12.25, 20.0, 3.0, 4.0, 4.9},  // a_min exactly 3.0 gives 4 mm
      {4.0, 5.0, 2.0, 3.0, 2.8},     // the floor of 2 mm
  };
  for (const auto& p : plates) {
    Record r = Fin_Plate();
    r.right_cleat.t_f = p.t_f;
    r.v_right = static_cast<float>(p.v);
    const Outcome run = Check(r);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_LT(run.results.a_req, p.a_min);
    EXPECT_FLOAT_EQ(run.results.a_min, static_cast<float>(p.a_min)) << p.t_f;
    EXPECT_FLOAT_EQ(run.results.a_w, static_cast<float>(p.a_w)) << p.t_f;
    EXPECT_FLOAT_EQ(run.results.a_max, static_cast<float>(p.a_max)) << p.t_f;
  }
}

// The net web of the secondary beam resists 0.9·τ_R,d·(h − t − n_z·d_L)·s. For the IPE 240
// (h 237, t 8.3, s 5.2 mm) with four M16 rows (d_L 17 mm) and S235, γ_M 1.1:
// 0.9 · 24/(1.1·√3) · 16.07 · 0.52 = 94.74 kN.
TEST(Fin_Plate_Design, Net_Web_Of_The_Secondary_Beam_In_Shear) {
  auto On_IPE240 = [](double v) {
    Record r = Fin_Plate();
    r.right_beam.h = 237;
    r.right_beam.t = 8.3;
    r.right_beam.s = 5.2;
    r.right_cleat.l = 200;
    r.right_cleat.t_f = 20;  // a plate that leaves the web to govern
    r.bolt_layout.n = 4;
    r.bolt_layout.e = 42;
    r.bolt_layout.e_1 = 27;
    r.v_right = static_cast<float>(v);
    return Check(r);
  };
  const double limit = 0.9 * 24.0 / (1.1 * std::sqrt(3.0)) * (23.7 - 0.83 - 4 * 1.7) * 0.52;
  ASSERT_NEAR(limit, 94.74, 0.005);
  const struct {
    double v;
    int status;
  } loads[] = {{94.7, 0}, {94.8, 1}, {100.0, 1}, {-100.0, 1}};
  for (const auto& load : loads) {
    const Outcome run = On_IPE240(load.v);
    EXPECT_EQ(run.status, load.status) << load.v;
    if (load.status == 1) {
      EXPECT_EQ(run.errors, std::string(" ") + kFinPlateWebOverload_16 + "\n") << load.v;
      for (int flag : run.results.bearing_flags) EXPECT_EQ(flag, 0);
    }
  }
  // just below the limit the web governs the stresses
  const Outcome near = On_IPE240(94.7);
  EXPECT_EQ(near.results.stress_governing, 5);

  // no net web left at all (14 holes of 17 mm in 228.7 mm) is the overload, also without load
  for (float v : {100.0f, 0.0f}) {
    Record r = Fin_Plate();
    r.bolt_layout.n = 14;
    r.bolt_layout.e = 10;
    r.right_beam.h = 242;
    r.v_right = v;
    r.right_cleat.l = 400;
    const Outcome run = Check(r);
    EXPECT_EQ(run.status, 1) << v;
    EXPECT_NE(run.errors.find(kFinPlateWebOverload_16), std::string::npos) << run.errors;
  }
}

// Input that leaves a denominator without value stops the check with one line and result 1.
TEST(Fin_Plate_Design, Bad_Input_Stops_With_One_Line) {
  const struct {
    const char* what;
    void (*change)(Record&);
    const char* line;
  } cases[] = {
      {"no strength", [](Record& r) { r.material.main.fy = 0; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n"},
      {"no safety factor", [](Record& r) { r.gamma_m = 0; },
       " Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!\n"},
      {"no plate height", [](Record& r) { r.right_cleat.l = 0; },
       " Fahnenblech: Höhe und Dicke müssen größer als 0 sein!\n"},
      {"no plate thickness", [](Record& r) { r.right_cleat.t_f = 0; },
       " Fahnenblech: Höhe und Dicke müssen größer als 0 sein!\n"},
      {"no bolt column", [](Record& r) { r.right_cleat.n_x = 0; },
       " Fahnenblech: mindestens eine Schraubenspalte und -reihe angeben!\n"},
      {"holes fill the plate", [](Record& r) { r.right_cleat.l = 50; },
       " Fahnenblech: kein Restquerschnitt nach Abzug der Schraubenlöcher!\n"},
      {"a single bolt", [](Record& r) { r.bolt_layout.n = 1; },
       " Schraubenbild ohne polares Trägheitsmoment; mindestens zwei Schrauben wählen!\n"},
  };
  for (const auto& c : cases) {
    Record r = Fin_Plate();
    c.change(r);
    const Outcome run = Check(r);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.errors, c.line) << c.what;
  }
  // the record without an input file: both lines
  Record zero{};
  const Outcome run = Check(zero);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("Streckgrenze <= 0"), std::string::npos);
  EXPECT_NE(run.errors.find("Materialsicherheitsbeiwert"), std::string::npos);
}

// No shear is a note; the check still runs to its end with nothing utilised.
TEST(Fin_Plate_Design, No_Shear_Is_A_Note) {
  Record r = Fin_Plate();
  r.v_right = 0;
  const Outcome run = Check(r);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, " Querkraft <= 0\n");
  EXPECT_EQ(run.results.u_max, 0.0f);
  EXPECT_EQ(run.results.governing, 0);
}

// The grade name goes into the main material entry; a special material has no table name.
TEST(Fin_Plate_Design, Grade_Name_Into_The_Main_Entry) {
  const struct {
    int grade;
    const char* name;
  } grades[] = {{0, "S235JR (St37-2)"}, {4, "S355J0 (St52-3)"}, {14, "Sondermaterial"}};
  for (const auto& g : grades) {
    Record r = Fin_Plate();
    r.material.main.grade = g.grade;
    FILE* error_file = tmpfile();
    Nachweis_16_Fahnenblech(&r, error_file, nullptr);
    fclose(error_file);
    EXPECT_STREQ(r.material.main.name, g.name);
  }
}

}  // namespace

namespace {

// The plate's edge distances follow the bolts, wherever the layout is measured from: the first
// row 45 mm below the plate top of the IPE 400 plate (its top at h_o + ü of the right side) is
// the same row from the top of the main beam and from the plate itself.
TEST(Fin_Plate_Design, Plate_Edge_Distances_Whatever_The_Layout_Is_Measured_From) {
  Record from_plate = Fin_Plate();
  Record from_main_beam = Fin_Plate();
  from_main_beam.bolt_layout.reference = 0;
  from_main_beam.bolt_layout.e_1 += from_main_beam.right_notch.h_o + from_main_beam.right_notch.ue;
  const Outcome a = Check(from_plate);
  const Outcome b = Check(from_main_beam);
  ASSERT_EQ(a.status, 0) << a.errors;
  ASSERT_EQ(b.status, 0) << b.errors;
  EXPECT_FLOAT_EQ(a.results.v_lf_r_d, b.results.v_lf_r_d);
  EXPECT_EQ(a.results.plate_case, b.results.plate_case);
  // rows moved 20 mm down the 230 mm plate: the bottom row 25 mm above the plate's edge, in the
  // vertical force's direction (El. 805, e1 = 25/17 = 1.4706 d_L, α_l = 1.1 · 1.4706 - 0.3 =
  // 1.3176 with e2 = 65 mm to the plate end and e3 = 3.5 d_L; 1.0 · 1.6 · 1.3176 · 21.818 =
  // 46.00 kN)
  Record lower = from_plate;
  lower.bolt_layout.e_1 += 20;
  const Outcome c = Check(lower);
  ASSERT_EQ(c.status, 0) << c.errors;
  EXPECT_NEAR(c.results.v_lf_r_d, 46.00, 0.01);
  EXPECT_EQ(c.results.plate_case, 7);
}

}  // namespace
