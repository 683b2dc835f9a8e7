// The tables and XY plots that the output-list library shows in a sheet.
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

struct Display {
  int id;
  int sheet;
  std::function<std::string()> lines;
  std::function<void(std::string&)> svg;
};
std::vector<Display> g_displays;
int g_next_display = 1;

}  // namespace

int zw_add_display(int sheet, std::function<std::string()> lines, std::function<void(std::string&)> svg) {
  if (sheet == 0) return 0;
  g_displays.push_back({g_next_display, sheet, std::move(lines), std::move(svg)});
  return g_next_display++;
}

void zw_remove_display(int id) {
  std::erase_if(g_displays, [id](const Display& d) { return d.id == id; });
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
