// Saved, reopened and saved again, a component's input file stays byte for byte the same: a new
// component, the defaults taken after an unreadable file, the example, every reviewed fixture,
// and each name field of the members cleared (after the field refused a name with guillemets).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char kSave[] = "8\nspeichern = ja\nok\n";

struct Round_Trip_Case {
  const char* what;
  const char* input;  // fixture; "" no input file, "-" an unreadable one, "example" the example's
  int name_button;    // geometry-sheet button of a member whose name field is cleared, else 0
  int name_line;      // line of the input file that holds that member
};

const Round_Trip_Case kCases[] = {
    {"NewComponent", "", 0, 0},
    {"DefaultsAfterAnUnreadableFile", "-", 0, 0},
    {"Example", "example", 0, 0},
    {"AngleCleatsFailing", "angle_cleats_failing.INP", 0, 0},
    {"AngleCleatsIwh", "angle_cleats_iwh.INP", 0, 0},
    {"AnglesBothSides", "angles_both_sides.INP", 0, 0},
    {"AnglesLeftWeldSizes", "angles_left_weld_sizes.INP", 0, 0},
    {"Default", "default.INP", 0, 0},
    {"EndPlateFailing", "end_plate_failing.INP", 0, 0},
    {"EndPlateIs", "end_plate_is.INP", 0, 0},
    {"EndPlateRight", "end_plate_right.INP", 0, 0},
    {"FinPlateChecked", "fin_plate_checked.INP", 0, 0},
    {"FinPlateRight", "fin_plate_right.INP", 0, 0},
    {"FinPlateWebOverload", "fin_plate_web_overload.INP", 0, 0},
    {"TypifiedAnglesRight", "typified_angles_right.INP", 0, 0},
    // the name fields of the five members (lines 3 to 7 of the file: main, left, right beam, left
    // and right angle)
    {"MainBeamNameEmpty", "angles_both_sides.INP", 5, 3},
    {"LeftBeamNameEmpty", "angles_both_sides.INP", 3, 4},
    {"RightBeamNameEmpty", "angles_both_sides.INP", 7, 5},
    {"LeftAngleNameEmpty", "angles_both_sides.INP", 4, 6},
    {"RightAngleNameEmpty", "angles_both_sides.INP", 6, 7},
};

void PrintTo(const Round_Trip_Case& c, std::ostream* out) { *out << c.what; }

class Round_Trip_Run : public Beamjoint_Program_Run, public testing::WithParamInterface<Round_Trip_Case> {
 protected:
  void Prepare_Case(const Round_Trip_Case& c) {
    const std::string input = c.input;
    Prepare("round_trip", input.empty() || input == "-" || input == "example" ? "default.INP" : c.input);
    // the profile file, which a cleared name is looked up in
    Write_File(folder_ + "/PROFIL", Read_File(std::string(ZORB_BUILD_DIR) + "/data/PROFIL"));
    if (input.empty()) unlink((folder_ + "/0016_05.INP").c_str());
    if (input == "-") Write_File(folder_ + "/0016_05.INP", "V:12/2002\n");
    if (input == "example") Write_File(folder_ + "/0016_05.INP", Read_File(kBeamjointExample + "/0016_05.INP"));
  }
  // The events of the first session: the member's name field given a name with guillemets
  // (refused), then cleared; the handle of the field as a first opening of the sheet shows it.
  std::string Clearing_Events(int button) {
    const std::string open = "1\n" + std::to_string(button) + "\n";
    const Run_Result shown = Run(open + Marker(1) + "\n" + Marker(2) + "\nabbruch\nabbruch\n");
    const std::vector<std::string> pieces = Marked_Pieces(shown.output, 2);
    EXPECT_EQ(pieces.size(), 2u) << shown.output;
    const std::vector<Sheet_Name> names = pieces.size() == 2 ? Name_Fields_Of(pieces[1]) : std::vector<Sheet_Name>{};
    EXPECT_EQ(names.size(), 1u) << shown.output;
    if (names.empty()) return "";
    const std::string field = "set " + std::to_string(names[0].handle);
    return open + field + " A»B«C\n" + field + " \nok\nok\n";
  }
};

TEST_P(Round_Trip_Run, SavedReopenedAndSavedStaysTheSame) {
  const Round_Trip_Case& c = GetParam();
  Prepare_Case(c);
  const std::string events = c.name_button != 0 ? Clearing_Events(c.name_button) : "";

  const Run_Result first = Run(events + kSave);
  EXPECT_EQ(first.exit_code, 1) << first.output;
  const std::string saved = File("0016_05.INP");
  ASSERT_FALSE(saved.empty());
  if (c.name_button != 0) {
    EXPECT_NE(first.output.find("Name mit « oder » nicht erlaubt: A»B«C"), std::string::npos) << first.output;
    const std::vector<std::string> lines = Text_Lines(saved);
    ASSERT_GT(lines.size(), static_cast<size_t>(c.name_line));
    // the cleared name is written empty; the member is then not found ("????")
    EXPECT_NE(lines[static_cast<size_t>(c.name_line - 1)].find("\xAE\xAF \xAE????\xAF"), std::string::npos)
        << lines[static_cast<size_t>(c.name_line - 1)];
  }

  const Run_Result second = Run(kSave);
  EXPECT_EQ(second.exit_code, 1) << second.output;
  EXPECT_EQ(second.output.find("Lesefehler"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("Schreibfehler"), std::string::npos) << second.output;
  EXPECT_EQ(File("0016_05.INP"), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, Round_Trip_Run, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Round_Trip_Case>& info) { return info.param.what; });

}  // namespace

// A value of a sheet that two decimals do not hold is saved with the digits it takes, so that the
// file reopens to the very component that was saved: a web of 1e-30 mm of the typified main beam
// stays that web (0.00 would be no web, and another section), and saving it again changes nothing.
class Value_Round_Trip_Run : public Beamjoint_Program_Run {};

TEST_F(Value_Round_Trip_Run, AValueTwoDecimalsDoNotHoldReopensAsSaved) {
  struct Case {
    const char* value;  // the main beam's web, entered in its sheet
    const char* saved;  // as the file holds it
  } const cases[] = {{"1e-30", "1e-30"}, {"7.125", "7.125"}, {"0.004", "0.004"}, {"7,5", "7.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Prepare("value_round_trip", "default.INP");
    const Run_Result first = Run(std::string("1\n5\ntypisierter Querschnitt = 3\ns = ") + c.value + "\nok\nok\n" + kSave);
    EXPECT_EQ(first.exit_code, 1) << first.output;
    const std::string saved = File("0016_05.INP");
    const std::vector<std::string> lines = Text_Lines(saved);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_NE(lines[2].find("\xAE" "BT (h=397)\xAF 397.00 180.00 12.00 " + std::string(c.saved) + " 0.00"),
              std::string::npos)
        << lines[2];

    const Run_Result second = Run(kSave);
    EXPECT_EQ(second.exit_code, 1) << second.output;
    EXPECT_EQ(second.output.find("Lesefehler"), std::string::npos) << second.output;
    EXPECT_EQ(File("0016_05.INP"), saved);
  }
}
