// Texts in four directions, the fixed text metric, palette queries, the mouse read from the event
// stream, the raster operation and the mouse cursor.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_internal.h"

// Measures text by a fixed width per byte, passes drawing and colour matching on, and polls the
// mouse. Get_Mouse_Event_ hands its result over in the three _M_ globals. The last three setters
// only store a value for the matching zw_ getter; nothing here acts on it.
int _M_XPOS = 0, _M_YPOS = 0, _M_LEFT = 0;

namespace {
int g_mouse_visible = 0;
int g_raster_operation = 0;
int g_mouse_cursor = 0;
}  // namespace

void pxQTxX_(int x, int y, const char* text, int* left, int* top, int* right, int* bottom) {
  const int length = text != nullptr ? static_cast<int>(strlen(text)) : 0;
  if (left != nullptr) *left = x;
  if (right != nullptr) *right = x + kZW_Char_Width * length;
  // The box reaches 4 below y and is kZW_Line_Height tall; null text gives it zero width.
  if (top != nullptr) *top = y - kZW_Line_Height + 4;
  if (bottom != nullptr) *bottom = y + 4;
}

void pxBTxt_(int x1, int y1, int, int, const char* text, int length, int) {
  if (text == nullptr || length <= 0) return;
  // The text may lack a terminator within length bytes; the copy adds one.
  std::string cut(text, strnlen(text, static_cast<size_t>(length)));
  pxText_(x1, y1, cut.c_str());
}

void pxQCR_(int slot, int* red, int* green, int* blue) {
  int rgb[3] = {0, 0, 0};
  zw_palette_rgb(slot, rgb);
  if (red != nullptr) *red = rgb[0];
  if (green != nullptr) *green = rgb[1];
  if (blue != nullptr) *blue = rgb[2];
}

int Nearest_RGB_Color_(int red, int green, int blue) { return Nearest_Color_Index_(red, green, blue); }

int Get_Mouse_Event_(void) {
  // Without a mouse event the button reads as released, while the position keeps its last values.
  _M_LEFT = 0;
  std::string line;
  if (zw_peek_event(line) == ZW_END) return 0;
  int x = 0, y = 0, left = 0;
  char tail = 0;
  // The %c catches trailing characters: "mouse 10 20 1" converts 3 fields, "mouse 10 20 1 x" 4 and
  // is refused.
  if (line.rfind("mouse ", 0) != 0 || sscanf(line.c_str() + 6, "%d %d %d %c", &x, &y, &left, &tail) != 3)
    return 0;
  // Taken only once parsed, so other events stay queued.
  zw_take_peeked();
  _M_XPOS = x;
  _M_YPOS = y;
  _M_LEFT = left != 0 ? 1 : 0;
  return 1;
}

void msVisi_(int visible) { g_mouse_visible = visible; }
void pxSBop_(int operation) { g_raster_operation = operation; }
void setMouseCursor_(int cursor) { g_mouse_cursor = cursor; }
int zw_mouse_visible(void) { return g_mouse_visible; }
int zw_raster_operation(void) { return g_raster_operation; }
int zw_mouse_cursor(void) { return g_mouse_cursor; }
