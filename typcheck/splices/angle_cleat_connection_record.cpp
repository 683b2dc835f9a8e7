// Angle-cleat beam connection: the component record, its built-in defaults and its part of the
// input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/shear_connection_loads.h"
#include "typcheck/splices/angle_cleat_connection.h"

namespace {

// The closing guillemet of a name in the input file (code page 850).
constexpr char kClosingGuillemet = '\xAF';

// Built-in defaults: an IPE400 notched 30 mm deep under an IPE500, cleats L100X10, M24 4.6 bolts
// with 1 mm clearance, γ_M = 1.1 and 200 kN; the bolt rows and the angle length are left to the
// check. The material part holds no values (mode 0, grade 0), so the check refuses to run until
// the steel grades are chosen in the material dialog.
constexpr Nachweis_Record_2 Make_Default_Record_2() {
  Nachweis_Record_2 record{};
  Geometry_Part_2& g = record.geometry;
  const char ht[] = "IPE500";
  const char qt[] = "IPE400";
  const char angle[] = "L100X10";
  for (size_t i = 0; i < sizeof ht; ++i) g.ht_name[i] = ht[i];
  for (size_t i = 0; i < sizeof qt; ++i) g.qt_name[i] = qt[i];
  for (size_t i = 0; i < sizeof angle; ++i) g.angle_name[i] = angle[i];
  g.e_A = 30.0f;
  g.e_W = 5.0f;
  record.bolts.size = 4;        // M24
  record.bolts.bolt_class = 0;  // 4.6
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 200.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }

// A name that holds the closing guillemet would end early when read back.
bool Quotable(const char* name, size_t size) {
  return memchr(name, kClosingGuillemet, strnlen(name, size)) == nullptr;
}


int Channel_Flag_Of(const char* name) { return name[0] == 'U' || name[0] == 'u' ? 1 : 0; }

}  // namespace

Nachweis_Record_2 g_nachweis_record_2 = Make_Default_Record_2();
const Nachweis_Record_2 kDefault_Nachweis_Record_2 = Make_Default_Record_2();

int Set_Geometry_2(Nachweis_Record_2* record, const char* ht_name, const char* qt_name,
                   const char* angle_name, float e_A, float e_W, float e_1q, float e_q, float e_1h,
                   float L_w) {
  Geometry_Part_2& g = record->geometry;
  // Pad_Name_16 takes at most 16 characters and terminates after them.
  Pad_Name_16(g.ht_name, ht_name);
  Pad_Name_16(g.qt_name, qt_name);
  Pad_Name_16(g.angle_name, angle_name);
  g.e_A = e_A;
  g.e_W = e_W;
  g.e_1q = e_1q;
  g.e_q = e_q;
  g.e_1h = e_1h;
  g.L_w = L_w;
  return Check_Geometry_2(&g);
}

int Check_Geometry_2(const Geometry_Part_2* geometry) {
  // A number that is not finite can only come from a damaged input file; the check would carry
  // it into every result.
  const Geometry_Part_2& g = *geometry;
  const bool finite = Finite(g.e_A) && Finite(g.e_W) && Finite(g.e_1q) && Finite(g.e_q) &&
                      Finite(g.e_1h) && Finite(g.L_w);
  const bool quotable = Quotable(g.ht_name, sizeof g.ht_name) &&
                        Quotable(g.qt_name, sizeof g.qt_name) &&
                        Quotable(g.angle_name, sizeof g.angle_name);
  return finite && quotable ? 0 : 1;
}

int Write_Geometry_2(FILE* file, const Nachweis_Record_2* record) {
  const Geometry_Part_2& g = record->geometry;
  if (Write_Quoted_Name(file, g.ht_name) != 0 || Write_Quoted_Name(file, g.qt_name) != 0 ||
      Write_Quoted_Name(file, g.angle_name) != 0) {
    return Show_Write_Error();
  }
  const int printed =
      fprintf(file, " %f %f\n %f %f %f %f\n", g.e_A, g.e_W, g.e_1q, g.e_q, g.e_1h, g.L_w);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_2(FILE* file, Nachweis_Record_2* record) {
  Geometry_Part_2& g = record->geometry;
  if (Read_Quoted_Name(file, g.ht_name) != 0) return Show_Read_Error();
  if (Read_Quoted_Name(file, g.qt_name) != 0) return Show_Read_Error();
  g.channel_flag = Channel_Flag_Of(g.qt_name);
  if (Read_Quoted_Name(file, g.angle_name) != 0) return Show_Read_Error();

  // The record is byte-packed: read into locals, then store what was read (the six lengths
  // stand in the order of the file).
  float v[6] = {};
  const int count = Scan_Input(file, " %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
  if (count >= 1) g.e_A = v[0];
  if (count >= 2) g.e_W = v[1];
  if (count >= 3) g.e_1q = v[2];
  if (count >= 4) g.e_q = v[3];
  if (count >= 5) g.e_1h = v[4];
  if (count >= 6) g.L_w = v[5];
  if (count != 6) return Show_Read_Error();
  if (Check_Geometry_2(&g) != 0) return Show_Data_Error();
  return 0;
}

int Set_Loads_2(Loads_Part_2* loads, float gamma_M, float V_d) {
  return Set_Shear_Loads_Part(loads, gamma_M, V_d);
}

int Check_Loads_2(const Loads_Part_2* loads) {
  return Check_Shear_Loads(loads->gamma_M, loads->V_d);
}

int Write_Loads_2(FILE* file, const Loads_Part_2* loads) {
  return Write_Shear_Loads(file, loads->gamma_M, loads->V_d);
}

int Read_Loads_2(FILE* file, Loads_Part_2* loads) { return Read_Shear_Loads_Part(file, loads); }

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_2> kRecord_Parts_2[] = {
    {Check_Field<&Nachweis_Record_2::geometry, Check_Geometry_2>,
     Write_Geometry_2, Read_Geometry_2},
    kMaterial_Part_Of<Nachweis_Record_2>,
    kBolt_Part_Of<Nachweis_Record_2>,
    Field_Part<&Nachweis_Record_2::loads, Check_Loads_2, Write_Loads_2, Read_Loads_2>,
};

int Check_Record_2(Nachweis_Record_2* record) {
  return Check_Record_Parts(record, kRecord_Parts_2);
}

int Write_Record_2(FILE* file, const Nachweis_Record_2* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_2, kPartBoxOnly);
}

int Read_Record_2(FILE* file, Nachweis_Record_2* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_2, kPartBoxOnly);
}
