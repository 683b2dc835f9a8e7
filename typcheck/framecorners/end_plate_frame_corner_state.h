// Process-wide state of the end-plate frame corner check (proof type 13) that the design check,
// the two end-plate designs and the output list share: warnings, weld problems, the end-plate
// force array and the end-plate design flag.
//
// Invariant: Nachweis_13 clears the warnings and the weld problems when it starts and fills the
// force array before it calls an end-plate design; everything else only sets flags to 1 (or a
// weld slot to its result) and never clears them within a run. Single-threaded: a second check
// must not run while one is running.
#pragma once

#include <stdio.h>

// 1 when the entered end-plate thickness is below 0.001 mm (the end-plate design then designs
// the thickness), else 0. Set by Read_Geometry_13 and by the geometry dialog.
extern int NT13_Plate_To_Design;

// Warnings of one run that the output list prints. Each flag is 0 or 1.
struct NT13_Warnings_Record {
  int flange_too_thin;           // column flange thinner than half the end plate
  int plate_at_maximum;          // the general design reached its largest plate thickness
  int c1_too_small;              // a lever arm of the end-plate design had to be limited
  int top_flange_overloaded;     // rafter flange force above the flange's capacity (top)
  int bottom_flange_overloaded;  // the same at the bottom
};
inline NT13_Warnings_Record NT13_Warnings{};

// Equilibrium of the corner's given forces, by load case (0 the min-moment case, 1 the max-moment
// case). The panel shear follows from the rafter's forces, T = M_r / h_m - (N_h + V_h) / 2 (the
// top flange force, which only the panel takes on: the column ends at the corner); the column
// shear entered gives a second value at the panel's lower edge. Where the two differ by more
// than the rounding of the given values the forces do not balance: `unbalanced` is 1 and both
// values are kept (kN) for the list's warning; the panel is checked with the larger.
struct NT13_Panel_Balance_Record {
  int unbalanced[2];
  double T_rafter[2];  // from the rafter's forces, kN
  double T_column[2];  // from the column shear entered, kN
};
inline NT13_Panel_Balance_Record NT13_Panel_Balance{};

// Warnings of the end-plate layout that the output list reads (set by the general and the
// typified design). NT13_Height_Warning: 1 when the inner bolt rows of the last layout stand
// closer than 2.2 d_L; NT13_Overhang_mm: the minimum overhang of the last layout, mm.
inline int NT13_Height_Warning = 0;
inline double NT13_Overhang_mm = 0.0;

// Results of the weld designs of one run that are above 0 (1 limit thickness exceeded, 2 not
// designable), by slot; slot 0 is 1 when any slot is set. Slots of the design check: 1..3
// doubler plate, 4 rafter web, 5 top rafter flange, 6 and 7 bottom rafter flange (min and max
// case), 8 and 9 the final flange weld, 11 stiffener, 16 column ribs, 17 rafter ribs; slots 12
// to 15 belong to the end-plate designs.
constexpr int kWeldProblemSlots_13 = 25;
inline int NT13_Weld_Problems[kWeldProblemSlots_13] = {};

// Records a weld design's result in its slot: a result above 0 is stored there and sets slot 0.
// Returns the result. A slot outside 1..24 is ignored.
inline int Note_Weld_Result_13(int slot, int result) {
  if (result > 0 && slot > 0 && slot < kWeldProblemSlots_13) {
    NT13_Weld_Problems[slot] = result;
    NT13_Weld_Problems[0] = 1;
  }
  return result;
}

// The connection forces of the last run at the column face (kN, kNcm), in the order handed to
// the end-plate designs: [0] M of the min-moment case, [1] |V|, [2] M/hm + N/2, [3] N/2 - M/hm,
// [4] .. [7] the same for the max-moment case, [8] and [9] the flange shares N A_f / A of the
// two cases.
constexpr int kForceCount_13 = 10;
inline double NT13_Forces[kForceCount_13] = {};
