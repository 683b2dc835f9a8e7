// The drawings of the output lists as the printer draws them, checked on the rastered page and
// the PDF's words: areas in the paper's colour (the bore of a tube), the footing against the
// soil, the weld labels apart from each other and off the welds, and the frame sized with the
// area factor of the program that prints, in the PDF and in the text view.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/event_script.h"
#include "tests/support/pdf_pixels.h"
#include "tests/support/pdf_words.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kConnection_Factor = 1710.0;  // the area factor of weldjoint's and beamjoint's drawings

// Fill colours of the printer, 0 to 255.
constexpr int kSection[3] = {189, 209, 230};  // 42
constexpr int kWeld[3] = {217, 26, 26};       // 44
constexpr int kPlate[3] = {94, 135, 176};     // 58

std::string Fixture(const char* name) { return Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + name); }

class Oli_Drawing_Print : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("oli_drawing_print");
    Use_Event_Script("");
    unsetenv("ZORBWIN_PICTURES");
  }
  void TearDown() override { Set_OLI_Area_Factor(kZW_Default_Area_Factor); }
  // Prints the list as the program with the area factor does; returns the PDF's path.
  std::string Print(const std::string& list, double factor) {
    Set_OLI_Area_Factor(factor);
    const std::string path = folder_ + "/0001_05.OLI";
    Write_File(path, list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", path.c_str()), 0);
    testing::internal::GetCapturedStdout();
    return folder_ + "/0001_05.pdf";
  }
  Page_Pixels Page(const std::string& pdf, int page, int dpi) { return Pdf_Page_Pixels(pdf, page, dpi, folder_ + "/page"); }
  std::string folder_;
};

// The tube of the weld drawing is a ring: its bore (a polygon of fill 0 over the section) is
// the paper's colour, the wall around it the section's.
TEST_F(Oli_Drawing_Print, TheBoreOfATubeIsPaperColoured) {
  const Page_Pixels image = Page(Print(Fixture("weld_connection_drawing/tube.OLI"), kConnection_Factor), 1, 100);
  int box[4];
  ASSERT_TRUE(Colour_Box(image, kSection[0], kSection[1], kSection[2], box));
  const int cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
  EXPECT_GT(box[2] - box[0], 100) << "the tube, about 7 cm across";
  EXPECT_TRUE(image.Near(cx, cy, 255, 255, 255, 3)) << "the bore";
  EXPECT_TRUE(image.Near((box[0] + cx) / 2, cy, 255, 255, 255, 3)) << "the bore, halfway to the wall";
  EXPECT_TRUE(image.Near(box[0] + 2, cy, kSection[0], kSection[1], kSection[2], 12)) << "the wall";
}

// The column base's footing: in the view it stands in the soil in a colour of its own and is
// outlined in the pen; in plan it has a colour of its own too. (The lines as the column base
// writes its foundation sketch: soil, ground line, footing in plan, plate, footing in the
// view, plate, grout joint, column.)
TEST_F(Oli_Drawing_Print, TheFootingStandsOutOfTheSoil) {
  const char kSketch[] =
      "#SHOWGRAFIC\n 0 1 1\n Fundament \n Ansicht, Draufsicht \n 0 0 0\n69750\n"
      " 0.000000 2.500000 0.000000 4.000000\n 6 0.01\n 21 1\n 21  0\n 20  2\n"
      " 24  0.000000 3.750000 2.500000 2.500000\n 21 1\n 1  0.000000 3.750000 2.500000 3.750000\n"
      " 20  54\n 24  0.250000 2.250000 2.250000 0.250000\n 20  10\n 24  1.000000 1.500000 1.500000 1.000000\n"
      " 20  39\n 24  0.250000 3.550000 2.250000 2.750000\n 20  10\n 24  1.000000 3.600000 1.500000 3.550000\n"
      " 20  0\n 24  0.950000 3.550000 1.550000 3.550000\n 20  10\n 24  1.100000 4.000000 1.400000 3.600000\n"
      " -1\n";
  double soil[3], plan[3], view[3];
  zw_draw_fill(2, 1, soil);
  zw_draw_fill(54, 1, plan);
  zw_draw_fill(39, 1, view);
  auto apart = [](const double a[3], const double b[3]) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 0.15;
  };
  EXPECT_TRUE(apart(view, soil));
  EXPECT_TRUE(apart(plan, soil));
  EXPECT_TRUE(apart(view, plan));
  EXPECT_TRUE(zw_draw_fill_outlined(39) && zw_draw_fill_outlined(54));

  const Page_Pixels image = Page(Print(kSketch, 300.0 / 2.54 * (300.0 / 2.54) * 0.125), 1, 300);
  auto rgb = [](const double c[3], int k) { return static_cast<int>(c[k] * 255.0 + 0.5); };
  int footing[4], footprint[4];
  ASSERT_TRUE(Colour_Box(image, rgb(view, 0), rgb(view, 1), rgb(view, 2), footing, 6));
  ASSERT_TRUE(Colour_Box(image, rgb(plan, 0), rgb(plan, 1), rgb(plan, 2), footprint, 6));
  // the footing (2 m of the 2.5 m window, 5 cm wide) as wide in view as in plan
  EXPECT_NEAR(footing[2] - footing[0], 0.8 * 5.0 / 2.54 * 300.0, 6.0);
  EXPECT_NEAR(footprint[2] - footprint[0], footing[2] - footing[0], 4.0);
  // its left edge in the view, between soil and footing: a line darker than either
  const int y = (footing[1] + footing[3]) / 2;
  int darkest = 255;
  for (int x = footing[0] - 4; x <= footing[0] + 1; ++x)
    for (int k = 0; k < 3; ++k)
      darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(
                                      image.rgb[3 * (static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) + k])));
  EXPECT_LT(darkest, 120);
  EXPECT_TRUE(image.Near(footing[0] - 8, y, rgb(soil, 0), rgb(soil, 1), rgb(soil, 2), 6)) << "the soil beside it";
}

// The labels of the weld drawing stand apart, each a word of its own, level, beside its weld on
// the side away from the profile, and on a white ground: no weld red and no end plate under any
// of them. Where they reach beyond the drawing's frame (the small drawing of a flat steel),
// they still stand below the block's title and within the page's content.
TEST_F(Oli_Drawing_Print, WeldLabelsStandApartAndOffTheWelds) {
  struct Case {
    const char* list;
    int page;
    size_t labels;
  } const cases[] = {{"weld_output/rolled_i_check.OLI", 2, 8}, {"weld_connection_drawing/flat.OLI", 1, 4}};
  for (const Case& c : cases) {
    const std::string pdf = Print(Fixture(c.list), kConnection_Factor);
    std::vector<Pdf_Word> labels;
    const Pdf_Word* title = nullptr;
    const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf);
    for (const Pdf_Word& w : words) {
      if (w.page == c.page && w.text.rfind("aw", 0) == 0) labels.push_back(w);
      if (w.page == c.page && w.text == "Kehlnahtanschluss") title = &w;
    }
    ASSERT_EQ(labels.size(), c.labels) << c.list;
    ASSERT_NE(title, nullptr) << c.list;
    std::sort(labels.begin(), labels.end(), [](const Pdf_Word& a, const Pdf_Word& b) { return a.text < b.text; });
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].text, "aw" + std::to_string(i + 1)) << c.list;
      EXPECT_LT(labels[i].y2 - labels[i].y1, 12.0) << c.list << " " << labels[i].text << " level";
      // (the text, its box's padding and frame below the title's line)
      EXPECT_GT(labels[i].y1, title->y2 + 4.0) << c.list << " " << labels[i].text << " below the title";
      EXPECT_GE(labels[i].x1, 1.8 * kPointsPerCm) << c.list << " " << labels[i].text << " within the content";
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const bool apart = labels[i].x2 + 1.0 < labels[j].x1 || labels[j].x2 + 1.0 < labels[i].x1 ||
                           labels[i].y2 + 1.0 < labels[j].y1 || labels[j].y2 + 1.0 < labels[i].y1;
        EXPECT_TRUE(apart) << c.list << " " << labels[i].text << " " << labels[j].text;
      }
    }
    const Page_Pixels image = Page(pdf, c.page, 150);
    const double scale = 150.0 / 72.0;
    int red = 0, plate = 0;
    for (const Pdf_Word& w : labels)
      for (int y = static_cast<int>(w.y1 * scale); y <= static_cast<int>(w.y2 * scale); ++y)
        for (int x = static_cast<int>(w.x1 * scale); x <= static_cast<int>(w.x2 * scale); ++x) {
          red += image.Near(x, y, kWeld[0], kWeld[1], kWeld[2], 30) ? 1 : 0;
          plate += image.Near(x, y, kPlate[0], kPlate[1], kPlate[2], 20) ? 1 : 0;
        }
    EXPECT_EQ(red, 0) << c.list;
    EXPECT_EQ(plate, 0) << c.list;
    if (c.labels != 8) continue;
    // the I section's web welds: aw4 left of the web, aw5 right of it, at the same height; the
    // upper flange's: aw1 above it, aw2 and aw3 below it
    EXPECT_LT(labels[3].x2 + 5.0, labels[4].x1);
    EXPECT_NEAR(labels[3].y1, labels[4].y1, 1.0);
    EXPECT_LT(labels[0].y2, labels[1].y1);
    EXPECT_NEAR(labels[1].y1, labels[2].y1, 1.0);
  }
}

// Pixels near black within a word's box on a page rastered at `dpi`: the ink of its letters.
int Ink_In(const Page_Pixels& image, const Pdf_Word& word, int dpi) {
  const double scale = dpi / 72.0;
  int ink = 0;
  for (int y = static_cast<int>(word.y1 * scale); y <= static_cast<int>(word.y2 * scale); ++y)
    for (int x = static_cast<int>(word.x1 * scale); x <= static_cast<int>(word.x2 * scale); ++x)
      ink += image.Near(x, y, 0, 0, 0, 90) ? 1 : 0;
  return ink;
}

// The texts of a drawing stand over its lines and areas, whatever order their writer wrote them
// in: a plate written after the text on it, and the secondary-beam connection's main-beam name
// "IPEA400" under the upper flange written after it, leave their letters readable.
TEST_F(Oli_Drawing_Print, AnAreaWrittenAfterATextLeavesItReadable) {
  const std::string covered =
      "#SHOWGRAFIC\n1 0 0\n Rahmen\n0 0 0\n123120\n0.0 120.0 60.0 0.0\n"
      "2 20.0 30.0 \xAE" "ABDECKUNG\xAF\n20 58\n24 0.0 0.0 120.0 60.0\n-1\n";
  struct Case {
    std::string list;
    const char* word;
  } const cases[] = {{covered, "ABDECKUNG"}, {Fixture("beamjoint/drawing_default.OLI"), "IPEA400"}};
  for (const Case& c : cases) {
    const std::string pdf = Print(c.list, kConnection_Factor);
    const Pdf_Word* word = nullptr;
    const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf);
    for (const Pdf_Word& w : words)
      if (w.text == c.word) word = &w;
    ASSERT_NE(word, nullptr) << c.word;
    const Page_Pixels image = Page(pdf, word->page, 200);
    // the letters darken a good share of their box (a covered word leaves none)
    const double box = (word->x2 - word->x1) * (word->y2 - word->y1) * (200.0 / 72.0) * (200.0 / 72.0);
    EXPECT_GT(Ink_In(image, *word, 200), 0.08 * box) << c.word;
  }
}

// A drawing 12 cm x 6 cm as its writer asks with the factor 1710 (12 · 6 · 1710 = 123120), a
// plate over the whole window and a text at each end: printed and shown with the factor of the
// program (which hands it to the printer program), the frame has that size; with the default
// factor it would be 1.19 times as large.
TEST_F(Oli_Drawing_Print, TheFrameHasTheSizeItsWriterAsksWithTheProgramsFactor) {
  const char kList[] =
      "#SHOWGRAFIC\n1 0 0\n Rahmen\n0 0 0\n123120\n0.0 120.0 60.0 0.0\n"
      "20 58\n24 0.0 0.0 120.0 60.0\n2 0.0 30.0 \xAEL\xAF\n2 110.0 30.0 \xAER\xAF\n-1\n";
  struct Case {
    double factor, width_cm;
  } const cases[] = {{kConnection_Factor, 12.0}, {kZW_Default_Area_Factor, 12.0 * std::sqrt(1710.0 / 1210.0)}};
  for (const Case& c : cases) {
    const Page_Pixels image = Page(Print(kList, c.factor), 1, 100);
    int box[4];
    ASSERT_TRUE(Colour_Box(image, kPlate[0], kPlate[1], kPlate[2], box)) << c.factor;
    EXPECT_NEAR((box[2] - box[0] + 1) / 100.0 * 2.54, c.width_cm, 0.02 * c.width_cm) << c.factor;
    EXPECT_NEAR((box[3] - box[1] + 1) / 100.0 * 2.54, c.width_cm / 2.0, 0.02 * c.width_cm / 2.0) << c.factor;
    // the text view: the texts as many columns apart as 11 cm of the frame hold
    std::string row;
    for (const std::string& line : zw_render_oli(Text_Lines(kList), false))
      if (line.find('R') != std::string::npos && line.find('L') != std::string::npos) row = line;
    ASSERT_FALSE(row.empty()) << c.factor;
    const double columns = 110.0 / 120.0 * c.width_cm / kZW_Draw_Text_Pitch_Cm;
    EXPECT_NEAR(static_cast<double>(row.find('R') - row.find('L')), columns, 1.0) << row;
  }
  // a factor that is no positive number is not taken
  Set_OLI_Area_Factor(kConnection_Factor);
  for (double wrong : {0.0, -1710.0, std::nan("")}) Set_OLI_Area_Factor(wrong);
  EXPECT_EQ(zw_oli_area_factor(), kConnection_Factor);
}

// The printer program takes the factor as its third argument; one that is no positive number
// is a usage error, and nothing is printed.
TEST_F(Oli_Drawing_Print, ThePrinterProgramRefusesAFactorThatIsNoPositiveNumber) {
  const std::string list = folder_ + "/liste.OLI", pdf = folder_ + "/liste.pdf";
  Write_File(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text\n#END_OF_TEXT\n");
  const std::string printer = zw_oli_printer_path();
  ASSERT_FALSE(printer.empty());
  auto run = [&](const std::string& factor) {
    const int status = system(("'" + printer + "' '" + list + "' '" + pdf + "' " + factor + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  for (const char* wrong : {"0", "-1710", "abc", "1710x", "inf", "''"}) {
    EXPECT_EQ(run(wrong), 64) << wrong;
    EXPECT_TRUE(Read_File(pdf).empty()) << wrong;
  }
  EXPECT_EQ(run("1743.75"), 0);
  EXPECT_EQ(Read_File(pdf).substr(0, 5), "%PDF-");
}

}  // namespace
