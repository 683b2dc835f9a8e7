// The lines of the output lists that the lateral-torsional-buckling checks (proof types 7, 8
// and 9) write alike, the blanks where their lists differ given by the caller. Each writes to
// an open list; a failed write shows in the list's error state, which the list writers test at
// their end.
#pragma once

#include <stdio.h>

// The blanks of a list's plate lines: after each "=" and between the b and the t value.
struct Plate_Line_Spacing {
  const char* after_equals;
  const char* between;
};

// Write_Welded_Section_Lines: a welded section on a data page: its heading as given, then its
// plate pairs one line each, "     b╬\k╬r =<a>%4.0f mm<g>t╬\k╬r =<a>%4.1f mm\n" with <a> and <g>
// of the spacing: pairs 1, 2 and 3 of a welded I (type 1), 1 and 3 of a T and a channel (types
// 2, 3), 1 of an angle (type 4); any other type the heading alone.
//   heading  in  the line that names the section, with its line end
//   plates   in  b1, t1, b2, t2, b3, t3 in mm
void Write_Welded_Section_Lines(FILE* file, const char* heading, int type, const float plates[6],
                                Plate_Line_Spacing spacing);
