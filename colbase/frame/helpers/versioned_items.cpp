/*
 * Writes and reads blank-separated text items through two shared streams, and uses a stack of
 * block versions to decide for each item whether it stands in the file or takes its default. A
 * caller sets the streams, opens a block by reading or pushing its version, reads the items in the
 * order they were written and then ends the block. Writing leaves the stack alone.
 */
#include "common/files/input_text.h"
#include "colbase/frame/helpers/versioned_items.h"

#include <string.h>

Versioned_Item_State g_versioned_items = {nullptr, nullptr, {}, -1};

namespace {

// Longest text item written or read (the material names are far shorter).
constexpr size_t kText_Item_Size = 256;

// ferror stays set until it is cleared, so after one failed write the later items on that stream
// report failure too.
bool Printed(FILE* file, int result) { return result >= 0 && ferror(file) == 0; }

// Version of the innermost open block; none open counts as older than every item.
double Block_Version() {
  const Versioned_Item_State& s = g_versioned_items;
  // -1.0 lies below the 0.0 pushed for an unversioned block: an item of version 0.0 is read there,
  // but takes its default when no block is open.
  return s.top >= 0 ? s.stack[s.top] : -1.0;
}

}  // namespace

void Set_Versioned_Streams(FILE* output, FILE* input) {
  g_versioned_items.output = output;
  g_versioned_items.input = input;
  // Versions pushed for the previous input must not decide about items of the new one.
  g_versioned_items.top = -1;
}

int Write_Versioned_Item(const void* value, char type) {
  FILE* out = g_versioned_items.output;
  if (out == nullptr || value == nullptr) return 1;
  switch (type) {
    case 'c':
      return Printed(out, fprintf(out, " %c ", *static_cast<const char*>(value))) ? 0 : 1;
    case 'd':
      return Printed(out, fprintf(out, " %lf ", *static_cast<const double*>(value))) ? 0 : 1;
    case 'i':
      return Printed(out, fprintf(out, " %d ", *static_cast<const int*>(value))) ? 0 : 1;
    case 's':
      return Printed(out, fprintf(out, " %s ", static_cast<const char*>(value))) ? 0 : 1;
    case 't': {
      // an empty text becomes one blank first, so that it is written as one 0x8C
      char text[kText_Item_Size];
      snprintf(text, sizeof text, "%s", static_cast<const char*>(value));
      // Without this an empty text would leave only separators in the file, and the reader's %255s
      // would take the next item's word in its place.
      if (text[0] == '\0') snprintf(text, sizeof text, " ");
      for (char* p = text; *p != '\0'; ++p)
        if (*p == ' ') *p = kVersioned_Blank;
      return Printed(out, fprintf(out, " %s ", text)) ? 0 : 1;
    }
    default:
      return 1;
  }
}

int Write_Versioned_Number(double version) {
  FILE* out = g_versioned_items.output;
  if (out == nullptr) return 1;
  return Printed(out, fprintf(out, " %lf \n", version)) ? 0 : 1;
}

int Push_Block_Version(double version) {
  Versioned_Item_State& s = g_versioned_items;
  // With 16 places, a push at top = 15 is refused and top stays as it was.
  if (s.top + 1 >= kVersion_Stack_Depth) return 1;
  s.stack[++s.top] = version;
  return 0;
}

int Begin_Versioned_Block(double program_version) {
  FILE* in = g_versioned_items.input;
  if (in == nullptr) return 1;
  double version = 0.0;
  if (Scan_Input(in, "%lf", &version) != 1) return 1;
  // An equal version passes. The number has been consumed even when the block is refused, so a
  // caller that wants to read it again must seek back.
  if (version > program_version) {
    printf("Alte Programmversion -> kann Daten nicht lesen!\n");
    return 1;
  }
  return Push_Block_Version(version);
}

void End_Versioned_Block() {
  if (g_versioned_items.top >= 0) --g_versioned_items.top;
}

int Read_Versioned_Item(void* dest, char type, double item_version, double default_value,
                        size_t text_size) {
  if (dest == nullptr) return 1;
  const bool text = type == 's' || type == 't';
  // Letter and size are checked before the version, so a wrong call fails for old blocks too and
  // is not hidden by a default.
  if (type != 'c' && type != 'd' && type != 'i' && !text) return 1;
  if (text && text_size == 0) return 1;

  // 1. an item newer than the block: its default, nothing consumed
  if (Block_Version() < item_version) {
    switch (type) {
      case 'c': *static_cast<char*>(dest) = '\0'; break;
      case 'd': *static_cast<double*>(dest) = default_value; break;
      case 'i': *static_cast<int*>(dest) = static_cast<int>(default_value); break;
      default: static_cast<char*>(dest)[0] = '\0'; break;
    }
    return 0;
  }

  // 2. the item itself
  FILE* in = g_versioned_items.input;
  if (in == nullptr) return 1;
  switch (type) {
    // The leading blank skips the separators the writer puts around each item; a bare %c would
    // read one of them.
    case 'c': return Scan_Input(in, " %c", static_cast<char*>(dest)) == 1 ? 0 : 1;
    case 'd': return Scan_Input(in, "%lf", static_cast<double*>(dest)) == 1 ? 0 : 1;
    case 'i': return Scan_Input(in, "%d", static_cast<int*>(dest)) == 1 ? 0 : 1;
    default: break;
  }
  char word[kText_Item_Size];
  // 255 is kText_Item_Size less the terminator; the two must change together.
  if (Scan_Input(in, "%255s", word) != 1) return 1;
  // Checked before the copy, so a refused word leaves dest untouched.
  const size_t length = strlen(word);
  // a word that filled the whole buffer may go on in the file: refuse it as too long
  if (length >= text_size || length == sizeof word - 1) return 1;
  if (type == 't') {
    for (char* p = word; *p != '\0'; ++p)
      if (*p == kVersioned_Blank) *p = ' ';
    // Undoes the writer's replacement for an empty text; a text of exactly one blank therefore
    // also comes back empty.
    if (strcmp(word, " ") == 0) word[0] = '\0';
  }
  memcpy(dest, word, strlen(word) + 1);
  return 0;
}

// Moves only the stream: the version stack stays, so a caller that jumps into another block must
// push or end versions itself.
int Seek_Versioned_Input(long position) {
  FILE* in = g_versioned_items.input;
  if (in == nullptr) return -1;
  return fseek(in, position, SEEK_SET) == 0 ? 0 : -1;
}

long Tell_Versioned_Input() {
  FILE* in = g_versioned_items.input;
  if (in == nullptr) return -1;
  return ftell(in);
}
