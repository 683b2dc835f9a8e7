// The output list of the typified angle cleats (base type 1): the data page beside the header
// sketch, the beam end, the two bolt connections with their sketches, the note on tight edge
// distances and the verdict, in the list frame of beamjoint; the drawing follows a connection
// whose largest utilisation is at most 1.
#pragma once

#include <stdio.h>

#include "beamjoint/record/beamjoint_record.h"

// The data page of the angle cleats (main and secondary beam, notch, angle, shear force).
// user_data is the record (Nachweis_Record_16*). Returns 0.
int Write_OLI_Angle_IW_Data_Page_16(FILE* file, void* user_data);

// The result blocks from record->results.angle_cleats: the beam end, the connection of the
// secondary beam to the angles and of the angles to the main beam (two sketches with text),
// the note on tight edge distances and the verdict. Returns 0 when the largest utilisation is at
// most 1, else 1.
int Write_OLI_Angle_IW_Results_16(FILE* list, Nachweis_Record_16* record);

// Writes the list of *record with the design rerun first; when the design stopped with a
// utilisation above 1, the problem report is followed by the beam end's utilisation (when it is
// the one exceeded) and the failed verdict. Returns 1 when the output list cannot be opened,
// else 0.
int Write_OLI_16_Winkel_IW(Nachweis_Record_16* record);
// The forwarder of the base-type table. Returns what Write_OLI_16_Winkel_IW returns.
int Make_OLI_16_Winkel_IW(Nachweis_Record_16* record);
