#include "common/frame/file_names.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/files/input_text.h"
#include "common/oli/error_list.h"

namespace {

constexpr int kOpenGuillemet = 0xAE;   // «
constexpr int kCloseGuillemet = 0xAF;  // »

char g_prefix[260];
char g_path[260];
char g_format[100];
char g_padding[512];

bool Is_Line_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Scans up to n numbers from one line with the checked scanner's conversion; shared by the
// integer and the floating-point reader. Anything else on the line (a word, a number that is no
// finite single-precision value or overflows, more than n numbers) makes the line damaged.
template <typename T>
int Read_Numbers_From_Line(FILE* file, T values[], int n, const char* conversion) {
  for (int i = 0; i < n; ++i) values[i] = 0;
  char line[kLongestInputLine + 2];
  if (file == nullptr || fgets(line, sizeof line, file) == nullptr) return 0;
  if (strchr(line, '\n') == nullptr && !feof(file)) return -1;  // longer than any line
  const char* p = line;
  for (int i = 0; i < n; ++i) {
    while (*p != '\0' && Is_Line_Space(static_cast<unsigned char>(*p))) ++p;
    if (*p == '\0') break;
    int used = 0;
    T value{};
    if (Scan_Input_Text(p, conversion, &value, &used) != 1) return -1;
    values[i] = value;
    p += used;
  }
  while (*p != '\0' && Is_Line_Space(static_cast<unsigned char>(*p))) ++p;
  return *p == '\0' ? 1 : -1;
}

}  // namespace

const char* Set_File_Prefix(const char* prefix) {
  g_prefix[0] = '\0';
  if (prefix != nullptr) {
    strncpy(g_prefix, prefix, sizeof g_prefix - 1);
    g_prefix[sizeof g_prefix - 1] = '\0';
  }
  return g_prefix;
}

char* Build_Prefixed_Path(char* destination, const char* name, unsigned size) {
  if (destination == nullptr || size == 0) return nullptr;
  int length = snprintf(destination, size, "%s%s", g_prefix, name != nullptr ? name : "");
  if (length < 0 || static_cast<unsigned>(length) >= size) return nullptr;
  return destination;
}

const char* Component_Path(char* buffer, const char* suffix) {
  if (Build_Prefixed_Path(buffer, suffix, 260) == nullptr) buffer[0] = '\0';
  return buffer;
}

char* Get_Prefixed_Path(const char* name) {
  return Build_Prefixed_Path(g_path, name, sizeof g_path);
}

FILE* Open_Prefixed_File(const char* name, const char* mode) {
  char path[260];
  if (mode == nullptr || Build_Prefixed_Path(path, name, sizeof path) == nullptr) return nullptr;
  if (strcmp(mode, "r") == 0 || strcmp(mode, "rb") == 0) return Open_Regular_File(path);
  // the component's own files (lists, error and trace files) are on the disk before they
  // replace the old ones
  if (mode[0] == 'w') return Open_Replacing_File(path, mode, true);
  return fopen(path, mode);
}

int Read_Ints_From_Line(FILE* file, int values[], int n) {
  return Read_Numbers_From_Line(file, values, n, "%d%n");
}

int Read_Doubles_From_Line(FILE* file, double values[], int n) {
  return Read_Numbers_From_Line(file, values, n, "%lf%n");
}

void Read_Rest_Of_Line(FILE* file, char* text, int size) {
  text[0] = '\0';
  if (fgets(text, size, file) == nullptr) {
    text[0] = '\0';
    return;
  }
  if (strchr(text, '\n') != nullptr) return;
  for (int c = fgetc(file); c != '\n' && c != EOF; c = fgetc(file)) {
  }
}

int Write_Input_Line(FILE* file, const char* format, ...) {
  if (file == nullptr) return Show_Write_Error();
  va_list args;
  va_start(args, format);
  const int printed = vfprintf(file, format, args);
  va_end(args);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

const char* Format_Static_Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(g_format, sizeof g_format, format, args);
  va_end(args);
  return g_format;
}

// A comparison with a value that is no number is never shown as met: LE then gives ">", GE "<".
const char* Get_Relation_Sign_GE(float a, float b) {
  if (a > b) return ">";
  if (a == b) return "\xF2";
  return "<";
}

const char* Get_Relation_Sign_LE(float a, float b) {
  if (a < b) return "<";
  if (a == b) return "\xF3";
  return ">";
}

int Pad_String(char* destination, const char* source, int n) {
  if (n < 0) n = 0;
  int length = source != nullptr ? static_cast<int>(strnlen(source, static_cast<size_t>(n))) : 0;
  if (length > 0) memcpy(destination, source, static_cast<size_t>(length));
  memset(destination + length, ' ', static_cast<size_t>(n - length));
  destination[n] = '\0';
  return 0;
}

int Pad_Name_16(char* destination, const char* source) { return Pad_String(destination, source, 16); }

const char* Pad_String_Static(const char* source, int n) {
  if (n > 511) n = 511;
  Pad_String(g_padding, source, n);
  return g_padding;
}

int Write_Quoted_Name(FILE* file, const char* name) {
  if (file == nullptr || name == nullptr) return 1;
  return fprintf(file, "«%s»\n", name) < 0 ? 1 : 0;
}

int Write_Quoted_Text(FILE* file, const char* text) { return Write_Quoted_Name(file, text); }

int Read_Quoted_Name(FILE* file, char name[17]) {
  if (file == nullptr || name == nullptr) return 1;
  return fscanf(file, " «%16[^»]»", name) == 1 ? 0 : 1;
}

int Read_Quoted_Text(FILE* file, char text[101]) {
  if (file == nullptr || text == nullptr) return 1;
  return fscanf(file, " «%100[^»]»", text) == 1 ? 0 : 1;
}

int Read_Quoted_Text_Or_Empty(FILE* file, char text[101]) {
  if (file == nullptr || text == nullptr) return 1;
  text[0] = '\0';
  int opened = -1;
  if (fscanf(file, " «%n", &opened) == EOF || opened < 0) return 1;
  // At most 100 characters, then the closing guillemet, as " «%100[^»]»" takes them.
  for (int length = 0;; ++length) {
    const int c = getc(file);
    if (c == EOF) return 1;
    if (c == kCloseGuillemet) {
      text[length] = '\0';
      return 0;
    }
    if (length == 100) return 1;
    text[length] = static_cast<char>(c);
  }
}

int Write_Quoted_String(FILE* file, const char* text) {
  if (file == nullptr) return 1;
  return fprintf(file, "«%s»", text != nullptr ? text : "") > 0 ? 0 : 1;
}

int Read_Quoted_String(FILE* file, char text[100]) {
  text[0] = '\0';
  if (Skip_Blanks(file) != kOpenGuillemet) return 0;
  // At most 100 reads; the hundredth character of an unclosed text is dropped. The end of
  // the file ends the text (it never fills the field with end-of-file bytes).
  int length = 0;
  for (int reads = 0; reads < 100; ++reads) {
    int c = getc(file);
    if (c == EOF || c == kCloseGuillemet) break;
    if (length < 99) text[length++] = static_cast<char>(c);
  }
  text[length] = '\0';
  return length;
}

int Skip_Blanks(FILE* file) {
  if (file == nullptr) return EOF;
  int c;
  do {
    c = getc(file);
  } while (c == ' ' || c == '\t' || c == '\n');
  return c;
}

const char* Environment_Folder(const char* frame_copy, const char* variable) {
  if (frame_copy != nullptr && frame_copy[0] != '\0') return frame_copy;
  const char* value = getenv(variable);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

bool Join_Path(char* path, size_t size, const char* folder, const char* name) {
  if (folder == nullptr) return false;
  const int length = snprintf(path, size, "%s/%s", folder, name);
  return length >= 0 && static_cast<size_t>(length) < size;
}
