// Design check of lateral-torsional buckling with rotational restraint: the default beam under
// sheeting, the connection stiffness by flange width, the moment coefficients and the given
// ideal moment, the sheet table, the shear field binding the axis, cross beams, and every
// refusal with its error line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/frame/file_names.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_restraint.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The default record with S235 for the beam and the sheeting.
Nachweis_Record_12 With_Steel() {
  Nachweis_Record_12 r = kDefault_Nachweis_Record_12;
  Material_Part& m = r.material;
  m.mode = 2;
  m.main.grade = 5;
  for (Material_Entry* e : {&m.entry1, &m.entry2}) {
    e->grade = 5;
    e->fy = 240.0f;
    e->fy_thick = 215.0f;
    e->E = 210000.0f;
    e->G = 81000.0f;
  }
  return r;
}

// A welded section of flange b1 x t1 and web 300 x 8 mm.
void Welded(Nachweis_Record_12* r, float b1, float t1) {
  r->geometry.section_kind = 2;
  r->geometry.b1 = b1;
  r->geometry.t1 = t1;
  r->geometry.b3 = 300.0f;
  r->geometry.t3 = 8.0f;
}

class Lateral_Buckling_Restraint_Check : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  }
  // Runs the check; returns its status and leaves the error lines in errors.
  int Run(Nachweis_Record_12* r) {
    FILE* err = tmpfile();
    const int status = Nachweis_12(r, err, nullptr);
    errors = Contents(err);
    fclose(err);
    return status;
  }
  std::string errors;
};

TEST_F(Lateral_Buckling_Restraint_Check, DefaultBeamUnderSheetingWithoutShearField) {
  Nachweis_Record_12 r = With_Steel();
  ASSERT_EQ(Run(&r), 0) << errors;
  const Results_Part_12& out = r.results;
  EXPECT_EQ(+out.sketch_code, 12);
  EXPECT_EQ(+out.cross_beams, 0);
  EXPECT_FLOAT_EQ(+out.n, 2.5f);  // rolled
  EXPECT_FLOAT_EQ(+out.vorh_S, 0.0f);
  EXPECT_EQ(+out.axis_bound, 0);
  // four spans of 3750 mm: k = 4, c_θM = 4 * 0.01 * E_s * I_eff / a_s
  EXPECT_NEAR(+out.c_thetaM, 4.0 * 0.01 * 21000.0 * 2000.0 / 375.0, 0.01);
  // IPE220: b = 110 mm, f_b = 1.21, c_θA = 11 * 1.21
  EXPECT_NEAR(+out.c_thetaA, 13.31, 1e-4);
  const double vorh = 1.0 / (1.0 / out.c_thetaM + 1.0 / out.c_thetaP + 1.0 / out.c_thetaA);
  EXPECT_NEAR(+out.vorh_c, vorh, 1e-4);
  // both end moments: K = 2, free axis, k_θ = 3.5
  EXPECT_FLOAT_EQ(+out.k_theta, 3.5f);
  EXPECT_FLOAT_EQ(+out.fixed_1000, 1000.0f);
  EXPECT_FLOAT_EQ(+out.fastening_x10, 2.0f);
  EXPECT_NEAR(+out.utilisation, out.r_N + out.r_M, 1e-6);  // N_d = 0: r_N = 0
  EXPECT_FLOAT_EQ(+out.r_N, 0.0f);
  EXPECT_FLOAT_EQ(+out.M_A_d, -5000.0f);
  EXPECT_GT(+out.F_z, 0.0f);
}

// The connection stiffness of the table is for a flange of 100 mm: (b/100)² up to 125 mm, then
// 1.25 b/100, at most 2.5.
TEST_F(Lateral_Buckling_Restraint_Check, FlangeWidthFactorOfTheConnectionStiffness) {
  const struct {
    float b1;
    double f_b;
  } cases[] = {{100.0f, 1.0}, {125.0f, 1.5625}, {150.0f, 1.875}, {200.0f, 2.5}, {300.0f, 2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b1);
    Nachweis_Record_12 r = With_Steel();
    Welded(&r, c.b1, 12.0f);
    ASSERT_EQ(Run(&r), 0) << errors;
    EXPECT_NEAR(+r.results.c_thetaA, 11.0 * c.f_b, 1e-4);
    EXPECT_FLOAT_EQ(+r.results.n, 2.0f);  // welded
  }
}

// The moment coefficient by the choice, and the given M_Ki,k in place of choices 1 to 4.
TEST_F(Lateral_Buckling_Restraint_Check, MomentCoefficientsAndTheGivenIdealMoment) {
  const struct {
    int choice;
    float M_A, M_m, M_B, M_Ki_k;
    double zeta, psi;  // < 0: not compared
    double M_Ki;       // kNcm; < 0: not compared
  } cases[] = {
      {1, 0.0f, 35.0f, 0.0f, 0.0f, 1.0, 1.0, -1.0},
      {2, 0.0f, 35.0f, 0.0f, 0.0f, 1.12, 1.0, -1.0},
      {3, 0.0f, 35.0f, 0.0f, 0.0f, 1.35, 1.0, -1.0},
      {4, -50.0f, 0.0f, 25.0f, 0.0f, 1.385, 0.5, -1.0},
      {4, 0.0f, 0.0f, 40.0f, 0.0f, 1.77, 0.0, -1.0},
      {1, 0.0f, 35.0f, 0.0f, 500.0f, 1.0, -1.0, 50000.0},
      {2, 0.0f, 35.0f, 0.0f, 500.0f, 1.0, -1.0, 50000.0},
      {4, -50.0f, 0.0f, 25.0f, 500.0f, 1.0, -1.0, 50000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("choice " + std::to_string(c.choice) + " M_Ki,k " + std::to_string(c.M_Ki_k));
    Nachweis_Record_12 r = With_Steel();
    r.loads.moment_choice = c.choice;
    r.loads.M_A_d = c.M_A;
    r.loads.M_m_d = c.M_m;
    r.loads.M_B_d = c.M_B;
    r.loads.M_Ki_k = c.M_Ki_k;
    ASSERT_EQ(Run(&r), 0) << errors;
    EXPECT_NEAR(+r.results.zeta, c.zeta, 1e-5);
    if (c.psi >= 0.0) {
      EXPECT_NEAR(+r.results.psi, c.psi, 1e-6);
    }
    if (c.M_Ki >= 0.0) {
      EXPECT_FLOAT_EQ(+r.results.M_Ki, static_cast<float>(c.M_Ki));
    }
    // the ideal moment of a coefficient: ζ N_Ki,z (sqrt(c*² + 0.25 z_p²) + 0.5 z_p)
    if (c.M_Ki < 0.0) {
      const double c_star = r.results.c_star / 10.0, z_p = r.results.z_p / 10.0;
      const double expected = c.zeta * r.results.N_Ki_z * (std::sqrt(c_star * c_star + 0.25 * z_p * z_p) + 0.5 * z_p);
      EXPECT_NEAR(r.results.M_Ki / expected, 1.0, 1e-5);
    }
  }

  // after Kindmann the given moment is not used
  Nachweis_Record_12 r = With_Steel();
  r.loads.M_Ki_k = 500.0f;
  ASSERT_EQ(Run(&r), 0) << errors;
  EXPECT_GT(std::fabs(r.results.M_Ki - 50000.0f), 100.0f);
  Nachweis_Record_12 computed = With_Steel();
  ASSERT_EQ(Run(&computed), 0) << errors;
  EXPECT_FLOAT_EQ(+r.results.M_Ki, +computed.results.M_Ki);
}

// The moment diagram sets k_θ: only a span moment with the parabola gives kind 0 (k_θ 4.0),
// the triangle kind 3 (2.8), one end moment with a linear diagram kind 4 (1.6).
TEST_F(Lateral_Buckling_Restraint_Check, MomentDiagramKindSetsKTheta) {
  const struct {
    int choice;
    float M_A, M_m, M_B;
    float k_theta, k_m;
  } cases[] = {
      {2, 0.0f, 35.0f, 0.0f, 4.0f, 0.06f},  {3, 0.0f, 35.0f, 0.0f, 2.8f, 0.042f},
      {0, -50.0f, 35.0f, -50.0f, 3.5f, 0.05f}, {4, -50.0f, 25.0f, 0.0f, 1.6f, 0.024f},
      {4, -50.0f, 10.0f, 0.0f, 1.0f, 0.019f},  {0, -50.0f, 10.0f, 0.0f, 3.5f, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + " " + std::to_string(c.M_m));
    Nachweis_Record_12 r = With_Steel();
    r.loads.moment_choice = c.choice;
    r.loads.M_A_d = c.M_A;
    r.loads.M_m_d = c.M_m;
    r.loads.M_B_d = c.M_B;
    ASSERT_EQ(Run(&r), 0) << errors;
    EXPECT_FLOAT_EQ(+r.results.k_theta, c.k_theta);
    EXPECT_FLOAT_EQ(+r.results.k_m, c.k_m);
  }
}

// Sheeting values from the sheet table, and a sheet the table does not know.
TEST_F(Lateral_Buckling_Restraint_Check, SheetTableGivesTheSheetingValues) {
  Nachweis_Record_12 r = With_Steel();
  r.geometry.values_source = 1;
  ASSERT_EQ(Run(&r), 0) << errors;
  EXPECT_FLOAT_EQ(+r.results.K1, 0.229f);
  EXPECT_FLOAT_EQ(+r.results.K2, 18.0f);
  EXPECT_FLOAT_EQ(+r.results.I_eff, 91.0f);

  for (const char* type : {"E35", "E86"}) {
    Nachweis_Record_12 unknown = With_Steel();
    unknown.geometry.values_source = 1;
    snprintf(unknown.geometry.sheet_type, sizeof unknown.geometry.sheet_type, "%s", type);
    EXPECT_EQ(Run(&unknown), 1);
    EXPECT_TRUE(Has(errors, "  Trapezblech nicht bekannt !\n")) << errors;
  }
}

// A shear field stiff enough binds the axis of rotation: k_θ from the second row, the torsion
// constant of the shear field counts and the fasteners carry the shear force.
TEST_F(Lateral_Buckling_Restraint_Check, StiffShearFieldBindsTheAxis) {
  Nachweis_Record_12 r = With_Steel();
  r.geometry.shear_field = 1;
  r.geometry.fastening_factor = 1.0f;
  r.geometry.K1 = 0.229f;
  r.geometry.K2 = 18.0f;
  ASSERT_EQ(Run(&r), 0) << errors;
  const Results_Part_12& out = r.results;
  // vorh S = 100 a_s f_e / (K1 + 100 K2 / l_s)
  EXPECT_NEAR(+out.vorh_S, 100.0 * 375.0 * 1.0 / (0.229 + 100.0 * 18.0 / 1500.0), 0.5);
  EXPECT_GT(+out.vorh_S, +out.erf_S);
  EXPECT_EQ(+out.axis_bound, 1);
  EXPECT_FLOAT_EQ(+out.k_theta, 0.23f);
  EXPECT_GT(+out.I_T_S, 0.0f);
  EXPECT_NEAR(+out.F_Q, 100.0 * out.erf_S / (750.0 * 375.0), 1e-3);

  // every second rib: the same sheet no longer binds it; a factor below 0.1 counts as 0.2
  r.geometry.fastening_factor = 0.05f;
  ASSERT_EQ(Run(&r), 0) << errors;
  EXPECT_NEAR(+r.results.vorh_S, 100.0 * 375.0 * 0.2 / (0.229 + 100.0 * 18.0 / 1500.0), 0.5);
  EXPECT_EQ(+r.results.axis_bound, 0);
}

// A welded flange thicker than 40 mm takes the reduced yield strength; 40 mm does not.
TEST_F(Lateral_Buckling_Restraint_Check, ThickPlatesTakeTheReducedYieldStrength) {
  for (const auto& [t1, f_y] : {std::pair{40.0f, 24.0}, std::pair{42.0f, 21.5}}) {
    Nachweis_Record_12 r = With_Steel();
    Welded(&r, 300.0f, t1);
    ASSERT_EQ(Run(&r), 0) << errors;
    EXPECT_NEAR(r.results.N_pl_k / r.results.A, f_y, 1e-4) << t1;
  }
}

TEST_F(Lateral_Buckling_Restraint_Check, CrossBeamsGiveSingleSpringsWithoutShearField) {
  Nachweis_Record_12 r = With_Steel();
  r.geometry.restraint_kind = 2;
  ASSERT_EQ(Run(&r), 0) << errors;
  const Results_Part_12& out = r.results;
  EXPECT_EQ(+out.sketch_code, 212);
  EXPECT_EQ(+out.cross_beams, 1);
  EXPECT_FLOAT_EQ(+out.c_thetaA, 0.0f);
  EXPECT_FLOAT_EQ(+out.vorh_S, 0.0f);
  EXPECT_FLOAT_EQ(+out.erf_S, 0.0f);
  EXPECT_FLOAT_EQ(+out.F_z, 0.0f);
  EXPECT_FLOAT_EQ(+out.m_T, 0.0f);
  EXPECT_NEAR(+out.vorh_c, out.C_cross * 100.0 / 260.0, 1e-4);
  EXPECT_NEAR(1.0 / out.C_cross, 1.0 / out.c_thetaM + 1.0 / out.c_thetaP, 1e-6);
  // the end plate: h³ / (a_o³ + a_u³) on the profile deformation
  EXPECT_NEAR(out.c_thetaP / out.C_thetaP0, std::pow(22.0, 3) / (std::pow(9.0, 3) + std::pow(37.0, 3)), 1e-4);
  EXPECT_FLOAT_EQ(+out.fastening_x10, 0.5f * out.h_s);

  r.geometry.restraint_kind = 3;  // bracing on top: checked like cross beams
  ASSERT_EQ(Run(&r), 0) << errors;
  EXPECT_EQ(+r.results.sketch_code, 112);
  EXPECT_EQ(+r.results.cross_beams, 1);
}

// Every refusal writes its line and stops the check; the sketch code is stored all the same.
TEST_F(Lateral_Buckling_Restraint_Check, RefusalsWriteTheirLines) {
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_12*);
    const char* line;
  } const cases[] = {
      {"empty material", [](Nachweis_Record_12* r) { r->material = kDefault_Nachweis_Record_12.material; },
       " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"},
      {"gamma_M zero", [](Nachweis_Record_12* r) { r->loads.gamma_M = 0.0f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"gamma_M negative", [](Nachweis_Record_12* r) { r->loads.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"no load",
       [](Nachweis_Record_12* r) { r->loads.M_A_d = r->loads.M_m_d = r->loads.M_B_d = 0.0f; },
       " Belastung = 0\n"},
      {"no length", [](Nachweis_Record_12* r) { r->geometry.L = 0.0f; }, " L\x84nge L = 0\n"},
      {"welded t1", [](Nachweis_Record_12* r) { Welded(r, 200.0f, 0.0f); }, " Dicke  t1 <= 0\n"},
      {"welded b3",
       [](Nachweis_Record_12* r) {
         Welded(r, 200.0f, 10.0f);
         r->geometry.b3 = -1.0f;
       },
       " Breite b3 <= 0\n"},
      {"unknown profile", [](Nachweis_Record_12* r) { Pad_Name_16(r->geometry.Profile_Name, "IPE999"); },
       " Profil nicht bekannt\n"},
      {"channel", [](Nachweis_Record_12* r) { Pad_Name_16(r->geometry.Profile_Name, "U200"); },
       " Profil nicht zugelassen\n"},
      {"beyond plastic", [](Nachweis_Record_12* r) { r->loads.M_m_d = 70.0f; },
       " Moment kann vom Querschnitt\n im plastischen Zustand nicht aufgenommen werden !\n"},
      {"no sheeting length", [](Nachweis_Record_12* r) { r->geometry.total_length = 0.0f; },
       " Gesamtl\x84nge des Trapezblechs <= 0\n"},
      {"cross-beam profile",
       [](Nachweis_Record_12* r) {
         r->geometry.restraint_kind = 2;
         Pad_Name_16(r->geometry.cross_beam_name, "XYZ");
       },
       "  Quertr\x84gerprofil nicht bekannt\n"},
      {"cross-beam spacing",
       [](Nachweis_Record_12* r) {
         r->geometry.restraint_kind = 2;
         r->geometry.c = 0.0f;
       },
       " St\x81tzweite a oder Einflu\xE1" "breite c der Quertr\x84ger <= 0\n"},
      {"cross-beam span",
       [](Nachweis_Record_12* r) {
         r->geometry.restraint_kind = 3;
         r->geometry.a = -4000.0f;
       },
       " St\x81tzweite a oder Einflu\xE1" "breite c der Quertr\x84ger <= 0\n"},
      {"negative M_Ki,k",
       [](Nachweis_Record_12* r) {
         r->loads.moment_choice = 2;
         r->loads.M_Ki_k = -500.0f;
       },
       " Ideales Biegedrillknickmoment MKi <= 0; Eingaben pr\x81" "fen!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_12 r = With_Steel();
    c.change(&r);
    EXPECT_EQ(Run(&r), 1);
    EXPECT_TRUE(Has(errors, c.line)) << errors;
    EXPECT_EQ(+r.results.sketch_code, r.geometry.restraint_kind == 1 ? 12 : r.geometry.restraint_kind == 2 ? 212 : 112);
  }

  // the tests of the input are all made before the check stops
  Nachweis_Record_12 r = With_Steel();
  r.loads.gamma_M = 0.0f;
  r.geometry.L = 0.0f;
  EXPECT_EQ(Run(&r), 1);
  EXPECT_TRUE(Has(errors, "gaM Stahl <= 0\n L\x84nge L = 0\n")) << errors;
}

// A lateral-torsional buckling ratio above 1 is a note, not a refusal.
TEST_F(Lateral_Buckling_Restraint_Check, ExceededBucklingRatioIsANote) {
  Nachweis_Record_12 r = With_Steel();
  r.geometry.c_thetaA_k = 0.1f;
  r.geometry.L = 12000.0f;
  r.loads.M_m_d = 60.0f;
  ASSERT_EQ(Run(&r), 0) << errors;
  EXPECT_GT(+r.results.r_M, 1.0f);
  EXPECT_TRUE(Has(errors, " Biegedrillknicken  mit IT* > 1\n")) << errors;
}

// Torsional load with a forced axis: a weak restraint adds its full term 100 c L²/π², a strong
// one on a long member only its minimum 2 sqrt(100 c E (I_ω + a² I_z)).
TEST_F(Lateral_Buckling_Restraint_Check, TorsionalLoadWithForcedAxis) {
  const double L = 800.0, E = 21000.0, G = 8100.0, I_z = 205.0, I_T = 9.07, I_w = 22670.0;
  const double a = 11.0, i_p2 = 90.0, pi2 = M_PI * M_PI;
  const double r2 = a * a + i_p2, warping = E * (I_w + a * a * I_z);
  const struct {
    double c;
    double expected;
  } cases[] = {
      {0.0, (G * I_T + pi2 * warping / (L * L)) / r2},
      {0.001, (G * I_T + pi2 * warping / (L * L) + 100.0 * 0.001 * L * L / pi2) / r2},
      {0.5, (G * I_T + 2.0 * std::sqrt(100.0 * 0.5 * warping)) / r2},
  };
  for (const auto& c : cases) {
    double N = 0.0;
    Calc_Nki_Theta_Drehbettung(L, E, G, I_z, 33.4, a, I_T, I_w, i_p2, c.c, &N);
    EXPECT_NEAR(N, c.expected, 1e-9 * c.expected) << c.c;
  }
}

}  // namespace
