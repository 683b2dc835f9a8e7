// The folder and the run of the built beamjoint that the end-to-end tests share: a fresh folder
// with the example's position text and a chosen input file, and one run of the program on it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

inline const std::string kBeamjointFixtures = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/";
inline const std::string kBeamjointExample = std::string(ZORB_SOURCE_DIR) + "/data/example/0016";

class Beamjoint_Program_Run : public testing::Test {
 public:
  // A fresh folder `name` holding the example's position text and the fixture `input` of
  // tests/fixtures/beamjoint as the component 0016, process 5.
  void Prepare(const std::string& name, const std::string& input) {
    folder_ = Make_Test_Folder(name);
    Write_File(folder_ + "/0016_05.TXT", Read_File(kBeamjointExample + "/0016_05.TXT"));
    Write_File(folder_ + "/0016_05.INP", Read_File(kBeamjointFixtures + input));
  }
  // beamjoint 0016 16 5 in the folder, driven by events; a run longer than timeout_seconds is
  // ended and fails.
  Run_Result Run(const std::string& events, int timeout_seconds = 30) {
    const char* const unset = "\x01unset";
    const std::map<std::string, std::string> env = {
        {"DATA", folder_},         {"EXEC", folder_},        {"TEMP", folder_},
        {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", unset}, {"ZORBWIN_QUIET", unset},
        {"ZORBWIN_SNAPSHOT", unset}, {"ZORBWIN_SIZE", unset}};
    Run_Result run = Run_Program(folder_, BEAMJOINT_PROGRAM, {"beamjoint", "0016", "16", "5"}, env, events,
                                  timeout_seconds);
    EXPECT_FALSE(run.timed_out) << run.output;
    return run;
  }
  std::string File(const char* name) { return Read_File(folder_ + "/" + name); }
  std::string folder_;
};
