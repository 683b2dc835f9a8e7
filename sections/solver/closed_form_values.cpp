// Closed-form section values of simple and rolled shapes.
#include "sections/solver/closed_form_values.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace sections {

// Constant_Coefficient interpolates between the first five rows, so these must stay in ascending
// order of ratio and end at 4, where its formula takes over.
const Rectangle_Torsion_Row Rectangle_Torsion_Table[kRectangle_Torsion_Rows] = {
    {1.0, 0.141, 0.208},  {1.5, 0.196, 0.231},  {2.0, 0.229, 0.246},    {3.0, 0.263, 0.267},
    {4.0, 0.281, 0.282},  {6.0, 0.299, 0.299},  {8.0, 0.307, 0.307},    {10.0, 0.313, 0.313},
    {1000.0, 0.332, 0.332}, {10000.0, 0.333, 0.333}};

namespace {

const double kPi = 4 * std::atan(1.0);

// Coefficient of the torsion modulus by side ratio r >= 1.
double Modulus_Coefficient(double r) {
  static const double ratio[] = {1.0, 1.25, 1.5, 1.7, 2.0, 3.0, 4.0};
  static const double c[] = {0.208, 0.211, 0.231, 0.237, 0.246, 0.267, 0.281};
  // The formula for long rectangles gives 0.2808 at r = 4, so it joins the last table value 0.281
  // almost without a step.
  if (r >= 4.0) return (1 - 0.63 / r) / 3;
  // Linear between neighbouring points: r = 2.5 lies halfway between 2 and 3 and gives 0.246 +
  // 0.021 * 0.5 = 0.2565. The last point is 4, so every r from 1 up to there finds its interval.
  for (int i = 0; i < 6; ++i)
    if (r < ratio[i + 1]) return c[i] + (c[i + 1] - c[i]) * (r - ratio[i]) / (ratio[i + 1] - ratio[i]);
  return c[6];
}

// Coefficient of the torsion constant by side ratio r >= 1: the St. Venant rows below 4.
double Constant_Coefficient(double r) {
  if (r >= 4.0) return (1 - 0.63 / r) / 3;
  for (int i = 0; i < 4; ++i) {
    const Rectangle_Torsion_Row& a = Rectangle_Torsion_Table[i];
    const Rectangle_Torsion_Row& b = Rectangle_Torsion_Table[i + 1];
    if (r < b.ratio) return a.beta + (b.beta - a.beta) * (r - a.ratio) / (b.ratio - a.ratio);
  }
  return Rectangle_Torsion_Table[4].beta;
}

// Web shear area of a T (A_f2 = 0) or an I of rectangles.
double Web_Shear_Area(double Ia, double A, double A_w, double h_w, double A_f1, double t_f1,
                      double A_f2, double t_f2) {
  // m is the distance of the centroid from the inner face of flange 2, or from the free end of the
  // web when A_f2 is 0.
  const double m = (A_w * h_w + (2 * h_w + t_f1) * A_f1 - A_f2 * t_f2) / (2 * A);
  // This is Ia times the web thickness over the static moment at the centroid axis, with the
  // thickness written as A_w / h_w. Without a second flange it reduces to 2 Ia / m². The web area
  // must not be 0.
  return 2 * Ia / (m * m + h_w * (A_f2 / A_w) * (t_f2 + 2 * m));
}

// Rectangles of a shape: height along z, width along y, centre (y, z).
struct Rect {
  double height, width, y, z;
};

// The first pass finds the area and the centroid. The second sums the moments about the origin of
// the rectangles, and the parallel-axis terms then move them to the centroid. I1 is built from
// distances in z, I2 from distances in y. Iyz is handed back separately because only the caller
// knows whether the axes must be turned.
void Basic_Values(const Rect* r, int n, Closed_Form_Section_Values* v, double* Iyz) {
  double A = 0, sy = 0, sz = 0;
  for (int i = 0; i < n; ++i) {
    const double a = r[i].height * r[i].width;
    A += a;
    sy += a * r[i].y;
    sz += a * r[i].z;
  }
  v->A = A;
  v->ys = A != 0 ? sy / A : 0.0;
  v->zs = A != 0 ? sz / A : 0.0;
  double I1 = 0, I2 = 0, yz = 0;
  for (int i = 0; i < n; ++i) {
    const double a = r[i].height * r[i].width;
    I1 += a * r[i].height * r[i].height / 12 + a * r[i].z * r[i].z;
    I2 += a * r[i].width * r[i].width / 12 + a * r[i].y * r[i].y;
    // A rectangle with sides parallel to the axes has no product of inertia of its own, so only
    // the offset term appears.
    yz += a * r[i].y * r[i].z;
  }
  v->I1 = I1 - A * v->zs * v->zs;
  v->I2 = I2 - A * v->ys * v->ys;
  *Iyz = yz - A * v->ys * v->zs;
}

// Moduli from the bounding box b x h about the centroid.
void Box_Moduli(Closed_Form_Section_Values* v) {
  // The edges are taken at plus and minus half the box, so ys and zs must be measured from its
  // middle. Moduli on the negative side come out negative: with h = 10 and zs = 1, W1_neg is I1 /
  // -6 and W1_pos is I1 / 4. A centroid lying on an edge leaves that modulus as it was.
  const double b = v->width, h = v->height;
  if (-b / 2 - v->ys != 0) v->W2_neg = v->I2 / (-b / 2 - v->ys);
  if (b / 2 - v->ys != 0) v->W2_pos = v->I2 / (b / 2 - v->ys);
  if (-h / 2 - v->zs != 0) v->W1_neg = v->I1 / (-h / 2 - v->zs);
  if (h / 2 - v->zs != 0) v->W1_pos = v->I1 / (h / 2 - v->zs);
}

// Principal values of an L or Z with Iyz, fibres over the outline corners.
void Rotated_Values(Closed_Form_Section_Values* v, double Iyz, const double* cy,
                    const double* cz, int corners) {
  // On entry I1 and I2 are the moments about the unturned centroid axes. They are copied because
  // both fields are overwritten below.
  const double Iy = v->I1, Iz = v->I2;
  // For Iy = 300, Iz = 100 and Iyz = 100 this gives -22.5 degrees and R = 282.8, hence moments of
  // 341.4 and 58.6.
  double alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
  const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz);
  double I1 = (Iy + Iz) / 2 + R / 2, I2 = (Iy + Iz) / 2 - R / 2;
  // Keeps the turn within 45 degrees, so that axis 1 stays the one nearer to y. I1 may then be the
  // smaller moment: Iy = 100, Iz = 300, Iyz = 100 first gives -67.5 degrees, which becomes 22.5
  // with I1 = 58.6 and I2 = 341.4.
  if (alpha > kPi / 4) std::swap(I1, I2), alpha -= kPi / 2;
  else if (alpha < -kPi / 4) std::swap(I1, I2), alpha += kPi / 2;
  v->alpha = alpha;
  v->I1 = I1;
  v->I2 = I2;
  const double c = std::cos(alpha), s = std::sin(alpha);
  double u_max = 0, u_min = 0, w_max = 0, w_min = 0;
  for (int k = 0; k < corners; ++k) {
    const double dy = cy[k] - v->ys, dz = cz[k] - v->zs;
    const double u = c * dy + s * dz, w = -s * dy + c * dz;
    // The extremes start from a real corner and not from 0, so they are always distances that
    // occur on the outline.
    if (k == 0) {
      u_max = u_min = u;
      w_max = w_min = w;
    }
    u_max = std::fmax(u_max, u); u_min = std::fmin(u_min, u);
    w_max = std::fmax(w_max, w); w_min = std::fmin(w_min, w);
  }
  if (u_max != 0) v->W2_pos = I2 / u_max;
  if (u_min != 0) v->W2_neg = I2 / u_min;
  if (w_max != 0) v->W1_pos = I1 / w_max;
  if (w_min != 0) v->W1_neg = I1 / w_min;
  // The centroid is expressed in the turned axes last, since the corner loop needs it in the
  // original ones. Both old coordinates are saved because each new one depends on both.
  const double ys = v->ys, zs = v->zs;
  v->ys = c * ys + s * zs;
  v->zs = -s * ys + c * zs;
}

}  // namespace

// The order of the sides does not matter. The torsion constant goes out through It and the torsion
// modulus is the result: sides 2 and 4 have the ratio 2 and the modulus 0.246 * 4 * 2² = 3.936.
double Interpolate_Torsion_Factors(double a, double b, double* It) {
  const double L = a > b ? a : b, s = a > b ? b : a;
  // With a short side of 0 the ratio 1 avoids the division, and the factor s makes both results 0.
  double r = s != 0 ? L / s : 1.0;
  if (r < 1) r = 1 / r;
  *It = Constant_Coefficient(r) * L * s * s * s;
  return Modulus_Coefficient(r) * L * s * s;
}

int Calc_Simple_Section_Values(int type, const float dims[], double out[], int count) {
  if (count <= 0) return 0;
  // All types fill this zeroed array, and the copy at the end cuts it to count. Entries that a
  // type does not set therefore reach the caller as 0.
  double v[17] = {};
  if (type == 1) {
    const double p = dims[0], q = dims[1];
    // p is the width and q the height: p = 2 and q = 6 give Ia = 36, Ib = 4 and the bending moduli
    // 12, -12, 4 and -4.
    const double Ia = p * q * q * q / 12, Ib = q * p * p * p / 12;
    v[0] = p * q;
    v[1] = Interpolate_Torsion_Factors(p, q, &v[10]);
    v[2] = Ia / (q / 2); v[3] = -Ia / (q / 2); v[4] = Ib / (p / 2); v[5] = -Ib / (p / 2);
    v[6] = v[7] = 2 * v[0] / 3;
    v[8] = Ia; v[9] = Ib;
    v[12] = q / 2; v[13] = -p / 2; v[14] = p / 2; v[16] = q;
  } else if (type == 4) {
    const double D = dims[0], d = dims[1], k = dims[2];
    const double R = D / 2, ri = d / 2;
    v[0] = kPi * (R * R - ri * ri);
    const double I = kPi * (R * R * R * R - ri * ri * ri * ri) / 4;
    v[8] = v[9] = v[10] = I;
    v[2] = I / R; v[3] = -I / R; v[4] = I / R; v[5] = -I / R;
    if (ri == 0) v[1] = I / R;
    else if (k > 0) v[1] = kPi * (d - k) * ((d + k) / 2) * ((d + k) / 2);
    else v[1] = 2 * kPi * ((R + ri) / 2) * ((R + ri) / 2) * (R - ri);  // Bredt: 2 A_m t
    v[6] = v[7] = d <= 0 ? 2 * v[0] / 3 : v[0] / 2;
    v[12] = R; v[13] = -D / 2; v[14] = D / 2; v[16] = D;
  } else if (type == 2) {
    const double b = dims[0], h_w = dims[1], t_w = dims[2], t_f = dims[3];
    const double A_f = t_f * b, A_w = h_w * t_w, A = A_f + A_w, H = t_f + h_w;
    // Measured from the outer face of the flange. With b = 10, h_w = 10 and both thicknesses 1 it
    // is (10 * 0.5 + 10 * 6) / 20 = 3.25, which leaves 7.75 to the end of the web.
    const double z_s = (A_f * t_f / 2 + A_w * (t_f + h_w / 2)) / A;
    const double Ia = b * t_f * t_f * t_f / 12 + A_f * (z_s - t_f / 2) * (z_s - t_f / 2) +
                      A_w * (z_s - t_f - h_w / 2) * (z_s - t_f - h_w / 2) + t_w * h_w * h_w * h_w / 12;
    const double Ib = t_f * b * b * b / 12 + h_w * t_w * t_w * t_w / 12;
    const double w = b > t_w ? b : t_w;
    v[0] = A;
    v[1] = Interpolate_Torsion_Factors(H, b, &v[10]);
    v[2] = Ia / (H - z_s); v[3] = -Ia / z_s; v[4] = Ib / (b / 2); v[5] = -Ib / (b / 2);
    v[6] = Web_Shear_Area(Ia, A, A_w, h_w, A_f, t_f, 0, 0);
    v[7] = 2 * A / 3;
    v[8] = Ia; v[9] = Ib;
    v[12] = z_s; v[13] = -w / 2; v[14] = w / 2; v[16] = H;
  } else if (type == 3) {
    const double t_f1 = dims[0], b1 = dims[1], h_w = dims[2], t_w = dims[3], t_f2 = dims[4],
                 b2 = dims[5];
    const double A1 = t_f1 * b1, A_w = h_w * t_w, A2 = t_f2 * b2, A = A1 + A_w + A2;
    const double H = t_f1 + h_w + t_f2;
    // Measured from the outer face of flange 2, so flange 1 lies H - e away. With flanges 10 x 1
    // and 20 x 1 and a web 8 x 1 it is (95 + 40 + 10) / 38 = 3.82.
    const double e = (A1 * (t_f2 + h_w + t_f1 / 2) + A_w * (t_f2 + h_w / 2) + A2 * t_f2 / 2) / A;
    const double d1 = t_f2 + h_w + t_f1 / 2 - e, dw = t_f2 + h_w / 2 - e, d2 = t_f2 / 2 - e;
    const double Ia = b1 * t_f1 * t_f1 * t_f1 / 12 + t_w * h_w * h_w * h_w / 12 +
                      b2 * t_f2 * t_f2 * t_f2 / 12 + A1 * d1 * d1 + A_w * dw * dw + A2 * d2 * d2;
    const double Ib = (t_f1 * b1 * b1 * b1 + h_w * t_w * t_w * t_w + t_f2 * b2 * b2 * b2) / 12;
    // The outermost fibre for Ib belongs to the widest of the three parts, which share one axis of
    // symmetry.
    double w = b1 > t_w ? b1 : t_w;
    if (b2 > w) w = b2;
    v[0] = A;
    v[1] = Interpolate_Torsion_Factors(t_w, H, &v[10]);
    v[2] = Ia / e; v[3] = -Ia / (H - e); v[4] = Ib / (w / 2); v[5] = -Ib / (w / 2);
    v[6] = Web_Shear_Area(Ia, A, A_w, h_w, A1, t_f1, A2, t_f2);
    v[7] = 2 * A / 3;
    v[8] = Ia; v[9] = Ib;
    v[12] = e; v[13] = -w / 2; v[14] = w / 2; v[16] = H;
  } else if (type == 99) {
    // The factors 1e4, 1e8 and 100 are those that turn areas, moments of inertia and lengths from
    // metres into centimetres.
    const double A = dims[0] * 1e4, Ia = dims[1] * 1e8, Ib = dims[2] * 1e8, It = dims[3] * 1e8;
    const double w = dims[4] * 100, H = dims[5] * 100;
    const double Wap = dims[9], Wan = dims[10], Wbp = dims[11], Wbn = dims[12];
    const double ea_p = Wap != 0 ? std::fabs(dims[1] * 1e-6 / Wap) : H / 2;
    const double ea_n = Wan != 0 ? -std::fabs(dims[1] * 1e-6 / Wan) : -H / 2;
    const double eb_p = Wbp != 0 ? std::fabs(dims[2] * 1e-6 / Wbp) : w / 2;
    const double eb_n = Wbn != 0 ? -std::fabs(dims[2] * 1e-6 / Wbn) : -w / 2;
    v[0] = A;
    v[2] = Ia / ea_p; v[3] = Ia / ea_n; v[4] = Ib / eb_p; v[5] = Ib / eb_n;
    v[6] = v[7] = 2 * A / 3;
    v[8] = Ia; v[9] = Ib; v[10] = It;
    v[12] = H / 2; v[13] = -w / 2; v[14] = w / 2; v[16] = H;
  } else {
    // values given by the caller: area and the two moduli only
    v[0] = 1e4 * dims[0];
    v[2] = 1e6 * dims[3];
    v[3] = 1e6 * dims[2];
    // This branch copies for itself and returns: the first four entries come from v, everything
    // after them is 0.
    const int n = count < 17 ? count : 17;
    for (int i = 0; i < n; ++i) out[i] = i < 4 ? v[i] : 0.0;
    for (int i = 17; i < count; ++i) out[i] = 0.0;
    return 0;
  }
  if (count > 17) {
    // Must run before the copy below, which fills entries 10 to 16 again. For count = 20 only
    // out[17] to out[19] remain 0.
    for (int i = 10; i < count; ++i) out[i] = 0.0;
    count = 17;
  }
  for (int i = 0; i < count; ++i) out[i] = v[i];
  return 0;
}

int Calc_Closed_Form_Rolled_Shape(int shape, const float dims[], int wanted,
                                  Closed_Form_Section_Values* v) {
  const double h = dims[0], b = dims[1], t_w = dims[2], t_f = dims[3];
  // Shape 4 has no rectangles or torsion formula here and must not fall into the default branches,
  // which are meant for the Z.
  if (shape == 4 && (wanted & 0x06)) return 0;
  if (wanted & 0x02) {
    Rect r[3];
    int n = 3;
    // The rectangles are placed about the middle of the b x h box, as Box_Moduli and the corner
    // lists expect. They must not overlap, which is why webs are shortened by the flange
    // thicknesses.
    switch (shape) {
      case 1: r[0] = {t_f, b, 0, -(h - t_f) / 2}; r[1] = {h - 2 * t_f, t_w, 0, 0};
              r[2] = {t_f, b, 0, (h - t_f) / 2}; break;
      case 2: r[0] = {t_f, b, 0, -(h - t_f) / 2}; r[1] = {h - t_f, t_w, 0, t_f / 2}; n = 2; break;
      case 3: r[0] = {t_f, b, 0, -(h - t_f) / 2}; r[1] = {h - 2 * t_f, t_w, (b - t_w) / 2, 0};
              r[2] = {t_f, b, 0, (h - t_f) / 2}; break;
      // The web takes the full height, so the leg gives up t_w of its width and its centre moves
      // by t_w / 2 away from the web.
      case 5: r[0] = {h, t_w, (b - t_w) / 2, 0}; r[1] = {t_f, b - t_w, -t_w / 2, (h - t_f) / 2};
              n = 2; break;
      // b spans both flanges of the Z, and each flange runs from the far face of the web to its
      // own edge: b = 11 and t_w = 1 give a width of 6 from -0.5 to 5.5.
      default: r[0] = {t_f, (b + t_w) / 2, (b - t_w) / 4, -(h - t_f) / 2};
               r[1] = {h - 2 * t_f, t_w, 0, 0};
               r[2] = {t_f, (b + t_w) / 2, -(b - t_w) / 4, (h - t_f) / 2}; break;
    }
    v->width = b;
    v->height = h;
    double Iyz = 0;
    Basic_Values(r, n, v, &Iyz);
    // Only the L and the Z can have a product of inertia. The limit is relative to the moments, so
    // rounding remainders do not turn the axes. Below it the box edges are the extreme fibres and
    // Box_Moduli is enough.
    if ((shape == 5 || shape == 6) && std::fabs(Iyz) > 1e-6 * (std::fabs(v->I1) + std::fabs(v->I2))) {
      if (shape == 5) {  // outline of the L: web on the right, leg along the top
        const double cy[6] = {b / 2, b / 2, -b / 2, -b / 2, b / 2 - t_w, b / 2 - t_w};
        const double cz[6] = {-h / 2, h / 2, h / 2, h / 2 - t_f, h / 2 - t_f, -h / 2};
        Rotated_Values(v, Iyz, cy, cz, 6);
      } else {
        const double cy[8] = {t_w / 2, t_w / 2, -b / 2, -b / 2, -t_w / 2, -t_w / 2, b / 2, b / 2};
        const double cz[8] = {-h / 2 + t_f, h / 2, h / 2, h / 2 - t_f,
                              h / 2 - t_f, -h / 2, -h / 2, -h / 2 + t_f};
        Rotated_Values(v, Iyz, cy, cz, 8);
      }
    } else {
      Box_Moduli(v);
    }
    v->flags |= 0x02;
  }
  if (wanted & 0x04) {
    // The torsion constant is the sum of width times thickness cubed over 3, plus alpha * D^4 for
    // each junction of web and flange.
    const double t_max = t_w > t_f ? t_w : t_f, t_min = t_w > t_f ? t_f : t_w;
    double alpha, D;
    if (shape == 1 || shape == 2) {
      alpha = 0.145 * t_min / t_max;
      // Diameter of the circle that touches the outer flange face and passes through both inner
      // corners of the junction. For t_f = 2 and t_w = 1 it is 4.25 / 2 = 2.125.
      D = (t_f * t_f + t_w * t_w / 4) / t_f;
    } else {
      alpha = 0.076 * t_min / t_max;
      // At an L-shaped corner the circle touches both outer faces and passes through the single
      // inner corner. Two thicknesses of 1 give 2 * (2 - 1.414) = 1.17.
      D = 2 * (t_w + t_f - std::sqrt(2 * t_f * t_w));
    }
    const double D4 = D * D * D * D, tf3 = t_f * t_f * t_f, tw3 = t_w * t_w * t_w;
    switch (shape) {
      // Each free end of a part shortens it by 0.315 of its thickness, so flanges that project on
      // both sides lose 0.63. I, channel and Z have two junctions, T and L one.
      case 1: v->It = (2 * tf3 * (b - 0.63 * t_f) + (h - 2 * t_f) * tw3) / 3 + 2 * alpha * D4; break;
      case 2: v->It = (tf3 * (b - 0.63 * t_f) + (h - t_f - 0.315 * t_w) * tw3) / 3 + alpha * D4; break;
      case 3: v->It = (2 * tf3 * (b - 0.315 * t_f) + (h - 2 * t_f) * tw3) / 3 + 2 * alpha * D4; break;
      case 5: v->It = (tf3 * (b - 0.315 * t_f) + (h - t_f - 0.315 * t_w) * tw3) / 3 + alpha * D4; break;
      default: v->It = (2 * tf3 * ((b + t_w) / 2 - 0.315 * t_f) + (h - 2 * t_f) * tw3) / 3 + 2 * alpha * D4; break;
    }
    v->flags |= 0x04;
  }
  return 1;
}

// The order of the dimensions differs from Calc_Closed_Form_Rolled_Shape: both flange thicknesses
// stand before the web thickness and the flange widths come last.
int Calc_Closed_Form_Unequal_I(int, const float dims[], int wanted, Closed_Form_Section_Values* v) {
  const double h = dims[0], t_f1 = dims[1], t_f2 = dims[2], t_w = dims[3], b1 = dims[4], b2 = dims[5];
  if (wanted & 0x02) {
    const double h_w = h - t_f1 - t_f2;
    // The web is centred between the flanges and not in the box: h = 20, t_f1 = 1 and t_f2 = 3
    // give a web of 16 centred at z = -1.
    const Rect r[3] = {{t_f1, b1, 0, -(h - t_f1) / 2}, {h_w, t_w, 0, -(h / 2) + t_f1 + h_w / 2},
                       {t_f2, b2, 0, (h - t_f2) / 2}};
    v->width = b1 > b2 ? b1 : b2;
    v->height = h;
    double Iyz = 0;
    // All three centres have y = 0, so Iyz is 0 and the axes are already principal.
    Basic_Values(r, 3, v, &Iyz);
    Box_Moduli(v);
    v->flags |= 0x02;
  }
  if (wanted & 0x04) {
    double It = (t_f1 * t_f1 * t_f1 * (b1 - 0.63 * t_f1) + t_f2 * t_f2 * t_f2 * (b2 - 0.63 * t_f2) +
                 (h - t_f1 - t_f2) * t_w * t_w * t_w) / 3;
    // Each flange has its own junction with the web, so alpha and D are formed from its own
    // thickness, which must not be 0.
    for (double t_f : {t_f1, t_f2}) {
      const double a = 0.145 * (t_f < t_w ? t_f : t_w) / (t_f < t_w ? t_w : t_f);
      const double D = (t_f * t_f + t_w * t_w / 4) / t_f;
      It += a * D * D * D * D;
    }
    v->It = It;
    v->flags |= 0x04;
  }
  return 1;
}

// The record is reset before any other check, so after a result of 0 it holds its initial values
// and nothing from an earlier call. A result of 1 means that the shape was accepted. Which groups
// were filled is shown by flags, with bit 0x02 for area and bending and 0x04 for torsion.
int Calc_Solid_Section_Closed_Form(int shape, const float dims[], int wanted,
                                   Closed_Form_Section_Values* record) {
  if (!record) return 0;
  *record = Closed_Form_Section_Values{};
  if (!dims) return 0;
  if (shape == 13) return Calc_Closed_Form_Unequal_I(shape, dims, wanted, record);
  if (shape == 1 || shape == 2 || shape == 3 || shape == 5 || shape == 6)
    return Calc_Closed_Form_Rolled_Shape(shape, dims, wanted, record);
  return 0;
}

}  // namespace sections
