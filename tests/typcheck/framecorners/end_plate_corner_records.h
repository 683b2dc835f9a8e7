// Test support of the end-plate frame corner: a corner of welded sections built by hand.
#pragma once

#include "typcheck/framecorners/end_plate_frame_corner.h"

// A corner of welded sections without haunch or slope, S235 in all three entries, with the
// defaults' bolts: column 300 x t1s flanges with a web b3s x t3s, rafter 300 x 20 flanges with a
// web b3r x 10 (mm); a 20 mm end plate, general bolt pattern with the overhang at the bottom;
// gamma_M 1.1 and no other loads.
inline Nachweis_Record_13 Welded_Corner_Geometry(float b3s, float t3s, float b3r, float t1s) {
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = r.material.entry2 = r.material.entry3 = kS235;
  Geometry_Part_13& g = r.geometry;
  g.column_type = g.rafter_type = kSectionWelded_13;
  g.column_b1 = 300;
  g.column_t1 = t1s;
  g.column_b3 = b3s;
  g.column_t3 = t3s;
  g.rafter_b1 = 300;
  g.rafter_t1 = 20;
  g.rafter_b3 = b3r;
  g.rafter_t3 = 10;
  g.rafter_slope = 0;
  g.haunch_length = g.haunch_height = g.haunch_height_entered = 0;
  g.end_plate_thickness = 20;
  g.connection_kind = kConnectionGeneral_13;
  g.overhang_position = kOverhangBottom_13;
  r.loads = Loads_Part_13{};
  r.loads.gamma_M = 1.1f;
  return r;
}
