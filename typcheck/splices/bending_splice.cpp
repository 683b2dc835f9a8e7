// Bending splice: the row of the module driver and the program's entry for proof type 3.
#include "typcheck/splices/bending_splice.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_3* Record(void* record) { return static_cast<Nachweis_Record_3*>(record); }

int Check_Record(void* record) { return Check_Record_3(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_3(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_3(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_3(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_3(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_3(Record(record)); }
// Two materials: the beam (entry1, "Träger") and the plates (entry2, "Laschen").
void Edit_Material(void* record) { Dialog_Steel_Grade_2(&Record(record)->material); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_3(&Record(record)->loads); }

const char* Picture(const void* record) {
  return Bending_Splice_Picture(static_cast<const Nachweis_Record_3*>(record));
}

}  // namespace

const char* Bending_Splice_Picture(const Nachweis_Record_3* record) {
  return record->geometry.plate_layout == kLayoutWebPlates ? "KRV003a" : "KRV003b";
}

const Module_Driver kModule_3 = {
    .proof_type = 3,
    .record = &g_nachweis_record_3,
    .defaults = &kDefault_Nachweis_Record_3,
    .record_size = sizeof(Nachweis_Record_3),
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
    .picture_x = 0,
    .picture_y = 123,
    .redraw_picture = true,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_003",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_3, material),
};

int Run_Nachweis_3() { return Run_Module_Driver(&kModule_3); }
