// The progress window of the column-base calculation: a small message box in the middle of the
// screen with the load combination being computed, the iteration of the plate analysis on its
// bedded area, and a bar that shows how close the iteration is to convergence (red for three
// decades and more above the tolerance, green at the tolerance). It only displays: it has no
// button, nothing polls it, and the calculation cannot be cancelled from it. Everything it draws
// goes into the display list of the screen.
#pragma once

#include "colbase/frame/column_base_record.h"

// Screen places of the window (pixels), set when it opens. Invariant: right = left + 27 and
// bottom = top + 13 for both number boxes, the iteration box 14 pixels below the combination
// box; the bar 300 × 10 pixels.
struct Calc_Progress_Layout {
  int x0, y0;                       // window origin
  int box_left, box_right;          // both number boxes
  int combination_top, combination_bottom;
  int iteration_top, iteration_bottom;
  int bar_left, bar_top, bar_right, bar_bottom;
};
extern Calc_Progress_Layout g_calc_progress_layout;

// Opens the window for the record's number of load combinations and shows combination 0.
void Open_Calc_Progress(const Column_Base_Record* record);
// Shows combination n, iteration 0 and an all-red bar.
void Set_Progress_Combination(int n);
// Shows iteration n.
void Set_Progress_Iteration(int n);
// The bar for the largest change `error` against `tolerance` (a tolerance below 1.0e-10
// counts as 1.0e-10, an error below the tolerance as the tolerance).
void Draw_Convergence_Bar(float error, float tolerance);
// The same two with their arguments by reference, the form in which the plate analysis calls
// its progress displays once per iteration.
void Set_Progress_Iteration_Ref(const int& n);
void Draw_Convergence_Bar_Ref(const float& error, const float& tolerance);
// Takes the window away.
void Close_Calc_Progress();
