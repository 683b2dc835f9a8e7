// Test support for the dialogs: runs a dialog on an event script and returns the screen text.
//
// The window layer ends the process with exit code 0 when a dialog still waits for input at
// the end of its script; a guard turns that into a failing exit, so that a script that does not
// close its dialog cannot pass unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/support/event_script.h"

inline bool g_dialog_running = false;

inline void Fail_If_Dialog_Running() {
  if (g_dialog_running) {
    fprintf(stderr, "the event script ended while a dialog was still open\n");
    fflush(stderr);
    _exit(3);
  }
}

// Runs dialog() with `script` as the event stream; returns what the screen showed (UTF-8).
template <typename Dialog>
std::string Run_Dialog(const std::string& script, Dialog dialog) {
  static const bool guarded = (atexit(Fail_If_Dialog_Running), true);
  (void)guarded;
  Use_Event_Script(script);
  testing::internal::CaptureStdout();
  g_dialog_running = true;
  dialog();
  g_dialog_running = false;
  return testing::internal::GetCapturedStdout();
}

// The first (or, with last set, the last) screen line that contains `needle`; empty if none.
inline std::string Screen_Line(const std::string& screen, const std::string& needle,
                               bool last = false) {
  const size_t at = last ? screen.rfind(needle) : screen.find(needle);
  if (at == std::string::npos) return "";
  const size_t begin = screen.rfind('\n', at);
  const size_t end = screen.find('\n', at);
  const size_t from = begin == std::string::npos ? 0 : begin + 1;
  return screen.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

inline bool Is_Inactive(const std::string& line) {
  return line.find("(inaktiv)") != std::string::npos;
}
