// The footing's dialogs of the main menu: its geometry and its calculation options (with the
// soil, sliding, bearing-capacity, soil-pressure, overturning and first-order moment dialogs
// that the options open).
#pragma once

#include "colbase/foundation/foundation_record.h"

// 1 when the values were accepted and stored, 0 when cancelled (nothing changed).
int Edit_Foundation_Geometry(Foundation_Geometry_Part* geometry);
// kind is the foundation kind (the menu passes 0). 1 after OK, 0 after cancel.
int Edit_Foundation_Options(int kind, Foundation_Option_Part* options, Foundation_Geometry_Part* geometry,
                            Foundation_Material_Part* material, Foundation_Load_Part* loads);

// The footing sketch into the screen rectangle (x0, y0)-(x1, y1): the elevation in the upper half
// (footing, the column's faces above it, the two reinforcement layers), the plan in the lower
// half (footing and foot plate). a_x, a_y are the eccentricities in the record's sign; the edge
// distances are in cm, the other lengths in m. Draws nothing of the footing while b_x, b_y or d
// is not a positive number.
void Draw_Foundation_Geometry_Sketch(int x0, int y0, int x1, int y1, double b_x, double b_y, double foot_length,
                                     double foot_width, double a_x, double a_y, double d, double h_su1_cm,
                                     double h_su2_cm);
