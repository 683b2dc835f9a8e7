// The typified preview: which base types it designs, what a valid and an invalid geometry leave
// in the typified header.
#include <gtest/gtest.h>

#include "beamjoint/sheets/typified_preview.h"
#include "common/steel/bolt_part.h"

namespace {

// The end plate of the default members: one row of M16 on a plate of 187 mm.
Nachweis_Record_16 Preview_Record(int base_type, int geometry_valid) {
  Nachweis_Record_16 r = Default_Record_16;
  r.base_type = base_type;
  r.arrangement = kRightOnly_16;
  r.geometry_valid = geometry_valid;
  r.right_notch = Notch_Block_16{0, 34.0, 80.0, 12.0, 25.0, 35.0};
  Fill_Material5_Entry_16(&r.material);
  Derive_Bolt_Part(&r.bolts);
  // a header left from an earlier run
  r.results.header = Typified_Header_16{5, 2, 1.0, 2.0, 3.0, 4.0, 5.0};
  return r;
}

TEST(Typified_Preview, Designs_The_End_Plate_Or_Clears_The_Header) {
  struct Case {
    const char* name;
    int base_type, geometry_valid, bolt_size;
    int rows, spare;
    double height;
  };
  const Case cases[] = {
      {"end plate, valid", kBaseEndPlate_16, 1, 1, 1, 0, 187.0},
      // a design that fails leaves no part of the old header
      {"end plate, M27", kBaseEndPlate_16, 1, 5, 0, 0, 0.0},
      // an invalid geometry clears rows and columns only
      {"end plate, invalid", kBaseEndPlate_16, 0, 1, 0, 0, 5.0},
      {"typified angles, invalid", kBaseTypifiedAngles_16, 0, 1, 0, 0, 5.0},
      {"general angles", kBaseAngles_16, 0, 1, 5, 2, 5.0},
      {"fin plate", kBaseFinPlate_16, 0, 1, 5, 2, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_16 r = Preview_Record(c.base_type, c.geometry_valid);
    r.bolts.size = c.bolt_size;
    Derive_Bolt_Part(&r.bolts);
    Compute_Typified_16(&r);
    const Typified_Header_16 h = r.results.header;
    EXPECT_EQ(+h.typ_rows, c.rows);
    EXPECT_EQ(+h.typ_spare, c.spare);
    EXPECT_DOUBLE_EQ(+h.typ_height, c.height);
  }
  // typified angle cleats with a valid geometry: their design runs and rewrites the whole header
  // (an angle has no plate height), where an invalid geometry clears the first two words only
  Nachweis_Record_16 r = Preview_Record(kBaseTypifiedAngles_16, 1);
  Compute_Typified_16(&r);
  const Typified_Header_16 h = r.results.header;
  EXPECT_NE(+h.typ_first_row, 1.0);
  EXPECT_DOUBLE_EQ(+h.typ_height, 0.0);
}

}  // namespace
