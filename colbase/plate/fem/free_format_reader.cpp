#include "colbase/plate/fem/free_format_reader.h"

#include <errno.h>
#include <stdlib.h>

namespace {

// Longest value text kept; a longer one is not a number of the model file.
constexpr int kValue_Text = 64;

bool Is_Blank(int c) { return c == ' ' || c == '\t' || c == '\r'; }

void Skip_To_Line_End(FILE* file) {
  int c = fgetc(file);
  while (c != EOF && c != '\n') c = fgetc(file);
}

// Stores the value text into the target; false when it is not a whole number of its kind.
bool Store_Value(const char* text, const Free_Format_Target& target) {
  char* end = nullptr;
  errno = 0;
  if (target.kind == 'i') {
    const long value = strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < -2147483647L - 1 || value > 2147483647L)
      return false;
    *static_cast<int*>(target.where) = static_cast<int>(value);
    return true;
  }
  const double value = strtod(text, &end);
  if (end == text || *end != '\0') return false;
  if (target.kind == 'd')
    *static_cast<double*>(target.where) = value;
  else
    *static_cast<float*>(target.where) = static_cast<float>(value);
  return true;
}

}  // namespace

int Read_Free_Format_Record(FILE* file, const Free_Format_Target targets[], int count) {
  int stored = 0;
  while (stored < count) {
    int c = fgetc(file);
    while (Is_Blank(c) || c == '\n') c = fgetc(file);
    if (c == EOF) return kFree_Format_End;
    if (c == '/') break;  // the record ends here: the remaining targets keep their contents
    char text[kValue_Text + 1];
    int length = 0;
    while (c != EOF && !Is_Blank(c) && c != '\n' && c != '/') {
      if (length == kValue_Text) return kFree_Format_Bad_Value;
      text[length++] = static_cast<char>(c);
      c = fgetc(file);
    }
    text[length] = '\0';
    if (c != EOF) ungetc(c, file);  // a blank, the line end or the slash closing the record
    if (!Store_Value(text, targets[stored])) return kFree_Format_Bad_Value;
    ++stored;
  }
  Skip_To_Line_End(file);
  return kFree_Format_Ok;
}
