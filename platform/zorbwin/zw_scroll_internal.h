// What the sheets and the scrollable areas of the window layer share (not for the system's code).
#pragma once

#include <string>

// A new element handle, unique for the run (sheets, their elements, areas and sliders).
int zw_new_handle();
// The lines that describe the scrollable areas of a sheet on the screen text.
std::string zw_scroll_area_lines(int sheet);
// `scroll <handle> <x> <y>` on the sheet being edited.
void zw_scroll_line(const std::string& rest);
// An area or slider handle: stores its activity and returns the handle; 0 when unknown.
int zw_scroll_change_activity(int handle, int state);
// The sheet has gone: its areas go with it.
void zw_scroll_forget_sheet(int sheet);
