// The loads sheet of the shear connections (angle cleats, unstiffened beam connection, typified
// shear connection).
#include "typcheck/splices/shear_connection_loads.h"

#include <cstdio>

#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;

// The row of the two fields below the sheet's top; a label and a unit stand kRowText below the
// top of their field, so that the window layer names every field by its label.
constexpr int kRowY = 30;
constexpr int kRowText = 13;
// Left edge of the force label and of Cancel; left edge of the help button.
constexpr int kLeftX = 8;
constexpr int kHelpX = 160;

}  // namespace

int Edit_Shear_Loads(const Shear_Loads_Sheet& layout, int x1, int y1, int x2, int y2,
                     float* gamma_M, float* V_d) {
  double force = *V_d;
  double gamma = *gamma_M;

  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "BELASTUNG", 4, 1);
  // one row: the shear force left, the safety factor right of a separator
  void (*const draw_label)(int, int, const char*, int, int) =
      layout.special_labels ? Draw_Special_Text_to_PS_ : Draw_Funny_Text_to_PS_;
  const int y = y1 + kRowY;
  char force_label[32];
  snprintf(force_label, sizeof force_label, "Querkraft %s", kLabel_V_d);
  draw_label(x1 + kLeftX, y + kRowText, force_label, 0, 2);
  Add_Float_to_PS_(x1 + layout.force_x, y, 8, "%8.2f", 1, 0, &force);
  Draw_Funny_Text_to_PS_(x1 + layout.unit_x, y + kRowText, "kN", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + layout.separator_x, y - 6, x1 + layout.separator_x, y + 26, 1);
  draw_label(x1 + layout.gamma_label_x, y + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + layout.gamma_x, y, 5, "%5.2f", 1, 0, &gamma);
  const int cancel = Add_Single_Button_to_PS_(x1 + kLeftX, y + layout.buttons_dy, 1,
                                              kEventLoadsCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + kHelpX, y + layout.help_dy, layout.help);
  Add_Single_Button_to_PS_(x1 + layout.ok_x, y + layout.buttons_dy, 1, kEventLoadsOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  if (layout.pointer_on_cancel) Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();

  int event;
  do {
    event = Edit_Prop_Sheet_();
  } while (event != kEventLoadsOk && event != kEventLoadsCancel);
  Undefine_Prop_Sheet_();
  if (event == kEventLoadsCancel) return 1;
  *gamma_M = static_cast<float>(gamma);
  *V_d = static_cast<float>(force);
  return 0;
}
