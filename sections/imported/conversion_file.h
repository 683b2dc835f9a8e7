// The files around the imported-section list: the conversion file that saves the list with the
// component and restores it, and the exchange with the cross-section program 7K-PRAN.
//
// Conversion file <prefix><n>.MPN (<prefix> the first four characters of the work prefix, <n>
// the caller's number, none when negative), code page 850:
//   "ZORB-PRAN-ConversionFile V.1"
//   per section k = 1, 2, ...: an empty line, "@SYNC<k>@", then "<kind> <length> «<name>»"
//   directly followed by the first length - 1 bytes of the text and a line feed.
// A node without text is written "0 0 «»" (or with its kind) and read back as such.
// Exchange file <prefix>XPRT.TMP: the section block of the cross-section program (a line
// beginning with "OBJECT", three integers of which the first is the kind, the name framed in
// guillemets, then the blocks of the section); the whole file becomes the section's text.
#pragma once

#include <stddef.h>

#include "sections/imported/imported_sections.h"

inline constexpr const char* kMPN_Magic_Line = "ZORB-PRAN-ConversionFile V.1";

// <prefix><n>.MPN into out[size]; false when it does not fit.
bool MPN_File_Name(int n, char* out, size_t size);
// <prefix>XPRT.TMP into out[size]; false when it does not fit.
bool XPRT_File_Name(char* out, size_t size);

// Deletes the conversion file <prefix><n>.MPN and, when the list is not empty, writes it anew.
// When it cannot be created, shows the box "Dateieröffnungsfehler:" ... "gesichert werden!"
// (the list stays, the old file is gone).
void Write_MPN_File(int n);

// Replaces the list by the sections of the conversion file. Reading stops at the first block
// that does not parse (no "@SYNC<k>@" line, no kind and length, a name not framed in
// guillemets or longer than 24 characters, a length below 0 or above
// kMax_Section_Text_Length, or a full list); the sections before it stay. A length of 0 is a
// section without text. A missing file leaves the list empty.
void Read_MPN_File(int n);

// Fills the node from the exchange file: its kind and name from the "OBJECT" block, the whole
// file as its text. A missing or unreadable file, no "OBJECT" line, a name not framed in
// guillemets or longer than 24 characters, or a file of kMax_Section_Text_Length bytes or more
// empties the node (kind 0, length 0, no text, empty name). Nothing for a node not in the list.
void Read_XPRT_File(Imported_Section_Text* node);

// Lets the engineer edit or create a section in the cross-section program EXEC/7K-PRAN/P.EXE.
// The current section goes to the exchange file when node is given, its kind shares a bit with
// mode and it has a text. The program runs with the arguments (program, mode, exchange file,
// "7K-RAVO") under the waiting box "Warte auf 7K-PRAN" until it ends (or the engineer closes
// the window and confirms, which ends it). Returns the node filled from the exchange file it
// left (a new node at the tail when none was given), or the node unchanged (null when none
// was given) when the program did not run to its end or left no exchange file. Without the
// program, shows the box "INSTALLATIONSFEHLER ?" and returns null.
Imported_Section_Text* Start_PRAN_Program(int mode, Imported_Section_Text* node);
