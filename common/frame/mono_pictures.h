// The program's one-bit pictures: toolbar buttons, help-viewer masks, the signal dialog's
// abort button. Each is a framed field with a simple mark of its own.
#pragma once

#include <array>

#include "common/frame/start_up.h"

// A frame one pixel wide and `marks` small squares in a row across the middle.
template <int W, int H>
constexpr std::array<unsigned char, ((W + 7) / 8) * H> Framed_Bits(int marks) {
  constexpr int kRow = (W + 7) / 8;
  std::array<unsigned char, kRow * H> bits{};
  auto set = [&bits](int x, int y) { bits[y * kRow + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8)); };
  for (int x = 0; x < W; ++x) {
    set(x, 0);
    set(x, H - 1);
  }
  for (int y = 0; y < H; ++y) {
    set(0, y);
    set(W - 1, y);
  }
  int step = W / (marks + 1);
  for (int m = 1; m <= marks; ++m)
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) set(m * step + dx, H / 2 + dy);
  return bits;
}

extern const Mono_Picture kToolbarPictures[8];  // 40 x 30
extern const Mono_Picture kHelpMaskSmall[3];    // 40 x 20 (help masks 1, 2 and 4)
extern const Mono_Picture kHelpMaskWide;        // 64 x 20 (help mask 3)
extern const Mono_Picture kHelpMaskLarge[8];    // 48 x 32 (help masks 8 to 14, then 15 to 25)
extern const Mono_Picture kSignalAbortPicture;  // 48 x 32
