// Names of rolled sections in the bolted-connection programs: the ten families of I sections
// and angle cleats of common/steel/profile_names.h (channels are not among them), with the
// size index of a name and the name of a size index.
//
// Differences from the frame's routines: a size that is not in the family's list gives the
// positive index count + 1 (25 for the HE families, 16 IPEA, 19 IPE, 14 IPEO, 6 IPEV, 5 for
// the angles); a name of no family (a channel, an HE name with another last letter, an empty
// name) is unrecognised; the composer returns the number of characters written.
#pragma once

#include "common/steel/profile_names.h"

constexpr int kFamilyCountNT16 = 10;  // families 1..10

// The position of the name's size in the list of `family` (1..10): the number after the
// family's prefix equal to an entry's (families 1..8), or the first entry the text after the
// "L" begins with (9, 10). count + 1 when no entry matches; -1 for a family outside 1..10.
int Find_Profile_Size_Index_NT16(const char* name, int family);

// Recognises the family by the name (H: the last letter that is not a blank, AA 6, A 1, B 7,
// M 8; I: the fourth character, A 2, O 4, V 5, else 3; L: the first leg, below 150 9, else
// 10) and writes *family and *index (Find_Profile_Size_Index_NT16). Returns the suffix text
// ("A", "AA", "B", "M", "E", "EA", "EO", "EV", "" for angles); null for an unrecognised name,
// with *family and *index -1.
const char* Parse_Rolled_Profile_Name_NT16(int* index, int* family, const char* name);

// Writes the name of the entry at `index` of the family's list (family 7, index 10: "HE300B")
// into buffer (at least kComposedNameSize characters). Returns the number of characters
// written; 0, with the buffer unchanged, for a family outside 1..10 or an index outside its
// list.
int Compose_Rolled_Profile_Name_NT16(int index, int family, char* buffer);
