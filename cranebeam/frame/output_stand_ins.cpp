// Stand-ins of the output routines while the output library is being built: the output list
// holds its head, the analysis' error lines when it fails, and its end; the result list and the
// viewer show nothing. This file goes when the output library has its own.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/output/output_list.h"
#include "cranebeam/output/result_list.h"
#include "cranebeam/output/results_viewer.h"

int Write_OLI_32(Nachweis_Record_32* record) {
  FILE* file = Open_Prefixed_File(g_frame.oli_suffix, "w");
  if (file == nullptr) return 1;
  fprintf(file, "#NEWPAGE\n#CONTENTS\n POS. %s: %s\n", Position_Number(), Position_Text_Part());
  FILE* error_file = Create_ERR_File(g_frame.err_suffix);
  if (Nachweis_32(record, error_file, nullptr) != 0 && error_file != nullptr) {
    char line[200];
    rewind(error_file);
    while (fgets(line, sizeof line, error_file) != nullptr) fputs(line, file);
  }
  fputs("#END_OF_TEXT\n", file);
  if (error_file != nullptr) fclose(error_file);
  fclose(file);
  return 0;
}

int Make_OLI_32(Nachweis_Record_32* record) { return Write_OLI_32(record); }

int Write_Result_List_32(FILE*, Nachweis_Record_32*, int) { return 0; }

int View_Results_32(Nachweis_Record_32*, FILE*) { return 0; }
