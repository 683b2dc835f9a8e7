// The end-plate block of the output list of the typified shear connection: the weld of the
// plate on the secondary beam and the bolts of the plate on the main beam. In a unit of its own,
// so that a program that shows the typified end plates links it without the design check.
#pragma once

#include <stdio.h>

#include "typcheck/splices/typified_shear_connection.h"

// Write_OLI_Endplate_Connection_23: the text beside the end-plate sketch.
//   oli     in  open output list (null: nothing written)
//   record  in  the result part of a check that ran through: s_QT, a_w, h_p, σ_w, σ_w,R,d, s_HT,
//               n, e1, e2 (field w), the gauge (field a_r) and h_p; lengths printed in mm
// Writes the double fillet weld against α_w f_y,d and the bolt layout (one row: e1 as half the
// plate height; more rows: the pitch e = (h_p - 2 e1) / (n - 1)). Always returns 0.
int Write_OLI_Endplate_Connection_23(FILE* oli, const Nachweis_Record_23* record);
