#include "colbase/frame/helpers/geometry_sorting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// An angle where the circle leaves (out) or re-enters (in) the rectangle.
struct Arc_Event {
  double angle;
  bool out;
};

}  // namespace

int32_t Compare_Doubles(double a, double b) {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

int32_t Calc_Circle_Arcs_In_Rectangle(double x, double y, double r, const double rect[4], double start[],
                                      double end[]) {
  const double x_min = rect[0], y_max = rect[1], x_max = rect[2], y_min = rect[3];
  // 1. wholly outside one edge
  if (x - r > x_max || x + r < x_min || y - r > y_max || y + r < y_min) return 0;
  // 2. the events of every edge the circle crosses (at most 4 + 4 + 2 + 4)
  Arc_Event events[14];
  int n = 0;
  auto add = [&](double angle, bool out) { events[n++] = {angle, out}; };
  if (x + r > x_max) {
    const double a = std::acos((x_max - x) / r) * kDegrees;
    add(0.0, true), add(a, false), add(360.0 - a, true), add(360.0, false);
  }
  if (y + r > y_max) {
    const double b = std::acos((y_max - y) / r) * kDegrees;
    if (90.0 - b < 0.0) {
      add(450.0 - b, true), add(360.0, false), add(0.0, true);
    } else {
      add(90.0 - b, true);
    }
    add(90.0 + b, false);
  }
  if (x - r < x_min) {
    const double c = std::acos((x - x_min) / r) * kDegrees;
    add(180.0 - c, true), add(180.0 + c, false);
  }
  if (y - r < y_min) {
    const double d = std::acos((y - y_min) / r) * kDegrees;
    add(270.0 - d, true);
    if (270.0 + d > 360.0) {
      add(360.0, false), add(0.0, true), add(270.0 + d - 360.0, false);
    } else {
      add(270.0 + d, false);
    }
  }
  // 3. wholly inside
  if (n == 0) {
    start[0] = 0.0;
    end[0] = 360.0;
    return 1;
  }
  // 4. sweep the events by angle; an arc lies where no edge has the circle outside
  std::stable_sort(events, events + n,
                   [](const Arc_Event& a, const Arc_Event& b) { return Compare_Doubles(a.angle, b.angle) < 0; });
  int arcs = 0, depth = 0;
  double last = 0.0;
  for (int i = 0; i < n; ++i) {
    if (depth == 0 && last < events[i].angle && arcs < kMax_Circle_Arcs) {
      start[arcs] = last;
      end[arcs++] = events[i].angle;
    }
    depth += events[i].out ? 1 : -1;
    last = events[i].angle;
  }
  // 5. the arc up to 360
  if (last < 360.0 && arcs < kMax_Circle_Arcs) {
    start[arcs] = last;
    end[arcs++] = 360.0;
  }
  return arcs;
}

void Orient_Polygon_Ccw(int32_t n, double xs[], double ys[]) {
  double twice_area = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    twice_area += xs[i] * ys[j] - ys[i] * xs[j];
  }
  if (twice_area < 0.0) {
    std::reverse(xs, xs + n);
    std::reverse(ys, ys + n);
  }
}

int32_t Index_Of_Extreme(int32_t count, const double values[], int32_t largest) {
  int32_t best = 0;
  for (int32_t i = 1; i < count; ++i) {
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  }
  return best;
}

void Sort_Index_By_Value(const double values[], int32_t index[], int32_t count) {
  for (int32_t i = 0; i < count; ++i) index[i] = i;
  // insertion sort: an entry moves down only past values clearly (1e-5 or more) above it, which
  // keeps the order well defined although "equal within 1e-5" is not transitive
  for (int32_t i = 1; i < count; ++i) {
    const int32_t key = index[i];
    int32_t j = i;
    while (j > 0 && values[index[j - 1]] - values[key] >= 1e-5) {
      index[j] = index[j - 1];
      --j;
    }
    index[j] = key;
  }
}
