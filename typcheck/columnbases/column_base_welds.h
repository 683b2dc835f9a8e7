// Fillet welds between a column and its base plate: the limits of DIN 18800-1 El. 519.
#pragma once

// The least fillet weld thickness of DIN 18800-1 El. 519, mm: a >= sqrt(max t) - 0.5 and
// a >= 2 mm, with max t (mm) the thickest of the parts the weld joins (for a column on its base
// plate mostly the plate). The rule comes to 5 mm at 30 mm, the least that El. 519 asks for
// thick plates in any case.
double Least_Fillet_Weld_Thickness(double max_t_mm);

// A weld thickness (mm) as a list prints it: rounded up to whole mm (an excess below 1e-6 mm is
// rounding noise), never below what was found.
double Printed_Weld_Thickness(double a_mm);
