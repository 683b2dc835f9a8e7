// Lateral-torsional buckling with biaxial bending: the row of the module driver and the
// program's entry for proof type 9.
#include "typcheck/stability/lateral_buckling_biaxial.h"

#include "typcheck/stability/member_section.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_9* Record(void* record) { return static_cast<Nachweis_Record_9*>(record); }

int Check_Record(void* record) { return Check_Record_9(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_9(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_9(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_9(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_9(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_9(Record(record)); }
// One steel with the buckling curves; "Standard" shows the curves of the current section.
void Edit_Material(void* record) {
  const Geometry_Part_9& g = Record(record)->geometry;
  Dialog_Steel_Grade_Section(&Record(record)->material, g.Section_Type, g.Profile_Name, g.b1, g.t1,
                             g.b2, g.t2, g.b3, g.t3);
}
void Edit_Loads(void* record) { Edit_Loads_9(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_009"; }

}  // namespace

const Module_Driver kModule_9 = {
    .proof_type = 9,
    .record = &g_nachweis_record_9,
    .defaults = &kDefault_Nachweis_Record_9,
    .record_size = sizeof(Nachweis_Record_9),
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
    .help_topic = "GLOBAL_TRMO_009",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_9, material),
};

int Run_Nachweis_9() { return Run_Module_Driver(&kModule_9); }
