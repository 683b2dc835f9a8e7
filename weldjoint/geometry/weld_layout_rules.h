// The weld layout of each profile kind: which of the eight single welds exist, how long each
// is available and may be at most, and which thickness it gets by default. The numbering of the
// welds 1 to 8 fixed here is the one of the dialog, the drawing and the weld check.
//
// Weld values and field handles are arrays indexed by the weld number 1..8 (slot 0 unused and
// never touched), as the layout block holds them. Lengths and thicknesses in mm. `kind` is the
// layout's profile_kind 0..7 (0 I, 1 MSH, 2 U, 3 T, 4 angle, 5 round tube, 6 flat, 7 round
// steel) unless a routine says kind + 1.
#pragma once

#include "weldjoint/frame/weld_record.h"

// Makes the fields of the welds that exist for the kind active (1) and the others inactive
// (-1): MSH, angle and flat steel have welds 1-4, U 1-6, T 1-5, I all eight, round tube and
// round steel none. A kind outside 0..7 leaves all eight active.
void Activate_Weld_Fields_By_Kind(const int fields[kWelds_27 + 1], int kind);

// Sets one activity state (1 active, -1 inactive, -2 shown only) on all eight fields.
void Set_Weld_Fields_Activity(const int fields[kWelds_27 + 1], int state);

// An angle has four welds: for kind 4 the lengths l[5..8] become 0; other kinds keep them.
void Clear_Extra_Angle_Lengths(int kind, double l[kWelds_27 + 1]);

// The available length L[1..8] of every weld of the current profile (Profile_Dimensions):
// the flange width, the free outstand (b - tw - 2 r) / 2, the free web depth h - 2 tf - 2 r
// (T section h - tf - r) and their kin per kind; a round tube and round steel get none (0).
// For a rolled profile (rolled 1) of kinds 0 to 5 the database gives the flange-tip radius and
// web deduction of `name` (an I section with sloped flanges takes its web as h - 2 q); a lookup
// that fails (with its message box) counts them as 0. Also stores L as floats in layout_aux_3
// of the working layout, and clears the a_w of Weld_Dimension_Table that a flat steel (5..8) or
// a round steel (all) cannot have.
void Compute_Available_Weld_Lengths(int kind, const char* name, int rolled, double L[kWelds_27 + 1]);

// Cuts every length l[1..8] to the most the profile allows (a length equal to the limit stays;
// welds the kind lacks become 0) into out[1..8] (out may be l). A rolled MSH
// (Rolled_Profile_Flag 1) loses three wall thicknesses at each side. The results also go to
// the lengths of Weld_Dimension_Table and, for kinds 0-4 and 6, to layout.lw[1..8] of the
// working layout; MSH, angle and flat steel also clear a_w5..a_w8 of the table. A round tube,
// round steel and any kind outside 0..7 keep their lengths and leave layout.lw alone.
void Limit_Weld_Lengths(int kind, const double l[kWelds_27 + 1], double out[kWelds_27 + 1]);

// Fills the thicknesses t[1..8] of the welds of kind1 (profile_kind + 1, 1..8) with value:
// all of them when force is above 0; otherwise only when the thicknesses of the kind's welds
// sum to below 0.1 mm (all but empty). Welds the kind lacks get 0; a round tube, round steel
// or any kind1 outside 1..8 gets none.
void Preset_Weld_Thicknesses(int kind1, double value, double t[kWelds_27 + 1], int force);
