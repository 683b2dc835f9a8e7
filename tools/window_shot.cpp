// window_shot: pictures for the window's tests, as PNG files.
//
//   window_shot <out.png>             the whole screen of the display in DISPLAY (XGetImage)
//   window_shot --svg <in.svg> <out.png>  an SVG file drawn by the window's own routine, at its size
//
// Exit code 0, or 1 with a line on standard error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/zorbwin/window_render.h"

namespace {

int Fail(const char* what, const char* name) {
  fprintf(stderr, "window_shot: %s %s\n", what, name);
  return 1;
}

// The screen's pixels, copied channel by channel from the visual's masks (any depth of 15 or more).
int Screen_Shot(const char* out) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return Fail("cannot open display", XDisplayName(nullptr));
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    XCloseDisplay(display);
    return Fail("cannot read the screen of", XDisplayName(nullptr));
  }
  cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, attributes.width, attributes.height);
  unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  auto channel = [](unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0UL;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return ((pixel & mask) >> shift) * 255UL / top;
  };
  for (int y = 0; y < attributes.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      row[x] = static_cast<uint32_t>((channel(pixel, image->red_mask) << 16) |
                                     (channel(pixel, image->green_mask) << 8) | channel(pixel, image->blue_mask));
    }
  }
  cairo_surface_mark_dirty(png);
  const cairo_status_t status = cairo_surface_write_to_png(png, out);
  cairo_surface_destroy(png);
  XDestroyImage(image);
  XCloseDisplay(display);
  return status == CAIRO_STATUS_SUCCESS ? 0 : Fail("cannot write", out);
}

int Svg_Shot(const char* in, const char* out) {
  FILE* file = fopen(in, "rb");
  if (file == nullptr) return Fail("cannot read", in);
  std::string svg;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) svg.append(buffer, n);
  fclose(file);
  // the size the scene gives itself in its head
  int width = 0, height = 0;
  const size_t at = svg.find("<svg ");
  if (at == std::string::npos ||
      sscanf(svg.c_str() + svg.find("width=", at), "width=\"%d\" height=\"%d\"", &width, &height) != 2 ||
      width <= 0 || height <= 0)
    return Fail("no screen size in", in);
  cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(png);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);  // the window's own ground under the scene
  cairo_paint(cr);
  const int drawn = zw_render_svg(cr, svg, width, height);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(png, out);
  cairo_surface_destroy(png);
  if (drawn != 0) return Fail("cannot draw", in);
  return status == CAIRO_STATUS_SUCCESS ? 0 : Fail("cannot write", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && argv[1][0] != '-') return Screen_Shot(argv[1]);
  if (argc == 4 && strcmp(argv[1], "--svg") == 0) return Svg_Shot(argv[2], argv[3]);
  fprintf(stderr, "usage: window_shot <out.png> | window_shot --svg <in.svg> <out.png>\n");
  return 1;
}
