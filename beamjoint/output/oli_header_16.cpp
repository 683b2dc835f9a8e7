#include "beamjoint/output/oli_header_16.h"

#include "common/oli/glyphs.h"
#include "common/steel/bolt_part.h"
#include "platform/zorbgrft/zorbgrft.h"

namespace {

bool Is_Given(const char* text) { return text != nullptr && text[0] != '\0'; }

// The sketch lines of the header frame, chosen by the type code.
void Write_Header_Sketch(FILE* file, const OLI_Header_16& h) {
  switch (h.type_code) {
    case 16:
      Write_OLI_Beam_Connection_Pictures(file, h.height, h.left_present, h.right_present,
                                         h.left_notch_type, h.right_notch_type);
      return;
    case 17:
      Write_OLI_Picture_Line(file, h.height, "FAHNBL.OCM");
      return;
    case 23:
      Write_OLI_Picture_Line(file, h.height, "KVD023.OCM");
      return;
    default: {
      char name[24];
      snprintf(name, sizeof name, "TRMO_%03d.OCM", static_cast<int>(h.type_code));
      Write_OLI_Picture_Line(file, h.height, name);
      return;
    }
  }
}

}  // namespace

int Write_OLI_Header_Page_16(FILE* file, const OLI_Header_16* header) {
  if (file == nullptr || header == nullptr) return 0;
  const OLI_Header_16& h = *header;
  const bool bolts = Is_Given(h.bolt_name) && Is_Given(h.class_text);

  // 1.-2. graphic block and the two title lines, the second with the installed version
  Write_OLI_Header_Title(file, Is_Given(h.title) ? h.title : "", false);

  // 3.-5. text lines of the frame: material, then the bolts
  fprintf(file, "0 %d 0\n", bolts ? 2 : 1);
  fprintf(file, "  Stahlsorte %s,  %s╬\\M╬r = %.2f\n", Is_Given(h.grade_name) ? h.grade_name : "",
          kGlyphGamma, h.gamma_m);
  if (bolts) {
    fprintf(file, "  Schraube %s,  FK %s", h.bolt_name, h.class_text);
    // compared in single precision, so that 0.3 mm itself is a fitted bolt
    if (h.clearance > kFittedClearancePrintedMm)
      fprintf(file, ",  %sd %.1f mm\n", kGlyphCapitalDelta, h.clearance);
    else fputs("\n", file);
  }

  // 6.-7. the frame and the sketch
  fputs("-1\n", file);
  fprintf(file, "0 %.1f 0 %.1f\n", h.width, h.height);
  Write_Header_Sketch(file, h);

  // 8.-10. end of the graphic, the data page beside it, the full width below it
  Write_OLI_Header_Data_Page(file, h.y_after, h.width, h.data_page, h.user_data);

  // 11. head of the result table
  if (h.table_head != 1) return 0;
  Write_OLI_Result_Table_Head(file, h.subtitle);
  return 1;
}

int Write_OLI_Sketch_With_Text_16(FILE* file, const char* ocm_name, double width, double height,
                                  double y_start, double y_after, OLI_Text_Writer text_writer,
                                  void* text_data) {
  return Write_OLI_Sketch_With_Text_In_Frame(file, ocm_name, width, width, height, y_start,
                                             y_after, text_writer, text_data);
}
