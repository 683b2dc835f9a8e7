// Lateral-torsional buckling with rotational restraint: the row of the module driver and the
// program's entry for proof type 12.
#include "typcheck/stability/lateral_buckling_restraint.h"

#include "common/dialogs/steel_grade_dialogs.h"
#include "common/frame/frame_context.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_12* Record(void* record) { return static_cast<Nachweis_Record_12*>(record); }

int Check_Record(void* record) { return Check_Record_12(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_12(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_12(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_12(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_12(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_12(Record(record), &Record(record)->material); }
// Beam and sheeting steel while the current proof type is 12 (sheeting), the beam's steel alone
// once the geometry sheet has chosen cross beams (-12).
void Edit_Material(void* record) {
  if (g_frame.current_proof_type >= 0) Dialog_Steel_Grade_2(&Record(record)->material);
  else Dialog_Steel_Grade(&Record(record)->material);
}
void Edit_Loads(void* record) { Edit_Loads_12(&Record(record)->loads); }

const char* Picture(const void*) { return "TRMO_012"; }

}  // namespace

const Module_Driver kModule_12 = {
    .proof_type = 12,
    .record = &g_nachweis_record_12,
    .defaults = &kDefault_Nachweis_Record_12,
    .record_size = sizeof(Nachweis_Record_12),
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
    .picture_x = 19,
    .picture_y = 113,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton3,  // no bolts
    .help_topic = "GLOBAL_TRMO_012",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_12, material),
};

int Run_Nachweis_12() { return Run_Module_Driver(&kModule_12); }
