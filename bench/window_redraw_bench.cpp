// The redraw of a window: the scene of colbase's column-base sheet (the largest sheet, with its
// register pages, the section sketch and the anchor plan), as the window shows it each time the
// scene changed, against a bare render of the same SVG text by the same routine onto an image of
// 1024 x 768 pixels. The scene is the snapshot colbase writes with the sheet open on the example
// component.
//
// - BM_Column_Base_Sheet_Redraw: the bare render.
// - The closing check opens the window module (zorbwin_x11.so) on a virtual display of its own
//   (Xvfb) with the scene and lets it show the scene again and again, the text changed each time
//   so that it is drawn anew (into the window's pixmap through cairo's Xlib surface, copied into
//   the window, synchronised with the display), in turns with the bare render: processor time
//   of this thread, best of the rounds. The window's redraw may cost at most 1.25 times the bare
//   render (the drawing is the same; the rest is the pixmap surface and the copy).
// - Then colbase itself runs in a window on that display with the sheet open; clicks on two
//   register tabs in turn (sent to the window as the display sends a click) must each turn that
//   tab to the colour of the chosen page. The time from the click to the changed pixels (elapsed:
//   it spans colbase, the display server and this program; the best of six clicks) is reported
//   as a ratio to the bare render's elapsed time, without a limit.
//
// A run that cannot make its scene, its display or its window fails (exit code 1).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "platform/zorbwin/window_backend.h"
#include "platform/zorbwin/window_render.h"

namespace {

constexpr double kMost_Window_To_Bare = 1.25;
// Button 4 opens the sheet; its second register page (the foot plate with the anchor plan) is
// the fullest.
constexpr const char* kColumn_Base_Sheet_Events = "4\nseite 2\nsnapshot\n";
constexpr const char* kColumn_Base_Sheet_Mark = "<g class=\"tab\" data-id=\"2\" data-chosen=\"1\">";
constexpr int kWidth = 1024, kHeight = 768;

std::string Read_All(const std::string& path) {
  std::string text;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

bool Write_All(const std::string& path, const std::string& text) {
  FILE* out = fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  const bool written = fputs(text.c_str(), out) >= 0;
  return fclose(out) == 0 && written;
}

// The shell words that run colbase on the example column base in the bench folder, the sheet
// opened by the events in `events`; `extra` are more assignments of its environment.
std::string Colbase_Command(const std::string& work, const std::string& events, const std::string& extra) {
  return "cd " + work + " && exec env DATA=" ZORB_BUILD_DIR "/data EXEC=" ZORB_BUILD_DIR "/exec TEMP=" + work +
         " HVR_DATAPATH=" + work + " ZORBWIN_EVENTS=" + events + " " + extra + " " COLBASE_PROGRAM " 0041 41 5 1";
}

// colbase on the example column base, the column-base sheet opened, a snapshot taken; returns
// the SVG text of the last snapshot that shows the sheet (empty when there is none).
std::string Column_Base_Scene() {
  if (!Enter_Bench_Folder("window_redraw_bench")) return "";
  const std::string work = Bench_Folder(), snapshots = work + "/screens", events = work + "/events";
  const std::string example = std::string(ZORB_SOURCE_DIR) + "/data/example/0041/0041_05.TXT";
  if (!Write_All(events, kColumn_Base_Sheet_Events)) return "";
  const std::string command = "cp " + example + " " + work + " && " +
                              Colbase_Command(work, events, "ZORBWIN_QUIET=1 ZORBWIN_SNAPSHOT=" + snapshots) +
                              " >/dev/null 2>&1";
  if (system(command.c_str()) == -1) return "";
  std::string scene;
  for (int k = 1;; ++k) {
    char name[64];
    snprintf(name, sizeof name, "/screen_%04d.svg", k);
    const std::string svg = Read_All(snapshots + name);
    if (svg.empty()) break;
    if (svg.find(kColumn_Base_Sheet_Mark) != std::string::npos) scene = svg;
  }
  return scene;
}

const std::string& Scene() {
  static const std::string scene = Column_Base_Scene();
  return scene;
}

// One bare redraw: the scene read and drawn onto a fresh white image.
int Redraw(cairo_surface_t* screen) {
  cairo_t* cr = cairo_create(screen);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  const int status = zw_render_svg(cr, Scene(), kWidth, kHeight);
  cairo_destroy(cr);
  cairo_surface_flush(screen);
  return status;
}

void BM_Column_Base_Sheet_Redraw(benchmark::State& state) {
  if (Scene().empty()) {
    state.SkipWithError("no snapshot of the column-base sheet");
    return;
  }
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(Redraw(screen));
  cairo_surface_destroy(screen);
  state.counters["svg_bytes"] = static_cast<double>(Scene().size());
}
BENCHMARK(BM_Column_Base_Sheet_Redraw)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// The window

double Elapsed_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A virtual display of this program's own: Xvfb on the number it picks and names through
// -displayfd; stopped when the program ends.
pid_t g_xvfb = -1;
void Stop_Display() {
  if (g_xvfb > 0) {
    kill(g_xvfb, SIGTERM);
    waitpid(g_xvfb, nullptr, 0);
    g_xvfb = -1;
  }
}
std::string Start_Display() {
  int channel[2];
  if (pipe(channel) != 0) return "";
  fflush(nullptr);
  g_xvfb = fork();
  if (g_xvfb == 0) {
    close(channel[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string fd = std::to_string(channel[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[1]);
  if (g_xvfb < 0) return "";
  atexit(Stop_Display);
  std::string number;
  struct pollfd from = {channel[0], POLLIN, 0};
  while (poll(&from, 1, 20000) == 1) {
    char c;
    if (read(channel[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(channel[0]);
  return number.empty() ? "" : ":" + number;
}

// What the window module asks of the layer: the scene, and nothing of the input.
std::string g_window_scene;
std::string Window_Scene() { return g_window_scene; }
void No_Button(int, int, int) {}
void No_Key(int, const char*) {}
void No_Close() {}
bool No_Line() { return false; }
std::string No_Text(int, int) { return ""; }
std::string No_Title() { return ""; }

// The window's redraw against the bare render, in turns; returns the ratio, 0 when the window
// cannot be had.
double Window_To_Bare(double* window_ms, double* bare_ms) {
  void* module = dlopen(ZORBWIN_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    printf("  no window module %s: %s\n", ZORBWIN_MODULE, dlerror());
    return 0.0;
  }
  auto open_window = reinterpret_cast<ZW_Window_Open*>(dlsym(module, ZW_WINDOW_OPEN_SYMBOL));
  const ZW_Window_Calls calls = {Window_Scene, No_Button, No_Button, No_Button, No_Key,
                                 No_Close,     No_Line,   No_Text,   No_Title};
  ZW_Window_Ops ops{};
  char error[256] = "";
  if (open_window == nullptr || open_window(&calls, &ops, kWidth, kHeight, "redraw", error, sizeof error) != 0) {
    printf("  the window does not open: %s\n", error);
    return 0.0;
  }
  // a descriptor that is always readable, so that a wait returns once the scene is shown
  int always[2];
  if (pipe(always) != 0 || write(always[1], "x", 1) != 1) return 0.0;
  // the text changes every time (a comment at its end), so that the window draws it anew
  const std::string plain = Scene(), marked = Scene() + "<!-- -->\n";
  bool flip = false;
  auto window_redraw = [&] {
    flip = !flip;
    g_window_scene = flip ? marked : plain;
    return ops.wait(always[0]);
  };
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  window_redraw();
  double window = 0.0, bare = 0.0;
  const double ratio = Thread_Seconds_In_Turns(window_redraw, [&] { return Redraw(screen); }, 5, 9, &window, &bare);
  cairo_surface_destroy(screen);
  ops.shut();
  close(always[0]);
  close(always[1]);
  *window_ms = 1e3 * window;
  *bare_ms = 1e3 * bare;
  return ratio;
}

// The pixels of the rectangle x, y, w, h of the display's screen.
std::vector<unsigned long> Pixels(Display* display, int x, int y, int w, int h) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) pixels.push_back(XGetPixel(image, i, j));
  XDestroyImage(image);
  return pixels;
}

// Waits until the pixel at (x, y) shows `color` (0xRRGGBB; at most `seconds`); the elapsed
// seconds, or -1.
double Wait_For_Color(Display* display, int x, int y, unsigned long color, double seconds) {
  const double start = Elapsed_Seconds();
  do {
    const std::vector<unsigned long> pixel = Pixels(display, x, y, 1, 1);
    if (!pixel.empty() && (pixel[0] & 0xFFFFFF) == color) return Elapsed_Seconds() - start;
    usleep(100);
  } while (Elapsed_Seconds() - start < seconds);
  return -1.0;
}

// The window of class "zorbwin" on the display, 0 when there is none yet.
Window Zorbwin_Window(Display* display) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XClassHint hint = {nullptr, nullptr};
    if (XGetClassHint(display, children[i], &hint) == 0) continue;
    if (hint.res_name != nullptr && std::string(hint.res_name) == "zorbwin") found = children[i];
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  XFree(children);
  return found;
}

// A click of the left button at (x, y) of the window (it stands at the screen's corner), sent
// to it as the display would send it.
void Click(Display* display, Window window, int x, int y) {
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent event = {};
    XButtonEvent& b = event.xbutton;
    b.type = type;
    b.display = display;
    b.window = window;
    b.root = DefaultRootWindow(display);
    b.subwindow = None;
    b.time = CurrentTime;
    b.x = b.x_root = x;
    b.y = b.y_root = y;
    b.state = type == ButtonPress ? 0 : Button1Mask;
    b.button = Button1;
    b.same_screen = True;
    XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  XFlush(display);
}

// The register tab `id` of the scene: its rectangle, from the scene's SVG text.
bool Tab_Box(int id, int box[4]) {
  const std::string mark = "<g class=\"tab\" data-id=\"" + std::to_string(id) + "\"";
  const size_t at = Scene().find(mark);
  if (at == std::string::npos) return false;
  const size_t rect = Scene().find("<rect ", at);
  return rect != std::string::npos && sscanf(Scene().c_str() + rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"",
                                             &box[0], &box[1], &box[2], &box[3]) == 4;
}

// colbase in a window with the sheet open; clicks on the tabs of pages 1 and 2 in turn, each
// until its pixels changed. Returns the best elapsed seconds from click to change, -1 when a
// click changed nothing.
double Click_To_Pixels(const std::string& display_name, int* clicks) {
  int tab1[4], tab2[4];
  if (!Tab_Box(1, tab1) || !Tab_Box(2, tab2)) return -1.0;
  const std::string work = Bench_Folder(), events = work + "/window_events";
  if (!Write_All(events, "4\nseite 2\n")) return -1.0;
  fflush(nullptr);
  const pid_t colbase = fork();
  if (colbase == 0) {
    const std::string command = Colbase_Command(work, events, "ZORBWIN_WINDOW=1 DISPLAY=" + display_name) +
                                " >/dev/null 2>&1 </dev/null";
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Display* display = XOpenDisplay(display_name.c_str());
  double best = -1.0;
  if (display != nullptr) {
    // the sheet is up when the tab of page 2 shows chosen and its pixels stand still
    std::vector<unsigned long> shown;
    for (double start = Elapsed_Seconds(); Elapsed_Seconds() - start < 20.0;) {
      usleep(100000);
      std::vector<unsigned long> now = Pixels(display, 0, 0, kWidth, kHeight);
      if (!now.empty() && now == shown) break;
      shown.swap(now);
    }
    // a tab turns to the colour of the chosen page (its lower left, clear of its caption) only
    // when the window shows the scene of its page: the redraw, not the feedback of the press
    const unsigned long chosen = 0x94744f;
    const Window window = Zorbwin_Window(display);
    for (int k = 0; window != 0 && k < 6; ++k) {
      const int* tab = k % 2 == 0 ? tab1 : tab2;
      const int x = tab[0] + 3, y = tab[1] + tab[3] - 5;
      if (Wait_For_Color(display, x, y, chosen, 0.0) >= 0.0) break;  // chosen already: no sound figure
      Click(display, window, tab[0] + tab[2] / 2, tab[1] + tab[3] / 2);
      const double waited = Wait_For_Color(display, x, y, chosen, 10.0);
      if (waited < 0.0) break;
      best = best < 0.0 ? waited : std::min(best, waited);
      ++*clicks;
      usleep(200000);  // the rest of the redraw settles before the next click
    }
    if (*clicks < 6) best = -1.0;
    XCloseDisplay(display);
  }
  kill(colbase, SIGTERM);
  waitpid(colbase, nullptr, 0);
  return best;
}

int Window_Check() {
  if (Scene().empty()) {
    printf("error: colbase left no snapshot of its column-base sheet\n");
    return 1;
  }
  printf("\nredraw of the column-base sheet (%zu bytes of SVG)\n", Scene().size());
  const std::string display_name = Start_Display();
  if (display_name.empty()) {
    printf("  no virtual display (Xvfb)\n");
    return 1;
  }
  setenv("DISPLAY", display_name.c_str(), 1);
  double window_ms = 0.0, bare_ms = 0.0;
  const double ratio = Window_To_Bare(&window_ms, &bare_ms);
  if (ratio <= 0.0) return 1;
  printf("  processor time: window redraw %.2f ms, bare render %.2f ms\n", window_ms, bare_ms);
  Check_Most("window: redraw of the column-base sheet / bare render", ratio, kMost_Window_To_Bare);

  // the bare render's elapsed time, for the click
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  double bare_elapsed = 1e30;
  for (int round = 0; round < 5; ++round) {
    const double start = Elapsed_Seconds();
    Redraw(screen);
    bare_elapsed = std::min(bare_elapsed, Elapsed_Seconds() - start);
  }
  cairo_surface_destroy(screen);
  int clicks = 0;
  const double click = Click_To_Pixels(display_name, &clicks);
  if (click < 0.0) {
    printf("  a click on a register tab of colbase's window did not change its pixels\n");
    return 1;
  }
  printf("  click on a register tab to changed pixels (elapsed, best of %d clicks) %.1f ms, bare render %.1f ms: "
         "ratio %.2f (no limit)\n",
         clicks, 1e3 * click, 1e3 * bare_elapsed, click / bare_elapsed);
  return 0;
}

}  // namespace

ZORB_BENCH_MAIN(Window_Check)
