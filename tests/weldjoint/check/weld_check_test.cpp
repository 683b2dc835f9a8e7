// The weld check and design driver of the welded connection: closed forms of the tube, the
// start thickness and the design loop, the minimum thickness and the 0.7 t limits, the contact
// share, the no-weld flags, the check choices, and the input that stops the check.
#include "weldjoint/check/weld_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/weldjoint/check/weld_check_fixture.h"

namespace {

const Check_Connection kTube = {6, 0, "", 100, 0, 0, 5, 0, 2, 0, 4, {}, 0};
const Check_Connection kRound = {8, 0, "", 20, 0, 0, 0, 0, 2, 0, 4, {}, 0};
const Check_Connection kFlat = {7, 0, "", 200, 0, 20, 0, 0, 1, 0, 6, {0, 20, 200, 200, 20}, 6};
// Plate girder 300 x 200 x 15 x 10 with single welds (flanges outside and inside, web).
const Check_Connection kGirder = {1, 0, "", 300, 200, 15, 10, 0, 1, 0, 5, {0, 200, 90, 90, 270, 270, 90, 90, 200}, 5};
const Check_Connection kGirder_All_Round = {1, 0, "", 300, 200, 15, 10, 0, 2, 0, 5, {}, 0};
const Check_Connection kRolled_I = {1, 1, "HE200A", 190, 200, 10, 6.5, 18, 1, 0, 5,
                                    {0, 200, 80, 80, 134, 134, 80, 80, 200}, 5};

using Weld_Check = Weld_Check_Test;

// S275 with γ_M 1.1, tube Ø 100 x 5 all round with a = 4 mm under N_d = +100 kN.
TEST_F(Weld_Check, TubeClosedForms) {
  Nachweis_Record_27 r = Make_Record(kTube);
  r.N_d = 100;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_NEAR(r.f_y, 275.0, 1e-9);
  EXPECT_NEAR(r.sigma_R_d, 250.0, 0.05);
  EXPECT_NEAR(r.tau_R_d, 144.3, 0.05);
  EXPECT_NEAR(r.sigma_w_R_d, 237.5, 0.05);
  EXPECT_NEAR(r.A, 14.92, 0.005);
  EXPECT_NEAR(r.I_y, 168.8, 0.05);
  EXPECT_NEAR(r.sigma_max, 67.0, 0.05);
  EXPECT_NEAR(r.util_sigma, 0.268, 0.0005);
  EXPECT_NEAR(r.A_w, 12.57, 0.005);
  EXPECT_NEAR(r.I_yw, 157.1, 0.05);
  EXPECT_NEAR(r.sigma_w_max, 79.6, 0.05);
  EXPECT_NEAR(r.util_w_sigma, 0.335, 0.0005);
  EXPECT_EQ(Weld_Check_Status.input_error, 0);
  EXPECT_EQ(Weld_Check_Status.any_warning, 0);
}

// τ = 2·V_z/A at 0° and 180°, whatever the sign of V_z.
TEST_F(Weld_Check, TubeUnderShearTakesTwiceTheMeanShear) {
  for (float V_z : {50.0f, -50.0f}) {
    Nachweis_Record_27 r = Make_Record(kTube);
    r.Vz_d = V_z;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_NEAR(r.tau_max, 10 * 2 * 50 / r.A, 1e-3) << V_z;
    EXPECT_NEAR(r.tau_w_max, 10 * 2 * 50 / r.A_w, 1e-3) << V_z;
  }
}

TEST_F(Weld_Check, StartThickness) {
  struct Case {
    float aw_start, aw;
  } cases[] = {{0.005f, 2.0f}, {0.01f, 0.01f}, {4.0f, 4.0f}};
  for (const Case& c : cases) {
    Nachweis_Record_27 r = Make_Record(kGirder);
    r.layout.aw_start = c.aw_start;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_FLOAT_EQ(r.aw, c.aw) << c.aw_start;
  }
}

// Design of a tube ring under a load no ring can carry, and under one it carries at once.
TEST_F(Weld_Check, DesignLoopStopsAtThirtyMillimetres) {
  struct Case {
    float start, N, aw;
    int max_reached;
  } cases[] = {{29.5f, 50000, 30.0f, 1}, {29.7f, 50000, 30.2f, 1}, {2.0f, 50000, 30.0f, 1},
               {35.0f, 10, 35.0f, 0}, {4.0f, 10, 4.0f, 0}};
  for (const Case& c : cases) {
    Nachweis_Record_27 r = Make_Record(kTube);
    r.N_d = c.N;
    r.layout.calc_mode = 1;
    r.layout.aw_start = c.start;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_NEAR(r.aw, c.aw, 1e-4) << c.start;
    EXPECT_EQ(Weld_Check_Status.max_aw_reached, c.max_reached) << c.start;
    // a weld thicker than 0.7·20 mm of the end plate warns as well (DIN 18800-1 El. 519)
    EXPECT_EQ(Weld_Check_Status.any_warning, c.max_reached == 1 || c.aw > 14.0f) << c.start;
    EXPECT_EQ(Weld_Check_Status.aw_limit_plate, c.aw > 14.0f ? 1 : 0) << c.start;
  }
  // the utilisations are those of the 29.5-mm iteration
  Nachweis_Record_27 design = Make_Record(kTube), check = Make_Record(kTube);
  design.N_d = check.N_d = 50000;
  design.layout.calc_mode = 1;
  design.layout.aw_start = check.layout.aw_start = 29.5f;
  ASSERT_EQ(Draw_And_Check(&design).result, 0);
  ASSERT_EQ(Draw_And_Check(&check).result, 0);
  EXPECT_GT(design.util_w_sigma, 1.0f);
  EXPECT_FLOAT_EQ(design.util_w_sigma, check.util_w_sigma);
  EXPECT_FLOAT_EQ(design.util_w_v, check.util_w_v);
}

// A design run raises a_w until the ring passes: the thickness found is the first that passes.
TEST_F(Weld_Check, DesignFindsTheFirstPassingThickness) {
  Nachweis_Record_27 r = Make_Record(kTube);
  r.N_d = 600;
  r.layout.calc_mode = 1;
  r.layout.aw_start = 2.0f;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_LE(r.util_w_v, 1.0f);
  Nachweis_Record_27 thinner = Make_Record(kTube);
  thinner.N_d = 600;
  thinner.layout.aw_start = r.aw - 0.5f;
  ASSERT_EQ(Draw_And_Check(&thinner).result, 0);
  EXPECT_GT(std::max({thinner.util_w_sigma, thinner.util_w_tau, thinner.util_w_v}), 1.0f);
}

// An all-round weld of 1.5 mm is computed with 1.5 mm and reported as 2.0 mm; 2.0 mm is
// thicker than 0.7 t of a web of 2.1 mm.
TEST_F(Weld_Check, AllRoundWeldBelowTwoMillimetres) {
  Check_Connection c = kGirder_All_Round;
  c.tw = 2.1;
  c.aw_start = 1.5;
  Nachweis_Record_27 r = Make_Record(c);
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_FLOAT_EQ(r.aw, 2.0f);
  EXPECT_NEAR(r.A_w, r.sum_l_w * 0.15, 1e-4);
  EXPECT_EQ(Weld_Check_Status.aw_limit_web, 1);
  EXPECT_EQ(Weld_Check_Status.aw_limit_profile, 0);
  EXPECT_EQ(Weld_Check_Status.any_warning, 1);
}

// Single welds thinner than 2 mm are computed as entered and raised to 2 mm in the table.
TEST_F(Weld_Check, ThinSingleWeldIsRaisedInTheTable) {
  Nachweis_Record_27 r = Make_Record(kGirder);
  r.layout.aw[1] = 1.0f;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  const double expected_area = (1.0 * 200 + 5.0 * (2 * 90 + 2 * 270 + 2 * 90 + 200)) * 0.01;
  EXPECT_NEAR(r.A_w, expected_area, 1e-4);
  EXPECT_DOUBLE_EQ(Weld_Table_Aw(1), 2.0);
  EXPECT_DOUBLE_EQ(Weld_Table_Aw(2), 5.0);
}

// 0.7 t exactly is allowed (0.7001 tolerance); 0.7002 t is not.
TEST_F(Weld_Check, ThicknessLimitsOfSevenTenths) {
  struct Case {
    int weld;
    double factor;
    float plate, tf, tw;
    int plate_flag, profile_flag, web_flag;
  } cases[] = {
      {1, 0.7, 10, 20, 20, 0, 0, 0},    {1, 0.7002, 10, 20, 20, 1, 0, 0},
      {1, 0.7, 20, 10, 20, 0, 0, 0},    {1, 0.7002, 20, 10, 20, 0, 1, 0},
      {4, 0.7, 20, 20, 10, 0, 0, 0},    {4, 0.7002, 20, 20, 10, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Check_Connection g = kGirder;
    g.tf = c.tf, g.tw = c.tw;
    Nachweis_Record_27 r = Make_Record(g);
    r.layout.plate_thickness = c.plate;
    const float t = std::min({c.plate, c.tf, c.tw});
    for (int k = 1; k <= kWelds_27; ++k) r.layout.aw[k] = 3.0f;
    r.layout.aw[c.weld] = static_cast<float>(c.factor * t);
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_EQ(Weld_Check_Status.aw_limit_plate, c.plate_flag) << c.weld << " " << c.factor;
    EXPECT_EQ(Weld_Check_Status.aw_limit_profile, c.profile_flag) << c.weld << " " << c.factor;
    EXPECT_EQ(Weld_Check_Status.aw_limit_web, c.web_flag) << c.weld << " " << c.factor;
  }
}

// A round bar of 20 mm: 14.01 mm is thicker than 0.7 d, 14.0 mm is not.
TEST_F(Weld_Check, RoundBarLimitOfSevenTenthsOfTheDiameter) {
  for (float aw : {14.0f, 14.01f}) {
    Nachweis_Record_27 r = Make_Record(kRound);
    r.layout.aw_start = aw;
    r.layout.plate_thickness = 40;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_EQ(Weld_Check_Status.aw_limit_profile, aw > 14.005f ? 1 : 0) << aw;
    EXPECT_EQ(Weld_Check_Status.aw_limit_plate, 0);
  }
}

// Contact transfers 75 % of a compressive force past an all-round weld; single welds carry all
// of it and tension is never reduced.
TEST_F(Weld_Check, ContactShareOfACompressiveForce) {
  struct Case {
    const Check_Connection* c;
    float N;
    double carried;
  } cases[] = {{&kGirder_All_Round, -100, -25}, {&kGirder, -100, -100}, {&kGirder_All_Round, 100, 100},
               {&kTube, -100, -25}, {&kTube, 100, 100}};
  for (const Case& k : cases) {
    Nachweis_Record_27 r = Make_Record(*k.c);
    r.N_d = k.N;
    r.contact_percent = 75;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    const double sigma = k.N < 0 ? r.sigma_w_min : r.sigma_w_max;
    EXPECT_NEAR(sigma, 10 * k.carried / r.A_w, 1e-3) << k.c->kind << " " << k.N;
  }
}

// A shear force with no weld of its direction: V_z,d 100 kN without the web welds 4 and 5.
TEST_F(Weld_Check, ShearForceWithoutAWeldOfItsDirection) {
  struct Case {
    float V_z;
    int flag;
  } cases[] = {{100, 1}, {0.005f, 0}};
  for (const Case& c : cases) {
    Nachweis_Record_27 r = Make_Record(kGirder);
    r.layout.lw[4] = r.layout.lw[5] = 0;
    r.layout.aw[4] = r.layout.aw[5] = 0;
    r.Vz_d = c.V_z;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_EQ(Weld_Check_Status.no_weld_for_vz, c.flag) << c.V_z;
    EXPECT_EQ(Weld_Check_Status.input_error, c.flag) << c.V_z;
    EXPECT_EQ(Weld_Check_Status.no_weld_for_vy, 0);
    EXPECT_TRUE(std::isfinite(r.util_w_tau));
  }
}

// The geometry dialog's rules, tested by the check itself: the input error survives the stress
// computation, and no utilisation is infinite or not a number.
TEST_F(Weld_Check, UnusableLayoutsMarkTheInputAsUnusable) {
  struct Case {
    const char* what;
    Check_Connection c;
    int error;
  } cases[] = {
      {"no weld", {1, 0, "", 300, 200, 15, 10, 0, 1, 0, 5, {}, 0}, 1},
      {"one weld", {1, 0, "", 300, 200, 15, 10, 0, 1, 0, 5, {0, 200}, 5}, 1},
      {"one weld, design", {1, 0, "", 300, 200, 15, 10, 0, 1, 1, 5, {0, 200}, 5}, 1},
      {"two welds", {1, 0, "", 300, 200, 15, 10, 0, 1, 0, 5, {0, 200, 0, 0, 0, 0, 0, 0, 200}, 5}, 0},
      {"tube without a_w", {6, 0, "", 100, 0, 0, 5, 0, 2, 0, 0.005, {}, 0}, 1},
      {"all round without a_w", {1, 0, "", 300, 200, 15, 10, 0, 2, 0, 0.005, {}, 0}, 1},
      {"flat steel one weld", {7, 0, "", 200, 0, 20, 0, 0, 1, 0, 6, {0, 0, 200}, 6}, 1},
  };
  for (const Case& k : cases) {
    Nachweis_Record_27 r = Make_Record(k.c);
    r.N_d = 100;
    r.My_d = 10;
    ASSERT_EQ(Draw_And_Check(&r).result, 0) << k.what;
    EXPECT_EQ(Weld_Check_Status.input_error, k.error) << k.what;
    for (float u : {r.util_w_sigma, r.util_w_tau, r.util_w_v, r.util_sigma, r.util_tau, r.util_sigma_v})
      EXPECT_TRUE(std::isfinite(u)) << k.what;
  }
}

// A stopped run: non-zero, its one error line, and no weld result left.
void Expect_Stopped(const Check_Run& run, const Nachweis_Record_27& r, const std::string& line, const char* what) {
  EXPECT_NE(run.result, 0) << what;
  EXPECT_EQ(run.errors, line) << what;
  EXPECT_EQ(r.util_w_sigma, 0.0f) << what;
  EXPECT_EQ(r.util_w_v, 0.0f) << what;
  EXPECT_EQ(r.A_w, 0.0f) << what;
}

// Input that makes the check meaningless stops it with an error line and non-zero; the result
// part is left empty.
TEST_F(Weld_Check, BadInputStopsWithAnErrorLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_27&);
    const char* line;
  } cases[] = {
      {"gamma 0", [](Nachweis_Record_27& r) { r.gamma_M = 0; },
       " Materialsicherheitsbeiwert \xC0\xCE\\M\xCEr <= 0; bitte einen Wert gr\x94\xE1""er als 0 eingeben!\n"},
      {"gamma negative", [](Nachweis_Record_27& r) { r.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert \xC0\xCE\\M\xCEr <= 0; bitte einen Wert gr\x94\xE1""er als 0 eingeben!\n"},
      {"user grade without f_y", [](Nachweis_Record_27& r) { r.grade_profile = 14; r.fy_profile_user = 0; },
       " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"},
      {"user weld grade without f_y", [](Nachweis_Record_27& r) { r.grade_weld = 14; r.fy_weld_user = 0; r.alpha_w_user = 0.95f; },
       " Festigkeit der Schwei\xE1naht <= 0; Stahlsorte w\x84hlen!\n"},
      {"height 0", [](Nachweis_Record_27& r) { r.dim_h = 0; },
       " Profilabmessungen <= 0; bitte Werte gr\x94\xE1""er als 0 eingeben!\n"},
      {"negative web", [](Nachweis_Record_27& r) { r.dim_tw = -10; },
       " Profilabmessungen <= 0; bitte Werte gr\x94\xE1""er als 0 eingeben!\n"},
      {"flanges fill the height", [](Nachweis_Record_27& r) { r.dim_tf = 150; },
       " Profilabmessungen <= 0; bitte Werte gr\x94\xE1""er als 0 eingeben!\n"},
      {"kind 8", [](Nachweis_Record_27& r) { r.layout.profile_kind = 8; },
       " Profilart ung\x81ltig; bitte die Geometrie neu eingeben!\n"},
      {"kind -1", [](Nachweis_Record_27& r) { r.layout.profile_kind = -1; },
       " Profilart ung\x81ltig; bitte die Geometrie neu eingeben!\n"},
      {"arrangement 0", [](Nachweis_Record_27& r) { r.layout.weld_arrangement = 0; },
       " Nahtanordnung ung\x81ltig; bitte die Geometrie neu eingeben!\n"},
      {"mode 2", [](Nachweis_Record_27& r) { r.layout.calc_mode = 2; },
       " Berechnungsart ung\x81ltig; bitte die Geometrie neu eingeben!\n"},
      {"N_d NaN", [](Nachweis_Record_27& r) { r.N_d = std::numeric_limits<float>::quiet_NaN(); },
       " Eingabewert ist keine Zahl\n"},
      {"gamma NaN", [](Nachweis_Record_27& r) { r.gamma_M = std::numeric_limits<float>::quiet_NaN(); },
       " Eingabewert ist keine Zahl\n"},
      {"weld length infinite", [](Nachweis_Record_27& r) { r.layout.lw[3] = std::numeric_limits<float>::infinity(); },
       " Eingabewert ist keine Zahl\n"},
      {"dimension infinite", [](Nachweis_Record_27& r) { r.dim_b = std::numeric_limits<double>::infinity(); },
       " Eingabewert ist keine Zahl\n"},
  };
  (void)nan, (void)inf;
  for (const Case& k : cases) {
    Nachweis_Record_27 r = Make_Record(kGirder);
    r.N_d = 100;
    Draw_Record(&r);
    k.change(r);
    Expect_Stopped(Run_Check(&r), r, k.line, k.what);
  }
}

// Input that is a valid number but makes a result overflow or no number stops the check with
// the line that the result cannot be computed, never with a verdict: each of these once printed
// "inf" or "nan" among the results (the partial factor of 1e-45 as σ_R,d = inf, and a passed
// member utilisation of 0).
TEST_F(Weld_Check, ResultsThatAreNoFiniteNumberStopTheCheck) {
  const std::string member = " Querschnittswerte und Spannungen des Profils: Ergebnis nicht berechenbar; Eingabewerte pr\x81""fen!\n";
  const std::string welds = " Schwei\xE1nahtnachweis: Ergebnis nicht berechenbar; Eingabewerte pr\x81""fen!\n";
  struct Case {
    const char* what;
    Check_Connection connection;
    void (*change)(Nachweis_Record_27&);
    const std::string& line;
  } cases[] = {
      {"gamma 1e-45", kGirder, [](Nachweis_Record_27& r) { r.gamma_M = 1e-45f; }, member},
      {"user f_y 1e-45 with gamma 3.4e38", kGirder,
       [](Nachweis_Record_27& r) { r.grade_profile = 14; r.fy_profile_user = 1e-45f; r.gamma_M = 3.4e38f; }, member},
      {"bending moment -3.4e38", kGirder, [](Nachweis_Record_27& r) { r.My_d = -3.4e38f; }, member},
      {"girder height 3.4e38", kGirder, [](Nachweis_Record_27& r) { r.dim_h = 3.4e38; }, member},
      {"weld thickness 3.4e38", kGirder,
       [](Nachweis_Record_27& r) { for (int k = 1; k <= kWelds_27; ++k) r.layout.aw[k] = 3.4e38f; }, welds},
      {"tube all-round weld 3.4e38", kTube, [](Nachweis_Record_27& r) { r.layout.aw_start = 3.4e38f; }, welds},
      {"flat steel weld factor 1e-45", kFlat,
       [](Nachweis_Record_27& r) { r.grade_weld = 14; r.fy_weld_user = 240; r.alpha_w_user = 1e-45f; r.N_d = 100; },
       welds},
  };
  for (const Case& k : cases) {
    Nachweis_Record_27 r = Make_Record(k.connection);
    r.N_d = 100;
    r.Vz_d = 50;
    r.My_d = 10;
    k.change(r);
    Expect_Stopped(Draw_And_Check(&r), r, k.line, k.what);
    EXPECT_EQ(r.sigma_R_d, 0.0f) << k.what;
    EXPECT_EQ(r.util_sigma, 0.0f) << k.what;
  }
  // a large partial factor still gives a result
  Nachweis_Record_27 r = Make_Record(kGirder);
  r.N_d = 100;
  r.gamma_M = 1000;
  EXPECT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_GT(r.util_sigma, 0.0f);
}

// A rolled profile the database does not hold (it has no T series): outputs 0, the input is
// marked unusable and the check stops with an error line.
TEST_F(Weld_Check, UnreadableRolledProfile) {
  for (const Check_Connection& c : {Check_Connection{4, 1, "T80", 80, 80, 9, 9, 9, 1, 0, 3, {0, 80, 25, 25, 55, 55}, 3},
                                    Check_Connection{1, 1, "XYZ999", 190, 200, 10, 6.5, 18, 1, 0, 5, {0, 200, 0, 0, 0, 0, 0, 0, 200}, 5}}) {
    Nachweis_Record_27 r = Make_Record(c);
    r.N_d = 100;
    const Check_Run run = Draw_And_Check(&r);
    EXPECT_NE(run.result, 0) << c.name;
    EXPECT_EQ(run.errors, " Das Profil kann nicht aus der Profildatei gelesen werden!\n") << c.name;
    EXPECT_EQ(Weld_Check_Status.input_error, 1);
    EXPECT_EQ(r.A, 0.0f);
    EXPECT_EQ(r.layout.h, 0.0f);
    EXPECT_EQ(r.sigma_w_max, 0.0f);
  }
}

// A rolled I section takes its member values from the database through the section engine;
// the engine's stresses are those of the section values.
TEST_F(Weld_Check, RolledISectionInCheckMode) {
  Nachweis_Record_27 r = Make_Record(kRolled_I);
  r.N_d = 100;
  r.My_d = 20;
  const Check_Run run = Draw_And_Check(&r);
  ASSERT_EQ(run.result, 0) << run.errors;
  EXPECT_TRUE(run.errors.empty());
  EXPECT_NEAR(r.A, 53.8, 0.1);
  EXPECT_NEAR(r.t_f, 10.0, 1e-6);
  EXPECT_NEAR(r.sigma_max, 10 * (100 / r.A + 2000 / std::fabs(r.W_y)), 0.5);
  EXPECT_GT(r.util_w_sigma, 0.0f);
  EXPECT_EQ(Weld_Check_Status.input_error, 0);
}

// Flat steel, tube and round steel replace the engine's member values by their closed forms.
TEST_F(Weld_Check, ClosedFormKindsComputeTheirMembers) {
  for (const Check_Connection* c : {&kFlat, &kTube, &kRound}) {
    Nachweis_Record_27 r = Make_Record(*c);
    r.N_d = 50;
    const Check_Run run = Draw_And_Check(&r);
    ASSERT_EQ(run.result, 0) << c->kind << run.errors;
    EXPECT_GT(r.util_sigma, 0.0f);
    EXPECT_GT(r.util_w_sigma, 0.0f);
    EXPECT_EQ(Weld_Check_Status.input_error, 0) << c->kind;
  }
}

// Flat steel: unequal welds 2 and 3 give no weld modulus about y, a shear force without its
// pair of welds marks the input, an all-round weld writes its sizes into the weld table, and end
// craters never give a negative length.
TEST_F(Weld_Check, FlatSteelWelds) {
  Nachweis_Record_27 r = Make_Record(kFlat);
  r.layout.lw[3] = 150;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_EQ(r.W_yw, -1000.0f);
  EXPECT_GT(r.W_zw, 0.0f);
  EXPECT_NEAR(r.torsion_factor_I, 0.313, 1e-6);  // b/t = 10
  r = Make_Record(kFlat);
  r.layout.lw[2] = r.layout.lw[3] = 0;
  r.layout.aw[2] = r.layout.aw[3] = 0;
  r.Vz_d = 0.001f;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_EQ(Weld_Check_Status.no_weld_for_vz, 1);
  EXPECT_EQ(Weld_Check_Status.input_error, 1);
  // all round with 4 mm
  Check_Connection c = kFlat;
  c.arrangement = 2;
  c.aw_start = 4;
  r = Make_Record(c);
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_DOUBLE_EQ(Weld_Table_Lw(1), 20.0);
  EXPECT_DOUBLE_EQ(Weld_Table_Lw(2), 200.0);
  EXPECT_DOUBLE_EQ(Weld_Table_Lw(3), 200.0);
  EXPECT_DOUBLE_EQ(Weld_Table_Lw(4), 20.0);
  EXPECT_DOUBLE_EQ(Weld_Table_Aw(3), 4.0);
  EXPECT_NEAR(r.A_w, 4 * 440 * 0.01, 1e-4);
  // the weld around the bar in torsion: 2·A_m·a and Bredt's 4·A_m²·a/U (cm)
  EXPECT_NEAR(r.W_Tw, 2 * 40.0 * 0.4, 1e-4);
  EXPECT_NEAR(r.I_Tw, 4 * 40.0 * 40.0 * 0.4 / 44.0, 1e-3);
  // end craters on welds 1 and 4 of 20 mm with 12 mm: no length left
  r = Make_Record(kFlat);
  r.layout.end_craters = 1;
  r.layout.aw[1] = r.layout.aw[4] = 12;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_NEAR(r.A_w, 2 * 6 * (200 - 12) * 0.01, 1e-4);
  EXPECT_NEAR(r.l_w, 2 * 18.8, 1e-4);
}

// M_x,d loads the all-round weld of an MSH through τ_T = M_x/(2·b·h·a); an I section ignores it.
TEST_F(Weld_Check, TorsionOfAnAllRoundWeld) {
  const Check_Connection msh = {2, 0, "", 200, 100, 10, 10, 0, 2, 0, 5, {}, 0};
  Nachweis_Record_27 r = Make_Record(msh);
  r.Mx_d = 5;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_NEAR(r.tau_Tw, 10 * 500 / (2 * 10.0 * 20.0 * 0.5), 1e-3);
  EXPECT_NEAR(r.sigma_vw_max, r.tau_Tw, 1e-3);
  // the closed weld's modulus 2·A_m·a and Bredt's constant 4·A_m²·a/U
  EXPECT_NEAR(r.W_Tw, 2 * 200.0 * 0.5, 1e-3);
  EXPECT_NEAR(r.I_Tw, 4 * 200.0 * 200.0 * 0.5 / 60.0, 1e-2);
  r = Make_Record(kGirder_All_Round);
  r.Mx_d = 5;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_EQ(r.tau_Tw, 0.0f);
}

// The largest weld shear of a closed weld around an MSH holds its torsion part, and the torsional
// flow adds to the shear of V on one side whatever the signs (DIN 18800-1 El. 834, Bredt).
// MSH 200 x 100 x 8, all round a = 5 mm on the outline: A_m = 20·10 = 200 cm²,
// τ_T = M_x/(2·A_m·a) = 500/(2·200·0.5) = 2.5 kN/cm² = 25 N/mm². The webs (2·20 cm·0.5 cm = 20 cm²)
// carry V_z: 40/20 = 20 N/mm²; the flanges (2·10·0.5 = 10 cm²) V_y: 20/10 = 20 N/mm².
// τ_w,max = 20 + 25 = 45 N/mm², τ_w/σ_w,R,d = 45/237.5 = 0.1895 (S275: 0.95·275/1.1).
// σ_w,v = 45 N/mm² without normal stress; with N = +60 kN on A_w = 60 cm·0.5 cm = 30 cm²
// σ = 20 N/mm², σ_w,v = √(45² + 20²) = 49.24 N/mm².
TEST_F(Weld_Check, TorsionIsPartOfTheLargestShearOfAClosedWeld) {
  const Check_Connection msh = {2, 0, "", 200, 100, 8, 8, 0, 2, 0, 5, {}, 0};
  struct Case {
    float N, Vz, Vy, Mx;  // kN, kNm
    double sigma_vw;      // N/mm²
  } cases[] = {{0, 40, 0, 5, 45.0}, {0, 40, 0, -5, 45.0}, {60, -40, 0, 5, 49.24}, {0, 0, 20, -5, 45.0}};
  for (const Case& c : cases) {
    Nachweis_Record_27 r = Make_Record(msh);
    r.N_d = c.N, r.Vz_d = c.Vz, r.Vy_d = c.Vy, r.Mx_d = c.Mx;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_NEAR(r.tau_Tw, 25.0, 1e-3) << c.Mx;
    EXPECT_NEAR(r.tau_w_max, 45.0, 1e-3) << c.Vz << " " << c.Mx;
    EXPECT_NEAR(r.util_w_tau, 45.0 / 237.5, 1e-4) << c.Vz << " " << c.Mx;
    EXPECT_NEAR(r.sigma_vw_max, c.sigma_vw, 0.01) << c.Vz << " " << c.Mx;
  }
}

// A round bar under N only: equal extremes and the comparison value kept at the rim.
TEST_F(Weld_Check, RoundBarUnderNormalForceOnly) {
  Nachweis_Record_27 r = Make_Record(kRound);
  r.N_d = 30;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_FLOAT_EQ(r.sigma_max, r.sigma_min);
  EXPECT_FLOAT_EQ(r.point_sigma_v[0], 0.5f);
  EXPECT_NEAR(r.sigma_v, r.sigma_max, 1e-3);
}

// The round bar's comparison value and the stresses of its weld ring, by hand. At the rim the
// shear of V runs along it: Jourawski's mean shear of the chord at height z, (4/3)·V/A·(1 − z²/r²),
// turns at the chord's ends along the rim, (4/3)·V/A·|cos φ| with φ from the neutral axis of V
// (z = r·sin φ). The torsion M_x/W_T runs along the rim too and adds to it beside the neutral
// axis; σ = N/A + M_y/W·sin φ; σ_v = max over φ of √(σ² + 3·τ²) (DIN 18800-1 El. 747). The
// largest comparison value is at the rim (ρ = 0.5).
// Bar d = 20 mm: r = 1 cm, A = π, W = π/4, W_T = π/2; (4/3)·V/A = 20/π for V = 15 kN. Ring
// a = 4 mm on d: A_w = 2π·r·a = 0.8π, I_w = π·r³·a = 0.4π, I_p = 2π·r³·a = 0.8π.
//  1. V_z 15, M_x 10 kNcm: τ_T = 10/(π/2) = 20/π; at φ = 0 τ = 40/π, σ = 0: σ_v = √3·40/π
//     = 22.053 kN/cm². Ring τ_Tw = 10/(0.8π) = 3.979 kN/cm².
//  2. N 20, M_y 5 kNcm, V_z 15: N/A = M/W = 20/π; σ_v² = (20/π)²·((1 + sin φ)² + 3·cos² φ)
//     = (20/π)²·(4 + 2·sin φ − 2·sin² φ), largest at sin φ = 1/2: σ_v = 20/π·√4.5 = 13.505 kN/cm².
//     Ring σ_w,max = 20/(0.8π) + 5·1/(0.4π) = 11.937 kN/cm².
//  3. V_z 15, M_x 20 kNcm: τ_T = 40/π, τ = 60/π at φ = 0: σ_v = √3·60/π = 33.080 kN/cm².
//     Ring τ_Tw = 20/(0.8π) = 7.958 kN/cm².
//  4. d = 36 mm, S235 (f_y,k 240 up to 40 mm, f_y,d = 218.18 N/mm²): N 20 kN, M_y 0.5 kNm, V_z 36 kN,
//     M_x 0.8 kNm. A = 10.1788 cm², W = π·3.6³/32 = 4.5804 cm³, W_T = 9.1609 cm³: N/A = 1.9649,
//     M/W = 10.9160, (4/3)·V/A = 4.7157, τ_T = 80/9.1609 = 8.7328 kN/cm². At φ = 0 (neutral axis)
//     σ = 1.965, τ = 13.449: σ_v = 23.377; at sin φ = 0.2588 (15° to the tension side) σ = 4.790,
//     τ = 8.7328 + 4.7157·0.9659 = 13.288: σ_v = √(22.94 + 529.72) = 23.509 kN/cm², the largest
//     (23.509 at 16.3°): σ_v = 235.1 N/mm², σ_v/f_y,d = 1.078 (the welds are another matter).
// The largest shear τ_max is (4/3)·V/A + τ_T at the neutral axis: 40/π, 20/π, 60/π kN/cm² and
// 13.449 kN/cm² = 134.49 N/mm² (τ/τ_R,d = 134.49/125.97 = 1.068).
TEST_F(Weld_Check, RoundBarComparisonValueAtItsRim) {
  const double pi = std::acos(-1.0);
  struct Case {
    float d, N, My, Vz, Mx;  // mm, kN, kNm
    int grade;
    double tau_max, sigma_v, util_sigma_v, sigma_w_max, tau_Tw;  // N/mm²; < 0: not checked
  } cases[] = {
      {20, 0, 0, 15, 0.1f, 6, 10 * 40 / pi, 10 * std::sqrt(3.0) * 40 / pi, -1, 0.0, 10 * 10 / (0.8 * pi)},
      {20, 20, 0.05f, 15, 0, 6, 10 * 20 / pi, 10 * 20 / pi * std::sqrt(4.5), -1,
       10 * (20 / (0.8 * pi) + 5 / (0.4 * pi)), 0.0},
      {20, 0, 0, 15, 0.2f, 6, 10 * 60 / pi, 10 * std::sqrt(3.0) * 60 / pi, -1, 0.0, 10 * 20 / (0.8 * pi)},
      {36, 20, 0.5f, 36, 0.8f, 5, 134.49, 235.09, 235.09 / (240 / 1.1), -1, -1},
  };
  for (const Case& c : cases) {
    Check_Connection bar = kRound;
    bar.h = c.d;
    Nachweis_Record_27 r = Make_Record(bar);
    r.grade_profile = r.grade_weld = c.grade;
    r.N_d = c.N, r.My_d = c.My, r.Vz_d = c.Vz, r.Mx_d = c.Mx;
    ASSERT_EQ(Draw_And_Check(&r).result, 0);
    EXPECT_NEAR(r.tau_max, c.tau_max, 0.05) << c.sigma_v;
    EXPECT_NEAR(r.sigma_v, c.sigma_v, 0.05) << c.sigma_v;
    EXPECT_FLOAT_EQ(r.point_sigma_v[0], 0.5f) << c.sigma_v;
    if (c.util_sigma_v >= 0) {
      EXPECT_NEAR(r.util_sigma_v, c.util_sigma_v, 0.001) << c.sigma_v;
    }
    if (c.sigma_w_max >= 0) {
      EXPECT_NEAR(r.sigma_w_max, c.sigma_w_max, 0.01) << c.sigma_v;
    }
    if (c.tau_Tw >= 0) {
      EXPECT_NEAR(r.tau_Tw, c.tau_Tw, 0.01) << c.sigma_v;
    }
    if (c.d == 20) {
      EXPECT_NEAR(r.I_yw, 0.4 * pi, 1e-5);
      EXPECT_NEAR(r.W_Tw, 0.8 * pi, 1e-5);
    }
  }
}

// Single welds keep their own thicknesses in design mode: when they do not pass, the design runs
// on until a_w reaches 30 mm.
TEST_F(Weld_Check, DesignOfSingleWeldsThatNeverPass) {
  Nachweis_Record_27 r = Make_Record(kGirder);
  r.layout.calc_mode = 1;
  r.layout.aw_start = 2;
  r.N_d = 100000;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_FLOAT_EQ(r.aw, 30.0f);
  EXPECT_EQ(Weld_Check_Status.max_aw_reached, 1);
  EXPECT_GT(r.util_w_sigma, 1.0f);
}

// A plate girder with an all-round weld designed: the thickness found passes, 0.5 mm less does not.
TEST_F(Weld_Check, PlateGirderAllRoundDesign) {
  Nachweis_Record_27 r = Make_Record(kGirder_All_Round);
  r.layout.calc_mode = 1;
  r.layout.aw_start = 2;
  r.N_d = 800;
  r.My_d = 60;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_GT(r.aw, 2.0f);
  EXPECT_LE(std::max({r.util_w_sigma, r.util_w_tau, r.util_w_v}), 1.0f);
  Nachweis_Record_27 thinner = Make_Record(kGirder_All_Round);
  thinner.N_d = 800;
  thinner.My_d = 60;
  thinner.layout.aw_start = r.aw - 0.5f;
  ASSERT_EQ(Draw_And_Check(&thinner).result, 0);
  EXPECT_GT(std::max({thinner.util_w_sigma, thinner.util_w_tau, thinner.util_w_v}), 1.0f);
}

// A section the engine cannot build (a box whose webs fill its width) stops the check: no
// stresses of 0 and no verdict.
TEST_F(Weld_Check, FailedSectionEngineStopsTheCheck) {
  const Check_Connection box = {2, 0, "", 200, 100, 10, 100, 0, 2, 0, 5, {}, 0};
  Nachweis_Record_27 r = Make_Record(box);
  r.N_d = 100;
  const Check_Run run = Draw_And_Check(&r);
  EXPECT_NE(run.result, 0);
  EXPECT_EQ(run.errors, " Die Querschnittswerte des Profils k\x94nnen nicht berechnet werden!\n");
  EXPECT_EQ(r.util_w_sigma, 0.0f);
}

// The shear areas of an all-round weld come from the contour edges of the web and the flanges.
TEST_F(Weld_Check, AllRoundWeldCarriesShearOnItsWebAndFlangeEdges) {
  Nachweis_Record_27 r = Make_Record(kGirder_All_Round);
  r.Vz_d = 100;
  r.Vy_d = 50;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_EQ(Weld_Check_Status.input_error, 0);
  ASSERT_GT(r.A_tau_zw, 0.0f);
  ASSERT_GT(r.A_tau_yw, 0.0f);
  EXPECT_NEAR(r.tau_zw_max, 10 * 100 / r.A_tau_zw, 1e-3);
  EXPECT_NEAR(r.tau_yw_max, 10 * 50 / r.A_tau_yw, 1e-3);
}

}  // namespace
