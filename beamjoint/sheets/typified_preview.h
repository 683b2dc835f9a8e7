// The preview of the typified base types that runs before every geometry pass, because the
// drawing of those types reads the bolt layout their designs find.
#pragma once

#include "beamjoint/record/beamjoint_record.h"

// Base types 1 (typified angle cleats) and 2 (end plate): with the geometry of the last pass
// valid, the type's design (Nachweis_16_Winkel_IW, Nachweis_16_Stirnplatte_IS) runs without error
// or trace file and fills the typified header of the record's result part (cleared by the
// design first, so a failed design leaves rows 0); with an invalid geometry the header's first
// two words (rows and columns) are cleared. Base types 0 and 3: nothing.
void Compute_Typified_16(Nachweis_Record_16* record);
