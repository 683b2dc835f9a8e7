// The scaled drawing of the welded connection: contour and seam tables per form, margins,
// scale and the graphic block of the output list, the zero record, and the reviewed pictures of
// every kind and form (SVG snapshots of the main window, graphic blocks, one printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"
#include "tests/support/list_compare.h"
#include "tests/support/run_program.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"
#include "tests/weldjoint/drawing/weld_drawing_fixture.h"

namespace {

const std::string kFixtures = ZORB_SOURCE_DIR "/tests/fixtures/weld_connection_drawing/";


// The forms of the eight kinds, with their welds.
const Test_Connection kI_Plate_Girder = {1, 0, "", 300, 200, 15, 10, 0, {0, 200, 90, 90, 270, 270, 90, 90, 200}, 5, 0};
const Test_Connection kI_Parallel = {1, 1, "IPE200", 200, 100, 8.5, 5.6, 12,
                                     {0, 100, 35.2, 35.2, 159, 159, 35.2, 35.2, 100}, 4, 0};
const Test_Connection kI_Sloped = {1, 1, "I200", 200, 90, 11.3, 7.5, 7.5, {0, 90, 30, 30, 140, 140, 30, 30, 90}, 4, 0};
const Test_Connection kI_All_Round = {1, 1, "IPE200", 200, 100, 8.5, 5.6, 12, {}, 0, 1};
const Test_Connection kMSH = {2, 0, "", 200, 100, 10, 10, 0, {0, 70, 170, 170, 70}, 5, 0};
const Test_Connection kMSH_Rolled = {2, 1, "MSH200X100X10", 200, 100, 10, 10, 0, {0, 70, 170, 170, 70}, 5, 0};
const Test_Connection kU = {3, 0, "", 300, 100, 16, 10, 16, {0, 100, 60, 300, 250, 60, 100}, 5, 0};
const Test_Connection kU_Rolled = {3, 1, "U300", 300, 100, 16, 10, 16, {0, 100, 66, 300, 236, 66, 100}, 5, 0};
const Test_Connection kT = {4, 0, "", 150, 150, 12, 8, 0, {0, 150, 60, 60, 130, 130}, 4, 0};
const Test_Connection kT_Rolled = {4, 1, "T80", 80, 80, 9, 9, 9, {0, 80, 25, 25, 55, 55}, 3, 0};
const Test_Connection kT_Halved_Parallel = {4, 1, "1/2IPE200", 100, 100, 8.5, 5.6, 12, {0, 100, 35, 35, 75, 75}, 3, 0};
const Test_Connection kT_Halved_Sloped = {4, 1, "1/2I36", 180, 143, 19.5, 13, 13, {0, 143, 45, 45, 140, 140}, 5, 0};
const Test_Connection kT_All_Round = {4, 0, "", 150, 150, 12, 8, 0, {}, 0, 1};
const Test_Connection kAngle = {5, 0, "", 100, 80, 8, 8, 0, {0, 100, 92, 72, 80}, 4, 0};
const Test_Connection kAngle_Rolled = {5, 1, "L100X10", 100, 100, 10, 10, 12, {0, 100, 72, 72, 100}, 4, 0};
const Test_Connection kTube = {6, 0, "", 168.3, 0, 0, 8, 0, {}, 0, 0};
const Test_Connection kFlat = {7, 0, "", 200, 0, 20, 0, 0, {0, 20, 200, 200, 20}, 6, 0};
const Test_Connection kRound = {8, 0, "", 60, 0, 0, 0, 0, {}, 0, 1};

struct Named_Form {
  const char* name;
  const Test_Connection* connection;
};
const Named_Form kForms[] = {
    {"i_plate_girder", &kI_Plate_Girder}, {"i_parallel_flanges", &kI_Parallel}, {"i_sloped_flanges", &kI_Sloped},
    {"i_all_round", &kI_All_Round},       {"msh", &kMSH},                       {"msh_rolled", &kMSH_Rolled},
    {"u", &kU},                           {"u_rolled", &kU_Rolled},             {"t", &kT},
    {"t_rolled", &kT_Rolled},             {"t_halved_parallel", &kT_Halved_Parallel},
    {"t_halved_sloped", &kT_Halved_Sloped}, {"t_all_round", &kT_All_Round},   {"angle", &kAngle},
    {"angle_rolled", &kAngle_Rolled},     {"tube", &kTube},                     {"flat", &kFlat},
    {"round", &kRound},
};

class Connection_Drawing : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
    // the palette the program's drawing colours find
    const int colours[][3] = {{235, 245, 225}, {192, 199, 160}, {166, 202, 240}, {0, 0, 192},
                              {95, 136, 175},  {224, 224, 224}, {255, 0, 0}};
    for (int i = 0; i < 7; ++i) pxSCR_(40 + i, colours[i][0], colours[i][1], colours[i][2]);
  }
  void SetUp() override {
    Use_Test_Database();
    folder_ = Fresh_Test_Folder("connection_drawing_svg");
    setenv("ZORBWIN_SNAPSHOT", folder_.c_str(), 1);
  }
  void TearDown() override { unsetenv("ZORBWIN_SNAPSHOT"); }

  // The main loop's drawing (or any other area) as the SVG of the screen.
  std::string Draw_On_Screen(const Test_Connection& c, int x1, int y1, int x2, int y2, int style, int dx, int dy) {
    Set_Up_Connection(c);
    pxCls_();
    Draw_Weld_Connection(&g_nachweis_record_27, x1, y1, x2, y2, style, dx, dy, c.kind, c.rolled, c.name);
    zw_snapshot();
    return Newest_Snapshot(folder_);
  }
  std::string Main_Loop_Drawing(const Test_Connection& c) {
    return Draw_On_Screen(c, 0, 0, _NPIXEL_X - 6, _NPIXEL_Y - 6, 2, 5, 40);
  }
  std::string folder_;
};

// The point lists of the SVG's polygons, in drawing order.
std::vector<std::string> Polygons(const std::string& svg) {
  std::vector<std::string> out;
  std::regex polygon("<polygon points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

size_t Points_In(const std::string& points) { return points.empty() ? 0 : std::count(points.begin(), points.end(), ' ') + 1; }

TEST_F(Connection_Drawing, ContourScreenPolygonAndSeamRangesOfTheForms) {
  struct Case {
    const Test_Connection* c;
    int contour, screen, seams;
    int weld, vz_first, vz_end, vy_first, vy_end;  // one weld's ranges
  };
  const Case cases[] = {
      {&kI_Parallel, 20, 24, 8, 4, 4, 5, 0, 0},
      {&kI_Plate_Girder, 12, 12, 8, 1, 0, 0, 11, 0},
      {&kI_Sloped, 42, 42, 8, 3, 0, 0, 35, 37},
      {&kMSH_Rolled, 16, 16, 4, 2, 3, 4, 0, 0},
      {&kU_Rolled, 20, 20, 6, 5, 0, 0, 5, 7},
      {&kT, 10, 10, 5, 4, 2, 4, 0, 0},
      {&kT_Rolled, 30, 30, 5, 5, 18, 20, 0, 0},
      {&kT_Halved_Parallel, 12, 12, 5, 2, 0, 0, 1, 2},
      {&kT_Halved_Sloped, 22, 22, 5, 3, 0, 0, 15, 17},
      {&kAngle_Rolled, 15, 15, 4, 3, 0, 0, 6, 7},
  };
  for (const Case& k : cases) {
    std::string svg = Main_Loop_Drawing(*k.c);
    std::vector<std::string> polygons = Polygons(svg);
    ASSERT_GE(polygons.size(), 2u) << k.c->name;
    EXPECT_EQ(Points_In(polygons[0]), 4u);  // the end plate
    EXPECT_EQ(Points_In(polygons[1]), static_cast<size_t>(k.screen)) << k.c->kind << " " << k.c->name;
    EXPECT_EQ(Weld_Contour.contour_count, k.contour) << k.c->kind << " " << k.c->name;
    EXPECT_EQ(Weld_Seam_Table.seam_count, k.seams);
    EXPECT_EQ(Weld_Seam_Table.vz_edges[k.weld][0], k.vz_first) << k.c->kind << " " << k.c->name;
    EXPECT_EQ(Weld_Seam_Table.vz_edges[k.weld][1], k.vz_end);
    EXPECT_EQ(Weld_Seam_Table.vy_edges[k.weld][0], k.vy_first);
    EXPECT_EQ(Weld_Seam_Table.vy_edges[k.weld][1], k.vy_end);
  }
  // the layout keeps the dimensions as floats
  EXPECT_FLOAT_EQ(g_nachweis_record_27.layout.r, 12.0f);
}

TEST_F(Connection_Drawing, ContourIsExportedInCheckAxesAndZeroBeyondItsCount) {
  Main_Loop_Drawing(kI_Parallel);  // 20 points first
  Draw_Into_List(kI_Plate_Girder);
  EXPECT_EQ(Weld_Contour.contour_count, 12);
  EXPECT_DOUBLE_EQ(Weld_Contour.contour_y[1], 10.0);  // (-b/2, t) mirrored, in cm
  EXPECT_DOUBLE_EQ(Weld_Contour.contour_z[1], 1.5);
  for (int i = 12; i < kContour_Points_27; ++i) {
    EXPECT_EQ(Weld_Contour.contour_y[i], 0.0) << i;
    EXPECT_EQ(Weld_Contour.contour_z[i], 0.0) << i;
  }
  EXPECT_DOUBLE_EQ(Weld_Seam_Table.seam_start[2][0], 5.0);  // (s/2, t) -> (b/2, t), mm
  EXPECT_DOUBLE_EQ(Weld_Seam_Table.seam_end[2][0], 100.0);
  // round kinds keep 49 points; the list exports the generated circle about its centre
  Draw_Into_List(kTube);
  EXPECT_EQ(Weld_Contour.contour_count, 49);
  EXPECT_NEAR(Weld_Contour.contour_z[48], 84.15 * std::sin(6.28) / 10, 1e-9);
  EXPECT_NEAR(Weld_Contour.contour_y[48], -84.15 * std::cos(6.28) / 10, 1e-9);
}

TEST_F(Connection_Drawing, WideAreasGetTheWiderMarginsAndThePanelKeepsItsPlace) {
  const Test_Connection square = {1, 0, "", 100, 100, 10, 6, 0, {}, 0, 0};
  // 500 px wide: 40 px margins; the width decides the scale 420 / 100
  std::vector<std::string> polygons = Polygons(Draw_On_Screen(square, 0, 0, 500, 1000, 2, 0, 0));
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0], "16,266 16,733 483,733 483,266");
  // 501 px: 80 and 60, scale 341 / 100
  polygons = Polygons(Draw_On_Screen(square, 0, 0, 501, 1000, 2, 0, 0));
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0], "60,310 60,689 439,689 439,310");
  // the preview: the panel at the insets, the picture 5 px lower
  std::string svg = Draw_On_Screen(square, 0, 0, 520, 600, 1, 220, 50);
  EXPECT_NE(svg.find("<rect x=\"222\" y=\"52\" width=\"297\" height=\"547\""), std::string::npos) << svg;
}

TEST_F(Connection_Drawing, GraphicBlockOfAnISectionAndItsPictureSize) {
  const Test_Connection i_section = {1, 0, "", 200, 100, 10, 6, 0, {0, 100}, 4, 0};
  std::string block = Draw_Into_List(i_section);
  // aspect 2: H 10, W 5, u = 40
  const std::string head =
            "#SETFLAGS\n 4807\n\n\n#SHOWGRAFIC\n1 0 0\n Ma\xE1st\x84" "bliche Darstellung Kehlnahtanschluss\n0 0 0\n"
            "85500\n-130.000000 210.000000 244.000000 -44.000000\n";
  EXPECT_EQ(block.substr(0, head.size()), head);
  EXPECT_EQ(block.substr(block.size() - 4), "-1\n\n");
  // an aspect of exactly 10/17 gives the 17 cm wide picture, a larger one H = 10
  const Test_Connection wide = {1, 0, "", 100, 170, 10, 6, 0, {}, 0, 0};
  EXPECT_NE(Draw_Into_List(wide).find("\n0 0 0\n290700\n"), std::string::npos);
  const Test_Connection taller = {1, 0, "", 101, 170, 10, 6, 0, {}, 0, 0};
  EXPECT_NE(Draw_Into_List(taller).find("\n0 0 0\n287821\n"), std::string::npos);
}

TEST_F(Connection_Drawing, TheZeroRecordAndUnknownKindsDrawTheEmptyPanelOnly) {
  for (int kind : {1, 4, 6, 7, 0, 9, -3}) {
    const Test_Connection zero = {kind, 0, "", 0, 0, 0, 0, 0, {}, 0, 0};
    std::string svg = Main_Loop_Drawing(zero);
    EXPECT_TRUE(Polygons(svg).empty()) << kind;
    EXPECT_NE(svg.find("<rect x=\"7\" y=\"42\" width=\"1010\" height=\"719\""), std::string::npos) << kind;
    EXPECT_EQ(svg.find("<line"), std::string::npos) << kind;
    EXPECT_EQ(Draw_Into_List(zero), "") << kind;
    for (int i = 0; i < kContour_Points_27; ++i) EXPECT_NEAR(Weld_Contour.contour_y[i], 0.0, 1e-3);
    EXPECT_EQ(Geometry_Message_List.count, 0);
  }
  // a known kind with a real section in an unknown form still draws: rolled flag 7 is no rolled
  const Test_Connection odd = {1, 7, "", 200, 100, 10, 6, 0, {}, 0, 0};
  EXPECT_EQ(Points_In(Polygons(Main_Loop_Drawing(odd))[1]), 12u);
}

// Every form with one dimension or all weld lengths as large as a float holds (or as small as
// the smallest): the pixels of the screen drawing stay within an int (the sanitizer stops the
// test on an overflow) and neither the screen nor the list block holds a coordinate that is no
// number.
TEST_F(Connection_Drawing, HugeDimensionsAndWeldsKeepThePixelsWithinRange) {
  for (const Named_Form& form : kForms) {
    for (int which = 0; which < 6; ++which)
      for (double value : {3.4e38, -3.4e38, 1e-45}) {
        Test_Connection c = *form.connection;
        double* const dimensions[5] = {&c.h, &c.b, &c.t, &c.s, &c.r};
        if (which < 5) *dimensions[which] = value;
        else
          for (int k = 1; k <= kWelds_27; ++k) c.lw[k] = value;
        if (which == 5) c.aw = 5;
        const std::string svg = Main_Loop_Drawing(c);
        EXPECT_EQ(Non_Finite_Word(svg), "") << form.name << " " << which << " " << value;
        EXPECT_EQ(Non_Finite_Word(Draw_Into_List(c)), "") << form.name << " " << which << " " << value;
      }
  }
}

TEST_F(Connection_Drawing, AllRoundWeldsShowOneLabelWithoutAnySingleWeld) {
  std::string block = Draw_Into_List(kI_All_Round);
  EXPECT_EQ(block.find("\xAE" "aw1"), std::string::npos);
  size_t first = block.find("\xAE" "aw\xAF");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(block.find("\xAE" "aw\xAF", first + 1), std::string::npos);
  EXPECT_NE(block.find("49 0.000000 -2.833333 1.2 0.2 180 0 1 \xAE" "aw\xAF\n"), std::string::npos);
  // the band of the all-round weld: the contour offset by 2 mm
  EXPECT_NE(block.find(" 21 0\n20 58\n20 44\n18 20\n"), std::string::npos);
}

TEST_F(Connection_Drawing, MainWindowPicturesOfEveryKindAndForm) {
  for (const Named_Form& form : kForms) {
    std::string svg = Main_Loop_Drawing(*form.connection);
    const std::string golden = std::string(form.name) + ".svg";
    Expect_Reviewed_List_File(svg, kFixtures + golden, golden.c_str());
  }
}

TEST_F(Connection_Drawing, GraphicBlocksOfTheEightKinds) {
  const Named_Form blocks[] = {{"i_parallel_flanges", &kI_Parallel}, {"msh_rolled", &kMSH_Rolled},
                               {"u_rolled", &kU_Rolled},             {"t_rolled", &kT_Rolled},
                               {"angle", &kAngle},                   {"tube", &kTube},
                               {"flat", &kFlat},                     {"round", &kRound}};
  for (const Named_Form& form : blocks) {
    const std::string golden = std::string(form.name) + ".OLI";
    Expect_Reviewed_List_File(Draw_Into_List(*form.connection), kFixtures + golden, golden.c_str());
  }
}

TEST_F(Connection_Drawing, PrintedBlockIsAPdfWithItsTitle) {
  const std::string folder = Fresh_Test_Folder("connection_drawing_pdf");
  const std::string list = folder + "/0001_05.OLI";
  FILE* file = fopen(list.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs("#CONTENTS\n POS. 1: Stirnplatte\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Anschluss\n#END_OF_TEXT\n", file);
  Drawing_OLI_File = file;
  Set_Up_Connection(kI_Sloped);
  Draw_Weld_Connection(&g_nachweis_record_27, 0, 0, 100, 100, 2, 0, 0, 1, 1, "I200");
  Drawing_OLI_File = nullptr;
  fclose(file);
  ASSERT_EQ(Quick_OLI_Print_("0001", list.c_str()), 0);
  const std::string pdf = folder + "/0001_05.pdf";
  EXPECT_EQ(Read_File(pdf).substr(0, 5), "%PDF-");
  const std::string text = Command_Output("pdftotext -layout '" + pdf + "' - 2>&1");
  EXPECT_NE(text.find("Ma\xC3\x9F" "st\xC3\xA4" "bliche Darstellung Kehlnahtanschluss"), std::string::npos) << text;
  EXPECT_NE(text.find("aw1"), std::string::npos) << text;
}

}  // namespace

namespace {

// The inner flange face of a rolled channel slopes by 8 % up to a height of 301 mm (thickness
// held at half the width) and by 5 % above (held at the middle of the flange outside the web):
// the face meets the tip rounding at x = b - r2 with u = t - p (b - r2 - x_ref).
TEST_F(Connection_Drawing, RolledChannelFlangeSlopeChangesAbove301Millimetres) {
  struct Case {
    Test_Connection c;
    double r2, u;  // mm
  };
  const Case cases[] = {
      {{3, 1, "U300", 300, 100, 16, 10, 16, {0, 100, 66, 300, 236, 66, 100}, 5, 0}, 8, 16 - 0.08 * (100 - 8 - 50)},
      {{3, 1, "U320", 320, 100, 17.5, 14, 17.5, {0, 100, 60, 320, 250, 60, 100}, 5, 0}, 8.75,
       17.5 - 0.05 * (100 - 8.75 - 57)},
  };
  for (const Case& k : cases) {
    Main_Loop_Drawing(k.c);
    bool found = false;
    for (int i = 0; i < Weld_Contour.contour_count; ++i)
      if (std::fabs(std::fabs(Weld_Contour.contour_y[i]) - (k.c.b - k.r2) / 10) < 1e-4 &&
          std::fabs(Weld_Contour.contour_z[i] - k.u / 10) < 1e-4)
        found = true;
    EXPECT_TRUE(found) << k.c.name << ": no contour point at the end of the sloped face, u = " << k.u;
  }
}

}  // namespace
