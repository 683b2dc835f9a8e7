// Every proof type the program serves, run from the command line on its saved input file:
// compute and view, print, save, then reopen and save again unchanged.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

TEST(Proof_Type_Run, EveryServedTypeComputesPrintsAndSaves) {
  int served = 0;
  for (const Proof_Type_Row& row : g_proof_type_table) {
    if (row.driver == nullptr) continue;
    ++served;
    const std::string type = std::to_string(row.proof_type);
    SCOPED_TRACE("proof type " + type);
    std::string folder = Make_Test_Folder("proof_type_run_" + type);
    std::string saved = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_" + type + ".INP");
    ASSERT_FALSE(saved.empty());
    Write_File(folder + "/0001_05.INP", saved);
    std::map<std::string, std::string> env = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
    // A proof type that asks for the list layout first is answered with its show button (2).
    const std::string show = row.module->confirm_list != nullptr ? "press 2\n" : "";
    Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env,
                                 "5\n" + show + "6\n" + show + "8\nok\n");
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("--- Ausgabeliste 0001_05.OLI ---"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Gedruckt: 0001_05.pdf"), std::string::npos);
    std::string list = Read_File(folder + "/0001_05.OLI");
    // The last line is the end mark; only the layout lines of the output-list library may follow.
    size_t end_mark = list.rfind("#END_OF_TEXT\n");
    ASSERT_NE(end_mark, std::string::npos);
    for (size_t line = end_mark + 13; line < list.size(); line = list.find('\n', line) + 1)
      EXPECT_EQ(list.compare(line, 4, "#OLI"), 0) << list.substr(line);
    EXPECT_EQ(Read_File(folder + "/0001_05.pdf").substr(0, 5), "%PDF-");

    std::string first_save = Read_File(folder + "/0001_05.INP");
    run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env, "8\nok\n");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), first_save);
  }
  EXPECT_GE(served, 1);
}

// A new component (no input file): compute, save, reopen and save again. The first save must
// already be what a reopen reads, so the file does not change the first time it is reopened.
TEST(Proof_Type_Run, NewComponentsFirstSaveReadsBackUnchanged) {
  for (const Proof_Type_Row& row : g_proof_type_table) {
    if (row.driver == nullptr) continue;
    const std::string type = std::to_string(row.proof_type);
    SCOPED_TRACE("proof type " + type);
    std::string folder = Make_Test_Folder("new_component_" + type);
    std::map<std::string, std::string> env = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
    const std::string show = row.module->confirm_list != nullptr ? "press 2\n" : "";
    Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env, "5\n" + show + "8\nok\n");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    std::string first_save = Read_File(folder + "/0001_05.INP");
    ASSERT_FALSE(first_save.empty());
    run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env, "8\nok\n");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), first_save);
  }
}

}  // namespace
