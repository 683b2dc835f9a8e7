// Typified shear connection: the component record, its built-in defaults and its part of the
// input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/shear_connection_loads.h"
#include "typcheck/splices/typified_shear_connection.h"

namespace {

// Built-in defaults: an IPE400 on an IPE500 with angles L100X10, no notch, M24 4.6 bolts with
// 1 mm clearance, γ_M = 1.1 and V_d = 200 kN. The material part (mode 0) holds no values until
// the material dialog fills it, so the check refuses to run before the steel grades are chosen.
constexpr Nachweis_Record_23 Make_Default_Record_23() {
  Nachweis_Record_23 record{};
  const char ht[] = "IPE500";
  const char qt[] = "IPE400";
  const char angle[] = "L100X10";
  for (size_t i = 0; i < sizeof ht; ++i) record.geometry.ht_name[i] = ht[i];
  for (size_t i = 0; i < sizeof qt; ++i) record.geometry.qt_name[i] = qt[i];
  for (size_t i = 0; i < sizeof angle; ++i) record.geometry.angle_name[i] = angle[i];
  record.geometry.design_basis = kBasisPresentForce_23;
  record.geometry.connection_kind = kConnectionAngles_23;
  record.geometry.print_extent = kShortList_23;
  record.geometry.notch_type = 0;
  record.geometry.a = 110.0f;
  record.geometry.e = 40.0f;
  record.geometry.ueberstand = 5.0f;
  record.bolts.size = 4;        // M24
  record.bolts.bolt_class = 0;  // 4.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 200.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }
bool Zero_Or_One(int value) { return value == 0 || value == 1; }
bool Terminated(const char* name) { return memchr(name, '\0', kProfileNameSize_23) != nullptr; }


}  // namespace

Nachweis_Record_23 g_nachweis_record_23 = Make_Default_Record_23();
const Nachweis_Record_23 kDefault_Nachweis_Record_23 = Make_Default_Record_23();

int Set_Geometry_23(Nachweis_Record_23* record, const char* ht_name, const char* qt_name,
                    const char* angle_name, int design_basis, int connection_kind,
                    int print_extent, int notch_type, float a, float e, float ueberstand) {
  Geometry_Part_23& g = record->geometry;
  Pad_Name_16(g.ht_name, ht_name);
  Pad_Name_16(g.qt_name, qt_name);
  Pad_Name_16(g.angle_name, angle_name);
  g.design_basis = design_basis;
  g.connection_kind = connection_kind;
  g.print_extent = print_extent;
  g.notch_type = notch_type;
  g.a = a;
  g.e = e;
  g.ueberstand = ueberstand;
  return Check_Geometry_23(&g);
}

int Check_Geometry_23(const Geometry_Part_23* geometry) {
  // The check chooses its formulas by these ints; a value outside the choices of the dialog
  // (only a damaged or foreign input file has one) would leave the geometry undefined.
  const Geometry_Part_23& g = *geometry;
  if (!Terminated(g.ht_name) || !Terminated(g.qt_name) || !Terminated(g.angle_name)) return 1;
  if (!Zero_Or_One(g.design_basis) || !Zero_Or_One(g.connection_kind) ||
      !Zero_Or_One(g.print_extent)) {
    return 1;
  }
  if (g.notch_type < 0 || g.notch_type >= kNotchTypeCount_23) return 1;
  return Finite(g.a) && Finite(g.e) && Finite(g.ueberstand) ? 0 : 1;
}

int Write_Geometry_23(FILE* file, const Nachweis_Record_23* record) {
  const Geometry_Part_23& g = record->geometry;
  if (Write_Quoted_Name(file, g.ht_name) != 0 || Write_Quoted_Name(file, g.qt_name) != 0 ||
      Write_Quoted_Name(file, g.angle_name) != 0) {
    return Show_Write_Error();
  }
  const int printed = fprintf(file, " %d %d %d %d %f %f %f\n", g.design_basis, g.connection_kind,
                              g.print_extent, g.notch_type, g.a, g.e, g.ueberstand);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_23(FILE* file, Nachweis_Record_23* record) {
  Geometry_Part_23& g = record->geometry;
  if (Read_Quoted_Name(file, g.ht_name) != 0 || Read_Quoted_Name(file, g.qt_name) != 0 ||
      Read_Quoted_Name(file, g.angle_name) != 0) {
    return Show_Read_Error();
  }
  // The record is byte-packed: read into locals, then store what was read, in file order.
  int ints[4] = {};
  float lengths[3] = {};
  const int count = Scan_Input(file, " %d %d %d %d %f %f %f", &ints[0], &ints[1], &ints[2],
                           &ints[3], &lengths[0], &lengths[1], &lengths[2]);
  if (count >= 1) g.design_basis = ints[0];
  if (count >= 2) g.connection_kind = ints[1];
  if (count >= 3) g.print_extent = ints[2];
  if (count >= 4) g.notch_type = ints[3];
  if (count >= 5) g.a = lengths[0];
  if (count >= 6) g.e = lengths[1];
  if (count >= 7) g.ueberstand = lengths[2];
  if (count != 7) return Show_Read_Error();
  if (Check_Geometry_23(&g) != 0) return Show_Data_Error();
  return 0;
}

int Set_Loads_23(Loads_Part_23* loads, float gamma_M, float V_d) {
  return Set_Shear_Loads_Part(loads, gamma_M, V_d);
}

int Check_Loads_23(const Loads_Part_23* loads) {
  return Check_Shear_Loads(loads->gamma_M, loads->V_d);
}

int Write_Loads_23(FILE* file, const Loads_Part_23* loads) {
  return Write_Shear_Loads(file, loads->gamma_M, loads->V_d);
}

int Read_Loads_23(FILE* file, Loads_Part_23* loads) { return Read_Shear_Loads_Part(file, loads); }

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_23> kRecord_Parts_23[] = {
    {Check_Field<&Nachweis_Record_23::geometry, Check_Geometry_23>,
     Write_Geometry_23, Read_Geometry_23},
    kMaterial_Part_Of<Nachweis_Record_23>,
    kBolt_Part_Of<Nachweis_Record_23>,
    Field_Part<&Nachweis_Record_23::loads, Check_Loads_23, Write_Loads_23, Read_Loads_23>,
};

int Check_Record_23(Nachweis_Record_23* record) {
  return Check_Record_Parts(record, kRecord_Parts_23);
}

int Write_Record_23(FILE* file, const Nachweis_Record_23* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_23, kPartBoxOnly);
}

int Read_Record_23(FILE* file, Nachweis_Record_23* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_23, kPartBoxOnly);
}
