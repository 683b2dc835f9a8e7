// The process-wide state that start-up sets once and every other routine reads.
//
// Invariant: every text field is terminated within its size; the suffixes are formatted from
// the process number and fit their fields; the component id holds only characters that keep
// every file name inside the component's folder.
#pragma once

#include <stdio.h>

// Position text: the position number in characters 0..6 (six characters and a terminator),
// the position text from character 7 (32 characters and a terminator).
constexpr int kPositionTextSize = 40;
constexpr int kPositionNumberSize = 7;
constexpr int kPositionTextStart = 7;

struct Frame_Context {
  char component_id[5];
  char inp_suffix[11];
  char oli_suffix[11];
  char err_suffix[11];
  char erg_suffix[11];
  char txt_suffix[11];
  char position_text[kPositionTextSize];
  char host_data_path[260];
  char data_folder[260];
  char exec_folder[260];
  char temp_folder[260];
  int trace;               // 1 when trace lines are written
  int exit_code;           // 0 until a driver returns
  int toolbar_buttons[8];  // handles of toolbar buttons 1..8
  int current_proof_type;  // set by some drivers, read by the material dialogs
  FILE* running_trace;     // trace file of a running check of proof types 21 to 26
  // Palette slots assigned by the screen settings.
  int olive_ci, blue_ci, purple_ci, teal_ci, edit_bg_ci, cyan_ci;
  int menu_ci, button_ci, sunny_ci, dark_ci, shadow_ci;
};

extern Frame_Context g_frame;

// The two parts of the position text.
inline const char* Position_Number() { return g_frame.position_text; }
inline const char* Position_Text_Part() { return g_frame.position_text + kPositionTextStart; }
