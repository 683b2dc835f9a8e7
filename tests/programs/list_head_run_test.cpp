// The document's identity: the list of every program names the installed version in its title
// line (the first line of EXEC/7K-TRAMO/VERSION), so a printed list says which program wrote it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/example_programs.h"
#include "tests/support/run_program.h"

namespace {

TEST(List_Head_Run, EveryProgramsListNamesTheInstalledVersion) {
  std::string version = Read_File(std::string(ZORB_BUILD_DIR) + "/exec/7K-TRAMO/VERSION");
  version = version.substr(0, version.find('\n'));
  ASSERT_FALSE(version.empty());
  for (const Program_Case& c : kPrograms) {
    SCOPED_TRACE(c.name);
    const std::string folder = Example_Folder(c, "list_head");
    const std::string input = folder + "/" + c.component + "_05.INP";
    if (!c.has_input)
      Write_File(input, Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/colbase/welded_box.INP"));
    const Run_Result run = Run_Case(c, folder, c.events, 60);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    const std::string list = Read_File(folder + "/" + c.component + "_05.OLI");
    // in small type after the title, as the header pages write it
    EXPECT_NE(list.find("  \xCES(" + version + ")\xCEr"), std::string::npos) << list.substr(0, 600);
  }
}

}  // namespace
