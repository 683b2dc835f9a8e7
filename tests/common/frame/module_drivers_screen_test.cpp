// The driver's two hooks for a proof type with a screen of its own: the screen drawn once the
// toolbar is active and again after the geometry dialog, and the confirmation asked before the
// list is written and shown (mode 1) or printed (mode 2).
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "tests/support/toolbar.h"

const Proof_Type_Row g_proof_type_table[kProofTypeCount] = {};

namespace {

// A record of one value; the check fails for 13.
struct Screen_Record {
  int value;
};
// SetUp leaves this record alone. The tests still expect 4 at the start of a run without an input
// file, so they rely on the driver filling it from kDefaults.
Screen_Record g_record;
const Screen_Record kDefaults = {4};

// What the hooks saw: one entry per call.
struct Screen_Call {
  bool redraw;
  int value;  // the record's value when drawn
};
std::vector<Screen_Call> g_screens;
std::vector<int> g_confirm_modes;
int g_confirm_answer = 1;  // 1 write the list; 0 broken off; 2 stored only (OK)
int g_make_oli_calls = 0;

// Rejects negative values only, so 13 gets past this check and fails later, in Nachweis.
int Check(void* r) { return static_cast<Screen_Record*>(r)->value < 0 ? 1 : 0; }
int Read(FILE* f, void* r) {
  return fscanf(f, "%d", &static_cast<Screen_Record*>(r)->value) == 1 ? 0 : 101;
}
int Write(FILE* f, void* r) { return fprintf(f, "%d\n", static_cast<Screen_Record*>(r)->value) < 0 ? 102 : 0; }
int Nachweis(void* r, FILE* err, FILE*) {
  if (static_cast<Screen_Record*>(r)->value != 13) return 0;
  // The error file may be null; the failure is then told by the return value alone.
  if (err != nullptr) fputs(" Wert 13 geht nicht\n", err);
  return 1;
}
int Make_Oli(void* r) {
  // Counted before the file is opened, so a failed attempt counts too.
  ++g_make_oli_calls;
  FILE* f = fopen((std::string(g_frame.component_id) + g_frame.oli_suffix).c_str(), "w");
  if (f == nullptr) return 1;
  fprintf(f, "#CONTENTS\n POS. : \n Liste %d\n#END_OF_TEXT\n", static_cast<Screen_Record*>(r)->value);
  fclose(f);
  return 0;
}
// Adds one per dialog, so that each redraw can be told apart by its value: 4, then 5, then 6.
void Geometry(void* r) { static_cast<Screen_Record*>(r)->value += 1; }
void Draw_Screen(void* r, bool redraw) {
  g_screens.push_back({redraw, static_cast<Screen_Record*>(r)->value});
}
int Confirm_List(void*, int mode) {
  g_confirm_modes.push_back(mode);
  return g_confirm_answer;
}

const Module_Driver kScreenModule = {
    .proof_type = 98,
    .record = &g_record,
    .defaults = &kDefaults,
    .record_size = sizeof g_record,
    .check_record = Check,
    .read_record = Read,
    .write_record = Write,
    .make_oli = Make_Oli,
    .nachweis = Nachweis,
    .edit_geometry = Geometry,
    .edit_material = nullptr,
    .edit_fasteners = nullptr,
    .edit_loads = nullptr,
    .colour_map = {MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE},
    .picture = nullptr,
    .picture_x = 0,
    .picture_y = 0,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton2 | kInactiveButton3,
    .help_topic = "GLOBAL_TRMO_098",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .draw_screen = Draw_Screen,
    .confirm_list = Confirm_List,
};

class Module_Driver_Screen : public testing::Test {
 protected:
  // The file names are relative, so the change of folder has to come first. With these settings
  // the input file is 0001_15.INP.
  void SetUp() override {
    folder_ = Make_Test_Folder("module_drivers_screen");
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
    snprintf(g_frame.inp_suffix, sizeof g_frame.inp_suffix, "_15.INP");
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_15.OLI");
    snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_15.ERR");
    snprintf(g_frame.erg_suffix, sizeof g_frame.erg_suffix, "_15.ERG");
    g_frame.current_proof_type = 0;
    g_screens.clear();
    g_confirm_modes.clear();
    g_confirm_answer = 1;
    g_make_oli_calls = 0;
  }
  void TearDown() override { Exit_Prop_Sheets_(); }
  // Returns the driver's result: the tests expect 1 after a save and 0 after leaving without one.
  // The script and toolbar must be in place before the driver starts.
  int Run(const std::string& script) {
    Use_Event_Script(script);
    Define_Test_Toolbar();
    testing::internal::CaptureStdout();
    int result = Run_Module_Driver(&kScreenModule);
    screen_ = testing::internal::GetCapturedStdout();
    return result;
  }
  bool Shown(const std::string& text) const { return screen_.find(text) != std::string::npos; }
  std::string folder_;
  std::string screen_;
};

TEST_F(Module_Driver_Screen, TheScreenIsDrawnAtTheStartAndAfterEveryGeometryDialog) {
  EXPECT_EQ(Run("1\n4\n1\n2\n3\n8\nspeichern = nein\nok\n"), 0);
  ASSERT_EQ(g_screens.size(), 3u);
  EXPECT_FALSE(g_screens[0].redraw);
  EXPECT_EQ(g_screens[0].value, 4);
  EXPECT_TRUE(g_screens[1].redraw);
  EXPECT_EQ(g_screens[1].value, 5);  // drawn from the record the dialog changed
  EXPECT_TRUE(g_screens[2].redraw);
  EXPECT_EQ(g_screens[2].value, 6);
  EXPECT_TRUE(Shown("Knopf 2 ist inaktiv")) << screen_;
  EXPECT_TRUE(Shown("Knopf 3 ist inaktiv")) << screen_;
  // Still the 0 from SetUp, as the module has sets_proof_type off.
  EXPECT_EQ(g_frame.current_proof_type, 0);
}

TEST_F(Module_Driver_Screen, ComputeAndViewAsksWithMode1AndShowsOnlyOnAnswer1) {
  struct Case {
    int answer;
    bool shown;
  };
  // Answer 1 comes first and leaves a list behind; the next cases expect none, so each needs the
  // fresh start below.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.answer);
    TearDown();
    SetUp();
    g_confirm_answer = c.answer;
    EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n"), 0);
    EXPECT_EQ(g_confirm_modes, std::vector<int>{1});
    EXPECT_EQ(Shown("Liste 4"), c.shown) << screen_;
    EXPECT_EQ(g_make_oli_calls, c.shown ? 1 : 0);
    struct stat st;
    EXPECT_EQ(stat("0001_15.OLI", &st) == 0, c.shown);
    EXPECT_NE(stat("0001_15.ERR", &st), 0);  // the run's files are gone in every case
    EXPECT_NE(stat("0001_15.ERG", &st), 0);
  }
}

TEST_F(Module_Driver_Screen, AFailedCheckShowsItsProblemsWithoutAsking) {
  // Must be written after SetUp has changed the folder and before Run, which reads it.
  Write_File("0001_15.INP", "13\n");
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_TRUE(g_confirm_modes.empty());
  EXPECT_TRUE(Shown("Wert 13 geht nicht")) << screen_;
  EXPECT_EQ(g_make_oli_calls, 0);
}

TEST_F(Module_Driver_Screen, PrintingAsksWithMode2AndPrintsOnlyOnAnswer1) {
  g_confirm_answer = 0;
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(g_confirm_modes, std::vector<int>{2});
  EXPECT_FALSE(Shown("Gedruckt")) << screen_;
  EXPECT_EQ(g_make_oli_calls, 0);

  TearDown();
  SetUp();
  g_confirm_answer = 1;
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(g_confirm_modes, std::vector<int>{2});
  EXPECT_TRUE(Shown("Gedruckt")) << screen_;
  EXPECT_EQ(g_make_oli_calls, 1);
}

TEST_F(Module_Driver_Screen, SavingWritesTheListWithoutAsking) {
  // An answer that would stop the list if the driver asked. Button 1 raises 4 to 5, and both saved
  // files must hold the 5.
  g_confirm_answer = 0;
  EXPECT_EQ(Run("1\n8\nok\n"), 1);
  EXPECT_TRUE(g_confirm_modes.empty());
  EXPECT_EQ(Read_File("0001_15.INP"), "5\n");
  EXPECT_EQ(Read_File("0001_15.OLI"), "#CONTENTS\n POS. : \n Liste 5\n#END_OF_TEXT\n");
}

}  // namespace
