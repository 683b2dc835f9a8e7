// typcheck on an unstiffened plate-buckling panel from the command line: a new component is
// refused until its edge support and steel are chosen, then computed, printed and saved; the
// saved file is the proof type's reference input file and reopens unchanged.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

class Plate_Buckling_Panel_Run : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("plate_buckling_panel_run");
    env_ = {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
            {"TEMP", folder_}, {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset},
            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
  }
  Run_Result Run(const std::string& events) {
    return Run_Program(folder_, TYPCHECK_PROGRAM, {"typcheck", "0001", "11", "5"}, env_, events);
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  std::string folder_;
  std::map<std::string, std::string> env_;
};

TEST_F(Plate_Buckling_Panel_Run, NewComponentIsRefusedUntilSupportAndSteelAreChosen) {
  // 1. the defaults: the error list names both, and nothing is saved without asking
  Run_Result run = Run("5\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("=== Fehlermeldungen ==="), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Randlagerung nicht gewählt"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Streckgrenze <= 0; Stahlsorte wählen!"), std::string::npos) << run.output;

  // 2. support, κ_K and S235 chosen, the bolt button inactive: computed, printed and saved
  run = Run("3\n1\nallseitig gelagert =\nκ_K = 1\nok\n2\nok\n5\n6\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("Verbindungsmittel festlegen (inaktiv)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("= κ *218.2 = 203.43 N/mm"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Maximale Ausnutzung  0.794"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Gedruckt: 0001_05.pdf"), std::string::npos) << run.output;
  const std::string saved = File("0001_05.INP");
  EXPECT_EQ(saved, Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_11.INP"));

  // 3. the loads sheet: the stresses in N/mm², stored in kN/cm²; then reopened unchanged
  run = Run("4\nτ = 0\nok\n5\n8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("keine Schubbeanspruchung"), std::string::npos) << run.output;
  EXPECT_NE(File("0001_05.INP").find("15.800000 0.000000\n"), std::string::npos) << File("0001_05.INP");
  const std::string without_shear = File("0001_05.INP");
  run = Run("8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0001_05.INP"), without_shear);
}

}  // namespace
