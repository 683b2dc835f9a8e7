// The plan-view sketch of the column-base sheet: base plate, column section turned and shifted
// as entered, shear key and anchors with their numbers, and the plate axes, to scale.
//
// Axes: origin at the plate centre, x' to the left of the screen, y' downwards (mm). Section
// models are in cm, node y along x', node z along y'. The area is (left, top, right, bottom) in
// screen pixels.
#pragma once

#include "colbase/frame/column_base_record.h"
#include "colbase/frame/column_section.h"

struct Sketch_Area {
  int left, top, right, bottom;
};

// The line model a sketch draws (a copy of the section store or of the shear-key outline).
struct Sketch_Lines {
  int line_count;
  int node_count;
  int start_node[thinwall::kMax_Flat_Lines];
  int end_node[thinwall::kMax_Flat_Lines];
  float y[thinwall::kMax_Flat_Nodes], z[thinwall::kMax_Flat_Nodes];
  float t[thinwall::kMax_Flat_Lines];
};
Sketch_Lines Sketch_Lines_Of(const thinwall::Imported_Section_Store& store);
Sketch_Lines Sketch_Lines_Of(const Profile_Outline& outline);

// Draws the plate (a along x', b along y', mm) filled in the current colour with a black edge
// and returns the scale in pixels per mm: the smaller of (width - 40)/a and (height - 40)/b.
// A plate dimension of 0 or less (or a scale that is not finite) draws nothing and returns 0.
double Draw_Base_Plate(const Sketch_Area& area, double a, double b);

// Converts the model in place from cm to mm and turns it by angle (degrees) and shifts it by
// (dx, dy) mm.
void Turn_Section_Nodes(double dx, double dy, double angle, Sketch_Lines* lines);

// Draws the model (it is changed: pass a copy) each wall line a thick line with fill mode 0
// (solid), 1 or 2 (the two halves of a checkerboard); the middle of the turned model's bounding
// box lands at (dx, dy) from the plate centre. Nothing for a scale of 0 or less.
void Draw_Section_Lines(const Sketch_Area& area, int mode, double s, double dx, double dy, double angle,
                        Sketch_Lines* lines);

// A line of `width` pixels as a filled quadrilateral, fill mode as above.
void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int mode);

// A dashed thick line: the line is cut into n pieces of equal length, n the whole part of its
// length / 5 pixels, made odd by one more piece where it is even (so also 1 for a line shorter
// than 10 pixels), and pieces 0, 2, 4, ... are drawn solid with Draw_Thick_Line; both ends are
// thus drawn. A line whose length is not finite draws nothing. No command of the program draws
// one.
void Draw_Dashed_Thick_Line(double x1, double y1, double x2, double y2, double width);

// The anchors as circles of the washer diameter with a cross and their number.
void Draw_Anchor_Symbols(const Sketch_Area& area, double s, const Anchor_Record* anchors, int count);

// The axis arrows x' and y' at the middle of the area.
void Draw_Plate_Axes(const Sketch_Area& area);

// What one redraw of the sheet's sketch shows.
struct Plan_View {
  double a, b;                 // plate, mm
  double dx, dy, angle;        // column position, mm, degrees
  int shear_key;               // 1: the shear key is drawn
  double key_angle;            // 0 or 90
  const thinwall::Imported_Section_Store* column;
  const Profile_Outline* key;
  const Anchor_Record* anchors;
  int anchor_count;
};

// The whole sketch in the order the sheet draws it: white area, plate, column (pattern 1),
// shear key, column (pattern 2), anchors, axes; the viewport is restored afterwards.
void Draw_Plan_View(const Sketch_Area& area, const Plan_View& view);
