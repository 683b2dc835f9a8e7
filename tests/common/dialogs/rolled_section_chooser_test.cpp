// The rolled-section chooser "RINGBUCH-PROFILE", driven through the event stream.
//
// The size lists and the angle buttons carry no text, so the scripts name them by handle. The
// handles of one sheet follow each other; a first, cancelled opening tells how far each element
// stands from the handle the sheet takes, and a probe sheet tells that handle before each run.
#include "common/dialogs/rolled_section_chooser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <string>

#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/common/dialogs/dialog_script.h"

namespace {

// The handle the next sheet will take.
int Next_Handle() {
  const int probe = Define_Prop_Sheet_(0, 0, 10, 10, 0, 0, "", 0, 0);
  Undefine_Prop_Sheet_();
  return probe + 1;
}

// Elements without text, by their first list entry ("100", "80", "90x9" ...) or, for the
// angle buttons, by their family code ("Wert 9"), as offsets from the sheet's handle.
const std::map<std::string, int>& Offsets() {
  static const std::map<std::string, int> offsets = [] {
    std::map<std::string, int> found;
    char name[kChosenProfileNameSize] = "";
    int family = 7, index = 10;
    const int base = Next_Handle();
    const std::string screen =
        Run_Dialog("abbruch\n", [&] { Choose_Rolled_Profile(name, &family, &index, 0); });
    const std::regex list(R"(\[(\d+)\] Liste += [^{]*\{0: ([^,}]+))");
    const std::regex angle(R"(\[(\d+)\] Wahl +=.*Wert (9|10)\b)");
    for (std::sregex_iterator it(screen.begin(), screen.end(), list), end; it != end; ++it)
      found.emplace((*it)[2].str(), std::stoi((*it)[1].str()) - base);
    for (std::sregex_iterator it(screen.begin(), screen.end(), angle), end; it != end; ++it)
      found.emplace("Wert " + (*it)[2].str(), std::stoi((*it)[1].str()) - base);
    return found;
  }();
  return offsets;
}

// "set <handle of the element> <value>" for a sheet that takes the handle `base`.
std::string Set(int base, const std::string& element, const std::string& value) {
  const auto it = Offsets().find(element);
  EXPECT_NE(it, Offsets().end()) << element;
  const int offset = it != Offsets().end() ? it->second : 0;
  return "set " + std::to_string(base + offset) + " " + value + "\n";
}

struct Chooser_Run {
  int result;
  int family;
  int index;
  std::string name;
  std::string screen;
};

// Runs the chooser on (family, index) with the lines script(base), base being the handle its
// sheet will take.
template <typename Script>
Chooser_Run Choose(int family, int index, int angles_only, Script script) {
  Offsets();
  Chooser_Run run{-1, family, index, "XYZ", ""};
  char name[kChosenProfileNameSize] = "XYZ";
  const std::string lines = script(Next_Handle());
  run.screen = Run_Dialog(lines, [&] {
    run.result = Choose_Rolled_Profile(name, &run.family, &run.index, angles_only);
  });
  run.name = name;
  return run;
}

TEST(Choose_Rolled_Profile, OffersTheCallersSectionAndChangesTheFamily) {
  const Chooser_Run run = Choose(7, 10, 0, [](int) { return std::string("HEM =\nok\n"); });
  EXPECT_NE(run.screen.find("=== RINGBUCH-PROFILE ==="), std::string::npos);
  EXPECT_NE(Screen_Line(run.screen, "Wahl    HEB").find("(x)"), std::string::npos) << run.screen;
  // the HE list shows 300 and is the only active list
  const std::string he = Screen_Line(run.screen, "{0: 100,");
  EXPECT_NE(he.find("= 300"), std::string::npos) << he;
  EXPECT_FALSE(Is_Inactive(he));
  for (const char* other : {"{0: 80,", "{0: 140,", "{0: 180,", "{0: 400,", "{0: 90x9", "{0: 150x75x9"}) {
    const std::string line = Screen_Line(run.screen, other);
    EXPECT_TRUE(Is_Inactive(line)) << other << ": " << line;
    EXPECT_NE(line.find("(keine Wahl)"), std::string::npos) << line;
  }
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wert 9")));  // no angles offered
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 8);
  EXPECT_EQ(run.index, 10);
  EXPECT_EQ(run.name, "HE300M");
}

TEST(Choose_Rolled_Profile, AnglesOnlyOffersTheTwoAngleFamilies) {
  const Chooser_Run run = Choose(9, 1, 1, [](int base) {
    return Set(base, "Wert 9", "10") + Set(base, "150x75x9", "180x90x12") + "ok\n";
  });
  EXPECT_NE(Screen_Line(run.screen, "{0: 90x9").find("= 100x10"), std::string::npos) << run.screen;
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wahl    HEA")));
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "Wahl    IPEv")));
  // choosing the unequal-leg picture activated its list
  EXPECT_FALSE(Is_Inactive(Screen_Line(run.screen, "{0: 150x75x9", true)));
  EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, "{0: 90x9", true)));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 10);
  EXPECT_EQ(run.index, 2);
  EXPECT_EQ(run.name, "L180x90x12");
}

TEST(Choose_Rolled_Profile, CancelKeepsTheCallersSection) {
  const Chooser_Run run = Choose(3, 10, 0, [](int base) {
    return std::string("IPEa =\n") + Set(base, "140", "500") + "abbruch\n";
  });
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.family, 3);
  EXPECT_EQ(run.index, 10);
  EXPECT_EQ(run.name, "XYZ");
}

TEST(Choose_Rolled_Profile, OkWithoutAFamilyKeepsEverything) {
  const Chooser_Run run = Choose(-1, -1, 0, [](int) { return std::string("ok\n"); });
  for (const char* family : {"HEA", "HEB", "IPE ", "IPEa"})
    EXPECT_NE(Screen_Line(run.screen, std::string("Wahl    ") + family).find("( )"),
              std::string::npos);
  for (const char* list : {"{0: 100,", "{0: 80,"}) EXPECT_TRUE(Is_Inactive(Screen_Line(run.screen, list)));
  EXPECT_EQ(run.result, 1);  // nothing chosen: the caller keeps its section
  EXPECT_EQ(run.family, -1);
  EXPECT_EQ(run.index, -1);
  EXPECT_EQ(run.name, "XYZ");
}

TEST(Choose_Rolled_Profile, OkAfterChangingTheFamilyAsksForASize) {
  const Chooser_Run run = Choose(7, 10, 0, [](int base) {
    return std::string("IPEa =\nok\n") + Set(base, "140", "300") + "ok\n";
  });
  EXPECT_NE(run.screen.find("Bitte eine Profilgr\xC3\xB6\xC3\x9F" "e w\xC3\xA4hlen."),
            std::string::npos)
      << run.screen;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.family, 2);
  EXPECT_EQ(run.index, 7);
  EXPECT_EQ(run.name, "IPEA300");
}

}  // namespace
