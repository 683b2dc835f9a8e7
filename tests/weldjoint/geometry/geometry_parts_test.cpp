// The pieces of the geometry dialog that stand on their own: the profile loading by name and
// through the profile manager, the four profile sheets driven through the event stream, the
// trimming of the second profile name, and the window of input messages with the status of its
// button. The screen text is UTF-8; this file is compiled to code page 850, so texts compared
// with the screen are written as u8 literals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "common/support/scrollable_view_areas.h"
#include "common/support/text_file_utilities.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/event_script.h"
#include "tests/support/profile_manager_stand_in.h"
#include "tests/support/profile_records.h"
#include "tests/support/svg_texts.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/geometry/input_messages_window.h"
#include "weldjoint/geometry/profile_loading.h"
#include "weldjoint/geometry/profile_sheets.h"

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

void Use_Shipped_Database() {
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", ZORB_BUILD_DIR "/data");
}

// A record of a fixture database: name, height and width (cm), values 32 and 33, family letter.
struct Fixture_Profile {
  const char* name;
  float h_cm, b_cm, v32, v33;
  char family;
};

// Sorted by name as the database is. The T series the shipped tables lack, a half section listed
// under "1", a Z section, and two names that differ only in their 16th character.
constexpr Fixture_Profile kFixture_Profiles[] = {
    {"1/2IPE60", 3.0f, 6.4f, 0.0f, 0.0f, 'T'},   {"ABCDEFGHIJKLMNOP", 10.0f, 1.0f, 0.0f, 0.0f, 'D'},
    {"ABCDEFGHIJKLMNOQ", 20.0f, 2.0f, 0.0f, 0.0f, 'D'}, {"L100X10", 10.0f, 10.0f, 1.5f, 2.5f, 'L'},
    {"T30", 3.0f, 3.0f, 0.0f, 0.0f, 'T'},        {"T35", 3.5f, 3.5f, 0.0f, 0.0f, 'T'},
    {"Z100", 10.0f, 5.5f, 0.0f, 0.0f, 'Z'},
};

void Use_Fixture_Database() {
  std::vector<Profile_Record> records;
  for (const Fixture_Profile& p : kFixture_Profiles) {
    Profile_Record record = Test_Profile_Record(p.name, p.family);
    record.values[kPvHeight] = p.h_cm;
    record.values[kPvWidth] = p.b_cm;
    record.values[kPvWebThickness] = 0.5f;
    record.values[kPvFlangeThickness] = 0.7f;
    record.values[kPvRootRadius] = 0.9f;
    record.values[kPvGauge2] = p.v32;
    record.values[kPvGauge3] = p.v33;
    records.push_back(record);
  }
  Use_Profile_Records("geometry_parts_data", records);
}

// The result of one Load_Profile_By_Type call with the screen text it wrote.
struct Loaded {
  int result;
  char name[17];
  double h, b, t, s, r, v32, v33;
  std::string screen;
};

Loaded Load(char letter, const char* name) {
  Loaded out{};
  snprintf(out.name, sizeof out.name, "%s", name);
  out.h = out.b = out.t = out.s = out.r = out.v32 = out.v33 = -1.0;
  unsetenv("ZORBWIN_QUIET");
  testing::internal::CaptureStdout();
  out.result = Load_Profile_By_Type(letter, out.name, &out.h, &out.b, &out.t, &out.s, &out.r, &out.v32, &out.v33);
  out.screen = testing::internal::GetCapturedStdout();
  return out;
}

// One name looked up with a series letter: accepted with its search form and height, or refused
// with a message; a refused lookup changes neither the name nor a value.
struct Lookup_Case {
  char letter;
  const char* name;
  const char* search_form;  // null: refused
  double h;
  const char* message;      // UTF-8; null: none expected
};

void Check_Lookups(const Lookup_Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Lookup_Case& c = cases[i];
    const Loaded got = Load(c.letter, c.name);
    const std::string what = std::string(1, c.letter) + " " + c.name + "\n" + got.screen;
    if (c.search_form != nullptr) {
      EXPECT_EQ(got.result, 1) << what;
      EXPECT_STREQ(got.name, c.search_form) << what;
      EXPECT_NEAR(got.h, c.h, 1e-4) << what;
    } else {
      EXPECT_EQ(got.result, 0) << what;
      EXPECT_STREQ(got.name, c.name) << what;
      EXPECT_EQ(got.h, -1.0) << what;
      EXPECT_EQ(got.r, -1.0) << what;
    }
    if (c.message != nullptr) {
      EXPECT_TRUE(Shows(got.screen, c.message)) << what;
    }
  }
}

class Geometry_Parts : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
    Use_Shipped_Database();
  }
  void TearDown() override {
    Use_Shipped_Database();
    setenv("ZORBWIN_QUIET", "1", 1);
  }
};

// --- profile loading ------------------------------------------------------------------------

TEST_F(Geometry_Parts, ShippedDatabaseNamesAndFamilies) {
  const std::string warning = U8(u8"2das aktuell angegebene Profil");
  const Lookup_Case cases[] = {
      {'D', "ipe300", "IPE300         ", 300.0, nullptr},
      {'I', "IPE300", "IPE300         ", 300.0, nullptr},
      {'D', "HE200B", "HE200B         ", 200.0, nullptr},
      {'U', "HE200B", nullptr, 0.0, " Erwarte U-Profil"},
      {'M', "HE200B", nullptr, 0.0, " Erwarte MSH-Profil"},
      {'H', "U300", nullptr, 0.0, "???"},
      {'D', "T100", nullptr, 0.0, warning.c_str()},
      {'D', "", nullptr, 0.0, warning.c_str()},
  };
  Check_Lookups(cases, std::size(cases));
  const Loaded refused = Load('U', "HE200B");
  EXPECT_TRUE(Shows(refused.screen, U8(u8"Fehler bei der Profilübernahme"))) << refused.screen;
  const Loaded missing = Load('D', "T100");
  EXPECT_TRUE(Shows(missing.screen, "Warnung")) << missing.screen;
  EXPECT_TRUE(Shows(missing.screen, "existiert nicht in der Profildatei!")) << missing.screen;

  // every value in mm
  const Loaded ipe = Load('D', "IPE300");
  EXPECT_NEAR(ipe.b, 150.0, 1e-4);
  EXPECT_NEAR(ipe.t, 10.7, 1e-4);
  EXPECT_NEAR(ipe.s, 7.1, 1e-4);
  EXPECT_NEAR(ipe.r, 15.0, 1e-4);
}

TEST_F(Geometry_Parts, FixtureDatabaseTSeriesZSectionsAndSixteenthCharacter) {
  Use_Fixture_Database();
  const Lookup_Case cases[] = {
      {'T', "T30", nullptr, 0.0, "Profile < T35 hier nicht vorhanden"},
      {'T', "t35", "T35            ", 35.0, nullptr},
      {'T', "1/2IPE60", "1/2IPE60       ", 30.0, nullptr},  // another series: no T35 rule
      {'D', "1/2IPE60", nullptr, 0.0, " Erwarte Doppel-T-Querschnitt"},
      {'Z', "Z100", nullptr, 0.0, "Z-Profil nicht erlaubt!"},  // before any family test
      {'D', "Z100", nullptr, 0.0, "Z-Profil nicht erlaubt!"},
      {'A', "ABCDEFGHIJKLMNOQ", "ABCDEFGHIJKLMNO", 100.0, nullptr},  // the first of the two wins
      {'L', "L100X10", "L100X10        ", 100.0, nullptr},
  };
  Check_Lookups(cases, std::size(cases));
  EXPECT_FALSE(Shows(Load('D', "Z100").screen, "Erwarte")) << "the Z test comes first";
  const Loaded angle = Load('L', "L100X10");
  EXPECT_NEAR(angle.v32, 15.0, 1e-4);
  EXPECT_NEAR(angle.v33, 25.0, 1e-4);
  EXPECT_NEAR(angle.s, 5.0, 1e-4);
  EXPECT_NEAR(angle.t, 7.0, 1e-4);

  // no database at all
  setenv("DATA", "/nonexistent-geometry-parts", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "/nonexistent-geometry-parts");
  const Loaded none = Load('D', "IPE300");
  EXPECT_EQ(none.result, 0);
  EXPECT_TRUE(Shows(none.screen, "Die Profildatei kann nicht")) << none.screen;
  EXPECT_TRUE(Shows(none.screen, U8(u8"geöffnet werden!"))) << none.screen;
}

TEST_F(Geometry_Parts, ProfileManagerChoiceIsLoadedLikeATypedName) {
  struct Case {
    const char* answer;
    char letter;
    int result;
    const char* name;
  };
  const Case cases[] = {
      {"ipe300", 'D', 1, "IPE300         "},
      {"U300", 'D', 0, "HE200A"},   // wrong family: the caller keeps its name
      {"", 'D', 0, "HE200A"},       // nothing chosen
  };
  for (const Case& c : cases) {
    Make_Profile_Manager_Stand_In("geometry_parts_manager", c.answer);
    char name[17] = "HE200A";
    double h = -1, b = -1, t = -1, s = -1, r = -1, v32 = -1, v33 = -1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Choose_Profile_From_Manager(c.letter, name, &h, &b, &t, &s, &r, &v32, &v33), c.result) << c.answer;
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(name, c.name) << c.answer;
    EXPECT_EQ(h, c.result == 1 ? 300.0 : -1.0) << c.answer;
  }
}

// --- Trim_Blanks ----------------------------------------------------------------------------

TEST_F(Geometry_Parts, TrimBlanksCases) {
  const std::string hundred = "  " + std::string(80, 'A') + "   " + std::string(15, 'B');
  struct Case {
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"  IPE300   ", "IPE300"},
      {hundred.c_str(), std::string(80, 'A') + "   BB"},  // 87 characters kept, then trimmed
      {"      ", ""},
      {"", ""},
      {nullptr, ""},
      {"\tHEB 200\t ", "\tHEB 200\t"},  // only the blank counts
  };
  for (const Case& c : cases) EXPECT_EQ(Trim_Blanks(c.text), c.expected) << (c.text ? c.text : "(null)");
  const std::string long_text = std::string(200, 'x') + " ";
  EXPECT_EQ(std::string(Trim_Blanks(long_text.c_str())).size(), 87u);
  // the two trimmed texts keep their own buffers and limits
  const char* kept = Trim_Blanks(" SHORT ");
  EXPECT_EQ(std::string(Trim_Text_Static(long_text.c_str())).size(), 200u);
  EXPECT_STREQ(kept, "SHORT");
}

// --- profile sheets -------------------------------------------------------------------------

// The handle the next sheet will get; its elements follow in the order they are created.
int Next_Handle() {
  const int sheet = Define_Prop_Sheet_(0, 0, 10, 10, 0, 0, nullptr, 0, 0);
  Undefine_Prop_Sheet_();
  return sheet + 1;
}
// Handles of the I, tube and flat sheets counted from the sheet's own handle.
constexpr int kRolledButton = 1, kPlateButton = 2, kNameField = 3, kManagerButton = 4;

Nachweis_Record_27 Plate_Girder(float h, float b, float tf, float tw) {
  Nachweis_Record_27 record{};
  record.layout.h = h;
  record.layout.b = b;
  record.layout.tf = tf;
  record.layout.tw = tw;
  record.layout.r = 3.0f;
  snprintf(record.layout.name, sizeof record.layout.name, "alt");
  return record;
}

struct Sheet_Run {
  int result;
  std::string screen;
  char name[17];
  int rolled;
};

Sheet_Run Run_Profile_Sheet(const std::string& script, Nachweis_Record_27* record, char letter, const char* name,
                            int kind, int new_profile, int rolled, int expected) {
  Sheet_Run run{};
  snprintf(run.name, sizeof run.name, "%s", name);
  run.rolled = rolled;
  run.screen = Run_Dialog(script, [&] {
    return Edit_Profile_Sheet(letter, run.name, "Profildaten", record, kind, new_profile, &run.rolled);
  }, expected);
  return run;
}

TEST_F(Geometry_Parts, NewProfileI100OpensRolledWithItsDatabaseValues) {
  Nachweis_Record_27 record = Plate_Girder(400, 200, 12, 8);
  const Sheet_Run run = Run_Profile_Sheet("ok\n", &record, 'D', "I100", kKind_I_27, 1, 0, 1);
  EXPECT_TRUE(Shows(run.screen, "Walzprofil = (x)")) << run.screen;
  EXPECT_TRUE(Shows(run.screen, U8(u8"= «I100           »\n"))) << run.screen;  // the name can be typed
  EXPECT_TRUE(Shows(run.screen, "h = 100.0 mm  (inaktiv) (nur Anzeige)")) << run.screen;  // the values cannot
  EXPECT_TRUE(Shows(run.screen, "b = 50.0 mm  (inaktiv) (nur Anzeige)")) << run.screen;
  EXPECT_EQ(run.rolled, 1);
  EXPECT_STREQ(run.name, "I100           ");
  EXPECT_STREQ(record.profile_name, "I100           ");
  EXPECT_STREQ(record.profile_name_2, "I100");
  EXPECT_STREQ(record.layout.name, "I100           ");
  const double got[5] = {record.dim_h, record.dim_b, record.dim_tf, record.dim_tw, record.dim_r};
  const double want[5] = {100.0, 50.0, 6.8, 4.5, 4.5};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
  EXPECT_NEAR(Profile_Dimensions.h, 100.0, 1e-4);
  EXPECT_NEAR(Profile_Dimensions.r, 4.5, 1e-4);
  EXPECT_NEAR(Profile_Dimensions.tf, 6.8, 1e-4);
  EXPECT_NEAR(record.layout.layout_aux_1, (50.0 - 4.5 - 9.0) / 2.0, 1e-4);
  EXPECT_NEAR(record.layout.layout_aux_2, 100.0 - 13.6 - 9.0, 1e-4);
}

TEST_F(Geometry_Parts, PlateGirderOpensWithTheLayoutAndWritesItsHeightName) {
  struct Case {
    const char* what;
    int kind;
    float h, b, tf, tw;
    double b_shown, t_shown;
    double aux_2;
  };
  const Case cases[] = {
      {"I with b 0", kKind_I_27, 400, 0, 12, 8, 400, 12, 400 - 24 - 2 * 5.6},
      {"I with t 0", kKind_I_27, 400, 180, 0, 8, 180, 8, 400 - 16 - 2 * 5.6},
      {"T with b 0: one flange", kKind_T_27, 400, 0, 12, 8, 400, 12, 400 - 12 - 5.6},
      {"U keeps b 0", kKind_U_27, 400, 0, 12, 8, 0, 12, 400 - 24 - 2 * 5.6},
  };
  for (const Case& c : cases) {
    Nachweis_Record_27 record = Plate_Girder(c.h, c.b, c.tf, c.tw);
    const Sheet_Run run = Run_Profile_Sheet("ok\n", &record, 'D', "alt", c.kind, 0, 0, 1);
    EXPECT_TRUE(Shows(run.screen, "Blechprofil = (x)")) << run.screen;
    EXPECT_TRUE(Shows(run.screen, U8(u8"«alt»  (inaktiv)"))) << run.screen;
    EXPECT_TRUE(Shows(run.screen, "h = 400.0 mm\n")) << run.screen;  // editable
    EXPECT_EQ(run.rolled, 0) << c.what;
    EXPECT_STREQ(record.profile_name_2, "BT (h=400)") << c.what;
    EXPECT_EQ(record.dim_r, 0.0) << c.what;
    EXPECT_EQ(record.dim_b, c.b_shown) << c.what;
    EXPECT_EQ(record.dim_tf, c.t_shown) << c.what;
    EXPECT_EQ(Profile_Dimensions.r, 0.0) << c.what;
    EXPECT_NEAR(record.layout.layout_aux_2, c.aux_2, 1e-4) << c.what << "\n" << run.screen;
  }
  // edited dimensions are taken
  Nachweis_Record_27 record = Plate_Girder(400, 180, 12, 8);
  const int sheet = Next_Handle();
  Run_Profile_Sheet("set " + std::to_string(sheet + 5) + " 355\nok\n", &record, 'D', "alt", kKind_I_27, 0, 0, 1);
  EXPECT_STREQ(record.profile_name_2, "BT (h=355)");
  EXPECT_EQ(Profile_Dimensions.h, 355.0);
}

TEST_F(Geometry_Parts, RolledSheetNamesAndRefusedNames) {
  // a rolled HE200A: the padded name and the short second name
  Nachweis_Record_27 record = Plate_Girder(400, 200, 12, 8);
  Sheet_Run run = Run_Profile_Sheet("ok\n", &record, 'D', "HE200A", kKind_I_27, 0, 1, 1);
  EXPECT_STREQ(record.profile_name, "HE200A         ");
  EXPECT_STREQ(record.profile_name_2, "HE200A");
  EXPECT_NEAR(record.dim_h, 190.0, 1e-4);
  EXPECT_NEAR(record.dim_r, 18.0, 1e-4);

  // typed names: a refused one brings back the name shown before, a good one replaces it
  int sheet = Next_Handle();
  const std::string name_field = "set " + std::to_string(sheet + kNameField) + " ";
  record = Plate_Girder(400, 200, 12, 8);
  run = Run_Profile_Sheet(name_field + "he200b\n" + name_field + "U300\nok\n", &record, 'D', "HE200A", kKind_I_27, 0, 1, 1);
  EXPECT_TRUE(Shows(run.screen, " Erwarte Doppel-T-Querschnitt")) << run.screen;
  EXPECT_STREQ(record.profile_name, "HE200B         ");
  EXPECT_NEAR(record.dim_h, 200.0, 1e-4);

  // letter U refuses HE200B and the sheet keeps its values
  sheet = Next_Handle();
  record = Plate_Girder(400, 200, 12, 8);
  run = Run_Profile_Sheet("set " + std::to_string(sheet + kNameField) + " HE200B\nok\n", &record, 'U', "U300", kKind_U_27,
                          0, 1, 1);
  EXPECT_TRUE(Shows(run.screen, " Erwarte U-Profil")) << run.screen;
  EXPECT_STREQ(record.profile_name, "U300           ");
  EXPECT_NEAR(record.dim_h, 300.0, 1e-4);

  // a default name the database lacks: the box, then the layout's dimensions
  record = Plate_Girder(140, 140, 11, 7);
  run = Run_Profile_Sheet("ok\n", &record, 'T', "T100", kKind_T_27, 1, 0, 1);
  EXPECT_TRUE(Shows(run.screen, "existiert nicht in der Profildatei!")) << run.screen;
  EXPECT_TRUE(Shows(run.screen, "h = 140.0 mm")) << run.screen;
  EXPECT_EQ(record.dim_h, 140.0);
  EXPECT_EQ(record.dim_r, 3.0);  // the layout's radius stays with it
  EXPECT_STREQ(record.profile_name, "T100");

  // switching to rolled loads the name; the manager's choice is loaded the same way
  sheet = Next_Handle();
  record = Plate_Girder(400, 200, 12, 8);
  Make_Profile_Manager_Stand_In("geometry_parts_manager", "ipe300");
  run = Run_Profile_Sheet("set " + std::to_string(sheet + kRolledButton) + " 2\n4\nok\n",
                          &record, 'D', "HE200A", kKind_I_27, 0, 0, 1);
  EXPECT_EQ(run.rolled, 1) << run.screen;
  EXPECT_STREQ(record.profile_name, "IPE300         ") << run.screen;
  EXPECT_NEAR(record.dim_h, 300.0, 1e-4);
}

TEST_F(Geometry_Parts, TubeFlatAndRoundSheetsWriteTheirFields) {
  // a general tube of d 168.3 and t 5
  Nachweis_Record_27 record = Plate_Girder(168.3f, 0, 0, 5);
  int rolled = 0;
  char name[17] = "RO168.3X5";
  Run_Dialog("ok\n", [&] { return Edit_Tube_Sheet('R', name, "Profildaten", &record, kKind_Tube_27, &rolled); }, 1);
  EXPECT_NEAR(record.dim_h, 168.3, 1e-4);
  EXPECT_EQ(record.dim_tw, 5.0);
  EXPECT_EQ(record.dim_r, 0.0);
  EXPECT_EQ(record.layout.r, 0.0f);
  EXPECT_STREQ(record.profile_name_2, "BT (h=168)");
  EXPECT_EQ(rolled, 0);

  // a flat bar: the thickness is kept as tf, the bar is never rolled
  record = Plate_Girder(120, 0, 10, 0);
  rolled = 1;
  const int sheet = Next_Handle();
  const std::string screen = Run_Dialog("set " + std::to_string(sheet + 6) + " 12\nok\n", [&] {
    return Edit_Flat_Steel_Sheet('F', name, "Profildaten", &record, kKind_Flat_27, &rolled);
  }, 1);
  EXPECT_TRUE(Shows(screen, "Walzprofil")) << screen;
  EXPECT_EQ(rolled, 0);
  EXPECT_EQ(record.dim_h, 120.0);
  EXPECT_EQ(record.dim_tf, 12.0) << screen;
  EXPECT_EQ(Profile_Dimensions.h, 120.0);
  EXPECT_EQ(Profile_Dimensions.tf, 12.0);
  EXPECT_STREQ(record.profile_name_2, "BT (h=120)");

  // a round bar of d 40, edited to 50
  record = Plate_Girder(40, 40, 0, 0);
  rolled = 1;
  const int round = Next_Handle();
  Run_Dialog("set " + std::to_string(round + 1) + " 50\nok\n", [&] {
    return Edit_Round_Steel_Sheet('R', name, "Profildaten", &record, kKind_Round_27, &rolled);
  }, 1);
  EXPECT_EQ(rolled, 0);
  EXPECT_EQ(record.dim_h, 50.0);
  EXPECT_EQ(record.layout.h, 50.0f);
  EXPECT_EQ(record.layout.b, 40.0f);
  EXPECT_EQ(record.dim_r, 0.0);
  EXPECT_STREQ(record.profile_name_2, "BT (h=50)");
}

// Whatever was edited, a cancelled sheet leaves the record, the name, the flag and the program-wide
// dimensions as they were.
TEST_F(Geometry_Parts, CancelledSheetsWriteNothing) {
  Make_Profile_Manager_Stand_In("geometry_parts_manager", "IPE300");
  for (int which = 0; which < 4; ++which) {
    Nachweis_Record_27 record = Plate_Girder(300, 150, 10, 7);
    const Nachweis_Record_27 before = record;
    Profile_Dimensions = {1, 2, 3, 4, 5};
    int rolled = 0;
    char name[17] = "HE200A";
    const int sheet = Next_Handle();
    const std::string edits = which == 3 ? "set " + std::to_string(sheet + 1) + " 77\n"
                                         : "set " + std::to_string(sheet + 5) + " 77\nset " +
                                               std::to_string(sheet + kRolledButton) + " 2\n4\n";
    Run_Dialog(edits + "abbruch\n", [&] {
      switch (which) {
        case 0: return Edit_Profile_Sheet('D', name, "Profildaten", &record, kKind_I_27, 0, &rolled);
        case 1: return Edit_Tube_Sheet('R', name, "Profildaten", &record, kKind_Tube_27, &rolled);
        case 2: return Edit_Flat_Steel_Sheet('F', name, "Profildaten", &record, kKind_Flat_27, &rolled);
        default: return Edit_Round_Steel_Sheet('R', name, "Profildaten", &record, kKind_Round_27, &rolled);
      }
    }, 0);
    EXPECT_EQ(memcmp(&record, &before, sizeof record), 0) << which;
    EXPECT_STREQ(name, "HE200A") << which;
    EXPECT_EQ(rolled, 0) << which;
    EXPECT_EQ(Profile_Dimensions.h, 1.0) << which;
    EXPECT_EQ(Profile_Dimensions.tw, 5.0) << which;
  }
}

// --- window of input messages ---------------------------------------------------------------

class Input_Messages : public Geometry_Parts {
 protected:
  std::string folder;
  void SetUp() override {
    Geometry_Parts::SetUp();
    folder = Fresh_Test_Folder("geometry_parts_snapshots");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Init_Drawing_Colours();
    Clear_Geometry_Messages();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    Clear_Geometry_Messages();
    Geometry_Parts::TearDown();
  }
  // Shows the window with a snapshot of it; returns the screen text and the snapshot's texts.
  // `scroll` lines are run before the window is closed.
  std::string Show(std::vector<Svg_Text>* texts, const std::string& scroll = "") {
    pxCls_();
    const std::string screen = Run_Dialog("snapshot\n" + scroll + "ok\n", [] {
      Show_Input_Messages_Window();
      return 0;
    }, 0);
    *texts = Texts_Of(Newest_Snapshot(folder));
    return screen;
  }
  static const Svg_Text* Find(const std::vector<Svg_Text>& texts, const std::string& text) {
    return Find_Text(texts, text);
  }
};

TEST_F(Input_Messages, ColoursLinesAndUnknownNumbers) {
  const std::string blue = zw_colour(Nearest_Color_Index_(120, 120, 220));
  const std::string black = zw_colour(_BLACK_CI);
  ASSERT_NE(blue, black);
  Record_Geometry_Message(1040);
  Record_Geometry_Message(2);
  std::vector<Svg_Text> texts;
  Show(&texts);
  const Svg_Text* subject = Find(texts, "linker Winkel:");
  const Svg_Text* thick = Find(texts, U8(u8"Die Schweißnähte sind zu dick!"));
  const Svg_Text* note = Find(texts, U8(u8"Winkel liegt im oberen Ausrundungsbereich des Hauptträgers."));
  ASSERT_NE(subject, nullptr);
  ASSERT_NE(thick, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(subject->fill, blue);
  EXPECT_EQ(note->fill, blue);
  EXPECT_EQ(note->y, subject->y);
  EXPECT_EQ(thick->fill, black);
  EXPECT_EQ(thick->y, subject->y + 18);

  // a number the table lacks: only its line, in blue
  Clear_Geometry_Messages();
  Record_Geometry_Message(5);
  Show(&texts);
  const Svg_Text* unknown = Find(texts, U8(u8"keine gültige Fehlernummer:"));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->fill, blue);
  EXPECT_EQ(Find(texts, U8(u8"Die Schweißnähte sind zu dick!")), nullptr);
}

// The area scrolls downwards only when its vertical slider is active.
TEST_F(Input_Messages, ThirtyMessagesNeedTheVerticalSliderNoneLeaveTheAreaEmpty) {
  std::vector<Svg_Text> texts;
  std::string area = std::to_string(Next_Handle() + 2);
  std::string screen = Show(&texts, "scroll " + area + " 0 900\n");
  EXPECT_TRUE(Shows(screen, "Fehlermeldungen und Warnungen")) << screen;
  EXPECT_TRUE(Shows(screen, "Rollbereich " + area + " gerollt auf 0, 0\n")) << screen;
  EXPECT_EQ(Find(texts, U8(u8"keine gültige Fehlernummer:")), nullptr);
  EXPECT_EQ(Find(texts, U8(u8"Die Schweißnähte sind zu dick!")), nullptr);

  for (int i = 0; i < 30; ++i) Record_Geometry_Message(i % 2 == 0 ? 2 : 1001);
  area = std::to_string(Next_Handle() + 2);
  screen = Show(&texts, "scroll " + area + " 0 900\n");
  // the last of 30 lines stands at y 25 + 18 * 29 and the contents reach 10 pixels below it; the
  // area shows 240 - 50 - 1 less the horizontal slider's 17 = 172 of them
  EXPECT_TRUE(Shows(screen, "Rollbereich " + area + " gerollt auf 0, " + std::to_string(25 + 18 * 29 + 10 - 172) + "\n"))
      << screen;
}

TEST_F(Input_Messages, StatusPictureOnlyWithAnOpenDialogAndMessages) {
  struct Case {
    bool dialog_open;
    int messages;
    bool active;
  };
  const Case cases[] = {{true, 0, false}, {false, 1, false}, {true, 1, true}};
  for (const Case& c : cases) {
    Clear_Geometry_Messages();
    for (int i = 0; i < c.messages; ++i) Record_Geometry_Message(2);
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "Geometrie", 4, 1);
    const int button = Add_HTMLStyle_Button_to_PS_(325, 160, 365, 190, 20, "Meldungen");
    Change_Activity_PS_(button, -1);
    Add_Single_Button_to_PS_(110, 360, 1, 99, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    Message_Button_Handle = c.dialog_open ? button : -1;
    pxCls_();
    Show_Geometry_Status_27(325, 160);
    const std::string screen = Run_Dialog("snapshot\n20\nabbruch\n", [] { return Edit_Prop_Sheet_(); }, c.active ? 20 : 99);
    const std::string svg = Newest_Snapshot(folder);
    Undefine_Prop_Sheet_();
    Message_Button_Handle = -1;
    EXPECT_EQ(Shows(screen, "Meldungen  (inaktiv)"), !c.active) << screen;
    // the picture's top row has its two middle pixels set: (325 + 11 + 7, 160 + 7)
    EXPECT_EQ(Shows(svg, "<rect x=\"343\" y=\"167\""), c.active) << c.dialog_open << c.messages;
  }
}

}  // namespace
