// Weld group and weld stresses of the open profiles (I section, MSH, U, T, angle): straight weld
// strips in the plane of the end plate, taken from the weld geometry of the last drawing
// (Weld_Contour, Weld_Seam_Table) and the sizes of Weld_Dimension_Table.
#pragma once

#include "weldjoint/frame/weld_record.h"

// Shear class of weld k (index 1..8): 1 carries V_z,d, 2 carries V_y,d, 0 neither.
using Weld_Shear_Classes_27 = int[kWelds_27 + 1];

// Area, centroid, second moments about the centroid axes, principal moments and angle, and the
// shear areas of the weld group with thickness a_w (mm) for the all-round weld. Writes sum_l_w,
// A_w, I_yw, I_zw, I_yzw, I_eta_w, I_zeta_w, alpha_axes_w (degrees), y_sw, z_sw, A_tau_yw and
// A_tau_zw (cm-based). End craters take 2·a off a single weld's length, never below 0; an
// all-round weld has no ends and is taken without craters. An empty group gives A_w 0 and the
// centroid at the origin.
void Calc_Weld_Group_Values(Nachweis_Record_27* record, double a_w,
                            const Weld_Shear_Classes_27 classes);

// The weld group of an I section from welds at fixed places of its outline (layout h, b, tf, tw):
// 1 and 8 on the outer flange faces, 2, 3, 6, 7 on the inner ones, 4 and 5 along the web. An
// all-round weld takes the full edge lengths with one thickness and four welds of length t_f on
// the flange edges. Writes A_w, I_yw, I_zw, I_web_w, W_yw, W_zw and S_web_w (cm-based).
void Calc_I_Weld_Group_Fixed(Nachweis_Record_27* record);

// Stresses of the weld group at nine points per strip (the normal force acting in the centroid of
// the member's outline contour_y, contour_z, cm), the three weld utilisations against
// σ_w,R,d, the 2-mm minimum of single welds (raised in Weld_Dimension_Table), and the 0.7 t
// limit flags. kind 1..5. Clears and sets input_error, no_weld_for_vz and no_weld_for_vy; a
// zero A_w, principal moment or loaded shear area sets input_error and counts that stress 0.
void Calc_Weld_Segment_Stresses(Nachweis_Record_27* record, int contour_count,
                                const double contour_y[], const double contour_z[],
                                const Weld_Shear_Classes_27 classes, double a_w, int kind);
