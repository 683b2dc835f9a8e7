// Bearing capacity of the footing (DIN 4017 with the load-inclination and shape factors of
// DIN 4017 part 2 and the bearing factors of DIN V 4017-100): the bearing-failure load V_b and the
// safety eta_p = V_b / V of one load set in one direction.
#pragma once

#include <cstdint>

#include "colbase/foundation/foundation_record.h"
#include "colbase/foundation/foundation_results.h"

// Failure flags of a bearing result.
constexpr int32_t kBearing_Verified = 0;        // V_b and eta_p computed
constexpr int32_t kBearing_Width_Too_Small = 1; // phi = 0, c > 0 and the inclined load exceeds A' c_d
constexpr int32_t kBearing_No_Vertical_Load = 2; // V <= 0 after the earth-pressure deduction
constexpr int32_t kBearing_Outside_Footing = 3;  // a reduced width b_x' or b_y' <= 0

// The bearing factors of the friction angle phi_d (degrees): N_d0 = tan²(45° + phi_d/2)
// e^(pi tan phi_d), N_b0 = (N_d0 - 1) tan phi_d, N_c0 = (N_d0 - 1) / tan phi_d (5.1 for phi_d
// near zero).
void Calc_Bearing_Factors(double phi_d, double* N_d0, double* N_b0, double* N_c0);

// load: the set N, H_x, H_y, M_x, M_y in the base joint (N positive in compression); eta_r and
// eta_c the partial factors on tan phi and c; eta the load factor; phi in degrees; direction_mode
// 1: inclination factors after DIN V 4017-100; E_ph, E_pv the passive earth pressure already
// divided by the load factor and multiplied by the width. Reads b_x and b_y of geometry. With both
// horizontal components present the factors are interpolated over the load direction in either
// mode.
Bearing_Result Calc_Bearing_Capacity(const Foundation_Geometry_Part& geometry, int32_t kind,
                                     const double load[kSet_Values], double eta_r, double eta_c,
                                     double eta, double phi, double c, double t_f, double gamma_1,
                                     double gamma_2, int32_t direction_mode, double E_ph,
                                     double E_pv);
