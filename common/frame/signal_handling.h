// Abort, break, interrupt and floating-point signals: the handler only records the signal; the
// window library's event loop then runs the dialog "SIGNAL EMPFANGEN", in which the user
// ignores the signal or ends the program.
#pragma once

// Signal numbers of the run-time library and the floating-point codes that come with 2.
constexpr int kSignalAbort = 1;
constexpr int kSignalFloat = 2;
constexpr int kSignalInterrupt = 4;  // Ctrl-C
constexpr int kSignalBreak = 7;      // Ctrl-Break (SIGQUIT here)

struct Signal_State {
  volatile int flag;      // 1 after a signal, 0 when the dialog starts
  volatile int number;    // 1, 2, 4 or 7
  volatile int fp_code;   // 129 .. 140 with signal 2
  void (*abort_callback)(void);
};
extern Signal_State g_signal_state;

// Installs the handler for SIGABRT (1), SIGQUIT (7), SIGFPE (2) and SIGINT (4), resets the
// floating-point unit and hands the flag and the dialog to the event loop.
void Install_Signal_Handlers(void (*abort_callback)(void));
// Ignores SIGXFSZ, so that a write beyond the file-size limit fails with an error the caller
// reports ("Schreibfehler !!!") and the old file stays. Part of Install_Signal_Handlers; the
// programs without signal handlers call it alone at start-up.
void Ignore_File_Size_Signal();
// Records a signal (runs in signal context).
void Handle_Signal(int number, int fp_code);
// The dialog "SIGNAL EMPFANGEN"; returns to go on, or ends through the abort callback.
void Show_Signal_Dialog();
// The dialog's "TYP:" line for a signal.
const char* Signal_Type_Text(int number, int fp_code);
