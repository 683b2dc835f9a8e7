// Real programs driven by a window's input, given as the stream's `window ...` lines: clicks
// where the snapshots show the buttons and fields, typing, keys and the close button. What the
// programs save must be what the plain event stream makes them save.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/example_programs.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace {

const Program_Case& Program(const char* name) {
  for (const Program_Case& c : kPrograms)
    if (std::string(c.name) == name) return c;
  return kPrograms[0];
}

struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int handle = 0;
  std::string text;  // a button's text as drawn
};

// The elements of the top sheet of a snapshot (the last sheet group), in the order drawn.
std::vector<Box> Top_Sheet_Elements(const std::string& svg) {
  std::vector<Box> boxes;
  const size_t sheet = svg.rfind("<g class=\"sheet\"");
  if (sheet == std::string::npos) return boxes;
  for (size_t at = svg.find("<g class=\"element\"", sheet); at != std::string::npos;
       at = svg.find("<g class=\"element\"", at + 1)) {
    Box b;
    const size_t handle = svg.find("data-handle=\"", at), box = svg.find("data-box=\"", at);
    b.handle = atoi(svg.c_str() + handle + 13);
    sscanf(svg.c_str() + box + 10, "%d %d %d %d", &b.x1, &b.y1, &b.x2, &b.y2);
    const size_t end = svg.find("</g>", at), text = svg.find("class=\"button\"", at);
    if (text != std::string::npos && text < end) {
      const size_t open = svg.find('>', text) + 1;
      b.text = svg.substr(open, svg.find('<', open) - open);
    }
    boxes.push_back(b);
  }
  return boxes;
}

std::string Click(const Box& b) {
  return "window click " + std::to_string((b.x1 + b.x2) / 2) + " " + std::to_string((b.y1 + b.y2) / 2) + "\n";
}

// The snapshots of a folder, in the order written.
std::vector<std::string> Snapshots(const std::string& folder) {
  std::vector<std::string> svgs;
  for (int k = 1;; ++k) {
    char name[32];
    snprintf(name, sizeof name, "/screen_%04d.svg", k);
    FILE* file = fopen((folder + name).c_str(), "rb");
    if (file == nullptr) break;
    svgs.push_back(Read_Stream(file));
    fclose(file);
  }
  return svgs;
}

// The first snapshot that shows `title` (a sheet's title text).
std::string Snapshot_With(const std::vector<std::string>& svgs, const std::string& title) {
  for (const std::string& svg : svgs)
    if (svg.find(">" + title + "<") != std::string::npos) return svg;
  ADD_FAILURE() << "no snapshot shows " << title;
  return "";
}

Box With_Handle(const std::vector<Box>& boxes, int handle) {
  for (const Box& b : boxes)
    if (b.handle == handle) return b;
  ADD_FAILURE() << "no element " << handle;
  return {};
}

// The button whose first drawn line begins with `text` (a caption may stand on one or two lines).
Box With_Text(const std::vector<Box>& boxes, const std::string& text) {
  for (const Box& b : boxes)
    if (b.text.rfind(text, 0) == 0) return b;
  ADD_FAILURE() << "no button " << text;
  return {};
}

// typcheck 1 on the example component run once by the stream, with snapshots: where its toolbar,
// its geometry dialog and its closing dialog stand.
struct Typcheck_Screens {
  std::vector<Box> toolbar, geometry, finish;
  int width_handle = 0;
};

Typcheck_Screens Typcheck_Layout() {
  const Program_Case& c = Program("typcheck");
  const std::string folder = Example_Folder(c, "window_layout");
  std::map<std::string, std::string> env = Environment_Of(folder);
  env["ZORBWIN_SNAPSHOT"] = folder + "/snap";
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
  const Run_Result run = Run_Program(folder, c.program, arguments, env, "1\nabbruch\n8\nspeichern = nein\nok\n");
  const std::vector<std::string> svgs = Snapshots(folder + "/snap");
  Typcheck_Screens s;
  if (svgs.empty()) {
    ADD_FAILURE() << run.output;
    return s;
  }
  s.toolbar = Top_Sheet_Elements(svgs[0]);
  s.geometry = Top_Sheet_Elements(Snapshot_With(svgs, "GEOMETRIE"));
  s.finish = Top_Sheet_Elements(Snapshot_With(svgs, "BEARBEITUNG BEENDEN"));
  const size_t at = run.output.find("] Zahl    b = ");
  if (at != std::string::npos) s.width_handle = atoi(run.output.c_str() + run.output.rfind('[', at) + 1);
  return s;
}

std::string Saved_Input(const Program_Case& c, const std::string& name, const std::string& events, Run_Result* run) {
  const std::string folder = Example_Folder(c, name);
  *run = Run_Case(c, folder, events);
  return Read_File(folder + "/" + c.component + "_05.INP");
}

TEST(Window_Input_Run, TypcheckByClicksAndTypingSavesWhatTheStreamSaves) {
  const Program_Case& c = Program("typcheck");
  const Typcheck_Screens s = Typcheck_Layout();
  ASSERT_EQ(s.toolbar.size(), 8u);
  ASSERT_GT(s.width_handle, 0);
  Run_Result by_stream, by_window;
  const std::string expected = Saved_Input(c, "window_stream", "1\nb = 250\nok\n5\n8\nspeichern = ja\nok\n", &by_stream);
  ASSERT_EQ(by_stream.exit_code, 1) << by_stream.output;
  // the bar width typed over the chosen value, stored by OK's click; the list computed and shown
  const std::string clicks = Click(s.toolbar[0]) + Click(With_Handle(s.geometry, s.width_handle)) +
                             "window type 250\n" + Click(With_Text(s.geometry, "OK")) + Click(s.toolbar[4]) +
                             Click(s.toolbar[7]) + Click(With_Text(s.finish, "OK"));
  const std::string saved = Saved_Input(c, "window_clicks", clicks, &by_window);
  EXPECT_EQ(by_window.exit_code, 1) << by_window.output;
  EXPECT_NE(expected.find("250"), std::string::npos);
  EXPECT_EQ(saved, expected) << by_window.output;
  EXPECT_NE(by_window.output.find("--- Ausgabeliste"), std::string::npos);
}

TEST(Window_Input_Run, ARefusedValueShowsItsReasonAndTheOldValueIsSaved) {
  const Program_Case& c = Program("typcheck");
  const Typcheck_Screens s = Typcheck_Layout();
  ASSERT_GT(s.width_handle, 0);
  Run_Result by_stream, by_window;
  const std::string expected = Saved_Input(c, "window_unchanged", "8\nspeichern = ja\nok\n", &by_stream);
  const std::string clicks = Click(s.toolbar[0]) + Click(With_Handle(s.geometry, s.width_handle)) +
                             "window type 2x0\nwindow key enter\n" + Click(With_Text(s.geometry, "OK")) +  // the box goes
                             Click(With_Text(s.geometry, "OK")) + Click(s.toolbar[7]) + Click(With_Text(s.finish, "OK"));
  EXPECT_EQ(Saved_Input(c, "window_refused", clicks, &by_window), expected) << by_window.output;
  EXPECT_NE(by_window.output.find("Keine Zahl: 2x0"), std::string::npos) << by_window.output;
  EXPECT_NE(by_window.output.find("b = 200 mm"), std::string::npos);
}

TEST(Window_Input_Run, TheCloseButtonAsksAsTheStreamsClose) {
  const Program_Case& c = Program("typcheck");
  const Typcheck_Screens s = Typcheck_Layout();
  Run_Result by_window;
  // No: the work goes on and ends with saving; the question came first
  const std::string saved = Saved_Input(c, "window_close", "window close\nwindow key n\n" + Click(s.toolbar[7]) +
                                                               Click(With_Text(s.finish, "OK")),
                                        &by_window);
  EXPECT_NE(by_window.output.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << by_window.output;
  EXPECT_EQ(by_window.exit_code, 1) << by_window.output;
  EXPECT_FALSE(saved.empty());
}

// The cell (row, column; both from 1) of the table `handle` in a snapshot: the rectangles of
// the table's group on that row, the count cell first.
Box Table_Cell(const std::string& svg, int handle, int row, int column) {
  const size_t at = svg.rfind("<g class=\"element\" data-handle=\"" + std::to_string(handle) + "\"");
  Box table;
  if (at == std::string::npos) {
    ADD_FAILURE() << "no table " << handle;
    return table;
  }
  sscanf(svg.c_str() + svg.find("data-box=\"", at) + 10, "%d %d %d %d", &table.x1, &table.y1, &table.x2, &table.y2);
  const int y = table.y1 + 18 * (row - 1);
  std::vector<Box> cells;
  const size_t end = svg.find("</g>", at);
  for (size_t r = svg.find("<rect", at); r != std::string::npos && r < end; r = svg.find("<rect", r + 1)) {
    Box b;
    int w = 0, h = 0;
    if (sscanf(svg.c_str() + r, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", &b.x1, &b.y1, &w, &h) != 4 ||
        b.y1 != y)
      continue;
    b.x2 = b.x1 + w - 1;
    b.y2 = b.y1 + h - 1;
    cells.push_back(b);
  }
  if (static_cast<size_t>(column) >= cells.size()) {
    ADD_FAILURE() << "no cell " << row << ", " << column << " shown";
    return table;
  }
  return cells[static_cast<size_t>(column)];
}

TEST(Window_Input_Run, ColbaseTakesALoadRowTypedIntoItsTable) {
  const Program_Case& c = Program("colbase");
  // where the loads dialog and the closing dialog stand, from a run by the stream
  const std::string layout = Example_Folder(c, "window_colbase_layout");
  std::map<std::string, std::string> env = Environment_Of(layout);
  env["ZORBWIN_SNAPSHOT"] = layout + "/snap";
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5", c.plot};
  const Run_Result run = Run_Program(layout, c.program, arguments, env, "5\nabbruch\n10\nspeichern = nein\nok\n");
  const std::vector<std::string> svgs = Snapshots(layout + "/snap");
  ASSERT_FALSE(svgs.empty()) << run.output;
  const std::vector<Box> toolbar = Top_Sheet_Elements(svgs[0]);
  const std::string loads = Snapshot_With(svgs, "BELASTUNG");
  const std::vector<Box> finish = Top_Sheet_Elements(Snapshot_With(svgs, "BEARBEITUNG BEENDEN"));
  const size_t at = run.output.find("] Tabelle Bemessungsschnittgrößen nach Th.II.Ordnung");
  ASSERT_NE(at, std::string::npos) << run.output;
  const int table = atoi(run.output.c_str() + run.output.rfind('[', at) + 1);
  ASSERT_EQ(toolbar.size(), 10u);

  Run_Result by_stream, by_window;
  const std::string expected = Saved_Input(
      c, "window_colbase_stream",
      "5\nBemessungsschnittgrößen nach Th.II.Ordnung[3,1] = 450\nBemessungsschnittgrößen nach Th.II.Ordnung[3,2] = 15\n"
      "ok\n10\nspeichern = ja\nok\n",
      &by_stream);
  ASSERT_EQ(by_stream.exit_code, 1) << by_stream.output;
  // the third row is the one after the last: typed into, it is added
  const std::string clicks = Click(toolbar[4]) + Click(Table_Cell(loads, table, 3, 1)) + "window type 450\nwindow key enter\n" +
                             Click(Table_Cell(loads, table, 3, 2)) + "window type 15\n" +
                             Click(With_Text(Top_Sheet_Elements(loads), "OK")) + Click(toolbar[9]) +
                             Click(With_Text(finish, "OK"));
  const std::string saved = Saved_Input(c, "window_colbase_clicks", clicks, &by_window);
  EXPECT_EQ(by_window.exit_code, 1) << by_window.output;
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(saved, expected) << by_window.output;
}

// The box of the register tab of page `id` in a snapshot.
Box Tab_Box(const std::string& svg, int id) {
  Box b;
  const size_t at = svg.find("<g class=\"tab\" data-id=\"" + std::to_string(id) + "\"");
  int w = 0, h = 0;
  if (at == std::string::npos ||
      sscanf(svg.c_str() + svg.find("<rect", at), "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", &b.x1, &b.y1, &w, &h) != 4)
    ADD_FAILURE() << "no tab " << id;
  b.x2 = b.x1 + w - 1;
  b.y2 = b.y1 + h - 1;
  return b;
}

// The handle of the element whose screen line reads `kind` and `label` first after `from`.
int Handle_After(const std::string& output, size_t from, const std::string& line) {
  const size_t at = output.find("] " + line, from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no element " << line;
    return 0;
  }
  return atoi(output.c_str() + output.rfind('[', at) + 1);
}

TEST(Window_Input_Run, ColbaseColumnBaseSheetByItsRegisterTab) {
  const Program_Case& c = Program("colbase");
  const std::string layout = Example_Folder(c, "window_colbase_pages");
  std::map<std::string, std::string> env = Environment_Of(layout);
  env["ZORBWIN_SNAPSHOT"] = layout + "/snap";
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5", c.plot};
  const Run_Result run = Run_Program(layout, c.program, arguments, env, "4\nseite 2\n40\n10\nspeichern = nein\nok\n");
  const std::vector<std::string> svgs = Snapshots(layout + "/snap");
  ASSERT_FALSE(svgs.empty()) << run.output;
  const std::vector<Box> toolbar = Top_Sheet_Elements(svgs[0]);
  ASSERT_EQ(toolbar.size(), 10u);
  const std::string page1 = Snapshot_With(svgs, "GEOMETRIE,MATERIAL - STÜTZENFUSS");
  std::string page2;
  for (const std::string& svg : svgs)
    if (page2.empty() && svg.find("<g class=\"tab\" data-id=\"2\" data-chosen=\"1\"") != std::string::npos) page2 = svg;
  ASSERT_FALSE(page2.empty());
  const size_t shown = run.output.find("[2 Fuß-platte]");
  ASSERT_NE(shown, std::string::npos) << run.output;
  const int plate = Handle_After(run.output, shown, "Zahl    t_p = ");
  const int grade = Handle_After(run.output, shown, "Liste   Stahlsorte = ");

  Run_Result by_stream, by_window;
  const std::string expected =
      Saved_Input(c, "window_pages_stream", "4\nseite 2\nt_p = 35\nStahlsorte = 4\n42\n10\nspeichern = ja\nok\n", &by_stream);
  ASSERT_EQ(by_stream.exit_code, 1) << by_stream.output;
  const std::vector<Box> sheet = Top_Sheet_Elements(page2);
  const std::string clicks = Click(toolbar[3]) + Click(Tab_Box(page1, 2)) + Click(With_Handle(sheet, plate)) +
                             "window type 35\nwindow key tab\n" + Click(With_Handle(sheet, grade)) +
                             "window key down\nwindow key down\nwindow key down\nwindow key down\nwindow key enter\n" +
                             Click(With_Text(sheet, "bestätigen")) + Click(toolbar[9]) +
                             Click(With_Text(Top_Sheet_Elements(Snapshot_With(svgs, "BEARBEITUNG BEENDEN")), "OK"));
  const std::string saved = Saved_Input(c, "window_pages_clicks", clicks, &by_window);
  EXPECT_EQ(by_window.exit_code, 1) << by_window.output;
  EXPECT_NE(by_window.output.find("t_p = 35.0 mm"), std::string::npos) << by_window.output;
  EXPECT_EQ(saved, expected) << by_window.output;
}

// cranebeam's progress windows poll for a click on their cancel button while the girder is
// computed: the first twenty polls see none, then a click on the button (where the window
// places it, right of the bar in the middle of the screen) stops the stress runs.
TEST(Window_Input_Run, AClickOnTheCancelButtonWhileCranebeamComputesIsItsPoll) {
  const Program_Case& c = Program("cranebeam");
  std::string events = "5\n";
  for (int i = 0; i < 20; ++i) events += "poll 0\n";
  events += "window click " + std::to_string(1024 / 2 + 143 + 6) + " " + std::to_string(768 / 2 + 1 + 6) + "\n";
  Run_Result run;
  Saved_Input(c, "window_cancel", events + "8\nspeichern = nein\nok\n", &run);
  EXPECT_NE(run.output.find("Abbruch: Spannungsberechnung infolge break"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Kein solcher Knopf"), std::string::npos) << run.output;
}

// cranebeam's result viewer (an XY plot and its table) by the mouse: the next result, a result
// chosen in the opened list, the symbol list stepped to the table, the viewer left. The
// screens it shows are the very ones the stream's lines give.
TEST(Window_Input_Run, CranebeamViewerShowsWhatTheStreamShows) {
  const Program_Case& c = Program("cranebeam");
  const std::string layout = Example_Folder(c, "window_viewer_layout");
  std::map<std::string, std::string> env = Environment_Of(layout);
  env["ZORBWIN_SNAPSHOT"] = layout + "/snap";
  const Run_Result run = Run_Program(layout, c.program, {c.name, c.component, c.proof_type, "5"}, env,
                                     "5\nabbruch\n8\nspeichern = nein\nok\n");
  const std::vector<std::string> svgs = Snapshots(layout + "/snap");
  ASSERT_FALSE(svgs.empty()) << run.output;
  const std::vector<Box> toolbar = Top_Sheet_Elements(svgs[0]);
  const std::vector<Box> viewer = Top_Sheet_Elements(Snapshot_With(svgs, "Ergebnis"));
  const std::vector<Box> finish = Top_Sheet_Elements(Snapshot_With(svgs, "BEARBEITUNG BEENDEN"));
  const size_t shown = run.output.find("=== Ergebnis ===");
  ASSERT_NE(shown, std::string::npos) << run.output;
  const Box results = With_Handle(viewer, Handle_After(run.output, shown, "Liste   Ergebnis = "));
  const Box look = With_Handle(viewer, Handle_After(run.output, shown, "Symbol  Darstellung = "));
  Box next = With_Text(viewer, "nächstes");
  next.y1 = next.y2 - 4;  // its foot: where no other button lies

  Run_Result by_stream, by_window;
  Saved_Input(c, "window_viewer_stream",
              "5\npress 12\nErgebnis = Spannungen\nDarstellung = 1\nabbruch\n8\nspeichern = nein\nok\n", &by_stream);
  const std::string third_entry =
      "window click " + std::to_string(results.x1 + 10) + " " + std::to_string(results.y2 + 1 + 18 * 2 + 9) + "\n";
  Saved_Input(c, "window_viewer_clicks",
              Click(toolbar[4]) + Click(next) + Click(results) + third_entry + Click(look) +
                  Click(With_Text(viewer, "Abbruch")) + Click(toolbar[7]) +
                  Click(With_Handle(finish, Handle_After(run.output, 0, "Ja/Nein speichern = "))) +
                  Click(With_Text(finish, "OK")),
              &by_window);
  EXPECT_NE(by_stream.output.find("Spannungen"), std::string::npos);
  EXPECT_EQ(by_window.output, by_stream.output);
}

}  // namespace
