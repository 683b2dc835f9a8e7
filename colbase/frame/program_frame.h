// The program frame of the column-base program (proof type 41): start-up from the host's four
// arguments, screen settings, the reading of the component's input file (foundation part, then
// column-base part), the hand-over of the column-base loads to the foundation, the ten-button
// menu and the saving at the end.
#pragma once

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/helpers/frame_state.h"  // Column_Base_Stale_Flag, Frame_Colours

constexpr int kColumn_Base_Proof_Type = 41;


// The frame values of the program beyond the shared frame context (common/frame/frame_context.h).
// Invariant: the texts are terminated within their fields; both are formatted at start-up.
struct Column_Base_Frame {
  int process_number;
  int plot_number;
  // "<id>~%02d.TMP" of the component id and the process number: the base name of the plate
  // model files (the plate analysis takes its base from the name it is given, of any length).
  char plate_base_name[32];
  char plot_file_name[24];  // "%s%04d.SPF" of component id and plot number
};
extern Column_Base_Frame g_column_base_frame;

// The whole run of colbase <id> 41 <process number> <plot number>; never returns. Exit code 1
// after "Ende" with saving, 0 in every other case (usage text, unreadable or wrong arguments,
// missing installation folders, a damaged input file, leaving without saving, a failed save).
[[noreturn]] void Start_Column_Base_Program(int argument_count, char* arguments[]);

// Palette, menu, sheet, calculator, screen-saver and mouse settings of the program (the
// calculator menu with "Hilfe" and "Ende"); then the frame colours.
void Init_Screen_Settings_41();
// Fills entries 1 to 4 and 8 to 37 of the help viewer's picture table with the program's own.
void Set_Help_Mask_Pictures_41();
// Leaves sheets and graphics mode and ends the process with 0 (nothing saved).
[[noreturn]] void Abort_Column_Base_Program();
// The close function of the host: asks "Aktuelle Bearbeitung abbrechen?"; yes ends the program
// with 0, no returns 0.
int Confirm_Close_Request_41(void* context);
// 1 when EXEC/7K-BODA/TRMOFPL.exe exists, else 0.
int Successor_Program_Installed();
// Opens the help topic "GLOBAL_HELP".
void Show_Global_Help();
// The help viewer of the run: the help files TRAMO.HLP and TRMO_041.HLP of the host's data path
// (attached whether they exist or not), the program's help pictures, the screen saver, and the
// viewer's call-always flag off, so that nothing of the program runs while the help stands.
void Init_Help_Viewer_41();

// The run of the component after the screen is set up (file prefix already set): defaults,
// input file, loads to the foundation, version warning, menu, save. Returns the exit code.
int Run_Column_Base_Program();
// Copies the default images over both records, sets the stale flag and reads the input file
// when there is one (else derives the defaults). 0, or the status after its box (101, 103).
int Load_Column_Base_Component();
// The loads of the column base as the foundation's load sets (kN, kNm, m): the column footprint
// c_x = a / 1000, c_y = b / 1000, the count, per combination the permanent set (permanent parts
// / gamma_G), the total set (design forces / gamma_F) and the first-order moments (/ gamma_F);
// a factor of 0 or less divides nothing and leaves its sets 0. Finally the column base takes
// the foundation's concrete index as its concrete class.
void Hand_Loads_To_Foundation(Column_Base_Record* column_base, Foundation_Record* foundation);
// The read-back of a saved input file: both parts from the start of the file, the column base
// into *column_base_copy (a Column_Base_Record), the foundation into a copy of its own. The
// working records, the version-warning flag and the column's section store stay as they were.
// 0 when both parts read, else the reader's status.
int Read_Both_Parts_Into_Copies(FILE* file, void* column_base_copy);
// Saving at the end: the input file through a scratch file renamed over the old one (both
// parts) and read back with Read_Both_Parts_Into_Copies (a file that does not read back is not
// saved), only then the old output list deleted; the foundation summary when the foundation is
// designed, then the report. Returns 1 when the input file was written, 0 after "Schreibfehler
// !!!" (input file and output list then as they were).
int Save_Column_Base_Component();
