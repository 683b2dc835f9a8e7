// Utilisation ratio of the bolted-connection and crane-beam programs and the second name of the
// end-moment ratio.
#include "common/steel_variants/utilisation_ratio_variant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Ratio_Case {
  const char* what;
  float a, b, max1, max2;
  float ratio, max1_after, max2_after;
};

TEST(UtilisationRatioNT16, RatioAndRunningMaxima) {
  // The ratio is the magnitude of a / b, and each maximum is raised on its own: -3 / 4 gives 0.75,
  // which lifts 0.5 but leaves 0.9.
  const Ratio_Case cases[] = {
      {"-3 of 4", -3, 4, 0.5f, 0.9f, 0.75f, 0.75f, 0.9f},
      {"equal to both maxima", 3, 4, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f},
      {"negative resistance", 3, -4, 0.0f, 0.0f, 0.75f, 0.75f, 0.75f},
      {"no action", 0, 4, 0.2f, 0.3f, 0.0f, 0.2f, 0.3f},
      // no resistance: a failed check, never hidden by a maximum
      {"zero resistance", 1, 0, 0.5f, 0.9f, 999.0f, 999.0f, 999.0f},
      {"zero over zero", 0, 0, 0.5f, 0.9f, 999.0f, 999.0f, 999.0f},
      {"action not a number", NAN, 4, 0.5f, 0.9f, 999.0f, 999.0f, 999.0f},
  };
  for (const Ratio_Case& c : cases) {
    SCOPED_TRACE(c.what);
    float ratio = -1;
    float max1 = c.max1;
    float max2 = c.max2;
    // The return value is 0 even for a zero resistance, so a caller can recognise that case only
    // by the 999.
    EXPECT_EQ(Calc_Utilisation_Ratio_NT16(c.a, &ratio, c.b, &max1, &max2), 0);
    EXPECT_EQ(ratio, c.ratio);
    // A NaN ratio would compare false with both maxima and leave them at 0.5 and 0.9, so the 999
    // has to reach them as well.
    EXPECT_EQ(max1, c.max1_after);
    EXPECT_EQ(max2, c.max2_after);
  }
}

TEST(UtilisationRatioNT16, MomentRatioIsTheFramesRoutine) {
  // Equal addresses show that the second name is the same function and not a wrapper around it.
  EXPECT_EQ(&Calc_Moment_Ratio_Psi_NT16, &Calc_Moment_Ratio_Psi);
  double M = 0;
  double psi = 0;
  EXPECT_EQ(Calc_Moment_Ratio_Psi_NT16(-50.0, 100.0, &M, &psi), 0);
  EXPECT_EQ(M, 100.0);
  EXPECT_EQ(psi, -0.5);
}

}  // namespace
