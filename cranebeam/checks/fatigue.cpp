#include "cranebeam/checks/fatigue.h"

#include <algorithm>
#include <cmath>

const double Fatigue_Stress_Table[2 * kFatigueLoadGroups][kFatigueNotchClasses] = {
    {285.4, 228.3, 199.8, 285.4, 285.4, 285.4, 254.6, 152.7},  // St37 B1
    {240.0, 192.0, 168.0, 240.0, 240.0, 240.0, 180.0, 108.0},
    {201.8, 161.4, 141.3, 201.8, 201.8, 178.2, 127.3, 76.4},
    {169.7, 135.8, 118.8, 168.0, 150.0, 126.0, 90.0, 54.0},
    {142.7, 114.2, 99.9, 118.8, 106.1, 89.1, 63.6, 38.2},
    {120.0, 96.0, 84.0, 84.0, 75.0, 63.0, 45.0, 27.0},      // St37 B6
    {388.4, 308.9, 247.2, 388.4, 388.4, 356.4, 254.6, 152.7},  // St52 B1
    {313.0, 249.0, 199.2, 313.0, 300.0, 252.0, 180.0, 108.0},
    {252.2, 200.6, 160.5, 237.6, 212.1, 178.2, 127.3, 76.4},
    {203.2, 161.7, 129.3, 168.0, 150.0, 126.0, 90.0, 54.0},
    {163.8, 130.3, 104.2, 118.8, 106.1, 89.1, 63.6, 38.2},
    {132.0, 105.0, 84.0, 84.0, 75.0, 63.0, 45.0, 27.0},     // St52 B6
};

namespace {

constexpr int kW0 = 0;
constexpr int kK0 = 3;

struct Grade_Limits {
  double upper_tension;      // sigma_u of the range for kappa > 0
  double upper_compression;
  double fy;                 // cap
};
constexpr Grade_Limits kSt37 = {277.5, 333.0, 240.0};
constexpr Grade_Limits kSt52 = {390.0, 468.0, 360.0};

// sigma_0 / (1 - kappa (1 - sigma_0 / sigma_u)): the range for a positive stress ratio.
double Positive_Ratio_Range(double sigma_0, double kappa, double sigma_u) {
  return sigma_0 / (1.0 - kappa * (1.0 - sigma_0 / sigma_u));
}

bool Point_Fits(int k) { return k >= 0 && k < kResultPoints_32; }

}  // namespace

int Calc_Permissible_Fatigue_Stress(double sigma, double kappa, int notch_class, int grade,
                                    int load_group, double* result, double tau[2]) {
  const bool st52 = grade >= kFatigueSt52;
  const Grade_Limits& limits = st52 ? kSt52 : kSt37;
  const int group = std::clamp(load_group, 0, kFatigueLoadGroups - 1);
  const double* row = Fatigue_Stress_Table[(st52 ? kFatigueLoadGroups : 0) + group];
  const double T = row[std::clamp(notch_class, 0, kFatigueNotchClasses - 1)];
  const bool compression = sigma < 0.0;
  // 1. and 2.
  double zul;
  if (kappa <= 0.0) {
    zul = compression ? T * 2.0 / (1.0 - kappa) : T * 5.0 / (3.0 - 2.0 * kappa);
  } else {
    const double sigma_0 = compression ? 2.0 * T : 5.0 / 3.0 * T;
    zul = Positive_Ratio_Range(sigma_0, kappa,
                               compression ? limits.upper_compression : limits.upper_tension);
  }
  // 3.
  *result = std::min(zul, limits.fy) * 0.1;
  // 4. shear from the W0 (member) and K0 (weld) values of the row
  double member, weld;
  if (kappa <= 0.0) {
    member = row[kW0] * 5.0 / (3.0 - 2.0 * kappa) / std::sqrt(3.0);
    weld = row[kK0] * 5.0 / (3.0 - 2.0 * kappa) / std::sqrt(2.0);
  } else {
    member = Positive_Ratio_Range(5.0 / 3.0 * row[kW0], kappa, limits.upper_tension) /
             std::sqrt(3.0);
    weld = Positive_Ratio_Range(5.0 / 3.0 * row[kK0], kappa, limits.upper_tension) /
           std::sqrt(2.0);
  }
  tau[0] = std::min(member, limits.fy / std::sqrt(3.0)) * 0.1;
  tau[1] = std::min(weld, limits.fy / std::sqrt(2.0)) * 0.1;
  return 0;
}

void Start_Fatigue_Point_32(Nachweis_Record_32* record, int k) {
  if (!Point_Fits(k)) return;
  Fatigue_Result_32& f = record->results.fatigue;
  f.sigma_o[k] = 0.0f;
  f.kappa_sigma[k] = 2.0f;
  f.tau_o[k] = 0.0f;
  f.kappa_tau[k] = 2.0f;
  f.max_sigma[k] = 0.0f;
  f.max_tau[k] = 0.0f;
}

int Calc_Fatigue_Point_32(Nachweis_Record_32* record, double sigma_o, double tau_o,
                          double sigma_u, double tau_u, int grade, int load_group, int k) {
  if (!Point_Fits(k)) return 0;
  Fatigue_Result_32& f = record->results.fatigue;
  // 1. the stress of larger magnitude leads (sigma_o on a tie)
  const bool sigma_u_leads = std::abs(sigma_u) > std::abs(sigma_o);
  const double s_max = sigma_u_leads ? sigma_u : sigma_o;
  const double s_min = sigma_u_leads ? sigma_o : sigma_u;
  const bool tau_u_leads = std::abs(tau_u) > std::abs(tau_o);
  const double t_max = tau_u_leads ? tau_u : tau_o;
  const double t_min = tau_u_leads ? tau_o : tau_u;
  // 2. stress ratios
  const double kappa_s = std::abs(s_max) < 0.01 ? 1.0 : s_min / s_max;
  const double kappa_t = std::abs(t_max) < 0.01 ? 1.0 : t_min / t_max;
  // 3. permissible values: those of tension at the point's kappa whatever the sign of its
  // stress. They lie at or below the compression values of the same kappa and rise with kappa,
  // so the values of the smallest kappa cover every stress point of the girder point: a tension
  // detail of a nearly equal kappa (the other flange under bending) is not checked against
  // the up to 20 % higher compression values (DIN 4132 zul sigma_z <= zul sigma_d).
  double zul[kFatigueNotchClasses];
  double tau_pair[2];
  for (int n = 0; n < kFatigueNotchClasses; ++n)
    Calc_Permissible_Fatigue_Stress(10.0 * std::abs(s_max), kappa_s, n, grade, load_group,
                                    &zul[n], tau_pair);
  double unused;
  Calc_Permissible_Fatigue_Stress(10.0 * t_max, kappa_t, 0, grade, load_group, &unused, tau_pair);
  // 4. shear
  if (std::abs(kappa_t - f.kappa_tau[k]) <= 0.001 && std::abs(t_max) > std::abs(f.tau_o[k]))
    f.tau_o[k] = static_cast<float>(t_max);
  if (kappa_t < f.kappa_tau[k] - 0.001) f.tau_o[k] = static_cast<float>(t_max);
  if (kappa_t < f.kappa_tau[k]) {
    f.kappa_tau[k] = static_cast<float>(kappa_t);
    f.zul_tau_member[k] = static_cast<float>(tau_pair[0]);
    f.zul_tau_weld[k] = static_cast<float>(tau_pair[1]);
  }
  // 5. normal stress
  if (std::abs(kappa_s - f.kappa_sigma[k]) <= 0.001 && std::abs(s_max) > std::abs(f.sigma_o[k]))
    f.sigma_o[k] = static_cast<float>(s_max);
  if (kappa_s < f.kappa_sigma[k] - 0.001) f.sigma_o[k] = static_cast<float>(s_max);
  if (kappa_s < f.kappa_sigma[k]) {
    f.kappa_sigma[k] = static_cast<float>(kappa_s);
    for (int n = 0; n < kFatigueNotchClasses; ++n) f.zul_sigma[n][k] = static_cast<float>(zul[n]);
  }
  return 0;
}
