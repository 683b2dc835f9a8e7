// Rolled-section and tube dialogs of proof type 15, the profile-manager transfer and the tube
// lookup, driven through the event stream with a stand-in profile manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/test_folder.h"
#include "typcheck/thinwall/rolled_section_dialogs.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Screen texts (UTF-8).
const std::string kTransferError = "Fehler bei Profil\xC3\xBC" "bernahme:";

// The working copies of a section part as the material-and-section sheet hands them over.
struct Section_Copy {
  char name[17];
  int options[10];
  float start[10];
  float end[10];
};

class Rolled_Section_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    section = {};
    snprintf(section.name, sizeof section.name, "I600");
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.data_folder[0] = '\0';
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
    if (!root.empty()) {
      const std::string command = "rm -rf '" + root + "'";
      EXPECT_EQ(system(command.c_str()), 0);
    }
  }

  // Runs a dialog on the script; returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Rolled(int row, const std::string& script, int expected_result) {
    return Run(script, [&] {
      return Edit_Rolled_Section(row, section.name, section.options, section.start, section.end);
    }, expected_result);
  }
  std::string Tube(const std::string& script, int expected_result) {
    return Run(script, [&] {
      return Edit_Tube_Section(6, section.name, section.options, section.start, section.end);
    }, expected_result);
  }

  // A stand-in profile manager EXEC/PROFILE that writes `answer` as the answer file TEMP/PROFIL
  // (nullptr: it writes none).
  void Use_Manager(const char* answer) {
    if (root.empty()) {
      root = Fresh_Test_Folder("rolled_section_dialogs");
      exec = root + "/exec";
      temp = root + "/temp";
      ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
      ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
      snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec.c_str());
      snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s", temp.c_str());
    }
    setenv("TEMP", temp.c_str(), 1);
    const std::string program = exec + "/PROFILE";
    FILE* f = fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // the manager is started with the single argument TRANSFER
    fputs("#!/bin/sh\n[ \"$1\" = TRANSFER ] || exit 2\n", f);
    if (answer != nullptr) fprintf(f, "printf '%%s' '%s' > \"$TEMP/PROFIL\"\n", answer);
    fputs("exit 0\n", f);
    fclose(f);
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  }
  std::string Answer_File() const { return temp + "/PROFIL"; }

  Section_Copy section;
  std::string root, exec, temp;
};

// --- rolled sections -----------------------------------------------------------------------------

TEST_F(Rolled_Section_Dialogs, PicksAStandardProfileFromTheFamilyLists) {
  // Row 0 without a family of its own opens with the DIL list; H, then I with IPE300.
  std::string screen = Rolled(0, "H = 4\nBez: = HE300B\nI = 5\nBez: = IPE300\nok\n", 1);
  EXPECT_TRUE(Has(screen, "=== STAHLBAU-PROFIL ===")) << screen;
  EXPECT_TRUE(Has(screen, "Hilfe: #Q_STAHL_00")) << screen;
  EXPECT_TRUE(Has(screen, "Bez: = DIL100")) << screen;
  EXPECT_FALSE(Has(screen, "Nicht aktiv")) << screen;
  EXPECT_STREQ(section.name, "IPE300");
  EXPECT_EQ(section.options[0], 0);
  EXPECT_EQ(section.options[1], 5);
  EXPECT_EQ(section.options[2], 32);
  EXPECT_EQ(section.options[3], 0);

  // Every family keeps its own position while the sheet is open: back to H shows HE300B.
  screen = Rolled(0, "H = 4\nBez: = HE300B\nI = 5\nH = 4\nok\n", 1);
  EXPECT_STREQ(section.name, "HE300B");
  EXPECT_EQ(section.options[1], 4);
  EXPECT_EQ(section.options[2], 112);

  // Row 3 offers the half I-sections under "½" and the T-sections.
  section = {};
  screen = Rolled(3, "\xC2\xBD = 1\nBez: = 1/2IPE300\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Bez: = T20")) << screen;  // default family T
  EXPECT_STREQ(section.name, "1/2IPE300");
  EXPECT_EQ(section.options[1], 1);
  EXPECT_EQ(section.options[2], 35);
}

TEST_F(Rolled_Section_Dialogs, EntryTakesTheRowsDefaultForForeignFamiliesAndPositions) {
  struct Entry_Case {
    int row, family, position;
    const char* name;  // stored on OK
    int stored_family, stored_position;
  };
  constexpr Entry_Case kCases[] = {
      {0, 11, 3, "DIL160", 3, 3},        // U belongs to row 2: the default family, position kept
      {0, 3, 150, "DIL100", 3, 0},       // beyond the DIL list: its first designation
      {0, 4, 150, "HE700A", 4, 150},    // inside the H list
      {1, 0, 389, "MSH260X260X8.8", 8, 389},
      {2, 11, 23, "U400", 11, 23},
      {2, 2, 23, "C150X51X12.2", 2, 0},  // 23 is beyond the C list
      {4, 6, -1, "L20X3", 6, 0},
      {5, 13, 8, "Z160", 13, 8},
  };
  for (const Entry_Case& c : kCases) {
    section = {};
    section.options[1] = c.family;
    section.options[2] = c.position;
    Rolled(c.row, "ok\n", 1);
    EXPECT_STREQ(section.name, c.name) << c.row << "/" << c.family << "/" << c.position;
    EXPECT_EQ(section.options[1], c.stored_family) << c.name;
    EXPECT_EQ(section.options[2], c.stored_position) << c.name;
  }
}

TEST_F(Rolled_Section_Dialogs, GluedHpEntryIsStoredCutTo16Characters) {
  section.options[1] = 4;
  section.options[2] = 185;
  const std::string screen = Rolled(0, "ok\n", 1);
  EXPECT_TRUE(Has(screen, "Bez: = HP360X410X176HP360X410X194")) << screen;
  EXPECT_STREQ(section.name, "HP360X410X176HP3");
  EXPECT_EQ(section.options[2], 185);
}

TEST_F(Rolled_Section_Dialogs, SectionByDimensionsAtStartAndEndOfATaperedMember) {
  // As a standard profile the dimensions are not editable, and the end column only when tapered.
  std::string screen = Rolled(
      0,
      "Stabanfang h = 30\nBESCHREIBUNG = 1\nStabanfang h = 30\nStabanfang b = 15\n"
      "Stabanfang s = 0.71\nStabanfang t = 1.07\nStabende h = 45\ngevoutet = ja\n"
      "Stabende h = 45\nStabende b = 15\nStabende s = 0.8\nStabende t = 1.2\nok\n",
      1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Stabanfang h")) << screen;
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Stabende h")) << screen;
  EXPECT_TRUE(Has(screen, "Stabanfang h = 30.00 cm")) << screen;
  EXPECT_EQ(section.options[0], 1);
  EXPECT_EQ(section.options[3], 1);
  EXPECT_STREQ(section.name, "DIL100");  // the designation is stored for dimensions as well
  const float start[4] = {30.0f, 15.0f, 1.07f, 0.71f};  // slots 0 h, 1 b, 5 t, 6 s
  const float end[4] = {45.0f, 15.0f, 1.2f, 0.8f};
  const int slots[4] = {0, 1, 5, 6};
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(section.start[slots[k]], start[k]) << slots[k];
    EXPECT_FLOAT_EQ(section.end[slots[k]], end[k]) << slots[k];
  }

  // Exchanging twice gives the former values back; then the end column to the start column.
  const Section_Copy before = section;
  Rolled(0, "4\n4\nok\n", 1);
  EXPECT_EQ(memcmp(section.start, before.start, sizeof section.start), 0);
  EXPECT_EQ(memcmp(section.end, before.end, sizeof section.end), 0);
  Rolled(0, "4\nok\n", 1);
  EXPECT_FLOAT_EQ(section.start[0], 45.0f);
  EXPECT_FLOAT_EQ(section.end[0], 30.0f);
  Rolled(0, "5\nok\n", 1);
  for (int slot : slots) EXPECT_FLOAT_EQ(section.start[slot], section.end[slot]) << slot;
  Rolled(0, "Stabanfang h = 50\n6\nok\n", 1);
  EXPECT_FLOAT_EQ(section.end[0], 50.0f);

  // Clearing the tapered flag keeps the end values; the copy buttons are then inactive.
  screen = Rolled(0, "gevoutet = nein\n4\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Knopf 4 ist inaktiv")) << screen;
  EXPECT_EQ(section.options[3], 0);
  EXPECT_FLOAT_EQ(section.end[0], 50.0f);

  // Back to a standard profile.
  Rolled(0, "NORM. STANDARDPROFIL = 0\nok\n", 1);
  EXPECT_EQ(section.options[0], 0);
}

TEST_F(Rolled_Section_Dialogs, BreakOffAndForeignRowsChangeNothing) {
  section.options[1] = 5;
  section.options[2] = 32;
  section.start[0] = 30.0f;
  const Section_Copy before = section;
  Rolled(0, "H = 4\nBez: = HE300B\nBESCHREIBUNG = 1\nStabanfang h = 99\nabbruch\n", 0);
  EXPECT_EQ(memcmp(&section, &before, sizeof section), 0);
  // rows outside 0..5 (and any row but 6 for the tube) open no sheet
  for (int row : {-1, 6, 7, 12}) {
    const std::string screen = Rolled(row, "ok\n", 0);
    EXPECT_FALSE(Has(screen, "STAHLBAU")) << row;
  }
  for (int row : {0, 5, 7}) {
    const std::string screen =
        Run("ok\n", [&] { return Edit_Tube_Section(row, section.name, section.options, section.start, section.end); }, 0);
    EXPECT_FALSE(Has(screen, "STAHLBAU")) << row;
  }
  EXPECT_EQ(memcmp(&section, &before, sizeof section), 0);
}

TEST_F(Rolled_Section_Dialogs, ProfileManagerChoosesTheFamilyAndPosition) {
  Use_Manager("IPE300");
  std::string screen = Rolled(0, "7\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Warte auf")) << screen;
  EXPECT_STREQ(section.name, "IPE300");
  EXPECT_EQ(section.options[1], 5);
  EXPECT_EQ(section.options[2], 32);
  EXPECT_FALSE(Exists(Answer_File()));  // the answer file is deleted after reading

  // A designation of another row: the message, the former family and position stay.
  Use_Manager("L100X10");
  screen = Rolled(0, "7\nok\n", 1);
  EXPECT_TRUE(Has(screen, kTransferError)) << screen;
  EXPECT_TRUE(Has(screen, "erwarte Doppel-T-Querschnitt")) << screen;
  EXPECT_STREQ(section.name, "IPE300");
  // the same name is right for the angle row
  Rolled(4, "7\nok\n", 1);
  EXPECT_STREQ(section.name, "L100X10");
  EXPECT_EQ(section.options[1], 6);
  EXPECT_EQ(section.options[2], 62);

  // A name of no list.
  Use_Manager("HE300");
  screen = Rolled(2, "7\nok\n", 1);
  EXPECT_TRUE(Has(screen, "falscher Querschnittstyp")) << screen;
  EXPECT_STREQ(section.name, "C150X51X12.2");

  // Each row names what it expects.
  struct Wrong_Case {
    int row;
    const char* message;
  };
  Use_Manager("IPE300");
  for (const Wrong_Case& c : {Wrong_Case{1, "erwarte MSH-Profil"}, Wrong_Case{2, "erwarte U- oder C-Profil"},
                              Wrong_Case{3, "erwarte T-Profil"}, Wrong_Case{4, "erwarte L-Profil"},
                              Wrong_Case{5, "erwarte Z-Profil"}}) {
    screen = Rolled(c.row, "7\nabbruch\n", 0);
    EXPECT_TRUE(Has(screen, c.message)) << c.row << screen;
  }

  // No answer file: nothing changes, no message.
  Use_Manager(nullptr);
  section.options[1] = 4;
  section.options[2] = 112;
  screen = Rolled(0, "7\nok\n", 1);
  EXPECT_FALSE(Has(screen, kTransferError)) << screen;
  EXPECT_STREQ(section.name, "HE300B");

  // The more button belongs to a standard profile.
  screen = Rolled(0, "BESCHREIBUNG = 1\n7\nabbruch\n", 0);
  EXPECT_TRUE(Has(screen, "Knopf 7 ist inaktiv")) << screen;
}

// The answer is one word of at most 19 characters, read bounded; a longer word is no answer,
// however it begins.
TEST_F(Rolled_Section_Dialogs, ProfileManagerAnswerIsReadBounded) {
  setenv("ZORBWIN_QUIET", "1", 1);
  struct Answer_Case {
    const char* file;    // what the manager writes
    int result;
    const char* answer;  // g_profile_answer afterwards
  };
  const Answer_Case kCases[] = {
      {"IPE300\n", 1, "IPE300"},
      {"  \n\tHE300B  more words\n", 1, "HE300B"},
      {"ABCDEFGHIJKLMNOPQRS", 1, "ABCDEFGHIJKLMNOPQRS"},   // 19 characters
      {"ABCDEFGHIJKLMNOPQRST", 0, ""},                     // 20
      {"IPE300XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 0, ""},
      {"R21.3X2.6000000000000000", 0, ""},
      {"", 0, ""},
      {" \n \n", 0, ""},
  };
  for (const Answer_Case& c : kCases) {
    Use_Manager(c.file);
    snprintf(g_profile_answer, sizeof g_profile_answer, "%s", "STALE");
    EXPECT_EQ(Run_Profile_Manager_Transfer(), c.result) << c.file;
    EXPECT_STREQ(g_profile_answer, c.answer) << c.file;
    EXPECT_FALSE(Exists(Answer_File())) << c.file;
  }

  // A 20-character word whose start is a designation selects nothing in the dialog.
  Use_Manager("IPE300XXXXXXXXXXXXXX");
  section.options[1] = 4;
  std::string screen = Rolled(0, "7\nok\n", 1);
  EXPECT_FALSE(Has(screen, kTransferError)) << screen;
  EXPECT_STREQ(section.name, "HD210X210X100");

  // An answer file left from an earlier choice is not taken for this one.
  Use_Manager(nullptr);
  FILE* stale = fopen(Answer_File().c_str(), "w");
  ASSERT_NE(stale, nullptr);
  fputs("IPE300\n", stale);
  fclose(stale);
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  EXPECT_FALSE(Exists(Answer_File()));

  // A folder standing where the answer file goes is no answer.
  Use_Manager(nullptr);
  ASSERT_EQ(mkdir(Answer_File().c_str(), 0700), 0);
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  ASSERT_EQ(rmdir(Answer_File().c_str()), 0);

  // No profile manager installed.
  ASSERT_EQ(unlink((exec + "/PROFILE").c_str()), 0);
  EXPECT_EQ(Run_Profile_Manager_Transfer(), 0);
  unsetenv("ZORBWIN_QUIET");
}

// --- tubes ---------------------------------------------------------------------------------------

TEST_F(Rolled_Section_Dialogs, TubeTablesAsTheDialogOffersThem) {
  EXPECT_STREQ(kTube_Thickness_Texts[0], " 1.0");
  EXPECT_STREQ(kTube_Thickness_Texts[30], "32.0");
  EXPECT_STREQ(kTube_Thickness_Texts[37], "65.0");
  EXPECT_STREQ(kTube_Diameters[0].text, "  10.2");
  EXPECT_STREQ(kTube_Diameters[54].text, "1016.0");
  double previous = 0.0;
  for (const Tube_Diameter_Entry& entry : kTube_Diameters) {
    EXPECT_EQ(strlen(entry.text), 6u);
    const double d = atof(entry.text);
    EXPECT_GT(d, previous) << entry.text;
    previous = d;
    EXPECT_LE(entry.first_thickness, entry.last_thickness);
    EXPECT_LT(entry.last_thickness, kTube_Thickness_Count);
  }
  previous = 0.0;
  for (const char* text : kTube_Thickness_Texts) {
    EXPECT_EQ(strlen(text), 4u);
    EXPECT_GT(atof(text), previous) << text;
    previous = atof(text);
  }
}

TEST_F(Rolled_Section_Dialogs, ParseTubeNameFindsBothTablePositions) {
  struct Parse_Case {
    const char* answer;
    int result, diameter, thickness;
  };
  constexpr Parse_Case kCases[] = {
      {"R21.3X2.6", 1, 6, 7},
      {"R21.3X50", 1, 6, 34},      // the dialog then limits 50.0 to the range of 21.3
      {"R1016X12.5", 1, 54, 21},
      {"R10.2X1", 1, 0, 0},
      {"R21.305X2.6", 1, 6, 7},    // within 0.01
      {"R21.32X2.6", 0, -1, -1},   // 0.02 off
      {"R21.3X2.65", 0, -1, -1},
      {"R22X2.6", 0, -1, -1},      // no such diameter
      {"R21.3", 0, -1, -1},
      {"R21.3X", 0, -1, -1},
      {"R21.3X2.6X4", 0, -1, -1},  // a third number
      {"R21.3X2.6mm", 0, -1, -1},
      {"X21.3X2.6", 0, -1, -1},
      {"r21.3x2.6", 0, -1, -1},
      {"RAXB", 0, -1, -1},
      {"IPE300", 0, -1, -1},
      {"", 0, -1, -1},
  };
  for (const Parse_Case& c : kCases) {
    snprintf(g_profile_answer, sizeof g_profile_answer, "%s", c.answer);
    int diameter = -1, thickness = -1;
    EXPECT_EQ(Parse_Tube_Name(&diameter, &thickness, kTube_Diameters, kTube_Thickness_Texts), c.result)
        << c.answer;
    EXPECT_EQ(diameter, c.diameter) << c.answer;
    EXPECT_EQ(thickness, c.thickness) << c.answer;
  }
}

// The tube is found by its database name R<d>X<t> (one decimal each) through the bisection of
// the database, and the record found must be within 0.01 mm of what was asked.
TEST_F(Rolled_Section_Dialogs, FindTubeProfileLooksTheNameUpInTheDatabase) {
  struct Find_Case {
    const char* d;
    const char* t;
    int result;
    const char* name;
  };
  constexpr Find_Case kCases[] = {
      {"  21.3", " 2.6", 0, "R21.3X2.6"},
      {"  10.2", " 1.0", 0, "R10.2X1.0"},        // the first tube record of the database
      {" 101.6", "10.0", 0, "R101.6X10.0"},      // sorts before R101.6X3.6
      {" 273.0", "10.0", 0, "R273.0X10.0"},
      {"  10.2", " 1.2", 1, " ??? "},            // a table size the database does not hold
      {" 711.0", "32.0", 1, " ??? "},
      {"21.34", "2.6", 1, " ??? "},              // the name R21.3X2.6 exists, but 0.04 mm off
      {"abc", "2.6", 1, " ??? "},
  };
  for (const Find_Case& c : kCases) {
    char name[17] = "former";
    EXPECT_EQ(Find_Tube_Profile(c.d, c.t, name), c.result) << c.d << " " << c.t;
    EXPECT_STREQ(name, c.name) << c.d << " " << c.t;
  }
  // Every tube of the tables that the database holds is found under its own name.
  int found = 0;
  for (const Tube_Diameter_Entry& entry : kTube_Diameters) {
    for (int k = entry.first_thickness; k <= entry.last_thickness; ++k) {
      char name[17] = "";
      if (Find_Tube_Profile(entry.text, kTube_Thickness_Texts[k], name) != 0) continue;
      char expected[17];
      snprintf(expected, sizeof expected, "R%.1fX%.1f", atof(entry.text), atof(kTube_Thickness_Texts[k]));
      EXPECT_STREQ(name, expected);
      ++found;
    }
  }
  EXPECT_GT(found, 150);

  // Without the database: the message, and the name stays.
  const std::string root_folder = Fresh_Test_Folder("rolled_section_no_data");
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", root_folder.c_str());
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  char name[17] = "R21.3X2.6";
  EXPECT_EQ(Find_Tube_Profile("  21.3", " 2.6", name), 2);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(name, "R21.3X2.6");
  EXPECT_TRUE(Has(screen, "Die Profildatei kann nicht")) << screen;
  EXPECT_TRUE(Has(screen, "ge\xC3\xB6" "ffnet werden!")) << screen;
  // a folder standing where the database goes is no database
  ASSERT_EQ(mkdir((root_folder + "/PROFIL").c_str(), 0700), 0);
  EXPECT_EQ(Find_Tube_Profile("  21.3", " 2.6", name), 2);
  const std::string command = "rm -rf '" + root_folder + "'";
  EXPECT_EQ(system(command.c_str()), 0);
}

TEST_F(Rolled_Section_Dialogs, TubeByDiameterAndThicknessLists) {
  std::string screen = Tube("R = 21.3\nx = 2.6\nok\n", 1);
  EXPECT_TRUE(Has(screen, "=== STAHLBAU-ROHRPROFIL ===")) << screen;
  EXPECT_TRUE(Has(screen, "Hilfe: #Q_STAHL_ROHR")) << screen;
  EXPECT_STREQ(section.name, "R21.3X2.6");
  EXPECT_EQ(section.options[0], 0);
  EXPECT_EQ(section.options[2], 6);
  EXPECT_EQ(section.options[4], 7);

  // 711.0 allows thicknesses up to 32.0 only: 40.0 comes down to it.
  screen = Tube("R = 219.1\nx = 40.0\nR = 711.0\nok\n", 1);
  EXPECT_EQ(section.options[2], 49);
  EXPECT_EQ(section.options[4], 30);
  EXPECT_STREQ(section.name, " ??? ");  // the public tables hold no such tube

  // The thickness list offers only the thicknesses of its diameter.
  screen = Tube("R = 10.2\nx = 2.9\nabbruch\n", 0);
  EXPECT_TRUE(Has(screen, "Kein Eintrag der Liste: 2.9")) << screen;

  // Entry limits the positions of the slots to their ranges.
  section.options[2] = 99;
  section.options[4] = 99;
  Tube("ok\n", 1);
  EXPECT_EQ(section.options[2], 54);
  EXPECT_EQ(section.options[4], 32);
  section.options[2] = 13;  // 42.4: thicknesses 1..19
  section.options[4] = 0;
  Tube("ok\n", 1);
  EXPECT_EQ(section.options[4], 1);
}

TEST_F(Rolled_Section_Dialogs, TubeByDimensions) {
  section.options[3] = 1;  // a tube is never tapered
  std::string screen = Tube("d = 2.5\nBESCHREIBUNG = 1\nd = 2.5\nt = 0.3\nR = 21.3\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: d")) << screen;
  EXPECT_TRUE(Has(screen, "Nicht aktiv: R")) << screen;
  EXPECT_EQ(section.options[0], 1);
  EXPECT_EQ(section.options[3], 0);
  EXPECT_FLOAT_EQ(section.start[0], 2.5f);
  EXPECT_FLOAT_EQ(section.start[5], 0.3f);
  EXPECT_STREQ(section.name, "R10.2X1.0");  // the name of the listed tube, as for a standard tube
  // break off keeps everything
  const Section_Copy before = section;
  Tube("NORM. STANDARDPROFIL = 0\nR = 21.3\nabbruch\n", 0);
  EXPECT_EQ(memcmp(&section, &before, sizeof section), 0);
}

TEST_F(Rolled_Section_Dialogs, TubeFromTheProfileManager) {
  Use_Manager("R21.3X2.6");
  Tube("4\nok\n", 1);
  EXPECT_STREQ(section.name, "R21.3X2.6");
  EXPECT_EQ(section.options[2], 6);
  EXPECT_EQ(section.options[4], 7);

  // 50.0 is limited to 5.0, the thickest made for 21.3.
  Use_Manager("R21.3X50");
  Tube("4\nok\n", 1);
  EXPECT_EQ(section.options[2], 6);
  EXPECT_EQ(section.options[4], 13);

  // Not a tube: the message, the former choice stays.
  Use_Manager("IPE300");
  std::string screen = Tube("4\nok\n", 1);
  EXPECT_TRUE(Has(screen, kTransferError)) << screen;
  EXPECT_TRUE(Has(screen, "erwarte Rundrohrquerschnitt")) << screen;
  EXPECT_EQ(section.options[2], 6);
  EXPECT_EQ(section.options[4], 13);
}

}  // namespace
