// The host that starts the programs: our substitute.
// It serves the console-stream table, the close request, the window title, the component's
// private data path, the host colour scheme and the starting and watching of other programs.
#pragma once

// Keeps the program's standard-I/O function table (count first, then the functions).
void HVRSetStdioFctPtr_(void* table);

// Registers the function the host calls when the user closes the window. The function
// returns 0 to refuse the close; the layer calls it for a `close` line and at the end of the
// event stream.
// An answer with the bit kHVR_Close_Ends_Program lets the host end the program: the window
// closes and the process ends with exit code 0 (nothing is saved).
typedef int (*HVR_Close_Fct)(void* argument);
void HVRSetCloseFct_(HVR_Close_Fct fct);
constexpr int kHVR_Close_Ends_Program = 0x8000;

// Prints the window title line; a shown window takes it as its title.
void HVRSetFrameTitle_(const char* title);

// The component's private data path: HVR_DATAPATH when set (none when set but empty),
// otherwise the current folder. None is a null pointer.
const char* CurOb_Privat_Datapath_(void);

// Palette slot of the host colour scheme entry `code` (-1 menu, -2 lit edge, -3 lines,
// -4 button, -15 shadow); -1 for an unknown code.
int GetHVRColor_(int code);

// Starts `path` with the argument vector `argv` (null-terminated; never through a shell).
// Returns a process handle > 0, or -1 when the program cannot be started (or 16 started
// programs still run). The handle of a process seen to have ended may be given out again.
int HVRSpawnv_(const char* path, char* const argv[]);
// 1 while the process of `handle` runs, 0 once it has ended (or for an unknown handle).
int CheckHVRProcess_(int handle);
// Exit status of an ended process (-1 when unknown or not ended normally).
int HVRProcessExitCode_(int handle);
// Ends a started process that still runs (SIGTERM, then SIGKILL when it has not ended after
// a second) and waits for it; nothing for an ended or unknown handle. The programs started
// for a program that still run when it ends are ended the same way.
void EndHVRProcess_(int handle);
// Brings the window of a started process to the front (nothing to do here).
void ShowHVRProcessWindow_(int handle);
// Lets the host hand the program's window the messages waiting for it (a program calls it before
// a box of its own); nothing waits here and no event line is taken. Returns 0.
int GetHVRMessage_(int wait, int remove);
// Sleeps for `milliseconds`.
void HVRSleep_(int milliseconds);

// --- used by the window library only -------------------------------------------------
// Asks the registered close function; returns its answer, or 0 when none is registered or
// a close question is already being asked. Does not return when the answer ends the program.
int HVR_Request_Close(void);
// The frame's title as HVRSetFrameTitle_ set it last, in UTF-8 (empty before).
const char* HVR_Frame_Title(void);
