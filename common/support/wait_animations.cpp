#include "common/support/wait_animations.h"

#include <chrono>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"

Sand_Clock_State Sand_Clock = {0, 0, 0, 0, 0.0};
std::array<Progress_Indicator, kProgressIndicatorCount> Progress_Indicators = {};
Zoom_Settings_Record Zoom_Settings = {10, 15};

namespace {

constexpr double kSandClockFrameSeconds = 0.05;
constexpr int kSandClockWidth = 31, kSandClockHeight = 61;
constexpr int kXorOperation = 3, kDrawOperation = 0;

// The saved screen rectangle: its corners and the layer's handle of what it showed.
struct Saved_Rectangle {
  int x1, y1, x2, y2;
  int handle;
};
Saved_Rectangle g_saved = {0, 0, 0, 0, 0};

// The bar colours, found each time a bar is added and shared by all bars.
struct Bar_Colours {
  int dark_blue, blue, light_blue, pale_blue, navy, black, light_cream, background;
};
Bar_Colours g_bar = {};

const auto g_program_start = std::chrono::steady_clock::now();

long Clock_Ms() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_program_start)
          .count());
}

Progress_Indicator* Bar_In_Use(int index) {
  if (index < 0 || index >= kProgressIndicatorCount) return nullptr;
  Progress_Indicator* bar = &Progress_Indicators[static_cast<size_t>(index)];
  return bar->active != 0 ? bar : nullptr;
}

void Fill(int colour, int x1, int y1, int x2, int y2) {
  pxFgc_(colour);
  pxRect_(x1, y1, x2, y2);
}

void Line(int colour, int x1, int y1, int x2, int y2) {
  pxFgc_(colour);
  pxLine_(x1, y1, x2, y2);
}

void Rectangle_Edges(int x1, int y1, int x2, int y2) {
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
}

// Waits until `ms` have passed, measured from now on the steady clock itself (a count of whole
// milliseconds read at the start could end the wait up to one millisecond early).
void Wait_Ms(long ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) HVRSleep_(1);
}

int Step_Coordinate(int from, int to, int i, int parts) {
  return from + static_cast<int>(static_cast<double>(to - from) * i / parts);
}

}  // namespace

double Program_Clock_Seconds(void) { return Clock_Ms() * 0.001; }

void Init_Sand_Clock(int x, int y, int background) {
  Sand_Clock = {x, y, background, 0, Program_Clock_Seconds()};
}

int Is_Animation_Due(void) { return Program_Clock_Seconds() >= Sand_Clock.next_frame_time ? 1 : 0; }

void Delay_Animation(double seconds) { Sand_Clock.next_frame_time = Program_Clock_Seconds() + seconds; }

void Show_Sand_Clock(void) {
  // 1. not yet due
  const double now = Program_Clock_Seconds();
  if (now < Sand_Clock.next_frame_time) return;
  // 2.-3. the frame over the background; the picture holds the twelve frames side by side (our
  // layer draws the picture, a placeholder of our own, into the frame's rectangle)
  const int x = Sand_Clock.x, y = Sand_Clock.y;
  Fill(Sand_Clock.background, x, y, x + kSandClockWidth, y + kSandClockHeight);
  pxDrawPartialTransparentDIB_("animsandclock.bmp", x, y, x + kSandClockWidth, y + kSandClockHeight, 201, 192,
                               192, 192);
  // 4.-5. the next frame, due a twentieth of a second later
  pxFlsh_();
  Sand_Clock.frame = (Sand_Clock.frame + 1) % kSandClockFrames;
  Sand_Clock.next_frame_time = now + kSandClockFrameSeconds;
}

int Add_Progress_Indicator(int x, int y, int width, int boxed) {
  // 1. the first free entry
  int index = 0;
  while (index < kProgressIndicatorCount && Progress_Indicators[static_cast<size_t>(index)].active != 0) ++index;
  if (index == kProgressIndicatorCount) return -1;
  // 2. the bar, empty
  Progress_Indicator& bar = Progress_Indicators[static_cast<size_t>(index)];
  bar = {1, x, y, width, boxed != 0 ? 1 : 0, 0, 0.0};
  // 3. its box
  if (bar.boxed != 0) {
    Save_And_Clear_Screen_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box_(x - 10, y - 10, x + width + 10, y + 18);
  }
  // 4. colours
  g_bar = {Nearest_Color_Index_(32, 96, 192),   Nearest_Color_Index_(0, 127, 207),
           Nearest_Color_Index_(113, 175, 229), Nearest_Color_Index_(166, 202, 240),
           Nearest_Color_Index_(32, 64, 128),   Nearest_Color_Index_(0, 0, 0),
           Nearest_Color_Index_(255, 251, 240), Nearest_Color_Index_(235, 245, 225)};
  // 5. the empty bar, sunk into the screen
  Fill(g_bar.background, x, y, x + width, y + 7);
  Line(g_bar.black, x - 1, y - 1, x + width, y - 1);
  Line(g_bar.black, x - 1, y - 1, x - 1, y + 7);
  Line(g_bar.light_cream, x, y + 8, x + width + 1, y + 8);
  Line(g_bar.light_cream, x + width + 1, y, x + width + 1, y + 7);
  return index;
}

void Set_Progress_Indicator(int index, double fraction) {
  Progress_Indicator* bar = Bar_In_Use(index);
  if (bar == nullptr) return;
  // 1. the filled length within the bar (a fraction that is not a number counts as 0)
  const double wanted = bar->width * fraction;
  int n = wanted >= bar->width ? bar->width : wanted > 0.0 ? static_cast<int>(wanted) : 0;
  // 2. unchanged
  if (n == bar->filled) return;
  const int x = bar->x, y = bar->y;
  if (n > bar->filled) {
    // 3. longer: the shaded rows of the new piece, then its black end
    const int from = x + bar->filled, to = x + n;
    const int rows[8] = {g_bar.dark_blue, g_bar.blue, g_bar.light_blue, g_bar.pale_blue,
                         g_bar.light_blue, g_bar.blue, g_bar.dark_blue, g_bar.navy};
    for (int row = 0; row < 8; ++row) Line(rows[row], from, y + row, to, y + row);
    Line(g_bar.black, to, y, to, y + 7);
  } else {
    // 4. shorter: the rest back to the bar background, a black line at the previous end
    Fill(g_bar.background, x + n, y, x + bar->filled, y + 7);
    Line(g_bar.black, x + bar->filled, y, x + bar->filled, y + 7);
  }
  // 5.-6. kept, shown, and the bar's delay
  bar->filled = n;
  pxFlsh_();
  if (bar->delay > 0.0) Wait_Ms(static_cast<long>(bar->delay * 1000.0));
}

void Set_Progress_Indicator_Delay(int index, double seconds) {
  Progress_Indicator* bar = Bar_In_Use(index);
  if (bar != nullptr) bar->delay = seconds;
}

void Remove_Progress_Indicator(int index) {
  Progress_Indicator* bar = Bar_In_Use(index);
  if (bar == nullptr) return;
  if (bar->boxed != 0) Restore_Saved_Screen_Rectangle();
  else Fill(GetHVRColor_(-1), bar->x - 1, bar->y - 1, bar->x + bar->width + 1, bar->y + 8);
  bar->active = 0;
}

void Save_And_Clear_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  g_saved = {x1, y1, x2, y2, Save_Screen_Rectangle_(x1, y1, x2, y2)};
  Fill(GetHVRColor_(-1), x1, y1, x2, y2);
}

void Restore_Saved_Screen_Rectangle(void) {
  // the layer restores by the handle of the save; the corners only say where
  if (g_saved.handle > 0) Restore_Screen_Rectangle_(g_saved.handle);
  g_saved.handle = 0;
}

void Set_Zoom_Animation(int steps, int delay_ms) {
  Zoom_Settings = steps < 0 ? Zoom_Settings_Record{10, 15} : Zoom_Settings_Record{steps, delay_ms};
}

void Animate_Zoom_Rectangle(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                            int to_y2) {
  // 1. exclusive-or drawing in colour 100
  const int foreground = pxQFgc_();
  pxFgc_(100);
  pxSBop_(kXorOperation);
  // 2. steps + 1 rectangles, each shown for the delay and taken away
  const int parts = Zoom_Settings.steps + 1;
  for (int i = 0; i <= Zoom_Settings.steps; ++i) {
    const int x1 = Step_Coordinate(from_x1, to_x1, i, parts), y1 = Step_Coordinate(from_y1, to_y1, i, parts);
    const int x2 = Step_Coordinate(from_x2, to_x2, i, parts), y2 = Step_Coordinate(from_y2, to_y2, i, parts);
    Rectangle_Edges(x1, y1, x2, y2);
    pxFlsh_();
    Wait_Ms(Zoom_Settings.delay_ms);
    Rectangle_Edges(x1, y1, x2, y2);
  }
  // 3. colour and plain drawing back
  pxFgc_(foreground);
  pxSBop_(kDrawOperation);
}

void Drag_Rubber_Band(int x0, int y0, int* x, int* y) {
  // 1. the corner at the mouse
  Get_Mouse_Event_();
  int corner_x = _M_XPOS, corner_y = _M_YPOS;
  // 2. the first rectangle, exclusive or, the cursor hidden
  pxFgc_(1);
  msVisi_(-1);
  pxSBop_(kXorOperation);
  Rectangle_Edges(x0, y0, corner_x, corner_y);
  // 3. following the mouse while the left button is held
  while (_M_LEFT != 0) {
    pxSBop_(kDrawOperation);
    Get_Mouse_Event_();
    pxSBop_(kXorOperation);
    if (x != nullptr) *x = _M_XPOS;
    if (y != nullptr) *y = _M_YPOS;
    if (_M_XPOS != corner_x || _M_YPOS != corner_y) {
      Rectangle_Edges(x0, y0, corner_x, corner_y);
      corner_x = _M_XPOS;
      corner_y = _M_YPOS;
      Rectangle_Edges(x0, y0, corner_x, corner_y);
    }
  }
  // 4. the last rectangle taken away
  Rectangle_Edges(x0, y0, corner_x, corner_y);
  pxSBop_(kDrawOperation);
  msVisi_(0);
}
