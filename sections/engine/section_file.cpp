// The section file "PRAN.EIN" and the text-file operations of the section readers.
#include "sections/engine/section_file.h"

#include <string.h>

#include "common/frame/file_names.h"
#include "platform/zorbwin/zorbwin.h"
#include "sections/imported/imported_sections.h"

namespace {

constexpr int kLine_Size = 100;  // a line of the section file: 99 characters and the terminator
constexpr int kMax_Key_Length = 100;

// The count of a block of the node's text, written as " <count> /"; " -1" and false when the
// text has no such block.
bool Write_Block_Count(FILE* file, const Imported_Section_Text* node, const char* key,
                       int* count) {
  if (Find_Text_Block(node, key, count) == 0) {
    fputs(" -1\n", file);
    return false;
  }
  fprintf(file, " %d /\n", *count);
  return true;
}

// Writes `count` lines of a block, each taken from the next line of the text; stops where the
// text ends, so that a wrong count in the text neither hangs nor reads past it.
void Write_Node_Lines(FILE* file, int count) {
  for (int k = 0; k < count; ++k) {
    const char* line = Next_Text_Line();
    if (line == nullptr) return;
    int number = 0;
    double y = 0.0, z = 0.0;
    sscanf(line, "%d%lf%lf", &number, &y, &z);
    fprintf(file, " %d %f %f /\n", number, y, z);
  }
}

void Write_Wall_Lines(FILE* file, int count) {
  for (int k = 0; k < count; ++k) {
    const char* line = Next_Text_Line();
    if (line == nullptr) return;
    int number = 0, a = 0, e = 0;
    double t = 0.0;
    sscanf(line, "%d%d%d%lf", &number, &a, &e, &t);
    fprintf(file, " %d %d %d %f /\n", number, a, e, t);
  }
}

// The polygon block: p + 1 point blocks, each a count and its points.
void Write_Polygon_Blocks(FILE* file, int polygons) {
  for (int b = 0; b <= polygons; ++b) {
    const char* line = Next_Text_Line();
    if (line == nullptr) return;
    int points = 0;
    sscanf(line, "%d", &points);
    fprintf(file, " %d /\n", points);
    for (int k = 0; k < points; ++k) {
      const char* point = Next_Text_Line();
      if (point == nullptr) return;
      int number = 0;
      double r[3] = {0.0, 0.0, 0.0};
      sscanf(point, "%d%lf%lf%lf", &number, &r[0], &r[1], &r[2]);
      fprintf(file, " %d %f %f %f /\n", number, r[0], r[1], r[2]);
    }
  }
}

// Reads one line of the section file (at most 99 characters, the rest dropped) without its
// line end; false at the end of the file.
bool Read_Line(FILE* file, char line[kLine_Size]) {
  if (feof(file)) return false;
  Read_Rest_Of_Line(file, line, kLine_Size);
  if (line[0] == '\0') return false;
  line[strcspn(line, "\n")] = '\0';
  return true;
}

// Position of the first node with `number`, or -1.
int Node_Position(const Section_File_Arrays& flat, int node_count, int number) {
  for (int k = 0; k < node_count; ++k)
    if (flat.node_numbers[k] == number) return k;
  return -1;
}

}  // namespace

FILE* Open_PRAN_EIN_File(const char* mode) { return Open_Prefixed_File(kPRAN_EIN_Name, mode); }

int Write_PRAN_EIN_File(void) {
  // 1. the file
  FILE* file = Open_PRAN_EIN_File("w");
  if (file == nullptr) {
    Init_Message_();
    Fill_Message_("Dateieröffnungsfehler:");
    Fill_Message_("");
    Fill_Message_("Die Querschnittsdatei kann");
    Fill_Message_("nicht erzeugt werden!");
    Draw_Message_();
    return 1;
  }
  // 2. one block per imported section
  const int sections = Count_Imported_Sections();
  for (int i = 1; i <= sections; ++i) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(i);
    const int kind = Get_Imported_Section_Kind(node);
    fprintf(file, "\n#Q%06d\n", i);
    fprintf(file, " %d /\n", kind);
    fprintf(file, " '%s' /\n", Get_Imported_Section_Name(node));
    int count = 0;
    if (kind == 1) {
      if (Write_Block_Count(file, node, "NODES", &count)) {
        Write_Node_Lines(file, count);
        if (Write_Block_Count(file, node, "LINES", &count)) Write_Wall_Lines(file, count);
      }
    } else if (kind == 2) {
      if (Write_Block_Count(file, node, "POLYS", &count)) Write_Polygon_Blocks(file, count);
    }
  }
  // 3. closed
  fclose(file);
  return 0;
}

int Read_PRAN_EIN_Section(FILE* file, FILE* message_file, Section_File_Arrays* flat) {
  if (flat == nullptr) return 1;
  // 1. the reset section
  Section_File_Arrays& s = *flat;
  s.node_count = 0;
  s.line_count = 0;
  snprintf(s.name, sizeof s.name, " ?????");
  s.identifiers[0] = 1;
  s.identifiers[1] = -1;
  s.identifiers[2] = -1;
  // 2. no file
  if (file == nullptr) return 1;
  char line[kLine_Size];

  // 3. the kind line: one or two integers, the first kept
  int first = 0, second = 0;
  if (!Read_Line(file, line)) return 1;
  const int kinds = sscanf(line, " %i %i", &first, &second);
  if (kinds != 1 && kinds != 2) return 1;
  s.identifiers[0] = first;
  s.identifiers[1] = 0;
  s.identifiers[2] = 0;

  // 4. the name between single quotes
  if (!Read_Line(file, line)) return 1;
  const char* quote = strchr(line, '\'');
  if (quote != nullptr) {
    const char* end = strchr(quote + 1, '\'');
    const size_t length = end != nullptr ? static_cast<size_t>(end - quote - 1) : strlen(quote + 1);
    snprintf(s.name, sizeof s.name, "%.*s", static_cast<int>(length), quote + 1);
  }

  // 5. the node count, 6. the nodes
  int node_count = 0;
  if (!Read_Line(file, line) || sscanf(line, " %d", &node_count) != 1 || node_count < 0) return 1;
  if (node_count > kSection_File_Max_Nodes) {
    Write_Section_Message(message_file, 0, "Es sind zuviele Knoten im 7K-PRAN-Profil vorhanden.");
    return 1;
  }
  for (int k = 0; k < node_count; ++k) {
    if (!Read_Line(file, line) ||
        sscanf(line, " %d%f%f", &s.node_numbers[k], &s.node_y[k], &s.node_z[k]) != 3)
      return 1;
  }

  // 7. the line count, 8. the wall lines with the positions of their end nodes
  int line_count = 0;
  if (!Read_Line(file, line) || sscanf(line, " %d", &line_count) != 1 || line_count < 0) return 1;
  if (line_count > kSection_File_Max_Lines) {
    Write_Section_Message(message_file, 0, "Es sind zuviele Kanten im 7K-PRAN-Profil vorhanden.");
    return 1;
  }
  for (int k = 0; k < line_count; ++k) {
    int a = 0, e = 0;
    if (!Read_Line(file, line) ||
        sscanf(line, " %d%d%d%f", &s.line_numbers[k], &a, &e, &s.line_t[k]) != 4)
      return 1;
    s.line_node_a[k] = Node_Position(s, node_count, a);
    s.line_node_e[k] = Node_Position(s, node_count, e);
    if (s.line_node_a[k] < 0 || s.line_node_e[k] < 0) return 1;
  }

  // 9. the counts
  s.node_count = node_count;
  s.line_count = line_count;
  return 0;
}

int Write_Section_Message(FILE* message_file, int code, const char* text) {
  if (message_file != nullptr) fprintf(message_file, " %s\n", text != nullptr ? text : "");
  return code;
}

void Skip_Line(FILE* file) {
  if (file == nullptr) return;
  for (int c = fgetc(file); c != EOF && c != '\n'; c = fgetc(file)) {
  }
}

int Find_Line_With_Key(FILE* file, const char* key, int rewind) {
  if (file == nullptr || key == nullptr || key[0] == '\0') return 0;
  const size_t n = strnlen(key, kMax_Key_Length);
  if (rewind != 0) ::rewind(file);
  for (;;) {
    // compare the line's first n characters, then drop the rest of the line
    size_t matched = 0;
    int c = fgetc(file);
    while (c != EOF && c != '\n' && matched < n && c == static_cast<unsigned char>(key[matched])) {
      ++matched;
      if (matched < n) c = fgetc(file);
    }
    if (matched == n) {
      Skip_Line(file);
      return 1;
    }
    if (c == EOF) return 0;
    if (c != '\n') Skip_Line(file);
  }
}
