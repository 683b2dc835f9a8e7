// Drawing calls of the section pictures: filled polygons, the clipping viewport, rulers, the
// foreground colour query and the waiting box, checked in the SVG snapshot.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// Drawing units to pixels as a section picture maps them: 2 pixels a unit, the drawing's
// origin 15 pixels inside the rectangle's top left corner (10, 20).
int Unit_To_X(double v) { return static_cast<int>(2.0 * v + 25.0 + 0.0001); }
int Unit_To_Y(double v) { return static_cast<int>(2.0 * v + 35.0 + 0.0001); }
double X_To_Unit(int x) { return (x - 25.0) / 2.0; }
double Y_To_Unit(int y) { return (y - 35.0) / 2.0; }

class Drawing_Calls : public testing::Test {
 protected:
  std::string folder;

  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    folder = Fresh_Test_Folder("drawing_calls");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Init_Grafik_Mode_();
    pxCls_();
  }
  void TearDown() override {
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
    Set_Lineal_Type_(0);
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_QUIET");
  }
  // Writes the screen and returns the snapshot's SVG.
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }
};

// A direct colour draws in the red, green and blue of its low byte (3, 3 and 2 bits), whatever
// the palette slot of that number holds, and is kept as given by the colour query; a palette
// slot draws in its palette colour, and a value that is neither draws as slot 0.
TEST_F(Drawing_Calls, DirectColoursDrawTheirOwnRgb) {
  const struct {
    int colour;
    const char* fill;
  } cases[] = {
      {kZW_Direct_Colour + 0xB6, "#b6b6aa"}, {kZW_Direct_Colour + 0xDB, "#dadaff"}, {kZW_Direct_Colour + 0xE0, "#ff0000"},
      {kZW_Direct_Colour + 0x1C, "#00ff00"}, {kZW_Direct_Colour + 0x03, "#0000ff"}, {kZW_Direct_Colour + 0xFF, "#ffffff"},
      {kZW_Direct_Colour, "#000000"},        {60, "#0a141e"},                        {0x20000001, "#000000"},
  };
  pxSCR_(0, 0, 0, 0);
  pxSCR_(0xB6, 250, 0, 0);  // the slot of the same number does not count
  pxSCR_(60, 10, 20, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    pxCls_();
    pxFgc_(c.colour);
    if (c.colour != 0x20000001) {
      EXPECT_EQ(pxQFgc_(), c.colour);
    }
    pxRect_(10, 10, 20, 20);
    EXPECT_NE(Snapshot().find("<rect x=\"10\" y=\"10\" width=\"11\" height=\"11\" fill=\"" + std::string(c.fill)),
              std::string::npos);
  }
}

TEST_F(Drawing_Calls, PolygonIsFilledInsideTheViewportThatWasSet) {
  int x1, y1, x2, y2;
  pxQVwp_(&x1, &y1, &x2, &y2);  // the whole screen until set
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 0);
  EXPECT_EQ(x2, _NPIXEL_X - 1);
  EXPECT_EQ(y2, _NPIXEL_Y - 1);

  pxView_(110, 120, 10, 20);  // corners in either order
  pxQVwp_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 10);
  EXPECT_EQ(y1, 20);
  EXPECT_EQ(x2, 110);
  EXPECT_EQ(y2, 120);
  pxFgc_(_RED_CI);
  EXPECT_EQ(pxQFgc_(), _RED_CI);
  const int xs[4] = {0, 0, 200, 200}, ys[4] = {50, 60, 60, 50};  // a wall wider than the view
  pxFill_(4, xs, ys);
  pxFill_(2, xs, ys);  // not a polygon: nothing
  pxFill_(4, xs, nullptr);
  pxView_(x1, y1, x2, y2);  // kept and restored by a caller: still one clipped group
  pxLine_(10, 20, 300, 20);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxLine_(0, 700, 300, 700);

  std::string svg = Snapshot();
  const std::string group =
      "<clipPath id=\"view1\"><rect x=\"10\" y=\"20\" width=\"101\" height=\"101\"/></clipPath>\n"
      "<g clip-path=\"url(#view1)\">\n"
      "<polygon points=\"0,50 0,60 200,60 200,50\" fill=\"#aa0000\" stroke=\"none\"/>\n"
      "<line x1=\"10\" y1=\"20\" x2=\"300\" y2=\"20\" stroke=\"#aa0000\"/>\n"
      "</g>\n"
      "<line x1=\"0\" y1=\"700\" x2=\"300\" y2=\"700\" stroke=\"#aa0000\"/>\n";
  EXPECT_NE(svg.find(group), std::string::npos) << svg;
  EXPECT_EQ(svg.find("view2"), std::string::npos) << svg;
  size_t polygons = 0;
  for (size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) ++polygons;
  EXPECT_EQ(polygons, 1u);
}

TEST_F(Drawing_Calls, RulersTickRoundValuesAlongTheTopAndLeftEdge) {
  // Unset maps: nothing to draw.
  Set_Lineal_Type_(5);
  Set_Lineal_Color_(_WHITE_CI, _BLACK_CI, _DGREY_CI, nullptr);
  Set_Lineal_Transform_(nullptr, nullptr, nullptr);
  Set_Lineal_Viewport_(15, 10, 20, 210, 220);
  EXPECT_EQ(Draw_Lineal_(), 1);
  EXPECT_EQ(Snapshot().find("<line"), std::string::npos);

  Set_Lineal_Color_(_WHITE_CI, _BLACK_CI, _DGREY_CI, Y_To_Unit);
  Set_Lineal_Transform_(Unit_To_X, Unit_To_Y, X_To_Unit);
  pxFgc_(_RED_CI);
  EXPECT_EQ(Draw_Lineal_(), 0);
  EXPECT_EQ(pxQFgc_(), _RED_CI);  // the rulers leave the caller's colour
  std::string svg = Snapshot();
  // Top band y 20..34 over x 25..210 (units 0 .. 92.5): a tick every 5 units (10 pixels), from
  // the band's inner edge y 34 upwards, 13 pixels at every fifth, 5 pixels otherwise.
  EXPECT_NE(svg.find("<rect x=\"25\" y=\"20\" width=\"186\" height=\"15\" fill=\"#ffffff\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<line x1=\"25\" y1=\"34\" x2=\"25\" y2=\"21\" stroke=\"#000000\"/>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<line x1=\"35\" y1=\"34\" x2=\"35\" y2=\"29\" stroke=\"#000000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"75\" y1=\"34\" x2=\"75\" y2=\"21\" stroke=\"#000000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"205\" y1=\"34\" x2=\"205\" y2=\"29\""), std::string::npos);
  EXPECT_EQ(svg.find("<line x1=\"215\" y1=\"34\""), std::string::npos);  // beyond the band
  // Left band x 10..24 over y 35..220, the frame line on its inner edge x 24.
  EXPECT_NE(svg.find("<line x1=\"24\" y1=\"35\" x2=\"24\" y2=\"220\" stroke=\"#555555\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"24\" y1=\"45\" x2=\"19\" y2=\"45\" stroke=\"#000000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"24\" y1=\"85\" x2=\"11\" y2=\"85\" stroke=\"#000000\"/>"), std::string::npos);
}

TEST_F(Drawing_Calls, WaitingBoxStaysOnTheScreenUntilItIsTakenAway) {
  Init_Message_();
  Fill_Message_("    Warte auf");
  Fill_Message_("    Profilmanager");
  Set_Message_Symbol_(4);
  Show_Message_();
  EXPECT_NE(Snapshot().find(">    Profilmanager</text>"), std::string::npos);
  Quit_Message_();
  EXPECT_EQ(Snapshot().find("Profilmanager"), std::string::npos);
  Quit_Message_();  // a second time does nothing
  Init_Message_();
  Fill_Message_("Weiter?");
  Draw_Message_();  // printed only
  EXPECT_EQ(Snapshot().find("Weiter?"), std::string::npos);
}

// The anchors of a plan-view sketch are circles; a radius of 0 or less draws nothing.
TEST_F(Drawing_Calls, CirclesAreOutlinedInTheForegroundColour) {
  pxSCR_(40, 10, 20, 30);
  pxFgc_(40);
  pxCrcl_(100, 120, 9);
  pxCrcl_(200, 120, 0);
  pxCrcl_(300, 120, -4);
  const std::string svg = Snapshot();
  EXPECT_NE(svg.find("<circle cx=\"100\" cy=\"120\" r=\"9\" fill=\"none\" stroke=\"#0a141e\"/>"), std::string::npos)
      << svg;
  EXPECT_EQ(svg.find("cx=\"200\""), std::string::npos);
  EXPECT_EQ(svg.find("cx=\"300\""), std::string::npos);
}

// A text drawn again at its place in another colour covers the earlier one and is the only one
// left, in the colour it was drawn in last; another text, another place or another viewport
// leaves it, and a redraw in the same colour is kept as drawn.
TEST_F(Drawing_Calls, TextDrawnOverAtItsPlaceReplacesTheEarlierOne) {
  pxSCR_(41, 224, 240, 223);
  pxFgc_(_BLACK_CI);
  pxText_(170, 753, "ausgeschaltet");
  pxText_(170, 753, "ausgeschaltet");
  pxText_(170, 753, "aus");
  pxText_(171, 753, "ausgeschaltet");
  pxView_(0, 0, 500, 760);
  pxText_(170, 753, "ausgeschaltet");
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxText_(172, 753, "ausgeschaltet");
  pxText_(172, 753, "ausgeschaltet");
  pxFgc_(41);
  pxText_(170, 753, "ausgeschaltet");
  const std::string svg = Snapshot();
  // the fills of the texts "ausgeschaltet" at (x, 753), in the order drawn
  auto fills_at = [&](const std::string& x) {
    std::vector<std::string> fills;
    const std::string head = "<text x=\"" + x + "\" y=\"753\"";
    for (size_t at = svg.find(head); at != std::string::npos; at = svg.find(head, at + 1)) {
      const std::string element = svg.substr(at, svg.find("</text>", at) - at);
      if (element.substr(element.find('>') + 1) != "ausgeschaltet") continue;
      fills.push_back(element.substr(element.find("fill=\"") + 6, 7));
    }
    return fills;
  };
  // the one in the other viewport stays black; the whole screen's is the one drawn over it
  EXPECT_EQ(fills_at("170"), (std::vector<std::string>{"#000000", "#e0f0df"})) << svg;
  EXPECT_EQ(fills_at("171"), (std::vector<std::string>{"#000000"})) << svg;
  EXPECT_EQ(fills_at("172"), (std::vector<std::string>{"#000000", "#000000"})) << svg;
  EXPECT_NE(svg.find(">aus</text>"), std::string::npos) << svg;
}

// A picture drawn again covers the names written onto it before, as on the screen, also where
// only its placeholder (not filled) is drawn: the new name written at the old one's place shows
// alone ("IPE240", not "IPEA240" under it). A text outside the picture stays.
TEST_F(Drawing_Calls, APictureDrawnAgainCoversTheTextsWrittenOntoIt) {
  pxFgc_(_BLACK_CI);
  pxDrawPartialTransparentDIB_("system.bmp", 100, 100, 400, 250, 201, 255, 255, 0, -1, -1, -1, -1);
  pxText_(150, 169, "IPEA240");
  pxText_(450, 169, "HEB200");
  pxDrawPartialTransparentDIB_("system.bmp", 100, 100, 400, 250, 201, 255, 255, 0, -1, -1, -1, -1);
  pxText_(150, 169, "IPE240");
  const std::string svg = Snapshot();
  EXPECT_EQ(svg.find(">IPEA240</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">IPE240</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">HEB200</text>"), std::string::npos) << svg;
}

// A progress box placed by the program stands with its corner there, with its symbol and in
// its font; the next box stands in the middle again.
TEST_F(Drawing_Calls, MessageBoxTakesItsPlaceSymbolAndFont) {
  Init_Message_();
  Set_Message_Position_(347, 334);
  Set_Message_Font_(2);
  Set_Message_Symbol_(4, 1, 0, 0);
  Fill_Message_("Lastkombination:     von    2");
  Show_Message_();
  std::string svg = Snapshot();
  EXPECT_NE(svg.find("<g class=\"message\" data-symbol=\"4\" data-font=\"2\">\n<rect x=\"347\" y=\"334\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("font-size=\"10\" font-weight=\"normal\" fill=\"#000000\" xml:space=\"preserve\">Lastkombination:"),
            std::string::npos)
      << svg;
  Quit_Message_();
  Init_Message_();
  Fill_Message_("Weiter");
  Show_Message_();
  svg = Snapshot();
  EXPECT_NE(svg.find("data-symbol=\"0\" data-font=\"0\">\n<rect x=\"" + std::to_string(_NPIXEL_X / 2 - 200) + "\""),
            std::string::npos)
      << svg;
  Quit_Message_();
}

// What another program may change on the screen comes back as it was saved.
TEST_F(Drawing_Calls, ServerStateComesBackAfterAnotherProgramHadTheScreen) {
  pxSCR_(50, 1, 2, 3);
  pxFgc_(50);
  pxView_(10, 10, 200, 200);
  const int pattern[16] = {0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555,
                           0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555};
  pxSUFA_(pattern);
  Save_Server_State_();
  pxSCR_(50, 200, 200, 200);
  pxFgc_(3);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxSFA_(0);
  Restore_Server_State_();
  int rgb[3] = {};
  ASSERT_EQ(zw_palette_rgb(50, rgb), 1);
  EXPECT_EQ(rgb[0], 1);
  EXPECT_EQ(rgb[2], 3);
  EXPECT_EQ(pxQFgc_(), 50);
  int x1, y1, x2, y2;
  pxQVwp_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x2, 200);
  const int xs[3] = {20, 60, 20}, ys[3] = {20, 20, 60};
  pxFill_(3, xs, ys);
  EXPECT_NE(Snapshot().find("url(#fill"), std::string::npos);  // the pattern is on again
  pxSFA_(0);
}

}  // namespace
