// Drawing the screen's SVG text with librsvg onto a cairo surface.
#include "platform/zorbwin/window_render.h"

#include <librsvg/rsvg.h>

int zw_render_svg(cairo_t* cr, const std::string& svg, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    if (error != nullptr) g_error_free(error);
    return -1;
  }
  const RsvgRectangle viewport = {0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  const gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error != nullptr) g_error_free(error);
  g_object_unref(handle);
  return drawn ? 0 : -1;
}

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig, under librsvg's text, loses a few bytes once per process while it parses its
// configuration (in a thread pango starts for it). The leak checker of the sanitizer builds
// passes over blocks fontconfig itself allocated, as for the printer; weak, so that a program
// with the printer's own definition keeps that one.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" __attribute__((weak)) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
