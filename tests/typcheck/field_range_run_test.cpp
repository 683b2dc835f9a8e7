// Every number field and table cell of the four toolbar sheets of every proof type the program
// serves, given values beyond the range of a single-precision record field: the sheets refuse
// them, a value that fits but overflows a derived value never reaches the input file, and the
// saved component always opens again and saves unchanged. The fields are found on the screen
// text, so a proof type joins by its row in the dispatch table and its saved input file.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/served_types.h"

namespace {

const char* const kRefused[] = {"1e39", "-1e39", "1e308", "-1e308"};
const char kRefusal[] = "Zahl außerhalb des Zahlenbereichs";

// A place that takes a number: "<handle>" for a field, "<handle> <row> <column>" for a cell.
struct Sheet_Targets {
  int button = 0;
  std::vector<std::string> targets;
};

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The editable number fields and table cells of the first sheet in `segment` (the screen text
// after one toolbar button): lines "  [h] Zahl ..." and "  [h] Tabelle ..." with the table's
// lines "      Nr | 1 2 ..." and one line per row after it.
std::vector<std::string> Targets_Of(const std::string& segment) {
  std::vector<std::string> targets;
  std::vector<std::string> lines = Lines_Of(segment);
  size_t k = 0;
  while (k < lines.size() && (lines[k].rfind("=== ", 0) != 0 || lines[k] == "=== Bildschirm ===")) ++k;
  for (++k; k < lines.size() && lines[k].rfind("  ", 0) == 0; ++k) {
    const std::string& line = lines[k];
    int handle = 0;
    char kind[16] = "";
    if (sscanf(line.c_str(), "  [%d] %15s", &handle, kind) != 2) continue;
    if (line.find("(inaktiv)") != std::string::npos) continue;
    const std::string h = std::to_string(handle);
    if (std::string(kind) == "Zahl") targets.push_back(h);
    if (std::string(kind) != "Tabelle" || k + 1 >= lines.size()) continue;
    const std::string& head = lines[k + 1];
    size_t bar = head.find('|');
    if (bar == std::string::npos) continue;
    int columns = 0;
    std::istringstream numbers(head.substr(bar + 1));
    for (std::string number; numbers >> number;) ++columns;
    int rows = 0;
    while (k + 2 + rows < lines.size() && lines[k + 2 + rows].find(" | ") != std::string::npos &&
           lines[k + 2 + rows].find("Nr") == std::string::npos)
      ++rows;
    for (int r = 1; r <= (rows == 0 ? 1 : rows); ++r)
      for (int c = 1; c <= columns; ++c) targets.push_back(h + " " + std::to_string(r) + " " + std::to_string(c));
  }
  return targets;
}

std::string Marker(int button) { return "marke " + std::to_string(button); }

TEST(Field_Range_Run, ValuesBeyondTheRecordFieldsNeverLoseTheSavedComponent) {
  const int served = For_Each_Served_Type("field_range_run", [](const Proof_Type_Row& row, const std::string& type,
                                                                 const std::string& folder,
                                                                 const std::map<std::string, std::string>& env) {
    auto run = [&](const std::string& events) {
      Run_Result result = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env, events);
      EXPECT_FALSE(result.timed_out);
      EXPECT_EQ(result.output.find("Lesefehler"), std::string::npos) << result.output;
      EXPECT_EQ(result.output.find("runtime error"), std::string::npos) << result.output;
      EXPECT_EQ(result.output.find("AddressSanitizer"), std::string::npos) << result.output;
      return result;
    };

    // 1. the sheets of the four buttons, each left with OK, twice (the second round's sheets
    // have handles of their own); an unknown line marks the end of each
    std::string events;
    for (int mark = 1; mark <= 8; ++mark) events += std::to_string((mark - 1) % 4 + 1) + "\nok\n" + Marker(mark) + "\n";
    std::string screen = run(events).output;
    std::vector<Sheet_Targets> sheets;
    size_t first_round = 0, from = 0;
    for (int mark = 1; mark <= 8; ++mark) {
      size_t to = screen.find("Unbekannte Eingabe: " + Marker(mark), from);
      ASSERT_NE(to, std::string::npos) << screen;
      // also a sheet without targets: the later sheets keep their handles
      sheets.push_back({(mark - 1) % 4 + 1, Targets_Of(screen.substr(from, to - from))});
      if (mark <= 4) first_round += sheets.back().targets.size();
      from = to + 1;
    }
    EXPECT_GT(first_round, 0u) << screen;

    // 2. the same steps: in the first round the values beyond the range, refused everywhere;
    // in the second the largest value that fits, in every field at once (derived values may
    // overflow); then saving
    const std::string original = Read_File(folder + "/0001_05.INP");
    events.clear();
    for (int mark = 1; mark <= 8; ++mark) {
      const Sheet_Targets& sheet = sheets[static_cast<size_t>(mark - 1)];
      events += std::to_string(sheet.button) + "\n";
      for (const std::string& target : sheet.targets) {
        if (mark <= 4) {
          for (const char* value : kRefused) events += "set " + target + " " + value + "\n";
        } else {
          events += "set " + target + " 3.4e38\n";
        }
      }
      events += "ok\n" + Marker(mark) + "\n";
    }
    Run_Result attacked = run(events + "8\nok\n");
    const std::string first_half = attacked.output.substr(0, attacked.output.find("Unbekannte Eingabe: " + Marker(4)));
    EXPECT_EQ(Count(first_half, kRefusal), first_round * std::size(kRefused)) << first_half;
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
