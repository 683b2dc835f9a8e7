// The programs in a real window: each test starts a display of its own (Xvfb), runs a program
// with ZORBWIN_WINDOW on its example component and works in the window with the mouse and the
// keyboard (xdotool), while the event stream (a pipe the test holds) marks the steps. What the
// run saves, what its screen text says and pictures of the screen are checked.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/example_programs.h"
#include "tests/support/live_run.h"
#include "tests/support/run_program.h"
#include "tests/support/virtual_display.h"

namespace {

const Program_Case& Program(const char* name) {
  for (const Program_Case& c : kPrograms)
    if (std::string(c.name) == name) return c;
  return kPrograms[0];
}

std::vector<std::string> Arguments_Of(const Program_Case& c) {
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
  if (c.plot != nullptr) arguments.push_back(c.plot);
  return arguments;
}

// The SVG text of the newest snapshot in `folder` (empty when there is none).
std::string Newest_Snapshot_Path(const std::string& folder) {
  std::string newest;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return newest;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind("screen_", 0) == 0 && name > newest) newest = name;
  }
  closedir(dir);
  return newest.empty() ? "" : folder + "/" + newest;
}

struct Box {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  bool found() const { return x1 >= 0; }
  int cx() const { return (x1 + x2) / 2; }
  int cy() const { return (y1 + y2) / 2; }
};

Box Box_At(const std::string& svg, size_t group) {
  Box box;
  const size_t at = svg.find("data-box=\"", group);
  if (at != std::string::npos)
    sscanf(svg.c_str() + at, "data-box=\"%d %d %d %d\"", &box.x1, &box.y1, &box.x2, &box.y2);
  return box;
}

// The box of the sheet element with `handle` as the snapshot draws it.
Box Element_Box(const std::string& svg, int handle) {
  const size_t at = svg.find("<g class=\"element\" data-handle=\"" + std::to_string(handle) + "\"");
  return at == std::string::npos ? Box() : Box_At(svg, at);
}

// The box of the last button drawn whose text begins with `label`.
Box Button_Box(const std::string& svg, const std::string& label) {
  Box box;
  for (size_t at = svg.find("<g class=\"element\""); at != std::string::npos;
       at = svg.find("<g class=\"element\"", at + 1)) {
    const size_t end = svg.find("</g>", at);
    const size_t text = svg.find("class=\"button\"", at);
    if (text == std::string::npos || text > end) continue;
    const size_t content = svg.find('>', text);
    if (svg.compare(content + 1, label.size(), label) == 0) box = Box_At(svg, at);
  }
  return box;
}

// A program in a window on a display of its own, its stream a pipe the test writes.
class Window_Run : public ::testing::Test {
 protected:
  void Start(const char* name, const std::string& folder_name) {
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start";
    program_ = &Program(name);
    folder_ = Example_Folder(*program_, folder_name);
    snapshots_ = folder_ + "/screens";
    std::map<std::string, std::string> environment = Environment_Of(folder_);
    environment["DISPLAY"] = display_.name();
    environment["ZORBWIN_WINDOW"] = "1";
    environment["ZORBWIN_SNAPSHOT"] = snapshots_;
    run_ = std::make_unique<Live_Run>(folder_, program_->program, Arguments_Of(*program_), environment);
  }
  // Stream lines (may be none) and a mark: when the mark's refusal is back, everything before it
  // was done and the window shows the screen that reads on.
  std::string Step(const std::string& lines = "") {
    const std::string screen = run_->Step(lines, 60);
    EXPECT_FALSE(run_->failed()) << run_->output();
    return screen;
  }
  std::string Snapshot() { return Read_File(Newest_Snapshot_Path(snapshots_)); }
  void Click(const Box& box, int button = 1) {
    ASSERT_TRUE(box.found());
    ASSERT_TRUE(display_.Click(box.cx(), box.cy(), button));
  }

  Virtual_Display display_;
  const Program_Case* program_ = nullptr;
  std::string folder_, snapshots_;
  std::unique_ptr<Live_Run> run_;
};

// The input file the stream alone saves with `events`, to compare a window run's with.
std::string Saved_By_Stream(const Program_Case& c, const std::string& events) {
  const std::string folder = Example_Folder(c, std::string("stream_") + c.name);
  const Run_Result run = Run_Case(c, folder, events, 120);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  return Read_File(folder + "/" + c.component + "_05.INP");
}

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
  const std::string svg = Newest_Snapshot_Path(snapshots_);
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

}  // namespace
