// Lookups over tables of constants: search, rounding up and interpolation in tables of
// doubles, the typified end-plate connections by rolled section and bolt size
// (Typified_IH_Table), the section values of trapezoidal sheets, and the area of a disk
// clipped by a rectangle.
//
// The two data tables are compiled in with every value known to us and "not available"
// elsewhere; a data file in the folder named by DATA (kTypifiedIHFileName,
// kTrapezoidalSheetFileName) replaces them on first use, so that published values can be added
// without rebuilding. Tests load their own files with the Load_ functions.
#pragma once

#include <stdint.h>

#include "common/steel/bolt_part.h"

// --- tables of doubles ----------------------------------------------------------------------

// Index of x in an ascending table: 0 for x <= table[0]; -1 for x > table[count - 1] * 1.001;
// otherwise the first index i with table[i] >= x, and count - 1 when x lies above the last
// entry but within the 0.1 % band. A descending table (table[0] >= table[1]) answers the
// boundary cases (x >= table[0]: 0; x <= table[count - 1]: -1) and, inside, the first index
// with table[i] <= x. count < 1 gives -1. Writes *index (may be null) and returns it.
int Find_Table_Index(const double table[], int count, double x, int* index);

// The table value at or above x in an ascending table: table[0] for x <= table[0];
// 2 * table[count - 1] for x > table[count - 1]; otherwise the first entry >= x. A descending
// table gives table[0] for x >= table[0], table[count - 1] for x <= table[count - 1] and,
// inside, the first entry <= x. count < 1 gives x. Writes *value (may be null) and returns it.
double Ceil_To_Table_Value(const double table[], int count, double x, double* value);

// Linear interpolation of y over x with n = |count| nodes, x ascending or descending. Outside
// the nodes the end value is taken. A negative count interpolates in 1/x (ascending tables
// only; a descending table interpolates linearly). count 0 gives *yq = 0.
void Interpolate_Table(const double y[], const double x[], int count, double xq, double* yq);

// --- typified end-plate connections (IH1 to IH4) --------------------------------------------

constexpr int kTypifiedIHRowCount = 148;
constexpr int kTypifiedIHColumnCount = kBoltSizeCount + 1;  // M12 .. M36 and a ninth column
constexpr int kTypifiedIHTableCount = 5;  // table 1 for every type, tables 2..5 for IH1..IH4
constexpr int kTypifiedIHNameSize = 8;
constexpr int16_t kTypifiedIHNotAvailable = -1;

// The tables of typified end-plate connections ("Rechenverfahren: DASt-Ringbuch").
// Invariant: row_names holds the 148 fixed rows HE100A..HE1000A, HE100AA..HE1000AA,
// HE100B..HE1000B, HE100M..HE1000M (each over the 24 HE sizes), IPE80..IPE600 (18),
// IPEA120..IPEA600 (16), IPEO180..IPEO600 (13), IPEV400..IPEV600 (5), NUL-padded to 8 characters.
// values[k][row][column] is a length in tenths of a cm for bolt size column 0..7 (M12..M36) and
// the ninth column 8; -1 marks a combination that is not available (also every value not known
// to us), values below 0 mean "none" to every caller. Table 0 (table 1 of the printed tables)
// holds the distance from the outer face of the tension flange to the bolt row, tables 1..4
// the end-plate thickness of IH1..IH4.
struct Typified_IH_Data {
  char row_names[kTypifiedIHRowCount][kTypifiedIHNameSize];
  int16_t values[kTypifiedIHTableCount][kTypifiedIHRowCount][kTypifiedIHColumnCount];
};
extern Typified_IH_Data Typified_IH_Table;

// Looks up the first row whose name begins with the whole given name (a prefix match; trailing
// blanks of a padded name are ignored; an empty or null name matches nothing) and gives, in cm, val_all = table 1 value at `column` and, by
// `type` (0..3 for IH1..IH4), val_type = the value of that type's table. Not found: val_all =
// -1.0; val_type keeps its value (as it does for a type outside 0..3 or a column outside 0..8,
// which also leave val_all at -1.0). A stored -1 comes out as -0.1.
void Lookup_Typified_Connection_Table(const char* name, int column, int type, double* val_all,
                                      double* val_type);

// Name of the table's data file in the folder named by DATA.
inline constexpr const char* kTypifiedIHFileName = "typified_end_plates.txt";

// Reads a table file: lines "<row name> <table 1..5> <nine integers>", '#' starts a comment;
// rows and tables not listed are not available (-1). Values from -2 to 999. On success the file
// replaces Typified_IH_Table and returns 0; 1 when the file cannot be opened; 103 for a line
// that cannot be read, an unknown row, a table outside 1..5, a value out of range or a
// (row, table) given twice, with its line number in *error_line (may be null). On failure the
// table stays as it was.
int Load_Typified_IH_Table(const char* path, int* error_line);
// Puts the compiled-in values back; the next look-up looks for the data file in DATA again.
void Restore_Builtin_Typified_IH_Table(void);

// --- trapezoidal sheets ---------------------------------------------------------------------

constexpr int kTrapezoidalSheetTypeCount = 17;
constexpr int kTrapezoidalThicknessCount = 6;
constexpr int kTrapezoidalValueCount = 5;
inline constexpr double kTrapezoidalThickness[kTrapezoidalThicknessCount] = {0.63, 0.75, 0.88,
                                                                            1.0,  1.25, 1.5};

// Section values of one sheet type.
// Invariant: name is one of the 17 type names, NUL-terminated; group 0 ("A") serves a sheet
// position > 0, group 1 ("B") a position <= 0; row k belongs to the thickness
// kTrapezoidalThickness[k] (mm); a row w0..w4 = I_eff (cm⁴/m), K1, K2 for execution figure 6,
// K1, K2 for figure 7 (m/kN, m²/kN); -1 marks a value that does not exist or is not available.
struct Trapezoidal_Sheet_Row {
  char name[6];
  double values[2][kTrapezoidalThicknessCount][kTrapezoidalValueCount];
};
extern Trapezoidal_Sheet_Row (&Trapezoidal_Sheet_Table)[kTrapezoidalSheetTypeCount];

// Section values of the sheet `type` (whole name; "E100A" is its own type) for the thickness
// row within 0.05 mm of t (mm), group A for position > 0 else group B. mode 6: o1 = w1,
// o2 = w2, o3 = w0; any other mode: o1 = w3, o2 = w4, o3 = w0. Returns 0 found; 1 when no
// thickness row fits (outputs untouched) or when all three outputs are negative (outputs
// written); 2 when the type is not in the table (outputs untouched).
int Lookup_Trapezoidal_Sheet_Table(const char* type, int position, double t, int mode,
                                   double* o1, double* o2, double* o3);

inline constexpr const char* kTrapezoidalSheetFileName = "trapezoidal_sheets.txt";

// Reads a sheet file: lines "<type> <A|B> <thickness mm> <w0> <w1> <w2> <w3> <w4>", '#' starts a
// comment; rows not listed are not available (-1). Results and failure as
// Load_Typified_IH_Table (103 also for an unknown type or thickness).
int Load_Trapezoidal_Sheet_Table(const char* path, int* error_line);
// Puts the compiled-in values back; the next look-up looks for the data file in DATA again.
void Restore_Builtin_Trapezoidal_Sheet_Table(void);

// --- disk and rectangle ---------------------------------------------------------------------

// Area (cm²) of the part of the disk of radius r around the origin that lies inside the
// axis-parallel rectangle spanned by (x1, y1) and (x2, y2) (corners in any order), exact.
// *state (may be null): -1 when they do not meet (area 0), 1 when the rectangle covers the
// whole disk (area pi r²), 0 otherwise.
double Calc_Circle_Rectangle_Area(double r, double x1, double y1, double x2, double y2,
                                  int* state);
