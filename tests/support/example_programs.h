// Test support: the five programs on their example components in data/example, run in a
// folder of their own with the build tree's installation folders. The programs' paths come from
// the test target's definitions TYPCHECK_PROGRAM ... BEAMJOINT_PROGRAM.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

inline const char* const kUnset = "\x01unset";

struct Program_Case {
  const char* program;
  const char* name;       // argument 0
  const char* component;  // the example component in data/example
  const char* proof_type;
  const char* plot;       // a fourth argument, or null
  bool has_input;         // the example has an input file (colbase's starts from the defaults)
  const char* events;     // compute and view the list, then end with saving
  const char* save;       // end with saving at once
  const char* print;      // compute and view the list, print it, end without saving
};

inline const Program_Case kPrograms[] = {
    {TYPCHECK_PROGRAM, "typcheck", "0001", "1", nullptr, true, "5\n8\nspeichern = ja\nok\n", "8\nspeichern = ja\nok\n",
     "5\n6\n8\nspeichern = nein\nok\n"},
    {WELDJOINT_PROGRAM, "weldjoint", "0027", "27", nullptr, true, "5\n8\nspeichern = ja\nok\n",
     "8\nspeichern = ja\nok\n", "5\n6\n8\nspeichern = nein\nok\n"},
    {COLBASE_PROGRAM, "colbase", "0041", "41", "1", false, "7\n10\nspeichern = ja\nok\n", "10\nspeichern = ja\nok\n",
     "7\n8\n36\n10\nspeichern = nein\nok\n"},
    {CRANEBEAM_PROGRAM, "cranebeam", "0032", "32", nullptr, true, "5\npress 6\n8\nspeichern = ja\nok\n",
     "8\nspeichern = ja\nok\n", "5\npress 6\n6\n8\nspeichern = nein\nok\n"},
    {BEAMJOINT_PROGRAM, "beamjoint", "0016", "16", nullptr, true, "5\n8\nspeichern = ja\nok\n",
     "8\nspeichern = ja\nok\n", "5\n6\n8\nspeichern = nein\nok\n"},
};

inline std::map<std::string, std::string> Environment_Of(const std::string& folder) {
  return {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
          {"TEMP", folder},
          {"HVR_DATAPATH", folder},
          {"ZORBWIN_EVENTS", kUnset},
          {"ZORBWIN_QUIET", kUnset},
          {"ZORBWIN_SNAPSHOT", kUnset},
          {"ZORBWIN_SIZE", kUnset},
          {"ZORBWIN_WINDOW", kUnset},
          {"ZORB_TEST", kUnset}};
}

// A folder with the example component's files (its input file when it has one, and the
// position file).
inline std::string Example_Folder(const Program_Case& c, const std::string& name) {
  const std::string folder = Make_Test_Folder(name + "_" + c.component);
  const std::string example = std::string(ZORB_SOURCE_DIR) + "/data/example/" + c.component + "/" + c.component;
  if (c.has_input) Write_File(folder + "/" + c.component + "_05.INP", Read_File(example + "_05.INP"));
  Write_File(folder + "/" + c.component + "_05.TXT", Read_File(example + "_05.TXT"));
  return folder;
}

inline Run_Result Run_Case(const Program_Case& c, const std::string& folder, const std::string& events,
                    int timeout_seconds = 30) {
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
  if (c.plot != nullptr) arguments.push_back(c.plot);
  return Run_Program(folder, c.program, arguments, Environment_Of(folder), events, timeout_seconds);
}
