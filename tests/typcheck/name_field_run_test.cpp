// Every name field of the four toolbar sheets of every proof type the program serves: a name
// holding a guillemet of the input file's name frame («...») is refused, so that no saved
// component is refused on its next opening; a plain name is taken and the saved component
// opens again unchanged. The fields are found on the screen text ("[h] Text ... «name»").
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/served_types.h"
#include "tests/support/text_lines.h"

namespace {

const char kRefusal[] = "Name mit « oder » nicht erlaubt";

// A name field: its handle and the name it shows.
struct Name_Field {
  int handle;
  std::string name;
};

// The editable name fields of the first sheet in `segment` (the screen text after one toolbar
// button).
std::vector<Name_Field> Name_Fields_Of(const std::string& segment) {
  std::vector<Name_Field> fields;
  const std::vector<std::string> lines = Text_Lines(segment);
  size_t k = 0;
  while (k < lines.size() && (lines[k].rfind("=== ", 0) != 0 || lines[k] == "=== Bildschirm ===")) ++k;
  for (++k; k < lines.size() && lines[k].rfind("  ", 0) == 0; ++k) {
    const std::string& line = lines[k];
    int handle = 0;
    char kind[16] = "";
    if (sscanf(line.c_str(), "  [%d] %15s", &handle, kind) != 2 || std::string(kind) != "Text") continue;
    if (line.find("(inaktiv)") != std::string::npos) continue;
    const size_t open = line.find("«"), close = line.rfind("»");
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    fields.push_back({handle, line.substr(open + 2, close - open - 2)});
  }
  return fields;
}

std::string Marker(int button) { return "marke " + std::to_string(button); }

TEST(Name_Field_Run, ANameWithAGuillemetIsRefusedAndTheSavedComponentReopens) {
  int fields_seen = 0;
  const int served = For_Each_Served_Type("name_field_run", [&](const Proof_Type_Row&, const std::string& type,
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

    // 1. the sheets of the four buttons, each left with OK; an unknown line marks each end
    std::string events;
    for (int button = 1; button <= 4; ++button) events += std::to_string(button) + "\nok\n" + Marker(button) + "\n";
    const std::string screen = run(events).output;
    std::vector<std::vector<Name_Field>> sheets;
    size_t from = 0;
    for (int button = 1; button <= 4; ++button) {
      const size_t to = screen.find("Unbekannte Eingabe: " + Marker(button), from);
      ASSERT_NE(to, std::string::npos) << screen;
      sheets.push_back(Name_Fields_Of(screen.substr(from, to - from)));
      from = to + 1;
    }

    // 2. the same steps: every name field given names with a guillemet (refused), then its own
    // plain name again (taken, though a looked-up profile may refresh its values); then saving
    const char* const kRefused[] = {"A»B«C", "A«B", "A»B", "»", "«"};
    events.clear();
    size_t fields = 0;
    for (int button = 1; button <= 4; ++button) {
      events += std::to_string(button) + "\n";
      for (const Name_Field& field : sheets[static_cast<size_t>(button - 1)]) {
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
