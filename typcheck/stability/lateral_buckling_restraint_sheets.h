// Building blocks shared by the sheets of lateral-torsional buckling with rotational restraint:
// the sheet's place, labelled fields and lists, and the row of buttons along the bottom.
#pragma once

// Events every sheet of the proof type shares.
constexpr int kSheetEventOk = 1;
constexpr int kSheetEventCancel = 3;
// Offset of a label's baseline below its field's top, pixels.
constexpr int kSheetRowText = 13;

// The top left corner of a sheet of width x height pixels centred on the screen.
void Centre_Sheet_12(int width, int height, int* x1, int* y1);
// A number field at (x, y) with its label at x_label (null: none; markup allowed) and its unit
// to the right (null: none; markup allowed), named `name` on the screen and in the event stream.
// Returns the field's handle.
int Add_Named_Float_12(int x_label, int x, int y, const char* label, int width, const char* format,
                       double* value, const char* unit, const char* name);
// A string list at (x, y) of `count` entries bound to *index, raising `id` (0: none), with its
// label at x_label (null: none), named `name`. Returns the list's handle.
int Add_Named_List_12(int x_label, int x, int y, const char* label, int id, int width, int* index,
                      const char* const* entries, int count, const char* name);
// The cancel, help (null: none) and OK buttons along the bottom of the sheet at (x1, y1).
// Returns the cancel button's handle.
int Add_Sheet_Buttons_12(int x1, int y1, int width, int height, const char* help);
