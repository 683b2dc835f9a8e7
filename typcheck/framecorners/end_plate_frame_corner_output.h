// The output list of the end-plate frame corner: its blocks and the values the end-plate
// designs leave for it.
#pragma once

#include <stdio.h>

#include "typcheck/framecorners/end_plate_frame_corner.h"

// Bolt-row distance a2 of the last typified design, mm (set by the typified design).
extern double NT13_Typified_a2_mm;

// Closing remarks of the results text, set while the end-plate block is written: 1 when the
// end plate is wider than the column flange; 1 when the inner bolt rows stand farther apart
// than 20 t_K, -1 when closer than 2.2 (d + Δd), else 0.
extern int NT13_Plate_Wider;
extern int NT13_e3_State;

// The blocks of the list; each returns 0, or 1 when a write failed.
int Write_OLI_Section_Forces_13(FILE* oli, void* record);
int Write_OLI_Moment_Top_13(FILE* oli, const Nachweis_Record_13* record);
int Write_OLI_Moment_Bottom_13(FILE* oli, const Nachweis_Record_13* record);
int Write_OLI_Typified_Moments_13(float value1, float value2, float value3, int end,
                                  int count_mode, FILE* oli);
int Write_OLI_Data_Page_13(FILE* file, void* record);
int Write_OLI_Results_13(FILE* file, Nachweis_Record_13* record);
// The driver's entry: the same as Write_OLI_13. A library routine: no driver takes it (the
// driver calls Write_OLI_13); tested beside the reviewed list.
int Make_OLI_13(Nachweis_Record_13* record);
