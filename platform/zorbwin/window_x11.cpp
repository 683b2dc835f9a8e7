// A real window on an X display: the module zorbwin_x11.so that the window layer loads when a
// window is used.
//
// The window shows the screen's SVG text, the very text a snapshot file holds, drawn by librsvg
// into a pixmap through cairo's Xlib surface; the pixmap is copied into the window, so an Expose
// costs a copy and the scene is drawn again only when its text changed. Mouse, keyboard and the
// close button go to the translation functions of the layer, which queue stream lines.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/zorbwin/window_backend.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/window_render.h"

namespace {

// The one window of the process. Invariant: `display` is null before it opens and after it
// shut; `shown` is the SVG text the pixmap holds (empty: nothing drawn yet).
struct X_Window {
  ZW_Window_Calls calls = {};
  Display* display = nullptr;
  Window window = 0;
  Pixmap buffer = 0;
  GC gc = nullptr;
  cairo_surface_t* surface = nullptr;
  Atom delete_atom = 0;
  int width = 0, height = 0;
  std::string shown;
  std::string title;  // the title the window carries
  double last_pump = 0.0;  // monotonic seconds of the last scene check of a poll
  // The pointer where it rests and the hint drawn beside it (over the window, not the pixmap):
  // rest_since is when it stopped there, 0 while a mouse button is down, after a click or a key
  // and once the hint was asked for; hint_box is the part of the window the hint covers.
  int pointer_x = 0, pointer_y = 0;
  double rest_since = 0.0;
  bool hint_shown = false;
  int hint_box[4] = {0, 0, 0, 0};
  // While the program works after a dialog ended the pointer is busy (since busy_since,
  // monotonic seconds) until it waits for input again.
  Cursor busy_cursor = 0;
  bool busy = false;
  double busy_since = 0.0;
};
X_Window g_x;

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Copy_To_Window(int x, int y, int w, int h) {
  XCopyArea(g_x.display, g_x.buffer, g_x.window, g_x.gc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
            x, y);
}

// How long the pointer rests on a button before its hint shows (seconds), and how far it may
// move while the hint stays (pixels).
constexpr double kHint_Delay = 0.6;
constexpr int kHint_Slack = 3;

// Takes the hint away: the scene under it comes back from the pixmap.
void Hide_Hint() {
  if (!g_x.hint_shown) return;
  g_x.hint_shown = false;
  Copy_To_Window(g_x.hint_box[0], g_x.hint_box[1], g_x.hint_box[2], g_x.hint_box[3]);
}

// A click, a key or the pointer leaving the window: the hint goes and none is due until the
// pointer moves again.
void End_Rest() {
  Hide_Hint();
  g_x.rest_since = 0.0;
}

// The hint of the button under the resting pointer, drawn beside it: its lines in a pale box
// below and to the right of the pointer, kept on the screen.
void Show_Hint() {
  g_x.rest_since = 0.0;
  const std::string hint = g_x.calls.hint_at(g_x.pointer_x, g_x.pointer_y);
  if (hint.empty()) return;
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = hint.find('\n', start);
    lines.push_back(hint.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int screen = DefaultScreen(g_x.display);
  cairo_surface_t* surface =
      cairo_xlib_surface_create(g_x.display, g_x.window, DefaultVisual(g_x.display, screen), g_x.width, g_x.height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12.0);
  double widest = 0.0;
  for (const std::string& line : lines) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  const int line_height = 15, w = static_cast<int>(widest) + 10, h = line_height * static_cast<int>(lines.size()) + 6;
  const int x = std::max(0, std::min(g_x.pointer_x + 12, g_x.width - w - 1));
  int y = g_x.pointer_y + 20;
  if (y + h >= g_x.height) y = std::max(0, g_x.pointer_y - h - 4);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w, h);
  cairo_set_source_rgb(cr, 1.0, 1.0, 0.88);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (size_t k = 0; k < lines.size(); ++k) {
    cairo_move_to(cr, x + 5, y + 3 + line_height * static_cast<int>(k + 1) - 3);
    cairo_show_text(cr, lines[k].c_str());
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  XFlush(g_x.display);
  g_x.hint_shown = true;
  g_x.hint_box[0] = x;
  g_x.hint_box[1] = y;
  g_x.hint_box[2] = w + 2;
  g_x.hint_box[3] = h + 2;
}

// The pointer moved to (x, y) with `buttons` down: a hint it moves away from goes, and where it
// comes to rest with no button down a hint may show.
void Pointer_At(int x, int y, int buttons) {
  const bool near = std::abs(x - g_x.pointer_x) <= kHint_Slack && std::abs(y - g_x.pointer_y) <= kHint_Slack;
  if (g_x.hint_shown && near && buttons == 0) return;
  Hide_Hint();
  g_x.pointer_x = x;
  g_x.pointer_y = y;
  g_x.rest_since = buttons == 0 ? Now() : 0.0;
}

// The window's title: the program's, once it set one. Window managers read the UTF-8 of
// _NET_WM_NAME; WM_NAME carries the same in Latin-1 for the others.
void Show_Title() {
  const std::string title = g_x.calls.title();
  if (title.empty() || title == g_x.title) return;
  g_x.title = title;
  std::string latin1;
  for (size_t i = 0; i < title.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    if (c < 0x80) latin1 += static_cast<char>(c);
    else if ((c == 0xC2 || c == 0xC3) && i + 1 < title.size())
      latin1 += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(title[++i]) & 0x3F));
    else if (c >= 0xC0) latin1 += '?';  // beyond Latin-1: one mark for the character
  }
  XStoreName(g_x.display, g_x.window, latin1.c_str());
  XChangeProperty(g_x.display, g_x.window, XInternAtom(g_x.display, "_NET_WM_NAME", False),
                  XInternAtom(g_x.display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

// Draws the scene into the pixmap when its text differs from what is shown (always when
// `force`), and shows it.
void Show_Scene(bool force) {
  Show_Title();
  std::string svg = g_x.calls.scene_svg();
  if (!force && svg == g_x.shown) return;
  cairo_t* cr = cairo_create(g_x.surface);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);  // a scene that cannot be drawn shows white
  cairo_paint(cr);
  zw_render_svg(cr, svg, g_x.width, g_x.height);
  cairo_destroy(cr);
  cairo_surface_flush(g_x.surface);
  g_x.shown = std::move(svg);
  g_x.hint_shown = false;  // the copy covers it
  Copy_To_Window(0, 0, g_x.width, g_x.height);
  XSync(g_x.display, False);  // on the screen before the program reads on
}

// The Unicode character a key symbol types, 0 for none.
unsigned Key_Character(KeySym symbol) {
  if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) return static_cast<unsigned>(symbol);
  if ((symbol & 0xFF000000UL) == 0x01000000UL) return static_cast<unsigned>(symbol & 0x00FFFFFFUL);
  if (symbol >= XK_KP_0 && symbol <= XK_KP_9) return static_cast<unsigned>('0' + (symbol - XK_KP_0));
  switch (symbol) {
    case XK_EuroSign: return 0x20AC;
    case XK_KP_Decimal: return '.';
    case XK_KP_Separator: return ',';
    case XK_KP_Add: return '+';
    case XK_KP_Subtract: return '-';
    case XK_KP_Multiply: return '*';
    case XK_KP_Divide: return '/';
    case XK_KP_Space: return ' ';
    default: return 0;
  }
}

std::string Utf8(unsigned c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// A key pressed in the window: the keys the stream knows by name, or the text it types.
void Key_Pressed(XKeyEvent& event) {
  KeySym symbol = NoSymbol;
  char ignored[32];
  XLookupString(&event, ignored, sizeof ignored, &symbol, nullptr);
  int key = ZW_WKEY_NONE;
  switch (symbol) {
    case XK_Return:
    case XK_KP_Enter: key = ZW_WKEY_ENTER; break;
    case XK_Escape: key = ZW_WKEY_ESC; break;
    case XK_Tab: key = (event.state & ShiftMask) != 0 ? ZW_WKEY_BACKTAB : ZW_WKEY_TAB; break;
    case XK_ISO_Left_Tab: key = ZW_WKEY_BACKTAB; break;
    case XK_BackSpace: key = ZW_WKEY_BACKSPACE; break;
    case XK_Delete:
    case XK_KP_Delete: key = ZW_WKEY_DELETE; break;
    case XK_Left:
    case XK_KP_Left: key = ZW_WKEY_LEFT; break;
    case XK_Right:
    case XK_KP_Right: key = ZW_WKEY_RIGHT; break;
    case XK_Up:
    case XK_KP_Up: key = ZW_WKEY_UP; break;
    case XK_Down:
    case XK_KP_Down: key = ZW_WKEY_DOWN; break;
    case XK_Home:
    case XK_KP_Home: key = ZW_WKEY_HOME; break;
    case XK_End:
    case XK_KP_End: key = ZW_WKEY_END; break;
    case XK_Prior:
    case XK_KP_Prior: key = ZW_WKEY_PAGE_UP; break;
    case XK_Next:
    case XK_KP_Next: key = ZW_WKEY_PAGE_DOWN; break;
    default:
      if (symbol >= XK_F1 && symbol <= XK_F12) key = ZW_WKEY_F1 + static_cast<int>(symbol - XK_F1);
      break;
  }
  if (key != ZW_WKEY_NONE) {
    g_x.calls.key(key, "");
    return;
  }
  if ((event.state & (ControlMask | Mod1Mask)) != 0) return;  // shortcuts type nothing
  const unsigned c = Key_Character(symbol);
  if (c != 0) g_x.calls.key(ZW_WKEY_TEXT, Utf8(c).c_str());
}

int Buttons_Down(unsigned state) {
  return ((state & Button1Mask) != 0 ? 1 : 0) | ((state & Button2Mask) != 0 ? 2 : 0) |
         ((state & Button3Mask) != 0 ? 4 : 0);
}

void Handle_Event(XEvent& event) {
  switch (event.type) {
    case Expose:
      if (g_x.shown.empty()) Show_Scene(true);
      else Copy_To_Window(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
      Hide_Hint();  // a hint the copy may have cut goes whole
      break;
    case ButtonPress:
      End_Rest();
      g_x.calls.press(event.xbutton.x, event.xbutton.y, static_cast<int>(event.xbutton.button));
      break;
    case ButtonRelease:
      // the wheel's "buttons" are pressed and released at once: the press is the step
      if (event.xbutton.button <= Button3)
        g_x.calls.release(event.xbutton.x, event.xbutton.y, static_cast<int>(event.xbutton.button));
      break;
    case MotionNotify: {
      // only where the pointer is now counts: the moves queued behind this one are merged
      XEvent later;
      while (XCheckTypedWindowEvent(g_x.display, g_x.window, MotionNotify, &later)) event = later;
      g_x.calls.motion(event.xmotion.x, event.xmotion.y, Buttons_Down(event.xmotion.state));
      Pointer_At(event.xmotion.x, event.xmotion.y, Buttons_Down(event.xmotion.state));
      break;
    }
    case LeaveNotify:
      End_Rest();
      break;
    case KeyPress:
      End_Rest();
      Key_Pressed(event.xkey);
      break;
    case MappingNotify: XRefreshKeyboardMapping(&event.xmapping); break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == g_x.delete_atom) g_x.calls.close();
      break;
    default: break;
  }
}

// Handles every event the connection holds, reading what arrived without waiting.
void Handle_Pending() {
  while (XPending(g_x.display) > 0) {
    XEvent event;
    XNextEvent(g_x.display, &event);
    Handle_Event(event);
  }
}

int Wait_For_Input(int fd) {
  for (;;) {
    Handle_Pending();
    if (g_x.calls.line_waiting()) return 0;
    Show_Scene(false);
    // Drawing talks to the server, and Xlib keeps the events that come meanwhile in its own
    // queue, where poll does not see them: a key typed while the scene was drawn would wait
    // for the next event. Whatever has come is handled before the wait (this also flushes).
    if (XEventsQueued(g_x.display, QueuedAfterFlush) > 0) continue;
    // a pointer at rest waits for its hint at most until the hint is due
    int timeout = -1;
    if (g_x.rest_since > 0.0 && !g_x.hint_shown)
      timeout = std::max(0, static_cast<int>((g_x.rest_since + kHint_Delay - Now()) * 1000.0) + 1);
    struct pollfd watch[2] = {{ConnectionNumber(g_x.display), POLLIN, 0}, {fd, POLLIN, 0}};
    const int n = poll(watch, fd >= 0 ? 2 : 1, timeout);
    if (n == 0) {
      Show_Hint();
      continue;
    }
    if (n < 0) {
      if (errno == EINTR) return 0;  // a signal: the reader looks at it and comes back
      return 1;
    }
    if (fd >= 0 && (watch[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      // everything the display did before the line arrived is taken first
      XSync(g_x.display, False);
      Handle_Pending();
      return g_x.calls.line_waiting() ? 0 : 1;
    }
  }
}

// How long the program must have worked after a dialog ended before the clicks that came
// meanwhile are dropped (seconds): what the engineer clicked while the window showed the busy
// pointer is not done after the work (a toolbar button clicked again during its computation
// would compute again), while a click that only came before a quick step was drawn stays.
constexpr double kBusy_Click_Age = 0.25;

// A dialog has ended and the program works: the pointer is busy until it waits again.
void Begin_Busy() {
  if (g_x.busy) return;
  g_x.busy = true;
  g_x.busy_since = Now();
  XDefineCursor(g_x.display, g_x.window, g_x.busy_cursor);
  XFlush(g_x.display);
}

// The program takes input again after its work (a dialog begins, or it waits): the clicks that waited in the connection meanwhile
// are dropped, and the pointer is the ordinary one again.
void End_Busy() {
  if (!g_x.busy) return;
  g_x.busy = false;
  if (Now() - g_x.busy_since >= kBusy_Click_Age) {
    XSync(g_x.display, False);
    XEvent event;
    while (XCheckWindowEvent(g_x.display, g_x.window, ButtonPressMask | ButtonReleaseMask, &event)) {
    }
  }
  XUndefineCursor(g_x.display, g_x.window);
}

void Busy(bool on) {
  if (on) Begin_Busy();
  else End_Busy();
}

int Wait(int fd) {
  End_Busy();
  return Wait_For_Input(fd);
}

void Pump() {
  Handle_Pending();
  const double now = Now();
  if (now - g_x.last_pump < 0.04) return;
  g_x.last_pump = now;
  Show_Scene(false);
  XFlush(g_x.display);  // a hint taken away is on the screen too
}

void Shut() {
  if (g_x.display == nullptr) return;
  if (g_x.surface != nullptr) cairo_surface_destroy(g_x.surface);
  if (g_x.busy_cursor != 0) XFreeCursor(g_x.display, g_x.busy_cursor);
  if (g_x.gc != nullptr) XFreeGC(g_x.display, g_x.gc);
  if (g_x.buffer != 0) XFreePixmap(g_x.display, g_x.buffer);
  if (g_x.window != 0) XDestroyWindow(g_x.display, g_x.window);
  XCloseDisplay(g_x.display);
  g_x = X_Window();
}

}  // namespace

namespace {

// Opens the window at (x, y) of the screen with the class name `name` (a program's "zorbwin",
// a helper's "zorbwin_helper"), kept above `parent` when that is not 0, and fills `ops`.
int Open_Window(const ZW_Window_Calls* calls, ZW_Window_Ops* ops, int x, int y, int width, int height,
                const char* title, const char* name, Window parent, Display* display) {
  g_x.calls = *calls;
  g_x.display = display;
  g_x.width = width;
  g_x.height = height;
  const int screen = DefaultScreen(display);
  g_x.window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(width),
                                   static_cast<unsigned>(height), 0, BlackPixel(display, screen),
                                   WhitePixel(display, screen));
  XStoreName(display, g_x.window, title);
  XClassHint class_hint = {const_cast<char*>(name), const_cast<char*>("Zorbwin")};
  XSetClassHint(display, g_x.window, &class_hint);
  // the screen has a fixed size: the window neither grows nor shrinks
  XSizeHints* size = XAllocSizeHints();
  size->flags = PPosition | PMinSize | PMaxSize;
  size->x = x;
  size->y = y;
  size->min_width = size->max_width = width;
  size->min_height = size->max_height = height;
  XSetWMNormalHints(display, g_x.window, size);
  XFree(size);
  XWMHints* hints = XAllocWMHints();  // the window takes the keyboard when a manager gives it
  hints->flags = InputHint;
  hints->input = True;
  XSetWMHints(display, g_x.window, hints);
  XFree(hints);
  if (parent != 0) XSetTransientForHint(display, g_x.window, parent);
  g_x.delete_atom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, g_x.window, &g_x.delete_atom, 1);
  XSelectInput(display, g_x.window,
               ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask |
                   KeyPressMask | StructureNotifyMask);
  g_x.buffer = XCreatePixmap(display, g_x.window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                             static_cast<unsigned>(DefaultDepth(display, screen)));
  g_x.gc = XCreateGC(display, g_x.window, 0, nullptr);
  g_x.surface = cairo_xlib_surface_create(display, g_x.buffer, DefaultVisual(display, screen), width, height);
  g_x.busy_cursor = XCreateFontCursor(display, XC_watch);
  XMapRaised(display, g_x.window);
  XFlush(display);
  ops->wait = Wait;
  ops->busy = Busy;
  ops->pump = Pump;
  ops->shut = Shut;
  return 0;
}

Display* Open_Display(char* error, size_t error_size) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = XDisplayName(nullptr);
    snprintf(error, error_size, "Anzeige \"%s\" nicht erreichbar", name != nullptr ? name : "");
  }
  return display;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int zw_x11_open_window(const ZW_Window_Calls* calls,
                                                                          ZW_Window_Ops* ops, int width, int height,
                                                                          const char* title, char* error,
                                                                          size_t error_size) {
  Display* display = Open_Display(error, error_size);
  if (display == nullptr) return -1;
  const int result = Open_Window(calls, ops, 0, 0, width, height, title, "zorbwin", 0, display);
  // the programs this one starts (the profile manager) place their windows over this one
  setenv("ZORBWIN_PARENT_WINDOW", std::to_string(g_x.window).c_str(), 1);
  return result;
}

extern "C" __attribute__((visibility("default"))) int zw_x11_open_helper_window(const ZW_Window_Calls* calls,
                                                                                 ZW_Window_Ops* ops, int width,
                                                                                 int height, const char* title,
                                                                                 int* x, int* y, char* error,
                                                                                 size_t error_size) {
  Display* display = Open_Display(error, error_size);
  if (display == nullptr) return -1;
  // over the program's window where that is still there, else at the top left
  const char* named = getenv("ZORBWIN_PARENT_WINDOW");
  Window parent = named != nullptr ? static_cast<Window>(strtoul(named, nullptr, 10)) : 0;
  const int dx = *x, dy = *y;
  *x = *y = 0;
  if (parent != 0) {
    XWindowAttributes attributes;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window gone meanwhile is no fault
    Window child = 0;
    if (XGetWindowAttributes(display, parent, &attributes) != 0 &&
        XTranslateCoordinates(display, parent, DefaultRootWindow(display), 0, 0, x, y, &child) != 0) {
      *x += (attributes.width - width) / 2 + dx;
      *y += (attributes.height - height) / 2 + dy;
    } else {
      parent = 0;
    }
    XSetErrorHandler(nullptr);
  }
  *x = std::max(*x, 0);
  *y = std::max(*y, 0);
  return Open_Window(calls, ops, *x, *y, width, height, title, "zorbwin_helper", parent, display);
}
