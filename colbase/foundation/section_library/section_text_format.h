// The text form of a whole Querschnitt (one item per line as written, any white space between
// items when read; objects refer to one another by internal number, reals with six significant
// digits) and a listing of one for checking by eye. Both work on an open stream the caller owns.
#pragma once

#include <cstdio>

#include "colbase/foundation/section_library/cross_section.h"

// Writes q: its head line, then nodes, edges, laws (a predefined one by name only) and groups,
// each preceded by its count. 1 on success; 0 for a null argument, a failing write (what was
// written stays) or a missing group member.
int Write_Querschnitt(FILE* stream, const Querschnitt* q);

// Reads a section in the form Write_Querschnitt writes. Null when anything does not fit (a
// missing or malformed item, a negative count, a wrong keyword, a reference to an internal
// number not read, an unknown predefined name, a name of 0 or over 99 characters, a keyword
// over 23 characters, a group type outside 0 to 3, memory running out); everything read is then
// destroyed. Counts are trusted only item by item: nothing is allocated ahead for a count.
Querschnitt* Read_Querschnitt(FILE* stream);

// Writes the listing of q (objects with their numbers, internal numbers and reference counts).
void Dump_Querschnitt(FILE* stream, const Querschnitt* q);
