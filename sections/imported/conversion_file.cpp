// The conversion file of the imported sections and the exchange with the cross-section program.
#include "sections/imported/conversion_file.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/host_programs.h"
#include "common/frame/work_file_tools.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "sections/engine/section_file.h"

namespace {

constexpr int kOpen_Guillemet = 0xAE;   // «
constexpr int kClose_Guillemet = 0xAF;  // »
constexpr size_t kName_Size = 40;
constexpr size_t kProgram_Path_Size = 260;

// Reads a section name framed in guillemets: skips white space, requires «, then 0 to 24
// characters up to ». False when the frame is missing, the file ends inside it or the name is
// longer than 24 characters (what stood there is consumed).
bool Read_Section_Name(FILE* file, char name[kImported_Name_Size]) {
  name[0] = '\0';
  if (Skip_Blanks(file) != kOpen_Guillemet) return false;
  int length = 0;
  for (int c = fgetc(file);; c = fgetc(file)) {
    if (c == EOF) return false;
    if (c == kClose_Guillemet) break;
    if (length == kImported_Name_Size - 1) return false;
    name[length++] = static_cast<char>(c);
  }
  name[length] = '\0';
  return true;
}

void Empty_Node(Imported_Section_Text* node) {
  free(node->text);
  node->text = nullptr;
  node->kind = 0;
  node->length = 0;
  node->name[0] = '\0';
}

// The cross-section program EXEC/7K-PRAN/P.EXE (the frame's copy of EXEC, else the
// environment); false when EXEC is not set, the path does not fit or names no regular file.
bool Find_PRAN_Program(char program[kProgram_Path_Size]) {
  if (!Join_Path(program, kProgram_Path_Size, Environment_Folder(g_frame.exec_folder, "EXEC"),
                 "7K-PRAN/P.EXE"))
    return false;
  struct stat info;
  return stat(program, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool MPN_File_Name(int n, char* out, size_t size) {
  const char* prefix = Get_Work_Prefix();
  const int length = n < 0 ? snprintf(out, size, "%.4s.MPN", prefix)
                           : snprintf(out, size, "%.4s%d.MPN", prefix, n);
  return length >= 0 && static_cast<size_t>(length) < size;
}

bool XPRT_File_Name(char* out, size_t size) {
  const int length = snprintf(out, size, "%.4sXPRT.TMP", Get_Work_Prefix());
  return length >= 0 && static_cast<size_t>(length) < size;
}

void Write_MPN_File(int n) {
  // 1. the old file goes
  char name[kName_Size];
  if (!MPN_File_Name(n, name, sizeof name)) return;
  unlink(name);
  // 2. nothing to keep
  if (Count_Imported_Sections() == 0) return;
  // 3. the new file
  FILE* file = Open_Replacing_File(name, "wb");
  if (file == nullptr) {
    Init_Message_();
    Fill_Message_("Dateieröffnungsfehler:");
    Fill_Message_("Die aus 7K-PRAN importierten");
    Fill_Message_("Querschnitte können nicht");
    Fill_Message_("gesichert werden!");
    Draw_Message_();
    return;
  }
  // 4. the magic line and one block per section
  fprintf(file, "%s\n", kMPN_Magic_Line);
  const int count = Count_Imported_Sections();
  for (int k = 1; k <= count; ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    const int length = node->text != nullptr ? node->length : 0;
    fprintf(file, "\n@SYNC%d@\n%d %d ", k, node->kind, length);
    Write_Delimited_Text(file, node->name, kOpen_Guillemet, kClose_Guillemet);
    if (length > 1) fwrite(node->text, 1, static_cast<size_t>(length - 1), file);
    fputc('\n', file);
  }
  fclose(file);
}

void Read_MPN_File(int n) {
  // 1. the list is replaced
  Clear_Imported_Sections();
  // 2. the file
  char name[kName_Size];
  if (!MPN_File_Name(n, name, sizeof name)) return;
  FILE* file = Open_Regular_File(name);
  if (file == nullptr) return;
  for (int k = 1;; ++k) {
    // 3. the block's key, kind, length and name
    char key[32];
    snprintf(key, sizeof key, "@SYNC%d@", k);
    int kind = 0, length = 0;
    char section_name[kImported_Name_Size];
    if (Find_Line_With_Key(file, key, 0) == 0 || fscanf(file, "%d%d", &kind, &length) != 2 ||
        !Read_Section_Name(file, section_name))
      break;
    // a damaged length is no allocation: 0 only for a section without text
    if (length < 0 || length > kMax_Section_Text_Length) break;
    // 4. the node and its text
    char* text = nullptr;
    if (length > 0) {
      text = static_cast<char*>(calloc(static_cast<size_t>(length), 1));
      if (text == nullptr) break;
      const size_t got = fread(text, 1, static_cast<size_t>(length - 1), file);
      (void)got;  // a file that ends early leaves the rest of the text zero
      text[length - 1] = '\0';
    }
    Imported_Section_Text* node = New_Imported_Section();
    if (node == nullptr) {
      free(text);
      break;
    }
    node->kind = kind;
    node->length = length;
    memcpy(node->name, section_name, sizeof node->name);
    node->text = text;
  }
  fclose(file);
}

void Read_XPRT_File(Imported_Section_Text* node) {
  if (Get_Imported_Section_Number(node) == 0) return;
  // 1. the old text goes
  Empty_Node(node);
  char name[kName_Size];
  if (!XPRT_File_Name(name, sizeof name)) return;
  FILE* file = Open_Regular_File(name);
  if (file == nullptr) return;
  // 2. kind and name of the "OBJECT" block
  int kind = 0, second = 0, third = 0;
  char section_name[kImported_Name_Size];
  bool ok = Find_Line_With_Key(file, "OBJECT", 1) == 1 &&
            fscanf(file, "%d%d%d", &kind, &second, &third) == 3 &&
            Read_Section_Name(file, section_name);
  // 3. the whole file as the text
  struct stat info;
  char* text = nullptr;
  size_t got = 0;
  if (ok) ok = fstat(fileno(file), &info) == 0 && info.st_size < kMax_Section_Text_Length;
  if (ok) {
    rewind(file);
    text = static_cast<char*>(malloc(static_cast<size_t>(info.st_size) + 1));
    ok = text != nullptr;
  }
  if (ok) {
    got = fread(text, 1, static_cast<size_t>(info.st_size), file);
    text[got] = '\0';
  }
  fclose(file);
  // 4. a failure leaves the node empty
  if (!ok) {
    free(text);
    return;
  }
  node->kind = kind;
  memcpy(node->name, section_name, sizeof node->name);
  node->text = text;
  node->length = static_cast<int>(got) + 1;
}

Imported_Section_Text* Start_PRAN_Program(int mode, Imported_Section_Text* node) {
  // 1. the program
  char program[kProgram_Path_Size];
  if (!Find_PRAN_Program(program)) {
    Init_Message_();
    Fill_Message_("INSTALLATIONSFEHLER ?");
    Fill_Message_("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
    Fill_Message_("Das Programm 7K-PRAN");
    Fill_Message_("ist nicht verfügbar.");
    Draw_Message_();
    return nullptr;
  }
  // 2. the current section for the program
  char exchange[kName_Size];
  if (!XPRT_File_Name(exchange, sizeof exchange)) return node;
  unlink(exchange);
  if (node != nullptr && (node->kind & mode) != 0 && node->text != nullptr) {
    FILE* out = Open_Replacing_File(exchange, "wb");
    if (out != nullptr) {
      const bool written =
          fwrite(node->text, 1, static_cast<size_t>(node->length - 1), out) ==
          static_cast<size_t>(node->length - 1);
      if (fclose(out) != 0 || !written) unlink(exchange);
    }
  }
  // 3. the waiting box, 4. the program runs to its end
  Show_Waiting_For_Program("7K-PRAN");
  char mode_text[16];
  snprintf(mode_text, sizeof mode_text, "%d", mode);
  char product[] = "7K-RAVO";
  char* argv[] = {program, mode_text, exchange, product, nullptr};
  const bool ran = Run_Program_To_Its_End(program, argv);
  Quit_Message_();

  // 5. no answer: the node as it was (what we handed over is no answer)
  struct stat info;
  if (!ran || stat(exchange, &info) != 0) return node;
  // 6. the answer into the node, a new one when none was given
  if (node == nullptr) node = New_Imported_Section();
  if (node != nullptr) Read_XPRT_File(node);
  return node;
}
