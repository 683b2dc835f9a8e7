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
// its own beside it (path + ".XXXXXX", the mode of a newly created file), and fclose renames it
// over `path`. Whatever stood there (an older file, a symbolic link to a file elsewhere, a named
// pipe) is replaced and never written through or waited on. When a write failed, or the rename
// does, fclose removes the scratch file, leaves `path` as it was and returns EOF. The stream
// reads and seeks as well ("w+"), but has no descriptor (fileno is -1). Null when a folder
// stands at `path` or the scratch file cannot be made.
FILE* Open_Replacing_File(const char* path, const char* mode);
// Makes the scratch file for a file that will replace `path`: path + ".XXXXXX" (the X made
// unique) into scratch[size], created new (never a file or link that stood there), with the mode
// a newly created file has (0666 less the umask). Returns its descriptor, or -1 (nothing made).
int Create_Scratch_Beside(const char* path, char* scratch, size_t size);

// What stands at the path of a component's input file, looked at without following a final
// symbolic link first: nothing (a new component), a regular file (also through a link to one),
// or something that can be no input file (a folder, a named pipe, a socket, a device, a link
// to any of these, a dangling link or a link loop).
enum Input_File_Kind { kNoInputFile = 0, kRegularInputFile = 1, kUnusableInputFile = 2 };
Input_File_Kind Input_File_Kind_Of(const char* path);
