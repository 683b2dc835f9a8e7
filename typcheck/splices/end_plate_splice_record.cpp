// End-plate splice: the component record, its built-in defaults and its part of the input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/splices/end_plate_splice.h"

namespace {

// Built-in defaults: an HE400A beam on a column of 300 mm height with a 24 mm flange, IH1 with
// a 35 mm end plate, M20 10.9 bolts with 1 mm clearance, resistible moments, full list. The
// material part holds no values (mode 0, all zero), so the check refuses to run until the
// steel grades are chosen in the material dialog.
constexpr Nachweis_Record_24 Make_Default_Record_24() {
  Nachweis_Record_24 record{};
  const char name[] = "HE400A";
  for (unsigned i = 0; i < sizeof name; ++i) record.geometry.profile_name[i] = name[i];
  record.geometry.d_p = 35.0f;
  record.geometry.h_Pr = 300.0f;
  record.geometry.t_Pr = 24.0f;
  record.geometry.h_R = 0.0f;
  record.geometry.spare_flag = 1;
  record.geometry.type = 0;
  record.geometry.mode = 1;
  record.geometry.print_extent = 1;
  record.geometry.serviceability = 100;
  record.bolts.size = 2;        // M20
  record.bolts.bolt_class = 3;  // 10.9
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, 53.1f, 102.2f, -197.0f};
  return record;
}

bool Finite(float value) { return std::isfinite(value); }


constexpr int kCloseGuillemet = 0xAF;  // » in code page 850

// Longest rest of the geometry line that is looked at for the rib height. The writer prints it
// with "%f", which for the largest single-precision value takes 47 characters; a shorter window
// would read a large height back cut (3.4e38 as 3.4e18).
constexpr int kRestOfLine = 64;

}  // namespace

Nachweis_Record_24 g_nachweis_record_24 = Make_Default_Record_24();
const Nachweis_Record_24 kDefault_Nachweis_Record_24 = Make_Default_Record_24();

int Set_Geometry_24(Nachweis_Record_24* record, const char* name, float d_p, float h_Pr,
                    float t_Pr, int spare_flag, int type, int mode, int print_extent,
                    int serviceability, float h_R) {
  Geometry_Part_24& g = record->geometry;
  char padded[17];
  Pad_Name_16(padded, name != nullptr ? name : "");
  memcpy(g.profile_name, padded, sizeof g.profile_name);
  g.d_p = d_p;
  g.h_Pr = h_Pr;
  g.t_Pr = t_Pr;
  g.spare_flag = spare_flag;
  g.type = type;
  g.mode = mode;
  g.print_extent = print_extent;
  g.serviceability = serviceability;
  g.h_R = h_R;
  return Check_Geometry_24(&g);
}

int Check_Geometry_24(const Geometry_Part_24* geometry) {
  const Geometry_Part_24& g = *geometry;
  if (!Finite(g.d_p) || !Finite(g.h_Pr) || !Finite(g.t_Pr) || !Finite(g.h_R)) return 1;
  // The type selects the rows of the bolt-distance and thickness tables.
  if (g.type < 0 || g.type > 3) return 1;
  if (g.mode != 0 && g.mode != 1) return 1;
  if (g.print_extent != 0 && g.print_extent != 1) return 1;
  return 0;
}

int Write_Geometry_24(FILE* file, const Nachweis_Record_24* record) {
  const Geometry_Part_24& g = record->geometry;
  if (Write_Quoted_Name(file, g.profile_name) != 0) return Show_Write_Error();
  const int printed = fprintf(file, " %f %f %f %d %d %d %d %d %f\n", g.d_p, g.h_Pr, g.t_Pr,
                              g.spare_flag, g.type, g.mode, g.print_extent, g.serviceability,
                              g.h_R);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_24(FILE* file, Nachweis_Record_24* record) {
  Geometry_Part_24& g = record->geometry;
  // The name between guillemets, at most 16 characters; a longer one (no closing guillemet
  // after the 16th) fails the read.
  char name[17] = {};
  const int named = Scan_Input(file, " «%16[^»]", name);
  if (named != 1 || fgetc(file) != kCloseGuillemet) return Show_Read_Error();
  memcpy(g.profile_name, name, sizeof g.profile_name);

  // The record is byte-packed: read into locals, then store what was read, in file order.
  float d_p = 0.0f, h_Pr = 0.0f, t_Pr = 0.0f;
  int flags[5] = {};
  const int count = Scan_Input(file, " %f %f %f %d %d %d %d %d", &d_p, &h_Pr, &t_Pr, &flags[0],
                           &flags[1], &flags[2], &flags[3], &flags[4]);
  if (count >= 1) g.d_p = d_p;
  if (count >= 2) g.h_Pr = h_Pr;
  if (count >= 3) g.t_Pr = t_Pr;
  if (count >= 4) g.spare_flag = flags[0];
  if (count >= 5) g.type = flags[1];
  if (count >= 6) g.mode = flags[2];
  if (count >= 7) g.print_extent = flags[3];
  if (count >= 8) g.serviceability = flags[4];
  if (count != 8) return Show_Read_Error();

  // The rib height stands behind, on the same line; files of the older layout end the line
  // there, and their rib (if any) is a closed one. The whole line is consumed, so that the
  // material part starts on its own line; only its first characters are looked at.
  char rest[kRestOfLine + 1] = {};
  int length = 0;
  for (int c = fgetc(file); c != EOF && c != '\n'; c = fgetc(file))
    if (length < kRestOfLine) rest[length++] = static_cast<char>(c);
  float h_R = 0.0f;
  const int found = Scan_Line_Rest(rest, "%f", &h_R);
  if (found == kDamagedLineRest) return Show_Read_Error();
  g.h_R = found == 1 ? h_R : g.h_Pr;
  return 0;
}

int Set_Loads_24(Loads_Part_24* loads, float gamma_M, float V_d, float max_M_d, float min_M_d) {
  loads->gamma_M = gamma_M;
  loads->V_d = V_d;
  loads->max_M_d = max_M_d;
  loads->min_M_d = min_M_d;
  return Check_Loads_24(loads);
}

int Check_Loads_24(const Loads_Part_24* loads) {
  // A number that is not finite can only come from a damaged input file.
  const Loads_Part_24& l = *loads;
  return Finite(l.gamma_M) && Finite(l.V_d) && Finite(l.max_M_d) && Finite(l.min_M_d) ? 0 : 1;
}

int Write_Loads_24(FILE* file, const Loads_Part_24* loads) {
  const int printed = fprintf(file, " %f\n %f %f %f\n", loads->gamma_M, loads->V_d,
                              loads->max_M_d, loads->min_M_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_24(FILE* file, Loads_Part_24* loads) {
  float gamma_M = 0.0f;
  if (Scan_Input(file, " %f", &gamma_M) != 1) return Show_Read_Error();
  loads->gamma_M = gamma_M;
  float v[3] = {};
  const int count = Scan_Input(file, " %f %f %f", &v[0], &v[1], &v[2]);
  if (count >= 1) loads->V_d = v[0];
  if (count >= 2) loads->max_M_d = v[1];
  if (count >= 3) loads->min_M_d = v[2];
  if (count != 3) return Show_Read_Error();
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows "Schreibfehler !!!" or "Lesefehler !!!" once more.
constexpr Record_Part<Nachweis_Record_24> kRecord_Parts_24[] = {
    {Check_Field<&Nachweis_Record_24::geometry, Check_Geometry_24>,
     Write_Geometry_24, Read_Geometry_24},
    kMaterial_Part_Of<Nachweis_Record_24>,
    kBolt_Part_Of<Nachweis_Record_24>,
    Field_Part<&Nachweis_Record_24::loads, Check_Loads_24, Write_Loads_24, Read_Loads_24>,
};

int Check_Record_24(Nachweis_Record_24* record) {
  return Check_Record_Parts(record, kRecord_Parts_24);
}

int Write_Record_24(FILE* file, const Nachweis_Record_24* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_24, kRecordBoxToo);
}

int Read_Record_24(FILE* file, Nachweis_Record_24* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_24, kRecordBoxToo);
}
