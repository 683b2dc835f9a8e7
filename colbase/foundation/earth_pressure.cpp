// Passive earth-pressure coefficients of the soil-parameter dialog.
#include <math.h>

#include "colbase/foundation/soil_dialogs.h"

namespace {
double Radians(double degrees) { return degrees * M_PI / 180.0; }
}  // namespace

double Calc_K_pgh(double phi, double delta) {
  const double p = Radians(phi), d = Radians(delta);
  const double root = 1.0 - sqrt(sin(p) * sin(p - d) / cos(d));
  return cos(p) * cos(p) / (root * root);
}

double Calc_K_pch(double phi, double delta) {
  const double p = Radians(phi), d = Radians(delta);
  return 2.0 * cos(p) * cos(d) / (1.0 - sin(p - d));
}
