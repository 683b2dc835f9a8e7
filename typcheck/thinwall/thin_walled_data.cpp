// The working record of proof type 15, its built-in default image and the results that the
// design check leaves for the output list and the picture.
#include <stdio.h>
#include <string.h>

#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

constexpr Nachweis_Record_15 Make_Default_Record_15() {
  Nachweis_Record_15 record{};
  constexpr char kI600[] = "I600";
  for (int i = 0; kI600[i] != '\0'; ++i) record.section.name[i] = kI600[i];
  record.section.section_kind = 0;
  record.material.mode = 0;  // explicit entries, all still zero: the sheet fills them
  record.bolts.size = 4;     // M24; carried but never used by this proof type
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads.axes_NM = 0;
  record.loads.axes_QT = 1;
  return record;
}

}  // namespace

Nachweis_Record_15 g_nachweis_record_15 = Make_Default_Record_15();
const Nachweis_Record_15 kDefault_Nachweis_Record_15 = Make_Default_Record_15();

Point_Results_15 g_point_results_15;
thinwall::DWQB_Stress_Coefficients g_coefficients_15;
