// The settings variant of the connection programs: the variables are read as the frame reads
// them; blue and mid grey are the palette's nearest colours, and only cranebeam hands the
// calculator its menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "weldjoint/frame/weld_program.h"

namespace {

std::string Rgb(int slot) {
  int rgb[3] = {-1, -1, -1};
  zw_palette_rgb(slot, rgb);
  return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

TEST(Weld_Settings, VariablesAsTheFrameReadsThemWithTheProgramsDifferences) {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("MENUE.CI", "10 20", 1);  // two numbers: the default
  setenv("SUNNY.CI", "1 2 3", 1);
  setenv("SCREENSAVE.FUNC", "0", 1);
  Load_Environment_Settings(kSettings_Weldjoint);
  EXPECT_EQ(Rgb(10), "148,116,79");
  EXPECT_EQ(Rgb(12), "1,2,3");
  EXPECT_EQ(Rgb(9), "225,225,225");
  EXPECT_EQ(_BLUE_CI, Nearest_Color_Index_(0, 0, 255));
  // mid grey is taken before the menu colours are set: the olive of slot 5 is nearest then
  EXPECT_EQ(_MGREY_CI, 5);
  EXPECT_EQ(_MENUE_CI, 10);  // the host's menu colour
  const ZW_Look* look = zw_look();
  EXPECT_EQ(look->screen_care, nullptr);  // saver off, the hook still active
  EXPECT_EQ(look->screen_care_active, 1);
  EXPECT_EQ(look->calculator_menu_entries, 0);

  Load_Environment_Settings(kSettings_Cranebeam);
  EXPECT_EQ(zw_look()->calculator_menu_entries, 1);
  unsetenv("MENUE.CI");
  unsetenv("SUNNY.CI");
  unsetenv("SCREENSAVE.FUNC");
}

}  // namespace
