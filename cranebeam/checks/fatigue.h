// Fatigue of the crane runway girder after DIN 4132: permissible stress ranges for the eight
// notch classes W0, W1, W2, K0, K1, K2, K3, K4 by load group B1 to B6, steel grade (St37, St52)
// and stress ratio kappa, and the folding of the stress points of a girder point into its
// fatigue values (the stress point of the smallest kappa governs).
#pragma once

#include "cranebeam/record/crane_record.h"

constexpr int kFatigueNotchClasses = 8;  // W0, W1, W2, K0, K1, K2, K3, K4
constexpr int kFatigueLoadGroups = 6;    // B1 .. B6
constexpr int kFatigueSt37 = 0;          // grade codes of the fatigue check
constexpr int kFatigueSt52 = 3;

// Permissible stress ranges sigma_D at kappa = -1 in N/mm²: rows St37 B1..B6, then St52 B1..B6.
extern const double Fatigue_Stress_Table[2 * kFatigueLoadGroups][kFatigueNotchClasses];

// Permissible stresses at the stress ratio kappa, for sigma in N/mm² (its sign: tension when
// sigma >= 0, compression below), notch class 0..7, grade code (kFatigueSt52 or above St52,
// else St37), load group 0..5 (classes and groups outside are taken at the nearest end of the
// table). Writes *result, the permissible stress range (kN/cm²), and tau[0], tau[1] the
// permissible shear stresses of the member and of welds (kN/cm²). Each is capped at f_y
// (f_y / sqrt 3, f_y / sqrt 2 for shear). Returns 0.
int Calc_Permissible_Fatigue_Stress(double sigma, double kappa, int notch_class, int grade,
                                    int load_group, double* result, double tau[2]);

// Gives the fatigue values of result point k their start values (kappa 2.0, stresses and
// maxima 0) before the stress points of a point are folded in. Nothing for k outside 0..339.
void Start_Fatigue_Point_32(Nachweis_Record_32* record, int k);

// Folds one stress point into the fatigue values of result point k: sigma_o, sigma_u the
// largest and smallest normal stress there, tau_o, tau_u the largest and smallest shear stress
// (kN/cm²); grade code and load group as for Calc_Permissible_Fatigue_Stress. The point keeps
// the stress point of the smallest kappa and, among those within 0.001 of it, the stress of
// the larger magnitude, with the permissible stresses of tension at that kappa (the lower
// ones, whatever the sign of its stress). Returns 0 (nothing for k outside 0..339).
int Calc_Fatigue_Point_32(Nachweis_Record_32* record, double sigma_o, double tau_o,
                          double sigma_u, double tau_u, int grade, int load_group, int k);
