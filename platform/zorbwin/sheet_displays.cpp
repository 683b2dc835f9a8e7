// The tables and XY plots that the output-list library shows in a sheet.
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

struct Display {
  int id;
  int sheet;
  std::function<std::string()> lines;
  std::function<void(std::string&)> svg;
  std::function<void(int, int)> scroll;
};
std::vector<Display> g_displays;
int g_next_display = 1;

}  // namespace

int zw_add_display(int sheet, std::function<std::string()> lines, std::function<void(std::string&)> svg,
                   std::function<void(int, int)> scroll) {
  if (sheet == 0) return 0;
  g_displays.push_back({g_next_display, sheet, std::move(lines), std::move(svg), std::move(scroll)});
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

void zw_display_svg(std::string& svg, int sheet) {
  for (const Display& d : g_displays)
    if (d.sheet == sheet && d.svg) d.svg(svg);
}

void zw_display_forget_sheet(int sheet) {
  std::erase_if(g_displays, [sheet](const Display& d) { return d.sheet == sheet; });
}
