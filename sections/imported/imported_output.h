// Output list and screen picture of the imported sections: the blocks that document the marked
// sections in the component's output list (a thin-walled section with a scaled picture of its
// walls and the tables of its points and line elements, a thick-walled one with its section
// values), and the "PICTURE" block of a section drawn into a box on the screen.
//
// Section coordinates are cm; the output list prints mm.
#pragma once

#include <stdio.h>

#include "sections/imported/imported_sections.h"

// The factor of the picture-size line when none was set: the area in cm² times 1210 is what our
// viewer reads as the size of a scaled drawing.
constexpr int kDefault_Imported_Print_Scale = 1210;

// For every marked section in list order: kind 1 the thin-walled block, any other kind the
// thick-walled block. Nothing without a file.
void Write_OLI_Imported_Sections(FILE* file);

// The table of the section values present in the "VALUES" block (area, principal angle, both
// principal moments of inertia, the four section moduli as absolute values) under the heading
// lines. Nothing without a file or section.
void Write_OLI_Imported_Thick(FILE* file, const Imported_Section_Text* node);

// The picture of the walls, nodes, line numbers and (with ".EY_" and ".EZ_") the reference
// point with its axes m and n, then the tables of the points and of the line elements. The
// picture is at most 7 cm wide and 9 cm high. Nothing without a file, or when the nodes and
// lines cannot be read (see Read_Imported_Wall_Model) or there are no nodes.
void Write_OLI_Imported_Thin(FILE* file, const Imported_Section_Text* node);

// Sets the factor that the thin-walled block multiplies into its picture-size line.
void Set_Imported_Print_Scale(int factor);

// The drawing window of a picture (mm) and the length of one printed centimetre in it.
struct OLI_Drawing_Window {
  double y_min, y_max, z_min, z_max;
  double cm;
};

// One labelled arrow from (y0, z0) towards (y1, z1): its length half the distance from the start
// to the nearest edge of the window, its head the triangle (0.3, 0), (0, -0.1), (0, 0.1) (along,
// across) times size at the shaft's end, the label 0.6 times size beyond the shaft's end. An
// arrow without direction or room writes nothing.
void Write_OLI_Dimension_Arrow(FILE* file, double y0, double z0, double y1, double z1,
                               const OLI_Drawing_Window& window, double size, const char* label);

// Fills the box (x1, y1)-(x2, y2) with the paper colour and, when the node has a text with a
// "PICTURE" block and wanted_kind is 3 or the node's kind, draws the block inside the box less
// the margin: kind 1 its walls (y1 z1 y2 z2 t a line), kind 2 its polygons (the first filled,
// the openings after it in the paper colour), y to the left and z downwards from the middle of
// the box, one unit the smaller side of the inner box. The viewport is restored.
void Draw_Imported_Section_Picture(const Imported_Section_Text* node, int x1, int y1, int x2,
                                   int y2, int margin, int wanted_kind);
