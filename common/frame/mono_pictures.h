// The program's one-bit pictures: toolbar buttons, help-viewer masks, the signal dialog's
// abort button. Each is a framed field with a simple mark of its own.
#pragma once

#include "common/frame/start_up.h"

extern const Mono_Picture kToolbarPictures[8];  // 40 x 30
extern const Mono_Picture kHelpMaskSmall[3];    // 40 x 20 (help masks 1, 2 and 4)
extern const Mono_Picture kHelpMaskWide;        // 64 x 20 (help mask 3)
extern const Mono_Picture kHelpMaskLarge[8];    // 48 x 32 (help masks 8 to 14, then 15 to 25)
extern const Mono_Picture kSignalAbortPicture;  // 48 x 32
