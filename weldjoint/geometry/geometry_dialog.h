// The geometry dialog "Schweißverbindungen" of the welded connection: profile kind, calculation
// mode, end-plate thickness, profile, weld arrangement, end craters and the eight single welds,
// with a scaled preview of the connection redrawn after every change.
#pragma once

#include <stddef.h>

#include "common/dialogs/sheet_place.h"
#include "weldjoint/frame/weld_record.h"

// The profile input of the record as the dialog found it at opening: the head integers
// profile_state_a .. profile_state_c, both names and the five dimensions dim_h .. dim_r, kept
// as the bytes of the record from profile_state_a up to and including dim_r. A cancelled dialog
// puts them back.
constexpr size_t kProfile_Input_Begin_27 = offsetof(Nachweis_Record_27, profile_state_a);
constexpr size_t kProfile_Input_Size_27 =
    offsetof(Nachweis_Record_27, dim_r) + sizeof(double) - kProfile_Input_Begin_27;
struct Saved_Profile_Input_27 {
  unsigned char bytes[kProfile_Input_Size_27];
};
extern Saved_Profile_Input_27 Saved_Profile_Input;

// The profile name the profile sheets edit: 16 characters, blank-padded, terminated.
extern char Profile_Name_Buffer[17];

// Where the dialog opens: the middle of the screen at first, then where the engineer left it.
extern Sheet_Place Geometry_Dialog_Centre;

// Shows the dialog on the working layout of record (started from layout_saved) and the
// program-wide Weld_Dimension_Table. Returns 1 when the engineer confirmed with OK: the layout
// is stored with every weld whose a_w * l_w is below 0.01 mm² as absent (0), checked (each
// check that finds the input unusable shows its box and sets input_error of Weld_Check_Status,
// which is reset first) and copied into layout_saved. Returns 0 when the engineer cancelled:
// the profile input of the record, layout (from layout_saved), the weld lengths of the table
// and All_Round_Welds_Flag are put back as they were saved; the caller restores the weld
// thicknesses of the table and Rolled_Profile_Flag from its own copies.
int Edit_Geometry_27(Nachweis_Record_27* record);
