// Geometry and loads sheets of the pinned column base for deep sections, driven through the
// event stream: the fields as the screen shows them, "Anzahl" stored as its integer part, the
// lengths left to the check, the beam profile from the profile manager, the concrete list with
// its gamma_B field, and the loads sheet that shows V_d as 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/concrete_grade_cases.h"
#include "tests/support/event_script.h"
#include "tests/support/profile_manager_stand_in.h"
#include "typcheck/columnbases/deep_column_base.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

class Deep_Column_Base_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_5; }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
  }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_5(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_5(&record.loads); }, expected_result);
  }

  Nachweis_Record_5 record;
};

TEST_F(Deep_Column_Base_Dialogs, GeometrySheetShowsTheRecordByUniqueLabels) {
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_TRUE(Has(screen, "=== GEOMETRIE ===")) << screen;
  for (const char* line :
       {"b_1 = 300 mm", "t_1 = 20.0 mm", "b_3 = 860 mm", "t_3 = 10.0 mm", "b_R = 175 mm", "t_R = 10.0 mm",
        "PROFIL = \xC2\xABIPE330          \xC2\xBB", "L\xC3\xA4nge  a = 800", "Anzahl = 3", "b_RV = 50", "t_RV = 10.0",
        "Stahlg\xC3\xBCte Zentrierleiste = S235", "l_Z = 350", "b_Z = 100", "r = 200 mm",
        "Betong\xC3\xBCte = B15", "\xCE\xB3_B = 1.30", "Hilfe: GEOMETRY_005"}) {
    EXPECT_TRUE(Has(screen, line)) << line << "\n" << screen;
  }
  // OK stores the record as it was, the name padded
  EXPECT_STREQ(record.geometry.beam_profile, "IPE330          ");
  EXPECT_EQ(memcmp(&record.loads, &kDefault_Nachweis_Record_5.loads, sizeof record.loads), 0);
}

TEST_F(Deep_Column_Base_Dialogs, TypedValuesAreStoredAndZerosAreLeftToTheCheck) {
  Geometry("b_1 = 320\nt_1 = 25\nb_3 = 950\nt_3 = 12\nb_R = 0\nt_R = 0\nL\xC3\xA4nge a = 0\nb_RV = 0\nt_RV = 0\n"
           "l_Z = 0\nb_Z = 0\nr = 0\nStahlg\xC3\xBCte Zentrierleiste = C35+N\nPROFIL = HE300A\nok\n",
           0);
  const Geometry_Part_5& g = record.geometry;
  EXPECT_FLOAT_EQ(+g.b1, 320.0f);
  EXPECT_FLOAT_EQ(+g.t1, 25.0f);
  EXPECT_FLOAT_EQ(+g.b3, 950.0f);
  EXPECT_FLOAT_EQ(+g.t3, 12.0f);
  for (float zero : {g.b_R, g.t_R, g.L, g.b_RV, g.t_RV, g.l_z, g.b_z, g.r}) EXPECT_FLOAT_EQ(zero, 0.0f);
  EXPECT_EQ(+g.strip_grade, kStripC35N);
  EXPECT_STREQ(g.beam_profile, "HE300A          ");
}

// "Anzahl" is stored as its integer part, within what its one-character field holds.
TEST_F(Deep_Column_Base_Dialogs, BeamCountIsTheIntegerPart) {
  const struct {
    const char* typed;
    int n;
  } cases[] = {{"3.7", 3}, {"4", 4}, {"0.5", 0}, {"3.4e38", kMaxDistributionBeams}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Geometry(std::string("Anzahl = ") + c.typed + "\nok\n", 0);
    EXPECT_EQ(+record.geometry.n, c.n);
  }
}

TEST_F(Deep_Column_Base_Dialogs, CancelStoresNothing) {
  Geometry("b_1 = 500\nAnzahl = 5\nBetong\xC3\xBCte = C20/25\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_5, sizeof record), 0);
}

TEST_F(Deep_Column_Base_Dialogs, ConcreteListAndGammaField) {
  Expect_Concrete_Grade_Rules(
      [this](int grade, float gamma_B) {
        record = kDefault_Nachweis_Record_5;
        record.geometry.concrete_grade = grade;
        record.geometry.gamma_B = gamma_B;
      },
      [this] { return Edit_Geometry_5(&record); },
      [this](int* grade, float* gamma_B) {
        *grade = record.geometry.concrete_grade;
        *gamma_B = record.geometry.gamma_B;
      },
      "", "Betong\xC3\xBCte", "\xCE\xB3_B");
}

TEST_F(Deep_Column_Base_Dialogs, ProfileManagerChoosesTheBeams) {
  Make_Profile_Manager_Stand_In("deep_column_base_manager", "HE260A");
  Geometry("1\nok\n", 0);
  EXPECT_STREQ(record.geometry.beam_profile, "HE260A          ");

  // No answer keeps the beams.
  Make_Profile_Manager_Stand_In("deep_column_base_manager", "");
  Geometry("1\nok\n", 0);
  EXPECT_STREQ(record.geometry.beam_profile, "HE260A          ");
}

// The loads sheet shows V_d as 0 and does not let it be typed; N_d and gamma_M are stored as
// typed, without sign corrections.
TEST_F(Deep_Column_Base_Dialogs, LoadsSheetShowsNoHorizontalForce) {
  record.loads.V_d = 12.0f;  // as an old file may hold it
  std::string screen = Loads("Vertikalkraft N_d = -1200\nHorizontalkraft V_d = 5\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== BELASTUNG ===")) << screen;
  EXPECT_TRUE(Has(screen, "Horizontalkraft  V_d = 0.00 kN  (inaktiv)")) << screen;
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Horizontalkraft  V_d")) << screen;
  EXPECT_TRUE(Has(screen, "Hilfe: LOADS_005")) << screen;
  EXPECT_FLOAT_EQ(+record.loads.N_d, -1200.0f);
  EXPECT_FLOAT_EQ(+record.loads.V_d, 0.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);

  Loads("Vertikalkraft N_d = 500\nabbruch\n", 1);
  EXPECT_FLOAT_EQ(+record.loads.N_d, -1200.0f);
}

}  // namespace
