// Round tube (kind 6) and round steel bar (kind 8) welded all round their outer circumference:
// closed-form section values of member and weld ring, and stresses sampled on the
// circumference, where the comparison values of member and ring are largest. They replace the
// member results of the section engine.
#pragma once

#include "weldjoint/frame/weld_record.h"

// Member A, I_y = I_z, I_T, W_y_closed_form = W_z, W_T; weld ring l_w (mm), A_w, I_yw = I_zw,
// W_yw = W_zw, W_Tw, I_Tw, with D = layout h and the wall layout tw (tube) or solid (bar). The
// ring thickness is aw in design mode, else aw_start (1.0 below 0.001 mm).
void Calc_Tube_Weld_Group(Nachweis_Record_27* record);
void Calc_Round_Weld_Group(Nachweis_Record_27* record);
// Calc_Round_Weld_Group and the static moment of the half circle S_y = S_z = (2/3)·(d/2)³.
// A library routine: no program calls it; tested with the weld group.
void Calc_Round_Weld_Group_With_S(Nachweis_Record_27* record);

// The three weld utilisations, stored in the record too.
struct Weld_Utilisations_27 {
  double sigma, tau, v;
};

// Member and weld-ring stresses and utilisations. The bar also sets aw_limit_profile for
// a_w > 0.7 d, both aw_limit_plate for a_w > 0.7 t of the end plate.
Weld_Utilisations_27 Calc_Tube_Weld_Stresses(Nachweis_Record_27* record, double a_w);
Weld_Utilisations_27 Calc_Round_Weld_Stresses(Nachweis_Record_27* record, double a_w);
