// The column-base sheet of the main menu: column section, base plate with grout joint and
// plinth, anchors, shear transfer and the three steel grades.
#pragma once

#include "colbase/frame/column_base_record.h"

// Shows the sheet on the record (its block, gamma_M, anchors, control and the grades of column,
// base plate and shear key) until it is confirmed or cancelled. 1 when confirmed (the record
// holds the new values), 0 when cancelled (record and section store as they were).
int Edit_Column_Base(Column_Base_Record* record);
