// The progress window of the long runs: a bar that grows with the steps done and a cancel
// button, polled every tenth step. Runs of up to `threshold` steps show no window.
#pragma once

struct Progress_Window {
  int total;
  int button;  // id of the cancel button; -1 while the window is not shown
  int count;
  int shown;
  int bar_left, bar_top, bar_right, bar_bottom;
  int drawn;  // width of the bar drawn last; -1 while none is drawn
};

// 1 when the cancel button of the open window was pressed; cleared when a window opens and when
// a run starts.
extern int progress_cancelled;

// count 0, no window; opens it with the text when total > threshold.
void Progress_Init(Progress_Window* window, int total, int threshold, const char* text);
// Counts the first step, clears progress_cancelled and draws. 1 while count <= total.
int Progress_Start(Progress_Window* window);
// Counts a step; draws (and polls the button) at every tenth. 1 while count <= total.
int Progress_Step(Progress_Window* window);
// Polls the cancel button and draws the bar (never past its frame) when it has grown since it
// was drawn last.
void Progress_Redraw(Progress_Window* window);
// Removes the window when shown.
void Progress_Close(Progress_Window* window);
// Opens the window in the middle of the screen.
void Progress_Open(const char* text, Progress_Window* window);
