// The foundation calculation and its output list: Calc_Foundation runs the stability checks and
// the reinforced-concrete design of the footing for every load combination of the record and
// keeps the governing combination of each check in the record's results; the writers print
// those results as the foundation's share of the column-base output list.
#pragma once

#include <stdio.h>

#include "colbase/foundation/foundation_record.h"

// Computes the footing for kind (the column-base program passes 0) into record->results. The
// error file (may be null) receives nothing of the calculation; it is the file the caller
// created for the run. The load combinations of the record are not changed, except that the
// permanent and variable sets are derived from the total sets as the overturning option asks.
// Returns 1.
int Calc_Foundation(int kind, Foundation_Record* record, FILE* error_file);

// Writes the foundation's tables from record->results into the open output list: head flag the
// headings and the governing loads (the loads, load factors and print settings of the program's
// column-base record, g_column_base_record), stability flag the overturning, soil-pressure,
// bearing and sliding tables, concrete flag the bending and punching tables. Every failed check
// adds its note to note list 0, which the writer empties first. Returns 0.
int Write_OLI_Foundation_Design(int kind, FILE* file, const Foundation_Record* record, int head,
                                int stability, int concrete);

// Opens the output list with the position's title, runs Calc_Foundation, writes the design and
// the closing summary with the verdict of note list 0, and closes the list. Returns 0 when
// written, 1 when the output list cannot be opened (nothing written).
int Write_OLI_Foundation_Summary(int kind, Foundation_Record* record);

// Which stability checks a list covers, in words for its heads and summaries. made and off name
// the checks made and those switched off ("Kippen", "Sohlnormalspannungen", "Grundbruch",
// "Gleiten", joined with ", "; empty when none). state: kScope_Not_Printed when the stability
// output is switched off (stability 0), kScope_All_Off when every check is switched off, else
// kScope_Made.
constexpr int kScope_Not_Printed = 0;
constexpr int kScope_All_Off = 1;
constexpr int kScope_Made = 2;
struct Stability_Scope {
  int state;
  char made[80];
  char off[80];
};
Stability_Scope Get_Stability_Scope(const Foundation_Option_Part& options, int stability);
