#include "common/files/input_text.h"
#include "common/steel_variants/material5_part.h"

#include <cstdio>
#include <string_view>

#include "common/oli/error_list.h"

namespace {

constexpr bool Names_Fit() {
  for (const Material5_Grade& row : Material5_Grades) {
    if (std::string_view(row.name).size() >= kMaterial5NameSize) return false;
    if (std::string_view(row.short_name).size() >= 9) return false;
  }
  return true;
}
static_assert(Names_Fit(), "every grade name fits its record field");

}  // namespace

int Check_Material5_Number(const Material5_Part* part) {
  return part->grade < 0 || part->grade >= kMaterial5GradeCount ? 1 : 0;
}

int Fill_Material5_Part(Material5_Part* part) {
  return Fill_Material5_From_Table(part, Material5_Grades);
}

int Fill_Material5_From_Table(Material5_Part* part,
                              const Material5_Grade table[kMaterial5GradeCount]) {
  if (Check_Material5_Number(part) != 0) return 1;
  const Material5_Grade& row = table[part->grade];
  part->fy = row.fy;
  part->fu = row.fu;
  part->fy_thick = row.fy_thick;
  part->E = row.E;
  part->G = row.G;
  snprintf(part->name, sizeof part->name, "%s", row.name);
  return 0;
}

int Set_Material5_Number(Material5_Part* part, int grade) {
  part->grade = grade;
  return Fill_Material5_Part(part);
}

int Read_Material5_Part(FILE* file, Material5_Part* part) {
  return Read_Material5_From_Table(file, part, Material5_Grades);
}

int Read_Material5_From_Table(FILE* file, Material5_Part* part,
                              const Material5_Grade table[kMaterial5GradeCount]) {
  int grade = 0;  // a local: the record is byte-packed
  if (Scan_Input(file, " %d", &grade) != 1) return Show_Read_Error();
  part->grade = grade;
  if (Fill_Material5_From_Table(part, table) != 0) return Show_Data_Error();
  return 0;
}

int Write_Material5_Part(FILE* file, const Material5_Part* part) {
  if (fprintf(file, "%d\n", part->grade) < 0) return Show_Write_Error();
  return 0;
}

int Init_Bolt_Part_Values(Bolt_Part* part, int size, int bolt_class, int state, float clearance) {
  part->size = size;
  part->bolt_class = bolt_class;
  part->state = state;
  part->clearance = clearance;
  return Derive_Bolt_Part(part);
}
