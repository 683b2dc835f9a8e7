// Proof type 15: the record checks and the input-file layout of the section part and the
// load-case table, and the record's read and write in the order section, material, bolts, loads.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

constexpr int kLast_Section_Kind_15 = 10;  // positions 0..10 of the section-type list
constexpr int kLast_Unit_System_15 = 4;    // "kN,m " .. "MN,mm"

bool Finite(float value) { return isfinite(value) != 0; }

// The count of slots or rows a writer may take from a record: the field cut to 0..limit, so a
// damaged record never makes the writer read past its arrays.
int Bounded_Count(int count, int limit) {
  if (count < 0) return 0;
  return count > limit ? limit : count;
}

// Stores force k (0..6: N, Q1, Q2, T, M1, M2, Mw) of load case i. The record is byte-packed,
// so its columns are reached by name, never through pointers.
void Set_Force(Load_Case_Table& l, int k, int i, float value) {
  switch (k) {
    case 0: l.N[i] = value; break;
    case 1: l.Q1[i] = value; break;
    case 2: l.Q2[i] = value; break;
    case 3: l.T[i] = value; break;
    case 4: l.M1[i] = value; break;
    case 5: l.M2[i] = value; break;
    default: l.Mw[i] = value; break;
  }
}

}  // namespace

// Checks the section part of a record. A number that is not finite ("nan" and "inf" pass the
// file's "%f") or a section kind outside -1..10 can only come from a damaged input file: the
// check would carry the first into every stress, the sheet would take the second as a symbol
// the list does not have. Reads record->section. Returns 0 valid, 1 invalid.
int Check_Geometry_15(Nachweis_Record_15* record) {
  const Section_Part_15& s = record->section;
  if (s.section_kind < kSection_Imported_15 || s.section_kind > kLast_Section_Kind_15) return 1;
  if (!Finite(s.xi)) return 1;
  for (int i = 0; i < kSection_Slots_15; ++i)
    if (!Finite(s.start_values[i]) || !Finite(s.end_values[i])) return 1;
  return 0;
}

// Checks the load-case table. The unit system indexes the check's table of unit factors and
// must be 0..4; the forces of the load cases in use and gamma_M must be finite (a "nan" would
// pass every comparison of the stress check and leave a utilisation of 0). Load types are not
// refused here: the envelope takes what it knows. Reads *loads. Returns 0 valid, 1 invalid.
int Check_Loads_15(Load_Case_Table* loads) {
  const Load_Case_Table& l = *loads;
  if (l.count < 0 || l.count > kMax_Load_Cases_15) return 1;
  if (l.unit_system < 0 || l.unit_system > kLast_Unit_System_15) return 1;
  if (!Finite(l.gamma_M)) return 1;
  for (int i = 0; i < l.count; ++i) {
    const float values[] = {l.N[i], l.Q1[i], l.Q2[i], l.T[i], l.M1[i], l.M2[i], l.Mw[i]};
    for (float value : values)
      if (!Finite(value)) return 1;
  }
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows "Schreibfehler !!!" or "Lesefehler !!!" once more.
constexpr Record_Part<Nachweis_Record_15> kRecord_Parts_15[] = {
    {Check_Geometry_15, Write_Geometry_15, Read_Geometry_15},
    kMaterial_Part_Of<Nachweis_Record_15>,
    kBolt_Part_Of<Nachweis_Record_15>,
    Field_Part<&Nachweis_Record_15::loads, Check_Loads_15, Write_Loads_15, Read_Loads_15>,
};

// Checks the whole record in the order section, material (filled from the grade table when
// its mode asks for it), bolts (derived), loads. Reads and writes *record. Returns 0 valid, 1 at
// the first part that fails.
int Check_Record_15(Nachweis_Record_15* record) {
  return Check_Record_Parts(record, kRecord_Parts_15);
}

// Writes the section part: the name in guillemets, " kind count grade", one line
// " option start end" per parameter slot, " xi", the 14 list-layout choices as 4, 5 and 5 on a
// line, and for an imported section (kind -1) the section block of g_imported_section. The
// count written is the record's, cut to 0..10. Returns 0, or 102 after "Schreibfehler !!!".
int Write_Geometry_15(FILE* file, const Nachweis_Record_15* record) {
  if (file == nullptr) return Show_Write_Error();
  const Section_Part_15& s = record->section;
  char name[sizeof s.name];
  snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof name - 1), s.name);
  if (Write_Quoted_Name(file, name) != 0) return Show_Write_Error();

  const int count = Bounded_Count(s.parameter_count, kSection_Slots_15);
  if (!Written(file, fprintf(file, " %d %d %d\n", s.section_kind, count, s.grade_choice)))
    return Show_Write_Error();
  for (int i = 0; i < count; ++i) {
    if (!Written(file, fprintf(file, " %d %f %f\n", s.options[i], s.start_values[i],
                               s.end_values[i]))) {
      return Show_Write_Error();
    }
  }
  int c[kList_Layout_Choices_15];
  for (int k = 0; k < kList_Layout_Choices_15; ++k) c[k] = s.list_layout[k];
  const int printed =
      fprintf(file, " %f\n %d %d %d %d\n %d %d %d %d %d\n %d %d %d %d %d\n", s.xi, c[0], c[1],
              c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13]);
  if (!Written(file, printed)) return Show_Write_Error();
  if (s.section_kind == kSection_Imported_15 && Write_Section_Block(file) != 0)
    return Show_Write_Error();
  return 0;
}

// Reads the section part written by Write_Geometry_15 into record->section; what was converted
// is stored in the order of the file. A parameter count outside 0..10 is refused before any
// slot is read. For kind -1 the section block is read into g_imported_section, and reading goes
// on behind its last line. Returns 0, or 101 after "Lesefehler !!!" (a short or missing entry,
// the count, an unreadable section block).
int Read_Geometry_15(FILE* file, Nachweis_Record_15* record) {
  if (file == nullptr) return Show_Read_Error();
  Section_Part_15& s = record->section;
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  snprintf(s.name, sizeof s.name, "%s", name);

  // 1. kind, count, grade choice; the count bounds the slot lines
  int head[3] = {};
  const int n = Scan_Input(file, " %d %d %d", &head[0], &head[1], &head[2]);
  if (n > 0) s.section_kind = head[0];
  if (n != 3) return Show_Read_Error();
  if (head[1] < 0 || head[1] > kSection_Slots_15) return Show_Read_Error();
  s.parameter_count = head[1];
  s.grade_choice = head[2];

  // 2. parameter slots
  for (int i = 0; i < s.parameter_count; ++i) {
    int option = 0;
    float start = 0.0f, end = 0.0f;
    const int got = Scan_Input(file, " %d %f %f", &option, &start, &end);
    if (got > 0) s.options[i] = option;
    if (got > 1) s.start_values[i] = start;
    if (got > 2) s.end_values[i] = end;
    if (got != 3) return Show_Read_Error();
  }

  // 3. xi and the list layout
  float xi = 0.0f;
  if (Scan_Input(file, " %f", &xi) != 1) return Show_Read_Error();
  s.xi = xi;
  int c[kList_Layout_Choices_15] = {};
  int got = Scan_Input(file, " %d %d %d %d", &c[0], &c[1], &c[2], &c[3]);
  for (int k = 0; k < got && k < 4; ++k) s.list_layout[k] = c[k];
  if (got != 4) return Show_Read_Error();
  for (int line = 0; line < 2; ++line) {
    int* v = c + 4 + 5 * line;
    got = Scan_Input(file, " %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]);
    for (int k = 0; k < got && k < 5; ++k) s.list_layout[4 + 5 * line + k] = v[k];
    if (got != 5) return Show_Read_Error();
  }

  // 4. the section block of an imported section
  if (s.section_kind == kSection_Imported_15 && Read_Section_Block(file) != 0)
    return Show_Read_Error();
  return 0;
}

// Writes the load-case table: " count units axesNM pointNM axesQT pointQT" (the point of N, M
// before the axes of Q, T), one line " N Q1 Q2 T M1 M2 Mw type" per load case, then "gamma_M".
// The count written is the table's, cut to 0..50. Returns 0, or 102 after "Schreibfehler !!!".
int Write_Loads_15(FILE* file, const Load_Case_Table* loads) {
  if (file == nullptr) return Show_Write_Error();
  const Load_Case_Table& l = *loads;
  const int count = Bounded_Count(l.count, kMax_Load_Cases_15);
  if (!Written(file, fprintf(file, " %d %d %d %d %d %d\n", count, l.unit_system, l.axes_NM,
                             l.point_NM, l.axes_QT, l.point_QT))) {
    return Show_Write_Error();
  }
  for (int i = 0; i < count; ++i) {
    if (!Written(file, fprintf(file, " %f %f %f %f %f %f %f %d\n", l.N[i], l.Q1[i], l.Q2[i],
                               l.T[i], l.M1[i], l.M2[i], l.Mw[i], l.type[i]))) {
      return Show_Write_Error();
    }
  }
  if (!Written(file, fprintf(file, "%f\n", l.gamma_M))) return Show_Write_Error();
  return 0;
}

// Reads the load-case table written by Write_Loads_15 into *loads; what was converted is stored
// in the order of the file. A count outside 0..50 is refused before any row is read. Returns 0,
// or 101 after "Lesefehler !!!".
int Read_Loads_15(FILE* file, Load_Case_Table* loads) {
  if (file == nullptr) return Show_Read_Error();
  Load_Case_Table& l = *loads;
  int head[6] = {};
  const int n =
      Scan_Input(file, " %d %d %d %d %d %d", &head[0], &head[1], &head[2], &head[3], &head[4], &head[5]);
  if (n != 6) {
    // 1. the header is stored only whole: a partial count must not stand in the table
    return Show_Read_Error();
  }
  if (head[0] < 0 || head[0] > kMax_Load_Cases_15) return Show_Read_Error();
  l.count = head[0];
  l.unit_system = head[1];
  l.axes_NM = head[2];
  l.point_NM = head[3];
  l.axes_QT = head[4];
  l.point_QT = head[5];

  // 2. one row per load case
  for (int i = 0; i < l.count; ++i) {
    float v[7] = {};
    int type = 0;
    const int got = Scan_Input(file, " %f %f %f %f %f %f %f %d", &v[0], &v[1], &v[2], &v[3], &v[4],
                           &v[5], &v[6], &type);
    for (int k = 0; k < got && k < 7; ++k) Set_Force(l, k, i, v[k]);
    if (got > 7) l.type[i] = type;
    if (got != 8) return Show_Read_Error();
  }

  // 3. gamma_M
  float gamma_M = 0.0f;
  if (Scan_Input(file, " %f", &gamma_M) != 1) return Show_Read_Error();
  l.gamma_M = gamma_M;
  return 0;
}

// Writes the record's input file: section part, material part, bolt part, load-case table.
// Returns 0, or 102 after the part's "Schreibfehler !!!" and the record's own.
int Write_Record_15(FILE* file, const Nachweis_Record_15* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_15, kRecordBoxToo);
}

// Reads the record's input file in the order section, material, bolts, loads, then checks the
// record (Check_Record_15). Returns 0; 101 after the part's box and the record's "Lesefehler
// !!!" when a part cannot be read (whatever the part reported); 103 after "Datenfehler !!!"
// when the record read is invalid.
int Read_Record_15(FILE* file, Nachweis_Record_15* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_15, kRecordBoxToo);
}
