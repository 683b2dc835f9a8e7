// Hinged column base: the component record, its built-in defaults and its part of the input
// file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/hinged_column_base.h"

const Base_Plate_Tables Base_Plate_Tables_25 = {
    .hole_diameter = {23, 28, 35, 60, 70},
    .anchor_diameter = {20, 24, 30},
    .plate_length = {200, 250, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400},
    .plate_width = {300, 350},
    .plate_thickness = {15, 20, 25, 30, 40, 50, 60},
};

namespace {

// Built-in defaults: an IPE140 on a projecting plate, checked for the given load (50 kN
// vertical, 5 kN horizontal) on B15. gamma_B is 0 and the material part empty, so the check
// stops until the concrete factor is given; the bolt part is carried but never used.
constexpr Nachweis_Record_25 Make_Default_Record_25() {
  Nachweis_Record_25 record{};
  Geometry_Part_25& g = record.geometry;
  const char name[] = "IPE140";
  for (size_t i = 0; i + 1 < sizeof name; ++i) g.Profile_Name[i] = name[i];
  g.print_extent = kPrintShort;
  g.plate_type = kPlateProjecting;
  g.calculation_mode = kModeGivenLoad;
  g.concrete_grade = 2;  // B15
  g.method = kMethodElEl;
  g.gamma_B = 0.0f;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 50.0f, 5.0f};
  return record;
}

// Characters of the third geometry line read after its three indexes (the method).
constexpr int kMethodTextLength = 19;
// Method of a file whose third line ends after the three plate indexes: el-pl.
constexpr int kMethodOfOldFiles = 2;

bool In_Table(int index, int count) { return index >= 0 && index < count; }

}  // namespace

Nachweis_Record_25 g_nachweis_record_25 = Make_Default_Record_25();
const Nachweis_Record_25 kDefault_Nachweis_Record_25 = Make_Default_Record_25();

int Set_Geometry_25(Nachweis_Record_25* record, const char* name, int print_extent, int plate_type,
                    int calculation_mode, int hole_index, int anchor_index, int thickness_index,
                    int width_index, int length_index, int method, int concrete_grade,
                    float gamma_B) {
  Geometry_Part_25 g = record->geometry;
  Pad_Name_16(g.Profile_Name, name != nullptr ? name : "");
  g.print_extent = print_extent;
  g.plate_type = plate_type;
  g.calculation_mode = calculation_mode;
  g.hole_index = hole_index;
  g.anchor_index = anchor_index;
  g.thickness_index = thickness_index;
  g.width_index = width_index;
  g.length_index = length_index;
  g.method = method;
  g.concrete_grade = concrete_grade;
  g.gamma_B = gamma_B;
  record->geometry = g;
  return Check_Geometry_25(&record->geometry);
}

int Check_Geometry_25(const Geometry_Part_25* geometry) {
  // Every index is looked up in its table by the check and the list: none may lie outside.
  const Geometry_Part_25 g = *geometry;
  const bool in_tables =
      In_Table(g.print_extent, 2) && In_Table(g.plate_type, 3) && In_Table(g.calculation_mode, 2) &&
      In_Table(g.hole_index, kHoleDiameterCount25) && In_Table(g.anchor_index, kAnchorDiameterCount25) &&
      In_Table(g.length_index, kPlateLengthCount25) && In_Table(g.width_index, kPlateWidthCount25) &&
      In_Table(g.thickness_index, kPlateThicknessCount25) && Concrete_Grade_In_Range(g.concrete_grade);
  return in_tables && std::isfinite(g.gamma_B) ? 0 : 1;
}

int Write_Geometry_25(FILE* file, const Nachweis_Record_25* record) {
  const Geometry_Part_25 g = record->geometry;
  if (Write_Quoted_Name(file, g.Profile_Name) != 0 || ferror(file) != 0) return Show_Write_Error();
  const int printed = fprintf(file, " %d %d %d %d %d\n %d %d %d %d\n %d %f\n", g.print_extent,
                              g.plate_type, g.calculation_mode, g.hole_index, g.anchor_index,
                              g.length_index, g.width_index, g.thickness_index, g.method,
                              g.concrete_grade, g.gamma_B);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_25(FILE* file, Nachweis_Record_25* record) {
  // The record is byte-packed: read into locals, then store what was read.
  Geometry_Part_25 g = record->geometry;
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.Profile_Name, name, sizeof name);
  record->geometry = g;

  // 2. print extent, plate type, mode, hole and anchor
  int v[5] = {};
  int count = Scan_Input(file, " %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]);
  if (count >= 1) g.print_extent = v[0];
  if (count >= 2) g.plate_type = v[1];
  if (count >= 3) g.calculation_mode = v[2];
  if (count >= 4) g.hole_index = v[3];
  if (count >= 5) g.anchor_index = v[4];
  record->geometry = g;
  if (count != 5) return Show_Read_Error();

  // 3. length, width and thickness, then the method on the rest of the line (older files do
  //    not have it: el-pl)
  count = Scan_Input(file, " %d %d %d", &v[0], &v[1], &v[2]);
  if (count >= 1) g.length_index = v[0];
  if (count >= 2) g.width_index = v[1];
  if (count >= 3) g.thickness_index = v[2];
  record->geometry = g;
  if (count != 3) return Show_Read_Error();
  char rest[256] = "";
  if (fgets(rest, sizeof rest, file) != nullptr && strchr(rest, '\n') == nullptr) {
    // a longer line: skip to its end
    for (int c = getc(file); c != EOF && c != '\n'; c = getc(file)) {
    }
  }
  rest[kMethodTextLength] = '\0';
  int method = 0;
  const int found = Scan_Line_Rest(rest, "%d", &method);
  if (found == kDamagedLineRest) return Show_Read_Error();
  g.method = found == 1 ? method : kMethodOfOldFiles;
  record->geometry = g;

  // 4. concrete grade and gamma_B
  int grade = 0;
  float gamma_B = 0.0f;
  count = Scan_Input(file, "%d %f", &grade, &gamma_B);
  if (count >= 1) g.concrete_grade = grade;
  if (count >= 2) g.gamma_B = gamma_B;
  record->geometry = g;
  return count == 2 ? 0 : Show_Read_Error();
}

int Set_Loads_25(Loads_Part_25* loads, float gamma_M, float N_d, float V_d) {
  loads->gamma_M = gamma_M;
  loads->N_d = N_d;
  loads->V_d = V_d;
  return Check_Loads_25(loads);
}

int Check_Loads_25(const Loads_Part_25* loads) {
  const Loads_Part_25 l = *loads;
  return std::isfinite(l.gamma_M) && std::isfinite(l.N_d) && std::isfinite(l.V_d) ? 0 : 1;
}

int Write_Loads_25(FILE* file, const Loads_Part_25* loads) {
  const Loads_Part_25 l = *loads;
  const int printed = fprintf(file, " %f %f %f\n", l.gamma_M, l.N_d, l.V_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_25(FILE* file, Loads_Part_25* loads) {
  float v[3] = {};
  const int count = Scan_Input(file, " %f %f %f", &v[0], &v[1], &v[2]);
  Loads_Part_25 l = *loads;
  if (count >= 1) l.gamma_M = v[0];
  if (count >= 2) l.N_d = v[1];
  if (count >= 3) l.V_d = v[2];
  *loads = l;
  return count == 3 ? 0 : Show_Read_Error();
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows its own once more.
constexpr Record_Part<Nachweis_Record_25> kRecord_Parts_25[] = {
    {Check_Field<&Nachweis_Record_25::geometry, Check_Geometry_25>, Write_Geometry_25,
     Read_Geometry_25},
    kMaterial_Part_Of<Nachweis_Record_25>,
    kBolt_Part_Of<Nachweis_Record_25>,
    Field_Part<&Nachweis_Record_25::loads, Check_Loads_25, Write_Loads_25, Read_Loads_25>,
};

int Check_Record_25(Nachweis_Record_25* record) {
  return Check_Record_Parts(record, kRecord_Parts_25);
}

int Write_Record_25(FILE* file, const Nachweis_Record_25* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_25, kRecordBoxToo);
}

int Read_Record_25(FILE* file, Nachweis_Record_25* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_25, kRecordBoxToo);
}
