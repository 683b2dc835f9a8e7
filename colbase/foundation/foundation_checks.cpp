// The single checks of the footing for one load combination.
#include "colbase/foundation/foundation_checks.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/footing_bending.h"
#include "colbase/foundation/soil_pressure_gaping.h"
#include "colbase/frame/helpers/geometry_sorting.h"
#include "colbase/frame/message_routing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNear_Zero = 1e-5;
constexpr double kUnbounded = 1e100;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// |M / N|, unbounded without a normal force.
double Eccentricity(double M, double N) { return N == 0.0 ? kUnbounded : std::fabs(M / N); }

// The resultant eccentricity sqrt((M_x/N)² + (M_y/N)²) of a set, 0 without a normal force.
double Resultant_Eccentricity(const Load_Set set) {
  const double N = set[kSet_N];
  if (N == 0.0) return 0.0;
  return std::hypot(set[kSet_M_x] / N, set[kSet_M_y] / N);
}

// The angle of the resultant horizontal load from the x axis and the footing width across it.
double Width_Across(double H_x, double H_y, double b_x, double b_y) {
  const double omega = std::fabs(H_x) < kNear_Zero ? kPi / 2.0 : std::atan(std::fabs(H_y) / std::fabs(H_x));
  return std::cos(omega) * b_y + std::sin(omega) * b_x;
}

// The bending reinforcement ratio in percent of the two bottom layers over the mean static
// height.
double Bending_Ratio(double A_s_x, double A_s_y, double b_x, double b_y, double h_m) {
  return (A_s_x / b_y + A_s_y / b_x) / (2.0 * h_m * 100.0);
}

// The additional longitudinal reinforcement per direction and the shear reinforcement once the
// required ratio is known.
void Required_Reinforcement(Punching_Result* r, double mu_limit, double beta_S, double gamma_RC) {
  r->A_s_extra = r->mu_req < mu_limit
                     ? (r->mu_req - std::min(r->mu_g, mu_limit)) / 100.0 * (r->h_m * 100.0) * (r->d_k * 100.0) * 0.5
                     : 0.0;
  r->A_s_r = 0.75 * r->N_d_minus_Q_b / (beta_S / gamma_RC) * 10.0;
}

// The footing's cell grid: the cells whose centre (x, y from the footing centre) lies inside
// add their area to *area and their soil force under the contact pressure of design to *force.
template <typename Inside>
void Sum_Footing_Cells(const Foundation_Geometry_Part& geometry, const Load_Set design, Inside inside, double* area,
                       double* force) {
  const double b_x = geometry.b_x, b_y = geometry.b_y;
  int32_t n_x = 0, n_y = 0;
  Footing_Grid_Counts(b_x, b_y, &n_x, &n_y);
  const double dx = b_x / n_x, dy = b_y / n_y;
  const Contact_Pressure pressure = Footing_Contact_Pressure(b_x, b_y, design);
  for (int32_t j = 1; j <= n_y; ++j) {
    const double y = (j - 0.5) * dy - b_y / 2.0;
    for (int32_t i = 1; i <= n_x; ++i) {
      const double x = (i - 0.5) * dx - b_x / 2.0;
      if (!inside(x, y)) continue;
      *area += dx * dy;
      *force += Contact_Pressure_At(pressure, x, y) * dx * dy;
    }
  }
}

}  // namespace

void Move_To_Base_Joint(const Load_Set set, double a_x, double a_y, double h, Load_Set out) {
  const double N = set[kSet_N], H_x = set[kSet_H_x], H_y = set[kSet_H_y];
  const double M_x = set[kSet_M_x] - H_y * h - N * a_y;
  const double M_y = set[kSet_M_y] + H_x * h + N * a_x;
  out[kSet_N] = N;
  out[kSet_H_x] = H_x;
  out[kSet_H_y] = H_y;
  out[kSet_M_x] = M_x;
  out[kSet_M_y] = M_y;
}

void Add_Load_Sets(const Load_Set s1, const Load_Set s2, Load_Set out) {
  for (int k = 0; k < kSet_Values; ++k) out[k] = s1[k] + s2[k];
}

void Factor_Load_Sets(const Load_Set G, const Load_Set Q, double gamma_G, double gamma_Q,
                      Load_Set out) {
  for (int k = 0; k < kSet_Values; ++k) out[k] = gamma_G * G[k] + gamma_Q * Q[k];
}

void Calc_Foundation_Weight(const Foundation_Geometry_Part& geometry, int32_t kind,
                            const Foundation_Material_Part& material, Load_Set W) {
  const bool strip = kind == kFoundation_Strip;
  const double b_x = geometry.b_x, b_y = strip ? 1.0 : geometry.b_y;
  const double c_x = geometry.c_x, c_y = strip ? 1.0 : geometry.c_y;
  // 1.-2. Soil cover and footing.
  const double h_a = std::max(0.0, material.t_f - geometry.d);
  const double G_soil = material.gamma_1 * b_x * b_y * h_a;
  const double G_found = material.gamma_c * b_x * b_y * geometry.d;
  // 3. The soil the column displaces, and the pocket's (kind 2 only: the pocket fields of the
  // other kinds are whatever the record's image holds).
  const bool pocket = kind == kFoundation_Pocket;
  const double depth = pocket ? geometry.pocket_t + geometry.t_u : 0.0;
  const double b_k_x = pocket ? geometry.b_k_x : 0.0, b_k_y = pocket ? geometry.b_k_y : 0.0;
  const double G_void = material.gamma_1 * (c_x * c_y * (h_a - depth) + b_k_x * b_k_y * depth);
  // 4. The displaced weight acts at the column: its moments are those of a removed load there.
  W[kSet_N] = G_soil + G_found - G_void;
  W[kSet_H_x] = 0.0;
  W[kSet_H_y] = 0.0;
  W[kSet_M_x] = G_void * geometry.a_y;
  W[kSet_M_y] = -G_void * geometry.a_x;
}

Core_Area_Result Check_Core_Area(const Foundation_Geometry_Part& geometry, const Load_Set permanent,
                                 const Load_Set total) {
  Core_Area_Result r = {};
  const double b_x = geometry.b_x, b_y = geometry.b_y;
  const double p_y = Eccentricity(permanent[kSet_M_x], permanent[kSet_N]) / b_y;
  const double p_x = Eccentricity(permanent[kSet_M_y], permanent[kSet_N]) / b_x;
  r.ratio_1 = p_y + p_x;
  const double t_y = Eccentricity(total[kSet_M_x], total[kSet_N]) / b_y;
  const double t_x = Eccentricity(total[kSet_M_y], total[kSet_N]) / b_x;
  r.ratio_2 = t_y * t_y + t_x * t_x;
  r.verdict_1 = r.ratio_1 <= 1.0 / 6.0 ? 1 : 0;
  r.verdict_2 = r.ratio_2 <= 1.0 / 9.0 ? 1 : 0;
  return r;
}

double Effective_Base_Area(double b_x, double b_y, const Load_Set set) {
  const double N = set[kSet_N];
  if (!(N > 0.0)) return 0.0;
  const double b_xr = b_x - 2.0 * Eccentricity(set[kSet_M_y], N);
  const double b_yr = b_y - 2.0 * Eccentricity(set[kSet_M_x], N);
  // Two negative widths would give a positive product: the resultant lies outside either way.
  return b_xr > 0.0 && b_yr > 0.0 ? b_xr * b_yr : 0.0;
}

Soil_Pressure_Result Calc_Soil_Pressure(const Foundation_Geometry_Part& geometry,
                                        const Foundation_Material_Part& material, const Load_Set set,
                                        int32_t gaping) {
  Soil_Pressure_Result r = {};
  const double b_x = geometry.b_x, b_y = geometry.b_y, N = set[kSet_N];
  const double e_y = Eccentricity(set[kSet_M_x], N), e_x = Eccentricity(set[kSet_M_y], N);
  r.eccentricity = e_y / b_y + e_x / b_x;
  if (gaping == 1) {
    const double sigma = Calc_Max_Soil_Pressure(b_x, b_y, N, set[kSet_M_x], set[kSet_M_y]);
    if (sigma < 0.0) Msg_Error(kSoil_Pressure_Failure_Text);
    r.found = sigma >= 0.0 ? 1 : 0;
    r.sigma_max = r.found == 1 ? sigma : 0.0;
    r.factor = N == 0.0 ? kUnbounded : b_x * b_y * r.sigma_max / N;
  } else {
    r.A_red = Effective_Base_Area(b_x, b_y, set);
    r.found = r.A_red > 0.0 ? 1 : 0;
    r.sigma_max = r.found == 1 ? std::max(0.0, N / r.A_red) : 0.0;
  }
  r.verdict = r.found == 1 && r.sigma_max >= 0.0 && r.sigma_max < material.max_sigma_0 ? 1 : 0;
  return r;
}

Sliding_Result Calc_Sliding(const Foundation_Geometry_Part& geometry,
                            const Foundation_Material_Part& material, const Load_Set set,
                            double share, int32_t cohesion, double eta_g_required) {
  Sliding_Result r = {};
  const double H_x = set[kSet_H_x], H_y = set[kSet_H_y];
  // 1. Passive earth pressure per metre of width.
  r.e_pr = 0.5 * share * material.gamma_1 * material.K_pgh * geometry.d * material.t_f;
  // 2. The width across the resultant horizontal load.
  r.b_omega = Width_Across(H_x, H_y, geometry.b_x, geometry.b_y);
  const double H_res = std::hypot(H_x, H_y);
  r.V = set[kSet_N];
  r.H_res = H_res;
  r.cohesion = cohesion == 1 ? 1 : 0;
  // 3. Base resistance: with cohesion over the area that the load's eccentricity leaves. An
  // undrained soil without cohesion has no base resistance: no safety can be stated.
  if (cohesion == 1) {
    r.A_red = Effective_Base_Area(geometry.b_x, geometry.b_y, set);
    r.H_s = r.A_red * material.c;
    if (!(material.c >= kNo_Cohesion)) {
      r.no_resistance = 1;
      r.eta_g = 0.0;
      r.verdict = 0;
      return r;
    }
  } else {
    r.H_s = set[kSet_N] * std::tan(Radians(std::fabs(material.delta)));
  }
  // 4. Safety.
  r.eta_g = H_res > 0.0 ? (r.e_pr * r.b_omega + r.H_s) / H_res : kUnbounded;
  r.verdict = r.eta_g >= eta_g_required ? 1 : 0;
  return r;
}

Punching_Result Calc_Punching(int32_t kind, const Foundation_Geometry_Part& geometry, double h_m,
                              const Load_Set design, const Foundation_Material_Part& material) {
  (void)material;
  Punching_Result r = {};
  const double b_x = geometry.b_x, b_y = geometry.b_y;
  const double a_x = geometry.a_x, a_y = geometry.a_y;
  r.N_d = design[kSet_N];
  r.h_m = h_m;
  // 2. The equivalent column diameter.
  double c_x = geometry.c_x, c_y = geometry.c_y;
  if (kind == kFoundation_Pocket && geometry.keyed != 0) {
    c_x = geometry.b_k_x - geometry.d_w_x;
    c_y = geometry.b_k_y - geometry.d_w_y;
  }
  if (geometry.column_shape == 1) {
    r.d_st = geometry.column_diameter;
  } else {
    const double c_short = std::min(c_x, c_y);
    const double c_long = std::min(std::max(c_x, c_y), 1.5 * c_short);
    r.d_st = 1.13 * std::sqrt(c_long * c_short);
  }
  // 3. The critical round section and the base circle of the shear cone.
  r.d_r = r.d_st + h_m;
  r.d_k = r.d_st + 2.0 * h_m;
  // 4. The soil force inside the base circle.
  const double radius = r.d_k / 2.0;
  double cone_area = 0.0;
  Sum_Footing_Cells(geometry, design, [&](double x, double y) { return std::hypot(x - a_x, y - a_y) <= radius; },
                    &cone_area, &r.Q_b);
  // 5. The part of the base circle inside the footing.
  const double rect[4] = {-b_x / 2.0, b_y / 2.0, b_x / 2.0, -b_y / 2.0};
  double start[kMax_Circle_Arcs] = {}, end[kMax_Circle_Arcs] = {};
  const int32_t arcs = Calc_Circle_Arcs_In_Rectangle(a_x, a_y, radius, rect, start, end);
  double degrees = 0.0;
  for (int32_t k = 0; k < arcs; ++k) degrees += end[k] - start[k];
  const double u_arc = kPi * r.d_k * degrees / 360.0;
  // 6. State and shear stress.
  r.N_d_minus_Q_b = r.N_d - r.Q_b;
  if (std::fabs(u_arc - kPi * r.d_k) < kNear_Zero) {
    r.state = 2;
    r.u = kPi * r.d_r;
  } else if (std::fabs(u_arc) < kNear_Zero) {
    r.state = 3;
    r.u = 0.0;
  } else {
    r.state = 1;
    const double reach = std::min(b_x / 2.0 - std::fabs(a_x), b_y / 2.0 - std::fabs(a_y));
    r.u = kPi * (std::max(0.0, reach - r.d_st / 2.0) + r.d_st);
  }
  r.tau_r = r.state == 3 ? 0.0 : r.N_d_minus_Q_b / 1000.0 / (r.u * h_m);
  r.measure_1 = kUnbounded;
  r.measure_2 = kUnbounded;
  return r;
}

void Check_Punching_DIN1045(Punching_Result* r, const Foundation_Geometry_Part& geometry,
                            const Load_Set design, const Foundation_Material_Part& material,
                            double A_s_x, double A_s_y, double gamma_RC, int32_t slender) {
  const double h_m = r->h_m;
  // 1. Reinforcement ratio, limited.
  r->mu_g = Bending_Ratio(A_s_x, A_s_y, geometry.b_x, geometry.b_y, h_m);
  r->mu_max = std::min(25.0 * material.beta_WN / material.beta_S, 1.5);
  const double mu = std::min(r->mu_g, r->mu_max);
  // 2.-4. Eccentric load, steel factor, slenderness.
  r->raised = Resultant_Eccentricity(design) > 0.0 ? 1 : 0;
  const double tau = r->raised == 1 ? 1.4 * r->tau_r : r->tau_r;
  r->tau_compared = tau;
  const double alpha_s = material.steel_index <= 1 ? 1.3 : 1.4;
  double kappa = 1.0;
  if (slender == 1) {
    const double lambda = std::max((geometry.b_y - geometry.c_y) / (2.0 * h_m),
                                   (geometry.b_x - geometry.c_x) / (2.0 * h_m));
    if (1.0 / lambda >= 0.75 && 1.0 / lambda <= 1.0) kappa = (4.65 - 3.48 / lambda) / 2.1;
  }
  // 5. First limit.
  r->limit_1 = 1.3 * alpha_s * material.tau_012 * std::sqrt(mu) * kappa;
  r->measure_1 = r->tau_r > 0.0 ? r->limit_1 / r->tau_r : kUnbounded;
  // 6. Nothing required.
  if (r->limit_1 > tau) {
    r->verdict_1 = 1;
    r->verdict_2 = 1;
    return;
  }
  // 7. Required ratio, reinforcement and the second limit.
  const double base = 1.3 * alpha_s * material.tau_012;
  r->mu_req = (tau / base) * (tau / base);
  Required_Reinforcement(r, r->mu_max, material.beta_S, gamma_RC);
  r->limit_2 = 0.45 * alpha_s * material.tau_02 * std::sqrt(mu);
  r->verdict_2 = r->tau_r < r->limit_2 ? 1 : 0;
  r->measure_2 = r->tau_r > 0.0 ? r->limit_2 / r->tau_r : kUnbounded;
}

void Check_Punching_399(Punching_Result* r, const Foundation_Geometry_Part& geometry,
                        const Load_Set design, const Foundation_Material_Part& material,
                        double A_s_x, double A_s_y, double gamma_RC, double kappa_d) {
  const double h_m = r->h_m;
  // 1. Reinforcement ratio, at most 1 %.
  r->mu_g = Bending_Ratio(A_s_x, A_s_y, geometry.b_x, geometry.b_y, h_m);
  r->mu_max = 1.0;
  const double mu = std::min(r->mu_g, 1.0);
  // 2.-4. Eccentricity, thickness and slenderness factors.
  r->beta = 1.0 / (1.0 + Resultant_Eccentricity(design) / r->d_st);
  const double kappa = geometry.d > 1.0 ? kappa_d : 1.0;
  const double lambda = std::max({0.25, h_m / (geometry.b_x - geometry.c_x), h_m / (geometry.b_y - geometry.c_y)});
  const double base = 1.65 * r->beta * kappa * (1.0 - 1.4 * lambda) * std::sqrt(material.beta_WN / 25.0);
  // 5. First limit.
  r->limit_1 = base * std::sqrt(mu);
  r->measure_1 = r->tau_r > 0.0 ? r->limit_1 / r->tau_r : kUnbounded;
  // 6. Nothing required.
  if (r->limit_1 > r->tau_r) {
    r->verdict_1 = 1;
    r->verdict_2 = 1;
    return;
  }
  // 7. Required ratio, reinforcement and the second limit.
  r->mu_req = (r->tau_r / base) * (r->tau_r / base);
  Required_Reinforcement(r, 1.0, material.beta_S, gamma_RC);
  r->limit_2 = std::min(1.6 * std::sqrt(mu) * material.tau_02 * (1.0 - 1.4 * lambda), 0.75 * material.tau_02);
  r->verdict_2 = r->tau_r < r->limit_2 ? 1 : 0;
  r->measure_2 = r->tau_r > 0.0 ? r->limit_2 / r->tau_r : kUnbounded;
}

Punching_Result Check_Punching_Erection(int32_t kind, const Foundation_Geometry_Part& geometry, double h_1,
                                        double h_2, const Load_Set design, double extra, double beta,
                                        const Foundation_Material_Part& material, double a_s_x, double a_s_y,
                                        double gamma_RC) {
  Punching_Result r = {};
  r.erection = 1;
  r.measure_1 = kUnbounded;
  r.measure_2 = kUnbounded;
  const double c_x = geometry.c_x, c_y = geometry.c_y, a_x = geometry.a_x, a_y = geometry.a_y;
  const double h_m = (h_1 + h_2) / 2.0;
  r.h_m = h_m;
  // 1. The critical section at h_m around the column, rounded at the corners.
  r.u_full = 2.0 * (c_x + c_y) + 2.0 * kPi * h_m;
  r.A_crit = c_x * c_y + 2.0 * h_m * (c_x + c_y) + kPi * h_m * h_m;
  // 2. Its part inside the footing and the soil force there: a cell lies inside when its centre
  //    is at most h_m from the column's rectangle.
  Sum_Footing_Cells(
      geometry, design,
      [&](double x, double y) {
        return std::hypot(std::max(0.0, std::fabs(x - a_x) - c_x / 2.0), std::max(0.0, std::fabs(y - a_y) - c_y / 2.0)) <=
               h_m;
      },
      &r.A_in, &r.Q_b);
  if (r.A_in <= 0.0 || r.A_crit <= 0.0) {
    r.state = 3;
    return r;
  }
  // 3. The reduced perimeter; a reduction below 5 % is not taken.
  r.u = r.u_full * r.A_in / r.A_crit;
  if (1.05 * r.u >= r.u_full) r.u = r.u_full;
  r.state = r.u < r.u_full ? 1 : 2;
  // 4. The shear force per metre of perimeter.
  r.N_d = design[kSet_N] + (kind == kFoundation_Pocket ? extra : 0.0);
  r.N_d_minus_Q_b = r.N_d - r.Q_b;
  r.v = r.N_d_minus_Q_b * beta / r.u;
  // The stresses the list shows: kN/m over h_m in m gives kN/m², /1000 gives MN/m².
  r.tau_r = r.v / (h_m * 1000.0);
  if (r.v <= 0.0) return r;
  // 5. Thickness factor and the bottom reinforcement's ratio, at most 1.5 %.
  r.k = std::max(1.6 - h_m, 1.0);
  const double rho_x = a_s_x / (h_1 * 100.0) / 100.0, rho_y = a_s_y / (h_2 * 100.0) / 100.0;
  const double rho_l_found = std::sqrt(std::max(0.0, rho_x * rho_y));
  constexpr double kRho_Max = 0.015;
  const double rho_l = std::min(rho_l_found, kRho_Max);
  r.mu_g = rho_l_found * 100.0;
  r.mu_max = kRho_Max * 100.0;
  // 6. The limit without shear reinforcement.
  const double base = material.tau_Rd * r.k * h_m * 1000.0;
  r.v_1 = base * (1.2 + 40.0 * rho_l);
  r.limit_1 = r.v_1 / (h_m * 1000.0);
  r.measure_1 = r.v_1 / r.v;
  r.limit_2 = 1.6 * r.limit_1;
  r.measure_2 = r.limit_2 / r.tau_r;
  // 7. Nothing required.
  if (r.v_1 > r.v) {
    r.verdict_1 = 1;
    r.verdict_2 = 1;
    return r;
  }
  // 8. The ratio that would carry v, the additional longitudinal reinforcement, and the shear
  //    reinforcement as links and as bent-up bars, never below the minimum.
  const double rho_req = base > 0.0 ? (r.v / base - 1.2) / 40.0 : kUnbounded;
  r.mu_req = base > 0.0 ? rho_req * 100.0 : kUnbounded;
  if (rho_req < kRho_Max) r.A_s_extra = (rho_req - rho_l) * h_m * 10000.0 * 0.5;
  if (1.6 * r.v_1 > r.v) {
    r.verdict_2 = 1;
    const double links = (r.v - r.v_1) / 1000.0 * r.u * 10000.0 / (0.5 * material.beta_S / gamma_RC);
    const double minimum = 0.6 * material.steel_value_4 * (r.A_in - c_x * c_y);
    r.A_s_r = std::max(links, minimum);
    r.A_s_r_60 = std::max(links / 0.866, minimum / 0.866);
    r.A_s_r_45 = std::max(links / 0.7071, minimum / 0.7071);
  }
  return r;
}
