// The design of the general angle connection: the sides the arrangement checks, the notched and
// unnotched beam end, the load share of the angles, the weld sizes, the gauge of the bolts, the
// bearing of the top and the inner bolts, the bolt group without resistance, the plausibility
// flags and the guards that stop the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "beamjoint/design/angle_design_16.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/bolt_distance_search.h"

namespace {

// The default record as the session starts it: bolts derived, the main entry filled (S235).
Nachweis_Record_16 Session_Record() {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_16 r = Default_Record_16;
  Derive_Bolt_Part(&r.bolts);
  Fill_Material5_Entry_16(&r.material);
  return r;
}

struct Design_Run {
  int status;
  std::string errors;  // what the check wrote into the error file
};

Design_Run Design(Nachweis_Record_16* r) {
  FILE* error_file = tmpfile();
  const int status = Nachweis_16_Winkel_Allgemein(r, error_file, error_file);
  Design_Run run{status, Contents(error_file)};
  fclose(error_file);
  return run;
}

TEST(Angle_Design_16, WeldThicknessRoundsUpByAlmostOneMillimetre) {
  const struct {
    double required, chosen;
  } cases[] = {{0.0, 3.0}, {2.0, 3.0}, {3.0, 3.0}, {3.02, 4.0}, {4.011, 5.0}, {6.5, 7.0}};
  for (const auto& c : cases)
    EXPECT_EQ(Choose_Weld_Thickness_16(c.required), c.chosen) << c.required;
}

TEST(Angle_Design_16, ArrangementChoosesTheSides) {
  const struct {
    int arrangement;
    bool left, right;
  } cases[] = {{kLeftOnly_16, true, false}, {kRightOnly_16, false, true},
               {kSymmetric_16, true, true}, {kUnsymmetric_16, true, true}};
  for (const auto& c : cases) {
    Nachweis_Record_16 r = Session_Record();
    r.results.angles.v_r_notch[0] = r.results.angles.v_r_notch[1] = 99.0f;  // stale values
    r.arrangement = c.arrangement;
    ASSERT_EQ(Design(&r).status, 0);
    const Angle_Connection_Results& a = r.results.angles;
    EXPECT_EQ(a.v_r_notch[0] > 0.0f && a.v_r_notch[0] != 99.0f, c.left) << c.arrangement;
    EXPECT_EQ(a.v_r_notch[1] > 0.0f && a.v_r_notch[1] != 99.0f, c.right) << c.arrangement;
    EXPECT_EQ(a.s_d[0] != 0.0f, c.left);
    EXPECT_EQ(a.s_d[1] != 0.0f, c.right);
    EXPECT_FLOAT_EQ(a.max_utilisation, std::max(a.bolt_utilisation[0], a.bolt_utilisation[1]));
  }
}

TEST(Angle_Design_16, LeftSideIsCheckedFirst) {
  Nachweis_Record_16 r = Session_Record();
  r.left_cleat.l = 0;
  r.right_cleat.l = 0;
  const Design_Run run = Design(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, " Linke Trägerseite: Winkellänge h╬\\w╬r <= 0; bitte einen Wert größer als 0 eingeben!\n");
}

TEST(Angle_Design_16, UnnotchedBeamEnd) {
  Nachweis_Record_16 r = Session_Record();
  r.left_notch.type = 0;
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  // I280, S235, γ_M 1.1: 0.9 · 24/1.1/√3 · (28 - 1.52) · 1.01
  EXPECT_NEAR(a.v_r_notch[0], 303.2, 0.05);
  EXPECT_EQ(a.notch_governing[0], 0);
  for (float value : {a.h_1[0], a.area[0], a.s_y[0], a.i_y[0], a.z_o[0], a.sigma_o[0], a.tau_max[0]})
    EXPECT_EQ(value, 0.0f);
  // the web over the angle length governs: 18 · 1.01 · 12.597
  EXPECT_NEAR(a.v_r_web[0], 229.0, 0.05);
  EXPECT_NEAR(a.v_r_beam[0], 229.0, 0.05);
  EXPECT_NEAR(a.v_end_weld[0], 150.0, 1e-4);
  EXPECT_NEAR(a.delta_v[0], 0.0, 1e-6);
  EXPECT_EQ(a.offset_moment[0], 0);
}

TEST(Angle_Design_16, NotchedBeamEndSharesTheLoadWithTheAngles) {
  Nachweis_Record_16 r = Session_Record();
  r.v_left = -300;  // the sign does not count
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  // type 1: h_1 = 28 - 3.4 - 0.85; the T section of web 1.01 above the flange 11.9 x 1.52
  EXPECT_NEAR(a.h_1[0], 23.75, 1e-4);
  EXPECT_NEAR(a.area[0], 11.9 * 1.52 + 1.01 * (23.75 - 1.52), 1e-3);
  EXPECT_NEAR(a.z_o[0], 16.413, 1e-3);
  EXPECT_NEAR(a.i_y[0], 2340.73, 1e-2);
  EXPECT_NEAR(a.s_y1[0], 118.959, 1e-3);
  // of 370.6 (base), 218.9 (shear), 248.9 (bending, K = 12.5 cm), 235.8 (equivalent)
  EXPECT_EQ(a.notch_governing[0], 2);
  EXPECT_NEAR(a.v_r_notch[0], 218.90, 0.005);
  EXPECT_NEAR(a.v_r_beam[0], 218.90, 0.005);
  EXPECT_NEAR(a.tau_max[0], 300.0 * 16.413 * 16.413 / (2 * 2340.73), 1e-2);
  // the angles take the rest of the 300 kN and its offset moment (a + s_g = 11.5 cm)
  EXPECT_NEAR(a.delta_v[0], 81.10, 0.005);
  EXPECT_EQ(a.offset_moment[0], 932);
  EXPECT_NEAR(a.sigma_w_rd, 0.95 * 24.0 / 1.1, 1e-4);
  EXPECT_STREQ(r.material.main.name, "S235JR (St37-2)");
}

TEST(Angle_Design_16, GapWiderThanTheAngleLeavesTheWholeShearToTheAngles) {
  Nachweis_Record_16 r = Session_Record();
  r.left_notch.type = 0;
  r.left_notch.s = 12;  // t_w = 10 mm
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  EXPECT_FLOAT_EQ(a.delta_v[0], 150.0f);
  EXPECT_NEAR(a.m_angle[0], 150.0 * 15.0, 1e-2);  // |ΔV · w1|
  // the offset moment keeps the share before the gap rule: none here
  EXPECT_EQ(a.offset_moment[0], 0);
  // the right beam of the default record (gap 12 mm, t_w 11 mm) too
  EXPECT_FLOAT_EQ(a.delta_v[1], 100.0f);
}

TEST(Angle_Design_16, GaugeOfTheBoltsInTheLegOnTheMainBeam) {
  const struct {
    double a, b, w_a1, w_b;
    float w3_mm;
  } cases[] = {
      {150, 100, 60, 55, 55},   // unequal legs: w_b
      {100, 100, 60, 55, 60},   // equal legs: w_a1
      {150, 100, -1, 55, 50},   // no gauges given: half the leg on the main beam
      {100, 100, -1, -1, 50},
  };
  for (const auto& c : cases) {
    Nachweis_Record_16 r = Session_Record();
    r.left_cleat.a = c.a;
    r.left_cleat.b = c.b;
    r.left_cleat.w_a1 = c.w_a1;
    r.left_cleat.w_b = c.w_b;
    ASSERT_EQ(Design(&r).status, 0);
    EXPECT_FLOAT_EQ(r.results.angles.w3_mm[0], c.w3_mm) << c.a << " " << c.w_a1;
  }
}

TEST(Angle_Design_16, BoltGroupWithoutResistance) {
  Nachweis_Record_16 r = Session_Record();
  r.arrangement = kLeftOnly_16;
  r.left_cleat.s = 1e-4;  // bearing in the angle next to nothing: V_R,d <= 0.01
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  EXPECT_LE(a.v_r_bolt[0], 0.01f);
  EXPECT_EQ(a.bolt_governing[0], 3);
  EXPECT_EQ(a.sum_h_unit[0], 0.0f);  // no search: every bolt force vertical
  EXPECT_EQ(a.s_ah_d[0], 0.0f);
  EXPECT_LT(a.sum_v_unit[0], 0.01f);
  EXPECT_EQ(a.bolt_utilisation[0], 10.0f);
  EXPECT_EQ(a.max_utilisation, 10.0f);
}

TEST(Angle_Design_16, BoltGroupCarriesHalfTheShearPerAngle) {
  Nachweis_Record_16 r = Session_Record();
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  for (int i = 0; i < 2; ++i) {
    const float V = i == 0 ? 150.0f : 100.0f;
    EXPECT_NEAR(a.bolt_utilisation[i] * a.sum_v_unit[i], V / 2, 1e-3);
    EXPECT_NEAR(a.s_d[i], a.bolt_utilisation[i] * a.v_r_bolt[i], 1e-3);
    EXPECT_NEAR(std::hypot(a.s_ah_d[i], a.s_av_d[i]), a.s_d[i], 1e-3);
    EXPECT_NEAR(a.contact_area_req[i], a.contact_force[i] / 24.0, 1e-4);
    EXPECT_GT(a.sum_h_unit[i], 0.0f);
    EXPECT_EQ(a.v_r_bolt_out[i], a.v_r_bolt[i]);
  }
  EXPECT_EQ(a.bolt_count, 4);
}

TEST(Angle_Design_16, RotationSearchIsTheSharedOneWithoutTrace) {
  const double z[] = {3.0, 7.0, 11.0, 15.0};
  FILE* trace = tmpfile();
  g_frame.trace = 1;
  g_frame.running_trace = trace;
  double shared = -1.0, ours = -1.0;
  Minimize_Bolt_Distance_Sum(4, 5.5, z, &shared);
  const long after_shared = ftell(trace);
  Search_Rotation_Parameter_16(4, 5.5, z, &ours);
  EXPECT_EQ(ours, shared);
  EXPECT_GT(ours, 0.0);
  EXPECT_GT(after_shared, 0L);
  EXPECT_EQ(ftell(trace), after_shared);

  // the check clears the trace flag
  Nachweis_Record_16 r = Session_Record();
  Design(&r);
  EXPECT_EQ(g_frame.trace, 0);
  EXPECT_EQ(ftell(trace), after_shared);
  g_frame.running_trace = nullptr;
  fclose(trace);
}

// Bearing of the bolts in the angle (V_lW,R,d) and in the main-beam web (V_lH,R,d) after
// DIN 18800-1 El. 805, V_l,R,d = t d_Sch α_l f_y,k / γ_M: the top bolt by the edge form
// α_l = 1.1 e_1/d_L - 0.30 with its end distance, the inner bolts by the pitch form
// α_l = 1.08 e/d_L - 0.77, each linear between the reduced form (0.73 e_1/d_L - 0.20,
// 0.72 e/d_L - 0.51) at e_2 = 1.2 d_L and the full one at 1.5 d_L, at most 3.0; the smallest
// governs. M20 8.8 with 2 mm clearance: d_Sch = 2.0 cm, d_L = 2.2 cm; S235, γ_M 1.1:
// f_y,k/γ_M = 21.818 kN/cm². Angle t_w = 1.0 cm: 43.636 kN per unit of α_l, the same for a
// main-beam web of 10 mm, 30.545 kN for the IPEA400 web of 7 mm; the web's top bolt has
// h_HT/2 = 19.85 cm, so α_l 3.0 there. Across the force the web takes the gauge w3 and 2 w3,
// the angle the distance w2 - w3 to the tip of its leg (w2 = 10 cm); w3 = 5.5 cm gives the full
// forms in both.
struct Bearing_Case_16 {
  const char* name;
  int n;
  double e_1, e, w_b;  // mm; w_b is the gauge w3 of the unequal L150X100X10
  double s_HT;         // main-beam web, mm
  double v_lw, v_lh;   // kN
};

const Bearing_Case_16 kBearings[] = {
    // α_l top 1.1 · 4/2.2 - 0.3 = 1.700 (74.18); pitch 1.08 · 6/2.2 - 0.77 = 2.1755 (94.93 in
    // the angle and in the 10 mm web); the edge form with the pitch gave 2.700 (117.8 each)
    {"TopBoltGovernsTheAngle", 4, 40, 60, 55, 10, 74.18, 94.93},
    // top 1.1 · 6/2.2 - 0.3 = 2.700 (117.8); pitch 1.08 · 5/2.2 - 0.77 = 1.6845 (73.51, web
    // 51.45); the edge form with the pitch gave 2.200 (96.00, 67.20)
    {"PitchGoverns", 4, 60, 50, 55, 7, 73.51, 51.45},
    // w3 = 3.0 cm: in the web e_2/d_L = 1.3636, e_3/d_L = 2.7273, so (1.3636 - 1.2)/0.3 =
    // 0.5455 of the way from the reduced to the full form; pitch 1.4536 + 0.5455 · (2.1755 -
    // 1.4536) = 1.8474 (56.43). The angle's tip is 7.0 cm away: full forms, top 1.700 (74.18)
    {"ReducedFormsForASmallGaugeInTheWeb", 4, 40, 60, 30, 7, 74.18, 56.43},
    // top 1.1 · 8/2.2 - 0.3 = 3.700, pitch 1.08 · 9/2.2 - 0.77 = 3.648: both capped at 3.0
    {"FactorAtMostThree", 2, 80, 90, 55, 7, 130.91, 91.64},
    // one bolt: the edge form alone; a pitch of 20 mm (α_l 0.21) does not count
    {"SingleBoltHasOnlyTheEndDistance", 1, 40, 20, 55, 10, 74.18, 130.91},
};

class Angle_Bearing_16 : public testing::TestWithParam<Bearing_Case_16> {};

TEST_P(Angle_Bearing_16, TopBoltByItsEndDistanceInnerBoltsByThePitch) {
  const Bearing_Case_16& c = GetParam();
  Nachweis_Record_16 r = Session_Record();
  r.arrangement = kLeftOnly_16;
  r.bolts.size = 2;        // M20
  r.bolts.bolt_class = 2;  // 8.8
  r.bolts.clearance = 2.0f;
  ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
  r.bolt_layout.reference = 1;  // e_1 below the left angle top
  r.bolt_layout.n = c.n;
  r.bolt_layout.e_1 = c.e_1;
  r.bolt_layout.e = c.e;
  r.left_cleat.w_b = c.w_b;
  r.main_beam.s = c.s_HT;
  ASSERT_EQ(Design(&r).status, 0);
  const Angle_Connection_Results& a = r.results.angles;
  EXPECT_NEAR(a.v_lw_r_d[0], c.v_lw, 0.01);
  EXPECT_NEAR(a.v_lh_r_d[0], c.v_lh, 0.01);
  // bolt shear π/4 · 2.0² · 0.6 · 80/1.1 = 137.1 kN: the smaller bearing governs
  EXPECT_NEAR(a.v_a_r_d[0], 137.08, 0.01);
  EXPECT_FLOAT_EQ(a.v_r_bolt[0], std::min(a.v_lw_r_d[0], a.v_lh_r_d[0]));
  EXPECT_EQ(a.bolt_governing[0], c.v_lw < c.v_lh ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, Angle_Bearing_16, testing::ValuesIn(kBearings),
                         [](const testing::TestParamInfo<Bearing_Case_16>& info) {
                           return std::string(info.param.name);
                         });

struct Flag_Case {
  const char* name;
  void (*change)(Nachweis_Record_16*);
  int group;
  int value;  // of the left side; every other group of the left side stays 0
};

const Flag_Case kFlags[] = {
    // M16: e_1 < 19.2 mm below the left angle top
    {"EdgeDistance", [](Nachweis_Record_16* r) { r->bolt_layout.e_1 = 19; }, kFlagEdgeDistance_16, 1},
    {"BoltSpacing", [](Nachweis_Record_16* r) { r->bolt_layout.e = 35; }, kFlagBoltSpacing_16, 1},
    // (180 - 7) / 2 = 86.5 mm to reach past the main-beam flange
    {"NotchLength", [](Nachweis_Record_16* r) { r->left_notch.a = 80; }, kFlagNotchLength_16, 1},
    // 280 - 34 = 246 mm of notched beam between flanges 235 mm apart
    {"NotFitting", [](Nachweis_Record_16* r) { r->main_beam.t = 81; }, kFlagNotFitting_16, 1},
    {"ShortLeg", [](Nachweis_Record_16* r) { r->left_cleat.a = 110; }, kFlagShortLeg_16, -1},
    // a thin web (t_min 3 mm): weld 1 and 2 above 0.7 · 3 mm
    {"WeldSizes", [](Nachweis_Record_16* r) { r->left_beam.s = 3; }, kFlagWeldSizes_16, 2},
};

class Angle_Flags_16 : public testing::TestWithParam<Flag_Case> {};

TEST_P(Angle_Flags_16, GroupOfTheSide) {
  const Flag_Case& c = GetParam();
  Nachweis_Record_16 r = Session_Record();
  ASSERT_EQ(Design(&r).status, 0);
  for (int g = 0; g < kAngleFlagGroups_16; ++g) EXPECT_EQ(r.results.angles.input_flags[0][g], 0) << g;
  c.change(&r);
  ASSERT_EQ(Design(&r).status, 0);
  for (int g = 0; g < kAngleFlagGroups_16; ++g)
    EXPECT_EQ(r.results.angles.input_flags[0][g], g == c.group ? c.value : 0) << g;
}

INSTANTIATE_TEST_SUITE_P(Cases, Angle_Flags_16, testing::ValuesIn(kFlags),
                         [](const testing::TestParamInfo<Flag_Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(Angle_Design_16, RemainingHeightOfABeamThatDoesNotFit) {
  Nachweis_Record_16 r = Session_Record();
  r.main_beam.t = 68.5;  // clear height 26.0 cm
  ASSERT_EQ(Design(&r).status, 0);
  EXPECT_NEAR(r.results.angles.heights[0], 26.0, 1e-9);
  EXPECT_EQ(r.results.angles.heights[1], 0.0);  // 28 - 3.4 fits
  EXPECT_EQ(r.results.angles.input_flags[0][kFlagNotFitting_16], 0);
  r.main_beam.t = 81;  // 23.5 cm
  ASSERT_EQ(Design(&r).status, 0);
  EXPECT_NEAR(r.results.angles.heights[0], 23.5, 1e-9);
  EXPECT_NEAR(r.results.angles.heights[1], 24.6, 1e-9);
  EXPECT_NEAR(r.results.angles.heights[2], 23.7, 1e-9);  // the unnotched IPEA240
  EXPECT_EQ(r.results.angles.input_flags[1][kFlagNotFitting_16], 1);
}

struct Guard_Case {
  const char* name;
  void (*change)(Nachweis_Record_16*);
  const char* line;
};

const Guard_Case kGuards[] = {
    {"NoSafetyFactor", [](Nachweis_Record_16* r) { r->gamma_m = 0.0f; },
     " Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!\n"},
    {"NotANumberSafetyFactor", [](Nachweis_Record_16* r) { r->gamma_m = NAN; },
     " Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!\n"},
    {"NoStrength", [](Nachweis_Record_16* r) { r->material.main.fy = 0.0f; },
     " Streckgrenze <= 0; Stahlsorte wählen!\n"},
    {"NoAngleLengthRight",
     [](Nachweis_Record_16* r) { r->right_cleat.l = 0; },
     " Rechte Trägerseite: Winkellänge h╬\\w╬r <= 0; bitte einen Wert größer als 0 eingeben!\n"},
    {"NoWeldLength",
     [](Nachweis_Record_16* r) {
       r->right_cleat.a = 12;  // leg as long as the gap, no notch
     },
     " Rechte Trägerseite: Länge der Kehlnaht 1 <= 0; Winkelschenkel w1 größer als s wählen!\n"},
    {"NoNotchSection",
     [](Nachweis_Record_16* r) {
       r->left_beam.b = 0;
       r->left_beam.s = 0;
     },
     " Linke Trägerseite: Querschnitt der Ausklinkung ohne Fläche oder Trägheitsmoment; Ausklinkung prüfen!\n"},
    {"ResultNotFinite", [](Nachweis_Record_16* r) { r->v_right = INFINITY; },
     " Rechte Trägerseite: Ergebnis nicht berechenbar; Eingabewerte prüfen!\n"},
};

class Angle_Guards_16 : public testing::TestWithParam<Guard_Case> {};

TEST_P(Angle_Guards_16, OneLineAndResultOne) {
  const Guard_Case& c = GetParam();
  Nachweis_Record_16 r = Session_Record();
  c.change(&r);
  const Design_Run run = Design(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, Angle_Guards_16, testing::ValuesIn(kGuards),
                         [](const testing::TestParamInfo<Guard_Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(Angle_Design_16, DefaultRecordDesignsWithoutErrorLines) {
  Nachweis_Record_16 r = Session_Record();
  const Design_Run run = Design(&r);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
}

}  // namespace
