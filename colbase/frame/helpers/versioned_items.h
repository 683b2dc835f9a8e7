// Versioned items: values of five types in a text block that may open with a version number, so
// that a newer program reads the files of an older one. An item introduced in a later version
// than the block it is read from takes its default and consumes nothing.
//
// Item types: 'c' one character, 'd' a double, 'i' an integer, 's' a word without blanks, 't' a
// text that may hold blanks (written with the byte 0x8C in place of every blank).
//
// No command of the column-base program uses these routines yet; a caller sets the two streams
// with Set_Versioned_Streams before it writes or reads a block.
#pragma once

#include <stddef.h>
#include <stdio.h>

// Deepest nesting of versioned blocks; Begin_Versioned_Block refuses to go deeper.
constexpr int kVersion_Stack_Depth = 16;

// The byte that stands for a blank inside a written text item.
constexpr char kVersioned_Blank = static_cast<char>(0x8C);

// Invariant: -1 <= top < kVersion_Stack_Depth; stack[0..top] are the versions of the open
// blocks, the innermost at top.
struct Versioned_Item_State {
  FILE* output;
  FILE* input;
  double stack[kVersion_Stack_Depth];
  int top;
};
extern Versioned_Item_State g_versioned_items;

// Sets the output and the input stream (either may be null) and empties the version stack.
void Set_Versioned_Streams(FILE* output, FILE* input);

// Writes one item to the output stream: 'c' " %c ", 'd' " %lf ", 'i' " %d ", 's' " %s ", 't' " %s "
// after replacing every blank by 0x8C (an empty text is written as one 0x8C). value points to a
// char, double, int or terminated text. Returns 0, or 1 without an output stream or value, on a
// write error or for any other type letter.
int Write_Versioned_Item(const void* value, char type);

// Writes the version number that opens a block, " %lf \n". 0, or 1 on a write error.
int Write_Versioned_Number(double version);

// Reads the version of a block ("%lf") from the input stream and pushes it. Returns 0; 1 when
// no number can be read, when the stack is full, or when the version is newer than
// program_version (then also "Alte Programmversion -> kann Daten nicht lesen!" on standard
// output). On 1 nothing stays pushed, so the caller does not end the block.
int Begin_Versioned_Block(double program_version);
// Pushes a version without reading it (0.0 for a block from before versioning). 1 when full.
int Push_Block_Version(double version);
// Drops the innermost block's version; nothing when no block is open.
void End_Versioned_Block();

// Reads one item of the innermost block into dest. When the block's version is at least
// item_version the item is read (" %c", "%lf", "%d", a word of at most text_size - 1
// characters for 's' and 't'; for 't' every 0x8C becomes a blank and a text that is then one
// blank becomes empty); a short read or a word longer than its field returns 1. When the
// block is older than the item, or no block is open, the default is stored and nothing
// consumed: 'c', 's', 't' the empty text, 'd' default_value, 'i' default_value truncated.
// text_size is the capacity of dest for 's' and 't' (ignored otherwise; 0 refuses them).
// Returns 0, or 1 as said and for any other type letter.
int Read_Versioned_Item(void* dest, char type, double item_version, double default_value,
                        size_t text_size = 0);

// Position (from the start) and tell of the input stream; -1 without a stream or on failure.
int Seek_Versioned_Input(long position);
long Tell_Versioned_Input();
