// Bolt layouts of the typified pinned beam connections: angle cleats of the series IW and IWH,
// end plates of the series IS and ISH.
//
// Invariant: every per-size array has one entry per bolt size index of the Bolt_Part that the
// series has, 0 M12, 1 M16, 2 M20, 3 M22, 4 M24; larger bolts have no typified layout. All
// lengths in cm. The series follows the strength class: class index 0 and 1 (4.6, 5.6) use IW
// and IS, class index 2 and 3 (8.8, 10.9) use IWH and ISH.
#pragma once

#include "common/steel/bolt_part.h"

constexpr int kTypifiedBoltSizeCount = 5;  // M12 .. M24

// Angle cleats of one series.
struct IW_Angle_Series {
  const char* name;                     // "IW" or "IWH"
  double e1[kTypifiedBoltSizeCount];    // vertical edge distance of the outer bolts in the angle
  double p[kTypifiedBoltSizeCount];     // vertical pitch of the bolts
  double w[kTypifiedBoltSizeCount];     // marking dimension of the bolt line in the leg on the
                                        // secondary beam, from the heel
  double w2[kTypifiedBoltSizeCount];    // distance of the two bolt lines of an unequal-leg angle
                                        // in the leg on the secondary beam
  double w_HT[kTypifiedBoltSizeCount];  // marking dimension of the bolt line in the leg on the
                                        // main beam, from the heel; the gauge across the
                                        // main-beam web is 2 w_HT + the secondary beam's web
};

// End plates of one series.
struct IS_End_Plate_Series {
  const char* name;                   // "IS" or "ISH"
  double e1[kTypifiedBoltSizeCount];  // vertical edge distance of the outer bolt rows
  double p[kTypifiedBoltSizeCount];   // vertical pitch of the bolt rows
  double e2[kTypifiedBoltSizeCount];  // horizontal edge distance of the bolts in the plate
};

constexpr int kEndPlateGaugeRows = 4;
constexpr int kEndPlateGaugeColumns = 4;
constexpr int kTypifiedAnglePairs = 6;

struct IW_IS_Bolt_Table_Set {
  IW_Angle_Series IW;
  IW_Angle_Series IWH;
  IS_End_Plate_Series IS;
  IS_End_Plate_Series ISH;
  // End-plate gauges; row by bolt size (M12 row 0, M16 row 1, M20 row 2, M22 and M24 row 3).
  // Column 0 is the distance w between the two bolt columns of the plate.
  double end_plate_gauge[kEndPlateGaugeRows][kEndPlateGaugeColumns];
  // Most bolt rows of an end plate by bolt size and class index; the check tries 1 up to
  // (value + 1) rows.
  int end_plate_row_limit[kTypifiedBoltSizeCount][kBoltClassCount];
  // Typified angle and bolt pairs: an angle whose first leg (whole cm of leg + 0.1 cm) is one
  // of these belongs to the series only with the bolt size index beside it.
  int angle_leg_cm[kTypifiedAnglePairs];
  int angle_bolt_size[kTypifiedAnglePairs];
};

// clang-format off
inline constexpr IW_IS_Bolt_Table_Set IW_IS_Bolt_Tables = {
    // Angle cleats: name, e1, p, w, w2, w_HT for M12, M16, M20, M22, M24.
    {"IW", {2.5, 3.5, 4.0, 5.0, 5.0}, {5.0, 5.0, 7.0, 8.0, 8.0}, {5.0, 5.0, 6.0, 7.0, 7.0},
     {6.0, 6.0, 7.0, 8.0, 8.0}, {5.0, 5.0, 6.0, 6.0, 6.0}},
    {"IWH", {2.5, 5.0, 6.0, 7.5, 7.5}, {10.0, 10.0, 12.0, 15.0, 15.0}, {5.0, 5.0, 6.0, 7.0, 7.0},
     {6.0, 6.0, 7.0, 8.0, 8.0}, {5.0, 5.0, 6.0, 7.0, 7.0}},
    // End plates: name, e1, p, e2.
    {"IS", {2.5, 3.5, 4.0, 5.0, 5.0}, {5.0, 5.0, 7.0, 8.0, 8.0}, {3.0, 3.0, 4.0, 5.0, 5.0}},
    {"ISH", {2.5, 5.0, 6.0, 7.5, 7.5}, {10.0, 10.0, 12.0, 15.0, 15.0}, {3.0, 3.0, 4.0, 5.0, 5.0}},
    // End-plate gauges, rows M12, M16, M20, M22 and M24.
    {{6.0, 8.0, 10.0, 12.0},
     {6.0, 8.0, 10.0, 12.0},
     {8.0, 10.0, 12.0, 15.0},
     {12.0, 12.0, 15.0, 20.0}},
    // Row limits by class 4.6, 5.6, 8.8, 10.9.
    {{2, 2, 1, 1},   // M12
     {2, 2, 1, 1},   // M16
     {3, 3, 2, 1},   // M20
     {4, 4, 2, 2},   // M22
     {4, 4, 2, 2}},  // M24
    {9, 10, 12, 15, 18, 20},
    {1, 2, 4, 1, 2, 4},  // M16, M20, M24, M16, M20, M24
};
// clang-format on

// Layout values of the typified angle cleats for one bolt (cm).
struct Typified_Angle_Values {
  double e1, p, w, w2, w_HT;
};

// Layout values of the typified end plate for one bolt (cm), with the gauge w between the two
// bolt columns and the row limit (the check tries 1 up to row_limit + 1 rows).
struct Typified_End_Plate_Values {
  double e1, p, e2, w;
  int row_limit;
};

// Angle-cleat series of a strength class index: IW for 0 and 1, IWH for 2 and 3; null for a
// class index outside 0..3.
const IW_Angle_Series* Get_Typified_Angle_Series(int bolt_class);
// End-plate series of a strength class index: IS for 0 and 1, ISH for 2 and 3; null outside.
const IS_End_Plate_Series* Get_Typified_End_Plate_Series(int bolt_class);

// Get_Typified_Angle_Values: e1, p, w, w2 and w_HT of the angle-cleat series for bolt size
// index `size` and class index `bolt_class` (as in the Bolt_Part).
// Returns 0; 1 when size is outside 0..4, bolt_class outside 0..3 or values is null (*values
// untouched).
int Get_Typified_Angle_Values(int size, int bolt_class, Typified_Angle_Values* values);

// Get_Typified_End_Plate_Values: e1, p, e2 of the end-plate series, the gauge w (column 0 of
// the gauge row of the size) and the row limit for bolt size index `size` and class index
// `bolt_class`. Returns 0; 1 when size is outside 0..4, bolt_class outside 0..3 or values is
// null (*values untouched).
int Get_Typified_End_Plate_Values(int size, int bolt_class, Typified_End_Plate_Values* values);

// Is_Typified_Angle_Pair: whether an angle with the first leg leg_cm (cm) may carry bolts of
// size index `size` in the typified series. The leg counts as the whole centimetres of
// leg_cm + 0.1; legs of 9 and 15 cm belong to M16, 10 and 18 cm to M20, 12 and 20 cm to M24,
// other legs are not restricted. Returns 1 for a pair of the series or an unrestricted leg, 0
// for a leg of the list with another bolt size, and 0 for a leg that is not a positive length.
int Is_Typified_Angle_Pair(double leg_cm, int size);
