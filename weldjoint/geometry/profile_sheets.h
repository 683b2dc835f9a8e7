// The small sheets in which the geometry dialog asks for the cross-section of the connected
// member: I, MSH, U, T and angle sections, round tubes, flat steel and round steel bars, each
// rolled (by name from the profile database) or given by its dimensions.
#pragma once

#include "weldjoint/frame/weld_record.h"

constexpr int kTrim_Blanks_Limit = 87;  // characters kept by Trim_Blanks

// Each sheet returns 1 when confirmed, 0 when cancelled. `name` is the 17-character profile
// name buffer of the dialog (read, written on OK); `rolled_flag` is read at opening and written
// on OK. On OK the sheet writes the profile input of the record, the name and dimensions of its
// working layout and Profile_Dimensions; a cancelled sheet writes nothing.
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
