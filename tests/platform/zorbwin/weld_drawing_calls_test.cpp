// The window layer's calls of the scaled weld drawing: pattern fills, cut texts, box labels with
// a leader, the drawing font, and the label and fill commands of its graphic block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

class Weld_Drawing_Calls : public testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    folder = Fresh_Test_Folder("weld_drawing_calls");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Init_Grafik_Mode_();
    pxCls_();
  }
  void TearDown() override {
    pxSFA_(0);
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_QUIET");
  }
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }
};

TEST_F(Weld_Drawing_Calls, PatternFillIsAnSvgPatternUntilThePlainModeComesBack) {
  const int rows[16] = {0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444,
                        0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444};
  const int xs[3] = {10, 50, 10}, ys[3] = {10, 10, 50};
  pxFgc_(_BLUE_CI);
  pxSUFA_(rows);
  pxFill_(3, xs, ys);
  pxSFA_(0);
  pxFill_(3, xs, ys);
  pxSFA_(1);  // the last pattern again
  pxFill_(3, xs, ys);
  std::string svg = Snapshot();
  // row 0 holds 0x8888: pixels 0, 4, 8 and 12 set; row 1 0x1111: pixels 3, 7, 11, 15; the
  // pixels are one path in the colour
  EXPECT_NE(svg.find("<defs><pattern id=\"fill1\" x=\"0\" y=\"0\" width=\"16\" height=\"16\" "
                     "patternUnits=\"userSpaceOnUse\"><path d=\"M0 0h1v1h-1zM4 0h1v1h-1z"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("M12 0h1v1h-1zM3 1h1v1h-1z"), std::string::npos);
  EXPECT_EQ(svg.find("M1 0h"), std::string::npos);
  EXPECT_NE(svg.find("h-1z\" fill=\"#0000aa\"/></pattern>"), std::string::npos);
  EXPECT_NE(svg.find("<polygon points=\"10,10 50,10 10,50\" fill=\"url(#fill1)\""), std::string::npos);
  EXPECT_NE(svg.find("<polygon points=\"10,10 50,10 10,50\" fill=\"#0000aa\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"url(#fill2)\""), std::string::npos);
  // a second snapshot numbers its patterns afresh
  svg = Snapshot();
  EXPECT_NE(svg.find("fill=\"url(#fill1)\""), std::string::npos);
  EXPECT_EQ(svg.find("fill3"), std::string::npos);
}

TEST_F(Weld_Drawing_Calls, APatternsRunOfSetPixelsIsOneRectangleOfThePath) {
  const int rows[16] = {0xF00F, 0x0180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF};
  const int xs[3] = {10, 50, 10}, ys[3] = {10, 10, 50};
  pxFgc_(_BLUE_CI);
  pxSUFA_(rows);
  pxFill_(3, xs, ys);
  const std::string svg = Snapshot();
  EXPECT_NE(svg.find("<path d=\"M0 0h4v1h-4zM12 0h4v1h-4zM7 1h2v1h-2zM0 15h16v1h-16z\" fill=\"#0000aa\"/>"),
            std::string::npos)
      << svg;
}

TEST_F(Weld_Drawing_Calls, TextsAreCutAndTheFontIsKept) {
  pxFgc_(_BLACK_CI);
  pxRTxt_(100, 200, "Blechtr\x84ger      und mehr", 16, 1);  // 16 characters: 5 of the blanks
  pxRTxt_(100, 220, "nichts", 0, 1);
  EXPECT_EQ(zw_drawing_font(), 0);
  pxSFnt_(2);
  EXPECT_EQ(zw_drawing_font(), 2);
  pxSFnt_(7);  // unknown: the normal font
  EXPECT_EQ(zw_drawing_font(), 0);
  std::string svg = Snapshot();
  EXPECT_NE(svg.find(">Blechträger     </text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("nichts"), std::string::npos);
}

TEST_F(Weld_Drawing_Calls, BoxLabelLiesBeyondItsLeader) {
  struct Case {
    double angle;
    const char* leader;  // the leader line from the point (200, 300)
    const char* box_top_left;
  };
  const Case cases[] = {
      {0, "x1=\"200\" y1=\"300\" x2=\"210\" y2=\"300\"", "x=\"210\" y=\"291\""},     // right, centred in height
      {135, "x1=\"200\" y1=\"300\" x2=\"193\" y2=\"293\"", "x=\"162\" y=\"275\""},             // up and left
      {-90, "x1=\"200\" y1=\"300\" x2=\"200\" y2=\"310\"", "x=\"185\" y=\"310\""},             // down
  };
  for (const Case& c : cases) {
    pxCls_();
    pxFgc_(_RED_CI);
    Draw_Line_Box_Text_(200, 300, 10, 3, c.angle, "aw1", _BLACK_CI, _WHITE_CI, 1);
    EXPECT_EQ(pxQFgc_(), _RED_CI) << c.angle;  // the caller's colour stays
    std::string svg = Snapshot();
    EXPECT_NE(svg.find(std::string("<line ") + c.leader + " stroke=\"#000000\""), std::string::npos) << c.angle << svg;
    EXPECT_NE(svg.find(std::string("<rect ") + c.box_top_left), std::string::npos) << c.angle << svg;
    EXPECT_NE(svg.find(">aw1</text>"), std::string::npos);
  }
}

// A label's text is turned by its angle with its top towards the weld, so its leader runs the
// other way: a label above the profile (180) points up, one below it ("45.") down and right.
TEST(Weld_Graphic_Block, LabelsPointAwayFromTheirWeldAndTheWeldFillsHaveColours) {
  std::vector<std::string> lines = {"85500", "-130.0 210.0 244.0 -44.0", "20 44", "18 4", " 0.00 0.00", " 10.00 0.00",
                                    " 10.00 5.00", " 0.00 5.00",
                                    "49 0.000000 -3.333333 1.2 0.2 180 0 1 \xAE" "aw1\xAF",
                                    "49 0.0 203.1 1.2 0.2 45. 0 1 \xAE" "aw4\xAF",
                                    "49 1.0 2.0 1.2 0.2 45. 0 1",  // no text: passed over
                                    "-1"};
  ZW_Drawing d;
  EXPECT_EQ(zw_read_drawing(lines, 0, d), lines.size());
  ASSERT_EQ(d.primitives.size(), 3u);
  EXPECT_EQ(d.primitives[0].kind, ZW_DRAW_POLYGON);
  EXPECT_EQ(d.primitives[0].style.fill, 44);
  EXPECT_EQ(d.primitives[1].kind, ZW_DRAW_LABEL);
  EXPECT_EQ(d.primitives[1].text, "aw1");
  EXPECT_DOUBLE_EQ(d.primitives[1].points[1], -3.333333);
  EXPECT_EQ(d.primitives[1].angle, 90.0);
  EXPECT_EQ(d.primitives[2].text, "aw4");
  EXPECT_EQ(d.primitives[2].angle, -45.0);
  int across = 0, down = 0;
  zw_label_side(d.primitives[1].angle, across, down);
  EXPECT_EQ(across, 0);
  EXPECT_EQ(down, -1);
  zw_label_side(d.primitives[2].angle, across, down);
  EXPECT_EQ(across, 1);
  EXPECT_EQ(down, 1);
  double red[3], plate[3], section[3];
  zw_draw_fill(44, 1, red);
  zw_draw_fill(58, 1, plate);
  zw_draw_fill(42, 1, section);
  EXPECT_GT(red[0], 0.8);
  EXPECT_LT(red[1], 0.2);
  EXPECT_LT(plate[0], plate[2]);  // steel blue-grey
  EXPECT_GT(section[2], 0.85);   // pale blue
}

}  // namespace
