#include "common/dialogs/sheet_place.h"

#include "platform/zorbwin/zorbwin.h"

int Define_Placed_Sheet(Sheet_Place* place, int width, int height, const char* title, int* x1,
                        int* y1, int style, int dx, Sheet_Fit fit) {
  if (!place->set) {
    place->cx = _NPIXEL_X / 2;
    place->cy = _NPIXEL_Y / 2;
    place->set = true;
  }
  int left = place->cx - dx - width / 2;
  int top = place->cy - height / 2;
  int right = left + width - 1;
  int bottom = top + height - 1;
  if (fit == kFit_To_Screen) {
    Check_Prop_Sheet_Frames_(&left, &top, &right, &bottom);
    place->cx = left + dx + width / 2;
    place->cy = top + height / 2;
  }
  *x1 = left;
  *y1 = top;
  return Define_Prop_Sheet_(left, top, right, bottom, 1, 1, title, style, 1);
}

void Undefine_Placed_Sheet(Sheet_Place* place) {
  Undefine_Prop_Sheet_();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  place->cx += dx;
  place->cy += dy;
}
