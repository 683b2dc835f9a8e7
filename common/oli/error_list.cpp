#include "common/oli/error_list.h"

#include <cmath>
#include <cstdarg>

#include "common/frame/file_names.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

bool g_table_colours_set = false;

FILE* Create_Headed_File(const char* suffix, const char* head) {
  FILE* file = Open_Prefixed_File(suffix, "w+");
  if (file != nullptr) fputs(head, file);
  return file;
}

bool g_error_boxes_quiet = false;

int Show_Error_Box(const char* text, int code) {
  if (g_error_boxes_quiet) return code;
  Init_Message_();
  Fill_Message_(text);
  Draw_Message_();
  return code;
}

}  // namespace

FILE* Create_ERR_File(const char* suffix) {
  return Create_Headed_File(suffix, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

FILE* Create_ERG_File(const char* suffix) { return Create_Headed_File(suffix, "0 0 0\n0 0 -1 -1\n"); }

int Write_ERR_Line(FILE* error_file, int code, const char* text) {
  if (error_file != nullptr) fprintf(error_file, " %s\n", text != nullptr ? text : "");
  return code;
}

int Write_ERR_Line_Fmt(FILE* error_file, int code, const char* format, ...) {
  if (error_file == nullptr) return code;
  char message[1000];  // 999 characters; a longer message is cut
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  if (message[0] != '\0') fprintf(error_file, " %s\n", message);
  return code;
}

bool All_Finite(std::initializer_list<double> values) {
  for (double value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

int Write_ERR_Not_Finite(FILE* error_file, int code, const char* what) {
  if (what == nullptr || what[0] == '\0')
    return Write_ERR_Line(error_file, code, "Ergebnis nicht berechenbar; Eingabewerte prüfen!");
  return Write_ERR_Line_Fmt(error_file, code, "%s: Ergebnis nicht berechenbar; Eingabewerte prüfen!", what);
}

void Show_OLI_Table_File(FILE* file, const char* title, OLI_Table_Window* window) {
  if (file == nullptr) return;
  fseek(file, 0, SEEK_END);
  fputs("#END_OF_TEXT\n", file);
  rewind(file);
  if (!window->set) {
    Set_ERR_Table_Colours();
    const int values[7] = {768, 5, 5, _NPIXEL_X - 12, _NPIXEL_Y - 12, (_NPIXEL_X - 7) / 2, (_NPIXEL_Y - 7) / 2};
    for (int i = 0; i < 13; ++i) window->values[i] = i < 7 ? values[i] : 0;
    window->set = true;
  }
  OLI_Table* table = readOLITableFromFILE_(file);
  OLITablePropSheet_(title, 0, table, window->values);
  deleteOLITable_(table);
}

void Show_ERR_List(FILE* error_file) {
  static OLI_Table_Window window;
  Show_OLI_Table_File(error_file, "Fehlermeldungen", &window);
}

void Set_ERR_Table_Colours() {
  if (g_table_colours_set) return;
  g_table_colours_set = true;
  OLI_Table_Colours colours;
  if (getOLITableColours_(&colours) != 0) {
    colours.colour[0] = Nearest_Color_Index_(240, 240, 240);
    colours.colour[1] = Nearest_Color_Index_(240, 240, 240);
    setOLITableColours_(&colours);
  }
}

void Set_Error_Boxes_Quiet(bool quiet) { g_error_boxes_quiet = quiet; }

int Show_Read_Error() { return Show_Error_Box("Lesefehler !!!", kStatusReadError); }
int Show_Write_Error() { return Show_Error_Box("Schreibfehler !!!", kStatusWriteError); }
int Show_Data_Error() { return Show_Error_Box("Datenfehler !!!", kStatusDataError); }
