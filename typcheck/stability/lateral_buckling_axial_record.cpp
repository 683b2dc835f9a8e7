// Lateral-torsional buckling with axial force: the component record, its built-in defaults and
// its part of the input file.
#include <cstdio>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/member_geometry.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Built-in defaults: a welded T (flange 80 x 8, web 100 x 12 mm), 2 m long, pinned at both ends,
// γ_M = 1.1 and 110 kN. The material part is empty, so the check refuses to run until a steel
// grade is chosen; the bolt part is carried but never used.
constexpr Nachweis_Record_7 Make_Default_Record_7() {
  Nachweis_Record_7 record{};
  Geometry_Part_7& g = record.geometry;
  const char name[] = "IPE500";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.Profile_Name[i] = name[i];
  g.Section_Type = kSectionWeldedT;
  g.L = 2000.0f;
  g.beta_y = g.beta_z = g.beta_0 = 1.0f;
  g.b1 = 80.0f;
  g.t1 = 8.0f;
  g.b3 = 100.0f;
  g.t3 = 12.0f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 110.0f, 0.0f};
  return record;
}

// Characters of the member line read after its four numbers (the two counts of intermediate
// supports of newer files); one more than the checks with bending read.
constexpr int kSupportTextLength = 20;

}  // namespace

Nachweis_Record_7 g_nachweis_record_7 = Make_Default_Record_7();
const Nachweis_Record_7 kDefault_Nachweis_Record_7 = Make_Default_Record_7();

int Set_Geometry_7(Nachweis_Record_7* record, const char* name, int type, float L, float beta_y,
                   float beta_z, float beta_0, int n_y, int n_z, float b1, float t1, float b2,
                   float t2, float b3, float t3) {
  Store_Member_Geometry(&record->geometry, name, type, L, beta_y, beta_z, beta_0, n_y, n_z, b1, t1,
                        b2, t2, b3, t3);
  // the plates a section type does not have, or shares with another plate
  Geometry_Part_7 g = record->geometry;
  if (type == kSectionWeldedT) g.b2 = g.t2 = 0.0f;
  if (type == kSectionWeldedChannel || type == kSectionWeldedAngle) {
    g.b2 = g.b1;
    g.t2 = g.t1;
  }
  if (type == kSectionWeldedAngle) g.b3 = g.t3 = 0.0f;
  record->geometry = g;
  return Check_Geometry_7(&record->geometry);
}

int Check_Geometry_7(const Geometry_Part_7* geometry) {
  return Check_Member_Section_Type(geometry->Section_Type);
}

int Write_Geometry_7(FILE* file, const Nachweis_Record_7* record) {
  return Write_Member_Geometry(file, record->geometry);
}

int Read_Geometry_7(FILE* file, Nachweis_Record_7* record) {
  return Read_Member_Geometry(file, &record->geometry, kSupportTextLength);
}

int Set_Loads_7(Loads_Part_7* loads, float gamma_M, float N_d, float e_N) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->e_N = e_N;
  return Check_Loads_7(loads);
}

int Check_Loads_7(const Loads_Part_7*) { return 0; }

int Write_Loads_7(FILE* file, const Loads_Part_7* loads) {
  const int printed = fprintf(file, "%f %f %f\n", loads->gamma_M, loads->N_d, loads->e_N);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_7(FILE* file, Loads_Part_7* loads) {
  float gamma_M = 0.0f;
  float N_d = 0.0f;
  const int count = Scan_Input(file, " %f %f", &gamma_M, &N_d);
  if (count >= 1) loads->gamma_M = gamma_M;
  if (count >= 2) loads->N_d = N_d;
  if (count != 2) return Show_Read_Error();
  // e_N stands on the rest of the line; older files end the line after N_d.
  double e_N = 0.0;
  if (Read_Doubles_From_Line(file, &e_N, 1) <= 0) return Show_Read_Error();
  loads->e_N = static_cast<float>(e_N);
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_7> kRecord_Parts_7[] = {
    {Check_Field<&Nachweis_Record_7::geometry, Check_Geometry_7>, Write_Geometry_7,
     Read_Geometry_7},
    kMaterial_Part_Of<Nachweis_Record_7>,
    kBolt_Part_Of<Nachweis_Record_7>,
    Field_Part<&Nachweis_Record_7::loads, Check_Loads_7, Write_Loads_7, Read_Loads_7>,
};

int Check_Record_7(Nachweis_Record_7* record) {
  return Check_Record_Parts(record, kRecord_Parts_7);
}

int Write_Record_7(FILE* file, const Nachweis_Record_7* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_7, kPartBoxOnly);
}

int Read_Record_7(FILE* file, Nachweis_Record_7* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_7, kPartBoxOnly);
}
