// typcheck on a pinned column base with low section from the command line: a fresh component
// from its defaults through the geometry, material and loads sheets to the error list, the
// output list, the print and the save, and the saved component opening again unchanged.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

TEST(Low_Column_Base_Run, FreshComponentIsEditedComputedPrintedAndSaved) {
  const std::string folder = Make_Test_Folder("low_column_base_run");
  const std::map<std::string, std::string> env = {
      {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
      {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset},
      {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
  Write_File(folder + "/0001_05.TXT", "12:Halle 3, Stütze A1\n");
  auto run = [&](const std::string& events) {
    return Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", "4", "5"}, env, events, 60);
  };

  // the defaults compute only after gamma_B and the steels are set; button 3 stays inactive
  Run_Result result = run(
      "5\n3\n"
      "1\nG\xC3\xBCte = B25\n\xCE\xB3_B = 2.1\nok\n"
      "2\nok\n"
      "4\nN_d = -162\nok\n"
      "5\n6\n8\nok\n");
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1) << result.output;
  const std::string& out = result.output;
  EXPECT_TRUE(Has(out, "Materialsicherheitbeiwert gM Beton <= 0")) << out;  // the first compute
  EXPECT_TRUE(Has(out, "St\xC3\xBCtze")) << out;                                // the material slots
  EXPECT_TRUE(Has(out, "Fu\xC3\x9Fplatte")) << out;
  EXPECT_TRUE(Has(out, "Vorzeichen wird ge\xC3\xA4ndert!")) << out;
  EXPECT_TRUE(Has(out, "Maximale Ausnutzung  0.987")) << out;
  EXPECT_TRUE(Has(out, "Die Horizontalkraft ist Null.")) << out;
  EXPECT_TRUE(Has(out, "Gedruckt: 0001_05.pdf")) << out;
  EXPECT_EQ(Read_File(folder + "/0001_05.pdf").substr(0, 5), "%PDF-");
  const std::string saved = Read_File(folder + "/0001_05.INP");
  EXPECT_TRUE(Has(saved, " 3 2.100000\n")) << saved;
  EXPECT_TRUE(Has(saved, " 1.100000 162.000000 0.000000 0.000000\n")) << saved;
  EXPECT_TRUE(Has(Read_File(folder + "/0001_05.OLI"), "erf\x81llt.")) ;

  // reopened and saved again: the same file
  result = run("8\nok\n");
  EXPECT_EQ(result.exit_code, 1) << result.output;
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
}

}  // namespace
