// Purlin splice: the geometry and the loads sheets.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/purlin_splice.h"

namespace {

// Events of both sheets.
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventTypeC = 4;
constexpr int kEventTypeB = 5;
constexpr int kEventTypeA = 6;
constexpr int kEventKind = 9;

// The geometry sheet: 387 x 307 pixels around the screen centre; every position below is
// relative to the centre.
constexpr int kGeometryLeft = -194, kGeometryRight = 193;
constexpr int kGeometryTop = -154, kGeometryBottom = 153;
// Layout buttons "Typ A", "Typ B", "Typ C" with their events.
struct Layout_Button {
  const char* label;
  int x;
  int value;
  int event;
};
constexpr Layout_Button kLayoutButtons[3] = {
    {"Typ A", -21, kLayoutA_21, kEventTypeA},
    {"Typ B", 44, kLayoutB_21, kEventTypeB},
    {"Typ C", 109, kLayoutC_21, kEventTypeC},
};
constexpr int kLayoutButtonY = -116;
// The framed picture area and the place of the picture in it.
constexpr int kAreaX1 = -171, kAreaY1 = -83, kAreaX2 = 93, kAreaY2 = 55;
constexpr int kPictureX = -166, kPictureY = -83;

constexpr const char* kKindEntries[2] = {"biegesteif", "querkraft "};
constexpr const char* kSplicePartEntries[2] = {"mit Steglasche ", "mit U-Profil   "};
constexpr const char* kPrintEntries[2] = {"Kurzausdruck   ", "ausf. Ausdruck "};

// The loads sheet: 355 x 107 pixels around the screen centre.
constexpr int kLoadsLeft = -178, kLoadsRight = 177;
constexpr int kLoadsTop = -54, kLoadsBottom = 53;

// Pictures of the geometry sheet by layout (rows A, B, C) for the moment splice and the shear
// joint. The shear joint has no layout C; its picture stands in the table all the same.
constexpr const char* kPictures[3][2] = {
    {"TRMO_121.RPC", "TRMO_421.RPC"},
    {"TRMO_221.RPC", "TRMO_521.RPC"},
    {"TRMO_321.RPC", "TRMO_321.RPC"},
};

// The picture of the layout sheet: drawn into the framed area, taken back before the next one
// and when the sheet closes.
struct Layout_Picture {
  int x, y;       // screen position of the picture (the sheet's displacement included)
  int saved = 0;  // the screen before the picture, restorable once; 0 none
};

void Show_Picture(Layout_Picture* picture, int type, int kind) {
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;
  if (picture->saved != 0) Restore_Screen_Rectangle_(picture->saved);
  picture->saved = Save_Screen_Rectangle_(cx + kAreaX1, cy + kAreaY1, cx + kAreaX2, cy + kAreaY2);
  const char* name = Geometry_Picture_21(type, kind);
  if (name == nullptr) return;
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(name, picture->x, picture->y);
}

void Take_Back_Picture(Layout_Picture* picture) {
  if (picture->saved != 0) Restore_Screen_Rectangle_(picture->saved);
  picture->saved = 0;
}

// A string list with its entries.
int Add_List(int x, int y, int event, int width, const char* const* entries, int count,
             int* index) {
  const int list = Add_Stringlist_to_PS_(x, y, 1, event, width, count, count, index);
  for (int i = 0; i < count; ++i) Fill_Stringlist_of_PS_(list, _BLACK_CI, entries[i]);
  return list;
}

}  // namespace

const char* Geometry_Picture_21(int type, int kind) {
  if (type < kLayoutA_21 || type > kLayoutC_21) return nullptr;
  return kPictures[type - kLayoutA_21][Is_Shear_Joint_21(kind) ? 1 : 0];
}

int Edit_Geometry_21(Nachweis_Record_21* record) {
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;

  // 1. the sheet on copies of the record's values
  int type = record->geometry.type;
  int purlin_size = record->geometry.purlin_size;
  int splice_part = record->geometry.splice_part;
  int kind = record->geometry.kind;
  int print_extent = record->geometry.print_extent;

  Define_Prop_Sheet_(cx + kGeometryLeft, cy + kGeometryTop, cx + kGeometryRight,
                     cy + kGeometryBottom, 1, 1, "PFETTENSTOSS", 4, 1);
  Draw_Funny_Text_to_PS_(cx - 171, cy - 100, "Ausführungstyp", 0, 2);
  int type_c = 0;
  for (const Layout_Button& button : kLayoutButtons) {
    const int handle = Add_Alternativ_Button_to_PS_(cx + button.x, cy + kLayoutButtonY,
                                                    button.event, &type, button.value,
                                                    &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(handle, button.label, _BLACK_CI, _DGREY_CI);
    if (button.value == kLayoutC_21) type_c = handle;
  }
  Draw_Funny_Text_to_PS_(cx + 115, cy - 58, "Profil", 0, 2);
  Add_List(cx + 103, cy - 50, 0, 6, kPurlinNames_21, kPurlinCount_21, &purlin_size);
  // The two lists below the picture have no text beside them: their comments name them.
  const int kind_list = Add_List(cx - 171, cy + 61, kEventKind, 10, kKindEntries, 2, &kind);
  Set_Comment_to_Button_PS_(kind_list, "Stoßart");
  const int part_list =
      Add_List(cx - 51, cy + 61, 0, 15, kSplicePartEntries, 2, &splice_part);
  Set_Comment_to_Button_PS_(part_list, "Stoßteil");
  Draw_Funny_Text_to_PS_(cx - 171, cy + 102, "Druckausgabe", 0, 2);
  Add_List(cx - 59, cy + 89, 0, 15, kPrintEntries, 2, &print_extent);
  const int cancel = Add_Single_Button_to_PS_(cx - 177, cy + 127, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(cx - 12, cy + 127, "GEOMETRY_021");
  Add_Single_Button_to_PS_(cx + 151, cy + 127, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Draw_Funny_Area_to_PS_(4, cx + kAreaX1, cy + kAreaY1, cx + kAreaX2, cy + kAreaY2, 1);

  // The picture of the current layout (none for a layout not chosen yet); the shear joint
  // knows neither layout C nor a choice of splice part.
  Layout_Picture picture{cx + kPictureX, cy + kPictureY};
  Show_Picture(&picture, type, kind);
  if (Is_Shear_Joint_21(kind)) {
    Change_Activity_PS_(type_c, -1);
    Change_Activity_PS_(part_list, -1);
  }

  // 2. the loop; later pictures follow the sheet where the user dragged it
  int dx = 0;
  int dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  picture.x += dx;
  picture.y += dy;
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  int event = 0;
  while (event != kEventOk && event != kEventCancel) {
    event = Edit_Prop_Sheet_();
    if (event == kEventTypeA || event == kEventTypeB || event == kEventTypeC) {
      Show_Picture(&picture, type, kind);
    } else if (event == kEventKind && Is_Shear_Joint_21(kind)) {
      Change_Activity_PS_(type_c, -1);
      Change_Activity_PS_(part_list, -1);
      if (type == kLayoutC_21) type = kLayoutA_21;
      Show_Picture(&picture, type, kind);
    } else if (event == kEventKind) {
      Change_Activity_PS_(type_c, 1);
      Change_Activity_PS_(part_list, 1);
      Show_Picture(&picture, type, kind);
    }
  }

  // 3. store after OK
  Take_Back_Picture(&picture);
  if (event == kEventOk) {
    Set_Geometry_21(record, type, purlin_size, splice_part, kind, print_extent);
  }
  Undefine_Prop_Sheet_();
  return event == kEventOk ? 0 : 1;
}

int Edit_Loads_21(Loads_Part_21* loads, const Nachweis_Record_21* record) {
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;
  const bool shear = Is_Shear_Joint_21(record->geometry.kind);
  double load = loads->load;
  double gamma_M = loads->gamma_M;

  Define_Prop_Sheet_(cx + kLoadsLeft, cy + kLoadsTop, cx + kLoadsRight, cy + kLoadsBottom, 1, 1,
                     "BELASTUNG", 4, 1);
  // One row: the load left, γ_M right of a separator. The field names the kind's load.
  const char* label = shear ? Format_Static_Text("Querkraft %s", kLabel_V_d)
                            : Format_Static_Text("Moment %s", kLabel_M_d);
  Draw_Special_Text_to_PS_(cx - 158, cy + 1, label, 0, 2);
  Add_Float_to_PS_(cx - 57, cy - 12, 7, "%7.2f", 1, 0, &load);
  Draw_Funny_Text_to_PS_(cx + 24, cy + 1, shear ? "kN" : "kNm", 0, 2);
  Draw_Funny_Line_to_PS_(cx + 59, cy - 22, cx + 59, cy + 20, 1);
  Draw_Special_Text_to_PS_(cx + 79, cy + 1, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(cx + 102, cy - 12, 5, "%5.2f", 1, 0, &gamma_M);
  const int cancel = Add_Single_Button_to_PS_(cx - 161, cy + 25, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(cx - 11, cy + 25, "LOADS_021");
  Add_Single_Button_to_PS_(cx + 137, cy + 25, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(0);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();

  // The values are stored as typed: the design check refuses what it cannot compute with.
  int event = 0;
  while (event != kEventOk && event != kEventCancel) event = Edit_Prop_Sheet_();
  if (event == kEventOk) Set_Loads_21(loads, static_cast<float>(gamma_M), static_cast<float>(load));
  Undefine_Prop_Sheet_();
  return event == kEventOk ? 0 : 1;
}
