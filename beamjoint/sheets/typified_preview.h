// The preview of the typified base types that runs before every geometry pass, because the
// drawing of those types reads the bolt layout their designs find.
#pragma once

#include "beamjoint/record/beamjoint_record.h"

// Base type 2 (end plate): with the geometry of the last pass valid, Nachweis_16_Stirnplatte_IS
// runs without error or trace file and fills the typified header of the record's result part
// (cleared by the design first, so a failed design leaves rows 0); with an invalid geometry the
// header's first two words (rows and columns) are cleared. Base type 1 (typified angle cleats):
// the same clearing with an invalid geometry; its design joins here once it exists. Base types
// 0 and 3: nothing.
void Compute_Typified_16(Nachweis_Record_16* record);
