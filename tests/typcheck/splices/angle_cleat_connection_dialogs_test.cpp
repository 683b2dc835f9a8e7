// Geometry sheet, section-series chooser and loads sheet of the angle-cleat beam connection,
// driven through the event stream. The pictures are looked at in the layer's snapshots.
#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/common/dialogs/dialog_script.h"
#include "tests/support/run_program.h"
#include "typcheck/splices/angle_cleat_connection.h"

namespace {

// UTF-8 spellings of the screen (the tests compile code page 850).
#define GROESSE "Gr\xC3\xB6\xC3\x9F" "e"

class Angle_Cleat_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_2;
    snapshots_ = Make_Test_Folder("angle_cleat_snapshots");
    setenv("ZORBWIN_SNAPSHOT", snapshots_.c_str(), 1);
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    unsetenv("ZORBWIN_SNAPSHOT");
  }

  std::string Geometry(const std::string& script, int expected_result) {
    int result = -1;
    std::string screen = Run_Dialog(script, [&] { result = Edit_Geometry_2(&record); });
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }

  // The name of the connection picture drawn last, as the latest snapshot shows it.
  std::string Last_Picture(const char* prefix) {
    std::string latest;
    DIR* dir = opendir(snapshots_.c_str());
    if (dir == nullptr) return "";
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 && name.substr(name.size() - 4) == ".svg" && name > latest) latest = name;
    }
    closedir(dir);
    const std::string svg = Read_File(snapshots_ + "/" + latest);
    const size_t at = svg.rfind(std::string("[") + prefix);
    if (at == std::string::npos) return "";
    return svg.substr(at + 1, svg.find(']', at) - at - 1);
  }

  Nachweis_Record_2 record;
  std::string snapshots_;
};

TEST_F(Angle_Cleat_Dialogs, GeometrySheetShowsEveryFieldByItsLabel) {
  Set_Geometry_2(&record, "IPE500", "IPE400", "L100X10", 40, 5, 37.5f, 81.8f, 20, 320);
  const std::string screen = Geometry("snapshot\nok\n", 0);
  EXPECT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("PROFILAUSWAHL"), std::string::npos) << screen;
  for (const char* row :
       {"Profil HT = \xC2\xABIPE500          \xC2\xBB", "Profil QT = \xC2\xABIPE400          \xC2\xBB",
        "Profil W = \xC2\xABL100X10         \xC2\xBB", "e_A = 40 mm", "e_w = 5 mm", "L_w = 320 mm",
        "QT- WINKEL  e_1 = 38 mm", "WINKEL- HT  e_1 = 20 mm", "Knopf 3: Auswahl HT",
        "Knopf 2: Auswahl QT", "Knopf 1: Auswahl W", "Hilfe: GEOMETRY_002"})
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
  EXPECT_EQ(Last_Picture("TRMOY002"), "TRMOY002i.RPC");
  // OK stores what the sheet shows and always resets e_q, the row pitch of the last check
  EXPECT_FLOAT_EQ(record.geometry.e_q, 0.0f);
  EXPECT_FLOAT_EQ(record.geometry.e_1q, 37.5f);  // shown rounded, kept as it was
  EXPECT_FLOAT_EQ(record.geometry.L_w, 320.0f);
}

TEST_F(Angle_Cleat_Dialogs, LengthsAreStoredOnOkOnly) {
  const Nachweis_Record_2 before = record;
  Geometry("e_A = 45\nL_w = 300\nProfil HT = HE400A\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);

  Geometry("e_A = 45\ne_w = 0\nL_w = 300\nQT- WINKEL e_1 = 40\nWINKEL- HT e_1 = 45\n"
           "Profil HT = HE400A\nProfil W = L120X12\nok\n",
           0);
  const Geometry_Part_2 g = record.geometry;
  EXPECT_STREQ(g.ht_name, "HE400A          ");
  EXPECT_STREQ(g.qt_name, "IPE400          ");
  EXPECT_STREQ(g.angle_name, "L120X12         ");
  EXPECT_FLOAT_EQ(g.e_A, 45.0f);
  EXPECT_FLOAT_EQ(g.e_W, 0.0f);
  EXPECT_FLOAT_EQ(g.L_w, 300.0f);
  EXPECT_FLOAT_EQ(g.e_1q, 40.0f);
  EXPECT_FLOAT_EQ(g.e_1h, 45.0f);
  EXPECT_EQ(+g.channel_flag, 0);
}

TEST_F(Angle_Cleat_Dialogs, TypedChannelSwitchesThePicture) {
  Geometry("Profil QT = u260\nsnapshot\nok\n", 0);
  EXPECT_STREQ(record.geometry.qt_name, "U260            ");
  EXPECT_EQ(+record.geometry.channel_flag, 1);
  EXPECT_EQ(Last_Picture("TRMOY002"), "TRMOY002u.RPC");
  // and back to a double-T section
  Geometry("Profil QT = ipe360\nsnapshot\nok\n", 0);
  EXPECT_STREQ(record.geometry.qt_name, "IPE360          ");
  EXPECT_EQ(+record.geometry.channel_flag, 0);
  EXPECT_EQ(Last_Picture("TRMOY002"), "TRMOY002i.RPC");
}

TEST_F(Angle_Cleat_Dialogs, TypedSectionOutsideTheSeriesIsRefused) {
  struct Case {
    const char* typed;
    const char* shown;
  } const cases[] = {
      {"IPE410", "IPE410"},   // no such size
      {"x200", "X200"},       // taken for a channel, but not a "U"
      {"L100X10", "L100X10"}, // an angle is no secondary beam
      {"HE300C", "HE300C"},   // no such series
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_2;
    const std::string screen =
        Geometry(std::string("Profil QT = ") + c.typed + "\nok\n", 0);
    EXPECT_NE(screen.find(std::string("Unzul\xC3\xA4ssiges Profil!  ") + c.shown), std::string::npos)
        << screen;
    EXPECT_STREQ(record.geometry.qt_name, "IPE400          ");
    EXPECT_EQ(+record.geometry.channel_flag, 0);
  }
}

TEST_F(Angle_Cleat_Dialogs, RefusedNameBringsBackTheLastAcceptedOneWithItsFlag) {
  // A channel typed and accepted, the main beam chosen in the series chooser, then a name that
  // is refused: the channel comes back, and the picture and flag stay those of a channel.
  Geometry("Profil QT = U300\n"
           "3\nHEB =\n" GROESSE " HEB = 300\nok\n"
           "Profil QT = IPE410\nsnapshot\nok\n",
           0);
  EXPECT_STREQ(record.geometry.ht_name, "HE300B          ");
  EXPECT_STREQ(record.geometry.qt_name, "U300            ");
  EXPECT_EQ(+record.geometry.channel_flag, 1);
  EXPECT_EQ(Last_Picture("TRMOY002"), "TRMOY002u.RPC");
}

TEST_F(Angle_Cleat_Dialogs, SeriesChooserOfTheSecondaryBeam) {
  // The chooser opens on the current name: IPE, size 400.
  const std::string screen =
      Geometry("2\nsnapshot\nU =\n" GROESSE " U = 30x15\nok\nsnapshot\nok\n", 0);
  EXPECT_NE(screen.find("=== Profilauswahl ==="), std::string::npos) << screen;
  EXPECT_NE(Screen_Line(screen, "Wahl    IPE ").find("(x)"), std::string::npos) << screen;
  const std::string ipe = Screen_Line(screen, GROESSE " IPE =");
  EXPECT_NE(ipe.find("= 400"), std::string::npos) << ipe;
  EXPECT_FALSE(Is_Inactive(ipe));
  EXPECT_NE(ipe.find("{0: 80,"), std::string::npos) << ipe;
  for (const char* other : {GROESSE " HEA =", GROESSE " HEB =", GROESSE " IPEa =", GROESSE " U ="}) {
    const std::string line = Screen_Line(screen, other);
    EXPECT_TRUE(Is_Inactive(line)) << other << ": " << line;
  }
  EXPECT_FALSE(Is_Inactive(Screen_Line(screen, "Wert 11")));  // channels allowed here
  EXPECT_NE(screen.find("Hilfe: GEOMETRY_022B"), std::string::npos);
  // U30x15 chosen: the channel picture follows at once
  EXPECT_STREQ(record.geometry.qt_name, "U30x15          ");
  EXPECT_EQ(+record.geometry.channel_flag, 1);
  EXPECT_EQ(Last_Picture("TRMOY002"), "TRMOY002u.RPC");
}

TEST_F(Angle_Cleat_Dialogs, AngleFromTheProfileManager) {
  const std::string root = Make_Test_Folder("angle_cleat_manager");
  const std::string exec = root + "/exec", temp = root + "/temp";
  mkdir(exec.c_str(), 0700);
  mkdir(temp.c_str(), 0700);
  snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec.c_str());
  snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s", temp.c_str());
  auto stand_in = [&](const char* answer) {
    Write_File(exec + "/PROFILE",
               std::string("#!/bin/sh\nprintf '") + answer + "\\n' > \"$TEMP/PROFIL\"\n");
    chmod((exec + "/PROFILE").c_str(), 0700);
  };
  setenv("TEMP", temp.c_str(), 1);
  stand_in("L150X100X10");
  Geometry("1\nok\n", 0);
  EXPECT_STREQ(record.geometry.angle_name, "L150X100X10     ");
  stand_in("IPE300");
  const std::string screen = Geometry("1\nok\n", 0);
  EXPECT_NE(screen.find("Hier sind nur Winkelprofile zul\xC3\xA4ssig!"), std::string::npos) << screen;
  EXPECT_STREQ(record.geometry.angle_name, "L150X100X10     ");
  g_frame.exec_folder[0] = '\0';
  g_frame.temp_folder[0] = '\0';
}

// A name holding a guillemet of the file's name frame is refused by the text field itself, before
// the sheet's own profile check sees it: the field keeps its name, and OK stores that one.
TEST_F(Angle_Cleat_Dialogs, NameThatCannotBeSavedIsRefused) {
  const std::string screen = Geometry("Profil HT = IPE\xC2\xBB" "500\nok\n", 0);
  EXPECT_NE(screen.find("Name mit \xC2\xAB oder \xC2\xBB nicht erlaubt: IPE\xC2\xBB" "500"), std::string::npos) << screen;
  EXPECT_STREQ(record.geometry.ht_name, "IPE500          ");
}

// The chooser alone, on a family and size as the parser gives them.
struct Series_Run {
  int result;
  int family;
  int index;
  std::string name;
  std::string screen;
};

Series_Run Choose(int family, int index, int channels_allowed, const std::string& lines) {
  Series_Run run{-1, family, index, "", ""};
  char name[kProfileNameLength + 1] = "KEPT";
  run.screen = Run_Dialog(lines, [&] {
    run.result = Select_Profile_Series(name, &run.family, &run.index, channels_allowed);
  });
  run.name = name;
  return run;
}

TEST(Angle_Cleat_Series_Chooser, HebAnd300GiveTheComposedName) {
  const Series_Run run = Choose(kFamilyIPE, 13, 0, "HEB =\n" GROESSE " HEB = 300\nok\n");
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, kFamilyHEB);
  EXPECT_EQ(run.index, 10);
  char composed[kComposedNameSize] = "";
  EXPECT_EQ(run.name, Compose_Rolled_Profile_Name(10, kFamilyHEB, composed));
  EXPECT_EQ(run.name, "HE300B");
  // the main beam's chooser offers no channels
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wert 11")));
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, GROESSE " U =")));
  Exit_Prop_Sheets_();
}

TEST(Angle_Cleat_Series_Chooser, ListsActiveByTheIncomingFamily) {
  // an angle: no list of a beam series; the channel list where channels are allowed
  Series_Run run = Choose(kFamilyAngleSmall, 1, 1, "abbruch\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.name, "KEPT");
  EXPECT_EQ(run.family, kFamilyAngleSmall);
  for (const char* list : {GROESSE " HEA =", GROESSE " HEM =", GROESSE " IPE =", GROESSE " IPEv ="})
    EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, list))) << list;
  EXPECT_FALSE(Is_Inactive(Screen_Line(run.screen, GROESSE " U =")));
  // a family outside the series: every list open, no series chosen; OK then chooses nothing
  run = Choose(-1, -1, 0, "ok\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.name, "KEPT");
  for (const char* list : {GROESSE " HEA =", GROESSE " HEAA =", GROESSE " IPEo =", GROESSE " IPEv ="})
    EXPECT_FALSE(Is_Inactive(Screen_Line(run.screen, list))) << list;
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, GROESSE " U =")));
  // a channel where none are allowed is no choice
  run = Choose(kFamilyU, 8, 0, "ok\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.family, kFamilyU);
  Exit_Prop_Sheets_();
}

TEST(Angle_Cleat_Series_Chooser, PressingASeriesActivatesOnlyItsList) {
  const Series_Run run =
      Choose(kFamilyHEA, 4, 1, "IPEv =\nsnapshot\nok\n" GROESSE " IPEv = 550\nok\n");
  // the second screen after the button: IPEv open, HEA closed
  const std::string after = run.screen.substr(run.screen.find("=== Profilauswahl ===", 10));
  EXPECT_FALSE(Is_Inactive(Screen_Line(after, GROESSE " IPEv =")));
  EXPECT_TRUE(Is_Inactive(Screen_Line(after, GROESSE " HEA =")));
  // OK without a size of the new series keeps the sheet open with a message
  EXPECT_NE(run.screen.find("Bitte eine Profilgr\xC3\xB6\xC3\x9F" "e w\xC3\xA4hlen."), std::string::npos)
      << run.screen;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.name, "IPEV550");
  EXPECT_EQ(run.family, kFamilyIPEV);
  EXPECT_EQ(run.index, 3);
  Exit_Prop_Sheets_();
}

TEST(Angle_Cleat_Loads, ShearForceAndSafetyFactor) {
  Loads_Part_2 loads = kDefault_Nachweis_Record_2.loads;
  int result = -1;
  std::string screen = Run_Dialog("Querkraft V_d = -150.5\n\xCE\xB3_M = 1.15\nok\n",
                                  [&] { result = Edit_Loads_2(&loads); });
  EXPECT_EQ(result, 0);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("Querkraft V_d = 200.00 kN"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xCE\xB3_M = 1.10"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Hilfe: LOADS_002"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(loads.V_d, -150.5f);  // the check takes its amount
  EXPECT_FLOAT_EQ(loads.gamma_M, 1.15f);

  screen = Run_Dialog("Querkraft V_d = 10\nabbruch\n", [&] { result = Edit_Loads_2(&loads); });
  EXPECT_EQ(result, 1);
  EXPECT_FLOAT_EQ(loads.V_d, -150.5f);
  Exit_Prop_Sheets_();
}

}  // namespace
