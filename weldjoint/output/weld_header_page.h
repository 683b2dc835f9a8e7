// The header page of the weld output list with its weld sketches, a one-line message box and
// the table window of the trace file. The connection programs carry these in place of the
// report frame's header page: the steel block names the weld material too, and proof type 27
// shows one sketch per profile kind.
#pragma once

#include <stdio.h>

#include "common/oli/report_frame.h"

struct OLI_Header_Weld;

// Writes the picture lines of a scaled drawing in place of the fixed sketch.
using OLI_Weld_Sketch_Writer = int (*)(FILE* file, void* user_data, const OLI_Header_Weld* header);

// What a list writer hands the header page. Invariant: lengths in cm; a text that is null or
// empty counts as not set; zero-initialise and fill what the proof type needs.
struct OLI_Header_Weld {
  const char* title;        // the line after " Geometrie, Belastung und Materialkennwerte"
  const char* subtitle;     // appended to the head " Nachweise"; null: none
  int type_code;            // proof type; 27: the three-line steel block and the weld sketches
  float sketch_width;       // cm; the sketch frame is 0.5 cm narrower, the text starts here
  float sketch_height;      // cm
  const char* grade_name;   // steel grade of the member
  const char* weld_grade_name;  // grade of the weld material (type 27)
  const char* bolt_name;    // bolt or anchor size; the bolt line needs name and class
  const char* bolt_class;   // strength class
  float gamma_M;
  float y_position;         // cm, where the text continues after the sketch
  float fy_steel;           // N/mm², type 27
  float fy_weld;            // N/mm², type 27
  float alpha_w;            // type 27
  void* user_data;          // handed to both writers
  OLI_Data_Page_Writer data_page_writer;       // null: no data page
  OLI_Weld_Sketch_Writer sketch_writer;        // null: the fixed sketch picture
  int table_flag;           // non-zero: open the result table " Nachweise"
  int profile_kind;         // 1..8, selects the weld sketch of type 27
  int rolled_flag;          // 1: the sketch of a rolled profile, else of a plate girder
};

// The picture file of the weld sketch of a profile kind (1..8; any other kind takes the round
// steel's) and rolled flag: "SCHWEIS<k>_Profil.OCM" or "SCHWEIS<k>_Blechtrager.OCM" for the
// kinds 1 to 5, "SCHWEIS6.OCM" to "SCHWEIS8.OCM" for the others. A constant text.
const char* Weld_Sketch_Picture(int profile_kind, int rolled_flag);

// Writes the header page: the graphic block with the two title lines (the version text of
// EXEC/7K-TRAMO/VERSION in parentheses when there is one), the steel block (type 27: steel,
// welds, α_w and γ_M on three lines; other types one line with γ_M), the bolt line of the type,
// the sketch, the data page beside it and, when the table flag is set, the head of the result
// table " Nachweise". Returns 1 when the result table was opened, else 0 (also when file or
// header is null, and then nothing is written).
int Write_OLI_Header_Page_Weld(FILE* file, const OLI_Header_Weld* header);

// A message box with the one line `text`.
void Show_Message_Text(const char* text);

// Ends the trace file with "#END_OF_TEXT", shows it as the table "Ergebnisse" and leaves it
// open at its start. Nothing happens without a file.
void Show_ERG_List(FILE* trace_file);
