// The store of one thin-walled section of nodes and wall lines, its section block "OBJECT" /
// "NODES" / "LINES" in an input or exchange file, and the exchange of the store with the
// cross-section program 7K-PRAN. The thin-walled stress check and the column-base program keep
// their section in this one store; the library holds nothing of either proof type.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "typcheck/thinwall/solver/section_kinds.h"

// The store of the section, and its default state: name " ?????", headers 1, -1, -1, no nodes
// and no lines. It is also the flat copy of every model the section analysis generates.
extern thinwall::Imported_Section_Store g_imported_section;
void Reset_Imported_Section();

// Whether Read_Section_Block shows "Der Querschnitt hat mehr als 50 Linienelemente!" when it
// refuses a block of more than 50 lines (true, as the thin-walled stress check wants it; the
// column-base program shows no box of its own there and sets it false at start-up).
extern bool g_show_line_limit_box;

// The section block and the import (contracts at the definitions).
int Find_Block_Keyword(FILE* file, const char* keyword, int* count);
int Write_Section_Block(FILE* file);
int Read_Section_Block(FILE* file);
void Import_External_Section();

// Size of the fixed buffers of the exchange: the program path (259 characters and the
// terminator) and the exchange-file name (component id of at most 4 characters + "XPRT.TMP",
// within 23 characters and the terminator).
constexpr size_t kCross_Section_Path_Size = 260;
constexpr size_t kExchange_Name_Size = 24;

// The cross-section program: the folder named by EXEC (the frame's copy when start-up set it,
// else the environment) joined with "/7K-PRAN/P.EXE". The same name serves the existence test
// and the start; nothing is appended to it. Writes the path into out (capacity size with the
// terminator). Returns false, with out empty, when EXEC is unset or empty, or when the path
// does not fit.
bool Cross_Section_Program_Path(char* out, size_t size);

// True when the cross-section program's path can be built and names a regular file. The
// material-and-section sheet shows the import symbol only then.
bool Cross_Section_Program_Exists();

// The exchange file of the current component: its id (g_frame.component_id) followed by
// "XPRT.TMP", a name in the current folder (component 0001: "0001XPRT.TMP"). Returns false,
// with out empty, when the id is empty, longer than 4 characters, holds '/', '\' or '.' (a name
// that could reach outside the component's folder) or when the name does not fit size.
bool Exchange_File_Name(char* out, size_t size);
