// Tables and XY plots shown in a sheet: laid out in an area, activated into the sheet being
// edited, listed on its screen text and drawn into the snapshots.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbgrft/zg_internal.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/oli_plot.h"
#include "platform/zorbwin/zw_internal.h"

struct XY_Plot {
  ZW_XY_Plot data;
  ZG_Display place;
};

namespace {

constexpr int kLinePixels = 16;   // a table line in the area
constexpr int kCurvePixels = 60;  // the least height of a curve's strip

// --- laying out and showing -------------------------------------------------------------------

int Lay_Out(ZG_Display* place, int request, int expected, int lines, OLI_Display_Info* info, int per_line) {
  if (info == nullptr || request != expected) return 1;
  const int x1 = std::min(info->x1, info->x2), x2 = std::max(info->x1, info->x2);
  const int y1 = std::min(info->y1, info->y2), y2 = std::max(info->y1, info->y2);
  if (x2 <= x1 || y2 <= y1) return 1;
  *place = {true, x1, y1, x2, y2, place->display, place->first, place->second};
  info->width = x2 - x1 + 1;
  info->height = y2 - y1 + 1;
  info->lines = lines;
  info->visible = std::max(1, (y2 - y1) / per_line);
  return 0;
}

int Activate(ZG_Display* place, std::function<std::string()> lines, std::function<void(std::string&)> svg) {
  if (!place->laid_out) return 1;
  if (place->display != 0) zw_remove_display(place->display);
  // the user scrolls the shown object (negative positions are taken as 0)
  auto scroll = [place](int first, int second) {
    place->first = std::max(first, 0);
    place->second = std::max(second, 0);
  };
  place->display = zw_add_display(zw_top_sheet(), std::move(lines), std::move(svg), scroll);
  return place->display != 0 ? 0 : 1;
}

int Deactivate(ZG_Display* place) {
  if (place->display != 0) zw_remove_display(place->display);
  place->display = 0;
  return 0;
}

// A shown object whose content or place changed is shown again.
void Changed(const ZG_Display& place) {
  if (place.display != 0) zw_display_changed(place.display);
}

// The first shown of `count` items when `visible` fit: the scroll position, kept so that the
// last item stays in view.
int First_Shown(int position, int count, int visible) {
  if (count <= visible) return 0;
  return std::clamp(position, 0, count - visible);
}

// --- tables ---------------------------------------------------------------------------------

std::vector<std::string> Table_Lines(const OLI_Table& table) {
  if (table.lines.empty()) return {};
  return zw_render_oli(table.lines, false);
}

// A UTF-8 line without its first `column` characters.
std::string From_Column(const std::string& line, int column) {
  size_t at = 0;
  for (int skipped = 0; at < line.size() && skipped < column; ++skipped) {
    ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
  }
  return line.substr(at);
}

std::string Table_Screen(const OLI_Table& table) {
  const std::vector<std::string> lines = Table_Lines(table);
  if (lines.empty()) return "  Tabelle: leer\n";
  const int visible = std::max(1, (table.place.y2 - table.place.y1) / kLinePixels);
  const int count = static_cast<int>(lines.size());
  const int first = First_Shown(table.place.first, count, visible);
  const int last = std::min(count, first + visible);
  std::string out = "  Tabelle: Zeilen " + std::to_string(first + 1) + "-" + std::to_string(last) + " von " +
                    std::to_string(count) + "\n";
  for (int k = first; k < last; ++k) out += "    " + From_Column(lines[k], table.place.second) + "\n";
  return out;
}

void Table_Svg(const OLI_Table& table, std::string& svg) {
  const ZG_Display& p = table.place;
  zw_svg_rect(svg, p.x1, p.y1, p.x2, p.y2, "#ffffff", "#808080");
  const std::vector<std::string> lines = Table_Lines(table);
  const int visible = std::max(1, (p.y2 - p.y1) / kLinePixels);
  const int count = static_cast<int>(lines.size());
  const int first = First_Shown(p.first, count, visible);
  for (int k = first; k < std::min(count, first + visible); ++k)
    zw_svg_runs(svg, p.x1 + 4, p.y1 + 13 + kLinePixels * (k - first), {{From_Column(lines[k], p.second), 0}},
                {"#000000", 12, false, "table"}, p.x2 - p.x1 - 8);
}

// --- plots: reading ---------------------------------------------------------------------------

// The lines of the file from where it stands, read whole, without their line ends.
bool Next_File_Line(FILE* file, std::string& line) {
  line.clear();
  char buffer[512];
  while (fgets(buffer, sizeof buffer, file) != nullptr) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      return true;
    }
  }
  return !line.empty();
}

// --- plots: showing ---------------------------------------------------------------------------

std::string Plain(const std::string& cp850) { return zw_to_utf8(cp850, ZW_MARKUP_PLAIN); }

int Visible_Curves(const XY_Plot& plot) {
  return std::max(1, (plot.place.y2 - plot.place.y1 - 20) / kCurvePixels);
}

std::string Plot_Screen(const XY_Plot& plot) {
  const ZW_XY_Plot& data = plot.data;
  if (data.title.empty() && data.curves.empty()) return "  XY-Diagramm: leer\n";
  std::string out = "  XY-Diagramm: " + Plain(data.title) + "\n";
  for (const std::string& comment : data.comments) out += "    " + Plain(comment) + "\n";
  out += "    " + Plain(zw_xy_range_line(data)) + "\n";
  const int count = static_cast<int>(data.curves.size());
  const int first = First_Shown(plot.place.first, count, Visible_Curves(plot));
  const int last = std::min(count, first + Visible_Curves(plot));
  out += "    Kurven " + std::to_string(count == 0 ? 0 : first + 1) + "-" + std::to_string(last) + " von " +
         std::to_string(count) + "\n";
  for (int c = first; c < last; ++c) out += "    " + Plain(zw_xy_curve_line(data.curves[c])) + "\n";
  return out;
}

void Polyline(std::string& svg, const std::vector<double>& xs, const std::vector<double>& xe,
              const std::vector<double>& start, const std::vector<double>& end, int (*to_x)(double, const XY_Plot&),
              const XY_Plot& plot, double lower, double upper, int top, int bottom, const char* colour) {
  if (start.empty() || upper <= lower) return;
  auto to_y = [&](double v) {
    return static_cast<int>(bottom - (std::clamp(v, lower, upper) - lower) / (upper - lower) * (bottom - top));
  };
  svg += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" points=\"";
  for (size_t k = 0; k < start.size(); ++k) {
    svg += std::to_string(to_x(xs[k], plot)) + "," + std::to_string(to_y(start[k])) + " ";
    svg += std::to_string(to_x(xe[k], plot)) + "," + std::to_string(to_y(end[k])) + " ";
  }
  svg += "\"/>\n";
}

int Plot_X(double x, const XY_Plot& plot) {
  const ZG_Display& p = plot.place;
  const double span = plot.data.x_last - plot.data.x_first;
  const int left = p.x1 + 150, right = p.x2 - 10;
  if (!(span > 0.0)) return left;
  return static_cast<int>(left + (x - plot.data.x_first) / span * (right - left));
}

void Plot_Svg(const XY_Plot& plot, std::string& svg) {
  const ZG_Display& p = plot.place;
  zw_svg_rect(svg, p.x1, p.y1, p.x2, p.y2, "#ffffff", "#808080");
  zw_svg_markup_text(svg, p.x1 + 6, p.y1 + 14, plot.data.title, {"#000000", 12, true, "plot-title"}, p.x2 - p.x1 - 12);
  const int count = static_cast<int>(plot.data.curves.size());
  const int visible = Visible_Curves(plot);
  const int first = First_Shown(p.first, count, visible);
  const int strip = (p.y2 - p.y1 - 20) / visible;
  for (int c = first; c < std::min(count, first + visible); ++c) {
    const ZW_XY_Curve& curve = plot.data.curves[c];
    const int top = p.y1 + 20 + strip * (c - first) + 4, bottom = top + strip - 8;
    int y = top + 12;
    for (const std::string& part : curve.label) {
      zw_svg_markup_text(svg, p.x1 + 6, y, part, {"#000000", 11, false, "curve-label"}, 140);
      y += 13;
    }
    // the zero line, the supports and the two curves
    if (curve.lower < 0.0 && curve.upper > 0.0) {
      const int zero = static_cast<int>(bottom - (0.0 - curve.lower) / (curve.upper - curve.lower) * (bottom - top));
      svg += "<line x1=\"" + std::to_string(Plot_X(plot.data.x_first, plot)) + "\" y1=\"" + std::to_string(zero) +
             "\" x2=\"" + std::to_string(Plot_X(plot.data.x_last, plot)) + "\" y2=\"" + std::to_string(zero) +
             "\" stroke=\"#808080\"/>\n";
    }
    for (size_t k = 0; k < plot.data.x_start.size(); ++k)
      if (plot.data.start_support[k] >= 0 || plot.data.end_support[k] >= 0) {
        const int x = Plot_X(plot.data.start_support[k] >= 0 ? plot.data.x_start[k] : plot.data.x_end[k], plot);
        svg += "<line x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(bottom) + "\" x2=\"" +
               std::to_string(x) + "\" y2=\"" + std::to_string(bottom + 4) + "\" stroke=\"#000000\"/>\n";
      }
    Polyline(svg, plot.data.x_start, plot.data.x_end, curve.min_start, curve.min_end, Plot_X, plot, curve.lower, curve.upper,
             top, bottom, "#0000c0");
    Polyline(svg, plot.data.x_start, plot.data.x_end, curve.max_start, curve.max_end, Plot_X, plot, curve.lower, curve.upper,
             top, bottom, "#c00000");
  }
}

}  // namespace

// --- tables -----------------------------------------------------------------------------------

OLI_Table* newEmptyOLITable_(void) { return new OLI_Table; }

int getOLITableInfo_(OLI_Table* table, int request, OLI_Display_Info* info) {
  if (table == nullptr) return 1;
  return Lay_Out(&table->place, request, kOLI_Table_Layout, static_cast<int>(Table_Lines(*table).size()), info,
                 kLinePixels);
}

int assignOLITable_(OLI_Table* table, OLI_Table* source) {
  if (table == nullptr) return 1;
  if (source == table) return 0;
  table->lines.clear();
  if (source != nullptr) {
    table->lines = std::move(source->lines);
    table->place.first = source->place.first;
    table->place.second = source->place.second;
    deleteOLITable_(source);
  }
  Changed(table->place);
  return 0;
}

int activateOLITable_(OLI_Table* table) {
  if (table == nullptr) return 1;
  return Activate(&table->place, [table] { return Table_Screen(*table); },
                  [table](std::string& svg) { Table_Svg(*table, svg); });
}

int deactivateOLITable_(OLI_Table* table) { return table == nullptr ? 1 : Deactivate(&table->place); }

void setOLITablePositions_(OLI_Table* table, int line, int column) {
  if (table == nullptr) return;
  table->place.first = std::max(line, 0);
  table->place.second = std::max(column, 0);
  Changed(table->place);
}

void getOLITablePositions_(const OLI_Table* table, int* line, int* column) {
  if (line != nullptr) *line = table != nullptr ? table->place.first : 0;
  if (column != nullptr) *column = table != nullptr ? table->place.second : 0;
}

// --- plots ------------------------------------------------------------------------------------

XY_Plot* readXYPlotFromFILE_(FILE* file) {
  if (file == nullptr) return nullptr;
  // lines before the block are passed over
  std::string line;
  do {
    if (!Next_File_Line(file, line)) return nullptr;
  } while (line.rfind("#SHOWXYPLOT", 0) != 0);
  XY_Plot* plot = new XY_Plot;
  if (!zw_read_xy_plot([file](std::string& next) { return Next_File_Line(file, next); }, plot->data)) {
    delete plot;
    return nullptr;
  }
  return plot;
}

XY_Plot* newEmptyXYPlot_(void) { return new XY_Plot; }

int getXYPlotInfo_(XY_Plot* plot, int request, OLI_Display_Info* info) {
  if (plot == nullptr) return 1;
  const int status = Lay_Out(&plot->place, request, kOLI_Plot_Layout, static_cast<int>(plot->data.curves.size()), info,
                             kCurvePixels);
  if (status == 0) info->visible = Visible_Curves(*plot);
  return status;
}

int assignXYPlot_(XY_Plot* plot, XY_Plot* source) {
  if (plot == nullptr) return 1;
  if (source == plot) return 0;
  const ZG_Display place = plot->place;
  if (source != nullptr) {
    *plot = std::move(*source);
    plot->place = place;
    plot->place.first = source->place.first;
    plot->place.second = source->place.second;
    deleteXYPlot_(source);
  } else {
    *plot = XY_Plot{};
    plot->place = place;
  }
  Changed(plot->place);
  return 0;
}

int activateXYPlot_(XY_Plot* plot) {
  if (plot == nullptr) return 1;
  return Activate(&plot->place, [plot] { return Plot_Screen(*plot); },
                  [plot](std::string& svg) { Plot_Svg(*plot, svg); });
}

int deactivateXYPlot_(XY_Plot* plot) { return plot == nullptr ? 1 : Deactivate(&plot->place); }

void setXYPlotPositions_(XY_Plot* plot, int first, int second) {
  if (plot == nullptr) return;
  plot->place.first = std::max(first, 0);
  plot->place.second = std::max(second, 0);
  Changed(plot->place);
}

void getXYPlotPositions_(const XY_Plot* plot, int* first, int* second) {
  if (first != nullptr) *first = plot != nullptr ? plot->place.first : 0;
  if (second != nullptr) *second = plot != nullptr ? plot->place.second : 0;
}

void deleteXYPlot_(XY_Plot* plot) {
  if (plot == nullptr) return;
  deactivateXYPlot_(plot);
  delete plot;
}
