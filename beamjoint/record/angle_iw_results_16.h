// The result block of the design of the typified angle cleats (base type 1) in the record's result part;
// written only by that design and read by its output list. Never stored in the input file.
#pragma once

#include <stdint.h>

#pragma pack(push, 1)

struct Angle_IW_Results {
  int32_t unused;  // the design's fields replace this
};

#pragma pack(pop)
