// Geometry and loads sheets of the hinged column base, driven through the event stream: the
// lists that follow the plate type, the method it sets, the grade list with its gamma_B field,
// the typed and the chosen profile, OK and cancel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/concrete_grade_cases.h"
#include "tests/support/event_script.h"
#include "typcheck/columnbases/hinged_column_base.h"

namespace {

// Each test feeds a script of events to one of the two sheets and then checks both the returned
// screen text and the record the sheet edited. The helpers pass the expected result along: 0 for
// scripts that end in ok, 1 for those that end in abbruch. The record belongs to the fixture, so
// edits carry over from one call to the next within a test unless the test puts the defaults back.
class Hinged_Column_Base_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument replaces a DATA value inherited from the shell, so the result does not
    // depend on the caller's environment.
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
    record = kDefault_Nachweis_Record_25;
  }
  // gtest also runs this after a failed assertion, so the sheets are closed before the next test.
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_25(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_25(&record.loads); }, expected_result);
  }
  // The last line of the screen that shows `label`.
  static std::string Row(const std::string& screen, const std::string& label) {
    const size_t at = screen.rfind(label);
    // A missing label gives an empty row, which Inactive reports as false, the same as for an
    // active field.
    if (at == std::string::npos) return "";
    // On the first line rfind finds no newline and returns npos; adding 1 wraps to 0, the start of
    // the text. Without a newline at the end, the length below is too large and substr cuts it at
    // the end of the text.
    const size_t start = screen.rfind('\n', at) + 1;
    return screen.substr(start, screen.find('\n', at) - start);
  }
  static bool Inactive(const std::string& screen, const std::string& label) {
    return Row(screen, label).find("(inaktiv)") != std::string::npos;
  }

  Nachweis_Record_25 record;
};

TEST_F(Hinged_Column_Base_Dialogs, GeometrySheetShowsEveryFieldByItsLabel) {
  record.geometry.gamma_B = 2.1f;
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos) << screen;
  // The literal is split after \xBC because the letters "be" that follow are hex digits and would
  // be read as part of the escape.
  for (const char* row : {"PROFIL = \xC2\xABIPE140\xC2\xBB", "BEMESSUNG nach = vorh. Last",
                          "PLATTENTYP = \xC3\xBC" "berstehende Fu\xC3\x9Fplatte", "lp = 200", "bp = 300",
                          "dp< = 15", "\xE2\x8C\x80 = 20", "Loch-\xE2\x8C\x80 = 23", "G\xC3\xBCte = B15",
                          "\xCE\xB3_B = 2.100", "AUSDRUCK = Kurzausdruck"}) {
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
  }
  EXPECT_FLOAT_EQ(+record.geometry.gamma_B, 2.1f);
}

TEST_F(Hinged_Column_Base_Dialogs, PlateTypeSwitchesThePlateAndAnchorListsAndTheMethod) {
  const struct {
    const char* entry;
    int plate_type;
    bool sizes_active, anchors_active;
    int method;
  } cases[] = {
      {"vorhandene Fu\xC3\x9Fplatte", kPlateExisting, true, true, 1},
      {"b\xC3\xBCndige Fu\xC3\x9Fplatte", kPlateFlush, false, false, 1},
      {"\xC3\xBC" "berstehende Fu\xC3\x9Fplatte", kPlateProjecting, false, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    record = kDefault_Nachweis_Record_25;
    // Starts from the opposite method, so a sheet that leaves it alone fails: the flush plate
    // expects 1 and starts at 2.
    record.geometry.method = c.method == 1 ? 2 : 1;
    const std::string screen = Geometry(std::string("PLATTENTYP = ") + c.entry + "\nok\n", 0);
    EXPECT_EQ(+record.geometry.plate_type, c.plate_type);
    EXPECT_EQ(+record.geometry.method, c.method);
    EXPECT_EQ(Inactive(screen, "lp = "), !c.sizes_active) << Row(screen, "lp = ");
    EXPECT_EQ(Inactive(screen, "bp = "), !c.sizes_active);
    EXPECT_FALSE(Inactive(screen, "dp< = "));
    EXPECT_EQ(Inactive(screen, "\xE2\x8C\x80 = "), !c.anchors_active);
    EXPECT_EQ(Inactive(screen, "Loch-\xE2\x8C\x80 = "), !c.anchors_active);
  }
  // the method can still be changed by hand afterwards
  record = kDefault_Nachweis_Record_25;
  // The plate type comes first because choosing it sets method 1; el-pl after it then stays at 2.
  Geometry("PLATTENTYP = vorhandene Fu\xC3\x9Fplatte\nel-pl =\nlp = 400\nbp = 350\ndp< = 40\n\xE2\x8C\x80 = 30\n"
           "Loch-\xE2\x8C\x80 = 70\nok\n",
           0);
  EXPECT_EQ(+record.geometry.method, 2);
  EXPECT_EQ(+record.geometry.length_index, 3);
  EXPECT_EQ(+record.geometry.width_index, 1);
  EXPECT_EQ(+record.geometry.thickness_index, 4);
  EXPECT_EQ(+record.geometry.anchor_index, 2);
  EXPECT_EQ(+record.geometry.hole_index, 4);
  // a flush plate opens with its lists greyed
  record.geometry.plate_type = kPlateFlush;
  // No event selects the type here, so the greying must come from the stored plate type. The
  // length index 3 from the previous call still shows as 400.
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_TRUE(Inactive(screen, "lp = "));
  EXPECT_TRUE(Inactive(screen, "\xE2\x8C\x80 = "));
  EXPECT_EQ(Row(screen, "lp = 400").empty(), false);
}

TEST_F(Hinged_Column_Base_Dialogs, GradeListAndGammaFieldFollowTheConcreteRules) {
  Expect_Concrete_Grade_Rules(
      [this](int grade, float gamma_B) {
        // Resets the whole record so that no grade case inherits edits from the one before.
        record = kDefault_Nachweis_Record_25;
        record.geometry.concrete_grade = grade;
        record.geometry.gamma_B = gamma_B;
      },
      [this] { return Edit_Geometry_25(&record); },
      [this](int* grade, float* gamma_B) {
        *grade = record.geometry.concrete_grade;
        *gamma_B = record.geometry.gamma_B;
      });
  // a DIN 1045-1 grade shows 1.000 in a field that cannot be edited
  record = kDefault_Nachweis_Record_25;
  record.geometry.concrete_grade = kConcreteC20_25;
  // A stored 1.7 differs from the expected 1.000, so the value shown must come from the grade.
  record.geometry.gamma_B = 1.7f;
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("1.000"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("1.700"), std::string::npos) << screen;
}

TEST_F(Hinged_Column_Base_Dialogs, TypedNameIsUpperCasedAndChosenNameReplacesIt) {
  record.geometry.gamma_B = 2.1f;
  Geometry("PROFIL = he300b\nok\n", 0);
  EXPECT_STREQ(record.geometry.Profile_Name, "HE300B          ");
  // the chooser: the section of the A series of the same size, padded to 16 characters
  const std::string screen = Geometry("1\nHEA =\nok\nok\n", 0);
  EXPECT_STREQ(record.geometry.Profile_Name, "HE300A          ") << screen;
}

TEST_F(Hinged_Column_Base_Dialogs, CancelLeavesTheRecordAsItWas) {
  const Nachweis_Record_25 before = record;
  const std::string screen = Geometry(
      "PLATTENTYP = vorhandene Fu\xC3\x9Fplatte\nG\xC3\xBCte = B25\nPROFIL = he300b\n1\nHEA =\nok\nabbruch\n", 1);
  // Proves that the edits reached the sheet, so the unchanged record below is due to the cancel
  // and not to an ignored script.
  EXPECT_NE(screen.find("PROFIL = \xC2\xABHE300A"), std::string::npos) << screen;
  EXPECT_EQ(memcmp(&record, &before, sizeof record), 0);
  Loads("Vertikalkraft N_d = 999\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&record, &before, sizeof record), 0);
}

TEST_F(Hinged_Column_Base_Dialogs, LoadsSheetStoresEveryValueTyped) {
  // The sheet accepts a negative N_d; tension is refused only later, by the design check for a
  // given load.
  const std::string screen = Loads("Vertikalkraft N_d = -120.5\nHorizontalkraft V_d = 12\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(+record.loads.N_d, -120.5f);
  EXPECT_FLOAT_EQ(+record.loads.V_d, 12.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);
}

}  // namespace
