// Geometry of the imported sections: the closed polygons of a thick-walled section ("POLYS",
// arcs expanded into points) and the nodes and wall lines of a thin-walled one ("NODES",
// "LINES"), read from the section text, and the point questions the stress points ask of them.
//
// Coordinates are section coordinates (cm) relative to the reference point ".EY_", ".EZ_" of the
// "VALUES" block (0 when missing). Points and directions come back as three-component vectors
// {0, y, z}. Polygons, their points and the lines are counted from 0; a question about a
// section first builds its geometry (nothing to do while it is the cached one).
//
// Each kind caches the geometry of one section; parsing another section rebuilds the cache. A
// section stays the cached one while its node, its text pointer and its length are unchanged;
// the text itself must not change while cached.
#pragma once

#include "sections/imported/imported_sections.h"

constexpr int kMax_Imported_Polygons = 100;
// Points of all polygons of one section, those inserted on arcs included.
constexpr int kMax_Imported_Polygon_Points = 5000;
constexpr int kMax_Imported_Nodes = 100;
// Largest coordinate, thickness or reference value (cm) the readers take; a text with a larger
// one is refused like one that gives no number.
constexpr double kMax_Section_Coordinate = 1e6;
constexpr int kMax_Imported_Lines = 100;

// A line of a block as the readers take it: the rest of a longer line is dropped.
constexpr int kImported_Line_Size = 256;
// Copies the line at the text cursor (Next_Text_Line) without its line feed, cut to the buffer,
// so that a line's fields are never read from the lines after it; false at the end of the text.
bool Next_Text_Line_Copy(char line[kImported_Line_Size]);

// The nodes and wall lines of a thin-walled section text.
// Invariant: 0 <= node_count <= kMax_Imported_Nodes, 0 <= line_count <= kMax_Imported_Lines;
// start and end hold positions among the first node_count nodes; all values finite.
struct Imported_Wall_Model {
  int node_count;
  int node_number[kMax_Imported_Nodes];
  double y[kMax_Imported_Nodes];
  double z[kMax_Imported_Nodes];
  int line_count;
  int line_number[kMax_Imported_Lines];
  int start[kMax_Imported_Lines];
  int end[kMax_Imported_Lines];
  double t[kMax_Imported_Lines];
};

// Reads the "NODES" and "LINES" blocks of the section text into model, each coordinate moved by
// (-shift_y, -shift_z). A line's end node is the last node with its number. 1 when read whole;
// 0 (model emptied) for no section, a missing block, a count below 0 or beyond the arrays, a
// block that ends before its count, a line that does not give its values or gives a value that
// is not finite or beyond kMax_Section_Coordinate, or a node number that no node has.
int Read_Imported_Wall_Model(const Imported_Section_Text* section, double shift_y, double shift_z,
                             Imported_Wall_Model* model);

// --- thick-walled: polygons -------------------------------------------------------------------
// Builds the polygon cache of the section; the number of polygons (the "POLYS" count + 1, the
// count cut to 99), 0 on failure or for no section (the cache is then empty). Fails for a
// missing block, a negative count, a point count below 0, a point line without its four finite
// values, a block that ends early, more points than the cache holds, or an arc whose points
// cannot be computed.
int Parse_Imported_Polygons(const Imported_Section_Text* section);
// Points of polygon i; 0 when the section has no polygons or i is out of range.
int Get_Imported_Polygon_Point_Count(const Imported_Section_Text* section, int i);
// 1 and the unit normal {0, dz/l, -dy/l} of the edge from point k to the next (the last point's
// edge goes back to point 0); 0 when the edge has no length, k is no point of the polygon, or
// as above.
int Get_Imported_Polygon_Edge_Normal(const Imported_Section_Text* section, int i, int k,
                                     double normal[3]);
// 1 with point k (k equal to the point count is point 0), the bisector of the corner and the
// side flag: +1 or -1 with the unit bisector; 0 with the bisector sum unnormalised for an almost
// straight corner; 0 with direction untouched when an edge at the corner has no length. 0 for a
// k outside 0 to the point count or as above.
int Get_Imported_Polygon_Corner(const Imported_Section_Text* section, int i, int k, int* side,
                                double point[3], double direction[3]);

// --- thin-walled: wall lines ------------------------------------------------------------------
// Builds the line cache of the section; the number of lines, 0 on failure (see
// Read_Imported_Wall_Model; the cache is then empty).
int Parse_Imported_Lines(const Imported_Section_Text* section);
// 4 for every line i of the section, 0 otherwise.
int Get_Imported_Line_Point_Count(const Imported_Section_Text* section, int i);
// 1 with corner `type` (0 to 3, 4 is 0) of the wall rectangle of line i: 0 start right, 1 end
// right, 2 end left, 3 start left (right of the direction from start to end); its outward
// diagonal direction and flag 1. 0 when the line has no length, for another type, or as above.
int Get_Imported_Line_Point(const Imported_Section_Text* section, int i, int type, int* flag,
                            double point[3], double direction[3]);
// 1 with the unit direction of point type 0 to 4 of line i: 0 and 4 the right-hand normal, 1
// the line's direction, 2 the left-hand normal, 3 the reverse direction; 0 as above.
int Get_Imported_Line_Direction(const Imported_Section_Text* section, int i, int type,
                                double direction[3]);
