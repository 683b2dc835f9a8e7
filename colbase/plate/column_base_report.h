// The output list of the column base: Run_Column_Base_Report (declared with the frame in
// colbase/frame/column_base_report.h) runs the calculation and writes the title, the sketches,
// the input echo, the checks of every load combination, the governing values, the foundation
// part and the summary with the verdict. This header holds the checks part, which a table window
// can also take as plain text.
#pragma once

#include <stdio.h>

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/plate/check_tables.h"

// The layout forms of the checks part.
constexpr int kChecks_Plain = 0;   // plain text: no tables, layout calls, pictures or verdict
constexpr int kChecks_Layout = 1;  // the output list

// The plate result file of combination k (1-based): the calculation's temporary base followed
// by "f." and the three-digit number, into name (260 bytes).
void Plate_Result_Name(char name[260], int k);

// Writes the checks part of the record's stored results into oli: the actions, resistances,
// model and limits tables, per combination (when "Lastkombinationen" is on; else into a sink
// that discards the text) the weld checks, the pressure picture with the pressure, plate and
// anchor checks and the shear checks, the governing values (when "Extremierung" is on), the
// foundation part when the foundation is shown, and the summary with the verdict. The problem
// lines are collected into problems (emptied first). Nothing without a list.
void Write_OLI_Column_Base_Checks(FILE* oli, int layout, const Column_Base_Record* record,
                                  Foundation_Record* foundation, Problem_List* problems);
