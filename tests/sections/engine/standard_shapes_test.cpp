// The standard shapes of the section engine: parameter sets and shape texts, the choice of
// shape by name, and the nodes and wall lines of the shapes.
#include "sections/engine/standard_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "sections/solver/section_model.h"

namespace {

namespace s = sections;

// One generated shape as the generator reports it.
struct Built {
  int nodes = 0, lines = 0;
  float y[100] = {}, z[100] = {};
  int a[100] = {}, e[100] = {};
  float t[100] = {};
};

Built Build(const char* name, std::initializer_list<float> p) {
  float params[kShape_Parameters] = {};
  int i = 0;
  for (float v : p) params[i++] = v;
  s::Reset_DWQB_Model_Results();
  Built b;
  EXPECT_EQ(Build_DWQB_Standard_Shape(name, params, &b.nodes, b.y, b.z, &b.lines, b.a, b.e, b.t,
                                      nullptr),
            0);
  return b;
}

TEST(StandardShapes, RolledIHasSixNodesAndFiveLines) {
  const Built b = Build("IPE300", {30, 15, 0.71f, 1.07f});
  ASSERT_EQ(b.nodes, 6);
  ASSERT_EQ(b.lines, 5);
  EXPECT_NEAR(b.z[3] - b.z[0], 28.93, 1e-5);  // flange centre lines
  EXPECT_NEAR(b.y[2] - b.y[0], -15, 1e-6);
  const int a[5] = {0, 2, 1, 3, 5}, e[5] = {1, 1, 4, 4, 4};
  const float t[5] = {1.07f, 1.07f, 0.71f, 1.07f, 1.07f};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(b.a[j], a[j]) << j;
    EXPECT_EQ(b.e[j], e[j]) << j;
    EXPECT_FLOAT_EQ(b.t[j], t[j]) << j;
  }
  // the model holds the same nodes, and the web joins the flange centres
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_NEAR(s::g_DWQB_Results.A, 2 * 15 * 1.07 + 28.93 * 0.71, 1e-4);
}

TEST(StandardShapes, RoundTubeClosesItsRing) {
  const float D = 20, t = 1;
  const Built b = Build("RO200x10", {D, 0, t, 0});
  ASSERT_EQ(b.nodes, 16);
  ASSERT_EQ(b.lines, 16);
  EXPECT_EQ(b.a[15], 15);  // line 16 is 16-1
  EXPECT_EQ(b.e[15], 0);
  EXPECT_EQ(b.a[0], 8);    // line 1 is 9-8
  EXPECT_EQ(b.e[0], 7);
  const double r = (D - t) / 2;
  EXPECT_NEAR(b.z[0], -D / 2 - r, 1e-5);  // node 1 at the bottom of the ring
  EXPECT_NEAR(b.y[4], -D / 2 - r, 1e-5);  // node 5 at the side
  EXPECT_NEAR(b.z[8], -D / 2 + r, 1e-5);  // node 9 opposite node 1
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 1);
}

// Shape by the first letters of the name: node and line counts.
TEST(StandardShapes, ShapeOfTheName) {
  struct Case {
    const char* name;
    int nodes, lines;
  };
  const Case cases[] = {
      {"HEA200", 6, 5},   {"S200", 6, 5},         {"W310x97", 6, 5},    {"DIL20", 6, 5},
      {"I-Querschnitt  ", 6, 5},                  {"U200", 4, 3},       {"C150", 4, 3},
      {"L100x10", 3, 2},  {"Z160", 4, 3},         {"T100", 4, 3},       {"TB100", 4, 3},
      {"1/2IPE300", 4, 3}, {"MSH100x5", 4, 4},    {"M-Querschnitt  ", 4, 4},
      {"R-Querschnitt  ", 16, 16},                {"Q31", 10, 10},      {"Q23", 11, 10},
      {"Q24", 10, 10},    {"Q22", 6, 5},          {"Q25", 0, 0},        {"XYZ", 0, 0},
      {"", 0, 0},         {"ipe300", 0, 0},
  };
  for (const Case& c : cases) {
    const Built b = Build(c.name, {30, 15, 1, 1, 15, 1, 2, 30});
    EXPECT_EQ(b.nodes, c.nodes) << c.name;
    EXPECT_EQ(b.lines, c.lines) << c.name;
  }
  // a name without shape leaves the model empty: the model check fails
  Build("Q25", {30, 15, 1, 1});
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), s::kDWQB_No_Nodes_Or_Lines);
}

TEST(StandardShapes, AngleWithOneThicknessHasEqualLegs) {
  const Built one = Build("L100x10", {10, 10, 1, 0});
  EXPECT_FLOAT_EQ(one.t[0], 1);
  EXPECT_FLOAT_EQ(one.t[1], 1);
  const Built two = Build("L100x10", {10, 10, 1, 1.5f});
  EXPECT_FLOAT_EQ(two.t[1], 1.5f);
}

// The welded girders: widths and depths follow the parameters; Q31 and Q24 are closed cells.
TEST(StandardShapes, GirdersAreClosedBoxes) {
  // Q31: tb 2, u 5, B 40, tt 2, two webs of 1, h 60
  Built b = Build("Q31", {0, 2, 5, 0, 40, 2, 2, 60});
  EXPECT_NEAR(b.y[0] - b.y[4], 40, 1e-5);
  EXPECT_NEAR(b.z[5] - b.z[0], 60 - 2, 1e-5);
  EXPECT_FLOAT_EQ(b.t[2], 1);
  ASSERT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 1);
  // Q23: plates of 10 under webs set 2 in from their outer edges; the plates do not meet, so
  // the section stays open
  b = Build("Q23", {10, 2, 5, 2, 40, 2, 2, 60});
  EXPECT_NEAR(b.y[5] - b.y[7], 10, 1e-5);  // nodes 6 and 8 are the plate's ends
  ASSERT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 0);
  // Q24: webs 3 below the bottom plate
  b = Build("Q24", {40, 2, 5, 3, 40, 2, 2, 60});
  EXPECT_NEAR(b.z[8] - b.z[5], 3, 1e-5);
  ASSERT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 1);
  // Q22: flanges of 30 and 20 wide
  b = Build("Q22", {50, 2, 3, 1, 30, 20});
  EXPECT_NEAR(b.y[0] - b.y[2], 30, 1e-5);
  EXPECT_NEAR(b.y[3] - b.y[5], 20, 1e-5);
  EXPECT_FLOAT_EQ(b.t[3], 3);
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
}

TEST(StandardShapes, ParametersAndShapeTexts) {
  struct Case {
    int code, count;
    const char* text;
  };
  const Case cases[] = {{1, 4, "I-Querschnitt  "}, {2, 4, "T-Querschnitt  "},
                        {3, 4, "U-Querschnitt  "}, {4, 4, "M-Querschnitt  "},
                        {5, 4, "L-Querschnitt  "}, {6, 4, "Z-Querschnitt  "},
                        {7, 4, "R-Querschnitt  "}, {8, 8, "Q31"},
                        {9, 8, "Q23"},             {10, 8, "Q24"},
                        {13, 6, "Q22"},            {14, 4, "I-Querschnitt  "},
                        {0, 4, "IPE999"}};
  const float params[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const Case& c : cases) {
    char name[23] = "IPE999";
    name[20] = 'x';
    float values[36] = {};
    EXPECT_EQ(Fill_Section_Shape_Parameters(c.code, values, params, name), c.count) << c.code;
    EXPECT_STREQ(name, c.text) << c.code;
    EXPECT_EQ(name[20], 'x') << "the rest of the field stays";
    EXPECT_EQ(values[c.count], 0) << c.code;
    EXPECT_EQ(values[0], 1);
  }
  // the Z-section is generated over twice its flange width less the web
  float values[36] = {};
  char name[23] = {};
  Fill_Section_Shape_Parameters(6, values, params, name);
  EXPECT_FLOAT_EQ(values[1], 2 * 2 - 3);
}

}  // namespace
