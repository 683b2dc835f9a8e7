// The utilisation ratio of the bolted-connection and crane-beam programs, and the end-moment
// ratio ψ under the name those programs call it by.
#pragma once

#include "common/steel/buckling.h"

// Utilisation r = |a / b| (single precision) of an action a against a resistance b of either
// sign; raises *max2 and then *max1 to r when r is larger (r and a maximum may be the same
// place; an equal ratio changes nothing). A resistance of practically zero (|b| <= 0.0001) or
// a ratio that is not a number gives the frame's failed utilisation kFailedUtilisation (999),
// so that no running maximum hides the check. Returns 0.
int Calc_Utilisation_Ratio_NT16(float a, float* r, float b, float* max1, float* max2);

// The frame's Calc_Moment_Ratio_Psi under a second name: one routine.
inline constexpr int (&Calc_Moment_Ratio_Psi_NT16)(double M1, double M2, double* M_gov,
                                                   double* psi) = Calc_Moment_Ratio_Psi;
