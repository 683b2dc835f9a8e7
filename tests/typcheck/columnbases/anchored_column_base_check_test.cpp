// Design check of the column fixed by anchor bolts: the default column base with S235 against
// hand-computed values, the plate without stiffening beam, and the inputs that stop the check
// (with their error lines) as one table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/bolt_tension_cases.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/anchored_column_base.h"

namespace {

class Anchored_Column_Base_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("anchored_column_base_check", 5, "1", "Stütze"); }
};

// The defaults with S235 chosen, as the steel-grade sheet leaves them, and the anchors derived.
Nachweis_Record_6 Default_S235() {
  Nachweis_Record_6 r = kDefault_Nachweis_Record_6;
  r.material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r.material.entry1 = r.material.main;
  EXPECT_EQ(Check_Record_6(&r), 0);
  return r;
}

// Runs the check with an error file and returns its lines.
std::string Errors_Of(Nachweis_Record_6* r, int* status) {
  FILE* err = tmpfile();
  *status = Nachweis_6(r, err, nullptr);
  std::string text = Contents(err);
  fclose(err);
  return text;
}


// HE450B, U240 and L60X6 on 1000 x 500 x 30 mm, B15 / 1.3: h_0 = 90 cm, f_cd = 1.05 / 1.3.
TEST_F(Anchored_Column_Base_Check, DefaultsWithS235AgainstTheHandComputation) {
  Nachweis_Record_6 r = Default_S235();
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  ASSERT_EQ(status, 0);
  const Results_Part_6& o = r.results;
  EXPECT_NEAR(o.f_cd, 0.8077, 0.0001);
  // x = h_0 (1 - sqrt(1 - 2 N (M/N + a/2 - e) / (f_cd d h_0²))) with h_0 = 90 cm
  EXPECT_NEAR(o.x, 143.50, 0.01);
  EXPECT_NEAR(o.D, 579.54, 0.01);
  EXPECT_FLOAT_EQ(+o.d, 500.0f);
  // the plate between the channels: c' = (d - b1)/2 - t3 = 8.6 cm
  EXPECT_NEAR(o.m, 29.868, 0.001);
  // against the strip's plastic moment 1.25 f_y,d t²/6 (shape factor limited to 1.25, DIN
  // 18800-1 El. 755): t = sqrt(6 x 29.868 x 1.1 / (1.25 x 24)) = 2.5634 cm; on 30 mm
  // m / (1.25 x 3.0² / 6) = 29.868 / 1.875 = 15.930 kN/cm²
  EXPECT_NEAR(o.t_req, 25.63, 0.01);
  EXPECT_NEAR(o.sigma_plate, 15.930, 0.001);
  EXPECT_NEAR(o.f_yd, 21.818, 0.001);
  // two M30 5.6 anchors: the shank governs
  EXPECT_NEAR(o.Z_d, 139.77, 0.01);
  EXPECT_NEAR(o.Z_Rd, 175.25, 0.01);
  // section A-A with the two channels
  EXPECT_NEAR(o.M_A, 11778.96, 0.05);
  EXPECT_NEAR(o.V_A, 579.54, 0.01);
  EXPECT_NEAR(o.W_o, 832.25, 0.01);
  EXPECT_NEAR(o.W_u, 2696.30, 0.01);
  EXPECT_NEAR(o.sigma_o, 14.153, 0.001);
  EXPECT_NEAR(o.sigma_u, 4.369, 0.001);
  EXPECT_NEAR(o.N_d1, 999.06, 0.01);
  EXPECT_NEAR(o.a_W3, 5.02, 0.01);
  EXPECT_NEAR(o.a_W2, 2.97, 0.01);
  // the shear anchor and its weld
  EXPECT_NEAR(o.sigma_S, 6.208, 0.001);
  EXPECT_NEAR(o.a_W1, 4.0, 1e-4);
  EXPECT_FLOAT_EQ(+o.V_Rd, 0.0f);
  // the anchors govern
  EXPECT_NEAR(o.max_utilisation, 0.7975, 0.0001);
  // the plate as used is written back unchanged
  EXPECT_FLOAT_EQ(+r.geometry.a, 1000.0f);
  EXPECT_FLOAT_EQ(+r.geometry.t, 30.0f);
  EXPECT_FLOAT_EQ(+r.geometry.h_W, 100.0f);
}

// Without stiffening beam and shear anchor: the plate grows to h + 2 e and the column's width,
// a required thickness is written back, and V_d goes by friction.
TEST_F(Anchored_Column_Base_Check, PlateWithoutStiffeningBeamCarriesByFriction) {
  Nachweis_Record_6 r = Default_S235();
  Set_Geometry_6(&r, "HE300B", " ", "", kColumnRolled, 0, 0, 0, 0, 400.0f, 250.0f, 20.0f, 0.0f,
                 80.0f, 10, 0.0f);
  r.loads = {1.1f, 400.0f, 30.0f, 80.0f};
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  ASSERT_EQ(status, 0);
  const Results_Part_6& o = r.results;
  EXPECT_FLOAT_EQ(+r.geometry.a, 460.0f);  // h + 2 e = 300 + 160 mm
  EXPECT_FLOAT_EQ(+r.geometry.d, 300.0f);  // b1
  EXPECT_FLOAT_EQ(+o.f_cd, 1.13f);         // C20/25 as it stands, whatever γ_B holds
  EXPECT_GT(+r.geometry.t, 20.0f);         // the thickness the check needs
  EXPECT_FLOAT_EQ(+r.geometry.t, +o.t_req);
  EXPECT_FLOAT_EQ(+o.W_o, +o.W_u);
  EXPECT_NEAR(o.V_Rd, o.D / 3.0f, 1e-3);
  EXPECT_NEAR(o.friction_ratio, 30.0f / o.V_Rd, 1e-5);
  EXPECT_FLOAT_EQ(+o.a_W1 + o.a_W2 + o.a_W3 + o.N_d1, 0.0f);
  // x >= c: the plate of exactly its required thickness meets section A-A at exactly 1, which
  // passes (no error line, above)
  EXPECT_GE(+o.x, 80.0f);
  EXPECT_NEAR(o.max_utilisation, 1.0, 1e-6);
}

// N_d = 0 with a moment computes with N_d = 0.01 kN; a tension force computes too.
TEST_F(Anchored_Column_Base_Check, ZeroAndTensionForcesCompute) {
  for (float N_d : {0.0f, -50.0f}) {
    SCOPED_TRACE(N_d);
    Nachweis_Record_6 r = Default_S235();
    r.loads.N_d = N_d;
    r.loads.M_d = 200.0f;
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), "");
    EXPECT_EQ(status, 0);
    const double N = N_d == 0.0f ? 0.01 : N_d;
    EXPECT_NEAR(r.results.Z_d, (r.results.D - N) / 2.0, 1e-3);
    EXPECT_GT(+r.results.x, 0.0f);
  }
}

struct Stop_Case {
  const char* what;
  std::function<void(Nachweis_Record_6*)> change;
  const char* line;  // the error line (code page 850)
  int status;
  bool results;      // the results were stored before the line
};

// Each input that stops the check, with its line; lines of steps before the results leave the
// results and the plate as they were.
TEST_F(Anchored_Column_Base_Check, InputsThatStopTheCheck) {
  const Stop_Case cases[] = {
      {"empty material part", [](Nachweis_Record_6* r) { r->material = kDefault_Nachweis_Record_6.material; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n", 1, false},
      {"bolt part never derived", [](Nachweis_Record_6* r) { r->bolts = kDefault_Nachweis_Record_6.bolts; },
       " Schraubendaten ungültig; Schrauben wählen!\n", 1, false},
      {"no load", [](Nachweis_Record_6* r) { r->loads = {1.1f, 0.0f, 0.0f, 0.0f}; }, " Belastung = 0\n", 1, false},
      {"gamma_M 0", [](Nachweis_Record_6* r) { r->loads.gamma_M = 0.0f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n", 1, false},
      {"gamma_B 0 with B15", [](Nachweis_Record_6* r) { r->geometry.gamma_B = 0.0f; },
       " Materialsicherheitsbeiwert gaM Beton <= 0\n", 1, false},
      {"a U column", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.column, "U240"); },
       " Stützenprofil nicht erlaubt\n", 1, false},
      {"an unknown column", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.column, "HE455B"); },
       " Stützenprofil nicht bekannt\n", 1, false},
      {"welded column without plates", [](Nachweis_Record_6* r) { r->geometry.kind = kColumnWelded; },
       " Breite b1 <= 0\n Dicke  t1 <= 0\n Breite b3 <= 0\n Dicke  t3 <= 0\n", 1, false},
      {"an I beam as stiffening beam", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.beam, "IPE240"); },
       " Profil des Aussteifungsträgers nicht erlaubt\n", 1, false},
      {"a channel as shear anchor", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.anchor, "U100"); },
       " Profil des Schubankers nicht erlaubt\n", 1, false},
      {"a beam name starting with a digit", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.beam, "0U240"); },
       " Profil des Aussteifungsträgers nicht bekannt\n", 1, false},
      // with stiffening beam the plate is at least 2 b3 long, not a + e
      {"e beyond a and 2 b3", [](Nachweis_Record_6* r) { r->geometry.e = 1200.0f; }, " Abmessung a - e < 0\n", 1,
       false},
      {"h_0 = 0", [](Nachweis_Record_6* r) { r->geometry.e = 1000.0f; }, " Abmessung a - e < 0\n", 1, false},
      {"a plate without stiffening beam too thick",
       [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.beam, ""); }, " Aussteifungsträger erforderlich\n", 1,
       false},
      {"anchors beyond the plate's middle",
       [](Nachweis_Record_6* r) {
         r->geometry.e = 600.0f;
         r->loads.M_d = 0.0f;
       },
       " Abmessungen Fußplatte + e vergrößern\n", 1, false},
      {"friction not sufficient",
       [](Nachweis_Record_6* r) {
         Pad_Name_16(r->geometry.anchor, "");
         r->loads.V_d = 400.0f;
       },
       " Schubanker erforderlich\n", 1, true},
      {"shear anchor overstressed", [](Nachweis_Record_6* r) { r->loads.V_d = 40.0f; },
       " Schubankerprofil reicht nicht aus\n Schweißnaht am Schubanker nicht bemessbar\n", 1, true},
      // the weld fails with the whole and with half the shear force: both legs are too thin
      {"shear anchor weld fails twice", [](Nachweis_Record_6* r) { r->loads.V_d = 25.0f; },
       " Schweißnaht am Schubanker nicht bemessbar\n", 1, true},
      {"section A-A overstressed", [](Nachweis_Record_6* r) { Pad_Name_16(r->geometry.beam, "U65"); },
       " Spannungen im Schnitt A-A überschritten\n", 1, true},
      {"anchors too weak: a note only",
       [](Nachweis_Record_6* r) {
         r->bolts.size = 0;  // M12
         Derive_Bolt_Part(&r->bolts);
       },
       " Ankerschraube reicht nicht aus\n", 0, true},
  };
  for (const Stop_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_6 r = Default_S235();
    c.change(&r);
    const Geometry_Part_6 before = r.geometry;
    int status = -1;
    EXPECT_EQ(Errors_Of(&r, &status), c.line);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(r.results.M_A != 0.0f, c.results);
    if (!c.results) {
      EXPECT_EQ(memcmp(&before, &r.geometry, sizeof before), 0);
    }
  }
}

// A DIN 1045-1 grade ignores γ_B; a grade outside the table stops the check without reading it.
TEST_F(Anchored_Column_Base_Check, ConcreteGradesByTheirRule) {
  Nachweis_Record_6 r = Default_S235();
  r.geometry.concrete_grade = 10;  // C20/25
  r.geometry.gamma_B = -1.0f;
  int status = -1;
  EXPECT_EQ(Errors_Of(&r, &status), "");
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(+r.results.f_cd, 1.13f);
  r.geometry.concrete_grade = 23;
  EXPECT_EQ(Errors_Of(&r, &status), " Betongüte unbekannt\n");
  EXPECT_EQ(status, 1);
}

TEST_F(Anchored_Column_Base_Check, AnchorTensionResistanceOfEverySizeAndClass) {
  // Z_R,d of one anchor with the shank of the nominal diameter d, in a clearance hole and with
  // no clearance alike; the defaults' Z_d = 139.77 kN per anchor is too much for the weaker ones.
  for (const Bolt_Tension_Case& c : kBolt_Tension_Cases) {
    for (const float clearance : {0.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", clearance " << clearance);
      Nachweis_Record_6 r = Default_S235();
      r.bolts.size = c.size;
      r.bolts.bolt_class = c.bolt_class;
      r.bolts.clearance = clearance;
      ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
      int status = -1;
      const std::string lines = Errors_Of(&r, &status);
      ASSERT_EQ(status, 0) << lines;
      const double hand = Bolt_Tension_Hand_Value(c);
      EXPECT_NEAR(r.results.Z_Rd, hand, kBolt_Tension_Tolerance);
      EXPECT_EQ(lines, hand < 139.77 ? " Ankerschraube reicht nicht aus\n" : "");
    }
  }
}

}  // namespace
