// Whether the screen is shown in a real window, and the loading of the module that draws it.
//
// A run on the event stream alone (tests, batch runs, the demo) never loads the module, so it
// links and loads no library of a display and starts as fast as before.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/window_backend.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zw_internal.h"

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
  // The programs this one starts (the profile manager) follow it: a window only beside a window.
  if (!Window_Wanted()) {
    setenv("ZORBWIN_WINDOW", "0", 1);
    return;
  }
  zw_ensure_screen();
  std::string error;
  ZW_Window_Open* open_window = reinterpret_cast<ZW_Window_Open*>(zw_window_module_entry(ZW_WINDOW_OPEN_SYMBOL, error));
  char reason[300] = "";
  if (open_window != nullptr &&
      open_window(&kCalls, &g_ops, _NPIXEL_X, _NPIXEL_Y, __progname, reason, sizeof reason) == 0) {
    g_active = true;
    setenv("ZORBWIN_WINDOW", "1", 1);  // a program this one starts shows its window too
    return;
  }
  // The module stays loaded: the libraries it brought may keep state that their own exit uses.
  if (error.empty()) error = reason;
  setenv("ZORBWIN_WINDOW", "0", 1);
  zw_printf("Kein Fenster: %s, weiter mit dem Ereignisstrom.\n", error.c_str());
}

bool zw_window_active(void) { return g_active; }

int zw_window_wait(int fd) { return g_active ? g_ops.wait(fd) : 1; }

void zw_window_busy(bool on) {
  if (g_active && g_ops.busy != nullptr) g_ops.busy(on);
}

void zw_window_pump(void) {
  if (g_active) g_ops.pump();
}
