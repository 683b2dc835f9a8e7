// Proof type 15: the section-type table of the material-and-section sheet and the dialogs of
// the welded sections given by their plates (rows 7 to 10) and of the solid bars (rows 11, 12).
//
// Every section dialog is called by the sheet as (row, name, options, start values, end
// values) on the sheet's working copies of the section part and changes them only when left
// with OK. The dialogs of this header ask for plate dimensions in cm at the member start and,
// for a tapered member, at the member end; they set option slot 0 := 1 (section given by its
// dimensions) and slot 3 := the tapered flag, fill the start and end slots of their dimensions
// and leave every other slot and the name as they are.
#pragma once

// A section dialog of the section-type table.
//   row           in      row of the table (not examined by the dialogs of this header)
//   name          in/out  char[17], the section part's name
//   options       in/out  int[10]; start_values, end_values in/out float[10], cm
// Returns 1 when left with OK, 0 when broken off.
using Section_Dialog_Function = int (*)(int row, char* name, int* options, float* start_values,
                                        float* end_values);

constexpr int kSection_Symbol_Size = 48;                                // pixels, square
constexpr int kSection_Symbol_Row_Bytes = kSection_Symbol_Size / 8;     // 6 bytes a row
constexpr int kSection_Symbol_Bytes = kSection_Symbol_Row_Bytes * kSection_Symbol_Size;  // 288

// A 48 x 48 one-bit symbol mask: rows top first, most significant bit leftmost.
struct Section_Symbol_Mask {
  unsigned char bits[kSection_Symbol_Bytes];
};

// One row of the section-type table. Invariant: type_code 1..13 for the 13 rows of sections,
// -1 only in the terminating row (masks and dialog null there); the three masks are drawn one
// over the other, first in black, second in yellow, third in mid grey.
struct Section_Type_Dialog_Row {
  int type_code;
  const Section_Symbol_Mask* masks[3];
  Section_Dialog_Function dialog;
};

constexpr int kSection_Type_Rows = 13;     // rows of sections; the table has one row more
constexpr int kSection_Symbols_Shown = 11; // the sheet offers rows 0..10
constexpr int kImport_Symbol = 11;         // place of the import from the cross-section program

// The section-type table: row index = section kind of the record; the row after the last
// section (index 13) has type code -1. Rows 11 (flat bar) and 12 (round bar) are held but the
// sheet does not offer them.
extern const Section_Type_Dialog_Row Section_Type_Dialog[kSection_Type_Rows + 1];

// The help suffix of the dialogs of rows 0 to 7: empty in the thin-walled stress check; the
// column-base program sets "_41" at its start, so that those dialogs show its own topics.
extern const char* g_section_help_suffix;

// The help button of a section dialog at (x, y): `topic`, followed by g_section_help_suffix when
// `suffixed`. Returns the button's handle.
int Add_Section_Help(int x, int y, const char* topic, bool suffixed);

// The symbol of the import from the cross-section program: black, red and a light brown.
extern const Section_Symbol_Mask* const kImport_Symbol_Masks[3];

// "STAHLBAU-SONDERPROFIL", row 7: two webs between a top and a bottom flange that project on
// both sides. Dimensions (slot): h 3, b 2, s 1, t 0, bü 4. Help "#Q_STAHL_07".
int Edit_Doubly_Symmetric_Section(int row, char* name, int* options, float* start_values,
                                  float* end_values);

// "STAHLBAU-SONDERPROFIL", row 8: two webs under a wide top flange, each web on a flange of its
// own, symmetric about n. Dimensions (slot): h 0, b 1, bu 2, s 3, to 4, tu 5, boü 6, buü 7.
// Opens at the screen centre every time. Help "#Q_STAHL_08".
int Edit_Special_Section_9(int row, char* name, int* options, float* start_values,
                           float* end_values);

// "STAHLBAU-SONDERPROFIL", row 9: two webs under a wide top flange, closed below by a plate
// between the webs. Dimensions (slot): h 0, b 1, s 2, to 3, tu 4, boü 5, tuü 6. Help
// "#Q_STAHL_09".
int Edit_Special_Section_10(int row, char* name, int* options, float* start_values,
                            float* end_values);

// "STAHLBAU-SONDERPROFIL", row 10: an I-section with flanges of different size. Dimensions
// (slot): h 0, bo 1, bu 2, to 5, tu 4, s 6 (slot 3 is left alone). Help "#Q_STAHL_13".
int Edit_Special_Section_13(int row, char* name, int* options, float* start_values,
                            float* end_values);

// "FLACHSTAHLQUERSCHNITT", row 11: a flat bar. Dimensions (slot): h 0, b 1. Help "#Q_STAHL_11".
int Edit_Flat_Section(int row, char* name, int* options, float* start_values, float* end_values);

// "RUNDSTAHL", row 12: a round bar of diameter d (cm, 1.0 to 100.0). OK stores option slot
// 0 := 1, slot 3 := 0 (never tapered) and start slot 0 := d. Help "#Q_STAHL_12".
int Edit_Rundstahl_Section(int row, char* name, int* options, float* start_values,
                           float* end_values);
