// beamjoint on the built program with connections loaded beyond what they carry, one of each
// base type and of each way a check ends: the printed list (the PDF of the print button) closes
// with the failed verdict and its value, also where the design stopped at the overload and the
// list carries the problem report, and prints the value of an overloaded beam end that the
// problem line does not name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/printed_verdict.h"

namespace {

// γ_M, V_left and V_right of the loads line of an input file.
struct Loads {
  const char* from;
  const char* to;
};

// The steel grade chosen in its sheet, which fills the material of a file that keeps only the
// grade.
const char kChooseGrade[] = "2\nStahlauswahl = S235 (St37)\nok\n";

struct Overload_Case {
  const char* name;
  const char* input;  // fixture of tests/fixtures/beamjoint
  Loads loads;        // the loads line replaced, or from = nullptr
  const char* first;  // events before the print button
  const char* verdict;  // the closing verdict with its value
  std::vector<const char*> before;  // further lines the printed list holds before it
};

const Overload_Case kCases[] = {
    // general angles, both sides at 400 and 300 kN: the bolts exceed 1, the most in the
    // main-beam web that carries both sides (99.5 kN against 46.4 kN)
    {"AnglesBothSides", "angles_both_sides.INP", {"   1.10 150.00 100.00\n", "   1.10 400.00 300.00\n"}, kChooseGrade,
     "Maximale Ausnutzung +2\\.144 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"S d / V l H , R , d = 2\\.144 > 1 <====", "Achtung, einzelne Nachweise konnten nicht geführt werden!"}},
    // typified angles, 300 kN on the IK 1 notch: the design stops at the beam end; its
    // utilisation follows the problem line
    {"AngleCleatsNotch", "angle_cleats_failing.INP", {nullptr, nullptr}, kChooseGrade,
     "Maximale Ausnutzung +1\\.624 +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Querkraft im ausgeklinkten Träger > als zul Q \\(Nachweis Schubspannungen\\)",
      "V d = 300\\.0 kN +> +V R , d = 184\\.7 kN +→ Ausnutzung V d /V R , d = 1\\.624 +> +1"}},
    // typified end plate at 350 kN: beam end and bolt rows both exceed 1
    {"EndPlateBeamEndAndBolts", "end_plate_failing.INP", {nullptr, nullptr}, "",
     "Maximale Ausnutzung +[0-9.]+ +> +1 +→ +Nachweis +nicht +erfüllt !",
     {"Querkraft +> 0\\.9\\*Vz,pl,d", "V d = 350\\.0 kN +> +V R , d = 122\\.5 kN +→ Ausnutzung V d /V R , d = 2\\.857 +> +1",
      "max\\. S d = 58\\.3 kN > V R , d = 54\\.8 kN +→ Ausnutzung S d /V R , d = 1\\.064 > 1"}},
    // fin plate whose secondary-beam web is overloaded: the design stops there
    {"FinPlateWeb", "fin_plate_web_overload.INP", {nullptr, nullptr}, "",
     "Maximale Ausnutzung +1\\.06 +> +1 +→ +Nachweis nicht erfüllt!", {"Querkraft +> 0\\.9\\*Vz,pl,d"}},
};

void PrintTo(const Overload_Case& c, std::ostream* os) { *os << c.name; }

class Overload_Verdict_Run : public Beamjoint_Program_Run, public testing::WithParamInterface<Overload_Case> {};

TEST_P(Overload_Verdict_Run, ThePrintedListClosesWithTheFailedVerdict) {
  const Overload_Case& c = GetParam();
  Prepare(std::string("overload_verdict_") + c.name, c.input);
  if (c.loads.from != nullptr) {
    std::string input = File("0016_05.INP");
    const size_t at = input.find(c.loads.from);
    ASSERT_NE(at, std::string::npos) << c.input;
    Write_File(folder_ + "/0016_05.INP", input.replace(at, std::string(c.loads.from).size(), c.loads.to));
  }
  const Run_Result run = Run(std::string(c.first) + "6\n8\nspeichern = ja\nok\n");
  ASSERT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  Expect_Failed_Verdict_Closes(Pdf_Layout_Text(folder_ + "/0016_05.pdf"), c.verdict, c.name, c.before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Overload_Verdict_Run, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Overload_Case>& info) { return std::string(info.param.name); });

}  // namespace
