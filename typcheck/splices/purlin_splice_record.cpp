// Purlin splice: the component record, its built-in defaults and its part of the input file.
#include <cmath>
#include <cstdio>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/purlin_splice.h"

namespace {

// Built-in defaults: no layout chosen yet (4), a shear joint with channels on an IPE120, the
// short list; M20 4.6 bolts with 1 mm clearance; γ_M = 1.1 and a load of 20. The material part
// holds no values (mode 0, grade 0), so the check refuses to run until the steel grade is
// chosen in the material dialog or read from an input file.
constexpr Nachweis_Record_21 Make_Default_Record_21() {
  Nachweis_Record_21 record{};
  record.geometry = {4, kShearJoint_21, kChannels_21, 1, 0};
  record.bolts.size = 2;        // M20
  record.bolts.bolt_class = 0;  // 4.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 20.0f};
  return record;
}


}  // namespace

Nachweis_Record_21 g_nachweis_record_21 = Make_Default_Record_21();
const Nachweis_Record_21 kDefault_Nachweis_Record_21 = Make_Default_Record_21();

int Set_Geometry_21(Nachweis_Record_21* record, int type, int purlin_size, int splice_part,
                    int kind, int print_extent) {
  Geometry_Part_21& g = record->geometry;
  g.type = type;
  g.purlin_size = purlin_size;
  g.splice_part = splice_part;
  g.kind = kind;
  g.print_extent = print_extent;
  return Check_Geometry_21(&g);
}

int Check_Geometry_21(const Geometry_Part_21*) {
  // The built-in layout 4 must pass, or a new component could not be opened; the design check
  // refuses what it cannot compute.
  return 0;
}

int Write_Geometry_21(FILE* file, const Nachweis_Record_21* record) {
  const Geometry_Part_21& g = record->geometry;
  const int printed = fprintf(file, " %d %d %d %d %d\n", g.type, g.purlin_size, g.splice_part,
                              g.kind, g.print_extent);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_21(FILE* file, Nachweis_Record_21* record) {
  // The record is byte-packed: read into locals, then store what was read, in file order.
  int v[5] = {};
  const int count = Scan_Input(file, " %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]);
  Geometry_Part_21& g = record->geometry;
  if (count >= 1) g.type = v[0];
  if (count >= 2) g.purlin_size = v[1];
  if (count >= 3) g.splice_part = v[2];
  if (count >= 4) g.kind = v[3];
  if (count >= 5) g.print_extent = v[4];
  if (count != 5) return Show_Read_Error();
  if (Check_Geometry_21(&g) != 0) return Show_Data_Error();
  return 0;
}

int Set_Loads_21(Loads_Part_21* loads, float gamma_M, float load) {
  loads->gamma_M = gamma_M;
  loads->load = load;
  return Check_Loads_21(loads);
}

int Check_Loads_21(const Loads_Part_21* loads) {
  // A number that is not finite can only come from a damaged input file.
  return std::isfinite(loads->gamma_M) && std::isfinite(loads->load) ? 0 : 1;
}

int Write_Loads_21(FILE* file, const Loads_Part_21* loads) {
  const int printed = fprintf(file, "%.2f %.2f\n", loads->gamma_M, loads->load);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_21(FILE* file, Loads_Part_21* loads) {
  float gamma_M = 0.0f;
  float load = 0.0f;
  const int count = Scan_Input(file, " %f %f", &gamma_M, &load);
  if (count >= 1) loads->gamma_M = gamma_M;
  if (count >= 2) loads->load = load;
  if (count != 2) return Show_Read_Error();
  if (Check_Loads_21(loads) != 0) return Show_Data_Error();
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_21> kRecord_Parts_21[] = {
    {Check_Field<&Nachweis_Record_21::geometry, Check_Geometry_21>,
     Write_Geometry_21, Read_Geometry_21},
    kMaterial_Part_Of<Nachweis_Record_21>,
    kBolt_Part_Of<Nachweis_Record_21>,
    Field_Part<&Nachweis_Record_21::loads, Check_Loads_21, Write_Loads_21, Read_Loads_21>,
};

int Check_Record_21(Nachweis_Record_21* record) {
  return Check_Record_Parts(record, kRecord_Parts_21);
}

int Write_Record_21(FILE* file, const Nachweis_Record_21* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_21, kPartBoxOnly);
}

int Read_Record_21(FILE* file, Nachweis_Record_21* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_21, kPartBoxOnly);
}
