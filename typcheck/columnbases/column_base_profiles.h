// The column sections of the pinned column bases: which sections a column base admits, told by
// the first letters of the section name, and what the section box of a geometry sheet shows of
// a rolled section from the profile database.
#pragma once

// Section shapes told by the name (the shape codes of the column bases).
constexpr int kColumnShapeOpen = 1;         // I, H, D, S, W and M other than MS: I and H sections
constexpr int kColumnShapeT = 2;            // T
constexpr int kColumnShapeChannel = 3;      // U, C
constexpr int kColumnShapeAngle = 4;        // L
constexpr int kColumnShapeRectHollow = 7;   // MS: rectangular hollow sections ("MSH...")
constexpr int kColumnShapeRoundTube = 8;    // R
constexpr int kColumnShapeOther = 10;       // anything else

// The shape of a section by the first letters of its name (either case): "I", "H", "D", "S",
// "W", or "M" not followed by "S", give 1; "M" followed by "S" gives 7; "R" 8; "T" 2; "U" or
// "C" 3; "L" 4; anything else (also an empty or null name) 10.
int Column_Section_Shape(const char* name);

// True for the shapes a pinned column base admits: open sections, rectangular hollow
// sections and round tubes (1, 7, 8).
bool Column_Shape_Admitted(int shape);

// The box "Profiltyp nicht zugelassen" of a geometry sheet that refuses a section.
void Show_Column_Profile_Refused();

// The four section fields of a rolled section, mm, from its profile values P (cm; P[0] depth,
// P[1] width, P[2] web or wall thickness, P[3] flange thickness): open section
// b1 = 10 P[1], t1 = 10 P[3], b3 = 10 (P[0] - 2 P[3]), t3 = 10 P[2]; rectangular hollow section
// b3 = 10 P[0] (the depth); round tube t1 = 10 P[2] (the wall), b3 = 0.
// fields[0..3] = b1, t1, b3, t3 written.
void Column_Profile_Fields(int shape, const float P[], double fields[4]);

// Looks the name up in the profile database and fills the four section fields as
// Column_Profile_Fields does. Returns 0, or 1 when the database does not know the name
// (fields unchanged).
int Look_Up_Column_Profile(const char* name, int shape, double fields[4]);
