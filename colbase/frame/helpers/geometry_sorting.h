// Small geometry and sorting helpers of the column-base program: the arcs of a circle inside a
// rectangle (the punching perimeter around the column, cut by the footing edges), the
// orientation of a polygon, the index of an extreme value and an index sort with a tolerance.
#pragma once

#include <cstdint>

// Largest number of arcs Calc_Circle_Arcs_In_Rectangle can give (four edges cut at most five).
constexpr int kMax_Circle_Arcs = 5;

// The arcs of the circle (x, y, r) that lie inside rect = {x_min, y_max, x_max, y_min}: their
// count n, with start[0..n-1] and end[0..n-1] in degrees (0 = +x, counter-clockwise, ascending
// within 0..360). 0 when the circle lies wholly outside one edge; one arc 0..360 when it lies
// wholly inside. start and end must hold kMax_Circle_Arcs values.
int32_t Calc_Circle_Arcs_In_Rectangle(double x, double y, double r, const double rect[4], double start[],
                                      double end[]);

// Makes the polygon of n points counter-clockwise: when its signed area is negative the order of
// the points is reversed in place.
void Orient_Polygon_Ccw(int32_t n, double xs[], double ys[]);

// Index of the largest (largest != 0) or smallest (largest == 0) of values[0..count-1]; the first
// index wins ties; 0 when count <= 1.
int32_t Index_Of_Extreme(int32_t count, const double values[], int32_t largest);

// Fills index[0..count-1] with 0..count-1 ordered so that values[index[k]] ascend; two values
// less than 1e-5 apart count as equal and keep their original order.
void Sort_Index_By_Value(const double values[], int32_t index[], int32_t count);

// Ascending comparison of two doubles: -1, 0 or 1.
int32_t Compare_Doubles(double a, double b);
