// The base-plate routines of the hinged column base (proof type 25): the admissible cantilever
// projection of a plate strip under the full concrete pressure, the inner projection between
// the flanges that still enlarges the bearing area, and the part of the two anchor holes that
// falls inside the effective bearing area. No state.
//
// Units: lengths cm, areas cm², forces kN, stresses kN/cm², shear per unit width kN/cm,
// moments per unit width kNcm/cm. Coordinates of the hole area: origin at the centre of the
// column section, x along the web (the section height h), y along the flanges (the flange width
// b); the two anchors stand at x = 0, y = ±e.
#pragma once

// Steps of the projection search and of the inner-projection search.
constexpr int kPlateProjectionSteps = 10000;
constexpr int kInnerProjectionSteps = 1000;

// Find_Plate_Projection_25: the largest projection a of a plate strip of unit width, clamped at
// the column and loaded by the pressure q over its length, whose plastic moment reduced by the
// shear still carries the load: M_pl = 1.25 f_yd t²/6 (the shape factor of the rectangle
// limited to 1.25, DIN 18800-1 El. 755), V_pl = f_yd t/√3, and at s_i = i L/10000
// (i = 1 .. 10000) M = q s²/2, V = q s must keep M <= M_pl √(1 - (V/V_pl)²).
//   q     in   uniform pressure on the plate, kN/cm²
//   f_yd  in   design yield strength of the plate, kN/cm²
//   t     in   plate thickness, cm
//   L     in   the largest projection to try, cm
//   a     out  the last s_i that passes: L when every step passes, 0 when the first fails
void Find_Plate_Projection_25(double q, double f_yd, double t, double L, double* a);

// Find_Inner_Projection_25: the inner projection a_i between the flanges, searched in 1000 steps
// of a_max/1000 for as long as it enlarges the effective bearing area
// A(B) = 2 (a_o + t_f + B) b + (h - 2 (t_f + B)) (2 a_s + s). That is a_max when
// b > 2 a_s + s and 0 otherwise (up to rounding in the last step).
//   a_o   in   outer projection beyond the flanges, cm
//   t_f, b, h, s  in  flange thickness, flange width, height, web thickness, cm
//   a_s   in   projection on each side of the web, cm
//   a_max in   largest admissible inner projection (Find_Plate_Projection_25), cm
//   a_i   out  inner projection, 0 .. a_max
void Find_Inner_Projection_25(double a_o, double t_f, double b, double h, double a_s, double s,
                              double a_max, double* a_i);

// Edge distance c of the anchors across the flanges: 9.5 cm on plates wider than 31 cm, else
// 7.0 cm; the anchors stand at e = b_p/2 - c from the axis of the web.
double Anchor_Edge_Distance_25(double b_p);

// Calc_Anchor_Hole_Area_25: the area of both anchor holes (diameter d_L) that lies inside the
// effective bearing area: the strip of the inner projection beside each flange (a_i > 0) and
// the web strip (a_s > 0), each cut by Calc_Circle_Rectangle_Area around one anchor; the holes
// are symmetric about mid-height and there are two anchors, so the sum is taken four times.
//   b_p   in   plate width, cm
//   h, b, t_f, s  in  section height, flange width, flange thickness, web thickness, cm
//   a_i, a_s      in  inner and web projection, cm
//   d_L   in   hole diameter, cm
//   dA    out  deducted area, cm²; 0 when a_i and a_s are both 0
void Calc_Anchor_Hole_Area_25(double b_p, double h, double b, double t_f, double s, double a_i,
                              double a_s, double d_L, double* dA);
