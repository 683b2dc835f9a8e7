// The progress window of the column-base calculation.
#include "colbase/plate/calc_progress_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"

Calc_Progress_Layout g_calc_progress_layout;

namespace {

// A number right-aligned in its box: the box cleared in the background colour of the dialogs,
// the digits in black ending 3 pixels inside the right edge, on the baseline 2 pixels above the
// bottom. A number wider than the box still ends there and runs out to the left.
void Draw_Number_Box(int n, int left, int top, int right, int bottom) {
  char text[16];
  snprintf(text, sizeof text, "%d", n);
  pxFgc_(GetHVRColor_(-1));
  pxRect_(left, top, right, bottom);
  const int baseline = bottom - 2;
  int text_left = 0, text_top = 0, text_right = 0, text_bottom = 0;
  pxQTxX_(0, baseline, text, &text_left, &text_top, &text_right, &text_bottom);
  const int x = right - 3 - (text_right - text_left);
  pxFgc_(_BLACK_CI);
  pxBTxt_(x, baseline, right - 3, baseline, text, static_cast<int>(strlen(text)), 0);
}

}  // namespace

void Open_Calc_Progress(const Column_Base_Record* record) {
  Calc_Progress_Layout& l = g_calc_progress_layout;
  l.x0 = _NPIXEL_X / 2 - 165;
  l.y0 = _NPIXEL_Y / 2 - 50;
  l.box_left = l.x0 + 219;
  l.box_right = l.box_left + 27;
  l.combination_top = l.y0 + 16;
  l.combination_bottom = l.combination_top + 13;
  l.iteration_top = l.combination_top + 14;
  l.iteration_bottom = l.combination_bottom + 14;
  l.bar_left = l.x0 + 16;
  l.bar_top = l.y0 + 70;
  l.bar_right = l.bar_left + 300;
  l.bar_bottom = l.bar_top + 10;
  char line[64];
  Init_Message_();
  Set_Message_Position_(l.x0, l.y0);
  Set_Message_Font_(0);
  Set_Message_Symbol_(4, 1, 0, 0);
  snprintf(line, sizeof line, "Lastkombination:     von %4d", record->loads.count);
  Fill_Message_(line);
  Fill_Message_("Iteration:           max.  50");
  Fill_Message_(" ");
  Show_Message_();
  Draw_Funny_Area_to_PS_(1, l.bar_left - 1, l.bar_top - 1, l.bar_right + 1, l.bar_bottom + 1, 0);
  Set_Progress_Combination(0);
}

void Set_Progress_Combination(int n) {
  const Calc_Progress_Layout& l = g_calc_progress_layout;
  Draw_Number_Box(n, l.box_left, l.combination_top, l.box_right, l.combination_bottom);
  Set_Progress_Iteration(0);
  Draw_Convergence_Bar(1.0f, 0.0f);
}

void Set_Progress_Iteration(int n) {
  const Calc_Progress_Layout& l = g_calc_progress_layout;
  Draw_Number_Box(n, l.box_left, l.iteration_top, l.box_right, l.iteration_bottom);
  pxFlsh_();
}

void Draw_Convergence_Bar(float error, float tolerance) {
  const Calc_Progress_Layout& l = g_calc_progress_layout;
  // 1. the tolerance at least 1.0e-10, the error at least the tolerance
  const double tol = std::max(static_cast<double>(tolerance), 1.0e-10);
  const double err = std::max(static_cast<double>(error), tol);
  // 2. the share of red: three decades above the tolerance fill the bar
  const double d = std::clamp(std::log10(err / tol) / 3.0, 0.0, 1.0);
  // 3. the border between green and red
  const int x = static_cast<int>((1.0 - d) * l.bar_right + d * l.bar_left);
  // 4. green up to it, red after it
  if (x > l.bar_left) {
    pxFgc_(_GREEN_CI);
    pxRect_(l.bar_left, l.bar_top, x, l.bar_bottom);
  }
  if (x < l.bar_right) {
    pxFgc_(_RED_CI);
    pxRect_(x + 1, l.bar_top, l.bar_right, l.bar_bottom);
  }
  pxFlsh_();
}

void Set_Progress_Iteration_Ref(const int& n) { Set_Progress_Iteration(n); }

void Draw_Convergence_Bar_Ref(const float& error, const float& tolerance) { Draw_Convergence_Bar(error, tolerance); }

void Close_Calc_Progress() {
  Quit_Message_();
  pxFlsh_();
}
