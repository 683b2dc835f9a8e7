#include "colbase/foundation/foundation_sheet.h"

#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

int Define_Foundation_Sheet(Foundation_Sheet_Place* place, int dx, int width, int height, const char* title,
                            int style, int* x0, int* y0) {
  if (!place->set) {
    place->cx = _NPIXEL_X / 2;
    place->cy = _NPIXEL_Y / 2;
    place->set = true;
  }
  *x0 = place->cx - dx - width / 2;
  *y0 = place->cy - height / 2;
  return Define_Prop_Sheet_(*x0, *y0, *x0 + width - 1, *y0 + height - 1, 1, 1, title, style, 1);
}

void Undefine_Foundation_Sheet(Foundation_Sheet_Place* place) {
  Undefine_Prop_Sheet_();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  place->cx += dx;
  place->cy += dy;
}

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
  return Add_Logical_Button_to_PS_(x0 + x, y0 + y, id, value, " ja ", "nein");
}

void Activate_Foundation_Sheet(int x0, int y0, int x, int y, int float_auto_mode) {
  msStCu_(x0 + x, y0 + y);
  if (float_auto_mode != 0) Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
}
