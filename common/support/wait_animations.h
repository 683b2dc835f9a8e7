// Small screen tools of the support library, drawn straight onto the screen outside any sheet:
// a sand-clock animation for long waits, up to six progress bars, one saved screen rectangle, a
// zoom animation between two rectangles and a rubber band dragged with the mouse. Times come
// from a millisecond clock that starts with the program.
#pragma once

#include <array>

constexpr int kProgressIndicatorCount = 6;
constexpr int kSandClockFrames = 12;

// The sand clock. Invariant: 0 <= frame < 12; next_frame_time in seconds of the program clock.
struct Sand_Clock_State {
  int x, y;
  int background;
  int frame;
  double next_frame_time;
};
extern Sand_Clock_State Sand_Clock;

// One progress bar. Invariant: free while active is 0; 0 <= filled <= width.
struct Progress_Indicator {
  int active;
  int x, y;   // left end and top of the bar
  int width;  // pixels
  int boxed;  // 1: the bar stands in a box of its own over a saved screen rectangle
  int filled;
  double delay;  // seconds waited after each change; 0 none
};
extern std::array<Progress_Indicator, kProgressIndicatorCount> Progress_Indicators;

// The zoom animation: steps (10 at start) and the delay of a step in ms (15 at start).
struct Zoom_Settings_Record {
  int steps;
  int delay_ms;
};
extern Zoom_Settings_Record Zoom_Settings;

// Seconds since the program started.
double Program_Clock_Seconds(void);

// The sand clock at (x, y) on the background colour; frame 0 is due now.
void Init_Sand_Clock(int x, int y, int background);
// Draws the next frame when it is due (then the one after is due 0.05 s later); else nothing.
void Show_Sand_Clock(void);
// 1 when the next frame is due, else 0.
int Is_Animation_Due(void);
// The next frame is due `seconds` from now.
void Delay_Animation(double seconds);

// A new bar `width` pixels long with its top left at (x, y); boxed non-zero saves the screen
// beneath and draws a box around it. Returns 0 to 5, -1 when all six are in use.
int Add_Progress_Indicator(int x, int y, int width, int boxed);
// Fills the bar to the fraction (below 0 counts as 0, above 1 as 1) and waits its delay.
void Set_Progress_Indicator(int index, double fraction);
void Set_Progress_Indicator_Delay(int index, double seconds);
// Takes the bar away (a boxed one restores the saved screen rectangle); the entry is free.
void Remove_Progress_Indicator(int index);
// Saves the rectangle (the only one kept: a new save replaces it) and clears it in the menu colour.
void Save_And_Clear_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Saved_Screen_Rectangle(void);

// Steps and delay (ms) of the zoom animation; a negative number of steps restores 10 and 15.
void Set_Zoom_Animation(int steps, int delay_ms);
// Rectangles from the one to the other, each drawn and taken away again (exclusive or); the last
// one stands a step short of the target.
void Animate_Zoom_Rectangle(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1,
                            int to_x2, int to_y2);
// A rectangle from (x0, y0) to the mouse, following it while the left button is held; the
// outputs take the mouse position while the button is held (unchanged otherwise).
void Drag_Rubber_Band(int x0, int y0, int* x, int* y);
