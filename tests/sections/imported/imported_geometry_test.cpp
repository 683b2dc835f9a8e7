// Geometry of the imported sections: polygons with their arcs expanded, corners and edge
// normals, the wall lines of a thin-walled section and the corner points of their rectangles,
// and the texts the readers refuse.
#include "sections/imported/imported_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/sections/section_texts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Imported_Geometry : public testing::Test {
 protected:
  void SetUp() override { Clear_Imported_Sections(); }
  void TearDown() override { Clear_Imported_Sections(); }
};

// A thick-walled section text of the given polygon blocks.
std::string Polygons_Text(int count, const std::string& blocks, const std::string& values = "") {
  return "OBJECT\n2 0 0\n\xAE" "Vollquerschnitt         \xAF\nPOLYS " + std::to_string(count) +
         "\n" + blocks + values;
}

void Expect_Vector(const double v[3], double y, double z) {
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[1], y, 1e-9);
  EXPECT_NEAR(v[2], z, 1e-9);
}

TEST_F(Imported_Geometry, AnArcOfHalfTheChordIsAHalfCircleOfFifteenPoints) {
  // chord from (0, 0) to (2, 0) with arc value 0.5: sagitta 1, radius 1, centre (1, 0), opening
  // angle pi, trunc(5 pi) = 15 points inserted; then straight back to the start
  Imported_Section_Text* node =
      Add_Section(2, "Halbkreis", Polygons_Text(0, "2\n1 0 0 0.5\n2 2 0 0\n"));
  ASSERT_EQ(Parse_Imported_Polygons(node), 1);
  ASSERT_EQ(Get_Imported_Polygon_Point_Count(node, 0), 17);
  int side = 0;
  double point[3], direction[3];
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(Get_Imported_Polygon_Corner(node, 0, k, &side, point, direction), 1);
    EXPECT_NEAR(std::hypot(point[1] - 1.0, point[2]), 1.0, 1e-12);
    // in steps of pi/16 from the start, on the positive z side
    EXPECT_NEAR(std::atan2(point[2], 1.0 - point[1]), k * kPi / 16, 1e-12);
  }
  ASSERT_EQ(Get_Imported_Polygon_Corner(node, 0, 8, &side, point, direction), 1);
  Expect_Vector(point, 1.0, 1.0);
  ASSERT_EQ(Get_Imported_Polygon_Corner(node, 0, 16, &side, point, direction), 1);
  Expect_Vector(point, 2.0, 0.0);
  // a negative arc value bulges to the other side
  Imported_Section_Text* mirrored =
      Add_Section(2, "Halbkreis", Polygons_Text(0, "2\n1 0 0 -0.5\n2 2 0 0\n"));
  ASSERT_EQ(Get_Imported_Polygon_Point_Count(mirrored, 0), 17);
  ASSERT_EQ(Get_Imported_Polygon_Corner(mirrored, 0, 8, &side, point, direction), 1);
  Expect_Vector(point, 1.0, -1.0);
}

TEST_F(Imported_Geometry, ATinyArcGetsThreePointsCloseToItsChord) {
  for (const char* arc : {"1e-9", "-1e-9"}) {
    SCOPED_TRACE(arc);
    Clear_Imported_Sections();
    Imported_Section_Text* node = Add_Section(
        2, "Flach", Polygons_Text(0, std::string("3\n1 0 0 ") + arc + "\n2 4 0 0\n3 2 3 0\n"));
    ASSERT_EQ(Get_Imported_Polygon_Point_Count(node, 0), 6);
    int side = 0;
    double point[3], direction[3];
    for (int k = 1; k <= 3; ++k) {
      ASSERT_EQ(Get_Imported_Polygon_Corner(node, 0, k, &side, point, direction), 1);
      EXPECT_NEAR(point[1], k * 1.0, 1e-3);  // evenly along the chord
      EXPECT_GT(point[2], 0.0);             // the sagitta of 1e-5 of the chord, to +z
      EXPECT_LT(point[2], 1e-4);
    }
  }
}

TEST_F(Imported_Geometry, APolygonCountOf150ReadsOneHundredPolygons) {
  std::string blocks;
  for (int p = 0; p <= 150; ++p) blocks += "3\n1 0 0 0\n2 1 0 0\n3 0 " + std::to_string(p + 1) + " 0\n";
  Imported_Section_Text* node = Add_Section(2, "Viele", Polygons_Text(150, blocks));
  EXPECT_EQ(Parse_Imported_Polygons(node), 100);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(node, 99), 3);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(node, 100), 0);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(node, -1), 0);
  // the last polygon read is block 100 of the text (its third point at z = 100)
  int side = 0;
  double point[3], direction[3];
  ASSERT_EQ(Get_Imported_Polygon_Corner(node, 99, 2, &side, point, direction), 1);
  Expect_Vector(point, 0.0, 100.0);
}

TEST_F(Imported_Geometry, CornersOfASquareAndOfAStraightRun) {
  // the unit square counter-clockwise in y-z, shifted by the reference point (0.5, 0.5)
  const std::string values = "VALUES\n.EY_ 0.5\n.EZ_ 0.5\n";
  Imported_Section_Text* square = Add_Section(
      2, "Quadrat", Polygons_Text(0, "4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n", values));
  int side = 9;
  double point[3], direction[3];
  const double d = std::sqrt(0.5);
  ASSERT_EQ(Get_Imported_Polygon_Corner(square, 0, 0, &side, point, direction), 1);
  Expect_Vector(point, -0.5, -0.5);
  Expect_Vector(direction, -d, -d);
  EXPECT_EQ(side, 1);
  // the point count names point 0 again
  ASSERT_EQ(Get_Imported_Polygon_Corner(square, 0, 4, &side, point, direction), 1);
  Expect_Vector(point, -0.5, -0.5);
  EXPECT_EQ(Get_Imported_Polygon_Corner(square, 0, 5, &side, point, direction), 0);
  EXPECT_EQ(Get_Imported_Polygon_Corner(square, 0, -1, &side, point, direction), 0);
  double normal[3];
  ASSERT_EQ(Get_Imported_Polygon_Edge_Normal(square, 0, 0, normal), 1);
  Expect_Vector(normal, 0.0, -1.0);
  ASSERT_EQ(Get_Imported_Polygon_Edge_Normal(square, 0, 3, normal), 1);  // back to point 0
  Expect_Vector(normal, -1.0, 0.0);
  EXPECT_EQ(Get_Imported_Polygon_Edge_Normal(square, 0, 4, normal), 0);

  // the same square clockwise: the other side flag, the bisector inwards
  Imported_Section_Text* clockwise = Add_Section(
      2, "Quadrat", Polygons_Text(0, "4\n1 0 0 0\n2 0 1 0\n3 1 1 0\n4 1 0 0\n"));
  ASSERT_EQ(Get_Imported_Polygon_Corner(clockwise, 0, 0, &side, point, direction), 1);
  EXPECT_EQ(side, -1);
  Expect_Vector(direction, d, d);

  // three points in a row: side 0 and the sum of the unit vectors (here none) as it is
  Imported_Section_Text* straight = Add_Section(
      2, "Gerade", Polygons_Text(0, "4\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 1 1 0\n"));
  ASSERT_EQ(Get_Imported_Polygon_Corner(straight, 0, 1, &side, point, direction), 1);
  EXPECT_EQ(side, 0);
  Expect_Vector(point, 1.0, 0.0);
  Expect_Vector(direction, 0.0, 0.0);

  // a point given twice: no edge normal there, and the corner keeps the direction it was given
  Imported_Section_Text* doubled = Add_Section(
      2, "Doppelt", Polygons_Text(0, "4\n1 0 0 0\n2 1 0 0\n3 1 0 0\n4 0 1 0\n"));
  EXPECT_EQ(Get_Imported_Polygon_Edge_Normal(doubled, 0, 1, normal), 0);
  double kept[3] = {7.0, 8.0, 9.0};
  side = 5;
  ASSERT_EQ(Get_Imported_Polygon_Corner(doubled, 0, 1, &side, point, kept), 1);
  EXPECT_EQ(side, 0);
  Expect_Vector(point, 1.0, 0.0);
  EXPECT_EQ(kept[0], 7.0);
  EXPECT_EQ(kept[1], 8.0);
  EXPECT_EQ(kept[2], 9.0);
}

TEST_F(Imported_Geometry, PolygonTextsTheReaderRefuses) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"no POLYS block", "OBJECT\n2 0 0\nNODES 0\n"},
      {"negative count", Polygons_Text(-3, "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n")},
      {"one polygon too few", Polygons_Text(1, "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n")},
      {"a point line of three values", Polygons_Text(0, "3\n1 0 0 0\n2 1 0\n3 0 1 0\n")},
      {"a value on the next line", Polygons_Text(0, "3\n1 0 0\n0\n2 1 0 0\n3 0 1 0\n")},
      {"not finite", Polygons_Text(0, "3\n1 0 0 0\n2 nan 0 0\n3 0 1 0\n")},
      {"a huge arc value", Polygons_Text(0, "3\n1 0 0 1e308\n2 10 0 0\n3 0 1 0\n")},
      {"negative point count", Polygons_Text(0, "-2\n1 0 0 0\n")},
      {"more points than the cache holds", Polygons_Text(0, "2147483647\n1 0 0 0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Imported_Sections();
    Imported_Section_Text* node = Add_Section(2, "Kaputt", c.text);
    EXPECT_EQ(Parse_Imported_Polygons(node), 0);
    EXPECT_EQ(Get_Imported_Polygon_Point_Count(node, 0), 0);
  }
  EXPECT_EQ(Parse_Imported_Polygons(nullptr), 0);
  // arcs on every edge of many points fill the cache: refused, not cut
  std::string points = std::to_string(kMax_Imported_Polygon_Points / 3) + "\n";
  for (int k = 0; k < kMax_Imported_Polygon_Points / 3; ++k)
    points += std::to_string(k) + " " + std::to_string(k) + " 0 0.5\n";
  Imported_Section_Text* full = Add_Section(2, "Voll", Polygons_Text(0, points));
  EXPECT_EQ(Parse_Imported_Polygons(full), 0);
}

TEST_F(Imported_Geometry, TheCacheFollowsTheSectionAsked) {
  Imported_Section_Text* a = Add_Section(2, "A", Polygons_Text(0, "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"));
  Imported_Section_Text* b =
      Add_Section(2, "B", Polygons_Text(1, "4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"));
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(a, 0), 3);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(b, 0), 4);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(a, 0), 3);
  EXPECT_EQ(Parse_Imported_Polygons(b), 2);
  // a node whose text was replaced is read anew
  free(a->text);
  const std::string replaced = Polygons_Text(0, "5\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 1 1 0\n5 0 1 0\n");
  a->length = static_cast<int>(replaced.size()) + 1;
  a->text = static_cast<char*>(malloc(replaced.size() + 1));
  memcpy(a->text, replaced.c_str(), replaced.size() + 1);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(a, 0), 5);
}

TEST_F(Imported_Geometry, WallRectanglesOfAThinWalledSection) {
  // the box of section_texts.h: reference point y 5 (no z given), line 1 from node 7 (0, 0) to
  // node 3 (10, 0), t 0.5
  Imported_Section_Text* box = Add_Section(1, "Kasten", kBox_Text);
  ASSERT_EQ(Parse_Imported_Lines(box), 4);
  const double d = std::sqrt(0.5);
  struct Case {
    int type;
    double y, z, dy, dz;  // the corner and its outward diagonal
    double ny, nz;        // the direction of the point type
  };
  const Case cases[] = {
      {0, -5, -0.25, -d, -d, 0, -1}, {1, 5, -0.25, d, -d, 1, 0},  {2, 5, 0.25, d, d, 0, 1},
      {3, -5, 0.25, -d, d, -1, 0},   {4, -5, -0.25, -d, -d, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int flag = 0;
    double point[3], direction[3];
    ASSERT_EQ(Get_Imported_Line_Point(box, 0, c.type, &flag, point, direction), 1);
    EXPECT_EQ(flag, 1);
    Expect_Vector(point, c.y, c.z);
    Expect_Vector(direction, c.dy, c.dz);
    ASSERT_EQ(Get_Imported_Line_Direction(box, 0, c.type, direction), 1);
    Expect_Vector(direction, c.ny, c.nz);
  }
  int flag = 0;
  double point[3], direction[3];
  EXPECT_EQ(Get_Imported_Line_Point(box, 0, 5, &flag, point, direction), 0);
  EXPECT_EQ(Get_Imported_Line_Point(box, 0, -1, &flag, point, direction), 0);
  EXPECT_EQ(Get_Imported_Line_Point_Count(box, 3), 4);
  EXPECT_EQ(Get_Imported_Line_Point_Count(box, 4), 0);
  // line 3 from node 5 (10, 10) to node 9 (0, 10.25), t 0.75: its start corner on the right
  ASSERT_EQ(Get_Imported_Line_Point(box, 2, 0, &flag, point, direction), 1);
  const double l = std::hypot(10.0, 0.25), ey = -10.0 / l, ez = 0.25 / l;
  Expect_Vector(point, 5.0 + 0.375 * ez, 10.0 - 0.375 * ey);
}

TEST_F(Imported_Geometry, LineTextsTheReaderRefusesOrTakesAsTheyStand) {
  const std::string head = "OBJECT\n1 0 0\n\xAE" "Profil                  \xAF\n";
  struct Case {
    const char* name;
    std::string blocks;
    int lines;
  };
  const std::string nodes = "NODES 3\n1 0 0\n2 0 10\n3 6 10\n";
  std::string many_nodes = "NODES 101\n";
  for (int k = 1; k <= 101; ++k) many_nodes += std::to_string(k) + " " + std::to_string(k) + " 0\n";
  const Case cases[] = {
      {"sound", nodes + "LINES 2\n1 1 2 1\n2 2 3 0.8\n", 2},
      {"no NODES", "LINES 1\n1 1 2 1\n", 0},
      {"no LINES", nodes, 0},
      {"an unknown node", nodes + "LINES 2\n1 1 2 1\n2 2 4 0.8\n", 0},
      {"a node block that ends early", "NODES 4\n1 0 0\n2 0 10\n", 0},
      {"a line block that ends early", nodes + "LINES 3\n1 1 2 1\n2 2 3 0.8\n", 0},
      {"a node value on the next line", "NODES 2\n1 0\n0\n2 0 10\nLINES 1\n1 1 2 1\n", 0},
      {"a thickness that is not finite", nodes + "LINES 1\n1 1 2 inf\n", 0},
      {"a negative count", "NODES -1\nLINES 0\n", 0},
      {"more nodes than the arrays hold", many_nodes + "LINES 1\n1 1 2 1\n", 0},
      {"a huge line count", nodes + "LINES 2147483647\n1 1 2 1\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Imported_Sections();
    Imported_Section_Text* node = Add_Section(1, "Profil", head + c.blocks);
    EXPECT_EQ(Parse_Imported_Lines(node), c.lines);
    EXPECT_EQ(Get_Imported_Line_Point_Count(node, 0), c.lines > 0 ? 4 : 0);
  }
  // the last node of a number wins; a line whose end nodes coincide has no points
  Clear_Imported_Sections();
  Imported_Section_Text* node = Add_Section(
      1, "Profil", head + "NODES 3\n1 0 0\n2 0 10\n2 0 0\nLINES 2\n1 1 2 1\n2 1 1 1\n");
  ASSERT_EQ(Parse_Imported_Lines(node), 2);
  int flag = 0;
  double point[3], direction[3];
  EXPECT_EQ(Get_Imported_Line_Point(node, 0, 0, &flag, point, direction), 0);
  EXPECT_EQ(Get_Imported_Line_Direction(node, 0, 1, direction), 0);
  EXPECT_EQ(Get_Imported_Line_Point(node, 1, 0, &flag, point, direction), 0);
  EXPECT_EQ(Get_Imported_Line_Point_Count(node, 1), 4);
}

}  // namespace
