// Every number field and table cell of the four toolbar sheets of every proof type the program
// serves, given values beyond the range of a single-precision record field: the sheets refuse
// them, a value that fits but overflows a derived value never reaches the input file, and the
// saved component always opens again and saves unchanged. The fields are found on the screen
// text, so a proof type joins by its row in the dispatch table and its saved input file.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/served_types.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kRefused[] = {"1e39", "-1e39", "1e308", "-1e308"};
const char kRefusal[] = "Zahl außerhalb des Zahlenbereichs";

TEST(Field_Range_Run, ValuesBeyondTheRecordFieldsNeverLoseTheSavedComponent) {
  const int served = For_Each_Served_Type("field_range_run", [](const Proof_Type_Row& row, const std::string& type,
                                                                 const std::string& folder,
                                                                 const std::map<std::string, std::string>& env) {
    auto run = [&](const std::string& events) {
      return Run_Served_Type(TYPCHECK_PROGRAM, folder, type, env, events);
    };

    // 1. the sheets of the four buttons, each left with OK, twice (the second round's sheets
    // have handles of their own); an unknown line marks the end of each
    std::string events;
    for (int mark = 1; mark <= 8; ++mark) events += std::to_string((mark - 1) % 4 + 1) + "\nok\n" + Marker(mark) + "\n";
    const std::vector<std::string> pieces = Marked_Pieces(run(events).output, 8);
    ASSERT_EQ(pieces.size(), 8u);
    // also a sheet without targets: the later sheets keep their handles
    std::vector<std::vector<Sheet_Number>> sheets;
    size_t first_round = 0;
    for (int mark = 1; mark <= 8; ++mark) {
      sheets.push_back(Number_Fields_Of(pieces[static_cast<size_t>(mark - 1)]));
      if (mark <= 4) first_round += sheets.back().size();
    }
    EXPECT_GT(first_round, 0u);

    // 2. the same steps: in the first round the values beyond the range, refused everywhere;
    // in the second the largest value that fits, in every field at once (derived values may
    // overflow); then saving
    const std::string original = Read_File(folder + "/0001_05.INP");
    events.clear();
    for (int mark = 1; mark <= 8; ++mark) {
      events += std::to_string((mark - 1) % 4 + 1) + "\n";
      for (const Sheet_Number& target : sheets[static_cast<size_t>(mark - 1)]) {
        if (mark <= 4) {
          for (const char* value : kRefused) events += target.Set(value);
        } else {
          events += target.Set("3.4e38");
        }
      }
      events += "ok\n" + Marker(mark) + "\n";
    }
    Run_Result attacked = run(events + "8\nok\n");
    const std::string first_half = attacked.output.substr(0, attacked.output.find("Unbekannte Eingabe: " + Marker(4)));
    EXPECT_EQ(static_cast<size_t>(Count(first_half, kRefusal)), first_round * std::size(kRefused)) << first_half;
    const std::string saved = Read_File(folder + "/0001_05.INP");
    if (attacked.output.find("Datenfehler !!!") != std::string::npos) {
      EXPECT_EQ(attacked.exit_code, 0);
      EXPECT_EQ(saved, original);
    }
    EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;

    // 4. the component opens again and saves unchanged
    Run_Result reopened = run("8\nok\n");
    EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
    EXPECT_EQ(reopened.output.find("Datenfehler"), std::string::npos) << reopened.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
  });
  EXPECT_GE(served, 1);
}

}  // namespace
