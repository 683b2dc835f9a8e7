// The results viewer "Ergebnis": the result list as one table or one of four XY plots.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"
#include "platform/zorbgrft/zorbgrft.h"

// The viewer's state for the whole run of the program, so that it opens in the mode and at the
// entry of its last use: view_mode 0 plots, 1 the table; view_entry the entry of the list (in
// plot mode 0 "Schnittgrößen H ", 1 "Schnittgrößen HZ", 2 "Spannungen", 3 "Verformungen"; the
// table has the one entry 0 "Tabellen").
constexpr int kViewPlots_32 = 0;
constexpr int kViewTable_32 = 1;
struct Results_Viewer_State_32 {
  int view_mode;
  int view_entry;
};
extern Results_Viewer_State_32 g_results_viewer_32;

// Shows the result list that list_file holds (the open trace file, in list form) and the plots
// of the record's results until the user ends the viewer. Returns 0, also when the output-list
// library cannot lay the table or plot out (then nothing is shown).
int View_Results_32(Nachweis_Record_32* record, FILE* list_file);

// The table entry: with a list file, ends it with another "#END_OF_TEXT" line, rewinds it and
// reads it as a table that starts at the scroll place (line, column); the read table (none when
// there is no list file or it cannot be read) becomes the content of `table`. Returns `table`.
OLI_Table* View_Results_Table_32(Nachweis_Record_32* record, FILE* list_file, int entry, OLI_Table* table, int line,
                                 int column);

// A plot entry: 0 and 1 the section forces of LK H and LK HZ (work file "sgr.tmp"), 2 the
// stresses ("xy.tmp"), 3 the deformations ("dbg.tmp"). The block is written into the work file
// of the component (the file prefix and the name), read back and the file removed at once. An
// empty plot stands in when the file cannot be opened, the block cannot be read or the entry is
// none of these. The plot starts at the scroll place (first, second) and becomes the content of
// `plot`. Returns `plot`.
XY_Plot* View_Results_Plot_32(Nachweis_Record_32* record, int entry, XY_Plot* plot, int first, int second);
