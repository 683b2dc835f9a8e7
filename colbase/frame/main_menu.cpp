/*
 * Runs the main sheet: it builds a bar of ten buttons over a work area, then loops, passing each
 * pressed button to a dialog or to the calculation until the end button gives an answer other than
 * -1. The dialogs work on two global records, one for the column base and one for the foundation.
 * Values that both need, the concrete class and the plate's footprint, are copied across after the
 * dialog that can change them. Changed input raises the shared stale flag, either here or inside
 * the dialog itself.
 */
#include "colbase/frame/main_menu.h"

#include <cstdio>

#include "colbase/foundation/concrete_materials.h"
#include "colbase/foundation/foundation_dialogs.h"
#include "colbase/foundation/foundation_material_dialog.h"
#include "colbase/frame/column_base_dialog.h"
#include "colbase/frame/column_base_report.h"
#include "colbase/frame/control_dialogs.h"
#include "colbase/frame/load_dialog.h"
#include "colbase/frame/program_frame.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/frame/mono_pictures.h"
#include "common/frame/screen_settings.h"
#include "common/frame/work_file_tools.h"
#include "common/oli/error_list.h"
#include "common/support/text_file_utilities.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// The ten buttons: x at creation and tooltip. Buttons 8 to 10 are moved to the right edge.
struct Menu_Button {
  int x;
  const char* comment;
};
// The order counts: entry i becomes button i + 1, the number the menu loop switches on.
constexpr Menu_Button kButtons[10] = {
    {8, "Geometrie des\nFundamentes\nfestlegen"},
    {53, "Material des\nFundamentes\nauswählen"},
    {98, "Berechnungsoptionen\ndes Fundamentes\nfestlegen"},
    {143, "Angaben zum\nStützenfuß"},
    {188, "Lastangaben"},
    {233, "Steuerung des\nRechenlaufes"},
    {310, "Berechnung durchführen\nErgebnisse einsehen"},
    {355, "Ergebnisse drucken"},
    {400, "Hilfe"},
    {445, "Ende"},
};

const char kFoundationOffText[] = ">> Fundamentbemessung ist ausgeschaltet ! <<";

// The output list's path.
const char* List_Path(char* buffer) {
  // buffer must hold 260 characters. If no path can be built it becomes an empty string, so the
  // caller never passes on unset memory.
  if (Build_Prefixed_Path(buffer, g_frame.oli_suffix, 260) == nullptr) buffer[0] = '\0';
  return buffer;
}

// Scales the plate's sides by 1/1000 for the foundation record: a = 400 gives c_x = 0.4.
void Footprint_From_Plate() {
  g_foundation_record.geometry.c_x = g_column_base_record.block.a / 1000.0;
  g_foundation_record.geometry.c_y = g_column_base_record.block.b / 1000.0;
}

}  // namespace

// Lets the dialog work on local copies and stores them only when it returns 0, which is the
// confirming value here, whereas Edit_Loads confirms with 1. A cancelled dialog thus leaves the
// foundation's material as it was.
void Edit_Menu_Foundation_Material() {
  Foundation_Material_Part& material = g_foundation_record.material;
  int norm = 0, concrete_index = material.concrete_index, steel_index = material.steel_index;
  int design_situation = 0;
  double gamma_c = 1.5, gamma_s = 1.15;
  Beton_Record concrete{};
  Betonstahl_Record steel{};
  Beton_Record_DIN1045_1 concrete_1{};
  Betonstahl_Record_DIN1045_1 steel_1{};
  // Both sets of material records, DIN 1045 and DIN 1045-1, are filled from the stored indices, so
  // the dialog starts from the current choice. Only values of the first set are stored afterwards.
  Set_Beton_DIN1045(&concrete, concrete_index);
  Set_Betonstahl_DIN1045(&steel, steel_index);
  Set_Beton_DIN1045_1(&concrete_1, concrete_index, 0, kNormal_Density);
  Set_Betonstahl_DIN1045_1(&steel_1, steel_index);
  if (Edit_Foundation_Material(&norm, &concrete_index, &steel_index, &concrete, &steel, &concrete_1, &steel_1,
                               &gamma_c, &gamma_s, &design_situation, "Fundamentplatte") == 0) {
    // Index and class take the same number, as do the steel's index and grade below; keep each
    // pair together when changing this.
    material.concrete_index = material.concrete_class = concrete_index;
    material.steel_index = material.steel_grade = steel_index;
    material.beta_WN = concrete.beta_WN / 1000.0;
    material.beta_R = concrete.beta_R / 1000.0;
    material.tau_012 = concrete.tau_012 / 1000.0;
    material.tau_02 = concrete.tau_02 / 1000.0;
    material.tau_1_I = concrete.tau_1_I / 1000.0;
    material.tau_1_II = concrete.tau_1_II / 1000.0;
    material.concrete_value_9 = 0.337;
    // A fixed value, not the local gamma_c that starts at 1.5 and goes to the dialog; that one is
    // not stored.
    material.gamma_c = 25.0;
    material.beta_S = steel.beta_S / 1000.0;
    // The cast drops the fraction: a limit strain of 0.0055 becomes 5.5 and is stored as 5.
    material.steel_strain = static_cast<int>(steel.limit_strain * 1000.0);
    Column_Base_Stale_Flag = 1;
  }
  // Stands outside the condition, so the column base takes over the foundation's concrete even
  // when the dialog was cancelled.
  g_column_base_record.block.concrete_class = material.concrete_index;
}

// The result becomes the menu loop's answer: -1 keeps the menu open, and another value ends the
// loop and is returned by Run_Main_Menu.
int Finish_Editing_Dialog() { return Dialog_Finish_Editing("FINISH_VLN_000"); }

int Run_Main_Menu() {
  // The size is read once, so the layout stays as built until the menu is left.
  const int W = _NPIXEL_X, H = _NPIXEL_Y;

  // 1.-2. the full-screen sheet and the button picture
  pxBgc_(_MENUE_CI);
  pxCls_();
  Define_Prop_Sheet_(0, 0, W - 1, H - 1, 0, 0, nullptr, 20, -2);
  pxDrawTransparentDIB_("S41_buts.bmp", 12, 6, 490, 45, 201, -1, 192, 192, 192);

  // 3. the buttons: 1 and 3 with pictures of their own, the others with one frame picture
  int buttons[10];
  for (int i = 0; i < 10; ++i) {
    const Mono_Picture* picture = i == 0 ? &kToolbarPictures[0] : i == 2 ? &kToolbarPictures[2] : &kToolbarPictures[7];
    buttons[i] = Add_Single_Button_to_PS_(kButtons[i].x, 4, 1, i + 1, nullptr, picture, 0);
  }
  for (int i = 0; i < 10; ++i) Set_Button_State_Comment(buttons[i], 1, kButtons[i].comment);

  // 4. the right part of the bar; buttons 8 to 10 to the right edge
  pxFgc_(_MENUE_CI);
  // Covers the bar from x = 350 on, where buttons 8 to 10 were created at 355, 400 and 445, before
  // they move.
  pxRect_(350, 3, W - 6, 40);
  // The three keep their spacing of 45: a width of 1024 puts them at 887, 932 and 977.
  Change_Position_PS_(buttons[7], W - 137, 4);
  Change_Position_PS_(buttons[8], W - 92, 4);
  Change_Position_PS_(buttons[9], W - 47, 4);

  // 5. work area and component picture
  Draw_Funny_Area_to_PS_(4, 5, 40, W - 5, H - 5, 1);
  // Picks the dark grey and the concrete colour by position, so reordering Frame_Colours would
  // change what is handed over here.
  const int colours[7] = {-1, Frame_Colours[5], Frame_Colours[1], 6, _BLACK_CI, _RED_CI, 0};
  Set_RPC_Color_(colours);
  Draw_Module_Picture("Vlen_040", 128, 121);
  Activate_Prop_Sheet_();
  msStCu_(35, 25);

  char path[260];
  int answer = -1;
  while (answer == -1) {
    // 1. the foundation switch: the text shown in black, or drawn over in the colour of the
    //    work area so that it goes once the design is switched on again; buttons 1 and 3
    const bool foundation_on = g_column_base_record.control.foundation_design != 0;
    pxFgc_(foundation_on ? Nearest_Color_Index_(224, 240, 223) : _BLACK_CI);
    pxText_(170, H - 15, kFoundationOffText);
    // Set again on each pass, because the control dialog opened from this loop can change the
    // switch.
    Change_Activity_PS_(buttons[0], foundation_on ? 1 : -1);
    Change_Activity_PS_(buttons[2], foundation_on ? 1 : -1);

    // 2.-10.
    switch (Edit_Prop_Sheet_()) {
      case kMenu_Foundation_Geometry:
        if (Edit_Foundation_Geometry(&g_foundation_record.geometry) != 0) Column_Base_Stale_Flag = 1;
        break;
      case kMenu_Foundation_Material: Edit_Menu_Foundation_Material(); break;
      case kMenu_Foundation_Options:
        Edit_Foundation_Options(0, &g_foundation_record.options, &g_foundation_record.geometry,
                                &g_foundation_record.material, &g_foundation_record.loads);
        break;
      case kMenu_Column_Base:
        if (Edit_Column_Base(&g_column_base_record) != 0) Column_Base_Stale_Flag = 1;
        // Done whatever the dialog returned, so c_x and c_y are derived again from the plate as it
        // now stands.
        Footprint_From_Plate();
        break;
      case kMenu_Loads: {
        // Edit_Loads gets a copy of the options, so nothing done to them there reaches the record.
        // It raises the stale flag itself on OK, which is why its result is not used.
        Foundation_Option_Part options = g_foundation_record.options;
        Edit_Loads(&g_column_base_record.loads, &g_column_base_record.control, &g_foundation_record.loads,
                   &g_foundation_record.geometry, &g_foundation_record.material, &options);
        break;
      }
      // This dialog marks the results stale itself, and only for the settings that affect them.
      case kMenu_Control: Edit_Calculation_Control(&g_column_base_record.control); break;
      case kMenu_Compute_View:
        // A positive result opens the list and kReport_Not_Written brings the write error; with
        // other results the menu simply goes on.
        if (const int shown = Run_Column_Base_Report(&g_column_base_record, &g_foundation_record, 1); shown > 0)
          Quick_OLI_View_(Get_Work_Prefix(), List_Path(path));
        else if (shown == kReport_Not_Written)
          Show_Write_Error();
        break;
      case kMenu_Print:
        // 2 is kPrint_Settings_Print. With 1 the switches are kept but nothing is printed.
        if (Edit_Print_Settings(&g_column_base_record, &g_column_base_record.control) == 2) {
          // Run after the dialog, so that the list is made with the print switches just chosen.
          const int shown = Run_Column_Base_Report(&g_column_base_record, &g_foundation_record, 1);
          if (shown > 0) Quick_OLI_Print_(Get_Work_Prefix(), List_Path(path));
          else if (shown == kReport_Not_Written) Show_Write_Error();
        }
        break;
      case kMenu_Help: Helpview_("GLOBAL_TRMO_041"); break;
      case kMenu_End: answer = Finish_Editing_Dialog(); break;
      default: break;
    }
  }
  Undefine_Prop_Sheet_();
  return answer;
}
