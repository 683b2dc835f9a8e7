// The output-list blocks of the imported sections (against reviewed lists), the choice of the
// marked sections, the size of the thin-walled picture, and the screen picture of a section's
// picture block (an SVG snapshot of the virtual screen).
#include "sections/imported/imported_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/sections/section_texts.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "tests/support/text_lines.h"

namespace {

std::string Fixture_Path(const char* name) {
  return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/imported_output/" + name;
}

// What a writer puts into a fresh file.
template <typename Writer>
std::string Written(Writer write) {
  FILE* file = tmpfile();
  write(file);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

class Imported_Output : public testing::Test {
 protected:
  void SetUp() override {
    Clear_Imported_Sections();
    Set_Imported_Print_Scale(kDefault_Imported_Print_Scale);
  }
  void TearDown() override { Clear_Imported_Sections(); }
};

TEST_F(Imported_Output, ThinWalledSectionAgreesWithTheReviewedList) {
  // channel: node box 10 x 20 cm, t_max 1; c = 11, d = 21, margin 3.27434; window 14.27434 x
  // 24.27434 cm around (5, 0), picture 5.29236 x 9 cm (area 47.63 cm², times 1210 = 57633)
  const Imported_Section_Text* node = Add_Section(1, "U 200 geschweisst       ", kChannel_Text);
  const std::string list = Written([&](FILE* f) { Write_OLI_Imported_Thin(f, node); });
  Expect_Reviewed_List_File(list, Fixture_Path("channel.OLI"), "channel.OLI");
}

TEST_F(Imported_Output, ThickWalledSectionAgreesWithTheReviewedList) {
  const Imported_Section_Text* node = Add_Section(2, "Hohlkasten 100x100      ", kHollow_Text);
  const std::string list = Written([&](FILE* f) { Write_OLI_Imported_Thick(f, node); });
  Expect_Reviewed_List_File(list, Fixture_Path("hollow.OLI"), "hollow.OLI");
}

TEST_F(Imported_Output, ThickWalledValuesThatAreMissingOrNoNumberAreLeftOut) {
  // no VALUES block: the heading lines and the end of the table
  const Imported_Section_Text* bare = Add_Section(2, "Vollquerschnitt", kPolygon_Text);
  EXPECT_EQ(Written([&](FILE* f) { Write_OLI_Imported_Thick(f, bare); }),
            "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt\n"
            " importiert aus dem Programm ╬H╬_7K-PRAN╬r,  Typ: dickwandig (ohne Abbildung)\n"
            " 1 0 -1 -1 0\n Kennwerte\n#END_OF_TEXT\n");
  // the box text has an area and a moment of inertia that is no number
  const Imported_Section_Text* box = Add_Section(2, "Kasten", kBox_Text);
  const std::string list = Written([&](FILE* f) { Write_OLI_Imported_Thick(f, box); });
  EXPECT_NE(list.find(" Kennwerte\n     Querschnittsfläche         A   =        22.50 cm╬/2╬r\n"
                      "#END_OF_TEXT\n"),
            std::string::npos)
      << list;
}

TEST_F(Imported_Output, OnlyMarkedSectionsAreWrittenInListOrder) {
  Imported_Section_Text* thin = Add_Section(1, "U 200 geschweisst       ", kChannel_Text);
  Add_Section(2, "Vollquerschnitt", kPolygon_Text);
  Imported_Section_Text* thick = Add_Section(2, "Hohlkasten 100x100      ", kHollow_Text);
  Imported_Section_Text* unset = Add_Section(0, "Ohne Art", kHollow_Text);
  Mark_Imported_Section(thick);
  Mark_Imported_Section(thin);
  Mark_Imported_Section(unset);
  const std::string expected =
      Written([&](FILE* f) { Write_OLI_Imported_Thin(f, thin); }) +
      Written([&](FILE* f) { Write_OLI_Imported_Thick(f, thick); }) +
      Written([&](FILE* f) { Write_OLI_Imported_Thick(f, unset); });
  EXPECT_EQ(Written([](FILE* f) { Write_OLI_Imported_Sections(f); }), expected);
  Clear_Imported_Section_Marks();
  EXPECT_EQ(Written([](FILE* f) { Write_OLI_Imported_Sections(f); }), "");
  Write_OLI_Imported_Sections(nullptr);
}

// The picture-size line and the window of a thin-walled block.
void Size_And_Window(const std::string& list, int* area, double window[4]) {
  const size_t at = list.find("0 0 0\n");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(sscanf(list.c_str() + at + 6, "%d %lf %lf %lf %lf", area, &window[0], &window[1],
                   &window[2], &window[3]),
            5);
}

TEST_F(Imported_Output, PictureSizeFollowsTheShapeOfTheSection) {
  struct Case {
    const char* name;
    std::string blocks;
    double width, height;  // of the picture, cm
  };
  // a flat strip 40 x 20 cm (c = 40.5, d = 20.5 with t 0.5): wider than 7:9, so 7 cm wide
  // margin m = sqrt(61² / 4 + 40.5 * 20.5 / 2) - 30.5 = 5.9565
  const double m_flat = std::sqrt(61.0 * 61.0 / 4 + 40.5 * 20.5 / 2) - 30.5;
  // one node only, without walls: the window of 0.1 cm a side gives a square picture
  const Case cases[] = {
      {"twice as wide as high", "NODES 2\n1 0 0\n2 40 20\nLINES 1\n1 1 2 0.5\n", 7.0,
       7.0 * (20.5 + m_flat) / (40.5 + m_flat)},
      {"one point", "NODES 1\n1 3 4\nLINES 0\n", 7.0, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Imported_Sections();
    const Imported_Section_Text* node = Add_Section(1, "Streifen", "OBJECT\n1 0 0\n" + c.blocks);
    Set_Imported_Print_Scale(1000);
    const std::string list = Written([&](FILE* f) { Write_OLI_Imported_Thin(f, node); });
    int area = 0;
    double window[4];
    Size_And_Window(list, &area, window);
    EXPECT_EQ(area, static_cast<int>(c.width * c.height * 1000));
    // the window keeps the picture's aspect (mm): y_max y_min z_max z_min
    EXPECT_NEAR((window[0] - window[1]) / (window[2] - window[3]), c.width / c.height, 1e-6);
  }
  // nothing for a section whose walls cannot be read
  const Imported_Section_Text* broken = Add_Section(1, "Kaputt", "OBJECT\n1 0 0\nNODES 1\n1 0 0\n");
  EXPECT_EQ(Written([&](FILE* f) { Write_OLI_Imported_Thin(f, broken); }), "");
}

TEST_F(Imported_Output, AWallWithoutLengthAndAHalfReferencePointDrawNothing) {
  // line 2 runs from node 2 to node 3 at the same place; only .EY_ is given
  const Imported_Section_Text* node = Add_Section(
      1, "Winkel", "OBJECT\n1 0 0\nNODES 3\n1 0 0\n2 0 10\n3 0 10\nLINES 2\n1 1 2 1\n2 2 3 1\n"
                   "VALUES\n.EY_ 0\n");
  const std::string list = Written([&](FILE* f) { Write_OLI_Imported_Thin(f, node); });
  EXPECT_EQ(Count(list, "18 4\n"), 1) << list;
  EXPECT_EQ(Count(list, " 6 0.03\n"), 1) << list;
  EXPECT_EQ(Count(list, "Global_Node_Mask"), 3) << list;
  EXPECT_EQ(Count(list, "«S»"), 0) << list;
  EXPECT_EQ(Count(list, " 6 0.04\n"), 0) << list;
  // both lines stand in the table
  EXPECT_NE(list.find(" \xCE" "b   2\xCEr     2    3   10.0\n"), std::string::npos) << list;
}

TEST(Imported_Dimension_Arrow, HalfTheWayToTheNearestEdge) {
  const OLI_Drawing_Window window{-100, 100, -50, 50, 10.0};
  // from (0, 10): the nearest edge is z = 50, 40 away; the arrow is 20 long towards -y
  const std::string arrow = Written([&](FILE* f) {
    Write_OLI_Dimension_Arrow(f, 0, 10, -1, 10, window, 10.0, "m");
  });
  EXPECT_EQ(arrow,
            " 6 0.04\n 1 0.000000 10.000000 -20.000000 10.000000\n 6 0.01\n 20 10\n"
            "18 3 -23.000000 10.000000 -20.000000 11.000000 -20.000000 9.000000\n 7 5\n 23 0 0\n"
            " 9 -26.000000 10.000000 -26.000000 10.000000 210 «m»\n");
  // no direction, or a start on the window's edge: nothing
  EXPECT_EQ(Written([&](FILE* f) { Write_OLI_Dimension_Arrow(f, 0, 0, 0, 0, window, 1, "m"); }), "");
  EXPECT_EQ(Written([&](FILE* f) { Write_OLI_Dimension_Arrow(f, 100, 0, 0, 0, window, 1, "m"); }), "");
}

// The picture block drawn on the virtual screen, checked in its SVG snapshot.
class Imported_Picture : public testing::Test {
 protected:
  void SetUp() override {
    Clear_Imported_Sections();
    folder_ = Fresh_Test_Folder("imported_picture");
    setenv("ZORBWIN_SNAPSHOT", folder_.c_str(), 1);
    setenv("ZORBWIN_QUIET", "1", 1);
    pxCls_();
    // the colours of the picture in slots of their own, so that each is found exactly
    pxSCR_(40, 255, 251, 240);
    pxSCR_(41, 128, 192, 192);
    pxSCR_(42, 64, 96, 128);
    pxSCR_(43, 200, 200, 170);
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    pxCls_();
    Clear_Imported_Sections();
  }
  std::string Draw(const Imported_Section_Text* node, int wanted_kind) {
    Draw_Imported_Section_Picture(node, 100, 100, 400, 300, 10, wanted_kind);
    zw_snapshot();
    return Newest_Snapshot(folder_);
  }
  std::string folder_;
};

TEST_F(Imported_Picture, ThinWalledWallsInTheMiddleOfTheBox) {
  const Imported_Section_Text* node = Add_Section(1, "U", kChannel_Text);
  pxView_(0, 0, 50, 50);
  const std::string svg = Draw(node, 1);
  // the paper, three walls filled and outlined
  EXPECT_EQ(Count(svg, "fill=\"#fffbf0\""), 1) << svg;
  EXPECT_EQ(Count(svg, "<polygon"), 3) << svg;
  EXPECT_EQ(Count(svg, "fill=\"#80c0c0\""), 3) << svg;
  EXPECT_EQ(Count(svg, "stroke=\"#406080\""), 12) << svg;
  // one unit is 180 pixels (the smaller side 200 less twice the margin), from the middle
  // (250, 200), y to the left and z downwards: the web (t 0.04 at y = -0.2) spans x 282.4 to 289.6
  // and its ends at z = +-0.45 on the rows 119 and 281
  EXPECT_NE(svg.find("<polygon points=\"282,119 282,281 290,281 290,119\""), std::string::npos)
      << svg;
  int v[4];
  pxQVwp_(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[2], 50);
}

TEST_F(Imported_Picture, ThickWalledOutlineWithItsOpening) {
  const Imported_Section_Text* node = Add_Section(2, "Hohl", kHollow_Text);
  const std::string svg = Draw(node, 3);
  EXPECT_EQ(Count(svg, "<polygon"), 2) << svg;
  EXPECT_NE(svg.find("<polygon points=\"340,110 160,110 160,290 340,290\" fill=\"#c8c8aa\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<polygon points=\"304,146 196,146 196,254 304,254\" fill=\"#fffbf0\""),
            std::string::npos)
      << svg;
  EXPECT_EQ(Count(svg, "stroke=\"#000000\""), 8) << svg;
}

TEST_F(Imported_Picture, AnotherKindOrNoPictureLeavesOnlyThePaper) {
  const Imported_Section_Text* thin = Add_Section(1, "U", kChannel_Text);
  const Imported_Section_Text* without = Add_Section(1, "Kasten", kBox_Text);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    pxCls_();
    const std::string svg = round == 0   ? Draw(thin, 2)
                            : round == 1 ? Draw(without, 3)
                                         : Draw(nullptr, 3);
    EXPECT_EQ(Count(svg, "<polygon"), 0) << svg;
    EXPECT_EQ(Count(svg, "<line"), 0) << svg;
    EXPECT_EQ(Count(svg, "fill=\"#fffbf0\""), 1) << svg;
  }
}

}  // namespace
