#include "cranebeam/frame/crane_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/screen_settings.h"
#include "common/frame/signal_handling.h"
#include "common/frame/work_file_tools.h"
#include "common/oli/error_list.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/output/output_list.h"
#include "cranebeam/output/result_list.h"
#include "cranebeam/output/results_viewer.h"
#include "cranebeam/sheets/crane_sheets.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/frame/weld_program.h"

Nachweis_Record_32 g_nachweis_record_32;

namespace {

// The rows of the three pictures, top row first, one 16-bit word a row (most significant bit the
// leftmost pixel), as two bytes each.
constexpr unsigned char kHelpMask5[22] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0x08, 0x00, 0x18, 0x3F, 0x30, 0x01, 0x60, 0x01, 0xC0, 0x01, 0x80};
constexpr unsigned char kHelpMask6[22] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0xC0, 0x1F, 0xE0, 0x1F,
                                          0xF0, 0x1F, 0xE0, 0x00, 0xC0, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kHelpMask7[22] = {0x01, 0x00, 0x01, 0x80, 0x01, 0x40, 0x3F, 0x20, 0x20, 0x10, 0x20,
                                          0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The record in the forms the shared loading and saving take.
int Check_Crane_Record(void* record) { return Check_Record_32(static_cast<Nachweis_Record_32*>(record)); }
int Read_Crane_Record(FILE* file, void* record) {
  return Read_Record_32(file, static_cast<Nachweis_Record_32*>(record));
}
int Write_Crane_Record(FILE* file, void* record) {
  return Write_Record_32(file, static_cast<const Nachweis_Record_32*>(record)) == 0 ? 0 : kStatusWriteError;
}
int Write_Crane_List(void* record) { return Write_OLI_32(static_cast<Nachweis_Record_32*>(record)); }

// The abort callback of the signal dialog: leaves sheets and graphics mode, ends with 0.
void Abort_Program_32() { Exit_Program_27(); }

// The help viewer on TRAMO.HLP of the host data path with the program's pictures; the program's
// own help file is attached only when it exists.
void Attach_Help_Files_32() {
  Init_Helpview_(g_frame.host_data_path, "TRAMO.HLP");
  Set_Help_Mask_Pictures_32();
  char help[300];
  snprintf(help, sizeof help, "%s/TRMO_%03d.HLP", g_frame.host_data_path, kProofType_32);
  struct stat st;
  if (stat(help, &st) == 0) Append_Helpfile_(help);
}

// Print: the output list written anew (running the analysis when its input changed). A list that
// cannot be written is reported; a list of an analysis that did not complete (cancelled,
// unstable or refused) is deleted and nothing is printed.
void Print_List_32(Nachweis_Record_32* record) {
  if (Make_OLI_32(record) != 0) {
    Show_Write_Error();
    return;
  }
  if (record->run_status != 0) {
    Remove_Work_File(g_frame.oli_suffix);
    return;
  }
  char path[260];
  if (Build_Prefixed_Path(path, g_frame.oli_suffix, sizeof path) == nullptr) return;
  Quick_OLI_Print_(g_frame.component_id, path);
}

}  // namespace

const Mono_Picture kHelpMaskPictures_32[3] = {
    {16, 11, 2, kHelpMask5},
    {16, 11, 2, kHelpMask6},
    {16, 11, 2, kHelpMask7},
};

void Set_Help_Mask_Pictures_32() {
  Set_Help_Mask_Pictures();
  for (int i = 0; i < 3; ++i) _HELP_MASK_PICTURE[5 + i] = &kHelpMaskPictures_32[i];
}

int Start_Program_32(int argument_count, char* arguments[]) {
  // 1. trace switch
  g_frame.trace = getenv("ZORB_TEST") != nullptr ? 1 : 0;

  // 2.-6. arguments and file-name suffixes, before the host gets the standard streams
  Read_Start_Arguments(argument_count, arguments, kProofType_32, "falsche Nachweistypnummer\n");
  g_frame.current_proof_type = kProofType_32;

  // 7.-9. host, graphics mode, mouse, fonts, sheets
  Open_Program_Screen();

  // 10.-12. signal handling, settings, installation folders
  Install_Signal_Handlers(Abort_Program_32);
  Load_Environment_Settings(kSettings_Cranebeam);
  if (Check_Data_Paths() != 0) Exit_Program_27();

  // 13. help
  Attach_Help_Files_32();

  // 14.-16. position text, the close function of the start-up, window title
  Set_Position_Title(Ask_Abort_Editing_32);

  // 17.-20. the full-screen window with its toolbar
  Draw_Program_Toolbar(0);

  // 21.
  return Run_Session_32();
}

int Run_Session_32() {
  Nachweis_Record_32* record = &g_nachweis_record_32;
  // 1.-2. file prefix; from here on a close request asks
  Set_File_Prefix(g_frame.component_id);
  HVRSetCloseFct_(Close_Request_32);

  // 3.-5. the default image, then the input file or the checked defaults; no editing after a
  // failure
  memcpy(record, &kDefault_Nachweis_Record_32, sizeof *record);
  if (Load_Component_Input(Check_Crane_Record, Read_Crane_Record, record) != 0) return 0;

  // 6.
  if (Main_Loop_32() == 0) return 0;

  // 7. saving: the input file safely (a scratch file renamed over the old one), then the old
  // output list goes and the new one is written (recomputing when the input changed); a failed
  // write keeps both and counts as not saved. The engineer has chosen to save: a close request
  // while the list's analysis runs is not asked (the question would offer to end without saving)
  // and never leaves half a list; the program ends by itself once the files are written.
  HVRSetCloseFct_(Close_While_Saving_32);
  // The written file must read back with the program's own reader before it replaces the old one.
  return Save_Input_And_List(Write_Crane_Record, Write_Crane_List, record, Read_Crane_Record, sizeof *record);
}

int Main_Loop_32() {
  Nachweis_Record_32* record = &g_nachweis_record_32;
  // 1.-2. the system picture; button 3 stays inactive for the whole run
  Draw_Module_Picture("TRMO032a", 162, 173);
  Change_Activity_PS_(g_frame.toolbar_buttons[2], -1);

  // 3. the toolbar
  Activate_Prop_Sheet_();
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case 1: Edit_System_32(record); break;
      case 2:
        if (Dialog_Stahlguete_32(&record->grade, &record->crane.gamma_m) == 0) record->recalc_needed = 1;
        break;
      case 3: Dialog_Bolts_32(&record->bolts); break;
      case 4: Edit_Crane_Loads_32(record, &record->crane); break;
      case 5: Compute_And_View_32(record); break;
      case 6: Print_List_32(record); break;
      case 7: Helpview_("GLOBAL_TRMO_032"); break;
      case 8: {
        const int answer = Dialog_Finish_Editing();
        if (answer == -1) break;
        Undefine_Prop_Sheet_();
        return answer;
      }
      default: break;  // anything else changes nothing
    }
  }
}

void Compute_And_View_32(Nachweis_Record_32* record) {
  // 1. error and trace file of this run
  FILE* error_file = nullptr;
  FILE* trace_file = nullptr;
  Start_Running_View(&error_file, &trace_file);

  // 2.-4. the analysis; its error list, or the result list (after the trace lines of the run)
  // in the viewer
  if (Nachweis_32(record, error_file, trace_file) != 0) {
    Show_ERR_List(error_file);
  } else {
    Write_Result_List_32(trace_file, record, 1);
    View_Results_32(record, trace_file);
  }

  // 5. both files live only for this run
  End_Running_View();
}

int Ask_Abort_Editing_32(void*) { Exit_Program_27(); }

int Ask_End_Without_Saving_32() {
  Init_Message_();
  Fill_Message_("      Ende der Eingabe ");
  Fill_Message_("       ohne vorherige  ");
  Fill_Message_("        Datensicherung?");
  Set_Message_Symbol_(2);
  return Answer_is_Yes_(1) != 0 ? 1 : 0;
}

int Close_While_Saving_32(void*) { return 0; }

int Close_Request_32(void*) {
  if (Ask_End_Without_Saving_32() == 0) return 0;
  End_Running_View();
  return kHVR_Close_Ends_Program;
}
