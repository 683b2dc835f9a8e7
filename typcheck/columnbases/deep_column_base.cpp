// Pinned column base for deep sections: the row of the module driver and the program's entry
// for proof type 5.
#include "typcheck/columnbases/deep_column_base.h"

#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_5* Record(void* record) { return static_cast<Nachweis_Record_5*>(record); }

int Check_Record(void* record) { return Check_Record_5(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_5(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_5(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_5(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_5(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_5(Record(record)); }
// One steel for column, ribs and distribution beams.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
void Edit_Loads(void* record) { Edit_Loads_5(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_005"; }

}  // namespace

const Module_Driver kModule_5 = {
    .proof_type = 5,
    .record = &g_nachweis_record_5,
    .defaults = &kDefault_Nachweis_Record_5,
    .record_size = sizeof(Nachweis_Record_5),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = nullptr,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED},
    .picture = Picture,
    .picture_x = 57,
    .picture_y = 126,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,  // the bolt part is carried, not used
    .help_topic = "GLOBAL_TRMO_005",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_5, material),
};

int Run_Nachweis_5() { return Run_Module_Driver(&kModule_5); }
