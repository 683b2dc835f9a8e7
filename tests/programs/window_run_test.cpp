// The programs in a real window: each test starts a display of its own (Xvfb), runs a program
// with ZORBWIN_WINDOW on its example component and works in the window with the mouse and the
// keyboard (xdotool), while the event stream (a pipe the test holds) marks the steps. What the
// run saves, what its screen text says and pictures of the screen are checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/zorbwin/zw_internal.h"
#include "tests/support/window_run.h"

namespace {

TEST(Window_Module, ProgramsLinkNoDisplayLibraryAndAStreamRunLoadsNone) {
  for (const Program_Case& c : kPrograms) {
    const std::string libraries = Output_Of(std::string("ldd ") + c.program);
    for (const char* library : {"libX11", "librsvg", "libcairo", "libpango"})
      EXPECT_EQ(libraries.find(library), std::string::npos) << c.name << " links " << library;
  }
  // a stream run with a display in the environment: standard input is no terminal, no window
  const Program_Case& c = Program("typcheck");
  const std::string folder = Example_Folder(c, "window_stream_run");
  std::map<std::string, std::string> environment = Environment_Of(folder);
  environment["DISPLAY"] = ":0";
  environment["ZORBWIN_WINDOW"] = kUnset;
  environment["LD_DEBUG"] = "files";
  const Run_Result run = Run_Program(folder, c.program, Arguments_Of(c), environment, c.events, 120);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("file=libc.so"), std::string::npos) << "the loader's trace is missing";
  EXPECT_EQ(run.output.find("zorbwin_x11"), std::string::npos);
  EXPECT_EQ(run.output.find("Kein Fenster"), std::string::npos);
}

TEST(Window_Module, AnUnreachableDisplayFallsBackToTheStreamWithOneLine) {
  const Program_Case& c = Program("typcheck");
  const std::string folder = Example_Folder(c, "window_unreachable");
  std::map<std::string, std::string> environment = Environment_Of(folder);
  environment["DISPLAY"] = ":9999";
  environment["ZORBWIN_WINDOW"] = "1";
  const Run_Result run = Run_Program(folder, c.program, Arguments_Of(c), environment, c.events, 120);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  const std::string line = "Kein Fenster: Anzeige \":9999\" nicht erreichbar, weiter mit dem Ereignisstrom.\n";
  const size_t at = run.output.find(line);
  ASSERT_NE(at, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Kein Fenster", at + 1), std::string::npos);
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), Saved_By_Stream(c, c.events));
}

TEST_F(Window_Run, TheWindowShowsWhatTheSnapshotShows) {
  Start("typcheck", "window_picture");
  Step("1\n");  // GEOMETRIE opened by the stream: a script drives the shown window
  const std::string svg = Snapshot_Path();
  ASSERT_NE(Read_File(svg).find("GEOMETRIE"), std::string::npos);
  const std::string shot = folder_ + "/window.png", drawn = folder_ + "/snapshot.png";
  ASSERT_TRUE(display_.Shot(shot));
  ASSERT_TRUE(Svg_To_Png(svg, drawn));
  const double share = Differing_Share(shot, drawn);
  RecordProperty("differing_share", std::to_string(share));
  EXPECT_LE(share, 0.01);
  // the main screen alone differs from the sheet in more than that: the comparison sees the sheet
  Step("abbruch\n");
  const std::string main_screen = folder_ + "/main.png";
  ASSERT_TRUE(display_.Shot(main_screen));
  EXPECT_GT(Differing_Share(main_screen, drawn), 0.01);
}

// The pointer resting on a toolbar button that shows only its number brings up the button's
// comment beside it; moved away, the hint goes and the window shows the snapshot again.
TEST_F(Window_Run, ThePointerRestingOnAButtonShowsItsComment) {
  Start("typcheck", "window_hint");
  Step();
  const std::string svg = Snapshot_Path();
  const Box five = Button_Box(Read_File(svg), "Berechnung durchf\u00fchren");
  ASSERT_TRUE(five.found());
  const std::string drawn = folder_ + "/snapshot.png", resting = folder_ + "/resting.png", away = folder_ + "/away.png";
  ASSERT_TRUE(Svg_To_Png(svg, drawn));
  ASSERT_TRUE(display_.Move(five.cx(), five.cy()));
  usleep(1500000);  // the hint is due 0.6 s after the pointer stopped
  ASSERT_TRUE(display_.Shot(resting));
  const double with_hint = Differing_Share(resting, drawn);
  EXPECT_GT(with_hint, 0.002);  // a box of two lines
  EXPECT_LT(with_hint, 0.02);   // and nothing else
  ASSERT_TRUE(display_.Move(600, 500));
  usleep(300000);
  ASSERT_TRUE(display_.Shot(away));
  EXPECT_LE(Differing_Share(away, drawn), 0.001);
  // the button still takes its click: the computation's list is shown
  Click(five);
  const std::string screen = Step();
  EXPECT_NE(screen.find("Nachweis erfüllt"), std::string::npos) << screen;
}

// The window carries the title the program gives its frame: the position's number and text, the
// first line of the component's position file.
TEST_F(Window_Run, TheWindowsTitleIsThePositionsText) {
  Start("weldjoint", "window_title");
  Step();
  EXPECT_EQ(Window_Title(display_.name()), "Position 2711: Kopfplatte St\u00fctze Achse 3");
}

TEST_F(Window_Run, TheCloseButtonAsksAsTheStreamsCloseDoes) {
  Start("typcheck", "window_close");
  Step();
  ASSERT_TRUE(Close_Window(display_.name()));
  const std::string screen = Step("n\n");  // no: the program goes on
  EXPECT_NE(screen.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << screen;
  ASSERT_TRUE(Close_Window(display_.name()));
  const Run_Result end = run_->Finish("j\n", 60);
  EXPECT_EQ(end.exit_code, 0) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"), Read_File(std::string(ZORB_SOURCE_DIR) + "/data/example/0001/0001_05.INP"));
}

// weldjoint's list in the window: toolbar button 5 computes and shows the list over the whole
// screen as the printer sets it, the top of its first page in view and the failing verdict not
// yet; Page Down brings the verdict into view, End the end of the list (the title of its last
// page, the drawing), Home and the wheel take the view back. The window's picture is the
// snapshot's. Escape closes the viewer and the toolbar takes the next click.
TEST_F(Window_Run, WeldjointListStandsInTheViewerUntilEscape) {
  Start("weldjoint", "window_list");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Berechn"));  // button 5
  const std::string verdict = "Maximale Ausnutzung  1.119  >  1   \u2192  Nachweis nicht erf\u00fcllt !";
  const std::string said = Shown_After("--- Ende der Ausgabeliste ---\n");
  ASSERT_NE(said.find(verdict), std::string::npos) << said;  // the screen text as without a window
  Viewer_View view = View_Of(Snapshot());
  ASSERT_TRUE(view.shown) << Snapshot_Path();
  EXPECT_EQ(view.scroll, 0);
  EXPECT_GT(view.most, 768);  // two pages
  EXPECT_TRUE(view.Shows("Geometrie, Belastung und Materialkennwerte"));
  EXPECT_FALSE(view.Shows(verdict));
  EXPECT_FALSE(Button_Box(Snapshot(), "Berechn").found());  // the list covers the toolbar

  ASSERT_TRUE(display_.Key("Next"));  // Page Down: the view's height less 40 pixels kept
  Shown_After("");
  view = View_Of(Snapshot());
  EXPECT_EQ(view.scroll, 768 - 32 - 40);
  EXPECT_TRUE(view.Shows(verdict)) << Snapshot_Path();
  ASSERT_TRUE(display_.Key("End"));
  Shown_After("");
  view = View_Of(Snapshot());
  EXPECT_EQ(view.scroll, view.most);
  EXPECT_TRUE(view.Shows("Ma\u00dfst\u00e4bliche Darstellung Kehlnahtanschluss")) << Snapshot_Path();
  // the window draws the pages once the snapshot is written: its picture is looked at until then
  const std::string shot = folder_ + "/window.png", drawn = folder_ + "/snapshot.png";
  ASSERT_TRUE(Svg_To_Png(Snapshot_Path(), drawn));
  double share = 1.0;
  for (int k = 0; k < 30 && share > 0.01; ++k) {
    usleep(100000);
    ASSERT_TRUE(display_.Shot(shot));
    share = Differing_Share(shot, drawn);
  }
  RecordProperty("differing_share", std::to_string(share));
  EXPECT_LE(share, 0.01);
  ASSERT_TRUE(display_.Key("Home"));
  Shown_After("");
  EXPECT_EQ(View_Of(Snapshot()).scroll, 0);
  ASSERT_TRUE(display_.Click(500, 400, 5));  // a step of the wheel down
  Shown_After("");
  EXPECT_EQ(View_Of(Snapshot()).scroll, 60);

  ASSERT_TRUE(display_.Key("Escape"));
  Shown_After("");
  EXPECT_FALSE(View_Of(Snapshot()).shown);
  Click(Button_Box(Snapshot(), "Hilfe"));  // the toolbar is back and takes the click
  EXPECT_NE(Shown_After("Hilfe zum Thema").find("Hilfe zum Thema"), std::string::npos);
}

// The viewer's close button ends it as Escape does.
TEST_F(Window_Run, TheViewersCloseButtonEndsIt) {
  Start("weldjoint", "window_list_close");
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));
  Shown_After("--- Ende der Ausgabeliste ---\n");
  ASSERT_TRUE(View_Of(Snapshot()).shown);
  ASSERT_TRUE(display_.Click(1024 - 60, 16));
  Shown_After("");
  EXPECT_FALSE(View_Of(Snapshot()).shown);
  EXPECT_TRUE(Button_Box(Snapshot(), "Berechn").found());
}

// Where the viewer of a snapshot is scrolled sideways and how far it can be; where its first
// page's picture stands and the x of its first text line.
struct Viewer_Across {
  int scroll_x = -1, most_x = -1, page_x = 0;
  double text_x = 0;
};
Viewer_Across Across_Of(const std::string& svg) {
  Viewer_Across v;
  const size_t at = svg.find("<g class=\"oli-viewer\"");
  if (at == std::string::npos) return v;
  const size_t x = svg.find("data-scroll-x=\"", at);
  if (x != std::string::npos) sscanf(svg.c_str() + x, "data-scroll-x=\"%d\" data-most-x=\"%d\"", &v.scroll_x, &v.most_x);
  const size_t page = svg.find("<image class=\"oli-page\"", at);
  if (page != std::string::npos) v.page_x = atoi(svg.c_str() + svg.find(" x=\"", page) + 4);
  for (const Svg_Text& text : Texts_Of(svg))
    if (text.css_class == "oli-text") {
      v.text_x = text.x;
      break;
    }
  return v;
}

// On a screen of 640 x 480 a page of the list is wider than the view: a slider along its foot,
// the arrow keys, the wheel sideways and a click on that slider's track move the pages and their
// texts sideways, to the page's right edge and back.
TEST_F(Window_Run, TheViewerScrollsAPageWiderThanTheScreenSideways) {
  Start("weldjoint", "window_list_across", true, {{"ZORBWIN_SIZE", "640x480"}});
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));
  Shown_After("--- Ende der Ausgabeliste ---\n");
  ASSERT_TRUE(View_Of(Snapshot()).shown);
  std::string svg = Snapshot();
  const size_t across = svg.find("<g class=\"oli-slider-across\">");
  ASSERT_NE(across, std::string::npos) << "no slider along the foot: " << Snapshot_Path();
  const Box track = Rect_From(svg, across);
  EXPECT_EQ(track.y2, 480 - 1);
  EXPECT_LT(track.x2, Rect_From(svg, svg.find("<g class=\"oli-slider\">")).x1);  // the corner stays free
  const Viewer_Across start = Across_Of(svg);
  ASSERT_EQ(start.scroll_x, 0);
  ASSERT_GT(start.most_x, 40) << Snapshot_Path();
  const auto moved_by = [&](int x, const char* how) {
    SCOPED_TRACE(how);
    Shown_After("");
    const Viewer_Across now = Across_Of(Snapshot());
    EXPECT_EQ(now.scroll_x, x) << Snapshot_Path();
    EXPECT_EQ(now.page_x, start.page_x - x);  // the picture and its texts alike
    EXPECT_DOUBLE_EQ(now.text_x, start.text_x - x);
  };
  ASSERT_TRUE(display_.Key("Right"));
  moved_by(40, "Right");
  ASSERT_TRUE(display_.Click(300, 200, 7));  // a step of the wheel sideways
  moved_by(100, "wheel right");
  ASSERT_TRUE(display_.Key("Left"));
  moved_by(60, "Left");
  ASSERT_TRUE(display_.Click(track.x2 - 2, track.cy()));  // the track's right end: the page's right edge
  moved_by(start.most_x, "track's end");
  // the page's right edge stands in the view, 4 pixels from the slider
  const std::string page = Snapshot().substr(Snapshot().find("<image class=\"oli-page\""), 200);
  int width = 0;
  sscanf(page.c_str() + page.find(" width=\"") + 8, "%d", &width);
  EXPECT_EQ(start.page_x - start.most_x + width, 640 - 16 - 4) << page;
  ASSERT_TRUE(display_.Key("Up"));  // up and down as before
  Shown_After("");
  EXPECT_EQ(Across_Of(Snapshot()).scroll_x, start.most_x);
  ASSERT_TRUE(display_.Key("Escape"));
  Shown_After("");
  EXPECT_FALSE(View_Of(Snapshot()).shown);
}

// The error table stands in the viewer as the list does: cranebeam's computation cancelled by a
// click on the progress window's cancel button shows "Fehlermeldungen" with the reason in view,
// under a page header that names the table.
TEST_F(Window_Run, TheErrorTableStandsInTheViewer) {
  Start("cranebeam", "window_error_table");
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));
  const int x = 1024 / 2 + 150, y = 768 / 2 + 8;  // the cancel button of the progress window
  const auto said = [&](const char* text) { return run_->output().find(text) != std::string::npos; };
  for (int k = 0; k < 100 && !said("Abbruch:") && !said("=== Ergebnis ==="); ++k) {
    ASSERT_TRUE(display_.Click(x, y));
    ASSERT_TRUE(run_->Drain(100));
  }
  ASSERT_TRUE(said("Abbruch:")) << run_->output();
  // the reason, as the screen text gives it, stands in the viewer
  const std::string table = run_->Await("=== Ende Fehlermeldungen ===\n");
  const size_t reason = table.find("Abbruch: ");
  ASSERT_NE(reason, std::string::npos) << table;
  Shown_After("");
  const Viewer_View view = View_Of(Snapshot());
  ASSERT_TRUE(view.shown) << Snapshot_Path();
  EXPECT_TRUE(view.Shows(table.substr(reason, table.find('\n', reason) - reason))) << Snapshot_Path();
  EXPECT_TRUE(view.Shows("Fehlermeldungen"));  // the page header
  EXPECT_EQ(view.most, 0);  // one short page: nothing to scroll
}

// cranebeam refuses the OK of its steel-grade sheet with a partial factor of 0: the reason stands
// in a box with an OK button until Enter, and the sheet stays with it for the value to be mended.
TEST_F(Window_Run, ARefusedOkShowsWhyInABoxUntilEnter) {
  Start("cranebeam", "window_refused_ok");
  const std::string screen = Step("2\n");  // STAHLGÜTE, opened by the stream
  ASSERT_NE(screen.find("=== STAHLG\u00dcTE ==="), std::string::npos) << screen;
  Type_Into(screen, "Materialsicherheitsbeiwert \u03b3_M", "0");
  Step();
  Click(Ok_Box(Snapshot()));
  Shown_After("muss gr\u00f6\u00dfer als 0 sein !!!");
  const Message_View box = Message_Of(Snapshot());
  ASSERT_TRUE(box.shown) << Snapshot_Path();
  EXPECT_EQ(box.text, "Der Materialsicherheitsbeiwert\nmuss gr\u00f6\u00dfer als 0 sein !!!\nOK\n");
  EXPECT_TRUE(box.ok.found());
  EXPECT_NE(Snapshot().find("STAHLG\u00dcTE"), std::string::npos);  // the sheet under the box
  ASSERT_TRUE(display_.Key("Return"));
  Shown_After("");
  EXPECT_FALSE(Message_Of(Snapshot()).shown) << Snapshot_Path();
  EXPECT_NE(Snapshot().find("STAHLG\u00dcTE"), std::string::npos);
}

// A question in the window answered by Escape is answered no: the close button's question leaves
// the program going, and the toolbar takes the next click.
TEST_F(Window_Run, AQuestionAnsweredByEscapeIsNo) {
  Start("weldjoint", "window_question");
  Step();
  ASSERT_TRUE(Close_Window(display_.name()));
  Shown_After("Aktuelle Bearbeitung abbrechen?");
  const Message_View question = Message_Of(Snapshot());
  ASSERT_TRUE(question.shown);
  EXPECT_NE(question.text.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos);
  EXPECT_NE(question.text.find("J\nN\n"), std::string::npos) << question.text;
  // a click on the box beside its buttons answers nothing (and puts the pointer on the window)
  ASSERT_TRUE(display_.Click(question.box.x1 + 20, question.box.y1 + 10));
  ASSERT_TRUE(display_.Key("Escape"));
  // the program goes on: the toolbar reads the next line, and its button takes the next click
  EXPECT_EQ(Step().find("Ende der Eingabe"), std::string::npos);
  Click(Button_Box(Snapshot(), "Berechn"));
  Shown_After("--- Ende der Ausgabeliste ---\n");
  EXPECT_TRUE(View_Of(Snapshot()).shown);
  EXPECT_FALSE(Message_Of(Snapshot()).shown);
}

// Printing says in the window that it printed and which file; help names its topic and says that
// its text is not installed. Each box goes with a click on its OK or with Escape.
TEST_F(Window_Run, PrintingAndHelpSayInABoxWhatTheyDid) {
  Start("weldjoint", "window_print_help");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Ergebnisse drucken"));  // button 6
  Shown_After("Gedruckt: 0027_05.pdf\n");
  const Message_View printed = Message_Of(Snapshot());
  EXPECT_EQ(printed.text, "Die Ausgabeliste ist gedruckt in die Datei\n0027_05.pdf\nOK\n");
  EXPECT_EQ(Read_File(folder_ + "/0027_05.pdf").compare(0, 5, "%PDF-"), 0);
  Click(printed.ok);
  Shown_After("");
  EXPECT_FALSE(Message_Of(Snapshot()).shown);
  Click(Button_Box(main_screen, "Hilfe"));  // button 7
  Shown_After("Hilfe zum Thema SCHWEISSHELP\n");
  EXPECT_EQ(Message_Of(Snapshot()).text, "Hilfe zum Thema SCHWEISSHELP\nHilfetext nicht installiert.\nOK\n");
  ASSERT_TRUE(display_.Key("Escape"));
  Shown_After("");
  EXPECT_FALSE(Message_Of(Snapshot()).shown);
}

// cranebeam's result table is longer than its area: it shows a slider, End takes it to its last
// line, the wheel up by three lines, a click at the top of the track back to its first line.
TEST_F(Window_Run, CranebeamsResultTableScrollsToItsLastLine) {
  Start("cranebeam", "window_result_table");
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));  // button 5: the results viewer, its plots
  std::string screen = Step();
  ASSERT_NE(screen.find("=== Ergebnis ==="), std::string::npos) << screen;
  Click(Element_Box(Snapshot(), Handle_Of(screen, "Darstellung")));  // the table
  screen = Step();
  int first = 0, last = 0, count = 0;
  const size_t at = screen.rfind("Tabelle: Zeilen ");
  ASSERT_NE(at, std::string::npos) << screen;
  ASSERT_EQ(sscanf(screen.c_str() + at, "Tabelle: Zeilen %d-%d von %d", &first, &last, &count), 3);
  ASSERT_EQ(first, 1);
  ASSERT_LT(last, count);
  const int visible = last;
  const size_t slider = Snapshot().find("<g class=\"display-slider\">");
  ASSERT_NE(slider, std::string::npos) << Snapshot_Path();
  const Box track = Rect_From(Snapshot(), slider);
  ASSERT_TRUE(display_.Key("End"));
  screen = Step();
  const std::string end = "Tabelle: Zeilen " + std::to_string(count - visible + 1) + "-" + std::to_string(count) +
                          " von " + std::to_string(count) + "\n";
  EXPECT_NE(screen.find(end), std::string::npos) << screen;
  ASSERT_TRUE(display_.Click(track.x1 - 100, track.cy(), 4));  // the wheel up over the table
  screen = Step();
  EXPECT_NE(screen.find("Tabelle: Zeilen " + std::to_string(count - visible - 2) + "-"), std::string::npos) << screen;
  ASSERT_TRUE(display_.Click(track.cx(), track.y1 + 2));
  screen = Step();
  EXPECT_NE(screen.find("Tabelle: Zeilen 1-" + std::to_string(visible) + " von"), std::string::npos) << screen;
}

// What the plot of the results viewer shows: the curves its screen text lists ("Kurven a-b von
// n" and one line per curve), and in the snapshot the extremes of the strips drawn, top down.
struct Plot_View {
  int first = 0, last = 0, count = 0;
  std::vector<std::string> listed, drawn;  // "max: <value> bei x = <place>" of each curve
};
inline Plot_View Plot_Of(const std::string& screen, const std::string& svg) {
  Plot_View view;
  size_t at = screen.rfind("  XY-Diagramm: ");
  if (at == std::string::npos) return view;
  at = screen.find("    Kurven ", at);
  if (at == std::string::npos ||
      sscanf(screen.c_str() + at, "    Kurven %d-%d von %d", &view.first, &view.last, &view.count) != 3)
    return view;
  for (int k = view.first; k <= view.last; ++k) {
    at = screen.find('\n', at) + 1;
    const size_t max = screen.find(", max ", at), axis = screen.find(" (Achse", at);
    if (max == std::string::npos || axis == std::string::npos) break;
    view.listed.push_back("max: " + screen.substr(max + 6, axis - max - 6));
  }
  std::vector<Svg_Text> texts = Texts_Of(svg);
  std::stable_sort(texts.begin(), texts.end(), [](const Svg_Text& a, const Svg_Text& b) { return a.y < b.y; });
  for (const Svg_Text& text : texts)
    if (text.css_class == "plot-text" && text.plain.rfind("max: ", 0) == 0) view.drawn.push_back(text.plain);
  return view;
}

// On a screen of 800 x 600 the section forces' plot holds more curves than its area shows: it
// has a slider, and End, the wheel, a click on the track, the arrows and Page Up scroll its
// strips; at each place the strips drawn are the curves its screen text lists, and nothing of the
// drawing reaches under the slider.
TEST_F(Window_Run, CranebeamsPlotScrollsItsStripsBySliderWheelAndKeys) {
  Start("cranebeam", "window_plot_strips", true, {{"ZORBWIN_SIZE", "800x600"}});
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));  // button 5: the results viewer on its first plot
  std::string screen = Step();
  ASSERT_NE(screen.find("XY-Diagramm: Extremale Schnittgrößen LK H\n"), std::string::npos) << screen;
  Plot_View view = Plot_Of(screen, Snapshot());
  ASSERT_EQ(view.count, 8) << screen;
  ASSERT_EQ(view.first, 1);
  ASSERT_LT(view.last, view.count) << "all curves fit: nothing to scroll";
  const int visible = view.last;
  const size_t slider = Snapshot().find("<g class=\"display-slider\">");
  ASSERT_NE(slider, std::string::npos) << Snapshot_Path();
  const Box track = Rect_From(Snapshot(), slider);
  const int most = view.count - visible + 1;  // the first curve shown at the end
  const auto shown_from = [&](int first, const char* how) {
    SCOPED_TRACE(how);
    const std::string svg = Snapshot();
    view = Plot_Of(screen, svg);
    EXPECT_EQ(view.first, first) << screen;
    EXPECT_EQ(view.last, first + visible - 1) << screen;
    EXPECT_EQ(view.drawn, view.listed) << Snapshot_Path();
    // the diagram, its lines and texts end left of the slider's track
    for (const Svg_Text& text : Texts_Of(svg))
      if (text.css_class == "plot-text") {
        EXPECT_LT(text.x + 6.4 * static_cast<double>(text.plain.size()), track.x1) << text.plain << " " << Snapshot_Path();
      }
    for (size_t at = svg.find("<line "); at != std::string::npos; at = svg.find("<line ", at + 1)) {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (sscanf(svg.c_str() + at, "<line x1=\"%lf\" y1=\"%lf\" x2=\"%lf\" y2=\"%lf\"", &x1, &y1, &x2, &y2) != 4) continue;
      if (y1 < track.y1 || y1 > track.y2) continue;  // not the plot's
      EXPECT_LT(std::max(x1, x2), track.x1) << svg.substr(at, 80);
    }
  };
  shown_from(1, "opened");
  ASSERT_TRUE(display_.Key("End"));
  screen = Step();
  shown_from(most, "End");
  ASSERT_TRUE(display_.Click(track.x1 - 200, track.cy(), 4));  // the wheel up over the plot
  screen = Step();
  shown_from(std::max(most - 3, 1), "wheel up");
  ASSERT_TRUE(display_.Click(track.cx(), track.y2 - 2));  // the foot of the track
  screen = Step();
  shown_from(most, "track's foot");
  ASSERT_TRUE(display_.Key("Up"));
  screen = Step();
  shown_from(most - 1, "Up");
  ASSERT_TRUE(display_.Key("Prior"));
  screen = Step();
  shown_from(1, "Page Up");
  ASSERT_TRUE(display_.Key("Down"));
  screen = Step();
  shown_from(2, "Down");
}

// The rows of the result table a snapshot draws, top down: each row's characters, each with the
// x of its cell.
std::map<int, Svg_Fixed_Line> Table_Rows(const std::string& svg) {
  std::map<int, Svg_Fixed_Line> rows;
  for (const Svg_Fixed_Line& line : Fixed_Pitch_Lines_Of(svg, kZW_Fixed_Pitch))
    if (line.css_class == "table") rows[line.y] = line;
  return rows;
}

// On a screen of 640 x 480 the lines of cranebeam's result table are wider than its area: a
// slider along its foot, the arrow keys, the wheel sideways and a click on that slider's track
// move the lines by their columns, the rows shown stay, and no character stands under the slider
// at the right.
TEST_F(Window_Run, CranebeamsResultTableScrollsSideways) {
  Start("cranebeam", "window_table_across", true, {{"ZORBWIN_SIZE", "640x480"}});
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));
  std::string screen = Step();
  Click(Element_Box(Snapshot(), Handle_Of(screen, "Darstellung")));  // the table
  screen = Step();
  ASSERT_NE(screen.find("Tabelle: Zeilen 1-"), std::string::npos) << screen;
  std::string svg = Snapshot();
  const size_t across = svg.find("<g class=\"display-slider-across\">");
  ASSERT_NE(across, std::string::npos) << "no slider along the table's foot: " << Snapshot_Path();
  const Box track = Rect_From(svg, across), thumb = Rect_From(svg, svg.find("<rect ", across) + 1);
  const Box down = Rect_From(svg, svg.find("<g class=\"display-slider\">"));
  ASSERT_TRUE(down.found()) << Snapshot_Path();
  EXPECT_LE(track.x2, down.x1);  // the two sliders meet in the corner, neither over the other
  EXPECT_GE(down.y2, track.y1 - 2);
  EXPECT_LT(down.y2, track.y1);
  EXPECT_LE(thumb.x1, track.x1 + 2);  // at the lines' start
  const std::map<int, Svg_Fixed_Line> start = Table_Rows(svg);
  ASSERT_GT(start.size(), 10u);
  const double cell = kZW_Fixed_Pitch * 12;
  // each row drawn from `column` on: the characters of the row at the start from there
  const auto shown_from = [&](int column, const char* how) {
    SCOPED_TRACE(how);
    svg = Snapshot();
    const std::map<int, Svg_Fixed_Line> rows = Table_Rows(svg);
    for (const auto& [y, row] : start) {
      const auto now = rows.find(y);
      const size_t from = static_cast<size_t>(column);
      if (row.cells.size() <= from) continue;  // a short row shows nothing there
      ASSERT_NE(now, rows.end()) << "row at " << y << " " << Snapshot_Path();
      for (size_t k = 0; k + from < row.cells.size() && k < now->second.cells.size(); ++k)
        ASSERT_EQ(now->second.cells[k].utf8, row.cells[k + from].utf8) << "row at " << y << " " << Snapshot_Path();
    }
    for (const auto& [y, row] : rows)
      if (!row.cells.empty()) {
        EXPECT_LE(row.cells.back().x + cell, down.x1) << "row at " << y << " " << Snapshot_Path();
        EXPECT_LT(y, track.y1) << Snapshot_Path();
      }
  };
  ASSERT_TRUE(display_.Move(track.cx(), track.y1 - 100));
  ASSERT_TRUE(display_.Key("Right"));
  Step();
  shown_from(1, "Right");
  ASSERT_TRUE(display_.Click(track.cx(), track.y1 - 100, 7));  // the wheel sideways
  Step();
  shown_from(4, "wheel right");
  ASSERT_TRUE(display_.Key("Left"));
  Step();
  shown_from(3, "Left");
  ASSERT_TRUE(display_.Click(track.x2 - 2, track.cy()));  // the track's right end: the lines' end
  Step();
  svg = Snapshot();
  const Box end_thumb = Rect_From(svg, svg.find("<rect ", svg.find("<g class=\"display-slider-across\">")) + 1);
  EXPECT_GE(end_thumb.x2, track.x2 - 2) << Snapshot_Path();
  int most = -1;  // the column the lines are drawn from now
  const std::map<int, Svg_Fixed_Line> rows = Table_Rows(svg);
  for (const auto& [y, row] : start)
    if (rows.count(y) != 0 && !rows.at(y).cells.empty() && row.cells.size() > 30) {
      for (size_t from = 0; from < row.cells.size() && most < 0; ++from)
        if (row.cells[from].utf8 == rows.at(y).cells[0].utf8 &&
            (from + 1 >= row.cells.size() || rows.at(y).cells.size() < 2 ||
             row.cells[from + 1].utf8 == rows.at(y).cells[1].utf8))
          most = static_cast<int>(from);
      break;
    }
  ASSERT_GT(most, 3) << Snapshot_Path();
  shown_from(most, "track's end");
  EXPECT_NE(Step().find("Tabelle: Zeilen 1-"), std::string::npos);  // the rows stayed
}

TEST_F(Window_Run, TypcheckByMouseAndKeyboardSavesWhatTheStreamSaves) {
  Start("typcheck", "window_mouse");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Geometr"));  // toolbar button 1
  std::string screen = Step();
  ASSERT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos) << screen;
  Type_Into(screen, "b", "250");
  Click(Ok_Box(Snapshot()));
  screen = Step();  // the value stored, then the sheet closed
  EXPECT_NE(screen.find("b = 250 mm"), std::string::npos) << screen;
  EXPECT_NE(screen.rfind("=== Bildschirm ==="), std::string::npos);
  EXPECT_LT(screen.rfind("=== GEOMETRIE ==="), screen.rfind("=== Bildschirm ==="));
  Click(Button_Box(main_screen, "Berechn"));  // button 5: compute and view the list
  screen = Step();
  EXPECT_NE(screen.find("Nachweis erfüllt"), std::string::npos) << screen;
  Click(Button_Box(main_screen, "Ende"));  // button 8
  screen = Step();
  ASSERT_NE(screen.find("speichern = ja"), std::string::npos) << screen;
  // the yes/no switch toggles with each click
  const Box save = Element_Box(Snapshot(), Handle_Of(screen, "speichern"));
  Click(save);
  EXPECT_NE(Step().find("speichern = nein"), std::string::npos);
  Click(save);
  EXPECT_NE(Step().find("speichern = ja"), std::string::npos);
  Click(Button_Box(Snapshot(), "OK"));
  const Run_Result end = run_->Finish("", 60);
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"),
            Saved_By_Stream(*program_, "1\nb = 250\nok\n5\n8\nspeichern = ja\nok\n"));
}

TEST_F(Window_Run, ARefusedValueShowsItsBoxAndKeepsTheOldValue) {
  Start("typcheck", "window_refused");
  Step("1\n");
  const std::string screen = Step();
  Type_Into(screen, "b", "2x0");
  const std::string after = Step();
  EXPECT_NE(after.find("b = 200 mm"), std::string::npos) << after;
  const std::string svg = Snapshot();
  const size_t box = svg.find("<g class=\"message\"");
  ASSERT_NE(box, std::string::npos) << svg;
  EXPECT_NE(svg.find("Zahl", box), std::string::npos) << svg.substr(box);
  // the window shows the box as the snapshot does
  const std::string shot = folder_ + "/window.png", drawn = folder_ + "/snapshot.png";
  ASSERT_TRUE(display_.Shot(shot));
  ASSERT_TRUE(Svg_To_Png(Snapshot_Path(), drawn));
  EXPECT_LE(Differing_Share(shot, drawn), 0.01);
}

// A refused value's box stands; the engineer clicks the field to mend it. The click takes the box
// away and selects that field, so the keys typed next go there, not into the field that the Tab
// after the refused value had moved on to.
TEST_F(Window_Run, AClickOnAFieldWhileARefusalStandsSelectsThatField) {
  Start("typcheck", "window_mend");
  const std::string screen = Step("1\n");
  Type_Into(screen, "b", "2x0", "Tab");
  Step();
  ASSERT_NE(Snapshot().find("<g class=\"message\""), std::string::npos);
  Click(Element_Box(Snapshot(), Handle_Of(screen, "b")));
  ASSERT_TRUE(display_.Type("250"));
  ASSERT_TRUE(display_.Key("Return"));
  const std::string after = Step();
  const std::string shown = after.substr(std::min(after.rfind("=== GEOMETRIE ==="), after.size()));
  EXPECT_NE(shown.find(" b = 250 mm\n"), std::string::npos) << after;
  EXPECT_NE(shown.find(" t_b = 25 mm\n"), std::string::npos) << after;
  EXPECT_EQ(Snapshot().find("<g class=\"message\""), std::string::npos);
}

// Keys typed quickly are all drawn at once, without a further event: the window looks for the
// events that came while it drew before it waits. The field typed into by xdotool (no delay
// between the keys, the pointer kept still) must come to show what the same typing shows in a
// snapshot when the stream's window lines type it.
TEST_F(Window_Run, EveryKeyTypedIsDrawnWithoutAFurtherEvent) {
  Start("typcheck", "window_fast_typing");
  const std::string screen = Step("1\n");
  const Box field = Element_Box(Snapshot(), Handle_Of(screen, "b"));
  ASSERT_TRUE(field.found());
  const std::string typed = "12345";
  const std::string at = std::to_string(field.cx()) + " " + std::to_string(field.cy());
  Step("window click " + at + "\nwindow type " + typed + "\nsnapshot\n");
  const std::string expected_svg = Snapshot_Path(), expected = folder_ + "/expected.png";
  ASSERT_NE(Read_File(expected_svg).find(">" + typed + "</text>"), std::string::npos);
  ASSERT_TRUE(Svg_To_Png(expected_svg, expected));
  Step("window key esc\n");  // the typing forgotten: the field shows 200 again
  Click(field);
  ASSERT_TRUE(display_.Xdotool("type --delay 0 '" + typed + "'"));
  // nothing more happens in the window or on the stream: the picture must come by itself
  const std::string shot = folder_ + "/typed.png";
  double share = 1.0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // a loaded machine's worst
  while (share > 0.02 && std::chrono::steady_clock::now() < give_up) {
    ASSERT_TRUE(display_.Shot(shot));
    share = Differing_Share(shot, expected, 8, field.x1, field.y1, field.x2, field.y2);
  }
  RecordProperty("field_share", std::to_string(share));
  EXPECT_LE(share, 0.02) << "the field does not show every key typed";
  ASSERT_TRUE(display_.Key("Return"));
  const std::string after = Step();
  EXPECT_NE(after.rfind(" b = " + typed + " mm\n"), std::string::npos) << after;
}

// colbase's table of loads: a third combination typed into the row after the last.
TEST_F(Window_Run, ColbaseLoadsTableTakesATypedRow) {
  Start("colbase", "window_loads");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Lastanga"));  // button 5
  std::string screen = Step();
  const int table = Handle_Of(screen, "Bemessungsschnittgrößen nach Th.II.Ordnung");
  ASSERT_NE(table, 0) << screen;
  Click(Table_Cell(Snapshot(), table, 3, 1));
  ASSERT_TRUE(display_.Type("450"));
  ASSERT_TRUE(display_.Key("Tab"));  // stores the cell: the row is added
  screen = Step();
  EXPECT_NE(screen.find("= 3 Zeilen"), std::string::npos) << screen;
  Click(Table_Cell(Snapshot(), table, 3, 2));
  ASSERT_TRUE(display_.Type("15"));
  ASSERT_TRUE(display_.Key("Return"));
  screen = Step();
  EXPECT_NE(screen.find("3 |  450.00   15.00"), std::string::npos) << screen;
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Button_Box(main_screen, "Ende"));  // button 10
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = Finish_Taking_Boxes();  // the foundation warns as it is saved
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0041_05.INP"),
            Saved_By_Stream(*program_, "5\nBemessungsschnittgrößen nach Th.II.Ordnung[3,1] = 450\n"
                                       "Bemessungsschnittgrößen nach Th.II.Ordnung[3,2] = 15\nok\n10\nspeichern = ja\nok\n"));
}

// colbase's column-base sheet: the steel grade stepped by the wheel, the foot plate's register page
// chosen by its tab, two of its fields typed, the second reached with Tab.
TEST_F(Window_Run, ColbaseColumnBaseSheetTakesATabAndItsFields) {
  Start("colbase", "window_register");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Angaben"));  // button 4
  std::string screen = Step();
  ASSERT_NE(screen.find("[1 Stütze]"), std::string::npos) << screen;
  Click(Element_Box(Snapshot(), Handle_Of(screen, "Stahlsorte")), 5);  // the wheel steps the list
  screen = Step();
  EXPECT_NE(screen.find("Stahlsorte = S235JRG1 (USt37-2)"), std::string::npos) << screen;
  Click(Tab_Box(Snapshot(), 2));
  screen = Step();
  ASSERT_NE(screen.find("[2 Fuß-platte]"), std::string::npos) << screen;
  Type_Into(screen, "b_x", "450", "Tab");
  ASSERT_TRUE(display_.Type("350"));  // b_y, chosen whole by the Tab
  ASSERT_TRUE(display_.Key("Return"));
  screen = Step();
  EXPECT_NE(screen.find("b_x = 450 mm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("b_y = 350 mm"), std::string::npos) << screen;
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Button_Box(main_screen, "Ende"));
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = Finish_Taking_Boxes();  // the foundation warns as it is saved
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0041_05.INP"),
            Saved_By_Stream(*program_, "4\nStahlsorte = 1\nseite 2\nb_x = 450\nb_y = 350\npress 42\n10\nspeichern = ja\nok\n"));
}

// cranebeam's viewer: computed by toolbar button 5, the next plot by its button, the window's
// picture of the plot as the snapshot's, the viewer ended, the end with saving.
TEST_F(Window_Run, CranebeamViewerStepsToTheNextPlotAndTheRunSaves) {
  Start("cranebeam", "window_viewer");
  Step();
  const std::string main_screen = Snapshot();
  Click(Button_Box(main_screen, "Berechn"));  // button 5
  std::string screen = Step();
  ASSERT_NE(screen.find("XY-Diagramm: Extremale Schnittgrößen LK H\n"), std::string::npos) << screen;
  Click(Button_Box(Snapshot(), "nächstes"));
  screen = Step();
  ASSERT_NE(screen.find("XY-Diagramm: Extremale Schnittgrößen LK HZ\n"), std::string::npos) << screen;
  const std::string shot = folder_ + "/window.png", drawn = folder_ + "/snapshot.png";
  ASSERT_TRUE(display_.Shot(shot));
  ASSERT_TRUE(Svg_To_Png(Snapshot_Path(), drawn));
  EXPECT_LE(Differing_Share(shot, drawn), 0.01);
  Click(Button_Box(Snapshot(), "Abbruch"));  // button 6 ends the viewer (its picture is the cancel one)
  Step();
  Click(Button_Box(main_screen, "Ende"));  // button 8
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = run_->Finish("", 60);
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0032_05.INP"),
            Saved_By_Stream(*program_, "5\npress 12\npress 6\n8\nspeichern = ja\nok\n"));
}

// While cranebeam computes, a click on the cancel button of its progress window is the poll the
// computation waits for: the run stops with its error list, as the stream's `poll 1` does.
TEST_F(Window_Run, ACancelClickWhileCranebeamComputesIsThePoll) {
  Start("cranebeam", "window_cancel");
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));
  // the progress window stands in the middle of the screen, its cancel button at its right end;
  // clicked until the run says it was cancelled (or ended without)
  const int x = 1024 / 2 + 150, y = 768 / 2 + 8;
  const auto said = [&](const char* text) { return run_->output().find(text) != std::string::npos; };
  for (int k = 0; k < 100 && !said("Abbruch:") && !said("=== Ergebnis ==="); ++k) {
    ASSERT_TRUE(display_.Click(x, y));
    ASSERT_TRUE(run_->Drain(100));
  }
  EXPECT_TRUE(said("Abbruch:")) << run_->output();
  Step();
  EXPECT_NE(run_->output().find("=== Fehlermeldungen ==="), std::string::npos);
  EXPECT_EQ(run_->output().find("=== Ergebnis ==="), std::string::npos);
}

// beamjoint without an input file has no valid geometry: button 5 shows the geometry messages in
// the scroll area of the message sheet, whose one line is wider than the area, so the area's
// horizontal slider is the active one. The wheel over the area moves the view a step each notch
// up to the end, the thumb dragged to the track's left end takes it back, a click on the track's
// right end to the end again. The snapshots show the text and the thumb moved; the window's picture
// of the area is the snapshot's, not the unscrolled one's; the sheet is the one the stream's
// `scroll` line gives; the run saves what the stream saves.
TEST_F(Window_Run, BeamjointMessageAreaScrollsByTheWheelAndTheSlider) {
  Start("beamjoint", "window_scroll", false);
  Step();
  Click(Button_Box(Snapshot(), "Berechn"));  // button 5
  std::string screen = Step();
  ASSERT_NE(screen.find("=== Fehlermeldungen und Warnungen ==="), std::string::npos) << screen;
  const Scroll_Text area = Scroll_Area_Of(screen);
  ASSERT_GT(area.handle, 0) << screen;
  const std::string unscrolled = Snapshot();
  const Box view = View_Box(unscrolled, area.width, area.height);
  ASSERT_TRUE(view.found()) << unscrolled;
  const char* message = "die geometrischen Angaben";
  const int text_x = Text_X(unscrolled, message);
  ASSERT_GT(text_x, view.x1);
  // the horizontal slider's track right below the view, its thumb at the left end
  const auto [track, first_thumb] = Track_And_Thumb(unscrolled, view.x1, view.y2 + 1);
  ASSERT_TRUE(track.found()) << unscrolled;
  ASSERT_EQ(track.x2, view.x2);
  ASSERT_EQ(first_thumb.x1, track.x1);
  ASSERT_LT(first_thumb.x2, track.x2);  // the contents are wider than the view

  // Checks that the step's screen set the area to `x` and the snapshot shows the view there.
  const auto shown_at = [&](const std::string& step_screen, int x) {
    EXPECT_EQ(Scrolled_To(step_screen, area.handle), std::make_pair(x, 0)) << step_screen;
    const std::string svg = Snapshot();
    EXPECT_EQ(Text_X(svg, message), text_x - x);
    return Track_And_Thumb(svg, view.x1, view.y2 + 1).second;
  };
  // the wheel: a step down, down to the end, a step back
  const int step = 48;  // pixels a notch of the wheel moves the view
  ASSERT_TRUE(display_.Click(view.cx(), view.cy(), 5));
  Box thumb = shown_at(Step(), step);
  EXPECT_GT(thumb.x1, track.x1);
  ASSERT_TRUE(display_.Click(view.cx(), view.cy(), 5));
  screen = Step();
  const int end = Scrolled_To(screen, area.handle).first;
  ASSERT_GT(end, step);
  ASSERT_LT(end, 2 * step);
  thumb = shown_at(screen, end);
  EXPECT_EQ(thumb.x2, track.x2);
  ASSERT_TRUE(display_.Click(view.cx(), view.cy(), 4));
  thumb = shown_at(Step(), end - step);
  EXPECT_GT(thumb.x1, track.x1);
  EXPECT_LT(thumb.x2, track.x2);
  // the slider: the thumb dragged to the left end, then a click on the track's right end
  ASSERT_TRUE(display_.Drag(thumb.cx(), thumb.cy(), track.x1, thumb.cy()));
  thumb = shown_at(Step(), 0);
  EXPECT_EQ(thumb.x1, track.x1);
  ASSERT_TRUE(display_.Click(track.x2, track.cy()));
  thumb = shown_at(Step(), end);
  EXPECT_EQ(thumb.x2, track.x2);

  // the window shows the scrolled view: its picture of the area is the snapshot's
  const std::string shot = folder_ + "/scrolled.png", drawn = folder_ + "/snapshot.png",
                    first = folder_ + "/unscrolled.png", first_svg = folder_ + "/unscrolled.svg";
  ASSERT_TRUE(display_.Shot(shot));
  ASSERT_TRUE(Svg_To_Png(Snapshot_Path(), drawn));
  Write_File(first_svg, unscrolled);
  ASSERT_TRUE(Svg_To_Png(first_svg, first));
  const double scrolled_share = Differing_Share(shot, drawn, 8, view.x1, view.y1, view.x2, view.y2);
  const double unscrolled_share = Differing_Share(shot, first, 8, view.x1, view.y1, view.x2, view.y2);
  RecordProperty("scrolled_share", std::to_string(scrolled_share));
  RecordProperty("unscrolled_share", std::to_string(unscrolled_share));
  EXPECT_LE(scrolled_share, 0.01);
  EXPECT_GT(unscrolled_share, 0.02);

  // the stream's `scroll` line gives the same sheet, and the same input file at the end
  const std::string stream = Example_Folder(*program_, "stream_scroll");
  ASSERT_EQ(unlink((stream + "/" + program_->component + "_05.INP").c_str()), 0);
  std::map<std::string, std::string> environment = Environment_Of(stream);
  environment["ZORBWIN_SNAPSHOT"] = stream + "/screens";
  const Run_Result by_stream =
      Run_Program(stream, program_->program, Arguments_Of(*program_), environment,
                  "5\nscroll " + std::to_string(area.handle) + " " + std::to_string(end) +
                      " 0\nsnapshot\nok\n8\nspeichern = ja\nok\n",
                  120);
  EXPECT_EQ(by_stream.exit_code, 1) << by_stream.output;
  const std::string shown = "[Bildschirm: ";
  const size_t scrolled = by_stream.output.find("gerollt auf " + std::to_string(end) + ", 0\n");
  ASSERT_NE(scrolled, std::string::npos) << by_stream.output;
  const size_t path = by_stream.output.find(shown, scrolled) + shown.size();
  const std::string stream_svg =
      Read_File(by_stream.output.substr(path, by_stream.output.find(']', path) - path));
  EXPECT_EQ(Top_Sheet(Snapshot()), Top_Sheet(stream_svg));

  Click(Ok_Box(Snapshot()));
  Step();
  Click(Button_Box(Snapshot(), "Ende"));  // button 8
  screen = Step();
  ASSERT_NE(screen.find("speichern = ja"), std::string::npos) << screen;
  Click(Ok_Box(Snapshot()));
  const Run_Result run_end = run_->Finish("", 60);
  EXPECT_EQ(run_end.exit_code, 1) << run_end.output;
  EXPECT_EQ(Read_File(folder_ + "/0016_05.INP"), Read_File(stream + "/0016_05.INP"));
}

// weldjoint's section sheet: the profile manager's own window shows the double-T sections, the
// filter typed narrows them, a click on one chooses it, and the sheet takes it as if typed. The
// run saves what the stream's manager lines save.
TEST_F(Window_Run, WeldjointSectionChosenInTheProfileManagersWindow) {
  Start("weldjoint", "window_manager");
  Step();
  Click(Button_Box(Snapshot(), "Geometr"));  // toolbar button 1
  Step();
  Click(Button_Box(Snapshot(), "Profil"));  // the section sheet
  ASSERT_NE(Step().find("=== Profildaten ==="), std::string::npos);
  const std::pair<int, int> at = Open_Profile_Manager();
  ASSERT_GE(at.first, 0);
  const std::string first = Read_File(Snapshot_Path());
  EXPECT_NE(first.find("PROFILMANAGER - Doppel-T-Profile"), std::string::npos);
  EXPECT_EQ(first.find("data-name=\"U"), std::string::npos);  // the family only
  // the window shows what its snapshot shows
  const std::string shot = folder_ + "/manager.png", drawn = folder_ + "/manager_snapshot.png";
  ASSERT_TRUE(display_.Shot(shot));
  ASSERT_TRUE(Svg_To_Png(Snapshot_Path(), drawn));
  Choose_In_Manager(at, "HE2", "HE200B");
  std::string screen = Step();
  EXPECT_NE(screen.find("\u00abHE200B         \u00bb"), std::string::npos) << screen;
  EXPECT_NE(screen.find("b = 200.0 mm"), std::string::npos) << screen;
  Click(Ok_Box(Snapshot()));  // the section sheet
  Step();
  Click(Ok_Box(Snapshot()));  // the weld sheet
  Step();
  Click(Button_Box(Snapshot(), "Ende"));
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = run_->Finish("", 60);
  EXPECT_EQ(end.exit_code, 1) << end.output;
  const std::string saved = Read_File(folder_ + "/0027_05.INP");
  EXPECT_NE(saved.find("HE200B"), std::string::npos);
  EXPECT_EQ(saved, Saved_By_Stream(*program_, "1\n10\n4\nchoose HE200B\n10\n11\n8\nspeichern = ja\nok\n"));
}

// The wait for the manager ends at once by the wait box's cancel button and by the program
// window's close button (no question): the sheet is back with what was typed on the sheets
// before, no manager stays, and the run saves those edits.
TEST_F(Window_Run, WeldjointManagersWaitEndsByItsCancelButtonAndTheCloseButton) {
  Start("weldjoint", "window_manager_cancel");
  Step();
  Click(Button_Box(Snapshot(), "Geometr"));
  std::string screen = Step();
  Type_Into(screen, "Plattendicke:", "25");
  screen = Step();
  ASSERT_NE(screen.find("Plattendicke: = 25 mm"), std::string::npos) << screen;
  Click(Button_Box(Snapshot(), "Profil"));
  Step();
  // the wait box stands in the middle of the screen, its cancel button below its two lines
  const Box cancel = {1024 / 2 - 25, 768 / 2 + 19, 1024 / 2 + 65, 768 / 2 + 39};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "cancel button" : "close button");
    ASSERT_GE(Open_Profile_Manager().first, 0);
    const size_t from = run_->output().size();
    if (round == 0) Click(cancel);
    else ASSERT_TRUE(Close_Window(display_.name()));
    // the manager is ended (the stream's next line is the program's again) and the sheet is back
    const std::string manager = "pgrep -f '^" + std::string(ZORB_BUILD_DIR) + "/exec/PROFILE' -P " +
                                std::to_string(run_->pid());
    for (int k = 0; k < 100 && !Output_Of(manager).empty(); ++k) ASSERT_TRUE(run_->Drain(50));
    EXPECT_EQ(Output_Of(manager), "");
    screen = run_->output().substr(from) + Step();
    EXPECT_NE(screen.find("=== Profildaten ==="), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\u00abHE200A         \u00bb"), std::string::npos) << screen;
  }
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Button_Box(Snapshot(), "Ende"));
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = run_->Finish("", 60);
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0027_05.INP"),
            Saved_By_Stream(*program_, "1\nPlattendicke: = 25\n10\n10\n11\n8\nspeichern = ja\nok\n"));
}

// beamjoint's main girder: the section chosen in the manager's window by the mouse.
TEST_F(Window_Run, BeamjointSectionChosenInTheProfileManagersWindow) {
  Start("beamjoint", "window_manager");
  Step();
  Click(Button_Box(Snapshot(), "Geometr"));
  Step();
  Click(Button_Box(Snapshot(), "Hauptträger"));
  ASSERT_NE(Step().find("=== Hauptträger ==="), std::string::npos);
  const std::pair<int, int> at = Open_Profile_Manager();
  ASSERT_GE(at.first, 0);
  Choose_In_Manager(at, "IPE3", "IPE300");
  const std::string screen = Step();
  EXPECT_NE(screen.find("\u00abIPE300"), std::string::npos) << screen;
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Ok_Box(Snapshot()));
  Step();
  Click(Button_Box(Snapshot(), "Ende"));
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = run_->Finish("", 60);
  EXPECT_EQ(end.exit_code, 1) << end.output;
  EXPECT_EQ(Read_File(folder_ + "/0016_05.INP"),
            Saved_By_Stream(*program_, "1\n5\n4\nchoose IPE300\n10\n11\n8\nspeichern = ja\nok\n"));
}

// A toolbar button clicked again while the run it started computes starts no second run:
// colbase's column base (its progress window drawn meanwhile) is computed and listed once.
TEST_F(Window_Run, AClickDuringAComputeRunStartsNoSecondRun) {
  Start("colbase", "window_busy");
  Step();
  const Box compute = Button_Box(Snapshot(), "Berechn");
  ASSERT_TRUE(compute.found());
  // three clicks 40 ms apart from one xdotool: the second and third come while the first runs
  ASSERT_TRUE(display_.Xdotool("mousemove --sync " + std::to_string(compute.cx()) + " " +
                               std::to_string(compute.cy()) + " click --repeat 3 --delay 40 1"));
  Step();
  // the run's list stands in the viewer (after the boxes of its warnings): each taken note of
  // as the engineer does, then the toolbar is back
  for (int k = 0; k < 10 && (View_Of(Snapshot()).shown || Message_Of(Snapshot()).ok.found()); ++k) {
    ASSERT_TRUE(display_.Key(View_Of(Snapshot()).shown ? "Escape" : "Return"));
    Shown_After("");
  }
  Click(Button_Box(Snapshot(), "Ende"));
  Step();
  Click(Ok_Box(Snapshot()));
  const Run_Result end = Finish_Taking_Boxes();
  EXPECT_EQ(end.exit_code, 1) << end.output;
  const std::string& output = end.output;
  const std::string list = "--- Ausgabeliste";
  const size_t first = output.find(list);
  ASSERT_NE(first, std::string::npos) << output;
  EXPECT_EQ(output.find(list, first + 1), std::string::npos) << output;
}

}  // namespace
