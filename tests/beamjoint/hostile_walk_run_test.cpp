// Every number field of every beamjoint sheet, for each base type, given each hostile number one
// field at a time: the geometry sheet's member, notch, fin-plate and bolt-layout pages, the
// loads, the bolts and the user-material sheet "Materialdaten". After each value the connection
// is computed and viewed, and the field gets its shown value back. No screen and no list may
// show an infinity or no number, no sanitizer may speak, and the component saved at the end
// reopens and saves unchanged. The fields are found on the screen text; one run walks a base
// type.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char kSave[] = "8\nspeichern = ja\nok\n";

// One sheet reached from the toolbar.
struct Walk_Page {
  const char* what;
  std::string open;    // from the toolbar to the sheet
  std::string unlock;  // on the sheet: makes its locked numbers editable (a section by dimensions)
  std::string relock;  // on the sheet: back to the section of the profile file
  bool relock_hostile; // relock also after a hostile value (a beam keeps its typed dimensions)
  std::string close;   // after the sheet's OK, back to the toolbar
  bool refuses;        // its OK may refuse a value and keep the sheet open
  std::map<std::string, std::string> start;  // values typed before the walked one (label → value)
  std::string restore; // when given: the events that undo a step instead of retyping the value
};

const char kRolledBeam[] = "normiertes Profil = 2\n";
const char kWeldedBeam[] = "typisierter Querschnitt = 3\n";
const char kRolledAngle[] = "normiertes Profil = 1\n";
const char kAngleByDimensions[] = "typisierter Querschnitt = 2\n";

Walk_Page Beam_Page(const char* what, int button) {
  return {what, "1\n" + std::to_string(button) + "\n", kWeldedBeam, kRolledBeam, true, "ok\n", false, {}, ""};
}
Walk_Page Angle_Page(const char* what, int button) {
  return {what, "1\n" + std::to_string(button) + "\n", kAngleByDimensions, kRolledAngle, false, "ok\n", false, {}, ""};
}
Walk_Page Plain_Geometry_Page(const char* what, int button) {
  return {what, "1\n" + std::to_string(button) + "\n", "", "", false, "ok\n", false, {}, ""};
}

// The sheets that every base type has: loads, bolts and the user material, which starts from a
// plausible special material and is undone by choosing the table grade again.
std::vector<Walk_Page> Common_Pages() {
  return {
      {"Belastung", "4\n", "", "", false, "", true, {}, ""},
      {"Verbindungsmittel", "3\n", "", "", false, "", false, {}, ""},
      {"Materialdaten",
       "2\nMaterialkennwerte = ja\n15\n",
       "",
       "",
       false,
       "ok\n",
       true,
       {{"E-Modul", "210000"}, {"Schubmodul", "81000"}, {"Streckgrenze", "240"}, {"Streckgrenze (t>40)", "215"}},
       "2\nMaterialkennwerte = nein\nStahlauswahl = S235 (St37)\nok\n"},
  };
}

struct Walk_Case {
  const char* fixture;
  std::vector<Walk_Page> geometry_pages;
};

std::vector<Walk_Case> Walk_Cases() {
  return {
      {"angles_both_sides.INP",
       {Beam_Page("linker Querträger", 3), Angle_Page("linker Anschlusswinkel", 4), Beam_Page("Hauptträger", 5),
        Angle_Page("rechter Anschlusswinkel", 6), Beam_Page("rechter Querträger", 7),
        Plain_Geometry_Page("Anschluss links", 8), Plain_Geometry_Page("Anschluss rechts", 9),
        Plain_Geometry_Page("Schraubenabstände", 10)}},
      {"angle_cleats_iwh.INP",
       {Beam_Page("Hauptträger", 5), Angle_Page("rechter Anschlusswinkel", 6), Beam_Page("rechter Querträger", 7),
        Plain_Geometry_Page("Anschluss rechts", 9)}},
      {"end_plate_is.INP",
       {Beam_Page("Hauptträger", 5), Beam_Page("rechter Querträger", 7), Plain_Geometry_Page("Anschluss rechts", 9)}},
      {"fin_plate_checked.INP",
       {Beam_Page("Hauptträger", 5), Plain_Geometry_Page("Fahnenblech", 6), Beam_Page("rechter Querträger", 7),
        Plain_Geometry_Page("Anschluss rechts", 9), Plain_Geometry_Page("Schraubenabstände", 10)}},
  };
}

// The label of a field without the blanks around it, as the event stream names it.
std::string Trimmed_Label(const Sheet_Number& field) {
  std::string label = field.label;
  while (!label.empty() && label.front() == ' ') label.erase(label.begin());
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

// "<label> = <value>\n" for the field of `target`.
std::string Typed(const Sheet_Number& target, const std::string& value) {
  return Trimmed_Label(target) + " = " + value + "\n";
}

std::string Start_Values(const Walk_Page& page) {
  std::string events;
  for (const auto& [label, value] : page.start) events += label + " = " + value + "\n";
  return events;
}

// The value a field gets back: the start value of the sheet, else the one it showed.
std::string Shown_Value(const Walk_Page& page, const Sheet_Number& field) {
  const auto start = page.start.find(Trimmed_Label(field));
  return start != page.start.end() ? start->second : field.value;
}

std::string Sanitizer_Line(const std::string& output) {
  for (const char* word : {"runtime error", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"}) {
    const size_t at = output.find(word);
    if (at != std::string::npos) return output.substr(at, 200);
  }
  return "";
}

class Hostile_Walk_Run : public Beamjoint_Program_Run, public testing::WithParamInterface<size_t> {};

TEST_P(Hostile_Walk_Run, EveryNumberFieldOfTheBaseType) {
  const Walk_Case walk = Walk_Cases()[GetParam()];
  SCOPED_TRACE(walk.fixture);
  Prepare("hostile_walk_" + std::to_string(GetParam()), walk.fixture);
  // the profile file, so that a section taken back from it is looked up again
  Write_File(folder_ + "/PROFIL", Read_File(std::string(ZORB_BUILD_DIR) + "/data/PROFIL"));
  std::vector<Walk_Page> pages = walk.geometry_pages;
  for (const Walk_Page& page : Common_Pages()) pages.push_back(page);

  // 1. the table grade (its values into the input file), then each sheet opened and unlocked
  // between two marks: the piece after the first mark shows the sheet as the walk finds it
  std::string events = "2\nok\n";
  int mark = 0;
  for (const Walk_Page& page : pages) {
    events += page.open + page.unlock + Start_Values(page) + Marker(++mark) + "\n";
    events += "abbruch\n" + std::string(page.close.empty() ? "" : "abbruch\n") + Marker(++mark) + "\n";
  }
  const Run_Result found = Run(events + kSave);
  ASSERT_EQ(found.exit_code, 1) << found.output;
  const std::vector<std::string> pieces = Marked_Pieces(found.output, mark);
  ASSERT_EQ(pieces.size(), static_cast<size_t>(mark)) << found.output;
  std::vector<std::vector<Sheet_Number>> fields;
  for (size_t k = 0; k < pages.size(); ++k) {
    fields.push_back(Number_Fields_Of(pieces[2 * k + 1]));
    EXPECT_FALSE(fields.back().empty()) << pages[k].what << "\n" << pieces[2 * k + 1];
  }

  // 2. each hostile number into each field, compute and view, the shown value back; a sheet
  // that refuses the value on OK gets the shown value and OK again (after an accepted OK
  // those two lines reach the sheet below, which has no such field, or close it)
  events.clear();
  mark = 0;
  std::vector<std::string> steps;
  for (size_t k = 0; k < pages.size(); ++k) {
    const Walk_Page& page = pages[k];
    for (const Sheet_Number& field : fields[k]) {
      const std::string shown = Shown_Value(page, field);
      for (const char* value : kHostile_Numbers) {
        events += page.open + page.unlock + Start_Values(page) + Typed(field, value);
        if (page.relock_hostile) events += page.relock;
        events += "ok\n";
        if (page.refuses) events += Typed(field, shown) + "ok\n";
        events += page.close + "5\nok\n" + Marker(++mark) + "\n";
        steps.push_back(std::string(page.what) + ": " + Typed(field, value));
        if (!page.restore.empty())
          events += page.restore;
        else
          events += page.open + page.unlock + Typed(field, shown) + page.relock + "ok\n" + page.close;
      }
    }
  }
  const Run_Result walked = Run(events + "6\n" + kSave, 600);
  EXPECT_EQ(walked.exit_code, 1) << walked.output.substr(walked.output.size() > 4000 ? walked.output.size() - 4000 : 0);
  EXPECT_EQ(Sanitizer_Line(walked.output), "");
  const std::vector<std::string> steps_shown = Marked_Pieces(walked.output, mark);
  EXPECT_EQ(steps_shown.size(), static_cast<size_t>(mark));
  for (size_t k = 0; k < steps_shown.size(); ++k)
    EXPECT_EQ(Non_Finite_Word(steps_shown[k]), "") << steps[k];
  EXPECT_EQ(Non_Finite_Word(walked.output), "");
  // every field was reached: it refused the two values beyond the float range
  size_t field_count = 0;
  for (const std::vector<Sheet_Number>& page_fields : fields) field_count += page_fields.size();
  EXPECT_EQ(static_cast<size_t>(Count(walked.output, "Zahl außerhalb des Zahlenbereichs")), 2 * field_count);
  EXPECT_GT(Count(walked.output, "--- Ausgabeliste 0016_05.OLI ---"), 0);
  EXPECT_EQ(Non_Finite_Word(File("0016_05.OLI")), "");
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");

  // 3. the saved component reopens and saves unchanged
  const std::string saved = File("0016_05.INP");
  EXPECT_EQ(Non_Finite_Word(saved), "") << saved;
  const Run_Result reopened = Run(kSave);
  EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
  EXPECT_EQ(reopened.output.find("Lesefehler"), std::string::npos) << reopened.output;
  EXPECT_EQ(File("0016_05.INP"), saved);
}

// base types 0 to 3
INSTANTIATE_TEST_SUITE_P(Base_Types, Hostile_Walk_Run, testing::Values(0u, 1u, 2u, 3u));

}  // namespace
