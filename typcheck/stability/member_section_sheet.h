// What the geometry sheets of the lateral-torsional-buckling checks share about the member's
// section: the picture of a section type, the labels of the six plate fields and the rows of
// fields and buttons the sheets build alike.
#pragma once

#include <cstdio>

#include "common/steel/profile_file.h"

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

// Start_Member_Sheet: what a geometry sheet of a member starts with from its record's geometry
// part: the section type, the profile name and the plates in Member_Plate order (mm).
//   g      in   the geometry part (Geometry_Part_7, _8 or _9)
//   type   out  the section type
//   name   out  the profile name as the record holds it
//   plate  out  the six plates
template <typename G>
void Start_Member_Sheet(const G& g, int* type, char name[kProfileNameLength + 1],
                        double plate[kMemberPlateCount]) {
  *type = g.Section_Type;
  snprintf(name, kProfileNameLength + 1, "%s", g.Profile_Name);
  const float plates[kMemberPlateCount] = {g.b1, g.b2, g.b3, g.t1, g.t2, g.t3};
  for (int k = 0; k < kMemberPlateCount; ++k) plate[k] = plates[k];
}

// Add_Member_Support_Fields: the row of the intermediate supports on the current sheet: the
// label "Zwischenstützungen" at label_x, then "ny" and its two-digit field "%2.0f" at x, "nz"
// and its field 60 pixels to the right, each short label 20 pixels left of its field; both
// fields named for the event stream.
//   y         in      top of the row
//   event     in      the event id of both fields (0: none)
//   n_y, n_z  in/out  the counts the fields edit
void Add_Member_Support_Fields(int label_x, int x, int y, int event, double* n_y, double* n_z);

// Add_Member_Profile_Fields: the profile-name field (kProfileNameLength characters, named
// "Profilname") at x, y and the button of the profile manager ("Profilmanager") 170 pixels to
// the right and 2 pixels higher.
//   name_event, manager_event   in      their event ids
//   name                        in/out  the name the field edits
//   name_field, manager_button  out     their handles
void Add_Member_Profile_Fields(int x, int y, int name_event, int manager_event,
                               char name[kProfileNameLength + 1], int* name_field,
                               int* manager_button);

// Add_Member_Plate_Fields: the six plate fields "%6.1f" in Member_Plate order at x, from y
// down 24 pixels apart, each with its unit "mm" at unit_x (their labels are
// Show_Member_Plate_Labels').
//   event        in      the event id of every field (0: none)
//   plate        in/out  the plates the fields edit
//   plate_field  out     their handles
void Add_Member_Plate_Fields(int x, int unit_x, int y, int event, double plate[kMemberPlateCount],
                             int plate_field[kMemberPlateCount]);

// Add_Member_Sheet_Buttons: the closing row of a sheet of these checks: Cancel at cancel_x,
// the help of help_topic at help_x two pixels lower, OK at ok_x; y is the top of the row.
// Returns the handle of the Cancel button.
int Add_Member_Sheet_Buttons(int cancel_x, int help_x, int ok_x, int y, int cancel_event,
                             int ok_event, const char* help_topic);

// Choose_Member_Profile: the profile manager for a geometry sheet. chosen (initialised by the
// caller) receives the name the manager gives. Returns true when it gave one (not empty and
// not starting with a blank), false when the sheet keeps its name.
bool Choose_Member_Profile(char chosen[kProfileNameLength + 1]);
