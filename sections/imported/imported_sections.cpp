// The imported-section list, its reference counting and the access to the section texts.
#include "sections/imported/imported_sections.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The nodes live in a fixed pool; in_use tells the pool which are linked in the list.
Imported_Section_Text g_pool[kMax_Imported_Sections];
bool g_in_use[kMax_Imported_Sections];
Imported_Section_Text* g_head = nullptr;
Imported_Section_Text* g_tail = nullptr;
int g_count = 0;

// The text cursor of Find_Text_Block / Next_Text_Line, and the text it points into.
const char* g_cursor = nullptr;
const char* g_cursor_text = nullptr;

// The pool index of a node of the list, or -1 for none and for any pointer that is no node
// in use.
int Pool_Index(const Imported_Section_Text* node) {
  // The search compares addresses and never reads through node, so a pointer that is already stale
  // or never belonged to the pool is simply answered with -1.
  if (node == nullptr) return -1;
  for (int i = 0; i < kMax_Imported_Sections; ++i)
    if (&g_pool[i] == node) return g_in_use[i] ? i : -1;
  return -1;
}

void Free_Text(Imported_Section_Text* node) {
  // Blocks are searched in one text at a time, so it is enough to compare the start address of
  // that text. The cursor itself usually points somewhere behind it.
  if (node->text != nullptr && node->text == g_cursor_text) {
    g_cursor = nullptr;  // the cursor must not outlive the text
    g_cursor_text = nullptr;
  }
  free(node->text);
  node->text = nullptr;
}

// The start of the first line after a line feed that begins with key, or null.
const char* Find_Line_Start(const char* text, const char* key, size_t key_length) {
  // The search begins at the first line feed, so a key at the very start of the text is skipped:
  // in "VALUES\nVALUES\n" the second line is the one found.
  for (const char* p = strchr(text, '\n'); p != nullptr; p = strchr(p + 1, '\n'))
    if (strncmp(p + 1, key, key_length) == 0) return p + 1;
  return nullptr;
}

// The next line after the one starting at line, or null at the end of the text.
const char* Line_After(const char* line) {
  const char* feed = strchr(line, '\n');
  // After a final line feed this points at the terminating zero and not at a line. Next_Text_Line
  // tests for that, and in the other loops a nonempty key does not match there.
  return feed == nullptr ? nullptr : feed + 1;
}

}  // namespace

// Takes the lowest free slot but links it at the tail, so pool order and list order differ. With
// slots 0, 1, 2 in use, removing slot 0 and adding a node gives the order 1, 2, 0. Positions must
// therefore be counted along the links.
Imported_Section_Text* New_Imported_Section(void) {
  for (int i = 0; i < kMax_Imported_Sections; ++i) {
    if (g_in_use[i]) continue;
    g_in_use[i] = true;
    Imported_Section_Text* node = &g_pool[i];
    *node = Imported_Section_Text{};
    node->previous = g_tail;
    if (g_tail != nullptr) g_tail->next = node;
    else g_head = node;
    g_tail = node;
    ++g_count;
    return node;
  }
  return nullptr;
}

// The slot is free for the next New_Imported_Section afterwards, so a pointer kept by a caller may
// later denote a different section.
int Remove_Imported_Section(Imported_Section_Text* node) {
  const int index = Pool_Index(node);
  if (index < 0) return 0;
  if (node->previous != nullptr) node->previous->next = node->next;
  else g_head = node->next;
  if (node->next != nullptr) node->next->previous = node->previous;
  else g_tail = node->previous;
  // The text must go before the node is reset, because the reset clears the only pointer to it.
  Free_Text(node);
  *node = Imported_Section_Text{};
  g_in_use[index] = false;
  --g_count;
  return 1;
}

void Clear_Imported_Sections(void) {
  while (g_head != nullptr) Remove_Imported_Section(g_head);
}

// The text is copied before a node is requested, so a failed allocation leaves the list unchanged,
// and a full list costs only the copy, which is freed again. References and mark are not taken
// over and start at 0.
Imported_Section_Text* Copy_Imported_Section(Imported_Section_Text* node) {
  if (Pool_Index(node) < 0) return nullptr;
  char* text = nullptr;
  if (node->text != nullptr) {
    text = static_cast<char*>(malloc(static_cast<size_t>(node->length)));
    if (text == nullptr) return nullptr;
    memcpy(text, node->text, static_cast<size_t>(node->length));
  }
  Imported_Section_Text* copy = New_Imported_Section();
  if (copy == nullptr) {
    free(text);
    return nullptr;
  }
  copy->kind = node->kind;
  copy->length = text != nullptr ? node->length : 0;
  memcpy(copy->name, node->name, sizeof copy->name);
  copy->text = text;
  return copy;
}

int Count_Imported_Sections(void) { return g_count; }

Imported_Section_Text* Get_Imported_Section_By_Number(int n) {
  if (n < 1) return nullptr;
  Imported_Section_Text* node = g_head;
  for (int k = 1; node != nullptr && k < n; ++k) node = node->next;
  return node;
}

// Compares addresses only, so null or a removed node runs through the list and gives 0.
int Get_Imported_Section_Number(const Imported_Section_Text* node) {
  int k = 1;
  for (const Imported_Section_Text* p = g_head; p != nullptr; p = p->next, ++k)
    if (p == node) return k;
  return 0;
}

int Get_Imported_Section_Kind(const Imported_Section_Text* node) {
  return node != nullptr ? node->kind : 0;
}

const char* Get_Imported_Section_Name(const Imported_Section_Text* node) {
  return node != nullptr ? node->name : nullptr;
}

// Only counts. A node that reaches 0 stays in the list until Drop_Unreferenced_Sections runs.
Imported_Section_Text* Add_Imported_Section_Reference(Imported_Section_Text* node, int delta) {
  if (node != nullptr) node->references += delta;
  return node;
}

int Compare_Imported_Sections(const Imported_Section_Text* a, const Imported_Section_Text* b) {
  if (a == nullptr || b == nullptr) return 1;
  if (a->kind != b->kind || a->length != b->length || strcmp(a->name, b->name) != 0) return 1;
  // With equal lengths of 0 there are no bytes to compare, and the texts are not looked at.
  if (a->length == 0) return 0;
  if (a->text == nullptr || b->text == nullptr) return a->text == b->text ? 0 : 1;
  return memcmp(a->text, b->text, static_cast<size_t>(a->length)) == 0 ? 0 : 1;
}

// The first equal node in list order remains. Callers must go on with the returned pointer, since
// the one passed in may have been removed.
Imported_Section_Text* Merge_Imported_Section(Imported_Section_Text* node) {
  if (Pool_Index(node) < 0) return node;
  for (Imported_Section_Text* other = g_head; other != nullptr; other = other->next) {
    if (other == node || Compare_Imported_Sections(other, node) != 0) continue;
    other->references += node->references;
    Remove_Imported_Section(node);
    return other;
  }
  return node;
}

void Drop_Unreferenced_Sections(void) {
  for (Imported_Section_Text* node = g_head; node != nullptr;) {
    // The successor is read first because removal resets the node, its next pointer included.
    Imported_Section_Text* next = node->next;
    if (node->references == 0) Remove_Imported_Section(node);
    node = next;
  }
}

void Mark_Imported_Section(Imported_Section_Text* node) {
  if (node != nullptr) node->mark = 1;
}

void Clear_Imported_Section_Marks(void) {
  for (Imported_Section_Text* node = g_head; node != nullptr; node = node->next) node->mark = 0;
}

// The key is matched as a prefix, so "LINE" also finds a line beginning "LINES". There is one
// cursor for the whole process: a successful search redirects a Next_Text_Line loop that is still
// running, while a failed one leaves the cursor where it was.
int Find_Text_Block(const Imported_Section_Text* node, const char* key, int* count) {
  if (node == nullptr || node->text == nullptr || key == nullptr || key[0] == '\0') return 0;
  const size_t key_length = strlen(key);
  const char* line = Find_Line_Start(node->text, key, key_length);
  if (line == nullptr) return 0;
  if (count != nullptr) {
    int value = 0;
    *count = sscanf(line + key_length, "%d", &value) == 1 ? value : 0;
  }
  g_cursor = Line_After(line);
  g_cursor_text = node->text;
  return 1;
}

const char* Next_Text_Line(void) {
  if (g_cursor == nullptr || *g_cursor == '\0') return nullptr;
  const char* line = g_cursor;
  g_cursor = Line_After(line);
  return line;
}

// Works without the cursor, so it can be called in the middle of a Next_Text_Line loop.
int Find_Text_Value(const Imported_Section_Text* node, const char* key, double* value) {
  if (node == nullptr || node->text == nullptr || key == nullptr || value == nullptr) return 0;
  const char* values = Find_Line_Start(node->text, "VALUES", 6);
  if (values == nullptr) return 0;
  for (const char* line = Line_After(values); line != nullptr; line = Line_After(line)) {
    // The first line with the key decides. If its number cannot be read, no later line is tried
    // and value stays untouched.
    if (strncmp(line, key, 4) != 0) continue;
    double number = 0.0;
    if (sscanf(line + 4, "%lf", &number) != 1) return 0;
    *value = number;
    return 1;
  }
  return 0;
}

int Trim_Text(char* text, int flags) {
  if (text == nullptr) return 0;
  size_t length = strlen(text);
  if ((flags & 2) != 0)
    while (length > 0 && isspace(static_cast<unsigned char>(text[length - 1]))) text[--length] = '\0';
  if ((flags & 1) != 0) {
    size_t lead = 0;
    while (lead < length && isspace(static_cast<unsigned char>(text[lead]))) ++lead;
    // Source and target overlap, hence memmove, and the extra byte carries the terminator along.
    // For "  ab " with flags 3 the length goes from 5 to 4, lead is 2, three bytes move and the
    // result is 2.
    memmove(text, text + lead, length - lead + 1);
    length -= lead;
  }
  return static_cast<int>(length);
}

// The text is written without escaping. It must not contain the close character, at which
// Read_Delimited_Text would stop.
int Write_Delimited_Text(FILE* file, const char* text, int open, int close) {
  if (file == nullptr) return 1;
  if (fputc(open, file) == EOF) return 1;
  if (text != nullptr && fputs(text, file) == EOF) return 1;
  if (fputc(close, file) == EOF) return 1;
  return 0;
}

int Read_Delimited_Text(FILE* file, char* buffer, int size, int open, int close) {
  if (file == nullptr || buffer == nullptr || size <= 0) return -1;
  buffer[0] = '\0';
  int c = fgetc(file);
  while (c != EOF && isspace(c)) c = fgetc(file);
  // fgetc gives 0 to 255, whereas a delimiter passed as a signed char may be negative, so it is
  // masked before the comparison. A character that does not match has already been consumed.
  if (c == EOF || c != (open & 0xFF)) return 0;
  int kept = 0;
  for (c = fgetc(file); c != EOF && c != (close & 0xFF); c = fgetc(file))
    if (kept < size - 1) buffer[kept++] = static_cast<char>(c);
  buffer[kept] = '\0';
  return kept;
}
