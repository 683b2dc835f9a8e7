#include "common/steel_variants/utilisation_ratio_variant.h"

#include <cmath>

int Calc_Utilisation_Ratio_NT16(float a, float* r, float b, float* max1, float* max2) {
  // |a / b| = |a / |b||: the frame's ratio serves a resistance of either sign.
  Calc_Utilisation_Ratio(a, r, std::fabs(b), max1, max2);
  return 0;
}
