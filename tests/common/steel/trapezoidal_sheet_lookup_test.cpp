// Look-up of the section values of trapezoidal sheets (I_eff, K1, K2) by type, sheet position,
// thickness and execution figure, over the compiled-in table.
#include "common/steel/tables.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/frame/frame_context.h"

namespace {

// The compiled-in table, never a data file of the machine running the tests.
class Trapezoidal_Lookup : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DATA");
    g_frame.data_folder[0] = '\0';
    Restore_Builtin_Trapezoidal_Sheet_Table();
  }
  void TearDown() override { Restore_Builtin_Trapezoidal_Sheet_Table(); }
};

// A thickness picks the row of the nominal thickness within 0.05 mm; a thickness between two
// rows and farther than that from both finds none and leaves the outputs alone.
TEST_F(Trapezoidal_Lookup, ThicknessWithinTheTolerance) {
  const struct {
    double t;
    int result;
  } cases[] = {
      {0.75, 0}, {0.72, 0}, {0.78, 0}, {0.70, 0}, {0.80, 0},  // the 0.75 row of E85
      {0.69, 1}, {0.81, 1}, {0.5, 1},  {2.0, 1},     // between rows, below, above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    double o1 = 7, o2 = 7, o3 = 7;
    EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, c.t, 6, &o1, &o2, &o3), c.result);
    EXPECT_DOUBLE_EQ(o1, c.result == 0 ? 0.229 : 7.0);
    EXPECT_DOUBLE_EQ(o2, c.result == 0 ? 18.0 : 7.0);
    EXPECT_DOUBLE_EQ(o3, c.result == 0 ? 91.0 : 7.0);
  }
}

// E85 does not come in 0.63 mm: the row exists in the table as "no values", so the look-up
// answers 1 and hands the -1 marks on, where a thickness off every row leaves the outputs.
TEST_F(Trapezoidal_Lookup, RowOfAThicknessTheTypeDoesNotComeIn) {
  for (double t : {0.63, 0.60, 0.66}) {
    SCOPED_TRACE(t);
    double o1 = 7, o2 = 7, o3 = 7;
    EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, t, 6, &o1, &o2, &o3), 1);
    EXPECT_DOUBLE_EQ(o1, -1.0);
    EXPECT_DOUBLE_EQ(o2, -1.0);
    EXPECT_DOUBLE_EQ(o3, -1.0);
  }
}

// Execution figure 6 takes the first K1/K2 pair, any other figure the second; I_eff is the
// same for both. A sheet position above 0 reads group A, 0 and below group B.
TEST_F(Trapezoidal_Lookup, ExecutionFigureAndPosition) {
  const struct {
    const char* type;
    int position, figure;
    double t, K1, K2, I_eff;
  } cases[] = {
      {"E85", 1, 6, 0.75, 0.229, 18.0, 91.0},  {"E85", 1, 7, 0.75, 0.229, 11.6, 91.0},
      {"E85", 3, 0, 0.75, 0.229, 11.6, 91.0},  {"E20", 1, 7, 0.63, 0.227, 6.8, 4.02},
      {"E20", 0, 6, 0.63, 0.227, 3.26, 4.02},  {"E20", -2, 7, 0.63, 0.227, 0.289, 4.02},
      {"E50", 1, 6, 1.5, 0.103, 1.97, 72.2},   {"E50", -1, 6, 1.5, 0.103, 2.08, 72.2},
      {"E160", 1, 7, 0.75, 0.343, 46.4, 458.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.position << " " << c.figure);
    double K1 = 0, K2 = 0, I_eff = 0;
    EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table(c.type, c.position, c.t, c.figure, &K1, &K2, &I_eff),
              0);
    EXPECT_DOUBLE_EQ(K1, c.K1);
    EXPECT_DOUBLE_EQ(K2, c.K2);
    EXPECT_DOUBLE_EQ(I_eff, c.I_eff);
  }
}

// The type is matched by its whole name; an unknown or absent name answers 2 and writes nothing.
TEST_F(Trapezoidal_Lookup, TypeByItsWholeName) {
  for (const char* type : {"E8", "E850", "e85", "E85 ", "", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(type != nullptr ? type : "(none)");
    double o1 = 7, o2 = 7, o3 = 7;
    EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table(type, 1, 0.75, 6, &o1, &o2, &o3), 2);
    EXPECT_DOUBLE_EQ(o1, 7.0);
    EXPECT_DOUBLE_EQ(o3, 7.0);
  }
}

}  // namespace
