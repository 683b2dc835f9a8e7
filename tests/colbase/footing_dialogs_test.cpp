// The footing's dialogs driven through the event stream: what each shows, what OK stores and
// what it refuses (the box, the dialog staying open), what cancel leaves; the footing sketch as
// an SVG snapshot.
//
// This binary is compiled for code page 850; the screen text is UTF-8, so the texts looked for
// on the screen are written as u8 literals.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "colbase/foundation/foundation_dialogs.h"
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
    if (b.fill == zw_colour(Frame_Colour_Slot(colour_value))) found.push_back(b);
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

// Distinct colours for the sketch's concrete and steel, as the frame's palette has them.
void Set_Sketch_Palette() {
  pxSCR_(Frame_Colour_Slot(Frame_Colours[1]), 200, 200, 200);
  pxSCR_(Frame_Colour_Slot(Frame_Colours[4]), 40, 80, 200);
}

// --- geometry ----------------------------------------------------------------------------------

class Footing_Geometry : public testing::Test {
 protected:
  void SetUp() override {
    g = kDefault_Foundation_Record.geometry;
    Column_Base_Stale_Flag = 0;
    Set_Sketch_Palette();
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
    Set_Sketch_Palette();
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

TEST_F(Footing_Sketch, NoFootingWithoutPositiveDimensions) {
  for (double b_x : {0.0, -1.0}) EXPECT_TRUE(Draw(b_x, 3.0, 1.0).empty());
  EXPECT_TRUE(Draw(4.0, 3.0, 0.0).empty());
  EXPECT_TRUE(Draw(4.0, 0.0, 1.0).empty());
}

}  // namespace
