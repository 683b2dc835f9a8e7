// File prefix, prefixed paths, line readers, label formatting, relation signs, padding and the
// guillemet-framed names and texts of the input files.
//
// Invariant: the file prefix holds at most 259 characters; every component file is named
// prefix + suffix and lies in the current folder. All texts are code page 850; the guillemets
// are the bytes 0xAE and 0xAF.
#pragma once

#include <stdio.h>

#include "common/files/regular_files.h"
#include "common/oli/code_page.h"

// Sets the process-wide file prefix (at most its first 259 characters; null empties it).
// Returns the prefix buffer.
const char* Set_File_Prefix(const char* prefix);

// Writes prefix + name into destination (capacity `size` with the terminator). When it does not
// fit, writes the first size - 1 characters and returns null. Null destination: null; null
// name: the prefix alone.
char* Build_Prefixed_Path(char* destination, const char* name, unsigned size);
// The path of a component file, prefix + suffix, into buffer[260] (empty when it does not fit,
// which the short suffixes of the frame never do). Returns buffer.
const char* Component_Path(char* buffer, const char* suffix);
// Build_Prefixed_Path into a static buffer of 260 characters (overwritten by every call).
char* Get_Prefixed_Path(const char* name);
// Opens prefix + name with `mode`: a mode that reads ("r", "rb") as Open_Regular_File, one that
// writes ("w", "wb", "w+", "w+b") as a durable Open_Replacing_File. Null when the path does not fit or the
// file cannot be opened.
FILE* Open_Prefixed_File(const char* name, const char* mode);
// Tells whether an fprintf result and the stream are sound: the record writers' test of a line.
inline bool Written(FILE* file, int printed) { return printed >= 0 && ferror(file) == 0; }
// One line of an input-file writer: fprintf, tested as Written tests it. Returns 0, or 102 after
// the "Schreibfehler !!!" box when the line could not be written.
int Write_Input_Line(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Read one line and scan up to n decimal integers or doubles with the checked scanner of
// common/files/input_text.h. Values not read are 0. Returns 0 when no line could be read (all
// values 0), -1 when the line holds anything but up to n such numbers (a word, a number that
// is no finite single-precision value or overflows, one number too many), else 1, also when
// fewer than n numbers stood on the line.
int Read_Ints_From_Line(FILE* file, int values[], int n);
int Read_Doubles_From_Line(FILE* file, double values[], int n);

// Reads the rest of the current line, keeps its first size - 1 characters (with the line end
// when it fits) in text and skips whatever stands beyond them, so that the next read starts on
// the next line. At the end of the file text is empty.
void Read_Rest_Of_Line(FILE* file, char* text, int size);

// printf-style formatting into a static buffer of 100 characters (cut at 99).
const char* Format_Static_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Relation signs compared in single precision: GE gives ">" / "<" / 0xF2 (>=) for equal values,
// LE gives "<" / ">" / 0xF3 (<=) for equal values.
const char* Get_Relation_Sign_GE(float a, float b);
const char* Get_Relation_Sign_LE(float a, float b);

// Blank-padded copies: min(strlen(source), n) characters, blanks up to n, terminator after n.
// destination must hold n + 1 characters. Returns 0.
int Pad_String(char* destination, const char* source, int n);
int Pad_Name_16(char* destination, const char* source);  // destination[17]
// The same into a static buffer of 512 characters (n limited to 511).
const char* Pad_String_Static(const char* source, int n);

// Guillemet-framed names and texts. 0 success, 1 failure unless stated.
int Write_Quoted_Name(FILE* file, const char* name);  // "«%s»\n"
int Write_Quoted_Text(FILE* file, const char* text);  // "«%s»\n"
int Read_Quoted_Name(FILE* file, char name[17]);      // " «%16[^»]»"
int Read_Quoted_Text(FILE* file, char text[101]);     // " «%100[^»]»"
// As Read_Quoted_Text, and the empty frame «» is the empty text (0); a missing « or », or more
// than 100 characters before », is a failure (1), the text then undefined.
int Read_Quoted_Text_Or_Empty(FILE* file, char text[101]);
// Writes "«%s»" without line feed (null text: «»); 0 when something was written.
int Write_Quoted_String(FILE* file, const char* text);
// Skips white space to «, reads up to » (not stored) or 99 characters; returns the length.
// Any other first character gives the empty text (that character is consumed). The end of the
// file ends the text.
int Read_Quoted_String(FILE* file, char text[100]);
// Skips blanks, tabs and line feeds; returns the first other character (or EOF), consumed.
int Skip_Blanks(FILE* file);

// A folder of the installation: the frame's copy (frame_copy, as start-up read it) when set,
// else the environment variable itself; null when neither is set.
const char* Environment_Folder(const char* frame_copy, const char* variable);
// folder + "/" + name into path[size]; false when there is no folder or the path does not fit
// (it is never cut).
bool Join_Path(char* path, size_t size, const char* folder, const char* name);
