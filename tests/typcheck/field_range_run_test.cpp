// Every number field and table cell of the four toolbar sheets of every proof type the program
// serves, given values beyond the range of a single-precision record field: the sheets refuse
// them, a value that fits but overflows a derived value never reaches the input file, and the
// saved component always opens again and saves unchanged. The fields are found on the screen
// text, so a proof type joins by its row in the dispatch table and its saved input file.
#include <gtest/gtest.h>

#include <unistd.h>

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

// The field of `fields` (a sheet shown anew) that stands where `target` stood when the walk
// began: the same place when the sheet kept its fields, else the first with its label and cell.
// A handle of 0 when there is none.
Sheet_Number Same_Field(const std::vector<Sheet_Number>& fields, const std::vector<Sheet_Number>& first,
                        size_t index) {
  const Sheet_Number& target = first[index];
  if (fields.size() == first.size() && fields[index].label == target.label) return fields[index];
  for (const Sheet_Number& field : fields)
    if (field.label == target.label && field.row == target.row && field.column == target.column) return field;
  return Sheet_Number();
}

// Every number field and table cell of the four sheets given each hostile number, one field at a
// time, then computed and viewed: neither the screen nor the output list shows a result that is
// no number; the field gets its shown value back before the next one. One run of the program per
// proof type, driven step by step since every opened sheet takes new handles. A value the field
// refuses leaves the component as it was, which the first compute of the run has viewed already.
TEST(Field_Range_Run, HostileValuesNeverShowAResultThatIsNoNumber) {
  int steps = 0;
  const int served = For_Each_Served_Type("hostile_value_run", [&](const Proof_Type_Row& row, const std::string& type,
                                                                    const std::string& folder,
                                                                    const std::map<std::string, std::string>& env) {
    const std::string show = row.module->confirm_list != nullptr ? "press 2\n" : "";
    std::vector<std::string> findings;
    auto look = [&](const std::string& text, const std::string& where) {
      const std::string word = Non_Finite_Word(text);
      if (!word.empty()) findings.push_back(where + ": " + word);
    };
    Live_Run run(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env);
    auto compute_and_view = [&](const std::string& where) {
      std::string viewed = run.Step("5\n");
      if (!show.empty() && viewed.find("=== Fehlermeldungen ===") == std::string::npos) viewed += run.Step(show);
      look(viewed, where + ", Bildschirm");
      look(Read_File(folder + "/0001_05.OLI"), where + ", Liste");
      unlink((folder + "/0001_05.OLI").c_str());
    };
    compute_and_view("gespeichertes Bauteil");
    std::vector<std::vector<Sheet_Number>> sheets;
    for (int button = 1; button <= 4; ++button)
      sheets.push_back(Number_Fields_Of(run.Step(std::to_string(button) + "\nabbruch\n")));
    for (const char* value : kHostile_Numbers) {
      for (int button = 1; button <= 4 && !run.failed(); ++button) {
        const std::string sheet = std::to_string(button);
        const std::vector<Sheet_Number>& first = sheets[static_cast<size_t>(button - 1)];
        for (size_t k = 0; k < first.size() && !run.failed(); ++k) {
          const std::string where = "Maske " + sheet + " [" + first[k].label + " " + first[k].Target() + "] = " + value;
          ++steps;
          // the hostile value, kept or refused
          Sheet_Number field = Same_Field(Number_Fields_Of(run.Step(sheet + "\n")), first, k);
          if (field.handle == 0) {
            run.Step("abbruch\n");
            continue;
          }
          const std::string edited = run.Step(field.Set(value) + "ok\nabbruch\n");
          look(edited, where);
          if (edited.find(kRefusal) != std::string::npos) continue;
          compute_and_view(where);
          // the shown value back
          field = Same_Field(Number_Fields_Of(run.Step(sheet + "\n")), first, k);
          if (field.handle != 0 && !first[k].value.empty())
            look(run.Step(field.Set(first[k].value) + "ok\nabbruch\n"), where);
          else
            run.Step("abbruch\n");
        }
      }
    }
    EXPECT_FALSE(run.failed()) << run.output();
    const Run_Result ended = run.Finish("8\nok\n");
    EXPECT_FALSE(ended.timed_out) << ended.output;
    for (const char* trouble : {"Lesefehler", "runtime error", "AddressSanitizer"})
      EXPECT_EQ(ended.output.find(trouble), std::string::npos) << ended.output;
    std::string all;
    for (size_t k = 0; k < findings.size() && k < 60; ++k) all += findings[k] + "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " Stellen:\n" << all;

    // the saved component opens again and saves unchanged
    const std::string saved = Read_File(folder + "/0001_05.INP");
    const Run_Result reopened = Run_Served_Type(TYPCHECK_PROGRAM, folder, type, env, "8\nok\n");
    EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
  });
  EXPECT_GE(served, 1);
  EXPECT_GT(steps, 0);
}

}  // namespace
