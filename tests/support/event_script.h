// Test support: feeds the window layer an event script and captures the screen text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/zorbwin/zw_internal.h"
#include "tests/support/test_folder.h"

// Makes `lines` the event stream of the window layer, read from the start.
inline void Use_Event_Script(const std::string& lines) {
  static int count = 0;
  char path[256];
  snprintf(path, sizeof path, "%s/zorb_events_%d_%d.txt", testing::TempDir().c_str(),
           static_cast<int>(getpid()), ++count);
  FILE* file = fopen(path, "w");
  ASSERT_NE(file, nullptr);
  Test_Scratch::Of_Process().Add(path);
  fputs(lines.c_str(), file);
  fclose(file);
  setenv("ZORBWIN_EVENTS", path, 1);
  unsetenv("ZORBWIN_QUIET");
  zw_restart_stream();
}

// Runs `dialog` (a callable that returns the dialog's result) on the event script `lines`,
// expects the result `expected_result` and returns the screen text the dialog wrote (UTF-8).
template <typename Dialog>
std::string Run_Dialog(const std::string& lines, Dialog dialog, int expected_result) {
  Use_Event_Script(lines);
  testing::internal::CaptureStdout();
  const int result = dialog();
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, expected_result) << screen;
  return screen;
}

// Runs `what` on an empty event stream with the window layer printing and returns what it
// printed (UTF-8); the layer is quiet again afterwards.
template <typename F>
std::string Screen_Of(F what) {
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  what();
  std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  return screen;
}
