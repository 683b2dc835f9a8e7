// The output list of the general angle connection (base type 0): the header page with the data
// page of the connection, then for each secondary beam the notch section, the load share, the
// angle sections, the welds and the bolts, the list of input errors or the closing statement,
// and the scaled drawing of the connection when no utilisation exceeds 1.
#pragma once

#include <stdio.h>

#include "beamjoint/output/oli_list_frame_16.h"
#include "beamjoint/record/beamjoint_record.h"

// The pieces of the type-0 list for the list frame.
extern const OLI_List_Type_16 kAngle_List_Type_16;

// Forwards to Write_OLI_16_Winkel_Allgemein and returns its result.
int Make_OLI_16_Winkel_Allgemein(Nachweis_Record_16* record);

// Writes the output list of *record through the list frame, with the design rerun first.
// Returns 1 when the list cannot be opened or written, else 0.
int Write_OLI_16_Winkel_Allgemein(Nachweis_Record_16* record);

// The data page of the type-0 list (main beam, the present sides with notch and angle, the
// shear forces); record is the Nachweis_Record_16. Returns 0.
int Write_OLI_Data_Page_16_Winkel(FILE* file, void* record);

// The result blocks of the type-0 list from the results of the design: the blocks of the
// present sides, the input errors, the weld-size warning, the closing statement and, when a
// utilisation line reported a value above 1, the failed verdict with the largest of them.
// Returns 1 when a utilisation line reported a value above 1 (the drawing is then left out),
// else 0.
int Write_OLI_Results_16_Winkel(FILE* file, Nachweis_Record_16* record);
