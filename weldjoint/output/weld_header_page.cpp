#include "weldjoint/output/weld_header_page.h"

#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kWeldTypeCode = 27;

bool Is_Set(const char* text) { return text != nullptr && text[0] != '\0'; }
const char* Or_Empty(const char* text) { return text != nullptr ? text : ""; }

// The bolt text of a type; null for the types that print none.
const char* Bolt_Format(int type_code) {
  switch (type_code) {
    case 6:
    case 106: return "  Anker %s,  FK %s";
    case 4: return "  Ankerschrauben %s,  FK %s";
    case 5:
    case kWeldTypeCode: return nullptr;
    default: return "  Schraube %s,  FK %s";
  }
}

}  // namespace

const char* Weld_Sketch_Picture(int profile_kind, int rolled_flag) {
  static const char* const kRolled[] = {"SCHWEIS1_Profil.OCM", "SCHWEIS2_Profil.OCM", "SCHWEIS3_Profil.OCM",
                                        "SCHWEIS4_Profil.OCM", "SCHWEIS5_Profil.OCM"};
  static const char* const kGirder[] = {"SCHWEIS1_Blechtrager.OCM", "SCHWEIS2_Blechtrager.OCM",
                                        "SCHWEIS3_Blechtrager.OCM", "SCHWEIS4_Blechtrager.OCM",
                                        "SCHWEIS5_Blechtrager.OCM"};
  if (profile_kind >= 1 && profile_kind <= 5)
    return rolled_flag == 1 ? kRolled[profile_kind - 1] : kGirder[profile_kind - 1];
  if (profile_kind == 6) return "SCHWEIS6.OCM";
  if (profile_kind == 7) return "SCHWEIS7.OCM";
  return "SCHWEIS8.OCM";
}

int Write_OLI_Header_Page_Weld(FILE* file, const OLI_Header_Weld* header) {
  if (file == nullptr || header == nullptr) return 0;
  const OLI_Header_Weld& h = *header;
  const bool weld = h.type_code == kWeldTypeCode;

  // 1.-3. graphic block with the two title lines, the version and the kind of sketch
  Write_OLI_Header_Title(file, h.title, h.sketch_writer != nullptr);

  // 4. number of text lines
  fprintf(file, "0 %d 0\n", weld ? 3 : 1);

  // 5. steel block
  if (weld) {
    fprintf(file, "  Stahlsorte:            %s, fy,k = %.1f N/mm╬/2╬r\n", Or_Empty(h.grade_name), h.fy_steel);
    fprintf(file, "  Schweißnähte:     %s, fy,k = %.1f N/mm╬/2╬r\n", Or_Empty(h.weld_grade_name), h.fy_weld);
    fprintf(file, "                               %s╬\\w╬r = %.2f        %s╬\\M╬r = %.2f\n", kGlyphAlpha,
            h.alpha_w, kGlyphGamma, h.gamma_M);
  } else {
    fprintf(file, "  Stahlsorte %s,  %s╬\\M╬r = %.2f", Or_Empty(h.grade_name), kGlyphGamma, h.gamma_M);
  }

  // 6. bolts continue the steel line of the other types; type 27 only ends an empty line. The
  // steel line of another type ends here without bolts too, so that the end of the text lines
  // stands on a line of its own.
  const bool bolts = Is_Set(h.bolt_name) && Is_Set(h.bolt_class);
  const char* bolt_format = Bolt_Format(h.type_code);
  if (bolts && bolt_format != nullptr) fprintf(file, bolt_format, h.bolt_name, h.bolt_class);
  if (bolts || !weld) fputs("\n", file);

  // 7. frame of the sketch
  fputs("-1\n", file);
  fprintf(file, "0 %.1f 0 %.1f\n", static_cast<double>(h.sketch_width) - 0.5,
          static_cast<double>(h.sketch_height));

  // 8. sketch: the caller's drawing, the weld sketch of the profile kind or the type's picture
  if (h.sketch_writer != nullptr) h.sketch_writer(file, h.user_data, header);
  else if (weld) fprintf(file, "27 0 %.1f %%FONT%%\\%s\n", h.sketch_height, Weld_Sketch_Picture(h.profile_kind, h.rolled_flag));
  else fprintf(file, "27 0 %.1f %%FONT%%\\TRMO_%03d.OCM\n", h.sketch_height, h.type_code);

  // 9.-10. end of the graphic, data page beside the sketch, back to the full width below it
  Write_OLI_Header_Data_Page(file, h.y_position, h.sketch_width, h.data_page_writer, h.user_data);

  // 11. head of the result table
  if (h.table_flag == 0) return 0;
  Write_OLI_Result_Table_Head(file, h.subtitle);
  return 1;
}

void Show_Message_Text(const char* text) {
  Init_Message_();
  Fill_Message_(Or_Empty(text));
  Draw_Message_();
}

void Show_ERG_List(FILE* trace_file) {
  static OLI_Table_Window window;  // a window of its own, apart from the error table's
  Show_OLI_Table_File(trace_file, "Ergebnisse", &window);
  if (trace_file != nullptr) rewind(trace_file);
}
