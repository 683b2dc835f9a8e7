// What the geometry sheets of the lateral-torsional-buckling checks share about the member's
// section: the picture of a section type and the labels of the six plate fields.
#pragma once

// The plate fields of the sheets from top to bottom: b1, b2, b3, t1, t2, t3.
enum Member_Plate { kPlateB1, kPlateB2, kPlateB3, kPlateT1, kPlateT2, kPlateT3, kMemberPlateCount };

// Member_Section_Picture: the RPC picture of a typified section type, and of a rolled profile
// (type 5) by its shape code: 1 "TRMOQ000.RPC", 2 "TRMOQ002.RPC", 3 "TRMOQ003.RPC",
// 4 "TRMOQ004.RPC", 6 "TRMOQ006.RPC", 7 "TRMOQ007.RPC", any other (a name not yet known or
// refused) "TRMOQ005.RPC". A constant text.
const char* Member_Section_Picture(int type, int shape);

// Show_Member_Plate_Labels: draws the labels of the plate fields of the current sheet at
// (label_x, label_y + 24 k) and names the fields for the event stream. A round tube names its
// diameter and wall (d, s), a rectangular tube its height, width and wall (h, b, s); every other
// type b1 .. t3.
//   type         in  section type 1..7
//   plate_field  in  the handles of the six fields, in Member_Plate order
void Show_Member_Plate_Labels(int type, const int plate_field[kMemberPlateCount], int label_x,
                              int label_y);

// Member_Profile_Plates: the dimensions of a rolled profile as a sheet shows them in its plate
// fields (mm, Member_Plate order), from the section values of the profile.
//   name   in   profile name
//   plate  out  the six dimensions; unchanged when the profile cannot be formed
//   shape  out  the shape code of the name (0: no check handles it)
// Returns 0 when the plates were filled, else the status of Form_Member_Section
// (kMemberProfileUnknown for a name the profile file does not hold).
int Member_Profile_Plates(const char* name, double plate[kMemberPlateCount], int* shape);

// Member_Active_Plates: which plate fields a section type edits, as bits in Member_Plate order:
// a welded I all six; a T and a channel b1, b3, t1, t3; an angle and a round tube b1, t1; a
// rectangular tube b1, b2, t1; a rolled profile (or any other type) none.
int Member_Active_Plates(int type);

// Member_Support_Count: the integer part of a count of intermediate supports as the two-digit
// field holds it, 0..99 (not a number: 0); a value outside could not be converted to an int and
// would not read back from the member line.
int Member_Support_Count(double n);

// Add_Member_Factor_Fields: the three rows of the member factors on the current sheet,
// "Knicklängenbeiwert β_y", "Knicklängenbeiwert β_z" and "Wölbeinspanngsgrad β_0", each a
// five-digit field "%5.2f" with its label to the left, named for the event stream, and steps of
// 0.05 from 0.5 up to 10 (β_0 up to 1).
//   field_x, label_x  in   x of the fields and of their labels
//   y                 in   top of the first row; the next ones stand 28 pixels lower
//   ids               in   the event ids of the β_y, β_z and β_0 fields (0: none)
//   beta_y, beta_z, beta_0  in/out  the values the fields edit
void Add_Member_Factor_Fields(int field_x, int label_x, int y, const int ids[3], double* beta_y,
                              double* beta_z, double* beta_0);
