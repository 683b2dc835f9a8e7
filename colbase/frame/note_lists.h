// Three collections of the output list that the writers fill while they write a section and
// print at its end: note lists (remarks collected during a check, printed below it), the
// literature list (references numbered in the order of first use) and the symbol legend
// (symbols of a table with their meaning, packed into lines). They live for the whole run and
// are emptied by the writers before each use.
#pragma once

#include <stdio.h>

constexpr int kNote_List_Count = 9;         // lists 0..8
constexpr int kNotes_Per_List = 100;
constexpr int kNote_Size = 300;             // texts of up to 299 characters
constexpr int kLegend_Count_Index = 9;      // the tenth count is the legend's
constexpr int kLiterature_Capacity = 20;
constexpr int kLiterature_Size = 200;       // texts of up to 199 characters
constexpr int kLegend_Capacity = 75;
constexpr int kLegend_Key_Size = 20;        // symbols of up to 19 characters
constexpr int kLegend_Entry_Size = 150;     // entries of up to 149 characters
constexpr int kLegend_Line_Width = 170;     // characters of a packed legend line

// Invariant: count[l] <= kNotes_Per_List for the lists, count[9] <= kLegend_Capacity; every
// text is terminated within its slot (a longer text is cut to the slot).
struct Note_Lists {
  char text[kNote_List_Count][kNotes_Per_List][kNote_Size];
  int count[kNote_List_Count + 1];
};

// Invariant: count <= kLiterature_Capacity; entry k has the number k + 1.
struct Literature_List {
  char text[kLiterature_Capacity][kLiterature_Size];
  int count;
};

// Invariant: g_note_lists.count[kLegend_Count_Index] entries; keys unique.
struct Symbol_Legend {
  char key[kLegend_Capacity][kLegend_Key_Size];
  char entry[kLegend_Capacity][kLegend_Entry_Size];
};

extern Note_Lists g_note_lists;
extern Literature_List g_literature_list;
extern Symbol_Legend g_symbol_legend;
// Legend and literature printing; both always on in this program.
extern int g_print_legend;
extern int g_print_literature;

// Appends text (cut to 299 characters) to note list 0..8; ignored for another list number or
// when the list already holds 100 texts.
void Add_Note(int list, const char* text);
// Formats the text first (cut to 299 characters), then Add_Note.
void Add_Note_Fmt(int list, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Add_Note_Fmt2(int list, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The count of list 0..8 (0 for another number); Clear_Notes sets it to 0.
int Count_Notes(int list);
void Clear_Notes(int list);
// Writes each text of the list as one line in the style's format: 1 a bullet, 2 the text's
// index from 0, 3 " >>> %s !", any other " %s". A null file writes nothing. Returns the count.
int Print_Notes(int list, int style, FILE* file);

// The number (from 1) of the reference text (cut to 199 characters): the number of an equal
// text already listed, else the new number. 0 when the list is full (the text is dropped).
int Register_Literature(const char* text);
void Clear_Literature_List();
// The list as a table: "  [n] text" per entry. Nothing for a null file.
void Print_Literature_List(FILE* file);

// Adds the symbol (cut to 19 characters) with the entry "symbol╬r - meaning╬r" (cut to 149
// characters). 0 when the symbol is already in the legend (its first meaning stays) or the
// legend is full; 1 when added.
int Add_Legend_Entry(const char* symbol, const char* meaning);
// Formats the symbol with format and the arguments, then Add_Legend_Entry.
int Add_Legend_Entry_Fmt(const char* format, const char* meaning, ...) __attribute__((format(printf, 1, 3)));
void Clear_Legend();
// Packs the entries into lines of at most 170 characters (five blanks between entries, none
// after the last of a line but one) and writes them as a table between two position moves.
// Nothing when the file is null or the legend empty.
void Print_Symbol_Legend(FILE* file);

// Moves the output position by v lines of 0.38 cm.
void Set_OLI_YPosition_Scaled(FILE* file, double v);
