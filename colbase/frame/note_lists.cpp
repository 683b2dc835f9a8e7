/*
 * Collects remarks, literature references and legend symbols in fixed global arrays and prints
 * them to an output list on request. Adding cuts a text to its slot and advances a count; clearing
 * only sets the count to 0 and leaves the old texts to be overwritten. Printing does not empty a
 * collection, so a writer has to clear it before starting the next section. The legend keeps its
 * count in the last element of the note lists' count array.
 */
#include "colbase/frame/note_lists.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbgrft/zorbgrft.h"

Note_Lists g_note_lists;
Literature_List g_literature_list;
Symbol_Legend g_symbol_legend;
int g_print_legend = 1;
int g_print_literature = 1;

namespace {

// Must refuse 9: that count is the legend's, and the text array has only lists 0 to 8.
bool Is_Note_List(int list) { return list >= 0 && list < kNote_List_Count; }

// Copies text into a slot of `size` bytes, cut to fit.
void Store_Cut(char* slot, size_t size, const char* text) { snprintf(slot, size, "%s", text != nullptr ? text : ""); }

// Takes a va_list so that both variadic functions can share the formatting; vsnprintf makes the
// cut to the slot size.
void Add_Note_V(int list, const char* format, va_list args) {
  char text[kNote_Size];
  vsnprintf(text, sizeof text, format, args);
  Add_Note(list, text);
}

// Returns a reference, so that callers can increase or reset the count through it.
int& Legend_Count() { return g_note_lists.count[kLegend_Count_Index]; }

}  // namespace

void Add_Note(int list, const char* text) {
  if (!Is_Note_List(list) || g_note_lists.count[list] >= kNotes_Per_List) return;
  Store_Cut(g_note_lists.text[list][g_note_lists.count[list]++], kNote_Size, text);
}

void Add_Note_Fmt(int list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Add_Note_V(list, format, args);
  va_end(args);
}

void Add_Note_Fmt2(int list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Add_Note_V(list, format, args);
  va_end(args);
}

int Count_Notes(int list) { return Is_Note_List(list) ? g_note_lists.count[list] : 0; }

void Clear_Notes(int list) {
  if (Is_Note_List(list)) g_note_lists.count[list] = 0;
}

int Print_Notes(int list, int style, FILE* file) {
  const int count = Count_Notes(list);
  if (file == nullptr) return count;
  for (int k = 0; k < count; ++k) {
    const char* text = g_note_lists.text[list][k];
    switch (style) {
      case 1: fprintf(file, " ╬/o╬r %s\n", text); break;
      case 2: fprintf(file, " %2d %s\n", k, text); break;
      case 3: fprintf(file, " >>> %s !\n", text); break;
      default: fprintf(file, " %s\n", text); break;
    }
  }
  return count;
}

int Register_Literature(const char* text) {
  char cut[kLiterature_Size];
  // The comparison uses the cut text, since only that is stored. Otherwise a reference longer than
  // its slot would not match its own entry and would be listed again.
  Store_Cut(cut, sizeof cut, text);
  for (int k = 0; k < g_literature_list.count; ++k)
    if (strcmp(g_literature_list.text[k], cut) == 0) return k + 1;
  if (g_literature_list.count >= kLiterature_Capacity) return 0;
  memcpy(g_literature_list.text[g_literature_list.count], cut, sizeof cut);
  return ++g_literature_list.count;
}

void Clear_Literature_List() { g_literature_list.count = 0; }

void Print_Literature_List(FILE* file) {
  if (file == nullptr) return;
  fprintf(file, "#SHOWTABLE\n 0 0 %d\n", g_literature_list.count);
  for (int k = 0; k < g_literature_list.count; ++k) fprintf(file, "  [%d] %s\n", k + 1, g_literature_list.text[k]);
  fputs("0 0 -1 -1\n", file);
  fputs("#END_OF_TEXT\n", file);
}

int Add_Legend_Entry(const char* symbol, const char* meaning) {
  char key[kLegend_Key_Size];
  // Symbols are compared after the cut, so two that agree in their first 19 characters count as
  // one.
  Store_Cut(key, sizeof key, symbol);
  for (int k = 0; k < Legend_Count(); ++k)
    if (strcmp(g_symbol_legend.key[k], key) == 0) return 0;
  if (Legend_Count() >= kLegend_Capacity) return 0;
  const int k = Legend_Count()++;
  memcpy(g_symbol_legend.key[k], key, sizeof key);
  snprintf(g_symbol_legend.entry[k], kLegend_Entry_Size, "%s╬r - %s╬r", key, meaning != nullptr ? meaning : "");
  return 1;
}

// The variable arguments belong to the symbol's format, not to the meaning; va_start names meaning
// only because it is the last fixed parameter.
int Add_Legend_Entry_Fmt(const char* format, const char* meaning, ...) {
  char symbol[kLegend_Key_Size];
  va_list args;
  va_start(args, meaning);
  vsnprintf(symbol, sizeof symbol, format, args);
  va_end(args);
  return Add_Legend_Entry(symbol, meaning);
}

void Clear_Legend() { Legend_Count() = 0; }

void Print_Symbol_Legend(FILE* file) {
  if (file == nullptr || Legend_Count() <= 0) return;
  // 1. pack the entries; a line that overflows loses the padding of its last entry but one blank
  constexpr size_t kPadding = 5, kCut = 4;
  std::vector<std::string> lines(1);
  size_t running = 0;
  for (int k = 0; k < Legend_Count(); ++k) {
    const size_t length = strlen(g_symbol_legend.entry[k]);
    running += length + kPadding;
    // Each entry counts with its five blanks. Entries of 50 characters give 55, 110 and 165; the
    // fourth would reach 220, above 170, and starts a new line.
    if (running > static_cast<size_t>(kLegend_Line_Width)) {
      // There is always something to cut here: a first entry needs at most 149 + 5 = 154
      // characters, so a line overflows only after it has taken an entry with its padding.
      lines.back().resize(lines.back().size() - kCut);
      lines.emplace_back();
      running = length + kPadding;
    }
    lines.back() += g_symbol_legend.entry[k];
    lines.back() += "     ";
  }
  // 2. the last line too
  lines.back().resize(lines.back().size() - kCut);
  // 3. the table
  OLI_setYPositionCM_(file, 4, -0.2);
  fprintf(file, "#SHOWTABLE\n 0 0 %d\n", static_cast<int>(lines.size()));
  for (const std::string& line : lines) fprintf(file, " %s\n", line.c_str());
  fputs("0 0 -1 -1\n", file);
  fputs("#END_OF_TEXT\n", file);
  OLI_setYPositionCM_(file, 4, -0.4);
}

void Set_OLI_YPosition_Scaled(FILE* file, double v) { OLI_setYPositionCM_(file, 1, v * 0.38); }
