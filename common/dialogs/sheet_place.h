// Where a dialog sheet opens: a centre point that the dialog keeps for the whole run.
#pragma once

// Invariant: until `set` is true the centre is not yet known (the first opening takes the
// centre of the screen); afterwards cx, cy are the centre of the sheet's latest rectangle,
// moved by the distance the user dragged it.
struct Sheet_Place {
  bool set;
  int cx, cy;  // screen pixels
};

// Whether a sheet is fitted onto the screen when it opens.
enum Sheet_Fit { kFit_To_Screen, kKeep_Place };

// Defines a property sheet of width x height pixels titled `title` around the remembered
// centre, its top left corner at (cx - dx - width/2, cy - height/2). With kFit_To_Screen the
// rectangle is fitted onto the screen with Check_Prop_Sheet_Frames_ and the centre is taken
// back from the fitted rectangle; with kKeep_Place it opens where the centre says. Writes the
// sheet's top left corner to *x1, *y1 (the origin of the element positions). Returns the
// sheet's handle. `style` is the library's sheet style (4 the dialogs' usual one).
int Define_Placed_Sheet(Sheet_Place* place, int width, int height, const char* title, int* x1,
                        int* y1, int style = 4, int dx = 0, Sheet_Fit fit = kFit_To_Screen);

// Removes the current sheet and adds the displacement the user dragged it by to the centre.
void Undefine_Placed_Sheet(Sheet_Place* place);
