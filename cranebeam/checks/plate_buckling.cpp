#include "cranebeam/checks/plate_buckling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/tables.h"

const double K_Sigma_Z_Table[kKSigmaZRows][kKSigmaZColumns] = {
    {27.7, 12.5, 6.42, 4.91, 3.92, 3.23, 2.23, 1.7, 1.39, 1.17, 0.9, 0.73, 0.61, 0.52, 0.4, 0.2,
     0.13, 0.1, 0.07, 0.06},
    {30.7, 13.5, 6.65, 5.09, 4.06, 3.35, 2.32, 1.79, 1.48, 1.27, 1.02, 0.86, 0.76, 0.68, 0.65,
     0.51, 0.46, 0.42, 0.4, 0.38},
    {34.3, 15.0, 7.28, 5.57, 4.45, 3.67, 2.55, 1.99, 1.66, 1.45, 1.21, 1.06, 0.97, 0.91, 0.89,
     0.78, 0.73, 0.7, 0.68, 0.67},
    {38.7, 17.0, 8.35, 6.4, 5.11, 4.22, 2.94, 2.3, 1.94, 1.72, 1.47, 1.33, 1.25, 1.19, 1.17, 1.07,
     1.02, 1.0, 0.99, 0.98},
    {41.7, 19.0, 9.93, 7.61, 6.07, 5.02, 3.5, 2.75, 2.34, 2.08, 1.8, 1.65, 1.57, 1.51, 1.5, 1.4,
     1.35, 1.32, 1.31, 1.3},
    {43.3, 21.0, 12.1, 9.23, 7.36, 6.08, 4.25, 3.35, 2.85, 2.55, 2.21, 2.03, 1.92, 1.84, 1.85,
     1.75, 1.71, 1.68, 1.66, 1.65},
};
const double K_Sigma_Z_C_Axis[kKSigmaZRows] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
const double K_Sigma_Z_Alpha_Axis[kKSigmaZColumns] = {0.0, 0.5,  0.7,  0.8,  0.9,  1.0,  1.25,
                                                      1.5, 1.75, 2.0,  2.5,  3.0,  3.5,  4.0,
                                                      5.0, 10.0, 15.0, 20.0, 25.0, 30.0};

void Interpolate_Monotone_Table(const double values[], const double axis[], int n, double x,
                                double* result) {
  Interpolate_Table(values, axis, n, x, result);
}

namespace {

// The values of one run, in the order of the arrays of Buckling_Result_32 from sigma_x on
// (identity values excepted).
struct Buckling_Run {
  double sigma_x, tau, psi, x_crane, k_sigma_x, k_sigma_z, k_tau, sigma_e, rho, kappa_K, kappa_x;
  double sigma_xPRd, sigma_zPRd, tau_PRd, ratio_x, ratio_z, ratio_tau, interaction;
  double fyd, kappa_Px, kappa_z, kappa_tau, lambda_Px, lambda_Ptau, lambda_Pz;
  double v_term, e1, e2, e3, term_x, term_z, term_tau, sigma_xPi, sigma_zPi, tau_Pi;
  double sigma_1, sigma_2, sigma_z, utilisation;
};

void Store_Run(Buckling_Result_32& B, int k, const Buckling_Run& r) {
  auto f = [](double v) { return static_cast<float>(v); };
  B.sigma_x[k] = f(r.sigma_x);
  B.tau[k] = f(r.tau);
  B.psi[k] = f(r.psi);
  B.x_crane[k] = f(r.x_crane);
  B.k_sigma_x[k] = f(r.k_sigma_x);
  B.k_sigma_z[k] = f(r.k_sigma_z);
  B.k_tau[k] = f(r.k_tau);
  B.sigma_e[k] = f(r.sigma_e);
  B.rho[k] = f(r.rho);
  B.kappa_K[k] = f(r.kappa_K);
  B.kappa_x[k] = f(r.kappa_x);
  B.sigma_xPRd[k] = f(r.sigma_xPRd);
  B.sigma_zPRd[k] = f(r.sigma_zPRd);
  B.tau_PRd[k] = f(r.tau_PRd);
  B.ratio_x[k] = f(r.ratio_x);
  B.ratio_z[k] = f(r.ratio_z);
  B.ratio_tau[k] = f(r.ratio_tau);
  B.interaction[k] = f(r.interaction);
  B.fyd_x[k] = f(r.fyd);
  B.fyd_z[k] = f(r.fyd);
  B.fyd_tau[k] = f(r.fyd / std::sqrt(3.0));
  B.kappa_Px[k] = f(r.kappa_Px);
  B.kappa_z[k] = f(r.kappa_z);
  B.kappa_tau[k] = f(r.kappa_tau);
  B.lambda_Px[k] = f(r.lambda_Px);
  B.lambda_Ptau[k] = f(r.lambda_Ptau);
  B.lambda_Pz[k] = f(r.lambda_Pz);
  B.v_term[k] = f(r.v_term);
  B.e1[k] = f(r.e1);
  B.e2[k] = f(r.e2);
  B.e3[k] = f(r.e3);
  B.term_x[k] = f(r.term_x);
  B.term_z[k] = f(r.term_z);
  B.term_tau[k] = f(r.term_tau);
  B.sigma_xPi[k] = f(r.sigma_xPi);
  B.sigma_zPi[k] = f(r.sigma_zPi);
  B.tau_Pi[k] = f(r.tau_Pi);
  B.sigma_1[k] = f(r.sigma_1);
  B.sigma_2[k] = f(r.sigma_2);
  B.sigma_z[k] = f(r.sigma_z);
  B.utilisation[k] = f(r.utilisation);
}

// Every array's element `from` into element `to` (the record holds nothing but these arrays).
void Copy_Slot(Buckling_Result_32& B, int from, int to) {
  constexpr size_t kArrays = sizeof(Buckling_Result_32) / (kBucklingSlots_32 * sizeof(float));
  static_assert(kArrays * kBucklingSlots_32 * sizeof(float) == sizeof(Buckling_Result_32));
  unsigned char* base = reinterpret_cast<unsigned char*>(&B);
  for (size_t r = 0; r < kArrays; ++r) {
    unsigned char* row = base + r * kBucklingSlots_32 * sizeof(float);
    memcpy(row + to * sizeof(float), row + from * sizeof(float), sizeof(float));
  }
}

// Column buckling factor of curve b (imperfection 0.34) at slenderness lambda.
double Kappa_Curve_B(double lambda) {
  if (lambda <= 0.2) return 1.0;
  if (lambda > 3.0) return 1.0 / (lambda * (lambda + 0.34));
  const double k = 0.5 * (1.0 + 0.34 * (lambda - 0.2) + lambda * lambda);
  return 1.0 / (k + std::sqrt(k * k - lambda * lambda));
}

// Whether the run r replaces the run stored in slot k: any run fills an empty slot (U 0); else
// the larger utilisation U governs; U within 0.0001 of the stored one is a tie, decided by the
// larger interaction value (again within 0.0001), and a tie of both by `tie_wins`. The stored
// values are single precision, so an equal run never replaces by rounding alone.
bool Run_Governs(const Buckling_Result_32& B, int k, const Buckling_Run& r, bool tie_wins) {
  constexpr double kTie = 0.0001;
  if (!(B.utilisation[k] > 0.0f)) return r.utilisation > 0.0;
  const double dU = r.utilisation - B.utilisation[k];
  if (std::abs(dU) >= kTie) return dU > 0.0;
  const double dI = r.interaction - B.interaction[k];
  if (std::abs(dI) >= kTie) return dI > 0.0;
  return tie_wins;
}

bool Tracing(FILE* trace) { return trace != nullptr && g_frame.trace != 0; }

}  // namespace

int Check_Plate_Buckling_32(Nachweis_Record_32* record, double a, double b, double t, double x_a,
                            double x_e, double sigma_o, double sigma_u, double tau,
                            double sigma_z, double c, int span, int panel, double x_crane,
                            FILE* trace) {
  // 1. input check
  int failed = 0;
  if (a <= 0.0) failed = Write_ERR_Line(trace, 1, "Beulfeldlänge a <= 0");
  if (b <= 0.0) failed = Write_ERR_Line(trace, 1, "Beulfeldbreite b <= 0");
  if (t <= 0.0) failed = Write_ERR_Line(trace, 1, "Beulfelddicke t <= 0");
  if (failed != 0) return 1;
  if (span < 0 || span >= kMaxSpans_32 || panel < 0 || panel >= 10) return 1;
  // 2.
  if (sigma_o == 0.0 && sigma_u == 0.0 && tau == 0.0) return 0;
  // 3. identity of the panel
  Buckling_Result_32& B = record->results.buckling;
  const int k = span * 11 + panel;
  B.span_no[k] = static_cast<float>(span + 1.1);
  B.panel_no[k] = static_cast<float>(panel + 1.1);
  B.x_a[k] = static_cast<float>(x_a);
  B.x_e[k] = static_cast<float>(x_e);
  B.a[k] = static_cast<float>(a * 10.0);
  B.b[k] = static_cast<float>(b * 10.0);
  B.t[k] = static_cast<float>(t * 10.0);
  B.c[k] = static_cast<float>(c);

  Buckling_Run r{};
  r.x_crane = x_crane;
  r.fyd = record->section.fyd;
  // 4.
  const double c_a = std::min(c / a, 1.0);
  const double fyk = record->crane.gamma_m * r.fyd;
  if (Tracing(trace)) {
    fprintf(trace, " *********** NACHWEIS_32 ****************\n");
    fprintf(trace, " sig_z_beul    =  %6.2f\n", sigma_z);
    fprintf(trace, " a,b,t,c_zu_a  =  %6.2f %6.2f %6.2f %6.2f %6.2f\n", a, b, t, c_a, c);
    fprintf(trace, " sol,tau =  %6.2f %6.2f", sigma_o, std::abs(tau));
    fprintf(trace, " fyk  =  %6.2f\n", fyk);
  }
  // 5. edge stresses
  r.sigma_1 = std::max(sigma_o, sigma_u);
  r.sigma_2 = std::min(sigma_o, sigma_u);
  double psi = r.sigma_1 > r.sigma_2 ? r.sigma_2 / r.sigma_1 : 1.0;
  if (!(psi <= 1.0)) psi = 1.0;  // above 1 or not a number
  if (psi < -1.0) psi = -1.0;
  r.psi = psi;
  r.sigma_x = std::max(std::abs(r.sigma_1), std::abs(r.sigma_2));
  r.tau = std::abs(tau);
  r.sigma_z = std::abs(sigma_z);
  if (Tracing(trace)) {
    const double half = std::abs(sigma_o - sigma_u) / 2.0;
    const double W = b * b * t / 6.0;
    fprintf(trace, " sml,smr,so,su  =  %6.2f %6.2f %6.2f %6.2f\n", half, half, r.sigma_1,
            r.sigma_2);
    fprintf(trace, " Ml,Mr,Mdm,Mb2  =  %8.2f %8.2f %8.2f %8.2f\n", half * W, half * W, half * W,
            half * W);
    fprintf(trace, " M,W  =  %8.2f %8.2f\n", half * W, W);
    fprintf(trace, " psi,sx,tau  =  %6.2f %6.2f %6.2f\n", psi, r.sigma_x, r.tau);
  }
  // 6. buckling coefficients; a short panel (a < b) in part in tension lies between k' of
  //    ψ = 0 and k'' of ψ = -1: k = (1 + ψ) k' - ψ k'' + 10 ψ (1 + ψ) (the formula of ψ >= 0
  //    would give 21 (α + 1/α)² at ψ = -1, 88 instead of 23.9 at α = 0.8)
  const double alpha = a / b;
  const double short_shape = (alpha + 1.0 / alpha) * (alpha + 1.0 / alpha);
  if (alpha >= 1.0) {
    r.k_sigma_x = psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
  } else if (psi >= 0.0) {
    r.k_sigma_x = short_shape * 2.1 / (psi + 1.1);
  } else {
    const double k_0 = short_shape * 2.1 / 1.1;
    const double k_1 = alpha > 2.0 / 3.0 ? 23.9 : 15.87 + 1.87 / (alpha * alpha) + 8.6 * alpha * alpha;
    r.k_sigma_x = (1.0 + psi) * k_0 - psi * k_1 + 10.0 * psi * (1.0 + psi);
  }
  int i = 0;
  if (c_a > 0.2) {
    i = 4;
    for (int j = 1; j <= 3; ++j)
      if (c_a <= K_Sigma_Z_C_Axis[j + 1]) {
        i = j;
        break;
      }
  }
  double k1 = 0.0, k2 = 0.0;
  Interpolate_Monotone_Table(K_Sigma_Z_Table[i], K_Sigma_Z_Alpha_Axis, kKSigmaZColumns, alpha, &k1);
  Interpolate_Monotone_Table(K_Sigma_Z_Table[i + 1], K_Sigma_Z_Alpha_Axis, kKSigmaZColumns, alpha,
                             &k2);
  const double k12 = k1 + (c_a - K_Sigma_Z_C_Axis[i]) * (k2 - k1) /
                              (K_Sigma_Z_C_Axis[i + 1] - K_Sigma_Z_C_Axis[i]);
  r.k_sigma_z = k12 / c_a;
  r.k_tau = alpha < 1.0 ? 4.0 + 5.34 / (alpha * alpha) : 5.34 + 4.0 / (alpha * alpha);
  // 7. critical stresses
  r.sigma_e = 18980.0 * (t / b) * (t / b);
  r.sigma_xPi = r.k_sigma_x * r.sigma_e;
  r.sigma_zPi = r.k_sigma_z * r.sigma_e;
  r.tau_Pi = r.k_tau * r.sigma_e;
  // 8. slendernesses
  r.lambda_Px = std::sqrt(fyk / r.sigma_xPi);
  r.lambda_Pz = std::sqrt(fyk / r.sigma_zPi);
  r.lambda_Ptau = std::sqrt(fyk / (std::sqrt(3.0) * r.tau_Pi));
  // 9. plate-like behaviour
  const double c_psi = std::min(1.25 - 0.25 * psi, 1.25);
  r.kappa_Px = r.lambda_Px < 0.673
                   ? 1.0
                   : std::min(c_psi * (1.0 / r.lambda_Px - 0.22 / (r.lambda_Px * r.lambda_Px)), 1.0);
  r.kappa_z = r.lambda_Pz < 0.673
                  ? 1.0
                  : std::min(1.0 / r.lambda_Pz - 0.22 / (r.lambda_Pz * r.lambda_Pz), 1.0);
  r.kappa_tau = r.lambda_Ptau < 0.84 ? 1.0 : std::min(0.84 / r.lambda_Ptau, 1.0);
  // 10. column-like behaviour for sigma_x
  double Lambda = r.lambda_Px * r.lambda_Px + 0.5;
  if (Lambda >= 4.0) Lambda = 4.0;
  if (Lambda <= 2.0) Lambda = 2.0;
  const double k_alpha2 = r.k_sigma_x * alpha * alpha;
  r.rho = (Lambda - k_alpha2) / (Lambda - 1.0);
  if (r.rho < 0.0) {
    r.kappa_x = r.kappa_Px;
    r.kappa_K = 1.0;
  } else {
    r.kappa_K = Kappa_Curve_B(r.lambda_Px);
    r.kappa_x = (1.0 - r.rho * r.rho) * r.kappa_Px + r.rho * r.rho * r.kappa_K;
  }
  // 11. resistances and ratios
  r.sigma_xPRd = r.kappa_x * r.fyd;
  r.sigma_zPRd = r.kappa_z * r.fyd;
  r.tau_PRd = r.kappa_tau * r.fyd / std::sqrt(3.0);
  r.ratio_x = r.sigma_x / r.sigma_xPRd;
  r.ratio_z = r.sigma_z / r.sigma_zPRd;
  r.ratio_tau = r.tau / r.tau_PRd;
  // 12. interaction
  r.e1 = 1.0 + std::pow(r.kappa_Px, 4);
  r.e2 = 1.0 + std::pow(r.kappa_z, 4);
  r.e3 = 1.0 + r.kappa_Px * r.kappa_z * r.kappa_tau * r.kappa_tau;
  r.v_term = std::pow(r.kappa_Px * r.kappa_z, 6) * std::abs(r.sigma_x * sigma_z) /
             (r.sigma_xPRd * r.sigma_zPRd);
  r.term_x = r.ratio_x > 0.0 ? std::pow(r.ratio_x, r.e1) : 0.0;
  r.term_z = r.ratio_z > 0.0 ? std::pow(r.ratio_z, r.e2) : 0.0;
  r.term_tau = r.ratio_tau > 0.0 ? std::pow(r.ratio_tau, r.e3) : 0.0;
  r.interaction = -r.v_term + r.term_x + r.term_z + r.term_tau;
  // 13. utilisation
  double U = r.ratio_x > 0.0 ? r.ratio_x : 0.0;
  U = std::max({U, r.ratio_z, r.ratio_tau, r.interaction});
  r.utilisation = U;
  if (Tracing(trace)) {
    fprintf(trace, " c_zu_a = %.2f  i1 = %d  k1 = %.2f i2 = %d k2 = %.2f k12 = %.2f\n", c_a, i,
            k1, i + 1, k2, k12);
    fprintf(trace, " ksx,ksz,ktau,se  =  %6.2f %6.2f %6.2f %6.2f\n", r.k_sigma_x, r.k_sigma_z,
            r.k_tau, r.sigma_e);
    fprintf(trace, " sxPi,szpi,taPi  =  %6.2f %6.2f %6.2f\n", r.sigma_xPi, r.sigma_zPi, r.tau_Pi);
    fprintf(trace, " LA,RHO,spidski  =  %6.2f %6.2f %6.2f\n", Lambda, r.rho, k_alpha2);
    fprintf(trace, " kapK,kapPK   =  %6.2f %6.2f\n", r.kappa_K, r.kappa_x);
    fprintf(trace, " lqps,c,kapx  =  %6.2f %6.2f %6.2f\n", r.lambda_Px, c_psi, r.kappa_Px);
    fprintf(trace, " lqpt,  kapt  =  %6.2f %6.2f\n", r.lambda_Ptau, r.kappa_tau);
    fprintf(trace, " sxPRd,szPRd,taPRd  =  %6.2f %6.2f %6.2f\n", r.sigma_xPRd, r.sigma_zPRd,
            r.tau_PRd);
    fprintf(trace, " kapx,kapz  =  %6.2f %6.2f\n", r.kappa_Px, r.kappa_z);
    fprintf(trace, " e1,e2,e3,V  =  %6.2f %6.2f %6.2f %6.2f\n", r.e1, r.e2, r.e3, r.v_term);
    fprintf(trace, " ausnsx,ausnsz,ausnta,ausnst %8.2f %8.2f %8.2f %8.2f\n", r.ratio_x,
            r.ratio_z, r.ratio_tau, r.interaction);
  }
  // 14. keep the governing run: the larger utilisation, on a tie the larger interaction (the
  // transverse stress of the wheel load is the same for every crane position, so where its
  // ratio governs every position ties on U), on a tie of both the crane standing on the panel
  const bool on_panel = x_a <= x_crane && x_crane <= x_e;
  if (Run_Governs(B, k, r, on_panel)) Store_Run(B, k, r);
  const int span_slot = span * 11 + 10;
  if (Run_Governs(B, span_slot, r, false)) {
    Copy_Slot(B, k, span_slot);
    Store_Run(B, span_slot, r);
  }
  if (Run_Governs(B, 110, r, false)) {
    Copy_Slot(B, k, 110);
    Store_Run(B, 110, r);
  }
  return 0;
}
