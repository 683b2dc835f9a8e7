// Design check of lateral-torsional buckling with axial force: the closed-form welded I, the
// input errors that stop the check, over-utilised and hollow sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/steel_grades.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_axial.h"

namespace {

class Lateral_Buckling_Axial_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("lateral_buckling_axial_check", 5, "1", "Stütze"); }
};

// S235 with the standard curves, as the steel-grade sheet leaves it.
void Set_S235(Nachweis_Record_7* r) {
  r->material.mode = 1;
  r->material.curve_mode = 1;
  r->material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r->material.entry1 = r->material.main;
}

// The welded I of flanges 200 x 10 and web 300 x 6 mm, 4 m, pinned, N_d = 500 kN.
Nachweis_Record_7 Welded_I() {
  Nachweis_Record_7 r = kDefault_Nachweis_Record_7;
  Set_Geometry_7(&r, "", 1, 4000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 200.0f, 10.0f, 200.0f, 10.0f, 300.0f,
                 6.0f);
  Set_S235(&r);
  r.loads = {1.1f, 500.0f, 0.0f};
  return r;
}

// Runs the check with an error file and returns its lines.
std::string Errors_Of(Nachweis_Record_7* r, int* status) {
  FILE* err = tmpfile();
  *status = Nachweis_7(r, err, nullptr);
  std::string text = Contents(err);
  fclose(err);
  return text;
}

TEST_F(Lateral_Buckling_Axial_Check, WeldedIAgainstTheClosedForm) {
  Nachweis_Record_7 r = Welded_I();
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  ASSERT_EQ(status, 0);
  const Results_Part_7& o = r.results;
  const double gamma_M = 1.1;
  EXPECT_NEAR(o.N_pl_d, 1265.45, 0.01);
  EXPECT_NEAR(o.lambda_bar_Ky, 0.313, 0.0005);
  EXPECT_EQ(o.curve_y, 'b');
  EXPECT_NEAR(o.kappa_y, 0.959, 0.0005);
  EXPECT_NEAR(o.u_y, 0.412, 0.0005);
  EXPECT_NEAR(o.lambda_bar_Kz, 0.898, 0.0005);
  EXPECT_EQ(o.curve_z, 'c');
  EXPECT_NEAR(o.kappa_z, 0.601, 0.0005);
  EXPECT_NEAR(o.u_z, 0.657, 0.0005);
  EXPECT_NEAR(o.epsilon_z, 1.69, 0.005);
  // doubly symmetric, e = 0, s = β_0 L: λ_Vi = λ_Kz and the same utilisation
  EXPECT_NEAR(o.lambda_Vi, o.lambda_Kz, 0.01);
  EXPECT_NEAR(o.lambda_Vi, 83.4, 0.05);
  EXPECT_NEAR(o.u_T, 0.657, 0.0005);
  EXPECT_EQ(o.curve_T, 'c');
  EXPECT_NEAR(o.N_ki_z / gamma_M, 1570.8, 0.1);
  EXPECT_NEAR(o.N_ki_Vi / gamma_M, 1570.8, 0.1);
  EXPECT_NEAR(o.N_ki_theta / gamma_M, 2317.3, 0.1);
  EXPECT_EQ(Torsional_Buckling_Governs, 0);
  EXPECT_NEAR(o.max_utilisation, 0.657, 0.0005);
  EXPECT_NEAR(o.A, 58.0, 0.01);
  EXPECT_NEAR(o.h_F, 310.0, 0.01);
}

// Every input that would divide by zero or give a meaningless result stops with its line.
TEST_F(Lateral_Buckling_Axial_Check, InputErrorsStopTheCheck) {
  const struct {
    const char* what;
    void (*change)(Nachweis_Record_7*);
    const char* line;
  } cases[] = {
      {"default material", [](Nachweis_Record_7* r) { r->material = kDefault_Nachweis_Record_7.material; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n E-Modul oder Schubmodul <= 0; Stahlsorte wählen!\n"},
      {"no G", [](Nachweis_Record_7* r) { r->material.entry1.G = 0.0f; },
       " E-Modul oder Schubmodul <= 0; Stahlsorte wählen!\n"},
      {"negative gamma", [](Nachweis_Record_7* r) { r->loads.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert gaM Stahl = 0\n"},
      {"tension and no length",
       [](Nachweis_Record_7* r) {
         r->loads.N_d = -5.0f;
         r->geometry.L = 0.0f;
       },
       " Belastung <= 0\n Zugkraefte nicht erlaubt\n Länge L = 0\n"},
      {"unknown profile",
       [](Nachweis_Record_7* r) {
         r->geometry.Section_Type = 5;
         snprintf(r->geometry.Profile_Name, 17, "XYZ123");
       },
       " Profil nicht bekannt\n"},
      {"plastic resistance", [](Nachweis_Record_7* r) { r->loads.N_d = 1300.0f; },
       " Belastung kann vom Querschnitt\n im plastischen Zustand nicht aufgenommen werden !\n"
       " Querschnitt und Belastung (evtl. Dimensionen) kontrollieren !\n"},
  };
  for (const auto& c : cases) {
    Nachweis_Record_7 r = Welded_I();
    c.change(&r);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.line) << c.what;
    EXPECT_EQ(status, 1) << c.what;
  }
}

// A utilisation above 1 is reported with code 0 and is no failure; hollow sections skip the
// flexural-torsional check.
TEST_F(Lateral_Buckling_Axial_Check, OverUtilisedAndHollowSections) {
  Nachweis_Record_7 r = Welded_I();
  r.geometry.L = 8000.0f;
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status),
            " Biegeknicken senkrecht zur z-Achse >1\n Biegedrillknicken >1\n");
  EXPECT_EQ(status, 0);
  const float max_utilisation = r.results.max_utilisation;
  EXPECT_GT(max_utilisation, 1.0f);

  Set_Geometry_7(&r, "HE200B", 5, 4000.0f, 1.0f, 1.0f, 1.0f, 2, 0, 0, 0, 0, 0, 0, 0);
  r.loads.N_d = 500.0f;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  EXPECT_EQ(status, 0);
  const float s_ky = r.results.s_ky;
  EXPECT_NEAR(s_ky, 4000.0f / 3.0f, 0.01);  // L/(n_y + 1)

  Set_Geometry_7(&r, "", 6, 4000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 168.3f, 5.0f, 0, 0, 0, 0);
  r.results = {};
  r.loads.N_d = 200.0f;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(r.results.curve_y, 'a');
  const float u_T = r.results.u_T, N_ki_Vi = r.results.N_ki_Vi;
  EXPECT_EQ(u_T, 0.0f);
  EXPECT_EQ(N_ki_Vi, 0.0f);
}

}  // namespace
namespace {

// A welded T with a far eccentric force and a buckling length well beyond the warping length has
// no real flexural-torsional buckling load: the check stops with its reason instead of taking a
// slenderness that is not a number (which would pass every comparison and read "erfüllt").
TEST_F(Lateral_Buckling_Axial_Check, NoRealFlexuralTorsionalLoadStopsTheCheck) {
  struct Case {
    float beta_z, e_N;
    bool real;
  } const cases[] = {{1.0f, 0.0f, true}, {4.0f, 300.0f, false}, {10.0f, -150.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "beta_z " << c.beta_z << " e_N " << c.e_N);
    Nachweis_Record_7 r = kDefault_Nachweis_Record_7;
    Set_Geometry_7(&r, "", 2, 4000.0f, 1.0f, c.beta_z, 0.5f, 0, 0, 200.0f, 10.0f, 0.0f, 0.0f, 300.0f, 8.0f);
    Set_S235(&r);
    r.loads = {1.1f, 100.0f, c.e_N};
    int status = -1;
    const std::string errors = Errors_Of(&r, &status);
    EXPECT_EQ(status, c.real ? 0 : 1) << errors;
    EXPECT_EQ(errors.find("keine reelle Verzweigungslast") != std::string::npos, !c.real) << errors;
  }
}

}  // namespace
