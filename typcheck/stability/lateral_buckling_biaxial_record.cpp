// Lateral-torsional buckling with biaxial bending: the component record, its built-in defaults
// and its part of the input file.
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/member_geometry.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/second_order_moments.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Built-in defaults: the rolled IPE300, 5 m long, pinned, member exponent 2.5, γ_M = 1.1,
// 100 kN with 40.625 kNm about z at the start and 3.125 kNm of second order about y, both
// moment shapes parabolic. The material part is empty, so the check refuses to run until a
// steel grade is chosen; the bolt part is carried but never used.
constexpr Nachweis_Record_9 Make_Default_Record_9() {
  Nachweis_Record_9 record{};
  Geometry_Part_9& g = record.geometry;
  const char name[] = "IPE300";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.Profile_Name[i] = name[i];
  g.Section_Type = kSectionRolled;
  g.n = 2.5f;
  g.L = 5000.0f;
  g.beta_y = g.beta_z = g.beta_0 = 1.0f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  Loads_Part_9& l = record.loads;
  l.N_d = 100.0f;
  l.M_z1_d = 40.625f;
  l.M_y1_d_II = 3.125f;
  l.gamma_M = 1.1f;
  l.moment_shape_y = kMomentParabolic;
  l.moment_shape_z = kMomentParabolic;
  return record;
}

// The loads in the order of the input file: 14 numbers, the two shapes, the two spares.
constexpr int kLoadNumbers = 14;

// Stores the first `count` of the 14 numbers in file order.
void Store_File_Order(Loads_Part_9* l, const float v[kLoadNumbers], int count) {
  // packed fields: assigned by name, never through a pointer
  if (count > 0) l->N_d = v[0];
  if (count > 1) l->M_y1_d = v[1];
  if (count > 2) l->M_z1_d = v[2];
  if (count > 3) l->M_yQ_d = v[3];
  if (count > 4) l->M_zQ_d = v[4];
  if (count > 5) l->M_y2_d = v[5];
  if (count > 6) l->M_z2_d = v[6];
  if (count > 7) l->N_d_II = v[7];
  if (count > 8) l->M_y1_d_II = v[8];
  if (count > 9) l->M_y2_d_II = v[9];
  if (count > 10) l->M_yQ_d_II = v[10];
  if (count > 11) l->M_Ki_k = v[11];
  if (count > 12) l->z_p = v[12];
  if (count > 13) l->gamma_M = v[13];
}

}  // namespace

Nachweis_Record_9 g_nachweis_record_9 = Make_Default_Record_9();
const Nachweis_Record_9 kDefault_Nachweis_Record_9 = Make_Default_Record_9();

int Set_Geometry_9(Geometry_Part_9* geometry, const char* name, int type, float n, float L,
                   float beta_y, float beta_z, float beta_0, int n_y, int n_z, float b1, float t1,
                   float b2, float t2, float b3, float t3) {
  Store_Member_Geometry(geometry, name, type, L, beta_y, beta_z, beta_0, n_y, n_z, b1, t1, b2, t2,
                        b3, t3);
  geometry->n = n;
  return Check_Geometry_9(geometry);
}

int Check_Geometry_9(const Geometry_Part_9* geometry) {
  return Check_Member_Section_Type(geometry->Section_Type);
}

int Write_Geometry_9(FILE* file, const Geometry_Part_9* geometry) {
  return Write_Member_Geometry(file, *geometry);
}

int Read_Geometry_9(FILE* file, Geometry_Part_9* geometry) {
  return Read_Member_Geometry(file, geometry, kMemberSupportTextLength);
}

int Set_Loads_9(Loads_Part_9* loads, float N_d, float M_y1_d, float M_z1_d, float M_yQ_d,
                float M_zQ_d, float M_y2_d, float M_z2_d, float N_d_II, float M_y1_d_II,
                float M_y2_d_II, float M_yQ_d_II, float M_Ki_k, float z_p, float gamma_M,
                int moment_shape_y, int moment_shape_z, float spare_1, float spare_2) {
  const float v[kLoadNumbers] = {N_d,    M_y1_d,    M_z1_d,    M_yQ_d,    M_zQ_d,
                                 M_y2_d, M_z2_d,    N_d_II,    M_y1_d_II, M_y2_d_II,
                                 M_yQ_d_II, M_Ki_k, z_p,       gamma_M};
  Store_File_Order(loads, v, kLoadNumbers);
  loads->moment_shape_y = moment_shape_y;
  loads->moment_shape_z = moment_shape_z;
  loads->spare[0] = spare_1;
  loads->spare[1] = spare_2;
  return Check_Loads_9(loads);
}

int Default_Second_Order_Loads_9(Loads_Part_9* loads) {
  const Member_Forces kept = Default_Second_Order_Forces(
      {loads->N_d, loads->M_y1_d, loads->M_yQ_d, loads->M_y2_d},
      {loads->N_d_II, loads->M_y1_d_II, loads->M_yQ_d_II, loads->M_y2_d_II});
  loads->N_d_II = kept.N;
  loads->M_y1_d_II = kept.M_1;
  loads->M_yQ_d_II = kept.M_Q;
  loads->M_y2_d_II = kept.M_2;
  return 0;
}

int Check_Loads_9(Loads_Part_9* loads) {
  Default_Second_Order_Loads_9(loads);
  // A shape selects a moment coefficient by index: one outside the five shapes selects none.
  const auto known = [](int shape) { return shape >= kMomentConstant && shape <= kMomentGeneral; };
  return known(loads->moment_shape_y) && known(loads->moment_shape_z) ? 0 : 1;
}

int Write_Loads_9(FILE* file, const Loads_Part_9* loads) {
  const Loads_Part_9& l = *loads;
  const int printed =
      fprintf(file, "%f %f %f %f %f %f %f\n%f %f %f %f\n%f %f %f %d %d %f %f\n", l.N_d, l.M_y1_d,
              l.M_z1_d, l.M_yQ_d, l.M_zQ_d, l.M_y2_d, l.M_z2_d, l.N_d_II, l.M_y1_d_II, l.M_y2_d_II,
              l.M_yQ_d_II, l.M_Ki_k, l.z_p, l.gamma_M, l.moment_shape_y, l.moment_shape_z,
              l.spare[0], l.spare[1]);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_9(FILE* file, Loads_Part_9* loads) {
  float v[kLoadNumbers] = {};
  int shape_y = 0, shape_z = 0;
  const int count = Scan_Input(file, " %f %f %f %f %f %f %f %f %f %f %f %f %f %f %d %d", &v[0], &v[1],
                           &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                           &v[12], &v[13], &shape_y, &shape_z);
  Store_File_Order(loads, v, count);
  if (count >= kLoadNumbers + 1) loads->moment_shape_y = shape_y;
  if (count >= kLoadNumbers + 2) loads->moment_shape_z = shape_z;
  if (count != kLoadNumbers + 2) return Show_Read_Error();
  // The spares stand on the rest of the third line; no line at all is a file cut short.
  double spare[2] = {};
  if (Read_Doubles_From_Line(file, spare, 2) <= 0) return Show_Read_Error();
  loads->spare[0] = static_cast<float>(spare[0]);
  loads->spare[1] = static_cast<float>(spare[1]);
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows its own once more.
constexpr Record_Part<Nachweis_Record_9> kRecord_Parts_9[] = {
    Field_Part<&Nachweis_Record_9::geometry, Check_Geometry_9, Write_Geometry_9, Read_Geometry_9>,
    kMaterial_Part_Of<Nachweis_Record_9>,
    kBolt_Part_Of<Nachweis_Record_9>,
    Field_Part<&Nachweis_Record_9::loads, Check_Loads_9, Write_Loads_9, Read_Loads_9>,
};

int Check_Record_9(Nachweis_Record_9* record) {
  return Check_Record_Parts(record, kRecord_Parts_9);
}

int Write_Record_9(FILE* file, const Nachweis_Record_9* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_9, kRecordBoxToo);
}

int Read_Record_9(FILE* file, Nachweis_Record_9* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_9, kRecordBoxToo);
}
