// Exchange of a thin-walled section with the cross-section program 7K-PRAN: the paths of the
// program and of the exchange file. The section block itself and the import are declared in
// thin_walled_stress.h.
#pragma once

#include <stddef.h>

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
