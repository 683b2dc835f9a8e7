#include "colbase/plate/fem/plate_loads.h"

#include <math.h>

#include "colbase/plate/fem/plate_model_files.h"

void Split_Line_Loads() {
  Plate_Model& m = g_plate_model;
  double line_total = 0.0, point_total = 0.0;
  int n = 0;
  for (int i = 0; i < m.nlin; ++i) {
    const Plate_Wall_Line& line = m.lines[i];
    // 1. end points and length
    const double xa = m.point_x[line.start], ya = m.point_y[line.start];
    const double delta_x = m.point_x[line.end] - xa, delta_y = m.point_y[line.end] - ya;
    const double length = sqrt(delta_x * delta_x + delta_y * delta_y);
    // 2. the line's load
    const double line_load = (static_cast<double>(line.q_start) + line.q_end) / 2.0 * length;
    line_total += line_load;
    Plate_Listing_Line(" summe i = %d %g\n", i, line_load);
    // 3. one segment; the force grows linearly from segment to segment
    const double step_x = delta_x / kPlate_Line_Segments, step_y = delta_y / kPlate_Line_Segments;
    const double l = length / kPlate_Line_Segments;
    const double force_step = (static_cast<double>(line.q_end) - line.q_start) * l / kPlate_Line_Segments;
    const double first_force = line.q_start * l + force_step / 2.0;
    const double first_x = xa + step_x / 2.0, first_y = ya + step_y / 2.0;
    // 4. the sub-points at the segment midpoints
    for (int j = 0; j < kPlate_Line_Segments; ++j, ++n) {
      m.sub_x[n] = static_cast<float>(first_x + j * step_x);
      m.sub_y[n] = static_cast<float>(first_y + j * step_y);
      m.sub_force[n] = static_cast<float>(first_force + j * force_step);
      point_total += m.sub_force[n];
    }
  }
  Plate_Listing_Line(" Summe Linienlasten: %g %g\n", line_total, point_total);
  m.sub_count = m.nlin * kPlate_Line_Segments;
}

void Distribute_Sub_Point_Loads(const int corners[], int nele, int dof_per_node, const double coordinates[],
                                int sub_count, const float sub_x[], const float sub_y[], const float sub_force[],
                                double load[]) {
  for (int p = 0; p < sub_count; ++p) {
    const double x = sub_x[p], y = sub_y[p], force = sub_force[p];
    // 1. the first element whose half-open box holds the point
    for (int e = 0; e < nele; ++e) {
      const int* c = corners + 4 * e;
      const double x1 = coordinates[2 * c[0]], y1 = coordinates[2 * c[0] + 1];
      const double x3 = coordinates[2 * c[2]], y3 = coordinates[2 * c[2] + 1];
      if (x < x1 || x >= x3 || y < y1 || y >= y3) continue;
      // 2. bilinear weights of the corners, into the deflection equations
      const double xi = (x - x1) / (x3 - x1), eta = (y - y1) / (y3 - y1);
      load[dof_per_node * c[0]] += force * (1.0 - xi) * (1.0 - eta);
      load[dof_per_node * c[1]] += force * xi * (1.0 - eta);
      load[dof_per_node * c[2]] += force * xi * eta;
      load[dof_per_node * c[3]] += force * (1.0 - xi) * eta;
      break;
    }
  }
}

namespace {

// Orders the line A-B along u (swapping both coordinates) and clips it to lo <= u <= hi along
// the line; false when it lies beside that band.
bool Clip_Along(double& ua, double& va, double& ub, double& vb, double lo, double hi) {
  if (ua > ub) {
    double s = ua; ua = ub; ub = s;
    s = va; va = vb; vb = s;
  }
  if (ua > hi || ub < lo) return false;
  if (ua < ub) {
    const double m = (vb - va) / (ub - ua);
    if (ua < lo) {
      va += (lo - ua) * m;
      ua = lo;
    }
    if (ub > hi) {
      vb -= (ub - hi) * m;
      ub = hi;
    }
  }
  return true;
}

// Length of the wall line A-B inside the closed box [x1, x3] x [y1, y3]; a piece along the box's
// edge counts half, a piece that only touches the box nothing.
double Length_In_Box(double xa, double ya, double xb, double yb, double x1, double y1, double x3, double y3) {
  // a., b. ordered and clipped along x; c., d. the same along y
  if (!Clip_Along(xa, ya, xb, yb, x1, x3)) return 0.0;
  if (!Clip_Along(ya, xa, yb, xb, y1, y3)) return 0.0;
  // e. the length, half of it on an edge of the box
  const double delta_x = xb - xa, delta_y = yb - ya;
  if (delta_x == 0.0) return (xa == x1 || xa == x3) ? fabs(delta_y) / 2.0 : fabs(delta_y);
  if (delta_y == 0.0) return (ya == y1 || ya == y3) ? fabs(delta_x) / 2.0 : fabs(delta_x);
  return sqrt(delta_x * delta_x + delta_y * delta_y);
}

}  // namespace

void Calc_Stiffening_Factors(const int corners[], int nele, const double coordinates[], double factor[], double dx,
                             double dy, double f_max) {
  // 1. no stiffening
  if (f_max <= 0.0) {
    for (int e = 0; e < nele; ++e) factor[e] = 1.0;
    return;
  }
  // 2., 3. the wall length inside each element's box
  const Plate_Model& m = g_plate_model;
  for (int e = 0; e < nele; ++e) {
    const int* c = corners + 4 * e;
    const double x1 = coordinates[2 * c[0]], y1 = coordinates[2 * c[0] + 1];
    const double x3 = coordinates[2 * c[2]], y3 = coordinates[2 * c[2] + 1];
    double length = 0.0;
    for (int i = 0; i < m.nlin; ++i) {
      const Plate_Wall_Line& line = m.lines[i];
      length += Length_In_Box(m.point_x[line.start], m.point_y[line.start], m.point_x[line.end],
                              m.point_y[line.end], x1, y1, x3, y3);
    }
    factor[e] = 1.0 + f_max / (dx * dy) * length;
  }
}

float Anchor_Zone_Factor(float r1, float r2, float d) {
  const float r_m = (r1 + r2) / 2.0f;
  return d < r_m ? d / r_m : 1.0f;
}
