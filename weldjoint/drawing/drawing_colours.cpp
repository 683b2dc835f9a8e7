// The fixed drawing colours and the geometry message list.
#include "weldjoint/drawing/drawing_colours.h"

#include "platform/zorbwin/zorbwin.h"

Drawing_Colours_Table Drawing_Colours;
Geometry_Message_List_Table Geometry_Message_List;

void Init_Drawing_Colours(void) {
  if (Drawing_Colours.done != 0) return;
  Drawing_Colours.black = Nearest_Color_Index_(0, 0, 0);
  Drawing_Colours.grey = Nearest_Color_Index_(128, 128, 128);
  Drawing_Colours.paper = Nearest_Color_Index_(255, 251, 240);
  Drawing_Colours.red = Nearest_Color_Index_(255, 0, 0);
  Drawing_Colours.done = 1;
}

int Record_Geometry_Message(int number) {
  if (Geometry_Message_List.count < kGeometry_Messages_Max)
    Geometry_Message_List.numbers[Geometry_Message_List.count++] = number;
  if (number < kGeometry_Note_First) Geometry_Message_List.error = 1;
  return number;
}

void Clear_Geometry_Messages(void) {
  Geometry_Message_List.count = 0;
  Geometry_Message_List.error = 0;
}
