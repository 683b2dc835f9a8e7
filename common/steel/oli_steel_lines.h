// The steel and fastener lines of an output list's header page, taken from the record's
// material and bolt parts.
#pragma once

#include "common/oli/report_frame.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// Names a material entry for the list by its grade: the grade's table name, "Sondermaterial"
// for the special material (grade 14 and above). entry->name written (cut to its 21 bytes).
void Name_OLI_Entry(Material_Entry* entry);

// The component's grade as the header page names it: the table name of main's grade,
// "benutzerdefiniert" for the special material. A constant text.
const char* OLI_Main_Grade_Name(const Material_Part* material);

// Sets the header's grade (OLI_Main_Grade_Name), fastener name, class and clearance (mm) from
// the parts and its γ_M. header written, material and bolts read.
void Set_OLI_Steel_Lines(OLI_Header* header, const Material_Part* material, const Bolt_Part* bolts,
                         float gamma_M);
