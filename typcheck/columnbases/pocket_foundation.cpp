// Pocket foundation: the row of the module driver and the program's entry for proof type 26.
#include "typcheck/columnbases/pocket_foundation.h"

#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_26* Record(void* record) { return static_cast<Nachweis_Record_26*>(record); }

int Check_Record(void* record) { return Check_Record_26(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_26(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_26(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_26(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_26(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_26(Record(record)); }
// One steel, the column's.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
void Edit_Loads(void* record) { Edit_Loads_26(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_026"; }

}  // namespace

const Module_Driver kModule_26 = {
    .proof_type = 26,
    .record = &g_nachweis_record_26,
    .defaults = &kDefault_Nachweis_Record_26,
    .record_size = sizeof(Nachweis_Record_26),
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
    .help_topic = "GLOBAL_TRMO_026",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_26, material),
};

int Run_Nachweis_26() { return Run_Module_Driver(&kModule_26); }
