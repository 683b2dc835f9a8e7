// The results viewer, driven by the event stream: the table with its one entry, the four plots
// through their work files, the switch between table and plots, and what it does when a plot
// file or the layout is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/file_names.h"
#include "cranebeam/output/results_viewer.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/cranebeam/output/two_span_girder.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The screens of the viewer's sheet, each from its title line on, as it waits for input: the
// screen of a sheet just built, before its table or plot has its content ("leer"), is left out.
std::vector<std::string> Sheets_Of(const std::string& screen) {
  std::vector<std::string> sheets;
  const std::string title = "=== Ergebnis ===";
  for (size_t at = screen.find(title); at != std::string::npos;) {
    const size_t next = screen.find(title, at + 1);
    const std::string sheet = screen.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (sheet.find(": leer\n") == std::string::npos) sheets.push_back(sheet);
    at = next;
  }
  return sheets;
}

// Plot titles as the screen shows them (UTF-8).
const std::string kForces = "XY-Diagramm: Extremale Schnittgr\xC3\xB6\xC3\x9F" "en LK ";
const std::string kStresses = "XY-Diagramm: Extremale Spannungen und Ausnutzung\n";
const std::string kDeformations = "XY-Diagramm: extremale Verformungen (Gebrauchszustand)\n";

class Results_Viewer : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("results_viewer", 5, "7", "Kranbahn");
    record_ = Two_Span_Girder();
    for (int k = 0; k < 22; ++k) {
      record_->results.force_max[3][k][0] = 10.0f + k;
      record_->results.stress[3][k][0] = 5.0f;
    }
    list_ = File_With(List_Text());
  }
  void TearDown() override {
    if (list_ != nullptr) fclose(list_);
    Component_Folder_Test::TearDown();
  }
  // The trace file as the viewer gets it: the empty table head, then the result list.
  static std::string List_Text() {
    std::string text = "0 0 0\n0 0 -1 -1\n";
    for (int k = 1; k <= 80; ++k) text += " Ergebniszeile " + std::to_string(k) + "\n";
    return text;
  }
  // Runs the viewer from `mode` and `entry` on the script; its screens.
  std::vector<std::string> View(int mode, int entry, const std::string& script) {
    g_results_viewer_32 = {mode, entry};
    const std::string screen = Run_Dialog(script, [&] { return View_Results_32(record_.get(), list_); }, 0);
    return Sheets_Of(screen);
  }
  int End_Marks() { return Count(Contents(list_), "#END_OF_TEXT\n"); }
  std::unique_ptr<Nachweis_Record_32> record_;
  FILE* list_ = nullptr;
};

TEST_F(Results_Viewer, TableHasOneEntryThatPreviousAndNextShowAtItsPlace) {
  const std::vector<std::string> sheets = View(kViewTable_32, 3, "scroll anzeige 20 0\npress 11\npress 12\npress 6\n");
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_NE(sheets[0].find("Ergebnis = Tabellen   {0: Tabellen}"), std::string::npos) << sheets[0];
  EXPECT_NE(sheets[0].find("Tabelle: Zeilen 1-"), std::string::npos) << sheets[0];
  EXPECT_NE(sheets[0].find("Ergebniszeile 1\n"), std::string::npos) << sheets[0];
  for (size_t k = 1; k < 4; ++k) EXPECT_NE(sheets[k].find("Tabelle: Zeilen 21-"), std::string::npos) << sheets[k];
  EXPECT_EQ(g_results_viewer_32.view_entry, 0);  // held within the one entry
  EXPECT_EQ(End_Marks(), 3);  // every display of the table ends the list once more
}

TEST_F(Results_Viewer, PlotEntriesAreShownInTurnAndTheirWorkFilesAreGone) {
  const std::vector<std::string> sheets = View(
      kViewPlots_32, 0, "press 12\npress 12\npress 12\npress 12\npress 11\nErgebnis = Spannungen\npress 6\n");
  const std::string shown[] = {kForces + "H\n", kForces + "HZ\n", kStresses, kDeformations,
                               kForces + "H\n",  // after the last, the first
                               kDeformations,     // before the first, the last
                               kStresses};
  ASSERT_EQ(sheets.size(), std::size(shown));
  for (size_t k = 0; k < sheets.size(); ++k) EXPECT_NE(sheets[k].find(shown[k]), std::string::npos) << k << sheets[k];
  EXPECT_NE(sheets[0].find("Auflager 1 bei 0.00, 2 bei 6.00, 3 bei 10.00\n"), std::string::npos) << sheets[0];
  EXPECT_NE(sheets[2].find("Kurven 1-4 von 4"), std::string::npos) << sheets[2];  // no LK HZ curves
  EXPECT_EQ(g_results_viewer_32.view_entry, 2);
  for (const char* name : {"sgr.tmp", "xy.tmp", "dbg.tmp"}) EXPECT_FALSE(Exists(Get_Prefixed_Path(name))) << name;
  EXPECT_EQ(End_Marks(), 0);  // the list is not touched in plot mode
}

// The choice of the mode: the other mode rebuilds the sheet and keeps the entry, held within the
// entries of the new mode; the mode shown already changes nothing.
TEST_F(Results_Viewer, ModeSwitchRebuildsAndKeepsTheEntryWithinTheNewMode) {
  const std::vector<std::string> sheets =
      View(kViewPlots_32, 3, "Darstellung = 1\nDarstellung = 1\nDarstellung = 0\npress 6\n");
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_NE(sheets[0].find(kDeformations), std::string::npos) << sheets[0];
  EXPECT_NE(sheets[1].find("Tabelle: Zeilen 1-"), std::string::npos) << sheets[1];
  EXPECT_NE(sheets[2].find("Tabelle: Zeilen 1-"), std::string::npos) << sheets[2];
  EXPECT_NE(sheets[3].find(kForces + "H\n"), std::string::npos) << sheets[3];
  EXPECT_EQ(End_Marks(), 1);  // the table was shown once: the second choice of it did nothing
  EXPECT_EQ(g_results_viewer_32.view_mode, kViewPlots_32);
  EXPECT_EQ(g_results_viewer_32.view_entry, 0);
  // the next use opens in the mode and at the entry of this one
  g_results_viewer_32 = {kViewTable_32, 0};
  const std::string again = Run_Dialog("press 6\n", [&] { return View_Results_32(record_.get(), list_); }, 0);
  EXPECT_NE(again.find("Tabelle: Zeilen 1-"), std::string::npos) << again;
}

// A plot work file that cannot be made, and an entry that is no plot, give an empty plot; no list
// file gives an empty table.
TEST_F(Results_Viewer, WhatCannotBeReadIsShownEmpty) {
  XY_Plot* plot = newEmptyXYPlot_();
  OLI_Display_Info area{5, 55, 1018, 762, 0, 0, 0, 0};
  ASSERT_EQ(getXYPlotInfo_(plot, kOLI_Plot_Layout, &area), 0);
  struct Case {
    const char* prefix;
    int entry, curves;
  };
  const Case cases[] = {{"0001", 2, 4}, {"/no/such/folder/0001", 2, 0}, {"0001", 4, 0}, {"0001", -1, 0}};
  for (const Case& c : cases) {
    Set_File_Prefix(c.prefix);
    EXPECT_EQ(View_Results_Plot_32(record_.get(), c.entry, plot, 1, 0), plot);
    ASSERT_EQ(getXYPlotInfo_(plot, kOLI_Plot_Layout, &area), 0);
    EXPECT_EQ(area.lines, c.curves) << c.prefix << " " << c.entry;
    int first = -1, second = -1;
    getXYPlotPositions_(plot, &first, &second);
    EXPECT_EQ(first, 1);
  }
  Set_File_Prefix("0001");
  deleteXYPlot_(plot);

  OLI_Table* table = newEmptyOLITable_();
  area = {5, 55, 1018, 762, 0, 0, 0, 0};
  EXPECT_EQ(View_Results_Table_32(record_.get(), list_, 0, table, 4, 2), table);
  ASSERT_EQ(getOLITableInfo_(table, kOLI_Table_Layout, &area), 0);
  EXPECT_EQ(area.lines, 80);  // the list's lines
  int line = -1, column = -1;
  getOLITablePositions_(table, &line, &column);
  EXPECT_EQ(line, 4);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(View_Results_Table_32(record_.get(), nullptr, 0, table, 0, 0), table);
  ASSERT_EQ(getOLITableInfo_(table, kOLI_Table_Layout, &area), 0);
  EXPECT_EQ(area.lines, 0);
  deleteOLITable_(table);
}

// A screen no higher than the controls leaves no area for the table or plot: the library refuses
// the layout and the viewer returns at once, without a sheet.
TEST_F(Results_Viewer, RefusedLayoutReturnsZeroWithoutASheet) {
  const int height = _NPIXEL_Y;
  for (int mode : {kViewPlots_32, kViewTable_32}) {
    _NPIXEL_Y = 61;  // the area would run from y = 55 to 55
    // (were a sheet shown, the end button would end it, and the test would see it)
    const std::vector<std::string> sheets = View(mode, 0, "press 6\n");
    _NPIXEL_Y = height;
    EXPECT_TRUE(sheets.empty()) << mode;
  }
  EXPECT_EQ(End_Marks(), 0);
}

}  // namespace
