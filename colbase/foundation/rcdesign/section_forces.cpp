/*
 * Turns a linear strain plane over the section depth into the normal force and moment that the
 * stresses produce. Calc_Section_Forces drives the work: it reads the strain at each bar from the
 * line, converts it to steel stress, and has the concrete integrated strip by strip as rectangle
 * and parabola blocks. The block helpers add to N and M, so Calc_Concrete_Forces must zero them
 * first. Moments are summed about z = 0 and shifted to z_ref only at the end.
 */
#include "colbase/foundation/rcdesign/section_forces.h"

#include <algorithm>
#include <cmath>

// Grows by one per Calc_Section_Forces call and does not influence the forces.
uint64_t RC_Section_Force_Evaluations = 0;

double Strain_On_Line(double z_1, double eps_1, double z_2, double eps_2, double z) {
  // Two points at one depth define no line; the result is then an unbounded marker signed by z,
  // not a strain.
  if (z_2 == z_1) return z >= 0.0 ? 1e100 : -1e100;
  // Also extrapolates: -0.0035 at 0 and 0.005 at 0.16 give 0.007125 at 0.2.
  return eps_1 + (eps_2 - eps_1) / (z_2 - z_1) * (z - z_1);
}

double Calc_Steel_Stress(double fy, double k, double Es, double eps_su, double eps) {
  // 1. elastic branch
  if (std::fabs(Es * eps) <= fy) return Es * eps;
  // 2. hardening line, continued beyond eps_su
  const double eps_y = fy / Es;
  const double sign = eps < 0.0 ? -1.0 : 1.0;
  // A limit strain equal to the yield strain leaves no hardening range, and the slope below would
  // divide by zero.
  if (std::fabs(eps_su) == eps_y) return sign * 1e100;
  return sign * (fy + (k * fy - fy) / (std::fabs(eps_su) - eps_y) * (std::fabs(eps) - eps_y));
}

// Three-point Gauss integration, exact up to degree 5. With exponent 2 and linear width the moment
// integrand has degree 4, so nothing is lost; fractional exponents are approximated.
void Add_Parabola_Block(double b_at_z0, double b_slope, double z_lo, double z_hi, double eps_at_z0,
                        double eps_slope, double sigma_max, double eps_lim, double exponent, double* N,
                        double* M) {
  constexpr double kNodes[3] = {0.11270166537926, 0.5, 0.88729833462074};
  constexpr double kWeights[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
  const double L = z_hi - z_lo;
  for (int k = 0; k < 3; ++k) {
    const double z = z_lo + kNodes[k] * L;
    const double e = eps_at_z0 + eps_slope * z;
    // The block must stay between zero strain and eps_lim, since beyond it pow would get a
    // negative base. Tension uses sigma_max = -f_ct and exponent 1, which reduces this to a
    // straight line rising to +f_ct.
    const double s = -sigma_max * (1.0 - std::pow(1.0 - std::fabs(e) / std::fabs(eps_lim), exponent));
    const double b = b_at_z0 + b_slope * z;
    *N += kWeights[k] * s * b * L;
    *M += kWeights[k] * s * b * z * L;
  }
}

// Closed-form integrals over a linear width. sigma is positive in compression, hence the
// subtraction; slope and intercept come in the opposite order to Add_Parabola_Block.
void Add_Rectangle_Block(double sigma, double b_slope, double b_at_z0, double z_lo, double z_hi,
                         double* N, double* M) {
  const double lo2 = z_lo * z_lo, hi2 = z_hi * z_hi;
  *N -= sigma * (b_slope * (hi2 - lo2) / 2.0 + b_at_z0 * (z_hi - z_lo));
  *M -= sigma * (b_slope * (hi2 * z_hi - lo2 * z_lo) / 3.0 + b_at_z0 * (hi2 - lo2) / 2.0);
}

void Calc_Concrete_Forces(double beta_R, double f_ct, double eps_c1, double eps_ct, double n_parab,
                          int32_t n_strips, const double z_top[], const double z_bot[],
                          const double b_slope[], const double b_at_z0[], double eps_1, double eps_2,
                          double z_1, double z_2, double* N, double* M) {
  // 1. start from nothing; a section above z = 0 carries nothing
  *N = 0.0;
  *M = 0.0;
  if (z_2 <= 0.0) return;
  // strains in per mille from here on
  const double e1 = eps_1 * 1000.0, e2 = eps_2 * 1000.0;
  const double ec1 = eps_c1 * 1000.0, ect = eps_ct * 1000.0;
  // Also guards the divisions by ect when eps_ct is 0.
  const bool tension_counts = ect > 1e-5;
  // 2. slope and the depths of zero strain, end of the parabola and tensile limit
  const double g = z_2 == z_1 ? 0.0 : (e2 - e1) / (z_2 - z_1);
  double z0 = 0.0, zp = 0.0, zt = 0.0, e0 = e1;
  if (g != 0.0) {
    // With -3.5 at the top, 5 at the bottom and h = 0.2, g is 42.5, z0 about 0.082 and zp about
    // 0.035. These depths may fall outside the section, so each strip clips them.
    z0 = z_1 - e1 / g;
    zp = z_1 - (e1 - ec1) / g;
    zt = z_1 - (e1 - ect) / g;
    e0 = -g * z0;
  }
  // 3. every strip
  if (n_strips < 1) return;
  if (g == 0.0) {
    // uniform strain: one constant stress over the whole section
    if (e1 > ect) return;
    double stress;
    if (e1 <= ec1) {
      stress = -beta_R;
    } else if (e1 <= 0.0) {
      // For e1 = -1, ec1 = -2 and exponent 2 this gives 0.75 beta_R.
      stress = -beta_R * (1.0 - std::pow(1.0 - e1 / ec1, n_parab));
    } else {
      stress = tension_counts ? f_ct * e1 / ect : 0.0;
    }
    for (int i = 0; i < n_strips; ++i) Add_Rectangle_Block(-stress, b_slope[i], b_at_z0[i], z_top[i], z_bot[i], N, M);
    return;
  }
  for (int i = 0; i < n_strips; ++i) {
    const double l = z_top[i], u = z_bot[i];
    const double bs = b_slope[i], b0 = b_at_z0[i];
    if (g > 0.0) {
      // compression at the top
      if (tension_counts) {
        // Tension acts only between z0 and zt; concrete strained past zt carries nothing.
        const double lo = std::max(l, z0), hi = std::min(u, zt);
        if (hi > lo) Add_Parabola_Block(b0, bs, lo, hi, e0, g, -f_ct, ect, 1.0, N, M);
      }
      if (z0 > l) {
        const double c = std::min(u, z0);
        // Strain grows with depth, so zp lies above z0: full stress down to zp, parabola from
        // there to z0. A strip crossing zp is split there.
        if (l < zp && c <= zp) {
          Add_Rectangle_Block(beta_R, bs, b0, l, c, N, M);
        } else if (l < zp) {
          Add_Rectangle_Block(beta_R, bs, b0, l, zp, N, M);
          Add_Parabola_Block(b0, bs, zp, c, e0, g, beta_R, ec1, n_parab, N, M);
        } else {
          Add_Parabola_Block(b0, bs, l, c, e0, g, beta_R, ec1, n_parab, N, M);
        }
      }
    } else {
      // compression at the bottom
      if (tension_counts) {
        const double lo = std::max(l, zt), hi = std::min(u, z0);
        if (hi > lo) Add_Parabola_Block(b0, bs, lo, hi, e0, g, -f_ct, ect, 1.0, N, M);
      }
      // Mirror case: zp now lies below z0, so the parabola comes first and the rectangle reaches
      // down to the strip's lower edge.
      if (z0 < u) {
        const double c = std::max(l, z0);
        if (u <= zp) {
          Add_Parabola_Block(b0, bs, c, u, e0, g, beta_R, ec1, n_parab, N, M);
        } else if (c < zp) {
          Add_Parabola_Block(b0, bs, c, zp, e0, g, beta_R, ec1, n_parab, N, M);
          Add_Rectangle_Block(beta_R, bs, b0, zp, u, N, M);
        } else {
          Add_Rectangle_Block(beta_R, bs, b0, c, u, N, M);
        }
      }
    }
  }
}

int32_t Calc_Section_Forces(const RC_Design_Record& r, const double A_s[], const double z_s[],
                            int32_t n_layers, double eps_top, double eps_bot, int32_t single_material,
                            double* N, double* M) {
  ++RC_Section_Force_Evaluations;
  // 1. fixed bars, always in set[3]
  const Steel_Set& f = r.set[3];
  double N_f = 0.0, M_f = 0.0;
  for (int i = 0; i < r.n_fixed; ++i) {
    const double eps = Strain_On_Line(0.0, eps_top, r.h, eps_bot, r.z_fixed[i]);
    const double force = Calc_Steel_Stress(f.fy, f.k, f.Es, f.eps_su, eps) * r.A_fixed[i];
    N_f += force;
    M_f += force * r.z_fixed[i];
  }
  // 2. concrete
  double N_c, M_c;
  Calc_Concrete_Forces(r.beta_R, r.f_ct, r.eps_c1, r.eps_ct, r.n_parab, r.n_strips, r.z_top, r.z_bot,
                       r.b_slope, r.b_at_z0, eps_top, eps_bot, 0.0, r.h, &N_c, &M_c);
  // 3. layer materials: a pair of layers takes the sets of layer 1 (upper) and layer 2 (lower)
  // (layer 0 takes set[0] only when it lies strictly above layer 1, so equal depths give
  // layer 0 set[1] and layer 1 set[0])
  const bool pair = single_material == 0 && n_layers == 2;
  const int first_layer_set = pair ? (z_s[0] < z_s[1] ? 0 : 1) : 2;
  // 4. layers
  double N_l = 0.0, M_l = 0.0;
  for (int i = 0; i < n_layers; ++i) {
    // Sets follow depth, not index: layers passed as 0.16, 0.03 get set[1] and set[0].
    const int which = !pair ? 2 : (i == 0 ? first_layer_set : 1 - first_layer_set);
    const Steel_Set& s = r.set[which];
    const double eps = Strain_On_Line(0.0, eps_top, r.h, eps_bot, z_s[i]);
    const double force = Calc_Steel_Stress(s.fy, s.k, s.Es, s.eps_su, eps) * A_s[i];
    N_l += force;
    M_l += force * z_s[i];
  }
  // 5. totals, the moment about the reference axis
  *N = N_c + N_l + N_f;
  *M = (M_c + M_l + M_f) - *N * r.z_ref;
  // The return value is constant and carries no status.
  return 1;
}
