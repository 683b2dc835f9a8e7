#include "typcheck/splices/end_plate_layouts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-9;

// Nominal diameter d of bolt size i, cm.
double Diameter_Cm(int size) { return 0.1 * static_cast<double>(Bolt_Size[size].d); }

// The length columns of a row, named for the messages.
struct Column {
  const char* name;
  double End_Plate_Layout::*field;
};
constexpr Column kColumns[] = {
    {"washer_diameter", &End_Plate_Layout::washer_diameter},
    {"a1", &End_Plate_Layout::a1},
    {"a1_heavy", &End_Plate_Layout::a1_heavy},
    {"e1", &End_Plate_Layout::e1},
    {"w1", &End_Plate_Layout::w1},
    {"w2", &End_Plate_Layout::w2},
    {"e2_min", &End_Plate_Layout::e2_min},
    {"width_two", &End_Plate_Layout::width_two},
    {"width_four", &End_Plate_Layout::width_four},
};

// Row i is bolt size i, and the sizes ascend; every length is a positive whole millimetre (the
// strap frame corner takes the washer diameter as whole mm) and none shrinks for a larger bolt.
TEST(End_Plate_Layouts, RowsAreTheBoltSizesAscendingInWholeMillimetres) {
  for (int size = 0; size < kBoltSizeCount; ++size) {
    const End_Plate_Layout& row = kEndPlateLayout[size];
    EXPECT_STREQ(row.bolt, Bolt_Size[size].name) << size;
    if (size > 0) {
      EXPECT_LT(Bolt_Size[size - 1].d, Bolt_Size[size].d) << row.bolt;
      EXPECT_LT(kEndPlateLayout[size - 1].washer_diameter, row.washer_diameter) << row.bolt;
    }
    for (const Column& column : kColumns) {
      const double value = row.*column.field;
      EXPECT_GT(value, 0.0) << row.bolt << " " << column.name;
      EXPECT_NEAR(10.0 * value, std::round(10.0 * value), kTolerance)
          << row.bolt << " " << column.name;
      if (size > 0) {
        EXPECT_LE(kEndPlateLayout[size - 1].*column.field, value) << row.bolt << " " << column.name;
      }
    }
  }
}

// The washers fit: over the bolt, side by side at the gauges, on the plate at the edges, clear
// of the flange at the projecting row; the heavy HE-M rafter only moves that row outwards.
TEST(End_Plate_Layouts, WashersFitTheGaugesAndEdges) {
  for (int size = 0; size < kBoltSizeCount; ++size) {
    const End_Plate_Layout& row = kEndPlateLayout[size];
    const double D = row.washer_diameter;
    EXPECT_GT(D, Diameter_Cm(size)) << row.bolt;
    EXPECT_GE(row.w1, D) << row.bolt;
    EXPECT_GE(row.w2, D) << row.bolt;
    EXPECT_GE(row.e1, D / 2.0) << row.bolt;
    EXPECT_GE(row.e2_min, D / 2.0) << row.bolt;
    EXPECT_GE(row.a1, D / 2.0) << row.bolt;
    EXPECT_GE(row.a1_heavy, row.a1) << row.bolt;
  }
}

// The plate widths are the bolt columns with the least edge distance outside them.
TEST(End_Plate_Layouts, WidthsAreGaugesPlusEdges) {
  for (const End_Plate_Layout& row : kEndPlateLayout) {
    EXPECT_NEAR(row.width_two, row.w1 + 2.0 * row.e2_min, kTolerance) << row.bolt;
    EXPECT_NEAR(row.width_four, row.w1 + 2.0 * row.w2 + 2.0 * row.e2_min, kTolerance) << row.bolt;
  }
}

// Each row of a thickness table is one multiple of d, rounded to 0.01 cm with a half upwards (the
// ratio is taken from M36, where the rounding weighs least); a flange that needs no rib needs no
// fill plates either.
TEST(End_Plate_Layouts, ColumnFlangeThicknessesAreMultiplesOfTheDiameter) {
  const double d_max = Diameter_Cm(kBoltSizeCount - 1);
  for (const auto* table : {kMinColumnFlangeT1, kMinColumnFlangeT2}) {
    for (int type = 0; type < kIHTypeCount; ++type) {
      const double ratio = table[type][kBoltSizeCount - 1] / d_max;
      for (int size = 0; size < kBoltSizeCount; ++size) {
        const double rounded = std::round(100.0 * ratio * Diameter_Cm(size) + 1e-6) / 100.0;
        EXPECT_NEAR(table[type][size], rounded, kTolerance)
            << "IH" << type + 1 << " " << Bolt_Size[size].name;
      }
    }
  }
  for (int type = 0; type < kIHTypeCount; ++type) {
    for (int size = 0; size < kBoltSizeCount; ++size) {
      EXPECT_LE(kMinColumnFlangeT2[type][size], kMinColumnFlangeT1[type][size])
          << "IH" << type + 1 << " " << Bolt_Size[size].name;
    }
  }
}

// A second bolt column asks for the thicker plate, with and without projection.
TEST(End_Plate_Layouts, SecondBoltColumnThickensThePlate) {
  for (int type = 0; type < kIHTypeCount; ++type) EXPECT_GT(kTypifiedPlateFactor[type], 0.0);
  EXPECT_GT(kTypifiedPlateFactor[kIH2], kTypifiedPlateFactor[kIH1]);
  EXPECT_GT(kTypifiedPlateFactor[kIH4], kTypifiedPlateFactor[kIH3]);
}

}  // namespace
