/*
 * Shared state starts here; results count as stale until first computed.
 */
#include "colbase/frame/helpers/frame_state.h"

int Column_Base_Stale_Flag = 1;
int Frame_Colours[kFrame_Colour_Count] = {7, 0x100000b6, 0x100000ed, 0x100000a1, 0x100000db, 8, 0x100000bd};
