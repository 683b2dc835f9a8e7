// Texts of the scaled drawings: the drawing font, cut texts and the box labels with a leader.
#include <math.h>
#include <string.h>

#include <string>

#include "platform/zorbwin/zorbwin_inspect.h"
#include "platform/zorbwin/zw_internal.h"

namespace {

int g_drawing_font = 0;

constexpr double kPi = 3.14159265358979323846;
constexpr int kText_Height = 12;  // px of a snapshot text above its baseline, about
// Pixels beyond this distance from the origin lie far off any screen; holding a computed pixel
// there keeps it and the box corners beside it within an int.
constexpr double kPixel_Limit = 1 << 28;

int Held_Pixel(double value) { return static_cast<int>(fmin(fmax(value, -kPixel_Limit), kPixel_Limit)); }

}  // namespace

void pxSFnt_(int font) { g_drawing_font = font == 2 ? 2 : 0; }

int zw_drawing_font(void) { return g_drawing_font; }

void pxRTxt_(int x, int y, const char* text, int max_chars, int) {
  if (text == nullptr || max_chars <= 0) return;
  std::string cut(text, strnlen(text, static_cast<size_t>(max_chars)));
  pxText_(x, y, cut.c_str());
}

void zw_label_side(double angle, int& across, int& down) {
  const double c = cos(angle * kPi / 180.0), s = sin(angle * kPi / 180.0);
  across = c > 0.3 ? 1 : c < -0.3 ? -1 : 0;
  down = s > 0.3 ? -1 : s < -0.3 ? 1 : 0;
}

void Draw_Line_Box_Text_(int x, int y, int length, int padding, double angle, const char* text, int foreground,
                         int background, int) {
  if (text == nullptr || !isfinite(angle)) return;
  const int kept = pxQFgc_();
  // 1. the leader
  const double c = cos(angle * kPi / 180.0), s = sin(angle * kPi / 180.0);
  const int ex = Held_Pixel(x + round(length * c)), ey = Held_Pixel(y - round(length * s));
  // 2. the box beyond the leader's end: beside it where the leader runs sideways, centred on it
  //    where the leader runs up or down
  const int w = static_cast<int>(ceil(zw_svg_text_width(zw_to_utf8(text), kText_Height))) + 2 * padding;
  const int h = kText_Height + 2 * padding;
  int across = 0, down = 0;
  zw_label_side(angle, across, down);
  const int bx = across > 0 ? ex : across < 0 ? ex - w : ex - w / 2;
  const int by = down < 0 ? ey - h : down > 0 ? ey : ey - h / 2;
  pxFgc_(background);
  pxRect_(bx, by, bx + w, by + h);
  pxFgc_(foreground);
  pxLine_(x, y, ex, ey);
  pxLine_(bx, by, bx + w, by);
  pxLine_(bx + w, by, bx + w, by + h);
  pxLine_(bx + w, by + h, bx, by + h);
  pxLine_(bx, by + h, bx, by);
  pxText_(bx + padding, by + h - padding - 2, text);
  pxFgc_(kept);
}
