// The drawings of the output lists: their command lines read into primitives, drawn in the PDF
// and turned into text in the view, never shown as text themselves.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/event_script.h"
#include "tests/support/pdf_words.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

TEST(Oli_Graphics, ReadsTheCommandsOfTheSectionPages) {
  // a section drawing in mm with one of each command, an unknown command and a damaged one
  std::vector<std::string> lines = Text_Lines(
      "62812\n"
      "118.5 -104.0 29.0 -318.3\n"
      "20 11\n"
      "18 4\n"
      "75.00 -294.65  0.00 -294.65  0.00 -283.95  75.00 -283.95\n"
      " 7 3\n 20 0\n 21 1\n 23 1 0\n 6 0.03\n"
      " 1 75.000000 -289.300003 0.000000 -289.300003\n"
      " 4 1\n"
      " 9 25.9 -295.4 49.0 -283.1 210 \xAE" "1 \xAF\n"
      " 7 5\n 20 10\n"
      "18 3 1.0 2.0 3.0 4.0 5.0 6.0\n"
      " 34 0.000000 -144.65 Circled_Minus_Mask\n"
      " 99 1 2 3\n"           // unknown: passed over
      "18 5\n1 2 3 4\n"       // a polygon that lacks corners: passed over
      " 2 0.4 0.55 \xAE" "A\xAF\n"
      "-1\n"
      " danach\n");
  ZW_Drawing d;
  EXPECT_EQ(zw_read_drawing(lines, 0, d), lines.size() - 1);
  ASSERT_TRUE(d.sized);
  // the window: y_max at the left edge, z_max at the bottom; the frame keeps its aspect ratio
  EXPECT_EQ(d.left, 118.5);
  EXPECT_EQ(d.right, -104.0);
  EXPECT_EQ(d.bottom, 29.0);
  EXPECT_EQ(d.top, -318.3);
  EXPECT_NEAR(d.width_cm * d.height_cm, 62812.0 / 1210.0, 1e-9);
  EXPECT_NEAR(d.width_cm / d.height_cm, 222.5 / 347.3, 1e-9);
  ASSERT_EQ(d.primitives.size(), 6u);
  const ZW_Draw_Primitive& wall = d.primitives[0];
  EXPECT_EQ(wall.kind, ZW_DRAW_POLYGON);
  EXPECT_EQ(wall.points, (std::vector<double>{75.0, -294.65, 0.0, -294.65, 0.0, -283.95, 75.0, -283.95}));
  EXPECT_EQ(wall.style.fill, 11);
  const ZW_Draw_Primitive& line = d.primitives[1];
  EXPECT_EQ(line.kind, ZW_DRAW_LINE);
  EXPECT_EQ(line.style.pen, 3);
  EXPECT_EQ(line.style.fill, 0);
  EXPECT_TRUE(line.style.clip);
  EXPECT_TRUE(line.style.bold);
  EXPECT_DOUBLE_EQ(line.style.width_cm, 0.03);
  const ZW_Draw_Primitive& number = d.primitives[2];
  EXPECT_EQ(number.kind, ZW_DRAW_BOX_TEXT);
  EXPECT_EQ(number.text, "1 ");
  EXPECT_EQ(number.align, 210);
  EXPECT_EQ(number.style.ground, 1);
  const ZW_Draw_Primitive& arrow = d.primitives[3];
  EXPECT_EQ(arrow.kind, ZW_DRAW_POLYGON);  // the corners on the command's own line
  EXPECT_EQ(arrow.points.size(), 6u);
  EXPECT_EQ(arrow.style.pen, 5);
  EXPECT_EQ(d.primitives[4].kind, ZW_DRAW_SYMBOL);
  EXPECT_EQ(zw_draw_symbol(d.primitives[4].text), ZW_SYMBOL_MINUS);
  EXPECT_EQ(d.primitives[5].kind, ZW_DRAW_TEXT);
  EXPECT_EQ(d.primitives[5].text, "A");
  // the styles: a pen's tint fills, style 0 the paper's colour outlined in the pen, every mask
  // name draws a symbol
  double rgb[3];
  zw_draw_fill(0, 1, rgb);
  EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 3.0);
  EXPECT_TRUE(zw_draw_fill_outlined(0));
  zw_draw_fill(10, 1, rgb);
  EXPECT_NEAR(rgb[0], 0.4, 1e-9);
  EXPECT_FALSE(zw_draw_fill_outlined(10));
  EXPECT_EQ(zw_draw_symbol("Global_Node_Mask"), ZW_SYMBOL_NODE);
  EXPECT_EQ(zw_draw_symbol("Unbekannt"), ZW_SYMBOL_NODE);
  EXPECT_TRUE(zw_draw_pen(3).index);
}

TEST(Oli_Graphics, TextsOfADrawingInReadingOrder) {
  // two labelled values of the geometric values page side by side, one below, with exponents in
  // the index pen; the window has y downwards
  std::vector<std::string> lines = Text_Lines(
      "-1\n0.0 17.5 5.0 0.0\n"
      "7 4\n2 0.4 0.95 \xAE" "ey\xAF\n2 1.1 0.95 \xAE=\xAF\n7 7\n2 1.3 0.95 \xAE    0.00 \xAF\n2 2.92 0.95 \xAEmm\xAF\n"
      "7 4\n2 4.5 0.55 \xAE" "Im\xAF\n2 5.2 0.55 \xAE=\xAF\n7 7\n2 5.4 0.55 \xAE  8149.1 \xAF\n2 7.02 0.55 \xAE" "cm \xAF\n"
      "7 3\n2 7.42 0.685 \xAE" "4\xAF\n"
      "7 4\n2 0.4 0.55 \xAE" "A\xAF\n2 1.1 0.55 \xAE=\xAF\n7 7\n2 1.3 0.55 \xAE   52.64 \xAF\n2 2.92 0.55 \xAE" "cm \xAF\n"
      "7 3\n2 3.32 0.685 \xAE" "2\xAF\n"
      " 6 0.01\n 1  0.0 0.0  0.0 4.1\n-1\n");
  ZW_Drawing d;
  zw_read_drawing(lines, 0, d);
  EXPECT_EQ(d.width_cm, 17.5);
  EXPECT_EQ(d.height_cm, 5.0);
  std::vector<std::string> shown = zw_drawing_text_lines(d);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "  A   =   52.64 cm\xCE/2\xCEr      Im  =  8149.1 cm\xCE/4\xCEr");
  EXPECT_EQ(shown[1], "  ey  =    0.00 mm");
}

class Oli_Graphics_List : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("oli_graphics");
    Use_Event_Script("");
    unsetenv("ZORBWIN_PICTURES");
  }
  std::string folder_;
};

// What must never be shown of the section check's lists: its drawing commands, the windows,
// the table control lines and the symbol names.
const char* const kCommandForms[] = {
    "\xC2\xAB|\xC2\xBB|_Mask",                                       // text quotes, symbols
    "^ *-1 *$",                                                      // the closing mark
    "^ *(7|4|6|20|21|23) [0-9.]+( [0-9]+)? *$",                      // styles
    "^ *(18|20) [0-9]+ *$",                                          // polygon heads
    "^ *(1|18 3)( -?[0-9]+\\.[0-9]{6}){4,}",                         // lines, arrowheads
    "^ *(2|9|34) -?[0-9]+\\.[0-9]{6}",                               // texts, symbols
    "^(-?[0-9]+\\.[0-9]{2} +){7}-?[0-9]+\\.[0-9]{2}$",               // wall corners
    "^-?[0-9]+\\.[0-9]{6}( -?[0-9]+\\.[0-9]{6}){3}$|0\\.0 17\\.5 5\\.0 0\\.0",  // windows
    "^[0-9]{4,6}$",                                                  // areas of the frames
    "^ *[01] [0-9] -1 -1( [0-9])? *$|^ *0 0 0 0( 0)? *$|^ *[01] [016] [0156] *$",  // table control
    "^ *1 +[0-9]+\\.[0-9] [0-9]+\\.[0-9] +[0-9]+\\.[0-9] [0-9]+\\.[0-9] *$",  // the grid of the values
    "^ *(128|4295) *$|^(1024|256|257|768) [0-9]",                    // flags and page positions
    "^ *[0-9]\\.[0-9] *$|3\\.8 27\\.5 50\\.0",                       // column positions
};

void Expect_No_Commands(const std::string& shown, const std::string& what) {
  std::vector<std::string> lines = Text_Lines(shown);
  for (const char* form : kCommandForms) {
    std::regex command(form);
    for (const std::string& line : lines) EXPECT_FALSE(std::regex_search(line, command)) << what << ": " << line;
  }
}

TEST_F(Oli_Graphics_List, TheSectionChecksListsShowNoCommandLines) {
  for (const char* name : {"rolled_15.OLI", "built_up_15.OLI"}) {
    std::string fixture = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/thin_walled_stress/" + name);
    ASSERT_FALSE(fixture.empty()) << name;
    // 1. the text view: the drawing's texts, the tables, never a command
    std::string view;
    for (const std::string& line : zw_render_oli(Text_Lines(fixture), false)) view += line + "\n";
    Expect_No_Commands(view, std::string(name) + " view");
    EXPECT_TRUE(std::regex_search(view, std::regex("\n  A +=  +[0-9.]+ cm\\^2 "))) << view;
    EXPECT_NE(view.find("\n Typ: dünnwandig, "), std::string::npos) << view;
    // 2. the PDF: the same, and the section named in every page's header
    std::string list = folder_ + "/0001_05.OLI", pdf = folder_ + "/0001_05.pdf";
    Write_File(list, fixture);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", list.c_str()), 0);
    testing::internal::GetCapturedStdout();
    std::string text = Command_Output("pdftotext -layout '" + pdf + "' - 2>&1");
    Expect_No_Commands(text, std::string(name) + " PDF");
    for (const char* shown : {"Knotenkoordinaten", "Linienelemente", "geometrische Kennwerte", "Schubfluß infolge Q",
                              "Schnittgrößen und maximale Spannungen", "Materialdaten"})
      EXPECT_NE(text.find(shown), std::string::npos) << name << ": " << shown;
    std::string last = Command_Output("pdftotext -layout -f 3 -l 3 '" + pdf + "' - 2>&1");
    EXPECT_TRUE(std::regex_search(last, std::regex("POS\\. 12: Stuetze Achse C +Querschnitt: "))) << last;
    // the axis labels are drawn texts of the section drawing
    std::string words = Command_Output("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>&1");
    EXPECT_NE(words.find(">ζ</word>"), std::string::npos) << name;
    EXPECT_NE(words.find(">η</word>"), std::string::npos) << name;
  }
}

// The printed pages of the section check: a block's title never stands alone at the foot of a
// page, its drawing on the next; the explanation of the geometric values stands in one size
// within the text width; no word runs past the right margin or below the foot of the page.
TEST_F(Oli_Graphics_List, TitlesStayWithTheirDrawingsAndTextStaysWithinThePage) {
  const double right_margin = (21.0 - 1.0) * 72.0 / 2.54, foot = (29.7 - 1.5) * 72.0 / 2.54;
  for (const char* name : {"rolled_15.OLI", "built_up_15.OLI"}) {
    std::string fixture = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/thin_walled_stress/" + name);
    std::string list = folder_ + "/0001_05.OLI", pdf = folder_ + "/0001_05.pdf";
    Write_File(list, fixture);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_OLI_Print_("0001", list.c_str()), 0);
    testing::internal::GetCapturedStdout();
    std::vector<Pdf_Word> words = Pdf_Words_Of(pdf);
    ASSERT_FALSE(words.empty()) << name;
    // 1. every graphic title: below it on its own page stands at least its drawing's first text
    std::set<std::string> firsts;  // first words of the titles
    int titles = 0;
    for (const ZW_OLI_Item& item : zw_parse_oli(Text_Lines(fixture))) {
      if (item.kind != ZW_OLI_TITLE) continue;
      std::string title;
      for (const ZW_OLI_Run& run : zw_oli_decode_line(item.text).runs) title += run.utf8;
      firsts.insert(std::regex_replace(title, std::regex("^ +| .*"), ""));
      ++titles;
    }
    int placed = 0;
    for (const Pdf_Word& t : words) {
      if (firsts.count(t.text) == 0 || t.x1 > 100.0) continue;  // (the tables beside use some of them too)
      ++placed;
      bool below = false;
      for (const Pdf_Word& w : words) below = below || (w.page == t.page && w.y1 > t.y2 + 2.0);
      EXPECT_TRUE(below) << name << ": \"" << t.text << "\" alone at the foot of page " << t.page;
    }
    EXPECT_GE(titles, 10) << name;
    EXPECT_GE(placed, titles) << name;
    // 2. the explanation lines: the size of the list's text, within the text width
    const Pdf_Word* type = nullptr;
    for (const Pdf_Word& w : words)
      if (w.text == "Typ:") type = &w;
    ASSERT_NE(type, nullptr) << name;
    int explained = 0;
    for (const Pdf_Word& w : words) {
      for (const char* word : {"Beschreibungskoordinatensystem;", "Hauptachsensystem.", "Widerstandsmomente", "Querschnittslängen",
                               "Torsionsträgheitsmoment", "Wölbwiderstände", "Querschnittsverdrehung"}) {
        if (w.text != word) continue;
        ++explained;
        EXPECT_NEAR(w.y2 - w.y1, type->y2 - type->y1, 0.05) << name << ": " << word;
      }
    }
    EXPECT_EQ(explained, 7) << name;
    // 3. nothing beyond the right margin or the foot of a page
    for (const Pdf_Word& w : words) {
      EXPECT_LE(w.x2, right_margin + 0.5) << name << " page " << w.page << ": " << w.text;
      EXPECT_LE(w.y2, foot + 0.5) << name << " page " << w.page << ": " << w.text;
    }
  }
}

}  // namespace
