// The program frame of the crane runway girder: start-up, the editing run that loads and saves
// the component's input file, the toolbar loop, compute and view, the two close functions given
// to the host and the help-viewer pictures.
#pragma once

#include "common/frame/start_up.h"
#include "cranebeam/record/crane_record.h"

constexpr int kProofType_32 = 32;

// The working record of the run (one process-wide object).
extern Nachweis_Record_32 g_nachweis_record_32;

// The three help-viewer pictures of entries 5, 6 and 7: 16 x 11 pixels, 2 bytes per row.
extern const Mono_Picture kHelpMaskPictures_32[3];

// The start of cranebeam <id> 32 <process number>: the arguments (before the host gets the
// standard streams), screen, signal handling, settings, data paths, help, position title and
// toolbar, then the editing run. Returns the editing run's result (1 saved, 0 not); a start-up
// failure ends the process with 0.
int Start_Program_32(int argument_count, char* arguments[]);

// The editing run: the default image, the input file when it exists (else the checked
// defaults), the toolbar loop, and saving when the engineer asks. 1 when the input file (and
// with it the output list) was written, 0 otherwise; trouble with the input file at the start
// ends the run with 0 before the toolbar after its boxes.
int Run_Session_32();

// The toolbar loop on the working record: 1 save, 0 do not save.
int Main_Loop_32();

// One compute-and-view: the analysis with its error and trace file, then the error list, or the
// result list in list form written into the trace file and shown in the results viewer. Both
// files are removed afterwards.
void Compute_And_View_32(Nachweis_Record_32* record);

// The close function of the start-up: a close request ends the program at once with 0.
int Ask_Abort_Editing_32(void* argument);
// The close function of the editing run: asks Ask_End_Without_Saving_32; yes returns
// kHVR_Close_Ends_Program (the host ends the program, nothing saved, the run's work files
// removed), no returns 0 and the program goes on.
int Close_Request_32(void* argument);
// The close function while the end of editing saves: the request is refused (0), the program
// ends by itself once the input file and the output list are written.
int Close_While_Saving_32(void* argument);
// The question box "Ende der Eingabe ohne vorherige Datensicherung?" (yes preselected): 1 yes.
int Ask_End_Without_Saving_32();

// Fills the help-viewer picture table: the shared entries 1 to 4 and 8 to 25, and 5 to 7.
void Set_Help_Mask_Pictures_32();
