// Lateral-torsional buckling with uniaxial bending: the row of the module driver and the
// program's entry for proof type 8.
#include "typcheck/stability/lateral_buckling_uniaxial.h"

#include "typcheck/stability/member_section.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_8* Record(void* record) { return static_cast<Nachweis_Record_8*>(record); }

int Check_Record(void* record) { return Check_Record_8(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_8(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_8(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_8(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_8(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_8(Record(record)); }
// One steel with the buckling curves; "Standard" shows the curves of the current section.
void Edit_Material(void* record) {
  const Geometry_Part_8& g = Record(record)->geometry;
  Dialog_Steel_Grade_Section(&Record(record)->material, g.Section_Type, g.Profile_Name, g.b1, g.t1,
                             g.b2, g.t2, g.b3, g.t3);
}
void Edit_Loads(void* record) { Edit_Loads_8(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_008"; }

}  // namespace

const Module_Driver kModule_8 = {
    .proof_type = 8,
    .record = &g_nachweis_record_8,
    .defaults = &kDefault_Nachweis_Record_8,
    .record_size = sizeof(Nachweis_Record_8),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = nullptr,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_DGREY, MC_NONE, MC_BLUE, MC_BLACK, MC_NONE, MC_NONE},
    .picture = Picture,
    .picture_x = 162,
    .picture_y = 173,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,  // no bolts
    .help_topic = "GLOBAL_TRMO_008",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_8, material),
};

int Run_Nachweis_8() { return Run_Module_Driver(&kModule_8); }
