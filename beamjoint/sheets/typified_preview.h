// The preview of the typified base types that runs before every geometry pass, because the
// drawing of those types reads the bolt layout their designs find.
#pragma once

#include "beamjoint/record/beamjoint_record.h"

// Base types 1 and 2: with the geometry of the last pass valid, the typified design fills the
// typified header of the record's result part (no design is built yet: the header is left as
// it is); with an invalid geometry the header's first two words are cleared. Base types 0 and
// 3: nothing. Writes no error or trace file.
void Compute_Typified_16(Nachweis_Record_16* record);
