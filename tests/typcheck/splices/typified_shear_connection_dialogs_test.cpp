// Geometry and loads sheets of the typified shear connection, driven through the event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/common/dialogs/dialog_script.h"
#include "typcheck/splices/typified_shear_connection.h"

namespace {

class Typified_Shear_Connection_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_23; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    int result = -1;
    std::string screen = Run_Dialog(script, [&] { result = Edit_Geometry_23(&record); });
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }
  std::string Loads(const std::string& script, int expected_result) {
    int result = -1;
    std::string screen = Run_Dialog(script, [&] { result = Edit_Loads_23(&record.loads); });
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }

  Nachweis_Record_23 record;
};

TEST_F(Typified_Shear_Connection_Dialogs, GeometrySheetShowsEveryControlByItsLabel) {
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("=== QUERKRAFT-TR\xC3\x84GERANSCHLUSS ==="), std::string::npos) << screen;
  for (const char* line :
       {"HT = \xC2\xABIPE500  \xC2\xBB", "QT = \xC2\xABIPE400  \xC2\xBB",
        "Winkel = \xC2\xABL100X10    \xC2\xBB", "Bemessung nach = vorh. Querkraft",
        "Druckgestaltung = Kurzausdruck", "Anschlusstyp = Winkelanschluss",
        "Tr\xC3\xA4gerausklinkung = IK0", "\xC3\xBC = 5 mm", "Knopf 1: Profil Winkel",
        "Knopf 2: Profil Quertr\xC3\xA4ger", "Knopf 3: Profil Haupttr\xC3\xA4ger",
        "Hilfe: GEOMETRY_023"}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
  // without a notch, e and a are inactive
  EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "e = 40 mm"))) << screen;
  EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "a = 110 mm"))) << screen;
  EXPECT_FALSE(Is_Inactive(Screen_Line(screen, "Winkel = "))) << screen;
  // OK stores the names padded to 16 characters
  EXPECT_STREQ(record.geometry.ht_name, "IPE500          ");
  EXPECT_STREQ(record.geometry.angle_name, "L100X10         ");
}

TEST_F(Typified_Shear_Connection_Dialogs, EndPlateSwitchesTheAngleOffButKeepsIt) {
  const std::string screen = Geometry("Anschlusstyp = Stirnplatte\nok\n", 0);
  // the sheet shown after the switch has the angle field and its chooser inactive
  EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "Winkel = ", true))) << screen;
  EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "Knopf 1: Profil Winkel", true))) << screen;
  EXPECT_EQ(+record.geometry.connection_kind, kConnectionEndPlate_23);
  EXPECT_STREQ(record.geometry.angle_name, "L100X10         ");

  // and back: active again
  const std::string back = Geometry("Anschlusstyp = Winkelanschluss\npress 1\nabbruch\nok\n", 0);
  EXPECT_NE(back.find("=== RINGBUCH-PROFILE ==="), std::string::npos) << back;
  EXPECT_EQ(+record.geometry.connection_kind, kConnectionAngles_23);
}

TEST_F(Typified_Shear_Connection_Dialogs, NotchTypeSwitchesTheNotchLengths) {
  std::string screen = Geometry("Tr\xC3\xA4gerausklinkung = IK1\ne = 50\na = 120\nok\n", 0);
  EXPECT_FALSE(Is_Inactive(Screen_Line(screen, "e = 40 mm", true))) << screen;
  EXPECT_EQ(+record.geometry.notch_type, 1);
  EXPECT_FLOAT_EQ(record.geometry.e, 50.0f);
  EXPECT_FLOAT_EQ(record.geometry.a, 120.0f);

  // e and a keep their values when IK0 makes them inactive; e stays within 20 .. 80 mm
  screen = Geometry("e = 90\nTr\xC3\xA4gerausklinkung = IK0\ne = 60\nok\n", 0);
  EXPECT_NE(screen.find("Wert au\xC3\x9F" "erhalb von 20 bis 80: 90"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Nicht aktiv"), std::string::npos) << screen;
  EXPECT_EQ(+record.geometry.notch_type, 0);
  EXPECT_FLOAT_EQ(record.geometry.e, 50.0f);
  EXPECT_FLOAT_EQ(record.geometry.a, 120.0f);
}

TEST_F(Typified_Shear_Connection_Dialogs, NamesTypedOrChosen) {
  // typed: stored as typed, padded; the other choices as picked
  Geometry("QT = IPE360\nBemessung nach = max.  Querkraft\nDruckgestaltung = ausf. Ausdruck\n"
           "\xC3\xBC = 8\nok\n",
           0);
  EXPECT_STREQ(record.geometry.qt_name, "IPE360          ");
  EXPECT_EQ(+record.geometry.design_basis, kBasisMaximumForce_23);
  EXPECT_EQ(+record.geometry.print_extent, kFullList_23);
  EXPECT_FLOAT_EQ(record.geometry.ueberstand, 8.0f);

  // chosen in the section chooser: the main beam, then the angle
  const std::string screen = Geometry(
      "press 3\nHEB =\nGr\xC3\xB6\xC3\x9F" "e HE = 500\nok\n"
      "press 1\nWinkel ungleichschenklig = 10\n"
      "Gr\xC3\xB6\xC3\x9F" "e Winkel ungleichschenklig = 180x90x10\nok\nok\n",
      0);
  EXPECT_NE(screen.find("HT = \xC2\xABHE500B  \xC2\xBB"), std::string::npos) << screen;
  EXPECT_STREQ(record.geometry.ht_name, "HE500B          ");
  EXPECT_STREQ(record.geometry.angle_name, "L180x90x10      ");
  EXPECT_STREQ(record.geometry.qt_name, "IPE360          ");
}

TEST_F(Typified_Shear_Connection_Dialogs, CancelLeavesTheRecord) {
  const Nachweis_Record_23 before = record;
  Geometry("QT = IPE300\nAnschlusstyp = Stirnplatte\nTr\xC3\xA4gerausklinkung = IK2\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("Querkraft V_d = 120\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Typified_Shear_Connection_Dialogs, LoadsSheet) {
  const std::string screen = Loads("Querkraft V_d = -250.5\n\xCE\xB3_M = 1.15\nok\n", 0);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("Querkraft V_d = 200.00 kN"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Hilfe: LOADS_023"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(record.loads.V_d, -250.5f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, 1.15f);
}

}  // namespace
