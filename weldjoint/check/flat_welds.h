// Flat steel bar (kind 7) of width b (layout h) and thickness t (layout tf) welded by up to four
// fillet welds, one along each side of its end face: 1 along t at z = -b/2, 2 and 3 along b at
// y = +t/2 and -t/2, 4 along t at z = +b/2. Welds 1 and 4 carry V_y,d, 2 and 3 V_z,d.
#pragma once

#include "weldjoint/check/round_welds.h"
#include "weldjoint/frame/weld_record.h"

// β and α of the torsion constant and modulus of a solid rectangle of side ratio `ratio`
// (linear in Rectangle_Torsion_Table). A ratio below 1 is taken as its reciprocal, 0 as 100;
// ratios beyond the table (10000 and more) take its last row. Leaves both unchanged for a ratio
// that is not a number.
void Interpolate_Rectangle_Factors(double ratio, double* beta_out, double* alpha_out);

// Bar section values (A, I_y, I_z, I_T, W_y_closed_form, W_z, W_T, torsion factors) and weld
// group values (l_w in cm, A_w, I_yw, I_zw, W_yw, W_zw, W_Tw, I_Tw, y_w, z_w). An all-round weld
// writes its thickness and the four side lengths into Weld_Dimension_Table. End craters take
// 2·a off a weld's length, never below 0.
void Calc_Flat_Weld_Group(Nachweis_Record_27* record);

// Bar stresses on a grid of 121 points, weld stresses at three points per weld, utilisations,
// the no-weld flags with input_error, and the 0.7 t limits against min(b, t) and the end plate.
Weld_Utilisations_27 Calc_Flat_Weld_Stresses(Nachweis_Record_27* record, double a_w);
