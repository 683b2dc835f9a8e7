#include "typcheck/stability/ideal_buckling.h"

#include <math.h>

#include "common/steel/buckling.h"
#include "common/steel/tables.h"

int Torsional_Buckling_Governs = 0;

namespace {

double Pi() { return 4.0 * atan(1.0); }

// Flexural-torsional buckling load used when the section has no such mode (λ_Vi <= 0.001), kN.
constexpr double kNoFlexuralTorsionalLoad = 999.9;

// ζ of the simple moment shapes (kinds 0, 1, 2); kind 3 and above take 1.77 - 0.77 ψ.
constexpr double kZetaOfKind[3] = {1.00, 1.12, 1.35};

// ζ over x = M_2 / M_q for the end-moment ratios ψ = 0, 0.5 and 1.
constexpr int kZetaPoints = 21;
constexpr double kZetaX[kZetaPoints] = {0.0, 0.1,  0.2,  0.3,  0.4, 0.5, 0.6,
                                        0.7, 0.8,  0.9,  1.0,  1.11, 1.25, 1.42,
                                        1.66, 2.0, 2.5,  3.33, 5.0,  10.0, 100.0};
constexpr double kZetaPsi0[kZetaPoints] = {1.12, 1.19, 1.26, 1.34, 1.43, 1.53, 1.64,
                                           1.76, 1.91, 2.06, 2.24, 2.42, 2.66, 2.78,
                                           2.38, 1.80, 1.26, 0.82, 0.47, 0.20, 0.001};
constexpr double kZetaPsi05[kZetaPoints] = {1.12, 1.22, 1.34, 1.49, 1.67, 1.90, 2.19,
                                            2.57, 3.09, 3.78, 4.43, 4.19, 3.42, 2.63,
                                            1.93, 1.35, 0.91, 0.58, 0.33, 0.14, 0.001};
constexpr double kZetaPsi1[kZetaPoints] = {1.12, 1.26, 1.44, 1.67, 2.00, 2.46, 3.17,
                                           4.30, 5.61, 5.15, 4.10, 3.12, 2.31, 1.68,
                                           1.21, 0.87, 0.60, 0.40, 0.24, 0.11, 0.001};

}  // namespace

int Calc_BDK_Radii(const BDK_Section_Values* block, double L, double beta_0, double beta_z,
                   double* i_y2, double* i_z2, double* i_p2, double* i_M2, double* c2) {
  *i_y2 = *i_z2 = *i_p2 = *i_M2 = *c2 = 0.0;
  const double s_0 = beta_0 * L, s_z = beta_z * L;
  if (!(block->A > 0.0) || !(block->I_z > 0.0) || !(s_0 > 0.0) || !(s_z > 0.0)) {
    return kIdealValuesNotReal;
  }
  *i_y2 = block->I_y / block->A;
  *i_z2 = block->I_z / block->A;
  *i_p2 = *i_y2 + *i_z2;
  *i_M2 = *i_p2 + block->z_M * block->z_M;
  *c2 = (block->I_omega / (s_0 * s_0) + 0.039 * block->I_T) * s_z * s_z / block->I_z;
  return 0;
}

double Calc_Nki_Theta(double E, double G, double I_T, double I_omega, double s, double beta,
                      double i_M2) {
  const double pi = Pi();
  const double s_theta = beta * s;
  return (pi * pi * E * I_omega / (10.0 * s_theta * s_theta) + 0.1 * G * I_T) / i_M2;
}

void Calc_BDK_Ideal_Values(int n_y, int n_z, int kind, double E, double I_y, double I_z,
                           double L, double beta_y, double beta_z, double c2, double z_p,
                           double z_M, double r_y, double M_1, double M_2, double* N_ki_y,
                           double* N_ki_z, double* M_ki, double* M_min, double* M_max,
                           double* N_ki_theta, double I_T, double I_omega, double G,
                           double i_M2, double A, double lambda_Vi, double* N_ki_Vi, int* flag,
                           double* N_ki, double* N_ki_z0) {
  const double pi2 = Pi() * Pi();
  // 1. buckling lengths; intermediate supports divide the length, without β
  const double s_y = n_y >= 1 ? L / (n_y + 1) : beta_y * L;
  const double s_z = n_z >= 1 ? L / (n_z + 1) : beta_z * L;
  // 2. flexural buckling loads
  *N_ki_y = 0.1 * pi2 * E * I_y / (s_y * s_y);
  *N_ki_z = 0.1 * pi2 * E * I_z / (s_z * s_z);
  const double N_min = fmin(*N_ki_y, *N_ki_z);
  // 3. about z without intermediate supports, for the moment
  *N_ki_z0 = 0.1 * pi2 * E * I_z / ((beta_z * L) * (beta_z * L));
  // 4. torsional buckling
  *N_ki_theta = Calc_Nki_Theta(E, G, I_T, I_omega, L, beta_z, i_M2);
  // 5. flexural-torsional buckling
  *N_ki_Vi = lambda_Vi > 0.001 ? pi2 * E * A / (10.0 * lambda_Vi * lambda_Vi)
                               : kNoFlexuralTorsionalLoad;
  // 6. governing load
  *N_ki = N_min;
  *flag = 0;
  if (0.99 * N_min > *N_ki_Vi) {
    *N_ki = *N_ki_Vi;
    *flag = 1;
  }
  // 7. end moments ordered
  *M_min = fmin(M_1, M_2);
  *M_max = fmax(M_1, M_2);
  // 8. moment coefficient
  double zeta = 0.0;
  if (kind < 3) {
    zeta = kZetaOfKind[kind < 0 ? 0 : kind];
  } else {
    double M_gov = 0.0, psi = 0.0;
    Calc_Moment_Ratio_Psi(M_1, M_2, &M_gov, &psi);
    zeta = 1.77 - 0.77 * psi;
  }
  // 9. ideal lateral-torsional buckling moment
  const double a = r_y / 3.0 - z_M - 0.5 * beta_z * beta_z * z_p;
  *M_ki = zeta * *N_ki_z0 * (sqrt(a * a + c2) - a);
}

int Calc_Lambda_Vi(double s, double beta_0_L, double c2, double i_M2, double i_p2, double i_z2,
                   double e, double r_y, double z_M, double* lambda_Vi) {
  *lambda_Vi = 0.0;
  if (!(s > 0.0) || !(beta_0_L > 0.0) || !(i_z2 > 0.0) || !(c2 != 0.0)) {
    return kIdealValuesNotReal;
  }
  // 1. length term of the warping restraint
  const double k = 0.093 * (s * s / (beta_0_L * beta_0_L) - 1.0);
  // 2. coefficients of c² f² - S f + Q = 0
  const double S = c2 + i_M2 + e * (r_y - 2.0 * z_M);
  const double Q = i_p2 + k * (e - z_M) * (e - z_M) + e * (r_y - e);
  if (!(S != 0.0)) return kIdealValuesNotReal;
  // 3. the root: the larger one for S > 0, the smaller one otherwise; it must be real and
  //    positive, else the member has no flexural-torsional slenderness
  const double radicand = 1.0 - 4.0 * c2 * Q / (S * S);
  if (!(radicand >= 0.0)) return kIdealValuesNotReal;
  const double w = sqrt(radicand);
  const double f = S > 0.0 ? S / (2.0 * c2) * (1.0 + w) : S / (2.0 * c2) * (1.0 - w);
  if (!(f > 0.0) || !isfinite(f)) return kIdealValuesNotReal;
  // 4. slenderness
  *lambda_Vi = s / sqrt(i_z2) * sqrt(f);
  return 0;
}

int Calc_Zeta_Mki_Kindmann(double M_1, double M_2, double M_F, double N_ki_z, double c2,
                           double z_p, double* M_ki, double* zeta, double* zeta2,
                           int* shape_class, double* x, double* M_q) {
  // 1. M_2 the end moment of larger magnitude
  if (fabs(M_1) > fabs(M_2)) {
    const double swap = M_1;
    M_1 = M_2;
    M_2 = swap;
  }
  // 2. end-moment ratio
  const double psi = fabs(M_2) > 0.001 ? fabs(M_1 / M_2) : 1.0;
  // 3. shape class
  if (fabs(M_1) < 0.25 * fabs(M_2)) {
    *shape_class = 0;
  } else if (fabs(M_1) > 0.75 * fabs(M_2)) {
    *shape_class = 2;
  } else {
    *shape_class = 1;
  }
  // 4. moment of the transverse load and the largest moment
  *M_q = M_F - (M_1 + M_2) / 2.0;
  const double M_abs = fmax(fabs(M_F), fmax(fabs(M_1), fabs(M_2)));
  // 5. x and the three table rows (read in 1/x above x = 1)
  int count = -kZetaPoints;
  if (fabs(*M_q) < 1.0) {
    *x = 101.0;
  } else {
    *x = fabs(M_2 / *M_q);
    if (*x <= 1.0) count = kZetaPoints;
  }
  double z0 = 0.0, z05 = 0.0, z1 = 0.0;
  Interpolate_Table(kZetaPsi0, kZetaX, count, *x, &z0);
  Interpolate_Table(kZetaPsi05, kZetaX, count, *x, &z05);
  Interpolate_Table(kZetaPsi1, kZetaX, count, *x, &z1);
  // 6. interpolation over ψ
  const double z = psi < 0.5 ? z0 + 2.0 * psi * (z05 - z0) : z05 + 2.0 * (psi - 0.5) * (z1 - z05);
  *zeta = *zeta2 = z;
  const double zm = z > 0.0 ? z : 1.0;
  // 7. ideal moment
  if (*x > 100.0) {
    *M_ki = zm * N_ki_z * sqrt(c2);
  } else {
    *M_ki = zm * N_ki_z * (sqrt(c2 + 0.16 * zm * zm * z_p * z_p) + 0.4 * zm * z_p);
  }
  // 8. referred to the largest moment
  if (*M_q != 0.0) *M_ki *= fabs(M_abs / *M_q);
  return 0;
}
