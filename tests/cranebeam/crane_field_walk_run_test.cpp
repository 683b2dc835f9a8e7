// Every number field and table cell of every cranebeam sheet, one at a time, with each of the
// hostile numbers: values beyond the float range are refused by the field; any other value is
// stored, computed and viewed (every plot, every page of the result table) and printed, and
// neither the screen nor the output list shows an infinity or no number; then the field gets
// its shown value back. The component saved at the end opens again and saves unchanged.
//
// The program runs once for the whole walk, driven line by line through pipes: each step ends
// with a line the program does not know ("marke <n>"), and its refusal ends the screen text of
// that step, so that the test reads the handles of every sheet from the sheet as it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/live_run.h"
#include "tests/support/run_program.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kUnset = "\x01unset";

// The title of the last dialog a piece of screen text shows.
std::string Last_Title(const std::string& piece) {
  std::string title;
  for (const std::string& line : Text_Lines(piece))
    if (line.rfind("=== ", 0) == 0 && line.size() > 8 && line.compare(line.size() - 4, 4, " ===") == 0) title = line;
  return title;
}

// The number fields of the last showing of the dialog titled `title` in a piece of screen text
// that lists its elements (a sub-sheet follows the sheet it is opened from).
std::vector<Sheet_Number> Fields_Of_Dialog(const std::string& piece, const std::string& title) {
  for (size_t at = piece.rfind(title); at != std::string::npos; at = at == 0 ? std::string::npos : piece.rfind(title, at - 1)) {
    std::vector<Sheet_Number> fields = Number_Fields_Of(piece.substr(at));
    if (!fields.empty()) return fields;
  }
  return {};
}

// A sheet: the lines that open it from the toolbar, its title, and how many OKs lead back (a
// sub-sheet of the system sheet needs two). The fastener sheet of button 3 is not among them:
// the toolbar keeps that button inactive for the whole run ("Knopf 3 ist inaktiv"), so no
// user reaches the sheet; the fastener part only goes through the input file.
struct Sheet {
  const char* name;
  const char* open;
  const char* title;
  int levels;
};
const Sheet kSheets[] = {
    {"system", "1\n", "=== Systembeschreibung Kranbahnträger ===", 1},
    {"girder section", "1\npress 10\n", "=== Querschnitt ===", 2},
    {"rail", "1\npress 11\n", "=== Führungsschiene ===", 2},
    {"steel grade", "2\n", "=== STAHLGÜTE ===", 1},
    {"crane loads", "4\n", "=== Kranlasten ===", 1},
};

// A place of a sheet that stays the same over its openings: the number element's rank among
// the sheet's number elements, and row and column (0 for a field).
struct Place {
  size_t rank;
  int row, column;
};
std::vector<Place> Places_Of(const std::vector<Sheet_Number>& fields) {
  std::vector<Place> places;
  size_t rank = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0 && fields[i].handle != fields[i - 1].handle) ++rank;
    places.push_back({rank, fields[i].row, fields[i].column});
  }
  return places;
}
// The target of a place in this opening of the sheet (its handle of now); handle 0 when the
// opening has no such element.
Sheet_Number Target_Of(const std::vector<Sheet_Number>& fields, const Place& place) {
  Sheet_Number target;
  size_t rank = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0 && fields[i].handle != fields[i - 1].handle) ++rank;
    if (rank == place.rank) {
      target.handle = fields[i].handle;
      break;
    }
  }
  target.row = place.row;
  target.column = place.column;
  return target;
}

class Field_Walk : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("cranebeam_field_walk");
    env_ = {{"DATA", std::string(ZORB_BUILD_DIR) + "/data"},
            {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
            {"TEMP", folder_},
            {"HVR_DATAPATH", folder_},
            {"ZORBWIN_PRINTER", "/bin/true"},  // the list is read here; no PDF is needed
            {"ZORBWIN_EVENTS", kUnset},
            {"ZORBWIN_QUIET", kUnset},
            {"ZORBWIN_SNAPSHOT", kUnset},
            {"ZORBWIN_SIZE", kUnset},
            {"ZORB_TEST", kUnset}};
  }
  std::string folder_;
  std::map<std::string, std::string> env_;
};

// Leaves the sheet that `piece` shows open with OK at every level; a level that keeps its sheet
// open after OK (it refused a value with its message) is cancelled instead.
void Leave_Sheet(Live_Run& session, const Sheet& sheet) {
  for (int level = 0; level < sheet.levels; ++level) {
    const std::string shown = Last_Title(session.Step("ok\n"));
    const std::string was = level == 0 ? sheet.title : kSheets[0].title;
    if (shown == was) session.Step("abbruch\n");
  }
}

// Fails when a piece of screen text or a list holds an infinity or no number.
void Expect_Finite(const std::string& text, const std::string& where) {
  const std::string word = Non_Finite_Word(text);
  EXPECT_EQ(word, "") << where;
}

TEST_F(Field_Walk, HostileNumbersInEverySheetNeverShowAnInfinityAndTheComponentSavesUnchanged) {
  const auto started = std::chrono::steady_clock::now();
  Write_File(folder_ + "/0001_05.INP",
             Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/walk_girder.INP"));
  Live_Run session(folder_, CRANEBEAM_PROGRAM, {"cranebeam", "0001", "32", "5"}, env_);
  session.Step("");
  int computed = 0;
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.name);
    const std::vector<Sheet_Number> first = Fields_Of_Dialog(session.Step(sheet.open), sheet.title);
    Leave_Sheet(session, sheet);
    ASSERT_FALSE(first.empty());
    const std::vector<Place> places = Places_Of(first);
    for (size_t f = 0; f < first.size(); ++f) {
      const std::string what = first[f].label + " [" + first[f].Target() + "] = ";
      // 1. the values beyond the float range, in one opening: the field refuses both
      std::vector<const char*> stored;
      {
        const Sheet_Number target = Target_Of(Fields_Of_Dialog(session.Step(sheet.open), sheet.title), places[f]);
        ASSERT_NE(target.handle, 0) << session.output().substr(session.output().size() - 3000);
        for (const char* value : kHostile_Numbers) {
          const bool beyond = std::string(value) == "1e39" || std::string(value) == "-1e39";
          if (!beyond) {
            stored.push_back(value);
            continue;
          }
          const std::string answer = session.Step(target.Set(value));
          EXPECT_NE(answer.find("Zahl außerhalb des Zahlenbereichs"), std::string::npos) << what << value << answer;
        }
        Leave_Sheet(session, sheet);
      }
      // 2. each of the others stored (the field keeps it until the next one), computed, viewed,
      // printed
      for (const char* value : stored) {
        SCOPED_TRACE(what + value);
        const Sheet_Number target = Target_Of(Fields_Of_Dialog(session.Step(sheet.open), sheet.title), places[f]);
        ASSERT_NE(target.handle, 0) << session.output().substr(session.output().size() - 3000);
        const std::string answer = session.Step(target.Set(value));
        EXPECT_EQ(answer.find("Zahl außerhalb des Zahlenbereichs"), std::string::npos) << answer;
        Leave_Sheet(session, sheet);
        // compute and view: the error list, or the viewer with every plot and table page
        ++computed;
        std::string shown = session.Step("5\n");
        if (Last_Title(shown) == "=== Ergebnis ===") {
          shown += session.Step("press 12\npress 12\npress 12\nDarstellung = 1\n");
          for (int page = 0; page < 20; ++page) {
            int first_line = 0, last_line = 0, lines = 0;
            const size_t at = shown.rfind("Tabelle: Zeilen ");
            if (at == std::string::npos ||
                sscanf(shown.c_str() + at, "Tabelle: Zeilen %d-%d von %d", &first_line, &last_line, &lines) != 3 ||
                last_line >= lines)
              break;
            shown += session.Step("scroll anzeige " + std::to_string(last_line) + " 0\n");
          }
          shown += session.Step("press 6\n");
        }
        Expect_Finite(shown, "screen");
        // print: the output list written anew
        unlink((folder_ + "/0001_05.OLI").c_str());
        Expect_Finite(session.Step("6\n"), "screen of print");
        Expect_Finite(Read_File(folder_ + "/0001_05.OLI"), "output list");
        ASSERT_FALSE(session.failed()) << session.output().substr(session.output().size() - 3000);
      }
      // 3. the shown value back
      const Sheet_Number target = Target_Of(Fields_Of_Dialog(session.Step(sheet.open), sheet.title), places[f]);
      ASSERT_NE(target.handle, 0);
      session.Step(target.Set(first[f].value.empty() ? "0" : first[f].value));
      Leave_Sheet(session, sheet);
    }
  }
  EXPECT_GT(computed, 100);
  const int exit_code = session.Finish("8\nspeichern = ja\nok\n", 120).exit_code;
  const std::string& transcript = session.output();
  EXPECT_EQ(exit_code, 1) << transcript.substr(transcript.size() > 3000 ? transcript.size() - 3000 : 0);
  EXPECT_EQ(transcript.find("runtime error"), std::string::npos);
  EXPECT_EQ(transcript.find("AddressSanitizer"), std::string::npos);
  Expect_Finite(transcript, "whole screen");

  // 5. the saved component opens again and saves unchanged
  const std::string saved = Read_File(folder_ + "/0001_05.INP");
  EXPECT_EQ(Non_Finite_Word(saved), "");
  const Run_Result reopened =
      Run_Program(folder_, CRANEBEAM_PROGRAM, {"cranebeam", "0001", "32", "5"}, env_, "8\nspeichern = ja\nok\n", 120);
  EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"), saved);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  printf("field walk: %d computations in %.1f s\n", computed, seconds);
}

}  // namespace
