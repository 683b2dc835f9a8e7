// Scrollable view areas: the table of six, the extents the items give, the sliders, the redraw
// and its scrolling through the event stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/event_script.h"
#include "common/support/scrollable_view_areas.h"

namespace {

// What a caller's drawing item was handed, call by call.
struct Drawn {
  int left, top, right, bottom;
};
std::vector<Drawn> g_drawn;
void Record_Drawing(int left, int top, int right, int bottom, void*) { g_drawn.push_back({left, top, right, bottom}); }

class Scrollable_View : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
    Define_Prop_Sheet_(100, 100, 700, 600, 1, 1, "Fehlermeldungen und Warnungen", 4, 1);
    Add_Single_Button_to_PS_(120, 560, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    g_drawn.clear();
  }
  void TearDown() override {
    Remove_Scrollable_View_Areas();
    Undefine_Prop_Sheet_();
    unsetenv("ZORBWIN_QUIET");
  }
  static const Scrollable_View_Area& Area(int index) { return Scrollable_View_Areas[static_cast<size_t>(index)]; }
};

TEST_F(Scrollable_View, SixAreasThenTheTableIsFull) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Add_Scrollable_View_Area(110, 110 + 60 * i, 300, 160 + 60 * i, 0, 1), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Add_Scrollable_View_Area(110, 110, 300, 160, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // the -1 handed on does nothing
  Add_Scrollable_View_Line(-1, 0, 0, 10, 10, 1);
  Update_Scrollable_View_Area(-1);
  Set_Scrollable_View_Area_Activity(6, -1);

  Remove_Scrollable_View_Area(3);
  EXPECT_LT(Area(3).area_handle, 0);
  Add_Scrollable_View_Line(3, 0, 0, 10, 10, 1);  // a free entry takes nothing
  EXPECT_EQ(Area(3).first, nullptr);
  EXPECT_EQ(Add_Scrollable_View_Area(110, 110, 300, 160, 0, 0), 3);

  Remove_Scrollable_View_Areas();
  for (int i = 0; i < 6; ++i) EXPECT_LT(Area(i).area_handle, 0);
  EXPECT_EQ(Add_Scrollable_View_Area(110, 110, 300, 160, 0, 0), 0);
}

TEST_F(Scrollable_View, SlidersTakeSeventeenPixels) {
  const int both = Add_Scrollable_View_Area(110, 120, 400, 300, 1, 1);
  EXPECT_EQ(Area(both).right, 383);
  EXPECT_EQ(Area(both).bottom, 283);
  EXPECT_GT(Area(both).vslider_handle, 0);
  EXPECT_GT(Area(both).hslider_handle, 0);
  const int none = Add_Scrollable_View_Area(110, 320, 400, 500, 0, 0);
  EXPECT_EQ(Area(none).right, 400);
  EXPECT_EQ(Area(none).bottom, 500);
  EXPECT_EQ(Area(none).vslider_handle, 0);
  EXPECT_EQ(Area(none).hslider_handle, 0);
  Reshape_Scrollable_View_Area(both, 120, 130, 420, 330);  // no allowance when reshaped
  EXPECT_EQ(Area(both).right, 420);
  EXPECT_EQ(Area(both).bottom, 330);
}

// The extent of the contents as each kind of item grows it (10 pixels beyond the item).
TEST_F(Scrollable_View, ExtentsOfTheItems) {
  const int index = Add_Scrollable_View_Area(110, 120, 400, 300, 0, 1);
  Add_Scrollable_View_Text(index, 200, 20, "abcde", 4096, 1, 1);  // 50 pixels wide, right end at 200
  EXPECT_EQ(Area(index).first->x, 150);
  EXPECT_EQ(Area(index).extent_width, 210);
  EXPECT_EQ(Area(index).extent_height, 30);

  Add_Scrollable_View_Text(index, 20, 40, "abc", 4096 + kBoldFontFlag, 1, 0);
  EXPECT_EQ(Area(index).last->x, 20);
  EXPECT_EQ(Area(index).last->third, 1);  // bold
  EXPECT_EQ(Area(index).last->font, 4096);

  Add_Scrollable_View_Directed_Text(index, 30, 100, "abcdefghij", 0, 1, 270);  // 100 pixels, downwards
  EXPECT_EQ(Area(index).last->fourth, 0x400);
  EXPECT_EQ(Area(index).extent_width, 210);
  EXPECT_EQ(Area(index).extent_height, 210);
  Add_Scrollable_View_Directed_Text(index, 250, 10, "abc", 0, 1, 45);  // any other angle is 0
  EXPECT_EQ(Area(index).last->fourth, 0);
  EXPECT_EQ(Area(index).extent_width, 290);

  Add_Scrollable_View_Line(index, 300, 5, 10, 250, 2);
  EXPECT_EQ(Area(index).extent_width, 310);
  EXPECT_EQ(Area(index).extent_height, 260);
  static const unsigned char bits[4 * 2] = {};
  static const ZW_Raster mask = {16, 4, 2, bits};
  Add_Scrollable_View_Mask(index, 320, 300, &mask, 3);
  EXPECT_EQ(Area(index).last->third, 335);
  EXPECT_EQ(Area(index).last->fourth, 303);
  EXPECT_EQ(Area(index).extent_width, 345);
  EXPECT_EQ(Area(index).extent_height, 313);
  // a picture file (no program adds one; a library item): its rectangle, name and transparent
  // colour, its own copy of the name
  char name[] = "bild.bmp";
  Add_Scrollable_View_Picture(index, name, 340, 10, 360, 320, 7);
  name[0] = 'X';
  EXPECT_EQ(Area(index).last->kind, 3);
  EXPECT_STREQ(Area(index).last->text, "bild.bmp");
  EXPECT_EQ(Area(index).last->colour, 7);
  EXPECT_EQ(Area(index).last->third, 360);
  EXPECT_EQ(Area(index).last->fourth, 320);
  EXPECT_EQ(Area(index).extent_width, 370);
  EXPECT_EQ(Area(index).extent_height, 330);

  Clear_Scrollable_View_Items(index);
  EXPECT_EQ(Area(index).first, nullptr);
  EXPECT_EQ(Area(index).extent_width, 0);
  EXPECT_EQ(Area(index).extent_height, 0);
  EXPECT_GE(Area(index).area_handle, 0);
}

TEST_F(Scrollable_View, AFullItemTableRefusesTheItem) {
  const int index = Add_Scrollable_View_Area(110, 120, 400, 300, 0, 1);
  for (int i = 0; i < kScrollableViewItemLimit; ++i) Add_Scrollable_View_Text(index, 0, i, "x", 0, 1, 0);
  Add_Scrollable_View_Text(index, 0, 9000, "zu viel", 0, 1, 0);
  Add_Scrollable_View_Line(index, 0, 0, 0, 9000, 1);
  EXPECT_EQ(Area(index).item_count, kScrollableViewItemLimit);
  EXPECT_EQ(Area(index).extent_height, kScrollableViewItemLimit - 1 + 10);
  int count = 0;
  for (const Scrollable_View_Item* item = Area(index).first; item != nullptr; item = item->next) ++count;
  EXPECT_EQ(count, kScrollableViewItemLimit);
}

// Update switches the vertical slider off when the contents fit and draws the items where the
// area stands; an inactive area draws nothing.
TEST_F(Scrollable_View, UpdateSlidersAndRedraw) {
  const int fits = Add_Scrollable_View_Area(110, 120, 417, 300, 0, 1);  // 180 high, 290 wide
  Add_Scrollable_View_Callback(fits, 10, 20, 30, 160, nullptr, Record_Drawing);  // extent height 170
  const int tall = Add_Scrollable_View_Area(110, 320, 417, 400, 0, 1);           // 80 high
  Add_Scrollable_View_Callback(tall, 5, 6, 50, 200, nullptr, Record_Drawing);
  Update_Scrollable_View_Area(fits);
  Update_Scrollable_View_Area(tall);
  ASSERT_EQ(g_drawn.size(), 2u);
  EXPECT_EQ(g_drawn[0].left, 120);
  EXPECT_EQ(g_drawn[0].top, 140);
  EXPECT_EQ(g_drawn[0].right, 140);
  EXPECT_EQ(g_drawn[0].bottom, 280);
  EXPECT_EQ(g_drawn[1].top, 326);

  unsetenv("ZORBWIN_QUIET");
  testing::internal::CaptureStdout();
  Activate_Prop_Sheet_();
  zw_print_waiting_sheet();  // its screen text, as the sheet waits for input
  std::string screen = testing::internal::GetCapturedStdout();
  const std::string fits_slider = "[" + std::to_string(Area(fits).vslider_handle) + "] Schieber senkrecht inaktiv";
  const std::string tall_slider = "[" + std::to_string(Area(tall).vslider_handle) + "] Schieber senkrecht aktiv";
  EXPECT_NE(screen.find(fits_slider), std::string::npos) << screen;
  EXPECT_NE(screen.find(tall_slider), std::string::npos) << screen;

  Set_Scrollable_View_Area_Activity(tall, -1);
  g_drawn.clear();
  Update_Scrollable_View_Area(fits);
  Draw_Scrollable_View_Area(0, 0, 0, 110, 320, 400, 400, &Scrollable_View_Areas[static_cast<size_t>(tall)]);
  EXPECT_EQ(g_drawn.size(), 1u);  // only the active area
  EXPECT_EQ(Area(tall).active, -1);
  setenv("ZORBWIN_QUIET", "1", 1);
}

// The stream line `scroll` moves the contents of an area with an active slider and redraws it;
// an area whose slider is inactive stays put.
TEST_F(Scrollable_View, ScrollLineRedrawsTheArea) {
  const int tall = Add_Scrollable_View_Area(110, 320, 417, 400, 0, 1);
  Add_Scrollable_View_Callback(tall, 5, 100, 50, 200, nullptr, Record_Drawing);  // extent 210
  Update_Scrollable_View_Area(tall);
  const int handle = Area(tall).area_handle;
  g_drawn.clear();
  const std::string screen = Run_Dialog("scroll " + std::to_string(handle) + " 7 40\nscroll " +
                                            std::to_string(handle) + " 0 900\nscroll 9999 0 0\nok\n",
                                        [] { return Edit_Prop_Sheet_(); }, 3);
  EXPECT_NE(screen.find("Rollbereich " + std::to_string(handle) + " gerollt auf 0, 40\n"), std::string::npos)
      << screen;
  // 210 high contents in an 80 high area: at most 130 down
  EXPECT_NE(screen.find("Rollbereich " + std::to_string(handle) + " gerollt auf 0, 130\n"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Kein Rollbereich auf dieser Maske: 9999\n"), std::string::npos) << screen;
  ASSERT_EQ(g_drawn.size(), 2u);
  EXPECT_EQ(g_drawn[0].left, 115);
  EXPECT_EQ(g_drawn[0].top, 320 + 100 - 40);
  EXPECT_EQ(g_drawn[1].top, 320 + 100 - 130);
  // each drawing of the area takes the place of the one before: its background stands once on
  // the sheet (what earlier tests drew stays under it)
  const std::string whole = zw_scene_svg(), scene = whole.substr(whole.rfind("<g class=\"sheet\""));
  const std::string background = "<rect x=\"110\" y=\"320\" width=\"291\" height=\"81\" fill=";
  int backgrounds = 0;
  for (size_t at = scene.find(background); at != std::string::npos; at = scene.find(background, at + 1)) ++backgrounds;
  EXPECT_EQ(backgrounds, 1) << scene;
  setenv("ZORBWIN_QUIET", "1", 1);
}

// A window's wheel over the area and a drag of its slider give the same `scroll` lines: the
// contents move and are drawn again.
TEST_F(Scrollable_View, WheelAndSliderOfAWindowScrollTheArea) {
  const int tall = Add_Scrollable_View_Area(110, 320, 417, 400, 0, 1);
  Add_Scrollable_View_Callback(tall, 5, 100, 50, 200, nullptr, Record_Drawing);  // extent 210 in 80
  Update_Scrollable_View_Area(tall);
  const int handle = Area(tall).area_handle;
  g_drawn.clear();
  // the slider's track stands right of the area, in the 17 pixels left for it
  const std::string screen = Run_Dialog("window wheel 200 350 down\nwindow wheel 200 350 down\nwindow wheel 200 350 up\n"
                                        "window drag 408 320 408 400\nwindow click 130 570\n",
                                        [] { return Edit_Prop_Sheet_(); }, 3);
  for (int y : {48, 96, 48, 130})
    EXPECT_NE(screen.find("Rollbereich " + std::to_string(handle) + " gerollt auf 0, " + std::to_string(y) + "\n"),
              std::string::npos)
        << y << screen;
  ASSERT_FALSE(g_drawn.empty());
  EXPECT_EQ(g_drawn.back().top, 320 + 100 - 130);
  setenv("ZORBWIN_QUIET", "1", 1);
}

}  // namespace
