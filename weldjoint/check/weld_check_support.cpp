// Strengths, normal force and checked quotients of the weld check.
#include "weldjoint/check/weld_check_support.h"

#include <math.h>

#include "common/steel/steel_grades.h"
#include "weldjoint/check/weld_check.h"

namespace {
constexpr double kWeld_Strength_Thickness = 40.0;  // mm: the weld material's f_y,k up to 40 mm
constexpr double kTiny_Thickness = 0.001;
}  // namespace

Weld_Strengths_27 Store_Weld_Strengths(Nachweis_Record_27* record, double t) {
  Weld_Strengths_27 s{};
  s.f_y = record->grade_profile == kGrade_User_27 ? record->fy_profile_user
                                                  : Get_Steel_Fy(record->grade_profile, t);
  s.f_y_d = s.f_y / record->gamma_M;
  s.tau_R_d = s.f_y_d / sqrt(3.0);
  if (record->grade_weld == kGrade_User_27) {
    s.alpha_w = record->alpha_w_user;
    s.f_y_w = record->fy_weld_user;
  } else {
    s.alpha_w = Get_Steel_Weld_Factor(record->grade_weld);
    s.f_y_w = Get_Steel_Fy(record->grade_weld, kWeld_Strength_Thickness);
  }
  s.sigma_w_R_d = s.alpha_w * s.f_y_w / record->gamma_M;
  record->f_y = static_cast<float>(s.f_y);
  record->sigma_R_d = static_cast<float>(s.f_y_d);
  record->tau_R_d = static_cast<float>(s.tau_R_d);
  record->f_y_weld = static_cast<float>(s.f_y_w);
  record->sigma_w_R_d = static_cast<float>(s.sigma_w_R_d);
  record->alpha_w = static_cast<float>(s.alpha_w);
  return s;
}

double Weld_Normal_Force(const Nachweis_Record_27* record, bool all_round) {
  const double N = record->N_d;
  if (N < 0.0 && all_round) return N * (1.0 - record->contact_percent / 100.0);
  return N;
}

double Checked_Quotient(double q, double d) {
  if (q == 0.0) return 0.0;
  const double result = d != 0.0 ? q / d : 0.0;
  if (d == 0.0 || !isfinite(result)) {
    Weld_Check_Status.input_error = 1;
    return 0.0;
  }
  return result;
}

double Group_Weld_Thickness(const Nachweis_Record_27* record) {
  const double a = record->layout.calc_mode == 1 ? record->aw : record->layout.aw_start;
  return a < kTiny_Thickness ? 1.0 : a;
}
