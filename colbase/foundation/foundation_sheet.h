// What the footing's dialogs share: where a sheet opens and how its texts and standard buttons
// are put on it.
#pragma once

// The remembered centre of one dialog (screen pixels); until `set` the first opening takes the
// centre of the screen.
struct Foundation_Sheet_Place {
  bool set;
  int cx, cy;
};

// Defines the sheet of width x height titled `title` with the sheet style `style`, its top left
// corner at (cx - dx - width/2, cy - height/2) of the remembered centre. Writes that corner to
// *x0, *y0. Returns the sheet's handle.
int Define_Foundation_Sheet(Foundation_Sheet_Place* place, int dx, int width, int height, const char* title,
                            int style, int* x0, int* y0);
// Removes the current sheet and moves the remembered centre by the distance the user dragged it.
void Undefine_Foundation_Sheet(Foundation_Sheet_Place* place);

// Text styles of the dialogs.
constexpr int kText_Plain = 0;
constexpr int kText_Heading = 2;
constexpr int kText_Symbol = 0x1000;
constexpr int kText_Subscript = 0x1002;

// A text at (x, y) of the sheet whose corner is (x0, y0).
void Sheet_Text(int x0, int y0, int x, int y, const char* text, int style);
// The standard buttons at (x, y) of the sheet: OK (event 100), cancel (101), a "more" button
// with the given event, a yes-no switch and a ja-nein switch bound to *value. Each returns the
// element's handle.
constexpr int kSheet_Ok = 100;
constexpr int kSheet_Cancel = 101;
int Sheet_Ok(int x0, int y0, int x, int y);
int Sheet_Cancel(int x0, int y0, int x, int y);
int Sheet_More(int x0, int y0, int x, int y, int id);
int Sheet_Yes_No(int x0, int y0, int x, int y, int id, int* value);
int Sheet_Ja_Nein(int x0, int y0, int x, int y, int id, int* value);
// Puts the mouse pointer on (x, y) of the sheet, sets the automatic edit mode of number fields
// and activates the sheet.
void Activate_Foundation_Sheet(int x0, int y0, int x, int y, int float_auto_mode);
