// The output list of the typified end plate (base type 2): the data page beside the header
// sketch, the notched beam end, the sketch of the bolt layout with the weld and bolt texts, the
// bolt resistances and the closing line, then the drawing when every check held.
#pragma once

#include <stdio.h>

#include "beamjoint/record/beamjoint_record.h"

// The data page: both beams, the notch, the plate "Blech b x h x t" and the shear force. Reads
// the record and its end-plate results (the design has run).
void Write_End_Plate_Data_Page_16(FILE* file, const Nachweis_Record_16& record);

// The result blocks of a design that returned 0: the beam end (flange and root radius of an
// unnotched beam, else the notch section, its stresses and the governing limit) with V_d
// against V_R,d; the bolt-layout sketch "TRMOS123.OCM" (one row, 3.5 x 2.5 cm) or
// "TRMOS223.OCM" (4.0 x 3.0 cm) with the weld and bolt texts beside it (the three distances for
// one row, the three distances and the pitch for more); the bolt resistances with the governing
// kind and S_d = 0.5 |V| / rows; the closing line, followed by the failed verdict with the
// larger utilisation when one exceeds 1. Returns 0 when neither the beam end nor the bolts are
// loaded above 1 ("Alle Nachweise wurden erfolgreich geführt!"), else 1.
int Write_End_Plate_Results_16(FILE* file, Nachweis_Record_16* record);

// The writer on the list frame of beamjoint: reruns Nachweis_16_Stirnplatte_IS with the
// component's error file, the header page (title "GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte
// -", the shear force as subtitle, sketch code 100 x notch type + 523, 6.3 x 4 cm) with the data
// page, then the problem report when the design returned non-zero (followed by the beam end's
// and the bolts' utilisation above 1 and the failed verdict, when the design computed one),
// else the result blocks;
// "#END_OF_TEXT"; the drawing of the connection only when the result blocks were written and
// returned 0. Returns 1 when the list cannot be opened or written, else 0.
int Write_OLI_16_Stirnplatte_IS(Nachweis_Record_16* record);
// Forwards to Write_OLI_16_Stirnplatte_IS.
int Make_OLI_16_Stirnplatte_IS(Nachweis_Record_16* record);
