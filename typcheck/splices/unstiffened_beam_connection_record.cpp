// Unstiffened beam connection: the component record, its built-in defaults and its part of the
// input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/shear_connection_loads.h"
#include "typcheck/splices/unstiffened_beam_connection.h"

namespace {

// Built-in defaults: an IPE500 on a support with 200 kN, γ_M = 1.1; the bearing width and the
// steel are still to be given (material part of zeros: the check asks for a steel grade),
// M24 4.6 bolts with 1 mm clearance that this proof type keeps but does not use.
constexpr Nachweis_Record_22 Make_Default_Record_22() {
  Nachweis_Record_22 record{};
  const char a[] = "IPE500";
  const char b[] = "IPE400";
  for (size_t i = 0; i < sizeof a; ++i) record.geometry.profile_a[i] = a[i];
  for (size_t i = 0; i < sizeof b; ++i) record.geometry.profile_b[i] = b[i];
  record.geometry.arrangement = kArrangementSupport_22;
  record.geometry.width_c = 0.0f;
  record.bolts.size = 4;        // M24
  record.bolts.bolt_class = 0;  // 4.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 200.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }

bool Terminated(const char (&name)[kProfileNameSize_22]) {
  return memchr(name, '\0', sizeof name) != nullptr;
}


}  // namespace

Nachweis_Record_22 g_nachweis_record_22 = Make_Default_Record_22();
const Nachweis_Record_22 kDefault_Nachweis_Record_22 = Make_Default_Record_22();

int Set_Geometry_22(Nachweis_Record_22* record, const char* name_a, const char* name_b,
                    int arrangement, double width) {
  // Padded through locals: a caller may pass the record's own names.
  char a[kProfileNameSize_22];
  char b[kProfileNameSize_22];
  Pad_Name_16(a, name_a);
  Pad_Name_16(b, name_b);
  Geometry_Part_22& g = record->geometry;
  memcpy(g.profile_a, a, sizeof a);
  memcpy(g.profile_b, b, sizeof b);
  g.arrangement = arrangement;
  g.width_c = static_cast<float>(width);
  return Check_Geometry_22(&g);
}

int Check_Geometry_22(const Geometry_Part_22* geometry) {
  // An arrangement other than support, crossing or point load leaves the check nothing to
  // compute and the list no title; such a file is a damaged one.
  const int arrangement = geometry->arrangement;
  if (arrangement < kArrangementSupport_22 || arrangement > kArrangementLoad_22) return 1;
  if (!Finite(geometry->width_c)) return 1;
  if (!Terminated(geometry->profile_a) || !Terminated(geometry->profile_b)) return 1;
  return 0;
}

int Write_Geometry_22(FILE* file, const Nachweis_Record_22* record) {
  const Geometry_Part_22& g = record->geometry;
  if (Write_Quoted_Name(file, g.profile_a) != 0) return Show_Write_Error();
  if (Write_Quoted_Name(file, g.profile_b) != 0) return Show_Write_Error();
  const int printed = fprintf(file, " %d %f\n", g.arrangement, g.width_c);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_22(FILE* file, Nachweis_Record_22* record) {
  Geometry_Part_22& g = record->geometry;
  // The names are read into locals of the reader's size and stored when read.
  char name[kProfileNameSize_22];
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.profile_a, name, sizeof name);
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.profile_b, name, sizeof name);
  int arrangement = 0;
  float width = 0.0f;
  const int count = Scan_Input(file, " %d %f", &arrangement, &width);
  if (count >= 1) g.arrangement = arrangement;
  if (count >= 2) g.width_c = width;
  if (count != 2) return Show_Read_Error();
  if (Check_Geometry_22(&g) != 0) return Show_Data_Error();
  return 0;
}

int Set_Loads_22(Loads_Part_22* loads, float gamma_m, float v_d) {
  loads->gamma_m = gamma_m;
  loads->v_d = v_d;
  return Check_Loads_22(loads);
}

int Check_Loads_22(const Loads_Part_22* loads) {
  return Check_Shear_Loads(loads->gamma_m, loads->v_d);
}

int Write_Loads_22(FILE* file, const Loads_Part_22* loads) {
  return Write_Shear_Loads(file, loads->gamma_m, loads->v_d);
}

int Read_Loads_22(FILE* file, Loads_Part_22* loads) {
  float gamma_m = loads->gamma_m;
  float v_d = loads->v_d;
  const int status = Read_Shear_Loads(file, &gamma_m, &v_d);
  loads->gamma_m = gamma_m;
  loads->v_d = v_d;
  return status;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_22> kRecord_Parts_22[] = {
    {Check_Field<&Nachweis_Record_22::geometry, Check_Geometry_22>,
     Write_Geometry_22, Read_Geometry_22},
    kMaterial_Part_Of<Nachweis_Record_22>,
    kBolt_Part_Of<Nachweis_Record_22>,
    Field_Part<&Nachweis_Record_22::loads, Check_Loads_22, Write_Loads_22, Read_Loads_22>,
};

int Check_Record_22(Nachweis_Record_22* record) {
  return Check_Record_Parts(record, kRecord_Parts_22);
}

int Write_Record_22(FILE* file, const Nachweis_Record_22* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_22, kPartBoxOnly);
}

int Read_Record_22(FILE* file, Nachweis_Record_22* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_22, kPartBoxOnly);
}
