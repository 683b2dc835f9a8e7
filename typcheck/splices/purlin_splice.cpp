// Purlin splice: the row of the module driver and the program's entry for proof type 21.
#include "typcheck/splices/purlin_splice.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_21* Record(void* record) { return static_cast<Nachweis_Record_21*>(record); }

int Check_Record(void* record) { return Check_Record_21(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_21(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_21(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_21(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_21(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_21(Record(record)); }
// One steel for the purlin and the splice parts.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
// The loads sheet reads the record's kind for its label and unit.
void Edit_Loads(void* record) { Edit_Loads_21(&Record(record)->loads, Record(record)); }

const char* Picture(const void*) { return "TRMO_021"; }

}  // namespace

const Module_Driver kModule_21 = {
    .proof_type = 21,
    .record = &g_nachweis_record_21,
    .defaults = &kDefault_Nachweis_Record_21,
    .record_size = sizeof(Nachweis_Record_21),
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
    .picture_x = 75,
    .picture_y = 108,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_021",
    .sets_proof_type = false,
    .keeps_trace_file = true,
    .material_offset = offsetof(Nachweis_Record_21, material),
};

int Run_Nachweis_21() { return Run_Module_Driver(&kModule_21); }
