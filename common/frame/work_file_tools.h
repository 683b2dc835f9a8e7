// Work-file tools shared by the later programs: counted number lists from an open text file, a
// pool of five temporary files, and the files of the work folder named by the current file
// prefix (the component id, set by Set_File_Prefix).
//
// Invariant: every name built here is the file prefix followed by the given name, at most 259
// characters; a name that does not fit is refused, never cut. The prefix may carry a folder part
// ("/home/pos/0001": folder "/home/pos"); a bare prefix ("0001") names files of the current
// folder.
#pragma once

#include <stdio.h>

// Reads up to n integers (" %i") one after the other from file into values. At the first value
// that cannot be read, that element and all after it are set to 0 and reading stops. Returns
// the number of values read; a null file or array, or n <= 0, returns 0 and touches nothing.
int Read_Int_List(FILE* file, int values[], int n);
// The same with " %lf" and doubles.
int Read_Double_List(FILE* file, double values[], int n);

// Number of temporary files open at once, and the size of a slot's name (12 characters and the
// terminator).
constexpr int kTemp_File_Slot_Count = 5;
constexpr int kTemp_File_Name_Size = 13;

// Opens a new temporary file of the work folder with `mode` ("w+", "wb+" ...) in the first free
// slot. The file is created exclusively (never an existing file or a link planted under its
// name), readable and writable by its owner only; its name has 12 characters ("ZT" + 6 random
// characters + ".TMP"). Returns the file, or null when all five slots are taken, the name does
// not fit the path or the file cannot be created or opened with the mode (the slot then stays
// free and nothing is left on the disk).
FILE* Open_Temp_File(const char* mode);
// Closes a file opened by Open_Temp_File, frees its slot and deletes the file. Returns 1 when
// the close succeeded, 0 when it failed. A null file or one that no slot holds returns 0 and
// changes nothing.
int Close_Temp_File(FILE* file);
// Name (12 characters) of the temporary file held by `file`, or null when no slot holds it.
const char* Get_Temp_File_Name(FILE* file);

// Deletes the regular files of the work folder that match prefix + pattern (wildcards '*' and
// '?' in the name part; hidden files, links, folders and other special files are left alone).
// Returns the number of matching files it tried to delete, or -1 when the joined pattern does
// not fit 259 characters.
int Delete_Files_By_Pattern(const char* pattern);
// Copies the prefixed source file to the prefixed target file (Copy_File_Win32). With a
// non-zero refuse flag an existing target is kept and the copy fails. Returns 1 on success, 0
// when a name does not fit or the copy fails.
int Copy_Work_File(const char* source, const char* target, int refuse);
// Deletes the prefixed file: 0 deleted, 1 when the deletion fails or the name does not fit.
int Remove_Work_File(const char* name);
// 1 when the prefixed file exists, else 0 (also when the name does not fit).
int Access_Work_File(const char* name);
// The folder part of the prefix: the prefix cut before its last '/' or '\', or before its last
// ':' when it has neither, or the whole prefix when it has none of them. A static buffer that
// the next call overwrites.
const char* Get_Work_Directory(void);
// The current file prefix (a static buffer that the next call overwrites).
const char* Get_Work_Prefix(void);
// Copies the regular file `existing` to `new_name`. With a non-zero refuse flag an existing
// target is kept and the copy fails; a target that is the source itself is never truncated
// (the copy fails). Returns 1 on success, 0 on failure (a failed copy may leave a partial
// target).
int Copy_File_Win32(const char* existing, const char* new_name, int refuse);
