// The output-list viewer of a real window (not for the system's code).
//
// With a window shown, a list the program views stands over the whole screen as the printer
// lays it out: its pages, drawn by the printer program at the screen's scale, one below the
// other, scrolled with the slider, the wheel and the keys, until the engineer closes it. The
// screen text of the list is printed as without a window. Without a window nothing of this runs.
#pragma once

#include <string>
#include <vector>

// Shows the list at `path` (code page 850; null: the lines `lines` instead, written to a scratch
// file for the printer) in the window under the title `title` (UTF-8) until it is closed: by its
// close button or Escape, or by a line of the event stream, which stays in the stream for the
// program that reads next. Returns 0; 1 when its pages cannot be drawn (with a line saying so).
int zw_window_view_list(const char* path, const std::vector<std::string>* lines, const std::string& title);

// Whether the viewer stands on the screen, and its SVG over the whole screen.
bool zw_viewer_shown(void);
void zw_viewer_svg(std::string& svg);

// Window input while the viewer stands (window_input.cpp passes it on): the lines it becomes
// are queued for the viewer. Buttons and keys as in window_input.h.
void zw_viewer_press(int x, int y, int button);
void zw_viewer_release(int x, int y, int button);
void zw_viewer_motion(int x, int y, int buttons_down);
void zw_viewer_key(int key);
