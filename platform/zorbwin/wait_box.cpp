// The cancel button of a wait box: while a program waits on another program it started (the
// profile manager), a click on the button or the window's close button ends the wait at once.
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_internal.h"

namespace {

// The button on the screen. Invariant: box holds its corners while shown.
struct Wait_Button {
  bool shown = false;
  int box[4] = {0, 0, 0, 0};
};
Wait_Button g_wait_button;

}  // namespace

void Show_Wait_Cancel_Button_(int x1, int y1, int x2, int y2) {
  pxFgc_(_DGREY_CI);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(_BUTTON_CI);
  pxRect_(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  pxFgc_(_BLACK_CI);
  const char* caption = "Abbruch";
  const int width = 7 * kZW_Char_Width;
  pxText_((x1 + x2 - width) / 2, (y1 + y2) / 2 + 5, caption);
  g_wait_button = {true, {x1, y1, x2, y2}};
}

void Hide_Wait_Cancel_Button_(void) {
  g_wait_button.shown = false;
  zw_window_wait_cancelled();  // what the window said to the wait is not for the dialog after it
}

int Wait_Cancel_Requested_(void) { return g_wait_button.shown ? zw_window_wait_cancelled() : 0; }

bool zw_wait_cancel_at(int x, int y) {
  const int* b = g_wait_button.box;
  return g_wait_button.shown && x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
}

bool zw_wait_cancel_shown(void) { return g_wait_button.shown; }
