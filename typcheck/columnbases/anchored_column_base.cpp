// Column fixed by anchor bolts: the row of the module driver and the program's entry for proof
// type 6.
#include "typcheck/columnbases/anchored_column_base.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_6* Record(void* record) { return static_cast<Nachweis_Record_6*>(record); }

int Check_Record(void* record) { return Check_Record_6(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_6(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_6(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_6(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_6(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_6(Record(record)); }
// One steel for column, plate, channels and angle.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
// The anchor bolts.
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_6(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_006"; }

}  // namespace

const Module_Driver kModule_6 = {
    .proof_type = 6,
    .record = &g_nachweis_record_6,
    .defaults = &kDefault_Nachweis_Record_6,
    .record_size = sizeof(Nachweis_Record_6),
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
    .picture_x = 81,
    .picture_y = 93,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = 0,  // the anchors are chosen on the bolt sheet
    .help_topic = "GLOBAL_TRMO_006",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_6, material),
};

int Run_Nachweis_6() { return Run_Module_Driver(&kModule_6); }
