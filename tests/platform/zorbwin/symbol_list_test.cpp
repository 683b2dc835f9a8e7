// Symbol lists in a property sheet: places with masks, chosen through the event stream, shown
// on the screen text and in the snapshots.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// 16 x 16 masks, 2 bytes a row: a frame, a bar across the middle, a cross.
struct Masks {
  unsigned char frame[32], bar[32], cross[32];
  Masks() {
    for (int r = 0; r < 16; ++r) {
      bool edge = r == 0 || r == 15;
      frame[2 * r] = edge ? 0xFF : 0x80;
      frame[2 * r + 1] = edge ? 0xFF : 0x01;
      bar[2 * r] = bar[2 * r + 1] = (r == 7 || r == 8) ? 0xFF : 0x00;
      unsigned v = (0x8000u >> r) | (0x0001u << r);
      cross[2 * r] = static_cast<unsigned char>(v >> 8);
      cross[2 * r + 1] = static_cast<unsigned char>(v & 0xFF);
    }
  }
};

// A section-kind sheet as a dialog builds it: a symbol list of four places (the last one left
// empty, as for a program that is not installed), OK, cancel and more.
class Symbol_List : public testing::Test {
 protected:
  Masks masks;
  int kind = 1;
  int list = 0;

  void SetUp() override {
    Define_Prop_Sheet_(100, 100, 460, 300, 1, 1, "MATERIAL UND QUERSCHNITT", 4, 1);
    Draw_Funny_Text_to_PS_(10, 60, "Querschnitt", 0, 2);
    list = Add_Symbollist_to_PS_(110, 40, 1, 7, 26, 26, 2, 26, 4, &kind);
    for (int place = 0; place < 3; ++place) {
      EXPECT_EQ(Fill_Symbollist_of_PS_(list, 5, 5, 16, 16, 2, _BLACK_CI, masks.frame), place + 1);
      EXPECT_EQ(Add_Colored_Mask_to_Symbollist_of_PS_(list, place, _YELLOW_CI, place == 1 ? masks.cross : masks.bar),
                list);
    }
    EXPECT_EQ(Fill_Symbollist_of_PS_(list, 5, 5, 16, 16, 2, _BLACK_CI, nullptr), 4);  // empty place
    Add_Single_Button_to_PS_(10, 160, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS_(100, 160, 1, 3, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS_(200, 160, 1, 4, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
    Activate_Prop_Sheet_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
  }
};

TEST_F(Symbol_List, PlacesAreChosenByLabelOrHandleAndReturnTheListsEvent) {
  Use_Event_Script("Querschnitt = 2\n"
                   "set " + std::to_string(list) + " 3\n"  // the empty place can be chosen too
                   "4\n"
                   "Querschnitt = 0\n"
                   "abbruch\n"
                   "ok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(Edit_Prop_Sheet_(), 4);
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  // Cancel and OK only end the edit: what the list shows stays in the bound variable, and the
  // dialog decides what to keep.
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Symbol  Querschnitt = 2   {Plätze 0..3}"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Symbol  Querschnitt = 3 (leer)"), std::string::npos) << screen;
}

TEST_F(Symbol_List, RefusesWhatIsNoPlaceAndAnInactiveList) {
  Use_Event_Script("Querschnitt = 4\n"
                   "Querschnitt = -1\n"
                   "Querschnitt = I-Profil\n"
                   "ok\n"
                   "Querschnitt = 2\n"
                   "ok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(kind, 1);
  Change_Activity_PS_(list, -1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(kind, 1);
  std::string screen = testing::internal::GetCapturedStdout();
  for (const char* refusal : {"Kein Platz der Symbolliste: 4", "Kein Platz der Symbolliste: -1",
                              "Kein Platz der Symbolliste: I-Profil", "Nicht aktiv: Querschnitt"})
    EXPECT_NE(screen.find(refusal), std::string::npos) << refusal << "\n" << screen;
  EXPECT_NE(screen.find("{Plätze 0..3}  (inaktiv)"), std::string::npos) << screen;
}

TEST_F(Symbol_List, KeepsToItsPlacesAndMasks) {
  EXPECT_EQ(Fill_Symbollist_of_PS_(list, 5, 5, 16, 16, 2, _BLACK_CI, masks.frame), 0);  // all 4 places used
  EXPECT_EQ(Add_Colored_Mask_to_Symbollist_of_PS_(list, 4, _RED_CI, masks.bar), 0);     // no such place
  EXPECT_EQ(Add_Colored_Mask_to_Symbollist_of_PS_(list, 3, _RED_CI, masks.bar), 0);     // empty place
  EXPECT_EQ(Fill_Symbollist_of_PS_(list + 100, 5, 5, 16, 16, 2, _BLACK_CI, masks.frame), 0);
  int other = Add_Float_to_PS_(10, 100, 4, "%4.0f", 1, 0, nullptr);
  EXPECT_EQ(Fill_Symbollist_of_PS_(other, 5, 5, 16, 16, 2, _BLACK_CI, masks.frame), 0);  // not a symbol list
  for (int k = 1; k < 8; ++k) EXPECT_EQ(Add_Colored_Mask_to_Symbollist_of_PS_(list, 0, k, masks.bar), k < 7 ? list : 0);
}

TEST_F(Symbol_List, ClosedListInTheSnapshotShowsOnlyTheChosenPlaceInItsBox) {
  // Sheet at (100, 100), list at (110, 40) within it: the closed list is one place of 26 x 26
  // at (210, 140); its masks at (5, 5) in the place. Place 0: frame and bar; place 1: frame and
  // cross; place 3: empty.
  const std::string box = "<rect x=\"210\" y=\"140\" width=\"26\" height=\"26\" fill=\"#aaaaaa\"";
  const std::string frame = "<path d=\"M215 145h16v1h-16zM215 146h1v1h-1z";
  const std::string bar = "<path d=\"M215 152h16v1h-16zM215 153h16v1h-16z\" fill=\"#ffff55\"/>";
  const std::string cross = "<path d=\"M215 145h1v1h-1zM230 145h1v1h-1z";
  struct Case {
    int chosen;
    bool frame, bar, cross;
  } const cases[] = {{0, true, true, false}, {1, true, false, true}, {3, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("place " + std::to_string(c.chosen));
    std::string folder = Fresh_Test_Folder("symbol_list_snapshot_" + std::to_string(c.chosen));
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    kind = c.chosen;
    Use_Event_Script("ok\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), 1);
    testing::internal::GetCapturedStdout();
    std::vector<std::string> files;
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name).find(".svg") != std::string::npos) files.push_back(entry->d_name);
    closedir(dir);
    ASSERT_EQ(files.size(), 1u);
    std::string svg = Read_Whole(folder + "/" + files[0]);
    const std::string list_group = "data-handle=\"" + std::to_string(list) + "\"";
    ASSERT_NE(svg.find(list_group), std::string::npos) << svg;
    std::string element = svg.substr(svg.find(list_group));
    element = element.substr(0, element.find("</g>"));
    EXPECT_NE(element.find(box), std::string::npos) << element;
    EXPECT_NE(element.find("data-box=\"210 140 235 165\""), std::string::npos) << element;
    EXPECT_EQ(element.find("<rect", element.find(box) + 1), std::string::npos) << element;  // no other places
    EXPECT_EQ(element.find(frame) != std::string::npos, c.frame) << element;
    EXPECT_EQ(element.find(bar) != std::string::npos, c.bar) << element;
    EXPECT_EQ(element.find(cross) != std::string::npos, c.cross) << element;
    if (!c.frame) {
      EXPECT_EQ(element.find("<path"), std::string::npos) << element;
    }
    // a place without a picture shows its number, so that the choice is seen; one with masks none
    EXPECT_EQ(element.find(">" + std::to_string(c.chosen) + "</text>") != std::string::npos, !c.frame) << element;
  }
}

}  // namespace
