// What the footing's dialogs share: where a sheet opens and how its texts and standard buttons
// are put on it.
#pragma once

#include "common/dialogs/sheet_place.h"

// The footing's dialogs open where their remembered centre says, unfitted
// (Define_Placed_Sheet with kKeep_Place), and move it by the distance the user dragged them
// (Undefine_Placed_Sheet).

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
