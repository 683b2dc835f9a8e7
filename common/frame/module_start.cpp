// The start of the program of the module drivers: the shared start-up steps, then the driver of
// the proof type named on the command line.
#include <cstdio>
#include <cstdlib>

#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/screen_settings.h"
#include "common/frame/signal_handling.h"
#include "common/frame/start_up.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

int (*Find_Driver(int proof_type))(void) {
  for (const Proof_Type_Row& row : g_proof_type_table)
    if (row.proof_type == proof_type) return row.driver;
  return nullptr;
}

}  // namespace

void Start_Module_Program(int argument_count, char* arguments[]) {
  // 1.-3. host, graphics mode, mouse, fonts, sheets
  Open_Program_Screen();

  // 4.-7. signals, screen settings, installation folders, trace switch
  Install_Signal_Handlers(Abort_Program);
  Init_Screen_Settings();
  if (Check_Data_Paths() != 0) End_Program(g_frame.exit_code);
  g_frame.trace = getenv("ZORB_TEST") != nullptr ? 1 : 0;

  // 8.-12. arguments and file-name suffixes
  const int proof_type = Read_Start_Arguments(argument_count, arguments, 0);

  // 13. help files of the host data path, attached whether they exist or not
  Attach_Help_Files(proof_type, true);

  // 14.-16. position text, close request, window title
  Set_Position_Title();

  // 17.-24. the full-screen window with its eight-button toolbar
  Draw_Program_Toolbar(0);

  // 25. the driver of the proof type; a type without a driver shows the window, says so and
  // ends with 0.
  int (*driver)(void) = Find_Driver(proof_type);
  if (driver == nullptr) {
    Activate_Prop_Sheet_();
    printf("Nachweistyp %d nicht verfügbar\n", proof_type);
    End_Program(0);
  }
  g_frame.exit_code = driver();

  // 26.
  End_Program(g_frame.exit_code);
}
