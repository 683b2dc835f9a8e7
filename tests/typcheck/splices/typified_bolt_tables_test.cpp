#include "typcheck/splices/typified_bolt_tables.h"

#include <gtest/gtest.h>

namespace {

constexpr int kM12 = 0, kM16 = 1, kM20 = 2, kM22 = 3, kM24 = 4, kM27 = 5;
constexpr int k46 = 0, k56 = 1, k88 = 2, k109 = 3;

TEST(TypifiedBoltTables, SeriesFollowsStrengthClass) {
  EXPECT_STREQ(Get_Typified_Angle_Series(k46)->name, "IW");
  EXPECT_STREQ(Get_Typified_Angle_Series(k56)->name, "IW");
  EXPECT_STREQ(Get_Typified_Angle_Series(k88)->name, "IWH");
  EXPECT_STREQ(Get_Typified_Angle_Series(k109)->name, "IWH");
  EXPECT_STREQ(Get_Typified_End_Plate_Series(k56)->name, "IS");
  EXPECT_STREQ(Get_Typified_End_Plate_Series(k88)->name, "ISH");
  EXPECT_EQ(Get_Typified_Angle_Series(4), nullptr);
  EXPECT_EQ(Get_Typified_End_Plate_Series(-1), nullptr);
}

TEST(TypifiedBoltTables, EndPlateValues) {
  struct Case {
    int size, bolt_class;
    double e1, p, e2, w;
    int row_limit;
  };
  const Case cases[] = {
      {kM22, k88, 7.5, 15.0, 5.0, 12.0, 2},  // ISH; tries up to three rows
      {kM24, k46, 5.0, 8.0, 5.0, 12.0, 4},   // IS; tries up to five rows
      {kM12, k109, 2.5, 10.0, 3.0, 6.0, 1},  // ISH; tries one and two rows
      {kM16, k56, 3.5, 5.0, 3.0, 6.0, 2},   {kM20, k109, 6.0, 12.0, 4.0, 8.0, 1},
  };
  for (const Case& c : cases) {
    Typified_End_Plate_Values v{};
    ASSERT_EQ(Get_Typified_End_Plate_Values(c.size, c.bolt_class, &v), 0);
    EXPECT_DOUBLE_EQ(v.e1, c.e1) << c.size;
    EXPECT_DOUBLE_EQ(v.p, c.p) << c.size;
    EXPECT_DOUBLE_EQ(v.e2, c.e2) << c.size;
    EXPECT_DOUBLE_EQ(v.w, c.w) << c.size;
    EXPECT_EQ(v.row_limit, c.row_limit) << c.size;
  }
  // The gauges by size, as the secondary-beam program holds them.
  const double gauges[kTypifiedBoltSizeCount] = {6.0, 6.0, 8.0, 12.0, 12.0};
  for (int size = 0; size < kTypifiedBoltSizeCount; ++size) {
    Typified_End_Plate_Values v{};
    ASSERT_EQ(Get_Typified_End_Plate_Values(size, k46, &v), 0);
    EXPECT_DOUBLE_EQ(v.w, gauges[size]) << size;
  }
}

TEST(TypifiedBoltTables, AngleValues) {
  Typified_Angle_Values v{};
  ASSERT_EQ(Get_Typified_Angle_Values(kM22, k46, &v), 0);  // IW
  EXPECT_DOUBLE_EQ(v.e1, 5.0);
  EXPECT_DOUBLE_EQ(v.p, 8.0);
  EXPECT_DOUBLE_EQ(v.w, 7.0);
  EXPECT_DOUBLE_EQ(v.w2, 8.0);
  EXPECT_DOUBLE_EQ(v.w_HT, 6.0);
  ASSERT_EQ(Get_Typified_Angle_Values(kM22, k109, &v), 0);  // IWH: its own w_HT
  EXPECT_DOUBLE_EQ(v.e1, 7.5);
  EXPECT_DOUBLE_EQ(v.p, 15.0);
  EXPECT_DOUBLE_EQ(v.w, 7.0);
  EXPECT_DOUBLE_EQ(v.w2, 8.0);
  EXPECT_DOUBLE_EQ(v.w_HT, 7.0);
}

TEST(TypifiedBoltTables, SizesAboveM24AndBadClassesHaveNoLayout) {
  Typified_Angle_Values angle{-1, -1, -1, -1, -1};
  Typified_End_Plate_Values plate{-1, -1, -1, -1, -1};
  for (int size : {kM27, 7, -1}) {
    EXPECT_EQ(Get_Typified_Angle_Values(size, k46, &angle), 1) << size;
    EXPECT_EQ(Get_Typified_End_Plate_Values(size, k46, &plate), 1) << size;
  }
  EXPECT_EQ(Get_Typified_Angle_Values(kM20, 4, &angle), 1);
  EXPECT_EQ(Get_Typified_End_Plate_Values(kM20, -1, &plate), 1);
  EXPECT_EQ(Get_Typified_End_Plate_Values(kM20, k46, nullptr), 1);
  EXPECT_EQ(angle.e1, -1);  // untouched
  EXPECT_EQ(plate.row_limit, -1);
}

TEST(TypifiedBoltTables, AngleAndBoltPairs) {
  struct Case {
    double leg_cm;
    int size;
    int pair;
  };
  const Case cases[] = {
      {10.0, kM16, 0},  // L100x10 belongs to M20
      {10.0, kM20, 1},  {9.0, kM16, 1},  {15.0, kM16, 1}, {18.0, kM20, 1},
      {12.0, kM24, 1},  {20.0, kM24, 1}, {12.0, kM20, 0}, {20.0, kM22, 0},
      {15.0, kM24, 0},  {9.95, kM20, 1},  // whole cm of leg + 0.1: 10
      {9.85, kM16, 1},                    // 9
      {9.85, kM20, 0},  {11.0, kM12, 1},  // not in the list: not restricted
      {16.0, kM27, 1},  {0.0, kM20, 0},   // no angle
      {-10.0, kM20, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_Typified_Angle_Pair(c.leg_cm, c.size), c.pair) << c.leg_cm << " " << c.size;
  EXPECT_EQ(Is_Typified_Angle_Pair(__builtin_nan(""), kM20), 0);
}

}  // namespace
