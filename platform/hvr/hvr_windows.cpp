#include "platform/hvr/hvr_windows.h"

#include "platform/hvr/hvr.h"

namespace {
constexpr int kMaxHandle = 16;  // the host watches at most 16 started programs
}  // namespace

int FindHVRWindow_(const char* title, int length) {
  if (title == nullptr || length <= 0) return 0;
  for (int handle = 1; handle <= kMaxHandle; ++handle)
    if (CheckHVRProcess_(handle) != 0) return 1;
  return 0;
}
