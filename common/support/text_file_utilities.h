// Small utilities of the support library that the connection programs link: texts in
// fixed-width fields, texts framed in guillemets, a keyed line search in a text file, a linear
// search of the profile database, the hit test of a point against a line, the button-state
// routine and the out-of-memory stop. Texts are returned in static buffers that the next call of
// the same routine overwrites.
#pragma once

#include <stdio.h>

#include "common/frame/file_names.h"
#include "common/frame/screen_settings.h"

constexpr int kPadBufferSize = 300;
constexpr int kTrimBufferSize = 512;
constexpr int kGuillemetTextLimit = 255;  // characters; the caller's buffer holds 256
constexpr int kCheckedProfileNameLength = 15;
constexpr int kCheckedProfileValueCount = 25;

// Copies at most n characters of `text` into the static fill buffer, fills the rest up to n
// with blanks and ends the field after n characters. n above 299 counts as 299, below 0 as 0;
// a null text gives n blanks. Returns the buffer.
char* Pad_Text_Static(const char* text, int n);
// Copies at most 511 characters of `text` into the static trimming buffer, drops the trailing
// blanks and returns the first character that is not a blank (inside the buffer; empty for a
// text of blanks only or a null text).
char* Trim_Text_Static(const char* text);
// The trimming both of them do: copies at most `limit` characters of `text` (null: none) into
// buffer[limit + 1], ends it there, drops the trailing blanks and returns the first character
// that is not a blank. Only the blank (0x20) counts. Each caller keeps its own buffer.
char* Trim_Text_Into(char* buffer, int limit, const char* text);
// Length of the text without its trailing blanks (0 for blanks only or a null text).
int Length_Without_Trailing_Blanks(const char* text);
// Every "?" of the text becomes a blank, in place; respectively every blank a "?".
void Question_Marks_To_Blanks(char* text);
void Blanks_To_Question_Marks(char* text);
// Width in pixels of the text in the current font; 0 for a null text.
int Get_Text_Width_Or_Zero(const char* text);
// -1 for a value below 0, else 1.
int Sign_Of(double value);
// Reads up to the first character that is not a blank, tab or newline and returns it,
// consumed (EOF at the end of the file).
inline int Skip_White_Space(FILE* file) { return Skip_Blanks(file); }
// Reads a text framed in guillemets (« byte 0xAE, » byte 0xAF) into buffer[256] after skipping
// white space. Returns the number of characters before the », or -1 when the next character
// that is not white space is not « (that character is consumed). The text always ends with a
// terminator: without a » within 255 characters reading stops there and the text is cut (the
// rest stays in the file); the end of the file ends the text too.
int Read_Guillemet_Text(FILE* file, char buffer[kGuillemetTextLimit + 1]);
// Rewinds the file and looks for the first line (read 199 characters at a time) that begins
// with `key`. Returns 1 when found, else 0; when `number` is given and the text after the key
// reads as one integer, it is stored there (otherwise *number is left alone).
int Find_Key_In_Text_File(const char* key, FILE* file, int* number);

// The profile found by Check_Profile_In_File. Invariant: the name is upper case, blank-padded to
// 15 characters and terminated; the values are the record's first 25, in cm units, file order.
struct Checked_Profile {
  char family_letter;  // fourth character of the record's type code
  char name[kCheckedProfileNameLength + 1];
  float values[kCheckedProfileValueCount];
};
// Looks for the first record of the profile database DATA/PROFIL whose name, upper-cased,
// begins with `name` (blanks around it dropped, at most 15 characters kept, upper-cased). Returns
// the static result, or null for a null or blank name, a missing DATA, a database that cannot
// be opened or no such record.
const Checked_Profile* Check_Profile_In_File(const char* name);
// 1 when the point (px, py) lies within 3 pixels of the segment (x1, y1)-(x2, y2), else 0; a
// segment of length 0 never gives 1.
int Is_Point_On_Segment(int x1, int y1, int x2, int y2, int px, int py);
// Prepares a button: frame reset, action state 0, the coloured layout when `snap` is non-zero
// and the comment when one is given. The toolbar's routine does exactly this.
inline void Set_Button_State_Comment(int button, int snap, const char* comment) {
  Set_Toolbar_Button_Comment(button, snap, comment);
}
// Shows the box that the session must end for want of memory and ends the program with exit
// code 0. Does not return.
[[noreturn]] void Abort_Out_Of_Memory(void);
