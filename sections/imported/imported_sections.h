// Sections imported from the cross-section program 7K-PRAN: the process-wide list of their
// texts, the reference count of the section descriptors that use them, the line-by-line access
// to a text's keyed blocks and values, and the small text functions of quoted section names.
#pragma once

#include <stdio.h>

// Most sections the list holds; New_Imported_Section gives none beyond them.
constexpr int kMax_Imported_Sections = 100;
// Longest section text, its terminating zero byte included, that the files of the imported
// sections are trusted with (the conversion file and the exchange file refuse longer ones).
constexpr int kMax_Section_Text_Length = 1 << 20;
constexpr int kImported_Name_Size = 25;  // 24 characters and the terminator

// One imported section, a node of the list.
// Invariant: a node in use is linked in the list exactly once; text is null exactly when
// length is 0, otherwise it holds length bytes of which the last is 0. name is terminated.
// The list owns the node and its text.
struct Imported_Section_Text {
  int kind;        // 1 thin-walled (nodes and lines), 2 thick-walled (polygons), 0 not set
  int length;      // bytes of text including the terminating zero; 0 without text
  int references;  // section descriptors that use the section
  int mark;        // 1 selected for the output list
  char name[kImported_Name_Size];
  char* text;      // the section's object block, lines separated by line feeds
  Imported_Section_Text* previous;
  Imported_Section_Text* next;
};

// --- the list; positions are 1-based in list order ------------------------------------------
// A new empty node (kind, length, references, mark 0, empty name, no text) at the tail; null
// when the list already holds kMax_Imported_Sections nodes.
Imported_Section_Text* New_Imported_Section(void);
// Unlinks the node and frees it and its text. 1 done, 0 for none or a node not in the list.
int Remove_Imported_Section(Imported_Section_Text* node);
// Removes every node.
void Clear_Imported_Sections(void);
// A new node at the tail with the kind, length, name and a copy of the text of `node`;
// null for none or when the list is full or the text cannot be copied.
Imported_Section_Text* Copy_Imported_Section(Imported_Section_Text* node);
int Count_Imported_Sections(void);
// The node at position n; null for n < 1 or beyond the end.
Imported_Section_Text* Get_Imported_Section_By_Number(int n);
// The position of the node; 0 when it is not in the list.
int Get_Imported_Section_Number(const Imported_Section_Text* node);
int Get_Imported_Section_Kind(const Imported_Section_Text* node);            // 0 for none
const char* Get_Imported_Section_Name(const Imported_Section_Text* node);   // null for none
// references += delta (delta may be negative); returns the node (null for none).
Imported_Section_Text* Add_Imported_Section_Reference(Imported_Section_Text* node, int delta);
// 0 when kind, length, name and all length text bytes are equal, else 1 (also for none).
int Compare_Imported_Sections(const Imported_Section_Text* a, const Imported_Section_Text* b);
// When another node equals `node`, that node takes its references and `node` is removed;
// returns the node that remains.
Imported_Section_Text* Merge_Imported_Section(Imported_Section_Text* node);
// Removes every node whose references are 0.
void Drop_Unreferenced_Sections(void);
void Mark_Imported_Section(Imported_Section_Text* node);
void Clear_Imported_Section_Marks(void);

// --- section texts ---------------------------------------------------------------------------
// Searches the node's text for a line after a line feed that begins with `key` (a key on the
// very first line is not found). Found: count (when given) receives the integer after the key
// (0 when none stands there), the text cursor moves to the next line, and the result is 1.
// 0 when the node, its text or the key is missing or empty, or no such line exists.
int Find_Text_Block(const Imported_Section_Text* node, const char* key, int* count);
// The text from the cursor on (callers read one line's fields from it); the cursor moves past
// the next line feed, to none at the end of the text. Null when the cursor is none or stands at
// the terminating zero.
const char* Next_Text_Line(void);
// Finds the "VALUES" line, then the first later line that begins with the four characters of
// key (".A__"), and reads the real number after the key into value. 1 when a number was read.
int Find_Text_Value(const Imported_Section_Text* node, const char* key, double* value);

// --- quoted names ----------------------------------------------------------------------------
// Removes trailing (flag 2) and leading (flag 1) white space in place; the new length. 0 for
// no text.
int Trim_Text(char* text, int flags);
// Writes the open character, the text (none: empty) and the close character; 0 written, 1 not.
int Write_Delimited_Text(FILE* file, const char* text, int open, int close);
// Skips white space and reads one character; when it is `open`, reads on up to `close` or the
// end of the file, keeping at most size - 1 characters (the rest is read and dropped). The
// buffer is terminated. Returns the number of characters kept, 0 when the first character was
// not `open`, -1 for no file, no buffer or size <= 0.
int Read_Delimited_Text(FILE* file, char* buffer, int size, int open, int close);
