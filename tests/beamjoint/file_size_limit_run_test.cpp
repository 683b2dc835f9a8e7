// The connection programs (weldjoint and beamjoint) under a file-size limit: a save that passes
// the limit is not ended by SIGXFSZ but fails as a write error, "Schreibfehler !!!", exit code
// 0, and the old input file and list stay byte for byte, no scratch file left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace {

const char* const kUnset = "\x01unset";

struct File_Size_Case {
  const char* program;
  const char* name;        // argument 0
  const char* component;   // id of the example component, also its folder in data/example
  const char* proof_type;
  const char* events;      // one value changed, then "Ende" with saving
};

// The limit (100 bytes) is below the size of either example input file (318 and 569 bytes), so
// the scratch file's record cannot be written whole and the save must fail.
constexpr long kLimit = 100;

const File_Size_Case kCases[] = {
    {WELDJOINT_PROGRAM, "weldjoint", "0027", "27", "4\nN,d = -150\nok\n8\nspeichern = ja\nok\n"},
    {BEAMJOINT_PROGRAM, "beamjoint", "0016", "16", "4\nV_d (rechts) = -120\nok\n8\nspeichern = ja\nok\n"},
};

TEST(Connection_File_Size_Run, ASaveBeyondTheLimitKeepsTheOldFiles) {
  for (const File_Size_Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Make_Test_Folder(std::string("file_size_") + c.component);
    const std::string example = std::string(ZORB_SOURCE_DIR) + "/data/example/" + c.component + "/" + c.component;
    const std::string prefix = folder + "/" + c.component;
    const std::string old_input = Read_File(example + "_05.INP");
    ASSERT_GT(old_input.size(), static_cast<size_t>(kLimit));
    Write_File(prefix + "_05.INP", old_input);
    Write_File(prefix + "_05.TXT", Read_File(example + "_05.TXT"));
    Write_File(prefix + "_05.OLI", "alte Liste\n");
    const std::map<std::string, std::string> env = {
        {"DATA", folder},         {"EXEC", folder},          {"TEMP", folder},
        {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORBWIN_SIZE", kUnset}};
    const Run_Result run = Run_Program(folder, c.program, {c.name, c.component, c.proof_type, "5"}, env,
                                       c.events, 60, kLimit);
    EXPECT_FALSE(run.timed_out) << run.output;
    EXPECT_EQ(run.exit_code, 0) << run.output;  // -1 when a signal ended it
    EXPECT_NE(run.output.find("Schreibfehler !!!"), std::string::npos) << run.output;
    EXPECT_EQ(Read_File(prefix + "_05.INP"), old_input);
    EXPECT_EQ(Read_File(prefix + "_05.OLI"), "alte Liste\n");
    const std::string id = c.component;
    EXPECT_EQ(Folder_Names(folder), id + "_05.INP " + id + "_05.OLI " + id + "_05.TXT ");
  }
}

}  // namespace
