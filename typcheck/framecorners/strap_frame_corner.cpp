// Strap frame corner: the row of the module driver and the program's entry for proof type 10.
#include "typcheck/framecorners/strap_frame_corner.h"

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Haunch heights from this one on (mm) show the picture with the haunch.
constexpr float kHaunchPictureLimit = 0.001f;

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_10* Record(void* record) { return static_cast<Nachweis_Record_10*>(record); }

int Check_Record(void* record) { return Check_Record_10(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_10(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_10(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_10(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_10(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_10(Record(record)); }
// Three materials: the rafter (entry1, "Riegel"), the column (entry2, "Stütze") and the strap
// (entry3, "Zuglasche").
void Edit_Material(void* record) { Dialog_Steel_Grade_3(&Record(record)->material, 0); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_10(&Record(record)->loads); }

const char* Picture(const void* record) {
  return Picture_10(static_cast<const Nachweis_Record_10*>(record));
}

}  // namespace

const char* Picture_10(const Nachweis_Record_10* record) {
  const bool haunch = record->geometry.haunch_height > kHaunchPictureLimit;
  const bool stiffener = record->geometry.buckling_stiffener == 1;
  if (haunch) return stiffener ? "KRV010vs" : "KRV010v";
  return stiffener ? "KRV010gs" : "KRV010g";
}

const Module_Driver kModule_10 = {
    .proof_type = 10,
    .record = &g_nachweis_record_10,
    .defaults = &kDefault_Nachweis_Record_10,
    .record_size = sizeof(Nachweis_Record_10),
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
    .picture_y = 108,
    .redraw_picture = true,
    .clear_picture = nullptr,
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_010",
    .sets_proof_type = true,
    .keeps_trace_file = false,
    .material_offset = offsetof(Nachweis_Record_10, material),
};

int Run_Nachweis_10() { return Run_Module_Driver(&kModule_10); }
