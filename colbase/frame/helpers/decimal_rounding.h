// Rounding of values to a number of decimal places before they are compared or printed (the
// output writers and the reinforced-concrete design of the column-base program).
#pragma once

// x rounded to n decimal places, half away from zero: t = |x| 10^n + 0.5, result
// sign(x) (t - (t mod 1)) 10^-n. A negative n rounds to tens (-1), hundreds (-2) and so on.
// The powers are exact table values for |n| <= 10 and computed beyond.
// Examples: (1.25, 1) 1.3; (-1.25, 1) -1.3; (2.346, 2) 2.35; (1250, -2) 1300; (0.5, 0) 1.
double Round_Decimals(double x, int n);
