// Unstiffened beam connection: the row of the module driver and the program's entry for proof
// type 22.
#include "typcheck/splices/unstiffened_beam_connection.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_22* Record(void* record) { return static_cast<Nachweis_Record_22*>(record); }

int Check_Record(void* record) { return Check_Record_22(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_22(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_22(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_22(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_22(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_22(Record(record)); }
// One steel for both beams.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
// Button 3 stays inactive: the bolts are kept in the record but not used.
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_22(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_022"; }

}  // namespace

const Module_Driver kModule_22 = {
    .proof_type = 22,
    .record = &g_nachweis_record_22,
    .defaults = &kDefault_Nachweis_Record_22,
    .record_size = sizeof(Nachweis_Record_22),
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
    .picture_x = 30,
    .picture_y = 108,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,
    .help_topic = "GLOBAL_TRMO_022",
    .sets_proof_type = false,
    .keeps_trace_file = true,
    .material_offset = offsetof(Nachweis_Record_22, material),
};

int Run_Nachweis_22() { return Run_Module_Driver(&kModule_22); }
