// The frame of beamjoint's output lists, one routine for every base type: open the list and its
// error file, rerun the type's design check, the header page with the type's data page, then
// the problem report or the type's result blocks, the end of the text, the scaled drawing under
// the type's condition, close.
#pragma once

#include <stdio.h>

#include "beamjoint/output/oli_header_16.h"
#include "beamjoint/record/beamjoint_record.h"

// The pieces of one base type's list. Invariant: design_check, fill_header and write_results
// are set; data_page, drawing_condition and write_overload may be null.
struct OLI_List_Type_16 {
  // The type's design check on the record with the error file and the trace file (the frame
  // passes the list's error file as both; either may be null). 0 when the check was made.
  int (*design_check)(Nachweis_Record_16* record, FILE* error_file, FILE* trace_file);
  // Fills the type's own header values (title, subtitle, type code, sketch size, y_after, the
  // sides and notch types); the frame has already set those common to all types.
  void (*fill_header)(OLI_Header_16* header, const Nachweis_Record_16* record);
  // Writes the data page lines beside the sketch; user_data is the record. Null: none.
  OLI_Data_Page_Writer data_page;
  // Writes the result blocks into the list. Returns 0 when nothing failed and no utilisation
  // exceeded 1, else 1.
  int (*write_results)(FILE* list, Nachweis_Record_16* record);
  // 1 when the drawing follows, given whether the result blocks were written and what they
  // returned. Null: the drawing follows when they were written and returned 0.
  int (*drawing_condition)(const Nachweis_Record_16* record, int results_written,
                           int results_status);
  // After the problem report: when the check computed a utilisation above 1 before it stopped,
  // writes a text block (Open_OLI_Text_Block; the frame's "#END_OF_TEXT" closes it) with the
  // values that exceed 1 and the failed verdict; otherwise nothing. Null: nothing follows the
  // problem report.
  void (*write_overload)(FILE* list, const Nachweis_Record_16* record);
};

// Writes the output list of *record with the pieces of *type:
// 1. opens the list (position number and text of the frame); 2. creates the error file and
// runs the design check with it; 3. fills the header: the steel grade of the main material
// entry, the bolt name and class, the clearance, γ_M, 1.4 in the concrete factor slot, the
// table head, the record as user data, then the type's values; 4. the header page, then the
// problem report and the type's overload block when the check returned non-zero, else the
// result blocks; 5. "#END_OF_TEXT";
// 6. the drawing of the connection when the type's condition holds; 7. closes both files (the
// error file stays on disk).
// Returns 1 when the list cannot be opened (nothing written) or could not be written
// completely, else 0.
int Write_OLI_List_16(Nachweis_Record_16* record, const OLI_List_Type_16* type);

// The subtitle of the lists that describe the right-hand side: "für vorhandene Querkraft  %.1f kN"
// with V_d right. The text stays valid until the next call (one list is written at a time).
const char* Right_Shear_Subtitle_16(const Nachweis_Record_16* record);

// The name a list prints for a beam: its profile name when rolled, else "Blechträger     "
// (both 16 characters).
const char* List_Beam_Name_16(const Beam_Block_16& beam);

// V_d against V_R,d of the beam end of a typified connection, then its utilisation, each with
// its relation sign and the arrow between them, as the result blocks print them.
void Write_Beam_End_Utilisation_16(FILE* list, float v_d, float v_r_notch, float u_notch);
