// The window of input messages of the geometry dialog and the status picture of its message
// button.
#pragma once

// When the geometry dialog is open (Message_Button_Handle not negative) and messages are
// recorded, makes its message button active and draws the status picture at (x + 11, y + 7).
void Show_Geometry_Status_27(int x, int y);
// Shows every recorded message as one line (18 pixels apart, from y 25 of a scrollable area) in
// the window "Fehlermeldungen und Warnungen" until the engineer closes it with the title bar's OK:
// a bold subject and its message, errors (numbers below 1000) in black, notes and numbers the
// table does not know ("keine gültige Fehlernummer:") in blue. No message: an empty area.
void Show_Input_Messages_Window(void);

// The frame of that window, shared with the other connection programs: defines the sheet of
// 560 x 240 pixels in the middle of the screen (titled, with the title bar's OK), creates its
// scrollable area with both sliders, puts the mouse on it and activates it. Returns the area
// (-1 when all areas are in use: texts added to it are then ignored).
int Open_Geometry_Message_Sheet(void);
// Updates the area's extent and sliders, runs the sheet until it is closed, removes the areas
// and undefines the sheet.
void Run_Geometry_Message_Sheet(int area);
