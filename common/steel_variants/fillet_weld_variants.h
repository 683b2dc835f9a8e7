// Fillet-weld design of the bolted-connection programs: one group of equal welds raised in
// tenths of a centimetre until its stress keeps within the limit, and the two weld groups of
// a connection built on it (one force; or the smaller and then the larger of two forces).
//
// Units: lengths in cm, forces in kN, stresses in kN/cm², thicknesses in cm (3.0 cm = 30 mm).
// Trace lines go to the trace file given when the process-wide trace switch is on. The result
// codes are those of common/steel/fillet_weld.h: kWeldDesigned (0), kWeldOverLimit (1, the
// thickness found exceeds the largest allowed) and kWeldNotDesignable (2, none up to 3.0 cm).
#pragma once

#include <stdio.h>

#include "common/steel/fillet_weld.h"

// Designs n equal welds of length l for the forces across (F_sig) and along (F_tau) them, as
// Design_Fillet_Weld does: a_w = a_start, a_start + 0.1, ... counted in whole tenths up to and
// including 3.0 cm, the first with σ_w = sqrt((|F_sig| / A)² + (|F_tau| / A)²) <= limit,
// A = n l a_w. When none suffices the message box "Achtung, Probleme bei der
// Schweißnahtberechnung" / " erf. Nahtdicke wird zu groß (erf aw > 30 mm)" is shown and
// *a_w, *sigma_w hold the last thickness tried (3.0 cm) and its stress.
// Returns 0, 1 (a_w > a_max) or 2.
int Design_Fillet_Weld_NT16(double l, double a_start, double F_sig, double F_tau, double limit,
                            double a_max, int n, double* a_w, double* sigma_w, FILE* trace);

// Welds of a plate of width a, length b and thickness t (largest allowed a_w = 0.7 t) for one
// force F: weld pairs (n = 2) from 0.3 cm with lengths a − c and b − c, F_half = F / 2 and
// F_x = F a / (4 b) in mode 0 (three welds), F a / (2 b) in any other mode (two welds; the
// second takes 2 F_x across). The first single design that does not give 0 (after its box, for
// 2) ends the group with all nine outputs 0 and is returned; else *F_x, *F_x2 = F_x,
// *F_half = F_half and 0.
int Design_Fillet_Welds_Section_NT16(double a, double b, double t, double c, double F,
                                     double limit, int mode, double* aw1, double* aw2,
                                     double* aw3, double* sigma1, double* sigma2, double* sigma3,
                                     double* F_x, double* F_half, double* F_x2, FILE* trace);

// Welds of a connection for two force values X1, X2 (kN): two passes, the smaller value first
// (by value, not magnitude), each weld a pair (n = 2) from 0.3 cm with the largest allowed
// thickness a_max, weld lengths l1 − d and l2 − d. Per pass F_half = X / 2 and F_x =
// F_half (a − c) / b in mode 0 (three welds), F_half a / b in any other mode (two welds; the
// second takes F_x across, aw3 and σ3 stay 0). The second pass replaces a weld's thickness and
// stress when its thickness is at least (mode 0) or above (other modes) the stored one; *F_x,
// *F_x2 and *F_half are those of the second pass when any weld was replaced, else of the first.
// Returns the result (0, 1 or 2) of the last single design of the second pass.
int Design_Fillet_Welds_NT16(double a, double b, double c, double l1, double l2, double a_max,
                             double d, double X1, double X2, double limit, int mode,
                             double* aw1, double* aw2, double* aw3, double* sigma1,
                             double* sigma2, double* sigma3, double* F_x, double* F_half,
                             double* F_x2, FILE* trace);
