// The pieces of the scaled weld drawing as graphic command lines of the output list (the
// "#SHOWGRAFIC" block the drawing opens), and the offset of a closed polygon.
//
// Lines written (the commands are described in platform/zorbwin/oli_graphics.h):
//   "18 n" and n lines " x y"   a polygon of n points, two decimals each
//   " 21 0" / " 21 1"           before the weld areas / before section outlines
//   "20 44"                     fill of the weld areas
//   "20 58"                     fill of the weld band around an outline (and of the end plate)
//   "20 42"                     fill of the section areas
//   "20 0"                      no fill: the hole of a closed section
//   " 4 3"                      before the section outlines
// Coordinates are written as the caller gives them (the drawing: model millimetres, x to the
// right, y downwards). A weld k (1 to 8) is present when its length and its thickness in
// Weld_Dimension_Table both exceed 0.001 mm; the bands are drawn with the fixed thickness the
// caller passes, not with the weld's.
#pragma once

#include <stdio.h>

// x of the I and T outlines: left flange tip, end of the left outstand, left web face, right
// web face, end of the right outstand, right flange tip.
// y of the I outline: top, underside of the top flange, end of the straight web at the top and
// at the bottom, top face of the bottom flange, bottom.
using Outline_X = double[6];
using Outline_Y = double[6];

// The eight seams of an I section beside the edges of the outline x, y (y[2] and y[3] are not
// used), flange seams s_h, web seams s_v thick: " 21 0", "20 44", then "18 5" and five points
// for each present weld 1 to 8.
void Write_OLI_Weld_Seams_I(FILE* file, const Outline_X x, const Outline_Y y, double s_v, double s_h);
// The five seams of a T section: as welds 1 to 5 of the I section, the web seams centred
// between y[2] and y[5] (the part of the web that carries them; y[3], y[4] not used).
void Write_OLI_Weld_Seams_T(FILE* file, const Outline_X x, const Outline_Y y, double s_v, double s_h);
// The band of weld `weld` along the edge (x1, y1)-(x2, y2): s thick at the gap g, beside a
// horizontal edge (orientation 1) or a vertical one (any other). " 21 0", "20 44", and the
// band when the weld is present.
void Write_OLI_Weld_Seam_Rect(FILE* file, int weld, double x1, double y1, double x2, double y2, double s, double g,
                              int orientation);
// A weld band along the edge (x1, y1)-(x2, y2) of length L (no presence test): mode 0 along a
// horizontal edge, 1 along a vertical edge (both spanning the given ends); -1 a shallow slanted
// edge, 90 % of L measured along x and centred; any other a steep one, measured along y. The
// band is s thick on the side of the signed gap d (positive side for d = 0), d off the edge.
void Write_OLI_Weld_Seam(FILE* file, double L, int mode, double x1, double x2, double y1, double y2, double s,
                         double d);
// The 20-point outline of an I section, f * X and f * (Y - y0), the root fillets cut by the
// chamfer c (not scaled): " 21 1", " 4 3", "18 20" and the points.
void Write_OLI_Outline_I(FILE* file, const Outline_X X, const Outline_Y Y, double c, double y0, double f);
// The 12-point outline of a T section; Y[0] top, Y[1] underside of the flange, Y[2] end of the
// root fillet, Y[5] bottom of the web (Y[3], Y[4] not used).
void Write_OLI_Outline_T(FILE* file, const Outline_X X, const Outline_Y Y, double c, double y0, double f);
// The box of the T outline: " 21 1", "20 58", "20 42", "18 4" and its corners. A library
// routine: no drawing writes it; tested with the writers.
void Write_OLI_Rectangle(FILE* file, const Outline_X X, const Outline_Y Y, double c, double y0, double f);
// A section outline (n points ox, oy) with, when band is set, the weld band around it, and
// with the hole hx, hy when hole is 1. circle 1: the arrays are first replaced by n points on
// the circles of radius oy[2] - oy[0] (outline) and oy[2] - oy[1] (hole) about the origin, the
// whole drawn about (ox[0] + R, oy[0] + R). All points are multiplied by f. The band is the
// outline offset by e (a quarter of the wall for a hollow circle) with Offset_Polygon, used
// whatever it reports. The arrays hold at least n points and are changed in place.
void Write_OLI_Weld_Polygon(FILE* file, int circle, int hole, double* ox, double* oy, double* hx, double* hy, int n,
                            double f, double e, int band);

// Offsets the closed polygon of n points x, y by the distance a into rx, ry: each point moves
// along the bisector of its corner so that both adjacent edges move by a (mitre offset),
// computed from the input polygon. The input is copied first. Returns 0 done; 1 fewer than 3
// points; 2 an edge shorter than 1e-6; 3 the polygon turns back on itself; -1 a corner without
// bisector. Points moved before a failure stay moved. With `messages` each failure but 3 shows
// its message box ("Fehler polyverg_d ...").
int Offset_Polygon(int n, const double* x, const double* y, double a, double* rx, double* ry, bool messages);
// The offset with its messages, as the output-list writers use it.
int polyverg_d(int n, const double* x, const double* y, double a, double* rx, double* ry);
