// The output list of the welded connection (proof type 27): the header page with the weld
// sketch and the data page, the results of the member section and of the welds (or the problem
// report of a check that could not be made), the end mark, and the scaled drawing of the
// connection appended after it.
#pragma once

#include <stdio.h>

#include "weldjoint/frame/weld_record.h"

// The number of utilisation lines of the list being written that print ">  1" (a value above
// 1, or no number). Set to 0 before the header page and counted by the result writers.
extern int Exceeded_Check_Count;
// Of those, the lines whose utilisation is no number (infinite or not a number): checks that
// could not be made. Set and counted with Exceeded_Check_Count.
extern int Unmade_Check_Count;

// Forwards to Write_OLI_27; the buttons compute-and-view and print use it.
int Make_OLI_27(Nachweis_Record_27* record);

// Rewrites the component's output list for record: runs the weld check again with a fresh error
// file of its own (which stays in the work folder), writes the header page, the results or the
// problem report, "#END_OF_TEXT" and the drawing block. Returns 1 when the list cannot be
// created or was not written completely, else 0.
int Write_OLI_27(Nachweis_Record_27* record);

// The data page beside the sketch: profile, end plate, loads and weld sizes. user_data is the
// record. Returns 0, or 1 when the file reports a write error.
int Write_OLI_Data_Page_27(FILE* file, void* user_data);

// The results: the member section, then the welds. Nothing without a file.
void Write_OLI_Results_27(FILE* file, const Nachweis_Record_27* record);
// The member section: dimensions, section values, stresses and utilisations. Returns 0.
int Write_OLI_Profile_Results_27(FILE* file, const Nachweis_Record_27* record);
// The weld group, then its stresses, utilisations, thickness warnings and the closing verdict
// (a check not met adds the failed verdict line with the largest of the six utilisations), or
// the block of a serious input error (results not usable).
void Write_OLI_Weld_Results_27(FILE* file, const Nachweis_Record_27* record);
