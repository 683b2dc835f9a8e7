// The header page of beamjoint's output lists: the picture frame with the title, the material
// and bolt lines and the sketch of the connection type, the data page beside it and the head of
// the result table; and a further sketch with text beside it.
//
// Lengths and positions in cm. Everything written is code page 850 (common/oli/glyphs.h).
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "common/oli/report_frame.h"  // OLI_Data_Page_Writer, OLI_Text_Writer: (file, user data)

// What an output writer hands the header page. Invariant: a text that is null or empty counts
// as not given; lengths in cm; welds_flag, concrete_name, gamma_b and lambda_a are kept for the
// layout of the header and never printed by this program.
struct OLI_Header_16 {
  const char* title;          // main title of the list
  const char* subtitle;       // appended to the head " Nachweise"; null: none
  int32_t welds_flag;         // 0 (no weld line)
  int32_t type_code;          // 16 general angles, 17 fin plate, 23 + 100·n typified angles,
                              // 523 + 100·n typified end plate (n: right notch type)
  float width;                // sketch frame width; also the left margin of the data page
  float height;               // sketch frame height
  const char* grade_name;     // steel grade of the material line
  const char* bolt_name;      // "M%d"; the bolt line needs this and class_text
  const char* class_text;     // strength class designation
  const char* concrete_name;  // none in this program
  float clearance;            // nominal hole clearance Δd, mm; printed when above 0.3 mm
  float gamma_m;              // γ_M of the material line
  float gamma_b;              // not printed
  float lambda_a;             // 0, not printed
  float y_after;              // vertical position set after the picture frame
  void* user_data;            // handed to data_page
  OLI_Data_Page_Writer data_page;     // null: no data page lines
  int32_t table_head;         // 1: open the result table " Nachweise" at the end
  int32_t left_present;       // type 16: 1 when the arrangement has a left side
  int32_t right_present;      // type 16: 1 when the arrangement has a right side
  int32_t left_notch_type;    // type 16: notch type of the left side
  int32_t right_notch_type;   // type 16: notch type of the right side
};

// Writes the header block of a list: the graphic block (title, material line with γ_M, the
// bolt line when bolt_name and class_text are both given, with Δd when the clearance is above
// 0.3 mm in single precision, the sketch of type_code), the data page beside it, then, when
// table_head is 1, the head of the result table " Nachweise" [subtitle]. Returns 1 when that
// head was written (the caller then writes table rows), 0 when table_head is not 1 or file or
// header is null (then nothing is written).
int Write_OLI_Header_Page_16(FILE* file, const OLI_Header_16* header);

// Ends the current text, places the picture ocm_name in a frame of width x height at the
// vertical position y_start, lets text_writer(file, text_data) write the text beside it (left
// margin width; null: no text) and opens a new text block y_after below. Returns 1 without a
// file (nothing written), else 0.
int Write_OLI_Sketch_With_Text_16(FILE* file, const char* ocm_name, double width, double height,
                                  double y_start, double y_after, OLI_Text_Writer text_writer,
                                  void* text_data);
