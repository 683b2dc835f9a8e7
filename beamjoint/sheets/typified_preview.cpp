#include "beamjoint/sheets/typified_preview.h"

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/end_plate_design_16.h"

void Compute_Typified_16(Nachweis_Record_16* record) {
  const int type = record->base_type;
  if (type != kBaseTypifiedAngles_16 && type != kBaseEndPlate_16) return;
  if (record->geometry_valid != 1) {
    record->results.header.typ_rows = 0;
    record->results.header.typ_spare = 0;
    return;
  }
  if (type == kBaseEndPlate_16) Nachweis_16_Stirnplatte_IS(record, nullptr, nullptr);
  else Nachweis_16_Winkel_IW(record, nullptr, nullptr);
}
