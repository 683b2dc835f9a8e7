// Strap frame corner: the component record, its built-in defaults and its part of the input
// file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/framecorners/frame_corner_parts.h"
#include "typcheck/framecorners/strap_frame_corner.h"

namespace {

// Built-in defaults: an HE300A column and an HE300A rafter with a slope of 5°, a haunch of
// 300 x 220 mm, a 15 mm strap and 15 mm ribs, M20 10.9 bolts, γ_M = 1.1 and the internal forces
// of both load cases. The material part is all zero (mode 0, grade 0): the check refuses to run
// until the steel grades are chosen in the material dialog.
constexpr Nachweis_Record_10 Make_Default_Record_10() {
  Nachweis_Record_10 record{};
  Geometry_Part_10& g = record.geometry;
  constexpr char kHE300A[] = "HE300A";
  for (int i = 0; kHE300A[i] != '\0'; ++i) {
    g.column_name[i] = kHE300A[i];
    g.rafter_name[i] = kHE300A[i];
  }
  g.column_type = kSectionRolled_10;
  g.rafter_type = kSectionRolled_10;
  g.rafter_slope = 5.0f;
  g.buckling_stiffener = 0;
  g.haunch_length = 300.0f;
  g.haunch_height = 220.0f;
  g.strap_thickness = 15.0f;
  g.rafter_rib_thickness = 15.0f;
  g.column_rib_thickness = 15.0f;
  record.bolts.size = 2;        // M20
  record.bolts.bolt_class = 3;  // 10.9
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 0.0f;
  Loads_Part_10& l = record.loads;
  l.gamma_M = 1.1f;
  l.N_column = {-79.1f, 10.3f};
  l.V_column = {18.5f, 6.8f};
  l.M_column = {-197.0f, 102.2f};
  l.N_rafter = {-19.4f, 1.8f};
  l.V_rafter = {53.1f, 19.3f};
  l.M_rafter = {-197.0f, 102.2f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }

// The load pair of quantity q (0..5: N, V, M of the column, N, V, M of the rafter).
Load_Pair_10 Pair(const Loads_Part_10& loads, int q) {
  switch (q) {
    case 0: return loads.N_column;
    case 1: return loads.V_column;
    case 2: return loads.M_column;
    case 3: return loads.N_rafter;
    case 4: return loads.V_rafter;
    default: return loads.M_rafter;
  }
}

}  // namespace

Nachweis_Record_10 g_nachweis_record_10 = Make_Default_Record_10();
const Nachweis_Record_10 kDefault_Nachweis_Record_10 = Make_Default_Record_10();

int Set_Geometry_10(Nachweis_Record_10* record, const char* column_name, const char* rafter_name,
                    int column_type, float column_b1, float column_t1, float column_b3,
                    float column_t3, int rafter_type, float rafter_b1, float rafter_t1,
                    float rafter_b3, float rafter_t3, float rafter_slope, int buckling_stiffener,
                    float haunch_length, float haunch_height, float strap_thickness,
                    float rafter_rib_thickness, float column_rib_thickness) {
  Geometry_Part_10& g = record->geometry;
  Store_Corner_Members(&g, column_name, rafter_name, column_type, column_b1, column_t1, column_b3,
                       column_t3, rafter_type, rafter_b1, rafter_t1, rafter_b3, rafter_t3);
  g.rafter_slope = rafter_slope;
  g.buckling_stiffener = buckling_stiffener;
  g.haunch_length = haunch_length;
  g.haunch_height = haunch_height;
  g.strap_thickness = strap_thickness;
  g.rafter_rib_thickness = rafter_rib_thickness;
  g.column_rib_thickness = column_rib_thickness;
  return Check_Geometry_10(&g);
}

int Check_Geometry_10(const Geometry_Part_10* geometry) {
  // A number that is not finite, or a section kind other than rolled or typified, can only come
  // from a damaged input file; the check would carry it into every result.
  const Geometry_Part_10& g = *geometry;
  const float values[] = {g.column_b1,     g.column_t1,     g.column_b3,           g.column_t3,
                          g.rafter_b1,     g.rafter_t1,     g.rafter_b3,           g.rafter_t3,
                          g.rafter_slope,  g.haunch_length, g.haunch_height,       g.strap_thickness,
                          g.rafter_rib_thickness,           g.column_rib_thickness};
  for (float value : values)
    if (!Finite(value)) return 1;
  auto kind_ok = [](int kind) { return kind == kSectionRolled_10 || kind == kSectionTypified_10; };
  return kind_ok(g.column_type) && kind_ok(g.rafter_type) ? 0 : 1;
}

int Write_Geometry_10(FILE* file, const Nachweis_Record_10* record) {
  const Geometry_Part_10& g = record->geometry;
  if (const int status = Write_Corner_Members(file, g); status != 0) return status;
  const int printed = fprintf(file, " %f\n %d\n %f %f\n %f %f %f\n", g.rafter_slope,
                              g.buckling_stiffener, g.haunch_length, g.haunch_height,
                              g.strap_thickness, g.rafter_rib_thickness, g.column_rib_thickness);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_10(FILE* file, Nachweis_Record_10* record) {
  Geometry_Part_10& g = record->geometry;
  if (const int status = Read_Corner_Members(file, &g); status != 0) return status;

  // The record is byte-packed: read into locals, then store what was converted, in the file's
  // order.
  int stiffener = 0;
  float slope = 0.0f, h[2] = {}, t[3] = {};
  const int count =
      Scan_Input(file, " %f %d %f %f %f %f %f", &slope, &stiffener, &h[0], &h[1], &t[0], &t[1], &t[2]);
  const int n = count < 0 ? 0 : count;
  if (n > 0) g.rafter_slope = slope;
  if (n > 1) g.buckling_stiffener = stiffener;
  if (n > 2) g.haunch_length = h[0];
  if (n > 3) g.haunch_height = h[1];
  if (n > 4) g.strap_thickness = t[0];
  if (n > 5) g.rafter_rib_thickness = t[1];
  if (n > 6) g.column_rib_thickness = t[2];
  if (count != 7) return Show_Read_Error();
  if (Check_Geometry_10(&g) != 0) return Show_Data_Error();
  return 0;
}

Corner_Loads Corner_Loads_Of_10(const Loads_Part_10& loads) {
  Corner_Loads c;
  c.gamma_M = loads.gamma_M;
  for (int q = 0; q < 6; ++q) {
    const Load_Pair_10 pair = Pair(loads, q);
    c.value[q] = pair.min_M;
    c.value[q + 6] = pair.max_M;
  }
  return c;
}

void Store_Corner_Loads_10(Loads_Part_10* loads, const Corner_Loads& c) {
  loads->gamma_M = c.gamma_M;
  auto pair = [&c](int q) { return Load_Pair_10{c.value[q], c.value[q + 6]}; };
  loads->N_column = pair(0);
  loads->V_column = pair(1);
  loads->M_column = pair(2);
  loads->N_rafter = pair(3);
  loads->V_rafter = pair(4);
  loads->M_rafter = pair(5);
}

int Set_Loads_10(Loads_Part_10* loads, float gamma_M, const float min_M[6], const float max_M[6]) {
  Store_Corner_Loads_10(loads, Corner_Loads_Of_Cases(gamma_M, min_M, max_M));
  return Check_Loads_10(loads);
}

int Check_Loads_10(const Loads_Part_10* loads) {
  return Corner_Loads_Finite(Corner_Loads_Of_10(*loads)) ? 0 : 1;
}

int Write_Loads_10(FILE* file, const Loads_Part_10* loads) {
  return Write_Corner_Loads(file, Corner_Loads_Of_10(*loads));
}

int Read_Loads_10(FILE* file, Loads_Part_10* loads) {
  // What was read before a value failed stays.
  Corner_Loads c = Corner_Loads_Of_10(*loads);
  const int status = Read_Corner_Loads(file, &c);
  Store_Corner_Loads_10(loads, c);
  if (status != 0) return status;
  if (Check_Loads_10(loads) != 0) return Show_Data_Error();
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows "Schreibfehler !!!" or "Lesefehler !!!" once more.
constexpr Record_Part<Nachweis_Record_10> kRecord_Parts_10[] = {
    {Check_Field<&Nachweis_Record_10::geometry, Check_Geometry_10>,
     Write_Geometry_10, Read_Geometry_10},
    kMaterial_Part_Of<Nachweis_Record_10>,
    kBolt_Part_Of<Nachweis_Record_10>,
    Field_Part<&Nachweis_Record_10::loads, Check_Loads_10, Write_Loads_10, Read_Loads_10>,
};

int Check_Record_10(Nachweis_Record_10* record) {
  return Check_Record_Parts(record, kRecord_Parts_10);
}

int Write_Record_10(FILE* file, const Nachweis_Record_10* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_10, kRecordBoxToo);
}

int Read_Record_10(FILE* file, Nachweis_Record_10* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_10, kRecordBoxToo);
}
