#include "colbase/plate/column_weld_design.h"

#include <algorithm>
#include <cmath>

namespace {

// Forces and moments within this magnitude count as none (kN, kNcm).
constexpr double kForce_Zero = 1e-5;
// Rounding allowance of the comparison of a thickness with its maximum (cm).
constexpr double kThickness_Tolerance = 1e-9;
constexpr double kPi = 3.14159265358979323846;

bool Is_Nonzero(double v) { return v > kForce_Zero || v < -kForce_Zero; }

// The welds carry only their share of a compressive axial force.
double Weld_Axial_Force(double N, double share) { return N < 0 ? std::max(N, share * N) : N; }

double Sign_Of_Axial_Force(double N) { return N < 0 ? -1.0 : 1.0; }

bool All_Below(double sigma_perp, double tau, double sigma_v, double limit) {
  return sigma_perp < limit && tau < limit && sigma_v < limit;
}

// Direction of the resultant of (a_1, a_2) in radians: 90° or 270° when a_2 is none, else
// atan(a_1 / a_2), turned by 180° for a negative a_2.
double Resultant_Direction(double a_1, double a_2) {
  if (std::fabs(a_2) < kForce_Zero) return a_1 >= 0 ? 0.5 * kPi : 1.5 * kPi;
  double psi = std::atan(a_1 / a_2);
  if (a_2 < 0) psi += kPi;
  return psi;
}

}  // namespace

double Weld_Thickness_Of_Step(int k) { return (2.0 + k) / 10.0; }

double Flange_Weld_Modulus(double a, double b, double t_w, double r) {
  // the outer weld over the width b, the two inner ones from the end of the root radius to the
  // flange tips, about the web's axis
  const double half = b / 2.0, inner_start = std::min(t_w / 2.0 + r, half);
  const double I = a * b * b * b / 12.0 + 2.0 * a * (half * half * half - inner_start * inner_start * inner_start) / 3.0;
  return I / half;
}

bool Weld_Thickness_Above(double a, double a_max) { return a > a_max + kThickness_Tolerance; }

int Design_Welds_IH(const Weld_Profile_Input& in, double N, double share, double V_1, double V_2,
                    double M_1, double M_2, Weld_Design_Result* result) {
  *result = Weld_Design_Result{};
  N = Weld_Axial_Force(N, share);
  const double limit = in.sigma_wRd, s = Sign_Of_Axial_Force(N);
  // One group of welds: its thickness and step, whether it is settled, its maximum, the status
  // it sets alone when too thick, and its last stresses.
  struct Group {
    double a;
    int k;
    bool settled;
    double a_max;
    int too_thick;
    double *sigma_perp, *tau, *sigma_v;
  };
  // 1. which welds are needed; 2. the largest thicknesses
  const bool flange_needed = Is_Nonzero(N) || Is_Nonzero(M_1) || Is_Nonzero(M_2) || Is_Nonzero(V_1);
  const bool web_needed = Is_Nonzero(N) || Is_Nonzero(V_2);
  Group flange{flange_needed ? Weld_Thickness_Of_Step(0) : 0.0, 0, !flange_needed,
               0.7 * std::min(in.t_p, in.t_f), kWeld_First_Too_Thick,
               &result->sigma_perp_1, &result->tau_1, &result->sigma_v_1};
  Group web{web_needed ? Weld_Thickness_Of_Step(0) : 0.0, 0, !web_needed,
            0.7 * std::min(in.t_p, in.t_w), kWeld_Web_Too_Thick,
            &result->sigma_perp_2, &result->tau_2, &result->sigma_v_2};
  // 3. the weld areas of the current thicknesses
  auto flange_area = [&]() { return flange.a * (2.0 * (in.b + in.t_f) - in.t_w - 2.0 * in.r); };
  auto web_area = [&]() { return 2.0 * web.a * (in.h - 2.0 * in.t_f - 2.0 * in.r); };
  int status = kWeld_Designed, steps = 0;
  // The steps of one group until it settles: a thicker weld of it unsettles the other group.
  auto run_steps = [&](Group& own, Group& other, auto stresses) {
    while (!own.settled && steps < kWeld_Max_Steps) {
      ++steps;
      stresses(flange_area(), web_area());
      *own.sigma_v = std::hypot(*own.sigma_perp, *own.tau);
      if (All_Below(*own.sigma_perp, *own.tau, *own.sigma_v, limit)) {
        own.settled = true;
        break;
      }
      own.a = Weld_Thickness_Of_Step(++own.k);
      if (other.a != 0.0) other.settled = false;
      if (Weld_Thickness_Above(own.a, own.a_max))
        status = (status == other.too_thick || status == kWeld_Both_Too_Thick) ? kWeld_Both_Too_Thick : own.too_thick;
    }
  };
  // 6. flange steps, then web steps, repeated while either is open
  while ((!flange.settled || !web.settled) && steps < kWeld_Max_Steps) {
    // 4. flange welds
    run_steps(flange, web, [&](double A_f, double A_w) {
      const double W_f = Flange_Weld_Modulus(flange.a, in.b, in.t_w, in.r);
      result->sigma_perp_1 = s * (std::fabs(N / (2.0 * A_f + A_w)) + std::fabs(M_1 / (in.h - in.t_f)) / A_f +
                                  std::fabs(0.5 * M_2) / W_f);
      result->tau_1 = 0.5 * V_1 / A_f;
    });
    // 5. web welds
    run_steps(web, flange, [&](double A_f, double A_w) {
      result->sigma_perp_2 = N / (2.0 * A_f + A_w);
      result->tau_2 = V_2 / A_w;
    });
  }
  if (!flange.settled || !web.settled) status = kWeld_Step_Limit;
  // 7. the result
  result->a_1 = flange.a;
  result->a_2 = web.a;
  result->a_1_max = flange.a_max;
  result->a_2_max = web.a_max;
  return status;
}

int Design_Weld_Box_Allround(const Weld_Profile_Input& in, double N, double share, double V_1,
                             double V_2, double M_1, double M_2, int /*flag*/,
                             Weld_Design_Result* result) {
  *result = Weld_Design_Result{};
  N = Weld_Axial_Force(N, share);
  const double limit = in.sigma_wRd, b = in.b, h = in.h;
  // 1. the largest thickness
  const double a_max = 0.7 * std::min({in.t_p, in.t_f, in.t_w});
  double a = 0, sigma_perp = 0, tau_1 = 0, tau_2 = 0, sigma_v = 0;
  const int status = Raise_Weld_Thickness(a_max, &a, [&](double a) {
    // 2. areas and section moduli of the weld outline
    const double A_1 = 2.0 * a * b, A_2 = 2.0 * a * h, A = A_1 + A_2;
    const double W_1 = ((b + 2 * a) * std::pow(h + 2 * a, 3) / 12.0 - b * h * h * h / 12.0) / (h / 2 + a);
    const double W_2 = ((h + 2 * a) * std::pow(b + 2 * a, 3) / 12.0 - h * b * b * b / 12.0) / (b / 2 + a);
    // 3. stresses
    sigma_perp = std::fabs(N) / A + std::fabs(M_1) / W_1 + std::fabs(M_2) / W_2;
    tau_1 = V_1 / A_1;
    tau_2 = V_2 / A_2;
    sigma_v = std::max(std::hypot(sigma_perp, tau_1), std::hypot(sigma_perp, tau_2));
    // 4. settled when every stress lies below the strength
    return sigma_perp < limit && tau_1 < limit && tau_2 < limit && sigma_v < limit;
  });
  // 5. the result
  *result = {a, a, a_max, a_max, sigma_perp, tau_1, sigma_v, sigma_perp, tau_2, sigma_v};
  return status;
}

int Design_Weld_Tube(const Weld_Tube_Input& in, double N, double share, double V_1, double V_2,
                     double M_1, double M_2, Weld_Design_Result* result) {
  *result = Weld_Design_Result{};
  N = Weld_Axial_Force(N, share);
  const double limit = in.sigma_wRd, s = Sign_Of_Axial_Force(N);
  // 1. the largest thickness
  const double a_max = 0.7 * std::min(in.t_p, in.t);
  // 2. resultants and their directions
  const double M = std::hypot(M_1, M_2), V = std::hypot(V_1, V_2);
  const double psi_M = Resultant_Direction(M_1, M_2), psi_V = Resultant_Direction(V_1, V_2);
  double a = 0, sigma_1 = 0, tau_2 = 0, sigma_v = 0;
  const int status = Raise_Weld_Thickness(a_max, &a, [&](double a) {
    // 3. section values of the weld ring
    const double r_i = in.D / 2, r_o = r_i + a, r_m = (r_i + r_o) / 2;
    const double A = kPi * (r_o * r_o - r_i * r_i);
    const double I = kPi / 4 * (std::pow(r_o, 4) - std::pow(r_i, 4));
    const double W = I / r_o, S = (std::pow(r_o, 3) - std::pow(r_i, 3)) / 3;
    // 4. the point of the largest normal stress
    sigma_1 = s * (std::fabs(N / A) + M / W);
    const double tau_1 = (-V_1 * std::sin(psi_M - 0.5 * kPi) * S - V_2 * std::sin(psi_M) * S) / (I * a);
    // 5. the point of the largest shear stress
    const double sigma_2 = N / A + (M_1 / I) * std::cos(psi_V) * r_m - (M_2 / I) * std::sin(psi_V) * r_m;
    tau_2 = V * S / (I * a);
    // 6. settled when both points lie below the strength
    const double sigma_v_1 = std::hypot(sigma_1, tau_1), sigma_v_2 = std::hypot(sigma_2, tau_2);
    sigma_v = std::max(sigma_v_1, sigma_v_2);
    return sigma_v_1 < limit && sigma_v_2 < limit;
  });
  // 7. the result
  *result = {a, a, a_max, a_max, sigma_1, tau_2, sigma_v, sigma_1, tau_2, sigma_v};
  return status;
}

int Design_Welds_Lines(const Weld_Line_Model& model, const Weld_Line_Stresses& stresses,
                       Weld_Line_Result* result) {
  // 1. clear the result
  *result = Weld_Line_Result{};
  const int n = std::clamp(model.n, 0, kWeld_Max_Lines);
  const int n_p = std::clamp(model.n_p, 2, kWeld_Points);
  const int n_s = std::clamp(model.n_s, 1, kWeld_Positions);
  const double limit = model.sigma_wRd;
  int status = kWeld_Designed;
  auto mean = [&](const double* block, int line, int point) {
    double sum = 0;
    for (int k = 0; k < n_s; ++k) sum += block[(line * kWeld_Points + point) * kWeld_Positions + k];
    return sum / n_s;
  };
  for (int i = 0; i < n; ++i) {
    // 2. maximum, length, segment length and faces of line i
    result->a_max[i] = 0.7 * std::min(model.t[i], model.t_p);
    const int A = model.start[i], E = model.end[i];
    if (A < 0 || A >= kWeld_Max_Lines || E < 0 || E >= kWeld_Max_Lines) continue;
    const double L = std::hypot(model.y[E] - model.y[A], model.z[E] - model.z[A]);
    if (!(L > 0)) continue;  // a wall of no length carries nothing
    const double dL = L / (n_p - 1);
    const double faces = model.w[i] == 1.0 ? 2.0 : 1.0;
    for (int j = 0; j + 1 < n_p; ++j) {
      // 3. wall forces of segment j
      const double F_sigma = 0.5 * (mean(stresses.sigma, i, j) + mean(stresses.sigma, i, j + 1)) * model.t[i] * dL;
      const double F_tau = 0.5 * (mean(stresses.tau, i, j) + mean(stresses.tau, i, j + 1)) * model.t[i] * dL;
      // 4. thickness steps of the segment
      double a = 0, sigma_perp = 0, tau = 0, sigma_v = 0;
      const int segment = Raise_Weld_Thickness(result->a_max[i], &a, [&](double a) {
        const double area = a * dL * faces;
        sigma_perp = F_sigma / area;
        tau = F_tau / area;
        sigma_v = std::hypot(sigma_perp, tau);
        return std::fabs(sigma_perp) < limit && std::fabs(tau) < limit && sigma_v < limit;
      });
      if (segment == kWeld_Step_Limit) status = kWeld_Step_Limit;
      // 5. the governing segment of the line
      if (a >= std::fabs(result->a[i])) {
        result->a[i] = a;
        if (Weld_Thickness_Above(a, result->a_max[i]) && status != kWeld_Step_Limit)
          status = kWeld_First_Too_Thick;
        if (std::fabs(sigma_perp) > std::fabs(result->sigma_perp[i])) result->sigma_perp[i] = sigma_perp;
        if (std::fabs(tau) > std::fabs(result->tau[i])) result->tau[i] = tau;
        if (sigma_v > result->sigma_v[i]) result->sigma_v[i] = sigma_v;
      }
    }
  }
  return status;
}
