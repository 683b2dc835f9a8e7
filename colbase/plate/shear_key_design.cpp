#include "colbase/plate/shear_key_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "colbase/plate/column_weld_design.h"

namespace {

// An embedded length at most this counts as none (cm).
constexpr double kLength_Zero = 1.0e-5;
// The embedment the length search starts with, and its step (cm).
constexpr double kFirst_Embedment = 5.0;
constexpr double kLength_Step = 1.0;

// One stress point of the connection section: position, wall thickness and the first moments
// of area for V_2 (S_y) and V_1 (S_z).
struct Stress_Point {
  double y, z, t, S_y, S_z;
};
constexpr int kMax_Stress_Points = 12;

// The stress points of the section: 9 of an I profile (flange tips, flange middles, web ends
// and web middle), 12 of a hollow section (corners from both walls, wall middles).
int Stress_Points_Of(const Shear_Key_Section& s, Stress_Point p[kMax_Stress_Points]) {
  const double h = s.h, b = s.b, t_w = s.t_w, t_f = s.t_f;
  if (s.family == kShear_Key_I_Family) {
    const double S_1 = (h - t_f) * t_f * b / 4;
    const double S_flange = -t_f * b * b / 8;
    const double S_web = -(t_w * (h / 2 - t_f) * (h / 2 - t_f) / 2 + b * t_f * (h - t_f) / 2);
    const Stress_Point points[9] = {
        {b / 2, -h / 2, t_f, 0, 0},        {0, -h / 2, t_f, -S_1, S_flange},
        {-b / 2, -h / 2, t_f, 0, 0},       {0, -h / 2 + t_f, t_w, -2 * S_1, 0},
        {0, 0, t_w, S_web, 0},             {0, h / 2 - t_f, t_w, -2 * S_1, 0},
        {b / 2, h / 2, t_f, 0, 0},         {0, h / 2, t_f, -S_1, S_flange},
        {-b / 2, h / 2, t_f, 0, 0}};
    std::copy(points, points + 9, p);
    return 9;
  }
  const double s_1 = (h - t_f) * t_f * (b - t_w) / 4;
  const double s_2 = (b - t_w) * t_w * (h - t_f) / 4;
  const double s_3 = ((h / 2 - t_f) * (h / 2 - t_f) * t_w + t_f * b * (h - t_f) / 2) / 2;
  const double s_4 = ((b / 2 - t_w) * (b / 2 - t_w) * t_f + t_w * h * (b - t_w) / 2) / 2;
  const Stress_Point points[12] = {
      {b / 2, -h / 2, t_f, -s_1, s_2}, {0, -h / 2, t_f, 0, -s_4},   {-b / 2, -h / 2, t_f, s_1, s_2},
      {b / 2, -h / 2, t_w, -s_1, s_2}, {-b / 2, -h / 2, t_w, s_1, s_2}, {b / 2, 0, t_w, s_3, 0},
      {-b / 2, 0, t_w, s_3, 0},        {b / 2, h / 2, t_w, -s_1, -s_2}, {-b / 2, h / 2, t_w, s_1, -s_2},
      {b / 2, h / 2, t_f, -s_1, -s_2}, {0, h / 2, t_f, 0, -s_4},    {-b / 2, h / 2, t_f, s_1, -s_2}};
  std::copy(points, points + 12, p);
  return 12;
}

// Step 4.4: the all-round fillet weld between key and plate for the connection moments of the
// pass. Writes a, a_max and both weld groups; *status becomes -2 when a step runs past a_max.
// Returns true when the weld settled within its 100 failed steps.
bool Design_Key_Weld(const Shear_Key_Input& in, const Shear_Key_Section& s, double V_1, double V_2,
                     Shear_Key_Result* r, int* status) {
  const double limit = in.sigma_wRd, h = s.h, b = s.b, t_w = s.t_w, t_f = s.t_f;
  r->a_max = 0.7 * std::min({in.t_p, t_w, t_f});
  const int weld = Raise_Weld_Thickness(r->a_max, &r->a, [&](double a) {
    if (s.family == kShear_Key_I_Family) {
      const double A_1 = a * (2 * (b + t_f) - t_w - 2 * s.r), W_1 = Flange_Weld_Modulus(a, b, t_w, s.r);
      const double A_2 = 2 * a * (h - 2 * t_f - 2 * s.r);
      r->sigma_w_1 = std::fabs(r->M_y / (h - t_f)) / A_1 + std::fabs(0.5 * r->M_z) / W_1;
      r->tau_w_1 = 0.5 * V_1 / A_1;
      r->sigma_w_2 = 0;
      r->tau_w_2 = V_2 / A_2;
    } else {
      const double A_1 = a * b, A_2 = a * h;
      r->sigma_w_1 = std::fabs(r->M_y / (h - t_f)) / A_1;
      r->tau_w_1 = 0.5 * V_1 / A_1;
      r->sigma_w_2 = std::fabs(r->M_z / (b - t_w)) / A_2;
      r->tau_w_2 = 0.5 * V_2 / A_2;
    }
    r->sigma_v_w_1 = std::hypot(r->sigma_w_1, r->tau_w_1);
    r->sigma_v_w_2 = std::hypot(r->sigma_w_2, r->tau_w_2);
    const bool first = std::fabs(r->sigma_w_1) < limit && std::fabs(r->tau_w_1) < limit && r->sigma_v_w_1 < limit;
    if (s.family == kShear_Key_I_Family) return first && std::fabs(r->tau_w_2) < limit;
    return first && std::fabs(r->sigma_w_2) < limit && std::fabs(r->tau_w_2) < limit && r->sigma_v_w_2 < limit;
  });
  // the thicknesses only grow: the last one lies beyond a_max when any step went past it
  if (Weld_Thickness_Above(r->a, r->a_max)) *status = kShear_Key_Weld_Too_Thick;
  return weld != kWeld_Step_Limit;
}

}  // namespace

Shear_Key_Family Shear_Key_Family_Of_Name(const char* name) {
  switch (name != nullptr ? name[0] : '\0') {
    case 'D': case 'H': case 'I': case 'd': case 'h': case 'i': return kShear_Key_I_Family;
    case 'M': case 'm': return kShear_Key_Hollow_Family;
    default: return kShear_Key_No_Family;
  }
}

int Design_Shear_Key(const Shear_Key_Input& in, double V_1, double V_2, Shear_Key_Result* result) {
  // 1. clear the result and read the profile (the lookup cuts its copy of the name)
  *result = Shear_Key_Result{};
  char name[kProfileNameLength + 1];
  snprintf(name, sizeof name, "%s", in.name);
  float v[kProfileValueCount];
  char code[5];
  Read_Profile_Values(name, v, code);
  if (code[0] == 'E') return kShear_Key_Unknown_Profile;
  // 2. the family by the first letter
  const Shear_Key_Section section{Shear_Key_Family_Of_Name(in.name), v[kPvHeight], v[kPvWidth], v[kPvWebThickness], v[kPvFlangeThickness],
                                  v[kPvI1], v[kPvI2], v[kPvRootRadius]};
  return Design_Shear_Key_Section(in, section, V_1, V_2, result);
}

int Design_Shear_Key_Section(const Shear_Key_Input& in, const Shear_Key_Section& s, double V_1,
                             double V_2, Shear_Key_Result* r) {
  *r = Shear_Key_Result{};
  if (s.family == kShear_Key_No_Family) return kShear_Key_Unknown_Profile;
  const bool i_family = s.family == kShear_Key_I_Family;
  const double h = s.h, b = s.b, t_f = s.t_f, e = in.e;
  // 3. a length to be found starts at 5 cm of embedment
  const bool designed = in.l <= 0;
  double l = designed ? e + kFirst_Embedment : in.l;
  Stress_Point points[kMax_Stress_Points];
  const int point_count = Stress_Points_Of(s, points);
  int status = kShear_Key_Met;
  // 4. passes until a verdict
  for (;;) {
    // 4.1 embedded length
    const double l_e = l - e;
    if (l_e <= kLength_Zero) {
      r->l = l;
      return kShear_Key_Too_Short;
    }
    // 4.2 bearing pressures and connection moments
    const double w = i_family ? h - 2 * t_f : h;
    r->sigma_Bx = V_1 / (w * l_e);
    r->sigma_By = V_2 / (b * l_e);
    r->M_y = -r->sigma_By * b * l_e * (e + l_e / 2);
    r->M_z = r->sigma_Bx * w * l_e * (e + l_e / 2);
    // 4.3 flange of an I profile, bent by the bearing pressure of V_2; its comparison stress
    // with 3 tau² as at the stress points
    if (i_family) {
      const double c = (b - s.t_w - 2 * s.r) / 2;
      r->m_Fl = r->sigma_By * c * c / 2;
      r->sigma_Fl = r->m_Fl / (t_f * t_f / 6);
      const double S_Fl = ((h - t_f) / 2) * t_f * c;
      r->tau_Fl = -V_1 * S_Fl / (s.I_z * t_f);
      r->sigma_v_Fl = std::sqrt(r->sigma_Fl * r->sigma_Fl + 3 * r->tau_Fl * r->tau_Fl);
    }
    // 4.4 the weld
    const bool weld_settled = Design_Key_Weld(in, s, V_1, V_2, r, &status);
    // 4.5 stress points of the connection section; the maxima are kept over the passes
    for (int i = 0; i < point_count; ++i) {
      const Stress_Point& p = points[i];
      const double sigma = (r->M_y / s.I_y) * p.z - (r->M_z / s.I_z) * p.y;
      const double tau = -V_2 * p.S_y / (s.I_y * p.t) - V_1 * p.S_z / (s.I_z * p.t);
      const double sigma_v = std::sqrt(sigma * sigma + 3 * tau * tau);
      if (std::fabs(sigma) > std::fabs(r->sigma)) r->sigma = sigma;
      if (std::fabs(tau) > std::fabs(r->tau)) r->tau = tau;
      if (sigma_v > r->sigma_v) r->sigma_v = sigma_v;
    }
    // 4.6 verdict of the pass
    const bool met = std::fabs(r->sigma) <= in.f_yd && std::fabs(r->tau) <= in.tau_Rd && r->sigma_v <= in.f_yd &&
                     std::fabs(r->sigma_Fl) <= in.f_yd && std::fabs(r->tau_Fl) <= in.tau_Rd &&
                     r->sigma_v_Fl <= in.f_yd && std::fabs(r->sigma_By) <= in.zul_sigma_B &&
                     std::fabs(r->sigma_Bx) <= in.zul_sigma_B && weld_settled;
    // 4.7 stop, or the next length
    if (met) break;
    if (!designed) {
      status = kShear_Key_Not_Met;
      break;
    }
    l += kLength_Step;
    if (l > kShear_Key_Length_Limit) {
      status = kShear_Key_No_Length;
      break;
    }
  }
  // 5. the status
  r->l = l;
  return status;
}

int Get_Shear_Key_Failure_Texts(int status, Shear_Key_Failure_Texts* texts) {
  switch (status) {
    case kShear_Key_Unknown_Profile:
      *texts = {"\n  ╬bSchubdübel nicht bemessbar: Profil unbekannt oder nicht zulässig\n",
                "  LK %d: Schubdübel nicht bemessbar, Profil unbekannt oder nicht zulässig\n"};
      return 1;
    case kShear_Key_Too_Short:
      *texts = {"\n  ╬bSchubdübel nicht länger als Mörtelfuge und Sockel\n",
                "  LK %d: Schubdübel nicht bemessbar, nicht länger als Mörtelfuge und Sockel\n"};
      return 1;
    case kShear_Key_No_Length:
      *texts = {"\n  ╬berforderliche Länge nicht ermittelbar\n"
                "  ╬b-> gewähltes Profil zur Einleitung der Horizontalkraft nicht aussreichend\n",
                "  LK %d: erforderliche Länge des Schubdübels nicht ermittelbar\n"};
      return 1;
    default:
      *texts = {nullptr, nullptr};
      return 0;
  }
}
