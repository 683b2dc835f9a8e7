/*
 * Opens the output list and writes the head of a page with its position title. Both public
 * functions run Open_Page first, so the title follows directly after "#CONTENTS", and they differ
 * only in how they treat empty texts. The file is returned open, which leaves closing it to the
 * caller.
 */
#include "colbase/frame/output_list_helpers.h"

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/report_frame.h"
#include "platform/zorbgrft/zorbgrft.h"

namespace {

const char* Or_Empty(const char* text) { return text != nullptr ? text : ""; }
bool Is_Given(const char* text) { return text != nullptr && text[0] != '\0'; }

// Steps 1 to 3 of both openings: the list, the page break, the layout and "#CONTENTS".
FILE* Open_Page(int continuing) {
  FILE* file = Open_Prefixed_File(g_frame.oli_suffix, "w");
  if (file == nullptr) return nullptr;
  if (continuing == 0) fputs("#NEWPAGE\n", file);
  OLI_setFlags_(file, 896, continuing);
  OLI_setLayout_(file, 4115);
  fputs("#CONTENTS\n", file);
  return file;
}

}  // namespace

FILE* Append_OLI_Page(const char* position, const char* title, int continuing) {
  FILE* file = Open_Page(continuing);
  if (file != nullptr) fprintf(file, " POS. %s: %s\n", Or_Empty(position), Or_Empty(title));
  return file;
}

FILE* Append_OLI_Page_Opt_Title(const char* position, const char* title, int continuing) {
  FILE* file = Open_Page(continuing);
  if (file == nullptr) return nullptr;
  // 4. the title line
  if (Is_Given(position)) {
    fprintf(file, " POS. %s", position);
    // The colon depends on the position: "A1" and "Base" give " POS. A1: Base \n", while "Base"
    // alone gives " Base \n".
    if (Is_Given(title)) fprintf(file, ": %s", title);
  } else if (Is_Given(title)) {
    fprintf(file, " %s", title);
  }
  fputs(" \n", file);
  return file;
}
