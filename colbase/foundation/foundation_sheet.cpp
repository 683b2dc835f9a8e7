/*
 * Thin wrappers over the platform's sheet calls that add the sheet's corner (x0, y0) to a position
 * relative to it, so a dialog's layout holds wherever the sheet opens: corner (200, 100) and
 * offset (10, 20) give (210, 120).
 */
#include "colbase/foundation/foundation_sheet.h"

#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

void Sheet_Text(int x0, int y0, int x, int y, const char* text, int style) {
  Draw_Special_Text_to_PS_(x0 + x, y0 + y, text, style, 2);
}

int Sheet_Ok(int x0, int y0, int x, int y) {
  return Add_Single_Button_to_PS_(x0 + x, y0 + y, 1, kSheet_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

int Sheet_Cancel(int x0, int y0, int x, int y) {
  return Add_Single_Button_to_PS_(x0 + x, y0 + y, 1, kSheet_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
}

int Sheet_More(int x0, int y0, int x, int y, int id) {
  return Add_Single_Button_to_PS_(x0 + x, y0 + y, 1, id, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
}

int Sheet_Yes_No(int x0, int y0, int x, int y, int id, int* value) {
  return Add_Logical_Button_to_PS_(x0 + x, y0 + y, id, value, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
}

int Sheet_Ja_Nein(int x0, int y0, int x, int y, int id, int* value) {
  // The blanks bring " ja " to the four characters of "nein".
  return Add_Logical_Button_to_PS_(x0 + x, y0 + y, id, value, " ja ", "nein");
}

void Activate_Foundation_Sheet(int x0, int y0, int x, int y, int float_auto_mode) {
  msStCu_(x0 + x, y0 + y);
  // Zero leaves the mode as it stands; it does not switch it off.
  if (float_auto_mode != 0) Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
}
