// The store of a thin-walled section, its section block "OBJECT" / "NODES" / "LINES" and its
// exchange with the cross-section program 7K-PRAN through the component's exchange file.
#include "typcheck/thinwall/exchange/section_exchange.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/host_programs.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kKeyword_Line_Size = 200;  // 199 characters and the terminator
constexpr size_t kLongest_Keyword_Word = 51;
constexpr int kMax_Block_Nodes = thinwall::kMax_Flat_Nodes;
constexpr int kMax_Block_Lines = thinwall::kMax_Flat_Lines;

// Reads one line into line (at most size - 1 characters); the rest of a longer line is read
// and dropped, so that the next call starts at a line's beginning. False at the end of the file.
bool Read_Whole_Line(FILE* file, char* line, int size) {
  if (fgets(line, size, file) == nullptr) return false;
  const size_t length = strlen(line);
  if (length > 0 && line[length - 1] == '\n') return true;
  for (int c = getc(file); c != EOF && c != '\n'; c = getc(file)) {
  }
  return true;
}

// Position of the node with `number` (the first such node in the store's order), or -1.
int Node_Position(int number, int node_count) {
  for (int k = 0; k < node_count; ++k)
    if (g_imported_section.node_numbers[k] == number) return k;
  return -1;
}

// The store's default state: name " ?????", the cross-section program's headers 1, -1, -1,
// no nodes and no lines.
constexpr thinwall::Imported_Section_Store Make_Default_Imported_Section() {
  thinwall::Imported_Section_Store store{};
  constexpr char kUnknown[] = " ?????";
  for (int i = 0; kUnknown[i] != '\0'; ++i) store.name[i] = kUnknown[i];
  store.header[0] = 1;
  store.header[1] = -1;
  store.header[2] = -1;
  return store;
}

}  // namespace

thinwall::Imported_Section_Store g_imported_section = Make_Default_Imported_Section();
bool g_show_line_limit_box = true;

void Reset_Imported_Section() {
  g_imported_section.node_count = 0;
  g_imported_section.line_count = 0;
  snprintf(g_imported_section.name, sizeof g_imported_section.name, " ?????");
  g_imported_section.header[0] = 1;
  g_imported_section.header[1] = -1;
  g_imported_section.header[2] = -1;
}

bool Cross_Section_Program_Path(char* out, size_t size) {
  if (out == nullptr || size == 0) return false;
  out[0] = '\0';
  const char* folder = Environment_Folder(g_frame.exec_folder, "EXEC");
  if (folder == nullptr) return false;
  const int length = snprintf(out, size, "%s/7K-PRAN/P.EXE", folder);
  if (length < 0 || static_cast<size_t>(length) >= size) {
    out[0] = '\0';
    return false;
  }
  return true;
}

bool Cross_Section_Program_Exists() {
  char program[kCross_Section_Path_Size];
  if (!Cross_Section_Program_Path(program, sizeof program)) return false;
  struct stat info;
  return stat(program, &info) == 0 && S_ISREG(info.st_mode);
}

bool Exchange_File_Name(char* out, size_t size) {
  if (out == nullptr || size == 0) return false;
  out[0] = '\0';
  const char* id = g_frame.component_id;
  const size_t id_length = strnlen(id, sizeof g_frame.component_id);
  if (id_length == 0 || id_length >= sizeof g_frame.component_id) return false;
  if (strpbrk(id, "/\\.") != nullptr) return false;
  const int length = snprintf(out, size, "%sXPRT.TMP", id);
  if (length < 0 || static_cast<size_t>(length) >= size) {
    out[0] = '\0';
    return false;
  }
  return true;
}

// Finds the first line of the file that begins with `keyword` (exact, case-sensitive), searching
// from the beginning. Lines are taken up to 199 characters. The count is the number behind the
// keyword's word ("%s %d"), or 0 when the line holds no word and number or when its first word
// is longer than 51 characters. The file then stands behind that line.
// Returns 0 found, 1 not found (count 0; also for a null file, keyword or count).
int Find_Block_Keyword(FILE* file, const char* keyword, int* count) {
  if (count != nullptr) *count = 0;
  if (file == nullptr || keyword == nullptr || count == nullptr) return 1;
  rewind(file);
  const size_t keyword_length = strlen(keyword);
  char line[kKeyword_Line_Size];
  while (Read_Whole_Line(file, line, sizeof line)) {
    if (strncmp(line, keyword, keyword_length) != 0) continue;
    const size_t word_length = strcspn(line, " \t\r\n");
    int number = 0;
    if (word_length <= kLongest_Keyword_Word && Scan_Input_Text(line + word_length, " %d", &number) == 1)
      *count = number;
    return 0;
  }
  return 1;
}

// Writes the store g_imported_section as a section block: "OBJECT", the three header numbers,
// the name in guillemets, "NODES n" with one line "number y z" per node (cm, "%.6g") and
// "LINES n" with one line "number nodeA nodeE t" per line (ends by their node numbers).
// Returns 0 written, 1 when the file is absent, a count or a line's node position lies outside
// the store (nothing written beyond what stood before), or a write fails.
int Write_Section_Block(FILE* file) {
  if (file == nullptr) return 1;
  const thinwall::Imported_Section_Store& s = g_imported_section;
  if (s.node_count < 0 || s.node_count > kMax_Block_Nodes || s.line_count < 0 ||
      s.line_count > kMax_Block_Lines) {
    return 1;
  }
  for (int k = 0; k < s.line_count; ++k) {
    if (s.start_node[k] < 0 || s.start_node[k] >= s.node_count || s.end_node[k] < 0 ||
        s.end_node[k] >= s.node_count) {
      return 1;
    }
  }
  char name[thinwall::kImported_Name_Size];
  snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof name - 1), s.name);

  // 1. object head and name
  if (!Written(file, fprintf(file, "OBJECT\n%d %d %d\n", s.header[0], s.header[1], s.header[2])))
    return 1;
  if (Write_Quoted_String(file, name) != 0 || !Written(file, fprintf(file, "\n"))) return 1;
  // 2. nodes
  if (!Written(file, fprintf(file, "NODES %d\n", s.node_count))) return 1;
  for (int k = 0; k < s.node_count; ++k) {
    if (!Written(file, fprintf(file, "%d %.6g %.6g\n", s.node_numbers[k], s.y[k], s.z[k])))
      return 1;
  }
  // 3. wall lines
  if (!Written(file, fprintf(file, "LINES %d\n", s.line_count))) return 1;
  for (int k = 0; k < s.line_count; ++k) {
    if (!Written(file, fprintf(file, "%d %d %d %.6g\n", s.line_numbers[k],
                               s.node_numbers[s.start_node[k]], s.node_numbers[s.end_node[k]],
                               s.t[k]))) {
      return 1;
    }
  }
  return 0;
}

// Reads a section block into the store g_imported_section. The store is first put into its
// default state (name " ?????", headers 1, -1, -1, no nodes, no lines); the counts are set only
// when the whole block was read, so a failure leaves no nodes and no lines. Each keyword line is
// searched from the beginning of the file; the file then stands behind the last line entry.
// Refused (result 1): an absent file, a missing "OBJECT", "NODES" or "LINES" line, a short
// header, node or line entry, a node or line count below 0 or above 50 (more than 50 lines also
// shows "Der Querschnitt hat mehr als 50 Linienelemente!" while g_show_line_limit_box is set), a
// line end whose number no node has.
// Returns 0 read.
int Read_Section_Block(FILE* file) {
  Reset_Imported_Section();
  if (file == nullptr) return 1;
  thinwall::Imported_Section_Store& s = g_imported_section;
  int count = 0;

  // 1. object head and name
  if (Find_Block_Keyword(file, "OBJECT", &count) != 0) return 1;
  int header[3] = {};
  if (Scan_Input(file, " %d%d%d", &header[0], &header[1], &header[2]) != 3) return 1;
  s.header[0] = header[0];
  s.header[1] = header[1];
  s.header[2] = header[2];
  char name[100];
  Read_Quoted_String(file, name);
  snprintf(s.name, sizeof s.name, "%.*s", static_cast<int>(sizeof s.name - 1), name);

  // 2. nodes; a negative count is refused like one above the arrays
  int node_count = 0;
  if (Find_Block_Keyword(file, "NODES", &node_count) != 0) return 1;
  if (node_count < 0 || node_count > kMax_Block_Nodes) return 1;
  for (int k = 0; k < node_count; ++k) {
    int number = 0;
    float y = 0.0f, z = 0.0f;
    if (Scan_Input(file, " %d%f%f", &number, &y, &z) != 3) return 1;
    s.node_numbers[k] = number;
    s.y[k] = y;
    s.z[k] = z;
  }

  // 3. wall lines
  int line_count = 0;
  if (Find_Block_Keyword(file, "LINES", &line_count) != 0) return 1;
  if (line_count > kMax_Block_Lines) {
    if (g_show_line_limit_box)
      PrintMessage_("Der Querschnitt hat mehr als 50 Linienelemente!\nBitte Anzahl verringern.");
    return 1;
  }
  if (line_count < 0) return 1;
  for (int k = 0; k < line_count; ++k) {
    int number = 0, node_a = 0, node_e = 0;
    float t = 0.0f;
    if (Scan_Input(file, " %d%d%d%f", &number, &node_a, &node_e, &t) != 4) return 1;
    s.line_numbers[k] = number;
    s.t[k] = t;
    // 4. ends by number to positions; the first node with the number counts
    const int start = Node_Position(node_a, node_count);
    const int end = Node_Position(node_e, node_count);
    if (start < 0 || end < 0) return 1;
    s.start_node[k] = start;
    s.end_node[k] = end;
  }

  // 5. the block is whole
  s.node_count = node_count;
  s.line_count = line_count;
  return 0;
}

// Hands the store to the cross-section program and takes back what it leaves: writes the store
// as a section block into the exchange file (component id + "XPRT.TMP", current folder), shows
// the waiting box, runs EXEC/7K-PRAN/P.EXE with the arguments (program, "1", exchange-file name,
// "7K-TRAMO") and waits for its end, then reads the block back into the store. The exchange file
// is left in place. Afterwards the store holds the returned section, or its default state with
// the box "Es wurde kein gültiger Querschnitt gefunden !!!" (no program, a program that cannot be
// started, no exchange file, an id that makes no file name) or "Fehler beim Lesen des
// Querschnitts !!!" (block unreadable).
void Import_External_Section() {
  // 1. program path and exchange-file name
  char program[kCross_Section_Path_Size];
  char exchange[kExchange_Name_Size];
  const bool have_program = Cross_Section_Program_Path(program, sizeof program);
  const bool have_exchange = Exchange_File_Name(exchange, sizeof exchange);

  // 2. the current section for the program
  if (have_exchange) {
    FILE* out = Open_Replacing_File(exchange, "w");
    if (out == nullptr) {
      unlink(exchange);  // never removes a folder standing there
    } else {
      const bool written = Write_Section_Block(out) == 0;
      const bool closed = fclose(out) == 0;
      if (!written || !closed) unlink(exchange);
    }
  }

  // 3. waiting box, 4. run and wait
  Show_Waiting_For_Program("7K-PRAN");
  bool ran = false;
  if (have_program && have_exchange) {
    char argument_1[] = "1";
    char product[] = "7K-TRAMO";
    char* argv[] = {program, argument_1, exchange, product, nullptr};
    // a close request that the engineer confirms ends a program that never ends; what it left in
    // the exchange file is then no answer
    ran = Run_Program_To_Its_End(program, argv);
  }
  Quit_Message_();

  // 5. nothing valid until the block is read back
  Reset_Imported_Section();

  // 6. a program that did not run gives no section, even though the file we wrote is there
  struct stat info;
  if (!ran || stat(exchange, &info) != 0) {
    PrintMessage_("Es wurde kein\ngültiger Querschnitt\ngefunden !!!");
    return;
  }

  // 7. the returned block
  FILE* in = Open_Regular_File(exchange);
  if (in == nullptr || Read_Section_Block(in) != 0) {
    Reset_Imported_Section();  // no half-read header or name
    PrintMessage_("Fehler beim Lesen\ndes Querschnitts !!!");
  }
  if (in != nullptr) fclose(in);
}
