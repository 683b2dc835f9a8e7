// Every name field of the four toolbar sheets of every proof type the program serves: a name
// holding a guillemet of the input file's name frame («...») is refused, so that no saved
// component is refused on its next opening; a plain name is taken and the saved component
// opens again unchanged. The fields are found on the screen text ("[h] Text ... «name»").
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/served_types.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char kRefusal[] = "Name mit « oder » nicht erlaubt";

TEST(Name_Field_Run, ANameWithAGuillemetIsRefusedAndTheSavedComponentReopens) {
  int fields_seen = 0;
  const int served = For_Each_Served_Type("name_field_run", [&](const Proof_Type_Row&, const std::string& type,
                                                                const std::string& folder,
                                                                const std::map<std::string, std::string>& env) {
    auto run = [&](const std::string& events) {
      return Run_Served_Type(TYPCHECK_PROGRAM, folder, type, env, events);
    };

    // 1. the sheets of the four buttons, each left with OK; an unknown line marks each end
    std::string events;
    for (int button = 1; button <= 4; ++button) events += std::to_string(button) + "\nok\n" + Marker(button) + "\n";
    const std::vector<std::string> pieces = Marked_Pieces(run(events).output, 4);
    ASSERT_EQ(pieces.size(), 4u);
    std::vector<std::vector<Sheet_Name>> sheets;
    for (const std::string& piece : pieces) sheets.push_back(Name_Fields_Of(piece));

    // 2. the same steps: every name field given names with a guillemet (refused), then its own
    // plain name again (taken, though a looked-up profile may refresh its values); then saving
    const char* const kRefused[] = {"A»B«C", "A«B", "A»B", "»", "«"};
    events.clear();
    size_t fields = 0;
    for (int button = 1; button <= 4; ++button) {
      events += std::to_string(button) + "\n";
      for (const Sheet_Name& field : sheets[static_cast<size_t>(button - 1)]) {
        ++fields;
        for (const char* name : kRefused) events += "set " + std::to_string(field.handle) + " " + name + "\n";
        events += "set " + std::to_string(field.handle) + " " + field.name + "\n";
      }
      events += "ok\n" + Marker(button) + "\n";
    }
    fields_seen += static_cast<int>(fields);
    const Run_Result edited = run(events + "8\nok\n");
    EXPECT_EQ(Count(edited.output, kRefusal), static_cast<int>(fields * std::size(kRefused))) << edited.output;
    EXPECT_EQ(edited.exit_code, 1) << edited.output;
    const std::string saved = Read_File(folder + "/0001_05.INP");
    // no refused name reached the file (code page 850: « is 0xAE, » is 0xAF)
    for (const char* piece : {"A\xAF", "A\xAE", "\xAE\xAF\n", "\xAE\xAE", "\xAF\xAF"})
      EXPECT_EQ(saved.find(piece), std::string::npos) << piece << "\n" << saved;

    // 3. the component opens again and saves unchanged
    const Run_Result reopened = run("8\nok\n");
    EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
  });
  EXPECT_GE(served, 1);
  EXPECT_GT(fields_seen, 0);
}

}  // namespace
