// Design check of lateral-torsional buckling with biaxial bending: the ideal moment of the moment
// shape "allgemein" by its method, the coefficients of the moment shapes and the member exponent,
// the input errors that stop the check, the capacity lines that let it finish, hollow sections
// and the channel note.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/buckling.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"

namespace {

class Lateral_Buckling_Biaxial_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("lateral_buckling_biaxial_check", 5, "1", "Riegel"); }
};

// S235 with the standard curves, as the steel-grade sheet leaves it.
void Set_S235(Nachweis_Record_9* r) {
  r->material.mode = 1;
  r->material.curve_mode = 1;
  r->material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r->material.entry1 = r->material.main;
}

// The rolled HE400B, 5 m, pinned, n = 2.5, 100 kN, with the given second-order y moments (kNm)
// taken as the first-order ones too, and 5 kNm about z in the middle.
Nachweis_Record_9 Rolled_I(int shape_y, float M_1, float M_Q, float M_2) {
  Nachweis_Record_9 r = kDefault_Nachweis_Record_9;
  Set_S235(&r);
  Pad_Name_16(r.geometry.Profile_Name, "HE400B");
  Set_Loads_9(&r.loads, 100.0f, M_1, 0.0f, M_Q, 5.0f, M_2, 0.0f, 100.0f, M_1, M_2, M_Q, 0.0f, 0.0f,
              1.1f, shape_y, kMomentParabolic, 0.0f, 0.0f);
  return r;
}

// Runs the check with an error file and returns its lines.
std::string Errors_Of(Nachweis_Record_9* r, int* status, FILE* trace = nullptr) {
  FILE* err = tmpfile();
  *status = Nachweis_9(r, err, trace);
  std::string text = Contents(err);
  fclose(err);
  return text;
}

// Checks a record that must run through and returns its results.
Results_Part_9 Results_Of(Nachweis_Record_9 r) {
  int status = -1;
  const std::string errors = Errors_Of(&r, &status);
  EXPECT_EQ(status, 0) << errors;
  return r.results;
}

// The moment shape "allgemein": the method follows the second-order y moments. Its ideal moment
// is the constant-moment one times ζ_L (interpolated), the linear one (the ends alone), or the
// tabulated one with both coefficients.
TEST_F(Lateral_Buckling_Biaxial_Check, GeneralMomentShapeChoosesItsMethod) {
  struct Case {
    const char* what;
    float M_1, M_Q, M_2;
    int reference_shape;  // the shape whose ideal moment the method takes
    double zeta;          // ζ; 0: not checked here
    bool tabulated;
  } const cases[] = {
      {"one sign, off the mean", 50.0f, 80.0f, 50.0f, kMomentConstant, 1.042, false},
      {"one end zero", 100.0f, 150.0f, 0.0f, kMomentConstant, 1.372, false},
      {"end moments of opposite sign", 100.0f, 0.0f, -100.0f, kMomentConstant, 2.54, false},
      {"middle within 5 % of the mean", 100.0f, 101.0f, 102.0f, kMomentLinear, 0.0, false},
      {"mixed signs, ends of one sign", 100.0f, -20.0f, 50.0f, kMomentConstant, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Results_Part_9 general = Results_Of(Rolled_I(kMomentGeneral, c.M_1, c.M_Q, c.M_2));
    const Results_Part_9 reference = Results_Of(Rolled_I(c.reference_shape, c.M_1, c.M_Q, c.M_2));
    const float zeta = general.zeta, zeta_0 = general.zeta_0;
    if (c.zeta > 0.0) {
      EXPECT_NEAR(zeta, c.zeta, 0.0005);
    }
    if (!c.tabulated) {
      EXPECT_LT(zeta_0, 0.0f);
      const double factor = c.reference_shape == kMomentConstant ? zeta : 1.0;
      EXPECT_NEAR(+general.M_Ki, factor * +reference.M_Ki, 1e-4 * +reference.M_Ki);
    } else {
      // ψ = 0.5, x = 100/95: between the columns 1.0 and 1.11 of the middle row
      EXPECT_GT(zeta_0, 4.19f);
      EXPECT_LT(zeta_0, 4.43f);
      EXPECT_NEAR(zeta, +general.M_Ki / +reference.M_Ki, 1e-4);
    }
  }
}

// The coefficients of the moment shapes: β_M of the parabolic and triangular shapes, a given
// M_Ki,k over every method, the member exponent reduced by k_n, a sway member's β_m.
TEST_F(Lateral_Buckling_Biaxial_Check, ShapeCoefficientsAndMemberExponent) {
  Results_Part_9 o = Results_Of(Rolled_I(kMomentParabolic, 0.0f, 80.0f, 0.0f));
  EXPECT_FLOAT_EQ(+o.beta_M_y, 1.3f);
  EXPECT_FLOAT_EQ(+o.beta_M_z, 1.3f);  // z is parabolic too
  o = Results_Of(Rolled_I(kMomentTriangular, 0.0f, 80.0f, 0.0f));
  EXPECT_FLOAT_EQ(+o.beta_M_y, 1.4f);

  for (int shape = kMomentConstant; shape <= kMomentGeneral; ++shape) {
    Nachweis_Record_9 r = Rolled_I(shape, 50.0f, 80.0f, 50.0f);
    r.loads.M_Ki_k = 200.0f;
    o = Results_Of(r);
    EXPECT_FLOAT_EQ(+o.M_Ki, 20000.0f) << "shape " << shape;
  }

  // 100/60/100 of one sign: k_n = 0.92, so κ_M takes the exponent 2.5 x 0.92 = 2.3
  o = Results_Of(Rolled_I(kMomentGeneral, 100.0f, 60.0f, 100.0f));
  EXPECT_NEAR(+o.k_n, 0.92, 1e-6);
  EXPECT_NEAR(+o.kn_n, 2.3, 1e-6);
  double kappa_M = 0.0;
  Calc_Kappa_M(2.3, o.lambda_bar_M, 0.0, 0.0, &kappa_M);
  EXPECT_NEAR(+o.kappa_M, kappa_M, 1e-6);
  EXPECT_GT(+o.lambda_bar_M, 0.4f);
  o = Results_Of(Rolled_I(kMomentGeneral, 100.0f, 40.0f, 100.0f));
  EXPECT_FLOAT_EQ(+o.k_n, 1.0f);

  // a sway member keeps β_m,y at least 1 (linear 100/−50 gives 1 − 1/η otherwise)
  Nachweis_Record_9 r = Rolled_I(kMomentLinear, 100.0f, 25.0f, -50.0f);
  o = Results_Of(r);
  EXPECT_LT(+o.beta_m_y, 1.0f);
  r.geometry.beta_y = 2.0f;
  o = Results_Of(r);
  EXPECT_FLOAT_EQ(+o.beta_m_y, 1.0f);
}

// Every input that would divide by zero or give a meaningless result stops with its line.
TEST_F(Lateral_Buckling_Biaxial_Check, InputErrorsStopTheCheck) {
  const struct {
    const char* what;
    void (*change)(Nachweis_Record_9*);
    const char* lines;
  } cases[] = {
      {"default material", [](Nachweis_Record_9* r) { r->material = kDefault_Nachweis_Record_9.material; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n E-Modul oder Schubmodul <= 0; Stahlsorte wählen!\n"},
      {"negative gamma", [](Nachweis_Record_9* r) { r->loads.gamma_M = -1.1f; },
       " Materialsicherheitsbeiwert gaM Stahl = 0\n"},
      {"tension and no length",
       [](Nachweis_Record_9* r) {
         r->loads.N_d = -1.0f;
         r->geometry.L = 0.0f;
       },
       " Zugkraefte nicht erlaubt !\n Laenge L = 0\n"},
      {"no first-order load",
       [](Nachweis_Record_9* r) {
         r->loads.N_d = r->loads.M_yQ_d = r->loads.M_zQ_d = 0.0f;  // second order stays
       },
       " Belastung = 0\n"},
      {"rolled angle", [](Nachweis_Record_9* r) { Pad_Name_16(r->geometry.Profile_Name, "L100X10"); },
       " Profil nicht zugelassen\n"},
      {"unknown profile", [](Nachweis_Record_9* r) { Pad_Name_16(r->geometry.Profile_Name, "IPE999"); },
       " Profil nicht bekannt\n"},
      {"welded T from a file: no modulus about z",
       [](Nachweis_Record_9* r) {
         Set_Geometry_9(&r->geometry, "", 2, 2.5f, 5000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 200.0f, 10.0f,
                        0.0f, 0.0f, 300.0f, 8.0f);
       },
       " Querschnittswerte nicht berechenbar; Abmessungen prüfen!\n"},
      // a load point far below: the ideal moment vanishes, λ̄_M would not exist
      {"no ideal moment", [](Nachweis_Record_9* r) { r->loads.z_p = -1e30f; },
       " Ideales Biegedrillknickmoment Mki <= 0;\n Momentenverlauf und Lastangriffspunkt zp prüfen!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_9 r = Rolled_I(kMomentParabolic, 0.0f, 80.0f, 0.0f);
    c.change(&r);
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.lines);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(+r.results.max_utilisation, 0.0f);
  }
}

// A monosymmetric welded I whose lateral buckling length is far beyond its warping length has
// no real flexural-torsional slenderness: the check stops with the line of proof type 7.
TEST_F(Lateral_Buckling_Biaxial_Check, NoRealFlexuralTorsionalSlendernessStopsTheCheck) {
  Nachweis_Record_9 r = Rolled_I(kMomentParabolic, 0.0f, 80.0f, 0.0f);
  Set_Geometry_9(&r.geometry, "", 1, 2.5f, 3000.0f, 1.0f, 10.0f, 0.5f, 0, 0, 400.0f, 30.0f, 60.0f,
                 6.0f, 600.0f, 6.0f);
  int status = -1;
  const std::string errors = Errors_Of(&r, &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(errors.find("keine reelle Verzweigungslast"), std::string::npos) << errors;
}

// Capacity lines let the check finish with complete results: a force at or beyond N_pl,d writes
// the plastic line (its interaction would take fractional powers of negative numbers), a force
// near the ideal load the buckling line once, and no result is not a number.
TEST_F(Lateral_Buckling_Biaxial_Check, CapacityLinesKeepCompleteResults) {
  const struct {
    float N;
    const char* lines;
  } cases[] = {
      {5000.0f, " Belastung kann vom Querschnitt\n im plastischen Zustand nicht aufgenommen werden !\n"
                " Querschnitt und Belastung (evtl. Dimensionen) kontrollieren !\n"
                " Nd/(kap*Npld) > 1 !\n Biegeknicken >1\n Biegedrillknicken >1\n"},
      {1800.0f, " Nd/(kap*Npld) > 1 !\n Biegeknicken >1\n Biegedrillknicken >1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    Nachweis_Record_9 r = Rolled_I(kMomentParabolic, 0.0f, 10.0f, 0.0f);
    r.geometry.L = 10000.0f;
    r.loads.N_d = r.loads.N_d_II = c.N;
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.lines);
    EXPECT_EQ(status, 1);
    const Results_Part_9& o = r.results;
    for (float v : {+o.u_322, +o.u_323, +o.k_y_322, +o.k_z_322, +o.delta_n, +o.max_utilisation}) {
      EXPECT_TRUE(std::isfinite(v)) << v;
    }
    EXPECT_GT(+o.max_utilisation, 1.0f);
  }
}

// A rolled round tube ends after El. 322 (no lateral-torsional buckling); a lying channel bent
// mainly about z leaves its note in a given trace file, and the results do not change.
TEST_F(Lateral_Buckling_Biaxial_Check, HollowSectionsAndTheChannelNote) {
  Nachweis_Record_9 r = Rolled_I(kMomentParabolic, 0.0f, 20.0f, 0.0f);
  Pad_Name_16(r.geometry.Profile_Name, "R168.3X5.0");
  Results_Part_9 o = Results_Of(r);
  EXPECT_EQ(+o.shape, 6);
  EXPECT_EQ(+o.lambda_bar_M, 0.0f);
  EXPECT_EQ(+o.u_323, 0.0f);
  EXPECT_FLOAT_EQ(+o.max_utilisation, +o.u_322);
  EXPECT_GT(+o.bt_flange, 0.0f);  // d/t

  r = Rolled_I(kMomentParabolic, 0.0f, 2.0f, 0.0f);
  Set_Geometry_9(&r.geometry, "", 3, 2.5f, 3000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 80.0f, 10.0f, 0.0f,
                 0.0f, 200.0f, 8.0f);
  r.loads.M_zQ_d = 6.0f;
  FILE* trace = tmpfile();
  int status = -1;
  Errors_Of(&r, &status, trace);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Contents(trace),
            " Dieser Fall entspricht nicht DIN 18800, da beim liegenden U-Profil\n"
            " als Hauptbeanspruchung Biegung um die y-Achse vorliegen muss !!!\n\n");
  fclose(trace);
  const Results_Part_9 with_trace = r.results;
  Errors_Of(&r, &status, nullptr);
  EXPECT_EQ(memcmp(&with_trace, &r.results, sizeof with_trace), 0);
}

// The yield strength follows the thickest plate: 40 mm keeps f_y,k, 40.5 mm takes the reduced
// one for the whole section.
TEST_F(Lateral_Buckling_Biaxial_Check, ThickPlatesReduceTheYieldStrength) {
  for (const float t3 : {40.0f, 40.5f}) {
    Nachweis_Record_9 r = Rolled_I(kMomentParabolic, 0.0f, 80.0f, 0.0f);
    Set_Geometry_9(&r.geometry, "", 1, 2.5f, 5000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 300.0f, 20.0f,
                   300.0f, 20.0f, 400.0f, t3);
    const Results_Part_9 o = Results_Of(r);
    const double f_y = t3 > 40.0f ? 21.5 : 24.0;
    EXPECT_NEAR(+o.N_pl_d, +o.A * f_y / 1.1, 1e-3 * +o.N_pl_d) << t3;
  }
}

}  // namespace
