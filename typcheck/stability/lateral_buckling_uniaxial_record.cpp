// Lateral-torsional buckling with uniaxial bending: the component record, its built-in defaults
// and its part of the input file.
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "typcheck/stability/member_geometry.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/second_order_moments.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Built-in defaults: a rolled IPE360, 6 m long, pinned at both ends, member exponent 2.0, under
// 150 kN and an end moment with a triangular moment shape; γ_M = 1.1. The material part is
// empty, so the check refuses to run until a steel grade is chosen; the bolt part is carried
// but never used.
constexpr Nachweis_Record_8 Make_Default_Record_8() {
  Nachweis_Record_8 record{};
  Geometry_Part_8& g = record.geometry;
  const char name[] = "IPE360";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.Profile_Name[i] = name[i];
  g.Section_Type = kSectionRolled;
  g.n = 2.0f;
  g.L = 6000.0f;
  g.beta_y = g.beta_z = g.beta_0 = 1.0f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  Loads_Part_8& l = record.loads;
  l.N_d = 150.0f;
  l.N_d_II = 26.0f;
  l.M_1_d = 26.0f;
  l.M_1_d_II = 89.0f;
  l.V_Q_d = 26.0f;
  l.gamma_M = 1.1f;
  l.choice = kZetaTriangle;
  return record;
}

}  // namespace

Nachweis_Record_8 g_nachweis_record_8 = Make_Default_Record_8();
const Nachweis_Record_8 kDefault_Nachweis_Record_8 = Make_Default_Record_8();

int Set_Geometry_8(Geometry_Part_8* geometry, const char* name, int type, float n, float L,
                   float beta_y, float beta_z, float beta_0, int n_y, int n_z, float b1, float t1,
                   float b2, float t2, float b3, float t3) {
  Store_Member_Geometry(geometry, name, type, L, beta_y, beta_z, beta_0, n_y, n_z, b1, t1, b2, t2,
                        b3, t3);
  geometry->n = n;
  return Check_Geometry_8(geometry);
}

int Check_Geometry_8(const Geometry_Part_8* geometry) {
  return Check_Member_Section_Type(geometry->Section_Type);
}

int Write_Geometry_8(FILE* file, const Geometry_Part_8* geometry) {
  return Write_Member_Geometry(file, *geometry);
}

int Read_Geometry_8(FILE* file, Geometry_Part_8* geometry) {
  return Read_Member_Geometry(file, geometry, kMemberSupportTextLength);
}

int Set_Loads_8(Loads_Part_8* loads, float N_d, float V_1_d, float M_1_d, float V_Q_d,
                float M_Q_d, float V_2_d, float M_2_d, float N_d_II, float M_1_d_II,
                float M_2_d_II, float M_Q_d_II, float M_Ki_k, float z_p, float gamma_M,
                int choice, float spare_1, float spare_2) {
  Loads_Part_8 l = *loads;
  l.N_d = N_d;
  l.V_1_d = V_1_d;
  l.M_1_d = M_1_d;
  l.V_Q_d = V_Q_d;
  l.M_Q_d = M_Q_d;
  l.V_2_d = V_2_d;
  l.M_2_d = M_2_d;
  l.N_d_II = N_d_II;
  l.M_1_d_II = M_1_d_II;
  l.M_2_d_II = M_2_d_II;
  l.M_Q_d_II = M_Q_d_II;
  l.M_Ki_k = M_Ki_k;
  l.z_p = z_p;
  l.gamma_M = gamma_M;
  l.choice = choice;
  l.spare[0] = spare_1;
  l.spare[1] = spare_2;
  *loads = l;
  return Check_Loads_8(loads);
}

int Default_Second_Order_Loads_8(Loads_Part_8* loads) {
  const Member_Forces kept = Default_Second_Order_Forces(
      {loads->N_d, loads->M_1_d, loads->M_Q_d, loads->M_2_d},
      {loads->N_d_II, loads->M_1_d_II, loads->M_Q_d_II, loads->M_2_d_II});
  loads->N_d_II = kept.N;
  loads->M_1_d_II = kept.M_1;
  loads->M_Q_d_II = kept.M_Q;
  loads->M_2_d_II = kept.M_2;
  return 0;
}

int Check_Loads_8(Loads_Part_8* loads) {
  Default_Second_Order_Loads_8(loads);
  // The choice selects a ζ of a table by index: one outside it (an edited file) is refused.
  const int choice = loads->choice;
  return choice >= 0 && choice < kZetaChoiceCount ? 0 : 1;
}

int Write_Loads_8(FILE* file, const Loads_Part_8* loads) {
  const Loads_Part_8& l = *loads;
  const int printed = fprintf(file, "%f %f %f %f %f %f %f\n%f %f %f %f\n%f %f %f %d %f %f\n",
                              l.N_d, l.V_1_d, l.M_1_d, l.V_Q_d, l.M_Q_d, l.V_2_d, l.M_2_d,
                              l.N_d_II, l.M_1_d_II, l.M_2_d_II, l.M_Q_d_II, l.M_Ki_k, l.z_p,
                              l.gamma_M, l.choice, l.spare[0], l.spare[1]);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_8(FILE* file, Loads_Part_8* loads) {
  float v[14] = {};
  int choice = 0;
  const int count = Scan_Input(file, " %f %f %f %f %f %f %f %f %f %f %f %f %f %f %d", &v[0], &v[1],
                           &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                           &v[12], &v[13], &choice);
  if (count != 15) return Show_Read_Error();
  // The two spare values stand on the rest of the line; older files end the line after the
  // choice. A file that ends right after the choice has lost its last line end.
  double spare[2] = {};
  if (Read_Doubles_From_Line(file, spare, 2) <= 0) return Show_Read_Error();
  Set_Loads_8(loads, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
              v[12], v[13], choice, static_cast<float>(spare[0]), static_cast<float>(spare[1]));
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box, and the record shows its own once more.
constexpr Record_Part<Nachweis_Record_8> kRecord_Parts_8[] = {
    Field_Part<&Nachweis_Record_8::geometry, Check_Geometry_8, Write_Geometry_8, Read_Geometry_8>,
    kMaterial_Part_Of<Nachweis_Record_8>,
    kBolt_Part_Of<Nachweis_Record_8>,
    Field_Part<&Nachweis_Record_8::loads, Check_Loads_8, Write_Loads_8, Read_Loads_8>,
};

int Check_Record_8(Nachweis_Record_8* record) {
  return Check_Record_Parts(record, kRecord_Parts_8);
}

int Write_Record_8(FILE* file, const Nachweis_Record_8* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_8, kRecordBoxToo);
}

int Read_Record_8(FILE* file, Nachweis_Record_8* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_8, kRecordBoxToo);
}
