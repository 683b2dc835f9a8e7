// Progress bars, the sand clock, the saved screen rectangle, the zoom animation and the rubber
// band.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "common/support/wait_animations.h"

namespace {

// Drives the animations through their global tables and settings and checks them in two ways: by
// reading those globals directly, and by searching the text of an SVG snapshot for what was drawn.
// Each test starts on a cleared screen with a snapshot folder of its own. The bar table outlives a
// test, so TearDown frees its entries, and tests may rely on the first bar getting index 0. Timing
// tests compare against the steady clock, and the rubber band takes its mouse states from a
// script, one line after the other.
class Wait_Animations : public testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    folder = Fresh_Test_Folder("wait_animations");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Init_Grafik_Mode_();
    pxCls_();
  }
  void TearDown() override {
    // Free entries are passed too; removing them does nothing.
    for (int i = 0; i < kProgressIndicatorCount; ++i) Remove_Progress_Indicator(i);
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_QUIET");
  }
  // Writes the current screen first, then reads back the newest file in the folder, so successive
  // calls see successive states.
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }
};

TEST_F(Wait_Animations, SixBarsAndTheirFilling) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Add_Progress_Indicator(100, 100 + 20 * i, 200, 0), i);
  EXPECT_EQ(Add_Progress_Indicator(100, 300, 200, 0), -1);
  struct Case {
    double fraction;
    int filled;
  };
  // The fraction is limited to 0..1, multiplied by the width of 200 and cut down, not rounded:
  // 0.999 gives 199.8 and so 199, 0.0049 gives 0.98 and so 0.
  const Case cases[] = {{0.5, 100}, {1.5, 200}, {0.999, 199}, {-0.2, 0}, {0.0049, 0}, {1.0, 200}};
  for (const Case& c : cases) {
    Set_Progress_Indicator(2, c.fraction);
    EXPECT_EQ(Progress_Indicators[2].filled, c.filled) << c.fraction;
  }
  Remove_Progress_Indicator(2);
  EXPECT_EQ(Progress_Indicators[2].active, 0);
  Set_Progress_Indicator(2, 0.5);  // a free bar takes nothing
  // Still the 200 of the last case: removing a bar only marks it free, and its filling is reset
  // when the entry is given out again.
  EXPECT_EQ(Progress_Indicators[2].filled, 200);
  EXPECT_EQ(Add_Progress_Indicator(10, 10, 50, 0), 2);
  EXPECT_EQ(Progress_Indicators[2].filled, 0);
  // Indices outside the table, above or below, are ignored.
  Set_Progress_Indicator(7, 0.5);
  Remove_Progress_Indicator(-1);
}

TEST_F(Wait_Animations, DelayAfterEachChange) {
  const int bar = Add_Progress_Indicator(100, 100, 100, 0);
  // The delay is given in seconds, so 0.05 means the 50 milliseconds checked below.
  Set_Progress_Indicator_Delay(bar, 0.05);
  const auto start = std::chrono::steady_clock::now();
  Set_Progress_Indicator(bar, 0.5);
  Set_Progress_Indicator(bar, 0.5);  // unchanged: no wait
  const auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 50);
  EXPECT_LT(waited, 1000);
}

// One rectangle is kept: removing either of two boxed bars restores the screen saved for the
// later one.
TEST_F(Wait_Animations, TwoBoxedBarsShareTheSavedRectangle) {
  pxText_(10, 10, "vorher");
  const int first = Add_Progress_Indicator(100, 100, 200, 1);
  pxText_(10, 30, "zwischen");
  const int second = Add_Progress_Indicator(100, 200, 200, 1);
  pxText_(10, 50, "nachher");
  // The screen goes back to what was saved when the second bar was added. "zwischen" was already
  // drawn then and stays; "nachher" came later and is lost, although the first bar is the one
  // removed.
  Remove_Progress_Indicator(first);
  const std::string svg = Snapshot();
  EXPECT_NE(svg.find("vorher"), std::string::npos);
  EXPECT_NE(svg.find("zwischen"), std::string::npos);
  EXPECT_EQ(svg.find("nachher"), std::string::npos);
  Remove_Progress_Indicator(second);  // the rectangle was restored already
  EXPECT_NE(Snapshot().find("zwischen"), std::string::npos);
}

TEST_F(Wait_Animations, SandClockAtMostOneFrameInFiftyMilliseconds) {
  Init_Sand_Clock(20, 30, 5);
  EXPECT_EQ(Is_Animation_Due(), 1);
  int frames = 0, last = Sand_Clock.frame;
  const auto start = std::chrono::steady_clock::now();
  long elapsed = 0;
  while (elapsed < 320) {
    // Called about once a millisecond, far more often than frames are due; only calls that change
    // the frame are counted.
    Show_Sand_Clock();
    if (Sand_Clock.frame != last) ++frames;
    last = Sand_Clock.frame;
    HVRSleep_(1);
    elapsed = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  }
  // The upper bound is 320 / 50 + 1 = 7. The lower one is loose because a busy machine may run the
  // loop much more slowly.
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 320 / 50 + 1);

  // 11 is the last frame, so the next step wraps to 0.
  Sand_Clock.frame = 11;
  // A delay of zero makes the next frame due at once; otherwise the wait left over from the loop
  // could suppress the step.
  Delay_Animation(0.0);
  Show_Sand_Clock();
  EXPECT_EQ(Sand_Clock.frame, 0);
  Delay_Animation(10.0);
  EXPECT_EQ(Is_Animation_Due(), 0);
  Show_Sand_Clock();
  EXPECT_EQ(Sand_Clock.frame, 0);
}

TEST_F(Wait_Animations, ZoomSettingsAndDrawing) {
  EXPECT_EQ(Zoom_Settings.steps, 10);
  EXPECT_EQ(Zoom_Settings.delay_ms, 15);
  Set_Zoom_Animation(3, 1);
  EXPECT_EQ(Zoom_Settings.steps, 3);
  EXPECT_EQ(Zoom_Settings.delay_ms, 1);
  // An arbitrary colour, to show that the animation puts the caller's foreground colour back, as
  // it does the raster operation.
  pxFgc_(7);
  Animate_Zoom_Rectangle(0, 0, 40, 40, 400, 400, 800, 800);
  EXPECT_EQ(pxQFgc_(), 7);
  EXPECT_EQ(zw_raster_operation(), 0);
  // four rectangles, the last one a step short of the target: 300 = 0 + 400 * 3 / 4
  const std::string svg = Snapshot();
  EXPECT_NE(svg.find("x1=\"300\" y1=\"300\""), std::string::npos) << svg.substr(0, 2000);
  EXPECT_EQ(svg.find("x1=\"400\" y1=\"400\""), std::string::npos);
  // A negative step count brings back both defaults, which also leaves the shared settings as the
  // first lines of this test expect them.
  Set_Zoom_Animation(-1, 0);
  EXPECT_EQ(Zoom_Settings.steps, 10);
  EXPECT_EQ(Zoom_Settings.delay_ms, 15);
}

TEST_F(Wait_Animations, RubberBandFollowsTheHeldButton) {
  // The first drag takes three lines and ends with the release at 90, 95. The second finds the
  // button up at 10, 10 and returns without touching x and y. The third meets the end of the
  // script.
  Use_Event_Script("mouse 50 60 1\nmouse 70 80 1\nmouse 90 95 0\nmouse 10 10 0\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  int x = -1, y = -1;
  Drag_Rubber_Band(5, 5, &x, &y);
  EXPECT_EQ(x, 90);
  // The position of the release counts, not the last one with the button held, which was 70, 80.
  EXPECT_EQ(y, 95);
  EXPECT_EQ(zw_raster_operation(), 0);
  EXPECT_EQ(zw_mouse_visible(), 0);
  Drag_Rubber_Band(5, 5, &x, &y);  // the button is not held: nothing written
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 95);
  Drag_Rubber_Band(5, 5, &x, &y);  // the end of the stream releases the button
  EXPECT_EQ(x, 90);
}

}  // namespace
