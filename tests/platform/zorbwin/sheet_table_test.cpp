// Tables in a property sheet: number cells bound to the caller's arrays and row count, edited
// through the event stream, shown on the screen text and in the snapshots.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// A load-case sheet as a dialog builds it: a numbered table of at most 4 rows with two force
// columns and a type column (new rows of type 1), OK and cancel.
class Sheet_Table : public testing::Test {
 protected:
  static constexpr int kRows = 4;
  int rows = 2;
  double n[kRows] = {10.0, 20.0, 0.0, 0.0};
  double m[kRows] = {1.5, 2.5, 0.0, 0.0};
  double type[kRows] = {0.0, 2.0, 0.0, 0.0};
  int table = 0;

  void SetUp() override {
    // Texts handed to the layer are code page 850 (0x94 ö, 0xE1 ß, 0x84 ä).
    Define_Prop_Sheet_(0, 0, 600, 300, 1, 1, "Schnittgr\x94\xE1" "en", 4, 1);
    Draw_Funny_Text_to_PS_(10, 60, "Lastf\x84lle", 0, 2);
    table = Add_Tabel_to_PS_(100, 50, 3, kRows, 3, &rows);
    EXPECT_EQ(Add_Count_Column_to_Tabel_(table, 2), table);
    EXPECT_EQ(Add_Doub_Column_to_Tabel_(table, 7, "%7.2f", 0.0, n), 1);
    EXPECT_EQ(Add_Doub_Column_to_Tabel_(table, 7, "%7.2f", 0.0, m), 2);
    EXPECT_EQ(Add_Doub_Column_to_Tabel_(table, 2, "%2.0f", 1.0, type), 3);
    EXPECT_EQ(Add_Doub_Column_to_Tabel_(table, 2, "%2.0f", 1.0, nullptr), 0);  // all 3 columns there
    Add_Single_Button_to_PS_(10, 250, 1, 1, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS_(300, 250, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
  }
};

TEST_F(Sheet_Table, CellsAreSetByLabelOrHandleAndTheNextRowIsAdded) {
  Use_Event_Script("Lastf\xC3\xA4lle[1,2] = -0,75\n"
                   "lastfälle[3,1] = 30\n"  // row 3 is new: other cells take the new-row values
                   "set " + std::to_string(table) + " 3 2 4.5\n"
                   "tabelle[4,3] = 25\n"
                   "ok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(m[0], -0.75);
  EXPECT_EQ(n[2], 30.0);
  EXPECT_EQ(m[2], 4.5);
  EXPECT_EQ(type[2], 1.0);
  EXPECT_EQ(n[3], 0.0);
  EXPECT_EQ(type[3], 25.0);
  // The screen lists the rows as the count column numbers them.
  EXPECT_NE(screen.find("Tabelle Lastfälle = 4 Zeilen (höchstens 4)\n"
                        "      Nr |       1       2   3\n"
                        "       1 |   10.00   -0.75   0\n"
                        "       2 |   20.00    2.50   2\n"
                        "       3 |   30.00    4.50   1\n"
                        "       4 |    0.00    0.00  25\n"),
            std::string::npos)
      << screen;
}

TEST_F(Sheet_Table, RowsAreDeletedUpToAnEmptyTable) {
  Use_Event_Script("Lastf\xC3\xA4lle[1] = l\xC3\xB6schen\n"
                   "set " + std::to_string(table) + " 1 l\xC3\xB6schen\n"
                   "abbruch\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(n[0], 20.0);  // row 2 moved up before it went too
  EXPECT_EQ(type[0], 2.0);
}

TEST_F(Sheet_Table, RefusesCellsOutsideTheTable) {
  struct Case {
    const char* line;
    const char* refusal;
  } const cases[] = {
      {"Lastf\xC3\xA4lle[4,1] = 5", "Keine Zeile 4 in der Tabelle (neue Zeilen nur am Ende)"},
      {"Lastf\xC3\xA4lle[0,1] = 5", "Keine Zeile 0"},
      {"Lastf\xC3\xA4lle[1,4] = 5", "Keine Spalte 4"},
      {"Lastf\xC3\xA4lle[1,0] = 5", "Keine Spalte 0"},
      {"Lastf\xC3\xA4lle[1,1] = viel", "Keine Zahl: viel"},
      {"Lastf\xC3\xA4lle[1,1] = -1e39", "Zahl außerhalb des Zahlenbereichs: -1e39"},
      {"Lastf\xC3\xA4lle[3,1] = 1e308", "Zahl außerhalb des Zahlenbereichs: 1e308"},
      {"Lastf\xC3\xA4lle[1] = 5", "Ganze Zeile nur löschen: 5"},
      {"Lastf\xC3\xA4lle[3] = l\xC3\xB6schen", "Keine Zeile 3"},
      {"Lastf\xC3\xA4lle[a,b] = 5", "Kein Feld \"Lastfälle[a,b]\""},
      {"Lastf\xC3\xA4lle = 5", "Eine Zelle der Tabelle"},
      {"Anderes[1,1] = 5", "Kein Feld \"Anderes[1,1]\""},
  };
  for (const Case& c : cases) {
    Use_Event_Script(std::string(c.line) + "\nok\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), 3);
    std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_NE(screen.find(c.refusal), std::string::npos) << c.line << "\n" << screen;
    EXPECT_EQ(rows, 2) << c.line;
    EXPECT_EQ(n[0], 10.0) << c.line;
  }
  // A full table takes no further row; an inactive one takes no value.
  rows = kRows;
  Use_Event_Script("Lastf\xC3\xA4lle[5,1] = 5\nok\n");
  testing::internal::CaptureStdout();
  Edit_Prop_Sheet_();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("höchstens 4 Zeilen"), std::string::npos);
  Change_Activity_PS_(table, -1);
  Use_Event_Script("Lastf\xC3\xA4lle[1,1] = 5\nok\n");
  testing::internal::CaptureStdout();
  Edit_Prop_Sheet_();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Nicht aktiv"), std::string::npos);
  EXPECT_EQ(n[0], 10.0);
}

TEST_F(Sheet_Table, ALabelEndingInBracketsStillNamesItsField) {
  double width = 0.0, gap = 0.0;
  Draw_Funny_Text_to_PS_(10, 210, "Breite [mm]", 0, 2);
  Add_Float_to_PS_(100, 200, 6, "%6.1f", 1, 0, &width);
  Draw_Funny_Text_to_PS_(10, 240, "Spalt [2]", 0, 2);
  Add_Float_to_PS_(100, 230, 6, "%6.1f", 1, 0, &gap);
  Use_Event_Script("Breite [mm] = 250\nSpalt [2] = 4\nok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(width, 250.0);
  EXPECT_EQ(gap, 4.0);
  EXPECT_EQ(rows, 2);
}

TEST_F(Sheet_Table, ColumnsAreFilledAndReadBack) {
  // A table keeping its own cells, filled and read as the later programs do it.
  int own = Add_Tabel_to_PS_(100, 150, 1, 3, 3, nullptr);
  ASSERT_EQ(Add_Doub_Column_to_Tabel_(own, 8, "%8.3f", 3.0, nullptr), 1);
  const double spans[5] = {6.0, 0.0, 5.5, 7.0, 8.0};
  EXPECT_EQ(Fill_Doub_Column_of_Tabel_(own, 1, 5, spans), 3);  // cut to the 3 rows
  double back[kRows] = {};
  EXPECT_EQ(Get_Doub_Column_of_Tabel_(own, 1, back), 3);
  EXPECT_EQ(back[2], 5.5);
  EXPECT_EQ(Get_Doub_Column_of_Tabel_(own, 2, back), -1);
  EXPECT_EQ(Fill_Doub_Column_of_Tabel_(own + 99, 1, 1, spans), -1);
  // Filling a bound column sets the caller's row count too.
  EXPECT_EQ(Fill_Doub_Column_of_Tabel_(table, 1, 1, spans), 1);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(n[0], 6.0);
  EXPECT_EQ(Get_Doub_Column_of_Tabel_(table, 3, back), 1);
  EXPECT_EQ(back[0], 0.0);
  // A row count the caller set beyond the table's rows counts as full.
  rows = 99;
  EXPECT_EQ(Get_Doub_Column_of_Tabel_(table, 1, back), kRows);
}

TEST_F(Sheet_Table, SnapshotShowsTheVisibleRowsWithTheirCells) {
  std::string folder = Fresh_Test_Folder("sheet_table_snapshot");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  Use_Event_Script("ok\n");
  testing::internal::CaptureStdout();
  Edit_Prop_Sheet_();
  testing::internal::GetCapturedStdout();
  DIR* dir = opendir(folder.c_str());
  ASSERT_NE(dir, nullptr);
  std::string svg;
  while (dirent* entry = readdir(dir))
    if (std::string(entry->d_name).find(".svg") != std::string::npos) svg = Read_Whole(folder + "/" + entry->d_name);
  closedir(dir);
  // Count column of 24 pixels, then columns of 64, 64 and 24 pixels, 18 pixels a row; three
  // rows are visible, the third empty.
  EXPECT_NE(svg.find(">20.00</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"124\" y=\"86\" width=\"64\" height=\"18\""), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<rect x=\"124\" y=\"104\""), std::string::npos) << svg;  // only 3 rows shown
  EXPECT_NE(svg.find(">2</text>"), std::string::npos);
}

}  // namespace
