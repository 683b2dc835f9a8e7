// The window layer's services for the support library: the fixed text metric, palette queries,
// the mouse read from the event stream, the drag of the sheet being edited and the scrollable
// areas with their sliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "tests/support/event_script.h"

namespace {

TEST(Support_Services, TextMetricAndPalette) {
  int left = -1, top = -1, right = -1, bottom = -1;
  pxQTxX_(20, 100, "L\x84nge", &left, &top, &right, &bottom);  // five characters in code page 850
  EXPECT_EQ(left, 20);
  EXPECT_EQ(right, 20 + 5 * kZW_Char_Width);
  EXPECT_LT(top, 100);
  EXPECT_GT(bottom, 100);
  pxQTxX_(0, 0, nullptr, &left, nullptr, &right, nullptr);
  EXPECT_EQ(right - left, 0);

  pxSCR_(77, 12, 34, 56);
  int r = 0, g = 0, b = 0;
  pxQCR_(77, &r, &g, &b);
  EXPECT_EQ(r, 12);
  EXPECT_EQ(g, 34);
  EXPECT_EQ(b, 56);
  EXPECT_EQ(Nearest_RGB_Color_(12, 34, 56), Nearest_Color_Index_(12, 34, 56));
}

// Around a program that holds the screen: saves and restores nest, a restore without a save is
// harmless, and the screen saver's wait restarts.
TEST(Support_Services, ServerStateNestsAndScreenCareRestarts) {
  const int depth = zw_look()->server_state_depth;
  const int resets = zw_look()->screen_care_resets;
  Save_Server_State_();
  Save_Server_State_();
  EXPECT_EQ(zw_look()->server_state_depth, depth + 2);
  Restore_Server_State_();
  Restore_Server_State_();
  Restore_Server_State_();
  EXPECT_EQ(zw_look()->server_state_depth, 0);
  Exit_Number_Storage_();
  Reset_Screen_Care_Intervall_();
  EXPECT_EQ(zw_look()->screen_care_resets, resets + 1);
}

TEST(Support_Services, MouseLinesAreTakenOnlyWhenTheyStandNext) {
  Use_Event_Script("mouse 10 20 1\nmouse 30 40 0\nok\nmouse 1 2\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Get_Mouse_Event_(), 1);
  EXPECT_EQ(_M_XPOS, 10);
  EXPECT_EQ(_M_YPOS, 20);
  EXPECT_EQ(_M_LEFT, 1);
  EXPECT_EQ(Get_Mouse_Event_(), 1);
  EXPECT_EQ(_M_LEFT, 0);
  EXPECT_EQ(_M_XPOS, 30);
  EXPECT_EQ(Get_Mouse_Event_(), 0);  // "ok" is not the mouse's and stays
  EXPECT_EQ(_M_XPOS, 30);
  std::string line;
  ASSERT_EQ(zw_read_event(line), ZW_LINE);
  EXPECT_EQ(line, "ok");
  EXPECT_EQ(Get_Mouse_Event_(), 0);  // a mouse line without the button
  ASSERT_EQ(zw_read_event(line), ZW_LINE);
  EXPECT_EQ(Get_Mouse_Event_(), 0);  // end of the stream: the button is released
  EXPECT_EQ(_M_LEFT, 0);
  unsetenv("ZORBWIN_QUIET");
}

struct Redraw {
  int scroll_x, scroll_y, left, top;
};
std::vector<Redraw> g_redraws;
void Record(int, int sx, int sy, int left, int top, int, int, void*) { g_redraws.push_back({sx, sy, left, top}); }

// Scrolling follows the active sliders only, stays within the contents, moves with a drag of the
// sheet; an inactive area is refused, and the areas leave with their sheet.
TEST(Support_Services, ScrollLines) {
  g_redraws.clear();
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "ROLLEN", 4, 1);
  Add_Single_Button_to_PS_(120, 370, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  const int area = Add_Scrollable_Area_to_PS_(110, 110, 300, 200, 1, 0, 10, 10, Record, nullptr, 1);
  ASSERT_GT(area, 0);
  const int vertical = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
  const int horizontal = Add_HSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
  EXPECT_GT(vertical, 0);
  EXPECT_EQ(Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0), 0);  // one of each
  EXPECT_EQ(Resize_Origin_of_Scrollable_Area_PS_(area, 500, 300), area);
  EXPECT_EQ(Change_Activity_PS_(horizontal, -1), horizontal);
  const std::string a = std::to_string(area);
  std::string screen = Run_Dialog("scroll 1 2\nziehen 10 5\nscroll " + a + " 50 60\nscroll " + a +
                                      " 0 1000\nok\n",
                                  [] { return Edit_Prop_Sheet_(); }, 3);
  EXPECT_NE(screen.find("Rollen: scroll <Nummer> <x> <y>\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("[" + a + "] Rollbereich 190x90, Inhalt 500x300, gerollt 0, 0\n"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Schieber waagerecht inaktiv"), std::string::npos) << screen;
  ASSERT_EQ(g_redraws.size(), 2u);
  EXPECT_EQ(g_redraws[0].scroll_x, 0);  // the horizontal slider is inactive
  EXPECT_EQ(g_redraws[0].scroll_y, 60);
  EXPECT_EQ(g_redraws[0].left, 120);  // dragged along with the sheet
  EXPECT_EQ(g_redraws[0].top, 115);
  EXPECT_EQ(g_redraws[1].scroll_y, 210);  // 300 high contents in a 90 high area
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  EXPECT_EQ(dx, 10);
  EXPECT_EQ(dy, 5);

  Change_Activity_PS_(area, -1);
  screen = Run_Dialog("scroll " + a + " 0 0\nok\n", [] { return Edit_Prop_Sheet_(); }, 3);
  EXPECT_NE(screen.find("Rollbereich " + a + " ist inaktiv\n"), std::string::npos) << screen;
  EXPECT_EQ(g_redraws.size(), 2u);
  Undefine_Prop_Sheet_();
  EXPECT_EQ(Set_Scrollable_Area_PS_(area, 0, 0), 0);  // gone with its sheet
  EXPECT_EQ(Change_Activity_PS_(vertical, 1), 0);
  EXPECT_EQ(Add_Scrollable_Area_to_PS_(1, 1, 2, 2, 1, 0, 10, 10, Record, nullptr, 1), 0);  // no sheet
}

// The title bar's OK button ends the edit with its own id; a flat button ends it with its id and
// is named by its text; a status picture draws its set bits where it is told.
TEST(Support_Services, WindowsOkFlatButtonAndStatusPicture) {
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "MELDUNGEN", 11, 1);
  EXPECT_EQ(Set_Windows_OK_Button_(0), 0);  // nothing to take away yet
  const int ok = Set_Windows_OK_Button_(1);
  EXPECT_GT(ok, 0);
  EXPECT_EQ(Set_Windows_OK_Button_(1), ok);  // one button only
  const int flat = Add_HTMLStyle_Button_to_PS_(30, 58, 44, 76, 20, "Meldungen");
  EXPECT_GT(flat, 0);
  Run_Dialog("ok\n", [] { return Edit_Prop_Sheet_(); }, kZW_Windows_OK_Id);
  Run_Dialog("20\n", [] { return Edit_Prop_Sheet_(); }, 20);
  Set_Windows_OK_Button_(0);
  std::string screen = Run_Dialog("ok\n20\n", [] { return Edit_Prop_Sheet_(); }, 20);
  EXPECT_NE(screen.find("inaktiv"), std::string::npos) << screen;
  Undefine_Prop_Sheet_();

  static const unsigned char bits[2] = {0xC0, 0x80};  // three pixels of a 2 x 2 picture
  static const ZW_Raster picture = {2, 2, 1, bits};
  // A saved screen rectangle's handle counts what the screen holds so far.
  const int before = Save_Screen_Rectangle_(0, 0, 0, 0);
  Draw_TreeViewImage_(10, 20, &picture, 0);
  EXPECT_EQ(Save_Screen_Rectangle_(0, 0, 0, 0) - before, 3);
  Draw_TreeViewImage_(10, 20, nullptr, 0);
  EXPECT_EQ(Save_Screen_Rectangle_(0, 0, 0, 0) - before, 3);
}

// At start-up: what the layer keeps of the calls that it cannot act on, and a help-picture
// table with room for entry 37.
TEST(Support_Services, StartUpCallsAreKept) {
  EXPECT_EQ(Available_Extended_Memory_(), 0);  // cannot tell
  Set_Helpview_Call_Allways_Flag_(1);
  EXPECT_EQ(zw_look()->helpview_call_always, 1);
  Set_Helpview_Call_Allways_Flag_(0);
  EXPECT_EQ(zw_look()->helpview_call_always, 0);
  static_assert(sizeof _HELP_MASK_PICTURE / sizeof _HELP_MASK_PICTURE[0] == 38);
}

volatile int g_caught = 0;
int g_answers = 0;
void Answer_Signal() {
  ++g_answers;
  g_caught = 0;
}

// A signal caught while help is asked for: with the call-always flag set the help viewer
// answers it through the event loop's response; with the flag off the viewer runs nothing of
// the program, and the answer waits for the program's next wait for an event.
TEST(Support_Services, HelpViewerHonoursItsCallAlwaysFlag) {
  Put_Signal_Response_to_Event_Loop_(&g_caught, Answer_Signal);
  const struct {
    int flag;
    int answers_in_viewer;
  } cases[] = {{1, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    Set_Helpview_Call_Allways_Flag_(c.flag);
    g_answers = 0;
    g_caught = 1;
    const std::string screen = Screen_Of([] { Helpview_("GLOBAL_HELP"); });
    EXPECT_NE(screen.find("Hilfe zum Thema GLOBAL_HELP"), std::string::npos) << screen;
    EXPECT_EQ(g_answers, c.answers_in_viewer);
    Use_Event_Script("");
    zw_check_signal();  // the next wait of the event loop
    EXPECT_EQ(g_answers, 1);
    EXPECT_EQ(g_caught, 0);
  }
  Put_Signal_Response_to_Event_Loop_(nullptr, nullptr);
  Set_Helpview_Call_Allways_Flag_(1);
}

}  // namespace
