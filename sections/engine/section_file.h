// The section input file "PRAN.EIN" of the cross-section program: the writer that puts every
// imported section into it and the reader of one thin-walled section, and the small text-file
// operations that the readers of section files share.
//
// File layout, one record a line, numbers separated by blanks, most lines ending in " /"; per
// imported section i = 1, 2, ... in list order:
//   (empty line) / "#Q%06d" the key / " <kind> /" (1 thin-walled, 2 thick-walled) /
//   " '<name>' /"; then for kind 1 " <n> /" and n lines " <number> <y> <z> /", " <m> /" and m
//   lines " <number> <node A> <node E> <t> /"; for kind 2 " <p> /" and p + 1 blocks of
//   " <c> /" and c lines " <number> <r1> <r2> <r3> /". " -1" stands for a missing block.
#pragma once

#include <stdio.h>

#include "sections/solver/section_model.h"

constexpr int kSection_File_Max_Nodes = 100;
constexpr int kSection_File_Max_Lines = 100;
constexpr int kSection_File_Name_Size = 28;  // 27 characters and the terminator
inline constexpr const char* kPRAN_EIN_Name = "PRAN.EIN";

// One thin-walled section as the reader leaves it: the solver's flat model copy, so that the
// engine hands it on as it is.
// Invariant: node_count and line_count are 0 to 100 and count the valid leading entries;
// line_node_a and line_node_e hold 0-based positions in the node arrays; coordinates and
// thicknesses in cm. A reset section has the name " ?????", the identifiers 1, -1, -1 and no
// nodes and lines.
using Section_File_Arrays = sections::Flat_Section_Arrays;

// Opens prefix + "PRAN.EIN" (Open_Prefixed_File) with mode; null when that fails.
FILE* Open_PRAN_EIN_File(const char* mode);

// Writes every section of the imported-section list into the section file. When the file
// cannot be created, shows the box "Dateieröffnungsfehler:" ... "nicht erzeugt werden!" and
// returns 1; 0 when written. A block of a section text that ends early is written as far as
// the text goes.
int Write_PRAN_EIN_File(void);

// Reads one thin-walled section into flat; the file stands after the section's key line (see
// Find_Line_With_Key). Returns 0 when the section was read whole, 1 otherwise: no file, a kind
// line without one or two integers, a count or value line that does not parse, a negative
// count, a wall line naming a node number that is not in the node list, or more than 100
// nodes or lines (then the message "Es sind zuviele Knoten im 7K-PRAN-Profil vorhanden." or
// "... Kanten ..." goes to message_file when one is given). After a failure the arrays may
// hold part of the section, with both counts 0. Lines are read with at most 99 characters (the
// rest of a longer line is dropped); the name keeps its first 27 characters.
int Read_PRAN_EIN_Section(FILE* file, FILE* message_file, Section_File_Arrays* flat);

// Writes " <text>\n" to message_file when one is given; returns code.
int Write_Section_Message(FILE* message_file, int code, const char* text);
// Reads and drops the rest of the current line including its line end.
void Skip_Line(FILE* file);
// With a non-zero rewind first goes back to the start of the file; then reads line by line
// until a line begins with the first n characters of key (n = its length, at most 100); the
// file then stands at the start of the next line and the result is 1. Shorter lines never
// match. 0 at the end of the file, and for no file, no key or an empty key.
int Find_Line_With_Key(FILE* file, const char* key, int rewind);
