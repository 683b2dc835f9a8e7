// weldjoint from the command line: arguments, environment, file names, help files, toolbar and
// the close request, checked on the built program in a fresh component folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";
const std::string kToolbar = "  Knöpfe: 1 Geometriedaten festlegen, 2 Material auswählen,";
const std::string kAbbruch = "| HVR ist nicht korrekt installiert    |";

// Content of the input file 0001_05.INP the start cases read: a flat steel (code page 850).
const char kFlatFile[] =
    "V1.1/2002\n  6\n  0\n    \xAE\xAF \xAE\xAF 100.00 20.00 0.00 0.00 0.00\n"
    "   1.10 60.00 150.00 100.00 45.00 25.00 1.50 75.00\n  6 7 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
    "  0\n  20.000000\n  2 1\n  5.000000\n 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
    " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n";

struct Start_Case {
  const char* name;
  std::vector<std::string> arguments;  // after the program name
  std::map<std::string, std::string> environment;
  const char* events;
  std::vector<std::string> expected;
  std::vector<std::string> absent;
};

void PrintTo(const Start_Case& c, std::ostream* os) { *os << c.name; }

std::map<std::string, std::string> Environment(const std::string& folder) {
  return {{"DATA", folder},       {"EXEC", folder},          {"TEMP", folder},
          {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
          {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORBWIN_SIZE", kUnset}};
}

class Weld_Start_Up : public testing::TestWithParam<Start_Case> {};

TEST_P(Weld_Start_Up, EndsAsExpected) {
  const Start_Case& c = GetParam();
  const std::string folder = Make_Test_Folder("weld_start_up");
  Write_File(folder + "/0001_05.TXT", "4711:Kopfplatte\n");
  Write_File(folder + "/0001_05.INP", kFlatFile);
  Write_File(folder + "/0001_123.INP", kFlatFile);
  std::map<std::string, std::string> env = Environment(folder);
  for (const auto& [name, value] : c.environment) env[name] = value;
  std::vector<std::string> arguments = {"weldjoint"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const Run_Result run = Run_Program(folder, WELDJOINT_PROGRAM, arguments, env, c.events);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  for (const std::string& text : c.expected) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  for (const std::string& text : c.absent) EXPECT_EQ(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  // No start ever changes the input file.
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), kFlatFile);
}

const Start_Case kCases[] = {
    {"NoArguments", {}, {}, "", {"usage: weldjoint Bauteilkennung Nachweistyp ProcNr\n"}, {kToolbar}},
    {"TwoArguments", {"0001", "27"}, {}, "", {"usage: weldjoint"}, {kToolbar}},
    {"ExtraArgumentsIgnored", {"0001", "27", "5", "mehr", "noch mehr"}, {}, "", {kToolbar}, {"usage"}},
    {"ProofTypeUnreadable", {"0001", "x27", "5"}, {}, "", {"Nachweistyp nicht lesbar\n"}, {kToolbar}},
    {"OtherProofType", {"0001", "13", "5"}, {}, "", {"falscher Nachweistyp\n"}, {kToolbar, "=== "}},
    {"ProofTypeTestedBeforeProcessNumber", {"0001", "13", "x"}, {}, "", {"falscher Nachweistyp\n"}, {"ProzessNr"}},
    {"ProcessNumberUnreadable", {"0001", "27", "x"}, {}, "", {"ProzessNr nicht lesbar\n"}, {kToolbar}},
    {"ProcessNumberTooLong", {"0001", "27", "12345678"}, {}, "", {"ProzessNr nicht lesbar\n"}, {kToolbar}},
    {"ComponentIdUnreadable", {"../x", "27", "5"}, {}, "", {"Bauteilkennung nicht lesbar\n"}, {kToolbar}},
    {"DataMissing", {"0001", "27", "5"}, {{"DATA", kUnset}}, "", {"| ABBRUCH", kAbbruch}, {kToolbar}},
    // 0001 27 5: the title from _05.TXT, the file _05.INP read (the flat steel's load picture),
    // only the proof type's help file besides the general one
    {"FileNamesOfProcessFive", {"0001", "27", "5"}, {}, "7\n4\nabbruch\n",
     {"Titel: Position 4711:Kopfplatte\n", "Hilfe zum Thema SCHWEISSHELP\n", "/TRAMO.HLP\n", "/TRMO_027.HLP\n",
      "Mx,d = 1.50 kNm\n"},
     {"TRMO_XXX", "Lesefehler"}},
    {"ProcessNumber123", {"0001", "27", "123"}, {}, "4\nabbruch\n", {"Mx,d = 1.50 kNm\n", "Titel: Position :\n"}, {"Lesefehler"}},
    {"ButtonThreeRefused", {"0001", "27", "5"}, {}, "3\n", {"3 Verbindungsmittel festlegen (inaktiv)", "Knopf 3 ist inaktiv\n"}, {}},
    // the host's close request answered yes ends at once, nothing saved
    {"CloseAnsweredYes", {"0001", "27", "5"}, {}, "4\nN,d = 999\nok\nclose\nj\n", {"Aktuelle Bearbeitung abbrechen?"}, {"BEARBEITUNG BEENDEN"}},
    // the flat steel has no thickness: its check stops, compute-and-view shows the error
    // table and print the list with the problem report
    {"ButtonsFiveAndSixShowTheErrorsAndPrintTheList", {"0001", "27", "5"}, {}, "5\n6\n",
     {"=== Fehlermeldungen ===\n Profilabmessungen <= 0", "Gedruckt: 0001_05.pdf\n"}, {"noch nicht verfügbar", "--- Ausgabeliste"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Weld_Start_Up, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Start_Case>& info) { return info.param.name; });

// The program installs no signal handling: an interrupt ends it as the system ends any program,
// without a dialog and without touching the input file.
TEST(Weld_Start_Up_Signal, InterruptShowsNoSignalDialog) {
  const std::string folder = Make_Test_Folder("weld_start_up_signal");
  Write_File(folder + "/0001_05.INP", kFlatFile);
  const Run_Result run = Run_Program(folder, WELDJOINT_PROGRAM, {"weldjoint", "0001", "27", "5"}, Environment(folder),
                                     "signal INT\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, -1) << run.output;  // ended by the signal
  EXPECT_NE(run.output.find(kToolbar), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("BEARBEITUNG BEENDEN"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Signal"), std::string::npos) << run.output;
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), kFlatFile);
}

// The toolbar of an 800 x 600 screen: buttons 6 to 8 at the right edge (width - 138, - 93, - 48).
TEST(Weld_Start_Up_Screen, ToolbarButtonsStandAtTheRightEdge) {
  const std::string folder = Make_Test_Folder("weld_start_up_svg");
  std::map<std::string, std::string> env = Environment(folder);
  env["ZORBWIN_SNAPSHOT"] = folder + "/snap";
  env["ZORBWIN_SIZE"] = "800x600";
  const Run_Result run = Run_Program(folder, WELDJOINT_PROGRAM, {"weldjoint", "0001", "27", "5"}, env, "");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string svg = Read_File(folder + "/snap/screen_0001.svg");
  for (int x : {8, 53, 98, 143, 220, 662, 707, 752})
    EXPECT_NE(svg.find("<rect x=\"" + std::to_string(x) + "\" y=\"4\" width=\"41\""), std::string::npos) << x;
  EXPECT_EQ(system(("xmllint --noout '" + folder + "/snap/screen_0001.svg'").c_str()), 0);
}

}  // namespace
