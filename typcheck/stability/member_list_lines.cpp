#include "typcheck/stability/member_list_lines.h"

#include "typcheck/stability/typified_sections.h"

void Write_Welded_Section_Lines(FILE* file, const char* heading, int type, const float plates[6],
                                Plate_Line_Spacing spacing) {
  fputs(heading, file);
  // the plate pairs 1..3 of the welded types: the first of every one, the second of the I
  // section alone, the third of all but the angle
  const bool welded = type >= kSectionWeldedI && type <= kSectionWeldedAngle;
  const bool has_pair[3] = {welded, type == kSectionWeldedI, welded && type != kSectionWeldedAngle};
  for (int k = 0; k < 3; ++k) {
    if (!has_pair[k]) continue;
    fprintf(file, "     b╬\\%d╬r =%s%4.0f mm%st╬\\%d╬r =%s%4.1f mm\n", k + 1, spacing.after_equals,
            plates[2 * k], spacing.between, k + 1, spacing.after_equals, plates[2 * k + 1]);
  }
}
