// The rolled-section chooser "RINGBUCH-PROFILE", driven through the event stream. The size
// lists and the angle buttons are named by their comments ("Größe IPE", "Winkel ...").
#include "common/dialogs/rolled_section_chooser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/common/dialogs/dialog_script.h"

namespace {

// What one run leaves behind. Family and index go in as the caller's section and come out as the
// chooser left them.
struct Chooser_Run {
  int result;
  int family;
  int index;
  std::string name;
  std::string screen;
};

// Runs the chooser on (family, index) with the event lines.
Chooser_Run Choose(int family, int index, int angles_only, const std::string& lines) {
  Chooser_Run run{-1, family, index, "XYZ", ""};
  // Seeded with a text that is no section name, so a test can tell an untouched buffer from a
  // written one. It is copied into the result only after the dialog has returned.
  char name[kChosenProfileNameSize] = "XYZ";
  run.screen = Run_Dialog(lines, [&] {
    run.result = Choose_Rolled_Profile(name, &run.family, &run.index, angles_only);
  });
  run.name = name;
  return run;
}

// HEB (7) and HEM (8) share one size list, so changing between them keeps the chosen size: index
// 10 is 300 in both, and OK gives "HE300M" without a size event.
TEST(Choose_Rolled_Profile, OffersTheCallersSectionAndChangesTheFamily) {
  const Chooser_Run run = Choose(7, 10, 0, "HEM =\nok\n");
  EXPECT_NE(run.screen.find("=== RINGBUCH-PROFILE ==="), std::string::npos);
  EXPECT_NE(Screen_Line(run.screen, "Wahl    HEB").find("(x)"), std::string::npos) << run.screen;
  // the HE list shows 300 and is the only active list
  const std::string he = Screen_Line(run.screen, "{0: 100,");
  EXPECT_NE(he.find("= 300"), std::string::npos) << he;
  EXPECT_FALSE(Is_Inactive(he));
  // A list is recognised by the start of its printed entries, beginning with entry 0. The lists of
  // the other families must be greyed and without a selection.
  for (const char* other : {"{0: 80,", "{0: 140,", "{0: 180,", "{0: 400,", "{0: 90x9", "{0: 150x75x9"}) {
    const std::string line = Screen_Line(run.screen, other);
    EXPECT_TRUE(Is_Inactive(line)) << other << ": " << line;
    EXPECT_NE(line.find("(keine Wahl)"), std::string::npos) << line;
  }
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Winkel gleichschenklig")));  // no angles offered
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 8);
  EXPECT_EQ(run.index, 10);
  EXPECT_EQ(run.name, "HE300M");
}

// Starts on family 9, index 1, which is 100x10. The events move to family 10 and then pick
// 180x90x12, index 2 in a list whose entry 0 is 150x75x9. The family comes first because choosing
// it activates that list.
TEST(Choose_Rolled_Profile, AnglesOnlyOffersTheTwoAngleFamilies) {
  const Chooser_Run run =
      Choose(9, 1, 1, "Winkel ungleichschenklig = 10\nGr\xC3\xB6\xC3\x9F" "e Winkel ungleichschenklig = 180x90x12\nok\n");
  EXPECT_NE(Screen_Line(run.screen, "{0: 90x9").find("= 100x10"), std::string::npos) << run.screen;
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wahl    HEA")));
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wahl    IPEv")));
  // choosing the unequal-leg picture activated its list
  EXPECT_FALSE(Is_Inactive(Screen_Line(run.screen, "{0: 150x75x9", true)));
  // With last set, the search sees the state after the events: the equal-leg list that was in use
  // at the start is now inactive.
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "{0: 90x9", true)));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 10);
  EXPECT_EQ(run.index, 2);
  EXPECT_EQ(run.name, "L180x90x12");
}

// Family and size are both changed before the cancel, so the test fails if the chooser writes to
// the caller's variables before OK.
TEST(Choose_Rolled_Profile, CancelKeepsTheCallersSection) {
  const Chooser_Run run = Choose(3, 10, 0, "IPEa =\nGr\xC3\xB6\xC3\x9F" "e IPEa = 500\nabbruch\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.family, 3);
  EXPECT_EQ(run.index, 10);
  EXPECT_EQ(run.name, "XYZ");
}

TEST(Choose_Rolled_Profile, OkWithoutAFamilyKeepsEverything) {
  const Chooser_Run run = Choose(-1, -1, 0, "ok\n");
  // The blank after "IPE" keeps that needle from matching the IPEa line.
  for (const char* family : {"HEA", "HEB", "IPE ", "IPEa"})
    EXPECT_NE(Screen_Line(run.screen, std::string("Wahl    ") + family).find("( )"),
              std::string::npos);
  for (const char* list : {"{0: 100,", "{0: 80,"}) EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, list)));
  EXPECT_EQ(run.result, 1);  // nothing chosen: the caller keeps its section
  EXPECT_EQ(run.family, -1);
  EXPECT_EQ(run.index, -1);
  EXPECT_EQ(run.name, "XYZ");
}

// Unlike HEB to HEM, the change from HEB to IPEa leads to another list, and the old index 10 is
// not carried over. The first OK brings the request for a size and leaves the dialog open; after
// 300 is picked, index 7, the second OK returns 0.
TEST(Choose_Rolled_Profile, OkAfterChangingTheFamilyAsksForASize) {
  const Chooser_Run run = Choose(7, 10, 0, "IPEa =\nok\nGr\xC3\xB6\xC3\x9F" "e IPEa = 300\nok\n");
  EXPECT_NE(run.screen.find("Bitte eine Profilgr\xC3\xB6\xC3\x9F" "e w\xC3\xA4hlen."),
            std::string::npos)
      << run.screen;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 2);
  EXPECT_EQ(run.index, 7);
  EXPECT_EQ(run.name, "IPEA300");
}

}  // namespace
