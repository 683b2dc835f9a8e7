// The section picture of proof type 15: the fit of the drawing, the wall corners, and what the
// picture draws (an SVG snapshot of the virtual screen).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/thinwall/section_picture.h"

namespace {

// One wall of thickness t (cm) from (ya, za) to (ye, ze) as the whole section.
void One_Wall_Section(double ya, double za, double ye, double ze, double t) {
  Reset_Imported_Section();
  g_imported_section.node_count = 2;
  g_imported_section.y[0] = static_cast<float>(ya);
  g_imported_section.z[0] = static_cast<float>(za);
  g_imported_section.y[1] = static_cast<float>(ye);
  g_imported_section.z[1] = static_cast<float>(ze);
  g_imported_section.line_count = 1;
  g_imported_section.start_node[0] = 0;
  g_imported_section.end_node[0] = 1;
  g_imported_section.t[0] = static_cast<float>(t);
}

// A 40 cm wall, 1 cm thick, shear centre at its middle, principal axes not rotated: upright in
// an area of 100 x 200 pixels, and lying in one of 200 x 100. Values worked by hand: w, d =
// 1, 41 (or 41, 1); F = sqrt(0.25*42^2 + 0.5*41) - 21 = 0.48255; the tip 1.5F across the wall
// widens that side to 1.72383; the long side governs, s = 200/41.48255 px/cm, and the short
// side is centred with the margin (0.5*41.48255 - 1.72383)/2 = 9.5087 cm.
TEST(Fit_Section_Picture, TallNarrowByHeightWideFlatByWidth) {
  struct Case {
    const char* name;
    double ya, za, ye, ze, width, height;
    double y_min, z_min, y_max, z_max;  // drawing units (cm x 10)
  };
  const Case cases[] = {
      {"tall narrow", 0, 0, 0, 40, 100, 200, -95.087, -2.4128, 102.325, 402.413},
      {"wide flat", 0, 0, 40, 0, 200, 100, -2.4128, -95.087, 402.413, 102.325},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    One_Wall_Section(c.ya, c.za, c.ye, c.ze, 1.0);
    thinwall::g_dwqb.results.ym = (c.ya + c.ye) / 2;
    thinwall::g_dwqb.results.zm = (c.za + c.ze) / 2;
    thinwall::g_dwqb.results.alpha = 0.0;
    double s, y_min, z_min, y_max, z_max;
    EXPECT_EQ(Fit_Section_Picture_15(c.width, c.height, &s, &y_min, &z_min, &y_max, &z_max), 0);
    EXPECT_NEAR(s, 200.0 / 41.48255 / 10.0, 1e-5);
    EXPECT_NEAR(y_min, c.y_min, 2e-3);
    EXPECT_NEAR(z_min, c.z_min, 2e-3);
    EXPECT_NEAR(y_max, c.y_max, 2e-3);
    EXPECT_NEAR(z_max, c.z_max, 2e-3);
  }
}

TEST(Fit_Section_Picture, AnEmptySectionOrAreaGivesNoScaleAndNoFault) {
  Reset_Imported_Section();
  thinwall::g_dwqb.results.ym = 0.0;
  thinwall::g_dwqb.results.zm = 0.0;
  thinwall::g_dwqb.results.alpha = 0.0;
  double s = -1, y_min, z_min, y_max, z_max;
  Fit_Section_Picture_15(300, 600, &s, &y_min, &z_min, &y_max, &z_max);
  EXPECT_EQ(s, 0.0);
  One_Wall_Section(0, 0, 0, 40, 1.0);
  Fit_Section_Picture_15(0, 600, &s, &y_min, &z_min, &y_max, &z_max);
  EXPECT_EQ(s, 0.0);
}

class Wall_Corners : public testing::Test {
 protected:
  // one pixel per drawing unit; drawing y = -x pixel, z = y pixel
  void SetUp() override { g_section_picture_map_15 = {1.0, 0.0, 0.0, 0, 0}; }
};

TEST_F(Wall_Corners, CornersLieHalfTheThicknessBesideTheNodes) {
  int x[4], y[4];
  // a horizontal wall (along -y on the screen's x): the band lies above and below it
  Calc_Wall_Corners_15(-10, 50, -110, 50, 20, x, y);
  EXPECT_EQ(std::vector<int>(x, x + 4), (std::vector<int>{10, 10, 110, 110}));
  EXPECT_EQ(std::vector<int>(y, y + 4), (std::vector<int>{40, 60, 60, 40}));
  // an upright wall: the band lies left and right of it
  Calc_Wall_Corners_15(-50, 10, -50, 90, 8, x, y);
  EXPECT_EQ(std::vector<int>(x, x + 4), (std::vector<int>{54, 46, 46, 54}));
  EXPECT_EQ(std::vector<int>(y, y + 4), (std::vector<int>{10, 10, 90, 90}));
}

TEST_F(Wall_Corners, AWallOfZeroLengthIsAPoint) {
  int x[4], y[4];
  Calc_Wall_Corners_15(-30, 20, -30, 20, 12, x, y);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(x[k], 30);
    EXPECT_EQ(y[k], 20);
  }
}

// The picture as the sheet draws it, checked in the SVG snapshot of the screen.
class Section_Picture : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("section_picture", 15, "1", "Querschnitt");
    snapshots_ = folder_ + "/svg";
    setenv("ZORBWIN_SNAPSHOT", snapshots_.c_str(), 1);
    setenv("ZORBWIN_QUIET", "1", 1);
    pxCls_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    pxCls_();
    Component_Folder_Test::TearDown();
  }
  // Reads the record from an input file of proof type 15.
  void Read_Record(const std::string& input) {
    record_ = kDefault_Nachweis_Record_15;
    FILE* file = File_With(input);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Read_Record_15(file, &record_), 0);
    fclose(file);
  }
  // Draws the picture in the sheet's rectangle and returns the snapshot taken right after (the
  // newest of the folder: the numbers run on through the process, from the tests before).
  std::string Draw() {
    Draw_Section_Picture_15(&record_, 7, 42, 380, 760);
    zw_snapshot();
    return Newest_Snapshot(snapshots_);
  }
  std::string snapshots_;
  Nachweis_Record_15 record_;
};

// A closed box 20 x 40 cm, flanges 1.2 cm and webs 1 cm thick: doubly symmetric. Steel of
// 240 N/mm², gamma_M 1.1, one load case.
const std::string kBoxInput =
    "«Kasten 400x200»\n -1 10 0\n" +
    [] {
      std::string slots;
      for (int i = 0; i < 10; ++i) slots += " 0 0.000000 0.000000\n";
      return slots;
    }() +
    " 0.000000\n 1 1 1 1\n 1 1 1 1 1\n 1 1 1 1 1\n"
    "OBJECT\n1 -1 -1\n«Kasten 400x200»\nNODES 4\n1 -10 -20\n2 10 -20\n3 10 20\n4 -10 20\n"
    "LINES 4\n1 1 2 1.2\n2 2 3 1\n3 3 4 1.2\n4 4 1 1\n"
    "5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n4 0 0 1.00\n"
    " 1 0 1 0 1 0\n -300.000000 0.000000 100.000000 0.000000 120.000000 0.000000 0.000000 0\n"
    "1.100000\n";

// The <text> elements of a snapshot with their positions.
struct Svg_Text {
  int x, y;
  std::string text;
};
std::vector<Svg_Text> Texts(const std::string& svg) {
  std::vector<Svg_Text> texts;
  const std::regex pattern("<text x=\"(-?\\d+)\" y=\"(-?\\d+)\"[^>]*>([^<]*)</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), pattern), end; it != end; ++it)
    texts.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), (*it)[3]});
  return texts;
}
const Svg_Text* Find_Text(const std::vector<Svg_Text>& texts, const std::string& text) {
  for (const Svg_Text& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}
int Count(const std::string& svg, const std::string& what) {
  int n = 0;
  for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
  return n;
}

TEST_F(Section_Picture, DoublySymmetricSectionReadsSEqualsM) {
  Read_Record(kBoxInput);
  const std::string svg = Draw();
  const std::vector<Svg_Text> texts = Texts(svg);
  const Svg_Text* s = Find_Text(texts, "S");
  const Svg_Text* m = Find_Text(texts, "=M");
  ASSERT_NE(s, nullptr) << svg;
  ASSERT_NE(m, nullptr) << svg;
  EXPECT_EQ(m->x - s->x, 9);  // "=M" right behind the "S"
  EXPECT_EQ(m->y, s->y);
  EXPECT_EQ(Find_Text(texts, "M"), nullptr);
  // the box stands in the middle of the drawing area right of and below the rulers (only the
  // tips of the principal axes, which stick out on one side, move it by a few pixels)
  EXPECT_NEAR(s->x - 10, (7 + 15 + 380) / 2, 12);
  EXPECT_NEAR(s->y - 4, (42 + 15 + 760) / 2, 12);
  // four walls filled, and the files of the check are gone again
  EXPECT_EQ(Count(svg, "<polygon"), 4) << svg;
  struct stat st;
  EXPECT_NE(stat("0001_15.ERR", &st), 0);
  EXPECT_NE(stat("0001_15.ERG", &st), 0);
}

TEST_F(Section_Picture, ASingleSymmetricSectionLabelsItsShearCentreApart) {
  // the box with flange projections at the top: shear centre and centroid apart on the z axis
  std::string input = kBoxInput;
  input.replace(input.find("NODES 4\n"), 8, "NODES 6\n");
  input.replace(input.find("4 -10 20\n") + 9, 0, "5 -20 -20\n6 20 -20\n");
  input.replace(input.find("LINES 4\n"), 8, "LINES 6\n");
  input.replace(input.find("4 4 1 1\n") + 8, 0, "5 5 1 1.2\n6 2 6 1.2\n");
  Read_Record(input);
  const std::vector<Svg_Text> texts = Texts(Draw());
  const Svg_Text* s = Find_Text(texts, "S");
  const Svg_Text* m = Find_Text(texts, "M");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Find_Text(texts, "=M"), nullptr);
  EXPECT_EQ(m->x, s->x);  // on the axis of symmetry
  EXPECT_NE(m->y, s->y);
}

TEST_F(Section_Picture, AFailingCheckDrawsOnlyTheBackground) {
  // an imported section without walls: the analysis fails
  Read_Record(kBoxInput);
  Reset_Imported_Section();
  const std::string svg = Draw();
  EXPECT_TRUE(Texts(svg).empty()) << svg;
  EXPECT_EQ(Count(svg, "<polygon"), 0);
  EXPECT_EQ(Count(svg, "<line"), 0) << svg;  // no rulers, walls or axes
  EXPECT_EQ(Count(svg, "<rect x=\"7\" y=\"42\" width=\"374\" height=\"719\" fill="), 1) << svg;
  struct stat st;
  EXPECT_NE(stat("0001_15.ERR", &st), 0);
  EXPECT_NE(stat("0001_15.ERG", &st), 0);
}

// The default record has no safety factor and no yield strength yet: the check stops, but the
// section it analysed is still drawn, so a section chosen first is seen at once.
TEST_F(Section_Picture, ASectionIsDrawnBeforeSafetyFactorAndSteelAreGiven) {
  std::string input = kBoxInput;
  input.replace(input.find("5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n"),
                std::string("5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n").size(),
                "5 0 0 0 0\n5 0.000000 0.000000 0.000000 0.000000\n");
  input.replace(input.rfind("1.100000\n"), 9, "0.000000\n");
  Read_Record(input);
  const std::string svg = Draw();
  EXPECT_EQ(Count(svg, "<polygon"), 4) << svg;
  EXPECT_NE(Find_Text(Texts(svg), "S"), nullptr);
}

TEST_F(Section_Picture, TheViewportFoundIsRestored) {
  Read_Record(kBoxInput);
  pxView_(100, 200, 300, 400);
  Draw_Section_Picture_15(&record_, 7, 42, 380, 760);
  int v[4];
  pxQVwp_(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{100, 200, 300, 400}));
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
}

}  // namespace
