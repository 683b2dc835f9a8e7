// Translation of window input into event-stream lines. Until a window exists nothing calls these.
#include "platform/zorbwin/window_input.h"

void zw_window_press(int, int, int) {}
void zw_window_release(int, int, int) {}
void zw_window_motion(int, int, int) {}
void zw_window_key(int, const char*) {}
void zw_window_close(void) { zw_queue_window_line("close"); }
