// Pinned column base for deep sections: the component record, its built-in defaults and its
// part of the input file.
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/deep_column_base.h"

namespace {

// Built-in defaults: a welded I 300 x 20 / 860 x 10 mm with ribs 175 x 10 mm on a strip of
// S235 (350 x 100 mm, r = 200 mm), three IPE330 of 800 mm on B15 (gamma_B 1.3), gamma_M 1.1
// and 1000 kN. The material part is empty, so the check refuses to run until a steel grade is
// chosen; the bolt part is carried but never used.
constexpr Nachweis_Record_5 Make_Default_Record_5() {
  Nachweis_Record_5 record{};
  Geometry_Part_5& g = record.geometry;
  const char name[] = "IPE330";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.beam_profile[i] = name[i];
  g.b1 = 300.0f;
  g.t1 = 20.0f;
  g.b3 = 860.0f;
  g.t3 = 10.0f;
  g.b_R = 175.0f;
  g.t_R = 10.0f;
  g.n = 3;
  g.L = 800.0f;
  g.b_RV = 50.0f;
  g.t_RV = 10.0f;
  g.strip_grade = kStripS235;
  g.l_z = 350.0f;
  g.b_z = 100.0f;
  g.r = 200.0f;
  g.concrete_grade = 2;  // B15
  g.gamma_B = 1.3f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 1000.0f, 0.0f};
  return record;
}

constexpr const char* kStripEntries[kStripGradeCount] = {"S235", "S355", "C35+N"};
constexpr const char* kStripOutputNames[kStripGradeCount] = {"St37", "St52", "C35N"};

bool Strip_Grade_In_Range(int strip_grade) { return strip_grade >= 0 && strip_grade < kStripGradeCount; }

// The numbers of the geometry part in the order of the input file (t_R before b_R).
void Store_Geometry_Values(Geometry_Part_5* g, float b1, float t1, float b3, float t3, float t_R, float b_R,
                           int n, float L, float b_RV, float t_RV, int strip_grade, float l_z, float b_z,
                           float r, int grade, float gamma_B) {
  g->b1 = b1;
  g->t1 = t1;
  g->b3 = b3;
  g->t3 = t3;
  g->t_R = t_R;
  g->b_R = b_R;
  g->n = n;
  g->L = L;
  g->b_RV = b_RV;
  g->t_RV = t_RV;
  g->strip_grade = strip_grade;
  g->l_z = l_z;
  g->b_z = b_z;
  g->r = r;
  g->concrete_grade = grade;
  g->gamma_B = gamma_B;
}

}  // namespace

Nachweis_Record_5 g_nachweis_record_5 = Make_Default_Record_5();
const Nachweis_Record_5 kDefault_Nachweis_Record_5 = Make_Default_Record_5();

const char* Strip_Grade_Entry(int strip_grade) {
  return Strip_Grade_In_Range(strip_grade) ? kStripEntries[strip_grade] : "?";
}

const char* Strip_Grade_Output_Name(int strip_grade) {
  return Strip_Grade_In_Range(strip_grade) ? kStripOutputNames[strip_grade] : "?";
}

int Set_Geometry_5(Nachweis_Record_5* record, const char* name, float b1, float t1, float b3,
                   float t3, float t_R, float b_R, int n, float L, float b_RV, float t_RV,
                   int strip_grade, float l_z, float b_z, float r, int grade, float gamma_B) {
  Geometry_Part_5 g = record->geometry;
  Pad_Name_16(g.beam_profile, name != nullptr ? name : "");
  Store_Geometry_Values(&g, b1, t1, b3, t3, t_R, b_R, n, L, b_RV, t_RV, strip_grade, l_z, b_z, r, grade, gamma_B);
  record->geometry = g;
  return Check_Geometry_5(&record->geometry);
}

int Check_Geometry_5(const Geometry_Part_5* geometry) {
  // Both grades index tables of the check and of the list.
  return Strip_Grade_In_Range(geometry->strip_grade) && Concrete_Grade_In_Range(geometry->concrete_grade)
             ? 0
             : 1;
}

int Write_Geometry_5(FILE* file, const Nachweis_Record_5* record) {
  const Geometry_Part_5& g = record->geometry;
  if (Write_Quoted_Name(file, g.beam_profile) != 0 || ferror(file) != 0) return Show_Write_Error();
  const int printed =
      fprintf(file, " %f %f %f %f\n %f %f\n %d\n %f %f %f\n %d\n %f %f %f\n %d %f\n", g.b1, g.t1,
              g.b3, g.t3, g.t_R, g.b_R, g.n, g.L, g.b_RV, g.t_RV, g.strip_grade, g.l_z, g.b_z, g.r,
              g.concrete_grade, g.gamma_B);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_5(FILE* file, Nachweis_Record_5* record) {
  // The record is byte-packed: read into locals, then store what was read.
  Geometry_Part_5 g = record->geometry;
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.beam_profile, name, sizeof name);
  float b1 = g.b1, t1 = g.t1, b3 = g.b3, t3 = g.t3, t_R = g.t_R, b_R = g.b_R;
  float L = g.L, b_RV = g.b_RV, t_RV = g.t_RV, l_z = g.l_z, b_z = g.b_z, r = g.r, gamma_B = g.gamma_B;
  int n = g.n, strip_grade = g.strip_grade, grade = g.concrete_grade;
  const int count = Scan_Input(file, " %f %f %f %f %f %f %d %f %f %f %d %f %f %f %d %f", &b1, &t1, &b3,
                           &t3, &t_R, &b_R, &n, &L, &b_RV, &t_RV, &strip_grade, &l_z, &b_z, &r,
                           &grade, &gamma_B);
  Store_Geometry_Values(&g, b1, t1, b3, t3, t_R, b_R, n, L, b_RV, t_RV, strip_grade, l_z, b_z, r, grade, gamma_B);
  record->geometry = g;
  // Grades out of range are the record check's to refuse (data error 103), not a read error.
  return count == 16 ? 0 : Show_Read_Error();
}

int Set_Loads_5(Loads_Part_5* loads, float gamma_M, float N_d, float V_d) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->V_d = V_d;
  return Check_Loads_5(loads);
}

int Check_Loads_5(const Loads_Part_5*) { return 0; }

int Write_Loads_5(FILE* file, const Loads_Part_5* loads) {
  const int printed = fprintf(file, "%f %f %f\n", loads->gamma_M, loads->N_d, loads->V_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_5(FILE* file, Loads_Part_5* loads) {
  float gamma_M = loads->gamma_M, N_d = loads->N_d, V_d = loads->V_d;
  const int count = Scan_Input(file, " %f %f %f", &gamma_M, &N_d, &V_d);
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->V_d = V_d;
  return count == 3 ? 0 : Show_Read_Error();
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows "Schreibfehler !!!" or "Lesefehler !!!" once more, as the driver does.
constexpr Record_Part<Nachweis_Record_5> kRecord_Parts_5[] = {
    {Check_Field<&Nachweis_Record_5::geometry, Check_Geometry_5>, Write_Geometry_5,
     Read_Geometry_5},
    kMaterial_Part_Of<Nachweis_Record_5>,
    kBolt_Part_Of<Nachweis_Record_5>,
    Field_Part<&Nachweis_Record_5::loads, Check_Loads_5, Write_Loads_5, Read_Loads_5>,
};

int Check_Record_5(Nachweis_Record_5* record) { return Check_Record_Parts(record, kRecord_Parts_5); }

int Write_Record_5(FILE* file, const Nachweis_Record_5* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_5, kRecordBoxToo);
}

int Read_Record_5(FILE* file, Nachweis_Record_5* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_5, kRecordBoxToo);
}
