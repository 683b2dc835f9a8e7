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

// Write_Ideal_Buckling_Loads: the design ideal buckling loads of an open section, each load
// divided by γ_M and written " = %.1f kN" after its symbol, on one line: N_Ki,z,d and N_Ki,y,d
// each followed by gap, N_Ki,ϑ,d by three blanks, then N_Ki,λvi,d and line_end. When the
// torsional buckling load governs (Torsional_Buckling_Governs) the line "   Drillknicklast╬r"
// "   N╬\Ki,ϑ,d╬r = %.1f kN  ist maßgebend für Nachweisführung\n" follows.
//   N_Ki_z, N_Ki_y, N_Ki_theta, N_Ki_Vi  in  ideal buckling loads, kN
//   gamma_M                              in  partial safety factor of the steel
//   gap, line_end                        in  the blanks after the first two loads, the line end
void Write_Ideal_Buckling_Loads(FILE* file, float N_Ki_z, float N_Ki_y, float N_Ki_theta,
                                float N_Ki_Vi, float gamma_M, const char* gap,
                                const char* line_end);

// Write_Width_Thickness_Verdict: the close of a list: with an exceeded width-to-thickness limit
// the warning "<lead> ╬bAchtung, Grenzverhältnis b/t überschritten!\n" stands in place of the
// verdict, as no success may be reported beside it, and a utilisation above 1 follows it with
// the failed verdict (Write_OLI_Failed_Verdict); otherwise the verdict (Write_OLI_Verdict).
//   exceeded         in  whether a limit that counts for the warning was exceeded
//   max_utilisation  in  the largest utilisation of the checks
//   lead             in  what stands before the warning's blank ("\n" or " \n")
void Write_Width_Thickness_Verdict(FILE* file, bool exceeded, float max_utilisation,
                                   const char* lead);

// Write_Member_Steel_Lines: the steel of the data page as the checks with bending (8, 9) write
// it: " ╬bMaterialdaten Stahl: <name>\n", E and G, f_y,k and f_y,kt (N/mm²).
void Write_Member_Steel_Lines(FILE* file, const char* name, float E, float G, float fy,
                              float fy_thick);
