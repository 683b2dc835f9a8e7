// The dialogs of the welded sections given by their plates and of the solid bars, driven
// through the event stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/thinwall/section_dialogs.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

constexpr float kUntouched = -7.0f;  // a slot value no dialog writes
constexpr int kUntouchedOption = 42;

// One dialog of the family: its labels on the screen (UTF-8, top to bottom) and the slot each
// fills.
struct Family_Case {
  const char* what;
  Section_Dialog_Function dialog;
  const char* title;
  const char* help;
  int tapered_event;
  int count;
  const char* labels[8];
  int slots[8];
};

const Family_Case kFamily[] = {
    {"doubly symmetric", Edit_Doubly_Symmetric_Section, "STAHLBAU-SONDERPROFIL", "#Q_STAHL_07", 17, 5,
     {"h", "b", "s", "t", "b\xC3\xBC"}, {3, 2, 1, 0, 4}},
    {"special 9", Edit_Special_Section_9, "STAHLBAU-SONDERPROFIL", "#Q_STAHL_08", 23, 8,
     {"h", "b", "bu", "s", "to", "tu", "bo\xC3\xBC", "bu\xC3\xBC"}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"special 10", Edit_Special_Section_10, "STAHLBAU-SONDERPROFIL", "#Q_STAHL_09", 21, 7,
     {"h", "b", "s", "to", "tu", "bo\xC3\xBC", "tu\xC3\xBC"}, {0, 1, 2, 3, 4, 5, 6}},
    {"special 13", Edit_Special_Section_13, "STAHLBAU-SONDERPROFIL", "#Q_STAHL_13", 19, 6,
     {"h", "bo", "bu", "to", "tu", "s"}, {0, 1, 2, 5, 4, 6}},
    {"flat bar", Edit_Flat_Section, "FLACHSTAHLQUERSCHNITT", "#Q_STAHL_11", 11, 2, {"h", "b"}, {0, 1}},
};

class Welded_Section_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 10; ++i) {
      options[i] = kUntouchedOption;
      start[i] = kUntouched;
      end[i] = kUntouched;
    }
    snprintf(name, sizeof name, "IPE300");
  }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Run(Section_Dialog_Function dialog, const std::string& script, int expected) {
    Use_Event_Script(script);
    testing::internal::CaptureStdout();
    const int result = dialog(7, name, options, start, end);
    std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, expected) << screen;
    return screen;
  }

  char name[17];
  int options[10];
  float start[10], end[10];
};

TEST_F(Welded_Section_Dialogs, OkStoresEveryDimensionInItsSlotAndNothingElse) {
  for (const Family_Case& c : kFamily) {
    SCOPED_TRACE(c.what);
    SetUp();
    // start values 10 + i, tapered, end values 20 + i
    std::string script;
    for (int i = 0; i < c.count; ++i) script += std::string(c.labels[i]) + " = " + std::to_string(10 + i) + "\n";
    script += "gevoutet = ja\n";
    for (int i = 0; i < c.count; ++i)
      script += std::string(c.labels[i]) + " Stabende = " + std::to_string(20 + i) + "\n";
    script += "ok\n";
    const std::string screen = Run(c.dialog, script, 1);
    EXPECT_TRUE(Has(screen, std::string("=== ") + c.title + " ===")) << screen;
    EXPECT_TRUE(Has(screen, std::string("Hilfe: ") + c.help)) << screen;
    EXPECT_FALSE(Has(screen, "Kein Feld")) << screen;
    EXPECT_FALSE(Has(screen, "Mehrdeutig")) << screen;

    bool written[10] = {};
    for (int i = 0; i < c.count; ++i) {
      EXPECT_FLOAT_EQ(start[c.slots[i]], 10.0f + i) << c.labels[i];
      EXPECT_FLOAT_EQ(end[c.slots[i]], 20.0f + i) << c.labels[i];
      written[c.slots[i]] = true;
    }
    for (int k = 0; k < 10; ++k) {
      if (written[k]) continue;
      EXPECT_FLOAT_EQ(start[k], kUntouched) << "slot " << k;
      EXPECT_FLOAT_EQ(end[k], kUntouched) << "slot " << k;
    }
    EXPECT_EQ(options[0], 1);
    EXPECT_EQ(options[3], 1);
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(options[k], kUntouchedOption) << "option " << k;
    EXPECT_STREQ(name, "IPE300");  // a welded section keeps the former name
  }
}

TEST_F(Welded_Section_Dialogs, BreakStoresNothing) {
  for (const Family_Case& c : kFamily) {
    SCOPED_TRACE(c.what);
    SetUp();
    Run(c.dialog, std::string("h = 55\ngevoutet = ja\nh Stabende = 66\nabbruch\n"), 0);
    for (int k = 0; k < 10; ++k) {
      EXPECT_FLOAT_EQ(start[k], kUntouched);
      EXPECT_FLOAT_EQ(end[k], kUntouched);
      EXPECT_EQ(options[k], kUntouchedOption);
    }
  }
}

TEST_F(Welded_Section_Dialogs, EndColumnAndCopyButtonsFollowTheTaperedFlag) {
  // Not tapered: the end column and the copy buttons are not editable.
  options[3] = 0;
  std::string screen = Run(Edit_Special_Section_10, "h Stabende = 5\n4\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: h Stabende")) << screen;
  EXPECT_TRUE(Has(screen, "Knopf 4 ist inaktiv")) << screen;
  EXPECT_FLOAT_EQ(end[0], kUntouched);  // the end column is stored as it stood
  EXPECT_EQ(options[3], 0);

  // Stored as tapered: the end column opens editable; clearing the flag makes it inactive
  // again, and OK stores the flag 0 but keeps the end values.
  options[3] = 1;
  start[0] = 40.0f;
  end[0] = 60.0f;
  screen = Run(Edit_Special_Section_10, "h Stabende = 61\ngevoutet = nein\nh Stabende = 62\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: h Stabende")) << screen;
  EXPECT_EQ(options[3], 0);
  EXPECT_FLOAT_EQ(start[0], 40.0f);
  EXPECT_FLOAT_EQ(end[0], 61.0f);
}

TEST_F(Welded_Section_Dialogs, CopyButtonsActOnAllDimensions) {
  options[3] = 1;
  const int slots[5] = {3, 2, 1, 0, 4};  // h, b, s, t, bü of the doubly symmetric section
  for (int i = 0; i < 5; ++i) {
    start[slots[i]] = 10.0f + i;
    end[slots[i]] = 30.0f + i;
  }
  // Exchanging twice gives back the former values.
  Run(Edit_Doubly_Symmetric_Section, "4\n4\nok\n", 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(start[slots[i]], 10.0f + i);
    EXPECT_FLOAT_EQ(end[slots[i]], 30.0f + i);
  }
  // Exchange once.
  Run(Edit_Doubly_Symmetric_Section, "4\nok\n", 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(start[slots[i]], 30.0f + i);
    EXPECT_FLOAT_EQ(end[slots[i]], 10.0f + i);
  }
  // End values into the start column: equal start and end.
  Run(Edit_Doubly_Symmetric_Section, "5\nok\n", 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(start[slots[i]], 10.0f + i);
    EXPECT_FLOAT_EQ(end[slots[i]], 10.0f + i);
  }
  // A changed start value into the end column; the screen shows the copied value.
  const std::string screen = Run(Edit_Doubly_Symmetric_Section, "h = 77\n6\nok\n", 1);
  EXPECT_TRUE(Has(screen, "h Stabende = 77.00 cm")) << screen;
  EXPECT_FLOAT_EQ(end[3], 77.0f);
  EXPECT_FLOAT_EQ(end[2], 11.0f);
}

TEST_F(Welded_Section_Dialogs, Section13LeavesSlotThreeAlone) {
  start[3] = 3.5f;
  end[3] = 4.5f;
  Run(Edit_Special_Section_13, "h = 60\nbo = 30\nbu = 20\nto = 2\ntu = 1.5\ns = 1\nok\n", 1);
  EXPECT_FLOAT_EQ(start[3], 3.5f);
  EXPECT_FLOAT_EQ(end[3], 4.5f);
  EXPECT_FLOAT_EQ(start[5], 2.0f);  // to
  EXPECT_FLOAT_EQ(start[4], 1.5f);  // tu
  EXPECT_FLOAT_EQ(start[6], 1.0f);  // s
}

TEST_F(Welded_Section_Dialogs, RundstahlTakesADiameterWithinItsRange) {
  options[3] = 1;
  std::string screen = Run(Edit_Rundstahl_Section, "d = 150\nd = 0.5\nd = 2.5\nok\n", 1);
  EXPECT_TRUE(Has(screen, "=== RUNDSTAHL ===")) << screen;
  EXPECT_TRUE(Has(screen, "Hilfe: #Q_STAHL_12")) << screen;
  EXPECT_TRUE(Has(screen, "Wert au\xC3\x9F" "erhalb von 1 bis 100: 150")) << screen;
  EXPECT_TRUE(Has(screen, "Wert au\xC3\x9F" "erhalb von 1 bis 100: 0.5")) << screen;
  EXPECT_FLOAT_EQ(start[0], 2.5f);
  EXPECT_EQ(options[0], 1);
  EXPECT_EQ(options[3], 0);  // a round bar is never tapered
  for (int k = 1; k < 10; ++k) EXPECT_FLOAT_EQ(start[k], kUntouched);
  for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(end[k], kUntouched);

  // Break keeps everything.
  screen = Run(Edit_Rundstahl_Section, "d = 9\nabbruch\n", 0);
  EXPECT_FLOAT_EQ(start[0], 2.5f);
}

}  // namespace
