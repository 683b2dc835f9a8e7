// The output-list helpers of the column-base program: note lists, literature list and symbol
// legend, the page openings and the failure report, and the description of a thin-walled
// column section (tables in the base-plate system and the sketch of the walls).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "colbase/frame/column_section_output.h"
#include "colbase/frame/note_lists.h"
#include "colbase/frame/output_list_helpers.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/run_program.h"
#include "tests/support/written_text.h"
#include "typcheck/thinwall/exchange/section_exchange.h"

namespace {

// ---- note lists, literature list, symbol legend ------------------------------------------

class NoteLists : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int l = 0; l < kNote_List_Count; ++l) Clear_Notes(l);
    Clear_Literature_List();
    Clear_Legend();
  }
};

TEST_F(NoteLists, NotesAreBoundedAndPrintedInTheirStyle) {
  Add_Note(0, "erste");
  Add_Note_Fmt(0, "LK %d", 3);
  Add_Note_Fmt2(0, "%s = %.2f", "a", 1.5);
  EXPECT_EQ(Count_Notes(0), 3);
  const struct {
    int style;
    const char* lines;
  } styles[] = {
      {0, " erste\n LK 3\n a = 1.50\n"},
      {1, " \xCE/o\xCEr erste\n \xCE/o\xCEr LK 3\n \xCE/o\xCEr a = 1.50\n"},
      {2, "  0 erste\n  1 LK 3\n  2 a = 1.50\n"},
      {3, " >>> erste !\n >>> LK 3 !\n >>> a = 1.50 !\n"},
      {7, " erste\n LK 3\n a = 1.50\n"},
  };
  for (const auto& s : styles)
    EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Print_Notes(0, s.style, f), 3); }), s.lines) << s.style;
  EXPECT_EQ(Print_Notes(0, 0, nullptr), 3);
  // the 101st note is dropped, lists outside 0..8 take nothing, a long text is cut to its slot
  for (int k = 0; k < 120; ++k) Add_Note_Fmt(8, "%d", k);
  EXPECT_EQ(Count_Notes(8), kNotes_Per_List);
  EXPECT_STREQ(g_note_lists.text[8][99], "99");
  Add_Note(9, "Legende?");
  Add_Note(-1, "nein");
  EXPECT_EQ(Count_Notes(9), 0);
  EXPECT_EQ(g_note_lists.count[kLegend_Count_Index], 0);
  const std::string long_text(400, 'x');
  Add_Note(1, long_text.c_str());
  EXPECT_EQ(strlen(g_note_lists.text[1][0]), 299u);
  Clear_Notes(0);
  EXPECT_EQ(Written_By([](FILE* f) { Print_Notes(0, 0, f); }), "");
}

TEST_F(NoteLists, LiteratureIsNumberedByFirstUse) {
  EXPECT_EQ(Register_Literature("DIN 1045"), 1);
  EXPECT_EQ(Register_Literature("DIN 1045"), 1);
  EXPECT_EQ(Register_Literature("DIN 18800 Teil 1"), 2);
  EXPECT_EQ(Register_Literature("DIN 1045 "), 3);  // exact comparison
  EXPECT_EQ(Written_By(Print_Literature_List),
            "#SHOWTABLE\n 0 0 3\n  [1] DIN 1045\n  [2] DIN 18800 Teil 1\n  [3] DIN 1045 \n0 0 -1 -1\n#END_OF_TEXT\n");
  Clear_Literature_List();
  EXPECT_EQ(Written_By(Print_Literature_List), "#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");
  // twenty entries at most; a further one is dropped, a known one still found
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(Register_Literature(std::to_string(k).c_str()), k);
  EXPECT_EQ(Register_Literature("21"), 0);
  EXPECT_EQ(Register_Literature("7"), 7);
  EXPECT_EQ(g_literature_list.count, kLiterature_Capacity);
  // a long reference is cut to its slot and found again by its cut form
  Clear_Literature_List();
  const std::string long_text(250, 'L');
  EXPECT_EQ(Register_Literature(long_text.c_str()), 1);
  EXPECT_EQ(Register_Literature(long_text.c_str()), 1);
  EXPECT_EQ(strlen(g_literature_list.text[0]), 199u);
}

TEST_F(NoteLists, LegendKeepsFirstMeaningsAndPacksLines) {
  // entries "S╬r - <72 characters>╬r" are 80 characters long: two fill a line of 170
  const std::string m1(72, 'a'), m2(72, 'b'), m3(72, 'c');
  EXPECT_EQ(Add_Legend_Entry("S", m1.c_str()), 1);
  EXPECT_EQ(Add_Legend_Entry("S", "zweite Bedeutung"), 0);
  EXPECT_EQ(Add_Legend_Entry_Fmt("T%d", m2.c_str(), 1), 1);
  EXPECT_EQ(Add_Legend_Entry_Fmt("U%s", m3.c_str(), ""), 1);
  EXPECT_EQ(g_note_lists.count[kLegend_Count_Index], 3);
  const std::string e1 = "S\xCEr - " + m1 + "\xCEr", e2 = "T1\xCEr - " + m2 + "\xCEr", e3 = "U\xCEr - " + m3 + "\xCEr";
  ASSERT_EQ(e1.size(), 80u);
  // e2 is one character longer: 80 + 5 + 81 + 5 = 171 starts a new line; so does e3
  EXPECT_EQ(Written_By(Print_Symbol_Legend),
            "#OLIYPOS 4 -0.20\n#SHOWTABLE\n 0 0 3\n " + e1 + " \n " + e2 + " \n " + e3 + " \n0 0 -1 -1\n"
            "#END_OF_TEXT\n#OLIYPOS 4 -0.40\n");
  Clear_Legend();
  EXPECT_EQ(Written_By(Print_Symbol_Legend), "");
  Add_Legend_Entry("S", m1.c_str());
  Add_Legend_Entry("T", m2.c_str());
  Add_Legend_Entry("U", m3.c_str());
  const std::string f2 = "T\xCEr - " + m2 + "\xCEr";
  EXPECT_EQ(Written_By(Print_Symbol_Legend),
            "#OLIYPOS 4 -0.20\n#SHOWTABLE\n 0 0 2\n " + e1 + "     " + f2 + " \n " + e3 + " \n0 0 -1 -1\n"
            "#END_OF_TEXT\n#OLIYPOS 4 -0.40\n");
  // 75 entries at most; long symbols and meanings are cut to their slots
  Clear_Legend();
  for (int k = 0; k < 80; ++k) Add_Legend_Entry_Fmt("s%d", "x", k);
  EXPECT_EQ(g_note_lists.count[kLegend_Count_Index], kLegend_Capacity);
  Clear_Legend();
  const std::string long_symbol(30, 'k'), long_meaning(200, 'm');
  Add_Legend_Entry(long_symbol.c_str(), long_meaning.c_str());
  EXPECT_EQ(strlen(g_symbol_legend.key[0]), 19u);
  EXPECT_EQ(strlen(g_symbol_legend.entry[0]), 149u);
  EXPECT_EQ(Add_Legend_Entry(long_symbol.c_str(), "anders"), 0);  // the same key once cut
  EXPECT_EQ(Written_By([](FILE* f) { Set_OLI_YPosition_Scaled(f, 2.0); }), "#OLIYPOS 1 0.76\n");
}

// ---- page openings and failure report ------------------------------------------------------

class OutputPages : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("colbase_output_pages");
    Set_File_Prefix((folder_ + "/0001").c_str());
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_%02d.OLI", 41);
  }
  void TearDown() override { Set_File_Prefix(nullptr); }
  std::string List() { return Read_File(folder_ + "/0001_41.OLI"); }
  std::string folder_;
};

TEST_F(OutputPages, TitleLinesLeaveOutWhatIsEmpty) {
  const std::string head = "#OLIFLAGS 896 1\n#OLILAYOUT 4115\n#CONTENTS\n";
  const struct {
    const char* position;
    const char* title;
    int continuing;
    std::string list;
  } cases[] = {
      {"", "Fundament", 1, head + " Fundament \n"},
      {"12", "Fundament", 1, head + " POS. 12: Fundament \n"},
      {"12", "", 1, head + " POS. 12 \n"},
      {nullptr, nullptr, 1, head + " \n"},
      {"12", "Fundament", 0, "#NEWPAGE\n#OLIFLAGS 896 0\n#OLILAYOUT 4115\n#CONTENTS\n POS. 12: Fundament \n"},
  };
  for (const auto& c : cases) {
    FILE* file = Append_OLI_Page_Opt_Title(c.position, c.title, c.continuing);
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_EQ(List(), c.list);
  }
  FILE* file = Append_OLI_Page("3", "Stützenfuß", 0);
  ASSERT_NE(file, nullptr);
  fclose(file);
  EXPECT_EQ(List(), "#NEWPAGE\n#OLIFLAGS 896 0\n#OLILAYOUT 4115\n#CONTENTS\n POS. 3: Stützenfuß\n");
  // a list that cannot be created
  Set_File_Prefix((folder_ + "/fehlt/0001").c_str());
  EXPECT_EQ(Append_OLI_Page("3", "x", 0), nullptr);
  EXPECT_EQ(Append_OLI_Page_Opt_Title("3", "x", 0), nullptr);
}

TEST_F(OutputPages, FailureReportCopiesTheErrorFile) {
  FILE* err = tmpfile();
  ASSERT_NE(err, nullptr);
  fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Streckgrenze <= 0\n", err);
  EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Write_OLI_Failure_Report(f, err), 0); }),
            " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Streckgrenze <= 0\n#END_OF_TEXT\n");
  EXPECT_EQ(Write_OLI_Failure_Report(nullptr, err), 1);
  fclose(err);
  EXPECT_EQ(Written_By([](FILE* f) { EXPECT_EQ(Write_OLI_Failure_Report(f, nullptr), 0); }),
            " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n");
}

// ---- thin-walled column section ------------------------------------------------------------

// Nodes 1 (10, 5) and 2 (-10, -5) cm with wall 1 between them (1.2 cm), and wall 2 whose two
// ends are node 2.
class ColumnSection : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Imported_Section();
    thinwall::Imported_Section_Store& s = g_imported_section;
    s.node_count = 2;
    s.node_numbers[0] = 1;
    s.node_numbers[1] = 2;
    s.y[0] = 10;
    s.z[0] = 5;
    s.y[1] = -10;
    s.z[1] = -5;
    s.line_count = 2;
    s.line_numbers[0] = 1;
    s.line_numbers[1] = 2;
    s.start_node[0] = 0;
    s.end_node[0] = 1;
    s.start_node[1] = 1;
    s.end_node[1] = 1;
    s.t[0] = 1.2f;
    s.t[1] = 0.8f;
  }
  void TearDown() override { Reset_Imported_Section(); }
};

TEST_F(ColumnSection, LineTableListsEveryLine) {
  EXPECT_EQ(Written_By(Write_Section_Lines_Table),
            "#OLIRESERVE 3.00\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 0\n Linienelemente\n#END_OF_TEXT\n"
            "#OLIYPOS 1 -0.60\n#OLILAYOUT 4114\n"
            "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.0\n  Nr.  KnoA KnoE Dicke\n   -     -    -    mm\n"
            "   1     1    2   12.0\n   2     2    2    8.0\n#END_OF_TEXT\n#OLILAYOUT 4115\n");
}

TEST_F(ColumnSection, NodesInTheBasePlateSystem) {
  const struct {
    double dx, dy, angle;
    const char* rows;
  } cases[] = {
      // x' = y cos - z sin + dx, y' = y sin + z cos + dy of the nodes (10, 5) and (-10, -5) cm
      {0, 0, 0, "   1    100.0    50.0\n   2   -100.0   -50.0\n"},
      {0, 0, 90, "   1    -50.0   100.0\n   2     50.0  -100.0\n"},
      {2, -3, 0, "   1    120.0    20.0\n   2    -80.0   -80.0\n"},
  };
  for (const auto& c : cases) {
    const std::string table = Written_By([&](FILE* f) { Write_Section_Nodes_Table(f, c.dx, c.dy, c.angle); });
    EXPECT_NE(table.find(" Knotenkoordinaten\n"), std::string::npos);
    EXPECT_NE(table.find("  Nr.      x'      y'\n   -       mm      mm\n" + std::string(c.rows) + "#END_OF_TEXT\n"),
              std::string::npos)
        << table;
  }
  // the centre of the bounding box is taken off first: the section moved by (7, 3) lists the same
  g_imported_section.y[0] += 7;
  g_imported_section.y[1] += 7;
  g_imported_section.z[0] += 3;
  g_imported_section.z[1] += 3;
  EXPECT_NE(Written_By([](FILE* f) { Write_Section_Nodes_Table(f, 0, 0, 0); }).find("   1    100.0    50.0\n"),
            std::string::npos);
}

TEST_F(ColumnSection, SketchLeavesOutLinesWithoutLength) {
  const std::string sketch = Written_By([](FILE* f) { Draw_Section_Sketch(f, 8.0, 8.0, 0.0); });
  EXPECT_EQ(sketch.rfind("#SHOWGRAFIC\n0 0 0\n0 0 0\n", 0), 0u);
  EXPECT_EQ(Count_Of(sketch, "18 4\n"), 1u);
  EXPECT_EQ(Count_Of(sketch, " 6 0.03\n 1 100.000000 50.000000 -100.000000 -50.000000\n"), 1u);
  EXPECT_EQ(Count_Of(sketch, " 210 \xAE" "1 \xAF\n"), 1u);
  EXPECT_EQ(Count_Of(sketch, "\xAE" "2 \xAF"), 0u);
  EXPECT_NE(sketch.find(" 7 3\n 20 0\n 21 1\n 23 1 0\n"), std::string::npos);
  EXPECT_EQ(sketch.substr(sketch.size() - 4), "-1\n\n");
  // the wall's corners lie 6 mm either side of its centre line, along its normal
  double c[8];
  const size_t at = sketch.find("18 4\n");
  ASSERT_EQ(sscanf(sketch.c_str() + at + 5, "%lf %lf %lf %lf %lf %lf %lf %lf", c, c + 1, c + 2, c + 3, c + 4, c + 5,
                   c + 6, c + 7),
            8);
  EXPECT_NEAR(std::hypot(c[0] - c[6], c[1] - c[7]), 12.0, 0.02);
  EXPECT_NEAR(((c[0] - c[6]) * 200.0 + (c[1] - c[7]) * 100.0) / (12.0 * std::hypot(200.0, 100.0)), 0.0, 1e-3);
}

// The sketch carries the plate's axes in the sense of the node table: for the column angle 0
// x' along y and y' along z, for 90 degrees x' = -z and y' = y (node 1 at (100, 50) mm lists
// x' = -50, y' = 100). From the centre of the nodes, half their larger extent long.
TEST_F(ColumnSection, SketchCarriesTheAxesOfTheNodeTable) {
  const struct {
    double angle;
    const char* x_axis;
    const char* y_axis;
  } cases[] = {{0.0, " 1 0.000000 0.000000 100.000000 0.000000\n", " 1 0.000000 0.000000 0.000000 100.000000\n"},
               {90.0, " 1 0.000000 0.000000 0.000000 -100.000000\n", " 1 0.000000 0.000000 100.000000 0.000000\n"}};
  for (const auto& c : cases) {
    const std::string sketch = Written_By([&](FILE* f) { Draw_Section_Sketch(f, 8.0, 8.0, c.angle); });
    const size_t x_axis = sketch.find(c.x_axis), y_axis = sketch.find(c.y_axis, x_axis + 1);
    EXPECT_NE(x_axis, std::string::npos) << c.angle << "\n" << sketch;
    EXPECT_NE(y_axis, std::string::npos) << c.angle << "\n" << sketch;
    EXPECT_LT(sketch.find("210 \xAEx'\xAF\n"), sketch.find("210 \xAEy'\xAF\n")) << sketch;
  }
}

TEST_F(ColumnSection, SketchWindowKeepsTheAspectRatio) {
  // the section is twice as wide as high: a square box loses height, a flat box width
  double width = 8.0, height = 8.0;
  const std::string square = Written_By([&](FILE* f) { Fit_Section_Sketch(f, 1, &width, &height); });
  EXPECT_EQ(width, 8.0);
  EXPECT_LT(height, 8.0);
  double y_max, y_min, z_max, z_min;
  int area;
  // y to the right, z upwards: x' and y' of the plate for the column angle 0
  ASSERT_EQ(sscanf(square.c_str(), "%d %lf %lf %lf %lf", &area, &y_min, &y_max, &z_min, &z_max), 5);
  EXPECT_LT(y_min, y_max);
  EXPECT_LT(z_min, z_max);
  EXPECT_EQ(area, static_cast<int>(width * height * 1210.0));
  EXPECT_NEAR((y_max - y_min) / (z_max - z_min), width / height, 1e-6);
  EXPECT_NEAR(Section_Sketch_Scale(), width / (y_max - y_min), 1e-8);  // the window has six decimals
  EXPECT_GT(y_max - y_min, 200.0 + 12.0);  // the extent, the thickest wall and a margin
  EXPECT_NEAR(y_max + y_min, 0.0, 1e-6);   // centred on the section
  double flat_width = 8.0, flat_height = 2.0;
  Fit_Section_Sketch(nullptr, 1, &flat_width, &flat_height);
  EXPECT_LT(flat_width, 8.0);
  EXPECT_EQ(flat_height, 2.0);
  // flag 0 takes the origin in: a section far from it gets a larger window than with flag 1
  for (int k = 0; k < 2; ++k) g_imported_section.y[k] += 100;
  double w0 = 8.0, h0 = 8.0, w1 = 8.0, h1 = 8.0;
  Fit_Section_Sketch(nullptr, 0, &w0, &h0);
  const double scale_0 = Section_Sketch_Scale();
  Fit_Section_Sketch(nullptr, 1, &w1, &h1);
  EXPECT_LT(scale_0, Section_Sketch_Scale());
  // an empty store still gives a window
  Reset_Imported_Section();
  double we = 8.0, he = 8.0;
  const std::string empty = Written_By([&](FILE* f) { Fit_Section_Sketch(f, 0, &we, &he); });
  EXPECT_GT(we * he, 0.0);
  EXPECT_EQ(empty.find("nan"), std::string::npos);
  EXPECT_EQ(empty.find("inf"), std::string::npos);
}

}  // namespace
