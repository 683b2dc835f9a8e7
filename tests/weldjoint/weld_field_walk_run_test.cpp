// Every number field of every sheet of weldjoint, on a component of each profile sheet: each
// hostile number typed into one field at a time (the field's shown value typed back after it),
// the connection computed and its list viewed after each. No screen and no list shows a result
// that is infinite or not a number, the sanitizers report nothing, no run hangs, and the
// component saved at the end opens again and saves unchanged.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/sheet_fields.h"

namespace {

const char* const kUnset = "\x01unset";

// One sheet: the toolbar and dialog events that open it, and those that confirm it and the
// dialogs under it. Two spare "abbruch" follow them: a sheet that refused its OK (and the
// geometry dialog under a profile sheet that did) is left with them, the toolbar ignores them.
struct Sheet_Path {
  const char* name;
  const char* open;
  const char* confirm;
};
const Sheet_Path kGeometry = {"Schweißverbindungen", "1\n", "ok\n"};
const Sheet_Path kProfile = {"Profildaten", "1\n10\n", "ok\nok\n"};
const Sheet_Path kLoads = {"Belastung", "4\n", "ok\n"};
const Sheet_Path kProfile_Material = {"Materialdaten für Trägerprofil", "2\n15\n", "ok\nok\n"};
const Sheet_Path kWeld_Material = {"Materialdaten für Schweißnähte", "2\n14\n", "ok\nok\n"};

// A component: its input file (code page 850) and its sheets.
struct Walk_Case {
  const char* name;
  const char* file;
  std::vector<Sheet_Path> sheets;
};

void PrintTo(const Walk_Case& c, std::ostream* os) { *os << c.name; }

// A plate girder with eight single welds and user-defined materials (so that both material
// sheets open), a tube and a round bar with their all-round welds, a flat bar with four single
// welds, a box section designed all round under a torsional moment (whose load sheet takes
// M_x), and a channel, a tee and an angle by their dimensions with single welds.
const Walk_Case kCases[] = {
    {"girder",
     "V1.1/2002\n  0\n  0\n    \xAE" "BT300\xAF \xAE" "BT (h=300)\xAF 300.00 200.00 15.00 10.00 0.00\n"
     "   1.10 100.00 50.00 10.00 20.00 5.00 0.00 75.00\n  14 14 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  1 2\n  5.000000\n 200.00 90.00 90.00 270.00 270.00 90.00 90.00 200.00\n"
     " 5.00 5.00 5.00 5.00 5.00 5.00 5.00 5.00\n",
     {kGeometry, kProfile, kLoads, kProfile_Material, kWeld_Material}},
    {"tube",
     "V1.1/2002\n  5\n  0\n    \xAERohr\xAF \xAERohr\xAF 100.00 0.00 0.00 5.00 0.00\n"
     "   1.10 100.00 20.00 10.00 5.00 2.00 1.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  2 2\n  4.000000\n 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
     " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"round",
     "V1.1/2002\n  7\n  0\n    \xAERundstahl\xAF \xAERundstahl\xAF 20.00 0.00 0.00 0.00 0.00\n"
     "   1.10 10.00 5.00 0.00 0.00 0.00 0.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  2 2\n  4.000000\n 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
     " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"flat",
     "V1.1/2002\n  6\n  0\n    \xAE" "Flach\xAF \xAE" "Flach\xAF 200.00 0.00 20.00 0.00 0.00\n"
     "   1.10 100.00 10.00 5.00 0.00 0.00 0.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  1 2\n  6.000000\n 20.00 200.00 200.00 20.00 0.00 0.00 0.00 0.00\n"
     " 6.00 6.00 6.00 6.00 0.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"box_design",
     "V1.1/2002\n  1\n  0\n    \xAEMSH\xAF \xAEMSH\xAF 200.00 100.00 8.00 8.00 0.00\n"
     "   1.10 -100.00 40.00 20.00 10.00 20.00 5.00 40.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  1\n  20.000000\n  2 2\n  2.000000\n 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
     " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"channel",
     "V1.1/2002\n  2\n  0\n    \xAEU\xAF \xAEU\xAF 300.00 100.00 16.00 10.00 0.00\n"
     "   1.10 50.00 30.00 5.00 5.00 2.00 0.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  1 2\n  5.000000\n 100.00 60.00 300.00 250.00 60.00 100.00 0.00 0.00\n"
     " 5.00 5.00 5.00 5.00 5.00 5.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"tee",
     "V1.1/2002\n  3\n  0\n    \xAET\xAF \xAET\xAF 150.00 150.00 12.00 10.00 0.00\n"
     "   1.10 50.00 30.00 5.00 5.00 2.00 0.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  1 2\n  4.000000\n 150.00 60.00 60.00 130.00 130.00 0.00 0.00 0.00\n"
     " 4.00 4.00 4.00 4.00 4.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
    {"angle",
     "V1.1/2002\n  4\n  0\n    \xAEL\xAF \xAEL\xAF 100.00 80.00 8.00 8.00 0.00\n"
     "   1.10 50.00 10.00 10.00 0.00 0.00 0.00 75.00\n  6 6 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
     "  0\n  20.000000\n  1 2\n  4.000000\n 100.00 92.00 72.00 80.00 0.00 0.00 0.00 0.00\n"
     " 4.00 4.00 4.00 4.00 0.00 0.00 0.00 0.00\n",
     {kGeometry, kProfile, kLoads}},
};

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Where a step went wrong: a result word that is no number, or a sanitizer's report.
std::string Fault_Of(const std::string& text) {
  const std::string word = Non_Finite_Word(text);
  if (!word.empty()) return word;
  for (const char* report : {"runtime error", "Sanitizer"}) {
    const size_t at = text.find(report);
    if (at != std::string::npos) return text.substr(at, 200);
  }
  return "";
}

class Weld_Field_Walk_Run : public testing::TestWithParam<Walk_Case> {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder(std::string("weld_field_walk_") + GetParam().name);
    Write_File(folder_ + "/0001_05.TXT", "27:Stirnplatte\n");
    Write_File(folder_ + "/0001_05.INP", GetParam().file);
  }
  Run_Result Run(const std::string& events) {
    const std::map<std::string, std::string> env = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder_}, {"HVR_DATAPATH", folder_}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORBWIN_SIZE", kUnset}, {"ZORB_TEST", kUnset}};
    Run_Result run = Run_Program(folder_, WELDJOINT_PROGRAM, {"weldjoint", "0001", "27", "5"}, env, events, 600);
    EXPECT_FALSE(run.timed_out) << events;
    return run;
  }
  std::string folder_;
};

TEST_P(Weld_Field_Walk_Run, HostileNumbersInEveryFieldNeverShowAResultThatIsNoNumber) {
  const Walk_Case& c = GetParam();

  // 1. the fields of each sheet as it opens on the component (the piece after a sheet's mark
  // begins with that sheet shown again)
  std::string events;
  int mark = 0;
  for (const Sheet_Path& sheet : c.sheets) {
    events += std::string(sheet.open) + Marker(mark + 1) + "\n" + Marker(mark + 2) + "\n" + sheet.confirm + "abbruch\n";
    mark += 2;
  }
  const std::vector<std::string> shown = Marked_Pieces(Run(events + "8\nspeichern = nein\nok\n").output, mark);
  ASSERT_EQ(shown.size(), static_cast<size_t>(mark));
  std::vector<std::vector<Sheet_Number>> fields;
  for (size_t s = 0; s < c.sheets.size(); ++s) {
    const std::string& piece = shown[2 * s + 1];
    ASSERT_NE(piece.find(std::string("=== ") + c.sheets[s].name + " ==="), std::string::npos) << piece;
    fields.push_back(Number_Fields_Of(piece));
    EXPECT_FALSE(fields.back().empty()) << c.sheets[s].name;
  }

  // 2. field by field, value by value: typed, confirmed, computed and viewed; then the shown
  // value typed back
  struct Step {
    std::string what;
    bool computed;
  };
  std::vector<Step> steps;
  events.clear();
  for (size_t s = 0; s < c.sheets.size(); ++s) {
    const Sheet_Path& sheet = c.sheets[s];
    for (const Sheet_Number& field : fields[s]) {
      const std::string label = Trimmed(field.label);
      for (const char* value : kHostile_Numbers) {
        events += std::string(sheet.open) + label + " = " + value + "\n" + sheet.confirm + "abbruch\nabbruch\n5\n";
        steps.push_back({std::string(sheet.name) + ": " + label + " = " + value, true});
        events += Marker(static_cast<int>(steps.size())) + "\n";
        events += std::string(sheet.open) + label + " = " + field.value + "\n" + sheet.confirm + "abbruch\nabbruch\n";
        steps.push_back({std::string(sheet.name) + ": " + label + " = " + field.value + " again", false});
        events += Marker(static_cast<int>(steps.size())) + "\n";
      }
    }
  }
  Run_Result walk = Run(events + "8\nok\n");
  EXPECT_EQ(walk.exit_code, 1) << walk.output.substr(walk.output.size() > 4000 ? walk.output.size() - 4000 : 0);
  const std::vector<std::string> pieces = Marked_Pieces(walk.output, static_cast<int>(steps.size()));
  ASSERT_EQ(pieces.size(), steps.size());
  int computed = 0;
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_EQ(Fault_Of(pieces[k]), "") << steps[k].what;
    if (steps[k].computed &&
        (pieces[k].find("--- Ausgabeliste ") != std::string::npos || pieces[k].find("=== Fehlermeldungen ===") != std::string::npos))
      ++computed;
  }
  EXPECT_EQ(computed, static_cast<int>(steps.size() / 2));  // every computation showed its list or its errors
  const std::string tail = walk.output.substr(walk.output.rfind(Marker(static_cast<int>(steps.size()))));
  EXPECT_EQ(Fault_Of(tail), "");
  EXPECT_EQ(walk.output.find("Datenfehler"), std::string::npos);
  EXPECT_EQ(Fault_Of(Read_File(folder_ + "/0001_05.OLI")), "");

  // 3. the saved component opens again and saves the same bytes
  const std::string saved = Read_File(folder_ + "/0001_05.INP");
  Run_Result reopened = Run("8\nok\n");
  EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
  EXPECT_EQ(reopened.output.find("Lesefehler"), std::string::npos) << reopened.output;
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"), saved);
}

INSTANTIATE_TEST_SUITE_P(Components, Weld_Field_Walk_Run, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Walk_Case>& info) { return std::string(info.param.name); });

}  // namespace
