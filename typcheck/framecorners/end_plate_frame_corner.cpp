// End-plate frame corner: the row of the module driver and the program's entry for proof
// type 13.
#include "typcheck/framecorners/end_plate_frame_corner.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_13* Record(void* record) { return static_cast<Nachweis_Record_13*>(record); }

int Check_Record(void* record) { return Check_Record_13(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_13(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_13(file, Record(record)); }
int Make_OLI(void* record) { return Write_OLI_13(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_13(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_13(Record(record)); }
// Three materials: the rafter (entry1, "Riegel"), the column (entry2, "Stütze") and the end
// plate (entry3, "Stirnplatte").
void Edit_Material(void* record) { Dialog_Steel_Grade_3(&Record(record)->material, 0); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_13(&Record(record)->loads); }

const char* Picture(const void* record) {
  return Picture_13(static_cast<const Nachweis_Record_13*>(record));
}

}  // namespace

const Module_Driver kModule_13 = {
    .proof_type = 13,
    .record = &g_nachweis_record_13,
    .defaults = &kDefault_Nachweis_Record_13,
    .record_size = sizeof(Nachweis_Record_13),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = Edit_Material,
    .edit_fasteners = Edit_Fasteners,
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_DGREY, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED},
    .picture = Picture,
    .picture_x = 15,
    .picture_y = 110,
    .redraw_picture = true,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_013",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_13, material),
};

int Run_Nachweis_13() { return Run_Module_Driver(&kModule_13); }
