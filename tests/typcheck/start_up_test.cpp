// typcheck from the command line: arguments, environment, position file, window title, toolbar
// and the end of a run, checked on the built program in a fresh component folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

struct Start_Case {
  const char* name;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  const char* position_file;  // content of 0001_05.TXT, or null
  std::vector<std::string> expected;
  std::vector<std::string> absent;
};

void PrintTo(const Start_Case& c, std::ostream* os) { *os << c.name; }

std::string Long(char c, size_t n) { return std::string(n, c); }

class Start_Up : public testing::TestWithParam<Start_Case> {};

TEST_P(Start_Up, EndsAsExpected) {
  const Start_Case& c = GetParam();
  std::string folder = Make_Test_Folder("start_up");
  if (c.position_file != nullptr) Write_File(folder + "/0001_05.TXT", c.position_file);
  std::map<std::string, std::string> env = {{"DATA", folder}, {"EXEC", folder}, {"TEMP", folder},
                                            {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset},
                                            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", kUnset}};
  for (const auto& [name, value] : c.environment) env[name] = value;
  std::vector<std::string> arguments = {"typcheck"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, arguments, env, "");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  for (const std::string& text : c.expected) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  for (const std::string& text : c.absent) EXPECT_EQ(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  // No run ever leaves a component file behind or touches one outside the folder.
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), "");
}

const std::string kUsage = "usage: typcheck Bauteilkennung Nachweistyp ProcNr\n";
const std::string kAbbruch = "| HVR ist nicht korrekt installiert    |";
const std::string kToolbar = "  Knöpfe: 1 Geometriedaten festlegen, 2 Material auswählen,";

const Start_Case kCases[] = {
    {"NoArguments", {}, {}, nullptr, {kUsage}, {kToolbar}},
    {"TwoArguments", {"0001", "1"}, {}, nullptr, {kUsage}, {}},
    {"EmptyProofType", {"0001", "", "5"}, {}, nullptr, {"Nachweistyp nicht lesbar\n"}, {kToolbar}},
    {"BlankProofType", {"0001", "  ", "5"}, {}, nullptr, {"Nachweistyp nicht lesbar\n"}, {}},
    {"WordProofType", {"0001", "x1", "5"}, {}, nullptr, {"Nachweistyp nicht lesbar\n"}, {}},
    {"OverlongProofType", {"0001", Long('1', 50), "5"}, {}, nullptr, {"Nachweistyp nicht lesbar\n"}, {}},
    {"OverflowingProofType", {"0001", "99999999999", "5"}, {}, nullptr, {"Nachweistyp nicht lesbar\n"}, {}},
    {"EmptyProcessNumber", {"0001", "1", ""}, {}, nullptr, {"ProzessNr nicht lesbar\n"}, {}},
    {"WordProcessNumber", {"0001", "1", "fünf"}, {}, nullptr, {"ProzessNr nicht lesbar\n"}, {}},
    {"ProcessNumberTooLongForItsSuffix", {"0001", "1", "123456"}, {}, nullptr, {"ProzessNr nicht lesbar\n"}, {}},
    {"ComponentIdWithSlash", {"a/b", "1", "5"}, {}, nullptr, {"Bauteilkennung nicht lesbar\n"}, {}},
    {"ComponentIdWithBackslash", {"a\\b", "1", "5"}, {}, nullptr, {"Bauteilkennung nicht lesbar\n"}, {}},
    {"ComponentIdDotDot", {"..", "1", "5"}, {}, nullptr, {"Bauteilkennung nicht lesbar\n"}, {}},
    {"ComponentIdTooLong", {"00012", "1", "5"}, {}, nullptr, {"Bauteilkennung nicht lesbar\n"}, {}},
    {"ComponentIdEmpty", {"", "1", "5"}, {}, nullptr, {"Bauteilkennung nicht lesbar\n"}, {}},
    {"DataMissing", {"0001", "1", "5"}, {{"DATA", kUnset}}, nullptr, {"| ABBRUCH", kAbbruch}, {kToolbar, kUsage}},
    {"ExecMissing", {"0001", "1", "5"}, {{"EXEC", kUnset}}, nullptr, {kAbbruch}, {kToolbar}},
    {"TempMissing", {"0001", "1", "5"}, {{"TEMP", kUnset}}, nullptr, {kAbbruch}, {kToolbar}},
    // the folders are checked before the arguments
    {"TempMissingBeforeUsage", {}, {{"TEMP", kUnset}}, nullptr, {kAbbruch}, {kUsage}},
    {"HostPathEmpty", {"0001", "1", "5"}, {{"HVR_DATAPATH", ""}}, nullptr, {kAbbruch}, {kToolbar}},
    {"DataTooLong", {"0001", "1", "5"}, {{"DATA", "/" + Long('d', 300)}}, nullptr, {kAbbruch}, {}},
    {"UnservedProofType", {"0001", "14", "5"}, {}, nullptr, {kToolbar, "Nachweistyp 14 nicht verfügbar\n"}, {}},
    // a number with characters behind it is no argument: the usage line, not proof type 14
    {"ProofTypeWithTrailingText", {"0001", "14x", "5"}, {}, nullptr, {kUsage}, {"nicht verfügbar", kToolbar}},
    {"ProcessNumberWithTrailingText", {"0001", "1", "0x5"}, {}, nullptr, {kUsage}, {kToolbar}},
    {"PositionTitle", {"0001", "1", "5"}, {}, "4711: Rahmenecke\n", {"Titel: Position 4711: Rahmenecke\n", kToolbar}, {}},
    {"PositionOnlyFirstColonSeparates", {"0001", "1", "5"}, {}, "A:B:C\n", {"Titel: Position A:B:C\n"}, {}},
    {"PositionWithoutColonIsText", {"0001", "1", "5"}, {}, "Halle 3\n", {"Titel: Position :Halle 3\n"}, {}},
    {"PositionPartsAreCut", {"0001", "1", "5"}, {}, "123456789:abcdefghijklmnopqrstuvwxyz0123456789\n",
     {"Titel: Position 123456:abcdefghijklmnopqrstuvwxyz012345\n"}, {"1234567:", "0123456\n"}},
    {"NoPositionFile", {"0001", "1", "5"}, {}, nullptr, {"Titel: Position :\n"}, {}},
    {"PositionFileOfOtherProcess", {"0001", "1", "6"}, {}, "12:Halle\n", {"Titel: Position :\n"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Start_Up, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Start_Case>& info) { return info.param.name; });

TEST(Start_Up_Screen, SnapshotOfTheToolbarIsWellFormedSvg) {
  std::string folder = Make_Test_Folder("start_up_svg");
  std::map<std::string, std::string> env = {{"DATA", folder}, {"EXEC", folder}, {"TEMP", folder},
                                            {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset},
                                            {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", folder + "/snap"}};
  Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", "1", "5"}, env, "");
  EXPECT_EQ(run.exit_code, 0);
  std::string svg_path = folder + "/snap/screen_0001.svg";
  EXPECT_NE(run.output.find("[Bildschirm: " + svg_path + "]"), std::string::npos) << run.output;
  std::string svg = Read_File(svg_path);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"768\""), std::string::npos);
  EXPECT_NE(svg.find("[trmobuts.bmp]"), std::string::npos);  // the strip picture's placeholder
  std::string check = "xmllint --noout '" + svg_path + "'";
  EXPECT_EQ(system(check.c_str()), 0) << svg;
}

}  // namespace
