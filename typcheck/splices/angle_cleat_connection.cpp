// Angle-cleat beam connection: the row of the module driver and the program's entry for proof
// type 2.
#include "typcheck/splices/angle_cleat_connection.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_2* Record(void* record) { return static_cast<Nachweis_Record_2*>(record); }

int Check_Record(void* record) { return Check_Record_2(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_2(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_2(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_2(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_2(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_2(Record(record)); }
// Three materials: main beam (entry1, "Hauptträger"), secondary beam (entry2, "Querträger")
// and the angles (entry3, "Winkel").
void Edit_Material(void* record) { Dialog_Steel_Grade_3(&Record(record)->material, 0); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_2(&Record(record)->loads); }

const char* Picture(const void* record) {
  return Picture_Of_Nachweis_2(static_cast<const Nachweis_Record_2*>(record));
}

}  // namespace

const char* Picture_Of_Nachweis_2(const Nachweis_Record_2* record) {
  return record->geometry.channel_flag != 0 ? "TRMO_002a" : "TRMO_002";
}

const Module_Driver kModule_2 = {
    .proof_type = 2,
    .record = &g_nachweis_record_2,
    .defaults = &kDefault_Nachweis_Record_2,
    .record_size = sizeof(Nachweis_Record_2),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = Edit_Fasteners,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED},
    .picture = Picture,
    .picture_x = 65,
    .picture_y = 108,
    .redraw_picture = true,  // the picture follows the kind of secondary beam
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_002",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_2, material),
};

int Run_Nachweis_2() { return Run_Module_Driver(&kModule_2); }
