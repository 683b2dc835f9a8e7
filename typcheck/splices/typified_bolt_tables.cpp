#include "typcheck/splices/typified_bolt_tables.h"

#include <math.h>

namespace {

// Gauge row of a bolt size: M22 and M24 share the last row.
constexpr int kGaugeRowOfSize[kTypifiedBoltSizeCount] = {0, 1, 2, 3, 3};
// Class index from which the high-strength series apply (8.8 and 10.9).
constexpr int kFirstHighStrengthClass = 2;
// Longest leg that is looked up in whole centimetres; longer ones are no angle of the series.
constexpr double kLongestLegCm = 1000.0;

bool Valid(int size, int bolt_class) {
  return size >= 0 && size < kTypifiedBoltSizeCount && bolt_class >= 0 &&
         bolt_class < kBoltClassCount;
}

}  // namespace

const IW_Angle_Series* Get_Typified_Angle_Series(int bolt_class) {
  if (bolt_class < 0 || bolt_class >= kBoltClassCount) return nullptr;
  return bolt_class < kFirstHighStrengthClass ? &IW_IS_Bolt_Tables.IW : &IW_IS_Bolt_Tables.IWH;
}

const IS_End_Plate_Series* Get_Typified_End_Plate_Series(int bolt_class) {
  if (bolt_class < 0 || bolt_class >= kBoltClassCount) return nullptr;
  return bolt_class < kFirstHighStrengthClass ? &IW_IS_Bolt_Tables.IS : &IW_IS_Bolt_Tables.ISH;
}

int Get_Typified_Angle_Values(int size, int bolt_class, Typified_Angle_Values* values) {
  if (!Valid(size, bolt_class) || values == nullptr) return 1;
  const IW_Angle_Series* series = Get_Typified_Angle_Series(bolt_class);
  values->e1 = series->e1[size];
  values->p = series->p[size];
  values->w = series->w[size];
  values->w2 = series->w2[size];
  values->w_HT = series->w_HT[size];
  return 0;
}

int Get_Typified_End_Plate_Values(int size, int bolt_class, Typified_End_Plate_Values* values) {
  if (!Valid(size, bolt_class) || values == nullptr) return 1;
  const IS_End_Plate_Series* series = Get_Typified_End_Plate_Series(bolt_class);
  values->e1 = series->e1[size];
  values->p = series->p[size];
  values->e2 = series->e2[size];
  values->w = IW_IS_Bolt_Tables.end_plate_gauge[kGaugeRowOfSize[size]][0];
  values->row_limit = IW_IS_Bolt_Tables.end_plate_row_limit[size][bolt_class];
  return 0;
}

int Is_Typified_Angle_Pair(double leg_cm, int size) {
  if (!(leg_cm > 0.0 && leg_cm < kLongestLegCm)) return 0;
  const int leg = static_cast<int>(floor(leg_cm + 0.1));
  for (int i = 0; i < kTypifiedAnglePairs; ++i)
    if (IW_IS_Bolt_Tables.angle_leg_cm[i] == leg)
      return IW_IS_Bolt_Tables.angle_bolt_size[i] == size ? 1 : 0;
  return 1;
}
