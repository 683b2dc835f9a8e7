// Thin-walled stress check: the row of the module driver and the program's entry for proof
// type 15. The proof type has a screen of its own (the section picture beside the toolbar in
// place of a system picture) and lets the engineer choose the blocks of the output list before
// it is shown or printed.
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// The section picture's rectangle: left of the frame's dividing line, below the toolbar.
constexpr int kPictureX0 = 7, kPictureY0 = 42, kPictureX1 = 380;

// Adapters from the driver's untyped record to the proof type's own.
Nachweis_Record_15* Record(void* record) { return static_cast<Nachweis_Record_15*>(record); }

int Check_Record(void* record) { return Check_Record_15(Record(record)); }
int Read_Record(FILE* file, void* record) { return Read_Record_15(file, Record(record)); }
int Write_Record(FILE* file, void* record) { return Write_Record_15(file, Record(record)); }
int Make_OLI(void* record) { return Make_OLI_15(Record(record)); }
int Nachweis(void* record, FILE* error_file, FILE* trace_file) {
  return Nachweis_15(Record(record), error_file, trace_file);
}
void Edit_Geometry(void* record) { Edit_Material_Section_15(Record(record)); }
void Edit_Loads(void* record) { Edit_Loads_15(&Record(record)->loads); }

// The screen of proof type 15 (W x H the screen): a left frame for the section picture and a
// right one with the proof type's bitmap on a pale green ground. A redraw after the
// material-and-section sheet draws the section picture only.
void Draw_Screen(void* record, bool redraw) {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  if (!redraw) {
    // 1.-2. background of the right half and the two frames
    pxFgc_(_MENUE_CI);
    pxRect_(382, 40, W - 3, H - 3);
    Draw_Funny_Area_to_PS_(4, 5, 40, 382, H - 6, 1);
    Draw_Funny_Area_to_PS_(4, 390, 40, W - 7, H - 6, 1);
    // 3.-4. the pale ground of the right frame and the bitmap
    pxFgc_(Nearest_Color_Index_(235, 245, 225));
    pxRect_(392, 42, W - 9, H - 8);
    pxDrawTransparentDIB_("TRMO_015.BMP", W - 256, 10, W - 6, H - 6, 210, -1, -1, -1, -1);
  }
  // 5. the section
  Draw_Section_Picture_15(Record(record), kPictureX0, kPictureY0, kPictureX1, H - 8);
}

// Before the list is shown (mode 1) or printed (mode 2): the list-layout dialog; only its
// "darstellen" / "drucken" (1) lets the list be written.
int Confirm_List(void* record, int mode) { return Edit_List_Layout_15(Record(record), mode); }

}  // namespace

const Module_Driver kModule_15 = {
    .proof_type = 15,
    .record = &g_nachweis_record_15,
    .defaults = &kDefault_Nachweis_Record_15,
    .record_size = sizeof(Nachweis_Record_15),
    .check_record = Check_Record,
    .read_record = Read_Record,
    .write_record = Write_Record,
    .make_oli = Make_OLI,
    .nachweis = Nachweis,
    .edit_geometry = Edit_Geometry,
    .edit_material = nullptr,   // button 2 inactive: the grade is chosen with the section
    .edit_fasteners = nullptr,  // button 3 inactive: no fasteners
    .edit_loads = Edit_Loads,
    .colour_map = {MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE, MC_NONE},
    .picture = nullptr,  // the screen of its own below
    .picture_x = 0,
    .picture_y = 0,
    .redraw_picture = false,
    .clear_picture = nullptr,
    .inactive_buttons = kInactiveButton2 | kInactiveButton3,
    .help_topic = "GLOBAL_TRMO_015",
    .sets_proof_type = false,
    .keeps_trace_file = false,
    .draw_screen = Draw_Screen,
    .confirm_list = Confirm_List,
    .material_offset = offsetof(Nachweis_Record_15, material),
};

int Run_Nachweis_15() { return Run_Module_Driver(&kModule_15); }
