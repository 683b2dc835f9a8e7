// Geometry and loads sheets of the pinned column base with low section, driven through the event
// stream: the concrete list and its gamma_B field, the profile manager and the sections it may
// not bring, typed plates of a welded section, the plate-width box, and the loads sheet turning
// a tension force round.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/concrete_grade_cases.h"
#include "tests/support/event_script.h"
#include "typcheck/columnbases/low_column_base.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

constexpr char kRefusedBox[] = "Profiltyp nicht zugelassen";
constexpr char kWidthBox[] = "Achtung, Profilbreite ist";

class Low_Column_Base_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    record = kDefault_Nachweis_Record_4;
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    if (!root_.empty()) {
      const std::string command = "rm -rf '" + root_ + "'";
      EXPECT_EQ(system(command.c_str()), 0);
    }
  }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_4(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_4(&record.loads); }, expected_result);
  }

  // A stand-in profile manager in a temporary EXEC folder that answers `name`.
  void Profile_Manager_Answers(const char* name) {
    if (root_.empty()) {
      char root[] = "/tmp/low_column_base_dialogs_XXXXXX";
      ASSERT_NE(mkdtemp(root), nullptr);
      root_ = root;
      ASSERT_EQ(mkdir((root_ + "/exec").c_str(), 0700), 0);
      ASSERT_EQ(mkdir((root_ + "/temp").c_str(), 0700), 0);
    }
    const std::string program = root_ + "/exec/PROFILE";
    FILE* f = fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "#!/bin/sh\nprintf '%s\\n' > \"$TEMP/PROFIL\"\n", name);
    fclose(f);
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s/exec", root_.c_str());
    snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s/temp", root_.c_str());
    setenv("TEMP", (root_ + "/temp").c_str(), 1);
  }

  Nachweis_Record_4 record;
  std::string root_;
};

// The rules every column-base geometry sheet applies to its concrete list and gamma_B field.
TEST_F(Low_Column_Base_Dialogs, ConcreteGradeRules) {
  Expect_Concrete_Grade_Rules(
      [this](int grade, float gamma_B) {
        record = kDefault_Nachweis_Record_4;
        record.geometry.concrete_grade = grade;
        record.geometry.gamma_B = gamma_B;
      },
      [this] { return Edit_Geometry_4(&record); },
      [this](int* grade, float* gamma_B) {
        *grade = record.geometry.concrete_grade;
        *gamma_B = record.geometry.gamma_B;
      });
}

// The rolled IPE140 shows its database plates, not editable; OK stores them with the plate.
TEST_F(Low_Column_Base_Dialogs, RolledSectionShowsItsDatabasePlates) {
  const std::string screen = Geometry("a = 250\nd = 100\nt = 20\nel - pl = ja\nok\n", 0);
  const Geometry_Part_4 g = record.geometry;
  EXPECT_STREQ(g.Profile_Name, "IPE140          ");
  EXPECT_EQ(+g.kind, 1);
  EXPECT_FLOAT_EQ(g.b1, 73.0f);
  EXPECT_FLOAT_EQ(g.t1, 6.9f);
  EXPECT_NEAR(g.b3, 126.2f, 1e-4);
  EXPECT_FLOAT_EQ(g.t3, 4.7f);
  EXPECT_FLOAT_EQ(+g.a, 250.0f);
  EXPECT_FLOAT_EQ(+g.d, 100.0f);
  EXPECT_FLOAT_EQ(+g.t, 20.0f);
  EXPECT_EQ(+g.method, 1);
  EXPECT_TRUE(Has(screen, "b1 = 73.0 mm  (inaktiv)")) << screen;

  // untouched, the method keeps its value; switched back it is "el - el"
  record.geometry.method = 2;
  Geometry("ok\n", 0);
  EXPECT_EQ(+record.geometry.method, 2);
  record.geometry.method = 1;
  Geometry("el - pl = nein\nok\n", 0);
  EXPECT_EQ(+record.geometry.method, 0);
}

// The profile manager: an angle is refused with its box and the old name stays; a rectangular
// hollow section and a round tube are taken with their own fields.
TEST_F(Low_Column_Base_Dialogs, ProfileManagerAndTheSectionsItMayNotBring) {
  Profile_Manager_Answers("L100X10");
  std::string screen = Geometry("1\nok\n", 0);
  EXPECT_TRUE(Has(screen, kRefusedBox)) << screen;
  EXPECT_STREQ(record.geometry.Profile_Name, "IPE140          ");

  Profile_Manager_Answers("U200");
  screen = Geometry("1\nok\n", 0);
  EXPECT_TRUE(Has(screen, kRefusedBox)) << screen;
  EXPECT_STREQ(record.geometry.Profile_Name, "IPE140          ");

  Profile_Manager_Answers("MSH150X100X8.0");
  screen = Geometry("1\nd = 200\nok\n", 0);
  EXPECT_FALSE(Has(screen, kRefusedBox)) << screen;
  EXPECT_STREQ(record.geometry.Profile_Name, "MSH150X100X8.0  ");
  EXPECT_FLOAT_EQ(+record.geometry.b1, 100.0f);
  EXPECT_FLOAT_EQ(+record.geometry.t1, 8.0f);
  EXPECT_FLOAT_EQ(+record.geometry.b3, 150.0f);

  Profile_Manager_Answers("R114.3X4.0");
  screen = Geometry("1\nok\n", 0);
  EXPECT_STREQ(record.geometry.Profile_Name, "R114.3X4.0      ");
  EXPECT_FLOAT_EQ(+record.geometry.b1, 114.3f);
  EXPECT_FLOAT_EQ(+record.geometry.t1, 4.0f);
  EXPECT_FLOAT_EQ(+record.geometry.b3, 0.0f);
}

// A typed name is tested as a chosen one; a record that holds a refused name names it on entry.
TEST_F(Low_Column_Base_Dialogs, TypedAndStoredNamesAreTested) {
  std::string screen = Geometry("Profilname = L100X10\nok\n", 0);
  EXPECT_TRUE(Has(screen, kRefusedBox)) << screen;
  EXPECT_STREQ(record.geometry.Profile_Name, "IPE140          ");

  snprintf(record.geometry.Profile_Name, 17, "T100");
  screen = Geometry("abbruch\n", 1);
  EXPECT_TRUE(Has(screen, kRefusedBox)) << screen;
}

// A welded I section: its plates are typed, the name field and the manager are off.
TEST_F(Low_Column_Base_Dialogs, WeldedSectionTakesTypedPlates) {
  const std::string screen =
      Geometry("I-Querschnitt =\nb1 = 200\nt1 = 12\nb3 = 250\nt3 = 8\nd = 250\nok\n", 0);
  const Geometry_Part_4 g = record.geometry;
  EXPECT_EQ(+g.kind, 2);
  EXPECT_FLOAT_EQ(g.b1, 200.0f);
  EXPECT_FLOAT_EQ(g.t1, 12.0f);
  EXPECT_FLOAT_EQ(g.b3, 250.0f);
  EXPECT_FLOAT_EQ(g.t3, 8.0f);
  EXPECT_TRUE(Has(screen, "Profilname")) << screen;
}

// OK with a flange wider than the plate is refused with its box; so is a width of 0.
TEST_F(Low_Column_Base_Dialogs, FlangeWiderThanThePlateIsRefused) {
  for (const char* width : {"70", "0"}) {
    SCOPED_TRACE(width);
    record = kDefault_Nachweis_Record_4;
    const std::string screen = Geometry(std::string("d = ") + width + "\nok\nabbruch\n", 1);
    EXPECT_TRUE(Has(screen, kWidthBox)) << screen;
    EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_4, sizeof record), 0);
  }
}

TEST_F(Low_Column_Base_Dialogs, LoadsSheetTurnsTensionRound) {
  std::string screen = Loads("N_d = -150\nV_d = -12\n\xCE\xB3_M = -1.1\nKontaktabtrag Druckkraft = 25\nok\n", 0);
  EXPECT_TRUE(Has(screen, "Achtung, Zugkr\xC3\xA4" "fte sind nicht erlaubt")) << screen;
  const Loads_Part_4 l = record.loads;
  EXPECT_FLOAT_EQ(l.N_d, 150.0f);
  EXPECT_FLOAT_EQ(l.V_d, 12.0f);
  EXPECT_FLOAT_EQ(l.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(+l.contact_share, 25.0f);

  // negative V_d and gamma_M alone turn silently; cancel keeps the record
  screen = Loads("V_d = -3\nok\n", 0);
  EXPECT_FALSE(Has(screen, "Zugkr")) << screen;
  EXPECT_FLOAT_EQ(+record.loads.V_d, 3.0f);
  Loads("N_d = 5\nabbruch\n", 1);
  EXPECT_FLOAT_EQ(+record.loads.N_d, 150.0f);
}

}  // namespace
