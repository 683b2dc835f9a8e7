// The contour pictures of the output lists (the pressure under a base plate over its finite-element
// nodes, with a legend) and the sketch commands of the plate sketches: read into primitives, drawn
// in the PDF in their band colours, and in the text view only the legend's values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_graphics.h"
#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/pdf_words.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

// A plate of 2 × 1 elements of 10 cm on 6 nodes (x outer, y inner), its contour picture over the
// value range 0 .. 4: element 1 at full range, element 2 pressed at one node only; a third
// element names node 9, which the node list does not hold. The outline is the plate's edge.
std::string Contour_List(double value) {
  char values[160];
  snprintf(values, sizeof values, "4 0 %.2f 2 %.2f 3 %.2f 1 %.2f\n4 2 0.00 4 0.00 5 0.50 3 0.00\n", value, value,
           value, value);
  return std::string("#LOADNODES\n 6\n 0.000 0.000\n 0.000 10.000\n 10.000 0.000\n 10.000 10.000\n"
                     " 20.000 0.000\n 20.000 10.000\n"
                     "#OLIFLAGS 896 0\n"  // a layout line between nodes and picture
                     "#SHOWCON\n 0 0 1\n Pressung LK 1\n 0 0 0\n 21362\n 0.00 20.00 0.00 20.00\n 0.00 4.00\n") +
         values + "4 0 1.00 9 1.00 3 1.00 1 1.00\n 0\n" +
         " 2 0.00 20.00 20.00 20.00 0.0\n 2 0.00 10.00 20.00 10.00 0.0\n 0\n 0\n#END_OF_TEXT\n";
}

TEST(Oli_Contour, ReadsElementsOverTheNodesAndAddsALegend) {
  const std::vector<ZW_OLI_Item> items = zw_parse_oli(Text_Lines(Contour_List(4.0)));
  const ZW_OLI_Item* frame = nullptr;
  for (const ZW_OLI_Item& item : items)
    if (item.kind == ZW_OLI_FRAME) frame = &item;
  ASSERT_NE(frame, nullptr);
  const ZW_Drawing& d = frame->drawing;
  // the window of the plate, widened by half for the legend; the frame by as much
  EXPECT_EQ(d.left, 0.0);
  EXPECT_EQ(d.right, 30.0);
  EXPECT_EQ(d.bottom, 0.0);
  EXPECT_EQ(d.top, 20.0);
  EXPECT_NEAR(d.width_cm * d.height_cm, 1.5 * 21362.0 / 1210.0, 1e-9);
  EXPECT_NEAR(d.width_cm / d.height_cm, 1.5, 1e-9);
  int elements = 0, keys = 0, lines = 0;
  std::vector<std::string> labels;
  for (const ZW_Draw_Primitive& p : d.primitives) {
    if (p.kind == ZW_DRAW_SHADE && p.points[0] < 20.0) {
      ++elements;
      EXPECT_EQ(p.low, 0.0);
      EXPECT_EQ(p.high, 4.0);
    }
    if (p.kind == ZW_DRAW_SHADE && p.points[0] > 20.0) ++keys;
    if (p.kind == ZW_DRAW_LINE) ++lines;
    if (p.kind == ZW_DRAW_TEXT) labels.push_back(p.text);
  }
  EXPECT_EQ(elements, 2) << "the element of node 9 is left out";
  EXPECT_EQ(d.primitives[0].points, (std::vector<double>{0, 0, 10, 0, 10, 10, 0, 10}));
  EXPECT_EQ(d.primitives[1].values, (std::vector<double>{0.0, 0.0, 0.5, 0.0}));
  EXPECT_EQ(keys, kZW_Contour_Bands);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.00", "1.00", "2.00", "3.00", "4.00"}));
  // what follows the picture is read on
  EXPECT_EQ(items.back().kind, ZW_OLI_END_OF_TEXT);
}

TEST(Oli_Contour, BandsRunFromBlueToRedAndBeyond) {
  struct Case {
    double value;
    bool filled;
    double red, green, blue;
  };
  const Case cases[] = {
      {-1.0, false, 0, 0, 0}, {0.0, false, 0, 0, 0},  // no pressure: white
      {0.1, true, 0, 0, 1},                           // lowest band: blue
      {2.1, true, 2.0 / 7.0, 1.0, 0.0},               // fifth of eight bands: green towards yellow
      {3.9, true, 1, 0, 0}, {4.0, true, 1, 0, 0},     // highest band: red
      {4.5, true, 0.55, 0.0, 0.35},                   // above the range
  };
  for (const Case& c : cases) {
    double rgb[3] = {-1, -1, -1};
    ASSERT_EQ(zw_contour_colour(c.value, 0.0, 4.0, rgb), c.filled) << c.value;
    if (!c.filled) continue;
    EXPECT_NEAR(rgb[0], c.red, 1e-9) << c.value;
    EXPECT_NEAR(rgb[1], c.green, 1e-9) << c.value;
    EXPECT_NEAR(rgb[2], c.blue, 1e-9) << c.value;
  }
}

TEST(Oli_Contour, SketchCommandsSetWidthsDashesAndRectangles) {
  std::vector<std::string> lines = Text_Lines(
      "21362\n0.0 400.0 0.0 400.0\n"
      " 6 0.01\n 21 1\n"
      " 24  0.0 0.0 400.0 400.0\n"  // the plate, not filled
      " 20  2\n 12  20\n"
      " 5 6.3\n 1  10.0 20.0 30.0 40.0\n"  // a wall 6.3 mm thick
      " 38 3 0.1 0.1 0.1 0.0\n 1  0.0 0.0 1.0 1.0\n"  // a hidden edge
      " 24  5.0 6.0 7.0 8.0\n"  // grey, hatch kept
      " 6 0.02\n 38 0\n 1  0.0 0.0 2.0 2.0\n"
      "-1\n");
  ZW_Drawing d;
  zw_read_drawing(lines, 0, d);
  ASSERT_EQ(d.primitives.size(), 5u);
  EXPECT_EQ(d.primitives[0].kind, ZW_DRAW_POLYGON);
  EXPECT_EQ(d.primitives[0].points, (std::vector<double>{0, 0, 400, 0, 400, 400, 0, 400}));
  EXPECT_EQ(d.primitives[0].style.fill, 0);
  EXPECT_EQ(d.primitives[1].style.width_units, 6.3);
  EXPECT_TRUE(d.primitives[1].style.dash.empty());
  EXPECT_EQ(d.primitives[2].style.dash, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
  EXPECT_EQ(d.primitives[3].kind, ZW_DRAW_POLYGON);
  EXPECT_EQ(d.primitives[3].style.fill, 2);
  EXPECT_EQ(d.primitives[3].style.hatch, 20);
  // a width in cm of the page ends the width in units, "38 0" the dashes
  EXPECT_LT(d.primitives[4].style.width_units, 0.0);
  EXPECT_EQ(d.primitives[4].style.width_cm, 0.02);
  EXPECT_TRUE(d.primitives[4].style.dash.empty());
}

class Oli_Contour_Print : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("oli_contour");
    Use_Event_Script("");
    unsetenv("ZORBWIN_PICTURES");
  }
  // Prints the list and counts the pixels of the first page (50 dpi) near each colour.
  std::vector<int> Printed_Pixels(const std::string& list, const std::vector<std::vector<int>>& colours) {
    const std::string path = folder_ + "/0001_05.OLI";
    Write_File(path, list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", path.c_str()), 0);
    testing::internal::GetCapturedStdout();
    Command_Output("pdftoppm -r 50 -f 1 -l 1 '" + folder_ + "/0001_05.pdf' '" + folder_ + "/page'");
    const std::string ppm = Read_File(folder_ + "/page-1.ppm");
    std::vector<int> counts(colours.size(), 0);
    int width = 0, height = 0, depth = 0, header = 0;
    if (sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &depth, &header) != 3) return counts;
    const size_t start = static_cast<size_t>(header) + 1;
    for (size_t k = start; k + 2 < ppm.size(); k += 3)
      for (size_t c = 0; c < colours.size(); ++c) {
        const int dr = static_cast<unsigned char>(ppm[k]) - colours[c][0];
        const int dg = static_cast<unsigned char>(ppm[k + 1]) - colours[c][1];
        const int db = static_cast<unsigned char>(ppm[k + 2]) - colours[c][2];
        if (dr * dr + dg * dg + db * db < 40 * 40) ++counts[c];
      }
    return counts;
  }
  std::string folder_;
};

// The first element at the top of the range is printed red, at its foot blue; the second element
// (pressed at one node, low in the range) blue in both. The legend holds one key of each band, so
// both colours are there in either case.
TEST_F(Oli_Contour_Print, ElementsArePrintedInTheirBandColours) {
  const std::vector<std::vector<int>> colours = {{255, 0, 0}, {0, 0, 255}};
  const std::vector<int> high = Printed_Pixels(Contour_List(4.0), colours);
  const std::vector<int> low = Printed_Pixels(Contour_List(0.2), colours);
  ASSERT_GT(high[1], 0) << "the legend's blue key";
  ASSERT_GT(low[0], 0) << "the legend's red key";
  EXPECT_NEAR(high[0], high[1], 0.1 * high[1]) << "one element red, one blue";
  EXPECT_GT(low[1], 3 * low[0]) << "both elements blue";
  EXPECT_GT(high[0], 3 * low[0]);
  // the text view shows the legend's values, never the picture's lines
  std::string view;
  for (const std::string& line : zw_render_oli(Text_Lines(Contour_List(4.0)), false)) view += line + "\n";
  EXPECT_NE(view.find("Pressung LK 1"), std::string::npos) << view;
  EXPECT_NE(view.find("4.00"), std::string::npos) << view;
  EXPECT_EQ(view.find("LOADNODES"), std::string::npos) << view;
  EXPECT_EQ(view.find("10.000"), std::string::npos) << view;
  EXPECT_EQ(view.find("4 0 "), std::string::npos) << view;
}

// Values above the range (the pressure above the allowed one) have a key of their own in the
// legend: their colour above the bands, a band apart, with "> 4.00" beside it, clear of the
// top band's value. A picture whose values stay within the range keeps the legend of the bands.
TEST_F(Oli_Contour_Print, ValuesAboveTheRangeHaveAKeyInTheLegend) {
  const std::vector<std::vector<int>> beyond = {{140, 0, 89}};
  struct Case {
    double value;
    bool keyed;
  } const cases[] = {{6.0, true}, {4.0, false}};
  for (const Case& c : cases) {
    const int pixels = Printed_Pixels(Contour_List(c.value), beyond)[0];
    const std::vector<Pdf_Word> words = Pdf_Words_Of(folder_ + "/0001_05.pdf");
    const Pdf_Word *top = nullptr, *sign = nullptr, *above = nullptr;  // (pdftotext writes ">" as "&gt;")
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i].text == "&gt;" && i + 1 < words.size() && words[i + 1].text == "4.00") {
        sign = &words[i];
        above = &words[i + 1];
      } else if (words[i].text == "4.00") {
        top = &words[i];
      }
    }
    ASSERT_NE(top, nullptr) << c.value;
    ASSERT_EQ(sign != nullptr, c.keyed) << c.value;
    std::string view;
    for (const std::string& line : zw_render_oli(Text_Lines(Contour_List(c.value)), false)) view += line + "\n";
    EXPECT_EQ(view.find("> 4.00") != std::string::npos, c.keyed) << view;
    if (!c.keyed) continue;
    EXPECT_GT(pixels, 0);
    EXPECT_LT(above->y2 + 1.0, top->y1) << "above the top band's value, clear of it";
    EXPECT_NEAR(above->x1, sign->x2 + (sign->x2 - sign->x1), 2.0 * (sign->x2 - sign->x1));
  }
}

}  // namespace
