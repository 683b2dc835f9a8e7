// Input from a real window, and the lines it becomes.
//
// Whatever the engineer does in a window (a click, a drag, the wheel, a key, the close button) is
// turned into the very lines a script writes into the event stream, so the programs and the layer
// above the stream do not know whether a person, a window or a script drove them. The lines wait in
// a queue of their own and are read before the next line of the stream's descriptor.
#pragma once

#include <string>

// Keys a window passes on. ZW_WKEY_TEXT carries typed characters (UTF-8) in the text argument.
enum ZW_Window_Key {
  ZW_WKEY_NONE = 0,
  ZW_WKEY_TEXT,
  ZW_WKEY_ENTER,
  ZW_WKEY_ESC,
  ZW_WKEY_TAB,
  ZW_WKEY_BACKTAB,
  ZW_WKEY_BACKSPACE,
  ZW_WKEY_DELETE,
  ZW_WKEY_LEFT,
  ZW_WKEY_RIGHT,
  ZW_WKEY_UP,
  ZW_WKEY_DOWN,
  ZW_WKEY_HOME,
  ZW_WKEY_END,
  ZW_WKEY_PAGE_UP,
  ZW_WKEY_PAGE_DOWN,
  ZW_WKEY_F1,  // F1 to F12 follow in order
  ZW_WKEY_F12 = ZW_WKEY_F1 + 11,
};

// --- translation of window input into stream lines (window_input.cpp) ---
// Coordinates are screen pixels, the snapshot's own. Buttons: 1 left, 2 middle, 3 right, 4 wheel up,
// 5 wheel down. Each call may queue lines; none blocks.
void zw_window_press(int x, int y, int button);
void zw_window_release(int x, int y, int button);
void zw_window_motion(int x, int y, int buttons_down);
void zw_window_key(int key, const char* utf8_text);
void zw_window_close(void);
// The comment of the button under (x, y) on the sheet that takes input, to be shown beside the
// pointer while it rests there (UTF-8); empty where there is none or a message box is up.
std::string zw_window_hint(int x, int y);

// --- the queue the reader takes first (event_stream.cpp) ---
void zw_queue_window_line(const std::string& line);
bool zw_window_line_waiting(void);

// --- a wait box's cancel button (wait_box.cpp, event_stream.cpp) ---
// Whether (x, y) lies on the cancel button of the wait box shown, and whether one is shown.
bool zw_wait_cancel_at(int x, int y);
bool zw_wait_cancel_shown(void);
// Takes every line the window's input queued; 1 when one of them ends a wait (`abbruch` from
// the cancel button or Escape, `close` from the close button), else 0.
int zw_window_wait_cancelled(void);

// --- what the sheets tell the window input (event_stream.cpp, window_input.cpp) ---
// Whether the event line read last was one of the queue's.
bool zw_last_line_from_window(void);
// Starts (true) or ends (false) keeping what the layer prints; ending returns what was kept.
std::string zw_capture_print(bool on);
// The sheet has acted on a line of the queue and printed `said` (UTF-8, may be empty): a refused
// value's reason is shown in a message box.
void zw_window_line_answered(const std::string& line, const std::string& said);
