// Geometry and loads sheets of the unstiffened beam connection, driven through the event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/common/dialogs/dialog_script.h"
#include "typcheck/splices/unstiffened_beam_connection.h"

namespace {

// Labels as the event stream types them (UTF-8).
const std::string kNameA = "Profil Tr\xC3\xA4ger A";
const std::string kNameB = "Profil Tr\xC3\xA4ger B";

class Unstiffened_Beam_Connection_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_22; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    int result = -1;
    std::string screen = Run_Dialog(script, [&] { result = Edit_Geometry_22(&record); });
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }
  std::string Loads(const std::string& script, int expected_result) {
    int result = -1;
    std::string screen = Run_Dialog(script, [&] { result = Edit_Loads_22(&record.loads); });
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }

  Nachweis_Record_22 record;
};

// The screen as it stood last, from the latest heading of the geometry sheet on.
std::string Last_Sheet(const std::string& screen) {
  const size_t at = screen.rfind("=== RIPPENLOSE");
  return at == std::string::npos ? "" : screen.substr(at);
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, GeometrySheetOpensOnTheSupport) {
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("=== RIPPENLOSE TR\xC3\x84GERVERBINDUNGEN ==="), std::string::npos) << screen;
  const std::string a = Screen_Line(screen, kNameA);
  EXPECT_NE(a.find("= \xC2\xABIPE500          \xC2\xBB"), std::string::npos) << a;
  EXPECT_FALSE(Is_Inactive(a));
  // beam B and its chooser are not used on a support
  const std::string b = Screen_Line(screen, kNameB);
  EXPECT_NE(b.find("= \xC2\xABIPE400          \xC2\xBB"), std::string::npos) << b;
  EXPECT_TRUE(Is_Inactive(b)) << b;
  EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "Knopf 1:"))) << screen;
  EXPECT_FALSE(Is_Inactive(Screen_Line(screen, "Knopf 2:"))) << screen;
  const std::string width = Screen_Line(screen, "c_A = ");
  EXPECT_NE(width.find("c_A = 0.0 mm"), std::string::npos) << screen;
  EXPECT_FALSE(Is_Inactive(width));
  EXPECT_NE(Screen_Line(screen, "Lager").find("(x)"), std::string::npos) << screen;
  EXPECT_NE(Screen_Line(screen, "Kreuzung").find("( )"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Hilfe: GEOMETRY_022"), std::string::npos) << screen;
  // OK stores the names padded to 16 characters
  EXPECT_STREQ(record.geometry.profile_a, "IPE500          ");
  EXPECT_STREQ(record.geometry.profile_b, "IPE400          ");
  EXPECT_EQ(+record.geometry.arrangement, 1);
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, ArrangementSwitchesBeamBAndTheWidth) {
  // Crossing: beam B editable, the width inactive without its label.
  std::string screen = Geometry("c_A = 120\nKreuzung = 2\nok\n", 0);
  std::string last = Last_Sheet(screen);
  EXPECT_FALSE(Is_Inactive(Screen_Line(last, kNameB))) << last;
  EXPECT_FALSE(Is_Inactive(Screen_Line(last, "Knopf 1:"))) << last;
  const std::string width = Screen_Line(last, "= 120.0 mm");
  EXPECT_TRUE(Is_Inactive(width)) << last;
  EXPECT_EQ(width.find("c_"), std::string::npos) << width;
  EXPECT_EQ(+record.geometry.arrangement, 2);
  EXPECT_FLOAT_EQ(record.geometry.width_c, 120.0f);

  // Back to the support: the label c_A and the field return with the value as entered.
  screen = Geometry("Lager = 1\nc_A = 80\nok\n", 0);
  last = Last_Sheet(screen);
  EXPECT_FALSE(Is_Inactive(Screen_Line(last, "c_A = 80.0 mm"))) << last;
  EXPECT_TRUE(Is_Inactive(Screen_Line(last, kNameB))) << last;
  EXPECT_EQ(+record.geometry.arrangement, 1);
  EXPECT_FLOAT_EQ(record.geometry.width_c, 80.0f);

  // The point load labels the width c_K.
  screen = Geometry("Last = 3\nc_K = 150\nok\n", 0);
  EXPECT_NE(Last_Sheet(screen).find("c_K = 150.0 mm"), std::string::npos) << screen;
  EXPECT_EQ(+record.geometry.arrangement, 3);
  EXPECT_FLOAT_EQ(record.geometry.width_c, 150.0f);
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, TypedNamesArePaddedAndBeamBOnlyInTheCrossing) {
  std::string screen =
      Geometry(kNameA + " = HE300A\n" + kNameB + " = HE400B\nKreuzung = 2\n" + kNameB +
                   " = HE400B\nok\n",
               0);
  // beam B cannot be typed on a support
  EXPECT_NE(screen.find("Nicht aktiv: " + kNameB), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xC2\xABHE300A          \xC2\xBB"), std::string::npos) << screen;
  EXPECT_STREQ(record.geometry.profile_a, "HE300A          ");
  EXPECT_STREQ(record.geometry.profile_b, "HE400B          ");
  EXPECT_EQ(+record.geometry.arrangement, 2);
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, ChooserSetsTheSectionOfItsBeam) {
  // Beam A: the chooser opens on the IPE500 of the record; HE300B is chosen.
  std::string screen = Geometry(
      "2\nHEB =\nGr\xC3\xB6\xC3\x9F" "e HE = 300\nok\nok\n", 0);
  EXPECT_NE(screen.find("=== RINGBUCH-PROFILE ==="), std::string::npos) << screen;
  EXPECT_NE(Screen_Line(screen, "{0: 80,").find("= 500"), std::string::npos) << screen;
  EXPECT_NE(Last_Sheet(screen).find("\xC2\xABHE300B          \xC2\xBB"), std::string::npos) << screen;
  EXPECT_STREQ(record.geometry.profile_a, "HE300B          ");

  // Beam B in the crossing: Cancel in the chooser keeps the section.
  screen = Geometry("Kreuzung = 2\n1\nIPE =\nGr\xC3\xB6\xC3\x9F" "e IPE = 300\nabbruch\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_b, "IPE400          ");
  screen = Geometry("1\nIPE =\nGr\xC3\xB6\xC3\x9F" "e IPE = 300\nok\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_b, "IPE300          ");
  EXPECT_STREQ(record.geometry.profile_a, "HE300B          ");

  // A name the chooser does not know opens it without a choice; Cancel keeps the name.
  record.geometry.arrangement = 1;
  strcpy(record.geometry.profile_a, "U300");
  Geometry("2\nabbruch\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_a, "U300            ");
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, CancelLeavesTheRecord) {
  const Nachweis_Record_22 before = record;
  Geometry(kNameA + " = HE200A\nKreuzung = 2\nc_A = 5\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("Querkraft V_d = 120\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Unstiffened_Beam_Connection_Dialogs, LoadsSheetStoresForceAndSafetyFactor) {
  std::string screen = Loads("ok\n", 0);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("Querkraft V_d = 200.00 kN"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xCE\xB3_M = 1.10"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Hilfe: LOADS_022"), std::string::npos) << screen;
  // a negative force is a force in the other direction; γ_M as typed (the check refuses 0)
  Loads("Querkraft V_d = -350.5\n\xCE\xB3_M = 0\nok\n", 0);
  EXPECT_FLOAT_EQ(record.loads.v_d, -350.5f);
  EXPECT_FLOAT_EQ(record.loads.gamma_m, 0.0f);
  EXPECT_STREQ(record.geometry.profile_a, "IPE500");
}

}  // namespace
