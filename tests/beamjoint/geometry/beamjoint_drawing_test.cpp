// The scaled drawing of the secondary-beam connection and its message sheet: the reviewed graphic
// block of each base type and of the defaults, the margins, the picture box, the notch outlines,
// the bolt pictures, a snapshot of the work area, and the sheet of the recorded messages with the
// status symbol of the geometry sheet. Texts compared with the screen are UTF-8 literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "beamjoint/geometry/connection_drawing_16.h"
#include "beamjoint/geometry/geometry_messages_16.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/event_script.h"
#include "tests/support/list_compare.h"
#include "tests/support/svg_texts.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "tests/support/text_lines.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"

namespace {

using Record = Nachweis_Record_16;

const std::string kFixtures = ZORB_SOURCE_DIR "/tests/fixtures/beamjoint/";

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
bool Shows(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::unique_ptr<Record> Fixture(const char* name) {
  auto record = std::make_unique<Record>();
  FILE* file = fopen((kFixtures + name).c_str(), "rb");
  EXPECT_NE(file, nullptr) << name;
  if (file == nullptr) return record;
  EXPECT_EQ(Read_Record_16(file, record.get()), 1) << name;
  fclose(file);
  return record;
}

std::unique_ptr<Record> Defaults() {
  auto record = std::make_unique<Record>(Default_Record_16);
  Derive_Bolt_Part(&record->bolts);
  return record;
}

// The typified layouts the next designs will find, as their header gives them to the drawing.
void Typified_Angles(Record& r) {
  r.results.header = Typified_Header_16{3, 1, 40.0, 50.0, 55.0, 0.0, 0.0};
}
void Typified_End_Plate(Record& r) {
  r.results.header = Typified_Header_16{3, 0, 40.0, 40.0, 0.0, 0.0, 160.0};
}

// The graphic block of one pass into an output list.
std::string Block_Of(Record* record) {
  FILE* list = tmpfile();
  EXPECT_NE(list, nullptr);
  if (list == nullptr) return "";
  Write_Connection_Drawing_16(list, record);
  EXPECT_EQ(Drawing_OLI_File, nullptr);
  return Contents(list);
}

class Beamjoint_Drawing : public testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    folder = Fresh_Test_Folder("beamjoint_drawing");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    unsetenv("ZORBWIN_PICTURES");
    Init_Grafik_Mode_();
    pxCls_();
    Message_Button_Handle = -1;
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_PICTURES");
    Clear_Geometry_Messages();
    Message_Button_Handle = -1;
  }
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }
};

// --- output list ------------------------------------------------------------------------------

TEST_F(Beamjoint_Drawing, ReviewedGraphicBlockOfEachBaseType) {
  struct Case {
    const char* fixture;  // null: the defaults
    void (*typified)(Record&);
    const char* golden;
  };
  const Case cases[] = {
      {nullptr, nullptr, "drawing_default.OLI"},
      {"angles_both_sides.INP", nullptr, "drawing_angles_both_sides.OLI"},
      {"typified_angles_right.INP", Typified_Angles, "drawing_typified_angles_right.OLI"},
      {"end_plate_right.INP", Typified_End_Plate, "drawing_end_plate_right.OLI"},
      {"fin_plate_right.INP", nullptr, "drawing_fin_plate_right.OLI"},
  };
  for (const Case& c : cases) {
    auto record = c.fixture == nullptr ? Defaults() : Fixture(c.fixture);
    if (c.typified != nullptr) c.typified(*record);
    const std::string block = Block_Of(record.get());
    Expect_Reviewed_List_File(block, kFixtures + c.golden, c.golden);
    EXPECT_EQ(block, Read_Whole(kFixtures + c.golden)) << c.golden;
  }
}

TEST_F(Beamjoint_Drawing, MainBeamFailureWritesNoBlock) {
  auto record = Defaults();
  record->main_beam.found = 0;
  EXPECT_EQ(Block_Of(record.get()), "");
  EXPECT_EQ(Geometry_Message_List.count, 1);
  record = Defaults();
  record->main_beam.t = record->main_beam.h / 2;
  EXPECT_EQ(Block_Of(record.get()), "");
}

TEST_F(Beamjoint_Drawing, SecondaryBeamOutlineHasTheCornersOfItsNotch) {
  const int corners[5] = {4, 12, 20, 8, 12};
  for (int type = 0; type <= 4; ++type) {
    auto record = Fixture("angles_both_sides.INP");
    record->arrangement = kLeftOnly_16;
    record->left_notch.type = type;
    const std::vector<std::string> lines = Text_Lines(Block_Of(record.get()));
    const auto web = std::find(lines.begin(), lines.end(), "20 59");
    ASSERT_NE(web, lines.end()) << type;
    EXPECT_EQ(*(web + 1), "18 " + std::to_string(corners[type])) << type;
    // the outline closes at the drawn end, on the beam's bottom
    const std::string last = *(web + 1 + corners[type]);
    EXPECT_TRUE(std::regex_match(last, std::regex(" -[0-9.]+ 280\\.00"))) << type << ": " << last;
  }
}

TEST_F(Beamjoint_Drawing, PictureBoxKeepsTheSideTheProportionReaches) {
  struct Case {
    double W, H;
    double width, height;
  };
  const Case cases[] = {
      {1700.0, 600.0, 17.0, 6.0},   // exactly 6:17: the width stays
      {1700.0, 601.0, 6.0 * 1700.0 / 601.0, 6.0},
      {1000.0, 200.0, 17.0, 3.4},
  };
  for (const Case& c : cases) {
    double width = 0, height = 0;
    Picture_Box_16(Drawing_Extents_16{-c.W / 2, c.W / 2, 0.0, c.H}, &width, &height);
    EXPECT_DOUBLE_EQ(width, c.width) << c.H;
    EXPECT_DOUBLE_EQ(height, c.height) << c.H;
  }
}

TEST_F(Beamjoint_Drawing, ExtentsOfARightOnlyConnectionStartAtTheMainBeamFlange) {
  auto record = Fixture("fin_plate_right.INP");
  Connection_Geometry_16 g{};
  Check_Connection_Geometry_16(record.get(), &record->bolts, &g);
  const Drawing_Extents_16 e = Connection_Extents_16(g);
  EXPECT_EQ(e.x_min, -90.0);
  // the fin plate reaches beyond the beam end, so the drawn end lies 200 mm beyond it
  EXPECT_EQ(e.x_max, g.right.x_F + 200.0);
  EXPECT_EQ(e.y_min, 0.0);
  EXPECT_EQ(e.y_max, 397.0);
}

// --- screen -----------------------------------------------------------------------------------

TEST_F(Beamjoint_Drawing, MarginsWidenAbove500Pixels) {
  struct Case {
    int width;
    int margin_x, margin_y;
  };
  const Case cases[] = {{500, 30, 20}, {501, 80, 60}};
  const Drawing_Extents_16 e{-100.0, 100.0, 0.0, 400.0};
  for (const Case& c : cases) {
    Screen_Placement_16 p{};
    ASSERT_EQ(Place_On_Screen_16(e, 10, 10, 10 + c.width, 410, &p), 0);
    EXPECT_EQ(p.margin_x, c.margin_x) << c.width;
    EXPECT_EQ(p.margin_y, c.margin_y) << c.width;
    // the inner box is wider than the drawing's proportion: its height governs
    EXPECT_DOUBLE_EQ(p.k, (400.0 - 2 * c.margin_y) / 400.0) << c.width;
    EXPECT_EQ(Pixel_Y_16(p, 0.0), 10 + c.margin_y) << c.width;
  }
  // a rectangle that leaves no inner box draws nothing
  Screen_Placement_16 p{};
  EXPECT_EQ(Place_On_Screen_16(e, 0, 0, 50, 30, &p), 1);
}

TEST_F(Beamjoint_Drawing, BoltPicturesAreCutFromTheirSheetAndClamped) {
  setenv("ZORBWIN_PICTURES", Stand_In_Pictures(folder, "screws.bmp").c_str(), 1);
  struct Case {
    int kind, size, x;
    const char* drawn;  // x, y, width, height and the part of the sheet
  };
  const Case cases[] = {
      {0, 1, 100, "x=\"86\" y=\"199\" width=\"15\" height=\"4\" viewBox=\"1 1 16 3\""},
      {1, 40, 200, "x=\"200\" y=\"190\" width=\"22\" height=\"22\" viewBox=\"16 433 22 21\""},
      {2, 10, 300, "x=\"287\" y=\"195\" width=\"27\" height=\"12\" viewBox=\"37 169 27 10\""},
  };
  for (const Case& c : cases) Draw_Bolt_Pictures_16(c.kind, c.size, c.x, 200);
  Draw_Bolt_Pictures_16(3, 10, 400, 200);  // no such kind
  const std::string svg = Snapshot();
  for (const Case& c : cases) EXPECT_TRUE(Shows(svg, c.drawn)) << c.kind << "\n" << svg;
  size_t parts = 0;
  for (size_t at = svg.find("<svg x="); at != std::string::npos; at = svg.find("<svg x=", at + 1)) ++parts;
  EXPECT_EQ(parts, 3u);
}

// The SVG polygons: their points and their fill.
struct Svg_Polygon {
  std::vector<int> points;
  std::string fill;
};
std::vector<Svg_Polygon> Polygons_Of(const std::string& svg) {
  std::vector<Svg_Polygon> polygons;
  const std::regex polygon("<polygon points=\"([-0-9, ]+)\" fill=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon); it != std::sregex_iterator(); ++it) {
    Svg_Polygon p;
    std::string text = (*it)[1];
    p.fill = (*it)[2];
    std::replace(text.begin(), text.end(), ',', ' ');
    char* at = text.data();
    char* end = nullptr;
    for (long v = strtol(at, &end, 10); end != at; v = strtol(at, &end, 10)) {
      p.points.push_back(static_cast<int>(v));
      at = end;
    }
    polygons.push_back(p);
  }
  return polygons;
}

TEST_F(Beamjoint_Drawing, WorkAreaShowsTheDefaultConnectionToScale) {
  auto record = Defaults();
  const int x0 = 5, y0 = 40, x1 = _NPIXEL_X - 6, y1 = _NPIXEL_Y - 6;
  Check_And_Draw_Geometry_16(record.get(), &record->bolts, x0, y0, x1, y1);
  const std::string svg = Snapshot();
  ASSERT_EQ(Beam_Drawing_Colours.done, 1);
  Connection_Geometry_16 g{};
  Check_Connection_Geometry_16(record.get(), &record->bolts, &g);
  Screen_Placement_16 p{};
  ASSERT_EQ(Place_On_Screen_16(Connection_Extents_16(g), x0, y0, x1, y1, &p), 0);

  // the main beam, 20 corners: two shadows shifted by 2 and 1 px, the face, the hatch over it;
  // as wide and as high as the scale makes 180 x 397 mm
  std::vector<Svg_Polygon> main, beams;
  for (const Svg_Polygon& polygon : Polygons_Of(svg)) (polygon.points.size() == 40 ? main : beams).push_back(polygon);
  ASSERT_EQ(main.size(), 4u) << svg;
  EXPECT_EQ(main[0].points[0], main[2].points[0] + 2);
  EXPECT_EQ(main[1].points[1], main[2].points[1] + 1);
  EXPECT_EQ(main[3].points, main[2].points);
  EXPECT_TRUE(Shows(main[3].fill, "url(#fill")) << main[3].fill;
  EXPECT_NEAR(main[2].points[38] - main[2].points[0], p.k * 180.0, 1.0);
  EXPECT_NEAR(main[2].points[19] - main[2].points[1], p.k * 397.0, 1.0);

  // the two secondary beams (the left one notched, 12 corners); together they span the inner
  // box across, 80 px in from the rectangle
  ASSERT_EQ(beams.size(), 2u);
  EXPECT_EQ(beams[0].points.size(), 24u);
  EXPECT_EQ(beams[1].points.size(), 8u);
  EXPECT_NEAR(beams[0].points[0], x0 + 80, 1);
  EXPECT_NEAR(beams[1].points[0], x1 - 80, 1);
  // the bottom of the left beam lies 280 mm below the main beam's top
  EXPECT_NEAR(beams[0].points[21] - main[2].points[1], p.k * 280.0, 1.0);

  // a head and a nut for each bolt of the row (placeholders: the test has no picture sheet)
  size_t pictures = 0;
  for (size_t at = svg.find("class=\"picture\""); at != std::string::npos; at = svg.find("class=\"picture\"", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 2u * static_cast<size_t>(g.bolt_count)) << svg;
}

TEST_F(Beamjoint_Drawing, MainBeamFailureLeavesTheWorkAreaEmpty) {
  auto record = Defaults();
  record->main_beam.found = 0;
  Check_And_Draw_Geometry_16(record.get(), &record->bolts, 5, 40, 600, 400);
  const std::string svg = Snapshot();
  EXPECT_TRUE(Polygons_Of(svg).empty());
  EXPECT_TRUE(Shows(svg, "fill=\"" + zw_colour(Beam_Drawing_Colours.background) + "\"")) << svg;
}

// --- messages ---------------------------------------------------------------------------------

int Next_Handle() {
  const int sheet = Define_Prop_Sheet_(0, 0, 10, 10, 0, 0, nullptr, 0, 0);
  Undefine_Prop_Sheet_();
  return sheet + 1;
}

class Geometry_Messages : public Beamjoint_Drawing {
 protected:
  std::string Show(std::vector<Svg_Text>* texts, const std::string& scroll = "") {
    pxCls_();
    const std::string screen = Run_Dialog("snapshot\n" + scroll + "ok\n", [] {
      Show_Geometry_Messages_16();
      return 0;
    }, 0);
    *texts = Texts_Of(Newest_Snapshot(folder));
    setenv("ZORBWIN_QUIET", "1", 1);
    return screen;
  }
};

TEST_F(Geometry_Messages, HeadingsTextsColoursAndLineSpacing) {
  const std::string warning = zw_colour(Nearest_Color_Index_(120, 120, 220));
  const std::string black = zw_colour(_BLACK_CI);
  ASSERT_NE(warning, black);
  // in list order: a warning of one line, an error of three, a warning whose heading is black,
  // a notch warning with its wide second line, two numbers the table lacks
  for (int number : {1201, 700, 1600, 1042, 5, 1203, 1301}) Record_Geometry_Message(number);
  std::vector<Svg_Text> texts;
  const std::string screen = Show(&texts);
  EXPECT_TRUE(Shows(screen, "Fehlermeldungen und Warnungen")) << screen;
  struct Expected {
    std::string text;
    int y;  // from the first heading
    bool black;
  };
  const Expected expected[] = {
      {"Schraubenanordnung:", 0, false},
      {U8(u8"Der Wert für e1 ist kleiner als zulässig. (1.2*dL)."), 0, false},
      {"Schraubenbild:", 18, true},
      {U8(u8"Das Wurzelmaß w3 (kurzer Winkelschenkel) des linken Winkel-"), 18, true},
      {U8(u8"paares paßt nicht zu w3 des rechten Winkelpaares!"), 34, true},
      {U8(u8"Bitte andere Winkel auswählen."), 50, true},
      {"Basistyp 1 und 2:", 68, true},
      {U8(u8" sollte kleiner als 2 * Winkeldicke sein."), 84, false},
      {"linker Winkel:", 102, false},
      {U8(u8"beachten Sie, daß hier noch eine Schweißnaht untergebracht werden muss."), 120, false},
      {"Schraubenbild (links):", 156, false},
  };
  const Svg_Text* first = Find_Text(texts, "Schraubenanordnung:");
  ASSERT_NE(first, nullptr);
  for (const Expected& e : expected) {
    const Svg_Text* t = nullptr;
    for (const Svg_Text& candidate : texts)
      if (candidate.text == e.text && candidate.y - first->y == e.y) t = &candidate;
    ASSERT_NE(t, nullptr) << e.text << " at " << e.y;
    EXPECT_EQ(t->fill, e.black ? black : warning) << e.text;
  }
  // 5 (an error number) and 1301 show only "keine Meldung:", in the warning colour, each one line
  // (a heading is drawn twice, one pixel apart)
  std::vector<int> unknown;
  for (const Svg_Text& t : texts)
    if (t.text == "keine Meldung:") {
      EXPECT_EQ(t.fill, warning);
      if (std::find(unknown.begin(), unknown.end(), t.y - first->y) == unknown.end()) unknown.push_back(t.y - first->y);
    }
  EXPECT_EQ(unknown, (std::vector<int>{138, 174}));
  // headings are emphasised: drawn twice, one pixel apart
  size_t headings = 0;
  for (const Svg_Text& t : texts) headings += t.text == "Schraubenanordnung:";
  EXPECT_EQ(headings, 2u);
  // the sheet reads the list and leaves it
  EXPECT_EQ(Geometry_Message_List.count, 7);
}

// The area scrolls downwards only when its vertical slider is active.
TEST_F(Geometry_Messages, ThirtyMessagesNeedTheVerticalSliderNoneLeaveTheAreaEmpty) {
  std::vector<Svg_Text> texts;
  std::string area = std::to_string(Next_Handle() + 2);
  std::string screen = Show(&texts, "scroll " + area + " 0 900\n");
  EXPECT_TRUE(Shows(screen, "Rollbereich " + area + " gerollt auf 0, 0\n")) << screen;
  EXPECT_EQ(Find_Text(texts, "keine Meldung:"), nullptr);

  for (int i = 0; i < 30; ++i) Record_Geometry_Message(1201);
  area = std::to_string(Next_Handle() + 2);
  screen = Show(&texts, "scroll " + area + " 0 900\n");
  // 30 one-line entries from y 25, 18 apart; the contents reach 10 px below the last; the area
  // shows 240 - 50 - 1 less the horizontal slider's 17 = 172 px of them
  EXPECT_TRUE(Shows(screen, "Rollbereich " + area + " gerollt auf 0, " + std::to_string(25 + 18 * 29 + 10 - 172) + "\n"))
      << screen;
}

TEST_F(Geometry_Messages, StatusSymbolOnlyWithAnOpenSheetAndMessages) {
  struct Case {
    bool sheet_open;
    int messages;
    bool shown;
  };
  const Case cases[] = {{true, 0, false}, {false, 1, false}, {true, 1, true}};
  for (const Case& c : cases) {
    Clear_Geometry_Messages();
    for (int i = 0; i < c.messages; ++i) Record_Geometry_Message(1202);
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "Geometrie", 4, 1);
    const int button = Add_HTMLStyle_Button_to_PS_(325, 160, 365, 190, 20, "Meldungen");
    Change_Activity_PS_(button, -1);
    Add_Single_Button_to_PS_(110, 360, 1, 99, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    Message_Button_Handle = c.sheet_open ? button : -1;
    pxCls_();
    Show_Geometry_Status_16(325, 160);
    const std::string screen =
        Run_Dialog("snapshot\n20\nabbruch\n", [] { return Edit_Prop_Sheet_(); }, c.shown ? 20 : 99);
    setenv("ZORBWIN_QUIET", "1", 1);
    const std::string svg = Newest_Snapshot(folder);
    Undefine_Prop_Sheet_();
    Message_Button_Handle = -1;
    EXPECT_EQ(Shows(screen, "Meldungen  (inaktiv)"), !c.shown) << screen;
    // the symbol's top row starts with its outline at (325 + 13 + 3, 160 + 14); its question mark
    // begins three rows down
    EXPECT_EQ(Shows(svg, "<rect x=\"341\" y=\"174\""), c.shown) << c.sheet_open << c.messages;
    EXPECT_EQ(Shows(svg, "<rect x=\"344\" y=\"177\""), c.shown) << c.sheet_open << c.messages;
  }
}

}  // namespace
