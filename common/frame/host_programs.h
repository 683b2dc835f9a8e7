// Programs of the maker that a program starts through the host and waits for: the cross-section
// program, for one. While one runs, the window's close button still works.
#pragma once

// Shows the box "Warte auf <name>" that stands while another program runs (Quit_Message_ ends it).
void Show_Waiting_For_Program(const char* name);

// Starts `program` with `argv` (argv[0] the program, a null entry at the end) through the host and
// waits for its end, polling every 20 ms. A close request that the engineer confirms ends the
// program. Returns true when it ran to its own end; false when it could not be started or was
// ended by a close (what it left behind is then no answer).
bool Run_Program_To_Its_End(char* program, char* const argv[]);
