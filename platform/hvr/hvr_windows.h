// The windows of the maker's tools as the host sees them.
#pragma once

// 1 when a window whose title begins with the first `length` characters of `title` is open,
// else 0. There are no windows of other programs here: a tool's window stands while a program
// started with HVRSpawnv_ still runs, so a loop that waits for a tool's window to close ends
// when the tool ends.
int FindHVRWindow_(const char* title, int length);
