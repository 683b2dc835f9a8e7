#include "beamjoint/frame/beamjoint_program.h"

#include <cstdio>
#include <unistd.h>

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/angle_design_16.h"
#include "beamjoint/design/end_plate_design_16.h"
#include "beamjoint/design/fin_plate_design_16.h"
#include "beamjoint/geometry/connection_drawing_16.h"
#include "beamjoint/geometry/connection_geometry.h"
#include "beamjoint/geometry/geometry_messages_16.h"
#include "beamjoint/output/angle_cleat_list_16.h"
#include "beamjoint/output/angle_list_16.h"
#include "beamjoint/output/end_plate_list_16.h"
#include "beamjoint/output/fin_plate_list_16.h"
#include "beamjoint/sheets/geometry_sheet.h"
#include "beamjoint/sheets/load_sheets.h"
#include "beamjoint/sheets/typified_preview.h"
#include "common/dialogs/fastener_dialogs.h"
#include "common/dialogs/steel_grade_dialogs.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "common/oli/error_list.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/frame/weld_program.h"

Nachweis_Record_16 g_nachweis_record_16{};
Result_Part_16* Result_Pointer_16 = nullptr;

namespace {

constexpr int kProofType = 16;

// The input file's reader and writer in the form the shared reading and the safe save take.
int Read_Beamjoint_Record(FILE* file, void* record) {
  return Read_Record_16(file, static_cast<Nachweis_Record_16*>(record));
}
// The reader in the form the save's read-back takes: 0 when the whole file was read.
int Read_Back_Beamjoint_Record(FILE* file, void* record) {
  return Read_Beamjoint_Record(file, record) == 1 ? 0 : kStatusReadError;
}
int Write_Beamjoint_Record(FILE* file, void* record) {
  return Write_Record_16(file, static_cast<const Nachweis_Record_16*>(record)) == 0 ? 0 : kStatusWriteError;
}

// The typified preview and the geometry pass over the work area: draws the connection and
// decides geometry_valid.
void Check_Work_Area() {
  Nachweis_Record_16& record = g_nachweis_record_16;
  Compute_Typified_16(&record);
  Check_And_Draw_Geometry_16(&record, &record.bolts, 5, 40, _NPIXEL_X - 6, _NPIXEL_Y - 6);
}

// The general angle cleats in the form of the base-type table.
int Nachweis_Angles(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_16_Winkel_Allgemein(static_cast<Nachweis_Record_16*>(record), error_file, trace_file);
}
int Make_OLI_Angles(void* record) {
  return Make_OLI_16_Winkel_Allgemein(static_cast<Nachweis_Record_16*>(record));
}

// The typified angle cleats in the form of the base-type table.
int Nachweis_Angle_IW(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_16_Winkel_IW(static_cast<Nachweis_Record_16*>(record), error_file, trace_file);
}
int Make_OLI_Angle_IW(void* record) {
  return Make_OLI_16_Winkel_IW(static_cast<Nachweis_Record_16*>(record));
}

// The typified end plate in the form of the base-type table.
int Nachweis_End_Plate_IS(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_16_Stirnplatte_IS(static_cast<Nachweis_Record_16*>(record), error_file, trace_file);
}
int Make_OLI_End_Plate_IS(void* record) {
  return Make_OLI_16_Stirnplatte_IS(static_cast<Nachweis_Record_16*>(record));
}

// The fin plate in the form of the base-type table.
int Nachweis_Fin_Plate(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_16_Fahnenblech(static_cast<Nachweis_Record_16*>(record), error_file, trace_file);
}
int Make_OLI_Fin_Plate(void* record) {
  return Make_OLI_16_Fahnenblech(static_cast<Nachweis_Record_16*>(record));
}

// The designs of the base types 0 to 3: the design check (record, error file, trace file: 0
// finished) and the output-list writer (record: 0 written).
struct Base_Type_Design {
  int (*nachweis)(void* record, FILE* error_file, FILE* trace_file);
  int (*make_oli)(void* record);
};
constexpr Base_Type_Design kBase_Type_Designs[4] = {
    {Nachweis_Angles, Make_OLI_Angles},              // general angle cleats
    {Nachweis_Angle_IW, Make_OLI_Angle_IW},          // typified angle cleats
    {Nachweis_End_Plate_IS, Make_OLI_End_Plate_IS},  // typified end plate
    {Nachweis_Fin_Plate, Make_OLI_Fin_Plate},        // fin plate
};

// The design row of the record's base type; null for a base type outside 0 to 3.
const Base_Type_Design* Base_Type_Row(const Nachweis_Record_16& record) {
  const int type = record.base_type;
  return type >= 0 && type < 4 ? &kBase_Type_Designs[type] : nullptr;
}

// The list of a save: the base type's writer for a valid geometry, else none.
int Write_Saved_List_16(void* record) {
  const Nachweis_Record_16& r = *static_cast<Nachweis_Record_16*>(record);
  const Base_Type_Design* design = Base_Type_Row(r);
  if (r.geometry_valid != 1 || design == nullptr) return kNo_List_For_Record;
  return design->make_oli(record);
}

// The frame's compute-and-view and print for one design row.
Module_Driver Design_Driver(const Base_Type_Design& design) {
  Module_Driver driver{};
  driver.proof_type = kProofType;
  driver.record = &g_nachweis_record_16;
  driver.defaults = &Default_Record_16;
  driver.record_size = sizeof(Nachweis_Record_16);
  driver.write_record = Write_Beamjoint_Record;
  driver.make_oli = design.make_oli;
  driver.nachweis = design.nachweis;
  return driver;
}

// Buttons 5 (view) and 6 (print): the geometry messages while the geometry is invalid, else the
// design of the base type.
void Compute_Or_Print(bool print) {
  const Nachweis_Record_16& record = g_nachweis_record_16;
  if (record.geometry_valid != 1) {
    Show_Geometry_Messages_16();
    return;
  }
  const Base_Type_Design* design = Base_Type_Row(record);
  if (design == nullptr) return;
  const Module_Driver driver = Design_Driver(*design);
  if (print)
    Print_Module(&driver);
  else
    View_Module(&driver);
}

}  // namespace

void Start_Program_16(int argument_count, char* arguments[]) {
  // the lists are shown and printed with the area factor of the connection drawing
  Set_OLI_Area_Factor(kBeam_Drawing_Area_Factor_16);
  // every button active
  Start_Connection_Program(argument_count, arguments, kProofType, 0, Run_Session_16);
}

int Run_Session_16() {
  // 1.-2. the input file, when there is one
  if (Read_Component_Record(Read_Beamjoint_Record, &g_nachweis_record_16, &Default_Record_16,
                            sizeof(Nachweis_Record_16)) != 0)
    return 0;

  // 3. the result part, its typified header cleared
  Result_Pointer_16 = &g_nachweis_record_16.results;
  Result_Pointer_16->header.typ_rows = 0;
  Result_Pointer_16->header.typ_spare = 0;

  // 4.
  if (Main_Loop_16() == 0) return 0;

  // 5.-7. saving: the input file and the list together or not at all; a failed write keeps both
  // and counts as not saved. A new list only for a valid geometry whose base type has its
  // writer; without one the old list goes with the old data.
  return Save_Input_And_List(Write_Beamjoint_Record, Write_Saved_List_16, &g_nachweis_record_16,
                             Read_Back_Beamjoint_Record, sizeof(Nachweis_Record_16));
}

int Main_Loop_16() {
  Nachweis_Record_16& record = g_nachweis_record_16;
  // 1.-4.
  Activate_Prop_Sheet_();
  User_Material_Sheet = Edit_User_Material_16;
  Derive_Bolt_Part(&record.bolts);
  // an old grade of the defaults or of a new component, as a reopen of its saved file reads it
  Settle_Five_Grade_Material_16(&record.material);
  Check_Work_Area();

  // 5. the toolbar
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case 2:
        Dialog_Steel_Grade(&record.material);
        Check_Work_Area();
        break;
      case 3:
        Dialog_Bolts(&record.bolts);
        Check_Work_Area();
        break;
      case 1:
        Edit_Geometry_16(&record, &record.bolts);
        Check_Work_Area();
        break;
      case 4: {
        float loads[3] = {record.gamma_m, record.v_left, record.v_right};
        if (Edit_Loads_16(loads, record.arrangement) == 1) {
          record.gamma_m = loads[kLoadGammaM_16];
          record.v_left = loads[kLoadLeft_16];
          record.v_right = loads[kLoadRight_16];
        }
        Check_Work_Area();
        break;
      }
      case 5: Compute_Or_Print(false); break;
      case 6: Compute_Or_Print(true); break;
      case 7: Helpview_("GLOBAL_TRMO_016"); break;
      case 8: {
        const int answer = Dialog_Finish_Editing();
        if (answer == -1) break;
        Undefine_Prop_Sheet_();
        return answer;
      }
      default: break;
    }
  }
}
