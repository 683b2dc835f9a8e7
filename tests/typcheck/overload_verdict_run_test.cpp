// typcheck from the command line on proof types loaded beyond what they carry, where a closing
// message, or a check that stops at the overload, used to take the place of the failed verdict:
// the printed list (the PDF of the print button) closes with the failed verdict and its value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/printed_verdict.h"
#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

struct Overload_Case {
  const char* name;
  const char* type;
  const char* input;  // fixture below tests/fixtures
  std::vector<std::pair<const char*, const char*>> changes;  // pieces of the input file replaced
  const char* verdict;              // the closing verdict with its value
  std::vector<const char*> before;  // lines the printed list holds before it
};

const Overload_Case kCases[] = {
    // uniaxial bending beyond the plastic moment: the capacity message, then the verdict
    {"LateralBucklingCapacity", "8", "lateral_buckling_uniaxial/capacity_exceeded.INP", {},
     "Maximale Ausnutzung +1\\.248 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Ausnutzung = 0\\.076 \\+ 1\\.172 = 1\\.248 > 1", "Achtung, das Biegemoment Md kann nicht aufgenommen werden!"}},
    // a support whose web takes 559.7 kN of shear under 600 kN: the check stops, the failed
    // verdict follows the problem line
    {"UnstiffenedSupport", "22", "unstiffened_beam_connection/example_05.INP", {{"1.10 200.00", "1.10 600.00"}},
     "Maximale Ausnutzung +1\\.072 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Es ist folgendes Problem aufgetreten", "Querkraft des Trägers A > zul Q"}},
    // typified angle cleats at 800 kN on a beam end that takes 306.5 kN: the check stops there;
    // its utilisation and the verdict follow the problem lines
    {"TypifiedAnglesBeamEnd", "23", "typified_shear_connection/angles_05.INP", {{"1.10 150.00", "1.10 800.00"}},
     "Maximale Ausnutzung +2\\.610 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Es ist folgendes Problem aufgetreten", "vorh Q = 800\\.00 kN > zul Q = 306\\.53 kN",
      "V d = 800\\.0 kN +> +V R , d = 306\\.5 kN +→ Ausnutzung V d /V R , d = 2\\.610 +> +1"}},
    // a welded T of axial force and bending whose upper flange of 80 x 1.5 mm exceeds its
    // width-to-thickness limit, under 200 kN: the warning, then the verdict of 6.514
    {"LateralBucklingAxialWidthToThickness", "7", "lateral_buckling_axial/welded_t.INP",
     {{" 80.000000 8.000000 0.000000", " 80.000000 1.500000 0.000000"},
      {"1.100000 110.000000 0.000000", "1.100000 200.000000 0.000000"}},
     "Maximale Ausnutzung +6\\.514 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"vorh \\(b/t\\) --0 = 18\\.67 > grenz", "Achtung, Grenzverhältnis b/t überschritten!"}},
    // a flush base plate under 700 kN on concrete of 0.83 kN/cm²: the check stops at the
    // pressure of 700 / (30 · 15) = 1.556 kN/cm², 1.867 of what the concrete takes
    {"HingedFlushPlatePressure", "25", "hinged_column_base/flush.INP",
     {{" 1.100000 300.000000 20.000000", " 1.100000 700.000000 20.000000"}}, "Maximale Ausnutzung +1\\.867 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Es ist folgendes Problem aufgetreten", "Fußplatte kann Last nicht aufnehmen \\(sigb > zul sigB\\)"}},
    // a pocket foundation of method 2 on a plate too narrow for the concrete
    {"PocketNarrowPlate", "26", "pocket_foundation/kindmann.INP", {{" 0 1 0.000000 0.000000", " 0 1 124.000000 0.000000"}},
     "Maximale Ausnutzung +1\\.198 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"σ B /zulσ B = +1\\.20 > 1", "----> Achtung, einzelne Nachweise konnten nicht geführt werden!"}},
};

void PrintTo(const Overload_Case& c, std::ostream* os) { *os << c.name; }

class Overload_Verdict_Run : public testing::TestWithParam<Overload_Case> {};

TEST_P(Overload_Verdict_Run, ThePrintedListClosesWithTheFailedVerdict) {
  const Overload_Case& c = GetParam();
  const std::string folder = Make_Test_Folder(std::string("typcheck_overload_verdict_") + c.name);
  std::string input = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + c.input);
  ASSERT_FALSE(input.empty()) << c.input;
  for (const auto& [from, to] : c.changes) {
    const size_t at = input.find(from);
    ASSERT_NE(at, std::string::npos) << c.input << ": " << from;
    input.replace(at, std::string(from).size(), to);
  }
  Write_File(folder + "/0001_05.INP", input);
  const std::map<std::string, std::string> env = {
      {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
      {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
      {"ZORBWIN_SNAPSHOT", kUnset}, {"ZORB_TEST", kUnset}};
  const Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", c.type, "5"}, env, "6\n8\nok\n");
  EXPECT_FALSE(run.timed_out);
  ASSERT_NE(run.output.find("Gedruckt: 0001_05.pdf"), std::string::npos) << run.output;
  Expect_Failed_Verdict_Closes(Pdf_Layout_Text(folder + "/0001_05.pdf"), c.verdict, c.name, c.before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Overload_Verdict_Run, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Overload_Case>& info) { return std::string(info.param.name); });

}  // namespace
