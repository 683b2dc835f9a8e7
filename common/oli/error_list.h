// The error file of a design check, the trace file, the error table and the three message
// boxes of input-file trouble.
//
// Status codes: 0 success, 101 read error, 102 write error, 103 data error.
#pragma once

#include <stdio.h>

#include "common/oli/code_page.h"

#include <initializer_list>

constexpr int kStatusReadError = 101;
constexpr int kStatusWriteError = 102;
constexpr int kStatusDataError = 103;

// Creates the component's error file (prefix + suffix, "w+") and writes its table head
// "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n". Null when it cannot be created.
FILE* Create_ERR_File(const char* suffix);
// Creates the trace file ("w+") with the head "0 0 0\n0 0 -1 -1\n". Null when it cannot.
FILE* Create_ERG_File(const char* suffix);

// Writes " %s\n" with the message into the error file (nothing without a file) and returns
// `code`, so that a check can report and return in one statement. No text is ever used as a
// format here.
int Write_ERR_Line(FILE* error_file, int code, const char* text);
// The same with printf-style formatting (at most 999 characters; longer messages are cut). An
// empty message writes nothing.
int Write_ERR_Line_Fmt(FILE* error_file, int code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// True when every value is a finite number: a check tests its results with it before it
// states a verdict, since an infinity or no number compares as passed or prints as "inf".
bool All_Finite(std::initializer_list<double> values);
// The error line of a check whose result came out infinite or not a number (an input value the
// check cannot work with, such as a partial factor of 1e-45): " <what>: Ergebnis nicht
// berechenbar; Eingabewerte prüfen!" (what null or empty: the sentence alone). Returns code.
int Write_ERR_Not_Finite(FILE* error_file, int code, const char* what);

// The window of one kind of table sheet: flags, position, size, the two halves and six spare
// values, filled on first use (the screen less a margin) and kept for the process.
struct OLI_Table_Window {
  int values[13];
  bool set;
};
// Ends the file with "#END_OF_TEXT", rewinds it and shows it as a table sheet titled `title` in
// `window`; the file stays open. Nothing happens for a null file.
void Show_OLI_Table_File(FILE* file, const char* title, OLI_Table_Window* window);
// The error file as the table "Fehlermeldungen" (its window kept for the process).
void Show_ERR_List(FILE* error_file);
// Lightens the first two table colours, once per process.
void Set_ERR_Table_Colours();

// The message boxes "Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!"; they return
// 101, 102 and 103.
int Show_Read_Error();
int Show_Write_Error();
int Show_Data_Error();
// While set, the three boxes are not shown (they still return their status): a check that
// reads a file only to see whether it can be read reports its own result.
void Set_Error_Boxes_Quiet(bool quiet);
