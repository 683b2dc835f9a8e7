// Hinged column base: the row of the module driver and the program's entry for proof type 25.
#include "typcheck/columnbases/hinged_column_base.h"

#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_25* Record(void* record) { return static_cast<Nachweis_Record_25*>(record); }

int Check_Record(void* record) { return Check_Record_25(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_25(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_25(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_25(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_25(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_25(Record(record)); }
// Two steels: the column and the base plate (labelled by the current proof type).
void Edit_Material(void* record) { Dialog_Steel_Grade_2(&Record(record)->material); }
void Edit_Loads(void* record) { Edit_Loads_25(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_025"; }

}  // namespace

const Module_Driver kModule_25 = {
    .proof_type = 25,
    .record = &g_nachweis_record_25,
    .defaults = &kDefault_Nachweis_Record_25,
    .record_size = sizeof(Nachweis_Record_25),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = nullptr,  // the bolt sheet stays inactive for the whole run
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED},
    .picture = Picture,
    .picture_x = 128,
    .picture_y = 121,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,
    .help_topic = "GLOBAL_TRMO_025",
    .sets_proof_type = true,
    .keeps_trace_file = true,
    .material_offset = offsetof(Nachweis_Record_25, material),
};

int Run_Nachweis_25() { return Run_Module_Driver(&kModule_25); }
