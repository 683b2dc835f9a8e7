#include "common/files/input_text.h"
#include "beamjoint/record/beamjoint_record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel_variants/material5_part.h"

namespace {

constexpr char kVersionMark[] = "V:12/2001";

void Set_Beam(Beam_Block_16* beam, const char* name, double h, double b, double t, double s,
              double r) {
  beam->found = 1;
  beam->kind = kBeamRolled_16;
  Pad_Name_16(beam->name, name);
  snprintf(beam->display_name, sizeof beam->display_name, "%s", name);
  beam->h = h;
  beam->b = b;
  beam->t = t;
  beam->s = s;
  beam->r = r;
}

void Set_Cleat(Cleat_Block_16* cleat, const char* name, double a, double b, double s,
               double w_a1, double w_a2, double w_b, double b_f) {
  cleat->found = 1;
  cleat->kind = kAngleRolled_16;
  cleat->n_x = 2;
  Pad_Name_16(cleat->name, name);
  snprintf(cleat->display_name, sizeof cleat->display_name, "%s", name);
  cleat->a = a;
  cleat->b = b;
  cleat->s = s;
  cleat->w_a1 = w_a1;
  cleat->w_a2 = w_a2;
  cleat->w_b = w_b;
  cleat->l = 180;
  cleat->b_f = b_f;
  cleat->t_f = 12;
  cleat->e_1x = 40;
  cleat->e_x = 65;
}

void Set_Notch(Notch_Block_16* notch, int type, double a, double s, double h_o) {
  notch->type = type;
  notch->e_o = 34;
  notch->a = a;
  notch->s = s;
  notch->ue = 25;
  notch->h_o = h_o;
}

Nachweis_Record_16 Make_Default_Record() {
  Nachweis_Record_16 r{};
  r.geometry_valid = 1;
  r.base_type = kBaseAngles_16;
  r.arrangement = kUnsymmetric_16;
  Set_Beam(&r.main_beam, "IPEA400", 397, 180, 12, 7, 21);
  Set_Beam(&r.left_beam, "I280", 280, 119, 15.2, 10.1, 10.1);
  Set_Beam(&r.right_beam, "IPEA240", 237, 120, 8.3, 5.2, 15);
  Set_Cleat(&r.left_cleat, "L150X100X10", 150, 100, 10, 60, 105, 55, 340);
  Set_Cleat(&r.right_cleat, "L100X75X11", 100, 75, 11, 55, 0, 40, 270);
  Set_Notch(&r.left_notch, 1, 110, 5, 0);
  Set_Notch(&r.right_notch, 0, 80, 12, 35);
  r.bolt_layout.reference = 1;
  r.bolt_layout.n = 4;
  r.bolt_layout.e_1 = 30;
  r.bolt_layout.e = 40;
  // the main entry names grade 0; its values come from the fill at the start of the session
  snprintf(r.material.main.name, sizeof r.material.main.name, "S235JR (St37-2)");
  r.bolts.size = 1;        // M16
  r.bolts.bolt_class = 1;  // 5.6
  r.bolts.state = kBoltStateSL;
  r.bolts.clearance = 1.0f;
  r.gamma_m = 1.1f;
  r.v_left = 150;
  r.v_right = 100;
  return r;
}

// Line writers: each adds its fprintf result to the pass's verdict, so that one failed line
// makes the whole file a failure.
struct Writer {
  FILE* file;
  bool sound;
  template <typename... Args>
  void Line(const char* format, Args... args) {
    if (fprintf(file, format, args...) < 0) sound = false;
  }
};

// A value as the file keeps it: with two decimals, as every value the sheets give with their
// decimals is written, and otherwise with as many digits as it takes to read back the very
// value (a web of 1e-30 mm is no web of 0.00 mm, which would make another section of it when
// the file is opened again).
struct Real_Text {
  char text[32];
  explicit Real_Text(double value) {
    snprintf(text, sizeof text, "%.2f", value);
    for (int digits = 1; strtod(text, nullptr) != value && digits <= 17; ++digits)
      snprintf(text, sizeof text, "%.*g", digits, value);
  }
  // a value the reader takes in single precision reads back in single precision
  explicit Real_Text(float value) {
    snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    for (int digits = 1; strtof(text, nullptr) != value && digits <= 9; ++digits)
      snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
  }
};

void Write_Beam(Writer* w, const Beam_Block_16& b) {
  w->Line("    %d %d «%s» «%s» %s %s %s %s %s\n", b.found, b.kind, b.name, b.display_name,
          Real_Text(b.h).text, Real_Text(b.b).text, Real_Text(b.t).text, Real_Text(b.s).text,
          Real_Text(b.r).text);
}

void Write_Cleat(Writer* w, const Cleat_Block_16& c) {
  w->Line("    %d %d %d «%s» «%s» %s %s %s %s %s %s %s %s %s %s %s\n", c.found, c.kind, c.n_x, c.name,
          c.display_name, Real_Text(c.a).text, Real_Text(c.b).text, Real_Text(c.s).text,
          Real_Text(c.w_a1).text, Real_Text(c.w_a2).text, Real_Text(c.w_b).text, Real_Text(c.l).text,
          Real_Text(c.b_f).text, Real_Text(c.t_f).text, Real_Text(c.e_1x).text, Real_Text(c.e_x).text);
}

void Write_Notch(Writer* w, const Notch_Block_16& n) {
  w->Line("    %d %s %s %s %s %s\n", n.type, Real_Text(n.e_o).text, Real_Text(n.a).text,
          Real_Text(n.s).text, Real_Text(n.ue).text, Real_Text(n.h_o).text);
}

// A quoted name of at most `width` characters into field[width + 1]; false when the name is
// missing, unterminated or longer than its field (the field then unchanged). An empty name is
// a name: a new component and a name field cleared by the engineer save it so.
bool Read_Name(FILE* file, char* field, size_t width) {
  char text[101];
  if (Read_Quoted_Text_Or_Empty(file, text) != 0) return false;
  const size_t length = strlen(text);
  if (length > width) return false;
  memcpy(field, text, length + 1);
  return true;
}

// Reads `count` reals into values; false when one is missing or not finite (a value that no
// drawing or check can place).
bool Read_Reals(FILE* file, double* values, int count) {
  for (int i = 0; i < count; ++i)
    if (Scan_Input(file, "%lf", &values[i]) != 1 || !std::isfinite(values[i])) return false;
  return true;
}

bool Read_Ints(FILE* file, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (Scan_Input(file, "%d", &values[i]) != 1) return false;
  return true;
}

bool Read_Beam(FILE* file, Beam_Block_16* beam) {
  int head[2];
  if (!Read_Ints(file, head, 2)) return false;
  beam->found = head[0];
  beam->kind = head[1];
  if (!Read_Name(file, beam->name, kNameField_16 - 1)) return false;
  if (!Read_Name(file, beam->display_name, kDisplayNameField_16 - 1)) return false;
  double v[5];
  if (!Read_Reals(file, v, 5)) return false;
  beam->h = v[0];
  beam->b = v[1];
  beam->t = v[2];
  beam->s = v[3];
  beam->r = v[4];
  return true;
}

bool Read_Cleat(FILE* file, Cleat_Block_16* cleat) {
  int head[3];
  if (!Read_Ints(file, head, 3)) return false;
  cleat->found = head[0];
  cleat->kind = head[1];
  cleat->n_x = head[2];
  if (!Read_Name(file, cleat->name, kNameField_16 - 1)) return false;
  if (!Read_Name(file, cleat->display_name, kDisplayNameField_16 - 1)) return false;
  double v[11];
  if (!Read_Reals(file, v, 11)) return false;
  cleat->a = v[0];
  cleat->b = v[1];
  cleat->s = v[2];
  cleat->w_a1 = v[3];
  cleat->w_a2 = v[4];
  cleat->w_b = v[5];
  cleat->l = v[6];
  cleat->b_f = v[7];
  cleat->t_f = v[8];
  cleat->e_1x = v[9];
  cleat->e_x = v[10];
  return true;
}

bool Read_Notch(FILE* file, Notch_Block_16* notch) {
  int type;
  double v[5];
  if (!Read_Ints(file, &type, 1)) return false;
  notch->type = type;
  if (!Read_Reals(file, v, 5)) return false;
  notch->e_o = v[0];
  notch->a = v[1];
  notch->s = v[2];
  notch->ue = v[3];
  notch->h_o = v[4];
  return true;
}

// The version line: its first nine characters are the mark, the rest of the line is skipped.
bool Read_Version_Line(FILE* file) {
  char line[99];
  if (fgets(line, sizeof line, file) == nullptr) return false;
  if (strncmp(line, kVersionMark, strlen(kVersionMark)) != 0) return false;
  if (strchr(line, '\n') == nullptr) Read_Rest_Of_Line(file, line, sizeof line);
  return true;
}

}  // namespace

const Nachweis_Record_16 Default_Record_16 = Make_Default_Record();

int Write_Record_16(FILE* file, const Nachweis_Record_16* r) {
  Writer w{file, true};
  // 1.-2. version and head
  w.Line("%s\n", kVersionMark);
  w.Line("  %d %d %d\n", r->geometry_valid, r->base_type, r->arrangement);
  // 3.-6. beams, elements, notches, bolt layout
  Write_Beam(&w, r->main_beam);
  Write_Beam(&w, r->left_beam);
  Write_Beam(&w, r->right_beam);
  Write_Cleat(&w, r->left_cleat);
  Write_Cleat(&w, r->right_cleat);
  Write_Notch(&w, r->left_notch);
  Write_Notch(&w, r->right_notch);
  w.Line("    %d %d %s %s\n", r->bolt_layout.reference, r->bolt_layout.n, Real_Text(r->bolt_layout.e_1).text,
         Real_Text(r->bolt_layout.e).text);
  // 7. loads
  w.Line("   %s %s %s\n", Real_Text(r->gamma_m).text, Real_Text(r->v_left).text, Real_Text(r->v_right).text);
  // 8.-9. bolts before material
  if (Write_Bolt_Part(file, &r->bolts) != 0) w.sound = false;
  if (Write_Material_Part(file, &r->material) != 0) w.sound = false;
  if (fflush(file) != 0 || ferror(file) != 0) w.sound = false;
  return w.sound ? 0 : kStatusWriteError;
}

int Read_Record_16(FILE* file, Nachweis_Record_16* r) {
  if (file == nullptr || r == nullptr) return 0;
  // 1. version mark
  if (!Read_Version_Line(file)) return 0;

  // 2. head
  int head[3];
  if (!Read_Ints(file, head, 3)) return 0;
  r->geometry_valid = head[0];
  r->base_type = head[1];
  r->arrangement = head[2];

  // 3.-4. beams and elements
  for (Beam_Block_16* beam : {&r->main_beam, &r->left_beam, &r->right_beam})
    if (!Read_Beam(file, beam)) return 0;
  for (Cleat_Block_16* cleat : {&r->left_cleat, &r->right_cleat})
    if (!Read_Cleat(file, cleat)) return 0;

  // 5. notches
  if (!Read_Notch(file, &r->left_notch) || !Read_Notch(file, &r->right_notch)) return 0;

  // 6. bolt layout
  int counts[2];
  double distances[2];
  if (!Read_Ints(file, counts, 2)) return 0;
  r->bolt_layout.reference = counts[0];
  r->bolt_layout.n = counts[1];
  if (!Read_Reals(file, distances, 2)) return 0;
  r->bolt_layout.e_1 = distances[0];
  r->bolt_layout.e = distances[1];

  // 7. loads
  float loads[3];
  for (float& load : loads)
    if (Scan_Input(file, "%f", &load) != 1 || !std::isfinite(load)) return 0;
  r->gamma_m = loads[0];
  r->v_left = loads[1];
  r->v_right = loads[2];

  // 8.-9. the shared bolt and material parts
  if (Read_Bolt_Part(file, &r->bolts) != 0) return 0;
  // a clearance beyond the float range reads as an infinity, which no hole size can take
  if (!std::isfinite(r->bolts.clearance)) return 0;
  if (Read_Material_Part(file, &r->material) != 0) return 0;
  Material_Part& m = r->material;
  for (const Material_Entry* entry : {&m.main, &m.entry1, &m.entry2, &m.entry3})
    if (!All_Finite({entry->fy, entry->fy_thick, entry->E, entry->G})) return 0;
  // The file keeps the values of the main entry in its first explicit entry (the grade sheet
  // stores both alike): the main entry, from which the designs take f_y,k, gets them back.
  if (m.mode >= 0) {
    m.main.fy = m.entry1.fy;
    m.main.fy_thick = m.entry1.fy_thick;
    m.main.E = m.entry1.E;
    m.main.G = m.entry1.G;
  }
  return 1;
}

int Check_Material5_Entry_16(const Material_Part* material) {
  const int grade = material->main.grade;
  return grade < 0 || grade >= kMaterial5GradeCount ? 1 : 0;
}

int Settle_Five_Grade_Material_16(Material_Part* material) {
  if (Fill_Material5_Entry_16(material) != 0) return 1;
  // As the steel-grade sheet stores a grade: the current number in the main entry and in the
  // first explicit entry, which the input file keeps, with the same values.
  Material_Entry& main = material->main;
  main.grade = Current_Grade_Number(main.grade);
  Material_Entry& kept = material->entry1;
  kept.grade = main.grade;
  kept.fy = main.fy;
  kept.fy_thick = main.fy_thick;
  kept.E = main.E;
  kept.G = main.G;
  return 0;
}

int Fill_Material5_Entry_16(Material_Part* material) {
  if (Check_Material5_Entry_16(material) != 0) return 1;
  const Material5_Grade& row = Material5_Grades[material->main.grade];
  Material_Entry& entry = material->main;
  entry.fy = row.fy;
  entry.spare1 = row.fu;  // the five-grade table's f_u,k takes the entry's second real
  entry.fy_thick = row.fy_thick;
  entry.E = row.E;
  entry.G = row.G;
  snprintf(entry.name, sizeof entry.name, "%s", row.name);
  return 0;
}
