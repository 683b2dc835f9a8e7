#include "beamjoint/sheets/load_sheets.h"

#include <float.h>
#include <math.h>
#include <stdio.h>

#include "beamjoint/record/beamjoint_record.h"
#include "beamjoint/sheets/sheet_texts.h"
#include "common/dialogs/sheet_place.h"
#include "common/dialogs/steel_grade_dialogs.h"
#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kEventOk = 1;
constexpr int kEventCancel = 2;

Sheet_Place g_loads_place;

// A typed value as the record's float: values beyond the float range are held at its limit.
float Stored_Float(double value) {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace

int Edit_Loads_16(float loads[3], int arrangement) {
  // 1. texts
  int x = 0, y = 0;
  Define_Placed_Sheet(&g_loads_place, 238, 239, "Belastung", &x, &y);
  Draw_Bold_Text_16(x + 27, y + 65, "Anschlussquerkräfte");
  Draw_Special_Text_to_PS_(x + 35, y + 90, "V╬\\d╬r (links)", 0, 2);
  Draw_Special_Text_to_PS_(x + 35, y + 116, "V╬\\d╬r (rechts)", 0, 2);
  Draw_Funny_Text_to_PS_(x + 190, y + 90, "kN", 0, 2);
  Draw_Funny_Text_to_PS_(x + 190, y + 116, "kN", 0, 2);
  Draw_Bold_Text_16(x + 27, y + 151, "Materialsicherheitsbeiwert");
  static char gamma_label[16];
  snprintf(gamma_label, sizeof gamma_label, "%s╬\\M╬r", kGlyphGamma);
  Draw_Special_Text_to_PS_(x + 35, y + 175, gamma_label, 0, 2);
  Draw_Funny_Text_to_PS_(x + 190, y + 175, "-", 0, 2);

  // 2. fields: an absent side shows 0 and is not editable
  const bool left = arrangement != kRightOnly_16, right = arrangement != kLeftOnly_16;
  double v_left = left ? loads[kLoadLeft_16] : 0.0;
  double v_right = right ? loads[kLoadRight_16] : 0.0;
  double gamma_m = loads[kLoadGammaM_16];
  const int left_field = Add_Float_to_PS_(x + 109, y + 76, 8, "%8.2f", 1, 0, &v_left);
  const int right_field = Add_Float_to_PS_(x + 109, y + 102, 8, "%8.2f", 1, 0, &v_right);
  Add_Float_to_PS_(x + 109, y + 162, 5, "%5.2f", 1, 0, &gamma_m);
  if (!left) Change_Activity_PS_(left_field, -1);
  if (!right) Change_Activity_PS_(right_field, -1);

  // 3. buttons
  Add_Single_Button_to_PS_(x + 14, y + 210, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x + 106, y + 210, "LOADS_016");
  Add_Single_Button_to_PS_(x + 198, y + 210, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();

  // 4. OK with a usable partial safety factor: the designs divide by it
  int result = 0;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event != kEventOk) break;
    if (!(gamma_m > 0.0)) {
      PrintMessage_("Der Materialsicherheitsbeiwert muss\ngrößer als 0 sein!");
      continue;
    }
    loads[kLoadLeft_16] = Stored_Float(fabs(left ? v_left : loads[kLoadLeft_16]));
    loads[kLoadRight_16] = Stored_Float(fabs(right ? v_right : loads[kLoadRight_16]));
    loads[kLoadGammaM_16] = Stored_Float(gamma_m);
    result = 1;
    break;
  }
  Undefine_Placed_Sheet(&g_loads_place);
  return result;
}

int Edit_User_Material_16(Material_Part* material, int mode) {
  if (mode != kUserMaterialEntry1 && mode != kUserMaterialEntry2 && mode != kUserMaterialSheet)
    mode = kUserMaterialEntry3;
  return Dialog_User_Material_Starting(material, mode, kUser_Material_Start_As_Is);
}
