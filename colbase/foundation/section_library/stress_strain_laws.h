// Stress-strain laws of the cross-section library: the compilation of a law's eight values into
// at most six pieces (constant, straight, parabola or power curve over a strain interval), their
// evaluation, the optional residual stiffness, the limit strains of a section and the 25
// predefined laws. Strains in mm/m (negative in compression), stresses in kN/m².
#pragma once

#include "colbase/foundation/section_library/cross_section.h"

constexpr int kPredefined_Law_Count = 25;

// The predefined law at position 0 .. 24 of the search order, or null.
Spannungsdehnungslinie* Get_Predefined_Spannungsdehnungslinie(int index);

// Compiles the law's values into its segments with the residual stiffness settings (null means
// {0, 0.0}). Returns 1; 0 for a null law.
int Compile_Spannungsdehnungslinie(Spannungsdehnungslinie* law,
                                   const Regularisation_Settings* settings);

// Compiles every law of q with q's settings and sets flag bit 2; 1 when all compiled.
int Compile_All_Laws(Querschnitt* q);

// Fills the five limit strains of q from its concrete and steel laws and sets flag bit 1;
// 0 for a null section.
int Calc_Limit_Strains(Querschnitt* q);

// The stored settings; the setter (null: {0, 0.0}) stores only changed settings and then clears
// flag bit 2 so that the laws are compiled again. Both 0 for a null section or argument.
int Get_Regularisation(const Querschnitt* q, Regularisation_Settings* out);
int Set_Regularisation(Querschnitt* q, const Regularisation_Settings* settings);

// The first compiled segment whose upper end is not below strain (the last one always
// qualifies); null when the law has no segments.
const Law_Segment* Find_Law_Segment(const Spannungsdehnungslinie* law, double strain);

// Stress and tangent dσ/dstrain of one segment at strain; the segment's kind decides: -1 adds
// nothing (returns 0), 0 a stress without tangent, 1 to 3 both. Returns 1 when the segment
// carries stress.
int Eval_Law_Segment(const Law_Segment& segment, double strain, double* stress, double* tangent);
