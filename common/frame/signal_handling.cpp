#include "common/frame/signal_handling.h"

#include <cfenv>
#include <csignal>
#include <cstdlib>

#include "common/frame/mono_pictures.h"
#include "platform/zorbwin/zorbwin.h"

Signal_State g_signal_state;

namespace {

constexpr int kPosixSignals[4] = {SIGABRT, SIGQUIT, SIGFPE, SIGINT};

int Run_Time_Number(int posix_signal) {
  switch (posix_signal) {
    case SIGABRT: return kSignalAbort;
    case SIGQUIT: return kSignalBreak;
    case SIGFPE: return kSignalFloat;
    default: return kSignalInterrupt;
  }
}

// The floating-point code of the run-time library for a POSIX floating-point signal.
int Float_Code(const siginfo_t* info) {
  if (info->si_code == SI_QUEUE) return info->si_value.sival_int;  // raised with a code
  if (info->si_code <= 0) return 140;                               // explicitly raised
  switch (info->si_code) {
    case FPE_FLTINV: return 129;
    case FPE_INTDIV:
    case FPE_FLTDIV: return 131;
    case FPE_INTOVF:
    case FPE_FLTOVF: return 132;
    case FPE_FLTUND: return 133;
    case FPE_FLTRES: return 134;
    default: return 129;
  }
}

void Posix_Handler(int posix_signal, siginfo_t* info, void*) {
  int number = Run_Time_Number(posix_signal);
  Handle_Signal(number, number == kSignalFloat ? Float_Code(info) : 0);
  // A floating-point fault of the processor cannot be resumed (the instruction would fault
  // again): show the dialog now and end the run, whatever the answer.
  if (posix_signal == SIGFPE && info->si_code > 0) {
    Show_Signal_Dialog();
    exit(0);
  }
}

void Install_One(int posix_signal) {
  struct sigaction action = {};
  action.sa_sigaction = Posix_Handler;
  action.sa_flags = SA_SIGINFO;  // no restart: a waiting read returns so the dialog can come
  sigemptyset(&action.sa_mask);
  for (int s : kPosixSignals) sigaddset(&action.sa_mask, s);  // the four are held while it runs
  sigaction(posix_signal, &action, nullptr);
}

}  // namespace

void Install_Signal_Handlers(void (*abort_callback)(void)) {
  for (int s : kPosixSignals) Install_One(s);
  Ignore_File_Size_Signal();
  feclearexcept(FE_ALL_EXCEPT);
  g_signal_state.flag = 0;
  g_signal_state.abort_callback = abort_callback;
  Put_Signal_Response_to_Event_Loop_(&g_signal_state.flag, Show_Signal_Dialog);
}

void Ignore_File_Size_Signal() {
  // A write beyond the file-size limit then fails like a full disk and is reported as a write
  // error, instead of ending the program in the middle of a save.
  signal(SIGXFSZ, SIG_IGN);
}

void Handle_Signal(int number, int fp_code) {
  g_signal_state.number = number;
  g_signal_state.fp_code = fp_code;
  g_signal_state.flag = 1;
  if (number == kSignalFloat) feclearexcept(FE_ALL_EXCEPT);
}

const char* Signal_Type_Text(int number, int fp_code) {
  switch (number) {
    case kSignalAbort: return "TYP: ABNORMAL TERM.";
    case kSignalBreak: return "TYP: CONTROL BREAK";
    case kSignalInterrupt: return "TYP: CONTROL C";
    case kSignalFloat:
      switch (fp_code) {
        case 129: return "TYP: INVALID FLOAT-OP";
        case 130: return "TYP: DENORMAL FLOAT-OP";
        case 131: return "TYP: ZERODIVIDE";
        case 132: return "TYP: OVERFLOW FLOAT-OP";
        case 133: return "TYP: UNDERFLOW FLOAT-OP";
        case 134: return "TYP: INEXACT FLOAT-OP";
        case 135: return "TYP: UNEMULATED FLOAT-OP";
        case 136: return "TYP: SQRTNEG FLOAT-OP";
        case 138: return "TYP: STACKOVERFLOW";
        case 139: return "TYP: STACKUNDERFLOW";
        case 140: return "TYP: EXPLICITGEN FLOAT-OP";
        default: return "TYP:";
      }
    default: return "TYP:";
  }
}

void Show_Signal_Dialog() {
  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;

  // 1. keys typed before the dialog cannot answer it
  g_signal_state.flag = 0;
  while (hitkey_() != 0) getkey_();

  // 2.-5. sheet, frame, decoration, explanation and the kind of signal
  Define_Prop_Sheet_(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
  Draw_Funny_Area_to_PS_(2, cx - 102, cy + 52, cx + 104, cy + 83, 0);
  Draw_Funny_Text_to_PS_(cx - 93, cy + 71, "Signal ignorieren:", 0, 2);
  static const int kMarks[9][2] = {{104, -60}, {120, -55}, {129, -65}, {115, -71}, {-108, -53},
                                   {-105, -73}, {-128, -55}, {-119, -65}, {-133, -71}};
  for (const auto& m : kMarks) Draw_Funny_Text_to_PS_(cx + m[0], cy + m[1], "?", 0, 2);
  Draw_Funny_Line_to_PS_(cx - 148, cy - 43, cx + 147, cy - 43, 0);
  static const char* const kExplanation[5] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                                              "klicken Sie auf den neben-", "stehenden Button oder betätigen",
                                              "Sie die ESC-Taste."};
  for (int i = 0; i < 5; ++i) Draw_Funny_Text_to_PS_(cx - 134, cy - 21 + 15 * i, kExplanation[i], 0, 2);
  Draw_Funny_Text_to_PS_(cx - 85, cy - 53, "TYP:", 0, 2);
  Draw_Funny_Text_to_PS_(cx - 84, cy - 52, Signal_Type_Text(g_signal_state.number, g_signal_state.fp_code), 0, 2);

  // 6. OK ignores, the program's button aborts
  Add_Single_Button_to_PS_(cx + 72, cy + 56, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  int abort_button = Add_Single_Button_to_PS_(cx + 88, cy - 30, 1, 2, nullptr, &kSignalAbortPicture, 0);
  Change_Action_State_PS_(abort_button, 0);
  Reset_Button_Frame_(abort_button);
  Activate_Prop_Sheet_();

  // 7. one look at the buttons and the keyboard
  bool abort = false;
  int button = Quick_Check_Prop_Sheet_();
  if (button == 2) {
    abort = true;
  } else if (button != 1 && hitkey_() != 0) {
    abort = getkey_() == 27;
  }

  // 8.
  Undefine_Prop_Sheet_();
  if (abort && g_signal_state.abort_callback != nullptr) g_signal_state.abort_callback();
}
