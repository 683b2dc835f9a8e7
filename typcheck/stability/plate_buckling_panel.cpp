// Unstiffened plate-buckling panel: the row of the module driver and the program's entry for
// proof type 11.
#include "typcheck/stability/plate_buckling_panel.h"

#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_11* Record(void* record) { return static_cast<Nachweis_Record_11*>(record); }

// These adapters give the driver one signature for every proof type. The cast in Record is
// unchecked, so they may only receive the record that kModule_11 names.
int Check_Record(void* record) { return Check_Record_11(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_11(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_11(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_11(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_11(Record(record), error_file, trace_file);
}
// The stored or cancelled status of the sheet is dropped, because the driver's entry returns
// nothing.
void Edit_Geometry(void* record) { Edit_Geometry_11(Record(record)); }
// One steel for the whole panel.
void Edit_Material(void* record) { Dialog_Steel_Grade(&Record(record)->material); }
// Hands over the loads part alone, so this sheet cannot reach the geometry or material.
void Edit_Loads(void* record) { Edit_Loads_11(&Record(record)->loads); }

// The record is ignored: every panel shows the same picture, which fits redraw_picture being false
// below.
const char* Picture(const void*) { return "TRMO_011"; }

}  // namespace

// The driver sees the record only as untyped memory, so record, defaults, record_size and
// material_offset must all describe Nachweis_Record_11. Changing the record type means changing
// these together with the adapters. The null edit_fasteners belongs with the inactive button: a
// panel has no bolts to edit, although its record carries a bolt part.
const Module_Driver kModule_11 = {
    .proof_type = 11,
    .record = &g_nachweis_record_11,
    .defaults = &kDefault_Nachweis_Record_11,
    .record_size = sizeof(Nachweis_Record_11),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = nullptr,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_DGREY, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED},
    .picture = Picture,
    .picture_x = 52,
    .picture_y = 106,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,  // no bolts
    .help_topic = "GLOBAL_TRMO_011",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_11, material),
};

// All behaviour special to this proof type reaches the shared driver through the row passed here.
int Run_Nachweis_11() { return Run_Module_Driver(&kModule_11); }
