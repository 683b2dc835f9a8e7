// Design check of the unstiffened plate-buckling panel: the worked example, the buckling-factor
// branches of the three edge supports, the governing edge stresses, the column-like behaviour,
// the input that stops the check and the trace switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/frame/frame_context.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/plate_buckling_panel.h"

namespace {

class Plate_Buckling_Panel_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("plate_buckling_panel_check", 5, "1", "Steg"); }
};

// S235 as the steel-grade sheet leaves it (mode 0: explicit values in entry1).
void Set_S235(Nachweis_Record_11* r) {
  r->material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r->material.entry1 = r->material.main;
}

// The default panel with S235, κ_K 1.0 and all edges supported.
Nachweis_Record_11 Example() {
  Nachweis_Record_11 r = kDefault_Nachweis_Record_11;
  Set_S235(&r);
  r.geometry.kappa_K = 1.0f;
  r.geometry.edge_support = kSupportAllEdges;
  return r;
}

// Runs the check with an error file and returns its lines.
std::string Errors_Of(Nachweis_Record_11* r, int* status) {
  FILE* err = tmpfile();
  *status = Nachweis_11(r, err, nullptr);
  std::string text = Contents(err);
  fclose(err);
  return text;
}

TEST_F(Plate_Buckling_Panel_Check, WorkedExampleOfTheDefaultPanel) {
  Nachweis_Record_11 r = Example();
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  ASSERT_EQ(status, 0);
  const Results_Part_11& o = r.results;
  EXPECT_NEAR(o.sigma_x, 15.8, 1e-4);
  EXPECT_NEAR(o.tau, 1.6, 1e-6);
  EXPECT_NEAR(o.psi, -1.0, 1e-6);
  EXPECT_NEAR(o.sigma_1, 15.8, 1e-4);
  EXPECT_NEAR(o.sigma_2, -15.8, 1e-4);
  EXPECT_NEAR(o.k_sigma, 23.9, 1e-4);
  EXPECT_NEAR(o.k_tau, 6.704, 5e-4);
  EXPECT_NEAR(o.sigma_e, 0.888, 5e-4);
  EXPECT_NEAR(o.sigma_xPi, 21.23, 5e-3);
  EXPECT_NEAR(o.lambda_P, 1.063, 5e-4);
  EXPECT_NEAR(o.kappa_x, 0.932, 5e-4);
  EXPECT_LT(+o.rho, 0.0f);
  EXPECT_NEAR(o.kappa, 0.932, 5e-4);
  EXPECT_NEAR(o.sigma_xP_R_d, 20.34, 5e-3);
  EXPECT_NEAR(o.fy_d, 24.0 / 1.1, 1e-4);
  EXPECT_NEAR(o.lambda_P_tau, 1.525, 5e-4);
  EXPECT_NEAR(o.kappa_tau, 0.551, 5e-4);
  EXPECT_NEAR(o.tau_P_R_d, 6.94, 5e-3);
  EXPECT_NEAR(o.r_sigma, 0.777, 5e-4);
  EXPECT_NEAR(o.r_tau, 0.231, 5e-4);
  EXPECT_NEAR(o.e1, 1.756, 5e-4);
  EXPECT_NEAR(o.e3, 1.283, 5e-4);
  EXPECT_NEAR(o.interaction, 0.794, 5e-4);
  EXPECT_FLOAT_EQ(+o.interaction, o.r_sigma_e1 + o.r_tau_e3);
  EXPECT_NEAR(o.max_utilisation, 0.794, 5e-4);
}

// k_σ and k_τ of every branch: the edge support, ψ >= 0 or below, α below and above 1 (and 2/3)
// and, for a three-sided support, whether the free edge carries the largest compression.
TEST_F(Plate_Buckling_Panel_Check, BucklingFactorsOfEveryBranch) {
  struct Case {
    const char* what;
    int support;
    float a;
    float o, u;  // upper and lower edge stress at both ends, kN/cm²
    double psi, k_sigma, k_tau;
  } const cases[] = {
      {"all edges, uniform compression, a/b > 1", 1, 2500, 10, 10, 1.0, 4.0, 6.7042},
      {"all edges, psi 0", 1, 2500, 0, 10, 0.0, 7.6364, 6.7042},
      {"all edges, psi -0.5", 1, 2500, -5, 10, -0.5, 13.2682, 6.7042},
      {"all edges, psi -2: 5.98 (1 - psi)^2", 1, 2500, -20, 10, -2.0, 53.82, 6.7042},
      {"all edges, uniform compression, a/b < 1", 1, 1000, 10, 10, 1.0, 4.6007, 15.3827},
      {"all edges, pure bending, a/b < 2/3", 1, 800, -10, 10, -1.0, 24.6804, 21.7855},
      {"upper edge free, lower edge compressed", 2, 2500, -15.8f, 15.8f, -1.0, 23.8, 2.0242},
      {"upper edge free, upper edge compressed", 2, 2500, 15.8f, -15.8f, -1.0, 0.85, 2.0242},
      {"lower edge free, lower edge compressed", 3, 2500, -15.8f, 15.8f, -1.0, 0.85, 2.0242},
      {"lower edge free, upper edge compressed", 3, 2500, 15.8f, -15.8f, -1.0, 23.8, 2.0242},
      {"upper edge free, supported edge compressed, psi 0.5", 2, 2500, 5, 10, 0.5, 0.6881, 2.0242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_11 r = Example();
    r.geometry.edge_support = c.support;
    r.geometry.a = c.a;
    Set_Loads_11(&r.loads, 1.1f, c.o, c.u, c.o, c.u, 0.0f);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), "");
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(r.results.psi, c.psi, 1e-5);
    EXPECT_NEAR(r.results.k_sigma, c.k_sigma, 5e-4);
    EXPECT_NEAR(r.results.k_tau, c.k_tau, 5e-4);
  }
}

// The governing section: the moment at b/2 from the more stressed end, or the mean; ψ of its
// edge stresses; no edge stress at all, and a panel wholly in tension, which is still verified.
TEST_F(Plate_Buckling_Panel_Check, GoverningEdgeStresses) {
  struct Case {
    const char* what;
    float o_l, u_l, o_r, u_r, tau;
    double sigma_1, sigma_2, sigma_x, psi, max_utilisation;
  } const cases[] = {
      // M_l = 20 W, M_r = 0: 20 (1 - b / 2a) = 14.16 exceeds the mean 10
      {"bending at the left end only", -20, 20, 0, 0, 0, 14.16, -14.16, 14.16, -1.0, 0.6961},
      {"the same at the right end", 0, 0, -20, 20, 0, 14.16, -14.16, 14.16, -1.0, 0.6961},
      // shear alone: e1 = e3 = 1 and the utilisation is r_tau
      {"shear only", 0, 0, 0, 0, 1.6f, 0.0, 0.0, 0.0, 1.0, 0.2307},
      {"wholly in tension", -10, -5, -10, -5, 0, -5.0, -10.0, 5.0, 2.0, 1.0371},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_11 r = Example();
    Set_Loads_11(&r.loads, 1.1f, c.o_l, c.u_l, c.o_r, c.u_r, c.tau);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), "");
    ASSERT_EQ(status, 0);
    const Results_Part_11& o = r.results;
    EXPECT_NEAR(o.sigma_1, c.sigma_1, 5e-4);
    EXPECT_NEAR(o.sigma_2, c.sigma_2, 5e-4);
    EXPECT_NEAR(o.sigma_x, c.sigma_x, 5e-4);
    EXPECT_NEAR(o.psi, c.psi, 1e-5);
    EXPECT_NEAR(o.max_utilisation, c.max_utilisation, 5e-4);
    if (c.tau != 0.0f) {
      EXPECT_FLOAT_EQ(+o.e1, 1.0f);
      EXPECT_FLOAT_EQ(+o.e3, 1.0f);
      EXPECT_FLOAT_EQ(+o.max_utilisation, o.r_tau);
    }
  }
}

// Column-like behaviour: below ρ = 0 the user's κ_K reduces κ_x (and must be given), between 0
// and 1 κ is interpolated towards κ_K of curve b, above 1 it is that κ_K.
TEST_F(Plate_Buckling_Panel_Check, ColumnLikeBehaviourAndTheUsersFactor) {
  struct Case {
    const char* what;
    int support;
    float a, stress, kappa_user;
    double rho, kappa;
  } const cases[] = {
      {"plate-like, kappa_K 1", 1, 2500, 10, 1.0f, -2.5761, 0.3522},
      {"plate-like, kappa_K 0.8", 1, 2500, 10, 0.8f, -2.5761, 0.8 * 0.3522},
      {"0 < rho < 1 needs no user's factor", 1, 438, 10, 0.0f, 0.8784, 0.4198},
      {"rho above 1: kappa of curve b", 3, 1460, 1, 0.0f, 1.19, 0.0153},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_11 r = Example();
    r.geometry.edge_support = c.support;
    r.geometry.a = c.a;
    r.geometry.kappa_K = c.kappa_user;
    Set_Loads_11(&r.loads, 1.1f, c.stress, c.stress, c.stress, c.stress, 0.0f);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), "");
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(r.results.rho, c.rho, 5e-4);
    EXPECT_NEAR(r.results.kappa, c.kappa, 5e-4);
  }
}

// The yield strength by the plate thickness: exactly 40 mm keeps f_y,k for t <= 40 mm.
TEST_F(Plate_Buckling_Panel_Check, ThickPlatesTakeTheReducedStrength) {
  const struct {
    float t;
    double fy_d;
  } cases[] = {{40.0f, 24.0 / 1.1}, {40.1f, 21.5 / 1.1}};
  for (const auto& c : cases) {
    Nachweis_Record_11 r = Example();
    r.geometry.t = c.t;
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), "") << c.t;
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r.results.fy_d, c.fy_d, 1e-4) << c.t;
  }
}

// Moduli that give no sensible Poisson's ratio: the box, then ν = 0.2.
TEST_F(Plate_Buckling_Panel_Check, ImplausibleModuliShowTheBoxAndTakeNuPointTwo) {
  Nachweis_Record_11 r = Example();
  r.material.entry1.G = 50000.0f;  // ν = 1.1
  unsetenv("ZORBWIN_QUIET");
  testing::internal::CaptureStdout();
  int status = -1;
  const std::string errors = Errors_Of(&r, &status);
  const std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(status, 0);
  EXPECT_NE(screen.find("mechanisch nicht sinnvollen Wert"), std::string::npos) << screen;
  EXPECT_NEAR(r.results.sigma_e, 0.844, 5e-4);  // π² E / (12 · 0.96) · (t/b)²
  EXPECT_NEAR(r.results.max_utilisation, 0.8338, 5e-4);
}

// A panel wholly in tension whose ratio psi reaches 5 leaves the plate reduction factor without
// a positive value: the check stops with its reason instead of printing a vanishing limit stress.
TEST_F(Plate_Buckling_Panel_Check, TensionRatioOfFiveStopsTheCheck) {
  for (float far_edge : {-25.0f, -40.0f}) {  // psi 5 and 8
    SCOPED_TRACE(far_edge);
    Nachweis_Record_11 r = Example();
    Set_Loads_11(&r.loads, 1.1f, -5.0f, far_edge, -5.0f, far_edge, 1.0f);
    int status = -1;
    EXPECT_NE(Errors_Of(&r, &status).find("psi >= 5"), std::string::npos);
    EXPECT_EQ(status, 1);
  }
}

// Every refused input writes its line and stops the check with 1; the results stay as they
// were, but for the maximum utilisation, which is reset.
TEST_F(Plate_Buckling_Panel_Check, RefusedInputStopsTheCheck) {
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_11*);
    const char* lines;
  } const cases[] = {
      {"no length and no thickness",
       [](Nachweis_Record_11* r) {
         r->geometry.a = 0.0f;
         r->geometry.t = -10.0f;
       },
       " Beulfeldl\x84nge a <= 0\n Beulfelddicke t <= 0\n"},
      {"no width", [](Nachweis_Record_11* r) { r->geometry.b = 0.0f; }, " Beulfeldbreite b <= 0\n"},
      {"no load", [](Nachweis_Record_11* r) { Set_Loads_11(&r->loads, 1.1f, 0, 0, 0, 0, 0); },
       " Belastung = 0\n"},
      {"gamma_M zero", [](Nachweis_Record_11* r) { r->loads.gamma_M = 0.0f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"gamma_M negative", [](Nachweis_Record_11* r) { r->loads.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"edge support 4", [](Nachweis_Record_11* r) { r->geometry.edge_support = 4; },
       " Randlagerung nicht gew\x84hlt; Lagerung des Beulfelds angeben!\n"},
      {"edge support -1", [](Nachweis_Record_11* r) { r->geometry.edge_support = -1; },
       " Randlagerung nicht gew\x84hlt; Lagerung des Beulfelds angeben!\n"},
      {"no G", [](Nachweis_Record_11* r) { r->material.entry1.G = 0.0f; },
       " E-Modul oder Schubmodul <= 0; Stahlsorte w\x84hlen!\n"},
      {"thick plate without its strength",
       [](Nachweis_Record_11* r) {
         r->geometry.t = 45.0f;
         r->material.entry1.fy_thick = 0.0f;
       },
       " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"},
      // the defaults: no support chosen, no steel (E = G = 0 would make ν not a number)
      {"default record",
       [](Nachweis_Record_11* r) {
         const Results_Part_11 results = r->results;
         *r = kDefault_Nachweis_Record_11;
         r->results = results;
       },
       " Randlagerung nicht gew\x84hlt; Lagerung des Beulfelds angeben!\n"
       " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"
       " E-Modul oder Schubmodul <= 0; Stahlsorte w\x84hlen!\n"},
      // plate-like behaviour (ρ <= 0) with the default κ_K 0 would give σ_xP,R,d = 0
      {"kappa_K 0 where it is needed", [](Nachweis_Record_11* r) { r->geometry.kappa_K = 0.0f; },
       " Abminderungsfaktor kappaK <= 0 (Knickeinflu\xE1 nach El. 503);\n"
       " ohne Knickeinflu\xE1 kappaK = 1 eingeben!\n"},
      {"kappa_K negative", [](Nachweis_Record_11* r) { r->geometry.kappa_K = -1.0f; },
       " Abminderungsfaktor kappaK <= 0 (Knickeinflu\xE1 nach El. 503);\n"
       " ohne Knickeinflu\xE1 kappaK = 1 eingeben!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_11 r = Example();
    r.results.k_sigma = 77.0f;  // from an earlier run
    r.results.max_utilisation = 0.5f;
    c.change(&r);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.lines);
    EXPECT_EQ(status, 1);
    const float k_sigma = r.results.k_sigma, max_utilisation = r.results.max_utilisation;
    EXPECT_EQ(k_sigma, 77.0f);
    EXPECT_EQ(max_utilisation, 0.0f);
  }
}

// The check switches the trace on, whatever it was, and writes no trace line.
TEST_F(Plate_Buckling_Panel_Check, SwitchesTheTraceOnAndWritesNoTrace) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "computed");
    Nachweis_Record_11 r = Example();
    if (refused) r.geometry.a = 0.0f;
    g_frame.trace = 0;
    FILE* trace = tmpfile();
    EXPECT_EQ(Nachweis_11(&r, nullptr, trace), refused ? 1 : 0);
    EXPECT_EQ(g_frame.trace, 1);
    EXPECT_EQ(Contents(trace), "");
    fclose(trace);
  }
}

}  // namespace
