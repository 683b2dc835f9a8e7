// Test support: every proof type that typcheck serves, each in a fresh component folder that
// holds the type's saved input file (tests/fixtures/input_files/typcheck_<N>.INP) as
// 0001_05.INP, with the environment of a run from the command line.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "tests/support/live_run.h"
#include "tests/support/run_program.h"

// Calls body(row, type, folder, environment) for every served row of the dispatch table;
// returns how many there were.
template <typename Body>
int For_Each_Served_Type(const std::string& name, Body body) {
  const char* const unset = "\x01unset";
  int served = 0;
  for (const Proof_Type_Row& row : g_proof_type_table) {
    if (row.driver == nullptr) continue;
    ++served;
    const std::string type = std::to_string(row.proof_type);
    SCOPED_TRACE("proof type " + type);
    const std::string folder = Make_Test_Folder(name + "_" + type);
    const std::string saved =
        Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_" + type + ".INP");
    EXPECT_FALSE(saved.empty()) << "proof type " << type << " needs its saved input file";
    Write_File(folder + "/0001_05.INP", saved);
    const std::map<std::string, std::string> environment = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", unset}, {"ZORBWIN_QUIET", unset},
        {"ZORBWIN_SNAPSHOT", unset}, {"ZORB_TEST", unset}};
    body(row, type, folder, environment);
  }
  return served;
}

// One run of `program` ("typcheck 0001 <type> 5") in the folder of a served type. A run of these
// walks must neither hang, nor refuse the component ("Lesefehler"), nor trip a sanitizer.
inline Run_Result Run_Served_Type(const std::string& program, const std::string& folder, const std::string& type,
                                  const std::map<std::string, std::string>& environment, const std::string& events) {
  Run_Result result = Run_Program(folder, program, {"typcheck", "0001", type, "5"}, environment, events);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.output.find("Lesefehler"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("runtime error"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("AddressSanitizer"), std::string::npos) << result.output;
  return result;
}
