// The internal-forces table of the thin-walled stress check and its reference system.
#pragma once

#include "typcheck/thinwall/thin_walled_stress.h"

// Edit_Load_Reference_System_15: the sheet "Grundbezugssystem", where the engineer chooses the
// axes ("m,n" or the principal axes) and the point of action (centroid or shear centre) of the
// forces that cause normal stresses (N, M1, M2) and of those that cause shear stresses
// (Q1, Q2, T).
//   loads  read and written: axes_NM, point_NM, axes_QT, point_QT, stored only on OK.
// Returns 1 when stored (OK), 0 when broken off.
int Edit_Load_Reference_System_15(Load_Case_Table* loads);
