// The material dialog of the footing: concrete and reinforcing steel.
#pragma once

#include "colbase/foundation/concrete_materials.h"

// One concrete of the dialog's working record. Strengths and moduli in MN/m², strains in per
// mille (negative in compression), density in kg/m³.
struct Material_Set_Concrete {
  int index;                // row of the concrete list
  int lightweight;          // 0: normal concrete
  char name[10];
  double design_strength;   // beta_R
  double nominal_strength;  // beta_WN
  double strain_peak;       // -2.0
  double strain_ultimate;   // -3.5
  double exponent;          // 2.0
  double e_modulus;
  double density;           // 2200
  double further[4];        // 0, 0, 1.0, 0
};

// One reinforcing steel of the working record (MN/m², per mille).
struct Material_Set_Steel {
  int index;  // row of the steel list
  char name[13];
  double yield_strength;
  double second_strength;
  double limit_strain;
  double second_strain;  // 3.0
  double e_modulus;
  double spare;          // 0
};

// The material dialog's working record. Norm 0 is DIN 1045 (7.88), 1 DIN 1045-1 (7.01); the
// design situation 0 basic, 1 accidental combination, 2 user-defined. The entries point to as
// many concretes and steels as the counts say (owned by the caller; the second steel belongs
// to an upper reinforcement of its own that the column-base program never switches on).
struct Material_Set {
  int norm;
  int design_situation;
  int spare[3];
  double gamma_c;
  double gamma_s;
  int concrete_count;
  int steel_count;
  Material_Set_Concrete* concrete;
  Material_Set_Steel* steel;
};

// Norm to 0..1 (under norm 0 both factors 1.0); every concrete index to 0..4, normal concrete
// of 2200 kg/m³; every steel index to 0..2. Then the values of every entry are refilled from
// its (clamped) row of the DIN 1045 (7.88) tables.
void Normalize_Material_Set(Material_Set* set);
// Writes the arguments into the set (the first concrete entry; the first steel entry, and the
// second when the set has one) and normalises it. Returns 0.
int Store_Material_Set(Material_Set* set, int norm, int lightweight, int concrete_index, double density,
                       int steel_index_1, int design_situation, double gamma_c, double gamma_s, int steel_index_2);
// The sheet "MATERIAL (<title>)" ("MATERIAL" for an empty title) on the working record; on OK
// the chosen values are stored with Store_Material_Set. The norm offer is not used: the norm
// list holds DIN 1045 (7.88) only. The concrete and steel lists take a choice only when their
// flag is non-zero; the second steel list only with `second_steel`. 1 when confirmed, 0 when
// cancelled (the set unchanged).
int Material_Dialog(Material_Set* set, int norm_offer, int concrete_active, int steel_active, int second_steel,
                    const char* title);

// Norm, concrete index, steel index, gamma_c, gamma_s and design situation are read and, on
// confirmation, written; the four material records are refreshed from the chosen indexes.
// 0 when confirmed, 1 when cancelled (nothing changed).
int Edit_Foundation_Material(int* norm, int* concrete_index, int* steel_index, Beton_Record* concrete,
                             Betonstahl_Record* steel, Beton_Record_DIN1045_1* concrete_1,
                             Betonstahl_Record_DIN1045_1* steel_1, double* gamma_c, double* gamma_s,
                             int* design_situation, const char* title);
