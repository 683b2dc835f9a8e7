// The driver pattern on a small stand-in proof type: loading, the toolbar loop, compute and
// view, printing, the end dialog and saving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "common/oli/error_list.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "tests/support/toolbar.h"

const Proof_Type_Row g_proof_type_table[kProofTypeCount] = {};

namespace {

// A record of one value: valid while the value is not negative; the check fails for 13.
struct Test_Record {
  int value;
};
Test_Record g_record;
const Test_Record kDefaults = {7};
bool g_make_oli_fails = false;
int g_geometry_calls = 0;

int Check(void* r) { return static_cast<Test_Record*>(r)->value < 0 ? 1 : 0; }
// The writer's text (below) when set: the reader takes that text back as well as a value.
const char* g_written_text = nullptr;
// Set by the geometry sheet: from then on the reader refuses every file (a writer that writes
// what its reader cannot take back).
bool g_reader_refuses_after_edit = false, g_reader_refuses = false;
int Read(FILE* f, void* r) {
  if (g_reader_refuses) return Show_Read_Error();
  if (g_written_text != nullptr) {
    char text[200] = "";
    const size_t n = fread(text, 1, sizeof text - 1, f);
    text[n] = '\0';
    if (strcmp(text, g_written_text) == 0) return 0;
    rewind(f);
  }
  int v = 0;
  if (fscanf(f, "%d", &v) != 1) return Show_Read_Error();
  static_cast<Test_Record*>(r)->value = v;
  return Check(r) != 0 ? 103 : 0;
}
// The writer writes the value, or this text when it is set (what a proof type's writer would
// print), or fails after writing part of its record.
bool g_write_fails = false;
int Write(FILE* f, void* r) {
  if (g_write_fails) {
    fputs("1", f);
    return 102;
  }
  if (g_written_text != nullptr) return fputs(g_written_text, f) < 0 ? 102 : 0;
  return fprintf(f, "%d\n", static_cast<Test_Record*>(r)->value) < 0 ? 102 : 0;
}
int Nachweis(void* r, FILE* err, FILE*) {
  if (static_cast<Test_Record*>(r)->value == 13) {
    if (err != nullptr) fputs(" Wert 13 geht nicht\n", err);
    return 1;
  }
  return 0;
}
// The list, written as the programs' writers write it (a new file that replaces the old one),
// or a writer that fails before it begins the list, or after half of it.
enum Oli_Failure { kOliWritten, kOliFailsAtOnce, kOliFailsHalfway };
Oli_Failure g_make_oli_failure = kOliWritten;
int Make_Oli(void* r) {
  if (g_make_oli_fails || g_make_oli_failure == kOliFailsAtOnce) return 1;
  FILE* f = Open_Prefixed_File(g_frame.oli_suffix, "w");
  if (f == nullptr) return 1;
  fputs("#CONTENTS\n POS. : \n", f);
  if (g_make_oli_failure == kOliFailsHalfway) {
    fclose(f);
    return 1;
  }
  fprintf(f, " Wert %d\n#END_OF_TEXT\n", static_cast<Test_Record*>(r)->value);
  return fclose(f) == 0 ? 0 : 1;
}
void Geometry(void* r) {
  ++g_geometry_calls;
  if (g_reader_refuses_after_edit) g_reader_refuses = true;
  static_cast<Test_Record*>(r)->value += 1;
}
const char* Picture(const void*) { return "TRMO_TEST"; }

const Module_Driver kTestModule = {
    99, &g_record, &kDefaults, sizeof g_record, Check, Read, Write, Make_Oli, Nachweis,
    Geometry, nullptr, nullptr, nullptr,
    {MC_NONE, MC_DGREY, MC_NONE, MC_BLUE, MC_BLACK, MC_NONE, MC_NONE},
    Picture, 162, 173, false, nullptr, kInactiveButton3, "GLOBAL_TRMO_099", true, false};

class Module_Drivers : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("module_drivers");
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
    snprintf(g_frame.inp_suffix, sizeof g_frame.inp_suffix, "_05.INP");
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_05.OLI");
    snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_05.ERR");
    snprintf(g_frame.erg_suffix, sizeof g_frame.erg_suffix, "_05.ERG");
    g_make_oli_fails = false;
    g_make_oli_failure = kOliWritten;
    g_geometry_calls = 0;
    g_written_text = nullptr;
    g_write_fails = false;
    g_reader_refuses_after_edit = g_reader_refuses = false;
    HVRSetCloseFct_(Confirm_Close_Request);
  }
  void TearDown() override {
    HVRSetCloseFct_(nullptr);
    Exit_Prop_Sheets_();
  }
  // Builds the toolbar as start-up does and runs the driver over the script.
  int Run(const std::string& script) {
    Use_Event_Script(script);
    Define_Test_Toolbar();
    testing::internal::CaptureStdout();
    int result = Run_Module_Driver(&kTestModule);
    screen_ = testing::internal::GetCapturedStdout();
    return result;
  }
  std::string folder_;
  std::string screen_;
};

TEST_F(Module_Drivers, EndingWithoutSavingLeavesNoFiles) {
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(g_frame.current_proof_type, 99);
  EXPECT_EQ(g_record.value, 7);  // the defaults
  struct stat st;
  EXPECT_NE(stat("0001_05.INP", &st), 0);
  EXPECT_NE(stat("0001_05.OLI", &st), 0);
  EXPECT_NE(screen_.find("=== BEARBEITUNG BEENDEN ==="), std::string::npos) << screen_;
}

TEST_F(Module_Drivers, SavingWritesTheInputFileThenTheListAndReopensIt) {
  EXPECT_EQ(Run("1\n# cancel the end dialog, go on editing\n8\nabbruch\n1\n8\nok\n"), 1);
  EXPECT_EQ(g_geometry_calls, 2);
  EXPECT_EQ(Read_File("0001_05.INP"), "9\n");
  EXPECT_EQ(Read_File("0001_05.OLI"), "#CONTENTS\n POS. : \n Wert 9\n#END_OF_TEXT\n");
  struct stat st;
  EXPECT_NE(stat("0001_05.INP.tmp", &st), 0);
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(g_record.value, 9);  // read back from the saved input file
}

TEST_F(Module_Drivers, AFailedSaveKeepsTheOldInputFile) {
  Write_File("0001_05.INP", "3\n");
  Write_File("0001_05.OLI", "alte Liste\n");
  g_write_fails = true;  // the record cannot be written completely
  EXPECT_EQ(Run("1\n8\nok\n"), 0);
  EXPECT_EQ(Read_File("0001_05.INP"), "3\n");
  EXPECT_EQ(Read_File("0001_05.OLI"), "alte Liste\n");
  EXPECT_NE(screen_.find("Schreibfehler !!!"), std::string::npos) << screen_;
  EXPECT_EQ(Folder_Names("."), "0001_05.INP 0001_05.OLI ");  // no scratch file is left
}

// A record that holds an infinity or no number would be written as a text no reader takes
// back: the save is refused with the data error and the old input file is kept. Names in
// «...» may hold any word.
TEST_F(Module_Drivers, ARecordWithAValueThatIsNoFiniteNumberIsNotSaved) {
  struct Case {
    const char* text;
    bool saved;
  } const cases[] = {
      {" 1.000000 inf\n", false},
      {" -inf 2\n", false},
      {"\xAEHE300B\xAF\n -nan\n", false},
      {" 1.0\n NAN 3\n", false},
      {" +INF\n", false},
      {"\xAEinf nan\xAF\n 1.500000 -2.0\n", true},
      {" 340282346638528859811704183484516925440.000000\n", true},
  };
  for (const Case& c : cases) {
    Write_File("0001_05.INP", "3\n");
    g_written_text = c.text;
    EXPECT_EQ(Run("8\nok\n"), c.saved ? 1 : 0) << c.text;
    EXPECT_EQ(Read_File("0001_05.INP"), c.saved ? c.text : "3\n");
    EXPECT_EQ(screen_.find("Datenfehler !!!") != std::string::npos, !c.saved) << c.text << screen_;
    EXPECT_EQ(screen_.find("Schreibfehler"), std::string::npos) << screen_;
    EXPECT_EQ(Folder_Names("."), c.saved ? "0001_05.INP 0001_05.OLI " : "0001_05.INP ") << c.text;
    unlink("0001_05.OLI");
  }
}

// A written file that its own reader refuses would lose the component on the next opening:
// the save reads it back, refuses it with the write error alone (the reader's box is not
// shown) and keeps the old input file and list; no scratch file is left.
TEST_F(Module_Drivers, AWrittenFileThatItsReaderRefusesIsNotSaved) {
  Write_File("0001_05.INP", "3\n");
  Write_File("0001_05.OLI", "alte Liste\n");
  g_reader_refuses_after_edit = true;
  EXPECT_EQ(Run("1\n8\nok\n"), 0);
  EXPECT_EQ(Read_File("0001_05.INP"), "3\n");
  EXPECT_EQ(Read_File("0001_05.OLI"), "alte Liste\n");
  EXPECT_NE(screen_.find("Schreibfehler !!!"), std::string::npos) << screen_;
  EXPECT_EQ(screen_.find("Lesefehler"), std::string::npos) << screen_;
  EXPECT_EQ(Folder_Names("."), "0001_05.INP 0001_05.OLI ");
  EXPECT_EQ(g_record.value, 4);  // the edited record is kept as it was (3 + 1)
}

// A new input file gets the mode of a newly created file, whatever the scratch file had; a
// saved file that replaces another keeps that one's mode, and a read-only one is not replaced
// at all (the write error, nothing changed).
TEST_F(Module_Drivers, TheSavedInputFileKeepsTheModeOfTheFileItReplaces) {
  for (mode_t mask : {022, 077, 0}) {
    unlink("0001_05.INP");
    const mode_t old_mask = umask(mask);
    EXPECT_EQ(Run("8\nok\n"), 1);
    umask(old_mask);
    struct stat st;
    ASSERT_EQ(stat("0001_05.INP", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
  }
  for (mode_t mode : {0600, 0640, 0664}) {
    Write_File("0001_05.INP", "3\n");
    ASSERT_EQ(chmod("0001_05.INP", mode), 0);
    ASSERT_EQ(chmod("0001_05.OLI", 0600 & mode), 0);
    EXPECT_EQ(Run("1\n8\nok\n"), 1);
    EXPECT_EQ(Read_File("0001_05.INP"), "4\n");
    struct stat st;
    ASSERT_EQ(stat("0001_05.INP", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    ASSERT_EQ(stat("0001_05.OLI", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600 & mode) << std::oct << mode;
  }
  Write_File("0001_05.INP", "3\n");
  Write_File("0001_05.OLI", "alte Liste\n");
  ASSERT_EQ(chmod("0001_05.INP", 0444), 0);
  EXPECT_EQ(Run("1\n8\nok\n"), 0);
  EXPECT_NE(screen_.find("Schreibfehler !!!"), std::string::npos) << screen_;
  EXPECT_EQ(Read_File("0001_05.INP"), "3\n");
  EXPECT_EQ(Read_File("0001_05.OLI"), "alte Liste\n");
  struct stat st;
  ASSERT_EQ(stat("0001_05.INP", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(Folder_Names("."), "0001_05.INP 0001_05.OLI ");
}

// The input file and the list are replaced together or not at all: a list that cannot be
// written whole (its writer fails before or after it began the list) keeps the old input file
// and the old list, with the write error and no scratch file left, and counts as not saved.
TEST_F(Module_Drivers, AListThatCannotBeWrittenKeepsTheOldInputFileAndList) {
  for (Oli_Failure failure : {kOliFailsAtOnce, kOliFailsHalfway}) {
    Write_File("0001_05.INP", "3\n");
    Write_File("0001_05.OLI", "alte Liste\n");
    g_make_oli_failure = failure;
    EXPECT_EQ(Run("1\n8\nok\n"), 0) << failure;
    EXPECT_NE(screen_.find("Schreibfehler !!!"), std::string::npos) << screen_;
    EXPECT_EQ(Read_File("0001_05.INP"), "3\n");
    EXPECT_EQ(Read_File("0001_05.OLI"), "alte Liste\n");
    EXPECT_EQ(Folder_Names("."), "0001_05.INP 0001_05.OLI ") << failure;
  }
}

TEST_F(Module_Drivers, UnreadableOrInvalidInputEndsWithAReadError) {
  Write_File("0001_05.INP", "-4\n");
  EXPECT_EQ(Run("8\nok\n"), 0);
  EXPECT_NE(screen_.find("Lesefehler !!!"), std::string::npos) << screen_;
  EXPECT_EQ(Read_File("0001_05.INP"), "-4\n");  // never overwritten
  Write_File("0001_05.INP", "x\n");
  EXPECT_EQ(Run("8\nok\n"), 0);
  EXPECT_EQ(Read_File("0001_05.INP"), "x\n");
}

TEST_F(Module_Drivers, ComputeAndViewShowsTheProblemsOrTheList) {
  Write_File("0001_05.INP", "12\n");
  EXPECT_EQ(Run("5\n1\n5\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_NE(screen_.find("Wert 12"), std::string::npos) << screen_;          // the list, viewed
  EXPECT_NE(screen_.find("=== Fehlermeldungen ===\n Wert 13 geht nicht"), std::string::npos) << screen_;
  struct stat st;
  EXPECT_NE(stat("0001_05.ERR", &st), 0);  // both files lived only for the run
  EXPECT_NE(stat("0001_05.ERG", &st), 0);
}

// Closing the window while the run's error table waits ends the program; the error and trace
// file of the run go as at the end of the run (a close line, or the end of the stream).
TEST_F(Module_Drivers, ClosingTheWindowDuringComputeAndViewLeavesNoRunFiles) {
  for (const char* script : {"5\nclose\nj\n", "5\n"}) {
    Write_File("0001_05.INP", "13\n");
    EXPECT_EXIT(Run(script), testing::ExitedWithCode(0), "") << script;
    struct stat st;
    EXPECT_NE(stat("0001_05.ERR", &st), 0) << script;
    EXPECT_NE(stat("0001_05.ERG", &st), 0) << script;
    EXPECT_EQ(Read_File("0001_05.INP"), "13\n");
  }
}

TEST_F(Module_Drivers, AListThatCannotBeWrittenIsNeitherShownNorPrinted) {
  g_make_oli_fails = true;
  Write_File("0001_05.OLI", "veraltet\n");
  EXPECT_EQ(Run("5\n6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(screen_.find("veraltet"), std::string::npos) << screen_;
  EXPECT_EQ(screen_.find("Gedruckt"), std::string::npos) << screen_;
  size_t first = screen_.find("Schreibfehler !!!");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(screen_.find("Schreibfehler !!!", first + 1), std::string::npos);  // view and print
}

TEST_F(Module_Drivers, InactiveButtonsHelpAndOtherIds) {
  EXPECT_EQ(Run("3\n7\n9\n0\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_NE(screen_.find("Knopf 3 ist inaktiv"), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("Hilfe zum Thema GLOBAL_TRMO_099"), std::string::npos);
}

TEST_F(Module_Drivers, CloseRequestAnsweredNoGoesOnEditing) {
  EXPECT_EQ(Run("close\nn\n1\n8\nok\n"), 1);
  EXPECT_EQ(Read_File("0001_05.INP"), "8\n");
  EXPECT_EXIT(Run("1\nclose\nj\n8\nok\n"), testing::ExitedWithCode(0), "");
}

}  // namespace
