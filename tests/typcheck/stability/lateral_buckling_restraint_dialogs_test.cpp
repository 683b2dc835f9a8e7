// Sheets of lateral-torsional buckling with rotational restraint, driven through the event
// stream: the main sheet with the nested sheeting, table and cross-beam sheets, what each OK
// and cancel keeps, and the loads sheet with the moments the coefficient asks for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/stability/lateral_buckling_restraint.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class Lateral_Buckling_Restraint_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_12;
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
    g_frame.current_proof_type = 12;
  }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_12(&record, &record.material); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_12(&record.loads); }, expected_result);
  }

  Nachweis_Record_12 record;
};

TEST_F(Lateral_Buckling_Restraint_Dialogs, WeldedSectionSpanAndFullList) {
  Geometry("typisierter Querschnitt =\nb1 = 200\nt1 = 12\nb3 = 400\nt3 = 8\n"
           "St\xC3\xBCtzweite L = 6000\nDruckausgabe = 1\nok\n",
           0);
  const Geometry_Part_12& g = record.geometry;
  EXPECT_EQ(+g.section_kind, 2);
  EXPECT_FLOAT_EQ(+g.b1, 200.0f);
  EXPECT_FLOAT_EQ(+g.t1, 12.0f);
  EXPECT_FLOAT_EQ(+g.b3, 400.0f);
  EXPECT_FLOAT_EQ(+g.t3, 8.0f);
  EXPECT_FLOAT_EQ(+g.L, 6000.0f);
  EXPECT_EQ(+g.print_choice, 1);
  EXPECT_EQ(g_frame.current_proof_type, 12);
  EXPECT_STREQ(g.restraint_text, kDefault_Nachweis_Record_12.geometry.restraint_text);

  // a rolled profile shows its own plates and stores them
  Geometry("PROFIL =\nProfilname = IPE300\nok\n", 0);
  EXPECT_EQ(+g.section_kind, 1);
  EXPECT_STREQ(g.Profile_Name, "IPE300          ");
  EXPECT_FLOAT_EQ(+g.b1, 150.0f);
  EXPECT_FLOAT_EQ(+g.t1, 10.7f);
  EXPECT_NEAR(+g.b3, 278.6f, 1e-3);
  EXPECT_FLOAT_EQ(+g.t3, 7.1f);
}

// Cross beams: their sheet opens at once; OK there and in the main sheet stores them, blanks the
// restraint text and makes the material dialog the one-steel one.
TEST_F(Lateral_Buckling_Restraint_Dialogs, CrossBeamsOpenTheirSheetAndBlankTheRestraintText) {
  const std::string screen =
      Geometry("Quertr\xC3\xA4ger =\nProfil = HE200A\nSt\xC3\xBCtzweite a = 5000\nao = 90\ne = 40\nau = 90\n"
               "ok\nok\n",
               0);
  EXPECT_TRUE(Has(screen, "=== Quertr\xC3\xA4ger ===")) << screen;
  const Geometry_Part_12& g = record.geometry;
  EXPECT_EQ(+g.restraint_kind, 2);
  EXPECT_STREQ(g.cross_beam_name, "HE200A          ");
  EXPECT_FLOAT_EQ(+g.a, 5000.0f);
  EXPECT_FLOAT_EQ(+g.e, 40.0f);
  EXPECT_STREQ(g.restraint_text, "    ");
  EXPECT_EQ(g_frame.current_proof_type, -12);
}

// The end plate must lie within the height of the main beam (IPE220: 220 mm), its values
// positive; each refusal keeps the sheet open.
TEST_F(Lateral_Buckling_Restraint_Dialogs, CrossBeamSheetRefusesAnEndPlateOutsideTheBeam) {
  const struct {
    const char* typed;
    const char* box;  // null: accepted
  } cases[] = {
      {"ao = 90\ne = 40\nau = 90\n", nullptr},
      {"ao = 80\ne = 40\nau = 80\n", nullptr},
      {"ao = 90\ne = 40.1\nau = 90\n", "H\xC3\xB6henbereich des Haupttr\xC3\xA4gers"},
      {"b = -10\n", "Alle Werte m\xC3\xBCssen positiv sein."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Cross_Beam_Values_12 values{"IPE220          ", 4000, 2600, 370, 240, 90, 1};
    const std::string screen = Run_Dialog(std::string(c.typed) + "ok\n" + (c.box != nullptr ? "abbruch\n" : ""),
                                          [&] { return Edit_Cross_Beam_12(&values, 220.0); }, c.box != nullptr ? 1 : 0);
    if (c.box != nullptr) {
      EXPECT_TRUE(Has(screen, c.box)) << screen;
      EXPECT_FLOAT_EQ(values.a_o, 90.0);
    }
  }
}

// The sheeting sheet: a sheet chosen fills K1, K2 and I_eff from the sheet table and writes the
// type into the record at once, so that it stays even when the main sheet is cancelled.
TEST_F(Lateral_Buckling_Restraint_Dialogs, SheetChosenFillsItsValuesAndWritesItsTypeAtOnce) {
  snprintf(record.geometry.sheet_type, sizeof record.geometry.sheet_type, "E35");
  record.geometry.sheet_index = 1;
  record.geometry.sheet_thickness = 1.0f;
  record.material.entry2.E = 210000.0f;
  std::string screen = Geometry("kontinuierlich =\nTRAPEZPROFIL = ja\nTyp = E85\nLage = positiv\n"
                                "Dicke t = 0.75\nBild = 6\nok\nabbruch\n",
                                1);
  EXPECT_TRUE(Has(screen, "=== KONTINUIERLICHE AUSSTEIFUNG ===")) << screen;
  EXPECT_TRUE(Has(screen, "E = 21000.0 kN/cm")) << screen;  // the sheeting's steel
  EXPECT_STREQ(record.geometry.sheet_type, "E85");
  EXPECT_FLOAT_EQ(+record.geometry.K1, 18.0f);  // the main sheet was cancelled

  screen = Geometry("kontinuierlich =\nTRAPEZPROFIL = ja\nTyp = E85\nDicke t = 0.75\nBild = 6\nok\nok\n", 0);
  const Geometry_Part_12& g = record.geometry;
  EXPECT_EQ(+g.values_source, 1);
  EXPECT_EQ(+g.sheet_index, 5);
  EXPECT_FLOAT_EQ(+g.sheet_thickness, 0.75f);
  EXPECT_FLOAT_EQ(+g.K1, 0.229f);
  EXPECT_FLOAT_EQ(+g.K2, 18.0f);
  EXPECT_FLOAT_EQ(+g.I_eff, 91.0f);
}

// A table row chosen gives c_θA,k, the fastening factor and the restraint text; a table sheet
// cancelled keeps the table that was chosen before.
TEST_F(Lateral_Buckling_Restraint_Dialogs, TableRowGivesStiffnessFactorAndTextCancelKeepsTheTable) {
  std::string screen = Geometry("kontinuierlich =\nTabelle = 1\nZeile = 3\nSpalte = 4\nok\nok\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== nach [1]  Tab. 2 - 9.6a ===")) << screen;
  const Geometry_Part_12& g = record.geometry;
  EXPECT_FLOAT_EQ(+g.c_thetaA_k, 3.4f);
  EXPECT_FLOAT_EQ(+g.fastening_factor, 0.2f);
  EXPECT_STREQ(g.restraint_text, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im UG , e=2br");
  EXPECT_EQ(+g.restraint_table, 1);
  EXPECT_EQ(+g.table_row, 3);
  EXPECT_EQ(+g.table_column, 4);

  // cancel in the table sheet: the previous table, row and values stay
  screen = Geometry("kontinuierlich =\nTabelle = 5\nabbruch\nok\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== nach [1] Tab. 2 - 9.8 ===")) << screen;
  EXPECT_EQ(+g.restraint_table, 1);
  EXPECT_EQ(+g.table_row, 3);
  EXPECT_FLOAT_EQ(+g.c_thetaA_k, 3.4f);

  // a table without columns stores column 0
  Geometry("kontinuierlich =\nTabelle = 0\nZeile = 8\nok\nok\nok\n", 0);
  EXPECT_EQ(+g.restraint_table, 0);
  EXPECT_EQ(+g.table_row, 8);
  EXPECT_EQ(+g.table_column, 0);
  EXPECT_FLOAT_EQ(+g.c_thetaA_k, 1.7f);
  EXPECT_STREQ(g.restraint_text, "Trapezblech aus Stahl, SOG    , Schrauben im UG, e = 2br");
}

// The entries of the tables, with the neutral texts in place of product names.
TEST_F(Lateral_Buckling_Restraint_Dialogs, TableEntries) {
  const struct {
    int table, row, column;
    float c, factor;
    const char* text;
  } cases[] = {
      {0, 1, 0, 5.2f, 1.0f, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = br"},
      {1, 3, 4, 3.4f, 0.2f, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im UG , e=2br"},
      {1, 5, 2, 0.85f, 0.2f, "Mineralfaser d = 80 mm(ohne Distanzleiste) ,\n AUFLAST, Schrauben im OG , e=2br"},
      {2, 2, 3, 2.3f, 0.2f, "Sandwich-Dachelement 95,\n AUFLAST, Schrauben im UG mit Dichtscheibe, e=2br"},
      {3, 2, 0, 1.4f, 1.0f, "Faserzementplatte Polystyrol-Hartschaum PS 20 d = 60mm, AUFLAST"},
      {3, 4, 0, 2.4f, 1.0f, "Faserzementplatte Mineralfaser d = 80mm mit Distanzleiste, AUFLAST"},
      {4, 3, 2, 2.0f, 0.2f, "Trapezblech (Alu) 35/200/0.7, AUFLAST, Schraubenabstand e=2br"},
      {5, 5, 0, 1.3f, 1.0f, "Faserzement - mit W\x84rmed\x84mmung 50 mm EPS-Hartschaum, SOG,  e=br"},
  };
  for (const auto& c : cases) {
    const Sheeting_Table_Entry* entry = Get_Sheeting_Table_Entry(c.table, c.row, c.column, nullptr, nullptr);
    ASSERT_NE(entry, nullptr) << c.table << " " << c.row;
    EXPECT_FLOAT_EQ(entry->c_thetaA_k, c.c);
    EXPECT_FLOAT_EQ(entry->fastening_factor, c.factor);
    EXPECT_STREQ(entry->text, c.text);
  }
  EXPECT_EQ(Get_Sheeting_Table_Entry(1, 6, 1, nullptr, nullptr), nullptr);
  EXPECT_EQ(Get_Sheeting_Table_Entry(6, 1, 1, nullptr, nullptr), nullptr);
}

// The moments follow the coefficient: the constant ones ask for the span moment only, 1.77 -
// 0.77 psi for the end moments; set-aside values come back when their field does.
TEST_F(Lateral_Buckling_Restraint_Dialogs, LoadsSheetAsksForTheMomentsOfTheCoefficient) {
  Loads("Momentenbeiwert = 2\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.M_A_d, 0.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_m_d, 35.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_B_d, 0.0f);
  EXPECT_EQ(+record.loads.moment_choice, 2);

  record = kDefault_Nachweis_Record_12;
  Loads("Momentenbeiwert = 4\nMAd = -50\nMBd = 25\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.M_m_d, 0.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_B_d, 25.0f);

  record = kDefault_Nachweis_Record_12;
  const std::string screen = Loads("Momentenbeiwert = 2\nMomentenbeiwert = 0\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.M_A_d, -50.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_B_d, -50.0f);
  EXPECT_TRUE(Has(screen, "(inaktiv)")) << screen;
}

TEST_F(Lateral_Buckling_Restraint_Dialogs, LoadsSheetRefusesNegativeIdealMomentAndNormalForce) {
  std::string screen = Loads("MKik = -1\nok\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "Achtung, f\xC3\xBCr MKi sind nur positive Werte zul\xC3\xA4ssig!")) << screen;
  screen = Loads("Nd = -5\nok\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "Druckkr\xC3\xA4" "fte) zul\xC3\xA4ssig!")) << screen;
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_12, sizeof record), 0);

  Loads("MKik = 0\ngammaM = 1.0\nNd = 120\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.M_Ki_k, 0.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);
  EXPECT_FLOAT_EQ(+record.loads.N_d, 120.0f);
}

}  // namespace
