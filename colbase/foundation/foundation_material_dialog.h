// The material dialog of the footing: concrete and reinforcing steel.
#pragma once

#include "colbase/foundation/concrete_materials.h"

// Norm, concrete index, steel index, gamma_c, gamma_s and design situation are read and, on
// confirmation, written; the four material records are refreshed from the chosen indexes.
// 0 when confirmed, 1 when cancelled (nothing changed).
int Edit_Foundation_Material(int* norm, int* concrete_index, int* steel_index, Beton_Record* concrete,
                             Betonstahl_Record* steel, Beton_Record_DIN1045_1* concrete_1,
                             Betonstahl_Record_DIN1045_1* steel_1, double* gamma_c, double* gamma_s,
                             int* design_situation, const char* title);
