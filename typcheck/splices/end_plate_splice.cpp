// End-plate splice: the row of the module driver and the program's entry for proof type 24.
#include "typcheck/splices/end_plate_splice.h"

#include <cmath>

#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"

namespace {

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_24* Record(void* record) { return static_cast<Nachweis_Record_24*>(record); }

int Check_Record(void* record) { return Check_Record_24(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_24(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_24(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_24(Record(record), nullptr); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_24(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Geometry_24(Record(record)); }
// Two materials: the beam section (entry1, "Profil") and the end plate (entry2, "Stirnplatte").
void Edit_Material(void* record) { Dialog_Steel_Grade_2(&Record(record)->material); }
void Edit_Fasteners(void* record) { Dialog_Bolts(&Record(record)->bolts); }
void Edit_Loads(void* record) { Edit_Loads_24(&Record(record)->loads); }

const char* Picture(const void* record) {
  return End_Plate_Splice_Picture_24(static_cast<const Nachweis_Record_24*>(record));
}

// Column and rib heights below this (mm) count as not given.
constexpr float kGivenMm = 0.01f;

}  // namespace

const char* End_Plate_Splice_Picture_24(const Nachweis_Record_24* record) {
  const Geometry_Part_24& g = record->geometry;
  if (std::fabs(g.h_Pr) < kGivenMm) return "TRMO024_st";
  if (g.h_R < kGivenMm) return "TRMO024_RL";
  return std::fabs(g.h_Pr - g.h_R) > kGivenMm ? "TRMO024_OF" : "TRMO024_GE";
}

const Module_Driver kModule_24 = {
    .proof_type = 24,
    .record = &g_nachweis_record_24,
    .defaults = &kDefault_Nachweis_Record_24,
    .record_size = sizeof(Nachweis_Record_24),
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
    .clear_picture = "Leer",
    .inactive_buttons = 0,
    .help_topic = "GLOBAL_TRMO_024",
    .sets_proof_type = true,
    .keeps_trace_file = true,
    .material_offset = offsetof(Nachweis_Record_24, material),
};

int Run_Nachweis_24() { return Run_Module_Driver(&kModule_24); }
