#include "beamjoint/sheets/typified_preview.h"

void Compute_Typified_16(Nachweis_Record_16* record) {
  if (record->base_type != kBaseTypifiedAngles_16 && record->base_type != kBaseEndPlate_16) return;
  if (record->geometry_valid == 1) return;  // the typified designs come with the next step
  record->results.header.typ_rows = 0;
  record->results.header.typ_spare = 0;
}
