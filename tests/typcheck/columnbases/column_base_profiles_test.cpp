// The column sections of the pinned column bases: the shape a name's first letters give, which
// shapes are admitted, and the section fields a rolled section fills from the database.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/frame/frame_context.h"
#include "typcheck/columnbases/column_base_profiles.h"

namespace {

TEST(Column_Base_Profiles, ShapeByTheFirstLetters) {
  const struct {
    const char* name;
    int shape;
    bool admitted;
  } cases[] = {
      {"IPE140", 1, true}, {"HE200B", 1, true},  {"hd260x54.1", 1, true}, {"S100", 1, true},
      {"W12", 1, true},    {"ME200", 1, true},   {"M", 1, true},          {"MSH150X100X8.0", 7, true},
      {"ms100", 7, true},  {"R114.3X4.0", 8, true}, {"r60", 8, true},    {"T100", 2, false},
      {"U200", 3, false},  {"C150", 3, false},   {"L100X10", 4, false},   {"l50", 4, false},
      {"XYZ", 10, false},  {"", 10, false},      {" IPE140", 10, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Column_Section_Shape(c.name), c.shape) << c.name;
    EXPECT_EQ(Column_Shape_Admitted(Column_Section_Shape(c.name)), c.admitted) << c.name;
  }
  EXPECT_EQ(Column_Section_Shape(nullptr), kColumnShapeOther);
}

TEST(Column_Base_Profiles, SectionFieldsOfRolledSections) {
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  const struct {
    const char* name;
    int shape;
    double b1, t1, b3, t3;
  } cases[] = {
      {"IPE140", 1, 73.0, 6.9, 126.2, 4.7},
      {"MSH150X100X8.0", 7, 100.0, 8.0, 150.0, 8.0},  // the depth in the third field
      {"R114.3X4.0", 8, 114.3, 4.0, 0.0, 4.0},         // diameter and wall
  };
  for (const auto& c : cases) {
    double fields[4] = {-1, -1, -1, -1};
    ASSERT_EQ(Look_Up_Column_Profile(c.name, c.shape, fields), 0) << c.name;
    EXPECT_NEAR(fields[0], c.b1, 1e-4) << c.name;
    EXPECT_NEAR(fields[1], c.t1, 1e-4) << c.name;
    EXPECT_NEAR(fields[2], c.b3, 1e-4) << c.name;
    EXPECT_NEAR(fields[3], c.t3, 1e-4) << c.name;
  }
  double fields[4] = {1, 2, 3, 4};
  EXPECT_EQ(Look_Up_Column_Profile("IPE145", 1, fields), 1);
  EXPECT_EQ(fields[0], 1.0);  // unchanged
}

}  // namespace
