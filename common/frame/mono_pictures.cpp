#include "common/frame/mono_pictures.h"

namespace {

constexpr auto kToolbarBits = [] {
  std::array<std::array<unsigned char, 5 * 30>, 8> all{};
  for (int i = 0; i < 8; ++i) all[i] = Framed_Bits<40, 30>(i + 1);
  return all;
}();
constexpr auto kSmallBits = [] {
  std::array<std::array<unsigned char, 5 * 20>, 3> all{};
  for (int i = 0; i < 3; ++i) all[i] = Framed_Bits<40, 20>(i + 1);
  return all;
}();
constexpr auto kWideBits = Framed_Bits<64, 20>(4);
constexpr auto kLargeBits = [] {
  std::array<std::array<unsigned char, 6 * 32>, 8> all{};
  for (int i = 0; i < 8; ++i) all[i] = Framed_Bits<48, 32>(i + 1);
  return all;
}();
constexpr auto kAbortBits = Framed_Bits<48, 32>(0);

}  // namespace

const Mono_Picture kToolbarPictures[8] = {
    {40, 30, 5, kToolbarBits[0].data()}, {40, 30, 5, kToolbarBits[1].data()},
    {40, 30, 5, kToolbarBits[2].data()}, {40, 30, 5, kToolbarBits[3].data()},
    {40, 30, 5, kToolbarBits[4].data()}, {40, 30, 5, kToolbarBits[5].data()},
    {40, 30, 5, kToolbarBits[6].data()}, {40, 30, 5, kToolbarBits[7].data()}};
const Mono_Picture kHelpMaskSmall[3] = {{40, 20, 5, kSmallBits[0].data()},
                                        {40, 20, 5, kSmallBits[1].data()},
                                        {40, 20, 5, kSmallBits[2].data()}};
const Mono_Picture kHelpMaskWide = {64, 20, 8, kWideBits.data()};
const Mono_Picture kHelpMaskLarge[8] = {
    {48, 32, 6, kLargeBits[0].data()}, {48, 32, 6, kLargeBits[1].data()},
    {48, 32, 6, kLargeBits[2].data()}, {48, 32, 6, kLargeBits[3].data()},
    {48, 32, 6, kLargeBits[4].data()}, {48, 32, 6, kLargeBits[5].data()},
    {48, 32, 6, kLargeBits[6].data()}, {48, 32, 6, kLargeBits[7].data()}};
const Mono_Picture kSignalAbortPicture = {48, 32, 6, kAbortBits.data()};
