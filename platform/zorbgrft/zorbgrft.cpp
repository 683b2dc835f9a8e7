/*
 * Writes layout commands as text lines into an open output list and reads table blocks from a file
 * back as lines for display. The layout calls keep no state and do nothing on a null file. A table
 * from the reader belongs to the caller, who can show it repeatedly and must finally pass it to
 * the delete function. The table colours are one shared set, replaced as a whole.
 */
#include "platform/zorbgrft/zorbgrft.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbgrft/zg_internal.h"
#include "platform/zorbwin/oli_viewer.h"
#include "platform/zorbwin/zw_internal.h"

namespace {
// In the header's order: background 15, text 0, grid 8, heading background 7, heading text 0,
// spare 0.
OLI_Table_Colours g_colours = {{15, 0, 8, 7, 0, 0}};
}

void OLI_setFlags_(FILE* file, int flags, int argument) {
  if (file != nullptr) fprintf(file, "#OLIFLAGS %d %d\n", flags, argument);
}

void OLI_setLayout_(FILE* file, int layout) {
  if (file != nullptr) fprintf(file, "#OLILAYOUT %d\n", layout);
}

void OLI_storeYPosition_(FILE* file, int slot) {
  if (file != nullptr) fprintf(file, "#OLISTOREY %d\n", slot);
}

void OLI_restoreYPosition_(FILE* file, int slot) {
  if (file != nullptr) fprintf(file, "#OLIRESTOREY %d\n", slot);
}

// Lengths are written with two decimals: mode 1 and 2.5 cm give "#OLIYPOS 1 2.50".
void OLI_setYPositionCM_(FILE* file, int mode, double y_cm) {
  if (file != nullptr) fprintf(file, "#OLIYPOS %d %.2f\n", mode, y_cm);
}

void OLI_setMarginsCM_(FILE* file, int mode, double left_cm, double right_cm) {
  if (file != nullptr) fprintf(file, "#OLIMARGINS %d %.2f %.2f\n", mode, left_cm, right_cm);
}

void OLI_reserveSpaceCM_(FILE* file, double cm) {
  if (file != nullptr) fprintf(file, "#OLIRESERVE %.2f\n", cm);
}

OLI_Table* readOLITableFromFILE_(FILE* file) {
  if (file == nullptr) return nullptr;
  OLI_Table* table = new OLI_Table;
  char buffer[1024];
  std::string line;
  bool started = false, first = true;
  std::vector<double> numbers;
  while (fgets(buffer, sizeof buffer, file) != nullptr) {
    line += buffer;
    // A line longer than the buffer arrives in pieces, which are joined until the line end
    // appears.
    if (line.empty() || line.back() != '\n') continue;
    line.pop_back();
    // a file that starts with the head line of a table (the trace file's "0 0 0") is a block
    // without its command line
    if (first && line.rfind("#SHOWTABLE", 0) != 0 && zw_read_numbers(line, numbers) && numbers.size() == 3) {
      // Supplies the missing command line, so both forms start alike: "0 0 0" is stored as
      // "#SHOWTABLE", "0 0 0".
      table->lines.push_back("#SHOWTABLE");
      started = true;
    }
    // Three numbers further down, before a command line, do not start a block.
    first = false;
    if (!started && line.rfind("#SHOWTABLE", 0) != 0) {
      line.clear();
      continue;
    }
    started = true;
    table->lines.push_back(line);
    // The end line is stored too, and the file then stands behind it, so a further call can read
    // the next block.
    if (line.rfind("#END_OF_TEXT", 0) == 0) break;
    line.clear();
  }
  // A block that has started is returned even if the file ends before its end line.
  if (!started) {
    delete table;
    return nullptr;
  }
  return table;
}

int OLITablePropSheet_(const char* title, int, OLI_Table* table, const int*) {
  std::string out = "=== " + zw_to_utf8(title != nullptr ? title : "") + " ===\n";
  // A null table prints just the two title lines.
  if (table != nullptr)
    for (const std::string& line : zw_render_oli(table->lines, false)) out += line + "\n";
  out += "=== Ende " + zw_to_utf8(title != nullptr ? title : "") + " ===\n";
  zw_print(out);
  // in a window the table stands as the viewer shows a list, until the engineer closes it
  if (table != nullptr && zw_window_active()) zw_window_view_list(nullptr, &table->lines, zw_to_utf8(title != nullptr ? title : ""));
  return 0;
}

void deleteOLITable_(OLI_Table* table) {
  if (table == nullptr) return;
  // Must come before the delete, as the table's display id goes with it.
  deactivateOLITable_(table);
  delete table;
}

int getOLITableColours_(OLI_Table_Colours* colours) {
  if (colours == nullptr) return 0;
  *colours = g_colours;
  return 1;
}

void setOLITableColours_(const OLI_Table_Colours* colours) {
  if (colours != nullptr) g_colours = *colours;
}

void Draw_Special_Text_to_PS_(int x, int y, const char* text, int font, int style) {
  Draw_Funny_Text_to_PS_(x, y, text, font, style);
}
