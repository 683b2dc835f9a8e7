// beamjoint on the built program with a typified end plate: compute and view shows the list,
// print puts the PDF beside it, saving writes the input file and the list, and a reopened
// component gives the same files; a design that fails shows its error table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kUnset = "\x01unset";
const std::string kExample = std::string(ZORB_SOURCE_DIR) + "/data/example/0016";
const std::string kFixtures = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/";

class End_Plate_Run : public testing::Test {
 public:
  void Start(const char* input) {
    folder_ = Make_Test_Folder(std::string("end_plate_run_") + input);
    Write_File(folder_ + "/0016_05.TXT", Read_File(kExample + "/0016_05.TXT"));
    Write_File(folder_ + "/0016_05.INP", Read_File(kFixtures + input));
  }
  Run_Result Run(const std::string& events) {
    const std::map<std::string, std::string> env = {
        {"DATA", folder_},         {"EXEC", folder_},         {"TEMP", folder_},
        {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORBWIN_SIZE", kUnset}};
    Run_Result run = Run_Program(folder_, BEAMJOINT_PROGRAM, {"beamjoint", "0016", "16", "5"}, env, events);
    EXPECT_FALSE(run.timed_out) << run.output;
    return run;
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  std::string folder_;
};

TEST_F(End_Plate_Run, ComputeViewPrintSaveAndReopen) {
  Start("end_plate_is.INP");
  const Run_Result run = Run("5\n6\n8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste 0016_05.OLI ---"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Alle Nachweise wurden erfolgreich geführt!"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Maßstäbliche Darstellung"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "nicht verfügbar"), 0) << run.output;
  EXPECT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");

  // saving wrote the input file as it was read and the list of the design
  EXPECT_EQ(File("0016_05.INP"), Read_File(kFixtures + "end_plate_is.INP"));
  const std::string list = File("0016_05.OLI");
  EXPECT_NE(list.find("TRMOS123.OCM"), std::string::npos);

  // reopened and saved again without a change: the same input file and the same list
  const Run_Result again = Run("8\nspeichern = ja\nok\n");
  EXPECT_EQ(again.exit_code, 1) << again.output;
  EXPECT_EQ(File("0016_05.INP"), Read_File(kFixtures + "end_plate_is.INP"));
  EXPECT_EQ(File("0016_05.OLI"), list);
}

TEST_F(End_Plate_Run, FailingDesignShowsItsErrorTable) {
  Start("end_plate_failing.INP");
  const Run_Result run = Run("5\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Count(run.output, "=== Fehlermeldungen ==="), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Querkraft vom Stirnplattenstoß nicht aufnehmbar"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste"), 0) << run.output;
}

}  // namespace
