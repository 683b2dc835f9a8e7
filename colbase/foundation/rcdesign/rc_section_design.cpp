#include "colbase/foundation/rcdesign/rc_section_design.h"

#include <cmath>
#include <initializer_list>

#include "colbase/foundation/rcdesign/section_capacity.h"
#include "colbase/foundation/rcdesign/section_forces.h"
#include "colbase/foundation/rcdesign/two_layer_design.h"

namespace {

bool Finite_All(const double* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// The record and forces a design can work with: counts in range, a section of positive depth
// with strips of positive height, layer 1 above layer 2, positive material strengths, and
// finite values in every field the design reads.
bool Design_Input_Usable(const RC_Design_Record& r, double N, double M, double gamma_given) {
  if (r.n_strips < 1 || r.n_strips > kRC_Max_Strips) return false;
  if (r.n_fixed < 0 || r.n_fixed > kRC_Max_Fixed_Bars) return false;
  const double scalars[] = {r.h,     r.z_ref,  r.z_s1, r.z_s2, r.beta_R, r.eps_cu,   r.eps_c1,
                            r.n_parab, r.f_ct, r.eps_ct, N,     M,        gamma_given};
  if (!Finite_All(scalars, sizeof scalars / sizeof scalars[0])) return false;
  for (const double* strip_field : {r.z_top, r.z_bot, r.b_top, r.b_bot, r.b_slope, r.b_at_z0})
    if (!Finite_All(strip_field, r.n_strips)) return false;
  if (!Finite_All(r.A_fixed, r.n_fixed) || !Finite_All(r.z_fixed, r.n_fixed)) return false;
  for (const Steel_Set& s : r.set) {
    const double law[] = {s.fy, s.k, s.eps_su, s.eps_lim2, s.Es};
    if (!Finite_All(law, 5) || s.fy <= 0.0 || s.Es <= 0.0) return false;
  }
  if (r.h <= 0.0 || r.beta_R <= 0.0 || r.z_s1 >= r.z_s2) return false;
  for (int i = 0; i < r.n_strips; ++i)
    if (r.z_top[i] >= r.z_bot[i]) return false;
  return true;
}

// 9. The values of a failed design.
int32_t Fail_Design(RC_Design_Result* result, int32_t code) {
  result->eps_top = result->eps_bot = result->eps_s1 = result->eps_s2 = 0.0;
  result->z_Fc = result->z_Fs = -1.0;
  result->A_s1 = result->A_s2 = result->A_s = -1.0;
  result->gamma = 0.0;
  return code;
}

// Depth of the resultant of the tensile forces of the bars for the plane (eps_a at z = 0, eps_b
// at z = h); -1 when no bar is in tension.
double Steel_Tension_Resultant_Depth(int count, const double areas[], const double depths[],
                                     const Steel_Set* const sets[], double eps_a, double eps_b, double h) {
  double F = 0.0, Fz = 0.0;
  for (int i = 0; i < count; ++i) {
    const double eps = Strain_On_Line(0.0, eps_a, h, eps_b, depths[i]);
    const Steel_Set& s = *sets[i];
    const double force = Calc_Steel_Stress(s.fy, s.k, s.Es, s.eps_su, eps) * areas[i];
    if (force > 0.0) {
      F += force;
      Fz += force * depths[i];
    }
  }
  return std::fabs(F) >= 1e-10 ? Fz / F : -1.0;
}

}  // namespace

void Init_RC_Design_Record(RC_Design_Record* r) {
  r->n_strips = 1;
  r->h = 0.2;
  r->z_top[0] = 0.0;
  r->z_bot[0] = 0.2;
  r->z_ref = 0.1;
  r->b_top[0] = 1.0;
  r->b_bot[0] = 1.0;
  r->b_slope[0] = 0.0;
  r->b_at_z0[0] = 1.0;
  r->z_s1 = 0.03;
  r->z_s2 = 0.16;
  r->beta_R = 17500.0;
  r->eps_cu = -0.0035;
  r->eps_c1 = -0.002;
  r->n_parab = 2.0;
  r->f_ct = 0.0;
  r->eps_ct = 0.0;
  for (Steel_Set& s : r->set) s = {500000.0, 1.0, 0.005, 0.003, 2.1e8};
  r->n_fixed = 0;
  for (int i = 0; i < kRC_Max_Fixed_Bars; ++i) r->A_fixed[i] = r->z_fixed[i] = 0.0;
}

void Clear_RC_Design_Result(RC_Design_Result* r) {
  r->eps_top = r->eps_bot = r->eps_s1 = r->eps_s2 = 0.0;
  r->z_Fc = r->z_Fs = 0.0;
  r->A_s1 = r->A_s2 = r->A_s = 0.0;
  r->gamma = 0.0;
  r->n_fixed = 0;
}

int32_t Design_RC_Section(const RC_Design_Record& record, double N, double M, double gamma_given,
                          int32_t /*mode: only the design of the two layers exists*/, RC_Design_Result* result) {
  // 1. a clean result; a record the design cannot work with is refused
  Clear_RC_Design_Result(result);
  if (!Design_Input_Usable(record, N, M, gamma_given)) return Fail_Design(result, 1);
  if (std::fabs(gamma_given) < 1e-5) gamma_given = 0.0;
  // 2. the work copy and the two design bars
  RC_Design_Record work = record;
  const double bar_z[2] = {work.z_s1, work.z_s2};
  const Steel_Set* const bar_set[2] = {&work.set[0], &work.set[1]};
  // 3. the two layers
  int32_t r = Design_Two_Layer_Section(work, N, M, gamma_given, result);
  // 4. repair of a negative area: one layer of the difference, if the section then carries enough
  if (r <= 0 && (result->A_s1 < -kArea_Zero || result->A_s2 < -kArea_Zero)) {
    const double difference = std::fabs(result->A_s1 - result->A_s2);
    const double bar_A[2] = {result->A_s1 >= result->A_s2 ? difference : 0.0,
                             result->A_s1 >= result->A_s2 ? 0.0 : difference};
    double lambda, eps_top, eps_bot;
    Calc_Section_Capacity(work, bar_A, bar_z, 2, N, M, 0, &lambda, &eps_top, &eps_bot);
    if (lambda >= result->gamma) {
      r = Design_Two_Layer_Section(work, N, M, lambda, result);
      // a failed repeat is no design, whatever it left in the result
      if (r >= 1) return Fail_Design(result, r);
    } else {
      r = 0;
    }
    const bool both = result->A_s1 > kArea_Zero && result->A_s2 > kArea_Zero;
    const bool negative = result->A_s1 < -kArea_Zero || result->A_s2 < -kArea_Zero;
    if (r <= 0 && (both || negative)) return Fail_Design(result, 1);
    const double eps_tension = M >= 0.0 ? result->eps_s2 : result->eps_s1;
    if (Required_Factor(gamma_given, eps_tension) - 0.005 > result->gamma) r = 3;
  }
  // 5. fixed bars: the design without them wins when it needs less steel, or when the design
  // with them failed
  if (work.n_fixed >= 1) {
    work.n_fixed = 0;
    RC_Design_Result plain;
    Clear_RC_Design_Result(&plain);
    const int32_t r2 = Design_Two_Layer_Section(work, N, M, gamma_given, &plain);
    const bool with_fixed_stands = r <= 0 && (r2 >= 1 || plain.A_s >= result->A_s);
    if (!with_fixed_stands) {
      *result = plain;
      r = (r2 == 0 && r >= 1) ? -3 : r2;
    }
    result->n_fixed = record.n_fixed;
    for (int i = 0; i < record.n_fixed; ++i) {
      result->fixed_A[i] = with_fixed_stands ? record.A_fixed[i] : 0.0;
      result->fixed_z[i] = record.z_fixed[i];
    }
  }
  // 6. tiny areas are zero
  if (result->A_s1 < kArea_Zero) result->A_s1 = 0.0;
  if (result->A_s2 < kArea_Zero) result->A_s2 = 0.0;
  // 7. lever arm quantities, or the failure values
  if (r <= 0) {
    const double bar_A[2] = {result->A_s1, result->A_s2};
    result->z_Fs = Steel_Tension_Resultant_Depth(2, bar_A, bar_z, bar_set, result->eps_top, result->eps_bot, work.h);
  } else if (r != 3) {
    return Fail_Design(result, r);
  }
  // 8. depth of the concrete resultant, without concrete tension
  double F_c, M_c;
  Calc_Concrete_Forces(record.beta_R, 0.0, record.eps_c1, 0.0, record.n_parab, record.n_strips, record.z_top,
                       record.z_bot, record.b_slope, record.b_at_z0, result->eps_top, result->eps_bot, 0.0,
                       record.h, &F_c, &M_c);
  result->z_Fc = std::fabs(F_c) < 1e-5 ? 0.0 : M_c / F_c;
  return r;
}
