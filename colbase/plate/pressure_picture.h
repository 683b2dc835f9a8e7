// The picture of the concrete pressure under the base plate in the output list: the nodes of
// the plate mesh, the elements with the pressure at their corners (the viewer draws the
// contours) and the outline of the plate, the column walls and the anchors; also the picture of
// the largest pressure at every node over all combinations, and the circle polygon of the plan
// sketch.
#pragma once

#include <stdio.h>

#include "colbase/frame/column_base_record.h"

// Nodes of the largest plate mesh the envelope array holds (41 x 41 = 1681 are used).
constexpr int kMax_Pressure_Nodes = 2000;

// Status of Write_OLI_Pressure_Picture besides 0.
constexpr int kPressure_No_Results = 1;  // " keine Ergebnisse aus FEM-Berechnung" written instead
constexpr int kPressure_No_Memory = 2;   // " zuwenig Speicher" written instead

// What a picture is drawn of: the plate result file of the combination (for the envelope that
// of combination 1, for the geometry), the value range 0..upper of the contours, and the
// envelope array of kMax_Pressure_Nodes entries that every picture raises.
struct Pressure_Picture_Input {
  const char* result_file;  // the plate result file, "<base>f.001"
  double upper;             // allowed partial-area pressure zul sigma_B,T, kN/cm²
  float* envelope;          // largest pressure per node so far
  int use_envelope;         // 1: the node values are the envelope's, not the file's
};

// Writes the "#LOADNODES" and "#SHOWCON" blocks of one picture of width x height cm titled
// title (one line with its own "\n") into oli. A missing or malformed result file (counts above
// the arrays, corners outside the node list, fewer values than announced) writes the line
// " keine Ergebnisse aus FEM-Berechnung" instead and returns kPressure_No_Results; nothing of
// the picture is written then. Returns 0 when drawn.
int Write_OLI_Pressure_Picture(FILE* oli, const Column_Base_Record* record, int anchor_count,
                               const Anchor_Record* anchors, const Pressure_Picture_Input* input, double width,
                               double height, const char* title);

// A closed polygon of 100 points on the circle of centre (x, y) and radius r as one element
// line " 18 100 x y ..." of a "#SHOWGRAFIC" picture.
void Write_OLI_Circle(FILE* oli, double x, double y, double r);
