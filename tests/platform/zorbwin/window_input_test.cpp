// Input from a window, given as the stream's `window ...` lines: clicks are hit-tested on the
// boxes the sheet's drawing lays out and become the lines a script would write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_shown_sheet.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// "window click x y" in the middle of a box.
std::string Click(const ZW_Box& b) {
  return "window click " + std::to_string((b.x1 + b.x2) / 2) + " " + std::to_string((b.y1 + b.y2) / 2) + "\n";
}

ZW_Shown_Element Shown(int handle) {
  for (const ZW_Shown_Element& e : zw_shown_sheet().elements)
    if (e.handle == handle) return e;
  ADD_FAILURE() << "element " << handle << " not shown";
  return {};
}

std::string Click_On(int handle) { return Click(Shown(handle).hit); }

// The snapshots written into `folder`, in the order written.
std::vector<std::string> Svg_Files_In(const std::string& folder) {
  std::vector<std::string> svgs;
  const std::string names = Folder_Names(folder);
  size_t start = 0;
  for (size_t blank; (blank = names.find(' ', start)) != std::string::npos; start = blank + 1) {
    FILE* file = fopen((folder + "/" + names.substr(start, blank - start)).c_str(), "rb");
    if (file == nullptr) continue;
    svgs.push_back(Contents(file));
    fclose(file);
  }
  return svgs;
}

// A dialog with a field of every kind, placed in screen positions inside its frame.
class Window_Input : public testing::Test {
 protected:
  double width = 200.0;
  int size = 1;
  int mode = 1;
  int preload = 0;
  char name[9] = "IPE300";
  int h_width = 0, h_size = 0, h_mode2 = 0, h_preload = 0, h_name = 0, h_ok = 0, h_cancel = 0, h_calc = 0, h_idle = 0;

  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    Define_Prop_Sheet_(100, 100, 600, 450, 1, 1, "GEOMETRIE", 4, 1);
    Draw_Funny_Text_to_PS_(110, 143, "b", 0, 2);
    h_width = Add_Float_to_PS_(160, 130, 6, "%6.1f", 1, 0, &width);
    Draw_Funny_Text_to_PS_(110, 173, "Gr\x94\xE1" "e", 0, 2);
    h_size = Add_Stringlist_to_PS_(160, 160, 1, 0, 10, 5, 8, &size);
    for (const char* s : {"M12", "M16", "M20", "M22"}) Fill_Stringlist_of_PS_(h_size, 0, s);
    Add_Alternativ_Button_to_PS_(110, 200, 0, &mode, 1, &_RADIO_BUTTON_LAYOUT);
    h_mode2 = Add_Alternativ_Button_to_PS_(110, 220, 0, &mode, 2, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(h_mode2, "Benutzerdefiniert", 0, 2);
    h_preload = Add_Logical_Button_to_PS_(110, 240, 0, &preload, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
    Add_Aligned_Connected_Text_to_Button_of_PS_(h_preload, "Vorspannung", 0, 2);
    Draw_Funny_Text_to_PS_(110, 283, "Profil", 0, 2);
    h_name = Add_Text_to_PS_(160, 270, 8, 0, name);
    h_calc = Add_Single_Button_to_PS_(300, 300, 1, 5, "Berechnen", nullptr, 0);
    h_idle = Add_Single_Button_to_PS_(450, 300, 1, 6, "Aus", nullptr, 0);
    Change_Activity_PS_(h_idle, -1);
    h_cancel = Add_Single_Button_to_PS_(110, 400, 1, 3, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    h_ok = Add_Single_Button_to_PS_(500, 400, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    setenv("ZORBWIN_QUIET", "1", 1);
    zw_set_message_overlay({});
    Exit_Prop_Sheets_();
  }
  int Edit(const std::string& script) {
    Use_Event_Script(script);
    setenv("ZORBWIN_QUIET", "1", 1);
    return Edit_Prop_Sheet_();
  }
};

TEST_F(Window_Input, TypingEditsTheNumberFieldAndTheKeyThatEndsDecides) {
  // Clicked, the field's whole text is chosen: the first character typed replaces it.
  struct Case {
    const char* keys;
    double expected;
  } cases[] = {
      {"window type 250\nwindow key enter\n", 250.0},
      {"window key end\nwindow key backspace\nwindow type 5\nwindow key tab\n", 200.5},
      {"window key home\nwindow key delete\nwindow type 3\nwindow key enter\n", 300.0},
      {"window key left\nwindow key left\nwindow type 7\nwindow key enter\n", 2007.0},  // 200|.0 -> 2007.0
      {"window type 9\nwindow key esc\n", 200.0},                                       // Escape restores
      {"window type 12,5\n" "window click 590 440\n", 12.5},                           // a click elsewhere stores
      {"window key backspace\nwindow type 4\nwindow key enter\n", 4.0},
  };
  for (const Case& c : cases) {
    width = 200.0;
    EXPECT_EQ(Edit(Click_On(h_width) + c.keys + Click_On(h_ok)), 1) << c.keys;
    EXPECT_DOUBLE_EQ(width, c.expected) << c.keys;
  }
}

TEST_F(Window_Input, ARefusedValueShowsItsReasonAndKeepsTheOldValue) {
  Use_Event_Script(Click_On(h_width) + "window type 2x0\nwindow key enter\nsnapshot\n" +
                   Click_On(h_ok) +  // takes the box away
                   Click_On(h_ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  const std::string folder = Fresh_Test_Folder("window_refused");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_DOUBLE_EQ(width, 200.0);
  bool boxed = false;
  for (const std::string& svg : Svg_Files_In(folder))
    if (svg.find("class=\"message\"") != std::string::npos && svg.find("Keine Zahl: 2x0") != std::string::npos)
      boxed = true;
  EXPECT_TRUE(boxed);
  EXPECT_FALSE(zw_shown_message().shown);
}

TEST_F(Window_Input, TheFieldShowsTheTypedTextWithACursor) {
  Use_Event_Script(Click_On(h_width) + "window type 25\nwindow key left\nsnapshot\nwindow key esc\nsnapshot\n" + Click_On(h_ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  const std::string folder = Fresh_Test_Folder("window_typing");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::vector<std::string> svgs = Svg_Files_In(folder);
  bool typed = false;
  for (const std::string& svg : svgs) {
    const size_t at = svg.find("class=\"edit\"");
    if (at == std::string::npos) continue;
    typed = svg.find(">25<", at) != std::string::npos && svg.find("class=\"cursor\"", at) != std::string::npos;
  }
  EXPECT_TRUE(typed);
  EXPECT_EQ(svgs.back().find("class=\"edit\""), std::string::npos);  // Escape: the value again
  EXPECT_DOUBLE_EQ(width, 200.0);
}

TEST_F(Window_Input, ButtonsSwitchesAndListsAnswerAsTheirStreamLines) {
  EXPECT_EQ(Edit(Click_On(h_calc)), 5);
  EXPECT_EQ(Edit(Click_On(h_cancel)), 3);
  EXPECT_EQ(Edit(Click_On(h_idle) + Click_On(h_ok)), 1);  // a greyed button takes no click

  // a switch toggles, a radio is chosen with its label
  const ZW_Shown_Element radio = Shown(h_mode2);
  EXPECT_GT(radio.hit.x2, radio.box.x2 + 50);
  EXPECT_EQ(Edit(Click_On(h_preload) + "window click " + std::to_string(radio.hit.x2 - 5) + " " +
                 std::to_string((radio.hit.y1 + radio.hit.y2) / 2) + "\n" + Click_On(h_ok)),
            1);
  EXPECT_EQ(preload, 1);
  EXPECT_EQ(mode, 2);

  // a list opens below its field: a click on an entry chooses it; keys and the wheel step
  const ZW_Shown_Element list = Shown(h_size);
  const int entry_y = list.box.y2 + 1 + 18 * 3 + 9;  // the fourth entry
  EXPECT_EQ(Edit(Click_On(h_size) + "window click " + std::to_string(list.box.x1 + 10) + " " +
                 std::to_string(entry_y) + "\n" + Click_On(h_ok)),
            1);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(Edit(Click_On(h_size) + "window key up\nwindow key up\nwindow key enter\n" + Click_On(h_ok)), 1);
  EXPECT_EQ(size, 1);
  EXPECT_EQ(Edit(Click_On(h_size) + "window key down\nwindow key esc\n" + Click_On(h_ok)), 1);  // closed unchosen
  EXPECT_EQ(size, 1);
  const std::string wheel = "window wheel " + std::to_string(list.box.x1 + 5) + " " + std::to_string(list.box.y1 + 5);
  EXPECT_EQ(Edit(wheel + " down\n" + wheel + " down\n" + wheel + " up\n" + Click_On(h_ok)), 1);
  EXPECT_EQ(size, 2);

  // a name field: typed, cut to what it holds
  EXPECT_EQ(Edit(Click_On(h_name) + "window type HEB1000xyz\nwindow key enter\n" + Click_On(h_ok)), 1);
  EXPECT_STREQ(name, "HEB1000x");
}

TEST_F(Window_Input, TabStoresAndMovesToTheNextField) {
  EXPECT_EQ(Edit(Click_On(h_width) + "window type 180\nwindow key tab\nwindow type HEA200\nwindow key tab\n" +
                 Click_On(h_ok)),
            1);
  EXPECT_DOUBLE_EQ(width, 180.0);
  EXPECT_STREQ(name, "HEA200");
}

TEST_F(Window_Input, TheTitleDragsTheDialogAndKeysComeAsKeyLines) {
  const ZW_Shown_Sheet before = zw_shown_sheet();
  EXPECT_EQ(Edit("window drag 300 110 340 90\n" + std::string("window key f2\nwindow key esc\n") +
                 "window click " + std::to_string((Shown(h_ok).hit.x1 + Shown(h_ok).hit.x2) / 2 + 40) + " " +
                 std::to_string((Shown(h_ok).hit.y1 + Shown(h_ok).hit.y2) / 2 - 20) + "\n"),
            1);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  EXPECT_EQ(dx, 40);
  EXPECT_EQ(dy, -20);
  EXPECT_EQ(zw_shown_sheet().box.x1, before.box.x1 + 40);
  // the keys were buffered for the program's key polls: F2 as its scan code, then Esc
  ASSERT_TRUE(hitkey_());
  EXPECT_EQ(getkey_(), 0x3C00);
  EXPECT_EQ(getkey_(), 27);
}

// A button's comment is the hint shown while the pointer rests on it, its lines kept; elsewhere,
// on a button without a comment and while a message box is up there is none.
TEST_F(Window_Input, TheHintIsTheCommentOfTheButtonUnderThePointer) {
  Set_Comment_to_Button_PS_(h_calc, "Berechnung durchf\x81hren\nErgebnisse einsehen");
  const ZW_Box calc = Shown(h_calc).box, ok = Shown(h_ok).box;
  EXPECT_EQ(zw_window_hint((calc.x1 + calc.x2) / 2, (calc.y1 + calc.y2) / 2),
            "Berechnung durchf\u00fchren\nErgebnisse einsehen");
  EXPECT_EQ(zw_window_hint(ok.x1 + 2, ok.y1 + 2), "");
  const ZW_Box field = Shown(h_width).box;
  EXPECT_EQ(zw_window_hint(field.x1 + 2, field.y1 + 2), "");
  EXPECT_EQ(zw_window_hint(5, 5), "");
  zw_set_message_overlay({"Meldung"});
  EXPECT_EQ(zw_window_hint((calc.x1 + calc.x2) / 2, (calc.y1 + calc.y2) / 2), "");
}

TEST_F(Window_Input, AClickWhileTheProgramComputesIsItsPoll) {
  Use_Event_Script(Click_On(h_cancel) + Click_On(h_idle));
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), 3);
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), -1);  // the greyed button is no poll
}

// A load table: numbered rows, two number columns, at most 4 rows, 3 shown.
TEST(Window_Table, CellsAreTypedRowsAddedAndDeleted) {
  setenv("ZORBWIN_QUIET", "1", 1);
  int rows = 2;
  double n[4] = {10.0, 20.0, 0.0, 0.0}, m[4] = {1.5, 2.5, 0.0, 0.0};
  Define_Prop_Sheet_(100, 100, 600, 400, 1, 1, "Lasten", 4, 1);
  const int table = Add_Tabel_to_PS_(150, 150, 2, 4, 3, &rows);
  Add_Count_Column_to_Tabel_(table, 2);
  Add_Doub_Column_to_Tabel_(table, 7, "%7.2f", 0.0, n);
  Add_Doub_Column_to_Tabel_(table, 7, "%7.2f", 5.0, m);
  const int ok = Add_Single_Button_to_PS_(500, 350, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  const ZW_Shown_Element t = Shown(table);
  ASSERT_EQ(t.columns.size(), 2u);
  auto cell = [&](int row, int column) {
    const ZW_Shown_Column& c = t.columns[static_cast<size_t>(column - 1)];
    return "window click " + std::to_string((c.x1 + c.x2) / 2) + " " + std::to_string(t.box.y1 + 18 * (row - 1) + 9) + "\n";
  };
  const std::string number_of_row1 = "window click " + std::to_string(t.box.x1 + 5) + " " + std::to_string(t.box.y1 + 9) + "\n";
  Use_Event_Script(cell(1, 2) + "window type -0,75\nwindow key enter\n" +  // a cell of a row
                   cell(3, 1) + "window type 30\nwindow key enter\n" +      // the row after the last: added
                   number_of_row1 + "window key delete\n" +                 // row 1 chosen by its number, deleted
                   Click_On(ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(rows, 2);
  EXPECT_DOUBLE_EQ(n[0], 20.0);
  EXPECT_DOUBLE_EQ(n[1], 30.0);
  EXPECT_DOUBLE_EQ(m[0], 2.5);
  EXPECT_DOUBLE_EQ(m[1], 5.0);  // the new row's value of the other column
  Exit_Prop_Sheets_();
}

TEST(Window_Register, ATabChoosesItsPage) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Define_Prop_Sheet_(100, 100, 600, 400, 1, 1, "Register", 4, 1);
  const int reg = Add_Register_to_PS_(110, 130, 590, 380, 0);
  Add_Member_to_Register_(reg, 21, "Seite 1");
  Add_Member_to_Register_(reg, 22, "Seite 2");
  Set_Selected_Register_Member_(reg, 1);
  Activate_Prop_Sheet_();
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  ASSERT_EQ(shown.tabs.size(), 2u);
  EXPECT_TRUE(shown.tabs[0].chosen);
  Use_Event_Script(Click(shown.tabs[1].box));
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 22);
  EXPECT_TRUE(zw_shown_sheet().tabs[1].chosen);
  Exit_Prop_Sheets_();
}

TEST(Window_Scroll, TheWheelAndTheSliderScrollTheArea) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Define_Prop_Sheet_(100, 100, 600, 400, 1, 1, "Rollen", 4, 1);
  const int area = Add_Scrollable_Area_to_PS_(120, 130, 400, 330, 0, 0, 0, 0, nullptr, nullptr, 0);
  Add_VSlider_to_Scrollable_Area_(area, 0, 0, 0, 0);
  Resize_Origin_of_Scrollable_Area_PS_(area, 280, 1200);
  const int ok = Add_Single_Button_to_PS_(500, 350, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  ASSERT_EQ(shown.scrolls.size(), 1u);
  const ZW_Shown_Scroll s = shown.scrolls[0];
  const int track_x = (s.vertical.x1 + s.vertical.x2) / 2;
  struct Case {
    std::string lines;
    int expected;
  } cases[] = {
      {"window wheel 200 200 down\nwindow wheel 200 200 down\n", 96},
      {"window wheel 200 200 up\n", 0},  // never above the top
      {"window drag " + std::to_string(track_x) + " " + std::to_string(s.vertical.y1) + " " + std::to_string(track_x) +
           " " + std::to_string((s.vertical.y1 + s.vertical.y2) / 2) + "\n",
       500},  // half the track: half of 1200 - 200
  };
  for (const Case& c : cases) {
    Set_Scrollable_Area_PS_(area, 0, 0);
    Use_Event_Script(c.lines + Click_On(ok));
    setenv("ZORBWIN_QUIET", "1", 1);
    EXPECT_EQ(Edit_Prop_Sheet_(), 1);
    EXPECT_EQ(zw_shown_sheet().scrolls[0].scroll_y, c.expected) << c.lines;
  }
  Exit_Prop_Sheets_();
}

// A list of more entries than it shows at once: open, it has a slider at its right edge; the
// pointer resting on an entry lights it (Enter chooses it), a click at the track's foot shows the
// last entries, and a click on an entry chooses it.
TEST(Window_List, ALongListSlidesAndLightsTheEntryUnderThePointer) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Define_Prop_Sheet_(100, 100, 600, 500, 1, 1, "Liste", 4, 1);
  int index = 0;
  const int list = Add_Stringlist_to_PS_(160, 130, 1, 0, 10, 5, 20, &index);
  char entry[20][8];
  for (int k = 0; k < 20; ++k) {
    snprintf(entry[k], sizeof entry[k], "C%d/%d", 12 + 4 * k, 15 + 5 * k);
    Fill_Stringlist_of_PS_(list, 0, entry[k]);
  }
  const int ok = Add_Single_Button_to_PS_(500, 450, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  const ZW_Box field = Shown(list).box;
  const std::string folder = Fresh_Test_Folder("window_long_list");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  // the open list below its field: twelve rows of 18 pixels, the fourth entry under the pointer
  const int row = 18, x = field.x1 + 20, fourth = field.y2 + 1 + 3 * row + 9;
  Use_Event_Script(Click(field) + "window move " + std::to_string(x) + " " + std::to_string(fourth) + "\nsnapshot\n" +
                   "window key enter\n" + Click_On(ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(index, 3);  // Enter chose the lit entry
  // the snapshot of the open list (the sheet writes its own ones as it waits)
  const auto open_list = [&] {
    std::string shown;
    for (const std::string& svg : Svg_Files_In(folder))
      if (svg.find("<g class=\"open-list\">") != std::string::npos) shown = svg;
    return shown;
  };
  const std::string lit = open_list();
  ASSERT_NE(lit.find("<g class=\"list-slider\">"), std::string::npos);
  // the lit entry is drawn white on the highlight, the others black
  const size_t fourth_entry = lit.find(">C24/30<");
  ASSERT_NE(fourth_entry, std::string::npos);
  EXPECT_NE(lit.rfind("fill=\"#ffffff\"", fourth_entry), std::string::npos);
  EXPECT_GT(lit.rfind("fill=\"#ffffff\"", fourth_entry), lit.rfind(">C20/25<", fourth_entry));
  EXPECT_EQ(lit.find(">C88/110<"), std::string::npos);  // the last entry is not in view
  // the slider's foot brings the last entries into view; the last one clicked is chosen
  const size_t slider = lit.find("<rect ", lit.find("<g class=\"list-slider\">"));
  int tx = 0, ty = 0, tw = 0, th = 0;
  ASSERT_EQ(sscanf(lit.c_str() + slider, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", &tx, &ty, &tw, &th), 4);
  const std::string slider_x = std::to_string(tx + tw / 2);
  const int last_row = field.y2 + 1 + 11 * row + 9;
  Use_Event_Script(Click(field) + "window click " + slider_x + " " + std::to_string(field.y2 + 12 * row - 2) +
                   "\nsnapshot\nwindow click " + std::to_string(x) + " " + std::to_string(last_row) + "\n" + Click_On(ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(index, 19);
  EXPECT_NE(open_list().find(">C88/110<"), std::string::npos);
  unsetenv("ZORBWIN_SNAPSHOT");
  Exit_Prop_Sheets_();
}

TEST(Window_Question, ItsButtonsAndKeysAnswer) {
  setenv("ZORBWIN_QUIET", "1", 1);
  struct Case {
    const char* line;  // "yes" and "no" stand for a click on that button
    int default_yes;
    int expected;
  } cases[] = {{"yes", 0, 1}, {"no", 1, 0}, {"window key j\n", 0, 1}, {"window key n\n", 1, 0},
               {"window key enter\n", 1, 1}, {"window key esc\n", 1, 0}};
  for (const Case& c : cases) {
    Init_Message_();
    Fill_Message_("Aktuelle Bearbeitung abbrechen?");
    // where the buttons stand: the box as the question shows it
    zw_set_message_overlay({"Aktuelle Bearbeitung abbrechen?", "[j/N]"});
    zw_set_message_question(true);
    const ZW_Shown_Message m = zw_shown_message();
    zw_set_message_question(false);
    zw_set_message_overlay({});
    const std::string line = std::string(c.line) == "yes" ? Click(m.yes) : std::string(c.line) == "no" ? Click(m.no) : c.line;
    Use_Event_Script(line);
    setenv("ZORBWIN_QUIET", "1", 1);
    EXPECT_EQ(Answer_is_Yes_(c.default_yes), c.expected) << c.line;
  }
}

int g_closes = 0;
int Count_Close(void*) {
  ++g_closes;
  return 0;
}

TEST(Window_Close, TheCloseButtonAsksTheCloseFunction) {
  setenv("ZORBWIN_QUIET", "1", 1);
  HVRSetCloseFct_(Count_Close);
  Define_Prop_Sheet_(100, 100, 600, 400, 1, 1, "Schliessen", 4, 1);
  const int ok = Add_Single_Button_to_PS_(500, 350, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  g_closes = 0;
  Use_Event_Script("window close\n" + Click_On(ok));
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(g_closes, 1);
  HVRSetCloseFct_(nullptr);
  Exit_Prop_Sheets_();
}

}  // namespace
