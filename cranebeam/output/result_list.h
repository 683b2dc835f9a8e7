// The result list of the crane runway girder, in list form (the viewer's one table, appended to
// the trace file) or in output-list form (titled tables and XY plots of the output list).
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Writes every result of the last analysis into file: mode 1 list form, mode 0 output-list form.
// Returns the verdict writer's result in list form, else 0; a null file returns 0 at once.
// Writes the span and point utilisations of the stress tables into the record's result part.
int Write_Result_List_32(FILE* file, Nachweis_Record_32* record, int mode);
