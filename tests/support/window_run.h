// Test support: a program in a real window on a display of its own (Xvfb), driven by the mouse and
// the keyboard (xdotool) while its event stream, a pipe the test holds, marks the steps; and what
// its snapshots show: the sheet's elements and buttons, the output-list viewer, the message box.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/example_programs.h"
#include "tests/support/live_run.h"
#include "tests/support/run_program.h"
#include "tests/support/svg_texts.h"
#include "tests/support/virtual_display.h"

inline const Program_Case& Program(const char* name) {
  for (const Program_Case& c : kPrograms)
    if (std::string(c.name) == name) return c;
  return kPrograms[0];
}

inline std::vector<std::string> Arguments_Of(const Program_Case& c) {
  std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
  if (c.plot != nullptr) arguments.push_back(c.plot);
  return arguments;
}

struct Box {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  bool found() const { return x1 >= 0; }
  int cx() const { return (x1 + x2) / 2; }
  int cy() const { return (y1 + y2) / 2; }
};

inline Box Box_At(const std::string& svg, size_t group) {
  Box box;
  const size_t at = svg.find("data-box=\"", group);
  if (at != std::string::npos)
    sscanf(svg.c_str() + at, "data-box=\"%d %d %d %d\"", &box.x1, &box.y1, &box.x2, &box.y2);
  return box;
}

// The box of the sheet element with `handle` as the snapshot draws it.
inline Box Element_Box(const std::string& svg, int handle) {
  const size_t at = svg.find("<g class=\"element\" data-handle=\"" + std::to_string(handle) + "\"");
  return at == std::string::npos ? Box() : Box_At(svg, at);
}

// The box of the last button drawn whose text begins with `label`.
inline Box Button_Box(const std::string& svg, const std::string& label) {
  Box box;
  for (size_t at = svg.find("<g class=\"element\""); at != std::string::npos;
       at = svg.find("<g class=\"element\"", at + 1)) {
    // the caption as read: its lines joined, a word broken with a hyphen at a line end made whole
    const size_t end = svg.find("</g>", at);
    std::string caption;
    for (size_t text = svg.find("class=\"button\"", at); text != std::string::npos && text < end;
         text = svg.find("class=\"button\"", text + 1)) {
      const size_t content = svg.find('>', text) + 1;
      const std::string line = svg.substr(content, svg.find('<', content) - content);
      if (!caption.empty() && caption.back() == '-') caption.pop_back();
      else if (!caption.empty()) caption += ' ';
      caption += line;
    }
    // a button too small for its comment shows its number and keeps the comment as its title
    const size_t title = svg.find("<title>", at);
    if (title != std::string::npos && title < end)
      caption = svg.substr(title + 7, svg.find("</title>", title) - title - 7);
    if (!caption.empty() && caption.compare(0, label.size(), label) == 0) box = Box_At(svg, at);
  }
  return box;
}

// The first rectangle drawn at or after `at`.
inline Box Rect_From(const std::string& svg, size_t at) {
  Box box;
  const size_t rect = svg.find("<rect ", at);
  int w = 0, h = 0;
  if (rect != std::string::npos &&
      sscanf(svg.c_str() + rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", &box.x1, &box.y1, &w, &h) == 4) {
    box.x2 = box.x1 + w - 1;
    box.y2 = box.y1 + h - 1;
  }
  return box;
}

// The tab of a register page by its id.
inline Box Tab_Box(const std::string& svg, int id) {
  const size_t at = svg.find("<g class=\"tab\" data-id=\"" + std::to_string(id) + "\"");
  return at == std::string::npos ? Box() : Rect_From(svg, at);
}

// A cell of a table (row and column from 1, the row after the last included), from the
// rectangles of its first row: the row's number, then one per column.
inline Box Table_Cell(const std::string& svg, int handle, int row, int column) {
  const size_t at = svg.find("<g class=\"element\" data-handle=\"" + std::to_string(handle) + "\"");
  if (at == std::string::npos) return Box();
  size_t rect = svg.find("<rect ", at);
  for (int k = 0; k < column && rect != std::string::npos; ++k) rect = svg.find("<rect ", rect + 1);
  if (rect == std::string::npos) return Box();
  Box cell = Rect_From(svg, rect);
  const int h = cell.y2 - cell.y1 + 1;
  cell.y1 += (row - 1) * h;
  cell.y2 += (row - 1) * h;
  return cell;
}

// The button that ends a dialog with its OK: "OK" or "bestätigen".
inline Box Ok_Box(const std::string& svg) {
  const Box ok = Button_Box(svg, "OK");
  return ok.found() ? ok : Button_Box(svg, "bestätigen");
}

// The handle of the element whose screen-text line reads "[h] <kind> <label> = ..." (0: none).
inline int Handle_Of(const std::string& screen, const std::string& label) {
  int handle = 0;
  size_t start = 0;
  while (start < screen.size()) {
    size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    const std::string line = screen.substr(start, end - start);
    start = end + 1;
    int h = 0, used = 0;
    char kind[32];
    if (sscanf(line.c_str(), " [%d] %31s %n", &h, kind, &used) < 2 || used <= 0) continue;
    if (line.compare(static_cast<size_t>(used), label.size() + 3, label + " = ") == 0) handle = h;
  }
  return handle;
}

// The first scroll area of the screen text, "[h] Rollbereich <width>x<height>, ...": its handle
// and size (handle 0: none).
struct Scroll_Text {
  int handle = 0, width = 0, height = 0;
};
inline Scroll_Text Scroll_Area_Of(const std::string& screen) {
  Scroll_Text area;
  const size_t at = screen.find("] Rollbereich ");
  if (at == std::string::npos) return area;
  area.handle = atoi(screen.c_str() + screen.rfind('[', at) + 1);
  sscanf(screen.c_str() + at, "] Rollbereich %dx%d", &area.width, &area.height);
  return area;
}

// Where the scroll position of area `handle` was set last in `screen`: "Rollbereich h gerollt
// auf x, y" (-1, -1 when it was not).
inline std::pair<int, int> Scrolled_To(const std::string& screen, int handle) {
  std::pair<int, int> to = {-1, -1};
  const std::string line = "Rollbereich " + std::to_string(handle) + " gerollt auf ";
  const size_t at = screen.rfind(line);
  if (at != std::string::npos) sscanf(screen.c_str() + at + line.size(), "%d, %d", &to.first, &to.second);
  return to;
}

// The view of a scroll area of `width` x `height` pixels: the last clip rectangle of its size, to
// which the program's drawing of the area is held.
inline Box View_Box(const std::string& svg, int width, int height) {
  Box view;
  for (size_t at = svg.find("<clipPath"); at != std::string::npos; at = svg.find("<clipPath", at + 1)) {
    const Box clip = Rect_From(svg, at);
    if (clip.x2 - clip.x1 == width && clip.y2 - clip.y1 == height) view = clip;
  }
  return view;
}

// The rectangle drawn first at (x, y), and the one drawn after it (a slider's track and thumb).
inline std::pair<Box, Box> Track_And_Thumb(const std::string& svg, int x, int y) {
  const size_t at = svg.find("<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"");
  if (at == std::string::npos) return {};
  return {Rect_From(svg, at), Rect_From(svg, at + 1)};
}

// Where the first text beginning with `text` is drawn (-1: nowhere).
inline int Text_X(const std::string& svg, const std::string& text) {
  const size_t at = svg.find(">" + text);
  const size_t open = at == std::string::npos ? std::string::npos : svg.rfind("<text x=\"", at);
  return open == std::string::npos ? -1 : atoi(svg.c_str() + open + 9);
}

// The top sheet of a snapshot as drawn: from its group to the end of the scene.
inline std::string Top_Sheet(const std::string& svg) {
  const size_t at = svg.rfind("<g class=\"sheet\"");
  return at == std::string::npos ? "" : svg.substr(at);
}

// The UTF-8 title (_NET_WM_NAME) of the window of class "zorbwin" on the display; empty when
// there is none.
inline std::string Window_Title(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return "";
  std::string title;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count) != 0) {
    for (unsigned i = 0; i < count && title.empty(); ++i) {
      XClassHint hint = {nullptr, nullptr};
      if (XGetClassHint(display, children[i], &hint) == 0) continue;
      const bool ours = hint.res_name != nullptr && std::string(hint.res_name) == "zorbwin";
      XFree(hint.res_name);
      XFree(hint.res_class);
      if (!ours) continue;
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                             XInternAtom(display, "UTF8_STRING", False), &type, &format, &items, &after,
                             &data) == Success &&
          data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
      }
    }
    XFree(children);
  }
  XCloseDisplay(display);
  return title;
}

// What the output-list viewer of a snapshot shows: whether it stands, where its view is scrolled
// to and how far it can be, and the lines of the list in view (the text layer of its pages).
struct Viewer_View {
  bool shown = false;
  int scroll = -1, most = -1;
  std::vector<std::string> lines;
  bool Shows(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
};
inline Viewer_View View_Of(const std::string& svg) {
  Viewer_View view;
  const size_t at = svg.find("<g class=\"oli-viewer\"");
  if (at == std::string::npos) return view;
  view.shown = sscanf(svg.c_str() + at, "<g class=\"oli-viewer\" data-scroll=\"%d\" data-most=\"%d\"", &view.scroll,
                      &view.most) == 2;
  for (const Svg_Text& text : Texts_Of(svg))
    if (text.css_class == "oli-text" && text.y > 32 && text.y < 768) view.lines.push_back(text.plain);
  return view;
}

// The message box of a snapshot: its lines, and its OK button (not found when it has none).
struct Message_View {
  bool shown = false;
  std::string text;  // its lines, each ended by a line end
  Box box, ok;
};
inline Message_View Message_Of(const std::string& svg) {
  Message_View message;
  const size_t at = svg.find("<g class=\"message\"");
  if (at == std::string::npos) return message;
  message.shown = true;
  message.box = Rect_From(svg, at);
  const std::string group = svg.substr(at, svg.find("</g>", at) - at);
  for (const Svg_Text& text : Texts_Of(group)) message.text += text.plain + "\n";
  const size_t ok = svg.find("<g class=\"message-ok\">", at);
  if (ok != std::string::npos) message.ok = Rect_From(svg, ok);
  return message;
}

// A program in a window on a display of its own, its stream a pipe the test writes.
class Window_Run : public ::testing::Test {
 protected:
  // A run that passed leaves no folder of snapshots and pictures behind.
  void TearDown() override {
    run_.reset();
    if (!HasFailure() && !folder_.empty()) {
      EXPECT_EQ(system(("rm -rf '" + folder_ + "'").c_str()), 0);
    }
  }
  // `with_input` false: the component starts without its input file, from the defaults;
  // `extra`: more of the run's environment (another screen size).
  void Start(const char* name, const std::string& folder_name, bool with_input = true,
             const std::map<std::string, std::string>& extra = {}) {
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start";
    program_ = &Program(name);
    folder_ = Example_Folder(*program_, folder_name);
    if (!with_input) {
      ASSERT_EQ(unlink((folder_ + "/" + program_->component + "_05.INP").c_str()), 0);
    }
    snapshots_ = folder_ + "/screens";
    std::map<std::string, std::string> environment = Environment_Of(folder_);
    environment["DISPLAY"] = display_.name();
    environment["ZORBWIN_WINDOW"] = "1";
    environment["ZORBWIN_SNAPSHOT"] = snapshots_;
    for (const auto& [key, value] : extra) environment[key] = value;
    run_ = std::make_unique<Live_Run>(folder_, program_->program, Arguments_Of(*program_), environment);
  }
  // Stream lines (may be none) and a mark: when the mark's refusal is back, everything before it
  // was done and the window shows the screen that reads on.
  std::string Step(const std::string& lines = "") {
    const std::string screen = run_->Step(lines, 60);
    EXPECT_FALSE(run_->failed()) << run_->output();
    return screen;
  }
  // The newest snapshot the run has named: a snapshot is named once its file is written whole (the
  // newest file may still be being written while the program reads on).
  std::string Snapshot_Path() const {
    const std::string& output = run_->output();
    const std::string named = "[Bildschirm: ";
    const size_t at = output.rfind(named);
    if (at == std::string::npos) return "";
    const size_t path = at + named.size();
    return output.substr(path, output.find(']', path) - path);
  }
  std::string Snapshot() { return Read_File(Snapshot_Path()); }
  // Waits, writing nothing into the stream, until the program has said `text` (may be empty) and
  // then written the snapshot of the screen it waits with; returns what it said meanwhile.
  std::string Shown_After(const std::string& text) {
    std::string said = run_->Await(text);
    said += run_->Await("[Bildschirm: ");
    said += run_->Await("]\n");
    EXPECT_FALSE(run_->failed()) << run_->output();
    return said;
  }
  // Ends the run after its last click, as the engineer does: each message box that stands in the
  // window on the way (a warning while the component is saved) is taken note of with Enter.
  Run_Result Finish_Taking_Boxes() {
    while (run_->Await_Or_End("[Bildschirm: ", 20)) {
      run_->Await("]\n");
      if (Message_Of(Snapshot()).ok.found()) {
        EXPECT_TRUE(display_.Key("Return"));
      }
    }
    return run_->Finish("", 60);
  }
  void Click(const Box& box, int button = 1) {
    ASSERT_TRUE(box.found()) << "not on the screen of " << Snapshot_Path();
    ASSERT_TRUE(display_.Click(box.cx(), box.cy(), button));
  }
  // A click on the field with `label` of the screen, the text typed over its value, then `key`.
  void Type_Into(const std::string& screen, const std::string& label, const std::string& text,
                 const std::string& key = "Return") {
    const int handle = Handle_Of(screen, label);
    ASSERT_NE(handle, 0) << label << " in " << screen;
    Click(Element_Box(Snapshot(), handle));
    ASSERT_TRUE(display_.Type(text));
    ASSERT_TRUE(display_.Key(key));
  }

  // Waits until the run's output holds `text` after `from` (the profile manager reads the
  // stream while it runs, so no mark can be sent); its place after `from`, npos when it did not
  // come within 60 seconds.
  size_t Await(const std::string& text, size_t from = 0) {
    for (int k = 0; k < 600; ++k) {
      const size_t at = run_->output().find(text, from);
      if (at != std::string::npos) return at;
      if (!run_->Drain(100)) break;
    }
    ADD_FAILURE() << "no \"" << text << "\" in " << run_->output().substr(from);
    return std::string::npos;
  }
  // Clicks the profile manager's button of the section sheet on screen and waits for the
  // manager's window; returns its place on the screen (its snapshots are in its own pixels).
  std::pair<int, int> Open_Profile_Manager() {
    const size_t from = run_->output().size();
    Click(Button_Box(Snapshot(), "..."));
    std::pair<int, int> at = {-1, -1};
    const size_t said = Await("PROFILMANAGER: Fenster bei ", from);
    if (said != std::string::npos)
      sscanf(run_->output().c_str() + said, "PROFILMANAGER: Fenster bei %d, %d", &at.first, &at.second);
    Await("profilmanager_0001.svg]", from);
    return at;
  }
  // In the manager's window at `at`: the filter typed, then a click on the section `name` in the
  // list; waits for the manager's answer.
  void Choose_In_Manager(std::pair<int, int> at, const std::string& filter, const std::string& name) {
    const size_t from = run_->output().size();
    ASSERT_TRUE(display_.Move(at.first + 200, at.second + 40));  // the keys go where the pointer is
    ASSERT_TRUE(display_.Type(filter));
    Box row;
    for (int k = 0; k < 100 && !row.found(); ++k) {  // the snapshot of the list the filter left
      ASSERT_TRUE(run_->Drain(100));
      const std::string svg = Read_File(Snapshot_Path());
      const size_t group = svg.find("<g class=\"profile\" data-name=\"" + name + "\"");
      if (svg.find(">" + filter + "</text>") != std::string::npos && group != std::string::npos)
        row = Box_At(svg, group);
    }
    ASSERT_TRUE(row.found()) << Snapshot_Path();
    ASSERT_TRUE(display_.Click(at.first + row.cx(), at.second + row.cy()));
    Await("PROFILMANAGER: " + name + " gewählt", from);
  }

  Virtual_Display display_;
  const Program_Case* program_ = nullptr;
  std::string folder_, snapshots_;
  std::unique_ptr<Live_Run> run_;
};

// The input file the stream alone saves with `events`, to compare a window run's with.
inline std::string Saved_By_Stream(const Program_Case& c, const std::string& events) {
  const std::string folder = Example_Folder(c, std::string("stream_") + c.name);
  const Run_Result run = Run_Case(c, folder, events, 120);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  return Read_File(folder + "/" + c.component + "_05.INP");
}
