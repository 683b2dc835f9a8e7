// typcheck on a tension splice from the command line: editing, computing, printing, the end of
// a run with and without saving, the close request, reopening and a save that fails.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

class Tension_Splice_Run : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("tension_splice_run");
    env_ = {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
            {"TEMP", folder_}, {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset},
            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
    Write_File(folder_ + "/0001_05.TXT", "12:Halle 3\n");
  }
  Run_Result Run(const std::string& events, long file_size_limit = -1) {
    return Run_Program(folder_, TYPCHECK_PROGRAM, {"typcheck", "0001", "1", "5"}, env_, events, 30,
                       file_size_limit);
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  bool Exists(const char* name) {
    struct stat st;
    return stat((folder_ + "/" + name).c_str(), &st) == 0;
  }
  std::string folder_;
  std::map<std::string, std::string> env_;
};

const std::string kExample = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/tension_splice/example_05.INP";

TEST_F(Tension_Splice_Run, SavingWritesInputAndListAndEndsWithOne) {
  Write_File(folder_ + "/0001_05.INP", Read_File(kExample));
  Run_Result run = Run("4\nZugkraft N_d = 900\nok\n5\n6\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("Maximale Ausnutzung"), std::string::npos) << run.output;  // viewed
  EXPECT_NE(run.output.find("Gedruckt: 0001_05.pdf"), std::string::npos);
  EXPECT_EQ(File("0001_05.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(File("0001_05.INP").find("900.00"), std::string::npos) << File("0001_05.INP");
  EXPECT_NE(File("0001_05.OLI").find("#END_OF_TEXT"), std::string::npos);
  EXPECT_FALSE(Exists("0001_05.ERG"));  // the trace file lives only for a compute-and-view
  EXPECT_FALSE(Exists("0001_05.INP.tmp"));

  // Reopening reads the saved record back: saving again unchanged gives the same file.
  std::string saved = File("0001_05.INP");
  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0001_05.INP"), saved);
}

TEST_F(Tension_Splice_Run, EndingWithoutSavingOrClosingEndsWithZero) {
  Run_Result run = Run("1\nb = 250\nok\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_FALSE(Exists("0001_05.INP"));
  EXPECT_NE(run.output.find("=== GEOMETRIE ==="), std::string::npos);

  run = Run("close\nj\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos);
  EXPECT_FALSE(Exists("0001_05.INP"));

  // No goes back to editing; cancel in the end dialog too.
  run = Run("close\nn\n8\nabbruch\n8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_TRUE(Exists("0001_05.INP"));
}

TEST_F(Tension_Splice_Run, DefaultsCannotBeComputedUntilAGradeIsChosen) {
  Run_Result run = Run("5\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("=== Fehlermeldungen ==="), std::string::npos) << run.output;
  EXPECT_FALSE(Exists("0001_05.ERR"));  // deleted after the compute-and-view
}

// A save beyond the file-size limit of the process fails as on a full disk: the write error,
// exit code 0, the old input file kept and no scratch file left.
TEST_F(Tension_Splice_Run, AFailedSaveKeepsTheOldInputFile) {
  std::string old = Read_File(kExample);
  Write_File(folder_ + "/0001_05.INP", old);
  Run_Result run = Run("4\nZugkraft N_d = 500\nok\n8\nok\n", 20);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Schreibfehler !!!"), std::string::npos) << run.output;
  EXPECT_EQ(File("0001_05.INP"), old);
  EXPECT_EQ(Folder_Names(folder_), "0001_05.INP 0001_05.TXT ");
}

// A value that fits its field but would overflow the distance derived from it (e_2 = 3.4e38
// makes e_3 = b - 2 e_2 = -6.8e38) is taken back in the sheet: the record never holds an
// infinity, and the save keeps the component as it was.
TEST_F(Tension_Splice_Run, ADistanceThatWouldOverflowItsPartnerIsTakenBack) {
  std::string old = Read_File(kExample);
  Write_File(folder_ + "/0001_05.INP", old);
  Run_Result run = Run("1\nset 16 3.4e38\nok\n8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("Zahl au\xC3\x9F" "erhalb des Zahlenbereichs"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Datenfehler"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("inf mm"), std::string::npos) << run.output;
  EXPECT_EQ(File("0001_05.INP"), old);
  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0001_05.INP"), old);
}

// Only a regular file is an input file (a symbolic link to one is followed): a named pipe or a
// folder in its place is a read error at once, never a wait, and stays as it was.
TEST_F(Tension_Splice_Run, AnInputFileThatIsNoRegularFileIsUnreadable) {
  const std::string input = folder_ + "/0001_05.INP";
  ASSERT_EQ(mkfifo(input.c_str(), 0666), 0);
  Run_Result run = Run("8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Lesefehler !!!"), std::string::npos) << run.output;
  struct stat st;
  ASSERT_EQ(lstat(input.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(unlink(input.c_str()), 0);

  ASSERT_EQ(mkdir(input.c_str(), 0777), 0);
  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Lesefehler !!!"), std::string::npos) << run.output;
  ASSERT_EQ(rmdir(input.c_str()), 0);

  Write_File(folder_ + "/example.INP", Read_File(kExample));
  ASSERT_EQ(symlink("example.INP", input.c_str()), 0);
  run = Run("8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("Lesefehler"), std::string::npos) << run.output;
}

TEST_F(Tension_Splice_Run, AnUnreadableInputFileIsReportedAndKept) {
  Write_File(folder_ + "/0001_05.INP", "kein Zugstoss\n");
  Run_Result run = Run("");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("Lesefehler !!!"), std::string::npos) << run.output;
  EXPECT_EQ(File("0001_05.INP"), "kein Zugstoss\n");
}

}  // namespace
