// Every proof type the program serves, run from the command line on its saved input file:
// compute and view, print, save, then reopen and save again unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "tests/support/served_types.h"

namespace {

// A proof type that asks for the list layout first is answered with its show button (2).
std::string Show_Answer(const Proof_Type_Row& row) { return row.module->confirm_list != nullptr ? "press 2\n" : ""; }

TEST(Proof_Type_Run, EveryServedTypeComputesPrintsAndSaves) {
  int served = For_Each_Served_Type("proof_type_run", [](const Proof_Type_Row& row, const std::string& type,
                                                         const std::string& folder,
                                                         const std::map<std::string, std::string>& env) {
    const std::string show = Show_Answer(row);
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
  });
  EXPECT_GE(served, 1);
}

// A new component (no input file): compute, save, reopen and save again. The first save must
// already be what a reopen reads, so the file does not change the first time it is reopened.
TEST(Proof_Type_Run, NewComponentsFirstSaveReadsBackUnchanged) {
  For_Each_Served_Type("new_component", [](const Proof_Type_Row& row, const std::string& type,
                                           const std::string& folder,
                                           const std::map<std::string, std::string>& env) {
    ASSERT_EQ(unlink((folder + "/0001_05.INP").c_str()), 0);
    Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env,
                                 "5\n" + Show_Answer(row) + "8\nok\n");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    std::string first_save = Read_File(folder + "/0001_05.INP");
    ASSERT_FALSE(first_save.empty());
    run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env, "8\nok\n");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), first_save);
  });
}

}  // namespace
