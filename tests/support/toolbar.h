// Test support: the toolbar of the program's screen as the start-up defines it, so that a
// driver run in a test finds its eight buttons.
#pragma once

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"

inline void Define_Test_Toolbar() {
  Define_Prop_Sheet_(0, 0, 1023, 767, 0, 0, nullptr, 20, -2);
  for (int i = 0; i < 8; ++i)
    g_frame.toolbar_buttons[i] = Add_Single_Button_to_PS_(8 + 45 * i, 4, 1, i + 1, nullptr, nullptr, 0);
}
