// Tension splice: the component record, its built-in defaults and its part of the input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/tension_splice.h"

namespace {

// Built-in defaults: a 100 x 12 mm bar, M16 4.6 bolts with 1 mm clearance, γ_M = 1.1 and 800 kN;
// the plate thickness and every distance are left to the check. The material part names S235JR
// but holds no values for bar and plates (mode 6 keeps the entries as they are), so the check
// refuses to run until the steel grades are chosen in the material dialog.
constexpr Nachweis_Record_1 Make_Default_Record_1() {
  Nachweis_Record_1 record{};
  record.geometry = {100.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  record.material.mode = 6;
  record.material.main = {0, 240.0f, 240.0f, 215.0f, 210000.0f, 8000.0f, 0.2f, "S235JR (St37-2)"};
  record.bolts.size = 1;        // M16
  record.bolts.bolt_class = 0;  // 4.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 800.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }


}  // namespace

Nachweis_Record_1 g_nachweis_record_1 = Make_Default_Record_1();
Tension_Splice_Findings_1 g_tension_splice_findings_1 = {};
const Nachweis_Record_1 kDefault_Nachweis_Record_1 = Make_Default_Record_1();

int Set_Geometry_1(Nachweis_Record_1* record, float b, float t_b, float t_z, float e_1, float e,
                   float e_r, float e_2, float e_3) {
  record->geometry = {b, t_b, t_z, e_1, e, e_r, e_2, e_3};
  return Check_Geometry_1(&record->geometry);
}

int Check_Geometry_1(const Geometry_Part_1* geometry) {
  // A number that is not finite can only come from a damaged input file; the check would carry
  // it into every result.
  const Geometry_Part_1& g = *geometry;
  const bool finite = Finite(g.b) && Finite(g.t_b) && Finite(g.t_z) && Finite(g.e_1) &&
                      Finite(g.e) && Finite(g.e_r) && Finite(g.e_2) && Finite(g.e_3);
  return finite ? 0 : 1;
}

int Write_Geometry_1(FILE* file, const Nachweis_Record_1* record) {
  const Geometry_Part_1& g = record->geometry;
  const int printed = fprintf(file, " %f %f %f\n %f %f %f\n %f %f\n", g.b, g.t_b, g.t_z, g.e_1,
                              g.e, g.e_r, g.e_2, g.e_3);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_1(FILE* file, Nachweis_Record_1* record) {
  // The record is byte-packed: read into locals, then store what was read.
  float v[8] = {};
  const int count =
      Scan_Input(file, " %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
  // The eight fields stand in the order of the file.
  Geometry_Part_1 g = record->geometry;
  if (count > 0) memcpy(&g, v, static_cast<size_t>(count) * sizeof(float));
  record->geometry = g;
  if (count != 8) return Show_Read_Error();
  if (Check_Geometry_1(&record->geometry) != 0) return Show_Data_Error();
  return 0;
}

int Set_Loads_1(Loads_Part_1* loads, float gamma_M, float N_d) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  return Check_Loads_1(loads);
}

int Check_Loads_1(const Loads_Part_1* loads) {
  return Finite(loads->gamma_M) && Finite(loads->N_d) ? 0 : 1;
}

int Write_Loads_1(FILE* file, const Loads_Part_1* loads) {
  const int printed = fprintf(file, "%.2f %.2f\n", loads->gamma_M, loads->N_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_1(FILE* file, Loads_Part_1* loads) {
  float gamma_M = 0.0f;
  float N_d = 0.0f;
  const int count = Scan_Input(file, " %f %f", &gamma_M, &N_d);
  if (count >= 1) loads->gamma_M = gamma_M;
  if (count >= 2) loads->N_d = N_d;
  if (count != 2) return Show_Read_Error();
  if (Check_Loads_1(loads) != 0) return Show_Data_Error();
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_1> kRecord_Parts_1[] = {
    {Check_Field<&Nachweis_Record_1::geometry, Check_Geometry_1>,
     Write_Geometry_1, Read_Geometry_1},
    kMaterial_Part_Of<Nachweis_Record_1>,
    kBolt_Part_Of<Nachweis_Record_1>,
    Field_Part<&Nachweis_Record_1::loads, Check_Loads_1, Write_Loads_1, Read_Loads_1>,
};

int Check_Record_1(Nachweis_Record_1* record) {
  return Check_Record_Parts(record, kRecord_Parts_1);
}

int Write_Record_1(FILE* file, const Nachweis_Record_1* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_1, kPartBoxOnly);
}

int Read_Record_1(FILE* file, Nachweis_Record_1* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_1, kPartBoxOnly);
}
