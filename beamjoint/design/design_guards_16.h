// The input guards that every design check of beamjoint makes before it computes: the partial
// safety factor and the strength of the steel grade, with the error lines of the other proof
// types.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include <initializer_list>

// Checks γ_M > 0, then f_y,k > 0 (any unit; NaN fails both). Writes the first failing line
// into the error file (none without a file): " Materialsicherheitsbeiwert γ╬\M╬r <= 0; bitte
// einen Wert größer als 0 eingeben!" or " Streckgrenze <= 0; Stahlsorte wählen!". Returns 1
// after a failure, else 0.
int Check_Design_Material_16(double gamma_m, double f_y_k, FILE* error_file);

// True when every single-precision real of a result block is finite: the floats from byte
// offset `first` up to (not including) `end`, leaving out the 4-byte words at the offsets in
// `skip` (counts and codes). A design tests its block with it before it states a verdict.
bool Floats_Finite_16(const void* block, size_t first, size_t end, std::initializer_list<size_t> skip = {});
