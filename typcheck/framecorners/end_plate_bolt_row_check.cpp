// Bolt-row tension check of the typified end-plate frame corner.
#include <algorithm>

#include "typcheck/framecorners/end_plate_general_pattern.h"
#include "typcheck/splices/end_plate_capacities.h"

int Select_IH_Bolt_Row_Force_13(int k, int selector, double N_R_d, const double row_forces[4],
                                double* reserve, int* overload) {
  // 1. Defaults: a rejected call reports an overload, so that it never passes.
  if (reserve != nullptr) *reserve = 0.0;
  if (overload != nullptr) *overload = 1;
  if (k < 0 || k >= kIHTypeCount || row_forces == nullptr) return 2;
  const bool projecting = (k == kIH3 || k == kIH4);
  if (projecting && selector != 0 && selector != -1) return 2;
  int n_eff = kIHBoltsPerRow[k];
  double N_max = 0.0;
  if (!projecting) {
    // 2. Flush types: the largest of the four row forces.
    for (int i = 0; i < 4; ++i) N_max = std::max(N_max, row_forces[i]);
  } else if (selector == 0) {
    // 3. The row beside the tension flange in the two load cases.
    N_max = std::max({0.0, row_forces[0], row_forces[2]});
  } else {
    // 4. The inner rows of a projecting connection: two rows share the force.
    N_max = std::max({0.0, row_forces[1], row_forces[3]});
    n_eff = 2 * n_eff;
  }
  // 5. Reserve per bolt; no reserve left is an overload.
  const double R = n_eff * N_R_d - N_max;
  if (reserve != nullptr) *reserve = R / n_eff;
  const int over = (R <= 0.0 || R != R) ? 1 : 0;
  if (overload != nullptr) *overload = over;
  return over;
}
