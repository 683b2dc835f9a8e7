// The seam between the window layer and the module that draws a real window (zorbwin_x11.so).
//
// The layer loads the module with dlopen only when a window is used, so that a run on the event
// stream alone never loads the libraries of a display. The two sides know each other only
// through these two tables of functions: the module exports one C function that fills the
// second table and keeps the first.
#pragma once

#include <cstddef>
#include <string>

// What the layer offers the module.
struct ZW_Window_Calls {
  // The screen as SVG text, the very text a snapshot file holds.
  std::string (*scene_svg)(void);
  // The translation of window input into stream lines (window_input.h).
  void (*press)(int x, int y, int button);
  void (*release)(int x, int y, int button);
  void (*motion)(int x, int y, int buttons_down);
  void (*key)(int key, const char* utf8_text);
  void (*close)(void);
  // Whether the input so far has queued a line for the reader.
  bool (*line_waiting)(void);
  // The hint of the button at (x, y), shown while the pointer rests on it (window_input.h).
  std::string (*hint_at)(int x, int y);
  // The window's title as the program set it last (UTF-8; empty: the one it opened with).
  std::string (*title)(void);
};

// What the module offers the layer.
struct ZW_Window_Ops {
  // Shows the scene (drawn again only when its text changed), then waits until the window's
  // input has queued a line (returns 0) or `fd` is readable (returns 1). Window events that came
  // before `fd` turned readable are handled first, so that what a person did in the window and a
  // script line written after it keep their order. `fd` < 0: the window alone.
  int (*wait)(int fd);
  // Handles the window events already there without waiting, and shows the scene when it
  // changed (at most every few hundredths of a second, so that a computation that polls often
  // is not slowed down).
  void (*pump)(void);
  // Closes the window and the display connection.
  void (*shut)(void);
  // true: a dialog has ended and the program works, the pointer shows it is busy; false (or the
  // next wait): the program takes input again, and the clicks that came while it worked longer
  // than a moment are dropped.
  void (*busy)(bool on);
};

// The module's one entry: opens a window of width x height pixels on the display of DISPLAY and
// fills `ops`. Returns 0, or -1 with the reason (UTF-8) in `error`.
extern "C" typedef int ZW_Window_Open(const ZW_Window_Calls* calls, ZW_Window_Ops* ops, int width, int height,
                                      const char* title, char* error, size_t error_size);
#define ZW_WINDOW_OPEN_SYMBOL "zw_x11_open_window"

// A window of one of our helper programs (the profile manager stand-in): `width` x `height`
// pixels, over the program window that started the helper when the environment's
// ZORBWIN_PARENT_WINDOW names it (the window module sets it for the programs a window starts),
// its centre (*x, *y) pixels from that window's centre and kept above that window; else at the
// top left of the screen. Its place on the screen goes to *x and *y. Returns 0, or -1 with the
// reason (UTF-8) in `error`.
extern "C" typedef int ZW_Helper_Window_Open(const ZW_Window_Calls* calls, ZW_Window_Ops* ops, int width, int height,
                                             const char* title, int* x, int* y, char* error, size_t error_size);
#define ZW_HELPER_WINDOW_OPEN_SYMBOL "zw_x11_open_helper_window"

// The entry `symbol` of the window module (loaded once: beside the running program, else the
// build tree's); null with the reason (UTF-8) in `error` when the module or the entry is missing.
void* zw_window_module_entry(const char* symbol, std::string& error);
