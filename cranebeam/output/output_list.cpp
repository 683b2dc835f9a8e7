#include "cranebeam/output/output_list.h"

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/report_frame.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/output/result_list.h"
#include "platform/zorbgrft/zorbgrft.h"

namespace {

constexpr int kProofType_32 = 32;
constexpr float kTitleWidth = 17.5f;   // cm
constexpr float kTitleHeight = 6.5f;   // cm

const char* Or_Empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

FILE* Open_OLI_File_32(const char* position_number, const char* position_text) {
  FILE* file = Open_Prefixed_File(g_frame.oli_suffix, "w");
  if (file == nullptr) return nullptr;
  fputs("#NEWPAGE\n", file);
  OLI_setFlags_(file, 896, 0);
  OLI_setLayout_(file, 4115);
  fputs("#CONTENTS\n", file);
  fprintf(file, " POS. %s: %s\n", Or_Empty(position_number), Or_Empty(position_text));
  return file;
}

int Write_OLI_Title_Graphic_32(FILE* file, float width, float height, int proof_type) {
  OLI_storeYPosition_(file, 0);
  fputs("\n#SHOWGRAFIC\n", file);
  fputs("1 0 0\n", file);
  // the program's version stands in the title line, so the printed document names it
  fputs(" Kranbahnträger: Tragsicherheitsnachweis nach DIN 18800 und DIN 4132", file);
  Write_OLI_Version_Mark(file);
  fputs("\n", file);
  fputs("0 0 0\n", file);
  fputs("-1\n", file);
  fprintf(file, "0 %.1f 0 %.1f\n", width, height);
  fprintf(file, "27 0 %.1f %%FONT%%\\TRMO_%03d.OCM\n", height, proof_type);
  fputs("-1\n", file);
  return 1;
}

int Write_OLI_Verdict_32(FILE* file, float utilisation) {
  return Write_OLI_Verdict_Headed(file, "maximale", utilisation);
}

int Write_OLI_Problem_Note_32(FILE* file, FILE* error_file) { return Write_OLI_Failure_Report(file, error_file); }

int Write_OLI_32(Nachweis_Record_32* record) {
  // 1.
  OLI_List_Files files{};
  files.list = Open_OLI_File_32(Position_Number(), Position_Text_Part());
  if (files.list == nullptr) return 1;
  // 2., 3.
  OLI_setFlags_(files.list, 640, 0);
  OLI_setLayout_(files.list, 1);
  files.error_file = Create_ERR_File(g_frame.err_suffix);
  // 4. returns at once with the stored results when nothing has changed
  const int status = Nachweis_32(record, files.error_file, nullptr);
  // 5., 6.
  Write_OLI_Title_Graphic_32(files.list, kTitleWidth, kTitleHeight, kProofType_32);
  if (status != 0) Write_OLI_Problem_Note_32(files.list, files.error_file);
  else Write_Result_List_32(files.list, record, 0);
  // 7. the error file stays in the folder; a list that could not be written completely fails
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files) == 0 ? 0 : 1;
}

int Make_OLI_32(Nachweis_Record_32* record) { return Write_OLI_32(record); }
