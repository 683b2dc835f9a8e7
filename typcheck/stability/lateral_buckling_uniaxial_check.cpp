// Lateral-torsional buckling with uniaxial bending: the design check after DIN 18800-1 Table 16
// (plastic capacity of the section) and DIN 18800-2 El. 314 (flexural buckling about y) and
// El. 320 (lateral-torsional buckling).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/buckling.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/ideal_buckling.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/second_order_moments.h"
#include "typcheck/stability/typified_sections.h"
#include "typcheck/finite_results.h"

namespace {

// mm to cm, N/mm² to kN/cm², kNm to kNcm, and back.
constexpr double kToCm = 0.1;
constexpr double kToMm = 10.0;
constexpr double kToNmm2 = 10.0;
constexpr double kToKNcm = 100.0;

// Replacement of a zero axial force or middle moment, kN or kNcm; also the smallest κ_y for Δn
// and the smallest ζ of the tabulated method.
constexpr double kTiny = 0.001;
// Thickness above which the reduced yield strength applies (DIN 18800-1 Table 1), cm.
constexpr double kThickPlateCm = 4.0;
constexpr double kAlphaPlMax = 1.25;
constexpr double kNoLimit = 999.0;
// Moment below which Δn is 0, kNcm; flange-area difference up to which the shear reduction of
// M_pl,d applies, cm².
constexpr double kNoMoment = 0.01;
constexpr double kEqualFlangesArea = 1.0;
// Relative size of the transverse-load moment that still counts as none.
constexpr double kNoTransverseLoad = 0.05;
// Flange-width ratio beyond which k_y is 1 (a section with practically one flange).
constexpr double kFlangeRatio = 5.0;

constexpr char kTension[] = "Normalkraft < 0\n Zugkraefte nicht erlaubt !";
constexpr char kNoLoad[] = "Belastung = 0";
constexpr char kNoGamma[] = "Materialsicherheitsbeiwert gaM Stahl = 0";
constexpr char kNoLength[] = "Laenge L = 0";
constexpr char kNoIdealMoment[] =
    "Ideales Biegedrillknickmoment Mki <= 0\n Schnittgrößen und Lastangriffspunkt zp prüfen!";
constexpr char kOverY[] = "Biegeknicken senkrecht zur y-Achse >1";
constexpr char kOverZ[] = "Biegeknicken senkrecht zur z-Achse >1";
constexpr char kOverLTB[] = "Biegedrillknicken >1";

// Capacity reasons of the result part.
constexpr int kReasonAxial = 1;
constexpr int kReasonMoment = 2;
constexpr int kReasonShear = 3;
constexpr int kReasonShearMoment = 4;
constexpr int kReasonAllLowShear = 5;
constexpr int kReasonAllHighShear = 6;

// The letter of a curve 0..3; any other curve is taken as curve d by the κ formula.
char Curve_Letter(int curve) { return curve >= kCurveA && curve <= kCurveC ? "abc"[curve] : 'd'; }

float F(double value) { return static_cast<float>(value); }

// A zero (either sign) replaced by the small value the check divides by.
double Not_Zero(float value) { return value == 0.0f ? kTiny : value; }

// Moment shapes of the second-order moments for choice 4.
enum Moment_Shape { kShapeA, kShapeB, kShapeC };

// Case A: the three moments of one sign (ends may be zero) without transverse load; case B:
// end moments of opposite signs, or one sign with a transverse load; case C: everything else
// (the middle moment of the other sign than the ends).
Moment_Shape Classify_Moments(double M_1, double M_Q, double M_2) {
  const bool one_sign = (M_1 >= 0.0 && M_Q > 0.0 && M_2 >= 0.0) ||
                        (M_1 <= 0.0 && M_Q < 0.0 && M_2 <= 0.0);
  if (one_sign) {
    const bool no_transverse =
        std::fabs((M_1 + M_2) / 2.0 - M_Q) < kNoTransverseLoad * std::fabs(M_Q);
    return no_transverse ? kShapeA : kShapeB;
  }
  return M_1 * M_2 < 0.0 ? kShapeB : kShapeC;
}

// 8. Capacity of the cross-section (DIN 18800-1 Table 16): the message box of the first
//    condition met and its reason code (0: none). n, v, m are N/N_pl,d, V/V_pl,d, M/M_pl,d.
int Check_Capacity(double n, double v, double m, double N, double N_pl, double V, double V_pl,
                   double M, double M_pl) {
  int reason = 0;
  char text[320];
  if (n > 1.0) {
    snprintf(text, sizeof text,
             "Achtung, Normalkraft Nd kann nicht aufgenommen werden!\n Nd/Npl,d > 1.0   Nd = %6.2f kN;  Npl,d = %6.2f kN",
             N, N_pl);
    PrintMessage_(text);
    reason = kReasonAxial;
  }
  if (m > 1.0) {
    snprintf(text, sizeof text,
             "Achtung, Biegemoment Md kann nicht aufgenommen werden!\n Md/Mpl,d > 1.0;  Md = %6.2f kNm;  Mpl,d = %6.2f kNm",
             M / kToKNcm, M_pl / kToKNcm);
    PrintMessage_(text);
    if (reason == 0) reason = kReasonMoment;
  }
  if (v > 0.9) {
    snprintf(text, sizeof text,
             "Achtung, Querkraft Vd kann nicht aufgenommen werden!\n Vd/Vpl,d > 0.9;  Vd = %6.2f kN;  Vpl,d = %6.2f kN;",
             V, V_pl);
    PrintMessage_(text);
    if (reason == 0) reason = kReasonShear;
  }
  int interaction = 0;
  if (n <= 0.1 && v <= 0.33) {
    if (m > 1.0) interaction = kReasonMoment;
  } else if (n <= 0.1) {
    if (0.88 * m + 0.37 * v > 1.0) {
      snprintf(text, sizeof text,
               "Achtung, Interaktionsbedingung Querkraft/Moment wird verletzt!\nVd = %6.2f kN;   Vpl,d = %6.2f kN;   \nMd = %6.2f kNm;   Mpl,d = %6.2f kNm;",
               V, V_pl, M / kToKNcm, M_pl / kToKNcm);
      PrintMessage_(text);
      interaction = kReasonShearMoment;
    }
  } else if (v <= 0.33 ? 0.9 * m + n > 1.0 : 0.8 * m + 0.89 * n + 0.33 * v > 1.0) {
    snprintf(text, sizeof text,
             "Achtung, Interaktionsbedingung Normalkraft/Querkraft/Moment wird verletzt!\nNd = %6.2f kN;   Npl,d = %6.2f kN;   Vd = %6.2f kN;   Vpl,d = %6.2f kN;   \nMd = %6.2f kNm;   Mpl,d = %6.2f kNm",
             N, N_pl, V, V_pl, M / kToKNcm, M_pl / kToKNcm);
    PrintMessage_(text);
    interaction = v <= 0.33 ? kReasonAllLowShear : kReasonAllHighShear;
  }
  return reason != 0 ? reason : interaction;
}

}  // namespace

static int Run_Checks_8(Nachweis_Record_8* record, FILE* error_file, FILE*) {
  // 1. start: no trace lines, no utilisation yet
  g_frame.trace = 0;
  Results_Part_8& out = record->results;
  out.max_utilisation = 0.0f;
  const Geometry_Part_8& g = record->geometry;
  const Material_Entry& steel = record->material.entry1;
  const Loads_Part_8& l = record->loads;
  auto stop = [&out](int status) {
    out.run_flag = 1;
    return status;
  };

  // 0. material: the default record has none, and every value divides by it
  if (Check_Member_Steel(error_file, &steel) != 0) return stop(1);

  // conversions to cm, kN, kNcm, kN/cm²; a zero axial force and middle moment of second order
  // become small values the check can divide by
  const int type = g.Section_Type;
  const double L = kToCm * g.L;
  const double b1 = kToCm * g.b1, t1 = kToCm * g.t1, b2 = kToCm * g.b2, t2 = kToCm * g.t2;
  const double b3 = kToCm * g.b3, t3 = kToCm * g.t3;
  const double E = kToCm * steel.E, G = kToCm * steel.G;
  const double gamma_M = l.gamma_M;
  const double N = Not_Zero(l.N_d), N_II = Not_Zero(l.N_d_II);
  const double M_1 = kToKNcm * l.M_1_d, M_Q = kToKNcm * l.M_Q_d, M_2 = kToKNcm * l.M_2_d;
  const double M_1_II = kToKNcm * l.M_1_d_II, M_2_II = kToKNcm * l.M_2_d_II;
  const double M_Q_II = kToKNcm * Not_Zero(l.M_Q_d_II);
  const double z_p = kToCm * l.z_p;
  const int choice = l.choice;

  // 2. plates of a typified section
  int status = 0;
  if (type != kSectionRolled) status = Check_Welded_Section_Plates(error_file, type, b1, b2, b3, t1, t2, t3);

  // 3. factor k_n of the member exponent from the second-order moments
  const double k_n = Calc_Member_Exponent_Factor(M_1_II, M_Q_II, M_2_II);

  // 4. input (every line written); γ_M below zero would give negative resistances
  if (l.N_d < 0.0f) status = Write_ERR_Line(error_file, 1, kTension);
  if (l.N_d == 0.0f && l.M_1_d == 0.0f && l.M_2_d == 0.0f && l.M_Q_d == 0.0f && l.V_1_d == 0.0f &&
      l.V_2_d == 0.0f && l.V_Q_d == 0.0f) {
    status = Write_ERR_Line(error_file, 1, kNoLoad);
  }
  if (!(gamma_M > 0.0)) status = Write_ERR_Line(error_file, 1, kNoGamma);
  if (!(L > 0.0)) status = Write_ERR_Line(error_file, 1, kNoLength);
  if (status != 0) return stop(status);

  // 5.-6. shape and section values
  BDK_Section_Values block;
  int shape = 0;
  double r = 0.0;
  const int formed = Form_Member_Section(type, g.Profile_Name, b1, t1, b2, t2, b3, t3, &block, &shape, &r);
  if (formed != 0) return stop(Write_Member_Section_Error(error_file, formed));
  out.shape = shape;
  const bool hollow = shape == kShapeCircularHollow || shape == kShapeRectangularHollow;

  // the radii of gyration and c²; a buckling length of zero would divide by zero
  double i_y2 = 0.0, i_z2 = 0.0, i_p2 = 0.0, i_M2 = 0.0, c2 = 0.0;
  if (!(g.beta_y > 0.0f) ||
      Calc_BDK_Radii(&block, L, g.beta_0, g.beta_z, &i_y2, &i_z2, &i_p2, &i_M2, &c2) != 0) {
    return stop(Write_ERR_Line(error_file, 1, kMemberNoBucklingLength));
  }

  // 7. design values
  const double t_max = std::max({block.t1, block.t2, block.t3});
  const double f_y_k = kToCm * (t_max > kThickPlateCm ? steel.fy_thick : steel.fy);
  const double f_y_d = f_y_k / gamma_M;
  const double tau_R_d = f_y_d / std::sqrt(3.0);
  const double M_max = std::max({std::fabs(M_1), std::fabs(M_2), std::fabs(M_Q)});
  const double V_max = std::max({std::fabs(l.V_1_d), std::fabs(l.V_2_d), std::fabs(l.V_Q_d)});
  const double alpha_pl0 = block.W_pl_y / block.W_y;
  const double alpha_pl = std::min(alpha_pl0, kAlphaPlMax);
  const double N_pl_d = block.A * f_y_d;
  const double M_pl_d = alpha_pl * block.W_y * f_y_d;
  // a rolled rectangular tube carries both walls in t_w already
  const double V_pl_d = tau_R_d * block.h_F * block.t_w * (type == kSectionRectangularTube ? 2.0 : 1.0);
  const double lambda_a = M_PI * std::sqrt(E / f_y_k);
  out.N_pl_d = F(N_pl_d);
  out.V_pl_d = F(V_pl_d);
  out.M_pl_d = F(M_pl_d);
  out.lambda_a = F(lambda_a);
  out.alpha_pl0 = F(alpha_pl0);
  out.alpha_pl = F(alpha_pl);
  out.M_pl0_d = F(block.W_pl_y * f_y_d);

  // 8. capacity of the cross-section; it does not stop the check
  const double n = N / N_pl_d, v = V_max / V_pl_d, m = M_max / M_pl_d;
  out.capacity_reason = Check_Capacity(n, v, m, N, N_pl_d, V_max, V_pl_d, M_max, M_pl_d);

  // 9. member characteristic
  const double epsilon = L * g.beta_z * std::sqrt(N / (E * block.I_z));
  out.epsilon = F(epsilon);

  // 10. width-to-thickness ratios under the three moments (second order for a slender member);
  //     the limits are the smallest of the three
  double bt_flange = 0.0, bt_web = 0.0, bt_lower = 0.0;
  double lim_flange = kNoLimit, lim_web = kNoLimit, lim_lower = kNoLimit;
  const bool second_order = epsilon > 1.0;
  const double N_bt = second_order ? N_II : N;
  const double moments[3] = {second_order ? M_1_II : M_1, second_order ? M_2_II : M_2,
                             second_order ? M_Q_II : M_Q};
  const double W_upper = shape > kShapeChannel ? block.W_y : block.W_y_o;
  const double W_lower = shape > kShapeChannel ? block.W_y : block.W_y_u;
  for (double M_bt : moments) {
    Check_Section_Width_Thickness(shape, kToNmm2 * f_y_k, gamma_M, r, block.b1, block.t1,
                                  block.b2, block.t2, block.b3, block.t3, N_bt, M_bt, 0.0,
                                  block.A, W_upper, 0.0, W_lower, 0.0, &bt_flange, &bt_web,
                                  &bt_lower, &lim_flange, &lim_web, &lim_lower, 0);
  }
  out.bt_web = F(bt_web);
  out.bt_web_limit = F(lim_web);
  out.bt_flange = F(bt_flange);
  out.bt_flange_limit = F(lim_flange);
  out.bt_lower = F(bt_lower);
  out.bt_lower_limit = F(lim_lower);

  // 11. buckling curves: of the section (Table 5) or the user's
  int curve_y = record->material.curve_y;
  int curve_z = record->material.curve_z;
  int curve_T = record->material.curve_z;
  if (record->material.curve_mode == 1) {
    Get_Section_Buckling_Curves(type, shape, &block, &curve_y, &curve_z, &curve_T);
  }
  out.curve_y = Curve_Letter(curve_y);
  out.curve_z = Curve_Letter(curve_z);
  out.curve_T = Curve_Letter(curve_T);

  // section values to the results
  out.A = F(block.A);
  out.W_y = F(block.W_y);
  out.W_pl_y = F(block.W_pl_y);
  out.I_y = F(block.I_y);
  out.I_z = F(block.I_z);
  out.I_T = F(block.I_T);
  out.I_omega = F(block.I_omega);
  out.h_F = F(kToMm * block.h_F);
  out.e_S = F(kToMm * block.e_S);
  out.z_M = F(kToMm * block.z_M);
  out.c = F(kToMm * std::sqrt(c2));
  out.i_y = F(kToMm * std::sqrt(i_y2));
  out.i_z = F(kToMm * std::sqrt(i_z2));
  out.r_y = F(kToMm * block.r_y);
  out.i_p = F(kToMm * std::sqrt(i_p2));
  out.i_M = F(kToMm * std::sqrt(i_M2));

  // 12. flexural buckling about y, El. 314
  const double s_ky = g.beta_y * L / (g.n_y + 1);
  const double lambda_Ky = s_ky / std::sqrt(i_y2);
  const double lambda_bar_y = lambda_Ky / lambda_a;
  double kappa_y = 0.0;
  Calc_Kappa(curve_y, lambda_bar_y, 0.0, &kappa_y);
  const double n_Ky = N / (kappa_y * N_pl_d);
  float max_utilisation = F(n_Ky);  // the packed record's field is not aligned
  const double eta_Ki_y = M_PI * M_PI * E * block.I_y / (s_ky * s_ky * N) / gamma_M;
  double beta_m = 0.0, beta_M_first = 0.0;
  Calc_Beta_M(M_1, M_Q, M_2, eta_Ki_y, choice, &beta_m, &beta_M_first);
  out.sway_flag = 0;
  if (s_ky > L && beta_m < 1.0) {  // sway member ends
    beta_m = 1.0;
    out.sway_flag = 1;
  }
  const double n_K = kappa_y < kTiny ? 0.0 : N / (kappa_y * N_pl_d);
  double delta_n = n_K * (1.0 - n_K) * kappa_y * kappa_y * lambda_bar_y * lambda_bar_y;
  delta_n = std::clamp(delta_n, 0.0, 0.1);
  if (M_max < kNoMoment) delta_n = 0.0;
  double shear_reduction = 1.0;
  if (shape == kShapeI && block.A2 - block.A1 < kEqualFlangesArea && v >= 0.33) {
    shear_reduction = (1.0 - 0.37 * v) / 0.88;
  }
  const double M_pl_star = shear_reduction * M_pl_d;
  const double bending_314 = beta_m * M_max / M_pl_star;
  const double u_314 = n_Ky + bending_314 + delta_n;
  Update_Maximum(u_314, &max_utilisation);
  out.s_ky = F(kToMm * s_ky);
  out.lambda_Ky = F(lambda_Ky);
  out.lambda_bar_y = F(lambda_bar_y);
  out.kappa_y = F(kappa_y);
  out.n_Ky = out.n_Ky_314 = F(n_Ky);
  out.n_ratio = F(n);
  out.v_ratio = F(v);
  out.m_ratio = F(M_max / M_pl_star);
  out.delta_n = F(delta_n);
  out.u_314 = F(u_314);
  out.beta_m = F(beta_m);
  out.bending_314 = F(bending_314);
  out.shear_reduction = F(shear_reduction);
  out.max_utilisation = max_utilisation;
  if (u_314 > 1.0) Write_ERR_Line(error_file, 0, kOverY);

  // 13. lateral-torsional buckling (or, for hollow sections, flexural buckling about z)
  // 13.1 buckling length about z; intermediate supports divide the length without β_z
  const double s_kz = g.n_z > 0 ? L / (g.n_z + 1) : g.beta_z * L;
  const double lambda_Kz = s_kz / std::sqrt(i_z2);
  out.s_kz = F(kToMm * s_kz);
  out.lambda_Kz = F(lambda_Kz);

  // 13.2 hollow sections do not twist: flexural buckling about z with the first-order force
  if (hollow) {
    const double lambda_bar_z = lambda_Kz / lambda_a;
    double kappa_z = 0.0;
    Calc_Kappa(curve_z, lambda_bar_z, 0.0, &kappa_z);
    const double n_Kz = N / (kappa_z * N_pl_d);
    out.lambda_bar_z = F(lambda_bar_z);
    out.kappa_z = F(kappa_z);
    out.n_Kz = F(n_Kz);
    Update_Maximum(n_Kz, &max_utilisation);
    out.max_utilisation = max_utilisation;
    if (n_Kz > 1.0) Write_ERR_Line(error_file, 0, kOverZ);
    return stop(0);
  }

  // 13.3 flexural-torsional slenderness, at least that of flexural buckling about z
  double lambda_Vi = 0.0;
  if (Calc_Lambda_Vi(s_kz, g.beta_0 * L, c2, i_M2, i_p2, i_z2, 0.0, block.r_y, block.z_M,
                     &lambda_Vi) != 0) {
    return stop(Write_ERR_Line(error_file, 1, kMemberNoLambdaVi));
  }
  lambda_Vi = std::max(lambda_Vi, lambda_Kz);

  // 13.4 moment shape of the second-order moments, and the interpolated ζ of case B
  const Moment_Shape moment_shape = Classify_Moments(M_1_II, M_Q_II, M_2_II);
  const double zeta_L = Calc_Zeta_Lohse(M_1_II, M_Q_II, M_2_II);
  double M_gov = 0.0, psi = 0.0;
  Calc_Moment_Ratio_Psi(M_1_II, M_2_II, &M_gov, &psi);
  const double zeta_psi = 1.77 - 0.77 * psi;

  // 13.5 ideal values and the ideal moment by the choice of ζ
  int kind = choice;
  if (choice == kZetaGeneral) kind = moment_shape == kShapeA ? kZetaEndMoments : kZetaConstant;
  double N_Ki_y = 0.0, N_Ki_z = 0.0, M_Ki = 0.0, M_min = 0.0, M_max_end = 0.0, N_Ki_theta = 0.0;
  double N_Ki_Vi = 0.0, N_Ki = 0.0, N_Ki_z0 = 0.0;
  int flag = 0;
  Calc_BDK_Ideal_Values(g.n_y, g.n_z, kind, kToNmm2 * E, block.I_y, block.I_z, L, g.beta_y,
                        g.beta_z, c2, z_p, block.z_M, block.r_y, M_1_II, M_2_II, &N_Ki_y,
                        &N_Ki_z, &M_Ki, &M_min, &M_max_end, &N_Ki_theta, block.I_T,
                        block.I_omega, kToNmm2 * G, i_M2, block.A, lambda_Vi, &N_Ki_Vi, &flag,
                        &N_Ki, &N_Ki_z0);
  double zeta = zeta_psi;
  double zeta_0 = -1.0;
  if (choice == kZetaGeneral && moment_shape == kShapeB) {
    M_Ki *= zeta_L;
    zeta = zeta_L;
  } else if (choice == kZetaGeneral && moment_shape == kShapeC) {
    // tabulated after Kindmann; ζ is what the table gives against the constant moment
    const double M_Ki_1 = M_Ki;
    double zeta_table = 0.0, zeta_2 = 0.0, x = 0.0, M_q = 0.0;
    int shape_class = 0;
    Calc_Zeta_Mki_Kindmann(M_1_II, M_2_II, M_Q_II, N_Ki_z0, c2, z_p, &M_Ki, &zeta_table, &zeta_2,
                           &shape_class, &x, &M_q);
    zeta = M_Ki / M_Ki_1;
    if (!(zeta >= kTiny)) zeta = 1.0;
    zeta_0 = zeta_table;
  }
  if (l.M_Ki_k > 0.0f) M_Ki = kToKNcm * l.M_Ki_k;  // given by the engineer
  // no ideal moment: λ̄_M would not be a number, and every comparison would pass
  if (!(M_Ki > 0.0) || !std::isfinite(M_Ki)) return stop(Write_ERR_Line(error_file, 1, kNoIdealMoment));

  // 13.6 slenderness about z: the torsional slenderness governs when larger
  double lambda_bar_z = lambda_Vi / lambda_a;
  N_Ki_theta = Calc_Nki_Theta(kToNmm2 * E, kToNmm2 * G, block.I_T, block.I_omega, L, g.beta_z, i_M2);
  const double lambda_bar_theta = std::sqrt(N_pl_d * gamma_M / N_Ki_theta);
  Torsional_Buckling_Governs = 0;
  if (lambda_bar_theta > lambda_bar_z) {
    lambda_bar_z = lambda_bar_theta;
    Torsional_Buckling_Governs = 1;
  }

  // 13.7 κ_z, 13.8 κ_M with the effective member exponent
  double kappa_z = 0.0;
  Calc_Kappa(curve_z, lambda_bar_z, 0.0, &kappa_z);
  const double lambda_bar_M = std::sqrt(gamma_M * M_pl_d / M_Ki);
  double kappa_M = 0.0;
  Calc_Kappa_M(g.n * k_n, lambda_bar_M, 0.0, 0.0, &kappa_M);

  // 13.9 β_M of the second-order moments; the simple shapes have their fixed values
  double beta_m_II = 0.0, beta_M = 0.0;
  Calc_Beta_M(M_1_II, M_Q_II, M_2_II, eta_Ki_y, choice, &beta_m_II, &beta_M);
  if (choice == kZetaParabola) beta_M = 1.3;
  if (choice == kZetaTriangle) beta_M = 1.4;

  // 13.10 interaction of El. 320
  const double a_y = std::min(0.15 * lambda_bar_z * beta_M - 0.15, 0.9);
  double k_y = 1.0 - N_II * a_y / (kappa_z * N_pl_d);
  if (k_y > 1.0 || k_y < 0.0) k_y = 1.0;
  const bool t_section = type == kSectionWeldedT || (type == kSectionRolled && shape == kShapeT);
  const bool one_flange = type == kSectionWeldedI && (g.b1 > kFlangeRatio * g.b2 || g.b2 > kFlangeRatio * g.b1);
  if (t_section || one_flange) k_y = 1.0;
  const double M_max_II = std::max({std::fabs(M_1_II), std::fabs(M_2_II), std::fabs(M_Q_II)});
  const double m_320 = M_max_II / (kappa_M * shear_reduction * M_pl_d);
  const double n_Kz_II = N_II / (kappa_z * N_pl_d);
  const double u = n_Kz_II + k_y * m_320;
  const bool bending_alone = m_320 > u;
  const double u_320 = bending_alone ? m_320 : u;

  // 13.11 results
  out.lambda_Vi = F(lambda_Vi);
  out.lambda_bar_z = F(lambda_bar_z);
  out.lambda_bar_M = F(lambda_bar_M);
  out.N_Ki_y = F(N_Ki_y);
  out.N_Ki_z = F(N_Ki_z);
  out.N_Ki_theta = F(N_Ki_theta);
  out.N_Ki_Vi = F(N_Ki_Vi);
  out.N_Ki = F(N_Ki);
  out.M_Ki = F(M_Ki);
  out.beta_M = F(beta_M);
  out.k_y = out.k_y_320 = F(k_y);
  out.kappa_z = F(kappa_z);
  out.kappa_M = F(kappa_M);
  out.u_320 = F(u_320);
  out.n_Kz_II = F(n_Kz_II);
  out.bending_320 = F(bending_alone ? m_320 : k_y * m_320);
  out.a_y = F(a_y);
  out.flexural_torsional_flag = flag;
  out.zeta = F(zeta);
  out.zeta_0 = F(zeta_0);
  out.k_n_n = F(g.n * k_n);
  out.k_n = F(k_n);
  out.governing_solution = bending_alone ? 2 : 1;
  out.n_z = g.n_z;
  Update_Maximum(u_320, &max_utilisation);
  out.max_utilisation = max_utilisation;
  if (u_320 > 1.0) Write_ERR_Line(error_file, 0, kOverLTB);

  // 14. end of the run
  return stop(0);
}

namespace {

// True when every number of the record (geometry, loads and results) is finite and not larger
// than `largest`.
bool Record_Within_8(const Nachweis_Record_8& r, double largest) {
  const Loads_Part_8& l = r.loads;
  const Results_Part_8& s = r.results;
  return Beam_Column_Record_Within(r, largest) &&
         Results_Within({l.V_1_d, l.M_1_d, l.M_1_d_II, l.V_Q_d, l.M_Q_d, l.M_Q_d_II, l.V_2_d, l.M_2_d, l.M_2_d_II,
                         s.n_Ky, s.W_y, s.e_S, s.r_y, s.V_pl_d, s.M_pl_d, s.s_ky, s.s_kz, s.n_ratio, s.v_ratio,
                         s.m_ratio, s.u_314, s.beta_m, s.beta_M, s.k_y, s.u_320, s.n_Ky_314, s.bending_314,
                         s.bending_320, s.k_y_320, s.shear_reduction, s.n_Kz, s.alpha_pl0, s.alpha_pl, s.M_pl0_d,
                         s.k_n_n}, largest);
}

}  // namespace

// The design check; a result that came out infinite or not a number (a partial factor of 1e-45,
// a length of 3.4e38) stops it with an error line instead of a verdict.
int Nachweis_8(Nachweis_Record_8* record, FILE* error_file, FILE* trace_file) {
  return Check_With_Printable_Results(record, error_file, trace_file, Run_Checks_8, Record_Within_8);
}
