// The small sheets in which the geometry dialog asks for the cross-section of the connected
// member: I, MSH, U, T and angle sections, round tubes, flat steel and round steel bars, each
// rolled (by name from the profile database) or given by its dimensions.
#pragma once

#include "weldjoint/frame/weld_record.h"

constexpr int kTrim_Blanks_Limit = 87;  // characters kept by Trim_Blanks

// Each sheet returns 1 when confirmed, 0 when cancelled. `letter` is the profile series letter
// handed to the database lookup; `name` is the 17-character profile name buffer of the dialog
// (read, written on OK: a rolled name in its search form, upper case and blank-padded to 15);
// `rolled_flag` is read at opening (1 rolled) and written on OK. A cancelled sheet writes
// nothing: record, layout, name, flag and Profile_Dimensions stay as they were.
//
// On OK every sheet writes the flag, profile_name, profile_name_2 ("BT (h=...)" for a section
// given by its dimensions, else the name without blanks), dim_r (the root radius of a rolled
// section, else 0), layout.name and the two auxiliary widths of the layout. Beside these:
// - Edit_Profile_Sheet (I, MSH, U, T, angle; kinds 6 and 7 as bars that are never rolled):
//   dim_h, dim_b, dim_tf, dim_tw and all of Profile_Dimensions. A plate girder of kind I, T or
//   angle opens with a flange width 0 taken as h and a flange thickness 0 as s. new_profile 1
//   opens rolled with the name the dialog put in.
// - Edit_Tube_Sheet: outer diameter d and wall t as dim_h, dim_tw, layout.h, layout.tw, and
//   layout.r.
// - Edit_Flat_Steel_Sheet (never rolled): height h and thickness s as dim_h, dim_tf and as
//   Profile_Dimensions h, tf (r = 0).
// - Edit_Round_Steel_Sheet (never rolled, only d editable): dim_h .. dim_tw and layout.h ..
//   layout.tw from d and the layout's b, tf, tw.
// A rolled sheet whose name the database cannot give (its box says why) shows and keeps the
// layout's dimensions; a refused name typed into the sheet brings back the name shown before.
int Edit_Profile_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                       int new_profile, int* rolled_flag);
int Edit_Tube_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                    int* rolled_flag);
int Edit_Flat_Steel_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record, int kind,
                          int* rolled_flag);
int Edit_Round_Steel_Sheet(char letter, char* name, const char* title, Nachweis_Record_27* record,
                           int kind, int* rolled_flag);

// The text without its leading and trailing blanks, at most kTrim_Blanks_Limit characters of it,
// in a static buffer valid until the next call.
char* Trim_Blanks(const char* text);
