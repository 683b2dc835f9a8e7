#include "colbase/foundation/concrete_materials.h"

#include <cmath>
#include <stdio.h>

namespace {

constexpr double kSteel_Limit_Strain = 0.005;
constexpr double kE_s_DIN1045 = 2.1e8;
constexpr double kE_s_DIN1045_1 = 2.0e8;

// index within 0..count-1: the tables have no rows outside them.
int Clamp_Row(int index, int count) {
  if (index < 0) return 0;
  return index >= count ? count - 1 : index;
}

}  // namespace

void Set_Beton_DIN1045(Beton_Record* record, int index) {
  const Beton_DIN1045_Row& row = Beton_DIN1045_Table[Clamp_Row(index, kBeton_DIN1045_Count)];
  snprintf(record->name, sizeof record->name, "%s", row.name);
  record->beta_WN = row.beta_WN;
  record->beta_R = row.beta_R;
  record->tau_011 = row.tau_011;
  record->tau_012 = row.tau_012;
  record->tau_02 = row.tau_02;
  record->tau_1_I = row.tau_1_I;
  record->tau_1_II = row.tau_1_II;
  record->E_b = row.E_b;
}

void Set_Betonstahl_DIN1045(Betonstahl_Record* record, int index) {
  const Betonstahl_DIN1045_Row& row =
      Betonstahl_DIN1045_Table[Clamp_Row(index, kBetonstahl_DIN1045_Count)];
  snprintf(record->name, sizeof record->name, "%s", row.name);
  record->beta_S = row.beta_S;
  record->limit_strain = kSteel_Limit_Strain;
  record->grade_factor = row.grade_factor;
  record->E_s = kE_s_DIN1045;
}

void Set_Beton_DIN1045_1(Beton_Record_DIN1045_1* record, int index, int lightweight, double rho) {
  // 1. always
  record->lightweight = lightweight;
  record->rho = lightweight != 0 ? rho : kNormal_Density;
  record->spare = 0.0;
  // 2. a class of the table
  const int count = lightweight != 0 ? kLeichtbeton_DIN1045_1_Count : kBeton_DIN1045_1_Count;
  if (index < 0 || index >= count) return;
  const Beton_DIN1045_1_Row& row = Beton_DIN1045_1_Table[index];
  snprintf(record->name, sizeof record->name, "%s",
           lightweight != 0 ? row.lightweight_name : row.name);
  record->f_ck = row.f_ck * 1000.0;
  record->eps_c2 = row.eps_c2;
  record->eps_c2u = row.eps_c2u;
  record->n = row.n;
  record->alpha = lightweight != 0 ? 0.8 : 0.85;
  record->E_cm = Calc_E_cm(record->f_ck);
  if (lightweight != 0) {
    const double ratio = record->rho / kNormal_Density;
    record->E_cm *= ratio * ratio;
  }
}

void Set_Betonstahl_DIN1045_1(Betonstahl_Record_DIN1045_1* record, int index) {
  record->spare = 0.0;
  if (index < 0 || index >= kBetonstahl_DIN1045_1_Count) return;
  snprintf(record->name, sizeof record->name, "%s", Betonstahl_DIN1045_1_Names[index]);
  record->f_yk = kBetonstahl_DIN1045_1_f_yk;
  record->f_tk = 1.05 * record->f_yk;
  record->eps_uk = kBetonstahl_DIN1045_1_eps_uk;
  record->E_s = kE_s_DIN1045_1;
}

void Set_Beton_Old_DIN1045_1(Beton_Record_DIN1045_1* record, int index) {
  const Beton_DIN1045_Row& row = Beton_DIN1045_Table[Clamp_Row(index, kBeton_DIN1045_Count)];
  snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", row.name);
  record->f_ck = row.beta_WN / 1.28;
  record->alpha = 0.85;
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2.0;
  record->lightweight = 0;
  record->rho = kNormal_Density;
  record->E_cm = row.E_b;
  record->spare = 0.0;
}

void Set_Betonstahl_Old_DIN1045_1(Betonstahl_Record_DIN1045_1* record, int index) {
  const Betonstahl_DIN1045_Row& row =
      Betonstahl_DIN1045_Table[Clamp_Row(index, kBetonstahl_DIN1045_Count)];
  snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", row.name);
  record->f_yk = row.beta_S;
  record->f_tk = row.beta_Z;
  record->eps_uk = kSteel_Limit_Strain;
  record->E_s = kE_s_DIN1045;
  record->spare = 0.0;
}

double Calc_E_c0m(double f_ck) { return 1000.0 * 9500.0 * std::cbrt(f_ck / 1000.0 + 8.0); }

double Calc_E_cm(double f_ck) {
  const double alpha_i = std::fmin(1.0, 0.8 + 0.2 * (f_ck / 1000.0 + 8.0) / 88.0);
  return alpha_i * Calc_E_c0m(f_ck);
}
