// Lateral-torsional buckling with biaxial bending: the design check after DIN 18800-2 El. 322
// (flexural buckling with the plastic capacity of the section) and El. 323 (lateral-torsional
// buckling).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/buckling.h"
#include "typcheck/stability/ideal_buckling.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/second_order_moments.h"
#include "typcheck/stability/stability_check_texts.h"
#include "typcheck/stability/typified_sections.h"
#include "typcheck/finite_results.h"

namespace {

// mm to cm, N/mm² to kN/cm², kNm to kNcm, and back.
constexpr double kToCm = 0.1;
constexpr double kToMm = 10.0;
constexpr double kToNmm2 = 10.0;
constexpr double kToKNcm = 100.0;

// Thickness above which the reduced yield strength applies (DIN 18800-1 Table 1), cm.
constexpr double kThickPlateCm = 4.0;
// Width-to-thickness limits start here and are lowered by the check.
constexpr double kNoLimit = 999.0;
// Limit of the plastic shape factors α_pl (DIN 18800-1 El. 755).
constexpr double kAlphaPlMax = 1.25;
// Moments below this are no bending (kNcm).
constexpr double kNoMoment = 0.01;

constexpr char kTension[] = "Zugkraefte nicht erlaubt !";
constexpr char kNoLoad[] = "Belastung = 0";
constexpr char kNoLength[] = "Laenge L = 0";
constexpr char kBucklingExceeded[] = "Nd/(kap*Npld) > 1 !";
constexpr char kOver322[] = "Biegeknicken >1";
constexpr char kNoIdealMoment[] =
    "Ideales Biegedrillknickmoment Mki <= 0;\n Momentenverlauf und Lastangriffspunkt zp prüfen!";
constexpr char kChannelNote[] =
    " Dieser Fall entspricht nicht DIN 18800, da beim liegenden U-Profil\n"
    " als Hauptbeanspruchung Biegung um die y-Achse vorliegen muss !!!\n\n";

float F(double v) { return static_cast<float>(v); }

// The moments of one axis in kNcm: start, middle, end.
struct Moments {
  double M_1, M_Q, M_2;
  double Largest() const { return std::max({std::fabs(M_1), std::fabs(M_Q), std::fabs(M_2)}); }
};

// What the lateral-torsional-buckling half takes from the first half.
struct Member_State {
  double L, E, G, gamma_M, N_II;
  double lambda_a, N_pl_d, M_pl_y_d, M_pl0_z_d, alpha_pl_z_free;
  double i_z2, i_p2, i_M2, c2;
  double eta, k_n, M_z_max;
  int curve_z;
  Moments y_II, z;
  const BDK_Section_Values* block;
};

// Method of the ideal moment for the moment shape "allgemein", from the second-order y moments.
constexpr int kMethodLinear = 0;        // the ends alone: ζ = 1.77 - 0.77 ψ of the routine
constexpr int kMethodTabulated = 1;     // end moments with a transverse load: the ζ tables
constexpr int kMethodInterpolated = 2;  // ζ_L between the transverse load's and the ends' ζ

int Ideal_Moment_Method(const Moments& m) {
  int method = kMethodTabulated;
  const bool negative = m.M_1 <= 0.0 && m.M_Q < 0.0 && m.M_2 <= 0.0;
  const bool positive = m.M_1 >= 0.0 && m.M_Q > 0.0 && m.M_2 >= 0.0;
  if (negative || positive) {
    // one sign: the middle moment near the mean of the ends is a linear diagram
    const double d = std::fabs((m.M_1 + m.M_2) / 2.0 - m.M_Q) / std::fabs(m.M_Q);
    method = d < 0.05 ? kMethodLinear : kMethodInterpolated;
  } else if (m.M_1 * m.M_2 < 0.0) {
    method = kMethodInterpolated;
  }
  return method;
}

// ζ_L of a diagram of end moments and a transverse load (after Lohse).
double Interpolated_Zeta(const Moments& m) { return Calc_Zeta_Lohse(m.M_1, m.M_Q, m.M_2); }

// The second half of the check: lateral-torsional buckling after El. 323 of an open section.
// Returns the status to return (status of the first half, or 1 when it had to stop).
int Check_Lateral_Torsional_323(Nachweis_Record_9* record, const Member_State& s, int status,
                                FILE* error_file) {
  const Geometry_Part_9& g = record->geometry;
  const Loads_Part_9& l = record->loads;
  const BDK_Section_Values& b = *s.block;
  Results_Part_9& out = record->results;
  // a stop here leaves no verdict to read
  const auto stop = [&](const char* reason) {
    out.max_utilisation = 0.0f;
    return Write_ERR_Line(error_file, 1, reason);
  };
  const int shape_y = std::clamp(+l.moment_shape_y, kMomentConstant, kMomentGeneral);

  // 1. field length about z
  const double s_F = Member_Buckling_Length(s.L, g.beta_z, g.n_z);
  const double lambda_z_field = s_F / std::sqrt(s.i_z2);

  // 2. flexural-torsional slenderness of the field and of the whole member
  const double beta_0_L = g.beta_0 * s.L;
  double lambda_Vi = 0.0;
  if (Calc_Lambda_Vi(s_F, beta_0_L, s.c2, s.i_M2, s.i_p2, s.i_z2, 0.0, b.r_y, b.z_M, &lambda_Vi) != 0) {
    return stop(kTextNoLambdaVi);
  }
  double lambda_Vi_0 = lambda_Vi;
  if (g.n_z >= 1 && Calc_Lambda_Vi(g.beta_z * s.L, beta_0_L, s.c2, s.i_M2, s.i_p2, s.i_z2, 0.0,
                                   b.r_y, b.z_M, &lambda_Vi_0) != 0) {
    return stop(kTextNoLambdaVi);
  }
  lambda_Vi = std::max(lambda_Vi, lambda_z_field);

  // 3. method of the ideal moment (shape "allgemein")
  const Moments& m = s.y_II;
  const int method = Ideal_Moment_Method(m);

  // 4. ideal values and the ideal moment by shape and method
  int kind = shape_y;
  if (shape_y == kMomentGeneral) kind = method == kMethodLinear ? kMomentLinear : kMomentConstant;
  double N_Ki_y = 0.0, N_Ki_z = 0.0, M_Ki = 0.0, M_min = 0.0, M_max = 0.0, N_Ki_theta = 0.0;
  double N_Ki_Vi = 0.0, N_Ki = 0.0, N_Ki_z0 = 0.0;
  int flag = 0;
  const double z_p = kToCm * l.z_p;
  Calc_BDK_Ideal_Values(g.n_y, g.n_z, kind, kToNmm2 * s.E, b.I_y, b.I_z, s.L, g.beta_y, g.beta_z,
                        s.c2, z_p, b.z_M, b.r_y, m.M_1, m.M_2, &N_Ki_y, &N_Ki_z, &M_Ki, &M_min,
                        &M_max, &N_Ki_theta, b.I_T, b.I_omega, kToNmm2 * s.G, s.i_M2, b.A,
                        lambda_Vi_0, &N_Ki_Vi, &flag, &N_Ki, &N_Ki_z0);
  double zeta = 1.0;
  double zeta_0 = -1.0;
  if (shape_y < kMomentGeneral || method == kMethodLinear) {
    // the routine applied the ζ of its kind; the list shows 1.77 - 0.77 ψ for a linear shape
    double M_gov = 0.0, psi = 0.0;
    Calc_Moment_Ratio_Psi(m.M_1, m.M_2, &M_gov, &psi);
    zeta = 1.77 - 0.77 * psi;
  } else if (method == kMethodInterpolated) {
    zeta = Interpolated_Zeta(m);
    M_Ki *= zeta;
  } else {
    const double M_Ki_0 = M_Ki;
    double zeta_table = 0.0, zeta_copy = 0.0, x = 0.0, M_q = 0.0;
    int shape_class = 0;
    Calc_Zeta_Mki_Kindmann(m.M_1, m.M_2, m.M_Q, N_Ki_z0, s.c2, z_p, &M_Ki, &zeta_table, &zeta_copy,
                           &shape_class, &x, &M_q);
    zeta_0 = zeta_table;
    zeta = M_Ki / M_Ki_0;
    if (!(zeta >= 0.001)) zeta = 1.0;
  }

  // 5. a given ideal moment overrides every method
  if (l.M_Ki_k > 0.0f) M_Ki = kToKNcm * l.M_Ki_k;
  // without a positive ideal moment the slenderness λ̄_M does not exist
  if (!(M_Ki > 0.0) || !std::isfinite(M_Ki)) return stop(kNoIdealMoment);

  // 6. governing slenderness: flexural-torsional or torsional buckling
  double lambda_bar_Kz = lambda_Vi / s.lambda_a;
  N_Ki_theta = Calc_Nki_Theta(kToNmm2 * s.E, kToNmm2 * s.G, b.I_T, b.I_omega, s.L, g.beta_z, s.i_M2);
  const double lambda_bar_theta = std::sqrt(s.N_pl_d * s.gamma_M / N_Ki_theta);
  Torsional_Buckling_Governs = 0;
  if (lambda_bar_theta > lambda_bar_Kz) {
    lambda_bar_Kz = lambda_bar_theta;
    Torsional_Buckling_Governs = 1;
  }

  // 7. κ_z of that slenderness (the flexural κ_z stays in the results)
  double kappa_z = 0.0;
  Calc_Kappa(s.curve_z, lambda_bar_Kz, 0.0, &kappa_z);

  // 8. lateral-torsional buckling reduction with the effective member exponent
  const double lambda_bar_M = std::sqrt(s.gamma_M * s.M_pl_y_d / M_Ki);
  double kappa_M = 0.0;
  Calc_Kappa_M(g.n * s.k_n, lambda_bar_M, 0.0, 0.0, &kappa_M);

  // 9. moment coefficients β_M; the parabolic and triangular shapes have their own
  double beta_m = 0.0, beta_M_y = 0.0, beta_M_z = 0.0;
  Calc_Beta_M(m.M_1, m.M_Q, m.M_2, s.eta, l.moment_shape_y, &beta_m, &beta_M_y);
  Calc_Beta_M(s.z.M_1, s.z.M_Q, s.z.M_2, s.eta, l.moment_shape_z, &beta_m, &beta_M_z);
  const auto shape_beta = [](int shape, double beta) {
    if (shape == kMomentParabolic) return 1.3;
    if (shape == kMomentTriangular) return 1.4;
    return beta;
  };
  beta_M_y = shape_beta(l.moment_shape_y, beta_M_y);
  beta_M_z = shape_beta(l.moment_shape_z, beta_M_z);

  // 10.-11. interaction coefficients
  const double a_y = std::min(0.15 * lambda_bar_Kz * beta_M_y - 0.15, 0.9);
  const double a_z = std::min(lambda_bar_Kz * (2.0 * beta_M_z - 4.0) + (s.alpha_pl_z_free - 1.0), 0.8);
  const double n_Kz = s.N_II / (kappa_z * s.N_pl_d);
  const double k_y = std::min(std::fabs(1.0 - n_Kz * a_y), 1.0);
  const double k_z = std::min(std::fabs(1.0 - n_Kz * a_z), 1.5);

  // 12.-13. utilisation: the interaction, or the bending terms alone when they are larger
  const double u_y = m.Largest() / (kappa_M * s.M_pl_y_d);
  const double u_z = s.M_z_max / s.M_pl0_z_d;
  const double u_A = n_Kz + k_y * u_y + k_z * u_z;
  const double u_B = u_y + u_z;
  const int solution = u_A >= u_B ? 1 : 2;
  const double u_323 = solution == 1 ? u_A : u_B;

  // 14. results
  out.lambda_z_field = F(lambda_z_field);
  out.lambda_bar_Kz = F(lambda_bar_Kz);
  out.lambda_bar_M = F(lambda_bar_M);
  out.M_Ki = F(M_Ki);
  out.a_y = F(a_y);
  out.a_z = F(a_z);
  out.beta_M_y = F(beta_M_y);
  out.beta_M_z = F(beta_M_z);
  out.k_y_323 = F(k_y);
  out.k_z_323 = F(k_z);
  out.kappa_M = F(kappa_M);
  out.u_323 = F(u_323);
  out.n_Kz_II = F(n_Kz);
  out.term_y_323 = F(solution == 1 ? k_y * u_y : u_y);
  out.term_z_323 = F(solution == 1 ? k_z * u_z : u_z);
  out.lambda_Vi = F(lambda_Vi);
  out.zeta = F(zeta);
  out.zeta_0 = F(zeta_0);
  out.N_Ki_theta = F(N_Ki_theta);
  out.N_Ki = F(N_Ki);
  out.N_Ki_y = F(N_Ki_y);
  out.N_Ki_z = F(N_Ki_z);
  out.N_Ki_Vi = F(N_Ki_Vi);
  out.flexural_torsional_flag = flag;
  out.solution = solution;
  float max_utilisation = out.max_utilisation;  // the packed record's field is not aligned
  Update_Maximum(u_323, &max_utilisation);
  out.max_utilisation = max_utilisation;

  // 15. a utilisation above 1 is a note, not a failure
  if (u_323 > 1.0) Write_ERR_Line(error_file, 0, kTextOverLateralTorsional);
  return status;
}

}  // namespace

static int Run_Checks_9(Nachweis_Record_9* record, FILE* error_file, FILE* trace_file) {
  // 1. start
  g_frame.trace = 0;
  Results_Part_9& out = record->results;
  out.max_utilisation = 0.0f;
  out.zeta = 1.0f;
  out.zeta_0 = -1.0f;
  int status = 0;
  const Geometry_Part_9& g = record->geometry;
  const Loads_Part_9& l = record->loads;
  const Material_Entry& steel = record->material.entry1;

  // 2. conversions to cm, kN, kNcm, kN/cm²
  const int type = g.Section_Type;
  const double L = kToCm * g.L;
  const double b1 = kToCm * g.b1, t1 = kToCm * g.t1, b2 = kToCm * g.b2, t2 = kToCm * g.t2;
  const double b3 = kToCm * g.b3, t3 = kToCm * g.t3;
  const double E = kToCm * steel.E, G = kToCm * steel.G;
  const double N = l.N_d, N_II = l.N_d_II;
  const double gamma_M = l.gamma_M;
  const Moments y = {kToKNcm * l.M_y1_d, kToKNcm * l.M_yQ_d, kToKNcm * l.M_y2_d};
  const Moments z = {kToKNcm * l.M_z1_d, kToKNcm * l.M_zQ_d, kToKNcm * l.M_z2_d};
  const Moments y_II = {kToKNcm * l.M_y1_d_II, kToKNcm * l.M_yQ_d_II, kToKNcm * l.M_y2_d_II};

  // 3. plates of a typified section
  if (type != kSectionRolled) status = Check_Welded_Section_Plates(error_file, type, b1, b2, b3, t1, t2, t3);

  // 4. a transverse load: the middle moment of second order off the mean of the ends
  out.transverse_load = std::fabs((y_II.M_1 + y_II.M_2) / 2.0 - y_II.M_Q) >= kNoMoment ? 1 : 0;

  // 5. factor of the member exponent from the second-order moment diagram
  const double k_n = Calc_Member_Exponent_Factor(y_II.M_1, y_II.M_Q, y_II.M_2);

  // 6. input (every line written)
  if (Check_Member_Steel(error_file, &steel) != 0) status = 1;
  if (N < 0.0) status = Write_ERR_Line(error_file, 1, kTension);
  if (N == 0.0 && y.M_1 == 0.0 && y.M_2 == 0.0 && y.M_Q == 0.0 && z.M_1 == 0.0 && z.M_2 == 0.0 &&
      z.M_Q == 0.0) {
    status = Write_ERR_Line(error_file, 1, kNoLoad);
  }
  if (!(gamma_M > 0.0)) status = Write_ERR_Line(error_file, 1, kTextNoGamma);
  if (!(L > 0.0)) status = Write_ERR_Line(error_file, 1, kNoLength);
  if (status != 0) return 1;

  // 7.-8. shape and section values; rolled T sections and angles are not bent biaxially here
  BDK_Section_Values block;
  int shape = 0;
  double r = 0.0;
  if (Form_Member_Section_Reported(error_file, type, g.Profile_Name, b1, t1, b2, t2, b3, t3, &block,
                                   &shape, &r) != 0) {
    return 1;
  }
  if (type == kSectionRolled && (shape == kShapeT || shape == kShapeAngle)) {
    return Write_ERR_Line(error_file, 1, kTextProfileRefused);
  }
  block.W_pl_z = std::max(block.W_pl_z, block.W_z);
  // Every resistance divides by a modulus: a section without one about either axis (a welded
  // T or angle has none about z) cannot be checked for biaxial bending.
  if (!(block.A > 0.0) || !(block.W_y > 0.0) || !(block.W_z > 0.0) || !(block.I_y > 0.0) ||
      !(block.I_z > 0.0)) {
    return Write_ERR_Line(error_file, 1, kTextNoSectionValues);
  }
  const double W_y_o = shape > kShapeChannel ? block.W_y : block.W_y_o;
  const double W_y_u = shape > kShapeChannel ? block.W_y : block.W_y_u;

  // 9. yield strength by the thickest plate
  out.shape = shape;
  const double t_max = std::max({block.t1, block.t2, block.t3});
  const double f_y = kToCm * (t_max > kThickPlateCm ? steel.fy_thick : steel.fy);

  // 10. member characteristic
  const double epsilon = g.beta_z * L * std::sqrt(N / (E * block.I_z));
  out.epsilon = F(epsilon);

  // 11. width-to-thickness ratios at the start, the end and the middle; a slender member
  //     (ε > 1) with the forces of second order about y
  double bt_flange = 0.0, bt_web = 0.0, bt_lower = 0.0;
  double lim_flange = kNoLimit, lim_web = kNoLimit, lim_lower = kNoLimit;
  const bool second = epsilon > 1.0;
  const double N_bt = second ? N_II : N;
  const Moments& y_bt = second ? y_II : y;
  const double points[3][2] = {{y_bt.M_1, z.M_1}, {y_bt.M_2, z.M_2}, {y_bt.M_Q, z.M_Q}};
  for (const auto& point : points) {
    Check_Section_Width_Thickness(shape, kToNmm2 * f_y, gamma_M, r, block.b1, block.t1, block.b2,
                                  block.t2, block.b3, block.t3, N_bt, point[0], point[1], block.A,
                                  W_y_o, block.W_z, W_y_u, block.W_z, &bt_flange, &bt_web,
                                  &bt_lower, &lim_flange, &lim_web, &lim_lower, 0);
  }
  out.bt_web = F(bt_web);
  out.bt_web_limit = F(lim_web);
  out.bt_flange = F(bt_flange);
  out.bt_flange_limit = F(lim_flange);
  out.bt_lower = F(bt_lower);
  out.bt_lower_limit = F(lim_lower);

  // 12. largest first-order moments
  const double M_y_max = y.Largest();
  const double M_z_max = z.Largest();

  // 13. a lying channel is meant to be bent mainly about y
  if (trace_file != nullptr && shape == kShapeChannel && M_y_max < M_z_max) fputs(kChannelNote, trace_file);

  // 14. capacities
  const double alpha_pl_y = std::min(block.W_pl_y / block.W_y, kAlphaPlMax);
  const double alpha_pl_z_free = block.W_pl_z / block.W_z;
  const double alpha_pl_z = std::min(alpha_pl_z_free, kAlphaPlMax);
  const double lambda_a = M_PI * std::sqrt(E / f_y);
  const double N_pl_d = block.A * f_y / gamma_M;
  const double M_pl_y_d = alpha_pl_y * block.W_y * f_y / gamma_M;
  const double M_pl_z_d = alpha_pl_z * block.W_z * f_y / gamma_M;
  const double M_pl0_z_d = block.W_pl_z * f_y / gamma_M;
  const double M_pl0_y_d = block.W_pl_y * f_y / gamma_M;

  // 15. plastic capacity of the section; a force at or beyond N_pl,d leaves no capacity (the
  //     interaction would raise negative numbers to fractional powers)
  const double n = N / N_pl_d;
  if (n >= 1.0) {
    status = Write_ERR_Line(error_file, 1, kTextPlasticExceeded);
  } else {
    const double n26 = std::pow(n, 2.6), n12 = std::pow(n, 1.2);
    const double c = N > 0.001 ? std::pow(1.0 - n26, -N_pl_d / N) : 1.0 - n26;
    const double u_pl = M_y_max / M_pl_y_d + n12 +
                        0.025 * (M_z_max / M_pl_z_d - (1.0 - n26) + std::pow(1.0 - n12, 2.3) * c);
    if (u_pl > 1.0) status = Write_ERR_Line(error_file, 1, kTextPlasticExceeded);
  }

  // 16. buckling curves: of the section (Table 5) or the user's
  int curve_y = record->material.curve_y;
  int curve_z = record->material.curve_z;
  int curve_3 = record->material.curve_z;
  if (record->material.curve_mode == 1) {
    Get_Section_Buckling_Curves(type, shape, &block, &curve_y, &curve_z, &curve_3);
  }

  // 17. member values and flexural buckling about both axes
  double i_y2 = 0.0, i_z2 = 0.0, i_p2 = 0.0, i_M2 = 0.0, c2 = 0.0;
  if (Calc_BDK_Radii(&block, L, g.beta_0, g.beta_z, &i_y2, &i_z2, &i_p2, &i_M2, &c2) != 0) {
    return Write_ERR_Line(error_file, 1, kTextNoBucklingLength);  // maximum still 0
  }
  const double s_Ky = Member_Buckling_Length(L, g.beta_y, g.n_y);
  const double s_Kz = Member_Buckling_Length(L, g.beta_z, g.n_z);
  const double lambda_Ky = s_Ky / std::sqrt(i_y2), lambda_Kz = s_Kz / std::sqrt(i_z2);
  const double lambda_bar_y = lambda_Ky / lambda_a, lambda_bar_z = lambda_Kz / lambda_a;
  double kappa_y = 0.0, kappa_z = 0.0;
  Calc_Kappa(curve_y, lambda_bar_y, 0.0, &kappa_y);
  Calc_Kappa(curve_z, lambda_bar_z, 0.0, &kappa_z);

  // 18. results of the section and the member
  out.A = F(block.A);
  out.W_el_y = F(block.W_y);
  out.W_pl_y = F(block.W_pl_y);
  out.alpha_pl_y = F(alpha_pl_y);
  out.W_el_z = F(block.W_z);
  out.W_pl_z = F(block.W_pl_z);
  out.alpha_pl_z = F(alpha_pl_z);
  out.I_y = F(block.I_y);
  out.I_z = F(block.I_z);
  out.I_T = F(block.I_T);
  out.I_omega = F(block.I_omega);
  out.h_F = F(kToMm * block.h_F);
  out.e = F(kToMm * block.e_S);
  out.z_M = F(kToMm * block.z_M);
  out.c = F(kToMm * std::sqrt(c2));
  out.i_y = F(kToMm * std::sqrt(i_y2));
  out.i_z = F(kToMm * std::sqrt(i_z2));
  out.i_p = F(kToMm * std::sqrt(i_p2));
  out.i_M = F(kToMm * std::sqrt(i_M2));
  out.N_pl_d = F(N_pl_d);
  out.M_pl_y_d = F(M_pl_y_d);
  out.M_pl_z_d = F(M_pl_z_d);
  out.lambda_a = F(lambda_a);
  out.M_pl0_z_d = F(M_pl0_z_d);
  out.M_pl0_y_d = F(M_pl0_y_d);
  out.curve_y = Buckling_Curve_Letter(curve_y);
  out.curve_z = Buckling_Curve_Letter(curve_z);
  out.curve_3 = Buckling_Curve_Letter(curve_3);
  out.s_Ky = F(kToMm * s_Ky);
  out.s_Kz = F(kToMm * s_Kz);
  out.lambda_Ky = F(lambda_Ky);
  out.lambda_bar_y = F(lambda_bar_y);
  out.kappa_y = F(kappa_y);
  out.lambda_Kz = F(lambda_Kz);
  out.lambda_bar_z = F(lambda_bar_z);
  out.kappa_z = F(kappa_z);

  // 19. moment coefficients β_m; a sway member (β > 1) keeps at least 1
  const double eta = N > 0.0 ? M_PI * M_PI * E * block.I_y / (s_Ky * s_Ky * N) / gamma_M : 1.0;
  double beta_m_y = 0.0, beta_m_z = 0.0, beta_M = 0.0;
  Calc_Beta_M(y.M_1, y.M_Q, y.M_2, eta, l.moment_shape_y, &beta_m_y, &beta_M);
  Calc_Beta_M(z.M_1, z.M_Q, z.M_2, eta, l.moment_shape_z, &beta_m_z, &beta_M);
  if (g.beta_y > 1.0f && beta_m_y < 1.0) beta_m_y = 1.0;
  if (g.beta_z > 1.0f && beta_m_z < 1.0) beta_m_z = 1.0;

  // 20. flexural buckling about the weaker axis
  const bool y_governs = kappa_y < kappa_z;
  const double kappa = y_governs ? kappa_y : kappa_z;
  const double lambda_bar = y_governs ? lambda_bar_y : lambda_bar_z;
  const double n_K = N / (kappa * N_pl_d);
  bool buckling_reported = false;
  if (n_K > 1.0) {
    status = Write_ERR_Line(error_file, 1, kBucklingExceeded);
    buckling_reported = true;
  }

  // 21. k_y and k_z; a denominator of zero or less means N_d reached the ideal load of that
  //     axis: its k stays 1 and the member is reported as buckling
  double k_y = 1.0, k_z = 1.0;
  if (std::fabs(kappa_y - kappa_z) >= 0.001) {
    const double ratio_y = 1.0 - N * lambda_bar_y * lambda_bar_y / N_pl_d;
    const double ratio_z = 1.0 - N * lambda_bar_z * lambda_bar_z / N_pl_d;
    const double denominator = y_governs ? ratio_z : ratio_y;
    if (denominator > 0.0) {
      if (y_governs) {
        k_z = ratio_y / ratio_z;
      } else {
        k_y = ratio_z / ratio_y;
        if (k_y < 0.0) k_y = 1.0;
      }
    } else if (!buckling_reported) {
      status = Write_ERR_Line(error_file, 1, kBucklingExceeded);
    }
  }

  // 22. Δn
  double delta_n = n_K * (1.0 - n_K) * kappa * kappa * lambda_bar * lambda_bar;
  delta_n = std::clamp(delta_n, 0.0, 0.1);
  if (M_y_max < kNoMoment && M_z_max < kNoMoment) delta_n = 0.0;

  // 23. El. 322
  const double term_y = beta_m_y * k_y * M_y_max / M_pl_y_d;
  const double term_z = beta_m_z * k_z * M_z_max / M_pl_z_d;
  const double u_322 = n_K + term_y + term_z + delta_n;
  out.beta_m_y = F(beta_m_y);
  out.beta_m_z = F(beta_m_z);
  out.N_ratio = F(n);
  out.M_y_ratio = F(M_y_max / M_pl_y_d);
  out.M_z_ratio = F(M_z_max / M_pl_z_d);
  out.k_y_322 = F(k_y);
  out.k_z_322 = F(k_z);
  out.delta_n = F(delta_n);
  out.u_322 = F(u_322);
  out.n_K = F(n_K);
  out.term_y_322 = F(term_y);
  out.term_z_322 = F(term_z);
  out.kn_n = F(k_n * g.n);
  out.k_n = F(k_n);
  out.max_utilisation = F(u_322);
  if (u_322 > 1.0) Write_ERR_Line(error_file, 0, kOver322);

  // 24. hollow sections do not buckle laterally
  if (shape >= kShapeCircularHollow) return status;
  const Member_State state = {.L = L, .E = E, .G = G, .gamma_M = gamma_M, .N_II = N_II,
                              .lambda_a = lambda_a, .N_pl_d = N_pl_d, .M_pl_y_d = M_pl_y_d,
                              .M_pl0_z_d = M_pl0_z_d, .alpha_pl_z_free = alpha_pl_z_free,
                              .i_z2 = i_z2, .i_p2 = i_p2, .i_M2 = i_M2, .c2 = c2, .eta = eta,
                              .k_n = k_n, .M_z_max = M_z_max, .curve_z = curve_z, .y_II = y_II,
                              .z = z, .block = &block};
  return Check_Lateral_Torsional_323(record, state, status, error_file);
}

namespace {

// True when every number of the record (geometry, loads and results) is finite and not larger
// than `largest`.
bool Record_Within_9(const Nachweis_Record_9& r, double largest) {
  const Loads_Part_9& l = r.loads;
  const Results_Part_9& s = r.results;
  return Beam_Column_Record_Within(r, largest) &&
         Results_Within({l.M_y1_d, l.M_z1_d, l.M_y1_d_II, l.M_yQ_d, l.M_zQ_d, l.M_yQ_d_II, l.M_y2_d, l.M_z2_d,
                         l.M_y2_d_II, s.W_el_y, s.alpha_pl_y, s.W_el_z, s.W_pl_z, s.alpha_pl_z, s.e, s.M_pl_y_d,
                         s.M_pl_z_d, s.M_pl0_z_d, s.s_Ky, s.s_Kz, s.beta_m_y, s.beta_m_z, s.N_ratio, s.M_y_ratio,
                         s.M_z_ratio, s.k_y_322, s.k_z_322, s.u_322, s.lambda_z_field, s.lambda_bar_Kz, s.a_z,
                         s.beta_M_y, s.beta_M_z, s.k_y_323, s.k_z_323, s.u_323, s.n_K, s.term_y_322, s.term_z_322,
                         s.term_y_323, s.term_z_323, s.kn_n, s.M_pl0_y_d}, largest);
}

}  // namespace

// The design check; a result that came out infinite or not a number (a partial factor of 1e-45,
// a length of 3.4e38) stops it with an error line instead of a verdict.
int Nachweis_9(Nachweis_Record_9* record, FILE* error_file, FILE* trace_file) {
  return Check_With_Printable_Results(record, error_file, trace_file, Run_Checks_9, Record_Within_9);
}
