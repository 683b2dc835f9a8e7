// Layout of the typified end-plate connections IH1 to IH4 (DASt-Ringbuch) by bolt size, shared
// by the end-plate splice and the frame corners with end plate or strap: bolt distances and
// plate widths, the column-flange thicknesses that need no rib or no fill plates, and the
// factor of the plate thickness derived without a table value.
#pragma once

#include "common/steel/bolt_part.h"
#include "typcheck/splices/end_plate_capacities.h"

// One row per bolt size.
// Invariant: row i is the bolt size i of Bolt_Size (M12, M16, M20, M22, M24, M27, M30, M36,
// ascending); all lengths in cm, positive and whole millimetres. The plate widths are the
// widths that the gauges and least edge distances give: w1 + 2 e2_min with two bolts per row,
// w1 + 2 w2 + 2 e2_min with four.
struct End_Plate_Layout {
  const char* bolt;        // "M12" .. "M36", the name of the Bolt_Size row
  double washer_diameter;  // D (u in the splice), outer diameter of the washer
  double a1;               // a1, flange to the bolt row of the projecting end
  double a1_heavy;         // a1 of IH4 on a heavy HE-M rafter (higher than 37 cm)
  double e1;               // e1 (e in the splice), projecting bolt row to the plate end
  double w1;               // w1, gauge of the inner bolt columns across the web
  double w2;               // w2, inner to outer bolt column (four bolts per row)
  double e2_min;           // least edge distance across the plate (w3,min in the frame corner)
  double width_two;        // plate width, two bolts per row (IH1, IH3): the frame corners
                           // take it as the least width, the splice as the largest
  double width_four;       // plate width, four bolts per row (IH2, IH4), read the same way
};

inline constexpr End_Plate_Layout kEndPlateLayout[kBoltSizeCount] = {
    {"M12", 2.4, 3, 3, 2.5, 7, 4, 2.5, 12, 20},
    {"M16", 3.0, 3, 3, 2.5, 7, 4, 2.5, 12, 20},
    {"M20", 3.7, 4, 4.5, 3, 9, 4.5, 3, 15, 24},
    {"M22", 3.9, 5, 5.5, 3.5, 11, 5.5, 3.5, 18, 29},
    {"M24", 4.4, 5, 5.5, 3.5, 11, 5.5, 3.5, 18, 29},
    {"M27", 5.0, 6, 6, 4, 13, 6.5, 4, 21, 34},
    {"M30", 5.6, 6, 6, 4.5, 13, 7, 4.5, 22, 36},
    {"M36", 6.6, 7, 7, 5.5, 15, 9, 5.5, 26, 44},
};

// Least column-flange thicknesses by connection type IH1..IH4 (rows) and bolt size (columns,
// as kEndPlateLayout), cm: a flange of min t1 needs no rib; below min t2 it needs fill plates
// as well as ribs.
// Invariant: each entry is a multiple of the bolt diameter d fixed for its type, rounded to
// 0.01 cm with a half upwards (min t1: 1.0, 1.3, 1.1, 1.4 d; min t2: 1.0, 1.25, 0.8, 1.0 d);
// min t2 <= min t1.
inline constexpr double kMinColumnFlangeT1[kIHTypeCount][kBoltSizeCount] = {
    {1.2, 1.6, 2.0, 2.2, 2.4, 2.7, 3.0, 3.6},
    {1.56, 2.08, 2.6, 2.86, 3.12, 3.51, 3.9, 4.68},
    {1.32, 1.76, 2.2, 2.42, 2.64, 2.97, 3.3, 3.96},
    {1.68, 2.24, 2.8, 3.08, 3.36, 3.78, 4.2, 5.04}};
inline constexpr double kMinColumnFlangeT2[kIHTypeCount][kBoltSizeCount] = {
    {1.2, 1.6, 2.0, 2.2, 2.4, 2.7, 3.0, 3.6},
    {1.5, 2.0, 2.5, 2.75, 3.0, 3.38, 3.75, 4.5},
    {0.96, 1.28, 1.6, 1.76, 1.92, 2.16, 2.4, 2.88},
    {1.2, 1.6, 2.0, 2.2, 2.4, 2.7, 3.0, 3.6}};

// End-plate thickness without a table value, as a multiple of d_L - 1 mm, by connection type
// IH1..IH4. Invariant: a second bolt column (IH2, IH4) asks for a thicker plate than one.
inline constexpr double kTypifiedPlateFactor[kIHTypeCount] = {1.5, 1.7, 1.0, 1.25};
