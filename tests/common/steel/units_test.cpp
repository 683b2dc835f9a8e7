#include "common/steel/units.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The three kinds of names hold three different numbers for one tenth: a site that took the
// wrong one would move its results in the last digits.
TEST(Units, TheTenthsOfTheTwoPrecisionsStayApart) {
  const float stored = 0.1f;  // a record field holding one tenth
  EXPECT_EQ(kTenthSingleAsDouble, static_cast<double>(stored));
  EXPECT_NE(kTenthSingleAsDouble, kTenth);
  EXPECT_EQ(kMmToCmSingle, stored);
  EXPECT_EQ(static_cast<double>(kMmToCmSingle), kTenthSingleAsDouble);
  EXPECT_EQ(kKNcmToKNmSingle, 0.01f);
  EXPECT_NE(static_cast<double>(kKNcmToKNmSingle), kKNcmToKNm);

  // the single-precision names keep float arithmetic in float
  static_assert(std::is_same_v<decltype(kMmToCmSingle * stored), float>);
  static_assert(std::is_same_v<decltype(kKNcm2ToNmm2Single * stored), float>);
  static_assert(std::is_same_v<decltype(kMmToCm * stored), double>);

  // every factor and its inverse multiply to one
  EXPECT_DOUBLE_EQ(kMmToCm * kCmToMm, 1.0);
  EXPECT_DOUBLE_EQ(kNmm2ToKNcm2 * kKNcm2ToNmm2, 1.0);
  EXPECT_DOUBLE_EQ(kKNmToKNcm * kKNcmToKNm, 1.0);
  EXPECT_EQ(kCmToMmSingle, 10.0f);
}

}  // namespace
