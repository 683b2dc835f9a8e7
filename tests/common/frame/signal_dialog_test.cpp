// The signal dialog and the close request, answered through the event stream.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/signal_handling.h"
#include "common/frame/start_up.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"

// Runs a one-button property sheet over a scripted event stream and checks how a signal or a close
// request interrupts it. The fixture installs the signal handlers and the close callback, Edit()
// plays the script, and the captured screen shows which dialog appeared. Where the answer ends the
// program, the test runs in a child process and checks its exit code.
const Proof_Type_Row g_proof_type_table[kProofTypeCount] = {};

namespace {

class Signal_Dialog : public testing::Test {
 protected:
  void SetUp() override {
    Install_Signal_Handlers(Abort_Program);
    HVRSetCloseFct_(Confirm_Close_Request);
  }
  void TearDown() override {
    HVRSetCloseFct_(nullptr);
    Exit_Prop_Sheets_();
  }
  // Runs the edit of a sheet with one button (id 3) over the script; returns its screen.
  static std::string Edit(const std::string& script, int expected) {
    Use_Event_Script(script);
    Define_Prop_Sheet_(0, 0, 300, 200, 1, 1, "TEST", 1, 1);
    Add_Single_Button_to_PS_(10, 10, 1, 3, "weiter", nullptr, 0);
    Activate_Prop_Sheet_();
    // The capture starts after the sheet is activated, so the returned text holds only what the
    // edit and its dialogs print.
    testing::internal::CaptureStdout();
    // A mismatch here does not stop the function, so the capture below is still closed.
    EXPECT_EQ(Edit_Prop_Sheet_(), expected);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Signal_Dialog, NamesTheKindOfSignal) {
  struct Case {
    int number, code;
    const char* text;
  } const cases[] = {
      {1, 0, "TYP: ABNORMAL TERM."},     {7, 0, "TYP: CONTROL BREAK"},   {4, 0, "TYP: CONTROL C"},
      {2, 129, "TYP: INVALID FLOAT-OP"}, {2, 131, "TYP: ZERODIVIDE"},    {2, 136, "TYP: SQRTNEG FLOAT-OP"},
      {2, 137, "TYP:"},                  {2, 140, "TYP: EXPLICITGEN FLOAT-OP"}, {3, 0, "TYP:"},
  };
  // The code matters for number 2 here: 131 gives ZERODIVIDE, while the unlisted 137 leaves the
  // bare "TYP:", as the unknown number 3 does.
  for (const Case& c : cases) EXPECT_STREQ(Signal_Type_Text(c.number, c.code), c.text);
}

TEST_F(Signal_Dialog, OkIgnoresTheSignalAndEditingGoesOn) {
  // "poll 1" answers the signal dialog; "press 3" then reaches the sheet, whose edit returns 3.
  std::string screen = Edit("signal FPE 131\npoll 1\npress 3\n", 3);
  EXPECT_NE(screen.find("=== SIGNAL EMPFANGEN ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("TYP: ZERODIVIDE"), std::string::npos);
  EXPECT_NE(screen.find("Sie die ESC-Taste."), std::string::npos);
  EXPECT_EQ(g_signal_state.flag, 0);
}

TEST_F(Signal_Dialog, KeysTypedBeforeTheDialogCannotEndIt) {
  // An Esc left in the queue would answer the dialog and end the program, so getting as far as
  // "press 3" shows that it was dropped.
  std::string screen = Edit("key esc\nsignal ABRT\npress 3\n", 3);
  EXPECT_NE(screen.find("TYP: ABNORMAL TERM."), std::string::npos) << screen;
}

TEST_F(Signal_Dialog, EscOrTheAbortButtonEndsTheProgramWithZero) {
  // The exit happens in the child process, so the test goes on; "press 3" would return normally
  // and fail the exit check.
  EXPECT_EXIT(Edit("signal INT\nkey esc\npress 3\n", 3), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(Edit("signal QUIT\npoll 2\npress 3\n", 3), testing::ExitedWithCode(0), "");
  // any other key ignores
  std::string screen = Edit("signal INT\nkey 65\npress 3\n", 3);
  EXPECT_NE(screen.find("TYP: CONTROL C"), std::string::npos) << screen;
}

TEST_F(Signal_Dialog, CloseRequestAsksBeforeEnding) {
  std::string screen = Edit("close\nn\npress 3\n", 3);
  EXPECT_NE(screen.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << screen;
  EXPECT_EXIT(Edit("close\nj\npress 3\n", 3), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(Edit("", 3), testing::ExitedWithCode(0), "");  // end of input: closed with yes
}

}  // namespace
