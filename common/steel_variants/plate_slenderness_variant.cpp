/*
 * Works out the actual b/t of the plate parts of a steel section and lowers the caller's limits to
 * what the edge stresses permit. Check_Section_Width_Thickness_NT16 turns forces and moduli into
 * fibre stresses, then picks the ratios and plates by section type. Each plate goes with its two
 * edge stresses to Calc_Plate_Slenderness_Limit_NT16, which treats internal plates of the plastic
 * procedures itself and passes the rest to the frame's routine. Limits are lowered, not
 * overwritten, so the caller must give them a start value and may run several load cases into the
 * same ones.
 */
#include "common/steel_variants/plate_slenderness_variant.h"

#include <cmath>

namespace {

void Lower_Limit(double* limit, double value) {
  if (value < *limit) *limit = value;
}

// Moment part M / W of a stress; 0 without a positive modulus.
double Moment_Stress(double M, double W) { return W > 0.0 ? M / W : 0.0; }

}  // namespace

void Calc_Plate_Slenderness_Limit_NT16(int plate_type, double f_y_k, double sigma1,
                                       double sigma2, double gamma_M, double* limit,
                                       int procedure) {
  // Only the internal plate of the plastic procedures has a rule of its own.
  if (plate_type != kPlateInternal || procedure == kElasticElastic) {
    Calc_Plate_Slenderness_Limit(plate_type, f_y_k, sigma1, sigma2, gamma_M, limit, procedure);
    return;
  }
  // 1. tension throughout
  if (sigma1 > 0.0 && sigma2 > 0.0) return;
  // 2.-3. compression positive (N/mm²), ψ = less over more compressed edge
  const double c1 = -10.0 * sigma1;
  const double c2 = -10.0 * sigma2;
  const double c = std::fmax(c1, c2);
  // Both edges in tension have returned above, so c is not negative here. Below 1 N/mm² ψ becomes
  // 0, which also avoids dividing by zero. Edges of −10 and +5 kN/cm² give c1 = 100, c2 = −50 and
  // ψ = −0.5.
  double psi = std::fabs(c) < 1.0 ? 0.0 : (c1 > c2 ? c2 / c1 : c1 / c2);
  if (psi < -1.0) psi = -1.0;
  // 4. α: the compressed share of the plate
  double alpha = 0.5;
  // An edge at exactly zero stress meets neither case and keeps 0.5. With ψ = −0.5, f_y,k = 240
  // and the factor 37, the limit is 37 / 0.5 = 74.
  if (sigma1 < 0.0 && sigma2 < 0.0) {
    alpha = 1.0;
  } else if ((sigma1 < 0.0 && sigma2 > 0.0) || (sigma1 > 0.0 && sigma2 < 0.0)) {
    alpha = std::fmin(std::fabs(psi), 1.0);
  }
  // Opposite signs with ψ set to 0 above arrive here with α = 0; the return avoids the division by
  // α.
  if (alpha <= 0.0) return;  // no compressed share: no limit
  const double factor = procedure == kPlasticPlastic ? 32.0 : 37.0;
  // 5.
  Lower_Limit(limit, factor * std::sqrt(240.0 / f_y_k) / alpha);
}

void Check_Section_Width_Thickness_NT16(int section_type, double f_y_k, double gamma_M,
                                        double r, double b1, double t1, double b2, double t2,
                                        double h, double t_w, double N, double M_y, double M_z,
                                        double A, double W_y1, double W_z, double W_y2,
                                        double /*spare*/, double* bt1, double* bt2, double* bt3,
                                        double* lim1, double* lim2, double* lim3, int procedure) {
  *bt1 = 0.0;
  *bt2 = 0.0;
  *bt3 = 0.0;
  // 1. stresses (kN/cm², tension positive)
  const double s_N = A != 0.0 ? N / A : 0.0;
  const double s_M = Moment_Stress(M_y, W_y1);
  // A positive M_y compresses the fibre of W_y1 and stretches that of W_y2.
  const double s_1 = s_N - s_M;
  const double s_2 = s_N + Moment_Stress(M_y, W_y2);
  const double s_z = Moment_Stress(M_z, W_z);
  // With r = 0 and t_w = 1 the fillet still counts as 0.5.
  const double rr = std::fmax(r, t_w / 2.0);
  double lim[3] = {1000.0, 1000.0, 1000.0};
  auto plate = [&](int plate_type, double edge1, double edge2, int part) {
    Calc_Plate_Slenderness_Limit_NT16(plate_type, f_y_k, edge1, edge2, gamma_M, &lim[part - 1],
                                      procedure);
  };

  // 2. actual b/t and the plate parts of the section
  switch (section_type) {
    case kShapeI:
      *bt1 = (b1 - t_w - 2.0 * rr) / (2.0 * t1);
      *bt2 = (h - 2.0 * rr) / t_w;
      *bt3 = (b2 - t_w - 2.0 * rr) / (2.0 * t2);
      // M_z presses one flange half and relieves the other, so both signs of σ_z are tried at the
      // free tip and the smaller limit stays.
      plate(kPlateFreeEdgeAtPoint1, s_1 + s_z, s_1, 1);
      plate(kPlateFreeEdgeAtPoint1, s_1 - s_z, s_1, 1);
      plate(kPlateInternal, s_1, s_2, 2);
      plate(kPlateFreeEdgeAtPoint1, s_2 + s_z, s_2, 3);
      plate(kPlateFreeEdgeAtPoint1, s_2 - s_z, s_2, 3);
      break;
    case kShapeT:
      *bt1 = (b1 - t_w - 2.0 * rr) / (2.0 * t1);
      *bt2 = (h - rr) / t_w;
      plate(kPlateFreeEdgeAtPoint1, s_1 + s_z, s_1, 1);
      plate(kPlateFreeEdgeAtPoint1, s_1 - s_z, s_1, 1);
      plate(kPlateFreeEdgeAtPoint1, s_2, s_1, 2);
      break;
    case kShapeChannel:  // the web at the σ_1 fibre
      *bt1 = (b1 - rr) / t1;
      *bt2 = (h - 2.0 * t1 - 2.0 * rr) / t_w;
      plate(kPlateFreeEdgeAtPoint1, s_2 + s_z, s_1 + s_z, 1);
      plate(kPlateFreeEdgeAtPoint1, s_2 - s_z, s_1 - s_z, 1);
      plate(kPlateInternal, s_1 + s_z, s_1 - s_z, 2);
      break;
    case kShapeAngle:
      *bt1 = (b1 - t1 - rr) / t1;
      plate(kPlateFreeEdgeAtPoint1, s_N + s_M + s_z, s_N - s_M, 1);
      plate(kPlateFreeEdgeAtPoint1, s_N + s_M - s_z, s_N - s_M, 1);
      break;
    case kShapeCircularHollow: {
      *bt1 = b1 / t1;
      const double s_R = Moment_Stress(std::sqrt(M_y * M_y + M_z * M_z), W_y1);
      const double s_max = std::fmax(std::fabs(s_N - s_R), std::fabs(s_N + s_R));
      if (s_max > 0.0) {  // an unstressed tube sets no limit
        // Dividing by 10 brings f_y,k to kN/cm². For f_y,k = 240 and γ_M = 1.1 the threshold is
        // 21.8; pure compression of 10 lies below it and gives 24 · (90 + 1) / 11 = 198.5.
        lim[0] = s_max > f_y_k / (10.0 * gamma_M) ? 1680.0 / (s_max * gamma_M)
                                                  : 24.0 * (90.0 - s_N / s_max) / (s_max * gamma_M);
      }
      break;
    }
    case kShapeRectangularHollow:
      *bt2 = std::fmax((b1 - 2.0 * t1) / t1, h / t_w);
      // The four calls go round the box, wall by wall. They share lim[1] because bt2 holds the
      // larger ratio of the two wall pairs.
      plate(kPlateInternal, s_N - s_M + s_z, s_N - s_M - s_z, 2);
      plate(kPlateInternal, s_N + s_M + s_z, s_N - s_M + s_z, 2);
      plate(kPlateInternal, s_N + s_M - s_z, s_N - s_M - s_z, 2);
      plate(kPlateInternal, s_N + s_M + s_z, s_N + s_M - s_z, 2);
      break;
    default:  // no rule for this section type
      break;
  }

  // 3. the caller's limits
  Lower_Limit(lim1, lim[0]);
  Lower_Limit(lim2, lim[1]);
  Lower_Limit(lim3, lim[2]);
}
