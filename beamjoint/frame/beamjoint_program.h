// The program frame of the secondary-beam connection: start-up, the editing run over the one
// working record and the toolbar loop.
#pragma once

#include "beamjoint/record/beamjoint_record.h"

// The working record: all zero at the start, filled from the input file or, when that cannot
// be read, from the default image.
extern Nachweis_Record_16 g_nachweis_record_16;
// The result part of the working record, set at the start of the editing run.
extern Result_Part_16* Result_Pointer_16;

// The whole start of beamjoint <id> 16 <process number>; never returns. Exit code 1 after
// "Ende" with saving, 0 in every other case.
[[noreturn]] void Start_Program_16(int argument_count, char* arguments[]);

// The editing run: reads the input file (the default image after a read error, the zero record
// when there is none), runs the toolbar loop and saves when the engineer asks. Returns 1 when
// the input file was saved, else 0.
int Run_Session_16();

// The toolbar loop: 1 save, 0 do not save.
int Main_Loop_16();
