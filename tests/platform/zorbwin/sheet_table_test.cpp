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

// The load and anchor sheets switch columns: a column not shown drops out of the screen and the
// snapshot (the others keep their numbers), a greyed one takes no values; cells and deleted rows
// end the edit with the codes the program set.
TEST_F(Sheet_Table, ColumnsAreSwitchedAndEndTheEditWithTheirCodes) {
  EXPECT_EQ(Set_Activity_of_Tabel_(table, 3, 0), table);
  EXPECT_EQ(Set_Activity_of_Tabel_(table, 1, -1), table);
  EXPECT_EQ(Set_Tabel_Column_ReturnCode_(table, 2, 201), table);
  EXPECT_EQ(Set_Tabel_Column_ReturnCode_(table, 0, 299), table);
  pxSCR_(40, 1, 2, 3);
  EXPECT_EQ(Set_Column_Deactiv_Color_(table, 1, 40), table);
  for (int unknown : {Set_Activity_of_Tabel_(table, 4, 1), Set_Tabel_Column_ReturnCode_(table, 9, 1),
                      Set_Column_Deactiv_Color_(table + 99, 1, 0), Set_Activity_of_Tabel_(table + 99, 0, 1)})
    EXPECT_EQ(unknown, 0);
  const std::string folder = Fresh_Test_Folder("sheet_table_columns");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  Use_Event_Script("Lastf\xC3\xA4lle[1,1] = 5\n"  // greyed
                   "Lastf\xC3\xA4lle[1,3] = 5\n"  // not shown
                   "Lastf\xC3\xA4lle[3,2] = 7\n"  // a new row through column 2: its code
                   "Lastf\xC3\xA4lle[1] = l\xC3\xB6schen\n"  // the table's code
                   "ok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 201);
  const std::string svg = Newest_Snapshot(folder);
  EXPECT_EQ(Edit_Prop_Sheet_(), 299);
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(n[0], 20.0);  // row 1 went; row 2 moved up
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(m[1], 7.0);
  EXPECT_EQ(type[1], 1.0);  // the new row's value in the hidden column
  EXPECT_NE(screen.find("Spalte 1 der Tabelle ist nicht editierbar"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Keine Spalte 3 in der Tabelle"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Tabelle Lastfälle = 3 Zeilen (höchstens 4)  Spalte 1 nicht editierbar\n"
                        "      Nr |       1       2\n"
                        "       1 |   10.00    1.50\n"),
            std::string::npos)
      << screen;
  // In the snapshot the count column and two columns of 64 pixels; the greyed column's values
  // in the colour the program gave it.
  EXPECT_NE(svg.find("<rect x=\"188\" y=\"50\" width=\"64\""), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<rect x=\"252\" y=\"50\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"#010203\" xml:space=\"preserve\">10.00</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"#000000\" xml:space=\"preserve\">1.50</text>"), std::string::npos) << svg;
  unsetenv("ZORBWIN_SNAPSHOT");
}

// The uniform anchor length reaches every row at once; a row count the program changed itself
// is taken in (and cut to the table's rows).
TEST_F(Sheet_Table, ColumnsAreResetAndTheRowCountIsCheckedAgain) {
  EXPECT_EQ(ReSet_Doub_Column_of_Tabel_(table, 2, 245.0), 2);
  EXPECT_EQ(m[0], 245.0);
  EXPECT_EQ(m[1], 245.0);
  EXPECT_EQ(m[2], 0.0);  // beyond the rows
  EXPECT_EQ(ReSet_Doub_Column_of_Tabel_(table, 4, 1.0), -1);
  EXPECT_EQ(Inquire_Tabel_Length_(table), 2);
  EXPECT_EQ(Inquire_Tabel_Length_(table + 99), -1);
  rows = 3;
  EXPECT_EQ(Re_Check_Tabel_(table), 3);
  rows = 9;
  EXPECT_EQ(Re_Check_Tabel_(table), kRows);
  EXPECT_EQ(rows, kRows);
  rows = -2;
  EXPECT_EQ(Re_Check_Tabel_(table), 0);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(Re_Check_Tabel_(table + 99), -1);
}

}  // namespace
