// The material dialog of the footing: the concrete strength class and the reinforcing steel
// of DIN 1045 (7.88), the one norm the column-base program offers.
#include "colbase/foundation/foundation_material_dialog.h"

#include <cstdio>
#include <initializer_list>

#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kId_Ok = 1, kId_Cancel = 2;
constexpr int kConcrete_Classes = 5, kSteel_Grades = 3;

// The sheet's centre for the whole run.
Sheet_Place g_place;

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The sheet on the working indexes; 1 when left with OK, 0 when cancelled.
int Material_Dialog(int* concrete, int* steel, const char* title) {
  char heading[64];
  if (title != nullptr && title[0] != '\0') snprintf(heading, sizeof heading, "MATERIAL (%s)", title);
  else snprintf(heading, sizeof heading, "MATERIAL");
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place, 232, 344, heading, &x1, &y1);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 42, "Norm", 0, 2);
  int norm = 0, kind = 0, situation = 0;
  double gamma_c = 1.0, gamma_s = 1.0, density = 2200.0;
  int concrete_pick = *concrete, steel_pick = *steel, second = 0;
  const int norm_list = Add_Stringlist_to_PS_(x1 + 80, y1 + 30, 1, 16, 18, 1, 1, &norm);
  Fill_Stringlist_of_PS_(norm_list, _BLACK_CI, "DIN 1045 (7.88)");
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 75, "Festigkeitsklassen", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 95, "NORMALBETON", 0, 2);
  const int kind_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 83, 1, 28, 12, 1, 1, &kind);
  Fill_Stringlist_of_PS_(kind_list, _BLACK_CI, "Normalbeton");
  const int concrete_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 108, 1, 4, 6, 5, kConcrete_Classes, &concrete_pick);
  Add_Aligned_Connected_Text_to_Button_of_PS_(concrete_list, "Beton", -1, -1);
  for (const char* name : {" B15", " B25", " B35", " B45", " B55"}) Fill_Stringlist_of_PS_(concrete_list, _BLACK_CI, name);
  const int density_field = Add_Float_to_PS_(x1 + 110, y1 + 133, 5, "%5.0f", 1, 24, &density);
  Add_Aligned_Connected_Text_to_Button_of_PS_(density_field, "kg/m^3", -1, -1);
  Change_Activity_PS_(density_field, -2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 175, "BETONSTAHL", 0, 2);
  const int steel_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 163, 1, 5, 12, 3, kSteel_Grades, &steel_pick);
  Add_Aligned_Connected_Text_to_Button_of_PS_(steel_list, "Betonstahl", -1, -1);
  for (const char* name : {" BSt 220/340", " BSt 420 S", " BSt 500 S"}) Fill_Stringlist_of_PS_(steel_list, _BLACK_CI, name);
  const int second_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 188, 1, 20, 12, 3, kSteel_Grades, &second);
  Change_Activity_PS_(second_list, 0);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 225, "Bemessungssituation", 0, 2);
  const int situation_list = Add_Stringlist_to_PS_(x1 + 12, y1 + 235, 1, 7, 26, 3, 3, &situation);
  for (const char* name : {"Grundkombination", "außergewöhnliche Kombination", "benutzerdefiniert"})
    Fill_Stringlist_of_PS_(situation_list, _BLACK_CI, name);
  const int gamma_c_field = Add_Float_to_PS_(x1 + 50, y1 + 265, 4, "%4.2f", 1, 8, &gamma_c);
  Add_Aligned_Connected_Text_to_Button_of_PS_(gamma_c_field, "\xC0_c", -1, -1);
  const int gamma_s_field = Add_Float_to_PS_(x1 + 150, y1 + 265, 4, "%4.2f", 1, 15, &gamma_s);
  Add_Aligned_Connected_Text_to_Button_of_PS_(gamma_s_field, "\xC0_s", -1, -1);
  // under DIN 1045 (7.88) the situation and the two factors are fixed
  for (int handle : {situation_list, gamma_c_field, gamma_s_field}) Change_Activity_PS_(handle, -1);
  Add_Single_Button_to_PS_(x1 + 170, y1 + 305, 1, kId_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 106, y1 + 305, "MATERIAL_VLN_041");
  Add_Single_Button_to_PS_(x1 + 12, y1 + 305, 1, kId_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Activate_Prop_Sheet_();
  int result = -1;
  while (result < 0) {
    const int event = Edit_Prop_Sheet_();
    if (event == kId_Ok) result = 1;
    else if (event == kId_Cancel) result = 0;
  }
  Undefine_Placed_Sheet(&g_place);
  if (result == 1) {
    *concrete = concrete_pick;
    *steel = steel_pick;
  }
  return result;
}

}  // namespace

int Edit_Foundation_Material(int* norm, int* concrete_index, int* steel_index, Beton_Record* concrete,
                             Betonstahl_Record* steel, Beton_Record_DIN1045_1* concrete_1,
                             Betonstahl_Record_DIN1045_1* steel_1, double* gamma_c, double* gamma_s,
                             int* design_situation, const char* title) {
  (void)concrete_1;
  (void)steel_1;
  // The working indexes as the list shows them; the values are clamped to the lists on OK.
  int concrete_pick = Clamp(*concrete_index, 0, kConcrete_Classes - 1);
  int steel_pick = Clamp(*steel_index, 0, kSteel_Grades - 1);
  if (Material_Dialog(&concrete_pick, &steel_pick, title) != 1) return 1;
  *norm = 0;
  *gamma_c = 1.0;
  *gamma_s = 1.0;
  (void)design_situation;
  *steel_index = steel_pick;
  Set_Betonstahl_DIN1045(steel, steel_pick);
  *concrete_index = concrete_pick;
  Set_Beton_DIN1045(concrete, concrete_pick);
  return 0;
}
