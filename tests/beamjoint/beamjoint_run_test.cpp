// beamjoint on the built program: a wrong proof type ends the start at once, the example
// component's script (the geometry and loads sheets, a steel grade, then "Ende" with saving)
// writes an input file that reads back with the edits, and compute and print show the geometry
// messages or refuse a missing design.
#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <map>
#include <string>

#include "beamjoint/record/beamjoint_record.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kUnset = "\x01unset";
const std::string kExample = std::string(ZORB_SOURCE_DIR) + "/data/example/0016";

class Beamjoint_Run : public testing::Test {
 public:
  void SetUp() override {
    folder_ = Make_Test_Folder("beamjoint_run");
    Write_File(folder_ + "/0016_05.TXT", Read_File(kExample + "/0016_05.TXT"));
    Write_File(folder_ + "/0016_05.INP", Read_File(kExample + "/0016_05.INP"));
  }
  Run_Result Run(const char* proof_type, const std::string& events, const std::string& snapshots = kUnset) {
    const std::map<std::string, std::string> env = {
        {"DATA", folder_},         {"EXEC", folder_},         {"TEMP", folder_},
        {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", snapshots}, {"ZORBWIN_SIZE", kUnset}};
    Run_Result run = Run_Program(folder_, BEAMJOINT_PROGRAM, {"beamjoint", "0016", proof_type, "5"}, env, events);
    EXPECT_FALSE(run.timed_out) << run.output;
    return run;
  }
  std::string folder_;
};

TEST_F(Beamjoint_Run, WrongProofTypeEndsBeforeAnythingIsRead) {
  const std::string before = Read_File(folder_ + "/0016_05.INP");
  const Run_Result run = Run("15", "8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("falscher Nachweistyp\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Knöpfe"), std::string::npos) << run.output;
  EXPECT_EQ(Read_File(folder_ + "/0016_05.INP"), before);
}

TEST_F(Beamjoint_Run, ExampleScriptSavesTheChosenGrade) {
  Write_File(folder_ + "/0016_05.OLI", "old list\n");
  const Run_Result run = Run("16", Read_File(kExample + "/demo_events.txt"));
  EXPECT_EQ(run.exit_code, 1) << run.output;
  // the end plate is computed and viewed, and saving replaces the stale list with its own
  EXPECT_NE(run.output.find("--- Ausgabeliste 0016_05.OLI ---"), std::string::npos) << run.output;
  EXPECT_NE(Read_File(folder_ + "/0016_05.OLI").find("mit Stirnplatte"), std::string::npos);

  Nachweis_Record_16 saved{};
  FILE* file = fopen((folder_ + "/0016_05.INP").c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Read_Record_16(file, &saved), 1);
  fclose(file);
  Nachweis_Record_16 example{};
  file = fopen((kExample + "/0016_05.INP").c_str(), "r");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Read_Record_16(file, &example), 1);
  fclose(file);
  // the record is packed: its fields are copied out before they are compared
  const int saved_grade = saved.material.entry1.grade, example_grade = example.material.entry1.grade;
  const int saved_base = saved.base_type, example_base = example.base_type;
  EXPECT_NE(saved_grade, example_grade);
  EXPECT_EQ(saved_base, example_base);
  // the geometry sheet and the loads sheet wrote their values
  EXPECT_EQ(+saved.right_notch.ue, 30);
  EXPECT_EQ(+example.right_notch.ue, 25);
  EXPECT_EQ(+saved.v_right, 120);
  EXPECT_EQ(+saved.v_left, +example.v_left);
}

// Loading the saved input file of a run with these events.
Nachweis_Record_16 Saved_After(Beamjoint_Run* test, const std::string& events, Run_Result* run) {
  *run = test->Run("16", events);
  Nachweis_Record_16 saved{};
  FILE* file = fopen((test->folder_ + "/0016_05.INP").c_str(), "r");
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return saved;
  EXPECT_EQ(Read_Record_16(file, &saved), 1);
  fclose(file);
  return saved;
}

TEST_F(Beamjoint_Run, SheetsCancelledOrRefusedLeaveTheRecord) {
  // the geometry sheet cancelled after an edit, the loads sheet refusing a zero partial factor
  // and then cancelled: the saved file holds the example's values
  Run_Result run;
  const Nachweis_Record_16 saved =
      Saved_After(this, "1\n9\nü = 30\nok\nabbruch\n4\nγ_M = 0\nV_d (rechts) = 50\nok\nabbruch\n8\nspeichern = ja\nok\n", &run);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("Der Materialsicherheitsbeiwert muss"), std::string::npos) << run.output;
  EXPECT_EQ(+saved.right_notch.ue, 25);
  EXPECT_FLOAT_EQ(+saved.gamma_m, 1.1f);
  EXPECT_EQ(+saved.v_right, 100);
  // the geometry sheet opened on the example's end plate: one secondary beam on the right
  EXPECT_NE(run.output.find("einseitig links = ( )  Wert 1  (inaktiv)"), std::string::npos) << run.output;
}

TEST_F(Beamjoint_Run, GeometrySheetChangesTheBaseType) {
  Run_Result run;
  const Nachweis_Record_16 saved = Saved_After(
      this, "1\nBasistyp: = 0\nbeidseitig unsymmetrisch = 4\nok\n4\nV_d (links) = 75\nok\n8\nspeichern = ja\nok\n", &run);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(+saved.base_type, 0);
  EXPECT_EQ(+saved.arrangement, 4);
  EXPECT_EQ(+saved.v_left, 75);  // the left side exists now, so the loads sheet took its load
}

// No input file: the all-zero record has no usable main beam, so compute and print show the
// geometry messages instead; saving writes the input file, removes the old list and writes none.
TEST_F(Beamjoint_Run, ComputeAndPrintOfAnInvalidGeometryShowTheMessages) {
  unlink((folder_ + "/0016_05.INP").c_str());
  Write_File(folder_ + "/0016_05.OLI", "old list\n");
  const std::string snapshots = folder_ + "/snapshots";
  ASSERT_EQ(mkdir(snapshots.c_str(), 0755), 0);
  const Run_Result run = Run("16", "5\nsnapshot\nok\n6\nok\n8\nspeichern = ja\nok\n", snapshots);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(Count(run.output, "=== Fehlermeldungen und Warnungen ==="), 2) << run.output;
  EXPECT_EQ(Count(run.output, "nicht verfügbar"), 0) << run.output;
  EXPECT_EQ(access((folder_ + "/0016_05.INP").c_str(), F_OK), 0);
  EXPECT_NE(access((folder_ + "/0016_05.OLI").c_str(), F_OK), 0);
  // the sheet lists the one message of the main beam
  std::string svg;
  DIR* dir = opendir(snapshots.c_str());
  ASSERT_NE(dir, nullptr);
  for (dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir))
    if (std::string(entry->d_name).find(".svg") != std::string::npos) svg += Read_File(snapshots + "/" + entry->d_name);
  closedir(dir);
  EXPECT_NE(svg.find(">Hauptträger:</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">die geometrischen Angaben sind unzulässig.</text>"), std::string::npos);
}

}  // namespace
