// The footing's dialogs driven through the event stream: what each shows, what OK stores and
// what it refuses (the box, the dialog staying open), what cancel leaves; the footing sketch as
// an SVG snapshot.
//
// This binary is compiled for code page 850; the screen text is UTF-8, so the texts looked for
// on the screen are written as u8 literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "colbase/foundation/foundation_dialogs.h"
#include "colbase/foundation/soil_dialogs.h"
#include "colbase/frame/helpers/frame_state.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// The first screen line that holds `text` (empty when none).
std::string Line_Of(const std::string& screen, const std::string& text) {
  const size_t at = screen.find(text);
  if (at == std::string::npos) return "";
  const size_t begin = screen.rfind('\n', at);
  const size_t end = screen.find('\n', at);
  return screen.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1));
}
bool Editable(const std::string& line) {
  return !line.empty() && line.find("inaktiv") == std::string::npos && line.find("nur Anzeige") == std::string::npos;
}

// A filled polygon of a snapshot: its bounding box and fill colour.
struct Box {
  int x1, y1, x2, y2;
  std::string fill;
};
std::vector<Box> Polygons(const std::string& svg) {
  std::vector<Box> boxes;
  const std::regex polygon("<polygon points=\"([^\"]*)\" fill=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon); it != std::sregex_iterator(); ++it) {
    Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20), (*it)[2]};
    const std::string points = (*it)[1];
    int x = 0, y = 0, used = 0;
    for (const char* p = points.c_str(); sscanf(p, "%d,%d%n", &x, &y, &used) == 2; p += used) {
      b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
    }
    boxes.push_back(b);
  }
  return boxes;
}
std::vector<Box> Filled_In(const std::vector<Box>& boxes, int colour_value) {
  std::vector<Box> found;
  for (const Box& b : boxes)
    if (b.fill == zw_colour(colour_value)) found.push_back(b);
  return found;
}

// Snapshots written into a fresh folder while the fixture lives.
class Snapshots {
 public:
  explicit Snapshots(const char* name) : folder_(Fresh_Test_Folder(name)) { setenv("ZORBWIN_SNAPSHOT", folder_.c_str(), 1); }
  ~Snapshots() { unsetenv("ZORBWIN_SNAPSHOT"); }
  std::string Newest() { return Newest_Snapshot(folder_); }

 private:
  std::string folder_;
};

// The handle the next property sheet will get: the layer numbers sheets and elements in one
// sequence, so a sheet's fields follow it (the first field has the sheet's handle + 1).
int Next_Sheet_Handle() {
  const int probe = Define_Prop_Sheet_(0, 0, 10, 10, 1, 1, "probe", 1, 1);
  Undefine_Prop_Sheet_();
  return probe + 1;
}

// The texts of a snapshot without their markup (a subscript's span gone, its letters kept).
std::vector<std::string> Plain_Texts(const std::string& svg) {
  std::vector<std::string> texts;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t end = svg.find("</text>", at);
    std::string content;
    bool in_tag = false;
    for (size_t k = svg.find('>', at) + 1; k < end; ++k) {
      if (svg[k] == '<') in_tag = true;
      else if (svg[k] == '>') in_tag = false;
      else if (!in_tag) content += svg[k];
    }
    texts.push_back(content);
  }
  return texts;
}
int Count_Of(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// --- geometry ----------------------------------------------------------------------------------

class Footing_Geometry : public testing::Test {
 protected:
  void SetUp() override {
    g = kDefault_Foundation_Record.geometry;
    Column_Base_Stale_Flag = 0;
  }
  // The set lines of the footing's b_x and b_y (the foot plate has labels of the same names).
  static std::string Set_B(double b_x, double b_y) {
    const int sheet = Next_Sheet_Handle();
    return "set " + std::to_string(sheet + 1) + " " + std::to_string(b_x) + "\nset " + std::to_string(sheet + 2) +
           " " + std::to_string(b_y) + "\n";
  }
  std::string Run(const std::string& lines, int expected) {
    return Run_Dialog(lines, [this] { return Edit_Foundation_Geometry(&g); }, expected);
  }
  Foundation_Geometry_Part g;
};

TEST_F(Footing_Geometry, DefaultsShownWithTheFootPlateNotEditable) {
  const std::string screen = Run("abbruch\n", 0);
  for (const char* line : {"b_x = 4.00 m", "b_y = 3.00 m", "d = 1.00 m", "h_su1 = 5.10 cm", "h_su2 = 6.30 cm",
                           "a_x = 0.40 m", "a_y = 0.30 m"})
    EXPECT_TRUE(Editable(Line_Of(screen, line))) << line << "\n" << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "b_x = 0.40 m"))) << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "b_y = 0.30 m"))) << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "= Rechteck"))) << screen;
  EXPECT_TRUE(Shows(screen, U8(u8"Exzentrizität"))) << screen;
  EXPECT_EQ(Column_Base_Stale_Flag, 0);
}

// The copy button (the library copies the sheet) only starts the next pass: the dialog stays
// open with the values typed so far, and OK then stores them.
TEST_F(Footing_Geometry, CopyButtonKeepsTheDialogAndItsValues) {
  const std::string screen = Run("d = 1.5\nkopieren\n102\nok\n", 1);
  EXPECT_TRUE(Shows(screen, "Knopf 102: Kopieren")) << screen;
  EXPECT_DOUBLE_EQ(g.d, 1.5);
}

// The sheet's top left corner stands 10 + 186 left of and 196 above its remembered centre (the
// screen's centre first); it follows the user's drag to the next opening and is not fitted back
// onto the screen.
TEST_F(Footing_Geometry, SheetOpensAroundItsCentreAndKeepsADrag) {
  auto corner = [](const std::string& svg) {
    int x1 = 0, y1 = 0;
    const std::string head = "<g class=\"sheet\" data-box=\"";
    const size_t at = svg.find(head);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) sscanf(svg.c_str() + at + head.size(), "%d %d", &x1, &y1);
    return std::pair<int, int>{x1, y1};
  };
  Snapshots snapshots("footing_place");
  Run("ziehen 600 0\nabbruch\n", 0);
  Run("abbruch\n", 0);
  EXPECT_EQ(corner(snapshots.Newest()), std::make_pair(512 + 600 - 196, 384 - 196));
  Run("ziehen -600 0\nabbruch\n", 0);  // back where the other tests expect it
  Run("abbruch\n", 0);
  EXPECT_EQ(corner(snapshots.Newest()), std::make_pair(512 - 196, 384 - 196));
}

TEST_F(Footing_Geometry, PlateFromTheBaseSheetShownAndDrawn) {
  g.c_x = 0.5;
  g.c_y = 0.4;
  Snapshots snapshots("footing_plate_500");
  const std::string screen = Run("abbruch\n", 0);
  EXPECT_FALSE(Editable(Line_Of(screen, "b_x = 0.50 m"))) << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "b_y = 0.40 m"))) << screen;
  // the plan: footing 4.00 x 3.00 and the plate 0.50 x 0.40 at the eccentricity 0.40, 0.30
  const std::vector<Box> concrete = Filled_In(Polygons(snapshots.Newest()), Frame_Colours[1]);
  const std::vector<Box> steel = Filled_In(Polygons(snapshots.Newest()), Frame_Colours[4]);
  ASSERT_GE(concrete.size(), 2u);
  ASSERT_GE(steel.size(), 1u);
  const Box& plan = concrete.back();
  const Box& plate = steel.back();
  const double s = (plan.x2 - plan.x1) / 4.0;
  EXPECT_NEAR(plate.x2 - plate.x1, 0.5 * s, 1.5);
  EXPECT_NEAR(plate.y2 - plate.y1, 0.4 * s, 1.5);
  // a shown eccentricity of +0.40 puts the plate left of the centre, +0.30 below it
  EXPECT_NEAR((plate.x1 + plate.x2) / 2.0, (plan.x1 + plan.x2) / 2.0 - 0.4 * s, 1.5);
  EXPECT_NEAR((plate.y1 + plate.y2) / 2.0, (plan.y1 + plan.y2) / 2.0 + 0.3 * s, 1.5);
}

TEST_F(Footing_Geometry, PositionModeShowsTheDistanceFromTheEdge) {
  g.position_mode = 1;
  const std::string screen = Run("ok\n", 1);
  EXPECT_TRUE(Shows(screen, U8(u8"Stützenstellung"))) << screen;
  EXPECT_TRUE(Shows(screen, "a_x = 2.40 m")) << screen;
  EXPECT_TRUE(Shows(screen, "a_y = 1.80 m")) << screen;
  EXPECT_NEAR(g.a_x, -0.40, 1e-12);
  EXPECT_NEAR(g.a_y, -0.30, 1e-12);
  EXPECT_EQ(g.position_mode, 1);
  EXPECT_EQ(Column_Base_Stale_Flag, 1);
}

TEST_F(Footing_Geometry, CentredColumnInPositionModeIsDrawnInTheMiddle) {
  g.position_mode = 1;
  Snapshots snapshots("footing_centred");
  Run("a_x = 2.00\na_y = 1.50\nok\n", 1);
  EXPECT_NEAR(g.a_x, 0.0, 1e-12);
  EXPECT_NEAR(g.a_y, 0.0, 1e-12);
  const std::vector<Box> boxes = Polygons(snapshots.Newest());
  const Box plan = Filled_In(boxes, Frame_Colours[1]).back();
  const Box plate = Filled_In(boxes, Frame_Colours[4]).back();
  EXPECT_NEAR(plate.x1 + plate.x2, plan.x1 + plan.x2, 2);
  EXPECT_NEAR(plate.y1 + plate.y2, plan.y1 + plan.y2, 2);
}

// The foot plate's label: b with its subscript x drawn once for the rectangle, b alone for the
// circle; the heading of the position once.
TEST_F(Footing_Geometry, FootPlateLabelAndHeadingDrawnOnce) {
  for (int shape : {0, 1}) {
    SCOPED_TRACE(shape);
    g.column_shape = shape;
    g.column_diameter = 0.45;
    Snapshots snapshots("footing_foot_label");
    Run("abbruch\n", 0);
    const std::vector<std::string> texts = Plain_Texts(snapshots.Newest());
    EXPECT_EQ(Count_Of(texts, "x"), 0);
    EXPECT_EQ(Count_Of(texts, "bx"), shape == 0 ? 2 : 1);  // the footing's b_x, the plate's
    EXPECT_EQ(Count_Of(texts, "b"), shape == 0 ? 0 : 1);
    EXPECT_EQ(Count_Of(texts, U8(u8"Exzentrizität")), 1);
  }
}

TEST_F(Footing_Geometry, CircularColumnShowsItsDiameter) {
  g.column_shape = 1;
  g.column_diameter = 0.45;
  Snapshots snapshots("footing_circle");
  const std::string screen = Run("abbruch\n", 0);
  EXPECT_TRUE(Shows(screen, "b = 0.45 m")) << screen;
  EXPECT_TRUE(Shows(screen, "= Kreis")) << screen;
  const std::vector<Box> boxes = Polygons(snapshots.Newest());
  const Box plan = Filled_In(boxes, Frame_Colours[1]).back();
  const Box plate = Filled_In(boxes, Frame_Colours[4]).back();
  const double s = (plan.x2 - plan.x1) / 4.0;
  EXPECT_NEAR(plate.x2 - plate.x1, 0.45 * s, 1.5);  // diameter by c_y
  EXPECT_NEAR(plate.y2 - plate.y1, 0.30 * s, 1.5);
}

// The setter's refusals: the box, the dialog open with the values as typed; a later cancel
// leaves the geometry as it was and the results marked stale.
TEST_F(Footing_Geometry, RefusedValuesKeepTheDialogOpen) {
  struct Case {
    const char* lines;
    const char8_t* message;
    const char* kept;
  };
  const Case cases[] = {
      {"h_su1 = 120\n", u8"Fehler: Stahlrandabstände", "h_su1 = 120.00 cm"},
      {nullptr, u8"Fehler: Plattenabmessungen", "b_x = 0.00 m"},
      {"a_x = 1.90\n", u8"Fehler: Stütze nicht vollständig auf der Fundamentplatte", "a_x = 1.90 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    g = kDefault_Foundation_Record.geometry;
    Column_Base_Stale_Flag = 0;
    const std::string lines = c.lines != nullptr ? c.lines : Set_B(0.0, 3.0);
    const std::string screen = Run(lines + "ok\nabbruch\n", 0);
    const size_t box = screen.find(U8(c.message));
    ASSERT_NE(box, std::string::npos) << screen;
    EXPECT_NE(screen.find(c.kept, box), std::string::npos) << screen;
    EXPECT_EQ(memcmp(&g, &kDefault_Foundation_Record.geometry, sizeof g), 0);
    EXPECT_EQ(Column_Base_Stale_Flag, 1);
  }
}

TEST_F(Footing_Geometry, AcceptedValuesAreNormalisedAndStored) {
  Run(Set_B(5.0, 3.0) + "d = 1.2\nh_su1 = 8\nh_su2 = 6\na_x = -0.5\nok\n", 1);
  EXPECT_DOUBLE_EQ(g.b_x, 5.0);
  EXPECT_DOUBLE_EQ(g.d, 1.2);
  EXPECT_DOUBLE_EQ(g.h_su1, 0.06);  // the two layers in order
  EXPECT_DOUBLE_EQ(g.h_su2, 0.08);
  EXPECT_DOUBLE_EQ(g.a_x, 0.5);
  EXPECT_DOUBLE_EQ(g.c_x, 0.4);  // the foot plate as it was
  EXPECT_DOUBLE_EQ(g.as_ratio, kDefault_Foundation_Record.geometry.as_ratio);  // other kinds' values kept
  EXPECT_DOUBLE_EQ(g.d_w_x, kDefault_Foundation_Record.geometry.d_w_x);
}

// --- the sketch ----------------------------------------------------------------------------------

class Footing_Sketch : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
    pxCls_();
  }
  void TearDown() override { unsetenv("ZORBWIN_QUIET"); }
  std::vector<Box> Draw(double b_x, double b_y, double d) {
    Snapshots snapshots("footing_sketch");
    pxCls_();
    Draw_Foundation_Geometry_Sketch(142, 46, 357, 348, b_x, b_y, 0.4, 0.3, -0.4, -0.3, d, 5.1, 6.3);
    zw_snapshot();
    return Polygons(snapshots.Newest());
  }
};

// Rectangle (142, 46)-(357, 348): centre y 197, usable width 195, half height 131.
TEST_F(Footing_Sketch, TheGoverningDimensionSetsTheScale) {
  // plan width governs 4 x 3 x 1: the plan fills the lower half's height
  std::vector<Box> boxes = Draw(4.0, 3.0, 1.0);
  ASSERT_EQ(boxes.size(), 3u);  // elevation, plan, plate
  EXPECT_EQ(boxes[1].y1, 197 + 10);
  EXPECT_NEAR(boxes[1].y2 - boxes[1].y1, 131, 1);
  EXPECT_EQ(boxes[0].y2, 197 - 10);  // the elevation stands on the middle line
  // a very deep footing: the depth governs, the elevation fills the upper half, the plan shrinks
  boxes = Draw(4.0, 3.0, 10.0);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, 121, 1);
  EXPECT_NEAR(boxes[1].x2 - boxes[1].x1, 4.0 * 12.1, 1);
}

// The footing in the concrete colour, the foot plate in the steel colour, both the frame's
// direct colours whatever the palette holds in the slots of their low bytes; the two
// reinforcement layers as black lines across the elevation, inside the concrete.
TEST_F(Footing_Sketch, FootingPlateAndReinforcementVisible) {
  pxSCR_(Frame_Colours[1] & 0xFF, 0, 0, 0);
  pxSCR_(Frame_Colours[4] & 0xFF, 0, 0, 0);
  Snapshots snapshots("footing_colours");
  pxCls_();
  Draw_Foundation_Geometry_Sketch(142, 46, 357, 348, 4.0, 3.0, 0.4, 0.3, -0.4, -0.3, 1.0, 5.1, 6.3);
  zw_snapshot();
  const std::string svg = snapshots.Newest();
  const std::vector<Box> boxes = Polygons(svg);
  ASSERT_EQ(boxes.size(), 3u);  // elevation, plan, plate
  EXPECT_EQ(boxes[0].fill, "#b6b6aa");
  EXPECT_EQ(boxes[1].fill, "#b6b6aa");
  EXPECT_EQ(boxes[2].fill, "#dadaff");
  const Box& elevation = boxes[0];
  int layers = 0;
  const std::regex line("<line x1=\"(-?\\d+)\" y1=\"(-?\\d+)\" x2=\"(-?\\d+)\" y2=\"(-?\\d+)\" stroke=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    const int x1 = std::stoi((*it)[1]), y1 = std::stoi((*it)[2]), x2 = std::stoi((*it)[3]), y2 = std::stoi((*it)[4]);
    if (y1 != y2 || y1 <= elevation.y1 || y1 >= elevation.y2) continue;  // the outlines lie on the edges
    EXPECT_EQ((*it)[5], "#000000");
    EXPECT_GT(std::min(x1, x2), elevation.x1);
    EXPECT_LT(std::max(x1, x2), elevation.x2);
    ++layers;
  }
  EXPECT_EQ(layers, 2);
}

TEST_F(Footing_Sketch, NoFootingWithoutPositiveDimensions) {
  for (double b_x : {0.0, -1.0}) EXPECT_TRUE(Draw(b_x, 3.0, 1.0).empty());
  EXPECT_TRUE(Draw(4.0, 3.0, 0.0).empty());
  EXPECT_TRUE(Draw(4.0, 0.0, 1.0).empty());
}

// --- options and their sub-dialogs ----------------------------------------------------------------

class Footing_Options : public testing::Test {
 protected:
  void SetUp() override { r = kDefault_Foundation_Record; }
  std::string Options(const std::string& lines, int expected) {
    return Run_Dialog(lines, [this] { return Edit_Foundation_Options(0, &r.options, &r.geometry, &r.material, &r.loads); },
                      expected);
  }
  std::string Soil(const std::string& lines, int expected) {
    return Run_Dialog(lines, [this] { return Edit_Soil_Parameters(0, &r.material, r.geometry, r.loads, r.options); },
                      expected);
  }
  std::string Sliding(const std::string& lines) {
    return Run_Dialog(lines, [this] { Edit_Sliding_Options(0, &r.options, &r.material, r.geometry, r.loads); return 0; },
                      0);
  }
  std::string Bearing(const std::string& lines, int expected) {
    return Run_Dialog(
        lines, [this] { return Edit_Bearing_Capacity_Options(0, &r.options, &r.material, r.geometry, &r.loads); },
        expected);
  }
  std::string Pressure(const std::string& lines) {
    return Run_Dialog(lines, [this] { Edit_Soil_Pressure_Options(0, &r.options, &r.geometry, &r.material, &r.loads); return 0; },
                      0);
  }
  // The screen from the n-th sheet title `title` on (n from 1).
  static std::string Pass(const std::string& screen, const std::string& title, int n) {
    size_t at = 0;
    for (int k = 0; k < n && at != std::string::npos; ++k) at = screen.find("=== " + title, k == 0 ? 0 : at + 1);
    return at == std::string::npos ? "" : screen.substr(at);
  }
  Foundation_Record r;
};

TEST_F(Footing_Options, DefaultsOfferOnlyWhatIsSwitchedOn) {
  const std::string screen = Options("abbruch\n", 0);
  EXPECT_TRUE(Shows(screen, "Kippen = ja")) << screen;
  for (const char* check : {"Sohldruck = nein", "Grundbruch = nein", "Gleiten = nein"}) EXPECT_TRUE(Shows(screen, check));
  for (const char* more : {"Knopf 21:", "Knopf 5:", "Knopf 6:", "Knopf 14:", "Knopf 18:"})
    EXPECT_FALSE(Editable(Line_Of(screen, more))) << more << "\n" << screen;
  EXPECT_TRUE(Shows(screen, "Methode = Heft 399")) << screen;
  EXPECT_TRUE(Editable(Line_Of(screen, U8(u8"\xCE\xB1_D = 0.70")))) << screen;
}

// A check switched on offers its dialog at once and is kept even when the dialog is cancelled.
TEST_F(Footing_Options, CheckSwitchesReachTheRecordAtOnce) {
  const std::string screen = Options("Gleiten = ja\nabbruch\n", 0);
  EXPECT_TRUE(Editable(Line_Of(Pass(screen, "PARAMETER", 2), "Knopf 6:"))) << screen;
  EXPECT_EQ(r.options.sliding_check, 1);
  EXPECT_EQ(r.options.overturning_check, 1);
}

TEST_F(Footing_Options, PunchingMethodSetsTheActiveControls) {
  struct Case {
    const char* method;
    bool kappa, shear;
  };
  for (const Case& c : {Case{"Kein NW", false, false}, Case{"DIN 1045", false, true}, Case{"Heft 326", false, true},
                        Case{"Heft 399", true, true}}) {
    SCOPED_TRACE(c.method);
    r = kDefault_Foundation_Record;
    const std::string screen = Options(std::string("Methode = ") + c.method + "\nabbruch\n", 0);
    const std::string after = Pass(screen, "PARAMETER", 2);
    EXPECT_EQ(Editable(Line_Of(after, U8(u8"\xCE\xB1_D ="))), c.kappa) << after;
    EXPECT_EQ(Editable(Line_Of(after, "Schubbewehrung =")), c.shear) << after;
    EXPECT_EQ(r.options.punching_method, kDefault_Foundation_Record.options.punching_method);  // cancelled
  }
}

TEST_F(Footing_Options, OkStoresTheWorkingValues) {
  const std::string screen = Options(U8(u8"\xCE\xB1_D = 1.5\n\xCE\xB1_D = 0.85\nMethode = Heft 326\nBiegebemessung = 1\n"
                                       u8"Schubbewehrung = nein\nok\n"),
                                     1);
  EXPECT_TRUE(Shows(screen, U8(u8"außerhalb von 0.7 bis 1: 1.5"))) << screen;  // beyond the field's steps
  EXPECT_DOUBLE_EQ(r.options.kappa_d, 0.85);
  EXPECT_EQ(r.options.punching_method, 1);
  EXPECT_EQ(r.options.bending_sections, 1);
  EXPECT_EQ(r.options.avoid_shear_reinforcement, 0);
}

// A sub-dialog commits its own values, whatever the options dialog does afterwards.
TEST_F(Footing_Options, SubDialogsCommitOnTheirOwnOk) {
  Options("Gleiten = ja\npress 6\nLF = 3\nok\nSohldruck = ja\npress 21\nmax \xCF\x83_0 = -300\nok\nabbruch\n", 0);
  EXPECT_DOUBLE_EQ(r.options.eta_g_required, 1.2);
  EXPECT_EQ(r.options.sliding_load_case, 2);
  EXPECT_DOUBLE_EQ(r.material.max_sigma_0, 300.0);
  EXPECT_EQ(r.options.soil_pressure_check, 1);
}

TEST_F(Footing_Options, SlidingLoadCaseFollowsTheFactor) {
  const std::string screen = Sliding("LF = 3\n\xCE\xB7_erf = 1.30\n\xCE\xB7_erf = 1.50\nok\n");
  EXPECT_TRUE(Shows(Pass(screen, "Gleiten", 2), U8(u8"\xCE\xB7_erf = 1.20"))) << screen;
  EXPECT_TRUE(Shows(Pass(screen, "Gleiten", 3), "LF = (keine Wahl)")) << screen;
  EXPECT_TRUE(Shows(Pass(screen, "Gleiten", 4), "LF = 1 ")) << screen;
  EXPECT_EQ(r.options.sliding_load_case, 0);
  EXPECT_DOUBLE_EQ(r.options.eta_g_required, 1.5);
}

TEST_F(Footing_Options, SlidingShareLimit) {
  struct Case {
    double share;
    int stored;
    double kept;
  };
  for (const Case& c : {Case{0.5, 1, 0.5}, Case{0.51, 0, 0.0}, Case{-0.3, 1, 0.3}}) {
    SCOPED_TRACE(c.share);
    r = kDefault_Foundation_Record;
    const std::string box = Screen_Of([&] {
      EXPECT_EQ(Set_Sliding_Options(&r.options, &r.material, 1, -1.35, 0, c.share), c.stored);
    });
    EXPECT_EQ(Shows(box, U8(u8"Fehler: Ansatz fuer stützenden Erddruck > 0.50 !")), c.stored == 0) << box;
    EXPECT_DOUBLE_EQ(r.options.sliding_earth_share, c.kept);
    EXPECT_DOUBLE_EQ(r.options.eta_g_required, c.stored == 1 ? 1.35 : kDefault_Foundation_Record.options.eta_g_required);
  }
  // in the dialog the field's steps end at 0.50: 0.51 is not taken and the dialog stays open
  r = kDefault_Foundation_Record;
  const std::string share = "set " + std::to_string(Next_Sheet_Handle() + 4);
  const std::string screen = Sliding(share + " 0.51\n" + share + " 0.5\nok\n");
  EXPECT_TRUE(Shows(Pass(screen, "Gleiten", 1), U8(u8"außerhalb"))) << screen;
  EXPECT_DOUBLE_EQ(r.options.sliding_earth_share, 0.5);
}

// Undrained ("Porenwasserüberdruck") without cohesion leaves the base no resistance: the dialog
// stores the choice as entered and says that the sliding check cannot be made so.
TEST_F(Footing_Options, SlidingUndrainedWithoutCohesionIsSaid) {
  struct Case {
    int cohesion;
    double c;
    bool said;
  };
  for (const Case& c : {Case{1, 0.0, true}, Case{1, 10.0, false}, Case{0, 0.0, false}}) {
    SCOPED_TRACE(testing::Message() << c.cohesion << " " << c.c);
    r = kDefault_Foundation_Record;
    r.material.c = c.c;
    const std::string box = Screen_Of([&] {
      EXPECT_EQ(Set_Sliding_Options(&r.options, &r.material, 1, 1.35, c.cohesion, 0.0), 1);
    });
    EXPECT_EQ(Shows(box, U8(u8"Porenwasserüberdruck mit c_u = 0: kein Sohlwiderstand")), c.said) << box;
    EXPECT_EQ(Shows(box, U8(u8"Gleitsicherheitsnachweis ist so nicht führbar")), c.said) << box;
    EXPECT_EQ(r.options.sliding_with_cohesion, c.cohesion);
  }
}

// "Bodenparameter" from the sliding dialog: its fields follow the sliding choices as now entered,
// and cancelling leaves the record's sliding options as they were.
TEST_F(Footing_Options, SoilParametersFromSlidingLeaveTheOptions) {
  r.options.sliding_check = 1;
  r.options.sliding_earth_share = 0.25;
  r.options.sliding_with_cohesion = 1;
  const std::string share = "set " + std::to_string(Next_Sheet_Handle() + 4);
  const std::string screen = Sliding(share + U8(u8" 0\nPorenwasserüberdruck = nein\npress 18\nabbruch\nabbruch\n"));
  const std::string soil = Pass(screen, "BODENPARAMETER", 1);
  EXPECT_FALSE(Editable(Line_Of(soil, "K_pgh ="))) << soil;  // share 0 now
  EXPECT_TRUE(Editable(Line_Of(soil, U8(u8"\xCE\xB4 =")))) << soil;   // without cohesion: the friction
  EXPECT_FALSE(Editable(Line_Of(soil, "c ="))) << soil;
  EXPECT_TRUE(Shows(Line_Of(soil, U8(u8"\xCE\xB3_2 =")), U8(u8"kN/m³"))) << soil;  // the unit's raised 3
  EXPECT_DOUBLE_EQ(r.options.sliding_earth_share, 0.25);
  EXPECT_EQ(r.options.sliding_with_cohesion, 1);
}

TEST_F(Footing_Options, BearingLoadCaseSetsTheFactors) {
  const std::string screen = Bearing(U8(u8"LF = 2\n\xCE\xB7_c = 1.6\nabbruch\n"), 0);
  EXPECT_TRUE(Shows(Pass(screen, "   GRUND", 1), U8(u8"\xCE\xB7_c = 1.15"))) << screen;  // opened as stored
  EXPECT_TRUE(Shows(Pass(screen, "   GRUND", 1), "LF = 1 ")) << screen;
  const std::string chosen = Pass(screen, "   GRUND", 2);
  for (const char* line : {"\xCE\xB7_r = 1.15", "\xCE\xB7_c = 1.50", "\xCE\xB7_p = 1.50"}) EXPECT_TRUE(Shows(chosen, line)) << chosen;
  EXPECT_TRUE(Shows(Pass(screen, "   GRUND", 3), "LF = -")) << screen;
  EXPECT_DOUBLE_EQ(r.options.eta_c, kDefault_Foundation_Record.options.eta_c);
}

// A share beyond 100 % (from a file; the field's steps end at 100) is refused on OK while the
// options stored directly keep their new values; cancel then keeps them.
TEST_F(Footing_Options, BearingShareOver100IsRefused) {
  r.options.bearing_earth_share = 150.0;
  const std::string screen = Bearing("LF = 3\nok\nabbruch\n", 0);
  EXPECT_TRUE(Shows(screen, U8(u8"Fehler: Ansatz für Erdwiderstand maximal 100"))) << screen;
  EXPECT_EQ(r.options.bearing_load_case, 2);
  EXPECT_DOUBLE_EQ(r.options.eta_p_required, 1.3);
  EXPECT_DOUBLE_EQ(r.options.bearing_earth_share, 150.0);
  EXPECT_EQ(Set_Bearing_Capacity_Options(&r.options, -80.0), 1);
  EXPECT_DOUBLE_EQ(r.options.bearing_earth_share, 80.0);
}

TEST_F(Footing_Options, SoilFieldsFollowTheChecks) {
  struct Case {
    const char* name;
    int stability, sliding;
    double bearing_share, sliding_share;
    int cohesion;
    std::vector<std::string> editable;
  };
  const Case cases[] = {
      {"all off", 0, 0, 0, 0, 1, {"t_f", "\xCE\xB3_1"}},
      {"bearing, no share", 1, 0, 0, 0, 1, {"t_f", "\xCE\xB3_1", "\xCF\x86", "c", "\xCE\xB3_2"}},
      {"bearing with share", 1, 0, 20, 0, 1, {"t_f", "\xCE\xB3_1", "\xCF\x86", "c", "\xCE\xB3_2", "\xCE\xB4", "K_pgh", "K_pch"}},
      {"sliding with cohesion", 0, 1, 0, 0, 1, {"t_f", "\xCE\xB3_1", "c"}},
      {"sliding with share", 0, 1, 0, 0.3, 0, {"t_f", "\xCE\xB3_1", "K_pgh", "\xCF\x86", "\xCE\xB4"}},
  };
  const char* all[] = {"t_f", "\xCE\xB3_1", "\xCF\x86", "c", "\xCE\xB3_2", "\xCE\xB4", "t_w", "K_pgh", "K_pch"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r = kDefault_Foundation_Record;
    r.options.stability_checks = c.stability;
    r.options.sliding_check = c.sliding;
    r.options.bearing_earth_share = c.bearing_share;
    r.options.sliding_earth_share = c.sliding_share;
    r.options.sliding_with_cohesion = c.cohesion;
    const std::string screen = Soil("abbruch\n", 0);
    for (const char* field : all) {
      bool expected = false;
      for (const std::string& e : c.editable) expected = expected || e == field;
      EXPECT_EQ(Editable(Line_Of(screen, std::string(field) + " =")), expected) << field << "\n" << screen;
    }
    EXPECT_TRUE(Editable(Line_Of(screen, "Knopf 55:")));
    EXPECT_TRUE(Editable(Line_Of(screen, "Knopf 80:")));
  }
}

TEST_F(Footing_Options, SoilParameterChecks) {
  struct Case {
    const char8_t* lines;
    int result;
    const char8_t* message;
  };
  const Case cases[] = {
      {u8"\xCF\x86 = 50\n", 0, u8"Fehler: Reibungswinkel zu groß"},
      {u8"\xCF\x86 = 45\n", 1, nullptr},
      {u8"\xCF\x86 = 0\n", 0, u8"Fehler: Entweder \xCF\x86" u8"2 oder c2 muß größer Null sein !"},
      {u8"\xCF\x86 = 0\nc = 5\n", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.lines));
    r = kDefault_Foundation_Record;
    r.options.stability_checks = 1;
    const std::string screen = Soil(U8(c.lines) + "ok\nabbruch\n", c.result);
    if (c.message != nullptr) {
      EXPECT_TRUE(Shows(screen, U8(c.message))) << screen;
      EXPECT_DOUBLE_EQ(r.material.phi, kDefault_Foundation_Record.material.phi);
    } else {
      EXPECT_FALSE(Shows(screen, "Fehler")) << screen;
    }
  }
}

TEST_F(Footing_Options, SoilParameterButtonsAndNormalisation) {
  r.options.stability_checks = 1;
  r.options.bearing_earth_share = 50;
  const std::string screen = Soil(U8(u8"\xCE\xB4 = 20\n\xCF\x86 = 30\n\xCE\xB4 = 0\npress 80\npress 55\n\xCE\xB3_1 = -18\nok\n"), 1);
  EXPECT_TRUE(Shows(Pass(screen, "BODEN", 2), U8(u8"\xCE\xB4 = -20.0"))) << screen;
  EXPECT_DOUBLE_EQ(r.material.t_f, 1.00);  // "tf=d" with d 1.00
  EXPECT_DOUBLE_EQ(r.material.gamma_1, 18.0);
  EXPECT_NEAR(r.material.K_pgh, 3.0, 1e-9);  // phi 30, delta 0: (1 + sin 30) / (1 - sin 30)
  EXPECT_NEAR(r.material.K_pch, 2.0 * sqrt(3.0), 1e-9);
  EXPECT_DOUBLE_EQ(r.material.delta, 0.0);
}

TEST_F(Footing_Options, SoilPressureOptions) {
  std::string screen = Pressure("max \xCF\x83_0 = -300\nSpannungsverteilung = 0\nok\n");
  EXPECT_FALSE(Editable(Line_Of(screen, "Knopf 35:"))) << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "setzungsempfindlich ="))) << screen;
  EXPECT_FALSE(Editable(Line_Of(screen, "Knopf 32:"))) << screen;
  EXPECT_DOUBLE_EQ(r.material.max_sigma_0, 300.0);
  EXPECT_EQ(r.options.gaping_joint_solver, 0);
  // with the DIN 1054 tables (from a file) the pressure is not entered and the soil is offered
  r.options.din1054_tables = 1;
  screen = Pressure("abbruch\n");
  EXPECT_FALSE(Editable(Line_Of(screen, U8(u8"max \xCF\x83_0 ="))));
  EXPECT_TRUE(Editable(Line_Of(screen, "Knopf 35:"))) << screen;
  EXPECT_TRUE(Editable(Line_Of(screen, "setzungsempfindlich ="))) << screen;
}

TEST_F(Footing_Options, OverturningTableTakesTheTotals) {
  r.loads.count = 2;
  for (int k = 0; k < 2; ++k)
    for (int v = 0; v < kSet_Values; ++v) {
      r.loads.permanent[k][v] = 10.0 * k + v;
      r.loads.total[k][v] = 100.0 + 10.0 * k + v;
    }
  const Foundation_Load_Part before = r.loads;
  std::string screen = Run_Dialog("press 28\nabbruch\n", [this] { return Edit_Overturning_Loads(0, &r.loads); }, 0);
  EXPECT_TRUE(Shows(Pass(screen, "KIPPEN", 2), "114.00")) << screen;
  EXPECT_EQ(memcmp(&before, &r.loads, sizeof before), 0);
  screen = Run_Dialog("press 28\ntabelle[1,5] = 7\nok\n", [this] { return Edit_Overturning_Loads(0, &r.loads); }, 1);
  for (int k = 0; k < 2; ++k)
    for (int v = 0; v < kSet_Values; ++v)
      EXPECT_DOUBLE_EQ(r.loads.permanent[k][v], k == 0 && v == 4 ? 7.0 : before.total[k][v]) << screen;
  r.loads.count = 10;
  screen = Run_Dialog("abbruch\n", [this] { return Edit_Overturning_Loads(0, &r.loads); }, 0);
  EXPECT_TRUE(Shows(screen, "10 Zeilen")) << screen;
}

// The wall's tables (kind 3) show and take only what a wall carries per metre: n_W, h_W, m_W of
// the permanent sets (N, H_x, M_y) and m^I_w (M^I_y); the other values stay as they were.
TEST_F(Footing_Options, WallTablesShowTheWallsLoadsPerMetre) {
  r.loads.count = 2;
  for (int k = 0; k < 2; ++k) {
    for (int v = 0; v < kSet_Values; ++v) {
      r.loads.permanent[k][v] = 10.0 * k + v;
      r.loads.total[k][v] = 100.0 + 10.0 * k + v;
    }
    r.loads.first_order[k][0] = -1.0 - k;
    r.loads.first_order[k][1] = -5.0 - k;
  }
  const Foundation_Load_Part before = r.loads;
  std::string screen =
      Run_Dialog("press 28\nok\n", [this] { return Edit_Overturning_Loads(kFoundation_Strip, &r.loads); }, 1);
  for (const char8_t* text : {u8"ständige Last aus Wand", u8"n_W", u8"h_W", u8"m_W", u8"Hilfe: KIPPEN_VLN_008",
                              u8"Knopf 28: Werteübernahme aus / Eingabeblatt Belastung"})
    EXPECT_TRUE(Shows(screen, U8(text))) << U8(text) << "\n" << screen;
  EXPECT_FALSE(Shows(screen, "Stütze")) << screen;
  EXPECT_TRUE(Shows(screen, "2 |    10.00    11.00    14.00\n")) << screen;  // N, H_x, M_y of the 2nd set
  for (int k = 0; k < 2; ++k)
    for (int v = 0; v < kSet_Values; ++v) {
      const bool shown = v == kSet_N || v == kSet_H_x || v == kSet_M_y;
      EXPECT_DOUBLE_EQ(r.loads.permanent[k][v], shown ? before.total[k][v] : before.permanent[k][v]) << k << " " << v;
    }

  screen = Run_Dialog("press 32\nok\n",
                      [this] { return Edit_First_Order_Moments(kFoundation_Strip, &r.loads, r.geometry); }, 1);
  for (const char* text : {"m_w", "Hilfe: M1_VLN_008", "Knopf 32: Werte"}) EXPECT_TRUE(Shows(screen, text)) << screen;
  EXPECT_TRUE(Shows(screen, "2 |    -6.00\n")) << screen;  // M^I_y alone
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(r.loads.first_order[k][0], before.first_order[k][0]);
    EXPECT_DOUBLE_EQ(r.loads.first_order[k][1], before.total[k][kSet_M_y]);
  }
}

TEST_F(Footing_Options, FirstOrderMomentsTakeTheTotals) {
  r.loads.count = 1;
  r.loads.total[0][kSet_M_x] = -44.44;
  r.loads.total[0][kSet_M_y] = -51.85;
  Run_Dialog("press 32\nok\n", [this] { return Edit_First_Order_Moments(0, &r.loads, r.geometry); }, 1);
  EXPECT_DOUBLE_EQ(r.loads.first_order[0][0], -44.44);
  EXPECT_DOUBLE_EQ(r.loads.first_order[0][1], -51.85);
}

}  // namespace
