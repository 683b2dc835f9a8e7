// The load combinations of the column base: the design internal forces of the column at its
// base, and from them the foundation's load sets.
#pragma once

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"

// "BELASTUNG": the permanent parts with gamma_G, up to ten combinations of second-order design
// forces with gamma_F, and their first-order moments. The dialog shows H_x, H_y, M_x, M_y with
// the opposite sign of the record. On OK it refuses an empty list and load factors of 0 or less
// (a box each, the sheet stays open); otherwise it stores the loads without the combinations
// whose five forces are all zero, writes the foundation's load sets (the forces divided by their
// factors), marks the results stale and, with the foundation design on, warns about permanent
// parts above the design forces and first-order moments above the second-order ones. 1 when
// confirmed, 0 when cancelled (nothing changed). The soil-parameter button opens the footing's
// soil dialog on copies of geometry, loads and options.
int Edit_Loads(Column_Base_Loads* loads, const Column_Base_Control* control, Foundation_Load_Part* foundation_loads,
               Foundation_Geometry_Part* geometry, Foundation_Material_Part* material,
               Foundation_Option_Part* options);

// The storing of the dialog on its tables (dialog signs; rows of six columns N, H_x, H_y, M_x,
// M_y, gamma): permanent[6], design[rows][6], first-order moments first[rows][2]. Writes loads
// and foundation sets as described above and returns the number of combinations kept. The
// factors must be above 0 (the dialog refuses others before).
int Store_Loads(const double permanent[6], int rows, const double design[][6], const double first[][2],
                Column_Base_Loads* loads, Foundation_Load_Part* foundation_loads);
