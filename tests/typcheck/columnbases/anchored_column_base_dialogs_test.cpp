// Geometry and loads sheets of the column fixed by anchor bolts, driven through the event
// stream: the concrete list and its γ_B field, the rolled and the welded column, the names of
// stiffening beam and shear anchor with the profile manager, and the loads stored as typed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/concrete_grade_cases.h"
#include "tests/support/event_script.h"
#include "typcheck/columnbases/anchored_column_base.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

class Anchored_Column_Base_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_6;
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.data_folder[0] = '\0';
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
  }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_6(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_6(&record.loads); }, expected_result);
  }

  // A stand-in profile manager in a temporary EXEC folder that answers `name`.
  void Profile_Manager_Answers(const char* name) {
    char root[] = "/tmp/anchored_column_base_dialogs_XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    const std::string exec = std::string(root) + "/exec", temp = std::string(root) + "/temp";
    ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
    const std::string program = exec + "/PROFILE";
    FILE* f = fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "#!/bin/sh\nprintf '%s\\n' > \"$TEMP/PROFIL\"\n", name);
    fclose(f);
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec.c_str());
    snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s", temp.c_str());
    setenv("TEMP", temp.c_str(), 1);
  }

  Nachweis_Record_6 record;
};

// The grade list "Betongüte" and the γ_B field follow the rules of every column-base sheet.
TEST_F(Anchored_Column_Base_Dialogs, ConcreteGradeRules) {
  Expect_Concrete_Grade_Rules(
      [this](int grade, float gamma_B) {
        record = kDefault_Nachweis_Record_6;
        record.geometry.concrete_grade = grade;
        record.geometry.gamma_B = gamma_B;
      },
      [this] { return Edit_Geometry_6(&record); },
      [this](int* grade, float* gamma_B) {
        *grade = record.geometry.concrete_grade;
        *gamma_B = record.geometry.gamma_B;
      },
      "", "Betong\xC3\xBCte");
}

// A rolled column shows its plates from the profile file, not editable; the welded column
// takes typed plates and leaves the name alone.
TEST_F(Anchored_Column_Base_Dialogs, RolledAndWeldedColumn) {
  std::string screen = Geometry("b_1 = 200\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "b_1 = 300 mm  (inaktiv)")) << screen;
  EXPECT_TRUE(Has(screen, "b_3 = 398 mm  (inaktiv)")) << screen;
  EXPECT_TRUE(Has(screen, "Nicht aktiv: b_1")) << screen;
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_6, sizeof record), 0);

  Geometry("geschwei\xC3\x9Ft =\nb_1 = 250\nt_1 = 20\nb_3 = 400\nt_3 = 10\nok\n", 0);
  const Geometry_Part_6& g = record.geometry;
  EXPECT_EQ(+g.kind, kColumnWelded);
  EXPECT_FLOAT_EQ(+g.b1, 250.0f);
  EXPECT_FLOAT_EQ(+g.t1, 20.0f);
  EXPECT_FLOAT_EQ(+g.b3, 400.0f);
  EXPECT_FLOAT_EQ(+g.t3, 10.0f);
  EXPECT_STREQ(g.column, "HE450B          ");

  screen = Geometry("St\xC3\xBCtzenprofil = HE300B\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: St\xC3\xBCtzenprofil")) << screen;
  Geometry("gewalzt =\nSt\xC3\xBCtzenprofil = HE300B\nok\n", 0);
  EXPECT_EQ(+g.kind, kColumnRolled);
  EXPECT_STREQ(g.column, "HE300B          ");
}

// The profile manager fills each of the three names; for the column the plates follow.
TEST_F(Anchored_Column_Base_Dialogs, ProfileManagerForEveryProfileButton) {
  Profile_Manager_Answers("HE300B");
  std::string screen = Geometry("3\nok\n", 0);  // the column's button
  EXPECT_STREQ(record.geometry.column, "HE300B          ");
  EXPECT_FLOAT_EQ(record.geometry.b1, 300.0f);
  EXPECT_FLOAT_EQ(record.geometry.b3, 262.0f);
  Profile_Manager_Answers("U200");
  Geometry("2\nok\n", 0);  // the stiffening beam's
  EXPECT_STREQ(record.geometry.beam, "U200            ");
  Profile_Manager_Answers("L80X8");
  Geometry("1\nok\n", 0);  // the shear anchor's
  EXPECT_STREQ(record.geometry.anchor, "L80X8           ");
  EXPECT_STREQ(record.geometry.column, "HE300B          ");
}

// Clearing a name stores blanks: no stiffening beam, no shear anchor.
TEST_F(Anchored_Column_Base_Dialogs, ClearedNamesMeanNone) {
  Geometry("AUSSTEIFUNG =\nSCHUBANKER =\nok\n", 0);
  EXPECT_STREQ(record.geometry.beam, "                ");
  EXPECT_STREQ(record.geometry.anchor, "                ");
  EXPECT_FALSE(Column_Base_Part_Given(record.geometry.beam));
  EXPECT_FALSE(Column_Base_Part_Given(record.geometry.anchor));
}

// The plate, h_W and e as typed; the check may enlarge them later.
TEST_F(Anchored_Column_Base_Dialogs, PlateFieldsAsTyped) {
  Geometry("a = 800\nd = 450\nt = 25\nL\xC3\xA4nge h_W = 0\ne = 90\nok\n", 0);
  const Geometry_Part_6& g = record.geometry;
  EXPECT_FLOAT_EQ(+g.a, 800.0f);
  EXPECT_FLOAT_EQ(+g.d, 450.0f);
  EXPECT_FLOAT_EQ(+g.t, 25.0f);
  EXPECT_FLOAT_EQ(+g.h_W, 0.0f);
  EXPECT_FLOAT_EQ(+g.e, 90.0f);
}

// The loads are stored as typed: a negative N_d is a tension force; cancel keeps the record.
TEST_F(Anchored_Column_Base_Dialogs, LoadsStoredAsTyped) {
  Loads("Vertikalkraft N_d = -120\nHorizontalkraft V_d = -15\nMoment M_d = -200\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.N_d, -120.0f);
  EXPECT_FLOAT_EQ(+record.loads.V_d, -15.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_d, -200.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);
  Loads("Vertikalkraft N_d = 5\nabbruch\n", 1);
  EXPECT_FLOAT_EQ(+record.loads.N_d, -120.0f);
}

}  // namespace
