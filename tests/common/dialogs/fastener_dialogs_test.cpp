// The bolt sheets "Verbindungsmittel" and "VERBINDUNGSMITTEL", driven through the event stream.
//
// This file compiles to code page 850, the screen text is UTF-8: non-ASCII screen and script
// text is written as UTF-8 escapes.
#include "common/dialogs/fastener_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/steel/bolt_part.h"
#include "tests/common/dialogs/dialog_script.h"

namespace {

const std::string kPreload = "planm\xC3\xA4\xC3\x9F" "ige Vorspannung";  // planmäßige
const std::string kSlip = "gleitfeste Reibung";
// The glyph 0xA3 shows as Δ; the stream folds the two blanks of the label into one.
const std::string kClearance = "Nennlochspiel \xCE\x94" "d";
// The label as the screen prints it, with both blanks, for Screen_Line; scripts use kClearance.
// The literal is split before the d because d is a hex digit and would otherwise be read as part
// of the escape \x94.
const std::string kClearanceShown = "Nennlochspiel  \xCE\x94" "d";

// Sets the four input fields on a zeroed part and lets Derive_Bolt_Part fill in the rest, so a
// test starts from a consistent part. The check is EXPECT and not ASSERT because a function that
// returns a value cannot use the returning ASSERT macros.
Bolt_Part Part_Of(int size, int bolt_class, int state, float clearance) {
  Bolt_Part part{};
  part.size = size;
  part.bolt_class = bolt_class;
  part.state = state;
  part.clearance = clearance;
  EXPECT_EQ(Derive_Bolt_Part(&part), 0);
  return part;
}

// One run of the sheet: the part it opens on, the events, and what screen and part must show. In
// the rows, classes 0, 1, 2, 3 are 4.6, 5.6, 8.8, 10.9; state 0 is stored as SL, 1 as SLV (preload
// only) and 2 as GV (both boxes). State -1 on a 10.9 part opens with both boxes checked and is
// stored as 2.
struct Bolts_Case {
  const char* what;
  int bolt_class, state;
  // Empty stands for the script that unchecks the preload box; it is built in the loop because it
  // contains kPreload, a std::string.
  const char* script;
  // the check boxes when the sheet opens: shown value and activity
  bool preload_on, slip_on, preload_active, slip_active;
  // after the last event
  bool preload_active_at_end, slip_active_at_end;
  // stored on OK
  int stored_class, stored_state;
  const char* class_name;
};

// A greyed box does not count on OK, even if it was checked before. Example: 8.8 with state 2
// opens with both boxes on; choosing 5.6 greys both, and OK stores class 1, state 0, "5.6SL".
// Unchecking preload greys only the slip box and also gives state 0.
TEST(Dialog_Bolts, BoxesFollowClassAndPreloadAndOkStoresTheBoltType) {
  const Bolts_Case cases[] = {
      {"state -1, 10.9", 3, -1, "ok\n", true, true, true, true, true, true, 3, 2, "10.9GV"},
      {"5.6 after 8.8 with both boxes checked", 2, 2, "Werkstoff = 5.6\nok\n", true, true, true,
       true, false, false, 1, 0, "5.6SL"},
      {"preload unchecked", 2, 2, "", true, true, true, true, true, false, 2, 0, "8.8SL"},
      {"preload only", 2, 1, "ok\n", true, false, true, true, true, true, 2, 1, "8.8SLV"},
      {"4.6 opens greyed", 0, 0, "ok\n", false, false, false, false, false, false, 0, 0, "4.6SL"},
  };
  for (const Bolts_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bolt_Part part = Part_Of(2, c.bolt_class, c.state, 2.0f);
    std::string script = c.script;
    if (script.empty()) script = kPreload + " = nein\nok\n";
    int result = -1;
    const std::string screen = Run_Dialog(script, [&] { result = Dialog_Bolts(&part); });
    EXPECT_NE(screen.find("=== Verbindungsmittel ==="), std::string::npos);
    // The first line with the label shows the box as the sheet opened; the searches with last set,
    // further down, show it after the final event.
    const std::string preload = Screen_Line(screen, kPreload);
    const std::string slip = Screen_Line(screen, kSlip);
    EXPECT_NE(preload.find(c.preload_on ? "= ja" : "= nein"), std::string::npos) << screen;
    EXPECT_NE(slip.find(c.slip_on ? "= ja" : "= nein"), std::string::npos) << screen;
    // Screen_Line gives an empty string for a label it cannot find, which Is_Inactive reads as
    // active. The value checks above fail in that case, so they belong before these.
    EXPECT_EQ(Is_Inactive(preload), !c.preload_active) << preload;
    EXPECT_EQ(Is_Inactive(slip), !c.slip_active) << slip;
    EXPECT_EQ(Is_Inactive(Screen_Line(screen, kPreload, true)), !c.preload_active_at_end);
    EXPECT_EQ(Is_Inactive(Screen_Line(screen, kSlip, true)), !c.slip_active_at_end);
    EXPECT_EQ(result, 0);
    // The unary plus makes a promoted copy, so the macro binds its reference to that value and not
    // to the struct member.
    EXPECT_EQ(+part.bolt_class, c.stored_class);
    EXPECT_EQ(+part.state, c.stored_state);
    EXPECT_STREQ(part.class_name, c.class_name);
  }
}

TEST(Dialog_Bolts, SizeAndClearanceAreStoredAndDerived) {
  Bolt_Part part = Part_Of(2, 3, 2, 2.0f);
  int result = -1;
  const std::string screen = Run_Dialog(
      "Schraubengr\xC3\xB6\xC3\x9F" "e = M30\n" + kClearance + " = 3\n" +  // above 2.01: refused
          kClearance + " = 0.3\nok\n",
      [&] { result = Dialog_Bolts(&part); });
  EXPECT_NE(Screen_Line(screen, kClearanceShown).find("= 2.0 mm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Wert au\xC3\x9F" "erhalb"), std::string::npos) << screen;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(+part.size, 6);
  EXPECT_FLOAT_EQ(+part.clearance, 0.3f);
  EXPECT_STREQ(part.name, "M30");
  // Class 3 with state 2 reads "10.9GV" at clearance 2.0 in the table above; the added P comes
  // from the 0.3. Neither this name nor F_v is entered by the script, so both depend on the
  // derivation running on the new input.
  EXPECT_STREQ(part.class_name, "10.9GVP");  // a fitted bolt
  EXPECT_FLOAT_EQ(+part.F_v, 350.0f);
}

// The script changes size, class, preload and clearance before it cancels, so an edit written
// straight into the caller's part would show up.
TEST(Dialog_Bolts, CancelLeavesThePartAsItWas) {
  Bolt_Part part = Part_Of(2, 2, 1, 2.0f);
  const Bolt_Part before = part;
  int result = -1;
  Run_Dialog("Schraubengr\xC3\xB6\xC3\x9F" "e = M36\nWerkstoff = 10.9\n" + kPreload + " = nein\n" +
                 kClearance + " = 1.0\nabbruch\n",
             [&] { result = Dialog_Bolts(&part); });
  EXPECT_EQ(result, 1);
  // Compares the whole struct, derived fields included; the copy therefore has to be taken after
  // Part_Of has run the derivation.
  EXPECT_EQ(memcmp(&part, &before, sizeof part), 0);
}

// The clearance starts at 2.0 in each row. It drops to 0 only where the part came in preloaded,
// that is class 2 or 3 with state 1 or 2.
struct Anchor_Case {
  int bolt_class, state;
  float clearance_after;
};

TEST(Dialog_NT04_Bolts, AnchorsAreNeverPreloaded) {
  const Anchor_Case cases[] = {
      {3, 2, 0.0f},  // a preloaded 10.9 part loses its clearance
      {2, 1, 0.0f},
      {2, 0, 2.0f},
      {1, 2, 2.0f},  // 5.6 is not preloaded, whatever the state said
      {2, -1, 2.0f},
  };
  for (const Anchor_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.bolt_class << " state " << c.state);
    Bolt_Part part = Part_Of(4, c.bolt_class, c.state, 2.0f);
    int result = -1;
    // The script holds nothing but OK, so the stored state -1 and the changed clearance come from
    // the dialog itself and not from an event.
    const std::string screen = Run_Dialog("ok\n", [&] { result = Dialog_NT04_Bolts(&part); });
    EXPECT_NE(screen.find("=== VERBINDUNGSMITTEL ==="), std::string::npos);
    // both yes/no boxes inactive, the clearance field open
    EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "Ja/Nein planm")));
    // The control kind printed ahead of the label is part of the needle, which ties the match to
    // the control's own line.
    EXPECT_TRUE(Is_Inactive(Screen_Line(screen, "Ja/Nein gleitfeste")));
    EXPECT_FALSE(Is_Inactive(Screen_Line(screen, "Zahl    Nennlochspiel")));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(+part.state, -1);
    EXPECT_FLOAT_EQ(+part.clearance, c.clearance_after);
    EXPECT_EQ(+part.bolt_class, c.bolt_class);
  }
}

// Both runs use the same part. The second one relies on the cancelled first run having left class
// 2, state 0 and clearance 2.0 in place.
TEST(Dialog_NT04_Bolts, ChoicesAreStoredAndCancelKeepsThePart) {
  Bolt_Part part = Part_Of(4, 2, 0, 2.0f);
  const Bolt_Part before = part;
  int result = -1;
  Run_Dialog("Werkstoff = 4.6\nSchraubengr\xC3\xB6\xC3\x9F" "e = M16\nabbruch\n",
             [&] { result = Dialog_NT04_Bolts(&part); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(memcmp(&part, &before, sizeof part), 0);

  // OK now stores M16 as size 1 and 4.6 as class 0. The result still holds 1 from the cancelled
  // run, so the 0 expected below can only come from this one.
  Run_Dialog("Werkstoff = 4.6\nSchraubengr\xC3\xB6\xC3\x9F" "e = M16\nNennlochspiel = 1.0\nok\n",
             [&] { result = Dialog_NT04_Bolts(&part); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(+part.size, 1);
  EXPECT_EQ(+part.bolt_class, 0);
  EXPECT_FLOAT_EQ(+part.clearance, 1.0f);
  EXPECT_STREQ(part.class_name, "4.6");  // state -1: no type suffix
}

}  // namespace
