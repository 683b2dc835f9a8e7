#include "common/steel/buckling.h"

#include <cmath>

#include "platform/zorbwin/zorbwin.h"

namespace {

// Imperfection factors α of the buckling curves a, b, c, d.
constexpr double kImperfection[4] = {0.21, 0.34, 0.49, 0.76};

// Lowers *limit to value when value is smaller (a value that is not a number never enters).
void Lower_To(double* limit, double value) {
  if (value < *limit) *limit = value;
}

// Rounds tenths n up to a multiple of 5 (integer division truncating toward zero).
long long Ceil_Tenths_To_Half(long long n) {
  if (n % 5 != 0) n = ((n + 4) / 5) * 5;
  return n;
}

// x × 10 truncated toward zero, kept within the range of the integer.
long long Truncated_Tenths(double x) {
  const double tenths = std::trunc(x * 10.0);
  if (!(tenths > -1e15 && tenths < 1e15)) return 0;  // no weld is that thick
  return static_cast<long long>(tenths);
}

}  // namespace

int Calc_Kappa(int curve, double lambda, double k_add, double* kappa) {
  const double alpha = kImperfection[curve >= kCurveA && curve <= kCurveD ? curve : kCurveD];
  if (lambda <= 0.2) {
    *kappa = 1.0;
  } else if (lambda <= 3.0) {
    const double k = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda + k_add);
    *kappa = 1.0 / (k + std::sqrt(k * k - lambda * lambda));
  } else {
    *kappa = 1.0 / (lambda * (lambda + alpha));
  }
  return 0;
}

int Calc_Kappa_M(double n, double lambda_M, double spare1, double spare2, double* kappa_M) {
  if (lambda_M > 0.4) {
    *kappa_M = std::pow(1.0 / (1.0 + std::pow(lambda_M, 2.0 * n)), 1.0 / n);
  } else {
    *kappa_M = 1.0;
  }
  return 0;
}

int Get_Buckling_Curve(int shape, double h, double b, double t, int* curve_y, int* curve_z,
                       int* curve_3) {
  int y;
  int z;
  switch (shape) {
    case 1: {  // rolled I-section: by h/b and the flange thickness (40 mm, 80 mm)
      const double h_b = h / b;
      y = kCurveA;
      z = kCurveB;
      if (h_b > 1.2 && t > 4.001 && t <= 8.0) {
        y = kCurveB;
        z = kCurveC;
      }
      if (h_b <= 1.2 && t <= 8.0) {
        y = kCurveB;
        z = kCurveC;
      }
      if (t > 8.0) {
        y = kCurveD;
        z = kCurveD;
      }
      break;
    }
    case -1:  // welded I-section
      y = kCurveB;
      z = kCurveC;
      if (t > 4.001) {
        y = kCurveC;
        z = kCurveD;
      }
      break;
    case 2:
    case 3:
    case 4:
    case -2:
    case -3:
    case -4:
      y = kCurveC;
      z = kCurveC;
      break;
    case 6:
    case 7:
    case -6:
    case -7:
      y = kCurveA;
      z = kCurveA;
      break;
    default:
      return 0;
  }
  *curve_y = y;
  *curve_z = z;
  *curve_3 = z;
  return 0;
}

int Calc_Moment_Ratio_Psi(double M1, double M2, double* M_gov, double* psi) {
  // 1.
  *M_gov = 0.0;
  *psi = 0.0;
  if (std::fabs(M1) < 0.1 && std::fabs(M2) < 0.1) return 0;

  // 2. the governing moment (M2 on a tie); 3. one moment exactly 0 fits no case
  double governing;
  double other;
  if (M1 < 0.0 && M2 < 0.0) {
    const bool first = M1 < M2;
    governing = first ? M1 : M2;
    other = first ? M2 : M1;
  } else if (M1 > 0.0 && M2 > 0.0) {
    const bool first = M1 > M2;
    governing = first ? M1 : M2;
    other = first ? M2 : M1;
  } else if ((M1 > 0.0 && M2 < 0.0) || (M1 < 0.0 && M2 > 0.0)) {
    const bool first = std::fabs(M1) > std::fabs(M2);
    governing = first ? M1 : M2;
    other = first ? M2 : M1;
  } else {
    return 0;
  }

  // 4.
  double ratio = other / governing;
  if (ratio < -1.0) ratio = -1.0;
  if (ratio > 1.0) ratio = 1.0;
  *M_gov = governing;
  *psi = ratio;
  return 0;
}

int Calc_Beta_M(double M_A, double M_m, double M_B, double eta, int load_kind, double* beta_m,
                double* beta_M) {
  const double beta_M_Q = load_kind == 1 ? 1.3 : 1.4;

  // 1. no end moments
  if (M_A == 0.0 && M_B == 0.0) {
    *beta_m = 1.0;
    *beta_M = beta_M_Q;
    return 0;
  }

  // 2. no moment exactly zero from here on
  const double M_A_given = M_A;
  if (M_m == 0.0) M_m = 0.01;
  if (M_A == 0.0) {
    M_A = M_B > 0.0 ? 0.001 : -0.001;
  } else if (M_B == 0.0) {
    M_B = M_A > 0.0 ? 0.001 : -0.001;
  }

  // 3.
  double M_gov;
  double psi;
  Calc_Moment_Ratio_Psi(M_A, M_B, &M_gov, &psi);

  // 4. β_m of the end moments
  double b_m = std::fmax(0.66 + 0.44 * psi, 0.44);
  b_m = std::fmax(b_m, 1.0 - 1.0 / eta);
  *beta_m = b_m;

  // 5. β_M of the end moments when the transverse load is negligible
  double M_Q = std::fabs(M_m - (M_A + M_B) / 2.0);
  const double beta_M_psi = 1.8 - 0.7 * psi;
  if (0.05 * std::fabs(M_m) >= M_Q) {
    *beta_M = beta_M_psi;
    return 0;
  }

  // 6.
  *beta_m = psi > 0.77 ? (M_Q + std::fabs(M_A_given) * b_m) / (M_Q + std::fabs(M_A_given)) : 1.0;

  // 7. ΔM and M_Q by the signs of M_A, M_B, M_m
  const double mean = (M_A + M_B) / 2.0;
  double delta_M;
  if (M_A < 0 && M_B < 0 && M_m < 0) {
    delta_M = std::fabs(std::fmin(std::fmin(M_A, M_B), M_m));
    M_Q = std::fabs(M_m - mean);
  } else if (M_A > 0 && M_B > 0 && M_m > 0) {
    delta_M = std::fmax(std::fmax(M_A, M_B), M_m);
    M_Q = std::fabs(M_m - mean);
  } else if (M_A < 0 && M_B < 0 && M_m > 0) {
    delta_M = std::fmax(M_m - M_A, M_m - M_B);
    M_Q = M_m - mean;
  } else if (M_A > 0 && M_B > 0 && M_m < 0) {
    delta_M = std::fmax(M_A - M_m, M_B - M_m);
    M_Q = mean - M_m;
  } else if (M_A < 0 && M_B > 0 && M_m > 0) {
    delta_M = std::fmax(M_m - M_A, std::fabs(M_B - M_m));
    M_Q = M_m - mean;
  } else if (M_A < 0 && M_B > 0 && M_m < 0) {
    delta_M = std::fmax(std::fabs(M_A - M_m), M_B - M_m);
    M_Q = mean - M_m;
  } else if (M_A > 0 && M_B < 0 && M_m > 0) {
    delta_M = std::fmax(std::fabs(M_A - M_m), M_m - M_B);
    M_Q = M_m - mean;
  } else if (M_A > 0 && M_B < 0 && M_m < 0) {
    delta_M = std::fmax(M_A - M_m, std::fabs(M_B - M_m));
    M_Q = mean - M_m;
  } else {
    // 9. a moment that is not a number
    PrintMessage_("Fehler bei der Berechnung von BetaM\n - bitte Lasteingabe überprüfen!");
    *beta_M = -1.0;
    return 1;
  }

  // 8.
  *beta_M = delta_M != 0.0 ? beta_M_psi + M_Q * (beta_M_Q - beta_M_psi) / delta_M : beta_M_psi;
  return 0;
}

void Calc_Plate_Slenderness_Limit(int kind, double f_y_k, double sigma1, double sigma2,
                                  double gamma_M, double* limit, int f) {
  // 1. a plate in tension throughout has no limit
  if (sigma1 > 0.0 && sigma2 > 0.0) return;

  // 2. N/mm², compression positive
  const double s1 = -10.0 * sigma1;
  const double s2 = -10.0 * sigma2;
  const double s_max = std::fmax(s1, s2);
  if (s_max <= 0.1 && f == kElasticElastic) return;

  // 3. stress ratio ψ and the more compressed point
  double psi;
  bool larger_at_1;
  if (s1 > s2) {
    psi = std::fabs(s1) < 1.0 ? 0.0 : s2 / s1;
    larger_at_1 = true;
  } else {
    psi = std::fabs(s2) < 1.0 ? 0.0 : s1 / s2;
    larger_at_1 = false;
  }
  if (psi < -1.0) psi = -1.0;
  const double sigma_ref = (s1 > s2 ? s1 : s2) * gamma_M;

  double new_limit;
  if (f == kElasticElastic) {
    // 4. elastic-elastic: from the stress distribution
    const double eps = std::sqrt(240.0 / sigma_ref);
    if (kind == kPlateInternal) {
      if (psi < 0.0) {
        new_limit = 27.1 * std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi) * eps;
      } else {
        new_limit = 27.1 * (1.0 - 0.278 * psi - 0.025 * psi * psi) *
                    std::sqrt(8.2 / (psi + 1.05)) * eps;
      }
    } else {
      const bool supported_edge_more_compressed =
          (kind == kPlateFreeEdgeAtPoint1 && !larger_at_1) ||
          (kind == kPlateFreeEdgeAtPoint2 && larger_at_1);
      double k_sigma;
      if (supported_edge_more_compressed) {
        k_sigma = psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
      } else {
        k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
      }
      new_limit = 19.7 * std::sqrt(k_sigma) * eps;
    }
  } else {
    // 5. elastic-plastic and plastic-plastic
    const double eps = std::sqrt(240.0 / f_y_k);
    if (kind == kPlateInternal) {
      const double alpha =
          sigma1 < 0.0 && sigma2 < 0.0 ? 1.0 : std::fmax(1.0 / (std::fabs(psi) + 1.0), 0.5);
      new_limit = 37.0 * eps / alpha;
      if (f == kPlasticPlastic) new_limit = new_limit * 0.02702702702702703 * 32.0;
    } else {
      new_limit = 11.0 * eps;
      if (f == kPlasticPlastic) new_limit = new_limit * 9.0 * 0.09090909090909091;
    }
  }

  // 6.
  Lower_To(limit, new_limit);
}

void Check_Section_Width_Thickness(int shape, double f_y_k, double gamma_M, double r, double b1,
                                   double t1, double b2, double t2, double h, double s, double N,
                                   double M_y, double M_z, double A, double W_y1, double W_z,
                                   double W_y2, double spare, double* bt1, double* bt2,
                                   double* bt3, double* lim1, double* lim2, double* lim3, int f) {
  // 1. stresses of the load case (kN/cm², compression negative)
  *bt1 = 0.0;
  *bt2 = 0.0;
  *bt3 = 0.0;
  const double n = N / A;
  const double m_y1 = W_y1 > 0.0 ? M_y / W_y1 : 0.0;
  const double m_y2 = W_y2 > 0.0 ? M_y / W_y2 : 0.0;
  const double m_z = W_z > 0.0 ? M_z / W_z : 0.0;
  double lim_a = 1000.0;
  double lim_b = 1000.0;
  double lim_c = 1000.0;
  const double f_y_d = f_y_k * 0.1 / gamma_M;
  const double rr = std::fmax(r, s / 2.0);

  // 2. stress points and plate parts by shape
  const double p1 = -n - m_y1;  // first flange fibre
  const double p2 = m_y2 - n;   // second flange fibre
  switch (shape) {
    case kShapeI:
      Calc_Plate_Slenderness_Limit(0, f_y_k, p1 + m_z, p1, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p1 - m_z, p1, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(2, f_y_k, p1, p2, gamma_M, &lim_b, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p2 + m_z, p2, gamma_M, &lim_c, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p2 - m_z, p2, gamma_M, &lim_c, f);
      *bt1 = (b1 - s - 2.0 * rr) / 2.0 / t1;
      *bt2 = (h - 2.0 * rr) / s;
      *bt3 = (b2 - s - 2.0 * rr) / 2.0 / t2;
      break;
    case kShapeT:
      Calc_Plate_Slenderness_Limit(0, f_y_k, p1 + m_z, p1, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p1 - m_z, p1, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p2, p1, gamma_M, &lim_b, f);
      *bt1 = (b1 - s - 2.0 * rr) / 2.0 / t1;
      *bt2 = (h - rr) / s;
      break;
    case kShapeChannel:
      Calc_Plate_Slenderness_Limit(0, f_y_k, p2 + m_z, p1 + m_z, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, p2 - m_z, p1 - m_z, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(2, f_y_k, p1 + m_z, p1 - m_z, gamma_M, &lim_b, f);
      *bt1 = (b1 - rr) / t1;
      *bt2 = (h - 2.0 * t1 - 2.0 * rr) / s;
      break;
    case kShapeAngle:
      Calc_Plate_Slenderness_Limit(0, f_y_k, m_y1 - n + m_z, p1, gamma_M, &lim_a, f);
      Calc_Plate_Slenderness_Limit(0, f_y_k, m_y1 - n - m_z, p1, gamma_M, &lim_a, f);
      *bt1 = (b1 - t1 - rr) / t1;
      break;
    case kShapeCircularHollow: {
      // d/t from the largest stress of the tube; an unstressed tube sets no limit
      const double m = W_y1 > 0.0 ? std::sqrt(M_y * M_y + M_z * M_z) / W_y1 : 0.0;
      const double sigma_max = Max_Abs_Of_Six(m - n, -n - m, 0.0, 0.0, 0.0, 0.0);
      if (sigma_max > 0.0) {
        if (sigma_max > f_y_d) {
          lim_a = 1680.0 / sigma_max / gamma_M;
        } else {
          lim_a = 24.0 * (90.0 - 20.0 * n / sigma_max) / sigma_max / gamma_M;
        }
      }
      *bt1 = b1 / t1;
      break;
    }
    case kShapeRectangularHollow: {
      const double q1 = -n - m_y1;
      const double q2 = m_y1 - n;
      Calc_Plate_Slenderness_Limit(2, f_y_k, q1 + m_z, q1 - m_z, gamma_M, &lim_b, f);
      Calc_Plate_Slenderness_Limit(2, f_y_k, q2 + m_z, q1 + m_z, gamma_M, &lim_b, f);
      Calc_Plate_Slenderness_Limit(2, f_y_k, q2 - m_z, q1 - m_z, gamma_M, &lim_b, f);
      Calc_Plate_Slenderness_Limit(2, f_y_k, q2 + m_z, q2 - m_z, gamma_M, &lim_b, f);
      *bt1 = 0.0;
      *bt2 = std::fmax((b1 - 2.0 * t1) / t1, h / s);
      break;
    }
    default:  // 4. no rule for this shape
      break;
  }

  // 3. the minima over the caller's load cases
  Lower_To(lim1, lim_a);
  Lower_To(lim2, lim_b);
  Lower_To(lim3, lim_c);
}

double Max_Abs_Of_Six(double a, double b, double c, double d, double e, double f) {
  const double values[6] = {a, b, c, d, e, f};
  double largest = 0.0;
  for (double value : values) {
    if (std::fabs(value) > largest) largest = std::fabs(value);
  }
  return largest;
}

int Calc_Utilisation_Ratio(float a, float* r, float b, float* max1, float* max2) {
  float ratio = kFailedUtilisation;
  int status = 1;
  if (b > 0.0001f) {
    const float value = std::fabs(a / b);
    if (!std::isnan(value)) {
      ratio = value;
      status = 0;
    }
  }
  *r = ratio;
  if (ratio > *max2) *max2 = ratio;
  if (ratio > *max1) *max1 = ratio;
  return status;
}

void Update_Maximum(double v, float* max) {
  if (*max < v) *max = static_cast<float>(v);
}

void Ceil_To_Half(double x, double* y) {
  const long long n = Ceil_Tenths_To_Half(Truncated_Tenths(x));
  *y = static_cast<double>(n) * 0.1;
}

void Ceil_To_Half_Min(double x, double* y) {
  long long n = Ceil_Tenths_To_Half(Truncated_Tenths(x));
  if (n < 15) n = 15;
  *y = static_cast<double>(n) * 0.1;
}
