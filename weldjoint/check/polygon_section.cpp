// Section values of outline polygons and static moments beyond a cut line.
#include "weldjoint/check/polygon_section.h"

#include <math.h>

#include <vector>

namespace {

constexpr double kFlat_Edge = 0.0001;    // cm: an edge this short across the line lies on it
constexpr double kTorsion_Factor = 1.12;  // rolled I sections: fillets add to Σ b·t³/3
constexpr double kEqual = 0.001;

double Ratio(double q, double d) { return d != 0.0 ? q / d : 0.0; }

// The cut of the polygon by a line of `mode` at c: points relative to the reference, the part
// on the side beyond the line collected with the crossings inserted. axis_of(u, v) is the
// coordinate across the line.
int Cut_Static_Moment(int mode, int n, double y_ref, double z_ref, const double y[],
                      const double z[], double c, double* width_out, double* S_out) {
  std::vector<double> py, pz;
  double cross_y[2] = {0, 0}, cross_z[2] = {0, 0};
  int crossings = 0;
  const double cut = mode == 0 ? c - z_ref : c - y_ref;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double y1 = y[i] - y_ref, z1 = z[i] - z_ref, y2 = y[j] - y_ref, z2 = z[j] - z_ref;
    const double across_1 = mode == 0 ? z1 : y1, across_2 = mode == 0 ? z2 : y2;
    const bool in_1 = across_1 >= cut, in_2 = across_2 >= cut;
    if (in_1) py.push_back(y1), pz.push_back(z1);
    if (in_1 != in_2) {
      double yc = 0, zc = 0;
      Intersect_Segment_With_Cut_Line(mode, cut, y1, y2, z1, z2, &yc, &zc);
      py.push_back(yc), pz.push_back(zc);
      if (crossings < 2) cross_y[crossings] = yc, cross_z[crossings] = zc;
      ++crossings;
    }
  }
  double S = 0.0;
  const size_t m = py.size();
  for (size_t i = 0; i < m; ++i) {
    const size_t j = (i + 1) % m;
    const double ci = py[i] * pz[j] - pz[i] * py[j];
    S += mode == 0 ? (pz[i] + pz[j]) * ci : (py[i] + py[j]) * ci;
  }
  *S_out = fabs(S / 6.0);
  *width_out = crossings >= 2 ? (mode == 0 ? fabs(cross_y[1] - cross_y[0]) : fabs(cross_z[1] - cross_z[0])) : 0.0;
  return crossings < 2 ? crossings : 2;
}

}  // namespace

double Calc_Polygon_Centroid(int n, const double y[], const double z[], double* y_s, double* z_s) {
  double A2 = 0, Sy = 0, Sz = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = y[i] * z[j] - z[i] * y[j];
    A2 += c;
    Sy += (y[i] + y[j]) * c;
    Sz += (z[i] + z[j]) * c;
  }
  if (A2 == 0.0) return 0.0;
  *y_s = Sy / (3 * A2);
  *z_s = Sz / (3 * A2);
  return A2 / 2;
}

void Calc_Polygon_Section_Values(Nachweis_Record_27* record, int n, const double y[],
                                 const double z[], Polygon_Section_Values_27* out) {
  // 1. area and centroid (0 for an outline of no area), second moments about the origin
  double y_s = 0.0, z_s = 0.0, Ia = 0, Ib = 0, Iab = 0;
  const double A = Calc_Polygon_Centroid(n, y, z, &y_s, &z_s);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = y[i] * z[j] - z[i] * y[j];
    Ia += (z[j] * z[j] + z[i] * z[j] + z[i] * z[i]) * c;
    Ib += (y[j] * y[j] + y[i] * y[j] + y[i] * y[i]) * c;
    Iab += (2 * y[j] * z[j] + 2 * y[i] * z[i] + y[i] * z[j] + z[i] * y[j]) * c;
  }
  // 2. second moments about the centroid
  Ia = Ia / 12 - z_s * z_s * A;
  Ib = Ib / 12 - y_s * y_s * A;
  Iab = y_s * z_s * A - Iab / 24;
  // 3. principal axes
  double alpha = 0.0;
  if (fabs(Ia - Ib) >= kEqual) {
    alpha = 0.5 * atan(2 * Iab / (Ia - Ib));
  } else if (fabs(Iab) >= kEqual) {
    alpha = copysign(atan(1.0), Iab);
  }
  const double I1 = (Ia + Ib) / 2 + (Ia - Ib) / 2 * cos(2 * alpha) + Iab * sin(2 * alpha);
  const double I2 = (Ia + Ib) / 2 - (Ia - Ib) / 2 * cos(2 * alpha) - Iab * sin(2 * alpha);
  // 4. extents and torsion of an I-shaped outline
  double y_min = n > 0 ? y[0] : 0, y_max = y_min, z_min = n > 0 ? z[0] : 0, z_max = z_min;
  for (int i = 1; i < n; ++i) {
    y_min = fmin(y_min, y[i]), y_max = fmax(y_max, y[i]);
    z_min = fmin(z_min, z[i]), z_max = fmax(z_max, z[i]);
  }
  const double dy = y_max - y_min, dz = z_max - z_min;
  const double t_f = 0.1 * record->t_f, t_w = 0.1 * record->t_w;
  const double I_T = kTorsion_Factor * (dy * t_f * t_f * t_f + (dz - t_f) * t_w * t_w * t_w) / 3;
  // 5. stores
  record->A = static_cast<float>(A);
  record->I_y = static_cast<float>(Ia);
  record->I_z = static_cast<float>(Ib);
  record->I_T = static_cast<float>(I_T);
  record->W_y = static_cast<float>(Ratio(Ia, z_s));
  record->W_y_bottom = static_cast<float>(Ratio(Ia, dz - z_s));
  record->W_z_pos = record->W_z_neg = static_cast<float>(Ratio(Ib, dy / 2));
  record->alpha_axes = static_cast<float>(alpha);
  record->y_s = static_cast<float>(y_s);
  record->z_s = static_cast<float>(z_s);
  *out = Polygon_Section_Values_27{A, y_s, z_s, I1, I2, alpha, I_T};
}

void Intersect_Segment_With_Cut_Line(int mode, double c, double y1, double y2, double z1,
                                     double z2, double* y_out, double* z_out) {
  const double dy = y2 - y1, dz = z2 - z1;
  if (mode == 0) {
    *z_out = c;
    *y_out = fabs(dz) > kFlat_Edge ? y1 + (c - z1) * dy / dz : y1;
  } else {
    *y_out = c;
    *z_out = fabs(dy) > kFlat_Edge ? z1 + (c - y1) * dz / dy : fmax(z1, z2);
  }
}

int Calc_Cut_Static_Moment_Horizontal(int n, double y_ref, double z_ref, const double y[],
                                      const double z[], double z_cut, double* width_out,
                                      double* S_out) {
  return Cut_Static_Moment(0, n, y_ref, z_ref, y, z, z_cut, width_out, S_out);
}

int Calc_Cut_Static_Moment_Vertical(int n, double y_ref, double z_ref, const double y[],
                                    const double z[], double y_cut, double* width_out,
                                    double* S_out) {
  return Cut_Static_Moment(1, n, y_ref, z_ref, y, z, y_cut, width_out, S_out);
}
