#include "typcheck/splices/bolt_distance_search.h"

#include <math.h>
#include <stdio.h>

#include "common/frame/frame_context.h"

double Search_Bolt_Distance_Sum(int n, double b, const double h[], double* x_out) {
  double best = n;
  if (x_out == nullptr) return best;
  // 1. Start at x = 0, where every bolt contributes sqrt(1) = 1.
  *x_out = 0.0;
  if (n > 0 && h == nullptr) return best;

  // 2. The whole grid, so that the result is the first grid point of the smallest sum.
  for (int i = 0; i < kBoltDistanceSearchSteps; ++i) {
    const double x = i * kBoltDistanceSearchStep;
    const double lever = 1.0 - b * x;
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum += sqrt(lever * lever + (h[j] * x) * (h[j] * x));
    if (sum < best) {
      best = sum;
      *x_out = x;
    }
  }
  return best;
}

void Minimize_Bolt_Distance_Sum(int n, double b, const double h[], double* x_out) {
  if (x_out == nullptr) return;
  const double best = Search_Bolt_Distance_Sum(n, b, h, x_out);
  if (n > 0 && h == nullptr) return;

  // 3. Trace line of a compute-and-view run of the typified connections.
  if (g_frame.trace != 0 && g_frame.running_trace != nullptr) {
    fprintf(g_frame.running_trace, " Drehpol: n = %d  b = %10.4f  x = %10.5f  Summe = %12.5f\n", n,
            b, *x_out, best);
  }
}
