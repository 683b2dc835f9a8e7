// The output-list printer: an A4 PDF beside the list, checked with the poppler tools.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/text_codec.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/pdf_pixels.h"
#include "tests/support/pdf_words.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"
#include "tests/support/xy_plot_block.h"

namespace {

// A short tension splice list (code page 850: 0xCE markup escapes, 0xC0 gamma, 0xF3
// less-or-equal, 0x94 0xE1 "öß").
const char kList[] =
    "#OLIFLAGS 896 0\n"
    "#OLILAYOUT 4115\n"
    "#CONTENTS\n"
    " POS. 12: Zugstab Achse B\n"
    "#OLISTOREY 0\n"
    "\n"
    "#SHOWGRAFIC\n1 1 0\n"
    " Geometrie, Belastung und Materialkennwerte\n"
    " ZUGSTOSS\xCES (Prinzipskizze)\xCEr\n"
    "0 1 0\n"
    "  Material-Sicherheitsbeiwert Stahl:    \xC0\xCE\\M\xCEr = 1.10\n"
    "-1\n0 9.4 0 4.5\n27 0 4.5 %FONT%\\TRMO_001.OCM\n-1\n"
    "#OLIRESTOREY 0\n#OLIYPOS 1 1.30\n#OLIMARGINS 1 9.90 0.00\n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
    " \xCE" "bSchnittgr\x94\xE1" "en\n"
    "   N\xCE\\d\xCEr =    500.0 kN\n"
    "   f = 235.0 N/mm\xCE/2\xCEr\n"
    "#END_OF_TEXT\n#OLIYPOS 4 0.00\n#OLIMARGINS 1 0.00 0.00\n"
    "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n"
    " \xCE" "b==> \xCE" "bAusnutzung = 0.512 \xF3 1\xCEr\n"
    "#END_OF_TEXT\n#END_OF_TEXT\n";

int Pages_Of(const std::string& pdf) {
  std::smatch m;
  std::string info = Command_Output("pdfinfo '" + pdf + "' 2>&1");
  return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : 0;
}

// The word `second` set right after `first`; null when there is none.
const Pdf_Word* Set_After(const std::vector<Pdf_Word>& words, const char* first, const char* second) {
  for (size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i].text == first && words[i + 1].text == second && words[i + 1].x1 - words[i].x2 < 2.0)
      return &words[i + 1];
  return nullptr;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

class Oli_Print : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("oli_print");
    list_ = folder_ + "/0001_05.OLI";
    pdf_ = folder_ + "/0001_05.pdf";
    Use_Event_Script("");
    unsetenv("ZORBWIN_PICTURES");
  }
  std::string folder_, list_, pdf_;
};

TEST_F(Oli_Print, WritesAnA4PdfThatHoldsTheListsText) {
  Write_File(list_, kList);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gedruckt: " + pdf_ + "\n");
  EXPECT_EQ(Read_File(pdf_).substr(0, 5), "%PDF-");
  EXPECT_FALSE(Exists(pdf_ + ".tmp"));
  std::string info = Command_Output("pdfinfo '" + pdf_ + "' 2>&1");
  EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(Pages_Of(pdf_), 1) << info;
  std::string text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
  for (const char* shown : {"POS. 12: Zugstab Achse B", "Seite 1 von 1", "Geometrie, Belastung und Materialkennwerte",
                            "Schnittgrößen", "Ausnutzung = 0.512 ≤ 1", "[Bild: TRMO_001.OCM]"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("γ ?M = 1\\.10"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("N ?d = +500\\.0 kN"))) << text;
  // real sub- and superscripts: smaller, below or above the line of their symbol
  std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
  struct Shift {
    const char* base;
    const char* shifted;
    bool below;
  } const shifts[] = {{"N", "d", true}, {"γ", "M", true}, {"N/mm", "2", false}};
  for (const Shift& shift : shifts) {
    const Pdf_Word* w = Set_After(words, shift.base, shift.shifted);
    ASSERT_NE(w, nullptr) << shift.base << shift.shifted;
    const Pdf_Word& base = *(w - 1);
    EXPECT_LT(w->y2 - w->y1, 0.8 * (base.y2 - base.y1)) << shift.shifted;
    if (shift.below) EXPECT_GT(w->y2, base.y2 + 0.5) << shift.shifted;
    else EXPECT_LT(w->y1, base.y1 - 0.5) << shift.shifted;
  }
  // the data page stands beside the sketch, on the line after the steel line at the latest
  EXPECT_TRUE(std::regex_search(text, std::regex("Stahl: +γ ?M = 1\\.10[^\n]*\n?[^\n]*Schnittgrößen"))) << text;
}

// The head of every page carries the date of printing beside the page number: the day that
// SOURCE_DATE_EPOCH names (1700000000 s is 14 November 2023, 22:13 UTC), else today. The list
// itself is not touched.
TEST_F(Oli_Print, PageHeadCarriesTheDateOfPrinting) {
  Write_File(list_, kList);
  const char* was = getenv("SOURCE_DATE_EPOCH");
  const std::string kept = was != nullptr ? was : "";
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  std::string text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
  EXPECT_TRUE(std::regex_search(text, std::regex("POS\\. 12: Zugstab Achse B +gedruckt am 14\\.11\\.2023 +Seite 1 von 1\n")))
      << text;
  EXPECT_EQ(Read_File(list_), kList);

  // without it: today (the day before or after the print, should it run over midnight)
  unsetenv("SOURCE_DATE_EPOCH");
  auto today = [] {
    const time_t now = time(nullptr);
    struct tm day{};
    localtime_r(&now, &day);
    char text[40];
    snprintf(text, sizeof text, "%02d\\.%02d\\.%04d", day.tm_mday, day.tm_mon + 1, day.tm_year + 1900);
    return std::string(text);
  };
  const std::string before = today();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  const std::string after = today();
  text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
  EXPECT_TRUE(std::regex_search(text, std::regex("gedruckt am (" + before + "|" + after + ") +Seite 1 von 1\n"))) << text;
  if (was != nullptr) setenv("SOURCE_DATE_EPOCH", kept.c_str(), 1);
}

TEST_F(Oli_Print, ALongListRunsOverSeveralPages) {
  std::string list = "#CONTENTS\n POS. 3: lang\n#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n";
  for (int i = 1; i <= 250; ++i) list += "   Zeile " + std::to_string(i) + "  N\xCE\\d\xCEr = 1.0 kN\n";
  list += "#END_OF_TEXT\n";
  Write_File(list_, list);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  int pages = Pages_Of(pdf_);
  EXPECT_GE(pages, 3);
  std::string first = Command_Output("pdftotext -layout -f 1 -l 1 '" + pdf_ + "' - 2>&1");
  std::string last = Command_Output("pdftotext -layout -f " + std::to_string(pages) + " -l " + std::to_string(pages) + " '" +
                               pdf_ + "' - 2>&1");
  EXPECT_NE(first.find("Zeile 1 "), std::string::npos) << first;
  EXPECT_NE(first.find("Seite 1 von " + std::to_string(pages)), std::string::npos) << first;
  EXPECT_NE(last.find("Zeile 250 "), std::string::npos) << last;
  EXPECT_NE(last.find("POS. 3: lang"), std::string::npos) << last;  // every page names the position
}

TEST_F(Oli_Print, ReservedSpaceMovesWhatFollowsToTheNextPage) {
  // one line, then a reserve: 1 cm is free below it, more than a page is not
  const struct {
    const char* reserve;
    int pages;
  } cases[] = {{"", 1}, {"#OLIRESERVE 1.00\n", 1}, {"#OLIRESERVE 40.00\n", 2}, {"#OLIRESERVE nan\n", 1}};
  for (const auto& c : cases) {
    Write_File(list_, std::string("#CONTENTS\n POS. 3: frei\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n davor\n#END_OF_TEXT\n") +
                          c.reserve + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n danach\n#END_OF_TEXT\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Pages_Of(pdf_), c.pages) << c.reserve;
    const std::string last = Command_Output("pdftotext -layout -f " + std::to_string(c.pages) + " -l " +
                                            std::to_string(c.pages) + " '" + pdf_ + "' - 2>&1");
    EXPECT_NE(last.find("danach"), std::string::npos) << last;
  }
}

TEST_F(Oli_Print, AValueKeepsItsUnitBesideASketch) {
  // the data column beside a sketch: one line a little too wide (set smaller), one far too wide
  // (wrapped, but never between a value and its unit)
  std::string list =
      "#CONTENTS\n POS. 7: Auflager\n#OLISTOREY 0\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 9.4 0 4.5\n27 0 4.5 %FONT%\\TRMO_022.OCM\n-1\n"
      "#OLIRESTOREY 0\n#OLIMARGINS 1 9.90 0.00\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      "   h\xCE\\A\xCEr = 500.0 mm    b\xCE\\A\xCEr = 200.0 mm   s\xCE\\A\xCEr = 10.2 mm     t\xCE\\A\xCEr = 16.0 mm\n"
      "  ";
  for (int i = 1; i <= 12; ++i) list += " l" + std::to_string(i) + " = " + std::to_string(100 + i) + ".5 mm";
  list += "\n#END_OF_TEXT\n";
  Write_File(list_, list);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  std::string text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
  // a no-break space may stand between a kept value and its unit
  const std::string blank = "(?: |\xC2\xA0)+";
  EXPECT_TRUE(std::regex_search(text, std::regex("A" + blank + "=" + blank + "16\\.0" + blank + "mm"))) << text;
  for (int i = 1; i <= 12; ++i) {
    std::string value = std::to_string(100 + i) + "\\.5";
    EXPECT_TRUE(std::regex_search(text, std::regex("l" + std::to_string(i) + blank + "=" + blank + value + blank + "mm")))
        << i << "\n" << text;
  }
  EXPECT_FALSE(std::regex_search(text, std::regex("(^|\n) *mm"))) << text;
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4);  // the far too wide line was wrapped
}

// A graphic block's title stays on the page of its drawing: the block moves to the next page
// when its frame does not fit below the title, and a frame too tall to stand below its head on
// any page is set smaller under its title.
TEST_F(Oli_Print, ATitleStaysWithItsDrawing) {
  struct Keep_Case {
    const char* name;
    int filler;        // text lines before the block
    double height_cm;  // of the frame
    int first_page;    // where title and drawing stand
  } const cases[] = {
      {"moved_to_the_next_page", 60, 8.0, 2},
      {"fits_below_the_filler", 20, 8.0, 1},
      {"taller_than_the_room_below_its_head", 0, 25.5, 1},
  };
  for (const Keep_Case& c : cases) {
    std::string list = "#CONTENTS\n POS. 4: Rahmen\n";
    for (int i = 1; i <= c.filler; ++i) list += " Zeile " + std::to_string(i) + "\n";
    char window[64];
    snprintf(window, sizeof window, "0.0 17.5 %.1f 0.0\n", c.height_cm);
    list += std::string("#SHOWGRAFIC\n1 0 3\n Titelzeile des Bildes\n Erste\n Zweite\n Dritte\n0 0 0\n-1\n") + window +
            "2 1.0 0.5 \xAE" "oben\xAF\n" + "2 1.0 " + std::to_string(c.height_cm - 0.5) + " \xAE" "unten\xAF\n-1\n";
    Write_File(list_, list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0) << c.name;
    testing::internal::GetCapturedStdout();
    std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
    auto page_of = [&](const std::string& word) {
      for (const Pdf_Word& w : words)
        if (w.text == word) return w.page;
      return 0;
    };
    EXPECT_EQ(page_of("Titelzeile"), c.first_page) << c.name;
    EXPECT_EQ(page_of("Dritte"), c.first_page) << c.name;
    EXPECT_EQ(page_of("oben"), c.first_page) << c.name;
    EXPECT_EQ(page_of("unten"), c.first_page) << c.name;
    EXPECT_EQ(Pages_Of(pdf_), c.first_page) << c.name;
  }
}

// Pixels of the first page at 100 dpi whose colour is near `rgb` (0 to 255 each).
int Pixels_Near(const std::string& pdf, const std::string& stem, int r, int g, int b) {
  Command_Output("pdftoppm -r 100 -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "' 2>&1");
  FILE* image = fopen((stem + ".ppm").c_str(), "rb");
  if (image == nullptr) return -1;
  int width = 0, height = 0, depth = 0;
  int count = 0;
  if (fscanf(image, "P6 %d %d %d", &width, &height, &depth) == 3 && fgetc(image) != EOF && depth == 255) {
    for (long k = 0; k < static_cast<long>(width) * height; ++k) {
      const int pr = fgetc(image), pg = fgetc(image), pb = fgetc(image);
      if (pb == EOF) break;
      if (std::abs(pr - r) < 40 && std::abs(pg - g) < 40 && std::abs(pb - b) < 40) ++count;
    }
  }
  fclose(image);
  return count;
}

// An XY plot: its title and comment above the frame, per curve its labels and extremes in the
// label column, the minimum curve in blue and the maximum curve in red, and the supports with
// their x values under the curves.
TEST_F(Oli_Print, DrawsAnXYPlotWithItsLabelsExtremesAndSupports) {
  Write_File(list_, std::string("#CONTENTS\n POS. 3: Kranbahn\n") + kXY_Plot_Block);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Pages_Of(pdf_), 1);
  const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
  auto find = [&](const std::string& text, size_t after = 0) -> const Pdf_Word* {
    for (size_t k = after; k < words.size(); ++k)
      if (words[k].text == text) return &words[k];
    return nullptr;
  };
  for (const char* shown : {"Extremale", "Kommentar", "-1.000", "2.000", "0.200", "0.900", "bei", "(1)", "(2)", "0.00",
                            "6.00"})
    EXPECT_NE(find(shown), nullptr) << shown;
  EXPECT_EQ(find("(3)"), nullptr);  // no support at the middle
  const Pdf_Word* title = find("Extremale");
  const Pdf_Word* stress = find("LK");
  const Pdf_Word* utilisation = find("U");
  const Pdf_Word* support = find("(2)");
  const Pdf_Word* first_support = find("(1)");
  ASSERT_TRUE(title != nullptr && stress != nullptr && utilisation != nullptr && support != nullptr &&
              first_support != nullptr);
  EXPECT_LT(title->y2, stress->y1);
  EXPECT_LT(stress->y2, utilisation->y1);
  EXPECT_LT(utilisation->y2, support->y1);
  EXPECT_GT(support->x1, stress->x2 + 100.0);  // the axis runs under the diagram, right of the labels
  // the places of the extremes (both maxima at x = 3) stand in the label column, left of the
  // diagram, and so do the values of the scales (the first curve's axis -1.1 to 2.2 in steps of 1)
  for (const Pdf_Word& word : words) {
    if (word.text == "3.00") {
      EXPECT_LT(word.x2, first_support->x1) << word.y1;
    }
    if (word.y2 < utilisation->y1 && (word.text == "-1" || word.text == "2")) {
      EXPECT_LT(word.x2, first_support->x1 + 5.0) << word.text;
    }
  }
  for (const char* value : {"-1", "0", "1", "2"}) EXPECT_NE(find(value), nullptr) << value;
  EXPECT_GT(Pixels_Near(pdf_, folder_ + "/plot", 166, 26, 26), 20);  // maximum curves
  EXPECT_GT(Pixels_Near(pdf_, folder_ + "/plot", 26, 51, 153), 20);  // minimum curves
}

// A text placed at a point (its box given as the point twice) is set as large as a free text of
// the same pen, not shrunk to the box.
TEST_F(Oli_Print, ATextAtAPointTakesThePensTextSize) {
  Write_File(list_, "#CONTENTS\n POS. 4: Querschnitt\n#SHOWGRAFIC\n1 0 1\n Bild\n Zeile\n0 0 0\n-1\n"
                    "0.0 10.0 5.0 0.0\n 7 2\n2 1.0 1.0 \xAE" "Frei\xAF\n"
                    " 9 5.0 3.0 5.0 3.0 210 \xAE" "Punkt\xAF\n-1\n");
  testing::internal::CaptureStdout();
  const int printed = Quick_OLI_Print_("0001", list_.c_str());
  const std::string shown = testing::internal::GetCapturedStdout();
  ASSERT_EQ(printed, 0) << shown;
  const Pdf_Word* free_text = nullptr;
  const Pdf_Word* point_text = nullptr;
  const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
  for (const Pdf_Word& w : words) {
    if (w.text == "Frei") free_text = &w;
    if (w.text == "Punkt") point_text = &w;
  }
  ASSERT_NE(free_text, nullptr);
  ASSERT_NE(point_text, nullptr);
  EXPECT_NEAR(point_text->y2 - point_text->y1, free_text->y2 - free_text->y1, 0.5);
}

TEST_F(Oli_Print, ADamagedListStillPrints) {
  // sizes and positions out of every range, a restore of a position never stored
  Write_File(list_,
             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1e30 0 -5\n27 -3 1e30 %FONT%\\X.OCM\n-1\n"
             "#OLIRESTOREY 99\n#OLIMARGINS 1 -3 1e9\n#OLIYPOS 1 1e30\n#OLIYPOS 1 -1e30\n"
             " erste Zeile\n#OLIMARGINS 1 1e9 0\n zweite Zeile " + std::string(3000, 'x') + "\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  std::string text = Command_Output("pdftotext '" + pdf_ + "' - 2>&1");
  EXPECT_NE(text.find("erste Zeile"), std::string::npos) << text;
  EXPECT_NE(text.find("zweite Zeile"), std::string::npos) << text;
}

TEST_F(Oli_Print, DrawsAPictureFoundInThePictureFolder) {
  // a small PNG standing in for the maker's sketch, under the sketch's stem
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 20);
  ASSERT_EQ(cairo_surface_write_to_png(image, (folder_ + "/TRMO_001.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(image);
  setenv("ZORBWIN_PICTURES", folder_.c_str(), 1);
  Write_File(list_, kList);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  unsetenv("ZORBWIN_PICTURES");
  std::string images = Command_Output("pdfimages -list '" + pdf_ + "' 2>&1");
  EXPECT_NE(images.find("   40    20 "), std::string::npos) << images;
  EXPECT_EQ(Command_Output("pdftotext '" + pdf_ + "' - 2>&1").find("[Bild:"), std::string::npos);
}

TEST_F(Oli_Print, FailuresReturnOneAndKeepTheLastPdf) {
  testing::internal::CaptureStdout();
  // 1. no list
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 1);
  EXPECT_FALSE(Exists(pdf_));
  // 2. a folder standing where the PDF goes
  Write_File(list_, kList);
  mkdir(pdf_.c_str(), 0777);
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 1);
  EXPECT_FALSE(Exists(pdf_ + ".tmp"));
  rmdir(pdf_.c_str());
  // 3. the scratch file cannot be made: the PDF printed before stays as it was
  Write_File(pdf_, "%PDF- vorher");
  mkdir((pdf_ + ".tmp").c_str(), 0777);
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 1);
  EXPECT_EQ(Read_File(pdf_), "%PDF- vorher");
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Ausgabeliste " + list_ + " nicht lesbar\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Druckdatei " + pdf_ + " nicht schreibbar: "), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Gedruckt"), std::string::npos) << screen;
}

// The words of a reviewed fixture list as the printer prints it.
std::vector<Pdf_Word> Printed_Fixture(const std::string& folder, const std::string& fixture) {
  std::vector<std::string> lines;
  const std::string list = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + fixture;
  if (!zw_read_oli_lines(list.c_str(), lines)) return {};
  std::string error, pdf = folder + "/fixture.pdf";
  if (zw_print_oli_pdf(lines, list.c_str(), pdf.c_str(), error) != 0) return {};
  return Pdf_Words_Of(pdf);
}

// The first word `text` on `page`; null when there is none.
const Pdf_Word* Word_Of(const std::vector<Pdf_Word>& words, const std::string& text, int page = 1) {
  for (const Pdf_Word& w : words)
    if (w.page == page && w.text == text) return &w;
  return nullptr;
}

constexpr double kPoints_Per_Cm = 72.0 / 2.54;
constexpr double kContent_Left = 1.8 * kPoints_Per_Cm;  // the printer's left edge of the content

// The data page of a header page stands beside its sketch: its first line below the block's
// title and subtitle (never above the page title), right of the sketch's frame, and starting no
// lower than a line below the frame's top (never halfway down the picture); and no line of the
// block's head runs into it. The picture's name stands in the middle of its frame.
TEST_F(Oli_Print, TheDataPageStandsBesideItsSketchBelowTheTitle) {
  struct Header_Case {
    const char* fixture;
    const char* subtitle;    // first word of the second title line
    const char* first_data;  // first word of the data page
    double margin_cm;        // left margin of the data page
    double height_cm;        // of the sketch's frame
  } const cases[] = {
      {"beamjoint/angles_default_list.OLI", "ALLG.", "Hauptträger", 9.8, 4.9},
      {"beamjoint/fin_plate_checked.OLI", "GELENKIGER", "Hauptträger:", 7.0, 4.7},
      {"beamjoint/end_plate_is.OLI", "GELENKIGER", "Hauptträger:", 6.3, 4.0},
      {"beamjoint/angle_cleats_iwh.OLI", "GELENKIGER", "Hauptträger:", 6.3, 4.0},
      {"lateral_buckling_axial/rolled_i_07.OLI", "BIEGEDRILLKNICKEN", "Stablänge", 10.8, 7.0},
      {"strap_frame_corner/example_05.OLI", "Rahmenecke", "Riegelquerschnitt", 11.0, 8.1},
      {"pocket_foundation/dast_26.OLI", "KÖCHERFUNDAMENT", "Profil:", 8.9, 6.0},
  };
  for (const Header_Case& c : cases) {
    const std::vector<Pdf_Word> words = Printed_Fixture(folder_, c.fixture);
    const Pdf_Word* title = Word_Of(words, "Geometrie,");
    const Pdf_Word* subtitle = Word_Of(words, c.subtitle);
    const Pdf_Word* data = Word_Of(words, c.first_data);
    const Pdf_Word* picture = Word_Of(words, "[Bild:");
    ASSERT_TRUE(title != nullptr && subtitle != nullptr && data != nullptr && picture != nullptr) << c.fixture;
    const double frame_top = picture->y1 + 8.5 - c.height_cm * kPoints_Per_Cm / 2.0;
    EXPECT_GE(data->y1, title->y2) << c.fixture;
    EXPECT_GE(data->y1, subtitle->y2 - 0.5) << c.fixture;
    EXPECT_LE(data->y1, frame_top + 12.0) << c.fixture;
    EXPECT_GE(data->x1, kContent_Left + c.margin_cm * kPoints_Per_Cm - 0.5) << c.fixture;
    for (const Pdf_Word& w : words) {
      const bool same_line = w.page == 1 && w.y1 < data->y2 && data->y1 < w.y2;
      if (same_line && w.x2 <= data->x1) {
        EXPECT_GE(data->x1 - w.x2, 7.5) << c.fixture << ": " << w.text;  // more than a blank
      }
    }
  }
}

// A move up written after a table heading ends below that heading: the end-plate splice's rib
// sketch and the block "Materialdaten" after it stand below "Nachweise ...", and the block's
// title stays with its first line.
TEST_F(Oli_Print, AMoveUpEndsBelowTheHeadingBeforeIt) {
  const std::vector<Pdf_Word> words = Printed_Fixture(folder_, "end_plate_splice/projecting.OLI");
  const Pdf_Word* heading = Word_Of(words, "Nachweise");
  const Pdf_Word* picture = Word_Of(words, "TRMO_824.OCM]");
  const Pdf_Word* block = Word_Of(words, "Materialdaten");
  ASSERT_TRUE(heading != nullptr && picture != nullptr && block != nullptr);
  EXPECT_GT(picture->y1, heading->y2);
  EXPECT_GT(block->y1, heading->y2);
  ASSERT_LT(block + 1, words.data() + words.size());
  EXPECT_EQ(block[1].text, "Profil:");
  EXPECT_LT(block[1].y1 - block->y2, 5.0);
}

// Colbase's first page: the picture and the data page beside the plan of the base plate, not
// below it; and the concrete-pressure block beside its pressure picture, below that picture's
// title.
TEST_F(Oli_Print, ColbasesDataStandBesideTheirPictures) {
  const std::vector<Pdf_Word> words = Printed_Fixture(folder_, "colbase/default_tube.OLI");
  // the anchor numbers 1 and 3 (x' = 170, y' = 170 and -170) stand at the plan's right corners,
  // top and bottom
  const Pdf_Word* corner = nullptr;
  const Pdf_Word* bottom = nullptr;
  const Pdf_Word* plan = Word_Of(words, "Draufsicht");  // below the page head's numbers
  ASSERT_NE(plan, nullptr);
  for (const Pdf_Word& w : words)
    if (w.page == 1 && w.text == "1" && w.y1 > plan->y2 && (corner == nullptr || w.y1 < corner->y1)) corner = &w;
  ASSERT_NE(corner, nullptr);
  for (const Pdf_Word& w : words)
    if (w.page == 1 && w.text == "3" && std::fabs(w.x1 - corner->x1) < 3.0) bottom = &w;
  const Pdf_Word* picture = Word_Of(words, "[Bild:");
  const Pdf_Word* data = Word_Of(words, "Fundament");
  ASSERT_TRUE(bottom != nullptr && picture != nullptr && data != nullptr);
  EXPECT_GT(picture->x1, corner->x2);
  EXPECT_LT(picture->y1, bottom->y1);
  EXPECT_GT(data->x1, corner->x2);
  EXPECT_LT(data->y1, bottom->y1);
  const Pdf_Word* pressure = nullptr;
  const Pdf_Word* block = nullptr;
  for (const Pdf_Word& w : words) {
    if (w.text == "Pressungsverteilung" && pressure == nullptr) pressure = &w;
    if (w.text == "Betonpressung" && pressure != nullptr && block == nullptr) block = &w;
  }
  ASSERT_TRUE(pressure != nullptr && block != nullptr);
  EXPECT_EQ(block->page, pressure->page);
  EXPECT_GE(block->y1, pressure->y2 - 0.5);
  EXPECT_LT(block->y1, pressure->y2 + 12.0);
  EXPECT_GE(block->x1, kContent_Left + 6.5 * kPoints_Per_Cm - 0.5);
}

// A table that goes on to the next page has its column head again at the top of that page, and
// only a table with a column head; a value that printed as minus zero reads as zero.
TEST_F(Oli_Print, ATableGoesOnBelowItsColumnHeadAndMinusZeroIsZero) {
  // the support reactions of the crane runway girder run from page 1 to page 2
  const std::string crane_list = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/rolled_two_spans.OLI");
  ASSERT_NE(crane_list.find("     -0.0"), std::string::npos);
  std::vector<Pdf_Word> words = Printed_Fixture(folder_, "cranebeam/rolled_two_spans.OLI");
  const Pdf_Word* head = Word_Of(words, "Bezeichnung", 2);
  const Pdf_Word* unit = Word_Of(words, "kNm", 2);
  ASSERT_NE(Word_Of(words, "Bezeichnung", 1), nullptr);
  ASSERT_TRUE(head != nullptr && unit != nullptr);
  for (const Pdf_Word& w : words) {  // the rows stand below the repeated head
    if (w.page == 2 && (w.text == "max" || w.text == "min")) {
      EXPECT_GT(w.y1, unit->y2 - 0.5) << w.text;
    }
  }
  EXPECT_EQ(Word_Of(words, "Auflagergrößen", 2), nullptr);  // the heading is not repeated
  for (const Pdf_Word& w : words) EXPECT_NE(w.text, "-0.0");

  // a long table with a column head, then one without, then plain lines over a page break
  std::string list = "#CONTENTS\n POS. 3: Tabelle\n#SHOWTABLE\n 1 0 0\n Werte\n 1 1 -1 -1 0\n   Nr    Wert\n    -      kN\n";
  for (int i = 1; i <= 140; ++i) list += "   " + std::to_string(i) + "   " + (i % 2 != 0 ? "-0.0" : "-0.05") + "\n";
  list += "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (int i = 1; i <= 90; ++i) list += "   Zeile " + std::to_string(i) + "  (-0) --0 DIN-0 -0.00e5\n";
  list += "#END_OF_TEXT\n";
  Write_File(list_, list);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  words = Pdf_Words_Of(pdf_);
  const int pages = Pages_Of(pdf_);
  ASSERT_GE(pages, 3);
  int heads = 0, plain = 0, kept = 0, zeros = 0;
  for (const Pdf_Word& w : words) {
    heads += w.text == "Wert";
    plain += w.text == "Zeile" && w.page == pages;
    kept += w.text == "-0.05" || w.text == "--0" || w.text == "DIN-0" || w.text == "-0.00e5";
    zeros += w.text == "0.0" || w.text == "0)";
    EXPECT_NE(w.text, "-0.0");
    EXPECT_NE(w.text, "(-0)");
  }
  const Pdf_Word* last_row = nullptr;
  for (const Pdf_Word& w : words)
    if (w.text == "140") last_row = &w;
  ASSERT_NE(last_row, nullptr);
  EXPECT_EQ(heads, last_row->page);  // once on each page of the table, not after its end
  EXPECT_LT(last_row->page, pages);  // the plain lines go on over a page of their own
  EXPECT_GT(plain, 0);
  EXPECT_EQ(kept, 70 + 3 * 90);
  EXPECT_EQ(zeros, 70 + 90);
  EXPECT_EQ(Word_Of(words, "Werte", 2), nullptr);
}

// The printer program writes the PDF that the printer library writes in process: the same
// pages and the same text, for a short list with sketch and shifted symbols and a long one.
TEST_F(Oli_Print, TheProgramPrintsWhatTheLibraryPrints) {
  std::string long_list = "#CONTENTS\n POS. 3: lang\n#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n";
  for (int i = 1; i <= 250; ++i) long_list += "   Zeile " + std::to_string(i) + "  N\xCE\\d\xCEr = 1.0 kN\n";
  long_list += "#END_OF_TEXT\n";
  for (const std::string& list : {std::string(kList), long_list}) {
    Write_File(list_, list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
    testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    ASSERT_TRUE(zw_read_oli_lines(list_.c_str(), lines));
    std::string error, in_process = folder_ + "/in_process.pdf";
    ASSERT_EQ(zw_print_oli_pdf(lines, list_.c_str(), in_process.c_str(), error), 0) << error;
    EXPECT_EQ(Pages_Of(pdf_), Pages_Of(in_process));
    EXPECT_GE(Pages_Of(pdf_), 1);
    EXPECT_EQ(Output_Of("pdftotext -layout '" + pdf_ + "' - 2>&1"), Output_Of("pdftotext -layout '" + in_process + "' - 2>&1"));
    EXPECT_EQ(Output_Of("pdftotext -bbox '" + pdf_ + "' - 2>&1 | grep '<word'"),
              Output_Of("pdftotext -bbox '" + in_process + "' - 2>&1 | grep '<word'"));
  }
}

// The paths reach the printer as arguments, never through a shell: blanks, quotes and
// substitutions in the folder's name are only part of the name.
TEST_F(Oli_Print, PathsReachThePrinterAsTheyAre) {
  std::string folder = folder_ + "/a b;$(touch gemacht)'\"";
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  std::string list = folder + "/0001_05.OLI";
  Write_File(list, kList);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print_("0001", list.c_str()), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gedruckt: " + folder + "/0001_05.pdf\n");
  EXPECT_EQ(Read_File(folder + "/0001_05.pdf").substr(0, 5), "%PDF-");
  EXPECT_FALSE(Exists("gemacht"));
  EXPECT_FALSE(Exists(folder_ + "/gemacht"));
}

// A printer that is missing, cannot run, fails or crashes is a print failure: status 1, a line
// naming the PDF, never "Gedruckt", the PDF printed before kept.
TEST_F(Oli_Print, AMissingOrFailingPrinterIsAPrintFailure) {
  struct Printer_Case {
    const char* name;
    const char* script;  // written as the printer (mode 0755), or null: none there
    const char* reason;  // expected after "nicht schreibbar: "
  } const cases[] = {
      {"missing", nullptr, "nicht startbar: No such file or directory"},
      {"not_executable", "", "nicht startbar: Permission denied"},
      {"failing_silently", "#!/bin/sh\nexit 1\n", "meldet einen Fehler"},
      {"giving_its_reason", "#!/bin/sh\necho 'Platte voll'\nexit 1\n", "Platte voll"},
      {"unknown_code", "#!/bin/sh\nexit 3\n", "endete mit Code 3"},
      {"crashing", "#!/bin/sh\nkill -SEGV $$\n", "endete durch Signal 11"},
  };
  const char* before = getenv("ZORBWIN_PRINTER");
  std::string kept = before != nullptr ? before : "";
  Write_File(list_, kList);
  Write_File(pdf_, "%PDF- vorher");
  for (const Printer_Case& c : cases) {
    std::string printer = folder_ + "/" + c.name;
    if (c.script != nullptr) {
      Write_File(printer, c.script);
      chmod(printer.c_str(), c.script[0] != '\0' ? 0755 : 0644);
    }
    setenv("ZORBWIN_PRINTER", printer.c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 1) << c.name;
    std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_EQ(screen.rfind("Druckdatei " + pdf_ + " nicht schreibbar: ", 0), 0u) << c.name << ": " << screen;
    EXPECT_NE(screen.find(std::string(c.reason) + "\n"), std::string::npos) << c.name << ": " << screen;
    EXPECT_EQ(screen.find("Gedruckt"), std::string::npos) << screen;
    EXPECT_EQ(Read_File(pdf_), "%PDF- vorher") << c.name;
  }
  if (before != nullptr) setenv("ZORBWIN_PRINTER", kept.c_str(), 1);
  else unsetenv("ZORBWIN_PRINTER");
}

// Prints a reviewed list of tests/fixtures as the component's list; false when it cannot.
bool Print_Fixture(const std::string& fixture, const std::string& list) {
  const std::string text = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + fixture);
  if (text.empty()) return false;
  Write_File(list, text);
  testing::internal::CaptureStdout();
  const int printed = Quick_OLI_Print_("0001", list.c_str());
  testing::internal::GetCapturedStdout();
  return printed == 0;
}

// Whether a line runs under the whole of a word: a row of pixels between the word's middle and
// a little below its box that is dark across the word (letters alone leave gaps between them).
bool Underlined(const std::string& pdf, const std::string& stem, const Pdf_Word& word) {
  constexpr double kScale = 4.0;  // pixels per point at 288 dpi
  const std::string page = std::to_string(word.page);
  Command_Output("pdftoppm -gray -r 288 -f " + page + " -l " + page + " -singlefile '" + pdf + "' '" + stem + "' 2>&1");
  FILE* image = fopen((stem + ".pgm").c_str(), "rb");
  if (image == nullptr) return false;
  int width = 0, height = 0, depth = 0;
  std::vector<unsigned char> pixels;
  if (fscanf(image, "P5 %d %d %d", &width, &height, &depth) == 3 && fgetc(image) != EOF && depth == 255 && width > 0 &&
      height > 0) {
    pixels.resize(static_cast<size_t>(width) * height);
    pixels.resize(fread(pixels.data(), 1, pixels.size(), image));
  }
  fclose(image);
  const int x1 = static_cast<int>((word.x1 + 0.5) * kScale), x2 = static_cast<int>((word.x2 - 0.5) * kScale);
  const int y1 = static_cast<int>((word.y1 + word.y2) / 2.0 * kScale), y2 = static_cast<int>((word.y2 + 2.0) * kScale);
  if (x1 < 0 || x2 <= x1 || y1 < 0 || static_cast<size_t>(y2 + 1) * width > pixels.size() || x2 > width) return false;
  for (int y = y1; y <= y2; ++y) {
    int dark = 0;
    for (int x = x1; x < x2; ++x) dark += pixels[static_cast<size_t>(y) * width + x] < 160 ? 1 : 0;
    if (dark >= 0.95 * (x2 - x1)) return true;
  }
  return false;
}

// The underline escape of the later programs underlines in the PDF: colbase's governing values
// of the envelope and weldjoint's closing warning, without the blanks before them; the word
// after a value and bold words of the same lists stay plain.
TEST_F(Oli_Print, TheUnderlineEscapeUnderlines) {
  struct Underline_Case {
    const char* fixture;
    const char* marked;        // the first underlined word of its line
    const char* next;          // the word after it
    bool next_underlined;
    const char* plain;         // a bold word of the list, not underlined
  } const cases[] = {
      {"colbase/welded_box.OLI", "120.0", "mm", false, "Schubdübel"},  // l_erf = ╬u120.0╬r mm
      {"weld_output/girder_i_design_all_round.OLI", "Achtung,", "einzelne", true, "Ausnutzung"},  // ╬b╬u  Achtung, ...
  };
  for (const Underline_Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    ASSERT_TRUE(Print_Fixture(c.fixture, list_));
    const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
    const Pdf_Word* marked = nullptr;
    const Pdf_Word* plain = nullptr;
    for (size_t k = 0; k + 1 < words.size(); ++k) {
      if (marked == nullptr && words[k].text == c.marked && words[k + 1].text == c.next) marked = &words[k];
      if (plain == nullptr && words[k].text == c.plain) plain = &words[k];
    }
    ASSERT_TRUE(marked != nullptr && plain != nullptr);
    const std::string stem = folder_ + "/page";
    EXPECT_TRUE(Underlined(pdf_, stem, *marked));
    EXPECT_EQ(Underlined(pdf_, stem, *(marked + 1)), c.next_underlined);
    EXPECT_FALSE(Underlined(pdf_, stem, *plain));
    const Pdf_Word blank = {marked->page, " ", marked->x1 - 4.0, marked->y1, marked->x1 - 1.0, marked->y2};
    EXPECT_FALSE(Underlined(pdf_, stem, blank));
  }
}

// Every byte 0x80 to 0xFF prints as the character the one table gives it, drawn from the
// printer's own font; the diameter sign of the hinged column base's list among them.
TEST_F(Oli_Print, EveryByteOfTheOutputFontPrintsAsItsCharacter) {
  std::string list = "#CONTENTS\n POS. 1: Zeichen\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  std::vector<std::string> expected;
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string shown = zw_to_utf8(byte);
    // the markup escape, and the no-break space and soft hyphen of code page 850 that draw nothing
    if (b == 0xCE || shown == "\u00A0" || shown == "\u00AD") continue;
    list += " " + byte + (expected.size() % 16 == 15 ? "\n" : "  ");
    expected.push_back(shown);
  }
  list += "\n#END_OF_TEXT\n";
  Write_File(list_, list);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  // the words below the page header, line by line (pdftotext reads the columns apart)
  std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
  std::erase_if(words, [](const Pdf_Word& w) { return w.y1 < 1.5 * 72.0 / 2.54; });
  std::sort(words.begin(), words.end(), [](const Pdf_Word& a, const Pdf_Word& b) {
    return std::lround(a.y1) != std::lround(b.y1) ? a.y1 < b.y1 : a.x1 < b.x1;
  });
  std::vector<std::string> printed;
  for (const Pdf_Word& w : words) printed.push_back(w.text);
  EXPECT_EQ(printed, expected);
  const std::string fonts = Command_Output("pdffonts '" + pdf_ + "' 2>&1");
  std::istringstream rows(fonts);
  std::string row;
  std::getline(rows, row);  // the head of the table of fonts, and its rule
  std::getline(rows, row);
  while (std::getline(rows, row)) EXPECT_NE(row.find("DejaVuSansMono"), std::string::npos) << fonts;  // no fallback
  ASSERT_TRUE(Print_Fixture("hinged_column_base/projecting_25.OLI", list_));
  const std::string text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
  EXPECT_TRUE(std::regex_search(text, std::regex("Anker-⌀ = 24 mm +Ankerloch-⌀ = 28 mm"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Anker ⌀ 24 mm +Ankerloch ⌀ 28 mm"))) << text;
}

// The list texts as the programs now write them read plainly in the PDF: typcheck 6's anchor
// heading without a stray "n" before it, colbase's shear-key moments M_y,Dü and M_z,Dü, and
// typcheck 11's τ_Pi = k_τ*σ_e.
TEST_F(Oli_Print, MendedListTextsReadPlainly) {
  struct Text_Case {
    const char* fixture;
    const char* shown;  // a pattern of pdftotext's layout text (sub- and superscripts apart)
  } const cases[] = {
      {"anchored_column_base/unstiffened_06.OLI", "\n *Zuganker *\n"},
      {"anchored_column_base/stiffened_06.OLI", "\n *Zuganker *\n"},
      {"colbase/welded_box.OLI", "Momente im Schubdübel +M ?y ?, ?D ?ü +M ?z ?, ?D ?ü"},
      {"plate_buckling_panel/example_05.OLI", "τ ?P ?i += k ?τ ?\\*σ ?e = 59\\.55"},
  };
  for (const Text_Case& c : cases) {
    ASSERT_TRUE(Print_Fixture(c.fixture, list_)) << c.fixture;
    const std::string text = Command_Output("pdftotext -layout '" + pdf_ + "' - 2>&1");
    EXPECT_TRUE(std::regex_search(text, std::regex(c.shown))) << c.fixture << "\n" << text;
  }
}

}  // namespace

namespace {

// The pages of the words from the word `first` on (up to `count` words, itself included) where
// the word `second` stands on its line (pdftotext may read the rest of a page's last line after
// the lines below it).
std::vector<int> Pages_From(const std::vector<Pdf_Word>& words, const std::string& first, const std::string& second,
                            size_t count, size_t occurrence = 0) {
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i].text != first) continue;
    bool titled = false;
    for (size_t k = i + 1; k < words.size() && k < i + 30; ++k)
      titled = titled || (words[k].text == second && words[k].page == words[i].page &&
                          std::fabs(words[k].y1 - words[i].y1) < 1.0);
    if (!titled || occurrence-- > 0) continue;
    std::vector<int> pages;
    for (size_t k = i; k < words.size() && k < i + count; ++k) pages.push_back(words[k].page);
    return pages;
  }
  return {};
}

// A short paragraph of a table without a column head (its title line and the lines up to the
// next blank line, at most half a page) goes to the next page whole rather than leave its title
// and first lines behind: cranebeam's fatigue table of each span and colbase's shear-key block;
// so do the title lines before it (beamjoint's right beam). A long paragraph runs on over the
// page break.
TEST_F(Oli_Print, AShortTableStaysWithItsTitleOnOnePage) {
  struct Fixture_Case {
    const char* fixture;
    const char* first;
    const char* second;
    size_t words;       // of the paragraph, from its title on
    size_t occurrence;  // which paragraph of that title
  } const fixtures[] = {
      {"cranebeam/rolled_two_spans.OLI", "Betriebsfestigkeit:", "maximale", 200, 0},
      {"cranebeam/rolled_two_spans.OLI", "Betriebsfestigkeit:", "maximale", 200, 1},
      {"colbase/welded_box.OLI", "Schubdübel", "zur", 60, 1},
      // a title line and a one-line paragraph before a blank line stay with the paragraph after
      {"beamjoint/angles_default_list.OLI", "Rechter", "Querträger", 30, 0},
  };
  for (const Fixture_Case& c : fixtures) {
    const std::vector<int> pages = Pages_From(Printed_Fixture(folder_, c.fixture), c.first, c.second, c.words, c.occurrence);
    ASSERT_EQ(pages.size(), c.words) << c.fixture << " " << c.first;
    EXPECT_EQ(std::count(pages.begin(), pages.end(), pages.front()), static_cast<long>(pages.size()))
        << c.fixture << " " << c.first << " " << c.occurrence;
  }
  // a page of filler lines, then a paragraph of `lines` lines that would cross the page's end
  struct Case {
    int lines;
    bool whole;  // the paragraph stands on one page
  } const cases[] = {{12, true}, {30, true}, {50, false}};
  for (const Case& c : cases) {
    std::string list = "#CONTENTS\n POS. 3: Absatz\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (int i = 1; i <= 66; ++i) list += "   Zeile " + std::to_string(i) + "\n";
    list += "\n \xCE" "bBlock:\xCEr  Werte\n";
    for (int i = 1; i < c.lines; ++i) list += "   Wert " + std::to_string(i) + "\n";
    list += "\n   Schluss\n#END_OF_TEXT\n";
    Write_File(list_, list);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
    testing::internal::GetCapturedStdout();
    const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
    const std::vector<int> pages = Pages_From(words, "Block:", "Werte", 2 + 2 * (c.lines - 1));
    ASSERT_EQ(pages.size(), static_cast<size_t>(2 + 2 * (c.lines - 1))) << c.lines;
    const Pdf_Word* last_filler = Word_Of(words, "66");
    ASSERT_NE(last_filler, nullptr);
    EXPECT_EQ(last_filler->page, 1);
    EXPECT_EQ(pages.front() == pages.back(), c.whole) << c.lines;
    EXPECT_EQ(pages.front(), c.whole ? 2 : 1) << c.lines;  // the long one starts below the filler
  }
  // a table of one title line stays with the first paragraph of the table after it
  std::string list = "#CONTENTS\n POS. 3: Absatz\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (int i = 1; i <= 66; ++i) list += "   Zeile " + std::to_string(i) + "\n";
  list += "#END_OF_TEXT\n#SHOWTABLE\n0 1 0\n NACHWEISE DER LASTFAELLE\n0 0 -1 -1 0\n#END_OF_TEXT\n#OLIYPOS 1 -0.20\n"
          "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n \xCE" "bKippnachweis\n";
  for (int i = 1; i <= 10; ++i) list += "  Wert " + std::to_string(i) + "\n";
  list += "#END_OF_TEXT\n";
  Write_File(list_, list);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Quick_OLI_Print_("0001", list_.c_str()), 0);
  testing::internal::GetCapturedStdout();
  const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
  const Pdf_Word* title = Word_Of(words, "LASTFAELLE", 2);
  ASSERT_NE(title, nullptr);
  EXPECT_NE(Word_Of(words, "Kippnachweis", 2), nullptr);
  EXPECT_NE(Word_Of(words, "10", 2), nullptr);
}

// A picture that is not there leaves its name in its frame: set smaller where the frame is
// narrow, ending before the frame's right border (the small pictures of the angle cleats, the
// end plate's and the pocket foundation's sections), and still readable.
TEST_F(Oli_Print, APicturesNameStaysInItsFrame) {
  struct Case {
    const char* fixture;
    const char* name;    // the placeholder's last word
    const char* beside;  // a word of the text beside its frame on the name's line
  } const cases[] = {
      {"beamjoint/angles_default_list.OLI", "TRMOW116.OCM]", "V"},
      {"beamjoint/end_plate_is.OLI", "TRMOS123.OCM]", "Anschluß"},
      {"pocket_foundation/dast_26.OLI", "TRMO_126.OCM]", "σ"},
      {"pocket_foundation/dast_26.OLI", "TRMO_226.OCM]", "σ"},
  };
  constexpr int kDpi = 150;
  constexpr double kScale = kDpi / 72.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.name);
    ASSERT_TRUE(Print_Fixture(c.fixture, list_));
    const std::vector<Pdf_Word> words = Pdf_Words_Of(pdf_);
    const Pdf_Word* name = Word_Of(words, c.name);
    ASSERT_NE(name, nullptr);
    const Pdf_Word* beside = nullptr;
    for (const Pdf_Word& w : words)
      if (w.page == name->page && w.text == c.beside && w.y1 < name->y2 + 4.0 && name->y1 - 4.0 < w.y2 &&
          w.x1 > name->x1 && (beside == nullptr || w.x1 < beside->x1))
        beside = &w;
    ASSERT_NE(beside, nullptr);
    // the frame's right border: the first column between the name and the text beside that is
    // dark from well above the name to well below it
    const Page_Pixels image = Pdf_Page_Pixels(pdf_, name->page, kDpi, folder_ + "/page");
    int border = -1;
    for (int x = static_cast<int>(name->x1 * kScale); x < static_cast<int>(beside->x1 * kScale) && border < 0; ++x) {
      bool dark = true;
      for (int y = static_cast<int>((name->y1 - 8.0) * kScale); y <= static_cast<int>((name->y2 + 8.0) * kScale); ++y)
        dark = dark && image.Near(x, y, 0, 0, 0, 120);
      if (dark) border = x;
    }
    ASSERT_GE(border, 0);
    EXPECT_LT(name->x2, border / kScale - 0.5);
    EXPECT_GT(name->y2 - name->y1, 0.6 * 10.0);  // the name set at 8.5 points is 10 points high
    EXPECT_GE(name->x1, kContent_Left);
  }
}

}  // namespace
