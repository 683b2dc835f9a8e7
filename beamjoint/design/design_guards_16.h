// The input guards that every design check of beamjoint makes before it computes: the partial
// safety factor and the strength of the steel grade, with the error lines of the other proof
// types.
#pragma once

#include <stdio.h>

// Checks γ_M > 0, then f_y,k > 0 (any unit; NaN fails both). Writes the first failing line
// into the error file (none without a file): " Materialsicherheitsbeiwert γ╬\M╬r <= 0; bitte
// einen Wert größer als 0 eingeben!" or " Streckgrenze <= 0; Stahlsorte wählen!". Returns 1
// after a failure, else 0.
int Check_Design_Material_16(double gamma_m, double f_y_k, FILE* error_file);
