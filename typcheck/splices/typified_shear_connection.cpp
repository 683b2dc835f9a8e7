// Typified shear connection: the row of the module driver and the program's entry for proof
// type 23.
#include "typcheck/splices/typified_shear_connection.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_23* Record(void* record) { return static_cast<Nachweis_Record_23*>(record); }

int Check_Record(void* record) { return Check_Record_23(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_23(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_23(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_23(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_23(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_23(Record(record)); }
// Three materials: main beam, secondary beam, and the angles or the end plate (the dialog
// labels the third by the connection kind).
void Edit_Material(void* record) {
  Nachweis_Record_23* r = Record(record);
  Dialog_Steel_Grade_3(&r->material, r->geometry.connection_kind);
}
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_23(&Record(record)->loads); }

const char* Picture(const void* record) {
  return Module_Picture_23(static_cast<const Nachweis_Record_23*>(record));
}

}  // namespace

// The picture is chosen once when the loop starts; the geometry dialog draws it again itself.
const Module_Driver kModule_23 = {
    .proof_type = 23,
    .record = &g_nachweis_record_23,
    .defaults = &kDefault_Nachweis_Record_23,
    .record_size = sizeof(Nachweis_Record_23),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = Edit_Fasteners,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_WHITE},
    .picture = Picture,
    .picture_x = 80,
    .picture_y = 118,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_023",
    .sets_proof_type = true,
    .keeps_trace_file = true,
    .material_offset = offsetof(Nachweis_Record_23, material),
};

int Run_Nachweis_23() { return Run_Module_Driver(&kModule_23); }
