// Test support: a display of its own for a window test (Xvfb on a free display number, which
// Xvfb picks and names through -displayfd), the mouse and keyboard through xdotool, pictures of
// the screen through our tool window_shot, and the share of pixels in which two pictures differ.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/run_program.h"

class Virtual_Display {
 public:
  explicit Virtual_Display(const char* size = "1024x768x24") {
    int channel[2];
    if (pipe(channel) != 0) return;
    fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(channel[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      const std::string fd = std::to_string(channel[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size, "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(channel[1]);
    std::string number;
    struct pollfd from = {channel[0], POLLIN, 0};
    while (poll(&from, 1, 20000) == 1) {  // Xvfb writes the number and a line end once it listens
      char c;
      if (read(channel[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(channel[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~Virtual_Display() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Virtual_Display(const Virtual_Display&) = delete;
  Virtual_Display& operator=(const Virtual_Display&) = delete;

  // ":n", empty when Xvfb did not start.
  const std::string& name() const { return name_; }

  // Runs xdotool with `arguments` on this display; true when it succeeded.
  bool Xdotool(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + name_ + " xdotool " + arguments + " >/dev/null 2>&1";
    return system(command.c_str()) == 0;
  }
  bool Click(int x, int y, int button = 1) const { return Xdotool(Move_To(x, y) + "click " + std::to_string(button)); }
  // The left button pressed at (x0, y0), the pointer moved to (x1, y1) with it held, released there.
  bool Drag(int x0, int y0, int x1, int y1) const {
    const std::string press = Move_To(x0, y0) + "mousedown 1 ";  // first: each move notes where the pointer goes
    return Xdotool(press + Move_To(x1, y1) + "mouseup 1");
  }
  // The pointer moved to (x, y), no button pressed.
  bool Move(int x, int y) const {
    const std::string move = Move_To(x, y);
    return move.empty() || Xdotool(move);
  }
  // Types `text` (UTF-8) into the window under the pointer.
  bool Type(const std::string& text) const { return Xdotool("type --delay 20 -- '" + text + "'"); }
  bool Key(const std::string& keys) const { return Xdotool("key " + keys); }

  // A picture of the whole screen as a PNG file, made by window_shot.
  bool Shot(const std::string& png) const {
    const std::string command = "DISPLAY=" + name_ + " " WINDOW_SHOT_PROGRAM " " + png;
    return system(command.c_str()) == 0;
  }

 private:
  // The xdotool words that move the pointer to (x, y) and wait until it is there; none when it
  // stands there already, as xdotool's wait for a move that does not come lasts some 15 seconds.
  std::string Move_To(int x, int y) const {
    if (x == pointer_x_ && y == pointer_y_) return "";
    pointer_x_ = x;
    pointer_y_ = y;
    return "mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " ";
  }

  pid_t pid_ = -1;
  std::string name_;
  mutable int pointer_x_ = -1, pointer_y_ = -1;  // where this display's pointer was moved last
};

// An SVG scene drawn as a PNG file by the window's own routine (window_shot --svg).
inline bool Svg_To_Png(const std::string& svg, const std::string& png) {
  const std::string command = WINDOW_SHOT_PROGRAM " --svg " + svg + " " + png;
  return system(command.c_str()) == 0;
}

// The share (0..1) of pixels in which two PNG pictures of one size differ by more than `tolerance`
// in a channel, within the rectangle x1..x2, y1..y2 (both ends included; the whole picture when
// left out); 1 when they cannot be read, differ in size or the rectangle holds no pixel of them.
inline double Differing_Share(const std::string& a_png, const std::string& b_png, int tolerance = 8, int x1 = 0,
                              int y1 = 0, int x2 = 1 << 30, int y2 = 1 << 30) {
  cairo_surface_t* a = cairo_image_surface_create_from_png(a_png.c_str());
  cairo_surface_t* b = cairo_image_surface_create_from_png(b_png.c_str());
  double share = 1.0;
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, w - 1);
  y2 = std::min(y2, h - 1);
  if (cairo_surface_status(a) == CAIRO_STATUS_SUCCESS && cairo_surface_status(b) == CAIRO_STATUS_SUCCESS &&
      w == cairo_image_surface_get_width(b) && h == cairo_image_surface_get_height(b) && x1 <= x2 && y1 <= y2) {
    long differing = 0;
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const unsigned char* ca = pa + y * sa + 4 * x;
        const unsigned char* cb = pb + y * sb + 4 * x;
        for (int k = 0; k < 3; ++k)
          if (abs(ca[k] - cb[k]) > tolerance) {
            ++differing;
            break;
          }
      }
    share = static_cast<double>(differing) / (static_cast<double>(x2 - x1 + 1) * (y2 - y1 + 1));
  }
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  return share;
}

// Presses the close button of the window of class `class_name` (a program's "zorbwin", a
// helper's "zorbwin_helper") as a window manager does: the message WM_DELETE_WINDOW of
// WM_PROTOCOLS. False when there is no such window.
inline bool Close_Window(const std::string& display_name, const std::string& class_name = "zorbwin") {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count) != 0) {
    for (unsigned i = 0; i < count && found == 0; ++i) {
      XClassHint hint = {nullptr, nullptr};
      if (XGetClassHint(display, children[i], &hint) == 0) continue;
      if (hint.res_name != nullptr && std::string(hint.res_name) == class_name) found = children[i];
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
    XFree(children);
  }
  if (found != 0) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = found;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, found, False, NoEventMask, &event);
    XSync(display, False);
  }
  XCloseDisplay(display);
  return found != 0;
}
