// Robustness of the input-file readers of every proof type the program serves: truncated
// copies, changed bytes and over-long lines of a saved input file end with a read or data error
// or with a valid record, never with a crash, a hang or a write outside the record (the
// sanitizers watch the globals' bounds). A proof type joins by its row in the dispatch table and
// its saved input file tests/fixtures/input_files/typcheck_<N>.INP.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"

namespace {

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// The variants of one saved input file.
std::vector<std::pair<std::string, std::string>> Variants(const std::string& saved) {
  std::vector<std::pair<std::string, std::string>> variants;
  std::vector<std::string> lines = Lines_Of(saved);
  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n));
    variants.push_back({"cut before line " + std::to_string(n + 1), Joined(head)});
    variants.push_back({"cut inside line " + std::to_string(n + 1), Joined(head) + lines[n].substr(0, lines[n].size() / 2)});
    std::vector<std::string> longer = lines;
    std::string body = longer[n].substr(0, longer[n].find('\n'));
    longer[n] = body + std::string(5000, body.empty() ? '9' : body.back()) + "\n";
    variants.push_back({"line " + std::to_string(n + 1) + " over-long", Joined(longer)});
  }
  static const char kReplacements[] = {'9', '-', 'x', '\n', ' ', '\0', '\xAE', '\xAF', '\xFF', '.'};
  for (size_t i = 0; i < saved.size(); ++i) {
    for (char c : kReplacements) {
      if (saved[i] == c) continue;
      std::string changed = saved;
      changed[i] = c;
      variants.push_back({"byte " + std::to_string(i) + " changed", changed});
    }
  }
  return variants;
}

TEST(Input_Robustness, EveryRegisteredReaderSurvivesDamagedFiles) {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  alarm(600);  // a reader that hangs ends the test
  int registered = 0;
  for (const Proof_Type_Row& row : g_proof_type_table) {
    const Module_Driver* module = row.module;
    if (module == nullptr) continue;
    ++registered;
    std::string fixture = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_" +
                          std::to_string(row.proof_type) + ".INP";
    std::string saved = Read_File(fixture);
    ASSERT_FALSE(saved.empty()) << "proof type " << row.proof_type << " needs its saved input file " << fixture;

    // The saved file itself reads back.
    memcpy(module->record, module->defaults, module->record_size);
    FILE* file = File_With(saved);
    ASSERT_EQ(module->read_record(file, module->record), 0) << fixture;
    fclose(file);

    for (const auto& [what, content] : Variants(saved)) {
      memcpy(module->record, module->defaults, module->record_size);
      file = File_With(content);
      int status = module->read_record(file, module->record);
      fclose(file);
      EXPECT_TRUE(status == 0 || status == 101 || status == 103)
          << "proof type " << row.proof_type << ", " << what << ": status " << status;
      if (status == 0) {
        EXPECT_EQ(module->check_record(module->record), 0) << what;
      }
    }
  }
  alarm(0);
  if (registered == 0) GTEST_SKIP() << "no proof type registered yet";
}

}  // namespace
