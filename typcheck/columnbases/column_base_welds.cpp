#include "typcheck/columnbases/column_base_welds.h"

#include <algorithm>
#include <cmath>

double Least_Fillet_Weld_Thickness(double max_t_mm) {
  return std::max(2.0, std::sqrt(std::max(max_t_mm, 0.0)) - 0.5);
}

double Printed_Weld_Thickness(double a_mm) { return std::ceil(a_mm - 1e-6); }
