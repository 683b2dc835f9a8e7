// Tension splice: the row of the module driver and the program's entry for proof type 1.
#include "typcheck/splices/tension_splice.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_1* Record(void* record) { return static_cast<Nachweis_Record_1*>(record); }

// The cast in Record is unchecked, so this and the adapters below work only on a
// Nachweis_Record_1, which kModule_1 supplies as .record.
int Check_Record(void* record) { return Check_Record_1(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_1(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_1(file, Record(record)); }
// The driver passes only the record, so the second argument of Make_OLI_1 is always null here.
int Make_OLI(void* record) { return Make_OLI_1(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_1(Record(record), error_file, trace_file);
}
// Returns nothing, so the driver cannot tell from this call how the sheet was closed.
void Edit_Geometry(void* record) { Edit_Geometry_1(Record(record)); }
// Two materials: the bar (entry1, "Zugband") and the cover plates (entry2, "Laschen").
void Edit_Material(void* record) { Dialog_Steel_Grade_2(&Record(record)->material); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
// Gets the address of the loads part inside the record, not a copy.
void Edit_Loads(void* record) { Edit_Loads_1(&Record(record)->loads); }

// Ignores the record: one picture serves every geometry.
const char* Picture(const void*) { return "TRMO_001"; }

}  // namespace

// Record, defaults and record_size must all describe Nachweis_Record_1, since the driver sees them
// untyped; material_offset is the byte distance from the record's start to its material part.
// Designated initialisers must keep the member order of Module_Driver.
const Module_Driver kModule_1 = {
    .proof_type = 1,
    .record = &g_nachweis_record_1,
    .defaults = &kDefault_Nachweis_Record_1,
    .record_size = sizeof(Nachweis_Record_1),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = Edit_Fasteners,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_DGREY, MC_NONE, MC_BLUE, MC_BLACK, MC_NONE, MC_NONE},
    .picture = Picture,
    .picture_x = 162,
    .picture_y = 173,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_001",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_1, material),
};

int Run_Nachweis_1() { return Run_Module_Driver(&kModule_1); }
