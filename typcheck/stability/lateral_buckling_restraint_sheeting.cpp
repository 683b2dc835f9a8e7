// Lateral-torsional buckling with rotational restraint: the sheeting sheet and the six sheets of
// the connection-stiffness tables, with the values of those tables.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/tables.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "typcheck/stability/lateral_buckling_restraint_sheets.h"

namespace {

// --- the connection-stiffness tables ---------------------------------------------------------
// Invariant: entries row by row, `columns` to a row; c_θA,k in kNm/m for a flange width of
// 100 mm; every text fits the record's restraint text (at most 99 characters).

// DIN 18800-2 Table 7: steel sheeting.
constexpr Sheeting_Table_Entry kTable7[] = {
    {5.2f, 1.0f, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = br"},
    {3.1f, 0.2f, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br"},
    {10.0f, 1.0f, "Trapezblech aus Stahl, AUFLAST, Schrauben im OG, e = br"},
    {5.2f, 0.2f, "Trapezblech aus Stahl, AUFLAST, Schrauben im OG, e = 2br"},
    {3.1f, 1.0f, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = br"},
    {2.0f, 0.2f, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br"},
    {2.6f, 1.0f, "Trapezblech aus Stahl, SOG    , Schrauben im UG, e = br"},
    {1.7f, 0.2f, "Trapezblech aus Stahl, SOG    , Schrauben im UG, e = 2br"},
};

// Sheeting with and without insulation (rows: without, 60 mm and 100 mm rigid foam, mineral
// fibre with and without spacer; columns: screws in the upper flange e = br, e = 2br, in the
// lower flange e = br, e = 2br).
constexpr Sheeting_Table_Entry kTable96a[] = {
    {11.1f, 1.0f, "Trapezblech ohne Wärmedämmung, AUFLAST, Schrauben im OG , e=br"},
    {5.8f, 0.2f, "Trapezblech ohne Wärmedämmung, AUFLAST, Schrauben im OG , e=2br"},
    {3.1f, 1.0f, "Trapezblech ohne Wärmedämmung, AUFLAST, Schrauben im UG , e=br"},
    {2.0f, 0.2f, "Trapezblech ohne Wärmedämmung, AUFLAST, Schrauben im UG , e=2br"},
    {5.0f, 1.0f, "XPS-Hartschaum d = 60 mm , AUFLAST, Schrauben im OG , e=br"},
    {3.2f, 0.2f, "XPS-Hartschaum d = 60 mm , AUFLAST, Schrauben im OG , e=2br"},
    {4.7f, 1.0f, "XPS-Hartschaum d = 60 mm , AUFLAST, Schrauben im UG , e=br"},
    {2.9f, 0.2f, "XPS-Hartschaum d = 60 mm , AUFLAST, Schrauben im UG , e=2br"},
    {5.6f, 1.0f, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im OG , e=br"},
    {3.5f, 0.2f, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im OG , e=2br"},
    {4.8f, 1.0f, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im UG , e=br"},
    {3.4f, 0.2f, "XPS-Hartschaum d =100 mm , AUFLAST, Schrauben im UG , e=2br"},
    {5.9f, 1.0f, "Mineralfaser d = 80 mm(mit Distanzleiste) ,\n AUFLAST, Schrauben im OG , e=br"},
    {3.3f, 0.2f, "Mineralfaser d = 80 mm(mit Distanzleiste) ,\n AUFLAST, Schrauben im OG , e=2br"},
    {4.9f, 1.0f, "Mineralfaser d = 80 mm(mit Distanzleiste) ,\n AUFLAST, Schrauben im UG , e=br"},
    {2.9f, 0.2f, "Mineralfaser d = 80 mm(mit Distanzleiste) ,\n AUFLAST, Schrauben im UG , e=2br"},
    {2.1f, 1.0f, "Mineralfaser d = 80 mm(ohne Distanzleiste) ,\n AUFLAST, Schrauben im OG , e=br"},
    {0.85f, 0.2f, "Mineralfaser d = 80 mm(ohne Distanzleiste) ,\n AUFLAST, Schrauben im OG , e=2br"},
    {2.4f, 1.0f, "Mineralfaser d = 80 mm(ohne Distanzleiste) ,\n AUFLAST, Schrauben im UG , e=br"},
    {0.97f, 0.2f, "Mineralfaser d = 80 mm(ohne Distanzleiste) ,\n AUFLAST, Schrauben im UG , e=2br"},
};

// Sandwich roof panels (rows: 75 and 95; columns: upper flange with cap, upper flange with
// sealing washer, lower flange with sealing washer).
constexpr Sheeting_Table_Entry kTable96b[] = {
    {2.2f, 0.2f, "Sandwich-Dachelement 75,\n AUFLAST, Schrauben im OG mit Kalotte, e=2br"},
    {2.1f, 0.2f, "Sandwich-Dachelement 75,\n AUFLAST, Schrauben im OG mit Dichtscheibe, e=2br"},
    {1.8f, 0.2f, "Sandwich-Dachelement 75,\n AUFLAST, Schrauben im UG mit Dichtscheibe, e=2br"},
    {2.5f, 0.2f, "Sandwich-Dachelement 95,\n AUFLAST, Schrauben im OG mit Kalotte, e=2br"},
    {2.6f, 0.2f, "Sandwich-Dachelement 95,\n AUFLAST, Schrauben im OG mit Dichtscheibe, e=2br"},
    {2.3f, 0.2f, "Sandwich-Dachelement 95,\n AUFLAST, Schrauben im UG mit Dichtscheibe, e=2br"},
};

// Fibre-cement sheets.
constexpr Sheeting_Table_Entry kTable96c[] = {
    {5.3f, 1.0f, "Faserzementplatte ohne Wärmedämmung, AUFLAST"},
    {1.4f, 1.0f, "Faserzementplatte Polystyrol-Hartschaum PS 20 d = 60mm, AUFLAST"},
    {1.4f, 1.0f, "Faserzementplatte Polystyrol-Hartschaum PS 20 d =100mm, AUFLAST"},
    {2.4f, 1.0f, "Faserzementplatte Mineralfaser d = 80mm mit Distanzleiste, AUFLAST"},
};

// Aluminium sheeting (rows: profiles 29/124, 25/100, 35/200, 50/167; columns: e = br, e = 2br).
constexpr Sheeting_Table_Entry kTable97[] = {
    {7.0f, 1.0f, "Trapezblech (Alu) 29/124/0.7, AUFLAST, Schraubenabstand e=br"},
    {4.0f, 0.2f, "Trapezblech (Alu) 29/124/0.7, AUFLAST, Schraubenabstand e=2br"},
    {7.0f, 1.0f, "Trapezblech (Alu) 25/100/0.7, AUFLAST, Schraubenabstand e=br"},
    {4.0f, 0.2f, "Trapezblech (Alu) 25/100/0.7, AUFLAST, Schraubenabstand e=2br"},
    {3.2f, 1.0f, "Trapezblech (Alu) 35/200/0.7, AUFLAST, Schraubenabstand e=br"},
    {2.0f, 0.2f, "Trapezblech (Alu) 35/200/0.7, AUFLAST, Schraubenabstand e=2br"},
    {3.2f, 1.0f, "Trapezblech (Alu) 50/167/0.7, AUFLAST, Schraubenabstand e=br"},
    {2.0f, 0.2f, "Trapezblech (Alu) 50/167/0.7, AUFLAST, Schraubenabstand e=2br"},
};

// Under suction.
constexpr Sheeting_Table_Entry kTable98[] = {
    {1.3f, 0.2f, "Aluminiumtrapezprofil max br=63mm,\n SOG, Schrauben, Scheiben d = 19mm , e=2br"},
    {3.0f, 0.2f, "Aluminiumtrapezprofil max br=63mm,\n SOG, Abdeckkappen, Scheiben d = 16mm , e=2br"},
    {4.1f, 0.2f, "Aluminiumtrapezprofil max br=20mm,\n SOG, Schrauben, Scheiben d = 19mm , e=2br"},
    {2.6f, 1.0f, "Faserzement - ohne Wärmedämmung, SOG,  e=br"},
    {1.3f, 1.0f, "Faserzement - mit Wärmedämmung 50 mm EPS-Hartschaum, SOG,  e=br"},
};

// One table sheet: title, row-list label, picture, size and entries.
struct Table_Sheet {
  // Shown twice: as the heading of the table's own sheet and as its entry in the table list of the
  // sheeting sheet.
  const char* title;
  const char* row_label;
  // Picture file drawn into the framed area at the top of the table's sheet.
  const char* picture;
  // Neither may exceed 8, because the row and column lists take their entries from kNumbers.
  int rows, columns;
  // Points at rows * columns entries stored row by row; Get_Sheeting_Table_Entry relies on that
  // layout to find its index.
  const Sheeting_Table_Entry* entries;
};

// In the order of the sheeting sheet's table list.
constexpr Table_Sheet kTableSheets[] = {
    {"Zeilenauswahl gemäß Tab. 7, DIN 18800, T2", "Zeilenauswahl:", "TRMOH112.RPC", 8, 1, kTable7},
    {"nach [1]  Tab. 2 - 9.6a", "Zeile", "TRMOH412.RPC", 5, 4, kTable96a},
    {"nach [1] Tab. 2 - 9.6b", "Zeile", "TRMOH512.RPC", 2, 3, kTable96b},
    {"nach [1] Tab. 2 - 9.6c", "Zeile", "TRMOH612.RPC", 4, 1, kTable96c},
    {"nach [1] Tab. 2 - 9.7", "Zeile", "TRMOH712.RPC", 4, 2, kTable97},
    {"nach [1] Tab. 2 - 9.8", "Zeile", "TRMOH812.RPC", 5, 1, kTable98},
};
// Bounds each table index and sizes the list of table names, so a new row in kTableSheets is
// picked up by both.
constexpr int kTableCount = static_cast<int>(sizeof kTableSheets / sizeof kTableSheets[0]);
// The expected sizes are the products of the sizes in kTableSheets: 8 x 1, 5 x 4, 2 x 3, 4 x 1, 4
// x 2 and 5 x 1. The assertion compares with literal numbers, so a changed row or column count in
// kTableSheets has to be carried over here by hand.
static_assert(sizeof kTable7 / sizeof kTable7[0] == 8 && sizeof kTable96a / sizeof kTable96a[0] == 20 &&
              sizeof kTable96b / sizeof kTable96b[0] == 6 && sizeof kTable96c / sizeof kTable96c[0] == 4 &&
              sizeof kTable97 / sizeof kTable97[0] == 8 && sizeof kTable98 / sizeof kTable98[0] == 5);

// Events of the sheets.
constexpr int kEventOk = kSheetEventOk;
constexpr int kEventCancel = kSheetEventCancel;
// The sheeting sheet's own events start at 10, clear of the shared OK (1) and cancel (3) and of 0,
// which marks a field that raises no event.
constexpr int kEventSource = 10;
constexpr int kEventSheetType = 11;
constexpr int kEventPosition = 12;
constexpr int kEventThickness = 13;
constexpr int kEventFigure = 14;
constexpr int kEventTable = 15;
constexpr int kEventShearField = 16;

// Sheet sizes in pixels; the far corner is passed as x1 + width - 1, so a sheet 378 wide covers
// the columns x1 to x1 + 377.
constexpr int kTableWidth = 378, kTableHeight = 413;
constexpr int kSheetingWidth = 499, kSheetingHeight = 361;
constexpr int kRowText = kSheetRowText;

// The numbers 1 .. 8 as list entries.
constexpr const char* kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

}  // namespace

// Row and column count from 1, the table from 0. The result points into the constant tables and is
// never to be freed; null means that the table, row or column does not exist.
const Sheeting_Table_Entry* Get_Sheeting_Table_Entry(int table, int row, int column, int* rows,
                                                     int* columns) {
  if (table < 0 || table >= kTableCount) return nullptr;
  const Table_Sheet& t = kTableSheets[table];
  // The size is handed out before row and column are tested, so a caller can learn it even with a
  // row that does not fit. With an unknown table both outputs stay untouched.
  if (rows != nullptr) *rows = t.rows;
  if (columns != nullptr) *columns = t.columns;
  // Tables with a single column are stored with column 0 by Edit_Sheeting_Table_12; mapping any
  // column to 1 lets such a stored choice be looked up again.
  if (t.columns == 1) column = 1;
  if (row < 1 || row > t.rows || column < 1 || column > t.columns) return nullptr;
  // Example: table 1 (four columns), row 3, column 2 gives index 2 * 4 + 1 = 9, the entry with 3.5
  // for 100 mm foam, upper flange, e = 2br.
  return &t.entries[(row - 1) * t.columns + (column - 1)];
}

// Runs one table's sheet until OK or cancel. Returns 0 after OK with all outputs set, and 1 after
// cancel or for an unknown table with none of them touched. Of the record only the restraint text
// is written.
int Edit_Sheeting_Table_12(int table, int* row, int* column, double* c_thetaA_k,
                           double* fastening_factor, Nachweis_Record_12* record) {
  if (table < 0 || table >= kTableCount) return 1;
  const Table_Sheet& t = kTableSheets[table];
  // the stored row and column, the first where they do not fit this table
  int row_index = *row >= 1 && *row <= t.rows ? *row - 1 : 0;
  // A column kept from a wider table falls back to the first: column 3 from the 5 x 4 table does
  // not fit a two-column table and becomes index 0.
  int column_index = *column >= 1 && *column <= t.columns ? *column - 1 : 0;

  int x1 = 0, y1 = 0;
  Centre_Sheet_12(kTableWidth, kTableHeight, &x1, &y1);
  Define_Prop_Sheet_(x1, y1, x1 + kTableWidth - 1, y1 + kTableHeight - 1, 1, 1, t.title, 4, 1);
  Draw_Funny_Area_to_PS_(4, x1 + 8, y1 + 28, x1 + kTableWidth - 9, y1 + 300, 1);
  // The lists raise event 0 and write straight into row_index and column_index, which are read
  // only when OK arrives.
  Add_Named_List_12(x1 + 16, x1 + 130, y1 + 316, t.row_label, 0, 4, &row_index, kNumbers, t.rows, "Zeile");
  // Without a second column there is no list, and column_index stays 0, which the lookup below
  // turns into column 1.
  if (t.columns > 1) {
    Add_Named_List_12(x1 + 200, x1 + 260, y1 + 316, "Spalte", 0, 4, &column_index, kNumbers, t.columns, "Spalte");
  }
  Add_Sheet_Buttons_12(x1, y1, kTableWidth, kTableHeight, nullptr);
  Activate_Prop_Sheet_();
  // Placed 4 pixels inside the area reserved for it above.
  Draw_RPC_File_(t.picture, x1 + 12, y1 + 32);

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    // Anything but OK and cancel keeps the sheet open; the list indices already hold the user's
    // choice.
    if (event != kEventOk) continue;
    // The list indices count from 0, the lookup from 1. The table's size is known here, hence the
    // two null pointers.
    const Sheeting_Table_Entry* entry =
        Get_Sheeting_Table_Entry(table, row_index + 1, column_index + 1, nullptr, nullptr);
    if (entry == nullptr) continue;
    *row = row_index + 1;
    *column = t.columns > 1 ? column_index + 1 : 0;
    *c_thetaA_k = entry->c_thetaA_k;
    *fastening_factor = entry->fastening_factor;
    // the text describes the chosen connection at once (also when an enclosing sheet is
    // cancelled later)
    snprintf(record->geometry.restraint_text, kRestraintTextSize, "%s", entry->text);
    // Both ways out of the loop must undefine the sheet, since it was defined in this function.
    Undefine_Prop_Sheet_();
    return 0;
  }
}

namespace {

// The order is the meaning of sheet_index in the sheeting values, so reordering the names would
// change stored choices. The blanks pad each name to five characters and are cut off again before
// the name is used for the lookup.
constexpr const char* kSheetTypes[kSheetTypeCount] = {
    "E20  ", "E35  ", "E40  ", "E40S ", "E50  ", "E85  ", "E96  ", "E98  ", "E100 ",
    "E100A", "E106A", "E106 ", "E135 ", "E140 ", "E150 ", "E160 ", "E160A"};
// Runs parallel to kTrapezoidalThickness: thickness_index selects the shown text here and the
// number there, so both need the same order.
constexpr const char* kThicknessTexts[kTrapezoidalThicknessCount] = {"0.63", "0.75", "0.88",
                                                                     "1.00", "1.25", "1.50"};
// Index 0 is "positiv"; Lookup_Trapezoidal_Sheet_Table receives it as 1, and "negativ" as 0.
constexpr const char* kPositions[] = {"positiv", "negativ"};
// The record keeps the index 0 or 1; the lookup adds 6 to get the figure number.
constexpr const char* kFigures[] = {"6", "7"};
// The index plus one is the number of spans used by Shear_Stiffness.
constexpr const char* kSystems[kSheetingSystemCount] = {"1-Feldträger", "2-Feldträger",
                                                        "3-Feldträger", "4-Feldträger"};

// What the sheeting sheet edits beside the working values, and its handles.
struct Sheeting_Sheet {
  // Points at the working copy of Edit_Continuous_Restraint_12, not at the caller's values. Fields
  // are bound to addresses in both structures, so both must live as long as the sheet.
  Sheeting_Values_12* v;
  // The list indices behind thickness, position and figure; Take_Sheet_Values translates them into
  // the working values.
  int thickness_index;
  int position_index, figure_index;
  // Derived from the working values and not handed back to the caller.
  double S;           // shown shear stiffness, kN
  // A double because the number fields bind to doubles, while the stored table row is an int.
  double row_shown;   // shown table row
  int values_field[4];  // K1, K2, I_eff, E_s
  int sheet_list[4];    // type, position, thickness, figure
  int c_field;
};

// The shear stiffness the sheet shows: 0 without the shear field.
double Shear_Stiffness(const Sheeting_Values_12& v) {
  // Without the shear field the stiffness is shown as 0, whatever K1 and K2 hold.
  if (v.shear_field == 0) return 0.0;
  const int spans = v.sheeting_system + 1;
  // The total length is entered in mm; the formula works in cm.
  const double length = 0.1 * v.total_length;
  // The span length times the fastening factor, divided by a flexibility of K1 plus a part of K2
  // that shrinks with length. Example: 6000 mm over two spans, factor 1.0, K1 = 0.5, K2 = 12:
  // length 600, numerator 100 * 300 = 30000, denominator 1200 / 600 + 0.5 = 2.5, S = 12000 kN.
  // With factor 0.2 it is 2400 kN.
  const double S = 100.0 * (length / spans) * v.fastening_factor / (100.0 * v.K2 / length + v.K1);
  // K1 and K2 both zero give a division by zero, and a zero length with K2 = 0 gives 0/0; the
  // field then shows 0 instead of infinity or not-a-number.
  return std::isfinite(S) ? S : 0.0;
}

// The activity that follows the source of the sheeting values.
void Apply_Source(Sheeting_Sheet* s) {
  // Source 1 is the ticked box "TRAPEZPROFIL": the sheet lists are open and K1, K2, I_eff and
  // c_θA,k are locked. Source 0 is the reverse, with the values typed by hand.
  const bool table = s->v->values_source == 1;
  // Only the first three handles follow the source; the fourth, E_s, comes from the caller and is
  // locked in either case.
  for (int k = 0; k < 3; ++k) Change_Activity_PS_(s->values_field[k], table ? -1 : 1);
  Change_Activity_PS_(s->values_field[3], -1);  // display only
  for (int list : s->sheet_list) Change_Activity_PS_(list, table ? 1 : -1);
  Change_Activity_PS_(s->c_field, table ? -1 : 1);
}

// A sheet type, position, thickness or figure chosen: the type goes into the record at once and
// the sheet table gives K1, K2 and I_eff.
void Take_Sheet_Values(Sheeting_Sheet* s, char sheet_type[kSheetTypeSize]) {
  // The lists for position, thickness and figure write into the sheet's indices, so these are
  // copied to the working values first, because the lookup reads them from there. The type list is
  // bound to v.sheet_index directly.
  Sheeting_Values_12& v = *s->v;
  v.sheet_position = s->position_index;
  v.execution_figure = s->figure_index;
  v.sheet_thickness = kTrapezoidalThickness[s->thickness_index];
  // the list entry without its trailing blanks
  char name[kSheetTypeSize] = "";
  // Bounded by the buffer and zero-filled beforehand, so the memcpy below copies a terminated name
  // with defined bytes after it.
  snprintf(name, sizeof name, "%s", kSheetTypes[v.sheet_index]);
  // Cuts from the end only: "E20  " becomes "E20", while a full name such as "E100A" stays as it
  // is.
  for (int k = static_cast<int>(strlen(name)) - 1; k >= 0 && name[k] == ' '; --k) name[k] = '\0';
  memcpy(sheet_type, name, sizeof name);
  Lookup_Trapezoidal_Sheet_Table(name, v.sheet_position == 0 ? 1 : 0, v.sheet_thickness,
                                 v.execution_figure + 6, &v.K1, &v.K2, &v.I_eff);
  // Must follow the lookup, since S depends on the K1 and K2 just replaced.
  s->S = Shear_Stiffness(v);
  for (int field : s->values_field) Change_Activity_PS_(field, -1);
}

}  // namespace

int Edit_Continuous_Restraint_12(Sheeting_Values_12* values, double E_s, Nachweis_Record_12* record,
                                 char sheet_type[kSheetTypeSize]) {
  // 1. working copies
  Sheeting_Values_12 v = *values;
  // A factor below 0.1, such as the zero of a record not yet filled, becomes 0.2, the value the
  // tables give for e = 2br.
  if (v.fastening_factor < 0.1) v.fastening_factor = 0.2;
  // The stored indices select entries of fixed arrays, so each one out of range falls back to the
  // first entry before a list is bound to it or a lookup uses it.
  v.sheet_index = v.sheet_index >= 0 && v.sheet_index < kSheetTypeCount ? v.sheet_index : 0;
  v.sheeting_system = v.sheeting_system >= 0 && v.sheeting_system < kSheetingSystemCount ? v.sheeting_system : 0;
  v.restraint_table = v.restraint_table >= 0 && v.restraint_table < kTableCount ? v.restraint_table : 0;
  v.shear_field = v.shear_field != 0 ? 1 : 0;
  v.values_source = v.values_source == 1 ? 1 : 0;
  // The modulus passed by the caller replaces the stored one and goes back with the other values
  // on OK.
  v.E_s = E_s;
  Sheeting_Sheet s{};
  s.v = &v;
  for (int k = 0; k < kTrapezoidalThicknessCount; ++k) {
    // A tolerance, because a stored thickness need not compare exactly equal to the table's
    // number. If none matches, the index stays 0 from the zero-initialised structure.
    if (std::fabs(v.sheet_thickness - kTrapezoidalThickness[k]) < 0.001) s.thickness_index = k;
  }
  s.position_index = v.sheet_position != 0 ? 1 : 0;
  s.figure_index = v.execution_figure != 0 ? 1 : 0;
  // Comes after the range checks because the number of spans is taken from sheeting_system.
  s.S = Shear_Stiffness(v);
  s.row_shown = v.table_row;

  // 2. the sheet
  int x1 = 0, y1 = 0;
  Centre_Sheet_12(kSheetingWidth, kSheetingHeight, &x1, &y1);
  Define_Prop_Sheet_(x1, y1, x1 + kSheetingWidth - 1, y1 + kSheetingHeight - 1, 1, 1,
                     "KONTINUIERLICHE AUSSTEIFUNG", 4, 1);
  // The check box is bound to values_source itself; its event only has to bring the fields'
  // activity into line.
  const int source = Add_Logical_Button_to_PS_(x1 + 16, y1 + 30, kEventSource, &v.values_source,
                                               &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(source, "TRAPEZPROFIL", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 54 + kRowText, "  ALLGEMEIN ", 0, 2);
  s.values_field[0] = Add_Named_Float_12(x1 + 16, x1 + 60, y1 + 76, "K╬\\1╬r", 8, "%8.3f", &v.K1, "m/kN", "K1");
  s.values_field[1] = Add_Named_Float_12(x1 + 16, x1 + 60, y1 + 100, "K╬\\2╬r", 8, "%8.3f", &v.K2, "m╬/2╬r/kN", "K2");
  s.values_field[2] = Add_Named_Float_12(x1 + 16, x1 + 60, y1 + 124, "I╬\\eff╬r", 8, "%8.2f", &v.I_eff, "cm╬/4╬r/m", "Ieff");
  s.values_field[3] = Add_Named_Float_12(x1 + 16, x1 + 60, y1 + 148, "E", 8, "%8.1f", &v.E_s, "kN/cm╬/2╬r", "E");

  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 54 + kRowText, "TRAPEZPROFIL", 0, 2);
  s.sheet_list[0] = Add_Named_List_12(x1 + 250, x1 + 360, y1 + 76, "Typ", kEventSheetType, 6, &v.sheet_index,
                             kSheetTypes, kSheetTypeCount, "Typ");
  s.sheet_list[1] = Add_Named_List_12(x1 + 250, x1 + 360, y1 + 100, "Lage", kEventPosition, 8, &s.position_index,
                             kPositions, 2, "Lage");
  s.sheet_list[2] = Add_Named_List_12(x1 + 250, x1 + 360, y1 + 124, "Dicke t", kEventThickness, 5,
                             &s.thickness_index, kThicknessTexts, kTrapezoidalThicknessCount, "Dicke t");
  Draw_Funny_Text_to_PS_(x1 + 360 + 48 + 14, y1 + 124 + kRowText, "mm", 0, 2);
  s.sheet_list[3] = Add_Named_List_12(x1 + 250, x1 + 360, y1 + 148, "Ausführungsart", kEventFigure, 3,
                             &s.figure_index, kFigures, 2, "Bild");
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 164 + kRowText, "nach Bild", 0, 2);

  // connection stiffness and its table
  char label[48];
  // The label is put together at run time because the theta comes from the shared glyph constant.
  snprintf(label, sizeof label, "c╬\\%sA,k╬r", kGlyphTheta);
  s.c_field = Add_Named_Float_12(x1 + 16, x1 + 60, y1 + 196, label, 4, "%4.1f", &v.c_thetaA_k, nullptr, "cA");
  Draw_Funny_Text_to_PS_(x1 + 110, y1 + 196 + kRowText, "kNm/m nach", 0, 2);
  const char* table_names[kTableCount];
  // The array holds pointers only; the titles themselves are constants.
  for (int k = 0; k < kTableCount; ++k) table_names[k] = kTableSheets[k].title;
  // This list has no label of its own, as the text "kNm/m nach" stands before it. Choosing an
  // entry raises kEventTable, which opens that table's sheet.
  Add_Named_List_12(x1 + 200, x1 + 200, y1 + 196, nullptr, kEventTable, 24, &v.restraint_table, table_names,
           kTableCount, "Tabelle");
  const int row_field = Add_Named_Float_12(x1 + 410, x1 + 450, y1 + 196, "Zeile", 2, "%2.0f", &s.row_shown, nullptr, "Zeile");
  // The row is shown only; it changes through the table's sheet.
  Change_Activity_PS_(row_field, -1);

  // static system of the sheeting, shear field
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 228 + kRowText, "STATISCHES SYSTEM DES TRAPEZBLECHES", 0, 2);
  Add_Named_List_12(x1 + 16, x1 + 80, y1 + 250, "System", 0, 12, &v.sheeting_system, kSystems,
           kSheetingSystemCount, "System");
  Add_Named_Float_12(x1 + 250, x1 + 350, y1 + 250, "Gesamtlänge", 7, "%7.0f", &v.total_length, "mm", "Gesamtlänge");
  const int shear = Add_Logical_Button_to_PS_(x1 + 16, y1 + 282, kEventShearField, &v.shear_field,
                                              &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(shear, "Schubfeld", _BLACK_CI, _DGREY_CI);
  const int S_field = Add_Named_Float_12(x1 + 200, x1 + 350, y1 + 280, "Schubsteifigkeit S", 7, "%7.0f", &s.S,
                                "kN", "Schubsteifigkeit S");
  Change_Activity_PS_(S_field, -1);
  Add_Sheet_Buttons_12(x1, y1, kSheetingWidth, kSheetingHeight, "GEOMETRY_012TR");
  // Needs all handles, so it runs after the last field is added and sets the first state before
  // the sheet appears.
  Apply_Source(&s);
  msStCu_(x1 + 10, y1 + kSheetingHeight - 10);
  Activate_Prop_Sheet_();

  // 3. events
  int previous_table = v.restraint_table;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventCancel:
        // The working copy is dropped and *values stays as it was passed in.
        Undefine_Prop_Sheet_();
        return 1;
      case kEventSource:
        Apply_Source(&s);
        continue;
      case kEventSheetType:
      case kEventPosition:
      case kEventThickness:
      case kEventFigure:
        // The four lists share one path, because the lookup needs type, position, thickness and
        // figure together.
        Take_Sheet_Values(&s, sheet_type);
        continue;
      case kEventShearField:
        s.S = Shear_Stiffness(v);
        continue;
      case kEventTable: {
        // Copies again, so that the working values change only when the table's sheet ends with
        // OK.
        int row = v.table_row, column = v.table_column;
        double c = v.c_thetaA_k, factor = v.fastening_factor;
        if (Edit_Sheeting_Table_12(v.restraint_table, &row, &column, &c, &factor, record) != 0) {
          v.restraint_table = previous_table;
          continue;
        }
        previous_table = v.restraint_table;
        v.table_row = row;
        v.table_column = column;
        v.c_thetaA_k = c;
        v.fastening_factor = factor;
        s.row_shown = row;
        // The chosen connection also sets the fastening factor, which enters S in proportion:
        // going from e = br (1.0) to e = 2br (0.2) reduces S to a fifth.
        s.S = Shear_Stiffness(v);
        // After a choice c_θA,k may be edited by hand, except for the first table while the sheet
        // lists are the source; there the field keeps its present state.
        if (v.restraint_table != 0 || v.values_source == 0) Change_Activity_PS_(s.c_field, 1);
        continue;
      }
      // This break leaves only the switch and reaches the store below; the other cases continue
      // the loop or return.
      case kEventOk: break;
      default: continue;
    }
    // OK: the working values go back
    *values = v;
    Undefine_Prop_Sheet_();
    return 0;
  }
}
