// The four fixed colours of the geometry dialog and the scaled drawing, and the list of the
// geometry messages that the checks of the weld layout record while the engineer edits it.
#pragma once

// Palette indexes of the fixed drawing colours.
// Invariant: the four indexes are valid once done is 1; done is 0 until the first
// Init_Drawing_Colours and never goes back.
struct Drawing_Colours_Table {
  int black;  // 0, 0, 0
  int grey;   // 128, 128, 128
  int paper;  // 255, 251, 240
  int red;    // 255, 0, 0
  int done;
};
extern Drawing_Colours_Table Drawing_Colours;

constexpr int kGeometry_Messages_Max = 30;
constexpr int kGeometry_Note_First = 1000;  // numbers from here on are notes, below are errors

// The message numbers of the last geometry check.
// Invariant: 0 <= count <= 30 and numbers[0 .. count-1] hold the numbers in the order recorded;
// error is 1 when any number below 1000 was recorded since the list was emptied, also one that
// no longer fitted.
struct Geometry_Message_List_Table {
  int count;
  int numbers[kGeometry_Messages_Max];
  int error;
};
extern Geometry_Message_List_Table Geometry_Message_List;

// Asks the window library once per process for the palette indexes nearest to the four fixed
// colours; every later call returns at once.
void Init_Drawing_Colours(void);

// Appends message `number` while fewer than 30 are held (a later one is dropped without notice);
// a number below 1000 sets the error flag, also when it was dropped. Returns number.
int Record_Geometry_Message(int number);

// Empties the list: count and error flag 0 (the drawing does so before every picture).
void Clear_Geometry_Messages(void);
