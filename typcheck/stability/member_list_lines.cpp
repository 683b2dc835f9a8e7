/*
 * Prints list lines straight to the caller's open file: the plates of welded sections, the design
 * ideal buckling loads, the closing verdict and the steel data. The functions return nothing and
 * take their values as arguments. The buckling loads also depend on the global
 * Torsional_Buckling_Governs, which must already hold the result for the member being printed.
 */
#include "typcheck/stability/member_list_lines.h"

#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "typcheck/stability/ideal_buckling.h"
#include "typcheck/stability/typified_sections.h"

void Write_Welded_Section_Lines(FILE* file, const char* heading, int type, const float plates[6],
                                Plate_Line_Spacing spacing) {
  fputs(heading, file);
  // the plate pairs 1..3 of the welded types: the first of every one, the second of the I
  // section alone, the third of all but the angle
  const bool welded = type >= kSectionWeldedI && type <= kSectionWeldedAngle;
  // A T section (type 2) gives true, false, true, so b1/t1 and b3/t3 are printed and b2/t2 is left
  // out.
  const bool has_pair[3] = {welded, type == kSectionWeldedI, welded && type != kSectionWeldedAngle};
  for (int k = 0; k < 3; ++k) {
    if (!has_pair[k]) continue;
    // The printed index is k + 1 while the values sit at 2k and 2k + 1: k = 2 prints b3 and t3
    // from plates[4] and plates[5].
    fprintf(file, "     b╬\\%d╬r =%s%4.0f mm%st╬\\%d╬r =%s%4.1f mm\n", k + 1, spacing.after_equals,
            plates[2 * k], spacing.between, k + 1, spacing.after_equals, plates[2 * k + 1]);
  }
}

void Write_Ideal_Buckling_Loads(FILE* file, float N_Ki_z, float N_Ki_y, float N_Ki_theta,
                                float N_Ki_Vi, float gamma_M, const char* gap,
                                const char* line_end) {
  // The loads come in undivided and gamma_M must not be zero: 1100 kN with 1.1 prints as 1000.0
  // kN.
  fprintf(file,
          "   N╬\\Ki,z,d╬r = %.1f kN%sN╬\\Ki,y,d╬r = %.1f kN%sN╬\\Ki,%s,d╬r = %.1f kN   "
          "N╬\\Ki,%svi,d╬r = %.1f kN%s",
          N_Ki_z / gamma_M, gap, N_Ki_y / gamma_M, gap, kGlyphVartheta, N_Ki_theta / gamma_M,
          kGlyphLambda, N_Ki_Vi / gamma_M, line_end);
  if (Torsional_Buckling_Governs != 0) {
    fputs("   Drillknicklast╬r", file);
    fprintf(file, "   N╬\\Ki,%s,d╬r = %.1f kN  ist maßgebend für Nachweisführung\n", kGlyphVartheta,
            N_Ki_theta / gamma_M);
  }
}

void Write_Width_Thickness_Verdict(FILE* file, bool exceeded, float max_utilisation,
                                   const char* lead) {
  if (exceeded) {
    fprintf(file, "%s ╬bAchtung, Grenzverhältnis b/t überschritten!\n", lead);
    Write_OLI_Failed_Verdict(file, max_utilisation);
  } else {
    Write_OLI_Verdict(file, max_utilisation);
  }
}

void Write_Member_Steel_Lines(FILE* file, const char* name, float E, float G, float fy,
                              float fy_thick) {
  fprintf(file, " ╬bMaterialdaten Stahl: %s\n", name);
  fprintf(file, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", E, G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", fy_thick);
}
