// The base-plate routines of the hinged column base.
#include "typcheck/columnbases/hinged_base_plate.h"

#include <cmath>

#include "common/steel/tables.h"
#include "typcheck/columnbases/base_plate_strip.h"

namespace {

// Anchor edge distances across the flanges (cm) and the plate width from which the larger
// applies.
constexpr double kWidePlate = 31.0;
constexpr double kWideEdge = 9.5;
constexpr double kNarrowEdge = 7.0;

}  // namespace

void Find_Plate_Projection_25(double q, double f_yd, double t, double L, double* a) {
  // 1. plastic moment, the shape factor of the rectangle limited to 1.25 (DIN 18800-1
  //    El. 755), and shear resistance of the strip
  const double M_pl = f_yd * Plate_Strip_Plastic_Modulus(t);
  const double V_pl = f_yd * t / std::sqrt(3.0);

  // 2. walk outwards until the moment, reduced by the shear, no longer carries the load (or
  //    the shear alone exceeds V_pl, where the root is not real)
  double found = 0.0;
  for (int i = 1; i <= kPlateProjectionSteps; ++i) {
    const double s = i * L / kPlateProjectionSteps;
    const double V = q * s;
    const double M = q * s * s / 2.0;
    const double v = V / V_pl;
    const double root = 1.0 - v * v;
    if (!(root >= 0.0)) break;
    if (M / (M_pl * std::sqrt(root)) > 1.0) break;
    found = s;
  }
  // 3. the last step that passed
  *a = found;
}

void Find_Inner_Projection_25(double a_o, double t_f, double b, double h, double a_s, double s,
                              double a_max, double* a_i) {
  auto area = [&](double B) { return 2.0 * (a_o + t_f + B) * b + (h - 2.0 * (t_f + B)) * (2.0 * a_s + s); };
  // 1. none, 2. grow while the bearing area grows
  const double A_0 = area(0.0);
  double found = 0.0;
  for (int i = 1; i <= kInnerProjectionSteps; ++i) {
    const double B = i * a_max / kInnerProjectionSteps;
    if (!(area(B) > A_0)) break;
    found = B;
  }
  *a_i = found;
}

double Anchor_Edge_Distance_25(double b_p) { return b_p > kWidePlate ? kWideEdge : kNarrowEdge; }

void Calc_Anchor_Hole_Area_25(double b_p, double h, double b, double t_f, double s, double a_i,
                              double a_s, double d_L, double* dA) {
  // 1. hole radius, anchor position, the edge of the inner strip from mid-height
  const double r = d_L / 2.0;
  const double e = b_p / 2.0 - Anchor_Edge_Distance_25(b_p);
  const double x_i = h / 2.0 - t_f - a_i;

  // 2. strip beside the flange, 3. web strip; rectangles in coordinates centred on one anchor,
  //    y measured from the anchor towards the web
  const double dA_1 = a_i > 0.0 ? Calc_Circle_Rectangle_Area(r, x_i, e - b / 2.0, h / 2.0 - t_f / 2.0,
                                                             e - s / 2.0, nullptr)
                                : 0.0;
  const double dA_2 =
      a_s > 0.0 ? Calc_Circle_Rectangle_Area(r, 0.0, e - s / 2.0 - a_s, x_i, e - s / 2.0, nullptr) : 0.0;

  // 4. both halves of a hole, both anchors
  *dA = 4.0 * (dA_1 + dA_2);
}
