// Rotation pole of a bolt line loaded eccentrically by a shear force.
//
// The bolts of a line at heights h_j (cm) above the load's line of action carry a shear force
// at the lever b (cm). The pole of the instantaneous rotation is described by the parameter x
// (1/cm); at the minimum of S(x) = sum_j sqrt((1 - b x)^2 + (h_j x)^2) the equal bolt forces,
// acting at right angles to the rays from the pole, are in moment balance. The callers derive
// the bolt force components from x. Used by the angle cleats of the pinned beam connections.
#pragma once

// Number of grid steps of the search and their width (1/cm): x runs over 0 .. 0.09999.
constexpr int kBoltDistanceSearchSteps = 10000;
constexpr double kBoltDistanceSearchStep = 0.00001;

// Minimize_Bolt_Distance_Sum: stepwise search of the rotation parameter x.
//   n      in   number of bolts (0 or less: no bolt, the result is 0)
//   b      in   lever of the load, cm
//   h      in   n bolt heights, cm (may be null only when n <= 0)
//   x_out  out  the rotation parameter, 1/cm
// Tries x = i * 0.00001 for i = 0 .. 9999 and keeps the first x whose sum is strictly below the
// best so far, the best starting at n (the sum at x = 0). Equal sums keep the smaller x; when no
// step improves on x = 0 the result is 0. Always evaluates 10000 * n square roots.
// Trace: when the process-wide trace switch is on and a trace file of the running check is kept
// in the frame context, one line with n, b, x and the smallest sum is written there.
// No status; a null x_out is ignored, a null h with n > 0 gives x = 0.
void Minimize_Bolt_Distance_Sum(int n, double b, const double h[], double* x_out);

// The search of Minimize_Bolt_Distance_Sum alone, without the trace line: the same arguments
// and x; returns the smallest sum (n when no step improves on x = 0, or with x_out null).
double Search_Bolt_Distance_Sum(int n, double b, const double h[], double* x_out);
