// The window layer's calls of the secondary-beam drawing: a part of a picture sheet drawn into a
// rectangle, and the fill styles of its graphic block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/svg_texts.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

class Picture_Part : public testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    folder = Fresh_Test_Folder("picture_part");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    unsetenv("ZORBWIN_PICTURES");
    Init_Grafik_Mode_();
    pxCls_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_PICTURES");
    unsetenv("ZORBWIN_QUIET");
  }
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }
};

TEST_F(Picture_Part, SourceRectangleChoosesThePartShown) {
  // a picture sheet that exists: the part is the view box of the image
  const std::string pictures = Stand_In_Pictures(folder, "screws.bmp");
  setenv("ZORBWIN_PICTURES", pictures.c_str(), 1);
  pxDrawPartialTransparentDIB_("screws.bmp", 100, 50, 115, 58, 0, 255, 0, 0, 1, 121, 16, 129);
  pxDrawPartialTransparentDIB_("screws.bmp", 200, 50, 263, 70, 0, 255, 0, 0);  // the whole sheet
  // a part the corners do not enclose draws the whole picture
  pxDrawPartialTransparentDIB_("screws.bmp", 300, 50, 310, 60, 0, 255, 0, 0, 16, 10, 5, 20);
  std::string svg = Snapshot();
  EXPECT_NE(svg.find("<svg x=\"100\" y=\"50\" width=\"16\" height=\"9\" viewBox=\"1 121 16 9\" "
                     "preserveAspectRatio=\"none\"><image href=\"file://" + pictures + "/screws.bmp\"/></svg>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<image x=\"200\" y=\"50\" width=\"64\" height=\"21\" href="), std::string::npos);
  EXPECT_NE(svg.find("<image x=\"300\" y=\"50\" width=\"11\" height=\"11\" href="), std::string::npos);
  EXPECT_EQ(svg.find("viewBox=\"16 10"), std::string::npos);

  // without the picture: the placeholder names the part asked for
  unsetenv("ZORBWIN_PICTURES");
  pxCls_();
  pxDrawPartialTransparentDIB_("screws.bmp", 100, 50, 400, 80, 0, 255, 0, 0, 37, 1, 63, 3);
  svg = Snapshot();
  EXPECT_NE(svg.find("[screws.bmp 37,1-63,3]"), std::string::npos) << svg;
}

TEST(Connection_Graphic_Block, MemberFillsAreDistinctColours) {
  // the main beam, a secondary-beam web, a connecting element and an end-on bolt, as the
  // secondary-beam drawing writes them
  std::vector<std::string> lines = {"174420", "-300.0 300.0 450.0 -50.0", "20 41", " 21 1", " 4 3", "18 4",
                                    " 0.00 0.00", " 10.00 0.00", " 10.00 5.00", " 0.00 5.00", "20 59", "18 3",
                                    " 0 0", " 1 0", " 1 1", "20 58", "18 3 0 0 1 0 1 1", " 4 2", "20 43",
                                    "18 3 0 0 1 0 1 1", "-1"};
  ZW_Drawing d;
  EXPECT_EQ(zw_read_drawing(lines, 0, d), lines.size());
  ASSERT_EQ(d.primitives.size(), 4u);
  EXPECT_TRUE(d.primitives[0].style.clip);
  double rgb[4][3];
  for (int i = 0; i < 4; ++i) zw_draw_fill(d.primitives[i].style.fill, 1, rgb[i]);
  double light_grey[3];
  zw_draw_fill(19, 1, light_grey);
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j)
      EXPECT_FALSE(rgb[i][0] == rgb[j][0] && rgb[i][1] == rgb[j][1] && rgb[i][2] == rgb[j][2]) << i << " " << j;
    EXPECT_FALSE(rgb[i][0] == light_grey[0] && rgb[i][2] == light_grey[2]) << i;
  }
  EXPECT_GT(rgb[0][2], rgb[1][2]);  // the main beam paler than the webs
  EXPECT_EQ(d.primitives[3].style.ground, 2);
}

}  // namespace
