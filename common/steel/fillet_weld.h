// Sizing of fillet welds after DIN 18800-1: the smallest throat thickness a_w, in steps of
// 1 mm up to 30 mm, at which the resultant weld stress stays within the design weld strength;
// the weld groups of ribs and stiffeners; rounding of plate and weld thicknesses to tenths.
//
// Units: lengths in cm, forces in kN, stresses in kN/cm². Trace lines go to the trace file
// given when the process-wide trace switch is on.
#pragma once

#include <stdio.h>

constexpr int kWeldDesigned = 0;        // a thickness suffices and keeps within the limit
constexpr int kWeldOverLimit = 1;       // a thickness suffices but exceeds the limit
constexpr int kWeldNotDesignable = 2;   // no thickness up to 3.0 cm suffices

constexpr double kLargestWeldThickness = 3.0;  // cm

// Designs one group of n equal welds of length l for the forces across (F_sig) and along
// (F_tau) the welds: tries a_w = a_start, a_start + 0.1, ... up to 3.0 cm (counted in whole
// tenths, so that 3.0 is tried), stopping at the first with
// σ_w = sqrt((|F_sig| / A)² + (|F_tau| / A)²) <= f_w, A = n l a_w (an area below 0.001 cm²
// never suffices; a strength f_w of 0 or less never suffices). Writes *a_w and *sigma_w of the
// thickness found, or of the last one tried (3.0 cm) when none suffices.
// Returns kWeldDesigned (0), kWeldOverLimit (1: a_w > a_limit) or kWeldNotDesignable (2).
int Design_Fillet_Weld(double l, double a_start, double F_sig, double F_tau, double f_w,
                       double a_limit, int n, double* a_w, double* sigma_w, FILE* trace);

// Welds of a rib between two flanges for the two moments M1, M2 (kNcm): two passes, the
// smaller moment first, each weld designed as a pair (n = 2) from 0.3 cm with the limit
// a_limit; F = M / 2 and T by the rib geometry (h1, h2, dx; weld lengths L1 − e, L2 − e).
// mode 0: three welds; any other mode: two (aw3, σ3 stay 0). The second pass replaces a
// weld's result when its thickness is at least (mode 0) or above (other modes) the first one;
// T_a = T_c = T and F_b = F of the pass that gave the results.
// Returns 2 when any single design returned 2, else 0.
int Design_Fillet_Welds_Corner(double h1, double h2, double dx, double L1, double L2,
                               double a_limit, double e, double M1, double M2, double f_w,
                               int mode, double* aw1, double* aw2, double* aw3, double* sigma1,
                               double* sigma2, double* sigma3, double* T_a, double* F_b,
                               double* T_c, FILE* trace);

// Welds of a stiffener of width D0, length D1 and thickness t (a_limit = 0.7 t) for the force
// P: F = P / 2, each weld a pair (n = 2) from 0.3 cm, weld lengths D0 − c and D1 − c. mode 0:
// three welds with T = F D0 / (2 D1); any other mode: two welds with T = F D0 / D1.
// Returns 0 with T_a = T_c = T, F_b = F; or the first non-zero single result (1 or 2), with
// all nine outputs 0.
int Design_Fillet_Welds_Section(double D0, double D1, double t, double c, double P, double f_w,
                                int mode, double* aw1, double* aw2, double* aw3,
                                double* sigma1, double* sigma2, double* sigma3, double* T_a,
                                double* F_b, double* T_c, FILE* trace);

// x rounded up to a multiple of 0.1: the integer part of (10 x + 0.99), times 0.1 (up to
// 0.001 above a multiple stays on it).
double Ceil_To_Tenth(double x);
