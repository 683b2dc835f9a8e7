// Tables and XY plots shown in a sheet: read from a file, assigned to a laid-out display object,
// listed on the sheet's screen text and drawn into its snapshot while active.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "tests/support/event_script.h"
#include "tests/support/svg_texts.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "tests/support/xy_plot_block.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const std::string kPlot = kXY_Plot_Block;

FILE* File_With(const std::string& text) {
  FILE* file = tmpfile();
  fputs(text.c_str(), file);
  rewind(file);
  return file;
}

class OLI_Displays : public testing::Test {
 protected:
  void SetUp() override { setenv("ZORBWIN_QUIET", "1", 1); }
  void TearDown() override {
    Exit_Prop_Sheets_();
    unsetenv("ZORBWIN_SNAPSHOT");
    setenv("ZORBWIN_QUIET", "1", 1);
  }
  // A sheet with one OK button, shown until "ok" (after the lines of `script`): its screen text.
  std::string Shown_Sheet(const std::function<void()>& fill, const std::string& script = "") {
    Define_Prop_Sheet_(0, 0, 1023, 767, 0, 0, "Ergebnis", 4, 1);
    Add_Single_Button_to_PS_(10, 10, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    fill();
    const std::string screen = Run_Dialog(script + "ok\n",
                                          [] {
                                            Activate_Prop_Sheet_();
                                            return Edit_Prop_Sheet_();
                                          },
                                          3);
    Undefine_Prop_Sheet_();
    return screen;
  }
  OLI_Display_Info area{5, 55, 1018, 762, 0, 0, 0, 0};
};

TEST_F(OLI_Displays, PlotIsReadLaidOutAndShownAsTextAndSvg) {
  FILE* file = File_With(kPlot);
  XY_Plot* read = readXYPlotFromFILE_(file);
  fclose(file);
  ASSERT_NE(read, nullptr);
  XY_Plot* shown = newEmptyXYPlot_();
  ASSERT_EQ(getXYPlotInfo_(shown, kOLI_Plot_Layout, &area), 0);
  EXPECT_EQ(area.height, 708);
  const std::string folder = Fresh_Test_Folder("plot_snapshot");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  const std::string empty = Shown_Sheet([&] { ASSERT_EQ(activateXYPlot_(shown), 0); });
  EXPECT_TRUE(Has(empty, "XY-Diagramm: leer")) << empty;

  ASSERT_EQ(assignXYPlot_(shown, read), 0);  // the read plot is taken over
  const std::string screen = Shown_Sheet([&] { ASSERT_EQ(activateXYPlot_(shown), 0); });
  const std::string svg = Newest_Snapshot(folder);
  EXPECT_TRUE(Has(screen, "  XY-Diagramm: Extremale Spannungen und Ausnutzung\n    Mit Kommentar\n"
                          "    x von 0.000 bis 6.000, 2 Intervalle; Auflager 1 bei 0.00, 2 bei 6.00\n"
                          "    Kurven 1-2 von 2\n"
                          "    extr. σ_x LK H in kN/cm^2: min -1.000 bei x = 0.00, max 2.000 bei x = 3.00 "
                          "(Achse -1.100 bis 2.200)\n"
                          "    max. U aus σ: min 0.200 bei x = 0.00, max 0.900 bei x = 3.00 (Achse -0.010 bis 0.950)\n"))
      << screen;
  // the snapshot: title and comment, per curve its labels, its extremes with their places and a
  // value scale, the two curves with a mark at each extreme, the supports under them
  std::vector<std::string> texts;
  int numbers = 0;
  for (const Svg_Text& t : Texts_Of(svg)) {
    texts.push_back(t.plain);
    char* end = nullptr;
    strtod(t.plain.c_str(), &end);
    if (t.css_class == "plot-text" && !t.plain.empty() && *end == '\0' && t.plain.find(".00") == std::string::npos)
      ++numbers;
  }
  for (const char* shown : {"Extremale Spannungen und Ausnutzung", "Mit Kommentar", "extr. σx LK H", "in kN/cm2",
                            "max: 2.000 bei x = 3.00", "min: -1.000 bei x = 0.00", "max. U aus σ",
                            "max: 0.900 bei x = 3.00", "(1)", "(2)", "0.00", "6.00", "x in m"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown << svg;
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "(3)"), texts.end());
  EXPECT_GE(numbers, 6);  // the scales: at least three values each
  auto lines_in = [&](const char* colour) {
    int count = 0;
    for (size_t at = svg.find("<line "); at != std::string::npos; at = svg.find("<line ", at + 1))
      if (svg.substr(at, svg.find('>', at) - at).find(std::string("stroke=\"") + colour) != std::string::npos) ++count;
    return count;
  };
  EXPECT_EQ(lines_in("#a61a1a"), 6);  // the maximum curves: two intervals and their joint each
  EXPECT_EQ(lines_in("#1a3399"), 6);  // the minimum curves
  size_t marks = 0;
  for (size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) ++marks;
  EXPECT_EQ(marks, 4u);

  // the first curve shown follows the scroll position; past the end the last stays in view
  setXYPlotPositions_(shown, 5, 0);
  area = {5, 55, 1018, 150, 0, 0, 0, 0};
  ASSERT_EQ(getXYPlotInfo_(shown, kOLI_Plot_Layout, &area), 0);
  EXPECT_EQ(area.lines, 2);
  EXPECT_EQ(area.visible, 1);
  const std::string scrolled = Shown_Sheet([&] { activateXYPlot_(shown); });
  EXPECT_TRUE(Has(scrolled, "Kurven 2-2 von 2\n    max. U aus")) << scrolled;
  int first = -1, second = -1;
  getXYPlotPositions_(shown, &first, &second);
  EXPECT_EQ(first, 5);

  // deactivated, the sheet no longer lists it
  const std::string deactivated = Shown_Sheet([&] {
    activateXYPlot_(shown);
    deactivateXYPlot_(shown);
  });
  EXPECT_FALSE(Has(deactivated, "XY-Diagramm")) << deactivated;
  deleteXYPlot_(shown);
}

TEST_F(OLI_Displays, BrokenOrMissingPlotBlocksReadAsNone) {
  const std::string whole = kPlot;
  const std::string cases[] = {
      "#SHOWTABLE\n0 0 0\n",                                 // no plot block
      whole.substr(0, whole.find(" 61 2 -1.100")),            // breaks off in the first curve
      whole.substr(0, whole.rfind(" 0.900 0.400")),           // the last interval line missing
      "\n#SHOWXYPLOT\n 1 0 0\n Titel\n 0 4.00 14.50 2.80\n x 0 1\n",  // no interval count
  };
  for (const std::string& text : cases) {
    FILE* file = File_With(text);
    EXPECT_EQ(readXYPlotFromFILE_(file), nullptr) << text;
    fclose(file);
  }
  EXPECT_EQ(readXYPlotFromFILE_(nullptr), nullptr);
}

TEST_F(OLI_Displays, TableShowsTheLinesFromItsScrollPositions) {
  std::string text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (int k = 1; k <= 6; ++k) text += " Zeile " + std::to_string(k) + " Stab\n";
  text += "#END_OF_TEXT\n";
  OLI_Table* shown = newEmptyOLITable_();
  area = {5, 55, 600, 55 + 3 * 16, 0, 0, 0, 0};  // room for three lines
  ASSERT_EQ(getOLITableInfo_(shown, kOLI_Table_Layout, &area), 0);
  EXPECT_EQ(area.visible, 3);
  EXPECT_TRUE(Has(Shown_Sheet([&] { activateOLITable_(shown); }), "  Tabelle: leer\n"));

  struct Case {
    int line, column;
    std::string expected;
  };
  const Case cases[] = {
      {0, 0, "  Tabelle: Zeilen 1-3 von 6\n     Zeile 1 Stab\n     Zeile 2 Stab\n     Zeile 3 Stab\n"},
      {2, 0, "  Tabelle: Zeilen 3-5 von 6\n     Zeile 3 Stab\n"},
      {40, 0, "  Tabelle: Zeilen 4-6 von 6\n     Zeile 4 Stab\n     Zeile 5 Stab\n     Zeile 6 Stab\n"},
      {0, 9, "  Tabelle: Zeilen 1-3 von 6\n    Stab\n    Stab\n"},
  };
  for (const Case& c : cases) {
    FILE* file = File_With(text);
    OLI_Table* read = readOLITableFromFILE_(file);
    fclose(file);
    ASSERT_NE(read, nullptr);
    setOLITablePositions_(read, c.line, c.column);
    ASSERT_EQ(assignOLITable_(shown, read), 0);  // positions come along
    const std::string screen = Shown_Sheet([&] { activateOLITable_(shown); });
    EXPECT_TRUE(Has(screen, c.expected)) << screen;
    int line = -1, column = -1;
    getOLITablePositions_(shown, &line, &column);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(column, c.column);
  }
  ASSERT_EQ(assignOLITable_(shown, nullptr), 0);  // nothing assigned: an empty table
  EXPECT_TRUE(Has(Shown_Sheet([&] { activateOLITable_(shown); }), "  Tabelle: leer\n"));
  const std::string deleted = Shown_Sheet([&] {
    activateOLITable_(shown);
    deleteOLITable_(shown);  // deactivates too
  });
  EXPECT_FALSE(Has(deleted, "Tabelle")) << deleted;
}

// The table's snapshot: the lines in the fixed-pitch font with their markup, every character in
// its cell, so that a column after a subscript or bold text stands where it stands in the other
// rows; a line wider than the area is cut at its edge, and the columns scrolled off are left out.
TEST_F(OLI_Displays, TableIsDrawnInColumnsWithItsMarkup) {
  // value columns of seven characters behind a head of twelve, as the result lists write them
  const std::string text = std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") +
                           "     bei x/L    0.0    0.1\n"
                           "   \xCE" "bLK H   \xCC\xCE\\x\xCEr  -6.79  -3.53\n"  // bold, sigma with the index x
                           "   LK H   \xD6    4.36   4.38\n"                  // tau
                           "   A = 172.3 cm\xCE/2\xCEr\n" +
                           " " + std::string(150, '9') + "\n#END_OF_TEXT\n";
  const std::string folder = Fresh_Test_Folder("table_snapshot");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  OLI_Table* shown = newEmptyOLITable_();
  area = {5, 55, 600, 400, 0, 0, 0, 0};
  ASSERT_EQ(getOLITableInfo_(shown, kOLI_Table_Layout, &area), 0);
  const double pitch = kZW_Fixed_Pitch * 12;
  for (int column : {0, 3}) {
    FILE* file = File_With(text);
    OLI_Table* read = readOLITableFromFILE_(file);
    fclose(file);
    setOLITablePositions_(read, 0, column);
    ASSERT_EQ(assignOLITable_(shown, read), 0);
    Shown_Sheet([&] { activateOLITable_(shown); });
    std::vector<Svg_Fixed_Line> lines;
    for (const Svg_Fixed_Line& line : Fixed_Pitch_Lines_Of(Newest_Snapshot(folder), kZW_Fixed_Pitch))
      if (line.css_class == "table") lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << column;
    const Svg_Fixed_Line &head = lines[0], &sigma = lines[1], &tau = lines[2], &with_unit = lines[3];
    EXPECT_EQ(sigma.Text(), std::string("   LK H   σx  -6.79  -3.53").substr(static_cast<size_t>(column)));
    EXPECT_NEAR(head.cells[0].x, 9.0, 0.01) << column;  // the first character shown at the left edge
    // the last digits of a column stand one under the other
    auto end_of = [](const Svg_Fixed_Line& line, const std::string& value) {
      const size_t at = line.Text().find(value);
      return at == std::string::npos ? -1.0 : line.X_At(at + value.size() - 1);
    };
    for (const auto& [in_head, in_sigma, in_tau] :
         {std::tuple{"0.0", "-6.79", "4.36"}, std::tuple{"0.1", "-3.53", "4.38"}}) {
      EXPECT_GT(end_of(head, in_head), 0.0) << in_head;
      EXPECT_NEAR(end_of(sigma, in_sigma), end_of(head, in_head), 0.1) << in_sigma << " " << column;
      EXPECT_NEAR(end_of(tau, in_tau), end_of(head, in_head), 0.1) << in_tau << " " << column;
    }
    // the index x is the one character set off the line
    int shifted = 0;
    for (const Svg_Cell& cell : sigma.cells) shifted += cell.shifted ? 1 : 0;
    EXPECT_EQ(shifted, 1);
    ASSERT_GT(sigma.cells.size(), 12u);
    const Svg_Cell& index = sigma.cells[static_cast<size_t>(11 - column)];  // after "   LK H   σ"
    EXPECT_EQ(index.utf8, "x");
    EXPECT_TRUE(index.shifted);
    EXPECT_TRUE(with_unit.cells.back().shifted);  // cm with a raised 2, no "^"
    EXPECT_EQ(with_unit.Text().find('^'), std::string::npos);
    EXPECT_LE(lines[4].cells.back().x + pitch, 600.0) << column;  // cut at the right edge
    EXPECT_GT(lines[4].cells.back().x + 2 * pitch, 600.0 - 8) << column;
  }
  deleteOLITable_(shown);
}

// The trace file starts with a table's head line, without its command line; the user scrolls
// the table or plot that the sheet shows.
TEST_F(OLI_Displays, TraceFileReadsAsATableThatTheUserScrolls) {
  std::string text = "0 0 0\n0 0 -1 -1\n";
  for (int k = 1; k <= 6; ++k) text += " Zeile " + std::to_string(k) + "\n";
  FILE* file = File_With(text + "#END_OF_TEXT\n");
  OLI_Table* table = newEmptyOLITable_();
  area = {5, 55, 600, 55 + 3 * 16, 0, 0, 0, 0};
  ASSERT_EQ(getOLITableInfo_(table, kOLI_Table_Layout, &area), 0);
  ASSERT_EQ(assignOLITable_(table, readOLITableFromFILE_(file)), 0);
  fclose(file);
  const std::string scrolled = Shown_Sheet([&] { activateOLITable_(table); }, "scroll anzeige 2 0\n");
  EXPECT_TRUE(Has(scrolled, "  Tabelle: Zeilen 1-3 von 6\n     Zeile 1\n")) << scrolled;
  EXPECT_TRUE(Has(scrolled, "Anzeige gerollt auf 2, 0\n"));
  EXPECT_TRUE(Has(scrolled.substr(scrolled.find("gerollt")), "  Tabelle: Zeilen 3-5 von 6\n     Zeile 3\n"))
      << scrolled;
  int line = -1, column = -1;
  getOLITablePositions_(table, &line, &column);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(column, 0);
  // a plot scrolls by its curves; a line without two numbers, or a sheet without a display, is
  // told so
  file = File_With(kPlot);
  XY_Plot* plot = newEmptyXYPlot_();
  area = {5, 55, 1018, 150, 0, 0, 0, 0};
  ASSERT_EQ(getXYPlotInfo_(plot, kOLI_Plot_Layout, &area), 0);
  ASSERT_EQ(assignXYPlot_(plot, readXYPlotFromFILE_(file)), 0);
  fclose(file);
  const std::string curves =
      Shown_Sheet([&] { activateXYPlot_(plot); }, "scroll anzeige 1 -3\nscroll anzeige eins\n");
  EXPECT_TRUE(Has(curves.substr(curves.find("gerollt auf 1, -3")), "Kurven 2-2 von 2\n")) << curves;
  EXPECT_TRUE(Has(curves, "Rollen: scroll anzeige <erste Zeile oder Kurve> <Spalte>\n")) << curves;
  int first = -1, second = -1;
  getXYPlotPositions_(plot, &first, &second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(Has(Shown_Sheet([] {}, "scroll anzeige 1 0\n"), "Keine Tabelle und kein Diagramm auf dieser Maske\n"));
  deleteOLITable_(table);
  deleteXYPlot_(plot);
}

// A plot assigned to the display after its sheet was shown is shown before the next input.
TEST_F(OLI_Displays, ContentAssignedToAShownDisplayIsShownAgain) {
  XY_Plot* shown = newEmptyXYPlot_();
  ASSERT_EQ(getXYPlotInfo_(shown, kOLI_Plot_Layout, &area), 0);
  Define_Prop_Sheet_(0, 0, 1023, 767, 0, 0, "Ergebnis", 4, 1);
  Add_Single_Button_to_PS_(10, 10, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  activateXYPlot_(shown);
  const std::string screen = Run_Dialog("ok\n",
                                        [&] {
                                          Activate_Prop_Sheet_();  // on the screen with the empty plot
                                          FILE* file = File_With(kPlot);
                                          assignXYPlot_(shown, readXYPlotFromFILE_(file));
                                          fclose(file);
                                          return Edit_Prop_Sheet_();
                                        },
                                        3);
  Undefine_Prop_Sheet_();
  const size_t empty = screen.find("XY-Diagramm: leer");
  EXPECT_NE(empty, std::string::npos) << screen;
  EXPECT_NE(screen.find("XY-Diagramm: Extremale Spannungen", empty == std::string::npos ? 0 : empty),
            std::string::npos)
      << screen;
  deleteXYPlot_(shown);
}

TEST_F(OLI_Displays, LayoutAndActivationRefuseWhatTheyCannotShow) {
  OLI_Table* table = newEmptyOLITable_();
  XY_Plot* plot = newEmptyXYPlot_();
  Define_Prop_Sheet_(0, 0, 1023, 767, 0, 0, "Ergebnis", 4, 1);
  EXPECT_EQ(activateOLITable_(table), 1);  // not laid out
  EXPECT_EQ(activateXYPlot_(plot), 1);
  OLI_Display_Info flat{5, 55, 600, 55, 0, 0, 0, 0};
  EXPECT_EQ(getOLITableInfo_(table, kOLI_Table_Layout, &flat), 1);
  EXPECT_EQ(getOLITableInfo_(table, kOLI_Plot_Layout, &area), 1);  // the request of a plot
  EXPECT_EQ(getXYPlotInfo_(plot, kOLI_Table_Layout, &area), 1);
  EXPECT_EQ(getXYPlotInfo_(nullptr, kOLI_Plot_Layout, &area), 1);
  EXPECT_EQ(getOLITableInfo_(table, kOLI_Table_Layout, nullptr), 1);
  EXPECT_EQ(assignOLITable_(nullptr, nullptr), 1);
  Undefine_Prop_Sheet_();
  deleteOLITable_(table);
  deleteXYPlot_(plot);
}

// The viewer keeps where the user left the mouse: the place put last, or the last mouse line.
TEST_F(OLI_Displays, MouseStateIsWherePutOrLastRead) {
  int x = 0, y = 0, left = -1;
  msStCu_(609, 26);
  msStat_(&x, &y, &left);
  EXPECT_EQ(x, 609);
  EXPECT_EQ(y, 26);
  Use_Event_Script("mouse 200 150 1\n");
  ASSERT_EQ(Get_Mouse_Event_(), 1);
  msStat_(&x, &y, &left);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 150);
  EXPECT_EQ(left, 1);
  msStat_(nullptr, nullptr, nullptr);
}

}  // namespace
