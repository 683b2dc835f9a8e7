// The tables and XY plots that the output-list library shows in a sheet.
#include <algorithm>
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

struct Display {
  int id;
  int sheet;
  std::function<std::string()> lines;
  std::function<void(std::string&)> svg;
  std::function<void(int, int)> scroll;
  std::function<ZW_Display_Extent()> extent;
};
std::vector<Display> g_displays;
int g_next_display = 1;

}  // namespace

int zw_add_display(int sheet, std::function<std::string()> lines, std::function<void(std::string&)> svg,
                   std::function<void(int, int)> scroll, std::function<ZW_Display_Extent()> extent) {
  if (sheet == 0) return 0;
  g_displays.push_back({g_next_display, sheet, std::move(lines), std::move(svg), std::move(scroll), std::move(extent)});
  return g_next_display++;
}

void zw_remove_display(int id) {
  std::erase_if(g_displays, [id](const Display& d) { return d.id == id; });
}

void zw_display_changed(int id) {
  for (const Display& d : g_displays)
    if (d.id == id) zw_sheet_changed(d.sheet);
}

int zw_scroll_displays(int sheet, int first, int second) {
  int count = 0;
  for (const Display& d : g_displays)
    if (d.sheet == sheet && d.scroll) {
      d.scroll(first, second);
      ++count;
    }
  return count;
}

std::string zw_display_lines(int sheet) {
  std::string out;
  for (const Display& d : g_displays)
    if (d.sheet == sheet && d.lines) out += d.lines();
  return out;
}

namespace {
bool Longer(const ZW_Display_Extent& e) { return e.count > e.visible && e.visible > 0; }
bool Wider(const ZW_Display_Extent& e) { return e.columns > e.cells && e.cells > 0; }

// A slider's thumb: as long as the share shown, at the place of the first shown.
void Thumb(int length, int shown, int held, int first, int* start, int* size) {
  *size = std::clamp(length * shown / std::max(held, 1), 16, length);
  const int most = held - shown;
  *start = most > 0 ? (length - *size) * std::clamp(first, 0, most) / most : 0;
}
}  // namespace

void zw_display_track(const ZW_Display_Extent& e, int* x1, int* y1, int* x2, int* y2) {
  const bool more = Longer(e);
  *x1 = more ? e.x2 - kZW_Display_Slider + 1 : 0;
  *x2 = more ? e.x2 - 1 : 0;
  *y1 = e.y1 + 1;
  *y2 = e.y2 - 1 - (Wider(e) ? kZW_Display_Slider : 0);  // the corner is the other slider's
}

void zw_display_track_across(const ZW_Display_Extent& e, int* x1, int* y1, int* x2, int* y2) {
  const bool wider = Wider(e);
  *x1 = wider ? e.x1 + 1 : 0;
  *x2 = wider ? e.x2 - 1 - (Longer(e) ? kZW_Display_Slider : 0) : 0;
  *y1 = e.y2 - kZW_Display_Slider + 1;
  *y2 = e.y2 - 1;
}

std::vector<ZW_Display_Extent> zw_display_extents(int sheet) {
  std::vector<ZW_Display_Extent> out;
  for (const Display& d : g_displays)
    if (d.sheet == sheet && d.extent) out.push_back(d.extent());
  return out;
}

void zw_display_svg(std::string& svg, int sheet) {
  for (const Display& d : g_displays) {
    if (d.sheet != sheet || !d.svg) continue;
    d.svg(svg);
    if (!d.extent) continue;
    // a display that holds more than it shows: the slider, its thumb as long as the share shown
    const ZW_Display_Extent e = d.extent();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, start = 0, size = 0;
    zw_display_track(e, &x1, &y1, &x2, &y2);
    if (x2 > x1) {
      Thumb(y2 - y1, e.visible, e.count, e.first, &start, &size);
      zw_svg_slider(svg, "display-slider", x1, y1, x2, y2, y1 + start, size);
    }
    // lines wider than it: the slider along its foot
    zw_display_track_across(e, &x1, &y1, &x2, &y2);
    if (x2 > x1) {
      Thumb(x2 - x1, e.cells, e.columns, e.second, &start, &size);
      svg += "<g class=\"display-slider-across\">\n";
      zw_svg_rect(svg, x1, y1, x2, y2, "#e0e0e0", "#808080");
      zw_svg_rect(svg, x1 + start, y1 + 2, x1 + start + size, y2 - 2, "#a0a0a0", "#606060");
      svg += "</g>\n";
    }
  }
}

void zw_display_forget_sheet(int sheet) {
  std::erase_if(g_displays, [sheet](const Display& d) { return d.sheet == sheet; });
}
