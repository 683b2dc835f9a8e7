// Passive earth-pressure coefficients of the soil-parameter dialog, and an approximation of
// K_pgh over the whole range of the wall friction.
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

double Calc_K_pgh_Approx(double phi, double delta) {
  const double K_p0 = (1.0 + sin(phi)) / (1.0 - sin(phi));
  const double factor = delta <= 0.0
                            ? 1.0 + (exp(1.77 * tan(phi)) - 0.5) * pow(tan(fabs(delta)), 0.6 * phi + 0.78)
                            : 1.0 - 0.89 * pow(tan(delta), 0.577);
  return K_p0 * factor;
}
