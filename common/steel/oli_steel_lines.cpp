#include "common/steel/oli_steel_lines.h"

#include <cstdio>

#include "common/steel/steel_grades.h"

void Name_OLI_Entry(Material_Entry* entry) {
  const char* name =
      entry->grade >= kSpecialMaterial ? "Sondermaterial" : Get_Steel_Grade_Name(entry->grade);
  snprintf(entry->name, sizeof entry->name, "%s", name);
}

const char* OLI_Main_Grade_Name(const Material_Part* material) {
  return material->main.grade >= kSpecialMaterial ? "benutzerdefiniert"
                                                  : Get_Steel_Grade_Name(material->main.grade);
}

void Set_OLI_Steel_Lines(OLI_Header* header, const Material_Part* material, const Bolt_Part* bolts,
                         float gamma_M) {
  header->grade_name = OLI_Main_Grade_Name(material);
  header->bolt_name = bolts->name;
  header->bolt_class = bolts->class_name;
  header->clearance = bolts->clearance;
  header->gamma_M = gamma_M;
}
