// The state of the column-base program that its frame, its dialogs and its calculation share for
// the whole run: the recalculation flag and the colour values of the dialogs.
#pragma once

// 1: the column-base results must be computed again. Set at start-up and by every dialog that
// changes input; the calculation clears it after a run without error.
extern int Column_Base_Stale_Flag;

// The seven colour values of the dialogs: the menu colour kept at start-up, then 0x100000b6
// (concrete), 0x100000ed, 0x100000a1, 0x100000db (steel), the dark grey and 0x100000bd. The
// values from 0x10000000 on are the window library's direct colours (red, green and blue in the
// bits of their low byte), so they look the same whatever the palette holds; the window library
// takes both kinds wherever it takes a colour.
constexpr int kFrame_Colour_Count = 7;
extern int Frame_Colours[kFrame_Colour_Count];
