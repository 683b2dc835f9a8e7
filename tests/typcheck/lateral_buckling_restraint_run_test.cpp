// typcheck on a beam with rotational restraint from the command line: the nested sheets of the
// geometry (sheeting, a stiffness table, cross beams), the material dialog that follows the
// restraint, compute and view, saving and reopening, and an input file that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

class Lateral_Buckling_Restraint_Run : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("lateral_buckling_restraint_run");
    env_ = {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
            {"TEMP", folder_}, {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset},
            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
  }
  Run_Result Run(const std::string& events) {
    return Run_Program(folder_, TYPCHECK_PROGRAM, {"typcheck", "0001", "12", "5"}, env_, events, 60);
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }
  std::string folder_;
  std::map<std::string, std::string> env_;
};

// A new component: sheeting with a row of a stiffness table, both steels, computed, saved and
// reopened unchanged.
TEST_F(Lateral_Buckling_Restraint_Run, SheetingWithATableRowComputesAndSaves) {
  Run_Result run = Run("1\nkontinuierlich =\nTabelle = 1\nZeile = 3\nSpalte = 4\nok\nok\nok\n"
                       "2\nok\n5\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_TRUE(Has(run.output, "=== nach [1]  Tab. 2 - 9.6a ===")) << run.output;
  EXPECT_TRUE(Has(run.output, "Trapezblech")) << run.output;  // the second steel's slot
  EXPECT_TRUE(Has(run.output, "--- Ausgabeliste 0001_05.OLI ---")) << run.output;
  const std::string saved = File("0001_05.INP");
  EXPECT_TRUE(Has(saved, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im UG , e=2br\xAF\n")) << saved;
  EXPECT_TRUE(Has(saved, " 0 0.200000 3.400000\n")) << saved;
  EXPECT_TRUE(Has(File("0001_05.OLI"), "XPS-Hartschaum")) << File("0001_05.OLI");

  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0001_05.INP"), saved);
}

// Cross beams: their sheet, the blank restraint text, and the one-steel material dialog.
TEST_F(Lateral_Buckling_Restraint_Run, CrossBeamsTakeTheOneSteelDialog) {
  Run_Result run = Run("1\nQuertr\xC3\xA4ger =\nao = 90\ne = 40\nau = 90\nok\nok\n2\nok\n5\n8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_TRUE(Has(run.output, "=== Quertr\xC3\xA4ger ===")) << run.output;
  const std::string material = run.output.substr(run.output.rfind("=== STAHLSORTE"));
  EXPECT_FALSE(Has(material.substr(0, material.find("\n  Knopf")), "Trapezblech")) << material;
  const std::string saved = File("0001_05.INP");
  EXPECT_EQ(saved.rfind("\xAE    \xAF\n", 0), 0u) << saved;
  EXPECT_TRUE(Has(saved, "\n1 2\n")) << saved;
  EXPECT_TRUE(Has(File("0001_05.OLI"), "Aussteifung durch Quertr\x84ger")) << File("0001_05.OLI");
}

// An input file whose sheet type is longer than its field: the read error, and the file is
// left as it was.
TEST_F(Lateral_Buckling_Restraint_Run, UnreadableInputFileIsNotOverwritten) {
  std::string saved = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_12.INP");
  const size_t at = saved.find("\xAE" "E85\xAF");
  ASSERT_NE(at, std::string::npos);
  saved.replace(at, 5, "\xAE" "E85E85E85E85E85E85E85\xAF");
  Write_File(folder_ + "/0001_05.INP", saved);
  Run_Result run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "Lesefehler !!!")) << run.output;
  EXPECT_EQ(File("0001_05.INP"), saved);
}

}  // namespace
