#include "beamjoint/output/oli_list_frame_16.h"

#include <stdio.h>
#include <string.h>

#include "beamjoint/geometry/connection_drawing_16.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"

namespace {

// A fixed text field of the record as a terminated text, cut to the field.
template <size_t N>
void Copy_Field(char (&to)[N + 1], const char (&from)[N]) {
  memcpy(to, from, N);
  to[N] = '\0';
}

}  // namespace

int Write_OLI_List_16(Nachweis_Record_16* record, const OLI_List_Type_16* type) {
  // 1.-2. the list, its error file and the design check
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;
  const int status = type->design_check(record, files.error_file, files.error_file);

  // 3. header: the values common to all types, then the type's own
  char grade[sizeof record->material.main.name + 1];
  char bolt[sizeof record->bolts.name + 1];
  char bolt_class[sizeof record->bolts.class_name + 1];
  Copy_Field(grade, record->material.main.name);
  Copy_Field(bolt, record->bolts.name);
  Copy_Field(bolt_class, record->bolts.class_name);
  OLI_Header_16 header{};
  header.grade_name = grade;
  header.bolt_name = bolt;
  header.class_text = bolt_class;
  header.clearance = record->bolts.clearance;
  header.gamma_m = record->gamma_m;
  header.gamma_b = 1.4f;
  header.user_data = record;
  header.data_page = type->data_page;
  header.table_head = 1;
  type->fill_header(&header, record);

  // 4. header page, then the problem report with what the check found above 1 before it
  //    stopped, or the result blocks
  int results_written = 0;
  int results_status = 0;
  if (Write_OLI_Header_Page_16(files.list, &header) != 0) {
    if (status != 0) {
      Write_OLI_Problem_Report(files.list, files.error_file);
      if (type->write_overload != nullptr) type->write_overload(files.list, record);
    } else {
      results_status = type->write_results(files.list, record);
      results_written = 1;
    }
  }

  // 5. end of the text
  fputs("#END_OF_TEXT\n", files.list);

  // 6. the scaled drawing of the connection under the type's condition
  const int draw = type->drawing_condition != nullptr
                       ? type->drawing_condition(record, results_written, results_status)
                       : (results_written == 1 && results_status == 0);
  if (draw != 0) Write_Connection_Drawing_16(files.list, record);

  // 7. close
  return Close_OLI_List_Files(&files);
}

const char* Right_Shear_Subtitle_16(const Nachweis_Record_16* record) {
  static char subtitle[64];
  snprintf(subtitle, sizeof subtitle, "für vorhandene Querkraft  %.1f kN", static_cast<double>(record->v_right));
  return subtitle;
}

const char* List_Beam_Name_16(const Beam_Block_16& beam) {
  return beam.kind == kBeamRolled_16 ? beam.name : "Blechträger     ";
}

void Write_Beam_End_Utilisation_16(FILE* list, float v_d, float v_r_notch, float u_notch) {
  fprintf(list, " \n   ╬bV╬\\d╬r╬b = %.1f kN  %s  V╬\\R,d╬r╬b = %.1f kN╬r", v_d,
          Get_Relation_Sign_LE(v_d, v_r_notch), v_r_notch);
  fprintf(list, "  %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f  %s  1╬r\n", kGlyphArrow, u_notch,
          Get_Relation_Sign_LE(u_notch, 1.0f));
}
