// Width-to-thickness (b/t) check after DIN 18800-1 of the plate parts of a section as the
// bolted-connection programs make it: the actual b/t of up to three plate parts and their
// limiting values from the edge stresses under N, M_y and M_z.
//
// Differences from the frame's check (common/steel/buckling.h): tension is positive in N
// (σ_N = N / A), a plate supported at both edges gets α = |ψ| under opposite edge stresses in
// the plastic procedures, and the round tube's limit is 24 (90 − σ_N / σ_max) / (σ_max γ_M)
// below the yield stress.
//
// Units: lengths in cm, forces in kN, moments in kNcm, moduli in cm³, stresses in kN/cm²
// (negative = compression), f_y,k in N/mm². Plate types and procedures are the kPlate... and
// kElasticElastic / kElasticPlastic / kPlasticPlastic codes of common/steel/buckling.h, the
// section types its kShape... codes (1 I, 2 T, 3 channel, 4 angle, 6 round tube, 7 box).
#pragma once

#include "common/steel/buckling.h"

// Lowers *limit to the limiting b/t of one plate part with the edge stresses sigma1, sigma2
// when that is smaller. A plate in tension throughout, or (elastic procedure) with at most
// 0.1 N/mm² compression, leaves it unchanged. The stress ratio ψ is the less over the more
// compressed edge (0 below 1 N/mm², at least −1). Elastic procedure: the frame's limits
// (27.1 ... sqrt(240 / (σ γ_M)) for an internal plate, 19.7 sqrt(k) sqrt(240 / (σ γ_M)) for
// an outstand). Plastic procedures, outstand: 11 (elastic-plastic) or 9 (plastic-plastic)
// times sqrt(240 / f_y,k); internal plate: 37 or 32 times sqrt(240 / f_y,k) / α, α = 1 with
// both edges in compression, |ψ| under opposite signs, else 0.5 (at most 1; α = 0 sets no
// limit).
void Calc_Plate_Slenderness_Limit_NT16(int plate_type, double f_y_k, double sigma1,
                                       double sigma2, double gamma_M, double* limit,
                                       int procedure);

// The b/t check of one section and load case. Stresses σ_N = N / A (0 when A is 0),
// σ_1 = σ_N − M_y / W_y1, σ_2 = σ_N + M_y / W_y2, σ_z = M_z / W_z, σ_M = M_y / W_y1 (each
// moment part 0 when its modulus is 0 or less); r is raised to t_w / 2. Writes bt1..bt3 (0
// where the section has no such part) and lowers lim1..lim3 to the section's limits, which
// start at 1000 (a section type without rule, or a part without compression, gives 1000).
// The round tube (type 6, b1 the diameter, t1 the wall) takes σ_M = sqrt(M_y² + M_z²) / W_y1
// and σ_max = max |σ_N ± σ_M|; its limit 1 is 1680 / (σ_max γ_M) above f_y,k / (10 γ_M), else
// 24 (90 − σ_N / σ_max) / (σ_max γ_M); an unstressed tube keeps 1000. `spare` is not read.
void Check_Section_Width_Thickness_NT16(int section_type, double f_y_k, double gamma_M,
                                        double r, double b1, double t1, double b2, double t2,
                                        double h, double t_w, double N, double M_y, double M_z,
                                        double A, double W_y1, double W_z, double W_y2,
                                        double spare, double* bt1, double* bt2, double* bt3,
                                        double* lim1, double* lim2, double* lim3, int procedure);
