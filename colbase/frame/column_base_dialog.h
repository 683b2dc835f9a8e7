// The column-base sheet of the main menu: column section, base plate with grout joint and
// plinth, anchors, shear transfer and the three steel grades.
#pragma once

#include "colbase/frame/column_base_record.h"

// Shows the sheet on the record (its block, gamma_M, anchors, control and the grades of column,
// base plate and shear key) until it is confirmed or cancelled. 1 when confirmed (the record
// holds the new values), 0 when cancelled (record and section store as they were).
int Edit_Column_Base(Column_Base_Record* record);

// Position checks of the anchors (lengths in mm; hole d_L = clearance + d): for each anchor the
// free edge distance e = min(|a/2| - |x|, |b/2| - |y|); e <= 0 shows "FEHLER: Schraube Nr. %d
// ausserhalb der Fußplatte!", e < 1.2 d_L - 0.49 the edge-distance warning; for each pair i < j
// closer than 2.4 d_L,i - 0.49 the hole-distance warning. Every anchor and pair is tested.
// Returns 1 when an anchor lies outside the plate, -1 when only warnings were shown, else 0.
int Check_Anchor_Distances(const Column_Base_Block* block, const Anchor_Record* anchors, int count);

// One warning box "WARNUNG: Erzeugnisdicken größer 80 mm ..." when the plate thickness t (mm)
// or a wall-line thickness of the section model (cm, times 10) exceeds 80 mm. 1 when shown.
int Warn_Product_Thickness(const Column_Base_Block* block, int line_count, const float* thickness);
