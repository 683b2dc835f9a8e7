// Section values of a closed outline polygon and the static moment of the part beyond a cut
// line (the inputs of a shear stress V·S/(I·b)). The weld check takes its member values from the
// section engine; these serve outlines given as points.
#pragma once

#include "weldjoint/frame/weld_record.h"

// The values of one polygon (cm-based). alpha in radians.
struct Polygon_Section_Values_27 {
  double A, y_s, z_s, I1, I2, alpha, I_T;
};

// Section values of the polygon of n points (y[i], z[i]) in cm, the last joined to the first.
// Stores A, I_y, I_z, I_T, W_y, W_y_bottom, W_z_pos, W_z_neg, alpha_axes, y_s, z_s in the record
// (I_T of an I-shaped outline from the record's t_f and t_w, mm). A clockwise polygon gives a
// negative area; an outline of no area gives centroid 0 and no moduli (0), never a quotient
// by zero.
void Calc_Polygon_Section_Values(Nachweis_Record_27* record, int n, const double y[],
                                 const double z[], Polygon_Section_Values_27* out);

// Area (cm², negative for a clockwise polygon) and centroid of the polygon of n points (y[i],
// z[i]) in cm, the last joined to the first. An outline of no area gives 0 and leaves the
// centroid unwritten.
double Calc_Polygon_Centroid(int n, const double y[], const double z[], double* y_s, double* z_s);

// The crossing of the edge (y1, z1)-(y2, z2) with the line z = c (mode 0) or y = c (any other
// mode). An edge lying on the line gives its first point (mode 0) or the larger z (mode 1).
void Intersect_Segment_With_Cut_Line(int mode, double c, double y1, double y2, double z1,
                                     double z2, double* y_out, double* z_out);

// Static moment about the reference axis of the part of the polygon (points relative to
// (y_ref, z_ref)) on the side z >= z_cut, and the width of the cut between the first two
// crossings. Returns the number of crossings found (0 or 1: width 0).
int Calc_Cut_Static_Moment_Horizontal(int n, double y_ref, double z_ref, const double y[],
                                      const double z[], double z_cut, double* width_out,
                                      double* S_out);
// The same for the side y >= y_cut of a vertical cut.
int Calc_Cut_Static_Moment_Vertical(int n, double y_ref, double z_ref, const double y[],
                                    const double z[], double y_cut, double* width_out,
                                    double* S_out);
