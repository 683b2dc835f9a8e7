// The output list file of the crane runway girder: head, title graphic, the result list in
// output-list form or the problem note of a failed analysis.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Writes the component's output list, running the analysis first when its input changed.
// Returns 0 when the file was written (also with the problem note), 1 when it cannot be opened.
int Write_OLI_32(Nachweis_Record_32* record);

// The print button's entry: the same as Write_OLI_32.
int Make_OLI_32(Nachweis_Record_32* record);

// The verdict line "maximale Ausnutzung ..." of the list form; 1 with a null file, else 0.
int Write_OLI_Verdict_32(FILE* file, float utilisation);
