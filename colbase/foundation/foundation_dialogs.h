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
