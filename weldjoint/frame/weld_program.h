// The program frame of the welded connection: start-up, the driver with its toolbar loop, and
// the settings of screen and look that the later connection programs share.
#pragma once

#include <cstddef>
#include <cstdio>

// Which program applies the settings: the cranebeam program puts the property sheets on a
// screen base of (1, 1) and hands the calculator its menu.
constexpr int kSettings_Weldjoint = 0;
constexpr int kSettings_Cranebeam = 1;

// Palette, menu, sheet, calculator, screen-saver and mouse settings from the environment, as
// Init_Screen_Settings reads them, but with the screen cleared in the host's menu colour and
// blue and mid grey as the palette's nearest colours; no calculator menu (except cranebeam).
void Load_Environment_Settings(int program);

// Leaves sheets and graphics mode and ends the process with 0.
[[noreturn]] void Exit_Program_27();
// Opens the program's general help topic. A library routine: no sheet calls it; tested with
// the sheets.
void Show_Global_Help_27();

// The start of a connection program for one proof type, in the order the connection programs
// share: screen, settings, data paths, trace switch, arguments (only proof_type accepted), help,
// position title, toolbar (the buttons of inactive_buttons inactive); then run() gives the exit
// code. Never returns.
[[noreturn]] void Start_Connection_Program(int argument_count, char* arguments[], int proof_type, int inactive_buttons,
                                           int (*run)());
// Sets the file prefix and, when the component's input file exists, reads it with read_record;
// a file that cannot be read shows the box "Lesefehler" and the defaults are copied over the
// whole record. Without an input file the record is left as it is. Returns 0 when editing may
// start; 101 after the box "Lesefehler !!!" when what stands at the input file's path is no
// regular file (a pipe, a folder, a device, a dangling link) or cannot be opened: the run
// ends there, so that no save replaces it.
int Read_Component_Record(int (*read_record)(FILE* file, void* record), void* record, const void* defaults,
                           size_t record_size);

// The whole start of weldjoint <id> 27 <process number>; never returns. Exit code 1 after
// "Ende" with saving, 0 in every other case.
[[noreturn]] void Start_Weld_Program(int argument_count, char* arguments[]);

// The run of the component: reads its input file (the default image after a read error, the
// zero record when there is none), runs the toolbar loop and saves when the engineer asks.
// Returns 1 when the input file was saved, else 0.
int Run_Weld_Program();
// The toolbar loop: 1 save, 0 do not save.
int Weld_Main_Loop();
