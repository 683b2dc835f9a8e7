// The built colbase driven field by field: every number field and table cell of every sheet of
// the menu takes each hostile number in turn; what the sheet takes is computed and viewed, and
// neither the screen nor the list may show a value that is no finite number, nor may a sanitizer
// speak. The saved component then opens again and saves unchanged.
//
// The sheets give their elements new handles at every opening, so the walk talks to one running
// program: it opens a sheet, reads the handles from the screen text, sets one field, confirms,
// computes, and sets the field back to the value it showed. A value the sheet refuses is not
// computed (nothing changed).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"
#include "tests/support/live_run.h"
#include "tests/support/run_program.h"
#include "tests/support/sheet_fields.h"

namespace {

// A sheet of the walk: the lines that make its fields editable (sent once before it is walked),
// the lines that open it from the menu (a page of a register chosen), the lines that confirm
// its innermost dialog and the dialogs around it, the lines that cancel every dialog of it, and
// its title as the screen text shows it.
struct Walked_Sheet {
  const char* title;
  std::string prepare;
  std::string open;
  std::string confirm;
  std::string cancel;
};

const std::string kColumn_Base = "4\n";
const std::string kOptions = "3\n";
const std::string kSection = kColumn_Base + "seite 1\n24\n";

// The section dialog of the column's section kind `kind`, the section given by the lines
// `dimensions` (its description chosen where the dialog offers a standard profile too).
Walked_Sheet Section_Of_Kind(const char* title, int kind, const std::string& dimensions) {
  return {title, kColumn_Base + "seite 1\nQuerschnitt = " + std::to_string(kind) + "\n24\n" + dimensions + "ok\n42\n",
          kSection, "ok\n42\n", "abbruch\n40\n"};
}
const std::string kDescribed_Shape = "BESCHREIBUNG = 1\nStabanfang h = 30\nStabanfang b = 20\nStabanfang s = 1\n"
                                     "Stabanfang t = 1.5\n";

const Walked_Sheet kSheets[19] = {
    {"GEOMETRIE-FUNDAMENT", "", "1\n", "ok\n", "abbruch\n"},
    {"PARAMETER-FUNDAMENT", "", kOptions, "ok\n", "abbruch\n"},
    {"SOHLDRUCKNACHWEIS", "", kOptions + "21\n", "ok\n", "abbruch\nabbruch\n"},
    {"GRUNDBRUCH", "", kOptions + "5\n", "ok\n", "abbruch\nabbruch\n"},
    {"BODENPARAMETER", "", kOptions + "5\n54\n", "ok\n", "abbruch\nabbruch\nabbruch\n"},
    {"Gleiten", "", kOptions + "6\n", "ok\n", "abbruch\nabbruch\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 1\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 2\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 3\nseite 101\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 3\nseite 102\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 3\nseite 103\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 4\n", "42\n", "40\n"},
    {"STÜTZENFUSS", "", kColumn_Base + "seite 5\n", "42\n", "40\n"},
    {"BELASTUNG", "", "5\n", "ok\n", "abbruch\n"},
    {"BODENPARAMETER", "", "5\n27\n", "ok\n", "abbruch\nabbruch\n"},
    {"PARAMETER", "", "6\n", "ok\n", "abbruch\n"},
    // with the shear taken by friction its safety factor is editable
    {"STÜTZENFUSS", kColumn_Base + "seite 4\nReibung = 0\n42\n", kColumn_Base + "seite 5\n", "42\n", "40\n"},
    // the column as a tube given by its dimensions, then as a welded doubly symmetric section
    {"ROHRPROFIL", kSection + "BESCHREIBUNG = 1\nd = 30\nt = 1\nok\n42\n", kSection, "ok\n42\n", "abbruch\n40\n"},
    {"SONDERPROFIL", kColumn_Base + "seite 1\nQuerschnitt = 7\nh = 30\nb = 20\ns = 1\nt = 1.5\nbü = 20\nok\n42\n",
     kSection, "ok\n42\n", "abbruch\n40\n"},
};

// The section dialogs of the other kinds, each given by its dimensions: I, rectangular hollow,
// channel, T, angle and Z section, and the three welded special sections (the last tapered,
// so that the fields of the member's end are editable too).
const Walked_Sheet kSection_Kinds[9] = {
    Section_Of_Kind("STAHLBAU-PROFIL", 0, kDescribed_Shape),
    Section_Of_Kind("STAHLBAU-PROFIL", 1, kDescribed_Shape),
    Section_Of_Kind("STAHLBAU-PROFIL", 2, kDescribed_Shape),
    Section_Of_Kind("STAHLBAU-PROFIL", 3, kDescribed_Shape),
    Section_Of_Kind("STAHLBAU-PROFIL", 4, kDescribed_Shape),
    Section_Of_Kind("STAHLBAU-PROFIL", 5, kDescribed_Shape),
    Section_Of_Kind("SONDERPROFIL", 8, "h = 60\nb = 40\nbu = 15\ns = 1\nto = 2\ntu = 2\nboü = 5\nbuü = 7.5\n"),
    Section_Of_Kind("SONDERPROFIL", 9, "h = 30\nb = 20\ns = 1\nto = 1.5\ntu = 1.5\nboü = 20\ntuü = 1.5\n"),
    Section_Of_Kind("SONDERPROFIL", 10,
                    "h = 30\nbo = 20\nbu = 20\ns = 1\nto = 1.5\ntu = 1.5\ngevoutet = ja\nh Stabende = 40\n"
                    "bo Stabende = 20\nbu Stabende = 20\ns Stabende = 1\nto Stabende = 1.5\ntu Stabende = 1.5\n"),
};

// The soil parameters behind the buttons of the sliding, soil-pressure and bearing-capacity
// dialogs, on a component whose options make every one of their fields editable somewhere:
// the sliding check with a share of the passive earth pressure and without cohesion, the
// allowable soil pressure from the DIN 1054 tables (a switch the dialog shows inactive, so only
// a file sets it; the soil button is active only then) and the bearing capacity with passive
// earth pressure.
const Walked_Sheet kSoil_Dialogs[3] = {
    {"BODENPARAMETER", "", kOptions + "6\n18\n", "ok\n", "abbruch\nabbruch\nabbruch\n"},
    {"BODENPARAMETER", "", kOptions + "21\n35\n", "ok\n", "abbruch\nabbruch\nabbruch\n"},
    {"BODENPARAMETER", "", kOptions + "5\n54\n", "ok\n", "abbruch\nabbruch\nabbruch\n"},
};

// The saved component of the soil dialogs' walk: the defaults with those options.
std::string Soil_Options_Component() {
  Foundation_Record foundation = kDefault_Foundation_Record;
  Column_Base_Record column = kDefault_Column_Base_Record;
  Derive_Foundation_Depth(&foundation);
  Derive_Column_Base_Record(&column);
  Foundation_Option_Part& o = foundation.options;
  o.sliding_check = 1;
  o.sliding_earth_share = 0.5;
  o.sliding_with_cohesion = 0;
  o.soil_pressure_check = 1;
  o.din1054_tables = 1;
  o.stability_checks = 1;
  o.bearing_earth_share = 50.0;
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  const bool written = Write_Foundation_INP(file, &foundation) == 0 && Write_Column_Base_INP(file, &column) == 0;
  fclose(file);
  const std::string component = written ? std::string(text, size) : "";
  free(text);
  return component;
}

// The number fields of the dialog a piece ends with.
std::vector<Sheet_Number> Fields_Shown(const std::string& piece) { return Number_Fields_Of(Last_Dialog(piece)); }

// The refusal of a number beyond the single-precision range by the number field itself.
const char kRefused_Number[] = "Zahl außerhalb des Zahlenbereichs";

// The fields without the cells of the table columns that the dialog shows as not editable
// ("Spalten 1, 2, 3, 6 nicht editierbar" on the table's line).
std::vector<Sheet_Number> Editable(const std::vector<Sheet_Number>& fields, const std::string& dialog) {
  std::vector<Sheet_Number> editable;
  for (const Sheet_Number& field : fields) {
    bool locked = false;
    if (field.row > 0) {
      const size_t line = dialog.find("  [" + std::to_string(field.handle) + "] Tabelle");
      const std::string text = dialog.substr(line, dialog.find('\n', line) - line);
      const size_t columns = text.find("Spalten ");
      if (columns != std::string::npos && text.find("nicht editierbar") != std::string::npos) {
        std::string list = text.substr(columns + 8);
        for (char& c : list)
          if (c == ',') c = ' ';
        std::istringstream in(list);
        for (int column; in >> column;) locked = locked || column == field.column;
      }
    }
    if (!locked) editable.push_back(field);
  }
  return editable;
}

// Whether the piece ends with the dialog of that title still open.
bool Still_Open(const std::string& piece, const char* title) {
  const std::string dialog = Last_Dialog(piece);
  return dialog.substr(0, dialog.find('\n')).find(title) != std::string::npos;
}

bool Same_Place(const Sheet_Number& a, const Sheet_Number& b) {
  return a.label == b.label && a.row == b.row && a.column == b.column;
}

std::string Sanitizer_Line(const std::string& text) {
  for (const char* word : {"runtime error", "AddressSanitizer", "LeakSanitizer"}) {
    const size_t at = text.find(word);
    if (at != std::string::npos) return text.substr(at, text.find('\n', at) - at);
  }
  return "";
}

// Walks the sheets given in one running program, on the saved component `component` (none: a
// new one), then saves; the saved component opens again and saves unchanged.
void Walk_Sheets(const std::vector<Walked_Sheet>& sheets, const std::string& component = "") {
  const std::string folder = Make_Test_Folder("colbase_walk");
  if (!component.empty()) Write_File(folder + "/0041_05.INP", component);
  const std::map<std::string, std::string> env = {
      {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
      {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", "\x01unset"}, {"ZORBWIN_QUIET", "\x01unset"},
      {"ZORBWIN_SNAPSHOT", "\x01unset"}, {"ZORB_TEST", "\x01unset"}};
  const auto started = std::chrono::steady_clock::now();
  Live_Run session(folder, COLBASE_PROGRAM, {"colbase", "0041", "41", "5", "1"}, env);
  // a coarse plate mesh keeps the many calculations short; the foundation's checks on, so that
  // the soil values reach a result
  session.Step("6\nx: = 10\ny: = 10\nok\n3\nSohldruck = ja\nGrundbruch = ja\nGleiten = ja\nok\n");
  ASSERT_FALSE(session.failed()) << session.output();

  std::vector<std::string> faults;
  int fields = 0, computed = 0;
  for (const Walked_Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.open);
    if (!sheet.prepare.empty()) session.Step(sheet.prepare);
    const std::string shown = session.Step(sheet.open);
    ASSERT_TRUE(Still_Open(shown, sheet.title)) << shown;
    const std::vector<Sheet_Number> places = Editable(Fields_Shown(shown), Last_Dialog(shown));
    session.Step(sheet.cancel);
    for (const Sheet_Number& place : places) {
      ++fields;
      const std::string where = std::string(sheet.title) + " " + place.label + " [" + std::to_string(place.row) + "," +
                                std::to_string(place.column) + "]";
      for (const char* value : kHostile_Numbers) {
        // open the sheet, find the field by its place, set it and confirm
        const std::vector<Sheet_Number> now = Fields_Shown(session.Step(sheet.open));
        const Sheet_Number* field = nullptr;
        for (const Sheet_Number& f : now)
          if (Same_Place(f, place)) field = &f;
        if (field == nullptr) {
          faults.push_back(where + ": not shown");
          session.Step(sheet.cancel);
          break;
        }
        const Sheet_Number target = *field;
        std::string piece = session.Step(target.Set(value) + sheet.confirm);
        const bool taken = !Still_Open(piece, sheet.title) && piece.find(kRefused_Number) == std::string::npos;
        // a refused value leaves the dialog open: cancelled, nothing changed; else computed
        piece += session.Step(taken ? sheet.cancel + "7\n" : sheet.cancel);
        if (taken) ++computed;
        if (const std::string line = Non_Finite_Word(piece); !line.empty())
          faults.push_back(where + " = " + value + ": " + line);
        if (const std::string line = Sanitizer_Line(piece); !line.empty())
          faults.push_back(where + " = " + value + ": " + line);
        ASSERT_FALSE(session.failed()) << where << " = " << value << "\n" << session.output().substr(session.output().size() > 20000 ? session.output().size() - 20000 : 0);
        if (!taken) continue;
        // the value it showed back into the field
        const std::vector<Sheet_Number> again = Fields_Shown(session.Step(sheet.open));
        std::string restore;
        for (const Sheet_Number& f : again)
          if (Same_Place(f, place)) restore = f.Set(place.value);
        session.Step(restore + sheet.confirm + sheet.cancel);
      }
    }
  }
  const int exit_code = session.Finish("10\nspeichern = ja\nok\n", 120).exit_code;
  EXPECT_EQ(exit_code, 1) << session.output().substr(session.output().size() > 5000 ? session.output().size() - 5000 : 0);
  std::string listing;
  for (const std::string& fault : faults) listing += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listing;
  const std::string list = Read_File(folder + "/0041_05.OLI");
  EXPECT_EQ(Non_Finite_Word(list), "");

  // the saved component opens again and saves unchanged
  const std::string saved = Read_File(folder + "/0041_05.INP");
  ASSERT_FALSE(saved.empty());
  Run_Result reopened = Run_Program(folder, COLBASE_PROGRAM, {"colbase", "0041", "41", "5", "1"}, env,
                                    "10\nspeichern = ja\nok\n", 180);
  EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
  EXPECT_EQ(Read_File(folder + "/0041_05.INP"), saved);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_GT(fields, 0);
  printf("walk: %d fields, %d calculations, %.0f s\n", fields, computed, seconds);
}

// The walk in several runs, each well within the time of one test: the footing's sheets, the
// column-base sheet, loads, control and the column's section dialogs, the section dialogs of
// the other section kinds, and the soil dialogs of the footing checks.
TEST(Colbase_Field_Walk, FootingSheets) {
  Walk_Sheets({std::begin(kSheets), std::begin(kSheets) + 6});
}
TEST(Colbase_Field_Walk, ColumnBaseSheet) {
  Walk_Sheets({std::begin(kSheets) + 6, std::begin(kSheets) + 13});
}
TEST(Colbase_Field_Walk, LoadsControlAndSections) {
  Walk_Sheets({std::begin(kSheets) + 13, std::end(kSheets)});
}
TEST(Colbase_Field_Walk, RolledSectionKinds) {
  Walk_Sheets({std::begin(kSection_Kinds), std::begin(kSection_Kinds) + 6});
}
TEST(Colbase_Field_Walk, WeldedSectionKinds) {
  Walk_Sheets({std::begin(kSection_Kinds) + 6, std::end(kSection_Kinds)});
}
TEST(Colbase_Field_Walk, SoilDialogsOfTheFootingChecks) {
  const std::string component = Soil_Options_Component();
  ASSERT_FALSE(component.empty());
  Walk_Sheets({std::begin(kSoil_Dialogs), std::end(kSoil_Dialogs)}, component);
}

}  // namespace
