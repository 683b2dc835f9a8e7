// The output list of the fin-plate connection (base type 3): the data page beside the header
// sketch, the result blocks of the plate, the bolts and the weld with the final statement, and
// the scaled drawing when the largest utilisation is at most 1.
//
// Everything written is code page 850; values from the record (mm, kN) and from its fin-plate
// result block (beamjoint/record/fin_plate_results_16.h).
#pragma once

#include <stdio.h>

#include "beamjoint/record/beamjoint_record.h"

// The data page: main and secondary beam, plate dimensions and position, the bolt field and
// the shear force. Reads *record (user data of the header page). Returns 0, or 1 when a line
// could not be written.
int Write_OLI_Data_Page_16_Fahnenblech(FILE* list, const Nachweis_Record_16* record);

// The result blocks from record->results.fin_plate as the design left them: net plate section,
// section forces, stresses with the governing stress check, bolt force and resistances, the
// weld, the two notes on lateral restraint, the final statement and the warnings on bolt
// distances. Returns 0 when the largest utilisation is at most 1 (single precision), else 1.
int Write_OLI_Results_16_Fahnenblech(FILE* list, const Nachweis_Record_16* record);

// Writes the component's output list of *record as a fin plate, rerunning the design first; an
// overloaded web of the secondary beam gives the problem report followed by the final statement
// with the web's utilisation. Returns 1 when the list cannot be opened or written, else 0.
// Make_ forwards to Write_.
int Write_OLI_16_Fahnenblech(Nachweis_Record_16* record);
int Make_OLI_16_Fahnenblech(Nachweis_Record_16* record);
