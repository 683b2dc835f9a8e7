// The section picture of the thin-walled stress check: the cross-section to scale beside the
// toolbar, every wall as a band of its thickness, the principal axes, centroid and shear
// centre, with rulers along the top and the left edge.
#pragma once

#include "typcheck/thinwall/thin_walled_stress.h"

// The affine maps between drawing units (the model's y and z in cm, times 10) and screen
// pixels of the current picture. Invariant: the section's y axis runs to the left, z
// downwards; s is pixels per drawing unit (0 only for an empty drawing).
struct Section_Picture_Map_15 {
  double s;
  double y_max, z_min;  // drawing units at the left and top edge of the drawing area
  int x_origin, y_origin;  // pixels of that corner (the rectangle's corner + 15 for the rulers)
};
extern Section_Picture_Map_15 g_section_picture_map_15;

// Fit_Section_Picture_15: the scale and the window of drawing units for a drawing area of
// width x height pixels, from the nodes and wall thicknesses of g_imported_section (cm) and
// the shear centre and principal angle of the last solver run (thinwall::g_dwqb.results).
// The box of the nodes is widened by the largest wall thickness, a margin F with
// (w + F)(d + F) = 1.5 w d, and the tips of the principal axes (1.5 F from the shear centre);
// the box is then stretched to the area's aspect ratio and centred.
//   scale out: pixels per drawing unit; y_min ... z_max out: the window in drawing units.
// A section of no extent or an area without pixels gives scale 0 and the box itself.
// Returns 0.
int Fit_Section_Picture_15(double width, double height, double* scale, double* y_min,
                           double* z_min, double* y_max, double* z_max);

// Section_To_Pixel_15: the pixel (x, y) of the drawing point (y, z) by the current map.
void Section_To_Pixel_15(double y, double z, int* x_pixel, int* y_pixel);
// The four maps handed to the ruler: drawing y -> horizontal pixel, z -> vertical pixel,
// and back (the inverse uses 1 as the scale when the scale is 0).
int Section_Y_To_Pixel_15(double y);
int Section_Z_To_Pixel_15(double z);
double Pixel_To_Section_Y_15(int x);
double Pixel_To_Section_Z_15(int y);

// Calc_Wall_Corners_15: the four pixel corners of a wall from node A (yA, zA) to node E
// (yE, zE) of thickness t (drawing units): A + o, A - o, E - o, E + o with o = t/2 along the
// normal of the wall (a wall of zero length has no normal: its corners are its node).
void Calc_Wall_Corners_15(double yA, double zA, double yE, double zE, double t, int x_corners[4],
                          int y_corners[4]);

// Draw_Section_Marker_15: a small shaded ball of 7 x 7 pixels centred on (x, y).
void Draw_Section_Marker_15(int x, int y);
// The drawing steps of the walls: the outline of one wall's quadrilateral, and its centre
// line from the middle of corners 0, 1 to the middle of corners 2, 3.
void Draw_Wall_Outline_15(const int x_corners[4], const int y_corners[4]);
void Draw_Wall_Centre_Line_15(const int x_corners[4], const int y_corners[4]);
