// The results viewer "Ergebnis": the result list as one table or one of four XY plots.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Shows the result list that list_file holds (the open trace file, in list form) and the plots
// of the record's results until the user ends the viewer. Returns 0.
int View_Results_32(Nachweis_Record_32* record, FILE* list_file);
