#include "cranebeam/frame/progress_window.h"

#include "platform/zorbwin/zorbwin.h"

int progress_cancelled = 0;

namespace {

constexpr int kCancelButtonId = 1;

// 13 x 11 one-bit cross of the cancel button, two bytes a row.
const unsigned char kCrossPicture[] = {
    0x00, 0x00, 0x60, 0x30, 0x30, 0x60, 0x18, 0xC0, 0x0D, 0x80, 0x07, 0x00,
    0x0D, 0x80, 0x18, 0xC0, 0x30, 0x60, 0x60, 0x30, 0x00, 0x00};
const ZW_Raster kCrossRaster = {13, 11, 2, kCrossPicture};

}  // namespace

void Progress_Init(Progress_Window* window, int total, int threshold, const char* text) {
  window->count = 0;
  window->button = -1;
  window->shown = 0;
  window->drawn = -1;
  window->total = total;
  if (total > threshold) Progress_Open(text, window);
}

int Progress_Start(Progress_Window* window) {
  window->count += 1;
  progress_cancelled = 0;
  if (window->shown) Progress_Redraw(window);
  return window->count <= window->total ? 1 : 0;
}

int Progress_Step(Progress_Window* window) {
  window->count += 1;
  if (window->shown && window->count % 10 == 0) Progress_Redraw(window);
  return window->count <= window->total ? 1 : 0;
}

void Progress_Redraw(Progress_Window* window) {
  // 1., 2.
  int c = window->count - 1;
  if (c < 0) c = 0;
  if (c > window->total) c = window->total;
  int w = 0;
  if (window->total >= 1)
    w = static_cast<int>((window->bar_right - window->bar_left + 1.1) * c / window->total);
  // 3.
  if (Quick_Check_Prop_Sheet_() == window->button && window->button >= 0) progress_cancelled = 1;
  // 4. a bar that has not grown stays as it is drawn
  if (w <= window->drawn) return;
  window->drawn = w;
  pxFgc_(_BLUE_CI);
  pxRect_(window->bar_left, window->bar_top, window->bar_left + w, window->bar_bottom);
  pxFlsh_();
}

void Progress_Close(Progress_Window* window) {
  if (window->shown) Undefine_Prop_Sheet_();
  window->shown = 0;
  window->button = -1;
}

void Progress_Open(const char* text, Progress_Window* window) {
  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  // 1.
  Define_Prop_Sheet_(cx - 169, cy - 28, cx + 168, cy + 28, 0, 0, "", 1, 0);
  // 2.
  Draw_Funny_Area_to_PS_(1, cx - 159, cy, cx + 134, cy + 16, 0);
  window->bar_left = cx - 158;
  window->bar_top = cy + 1;
  window->bar_right = cx + 133;
  window->bar_bottom = cy + 15;
  // 3.
  Draw_Funny_Text_to_PS_(cx - 159, cy - 9, text, 0, 2);
  // 4.
  const int handle =
      Add_Single_Button_to_PS_(cx + 143, cy + 1, 0, kCancelButtonId, "", &kCrossRaster, 0);
  Change_Action_State_PS_(handle, 0);
  Reset_Button_Frame_(handle);
  Activate_Prop_Sheet_();
  pxFlsh_();
  // 5.
  window->button = kCancelButtonId;
  window->shown = 1;
  window->drawn = -1;
  progress_cancelled = 0;
}
