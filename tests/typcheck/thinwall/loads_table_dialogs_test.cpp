// The internal-forces table of proof type 15 and its reference system, driven through the
// event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/thinwall/loads_table_dialogs.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// Screen texts (UTF-8) of the principal axes eta and zeta.
const std::string kEta = "\xCE\xB7";
const std::string kZeta = "\xCE\xB6";

// The handle shown on the screen in the line of the `occurrence`-th (0 first) element whose
// line continues with `rest` ("Wahl    m,n"); -1 when there is none.
int Handle_Of(const std::string& screen, const std::string& rest, int occurrence) {
  const std::regex pattern("\\[(\\d+)\\] (.*)");
  int seen = 0;
  for (std::sregex_iterator it(screen.begin(), screen.end(), pattern), end; it != end; ++it)
    if ((*it)[2].str().rfind(rest, 0) == 0 && seen++ == occurrence) return std::stoi((*it)[1]);
  return -1;
}

class Loads_Table_Dialogs : public testing::Test {
 protected:
  void SetUp() override { loads = kDefault_Nachweis_Record_15.loads; }
  void TearDown() override { Exit_Prop_Sheets_(); }
  std::string Run(const std::string& script, const std::function<int()>& dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_15(&loads); }, expected_result);
  }
  std::string Reference(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Load_Reference_System_15(&loads); }, expected_result);
  }
  // Handles are numbered through the run, and the reference sheet's items share their labels
  // between its two sides, so they are set by handle: a probe run over `opening` shows the
  // handles, and an identical run after it has them `step` further on.
  struct Probe {
    std::string screen;
    int step;
  };
  Probe Probe_Run(const std::string& opening, bool through_loads) {
    const Load_Case_Table kept = loads;
    auto run = [&] {
      return through_loads ? Loads(opening + "abbruch\n", 0) : Reference(opening, 0);
    };
    const std::string first = run();
    const std::string second = run();
    loads = kept;
    const int a = Handle_Of(first, "", 0), b = Handle_Of(second, "", 0);
    return {second, b - a};
  }
  int Real_Handle(const Probe& probe, const std::string& rest, int occurrence) {
    const int handle = Handle_Of(probe.screen, rest, occurrence);
    EXPECT_GT(handle, 0) << rest << "\n" << probe.screen;
    return handle + probe.step;
  }
  // The packed record's fields, read by value.
  int Count() const { return loads.count; }
  int Type(int i) const { return loads.type[i]; }
  Load_Case_Table loads;
};

TEST_F(Loads_Table_Dialogs, HeadsFollowTheAxesOfTheRecord) {
  struct Case {
    int axes_NM, axes_QT;
    std::string shear1, shear2, moment1, moment2;
  };
  const Case cases[] = {
      {0, 1, "Querkraft Qm", "Querkraft Qn", "Moment Mm", "Moment Mn"},  // the defaults
      {2, 2, "Querkraft Q" + kEta, "Querkraft Q" + kZeta, "Moment M" + kEta, "Moment M" + kZeta},
      {1, 2, "Querkraft Q" + kEta, "Querkraft Q" + kZeta, "Moment Mm", "Moment Mn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment1);
    loads.axes_NM = c.axes_NM;
    loads.axes_QT = c.axes_QT;
    const std::string screen = Loads("abbruch\n", 0);
    for (const std::string& head : {std::string("Normalkraft"), c.shear1, c.shear2, std::string("Torsionsm."),
                                    c.moment1, c.moment2, std::string("W\xC3\xB6lbbimom."), std::string("Typ")})
      EXPECT_TRUE(Has(screen, "  " + head + "\n")) << head << "\n" << screen;
    EXPECT_TRUE(Has(screen, "Alle Schnittgr\xC3\xB6\xC3\x9F" "en sind als Bemessungswerte einzugeben!"));
    EXPECT_TRUE(Has(screen, "Hilfe: LOADS_015"));
    Exit_Prop_Sheets_();
  }
}

TEST_F(Loads_Table_Dialogs, OkStoresRowsTypesUnitsAndGammaM) {
  loads.count = 1;
  loads.N[0] = 5.0f;
  loads.type[0] = 1;
  const std::string screen = Loads(
      "Lastf\xC3\xA4lle[1,1] = -250\n"
      "Lastf\xC3\xA4lle[2,1] = 120.5\nLastf\xC3\xA4lle[2,2] = 10\nLastf\xC3\xA4lle[2,3] = -20\n"
      "Lastf\xC3\xA4lle[2,4] = 1.25\nLastf\xC3\xA4lle[2,5] = 900\nLastf\xC3\xA4lle[2,6] = -300\n"
      "Lastf\xC3\xA4lle[2,7] = 0.5\nLastf\xC3\xA4lle[2,8] = 25.7\n"
      "Lastf\xC3\xA4lle[3,8] = -3.9\n"
      "Dimension = MN,cm\n\xCE\xB3_M = 1.1\nok\n",
      1);
  EXPECT_TRUE(Has(screen, "Lastf\xC3\xA4lle = 1 Zeilen")) << screen;  // the record's row shown
  ASSERT_EQ(Count(), 3);
  EXPECT_FLOAT_EQ(loads.N[0], -250.0f);
  EXPECT_EQ(Type(0), 1);
  EXPECT_FLOAT_EQ(loads.N[1], 120.5f);
  EXPECT_FLOAT_EQ(loads.Q1[1], 10.0f);
  EXPECT_FLOAT_EQ(loads.Q2[1], -20.0f);
  EXPECT_FLOAT_EQ(loads.T[1], 1.25f);
  EXPECT_FLOAT_EQ(loads.M1[1], 900.0f);
  EXPECT_FLOAT_EQ(loads.M2[1], -300.0f);
  EXPECT_FLOAT_EQ(loads.Mw[1], 0.5f);
  EXPECT_EQ(Type(1), 25);   // cut to a whole number
  EXPECT_EQ(Type(2), -3);   // not refused here
  EXPECT_FLOAT_EQ(loads.N[2], 0.0f);  // a new row starts at 0
  EXPECT_EQ(loads.unit_system, 3);
  EXPECT_FLOAT_EQ(loads.gamma_M, 1.1f);
}

TEST_F(Loads_Table_Dialogs, BreakStoresNothingAndAnEmptiedTableStoresCountZero) {
  loads.count = 2;
  loads.N[0] = 7.0f;
  loads.N[1] = 8.0f;
  loads.gamma_M = 1.0f;
  const Load_Case_Table before = loads;
  Loads("Lastf\xC3\xA4lle[1,1] = 99\nLastf\xC3\xA4lle[2] = l\xC3\xB6schen\nDimension = 4\n\xCE\xB3_M = 1.5\nabbruch\n", 0);
  EXPECT_EQ(memcmp(&before, &loads, sizeof loads), 0);

  Loads("Lastf\xC3\xA4lle[2] = l\xC3\xB6schen\nLastf\xC3\xA4lle[1] = l\xC3\xB6schen\n"
        "Dimension = 1\n\xCE\xB3_M = 1.1\nok\n",
        1);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(loads.unit_system, 1);
  EXPECT_FLOAT_EQ(loads.gamma_M, 1.1f);
}

TEST_F(Loads_Table_Dialogs, ReferenceSystemStoresOnlyOnOk) {
  // the defaults: axes of N, M 0 choose neither alternative
  Probe probe = Probe_Run("abbruch\n", false);
  EXPECT_TRUE(Has(probe.screen, "=== Grundbezugssystem ==="));
  EXPECT_TRUE(Has(probe.screen, "Wahl    m,n = ( )  Wert 1")) << probe.screen;
  EXPECT_TRUE(Has(probe.screen, "Wahl    " + kEta + "," + kZeta + " = ( )  Wert 2"));
  EXPECT_EQ(Handle_Of(probe.screen, "Wahl    m,n = (x)", 0), Handle_Of(probe.screen, "Wahl    m,n", 1));
  EXPECT_TRUE(Has(probe.screen, "{0: Schwerpunkt, 1: Schubmittelpunkt}"));
  EXPECT_TRUE(Has(probe.screen, "Hilfe: LOADS_015"));

  const std::string principal = "Wahl    " + kEta;
  const std::string set_all = "set " + std::to_string(Real_Handle(probe, principal, 0)) + " 2\n" +
                              "set " + std::to_string(Real_Handle(probe, "Liste", 0)) + " 1\n" +
                              "set " + std::to_string(Real_Handle(probe, principal, 1)) + " 2\n" +
                              "set " + std::to_string(Real_Handle(probe, "Liste", 1)) + " 1\n";
  const Load_Case_Table before = loads;
  Reference(set_all + "abbruch\n", 0);
  EXPECT_EQ(memcmp(&before, &loads, sizeof loads), 0);

  probe = Probe_Run("abbruch\n", false);
  Reference("set " + std::to_string(Real_Handle(probe, principal, 0)) + " 2\n" +
                "set " + std::to_string(Real_Handle(probe, "Liste", 0)) + " 1\n" +
                "set " + std::to_string(Real_Handle(probe, "Wahl    m,n", 1)) + " 1\n" +
                "set " + std::to_string(Real_Handle(probe, "Liste", 1)) + " 1\nok\n",
            1);
  EXPECT_EQ(loads.axes_NM, 2);
  EXPECT_EQ(loads.point_NM, 1);
  EXPECT_EQ(loads.axes_QT, 1);
  EXPECT_EQ(loads.point_QT, 1);
}

TEST_F(Loads_Table_Dialogs, ReferenceSystemFromTheTableRedrawsTheHeadsAndKeepsWhatWasTyped) {
  // OK in the reference system: new heads at once; breaking off the table keeps the new axes
  Probe probe = Probe_Run("Lastf\xC3\xA4lle[1,1] = 42\npress 25\nabbruch\n", true);
  std::string screen = Loads("Lastf\xC3\xA4lle[1,1] = 42\npress 25\nset " +
                                 std::to_string(Real_Handle(probe, "Wahl    " + kEta, 0)) + " 2\nok\n" +
                                 "Lastf\xC3\xA4lle[1,2] = 3\nok\n",
                             1);
  const size_t after = screen.rfind("=== Schnittgr\xC3\xB6\xC3\x9F" "en ===");
  ASSERT_NE(after, std::string::npos);
  EXPECT_TRUE(Has(screen.substr(after), "  Moment M" + kEta + "\n")) << screen.substr(after);
  EXPECT_EQ(loads.axes_NM, 2);
  ASSERT_EQ(Count(), 1);
  EXPECT_FLOAT_EQ(loads.N[0], 42.0f);  // typed before the reference system, kept
  EXPECT_FLOAT_EQ(loads.Q1[0], 3.0f);

  loads = kDefault_Nachweis_Record_15.loads;
  probe = Probe_Run("press 25\nabbruch\n", true);
  Loads("press 25\nset " + std::to_string(Real_Handle(probe, "Wahl    " + kEta, 1)) + " 2\nok\nabbruch\n", 0);
  EXPECT_EQ(loads.axes_QT, 2);  // stored by the reference system's own OK
  EXPECT_EQ(Count(), 0);

  // breaking off the reference system keeps the axes, and the heads
  loads = kDefault_Nachweis_Record_15.loads;
  probe = Probe_Run("press 25\nabbruch\n", true);
  screen = Loads("press 25\nset " + std::to_string(Real_Handle(probe, "Wahl    " + kEta, 0)) +
                     " 2\nabbruch\nabbruch\n",
                 0);
  EXPECT_EQ(loads.axes_NM, 0);
  EXPECT_TRUE(Has(screen.substr(screen.rfind("=== Schnittgr")), "  Moment Mm\n"));
}

}  // namespace
