// Geometry and loads sheets of the tension splice, driven through the event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/splices/tension_splice.h"

namespace {

class Tension_Splice_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_1; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  // Runs `dialog` on the script and returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_1(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_1(&record.loads); }, expected_result);
  }

  Nachweis_Record_1 record;
};

TEST_F(Tension_Splice_Dialogs, GeometrySheetShowsEveryLengthByItsLabel) {
  Set_Geometry_1(&record, 100, 12, 0, 40, 55, 35, 30, 40);
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos) << screen;
  for (const char* row : {"b = 100 mm", "t_b = 12 mm", "t_z = 0 mm", "e = 55 mm", "e_1 = 40 mm",
                          "e_2 = 30 mm", "e_3 = 40 mm", "e_r = 35 mm"})
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
  EXPECT_NE(screen.find("Hilfe: GEOMETRY_001"), std::string::npos) << screen;
}

TEST_F(Tension_Splice_Dialogs, EdgeDistanceAndBoltLineDistanceFollowEachOther) {
  // b = 100: e_2 = 25 gives e_3 = 100 - 2 * 25 = 50 at once ...
  std::string screen = Geometry("e_2 = 25\nok\n", 0);
  EXPECT_NE(screen.find("e_3 = 50 mm"), std::string::npos) << screen;  // shown before OK
  EXPECT_FLOAT_EQ(record.geometry.e_2, 25.0f);
  EXPECT_FLOAT_EQ(record.geometry.e_3, 50.0f);
  // ... and e_3 = 60 then gives e_2 = (100 - 60) / 2 = 20.
  screen = Geometry("e_2 = 25\ne_3 = 60\nok\n", 0);
  EXPECT_NE(screen.find("e_2 = 20 mm"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(record.geometry.e_2, 20.0f);
  EXPECT_FLOAT_EQ(record.geometry.e_3, 60.0f);
  // the coupling uses the width typed in the same sheet
  Geometry("b = 160\ne_2 = 40\nt_z = 10\nok\n", 0);
  const Geometry_Part_1 g = record.geometry;
  EXPECT_FLOAT_EQ(g.b, 160.0f);
  EXPECT_FLOAT_EQ(g.e_3, 80.0f);
  EXPECT_FLOAT_EQ(g.t_z, 10.0f);
  EXPECT_FLOAT_EQ(g.t_b, 12.0f);  // untouched fields keep their values
  EXPECT_FLOAT_EQ(g.e_1, 0.0f);
}

TEST_F(Tension_Splice_Dialogs, ADistanceWhosePartnerLeavesTheNumberRangeIsTakenBack) {
  // b = 100, e_2 = 30, e_3 = 40: a typed value whose partner (b - 2 e_2 or (b - e_3) / 2) would
  // not fit a record field is undone, and the other distance keeps its value
  struct Case {
    const char* typed;
    float e_2, e_3;
  };
  const Case cases[] = {
      {"e_2 = 3.4e38", 30, 40},   // e_3 = -6.8e38
      {"e_2 = -3.4e38", 30, 40},  // e_3 = 6.8e38
      {"e_3 = -3.4e38", 30, 40},  // e_2 = 1.7e38 fits: taken
      {"e_3 = 3.4e38", 30, 40},   // e_2 = -1.7e38 fits: taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Set_Geometry_1(&record, 100, 12, 0, 40, 55, 35, 30, 40);
    const std::string screen = Geometry(std::string(c.typed) + "\nok\n", 0);
    const bool undone = c.typed[2] == '2';
    EXPECT_EQ(screen.find("Zahl au\xC3\x9F" "erhalb des Zahlenbereichs") != std::string::npos, undone) << screen;
    EXPECT_EQ(screen.find("inf mm"), std::string::npos) << screen;
    if (undone) {
      EXPECT_FLOAT_EQ(record.geometry.e_2, c.e_2);
      EXPECT_FLOAT_EQ(record.geometry.e_3, c.e_3);
    } else {
      EXPECT_FLOAT_EQ(record.geometry.e_2, (100.0f - record.geometry.e_3) * 0.5f);
    }
  }
  // a distance that fits still moves its partner
  Geometry("e_2 = 1e30\nok\n", 0);
  EXPECT_FLOAT_EQ(record.geometry.e_3, static_cast<float>(100.0 - 2e30));
}

TEST_F(Tension_Splice_Dialogs, CancelLeavesTheRecord) {
  const Nachweis_Record_1 before = record;
  Geometry("b = 300\ne_2 = 45\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("Zugkraft N_d = 120\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Tension_Splice_Dialogs, LoadsSheetRefusesACompressiveForce) {
  const Nachweis_Record_1 before = record;
  std::string screen = Loads("Zugkraft N_d = -10\nok\nabbruch\n", 1);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zugkraft N_d = 800.00 kN"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Achtung, unzul\xC3\xA4ssiger Eingabewert f\xC3\xBCr Nd!"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Es sind nur positive Werte erlaubt."), std::string::npos) << screen;
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);

  // after the refusal the sheet stays open and takes a corrected value
  screen = Loads("Zugkraft N_d = -10\nok\nZugkraft N_d = 250.5\nok\n", 0);
  EXPECT_FLOAT_EQ(record.loads.N_d, 250.5f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, 1.1f);
}

TEST_F(Tension_Splice_Dialogs, LoadsSheetTakesZeroForceAndAnySafetyFactor) {
  // γ_M is taken as typed, also 0 or negative: the design check refuses it.
  Loads("Zugkraft N_d = 0\n\xCE\xB3_M = -1.5\nok\n", 0);
  EXPECT_FLOAT_EQ(record.loads.N_d, 0.0f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, -1.5f);
  EXPECT_FLOAT_EQ(record.geometry.b, 100.0f);
}

}  // namespace
