// Lateral-torsional buckling with rotational restraint: the component record, its built-in
// defaults and its part of the input file.
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/stability/lateral_buckling_restraint.h"

namespace {

constexpr void Copy_Text(char* field, const char* text) {
  for (size_t i = 0; text[i] != '\0'; ++i) field[i] = text[i];
}

// Built-in defaults: an IPE220 of 8 m under sheeting E85 0.75 mm on four spans of 3.75 m, with
// general sheeting values and no shear field; end moments -50 kNm, 35 kNm in the span. The
// material part is empty, so the check refuses to run until the steel grades are chosen; the
// bolt part is carried but never used.
constexpr Nachweis_Record_12 Make_Default_Record_12() {
  Nachweis_Record_12 record{};
  Geometry_Part_12& g = record.geometry;
  Copy_Text(g.restraint_text, "Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br");
  Copy_Text(g.sheet_type, "E85");
  Copy_Text(g.Profile_Name, "IPE220          ");
  Copy_Text(g.cross_beam_name, "IPE220          ");
  g.section_kind = kSectionKindRolled;
  g.restraint_kind = kRestraintContinuous;
  g.L = 8000.0f;
  g.b1 = 110.0f;
  g.t1 = 9.2f;
  g.b3 = 220.0f;
  g.t3 = 5.9f;
  g.sheet_index = 5;
  g.sheet_position = 0;
  g.execution_figure = 0;
  g.sheet_thickness = 0.75f;
  g.sheeting_system = 3;
  g.total_length = 15000.0f;
  g.c_thetaA_k = 11.0f;
  g.fastening_factor = 0.2f;
  g.shear_field = 0;
  g.a = 4000.0f;
  g.c = 2600.0f;
  g.a_u = 370.0f;
  g.b = 240.0f;
  g.a_o = 90.0f;
  g.e = 1.0f;
  g.values_source = 0;
  g.restraint_table = 2;
  g.K1 = 18.0f;
  g.K2 = 21000.0f;
  g.E_s = 91.0f;
  g.I_eff = 2000.0f;
  g.bracing_a = 4000.0f;
  g.bracing_h = 50.0f;
  g.bracing_A = 1.0f;
  g.print_choice = 0;
  record.bolts.size = 1;
  record.bolts.bolt_class = 0;
  record.bolts.state = 0;
  record.bolts.clearance = 1.0f;
  record.loads = {1.1f, -50.0f, 35.0f, -50.0f, 0.0f, 0.0f, 0, 0.0f};
  return record;
}

// Characters of the rest of a line read after its required numbers (e of the end-plate line,
// N_d of the loads line): room for any single-precision value "%f" writes (up to 46
// characters), so that what the program saved reads back unchanged.
constexpr int kRestLength = 64;

// Reads " «...»" into field[size]: at most size - 1 characters up to the closing guillemet.
// A longer text or none is a read error; the field is left unchanged then.
bool Read_Bounded_Quoted(FILE* file, char* field, int size) {
  char text[kRestraintTextSize + 1] = "";
  char format[24];
  // one character more than the field holds, so that a longer text is seen
  snprintf(format, sizeof format, " \xAE%%%d[^\xAF]", size);
  if (Scan_Input(file, format, text) != 1) return false;
  if (getc(file) != 0xAF) return false;  // longer than the field, or no closing guillemet
  if (static_cast<int>(strlen(text)) > size - 1) return false;
  memcpy(field, text, strlen(text) + 1);
  return true;
}

// The rest of the current line scanned for one float into *value; `missing` when there is none.
// False when the rest holds anything else (a word, a number refused, a second value).
bool Rest_Of_Line_Float(FILE* file, float missing, float* value) {
  char rest[256] = "";
  if (fgets(rest, sizeof rest, file) != nullptr && strchr(rest, '\n') == nullptr) {
    for (int c = getc(file); c != EOF && c != '\n'; c = getc(file)) {
    }
  }
  rest[kRestLength] = '\0';
  *value = missing;
  const int found = Scan_Line_Rest(rest, "%f", value);
  if (found != 1) *value = missing;
  return found != kDamagedLineRest;
}

}  // namespace

Nachweis_Record_12 g_nachweis_record_12 = Make_Default_Record_12();
const Nachweis_Record_12 kDefault_Nachweis_Record_12 = Make_Default_Record_12();

int Set_Geometry_12(Geometry_Part_12* g, const char* name, const char* cross_beam_name,
                    int section_kind, int restraint_kind, float L, float b1, float t1, float b3,
                    float t3, int sheet_index, int sheet_position, int execution_figure,
                    float sheet_thickness, int sheeting_system, float total_length,
                    int shear_field, float c_thetaA_k, float fastening_factor, float a, float c,
                    float a_u, float b, float a_o, float e, int values_source,
                    int restraint_table, int table_row, int table_column, float K1, float K2,
                    float E_s, float I_eff, float bracing_a, float bracing_h, float bracing_A,
                    int print_choice) {
  Geometry_Part_12 v = *g;
  Pad_Name_16(v.Profile_Name, name != nullptr ? name : "");
  Pad_Name_16(v.cross_beam_name, cross_beam_name != nullptr ? cross_beam_name : "");
  v.section_kind = section_kind;
  v.restraint_kind = restraint_kind;
  v.L = L;
  v.b1 = b1;
  v.t1 = t1;
  v.b3 = b3;
  v.t3 = t3;
  v.sheet_index = sheet_index;
  v.sheet_position = sheet_position;
  v.execution_figure = execution_figure;
  v.sheet_thickness = sheet_thickness;
  v.sheeting_system = sheeting_system;
  v.total_length = total_length;
  v.c_thetaA_k = c_thetaA_k;
  v.fastening_factor = fastening_factor;
  v.shear_field = shear_field;
  v.a = a;
  v.c = c;
  v.a_u = a_u;
  v.b = b;
  v.a_o = a_o;
  v.e = e;
  v.values_source = values_source;
  v.restraint_table = restraint_table;
  v.table_row = table_row;
  v.table_column = table_column;
  v.K1 = K1;
  v.K2 = K2;
  v.E_s = E_s;
  v.I_eff = I_eff;
  v.bracing_a = bracing_a;
  v.bracing_h = bracing_h;
  v.bracing_A = bracing_A;
  v.print_choice = print_choice;
  *g = v;
  return Check_Geometry_12(g);
}

int Check_Geometry_12(const Geometry_Part_12* g) {
  // Each of these indexes a table or a list of the check and the sheets (a sheeting system of
  // -1 would divide by zero spans).
  auto in = [](int value, int first, int last) { return value >= first && value <= last; };
  const bool sound = in(g->section_kind, kSectionKindRolled, kSectionKindWelded) &&
                     in(g->restraint_kind, kRestraintContinuous, kRestraintBracing) &&
                     in(g->sheet_index, 0, kSheetTypeCount - 1) &&
                     in(g->sheeting_system, 0, kSheetingSystemCount - 1);
  return sound ? 0 : 1;
}

int Write_Geometry_12(FILE* file, const Nachweis_Record_12* record) {
  const Geometry_Part_12& g = record->geometry;
  if (Write_Quoted_Text(file, g.restraint_text) != 0 || Write_Quoted_Name(file, g.sheet_type) != 0 ||
      Write_Quoted_Name(file, g.Profile_Name) != 0 || Write_Quoted_Name(file, g.cross_beam_name) != 0) {
    return Show_Write_Error();
  }
  const int printed = fprintf(
      file,
      "%d %d\n%f %f %f %f %f\n%d %d %d %f %d %f %d %f %f\n%f %f %f %f %f %f\n%d\n%d %f %f %f %f\n",
      g.section_kind, g.restraint_kind, g.L, g.b1, g.t1, g.b3, g.t3, g.sheet_index,
      g.sheet_position, g.execution_figure, g.sheet_thickness, g.sheeting_system, g.total_length,
      g.shear_field, g.fastening_factor, g.c_thetaA_k, g.a, g.c, g.a_u, g.b, g.a_o, g.e,
      g.print_choice, g.values_source, g.K1, g.K2, g.I_eff, g.E_s);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_12(FILE* file, Nachweis_Record_12* record) {
  // The record is byte-packed: read into a copy, store what was read.
  Geometry_Part_12 g = record->geometry;
  auto failed = [&]() {
    record->geometry = g;
    return Show_Read_Error();
  };

  // 1. the texts, each bounded by its field
  if (!Read_Bounded_Quoted(file, g.restraint_text, kRestraintTextSize)) return failed();
  if (!Read_Bounded_Quoted(file, g.sheet_type, kSheetTypeSize)) return failed();
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return failed();
  memcpy(g.Profile_Name, name, sizeof name);
  if (Read_Quoted_Name(file, name) != 0) return failed();
  memcpy(g.cross_beam_name, name, sizeof name);

  // 2. kinds, beam
  int kinds[2] = {};
  if (Scan_Input(file, " %d %d", &kinds[0], &kinds[1]) != 2) return failed();
  g.section_kind = kinds[0];
  g.restraint_kind = kinds[1];
  float beam[5] = {};
  if (Scan_Input(file, " %f %f %f %f %f", &beam[0], &beam[1], &beam[2], &beam[3], &beam[4]) != 5) {
    return failed();
  }
  g.L = beam[0];
  g.b1 = beam[1];
  g.t1 = beam[2];
  g.b3 = beam[3];
  g.t3 = beam[4];

  // 3. sheeting: index, position, figure, thickness, system, length, shear field, fastening
  //    factor, c_θA,k
  int index = 0, position = 0, figure = 0, system = 0, shear = 0;
  float thickness = 0.0f, length = 0.0f, factor = 0.0f, c_A = 0.0f;
  if (Scan_Input(file, " %d %d %d %f %d %f %d %f %f", &index, &position, &figure, &thickness, &system,
             &length, &shear, &factor, &c_A) != 9) {
    return failed();
  }
  g.sheet_index = index;
  g.sheet_position = position;
  g.execution_figure = figure;
  g.sheet_thickness = thickness;
  g.sheeting_system = system;
  g.total_length = length;
  g.shear_field = shear;
  g.fastening_factor = factor;
  g.c_thetaA_k = c_A;

  // 4. cross beams and end plate; e may be missing
  float cross[5] = {};
  if (Scan_Input(file, " %f %f %f %f %f", &cross[0], &cross[1], &cross[2], &cross[3], &cross[4]) != 5) {
    return failed();
  }
  g.a = cross[0];
  g.c = cross[1];
  g.a_u = cross[2];
  g.b = cross[3];
  g.a_o = cross[4];
  if (!Rest_Of_Line_Float(file, 0.0f, &g.e)) return Show_Read_Error();

  // 5. print choice, 6. sheeting values (I_eff before E_s)
  int print_choice = 0;
  if (Scan_Input(file, " %d", &print_choice) != 1) return failed();
  g.print_choice = print_choice;
  int source = 0;
  float K1 = 0.0f, K2 = 0.0f, I_eff = 0.0f, E_s = 0.0f;
  if (Scan_Input(file, " %d %f %f %f %f", &source, &K1, &K2, &I_eff, &E_s) != 5) return failed();
  g.values_source = source;
  g.K1 = K1;
  g.K2 = K2;
  g.I_eff = I_eff;
  g.E_s = E_s;
  record->geometry = g;
  return 0;
}

int Set_Loads_12(Loads_Part_12* loads, float gamma_M, float M_A_d, float M_m_d, float M_B_d,
                 float M_Ki_k, float z_p, int moment_choice, float N_d) {
  *loads = {gamma_M, M_A_d, M_m_d, M_B_d, M_Ki_k, z_p, moment_choice, N_d};
  return Check_Loads_12(loads);
}

int Check_Loads_12(const Loads_Part_12* loads) {
  // the choice indexes the coefficient list of the loads sheet and its pictures
  return loads->moment_choice >= 0 && loads->moment_choice < kMomentChoiceCount ? 0 : 1;
}

int Write_Loads_12(FILE* file, const Loads_Part_12* loads) {
  const Loads_Part_12& l = *loads;
  const int printed = fprintf(file, "%f %f %f %f %f %f %d %f\n", l.gamma_M, l.M_A_d, l.M_m_d,
                              l.M_B_d, l.M_Ki_k, l.z_p, l.moment_choice, l.N_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Loads_12(FILE* file, Loads_Part_12* loads) {
  Loads_Part_12 l = *loads;
  float v[6] = {};
  int choice = 0;
  const int count =
      Scan_Input(file, " %f %f %f %f %f %f %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &choice);
  if (count != 7) return Show_Read_Error();
  l = {v[0], v[1], v[2], v[3], v[4], v[5], choice, 0.0f};
  // N_d stands on the rest of the line; older files end the line before it.
  if (!Rest_Of_Line_Float(file, 0.0f, &l.N_d)) return Show_Read_Error();
  *loads = l;
  return 0;
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the driver adds the record's own.
constexpr Record_Part<Nachweis_Record_12> kRecord_Parts_12[] = {
    {Check_Field<&Nachweis_Record_12::geometry, Check_Geometry_12>, Write_Geometry_12,
     Read_Geometry_12},
    kMaterial_Part_Of<Nachweis_Record_12>,
    kBolt_Part_Of<Nachweis_Record_12>,
    Field_Part<&Nachweis_Record_12::loads, Check_Loads_12, Write_Loads_12, Read_Loads_12>,
};

int Check_Record_12(Nachweis_Record_12* record) {
  return Check_Record_Parts(record, kRecord_Parts_12);
}

int Write_Record_12(FILE* file, const Nachweis_Record_12* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_12, kPartBoxOnly);
}

int Read_Record_12(FILE* file, Nachweis_Record_12* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_12, kPartBoxOnly);
}
