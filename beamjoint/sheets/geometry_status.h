// The status of the geometry pass as the main geometry sheet shows it: the status symbol beside
// the live drawing and the sheet of messages behind its messages button.
#pragma once

// Handle of the messages button of the open main geometry sheet; -1 while the sheet is closed.
extern int Geometry_Messages_Button_16;

// Draws the status symbol of the last geometry pass at (x, y) (screen pixels).
void Show_Geometry_Status_16(int x, int y);

// Shows the sheet "Fehlermeldungen und Warnungen" of the last geometry pass.
void Show_Geometry_Messages_16();
