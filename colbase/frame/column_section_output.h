// The description of a thin-walled column section in the input echo of the output list: the
// table of its wall lines, the table of its nodes in the base-plate system and the sketch of
// its walls with their numbers. All read the column's section store (g_imported_section: nodes
// in cm, lines with 0-based node positions and thicknesses in cm).
#pragma once

#include <stdio.h>

// The table " Linienelemente": per line its number, the numbers of its start and end node and
// its thickness in mm. Nothing without a list.
void Write_Section_Lines_Table(FILE* oli);

// The table " Knotenkoordinaten": per node its number and its coordinates x', y' in the
// base-plate system in mm, counted as the anchors are. The section is shifted by the centre of
// its nodes' bounding box, turned by the column angle (degrees) and moved by the offsets dx, dy
// (cm), as the plate calculation places it. Nothing without a list.
void Write_Section_Nodes_Table(FILE* oli, double dx, double dy, double angle);

// The sketch of the walls (filled, outlined, with centre lines and line numbers) in a box of at
// most width x height cm, y to the right and z upwards, with the axes x' and y' of the base
// plate for the column angle (degrees) through the centre of the nodes; a line whose nodes
// coincide is left out. Nothing without a list.
void Draw_Section_Sketch(FILE* oli, double width, double height, double angle);

// The window of the sketch: the nodes' extent (with flag 0 the origin too, through which the
// principal axes pass) widened by the thickest wall and a margin, somewhat more with flag 1.
// Narrows *width or *height (cm) to the window's aspect ratio, keeps the scale (cm of the page
// per mm of the section, Section_Sketch_Scale) and writes the area line and the window (mm,
// "y_min y_max z_min z_max": y to the right, z upwards).
void Fit_Section_Sketch(FILE* oli, int flag, double* width, double* height);
double Section_Sketch_Scale();
