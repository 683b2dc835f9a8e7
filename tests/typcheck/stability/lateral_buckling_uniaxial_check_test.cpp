// Design check of lateral-torsional buckling with uniaxial bending: the closed-form welded I, the
// moment shapes and their ideal moments, the sway member, the flange ratio of k_y, the input
// errors that stop the check, the capacity reasons and hollow sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"

namespace {

class Lateral_Buckling_Uniaxial_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("lateral_buckling_uniaxial_check", 5, "1", "Riegel"); }
};

// S235 with the standard curves, as the steel-grade sheet leaves it.
void Set_S235(Nachweis_Record_8* r) {
  r->material.mode = 1;
  r->material.curve_mode = 1;
  r->material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r->material.entry1 = r->material.main;
}

// Moments of first and second order alike, kNm; axial forces kN.
void Set_Moments(Nachweis_Record_8* r, float N, float M_1, float M_Q, float M_2, int choice) {
  Set_Loads_8(&r->loads, N, 0, M_1, 0, M_Q, 0, M_2, N, M_1, M_2, M_Q, 0, 0, 1.1f, choice, 0, 0);
}

// The welded I of flanges 200 x 10 and web 300 x 6 mm, 6 m, fork supports, exponent 2.0, a
// constant moment of 80 kNm of both orders and no axial force.
Nachweis_Record_8 Welded_I() {
  Nachweis_Record_8 r = kDefault_Nachweis_Record_8;
  Set_Geometry_8(&r.geometry, "", 1, 2.0f, 6000.0f, 1, 1, 1, 0, 0, 200, 10, 200, 10, 300, 6);
  Set_S235(&r);
  Set_Moments(&r, 0, 80, 80, 80, 0);
  return r;
}

// Runs the check with an error file and returns its lines.
std::string Errors_Of(Nachweis_Record_8* r, int* status) {
  FILE* err = tmpfile();
  *status = Nachweis_8(r, err, nullptr);
  std::string text = Contents(err);
  fclose(err);
  return text;
}

// The check with the message boxes on screen; returns the screen.
std::string Screen_Of(Nachweis_Record_8* r, int* status) {
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  *status = Nachweis_8(r, nullptr, nullptr);
  std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  return screen;
}

TEST_F(Lateral_Buckling_Uniaxial_Check, WeldedIAgainstTheClosedForm) {
  Nachweis_Record_8 r = Welded_I();
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  ASSERT_EQ(status, 0);
  const Results_Part_8& o = r.results;
  const double gamma_M = 1.1;
  EXPECT_NEAR(o.c, 200.8, 0.05);
  EXPECT_NEAR(o.N_Ki_z, 767.95, 0.01);
  EXPECT_NEAR(0.01 * o.M_Ki / gamma_M, 140.19, 0.01);
  EXPECT_NEAR(0.01 * o.M_pl_d, 164.73, 0.01);
  EXPECT_NEAR(o.alpha_pl, 1.102, 0.0005);
  EXPECT_NEAR(o.lambda_bar_M * o.lambda_bar_M, 1.175, 0.0005);
  EXPECT_NEAR(o.k_n, 0.80, 1e-6);
  EXPECT_NEAR(o.k_n_n, 1.60, 1e-6);
  EXPECT_NEAR(o.kappa_M, 0.595, 0.0005);
  EXPECT_NEAR(o.u_314, 0.534, 0.0005);
  EXPECT_NEAR(o.u_320, 0.816, 0.0005);
  EXPECT_NEAR(o.max_utilisation, 0.816, 0.0005);
  EXPECT_EQ(+o.capacity_reason, 0);
  EXPECT_EQ(+o.run_flag, 1);
  EXPECT_FLOAT_EQ(+o.zeta_0, -1.0f);
}

// The moment shape of the second-order moments decides ζ and the ideal moment; a given M_Ki,k
// overrides every choice. Ratios against the ideal moment of a constant moment (ζ = 1).
TEST_F(Lateral_Buckling_Uniaxial_Check, MomentShapesAndTheirIdealMoments) {
  Nachweis_Record_8 reference = Welded_I();
  int status = -1;
  Errors_Of(&reference, &status);
  const double M_Ki_0 = reference.results.M_Ki;
  struct Case {
    const char* what;
    float M_1, M_Q, M_2, M_Ki_k;
    int choice;
    double zeta, ratio;  // stored ζ and M_Ki / M_Ki_0; ratio < 0: not compared
    bool tabulated;
  } const cases[] = {
      {"uniform load, choice 4: case B", 0, 50, 0, 0, 4, 1.12, 1.12, false},
      {"no transverse load within 5 %, choice 4: case A", 80, 80.1f, 80, 0, 4, 1.0, 1.0, false},
      {"fixed ends, choice 4: case C, tabulated", -50, 30, -50, 0, 4, -1, -1, true},
      {"opposite ends, choice 1: M_Ki of the parabola", 40, 10, -20, 0, 1, 1.77 + 0.77 * 0.5, 1.12, false},
      {"opposite ends, choice 4: case B", 40, 10, -20, 0, 4, -1, -1, false},
      {"given M_Ki,k, choice 0", 80, 80, 80, 500, 0, 1.0, 50000.0 / M_Ki_0, false},
      {"given M_Ki,k, choice 4 case C", -50, 30, -50, 500, 4, -1, 50000.0 / M_Ki_0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_8 r = Welded_I();
    Set_Loads_8(&r.loads, 0, 0, c.M_1, 0, c.M_Q, 0, c.M_2, 0, c.M_1, c.M_2, c.M_Q, c.M_Ki_k, 0, 1.1f, c.choice, 0, 0);
    const std::string errors = Errors_Of(&r, &status);
    ASSERT_EQ(status, 0) << errors;
    const Results_Part_8& o = r.results;
    if (c.zeta > 0) {
      EXPECT_NEAR(o.zeta, c.zeta, 0.0005);
    }
    if (c.ratio > 0) {
      EXPECT_NEAR(o.M_Ki / M_Ki_0, c.ratio, 0.0005);
    }
    EXPECT_EQ(+o.zeta_0 > 0.0f, c.tabulated) << o.zeta_0;
    if (c.tabulated && c.M_Ki_k == 0) {
      EXPECT_NEAR(o.zeta, o.M_Ki / M_Ki_0, 0.0005);
    }
  }
}

// β_y = 2.0 (a cantilever, possible only from a file) makes s_ky = 2 L: β_m is raised to 1.0.
TEST_F(Lateral_Buckling_Uniaxial_Check, SwayMemberRaisesBetaM) {
  for (float beta_y : {1.0f, 2.0f}) {
    SCOPED_TRACE(beta_y);
    Nachweis_Record_8 r = Welded_I();
    r.geometry.beta_y = beta_y;
    Set_Moments(&r, 500, 80, 40, 0, 3);  // end moments only, ψ = 0: β_m = max(0.66, 1 - 1/η)
    int status = -1;
    Errors_Of(&r, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(+r.results.sway_flag, beta_y > 1.5f ? 1 : 0);
    if (beta_y > 1.5f) {
      EXPECT_FLOAT_EQ(+r.results.beta_m, 1.0f);
    } else {
      EXPECT_LT(+r.results.beta_m, 0.95f);
    }
    EXPECT_NEAR(r.results.s_ky, 6000.0 * beta_y, 0.01);
  }
}

// A welded I with practically one flange (ratio 6) has k_y = 1.0 whatever the axial force; a
// ratio of 3 has its k_y below 1.
TEST_F(Lateral_Buckling_Uniaxial_Check, OneFlangedSectionKeepsKyOne) {
  for (float b2 : {50.0f, 100.0f}) {
    SCOPED_TRACE(b2);
    Nachweis_Record_8 r = Welded_I();
    Set_Geometry_8(&r.geometry, "", 1, 1.5f, 4000.0f, 1, 1, 1, 0, 0, 300, 10, b2, 10, 300, 6);
    Set_Moments(&r, 300, 0, 40, 0, 2);
    int status = -1;
    const std::string errors = Errors_Of(&r, &status);
    ASSERT_EQ(status, 0) << errors;
    if (b2 < 60.0f) EXPECT_FLOAT_EQ(+r.results.k_y, 1.0f);
    else EXPECT_LT(+r.results.k_y, 0.99f);
  }
}

// Every input that would divide by zero or give a meaningless result stops with its line.
TEST_F(Lateral_Buckling_Uniaxial_Check, InputErrorsStopTheCheck) {
  const struct {
    const char* what;
    void (*change)(Nachweis_Record_8*);
    const char* line;
  } cases[] = {
      {"default material", [](Nachweis_Record_8* r) { r->material = kDefault_Nachweis_Record_8.material; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n E-Modul oder Schubmodul <= 0; Stahlsorte wählen!\n"},
      {"gamma 0", [](Nachweis_Record_8* r) { r->loads.gamma_M = 0.0f; }, " Materialsicherheitsbeiwert gaM Stahl = 0\n"},
      {"negative gamma", [](Nachweis_Record_8* r) { r->loads.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert gaM Stahl = 0\n"},
      {"tension and no length",
       [](Nachweis_Record_8* r) {
         r->loads.N_d = -5.0f;
         r->geometry.L = 0.0f;
       },
       " Normalkraft < 0\n Zugkraefte nicht erlaubt !\n Laenge L = 0\n"},
      {"no load", [](Nachweis_Record_8* r) { Set_Loads_8(&r->loads, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 0, 0, 1.1f, 0, 0, 0); },
       " Belastung = 0\n"},
      {"plates", [](Nachweis_Record_8* r) { r->geometry.t3 = 0.0f; }, " Dicke  t3 <= 0\n"},
      {"unknown profile",
       [](Nachweis_Record_8* r) { Set_Geometry_8(&r->geometry, "XYZ123", 5, 2, 6000, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0); },
       " Profil nicht bekannt\n"},
      {"no buckling length", [](Nachweis_Record_8* r) { r->geometry.beta_z = 0.0f; },
       " Knicklängenbeiwert oder Wölbeinspannungsgrad <= 0\n"},
      {"no flexural-torsional slenderness",
       [](Nachweis_Record_8* r) {
         Set_Geometry_8(&r->geometry, "", 2, 1.5f, 2800, 1, 10, 0.5f, 0, 0, 200, 10, 0, 0, 300, 8);
         Set_Moments(r, 0, 10, 10, 10, 0);
       },
       " Biegedrillknicken: keine reelle Verzweigungslast;\n Lastangriff e und Knicklänge prüfen!\n"},
      {"no ideal moment", [](Nachweis_Record_8* r) { r->loads.z_p = std::numeric_limits<float>::quiet_NaN(); },
       " Ideales Biegedrillknickmoment Mki <= 0\n Schnittgrößen und Lastangriffspunkt zp prüfen!\n"},
  };
  for (const auto& c : cases) {
    Nachweis_Record_8 r = Welded_I();
    c.change(&r);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.line) << c.what;
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ(+r.results.run_flag, 1) << c.what;
  }
}

// Exceeded capacities show their boxes and keep the first reason; the check still runs.
TEST_F(Lateral_Buckling_Uniaxial_Check, CapacityReasonsAreKeptAndShown) {
  struct Case {
    const char* what;
    float N, M, V;
    int reason;
    const char* boxes[2];  // UTF-8 as on the screen
  } const cases[] = {
      {"axial force and moment", 1300, 200, 0, 1,
       {"Achtung, Normalkraft Nd kann nicht aufgenommen werden!", "Achtung, Biegemoment Md kann nicht aufgenommen werden!"}},
      {"moment", 0, 170, 0, 2, {"Achtung, Biegemoment Md kann nicht aufgenommen werden!", nullptr}},
      {"shear", 0, 10, 400, 3, {"Achtung, Querkraft Vd kann nicht aufgenommen werden!", nullptr}},
      {"shear and moment", 0, 150, 150, 4, {"Interaktionsbedingung Querkraft/Moment wird verletzt!", nullptr}},
      {"axial force and moment", 400, 130, 0, 5, {"Interaktionsbedingung Normalkraft/Querkraft/Moment", nullptr}},
      {"all three", 400, 110, 150, 6, {"Interaktionsbedingung Normalkraft/Querkraft/Moment", nullptr}},
      {"none", 100, 50, 50, 0, {nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_8 r = Welded_I();
    Set_Loads_8(&r.loads, c.N, c.V, 0, 0, c.M, c.V, 0, c.N, 0, 0, c.M, 0, 0, 1.1f, 1, 0, 0);
    int status = -1;
    const std::string screen = Screen_Of(&r, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(+r.results.capacity_reason, c.reason);
    for (const char* box : c.boxes) {
      if (box != nullptr) {
        EXPECT_NE(screen.find(box), std::string::npos) << screen;
      }
    }
    if (c.reason == 0) {
      EXPECT_EQ(screen.find("Achtung"), std::string::npos) << screen;
    }
  }
}

// Hollow sections are checked for flexural buckling about z with the first-order force; the
// lateral-torsional values keep what the run before left.
TEST_F(Lateral_Buckling_Uniaxial_Check, HollowSectionsBuckleAboutZ) {
  Nachweis_Record_8 r = Welded_I();
  Set_Geometry_8(&r.geometry, "", 7, 2, 6000, 1, 1, 1, 0, 0, 200, 10, 100, 0, 0, 0);
  Set_Moments(&r, 200, 0, 40, 0, 1);
  r.results.u_320 = 7.0f;
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  EXPECT_EQ(status, 0);
  const Results_Part_8& o = r.results;
  EXPECT_GT(+o.n_Kz, 0.0f);
  EXPECT_NEAR(o.max_utilisation, std::max(+o.n_Kz, +o.u_314), 1e-6);
  EXPECT_FLOAT_EQ(+o.u_320, 7.0f);
  // both walls carry the shear: V_pl,d = 2 τ_R,d h_F t
  EXPECT_NEAR(o.V_pl_d, 2.0 * 24.0 / 1.1 / std::sqrt(3.0) * 19.0 * 1.0, 0.01);

  Set_Geometry_8(&r.geometry, "", 7, 2, 20000, 1, 1, 1, 0, 0, 200, 10, 100, 0, 0, 0);
  EXPECT_NE(Errors_Of(&r, &status).find("Biegeknicken senkrecht zur z-Achse >1"), std::string::npos);
  EXPECT_EQ(status, 0);
}

}  // namespace
