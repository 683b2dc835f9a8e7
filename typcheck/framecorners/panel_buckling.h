// Plate buckling of an unstiffened rib panel of a frame corner (DIN 18800 Teil 3).
//
// The panel is supported along both transverse edges and along one longitudinal edge, the other
// longitudinal edge is free. It carries a uniform longitudinal compressive stress and a shear
// stress. Units: N and mm. No state, no record, no file.
#pragma once

#include "common/steel/buckling.h"

// Text of the notice for an implausible pair of E and G (code page 850 bytes).
extern const char kPanelModulusWarning[];

// Calc_Beulfeld_Panel: utilisation of one rib panel against plate buckling after DIN 18800
// Teil 3 (plate slenderness, reduction factor of a plate with a free edge, column-like
// behaviour, interaction of sigma and tau), with a width-to-thickness check.
//   a        in   length between the two supported transverse edges, mm
//   b        in   width from the supported longitudinal edge to the free edge, mm
//   t        in   plate thickness, mm (f_y2 is used above 40 mm, f_y1 up to 40 mm)
//   E, G     in   modulus of elasticity and shear modulus, N/mm2
//   f_y1     in   yield strength for plates up to 40 mm, N/mm2
//   f_y2     in   yield strength for plates over 40 mm, N/mm2
//   gamma_M  in   partial safety factor of the material
//   sigma_A  in   longitudinal compressive stress at the first transverse edge, N/mm2
//   sigma_B  in   the same at the second transverse edge, N/mm2; the panel takes the mean
//   tau      in   shear stress, N/mm2 (its magnitude counts)
//   r        out  utilisation, 1.0 = fully used; kFailedUtilisation (a failed check) when the
//                 compressive or the shear buckling resistance is not positive, or a stress is
//                 not a number
// When E / (2 G) - 1 is not a Poisson's ratio in (0, 0.5] the notice kPanelModulusWarning is
// shown (once per call) and the check goes on with 0.2. The callers check a, b, t, E and gamma_M
// before the call. No status; r is always written (a null r is ignored).
void Calc_Beulfeld_Panel(double a, double b, double t, double E, double G, double f_y1, double f_y2,
                         double gamma_M, double sigma_A, double sigma_B, double tau, double* r);
