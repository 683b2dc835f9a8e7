// Column fixed by anchor bolts: the component record, its built-in defaults and its part of the
// input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "typcheck/columnbases/concrete_grades.h"

namespace {

// A name padded with blanks to 16 characters, for the default image.
constexpr void Set_Padded_Name(char (&target)[17], const char* name) {
  size_t i = 0;
  for (; name[i] != '\0' && i < 16; ++i) target[i] = name[i];
  for (; i < 16; ++i) target[i] = ' ';
  target[16] = '\0';
}

// Built-in defaults: an HE450B column with a U240 stiffening beam and an L60X6 shear anchor on a
// plate of 1000 x 500 x 30 mm, anchors M30 5.6 at 100 mm from the edge, B15 with γ_B 1.3;
// N_d 300 kN, V_d 10 kN, M_d 360 kNm, γ_M 1.1. The material part is empty, so the check refuses
// to run until a steel grade is chosen.
constexpr Nachweis_Record_6 Make_Default_Record_6() {
  Nachweis_Record_6 record{};
  Geometry_Part_6& g = record.geometry;
  Set_Padded_Name(g.column, "HE450B");
  Set_Padded_Name(g.beam, "U240");
  Set_Padded_Name(g.anchor, "L60X6");
  g.kind = kColumnRolled;
  g.a = 1000.0f;
  g.d = 500.0f;
  g.t = 30.0f;
  g.h_W = 100.0f;
  g.e = 100.0f;
  g.concrete_grade = 2;  // B15
  g.gamma_B = 1.3f;
  record.bolts.size = 6;        // M30
  record.bolts.bolt_class = 1;  // 5.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 300.0f, 10.0f, 360.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }

}  // namespace

Nachweis_Record_6 g_nachweis_record_6 = Make_Default_Record_6();
const Nachweis_Record_6 kDefault_Nachweis_Record_6 = Make_Default_Record_6();

bool Column_Base_Part_Given(const char* name) { return name[0] != ' ' && name[0] != '\0'; }

int Set_Geometry_6(Nachweis_Record_6* record, const char* column, const char* beam,
                   const char* anchor, int kind, float t1, float b1, float b3, float t3, float a,
                   float d, float t, float h_W, float e, int grade, float gamma_B) {
  Geometry_Part_6 g = record->geometry;
  Pad_Name_16(g.column, column != nullptr ? column : "");
  Pad_Name_16(g.beam, beam != nullptr ? beam : "");
  Pad_Name_16(g.anchor, anchor != nullptr ? anchor : "");
  g.kind = kind;
  g.t1 = t1;
  g.b1 = b1;
  g.b3 = b3;
  g.t3 = t3;
  g.a = a;
  g.d = d;
  g.t = t;
  g.h_W = h_W;
  g.e = e;
  g.concrete_grade = grade;
  g.gamma_B = gamma_B;
  record->geometry = g;
  return Check_Geometry_6(&record->geometry);
}

int Check_Geometry_6(const Geometry_Part_6* geometry) {
  // The kind and the grade index tables (the kind picks the plates, the grade the strength); a
  // number that is not finite can only come from a damaged input file.
  const Geometry_Part_6& g = *geometry;
  if (g.kind != kColumnRolled && g.kind != kColumnWelded) return 1;
  if (!Concrete_Grade_In_Range(g.concrete_grade)) return 1;
  const float values[] = {g.t1, g.b1, g.b3, g.t3, g.a, g.d, g.t, g.h_W, g.e, g.gamma_B};
  for (float v : values) {
    if (!Finite(v)) return 1;
  }
  return 0;
}

int Write_Geometry_6(FILE* file, const Nachweis_Record_6* record) {
  const Geometry_Part_6& g = record->geometry;
  if (Write_Quoted_Name(file, g.column) != 0 || Write_Quoted_Name(file, g.beam) != 0 ||
      Write_Quoted_Name(file, g.anchor) != 0) {
    return Show_Write_Error();
  }
  const int printed = fprintf(file, " %d\n %f %f %f %f\n %f %f %f %f %f\n %d %f\n", g.kind, g.t1,
                              g.b1, g.b3, g.t3, g.a, g.d, g.t, g.h_W, g.e, g.concrete_grade,
                              g.gamma_B);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_6(FILE* file, Nachweis_Record_6* record) {
  // The record is byte-packed: read into locals, then store what was read.
  Geometry_Part_6 g = record->geometry;
  char* const names[3] = {g.column, g.beam, g.anchor};
  for (char* target : names) {
    char name[17] = "";
    if (Read_Quoted_Name(file, name) != 0) {
      record->geometry = g;
      return Show_Read_Error();
    }
    memcpy(target, name, sizeof name);
  }
  int kind = 0, grade = 0;
  float v[10] = {};
  const int count = Scan_Input(file, " %d %f %f %f %f %f %f %f %f %f %d %f", &kind, &v[0], &v[1],
                           &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &grade, &v[9]);
  if (count >= 1) g.kind = kind;
  // t1 .. e stand in the record in the order of the file
  if (count >= 2) memcpy(&g.t1, v, static_cast<size_t>(count - 1 < 9 ? count - 1 : 9) * sizeof(float));
  if (count >= 11) g.concrete_grade = grade;
  if (count >= 12) g.gamma_B = v[9];
  record->geometry = g;
  // A kind or grade outside its table is the record check's to refuse (data error 103).
  return count == 12 ? 0 : Show_Read_Error();
}

int Set_Loads_6(Loads_Part_6* loads, float gamma_M, float N_d, float V_d, float M_d) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->V_d = V_d;
  loads->M_d = M_d;
  return Check_Loads_6(loads);
}

int Check_Loads_6(const Loads_Part_6* loads) {
  return Finite(loads->gamma_M) && Finite(loads->N_d) && Finite(loads->V_d) && Finite(loads->M_d)
             ? 0
             : 1;
}

int Write_Loads_6(FILE* file, const Loads_Part_6* loads) {
  const int printed =
      fprintf(file, "%f %f %f %f\n", loads->gamma_M, loads->N_d, loads->V_d, loads->M_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_6(FILE* file, Loads_Part_6* loads) {
  float v[4] = {};
  const int count = Scan_Input(file, " %f %f %f %f", &v[0], &v[1], &v[2], &v[3]);
  Loads_Part_6 l = *loads;
  if (count > 0) memcpy(&l, v, static_cast<size_t>(count) * sizeof(float));
  *loads = l;
  return count == 4 ? 0 : Show_Read_Error();
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_6> kRecord_Parts_6[] = {
    {Check_Field<&Nachweis_Record_6::geometry, Check_Geometry_6>, Write_Geometry_6,
     Read_Geometry_6},
    kMaterial_Part_Of<Nachweis_Record_6>,
    kBolt_Part_Of<Nachweis_Record_6>,
    Field_Part<&Nachweis_Record_6::loads, Check_Loads_6, Write_Loads_6, Read_Loads_6>,
};

int Check_Record_6(Nachweis_Record_6* record) {
  return Check_Record_Parts(record, kRecord_Parts_6);
}

int Write_Record_6(FILE* file, const Nachweis_Record_6* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_6, kPartBoxOnly);
}

int Read_Record_6(FILE* file, Nachweis_Record_6* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_6, kPartBoxOnly);
}
