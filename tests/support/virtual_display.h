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
  bool Click(int x, int y, int button = 1) const {
    return Xdotool("mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click " +
                   std::to_string(button));
  }
  // Types `text` (UTF-8) into the window under the pointer.
  bool Type(const std::string& text) const { return Xdotool("type --delay 20 '" + text + "'"); }
  bool Key(const std::string& keys) const { return Xdotool("key " + keys); }

  // A picture of the whole screen as a PNG file, made by window_shot.
  bool Shot(const std::string& png) const {
    const std::string command = "DISPLAY=" + name_ + " " WINDOW_SHOT_PROGRAM " " + png;
    return system(command.c_str()) == 0;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// An SVG scene drawn as a PNG file by the window's own routine (window_shot --svg).
inline bool Svg_To_Png(const std::string& svg, const std::string& png) {
  const std::string command = WINDOW_SHOT_PROGRAM " --svg " + svg + " " + png;
  return system(command.c_str()) == 0;
}

// The share (0..1) of pixels in which two PNG pictures of one size differ by more than `tolerance`
// in a channel; 1 when they cannot be read or differ in size.
inline double Differing_Share(const std::string& a_png, const std::string& b_png, int tolerance = 8) {
  cairo_surface_t* a = cairo_image_surface_create_from_png(a_png.c_str());
  cairo_surface_t* b = cairo_image_surface_create_from_png(b_png.c_str());
  double share = 1.0;
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (cairo_surface_status(a) == CAIRO_STATUS_SUCCESS && cairo_surface_status(b) == CAIRO_STATUS_SUCCESS &&
      w == cairo_image_surface_get_width(b) && h == cairo_image_surface_get_height(b) && w > 0 && h > 0) {
    long differing = 0;
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char* ca = pa + y * sa + 4 * x;
        const unsigned char* cb = pb + y * sb + 4 * x;
        for (int k = 0; k < 3; ++k)
          if (abs(ca[k] - cb[k]) > tolerance) {
            ++differing;
            break;
          }
      }
    share = static_cast<double>(differing) / (static_cast<double>(w) * h);
  }
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  return share;
}

// Presses the close button of the window of class "zorbwin" as a window manager does: the
// message WM_DELETE_WINDOW of WM_PROTOCOLS. False when there is no such window.
inline bool Close_Window(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count) != 0) {
    for (unsigned i = 0; i < count && found == 0; ++i) {
      XClassHint hint = {nullptr, nullptr};
      if (XGetClassHint(display, children[i], &hint) == 0) continue;
      if (hint.res_name != nullptr && std::string(hint.res_name) == "zorbwin") found = children[i];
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
