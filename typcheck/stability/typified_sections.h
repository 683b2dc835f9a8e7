// The section description shared by the lateral-torsional-buckling checks: section types,
// the shape code of a rolled profile name, and the plausibility check of welded plates.
#pragma once

#include <stdio.h>

#include "common/steel/buckling.h"

// Section types of the member (Section_Type of the records). Types 1 to 4, 6 and 7 are given
// by their plates b1, t1, b2, t2, b3, t3; type 5 is a rolled profile taken by name.
constexpr int kSectionWeldedI = 1;
constexpr int kSectionWeldedT = 2;
constexpr int kSectionWeldedChannel = 3;
constexpr int kSectionWeldedAngle = 4;
constexpr int kSectionRolled = 5;
constexpr int kSectionRoundTube = 6;
constexpr int kSectionRectangularTube = 7;

// Shape code of a profile that no check can handle. The other shape codes are those of
// common/steel/buckling.h (kShapeI 1, kShapeT 2, kShapeChannel 3, kShapeAngle 4,
// kShapeCircularHollow 6, kShapeRectangularHollow 7); there is no shape 5.
constexpr int kShapeNotAllowed = 0;

// Get_Profile_Shape: shape code of a rolled profile from the first one or two characters of
// its name, compared without regard to case: D, H, I, W -> 1 (I); T or "1/" (a halved I) -> 2;
// U, C -> 3; L -> 4; R -> 6; M followed by S -> 7; anything else (also an empty or null name)
// -> 0.
//   name   in   profile name (need not be terminated after the second character)
//   shape  out  shape code 0 to 7 (ignored when null)
// No status; it cannot fail.
void Get_Profile_Shape(const char* name, int* shape);

// Check_Welded_Section_Plates: plausibility of the plates of a welded section of type 1 to 4.
// Every rule that fails appends one line to the error file with code 1, all rules are tested:
//   type 1: b1, t1, b2, t2, b3, t3 > 0, then b1 >= t3 and b2 >= t3 (flange not narrower than
//           the web is thick);
//   type 2: b1, t1, b3, t3 > 0, then b1 >= t3;   type 3: b1, t1, b3, t3 > 0;   type 4: b1, t1 > 0.
// A value that is not a number fails its rule. Types 5, 6, 7 (and any other) are not checked.
//   err                 in/out  error file of the check (may be null: nothing is written)
//   type                in      section type
//   b1, b2, b3          in      flange widths and web height, cm
//   t1, t2, t3          in      flange and web thicknesses, cm
// Returns 1 when at least one line was written (the check must stop), else 0.
int Check_Welded_Section_Plates(FILE* err, int type, double b1, double b2, double b3, double t1,
                                double t2, double t3);
