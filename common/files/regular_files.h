// Opening the files of a component without waiting on them and without writing through what
// stands at their names: regular files read, new files that replace the old ones written, and
// what stands at an input file's name told apart. No dependency on the window layer, so the
// numerical cores that write work files link it too.
#pragma once

#include <stddef.h>
#include <stdio.h>

// Opens `path` for reading only when it is a regular file (a symbolic link to one is followed):
// a named pipe, a device or a folder in its place is refused without waiting on it. Null when
// the file cannot be opened or is not a regular file.
FILE* Open_Regular_File(const char* path);
// Opens a new file that replaces `path` when it is closed: the text goes into a scratch file of
// its own beside it (Create_Scratch_Beside), and fclose renames it over `path`. Whatever stood
// there (an older file, a symbolic link to a file elsewhere, a named pipe) is replaced and never
// written through or waited on. When a write failed, or the rename does, fclose removes the
// scratch file, leaves `path` as it was and returns EOF. A durable file is on the disk before it
// replaces the old one (fsync), and so is the folder's entry after the rename. The stream reads
// and seeks as well ("w+"), but has no descriptor (fileno is -1). Null when a folder or a
// read-only file stands at `path` or the scratch file cannot be made.
FILE* Open_Replacing_File(const char* path, const char* mode, bool durable = false);
// Makes the scratch file for a file that will replace `path`: path + ".XXXXXX" (the X made
// unique) into scratch[size], created new (never a file or link that stood there). It gets the
// mode of the regular file at `path` (through a link to one), so that the replaced file keeps
// its protection, or else the mode a newly created file has (0666 less the umask). A read-only
// file at `path` (no write permission bit set) is never replaced: -1, errno EACCES. Returns the
// scratch file's descriptor, or -1 (nothing made).
int Create_Scratch_Beside(const char* path, char* scratch, size_t size);
// Writes the entry of `path` in its folder to the disk (fsync of the folder), after a rename
// there. False when the folder cannot be opened or synced.
bool Sync_Folder_Of(const char* path);

// Holding back the replacement of one file while a save gets its files ready: while a path is
// held, a stream of Open_Replacing_File for exactly that path keeps its scratch file when it is
// closed whole, instead of renaming it; the save then renames it (Replace_Held_File) or removes
// it (Drop_Held_File). A later stream of that path takes the place of an earlier one: only the
// last one closed counts. One path at a time is held.
struct Held_File {
  char target[290];
  char scratch[300];
  bool begun;   // a stream of the path was opened (or could not be)
  bool ready;   // the last stream of the path was closed whole; its scratch file waits
};
void Hold_File(Held_File* held, const char* path);
// Stops holding: later streams of the path replace it at once again.
void Stop_Holding_File();
// Renames the waiting scratch file over the target (false when there is none or the rename fails;
// the scratch file is then removed).
bool Replace_Held_File(Held_File* held);
// Removes the waiting scratch file, if any.
void Drop_Held_File(Held_File* held);

// The lock of a component: an advisory lock (flock) on the lock file at `path`, taken without
// waiting. A lock dies with its process, so a killed program leaves none behind; the file itself
// goes when the lock is let go at the end of the process. kLockTaken: the lock is this process's;
// kLockHeld: another process holds it; kLockUnavailable: no lock file can be made there (a
// folder or a link in its place, a folder that cannot be written), the caller goes on unlocked.
enum Lock_Status { kLockTaken = 0, kLockHeld = 1, kLockUnavailable = 2 };
Lock_Status Lock_Component_Files(const char* path);
// Removes what earlier runs left of the scratch files of Create_Scratch_Beside in the current
// folder: regular files named one of the `count` prefixes, one to five more characters, a dot
// and six letters or digits (0001_05.INP.a1B2c3 for the prefix "0001_05."). Only under the
// component's lock: no other live run can own them then. Returns how many were removed.
int Remove_Scratch_Leftovers(const char* const prefixes[], int count);

// What stands at the path of a component's input file, looked at without following a final
// symbolic link first: nothing (a new component), a regular file (also through a link to one),
// or something that can be no input file (a folder, a named pipe, a socket, a device, a link
// to any of these, a dangling link or a link loop).
enum Input_File_Kind { kNoInputFile = 0, kRegularInputFile = 1, kUnusableInputFile = 2 };
Input_File_Kind Input_File_Kind_Of(const char* path);
