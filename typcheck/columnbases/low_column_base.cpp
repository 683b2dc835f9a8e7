// Pinned column base with low section: the row of the module driver and the program's entry for
// proof type 4.
#include "typcheck/columnbases/low_column_base.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_4* Record(void* record) { return static_cast<Nachweis_Record_4*>(record); }

int Check_Record(void* record) { return Check_Record_4(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_4(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_4(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_4(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_4(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_4(Record(record)); }
// Two steels: the column ("Stütze", entry 1) and the base plate ("Fußplatte", entry 2); the
// sheet labels its slots by the current proof type, which this driver sets.
void Edit_Material(void* record) { Dialog_Steel_Grade_2(&Record(record)->material); }
// Button 3 stays inactive: the bolts are kept in the record but not used.
void Edit_Fasteners(void* record) { Dialog_NT04_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_4(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_004"; }

}  // namespace

const Module_Driver kModule_4 = {
    .proof_type = 4,
    .record = &g_nachweis_record_4,
    .defaults = &kDefault_Nachweis_Record_4,
    .record_size = sizeof(Nachweis_Record_4),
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
    .picture_x = 128,
    .picture_y = 121,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,
    .help_topic = "GLOBAL_TRMO_004",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_4, material),
};

int Run_Nachweis_4() { return Run_Module_Driver(&kModule_4); }
