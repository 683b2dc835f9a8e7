// The findings of the last geometry pass made visible: the status symbol beside the drawing of
// the main geometry sheet, and the sheet "Fehlermeldungen und Warnungen" listing every recorded
// number with its heading and text.
#pragma once

// The heading and up to three text lines of a message number, and where its lines go.
// Invariant: heading never null; lines[0 .. line_count-1] set.
struct Geometry_Message_Text_16 {
  const char* heading;
  const char* lines[3];
  int line_count;
  int line_gap;        // pixels from one text line to the next
  bool heading_error;  // the heading in the error colour (black)
  bool lines_error;    // the text lines in the error colour
};

// The texts of number; a number the table does not know gives the heading "keine Meldung:", no
// text, in the warning colour. Errors (below 1000) are black, warnings in the warning colour;
// the heading of 1600 is black over its warning lines.
Geometry_Message_Text_16 Message_Text_16(int number);

// Pixels one entry takes in the sheet: 18, and its second and third lines below the first.
int Geometry_Message_Height_16(const Geometry_Message_Text_16& text);

// When the main geometry sheet's message button exists (Message_Button_Handle not -1) and the
// list holds a number: makes the button active and draws the status symbol at (x + 13, y + 14).
// Otherwise nothing.
void Show_Geometry_Status_16(int x, int y);

// The modal sheet of the recorded numbers in list order; returns when the engineer closes it.
// Reads the list, never changes it. An empty list shows an empty sheet.
void Show_Geometry_Messages_16();
