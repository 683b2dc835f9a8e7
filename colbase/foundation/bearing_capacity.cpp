// Bearing capacity of the footing for one load set and one direction.
#include "colbase/foundation/bearing_capacity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNear_Zero = 1e-5;

bool Near_Zero(double x) { return std::fabs(x) < kNear_Zero; }
double Radians(double degrees) { return degrees * kPi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kPi; }

// Interpolates between the factors of a load parallel to b (1) and parallel to a (2).
void Blend(double share, double i_b1, double i_d1, double i_b2, double i_d2, Bearing_Result* r) {
  r->i_b = i_b1 + share * (i_b2 - i_b1);
  r->i_d = i_d1 + share * (i_d2 - i_d1);
}

}  // namespace

void Calc_Bearing_Factors(double phi_d, double* N_d0, double* N_b0, double* N_c0) {
  const double tan_phi = std::tan(Radians(phi_d));
  const double t = std::tan(Radians(45.0 + phi_d / 2.0));
  *N_d0 = t * t * std::exp(kPi * tan_phi);
  *N_b0 = (*N_d0 - 1.0) * tan_phi;
  *N_c0 = Near_Zero(phi_d) ? 5.1 : (*N_d0 - 1.0) / tan_phi;
}

Bearing_Result Calc_Bearing_Capacity(const Foundation_Geometry_Part& geometry, int32_t kind,
                                     const double load[kSet_Values], double eta_r, double eta_c,
                                     double eta, double phi, double c, double t_f, double gamma_1,
                                     double gamma_2, int32_t direction_mode, double E_ph,
                                     double E_pv) {
  Bearing_Result r = {};
  const double b_x = geometry.b_x, b_y = geometry.b_y;
  // 1. Resultant horizontal load.
  const double H_x = load[kSet_H_x], H_y = load[kSet_H_y];
  const double H = std::sqrt(H_x * H_x + H_y * H_y);
  // 2. Passive earth pressure used, at most what balances H.
  const double f = Near_Zero(E_ph) ? 1.0 : std::min(1.0, H / E_ph);
  r.E_pv = f * E_pv;
  r.E_ph = f * E_ph;
  // 3. Reduced horizontal load and its components.
  r.H = H - r.E_ph;
  const double H_xr = Near_Zero(H) ? 0.0 : r.H * H_x / H;
  const double H_yr = Near_Zero(H) ? 0.0 : r.H * H_y / H;
  // 4. Reduced vertical load; without one the eccentricities are undefined.
  const double N = load[kSet_N];
  r.V = N > 0.0 ? std::max(0.0, N - r.E_pv) : N;
  if (r.V < kNear_Zero) {
    r.failure = kBearing_No_Vertical_Load;
    return r;
  }
  // 5. Design shear parameters.
  const double phi_d = Degrees(std::atan(std::tan(Radians(phi)) / eta_r));
  const double c_d = c / eta_c;
  // 6. Reduced widths and area.
  const double e_x = std::fabs(load[kSet_M_y] / r.V), e_y = std::fabs(load[kSet_M_x] / r.V);
  const double b_xr = b_x - 2.0 * e_x, b_yr = b_y - 2.0 * e_y;
  r.b_red = std::min(b_xr, b_yr);
  r.a_red = std::max(b_xr, b_yr);
  r.b_x_red = b_xr;
  r.b_y_red = b_yr;
  if (r.b_red <= 0.0) {
    r.failure = kBearing_Outside_Footing;
    return r;
  }
  r.A_red = b_xr * b_yr;
  // 7. Bearing factors.
  Calc_Bearing_Factors(phi_d, &r.N_d0, &r.N_b0, &r.N_c0);
  // 8. Factored loads and load inclination.
  const double H_eta = eta * r.H, V_eta = eta * r.V;
  r.delta = Degrees(std::atan(r.H / r.V));
  r.inclination = (r.delta > phi_d && !Near_Zero(c_d)) ? 1 : 0;
  // 9. Inclination factors.
  if (Near_Zero(r.delta)) {
    r.i_b = r.i_d = r.i_c = 1.0;
  } else if (Near_Zero(phi_d) && !Near_Zero(c_d)) {
    r.i_b = 0.0;
    r.i_d = 1.0;
    const double ratio = kind == kFoundation_Strip ? H_eta / (b_xr * c_d) : H_eta / (r.A_red * c_d);
    if (ratio > 1.0) {
      r.failure = kBearing_Width_Too_Small;
      return r;
    }
    r.i_c = 0.5 + 0.5 * std::sqrt(1.0 - ratio);
  } else {
    // Without cohesion the cohesion term is 0 (also for phi_d near zero, where cot is unbounded).
    const double cohesion = Near_Zero(c_d) ? 0.0 : r.A_red * c_d / std::tan(Radians(phi_d));
    const double t = H_eta / (V_eta + cohesion);
    const double i_b1 = std::pow(1.0 - t, 3), i_d1 = std::pow(1.0 - 0.7 * t, 3);
    const double x = direction_mode == 1 ? (1.0 - t) * (1.0 - t) : 1.0 - t;
    const double depth = t_f / std::min(b_x, b_y);
    double i_2 = 1.0 - t;
    if (Near_Zero(depth)) {
      i_2 = x;
    } else if (depth < 1.0) {
      i_2 = x + depth * ((1.0 - t) - x);
    }
    const double ratio = r.a_red / r.b_red;
    if (Near_Zero(H_xr) || Near_Zero(H_yr)) {
      const bool along_b = Near_Zero(ratio - 1.0) || (!Near_Zero(H_xr) && b_xr < b_yr) ||
                           (!Near_Zero(H_yr) && b_yr < b_xr);
      if (along_b) {
        Blend(0.0, i_b1, i_d1, i_2, i_2, &r);
      } else {
        Blend(ratio < 2.0 ? ratio - 1.0 : 1.0, i_b1, i_d1, i_2, i_2, &r);
      }
    } else {
      const double omega = b_xr > b_yr ? Degrees(std::atan(std::fabs(H_xr) / std::fabs(H_yr)))
                                       : Degrees(std::atan(std::fabs(H_yr) / std::fabs(H_xr)));
      const double share = Near_Zero(omega) ? 0.0 : (omega >= 90.0 ? 1.0 : omega / 90.0);
      Blend(share, i_b1, i_d1, i_2, i_2, &r);
    }
    r.i_c = Near_Zero(r.N_d0 - 1.0) ? r.i_d : (r.i_d * r.N_d0 - 1.0) / (r.N_d0 - 1.0);
  }
  // 10. Shape factors.
  if (kind == kFoundation_Strip) {
    r.nu_b = r.nu_d = r.nu_c = 1.0;
  } else {
    const double q = r.b_red / r.a_red;
    r.nu_b = 1.0 - 0.3 * q;
    r.nu_d = 1.0 + q * std::sin(Radians(phi_d));
    r.nu_c = Near_Zero(phi_d) ? 1.0 + 0.2 * q : (r.nu_d * r.N_d0 - 1.0) / (r.N_d0 - 1.0);
  }
  // 11. Bearing-failure load and safety.
  r.V_b = r.A_red * (gamma_1 * t_f * r.N_d0 * r.i_d * r.nu_d + c_d * r.N_c0 * r.i_c * r.nu_c +
                     gamma_2 * r.b_red * r.N_b0 * r.i_b * r.nu_b);
  r.eta_p = r.V_b / r.V;
  return r;
}
