// Whether the screen is shown in a real window, and the loading of the module that draws it.
//
// A run on the event stream alone (tests, batch runs, the demo) never loads the module, so it
// links and loads no library of a display and starts as fast as before.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/window_backend.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zw_internal.h"

#ifndef ZORBWIN_MODULE_PATH
#define ZORBWIN_MODULE_PATH ""
#endif

extern "C" const char* __progname;  // the running program's name, for the window's title

namespace {

bool g_started = false;
bool g_active = false;
ZW_Window_Ops g_ops = {};

// The rule: ZORBWIN_WINDOW set (and not "0") asks for a window; otherwise a display that is
// there serves a person at a terminal, as long as no event file drives the run.
bool Window_Wanted() {
  const char* asked = getenv("ZORBWIN_WINDOW");
  if (asked != nullptr) return strcmp(asked, "0") != 0;
  const char* display = getenv("DISPLAY");
  const char* events = getenv("ZORBWIN_EVENTS");
  return display != nullptr && display[0] != '\0' && (events == nullptr || events[0] == '\0') && isatty(0) == 1;
}

// The module beside the running program, else the one of the build tree.
void* Load_Module(std::string& error) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    std::string beside(self);
    beside = beside.substr(0, beside.rfind('/') + 1) + "zorbwin_x11.so";
    if (access(beside.c_str(), R_OK) == 0) {
      void* module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (module != nullptr) return module;
      error = dlerror();
      return nullptr;
    }
  }
  void* module = dlopen(ZORBWIN_MODULE_PATH[0] != '\0' ? ZORBWIN_MODULE_PATH : "zorbwin_x11.so", RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) error = dlerror();
  return module;
}

std::string Scene_Svg() { return zw_scene_svg(); }

// The title the program gave its frame, without the blanks at its ends.
std::string Title() {
  std::string title = HVR_Frame_Title();
  title.erase(0, title.find_first_not_of(' '));
  title.erase(title.find_last_not_of(' ') + 1);
  return title;
}

const ZW_Window_Calls kCalls = {Scene_Svg,     zw_window_press, zw_window_release,      zw_window_motion,
                                zw_window_key, zw_window_close, zw_window_line_waiting, zw_window_hint,
                                Title};

}  // namespace

void zw_window_start(void) {
  if (g_started) return;
  g_started = true;
  if (!Window_Wanted()) return;
  zw_ensure_screen();
  std::string error;
  void* module = Load_Module(error);
  ZW_Window_Open* open_window = nullptr;
  if (module != nullptr) {
    open_window = reinterpret_cast<ZW_Window_Open*>(dlsym(module, ZW_WINDOW_OPEN_SYMBOL));
    if (open_window == nullptr) error = "Fenstermodul unvollständig";
  }
  char reason[300] = "";
  if (open_window != nullptr &&
      open_window(&kCalls, &g_ops, _NPIXEL_X, _NPIXEL_Y, __progname, reason, sizeof reason) == 0) {
    g_active = true;
    return;
  }
  // The module stays loaded: the libraries it brought may keep state that their own exit uses.
  if (error.empty()) error = reason;
  zw_printf("Kein Fenster: %s, weiter mit dem Ereignisstrom.\n", error.c_str());
}

bool zw_window_active(void) { return g_active; }

int zw_window_wait(int fd) { return g_active ? g_ops.wait(fd) : 1; }

void zw_window_pump(void) {
  if (g_active) g_ops.pump();
}

#if defined(__SANITIZE_ADDRESS__)
// A window draws its text through fontconfig, which loses a few bytes once per process while it
// parses its configuration (in a thread of its own). As for the printer, the leak checker of the
// sanitizer builds passes over blocks fontconfig itself allocated; the definition must stand in
// the program, which loads the window's libraries only later. Weak, so that a program with the
// printer's own definition keeps that one.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" __attribute__((weak)) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
