#include "common/frame/frame_context.h"

Frame_Context g_frame;
