// typcheck on a pocket foundation from the command line: a new component is refused until its
// steel is chosen; method 3 with its greyed grades and the box that raises B15, the loads sheet,
// compute, print and save; the detailed print of the reference input file; reopening unchanged.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

class Pocket_Foundation_Run : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("pocket_foundation_run");
    env_ = {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
            {"TEMP", folder_}, {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset},
            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
  }
  Run_Result Run(const std::string& events) {
    return Run_Program(folder_, TYPCHECK_PROGRAM, {"typcheck", "0001", "26", "5"}, env_, events);
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  bool Has(const Run_Result& run, const std::string& what) { return run.output.find(what) != std::string::npos; }
  std::string folder_;
  std::map<std::string, std::string> env_;
};

TEST_F(Pocket_Foundation_Run, MethodThreeComputedPrintedAndSaved) {
  // 1. the defaults have no steel: the error list, nothing saved without asking
  Run_Result run = Run("5\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Has(run, "=== Fehlermeldungen ===")) << run.output;
  EXPECT_TRUE(Has(run, "Streckgrenze <= 0; Stahlsorte wählen!")) << run.output;

  // 2. method 3: greyed grades, B15 raised to B25 with its box; S235; a new moment; computed,
  //    printed and saved
  run = Run("1\nMang/Koch/Stiglat/Seiler =\nBETONGÜTE = B15\nSTÜTZENPROFIL = he300b\nok\n2\nok\n"
            "4\nMoment M_d = 150\nok\n5\n6\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_TRUE(Has(run, "Verbindungsmittel festlegen (inaktiv)")) << run.output;
  EXPECT_TRUE(Has(run, "2: B15 (grau), 3: B25,")) << run.output;
  EXPECT_TRUE(Has(run, "von mindestens B25 angewendet werden!")) << run.output;
  EXPECT_TRUE(Has(run, "Betongüte B25")) << run.output;
  EXPECT_TRUE(Has(run, "Gedruckt: 0001_05.pdf")) << run.output;
  const std::string saved = File("0001_05.INP");
  EXPECT_NE(saved.find("HE300B"), std::string::npos) << saved;
  EXPECT_NE(saved.find(" 3 1.300000 3 0\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("150.000000\n"), std::string::npos) << saved;

  // 3. reopened and saved unchanged
  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0001_05.INP"), saved);
}

TEST_F(Pocket_Foundation_Run, DetailedPrintOfTheReferenceFile) {
  const std::string reference =
      Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_26.INP");
  Write_File(folder_ + "/0001_05.INP", reference);
  Run_Result run = Run("5\n6\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Has(run, "Rechenverfahren:  DASt-Ringbuch")) << run.output;
  EXPECT_TRUE(Has(run, "Alle Nachweise wurden erfolgreich geführt.")) << run.output;
  EXPECT_TRUE(Has(run, "Gedruckt: 0001_05.pdf")) << run.output;
  EXPECT_EQ(File("0001_05.INP"), reference);
}

}  // namespace
