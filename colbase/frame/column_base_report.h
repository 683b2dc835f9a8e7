// The report of the column base and the summary of the foundation: what compute-and-view,
// print and saving run.
#pragma once

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"

// Computes the column base (and the foundation when its design is on) and writes the output
// list. mode 1: the menu's compute-and-view and print (1 when the list is there to show, 0 after
// the failure report); mode 0: the save at the end, which gets 0. kReport_Not_Written in both
// when the list or a plate work file could not be written (the error list, shown, names the
// work file); the list then stays as it was.
constexpr int kReport_Not_Written = -1;
int Run_Column_Base_Report(Column_Base_Record* record, Foundation_Record* foundation, int mode);
// Writes the foundation's summary as the output list; 0 when written.
int Write_OLI_Foundation_Summary(int mode, Foundation_Record* foundation);
