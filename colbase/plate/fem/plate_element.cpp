// Discrete Kirchhoff quadrilateral plate-bending element: stiffness and corner forces.
//
// The rotations beta_x, beta_y are interpolated by the 8 serendipity functions over the corners
// and side midpoints; the midpoint values are tied to the corner degrees of freedom by the
// discrete Kirchhoff conditions (transformation T, 16 x 12), so that the element has bending
// energy only.
#include "colbase/plate/fem/plate_element.h"

#include <math.h>

namespace {

constexpr int kCorners = 4;
constexpr int kPoints = 8;    // serendipity points: corner 1, midside 1-2, corner 2, ... midside 4-1
constexpr int kRotations = 16;  // beta_x at the 8 points, then beta_y at the 8 points
constexpr int kDofs = 12;

// Natural coordinates of the four corners.
constexpr double kCorner_Xi[kCorners] = {-1.0, 1.0, 1.0, -1.0};
constexpr double kCorner_Eta[kCorners] = {-1.0, -1.0, 1.0, 1.0};

// Natural coordinates of the 8 serendipity points in their order.
constexpr double kPoint_Xi[kPoints] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
constexpr double kPoint_Eta[kPoints] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};

// Plate material: D11 = D22 = d, D12 = d12, D33 = d33.
struct Plate_Material {
  double d;
  double d12;
  double d33;
};

// Invariant: filled by one call of an element routine and used within it only.
struct Element_Work {
  double t[kRotations][kDofs];     // discrete Kirchhoff transformation
  double kb[kRotations][kRotations];  // bending stiffness of the rotation fields
  double tk[kRotations][kDofs];    // kb T
  double k[78];                    // packed result
  double beta[kRotations];
  double nx[kCorners][kCorners];  // at each corner: x derivatives of the bilinear functions
  double ny[kCorners][kCorners];  // at each corner: y derivatives of the bilinear functions
  double f[kCorners][5];
};
Element_Work g_element;

// In the order of the design: E t / (12 (1 + nu)) first, times t^2 is (1 - nu) D.
Plate_Material Material_Of(const double* material) {
  const double e = material[0], nu = material[1], t = material[2];
  const double one_minus_nu_d = e * t / (12.0 * (1.0 + nu)) * t * t;
  return Plate_Material{one_minus_nu_d / (1.0 - nu), one_minus_nu_d * nu / (1.0 - nu),
                        one_minus_nu_d / 2.0};
}

// Derivatives by xi and eta of the bilinear geometry functions at (xi, eta).
void Bilinear_Derivatives(double xi, double eta, double* d_xi, double* d_eta) {
  for (int i = 0; i < kCorners; ++i) {
    d_xi[i] = 0.25 * kCorner_Xi[i] * (1.0 + eta * kCorner_Eta[i]);
    d_eta[i] = 0.25 * kCorner_Eta[i] * (1.0 + xi * kCorner_Xi[i]);
  }
}

// Derivatives by xi and eta of the 8 serendipity functions at (xi, eta).
void Serendipity_Derivatives(double xi, double eta, double* d_xi, double* d_eta) {
  for (int p = 0; p < kPoints; ++p) {
    const double xp = kPoint_Xi[p], ep = kPoint_Eta[p];
    if (xp != 0.0 && ep != 0.0) {
      d_xi[p] = 0.25 * xp * (1.0 + eta * ep) * (2.0 * xi * xp + eta * ep);
      d_eta[p] = 0.25 * ep * (1.0 + xi * xp) * (xi * xp + 2.0 * eta * ep);
    } else if (xp == 0.0) {
      d_xi[p] = -xi * (1.0 + eta * ep);
      d_eta[p] = 0.5 * ep * (1.0 - xi * xi);
    } else {
      d_xi[p] = 0.5 * xp * (1.0 - eta * eta);
      d_eta[p] = -eta * (1.0 + xi * xp);
    }
  }
}

// Jacobian of the bilinear geometry at (xi, eta) and the global derivatives of `count` functions
// whose natural derivatives are d_xi, d_eta. Returns det J; the derivatives are only written when
// it is positive.
double Global_Derivatives(const double* xy, double xi, double eta, int count, const double* d_xi,
                          const double* d_eta, double* d_x, double* d_y) {
  double g_xi[kCorners], g_eta[kCorners];
  Bilinear_Derivatives(xi, eta, g_xi, g_eta);
  double j11 = 0.0, j12 = 0.0, j21 = 0.0, j22 = 0.0;
  for (int i = 0; i < kCorners; ++i) {
    j11 += g_xi[i] * xy[2 * i];
    j12 += g_xi[i] * xy[2 * i + 1];
    j21 += g_eta[i] * xy[2 * i];
    j22 += g_eta[i] * xy[2 * i + 1];
  }
  const double det = j11 * j22 - j12 * j21;
  if (!(det > 0.0)) return det;
  for (int p = 0; p < count; ++p) {
    d_x[p] = (j22 * d_xi[p] - j12 * d_eta[p]) / det;
    d_y[p] = (-j21 * d_xi[p] + j11 * d_eta[p]) / det;
  }
  return det;
}

// The discrete Kirchhoff transformation of the element into g_element.t. False for a side of
// length 0.
bool Kirchhoff_Transformation(const double* xy) {
  double (*t)[kDofs] = g_element.t;
  for (int r = 0; r < kRotations; ++r)
    for (int c = 0; c < kDofs; ++c) t[r][c] = 0.0;
  for (int i = 0; i < kCorners; ++i) {
    // corner: the rotation is the corner's own degree of freedom
    t[2 * i][3 * i + 1] = 1.0;
    t[kPoints + 2 * i][3 * i + 2] = 1.0;
    // midside from corner i to corner j
    const int j = (i + 1) % kCorners;
    const double ddx = xy[2 * j] - xy[2 * i], ddy = xy[2 * j + 1] - xy[2 * i + 1];
    const double length = sqrt(ddx * ddx + ddy * ddy);
    if (!(length > 0.0)) return false;
    const double c = ddx / length, s = ddy / length;
    const int bx = 2 * i + 1, by = kPoints + 2 * i + 1;
    for (int end = 0; end < 2; ++end) {
      const int n = end == 0 ? i : j;
      const double sign = end == 0 ? -1.0 : 1.0;
      t[bx][3 * n] = sign * 1.5 * c / length;
      t[bx][3 * n + 1] = 0.5 - 0.75 * c * c;
      t[bx][3 * n + 2] = -0.75 * c * s;
      t[by][3 * n] = sign * 1.5 * s / length;
      t[by][3 * n + 1] = -0.75 * c * s;
      t[by][3 * n + 2] = 0.5 - 0.75 * s * s;
    }
  }
  return true;
}

}  // namespace

void Plate_Element_Stiffness(const int* type, const double* xy, const double* material,
                             int* err, double* k) {
  // 1. type code
  if (*type != kPlate_Element_DKQ) {
    *err = kPlate_Element_Bad_Type;
    return;
  }
  const Plate_Material mat = Material_Of(material);
  double (*kb)[kRotations] = g_element.kb;
  for (int r = 0; r < kRotations; ++r)
    for (int c = 0; c < kRotations; ++c) kb[r][c] = 0.0;
  // 2.-3. bending stiffness of the rotation fields by 2 x 2 Gauss points (weights 1)
  const double g = 1.0 / sqrt(3.0);
  for (int q = 0; q < kCorners; ++q) {
    const double xi = g * kCorner_Xi[q], eta = g * kCorner_Eta[q];
    double n_xi[kPoints], n_eta[kPoints], dx[kPoints] = {}, dy[kPoints] = {};
    Serendipity_Derivatives(xi, eta, n_xi, n_eta);
    const double w = Global_Derivatives(xy, xi, eta, kPoints, n_xi, n_eta, dx, dy);
    if (!(w > 0.0)) {
      *err = kPlate_Element_Bad_Geometry;
      return;
    }
    for (int a = 0; a < kPoints; ++a) {
      for (int b = 0; b < kPoints; ++b) {
        kb[a][b] += w * (mat.d * dx[a] * dx[b] + mat.d33 * dy[a] * dy[b]);
        kb[kPoints + a][kPoints + b] += w * (mat.d * dy[a] * dy[b] + mat.d33 * dx[a] * dx[b]);
        kb[a][kPoints + b] += w * (mat.d12 * dx[a] * dy[b] + mat.d33 * dy[a] * dx[b]);
      }
    }
  }
  for (int a = 0; a < kPoints; ++a)
    for (int b = 0; b < kPoints; ++b) kb[kPoints + b][a] = kb[a][kPoints + b];
  // 4. discrete Kirchhoff transformation
  if (!Kirchhoff_Transformation(xy)) {
    *err = kPlate_Element_Bad_Geometry;
    return;
  }
  // 5. K = T^T Kb T, upper triangle packed column by column
  for (int r = 0; r < kRotations; ++r)
    for (int c = 0; c < kDofs; ++c) {
      double s = 0.0;
      for (int m = 0; m < kRotations; ++m) s += kb[r][m] * g_element.t[m][c];
      g_element.tk[r][c] = s;
    }
  int out = 0;
  for (int j = 0; j < kDofs; ++j)
    for (int i = 0; i <= j; ++i) {
      double s = 0.0;
      for (int m = 0; m < kRotations; ++m) s += g_element.t[m][i] * g_element.tk[m][j];
      g_element.k[out++] = s;
    }
  for (int i = 0; i < 78; ++i) k[i] = g_element.k[i];
  *err = kPlate_Element_Ok;
}

void Plate_Element_Forces(const int* type, const double* xy, const double* material,
                          const double* u, const int* stride, int* err, double* f) {
  // 1. type code; rotations at the 8 points
  if (*type != kPlate_Element_DKQ) {
    *err = kPlate_Element_Bad_Type;
    return;
  }
  if (!Kirchhoff_Transformation(xy)) {
    *err = kPlate_Element_Bad_Geometry;
    return;
  }
  for (int r = 0; r < kRotations; ++r) {
    double s = 0.0;
    for (int c = 0; c < kDofs; ++c) s += g_element.t[r][c] * u[c];
    g_element.beta[r] = s;
  }
  const Plate_Material mat = Material_Of(material);
  const double* bx = g_element.beta;
  const double* by = g_element.beta + kPoints;
  // 2. curvatures and moments at each corner
  for (int c = 0; c < kCorners; ++c) {
    double n_xi[kPoints], n_eta[kPoints], dx[kPoints] = {}, dy[kPoints] = {};
    Serendipity_Derivatives(kCorner_Xi[c], kCorner_Eta[c], n_xi, n_eta);
    if (!(Global_Derivatives(xy, kCorner_Xi[c], kCorner_Eta[c], kPoints, n_xi, n_eta, dx, dy) >
          0.0)) {
      *err = kPlate_Element_Bad_Geometry;
      return;
    }
    double g_xi[kCorners], g_eta[kCorners];
    Bilinear_Derivatives(kCorner_Xi[c], kCorner_Eta[c], g_xi, g_eta);
    Global_Derivatives(xy, kCorner_Xi[c], kCorner_Eta[c], kCorners, g_xi, g_eta, g_element.nx[c],
                       g_element.ny[c]);
    double kx = 0.0, ky = 0.0, kxy = 0.0;
    for (int p = 0; p < kPoints; ++p) {
      kx += dx[p] * bx[p];
      ky += dy[p] * by[p];
      kxy += dy[p] * bx[p] + dx[p] * by[p];
    }
    g_element.f[c][0] = -(mat.d * kx + mat.d12 * ky);
    g_element.f[c][1] = -(mat.d * ky + mat.d12 * kx);
    g_element.f[c][2] = -mat.d33 * kxy;
  }
  // 3. shear forces from the bilinear interpolation of the corner moments
  for (int c = 0; c < kCorners; ++c) {
    const double* dx = g_element.nx[c];
    const double* dy = g_element.ny[c];
    double qx = 0.0, qy = 0.0;
    for (int i = 0; i < kCorners; ++i) {
      qx += g_element.f[i][0] * dx[i] + g_element.f[i][2] * dy[i];
      qy += g_element.f[i][2] * dx[i] + g_element.f[i][1] * dy[i];
    }
    g_element.f[c][3] = qx;
    g_element.f[c][4] = qy;
  }
  for (int c = 0; c < kCorners; ++c)
    for (int i = 0; i < 5; ++i) f[c * *stride + i] = g_element.f[c][i];
  *err = kPlate_Element_Ok;
}

double Plate_Element_Jacobian(const double* xy, double xi, double eta) {
  return Global_Derivatives(xy, xi, eta, 0, nullptr, nullptr, nullptr, nullptr);
}
