// The weld layout rules per profile kind.
#include "weldjoint/geometry/weld_layout_rules.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/drawing_profile_values.h"

namespace {

// The number of welds of each kind 0..7 (they are always the first ones, 1..n).
constexpr int kWelds_Of_Kind[kProfile_Kinds_27] = {8, 4, 6, 5, 4, 0, 4, 0};

bool Known_Kind(int kind) { return kind >= 0 && kind < kProfile_Kinds_27; }

void Copy_Row(const double (&row)[kWelds_27], double L[kWelds_27 + 1]) {
  for (int k = 1; k <= kWelds_27; ++k) L[k] = row[k - 1];
}

}  // namespace

void Activate_Weld_Fields_By_Kind(const int fields[kWelds_27 + 1], int kind) {
  Set_Weld_Fields_Activity(fields, 1);
  if (!Known_Kind(kind)) return;
  for (int k = kWelds_Of_Kind[kind] + 1; k <= kWelds_27; ++k) Change_Activity_PS_(fields[k], -1);
}

void Set_Weld_Fields_Activity(const int fields[kWelds_27 + 1], int state) {
  for (int k = 1; k <= kWelds_27; ++k) Change_Activity_PS_(fields[k], state);
}

void Clear_Extra_Angle_Lengths(int kind, double l[kWelds_27 + 1]) {
  if (kind != kKind_Angle_27) return;
  for (int k = 5; k <= kWelds_27; ++k) l[k] = 0.0;
}

// The drawing's default lengths (Calc_Default_Weld_Lengths) and these available lengths agree
// for the I section, the rolled MSH and the U section, which share one table. They part for the
// others: the layout gives a T section only its five welds and an angle its legs less the root
// and tip radii, measures a flat bar's thickness in tf (where its sheet stores it), keeps a
// plate MSH's full sides and gives the round sections no single welds at all, while the drawing
// keeps the double-T lengths there and reads a flat bar's thickness from tw.
void Compute_Available_Weld_Lengths(int kind, const char* name, int rolled, double L[kWelds_27 + 1]) {
  // 1. no database values yet
  double r2 = 0.0, q = 0.0, r3 = 0.0;
  int starts_with_1 = 0, i_flag = 0;
  // 2. a rolled profile's tip radius and web deduction (on a copy: the lookup rewrites the name)
  if (rolled == 1 && kind >= kKind_I_27 && kind <= kKind_Tube_27 && name != nullptr) {
    char key[sizeof g_nachweis_record_27.layout.name];
    snprintf(key, sizeof key, "%s", name);
    Read_Profile_For_Drawing(' ', key, &r2, &q, &r3, &starts_with_1, &i_flag);
  }
  // 3. the lengths by kind
  const double h = Profile_Dimensions.h, r = Profile_Dimensions.r, b = Profile_Dimensions.b;
  const double tf = Profile_Dimensions.tf, tw = Profile_Dimensions.tw;
  const double O = (b - tw - 2 * r) / 2, Q = h - tf - r, V = b - tw - r;
  for (int k = 1; k <= kWelds_27; ++k) L[k] = 0.0;
  switch (kind) {
    case kKind_I_27: Shared_Edge_Weld_Lengths(1, h, b, tf, tw, r, r2, q, i_flag, L); break;
    case kKind_MSH_27:
      if (rolled == 1) Shared_Edge_Weld_Lengths(2, h, b, tf, tw, r, r2, q, 0, L);
      else Copy_Row({b, h, h, b, 0, 0, 0, 0}, L);
      break;
    case kKind_U_27: Shared_Edge_Weld_Lengths(3, h, b, tf, tw, r, r2, q, 0, L); break;
    case kKind_T_27: Copy_Row({b, O, O, Q, Q, 0, 0, 0}, L); break;
    // r2 stays 0 unless the angle is rolled
    case kKind_Angle_27: Copy_Row({h, h - tw - r - r2, V - r2, b, 0, 0, 0, 0}, L); break;
    case kKind_Flat_27: Copy_Row({tf, h, h, tf, 0, 0, 0, 0}, L); break;
    default: break;  // round tube, round steel: the all-round weld only
  }
  // 4. thicknesses of welds the bar cannot have
  if (kind == kKind_Flat_27)
    for (int k = 5; k <= kWelds_27; ++k) Weld_Table_Aw(k) = 0.0;
  if (kind == kKind_Round_27)
    for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Aw(k) = 0.0;
  // 5.
  for (int k = 1; k <= kWelds_27; ++k) g_nachweis_record_27.layout.layout_aux_3[k - 1] = static_cast<float>(L[k]);
}

void Limit_Weld_Lengths(int kind, const double l[kWelds_27 + 1], double out[kWelds_27 + 1]) {
  const double h = Profile_Dimensions.h, r = Profile_Dimensions.r, b = Profile_Dimensions.b;
  const double tf = Profile_Dimensions.tf, tw = Profile_Dimensions.tw;
  const double O = (b - tw - 2 * r) / 2, P = h - 2 * tf - 2 * r, Q = h - tf - r, V = b - tw - r;
  // The limits use no database value: a default length may lie below its limit.
  const double Bm = Rolled_Profile_Flag == 1 ? b - 3 * tf : b;
  const double Hm = Rolled_Profile_Flag == 1 ? h - 3 * tf : h;
  const double limits[kProfile_Kinds_27][kWelds_27] = {
      {b, O, O, P, P, O, O, b}, {Bm, Hm, Hm, Bm}, {b, V, h, h, V, b}, {b, O, O, Q, Q}, {h, h - tw - r, V, b},
      {},                       {tf, h, h, tf},   {}};
  const bool limited = Known_Kind(kind) && kind != kKind_Tube_27 && kind != kKind_Round_27;
  for (int k = 1; k <= kWelds_27; ++k) {
    double length = l[k];
    if (limited) length = k <= kWelds_Of_Kind[kind] ? std::min(length, limits[kind][k - 1]) : 0.0;
    out[k] = length;
    Weld_Table_Lw(k) = length;
    if (limited) g_nachweis_record_27.layout.lw[k] = static_cast<float>(length);
  }
  if (kind == kKind_MSH_27 || kind == kKind_Angle_27 || kind == kKind_Flat_27)
    for (int k = 5; k <= kWelds_27; ++k) Weld_Table_Aw(k) = 0.0;
}

void Preset_Weld_Thicknesses(int kind1, double value, double t[kWelds_27 + 1], int force) {
  // 1.
  if (force > 0)
    for (int k = 1; k <= kWelds_27; ++k) t[k] = value;
  // 2. the kind's welds when they are all but empty; welds it lacks are cleared
  const int kind = kind1 - 1;
  const int n = Known_Kind(kind) ? kWelds_Of_Kind[kind] : 0;
  double sum = 0.0;
  for (int k = 1; k <= n; ++k) sum += t[k];
  if (n > 0 && sum < 0.1)
    for (int k = 1; k <= n; ++k) t[k] = value;
  if (n == 0) {
    for (int k = 1; k <= kWelds_27; ++k) t[k] = 0.0;
  } else if (kind != kKind_I_27) {
    // 3. (the U section keeps its welds 5 and 6)
    for (int k = std::max(n + 1, 5); k <= kWelds_27; ++k) t[k] = 0.0;
  }
}
