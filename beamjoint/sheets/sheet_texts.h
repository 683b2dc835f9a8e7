// Small drawing helpers the sheets of the secondary-beam connection share.
#pragma once

#include "platform/zorbwin/zorbwin.h"

// A heading: the text drawn twice, one pixel apart, which makes it bold.
inline void Draw_Bold_Text_16(int x, int y, const char* text) {
  Draw_Funny_Text_to_PS_(x, y, text, 0, 2);
  Draw_Funny_Text_to_PS_(x + 1, y, text, 0, 2);
}
