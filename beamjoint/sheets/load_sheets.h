// The loads sheet "Belastung" behind toolbar button 4 and the user-material sheet
// "Materialdaten" that the steel-grade dialog opens for a special material.
#pragma once

#include "common/steel/material_part.h"

// The three loads in the order of the record: γ_M, V_d of the left and of the right secondary
// beam (kN).
constexpr int kLoadGammaM_16 = 0;
constexpr int kLoadLeft_16 = 1;
constexpr int kLoadRight_16 = 2;

// "Belastung": V_d left and right and γ_M. With arrangement 2 the left field shows 0 and is
// inactive, with arrangement 1 the right one. On OK the shear forces are stored as absolute
// values (an inactive side keeps its old value, made absolute) and γ_M as typed; a γ_M of 0 or
// less is refused with a message box and the sheet stays open. Reads and writes loads[3].
// Returns 1 after OK, 0 after cancel (nothing stored).
int Edit_Loads_16(float loads[3], int arrangement);

// "Materialdaten" of the secondary-beam connection: E, G, f_y,k and f_y,k (t > 40) of the entry
// chosen by `mode` (1 entry1, 2 and 4 entry2, any other entry3; mode 4 without the value for
// t > 40), starting from the entry's values as they are, also when they are 0. OK is taken only
// for a sensible pair of moduli (0 < nu <= 0.5, nu = E / (2 G) - 1; otherwise a message box and
// the sheet stays open) and stores the four values into the main entry. Returns 1 after OK, 0
// after cancel.
int Edit_User_Material_16(Material_Part* material, int mode);
