// The driver of proof type 15 over its row: its own screen with the section picture, the
// inactive buttons 2 and 3, and the list-layout dialog before viewing and printing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"
#include "tests/support/toolbar.h"
#include "tests/support/text_lines.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// A closed box 20 x 40 cm (doubly symmetric), steel of 240 N/mm², gamma_M 1.1, one load case.
std::string Box_Input() {
  // The second line holds section kind -1 (imported), ten parameter slots and grade choice 0. The
  // kind is what makes the reader expect the OBJECT block further down.
  std::string input = "«Kasten 400x200»\n -1 10 0\n";
  // One line per slot: option, start value and end value. The number of turns must equal the 10 in
  // the kind line, or the reader takes the following lines for slots.
  for (int i = 0; i < 10; ++i) input += " 0 0.000000 0.000000\n";
  // After xi come the fourteen list-layout choices, all on, then the section block, material,
  // bolts, the table header with count 1 and its one row: N = -300, Q2 = 100, M1 = 120 and type 0.
  input +=
      " 0.000000\n 1 1 1 1\n 1 1 1 1 1\n 1 1 1 1 1\n"
      "OBJECT\n1 -1 -1\n«Kasten 400x200»\nNODES 4\n1 -10 -20\n2 10 -20\n3 10 20\n4 -10 20\n"
      "LINES 4\n1 1 2 1.2\n2 2 3 1\n3 3 4 1.2\n4 4 1 1\n"
      "5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n4 0 0 1.00\n"
      " 1 0 1 0 1 0\n -300.000000 0.000000 100.000000 0.000000 120.000000 0.000000 0.000000 0\n"
      "1.100000\n";
  return input;
}

class Thin_Walled_Module : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("thin_walled_module", 15, "1", "Kastenträger");
    g_frame.current_proof_type = 0;
    // The file name is relative, as are those given to Exists, so the component folder has to be
    // entered first.
    Write_File("0001_15.INP", Box_Input());
  }
  void TearDown() override {
    // The environment belongs to the process, not to the test: left set, the variable from the
    // screen test would reach the tests that run after it.
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
    pxCls_();
    Component_Folder_Test::TearDown();
  }
  // Plays one whole session of the driver and hands back its result: the tests expect 0 when
  // leaving without saving and 1 when saving. screen_ holds the text of the latest run only.
  int Run(const std::string& script) {
    Use_Event_Script(script);
    Define_Test_Toolbar();
    testing::internal::CaptureStdout();
    const int result = Run_Nachweis_15();
    screen_ = testing::internal::GetCapturedStdout();
    return result;
  }
  // The packed record's field, read by value.
  int Layout(int choice) const { return g_nachweis_record_15.section.list_layout[choice]; }
  bool Exists(const char* path) const {
    struct stat st;
    return stat(path, &st) == 0;
  }
  std::string screen_;
};

// Each dialog is opened twice, left once with abbruch and once with ok. The leading "=== " in the
// searched titles keeps the printing dialog from being counted as the viewing one, whose title is
// the tail of its own.
TEST_F(Thin_Walled_Module, ListLayoutLeftWithBreakOrOkNeitherShowsNorPrints) {
  EXPECT_EQ(Run("5\nabbruch\n5\nok\n6\nabbruch\n6\nok\n2\n3\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(Count(screen_, "=== LISTENGESTALTUNG ==="), 2) << screen_;
  EXPECT_EQ(Count(screen_, "=== DRUCKLISTENGESTALTUNG ==="), 2) << screen_;
  EXPECT_FALSE(Exists("0001_15.OLI"));
  EXPECT_EQ(Count(screen_, "Gedruckt"), 0);
  EXPECT_EQ(Count(screen_, "Knopf 2 ist inaktiv"), 1) << screen_;
  EXPECT_EQ(Count(screen_, "Knopf 3 ist inaktiv"), 1);
  EXPECT_EQ(g_frame.current_proof_type, 0);
  EXPECT_FALSE(Exists("0001_15.ERR"));
  EXPECT_FALSE(Exists("0001_15.ERG"));
}

TEST_F(Thin_Walled_Module, ShowAndPrintWriteTheListWithTheChosenBlocks) {
  EXPECT_EQ(Run("5\ngeometrische Kennwerte = ja\npress 2\n6\npress 2\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_TRUE(Exists("0001_15.OLI"));
  EXPECT_EQ(Count(screen_, "Gedruckt"), 1) << screen_;
  EXPECT_EQ(Layout(kLayoutValues_15), 1);
  // the choice was stored in the record and is saved with it
  EXPECT_EQ(Run("5\npress 2\n8\nok\n"), 1);
  EXPECT_EQ(Layout(kLayoutValues_15), 1);
}

TEST_F(Thin_Walled_Module, OwnScreenShowsTheSectionAndRedrawsItAfterButton1) {
  const std::string snapshots = folder_ + "/svg";
  setenv("ZORBWIN_SNAPSHOT", snapshots.c_str(), 1);
  EXPECT_EQ(Run("snapshot\n1\nabbruch\nsnapshot\n8\nspeichern = nein\nok\n"), 0);
  const std::string first = Read_Whole(snapshots + "/screen_0001.svg");
  EXPECT_EQ(Count(first, "[TRMO_015.BMP]"), 1) << first;
  EXPECT_EQ(Count(first, ">S</text>"), 1) << first;
  EXPECT_EQ(Count(first, ">=M</text>"), 1);
  // after the material-and-section sheet: the picture once more, the frame not again
  std::string last;
  // Snapshots are numbered from 1 and the first is checked above. The loop stops at the first one
  // missing and keeps the latest without the sheet's heading; if there is none, last stays empty
  // and the counts below fail.
  for (int k = 2; k < 20; ++k) {
    char name[40];
    snprintf(name, sizeof name, "/screen_%04d.svg", k);
    std::string svg = Read_Whole(snapshots + name);
    if (!svg.empty() && Count(svg, "MATERIAL UND QUERSCHNITT") == 0) last = svg;
    if (svg.empty()) break;
  }
  EXPECT_EQ(Count(last, ">S</text>"), 2) << last;
  EXPECT_EQ(Count(last, "[TRMO_015.BMP]"), 1);
}

}  // namespace
