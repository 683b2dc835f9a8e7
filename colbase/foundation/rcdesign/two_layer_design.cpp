#include "colbase/foundation/rcdesign/two_layer_design.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/rcdesign/compression_zone.h"
#include "colbase/foundation/rcdesign/section_capacity.h"
#include "colbase/foundation/rcdesign/section_forces.h"

namespace {

constexpr double kScan_Step = 1e-4;
constexpr double kFine_Step = 1e-5;
constexpr double kBar_A_Max = 7853980.0;  // the designed bars are never limited
constexpr double kNo_Best = 1e10;
constexpr int kRefine_Step_Limit = 10000;
constexpr int32_t kPass_Rejected = -100;

bool Given(double gamma_given) { return std::fabs(gamma_given) >= 1e-5; }

// One trial state of the scan, solved for the two areas.
struct Trial {
  double eps_top, eps_bot;
  double A1, A2, F_c, M_c;
  double gamma;
  bool admissible() const { return A1 > -kArea_Zero && A2 > -kArea_Zero; }
  double total() const { return A1 + A2; }
};

Trial Solve_Plane(const RC_Design_Record& r, double N, double M, double gamma, double eps_top, double eps_bot) {
  Trial t{eps_top, eps_bot, 0.0, 0.0, 0.0, 0.0, gamma};
  const double e1 = Strain_On_Line(0.0, eps_top, r.h, eps_bot, r.z_s1);
  const double e2 = Strain_On_Line(0.0, eps_top, r.h, eps_bot, r.z_s2);
  Solve_Layer_Areas(r, M * gamma, N * gamma, e1, e2, &t.F_c, &t.M_c, &t.A1, &t.A2);
  return t;
}

// Domain A: concrete edge at eps_cu, the plane through the bottom strain eps_bot.
Trial Domain_A_State(const RC_Design_Record& r, double N, double M, double gamma_given, double eps_bot) {
  const double e2 = Strain_On_Line(0.0, r.eps_cu, r.h, eps_bot, r.z_s2);
  return Solve_Plane(r, N, M, Required_Factor(gamma_given, e2), r.eps_cu, eps_bot);
}

// Domain B: rotation about the pivot z_C, the top strain not below eps_cu.
Trial Domain_B_State(const RC_Design_Record& r, double N, double M, double gamma_given, double eps_bot) {
  const double z_C = (1.0 - r.eps_c1 / r.eps_cu) * r.h;
  double eps_top = z_C == r.h ? 1e100 : eps_bot - r.h * (r.eps_c1 - eps_bot) / (z_C - r.h);
  eps_top = std::max(eps_top, r.eps_cu);
  return Solve_Plane(r, N, M, Given(gamma_given) ? gamma_given : 2.1, eps_top, eps_bot);
}

// Writes the plane (eps_top, eps_bot) with its layer strains into the result.
void Set_Plane(const RC_Design_Record& r, double eps_top, double eps_bot, RC_Design_Result* result) {
  result->eps_top = eps_top;
  result->eps_bot = eps_bot;
  result->eps_s1 = Strain_On_Line(0.0, eps_top, r.h, eps_bot, r.z_s1);
  result->eps_s2 = Strain_On_Line(0.0, eps_top, r.h, eps_bot, r.z_s2);
}

// Capacity of the section without designed reinforcement for (N, M): lambda and its plane.
int32_t Plain_Section_Capacity(const RC_Design_Record& r, double N, double M, double* lambda, double* eps_top,
                               double* eps_bot) {
  const double no_layer[1] = {0.0};
  return Calc_Section_Capacity(r, no_layer, no_layer, 0, N, M, 0, lambda, eps_top, eps_bot);
}

// Steps 2 to 6 of the scan; kPass_Rejected when the plain section was tried and fell short.
int32_t Scan_Strain_Domains(const RC_Design_Record& r, double N, double M, double gamma_given,
                            bool concrete_alone, RC_Design_Result* result) {
  const double e = N == 0.0 ? 1e100 : M / N + r.z_ref;
  const bool inside = N != 0.0 && e > 0.0 && e < r.h;
  enum { None, A, B } best_domain = None;
  double best_total = kNo_Best, best_eps_bot = 0.0;
  // 5. an inadmissible state whose concrete alone carries the load: check the plain section
  auto plain_section_carries = [&](const Trial& t, int32_t* code) {
    if (!concrete_alone || !inside || t.admissible()) return false;
    if (!(t.F_c <= N * t.gamma && t.M_c >= M * t.gamma)) return false;
    double lambda, eps_top, eps_bot;
    const int32_t status = Plain_Section_Capacity(r, N, M, &lambda, &eps_top, &eps_bot);
    result->gamma = lambda;
    Set_Plane(r, eps_top, eps_bot, result);
    if (status != 0) {
      *code = 1;
      return true;
    }
    if (lambda >= Required_Factor(gamma_given, result->eps_s2)) {
      result->A_s1 = result->A_s2 = result->A_s = 0.0;
      *code = status;
    } else {
      *code = kPass_Rejected;
    }
    return true;
  };
  int32_t code;
  // 2. domain A: the steel strain of layer 2 falling from its limit until the bottom compresses
  for (double eps_s2 = r.set[1].eps_su;; eps_s2 -= kScan_Step) {
    const double eps_bot = Strain_On_Line(0.0, r.eps_cu, r.z_s2, eps_s2, r.h);
    const Trial t = Domain_A_State(r, N, M, gamma_given, eps_bot);
    if (t.admissible() && t.total() < best_total) best_domain = A, best_total = t.total(), best_eps_bot = eps_bot;
    if (plain_section_carries(t, &code)) return code;
    if (!(eps_bot > 0.0)) break;
  }
  // 3. domain B: fully compressed, the bottom strain falling from 0 to eps_c1
  for (double eps_bot = 0.0; eps_bot > r.eps_c1 - kScan_Step / 2.0; eps_bot -= kScan_Step) {
    const Trial t = Domain_B_State(r, N, M, gamma_given, eps_bot);
    if (t.admissible() && t.total() < best_total) best_domain = B, best_total = t.total(), best_eps_bot = eps_bot;
    if (plain_section_carries(t, &code)) return code;
  }
  if (best_domain == None) return 1;
  // 4. refinement with the fine step, downhill from the best state
  auto state = [&](double eps_bot) {
    return best_domain == A ? Domain_A_State(r, N, M, gamma_given, eps_bot)
                            : Domain_B_State(r, N, M, gamma_given, eps_bot);
  };
  auto total = [&](double eps_bot) {
    const Trial t = state(eps_bot);
    return t.admissible() ? t.total() : best_total + 999.0;
  };
  const double T_minus = total(best_eps_bot - kFine_Step), T_plus = total(best_eps_bot + kFine_Step);
  const double step = T_minus <= T_plus ? -kFine_Step : kFine_Step;
  double x = best_eps_bot + step, T = T_minus <= T_plus ? T_minus : T_plus;
  for (int k = 0; k < kRefine_Step_Limit && T < best_total; ++k) {
    best_total = T, best_eps_bot = x;
    x += step;
    T = total(x);
  }
  // 6. the result state, solved once more
  const Trial t = state(best_eps_bot);
  Set_Plane(r, t.eps_top, t.eps_bot, result);
  result->gamma = t.gamma;
  result->A_s1 = t.A1;
  result->A_s2 = t.A2;
  result->A_s = t.A1 + t.A2;
  return 0;
}

// Route 1: tension with the resultant between the layers, both layers at their limit strain.
int32_t Split_Tension(const RC_Design_Record& r, double N, double M, double gamma_given, RC_Design_Result* result) {
  // 1. factored forces
  const double gamma = Given(gamma_given) ? gamma_given : 1.75;
  result->gamma = gamma;
  const double N_f = N * gamma, M_f = M * gamma;
  // 2. the state
  result->eps_top = result->eps_s1 = r.set[0].eps_su;
  result->eps_bot = result->eps_s2 = r.set[1].eps_su;
  // 3. stresses at the limit strains
  auto limit_stress = [](const Steel_Set& s) { return Calc_Steel_Stress(s.fy, s.k, s.Es, s.eps_su, s.eps_su); };
  const double s1 = limit_stress(r.set[0]), s2 = limit_stress(r.set[1]), s3 = limit_stress(r.set[3]);
  // 4. fixed bars
  double F_f = 0.0, M_fix = 0.0;
  for (int i = 0; i < r.n_fixed; ++i) {
    F_f += s3 * r.A_fixed[i];
    M_fix += s3 * r.A_fixed[i] * (r.z_fixed[i] - r.z_ref);
  }
  // 5. the rest's line of action, 6. lever rule onto the two layers
  const double rest = N_f - F_f;
  const double e = rest == 0.0 ? 99999999.0 : (M_f - M_fix) / rest + r.z_ref;
  result->A_s1 = rest / s1 * (r.z_s2 - e) / (r.z_s2 - r.z_s1);
  result->A_s2 = rest / s2 * (e - r.z_s1) / (r.z_s2 - r.z_s1);
  result->A_s = result->A_s1 + result->A_s2;
  return 0;
}

// Route 3: the compression-zone design with its acceptance rule, else the plain section.
int32_t Compression_Zone_Route(const RC_Design_Record& r, double N, double M, double gamma_given,
                               RC_Design_Result* result) {
  // 1. the factor
  const double gamma = Given(gamma_given) ? gamma_given : 1.75;
  result->gamma = gamma;
  // 2. the inputs, strains in per mille
  Compression_Zone_Inputs in;
  Build_Compression_Zone_Inputs(r, M, &in);
  Design_Output out{};
  if (Design_Compression_Zone(in.section, in.group1, in.group2, in.limits, N, M, gamma, r.n_fixed, r.A_fixed,
                              r.z_fixed, &out) == 0)
    return 1;
  // 3. tiny areas are zero
  double A1 = out.A_group1[0], A2 = out.A_group2[0];
  if (std::fabs(A1) < kArea_Zero) A1 = 0.0;
  if (std::fabs(A2) < kArea_Zero) A2 = 0.0;
  // 4., 5. an accepted answer: its plane from the edge and the tension steel
  if (Compression_Zone_Answer_Accepted(A1, A2)) {
    if (M > 0.0) {
      const double eps_top = out.eps_edge_pm * 0.001, eps_s2 = out.eps_steel_pm * 0.001;
      Set_Plane(r, eps_top, Strain_On_Line(0.0, eps_top, r.z_s2, eps_s2, r.h), result);
      result->eps_s2 = eps_s2;
    } else {
      const double eps_bot = out.eps_edge_pm * 0.001, eps_s1 = out.eps_steel_pm * 0.001;
      Set_Plane(r, Strain_On_Line(r.h, eps_bot, r.z_s1, eps_s1, 0.0), eps_bot, result);
      result->eps_s1 = eps_s1;
    }
    result->A_s1 = A1;
    result->A_s2 = A2;
    result->A_s = A1 + A2;
    return 0;
  }
  // 6. rejected: the section without designed reinforcement; its capacity factor is the safety
  // reached, measured against the factor required for the strain of the layer on the tension side
  double lambda, eps_top, eps_bot;
  const int32_t code = Plain_Section_Capacity(r, N, M, &lambda, &eps_top, &eps_bot);
  if (code >= 1) return code;
  Set_Plane(r, eps_top, eps_bot, result);
  result->A_s1 = result->A_s2 = result->A_s = 0.0;
  result->gamma = lambda;
  const double eps_tension = M >= 0.0 ? result->eps_s2 : result->eps_s1;
  if (lambda < Required_Factor(gamma_given, eps_tension)) return 3;
  return code;
}

}  // namespace

uint64_t RC_Layer_Solve_Count = 0;

void Build_Compression_Zone_Inputs(const RC_Design_Record& r, double M, Compression_Zone_Inputs* in) {
  Design_Section& section = in->section;
  section = {};
  section.n_strips = r.n_strips;
  section.h = r.h;
  section.beta_R = r.beta_R;
  section.f_ct = r.f_ct;
  section.z_ref = r.z_ref;
  std::copy(r.z_top, r.z_top + kRC_Max_Strips, section.z_top);
  std::copy(r.z_bot, r.z_bot + kRC_Max_Strips, section.z_bot);
  std::copy(r.b_top, r.b_top + kRC_Max_Strips, section.b_top);
  std::copy(r.b_bot, r.b_bot + kRC_Max_Strips, section.b_bot);
  std::copy(r.b_slope, r.b_slope + kRC_Max_Strips, section.b_slope);
  std::copy(r.b_at_z0, r.b_at_z0 + kRC_Max_Strips, section.b_at_z0);
  auto group_of = [](const Steel_Set& s, double z) {
    Steel_Group g{};
    g.n_bars = 1;
    g.fy = s.fy;
    g.Es_pm = s.Es * 0.001;
    g.k = s.k;
    g.bar_z[0] = z;
    g.bar_A_max[0] = kBar_A_Max;
    return g;
  };
  in->group1 = group_of(r.set[0], r.z_s1);
  in->group2 = group_of(r.set[1], r.z_s2);
  const Steel_Set& tension = M < 0.0 ? r.set[0] : r.set[1];
  in->limits = {r.eps_ct * 1000.0, r.eps_cu * 1000.0, r.eps_c1 * 1000.0,
                tension.eps_su * 1000.0, tension.eps_lim2 * 1000.0, r.n_parab};
}

double Required_Safety_Factor(double eps_s) {
  if (eps_s >= 0.003) return 1.75;
  if (eps_s < 0.0) return 2.1;
  return 1.75 + 0.35 * (0.003 - eps_s) * 333.333;
}

double Required_Factor(double gamma_given, double eps_s) {
  return Given(gamma_given) ? gamma_given : Required_Safety_Factor(eps_s);
}

bool Compression_Zone_Answer_Accepted(double A1, double A2) {
  if (A1 < -kArea_Zero && -A1 > A2) return false;
  if (A2 < -kArea_Zero && -A2 > A1) return false;
  return true;
}

double Solve_Layer_Areas(const RC_Design_Record& r, double M_f, double N_f, double eps_s1, double eps_s2,
                         double* F_c, double* M_c, double* A_s1, double* A_s2) {
  ++RC_Layer_Solve_Count;
  // 1. fixed bars on the line through the two layers
  const Steel_Set& f = r.set[3];
  double F_f = 0.0, M_fix = 0.0;
  for (int i = 0; i < r.n_fixed; ++i) {
    const double eps = Strain_On_Line(r.z_s1, eps_s1, r.z_s2, eps_s2, r.z_fixed[i]);
    const double force = Calc_Steel_Stress(f.fy, f.k, f.Es, f.eps_su, eps) * r.A_fixed[i];
    F_f += force;
    M_fix += force * (r.z_fixed[i] - r.z_ref);
  }
  const double N2 = N_f - F_f, M2 = M_f - M_fix;
  // 2. layer stresses, never exactly 0
  const Steel_Set& a = r.set[0];
  const Steel_Set& b = r.set[1];
  double s1 = Calc_Steel_Stress(a.fy, a.k, a.Es, a.eps_su, eps_s1);
  double s2 = Calc_Steel_Stress(b.fy, b.k, b.Es, b.eps_su, eps_s2);
  if (s1 == 0.0) s1 = 1e-10;
  if (s2 == 0.0) s2 = 1e-10;
  // 3. concrete with its whole law
  double M_c0;
  Calc_Concrete_Forces(r.beta_R, r.f_ct, r.eps_c1, r.eps_ct, r.n_parab, r.n_strips, r.z_top, r.z_bot, r.b_slope,
                       r.b_at_z0, eps_s1, eps_s2, r.z_s1, r.z_s2, F_c, &M_c0);
  const double z_c = *F_c == 0.0 ? 0.0 : M_c0 / *F_c;
  // 4. equilibrium of force and of moment about z_ref
  const double a1 = r.z_ref - r.z_s1, a2 = r.z_s2 - r.z_ref, c = r.z_ref - z_c;
  *A_s1 = (M2 - N2 * a2 + *F_c * (c + a2)) / (-s1 * (a1 + a2));
  *A_s2 = (-N2 * a1 - M2 + *F_c * (a1 - c)) / (-s2 * (a1 + a2));
  // 5. the concrete moment about z_ref
  *M_c = M_c0 - r.z_ref * *F_c;
  return *A_s2 == 0.0 ? 1e10 : *A_s1 / *A_s2;
}

void Mirror_RC_Section(const RC_Design_Record& r, RC_Design_Record* m) {
  *m = r;
  const double h = r.h;
  m->z_ref = h - r.z_ref;
  for (int i = 0; i < r.n_strips; ++i) {
    const int j = r.n_strips - 1 - i;
    m->z_top[i] = h - r.z_bot[j];
    m->z_bot[i] = h - r.z_top[j];
    m->b_top[i] = r.b_bot[j];
    m->b_bot[i] = r.b_top[j];
    if (m->z_bot[i] == m->z_top[i]) {
      m->b_slope[i] = 0.0;
      m->b_at_z0[i] = 1e100;
    } else {
      m->b_slope[i] = (m->b_bot[i] - m->b_top[i]) / (m->z_bot[i] - m->z_top[i]);
      m->b_at_z0[i] = m->b_top[i] - m->b_slope[i] * m->z_top[i];
    }
  }
  m->z_s1 = h - r.z_s2;
  m->z_s2 = h - r.z_s1;
  m->set[0] = r.set[1];
  m->set[1] = r.set[0];
  for (int i = 0; i < r.n_fixed; ++i) m->z_fixed[i] = h - r.z_fixed[i];
}

int32_t Search_Strain_Domains(const RC_Design_Record& r, double N, double M, double gamma_given,
                              RC_Design_Result* result) {
  // 1. centric compression: the uniform strain eps_c1
  if (std::fabs(M) < 1e-5) {
    const double gamma = Given(gamma_given) ? gamma_given : 2.1;
    result->eps_top = result->eps_bot = result->eps_s1 = result->eps_s2 = r.eps_c1;
    double F_c, M_c, A1, A2;
    Solve_Layer_Areas(r, M * gamma, N * gamma, r.eps_c1, r.eps_c1, &F_c, &M_c, &A1, &A2);
    result->gamma = gamma;
    if (A1 < 0.0 || A2 < 0.0) {
      // the plain section carries the force: its own safety
      A1 = A2 = 0.0;
      result->gamma = F_c / N;
    }
    result->A_s1 = A1;
    result->A_s2 = A2;
    result->A_s = A1 + A2;
    return 0;
  }
  // 2.-6., once more without the plain-section check when that fell short
  const int32_t code = Scan_Strain_Domains(r, N, M, gamma_given, true, result);
  if (code != kPass_Rejected) return code;
  return Scan_Strain_Domains(r, N, M, gamma_given, false, result);
}

int32_t Design_Two_Layer_Section(const RC_Design_Record& r, double N, double M, double gamma_given,
                                 RC_Design_Result* result) {
  // 1. the resultant's depth
  const double e = N == 0.0 ? 1e100 : M / N + r.z_ref;
  const bool between = r.z_s1 <= e && e <= r.z_s2;
  // 2. route 1
  if (N > 0.0 && between) return Split_Tension(r, N, M, gamma_given, result);
  // 3. route 2, a negative moment on the section turned over
  if (N < 0.0 && between) {
    int32_t code;
    if (M >= 0.0) {
      code = Search_Strain_Domains(r, N, M, gamma_given, result);
    } else {
      RC_Design_Record mirrored;
      Mirror_RC_Section(r, &mirrored);
      RC_Design_Result turned{};
      code = Search_Strain_Domains(mirrored, N, -M, gamma_given, &turned);
      if (code <= 0) {
        result->eps_top = turned.eps_bot;
        result->eps_bot = turned.eps_top;
        result->eps_s1 = turned.eps_s2;
        result->eps_s2 = turned.eps_s1;
        result->A_s1 = turned.A_s2;
        result->A_s2 = turned.A_s1;
        result->A_s = turned.A_s;
        result->gamma = turned.gamma;
      }
    }
    if (code <= 0) return code;
  }
  // 4. route 3
  return Compression_Zone_Route(r, N, M, gamma_given, result);
}
