// Palette and look-and-feel settings from the environment; module pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "common/frame/screen_settings.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "tests/support/test_folder.h"

namespace {

// Sets environment variables, runs Init_Screen_Settings and reads the result back through the
// palette, zw_look() and the SVG snapshots of the drawn screen. A variable has to be set before
// Init_Screen_Settings runs. The fixture unsets every name in this list before and after each
// test, so one test's tuning does not reach the next and the default values can be checked. A test
// that sets a new variable must add it here or unset it itself.
const char* const kVariables[] = {"BUTTON.CI", "MENUE.CI", "SHADOW.CI", "SUNNY.CI", "DARK.CI",
                                  "MENUE.SPACE", "MENUE.FONT", "SCREENSAVE.FUNC", "SCREENSAVE.DELAY",
                                  "MOUSE.DCDT", "MOUSE.CKEY", "MENUE.CLKT"};

class Screen_Settings : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariables) unsetenv(v);
    setenv("ZORBWIN_QUIET", "1", 1);
  }
  void TearDown() override {
    for (const char* v : kVariables) unsetenv(v);
  }
  static std::string Rgb(int slot) {
    // Starting at -1 makes a slot that the call leaves unfilled show up as "-1,-1,-1", which
    // matches no expected colour.
    int rgb[3] = {-1, -1, -1};
    zw_palette_rgb(slot, rgb);
    return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
  }
};

TEST_F(Screen_Settings, DefaultsFillThePaletteAndTheHostSchemeFollows) {
  Init_Screen_Settings();
  EXPECT_EQ(Rgb(10), "148,116,79");
  EXPECT_EQ(Rgb(11), "177,139,95");
  EXPECT_EQ(Rgb(12), "229,175,113");
  EXPECT_EQ(Rgb(13), "46,36,24");
  EXPECT_EQ(Rgb(14), "97,76,52");
  EXPECT_EQ(Rgb(15), "0,255,255");  // the "yellow" slot holds cyan
  EXPECT_EQ(_YELLOW_CI, 15);
  EXPECT_EQ(_BLUE_CI, 6);
  EXPECT_EQ(_MENUE_CI, 10);
  const ZW_Look* look = zw_look();
  EXPECT_EQ(look->menu_spaces[4], 9);
  EXPECT_EQ(look->menu_font, 0);
  EXPECT_NE(look->screen_care, nullptr);
  EXPECT_EQ(look->screen_care_delay, 120);
  EXPECT_EQ(look->screen_care_active, 1);
  EXPECT_DOUBLE_EQ(look->double_click_seconds, 0.3);
  EXPECT_EQ(look->click_key, 0);
  EXPECT_DOUBLE_EQ(look->menu_click_seconds, 0.2);
  EXPECT_EQ(look->calculator_menu_entries, 1);
}

TEST_F(Screen_Settings, EnvironmentTunesTheLook) {
  struct Case {
    const char* variable;
    const char* value;
  } const values[] = {
      {"MENUE.CI", "10 20"},          // two numbers: the default stays
      {"BUTTON.CI", "1 2 3"},
      {"DARK.CI", "x y z"},           // unreadable: the default stays
      {"MENUE.SPACE", "4"},
      {"MENUE.FONT", "2"},
      {"SCREENSAVE.FUNC", "0"},       // saver off, mechanism still active
      {"SCREENSAVE.DELAY", "30"},
      {"MOUSE.DCDT", "5"},
      {"MOUSE.CKEY", "abc"},          // unreadable: 0
      {"MENUE.CLKT", "7"},
  };
  for (const Case& c : values) setenv(c.variable, c.value, 1);
  Init_Screen_Settings();
  // MENUE.CI feeds slot 10, BUTTON.CI slot 11 and DARK.CI slot 13. Only the complete triple "1 2
  // 3" replaces its colour; the short and the unreadable one leave the whole default, not a
  // mixture.
  EXPECT_EQ(Rgb(10), "148,116,79");
  EXPECT_EQ(Rgb(11), "1,2,3");
  EXPECT_EQ(Rgb(13), "46,36,24");
  const ZW_Look* look = zw_look();
  EXPECT_EQ(look->menu_spaces[4], 4);
  EXPECT_EQ(look->menu_font, 2);
  EXPECT_EQ(look->screen_care, nullptr);
  // Switching the saver off also zeroes the delay: the 30 set above does not come through.
  EXPECT_EQ(look->screen_care_delay, 0);
  EXPECT_EQ(look->screen_care_active, 1);
  // The mouse times are given in tenths of a second: "5" becomes 0.5 here and "7" becomes 0.7
  // below.
  EXPECT_DOUBLE_EQ(look->double_click_seconds, 0.5);
  EXPECT_EQ(look->click_key, 0);
  EXPECT_DOUBLE_EQ(look->menu_click_seconds, 0.7);
}

TEST_F(Screen_Settings, ModulePictureTakesTheBitmapWhenPresent) {
  std::string folder = Fresh_Test_Folder("module_picture");
  snprintf(g_frame.host_data_path, sizeof g_frame.host_data_path, "%s", folder.c_str());
  std::string snapshots = folder + "/snap";
  setenv("ZORBWIN_SNAPSHOT", snapshots.c_str(), 1);
  Init_Grafik_Mode_();
  Init_Screen_Settings();

  // The number is put behind three zeros, so this works for one digit only. A missing file gives
  // an empty string, which makes the searches for a name fail.
  auto snapshot = [&](int number) {
    std::ifstream svg(snapshots + "/screen_000" + std::to_string(number) + ".svg");
    std::stringstream s;
    s << svg.rdbuf();
    return s.str();
  };
  Draw_Module_Picture("TRMO_001", 162, 173);
  Exit_Grafik_Mode_();
  std::string without = snapshot(1);
  EXPECT_NE(without.find("[TRMO_001.RPC]"), std::string::npos) << without;

  std::ofstream(folder + "/TRMO_001.BMP") << "BM";
  Init_Grafik_Mode_();
  pxCls_();
  Draw_Module_Picture("TRMO_001", 162, 173);
  Exit_Grafik_Mode_();
  // The second picture is read from its own file, so the first one cannot satisfy the search for
  // the bitmap name.
  std::string with = snapshot(2);
  EXPECT_NE(with.find("[TRMO_001.BMP]"), std::string::npos) << with;
  EXPECT_EQ(with.find("TRMO_001.RPC"), std::string::npos);
  EXPECT_NE(with.find(">TRMO_001</text>"), std::string::npos);  // the name in grey
  // TearDown clears only kVariables, so this one has to be unset here.
  unsetenv("ZORBWIN_SNAPSHOT");
}

}  // namespace
