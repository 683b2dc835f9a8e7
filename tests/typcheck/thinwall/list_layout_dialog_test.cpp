// The list-layout dialog of proof type 15, driven through the event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// Each test replays a text script against Edit_List_Layout_15 through the fixture's Run, which
// captures stdout as the screen, checks the result code and returns the text for searching. What
// was stored is read back from the fixture's record with Layout. Result 2 goes with ok, 1 with the
// action button and 0 with abbruch. A test that runs the dialog again calls Exit_Prop_Sheets_ in
// between, and TearDown does so after the last run.
bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class List_Layout_Dialog : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_15;
    // The cell count is global and outlives a test; zero stands for an open section, so tests that
    // need closed cells set it themselves.
    thinwall::g_dwqb.number_of_cells = 0;
  }
  void TearDown() override { Exit_Prop_Sheets_(); }
  std::string Run(const std::string& script, int mode, int expected_result) {
    Use_Event_Script(script);
    testing::internal::CaptureStdout();
    const int result = Edit_List_Layout_15(&record, mode);
    std::string screen = testing::internal::GetCapturedStdout();
    // A wrong result does not end the test: the screen is printed with it and still returned.
    EXPECT_EQ(result, expected_result) << screen;
    return screen;
  }
  // The record is byte-packed: its fields are read by value.
  int Layout(int choice) const { return record.section.list_layout[choice]; }
  Nachweis_Record_15 record;
};

TEST_F(List_Layout_Dialog, TitleAndActionButtonFollowTheMode) {
  struct Case {
    int mode;
    const char* title;
    const char* button;
  };
  for (Case c : {Case{1, "=== LISTENGESTALTUNG ===", "darstellen"},
                 Case{2, "=== DRUCKLISTENGESTALTUNG ===", "drucken"}}) {
    SCOPED_TRACE(c.mode);
    const std::string screen = Run(std::string("press 2\n"), c.mode, 1);
    EXPECT_TRUE(Has(screen, c.title)) << screen;
    EXPECT_TRUE(Has(screen, c.button)) << screen;
    EXPECT_TRUE(Has(screen, "Hilfe: DRUCK_015")) << screen;
    Exit_Prop_Sheets_();
  }
}

TEST_F(List_Layout_Dialog, EveryChoiceIsNamedAndStoredInItsField) {
  // each label names its own button; set all 14 to yes, the record keeps them in the dialog's order
  const char* const kLabels[kList_Layout_Choices_15] = {
      "Querschnittsbeschreibung", "geometrische Kennwerte", "T(Qm)", "T(Qn)", "T(Mt)",
      "\xCF\x84(Qm)", "\xCF\x84(Qn)", "\xCF\x84(Mt)", "\xCF\x89s", "tabellarische Ergebnisse",
      "\xCF\x83x", "\xCF\x84", "\xCF\x83V", "U"};
  // With no closed cell T(Mt) is inactive, and its round would leave field 4 at 0.
  thinwall::g_dwqb.number_of_cells = 1;
  for (int i = 0; i < kList_Layout_Choices_15; ++i) {
    SCOPED_TRACE(i);
    record = kDefault_Nachweis_Record_15;
    const std::string screen = Run(std::string(kLabels[i]) + " = ja\nok\n", 1, 2);
    // All fields are compared, so a label wired to a neighbour's field shows up as two mismatches.
    for (int j = 0; j < kList_Layout_Choices_15; ++j)
      EXPECT_EQ(Layout(j), j == i ? 1 : 0) << j << "\n" << screen;
    Exit_Prop_Sheets_();
  }
}

TEST_F(List_Layout_Dialog, OkStoresActionStoresAndBreakStoresNothing) {
  struct Case {
    const char* closing;
    int result;
    bool stored;
  };
  for (Case c : {Case{"ok\n", 2, true}, Case{"press 2\n", 1, true}, Case{"abbruch\n", 0, false}}) {
    SCOPED_TRACE(c.closing);
    record = kDefault_Nachweis_Record_15;
    // Starts at 1 against the script's nein, while U goes from 0 to ja, so both directions tell
    // stored from untouched.
    record.section.list_layout[kLayoutTable_15] = 1;
    Run(std::string("tabellarische Ergebnisse = nein\nU = ja\n") + c.closing, 2, c.result);
    EXPECT_EQ(Layout(kLayoutTable_15), c.stored ? 0 : 1);
    EXPECT_EQ(Layout(kLayoutUtilisation_15), c.stored ? 1 : 0);
    Exit_Prop_Sheets_();
  }
}

TEST_F(List_Layout_Dialog, CirculatingFlowOnlyForSectionsWithClosedCells) {
  // open section: the choice is shown inactive and keeps the record's value
  record.section.list_layout[kLayoutFlowMt_15] = 1;
  std::string screen = Run("T(Mt) = nein\nok\n", 1, 2);
  EXPECT_TRUE(Has(screen, "inaktiv")) << screen;
  EXPECT_EQ(Layout(kLayoutFlowMt_15), 1);
  Exit_Prop_Sheets_();

  // The record still holds 1 here, so a 0 afterwards shows that the same script now reaches the
  // field.
  thinwall::g_dwqb.number_of_cells = 2;
  screen = Run("T(Mt) = nein\nok\n", 1, 2);
  EXPECT_EQ(Layout(kLayoutFlowMt_15), 0) << screen;
}

}  // namespace
