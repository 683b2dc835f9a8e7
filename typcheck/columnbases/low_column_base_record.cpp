// Pinned column base with low section: the component record, its built-in defaults and its part
// of the input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/low_column_base.h"

namespace {

// Built-in defaults: an IPE140 on a plate 230 x 90 x 16 mm, elastic method, concrete B10 with
// no gamma_B yet, gamma_M = 1.1 and 162 kN. The material part is empty and gamma_B is 0, so the
// check refuses to run until the engineer sets both; the bolt part is carried but never used.
constexpr Nachweis_Record_4 Make_Default_Record_4() {
  Nachweis_Record_4 record{};
  Geometry_Part_4& g = record.geometry;
  const char name[] = "IPE140";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.Profile_Name[i] = name[i];
  g.kind = 1;
  g.a = 230.0f;
  g.d = 90.0f;
  g.t = 16.0f;
  g.method = 2;
  g.concrete_grade = 1;
  g.gamma_B = 0.0f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 162.0f, 0.0f, 0.0f};
  return record;
}

// Characters of a line's rest that are looked at for its optional last number.
constexpr int kOptionalFieldLength = 19;
// The contact share of files written before it was asked for, %.
constexpr float kOldContactShare = 75.0f;

bool Finite(float value) { return std::isfinite(value); }

// Reads the rest of the current line, keeping its first kOptionalFieldLength characters; the
// whole line is consumed so that the next part starts on its own line.
void Read_Optional_Field(FILE* file, char rest[kOptionalFieldLength + 1]) {
  int length = 0;
  for (int c = fgetc(file); c != EOF && c != '\n'; c = fgetc(file))
    if (length < kOptionalFieldLength) rest[length++] = static_cast<char>(c);
  rest[length] = '\0';
}

}  // namespace

Nachweis_Record_4 g_nachweis_record_4 = Make_Default_Record_4();
const Nachweis_Record_4 kDefault_Nachweis_Record_4 = Make_Default_Record_4();

int Set_Geometry_4(Nachweis_Record_4* record, const char* name, int kind, float b1, float t1,
                   float b3, float t3, float a, float d, float t, int method, int grade,
                   float gamma_B) {
  Geometry_Part_4 g = record->geometry;
  Pad_Name_16(g.Profile_Name, name != nullptr ? name : "");
  g.kind = kind;
  g.b1 = b1;
  g.t1 = t1;
  g.b3 = b3;
  g.t3 = t3;
  g.a = a;
  g.d = d;
  g.t = t;
  g.method = method;
  g.concrete_grade = grade;
  g.gamma_B = gamma_B;
  record->geometry = g;
  return Check_Geometry_4(&record->geometry);
}

int Check_Geometry_4(const Geometry_Part_4* geometry) {
  // The section kind selects the working geometry and the grade indexes the concrete table:
  // either out of range would leave the check without its values.
  const Geometry_Part_4 g = *geometry;
  if (g.kind != 1 && g.kind != 2) return 103;
  if (!Concrete_Grade_In_Range(g.concrete_grade)) return 103;
  // A number that is not finite can only come from a damaged input file.
  for (float value : {g.b1, g.t1, g.b3, g.t3, g.a, g.d, g.t, g.gamma_B})
    if (!Finite(value)) return 103;
  return 0;
}

int Write_Geometry_4(FILE* file, const Nachweis_Record_4* record) {
  const Geometry_Part_4 g = record->geometry;
  if (Write_Quoted_Name(file, g.Profile_Name) != 0 || ferror(file) != 0) return Show_Write_Error();
  const int printed = fprintf(file, " %d\n %f %f %f %f\n %f %f %f %d\n %d %f\n", g.kind, g.b1,
                              g.t1, g.b3, g.t3, g.a, g.d, g.t, g.method, g.concrete_grade, g.gamma_B);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_4(FILE* file, Nachweis_Record_4* record) {
  // The record is byte-packed: read into locals, then store what was read.
  Geometry_Part_4 g = record->geometry;
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.Profile_Name, name, sizeof name);
  record->geometry = g;

  // kind, the section plates and the base plate, then the method on the rest of the plate line
  int kind = 0;
  float v[7] = {};
  // the kind stands alone on its line: a line that runs on is another proof type's
  int count = Scan_Input(file, " %d", &kind);
  if (count == 1 && !At_Line_End(file)) count = 0;
  if (count == 1) {
    const int plates = Scan_Input(file, " %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    if (plates > 0) count += plates;
  }
  if (count >= 1) g.kind = kind;
  if (count >= 2) memcpy(&g.b1, v, static_cast<size_t>(count - 1) * sizeof(float));
  record->geometry = g;
  if (count != 8) return Show_Read_Error();
  char rest[kOptionalFieldLength + 1];
  Read_Optional_Field(file, rest);
  int method = 0;
  const int found = Scan_Line_Rest(rest, "%d", &method);
  if (found == kDamagedLineRest) return Show_Read_Error();
  g.method = found == 1 ? method : 0;
  record->geometry = g;

  // concrete
  int grade = 0;
  float gamma_B = 0.0f;
  const int concrete = Scan_Input(file, " %d %f", &grade, &gamma_B);
  if (concrete >= 1) g.concrete_grade = grade;
  if (concrete >= 2) g.gamma_B = gamma_B;
  record->geometry = g;
  // The ranges are the record check's to refuse (data error 103), not a read error.
  return concrete == 2 ? 0 : Show_Read_Error();
}

int Set_Loads_4(Loads_Part_4* loads, float gamma_M, float N_d, float V_d, float contact_share) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->V_d = V_d;
  loads->contact_share = contact_share;
  return Check_Loads_4(loads);
}

int Check_Loads_4(const Loads_Part_4* loads) {
  const Loads_Part_4 l = *loads;
  return Finite(l.gamma_M) && Finite(l.N_d) && Finite(l.V_d) && Finite(l.contact_share) ? 0 : 103;
}

int Write_Loads_4(FILE* file, const Loads_Part_4* loads) {
  const Loads_Part_4 l = *loads;
  const int printed = fprintf(file, " %f %f %f %f\n", l.gamma_M, l.N_d, l.V_d, l.contact_share);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_4(FILE* file, Loads_Part_4* loads) {
  float v[3] = {};
  const int count = Scan_Input(file, " %f %f %f", &v[0], &v[1], &v[2]);
  if (count >= 1) loads->gamma_M = v[0];
  if (count >= 2) loads->N_d = v[1];
  if (count >= 3) loads->V_d = v[2];
  if (count != 3) return Show_Read_Error();
  // The contact share closes the line; older files end the line before it.
  char rest[kOptionalFieldLength + 1];
  Read_Optional_Field(file, rest);
  float share = 0.0f;
  const int found = Scan_Line_Rest(rest, "%f", &share);
  if (found == kDamagedLineRest) return Show_Read_Error();
  loads->contact_share = found == 1 ? share : kOldContactShare;
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record adds its own.
constexpr Record_Part<Nachweis_Record_4> kRecord_Parts_4[] = {
    {Check_Field<&Nachweis_Record_4::geometry, Check_Geometry_4>, Write_Geometry_4,
     Read_Geometry_4},
    kMaterial_Part_Of<Nachweis_Record_4>,
    kBolt_Part_Of<Nachweis_Record_4>,
    Field_Part<&Nachweis_Record_4::loads, Check_Loads_4, Write_Loads_4, Read_Loads_4>,
};

int Check_Record_4(Nachweis_Record_4* record) {
  return Check_Record_Parts(record, kRecord_Parts_4);
}

int Write_Record_4(FILE* file, const Nachweis_Record_4* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_4, kRecordBoxToo);
}

int Read_Record_4(FILE* file, Nachweis_Record_4* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_4, kRecordBoxToo);
}
