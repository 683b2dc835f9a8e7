// Tables and XY plots shown in a sheet: laid out in an area, activated into the sheet being
// edited, listed on its screen text and drawn into the snapshots.
#include <algorithm>
#include <climits>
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
constexpr int kTableTextSize = 12;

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

int Activate(ZG_Display* place, std::function<std::string()> lines, std::function<void(std::string&)> svg,
             std::function<ZW_Display_Extent()> extent) {
  if (!place->laid_out) return 1;
  if (place->display != 0) zw_remove_display(place->display);
  // the user scrolls the shown object (negative positions are taken as 0)
  auto scroll = [place](int first, int second) {
    place->first = std::max(first, 0);
    place->second = std::max(second, 0);
  };
  place->display = zw_add_display(zw_top_sheet(), std::move(lines), std::move(svg), scroll, std::move(extent));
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

// The runs of a line from its character `column` on, at most `cells` characters.
std::vector<ZW_OLI_Run> Runs_In_View(const std::vector<ZW_OLI_Run>& runs, int column, int cells) {
  std::vector<ZW_OLI_Run> out;
  int at = 0;  // characters up to the one looked at
  for (const ZW_OLI_Run& run : runs) {
    std::string kept;
    for (size_t k = 0; k < run.utf8.size(); ++k) {
      if ((static_cast<unsigned char>(run.utf8[k]) & 0xC0) != 0x80) ++at;
      if (at > column && at - column <= cells) kept += run.utf8[k];
    }
    if (!kept.empty()) out.push_back({kept, run.style});
  }
  return out;
}

// A UTF-8 line without its first `column` characters.
std::string From_Column(const std::string& line, int column) {
  const std::vector<ZW_OLI_Run> shown = Runs_In_View({{line, 0}}, column, INT_MAX);
  return shown.empty() ? "" : shown[0].utf8;
}

// How a table fits its area: the lines it holds and shows and the first shown, the characters of
// its widest line and how many a line shows, and the first column shown. A table longer than its
// area has a slider at its right edge, one wider a slider along its foot; each takes its room
// from what the lines have.
struct Table_Fit {
  int count = 0, visible = 1, first = 0;
  int columns = 0, cells = 1, column = 0;
};
Table_Fit Fit_Table(const ZG_Display& p, const std::vector<ZW_OLI_Line>& lines) {
  Table_Fit fit;
  fit.count = static_cast<int>(lines.size());
  for (const ZW_OLI_Line& line : lines) {
    int characters = 0;
    for (const ZW_OLI_Run& run : line.runs)
      for (unsigned char c : run.utf8)
        if ((c & 0xC0) != 0x80) ++characters;
    fit.columns = std::max(fit.columns, characters);
  }
  bool longer = false, wider = false;
  for (int pass = 0; pass < 2; ++pass) {  // each slider can make room for the other one short
    fit.visible = std::max(1, (p.y2 - p.y1 - (wider ? kZW_Display_Slider : 0)) / kLinePixels);
    longer = fit.count > fit.visible;
    fit.cells = std::max(1, static_cast<int>((p.x2 - p.x1 - 8 - (longer ? kZW_Display_Slider : 0)) /
                                             (kZW_Fixed_Pitch * kTableTextSize)));
    wider = fit.columns > fit.cells;
  }
  fit.first = First_Shown(p.first, fit.count, fit.visible);
  fit.column = First_Shown(p.second, fit.columns, fit.cells);
  return fit;
}

std::string Table_Screen(const OLI_Table& table) {
  const std::vector<std::string> lines = Table_Lines(table);
  if (lines.empty()) return "  Tabelle: leer\n";
  const Table_Fit fit = Fit_Table(table.place, zw_render_oli_lines(table.lines));
  const int count = static_cast<int>(lines.size());
  const int first = First_Shown(table.place.first, count, fit.visible);
  const int last = std::min(count, first + fit.visible);
  std::string out = "  Tabelle: Zeilen " + std::to_string(first + 1) + "-" + std::to_string(last) + " von " +
                    std::to_string(count) + "\n";
  for (int k = first; k < last; ++k) out += "    " + From_Column(lines[k], table.place.second) + "\n";
  return out;
}

// The lines in the fixed-pitch font with their markup, so that the columns of the list line up;
// what runs past the right edge is cut there (the user scrolls sideways).
void Table_Svg(const OLI_Table& table, std::string& svg) {
  const ZG_Display& p = table.place;
  zw_svg_rect(svg, p.x1, p.y1, p.x2, p.y2, "#ffffff", "#808080");
  if (table.lines.empty()) return;
  const std::vector<ZW_OLI_Line> lines = zw_render_oli_lines(table.lines);
  const Table_Fit fit = Fit_Table(p, lines);
  for (int k = fit.first; k < std::min(fit.count, fit.first + fit.visible); ++k)
    zw_svg_fixed_pitch_runs(svg, p.x1 + 4, p.y1 + 13 + kLinePixels * (k - fit.first),
                            Runs_In_View(lines[k].runs, fit.column, fit.cells),
                            {"#000000", kTableTextSize, false, "table"});
}

// The lines the table holds and shows, and its first one and first column as shown.
ZW_Display_Extent Table_Extent(const OLI_Table& table) {
  const ZG_Display& p = table.place;
  const Table_Fit fit = Fit_Table(p, table.lines.empty() ? std::vector<ZW_OLI_Line>{} : zw_render_oli_lines(table.lines));
  return {p.x1, p.y1, p.x2, p.y2, fit.count, fit.visible, fit.first, fit.column, fit.columns, fit.cells};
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

// The plot in its area: the title and the comments, under them the strips of the curves in view
// and the x axis. The strips share the height; each holds at least its text lines.
constexpr int kPlotTitleSize = 12, kPlotCommentSize = 11, kPlotTextSize = 10;
constexpr int kPlotLine = 12;     // pitch of the drawing's text lines
constexpr int kPlotLabels = 230;  // the label column
constexpr int kPlotInset = 6;
constexpr double kPlotRight = 24.0;  // room right of the diagram for the x value of its end
constexpr double kPixelsPerCm = 96.0 / 2.54;  // line widths and dashes of the drawing

struct Plot_Place {
  int drawing_top;     // screen y of the drawing's top
  ZW_XY_Frame frame;   // in pixels
};

Plot_Place Place_Plot(const XY_Plot& plot) {
  const ZG_Display& p = plot.place;
  const int head = 20 + (kPlotCommentSize + 3) * static_cast<int>(plot.data.comments.size()) + 6;
  ZW_XY_Frame frame{kPlotLabels, std::max(1.0, p.x2 - p.x1 - kPlotLabels - 6.0 - kPlotRight), 1.0, kPlotInset, kPlotLine, true,
                    0, 1};
  const int count = static_cast<int>(plot.data.curves.size());
  const int least = static_cast<int>(zw_xy_least_strip(plot.data, frame));
  const int room = p.y2 - 4 - (p.y1 + head) - static_cast<int>(zw_xy_axis_height(frame));
  const int visible = std::clamp(room / least, 1, std::max(count, 1));
  // a plot that shows fewer curves than it holds has a slider at its right edge: the diagram
  // and the x value at its end stay left of it
  if (visible < count) frame.width = std::max(1.0, frame.width - kZW_Display_Slider);
  frame.first = static_cast<size_t>(First_Shown(p.first, count, visible));
  frame.count = static_cast<size_t>(visible);
  frame.strip = std::max(room / visible, least);
  return {p.y1 + head, frame};
}

int Visible_Curves(const XY_Plot& plot) { return static_cast<int>(Place_Plot(plot).frame.count); }

// The curves the plot holds and shows, and its first one as shown.
ZW_Display_Extent Plot_Extent(const XY_Plot& plot) {
  const ZG_Display& p = plot.place;
  const int count = static_cast<int>(plot.data.curves.size());
  const int visible = Visible_Curves(plot);
  return {p.x1, p.y1, p.x2, p.y2, count, visible, First_Shown(p.first, count, visible), p.second};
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
  for (int c = first; c < last; ++c) out += "    " + Plain(zw_xy_curve_line(data, data.curves[c])) + "\n";
  return out;
}

std::string Pen_Colour(int pen) {
  const ZW_Draw_Pen p = zw_draw_pen(pen);
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(p.red * 255.0 + 0.5),
           static_cast<int>(p.green * 255.0 + 0.5), static_cast<int>(p.blue * 255.0 + 0.5));
  return text;
}

// The primitives of a plot's drawing, in pixels from (x0, y0): lines, texts at their middle
// line, texts aligned to a point, and the marks of the extremes.
void Drawing_Svg(std::string& svg, const ZW_Drawing& d, int x0, int y0) {
  char buffer[300];
  for (const ZW_Draw_Primitive& p : d.primitives) {
    const std::vector<double>& v = p.points;
    const std::string colour = Pen_Colour(p.style.pen);
    const ZW_Svg_Look look{colour.c_str(), kPlotTextSize, false, "plot-text"};
    switch (p.kind) {
      case ZW_DRAW_LINE: {
        std::string dash;
        for (double part : p.style.dash)
          dash.append(dash.empty() ? "" : ",").append(std::to_string(part * kPixelsPerCm));
        snprintf(buffer, sizeof buffer,
                 "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"%.2f\"%s%s%s/>\n",
                 x0 + v[0], y0 + v[1], x0 + v[2], y0 + v[3], colour.c_str(),
                 std::max(1.0, p.style.width_cm * kPixelsPerCm), dash.empty() ? "" : " stroke-dasharray=\"",
                 dash.c_str(), dash.empty() ? "" : "\"");
        svg += buffer;
        break;
      }
      case ZW_DRAW_TEXT:
        zw_svg_markup_text(svg, static_cast<int>(x0 + v[0]), static_cast<int>(y0 + v[1] + 0.35 * kPlotTextSize), p.text,
                           look, 0);
        break;
      case ZW_DRAW_BOX_TEXT: {
        const double width = zw_svg_markup_width(p.text, look);
        const int across = p.align / 100;
        const double x = across == 3 ? v[0] - width : across == 1 ? v[0] : v[0] - 0.5 * width;
        zw_svg_markup_text(svg, static_cast<int>(x0 + x), static_cast<int>(y0 + v[1] + 0.35 * kPlotTextSize), p.text,
                           look, 0);
        break;
      }
      case ZW_DRAW_SYMBOL:
        snprintf(buffer, sizeof buffer,
                 "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"#ffffff\" stroke=\"%s\" stroke-width=\"1.5\"/>\n",
                 x0 + v[0], y0 + v[1], colour.c_str());
        svg += buffer;
        break;
      default: break;  // a plot draws nothing else
    }
  }
}

void Plot_Svg(const XY_Plot& plot, std::string& svg) {
  const ZG_Display& p = plot.place;
  zw_svg_rect(svg, p.x1, p.y1, p.x2, p.y2, "#ffffff", "#808080");
  const int count = static_cast<int>(plot.data.curves.size());
  const int room = p.x2 - p.x1 - 12 - (Visible_Curves(plot) < count ? kZW_Display_Slider : 0);
  zw_svg_markup_text(svg, p.x1 + 6, p.y1 + 14, plot.data.title, {"#000000", kPlotTitleSize, true, "plot-title"}, room);
  int y = p.y1 + 14;
  for (const std::string& comment : plot.data.comments) {
    y += kPlotCommentSize + 3;
    zw_svg_markup_text(svg, p.x1 + 6, y, comment, {"#000000", kPlotCommentSize, false, "plot-comment"}, room);
  }
  if (plot.data.curves.empty()) return;
  const Plot_Place place = Place_Plot(plot);
  Drawing_Svg(svg, zw_xy_plot_drawing(plot.data, place.frame), p.x1 + 6, place.drawing_top);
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
                  [table](std::string& svg) { Table_Svg(*table, svg); }, [table] { return Table_Extent(*table); });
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
                             kPlotLine);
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
                  [plot](std::string& svg) { Plot_Svg(*plot, svg); }, [plot] { return Plot_Extent(*plot); });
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
