// The drawings of the output lists read into primitives (the commands are described in
// oli_graphics.h), and their texts in reading order for the text view.
#include "platform/zorbwin/oli_graphics.h"
#include "platform/zorbwin/zorbwin.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char kOpenQuote = 0xAE;   // « in code page 850
constexpr unsigned char kCloseQuote = 0xAF;  // »
constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kLineHeight = 1.2;          // of a text, in font sizes
constexpr size_t kMaxCorners = 10000;        // a polygon beyond this is damaged

bool Is_Command(const std::string& line) { return !line.empty() && line[0] == '#'; }

std::string Without_Return(const std::string& line) {
  if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
  return line;
}

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The numbers at the start of a line up to the first word that is none; `rest` is the text
// after them.
std::vector<double> Leading_Numbers(const std::string& line, std::string& rest) {
  std::vector<double> numbers;
  const char* p = line.data();
  const char* end = p + line.size();
  for (;;) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    double value = 0.0;
    auto [next, error] = std::from_chars(p, end, value);
    if (p >= end || error != std::errc() || (next < end && *next != ' ' && *next != '\t') || !std::isfinite(value))
      break;
    numbers.push_back(value);
    p = next;
  }
  rest.assign(p, end);
  return numbers;
}

// The text between the guillemets of a text command (to the last closing one); false without.
bool Quoted(const std::string& rest, std::string& text) {
  size_t open = rest.find(static_cast<char>(kOpenQuote));
  size_t close = rest.rfind(static_cast<char>(kCloseQuote));
  if (open == std::string::npos || close == std::string::npos || close <= open) return false;
  text = rest.substr(open + 1, close - open - 1);
  return true;
}

// A primitive of the kind with its points, text and the style in force.
ZW_Draw_Primitive Primitive(ZW_Draw_Kind kind, std::vector<double> points, const std::string& text,
                            const ZW_Draw_Style& style) {
  ZW_Draw_Primitive p;
  p.kind = kind;
  p.points = std::move(points);
  p.text = text;
  p.style = style;
  return p;
}

int Small_Int(double value) { return value >= -100000.0 && value <= 100000.0 ? static_cast<int>(value) : -1; }

// Reads one command line into the drawing; the lines of a polygon's points follow it. Returns
// the index after the command's lines.
size_t Read_Command(const std::vector<std::string>& lines, size_t next, ZW_Draw_Style& style, ZW_Drawing& drawing) {
  std::string line = Without_Return(lines[next++]);
  std::string rest;
  std::vector<double> n = Leading_Numbers(line, rest);
  if (n.empty()) return next;
  ZW_OLI_Picture picture;
  if (zw_read_picture(line, picture)) {
    drawing.pictures.push_back(picture);
    return next;
  }
  const int command = Small_Int(n[0]);
  auto add = [&](ZW_Draw_Kind kind, size_t count, const std::string& text) {
    drawing.primitives.push_back(
        Primitive(kind, std::vector<double>(n.begin() + 1, n.begin() + 1 + static_cast<long>(count)), text, style));
  };
  std::string text;
  switch (command) {
    case 1:
      if (n.size() >= 5) add(ZW_DRAW_LINE, 4, "");
      break;
    case 2:
      if (n.size() >= 3 && Quoted(rest, text)) add(ZW_DRAW_TEXT, 2, text);
      break;
    case 49:
      if (n.size() >= 8 && Quoted(rest, text)) {
        add(ZW_DRAW_LABEL, 2, text);
        drawing.primitives.back().angle = n[5] - 90.0;  // the side the text's foot faces
      }
      break;
    case 9:
      if (n.size() >= 6 && Quoted(rest, text)) {
        add(ZW_DRAW_BOX_TEXT, 4, text);
        drawing.primitives.back().align = Small_Int(n[5]);
      }
      break;
    case 34:
      if (n.size() >= 3 && !Trimmed(rest).empty()) add(ZW_DRAW_SYMBOL, 2, Trimmed(rest));
      break;
    case 18: {
      if (n.size() < 2 || n[1] < 3 || n[1] > kMaxCorners) break;
      const size_t wanted = 2 * static_cast<size_t>(n[1]);
      std::vector<double> points(n.begin() + 2, n.end());
      // the points on the lines that follow, as long as they hold no more than are missing
      std::vector<double> more;
      while (points.size() < wanted && next < lines.size() && !Is_Command(lines[next]) &&
             zw_read_numbers(Without_Return(lines[next]), more) && more.size() % 2 == 0 &&
             more.size() <= wanted - points.size()) {
        points.insert(points.end(), more.begin(), more.end());
        ++next;
      }
      if (points.size() == wanted) drawing.primitives.push_back(Primitive(ZW_DRAW_POLYGON, points, "", style));
      break;
    }
    case 4:
      if (n.size() >= 2) style.ground = Small_Int(n[1]);
      break;
    case 6:
      if (n.size() >= 2 && n[1] >= 0.0 && n[1] <= 1.0) {
        style.width_cm = n[1];
        style.width_units = -1.0;
      }
      break;
    case 5:
      if (n.size() >= 2 && n[1] >= 0.0) style.width_units = n[1];
      break;
    case 24:
      if (n.size() >= 5)
        drawing.primitives.push_back(
            Primitive(ZW_DRAW_POLYGON, {n[1], n[2], n[3], n[2], n[3], n[4], n[1], n[4]}, "", style));
      break;
    case 38:
      style.dash.clear();
      if (n.size() >= 2 && n[1] != 0.0)
        for (size_t k = 2; k < n.size() && k < 6 && n[k] > 0.0 && n[k] <= 10.0; ++k) style.dash.push_back(n[k]);
      if (style.dash.size() % 2 == 1) style.dash.push_back(style.dash.back());
      break;
    case 12:
      if (n.size() >= 2) style.hatch = Small_Int(n[1]);
      break;
    case 7:
      if (n.size() >= 2) style.pen = Small_Int(n[1]);
      break;
    case 20:
      if (n.size() >= 2) style.fill = Small_Int(n[1]);
      break;
    case 21:
      if (n.size() >= 2) style.clip = n[1] == 1.0;
      break;
    case 23:
      if (n.size() >= 2) style.bold = n[1] == 1.0;
      if (n.size() >= 3) style.italic = n[2] == 1.0;
      break;
    default: break;  // unknown: passed over
  }
  return next;
}

// The fill styles of a colour of their own (oli_graphics.h), and whether their areas are
// outlined in the pen.
struct Fill_Colour {
  int fill;
  double red, green, blue;
  bool outlined;
};
constexpr Fill_Colour kFill_Colours[] = {
    {0, 1.0, 1.0, 1.0, true},       // the paper
    {11, 0.74, 0.82, 0.90, false},  {42, 0.74, 0.82, 0.90, false}, {41, 0.65, 0.79, 0.94, false},
    {43, 0.40, 0.40, 0.40, false},  {44, 0.85, 0.10, 0.10, false}, {58, 0.37, 0.53, 0.69, false},
    {59, 0.38, 0.63, 0.75, false},  {54, 0.91, 0.87, 0.73, true},  {39, 0.72, 0.69, 0.60, true},
};

const Fill_Colour* Own_Fill_Colour(int fill) {
  for (const Fill_Colour& colour : kFill_Colours)
    if (colour.fill == fill) return &colour;
  return nullptr;
}

// The factor of the area lines of the lists read in this process (see oli_graphics.h).
double g_area_factor = kZW_Default_Area_Factor;

// A text of the drawing placed across the frame: u, v from the frame's top left corner (0 to 1),
// its height as a share of the frame's height.
struct Placed_Text {
  double u, v, height;
  bool index;
  const std::string* text;
  size_t row;
};

}  // namespace

void Set_OLI_Area_Factor(double factor) {
  if (factor > 0.0 && std::isfinite(factor)) g_area_factor = factor;
}

double zw_oli_area_factor() { return g_area_factor; }

bool zw_read_numbers(const std::string& line, std::vector<double>& numbers) {
  std::string rest;
  numbers = Leading_Numbers(line, rest);
  return !numbers.empty() && Trimmed(rest).empty();
}

bool zw_read_picture(const std::string& line, ZW_OLI_Picture& picture) {
  std::vector<double> numbers;
  size_t font = line.find('%');
  if (font == std::string::npos || !zw_read_numbers(line.substr(0, font), numbers) || numbers.size() < 3 ||
      numbers[0] != 27.0)
    return false;
  std::string file = Trimmed(line.substr(font));
  size_t slash = file.find_last_of("\\/");
  picture.x_cm = numbers[1];
  picture.height_cm = numbers[2];
  picture.name = slash == std::string::npos ? file : file.substr(slash + 1);
  return true;
}

ZW_Draw_Pen zw_draw_pen(int pen) {
  switch (pen) {
    case 2: return {0.10, 0.20, 0.60, 1.0, false, false};
    case 3: return {0.45, 0.45, 0.45, 0.7, false, true};
    case 5: return {0.65, 0.10, 0.10, 1.0, false, false};
    case 6: return {0.00, 0.45, 0.00, 1.0, false, false};
    case 7: return {0.00, 0.00, 0.00, 1.0, true, false};
    default: return {0.0, 0.0, 0.0, 1.0, false, false};
  }
}

void zw_draw_fill(int fill, int pen, double rgb[3]) {
  if (const Fill_Colour* own = Own_Fill_Colour(fill)) {
    rgb[0] = own->red;
    rgb[1] = own->green;
    rgb[2] = own->blue;
  } else if (fill == 10) {
    ZW_Draw_Pen p = zw_draw_pen(pen);
    rgb[0] = p.red + 0.4 * (1.0 - p.red);
    rgb[1] = p.green + 0.4 * (1.0 - p.green);
    rgb[2] = p.blue + 0.4 * (1.0 - p.blue);
  } else {
    double grey = fill >= 1 && fill <= 9 ? 1.0 - 0.1 * fill : 0.85;
    rgb[0] = rgb[1] = rgb[2] = grey;
  }
}

bool zw_draw_fill_outlined(int fill) {
  const Fill_Colour* own = Own_Fill_Colour(fill);
  return own != nullptr && own->outlined;
}

ZW_Draw_Symbol zw_draw_symbol(const std::string& mask_name) {
  if (mask_name == "Circled_Plus_Mask") return ZW_SYMBOL_PLUS;
  if (mask_name == "Circled_Minus_Mask") return ZW_SYMBOL_MINUS;
  return ZW_SYMBOL_NODE;
}

size_t zw_read_drawing(const std::vector<std::string>& lines, size_t next, ZW_Drawing& drawing) {
  std::vector<double> numbers;
  auto numbers_at = [&](size_t i) {
    return i < lines.size() && !Is_Command(lines[i]) && zw_read_numbers(Without_Return(lines[i]), numbers);
  };
  auto to_end = [&]() {  // up to a "-1" (that opens a frame, or closes a drawing without window)
    while (next < lines.size() && !Is_Command(lines[next]))
      if (Trimmed(lines[next++]) == "-1") break;
    return next;
  };
  // 1. the area line, or up to the "-1" that opens a frame measured in cm
  double area = 0.0;
  if (numbers_at(next) && numbers.size() == 1 && numbers[0] > 0.0) {
    area = numbers[0] / g_area_factor;
    ++next;
  } else {
    to_end();
  }
  // 2. the window; the frame's size from the area or the window itself
  if (!numbers_at(next) || numbers.size() < 4) return to_end();
  ++next;
  const double width = std::fabs(numbers[1] - numbers[0]), height = std::fabs(numbers[3] - numbers[2]);
  if (width > 0.0 && height > 0.0 && std::isfinite(width) && std::isfinite(height)) {
    drawing.left = numbers[0];
    drawing.right = numbers[1];
    drawing.top = numbers[3];
    drawing.bottom = numbers[2];
    drawing.width_cm = area > 0.0 ? std::sqrt(area * width / height) : width;
    drawing.height_cm = area > 0.0 ? std::sqrt(area * height / width) : height;
    drawing.sized = drawing.width_cm > 0.0 && drawing.height_cm > 0.0;
  } else if (area == 0.0) {
    // a frame with one side 0: the old picture frames, sized as they ask, pictures still shown
    drawing.width_cm = numbers[1];
    drawing.height_cm = numbers[3];
    drawing.sized = true;
  }
  // 3. the commands up to the closing "-1"
  ZW_Draw_Style style;
  while (next < lines.size() && !Is_Command(lines[next])) {
    if (Trimmed(lines[next]) == "-1") return next + 1;
    next = Read_Command(lines, next, style, drawing);
  }
  return next;
}

bool zw_contour_colour(double value, double low, double high, double rgb[3]) {
  if (!(value > low)) return false;
  if (!(high > low) || value > high) {
    // above the range: a dark red-violet
    rgb[0] = 0.55;
    rgb[1] = 0.0;
    rgb[2] = 0.35;
    return true;
  }
  // the band, its hue from blue (240 degrees) down to red (0)
  const int band = std::min(kZW_Contour_Bands - 1, static_cast<int>((value - low) / (high - low) * kZW_Contour_Bands));
  const double hue = 240.0 * (1.0 - band / static_cast<double>(kZW_Contour_Bands - 1));
  const double h = hue / 60.0;  // 0 .. 4: red, yellow, green, cyan, blue
  const int sector = std::min(3, static_cast<int>(h));
  const double rise = h - sector, fall = 1.0 - rise;
  const double sectors[4][3] = {{1, rise, 0}, {fall, 1, 0}, {0, 1, rise}, {0, fall, 1}};
  for (int c = 0; c < 3; ++c) rgb[c] = sectors[sector][c];
  return true;
}

size_t zw_read_contour(const std::vector<std::string>& lines, size_t next, const std::vector<double>& nodes,
                       ZW_Drawing& drawing) {
  std::vector<double> numbers;
  auto take = [&]() {
    if (next >= lines.size() || Is_Command(lines[next]) || !zw_read_numbers(Without_Return(lines[next]), numbers))
      return false;
    ++next;
    return true;
  };
  // 1. the area line and the window (low and high x, low and high y)
  if (!take() || numbers.size() != 1 || !(numbers[0] > 0.0)) return next;
  const double area = numbers[0] / g_area_factor;
  if (!take() || numbers.size() < 4) return next;
  const double x0 = numbers[0], x1 = numbers[1], y0 = numbers[2], y1 = numbers[3];
  const double width = std::fabs(x1 - x0), height = std::fabs(y1 - y0);
  if (!(width > 0.0 && height > 0.0) || !std::isfinite(width) || !std::isfinite(height)) return next;
  // the window widened by half its width for the legend; the frame by as much
  constexpr double kLegend_Share = 0.5;
  drawing.left = x0;
  drawing.right = x1 + kLegend_Share * (x1 - x0);
  drawing.top = y1;
  drawing.bottom = y0;
  const double frame_area = area * (1.0 + kLegend_Share);
  const double wide = width * (1.0 + kLegend_Share);
  drawing.width_cm = std::sqrt(frame_area * wide / height);
  drawing.height_cm = std::sqrt(frame_area * height / wide);
  drawing.sized = true;
  // 2. the value range
  double low = 0.0, high = 1.0;
  if (take() && numbers.size() >= 2) {
    low = numbers[0];
    high = numbers[1];
  }
  // 3. the elements up to "0"
  ZW_Draw_Style style;
  const size_t node_count = nodes.size() / 2;
  bool above = false;  // a value above the range, shown in the colour beyond the top band
  while (take()) {
    if (numbers.empty() || numbers[0] == 0.0) break;
    if (numbers[0] != 4.0 || numbers.size() < 9) continue;
    ZW_Draw_Primitive shade = Primitive(ZW_DRAW_SHADE, {}, "", style);
    for (int c = 0; c < 4; ++c) {
      const double node = numbers[1 + 2 * c];
      if (!(node >= 0.0 && node < static_cast<double>(node_count))) break;
      const size_t k = static_cast<size_t>(node);
      shade.points.push_back(nodes[2 * k]);
      shade.points.push_back(nodes[2 * k + 1]);
      shade.values.push_back(numbers[2 + 2 * c]);
    }
    if (shade.values.size() != 4) continue;
    shade.low = low;
    shade.high = high;
    for (double v : shade.values) above = above || (high > low && v > high);
    drawing.primitives.push_back(std::move(shade));
  }
  // 4. the outline lines up to "0", then the last "0"
  while (take()) {
    if (numbers.empty() || numbers[0] == 0.0) break;
    if (numbers[0] == 2.0 && numbers.size() >= 5)
      drawing.primitives.push_back(
          Primitive(ZW_DRAW_LINE, {numbers[1], numbers[2], numbers[3], numbers[4]}, "", style));
  }
  if (next < lines.size() && Trimmed(lines[next]) == "0") ++next;
  // 5. the legend: the bands from low (bottom) to high (top) with their values beside them; a
  //    picture with values above the range has a key in their colour above the bands, a band
  //    apart, with the value they exceed
  const double bx0 = x1 + 0.12 * width, bx1 = x1 + 0.22 * width;
  const double by0 = y0 + 0.1 * height, by1 = y1 - 0.1 * height;
  const double step = (by1 - by0) / (above ? kZW_Contour_Bands + 2 : kZW_Contour_Bands);
  auto add_key = [&](double ya, double v) {
    ZW_Draw_Primitive key = Primitive(ZW_DRAW_SHADE, {bx0, ya, bx1, ya, bx1, ya + step, bx0, ya + step}, "", style);
    key.values = {v, v, v, v};
    key.low = low;
    key.high = high;
    drawing.primitives.push_back(std::move(key));
  };
  for (int band = 0; band < kZW_Contour_Bands; ++band)
    add_key(by0 + band * step, low + (band + 0.5) / kZW_Contour_Bands * (high - low));
  char text[40];
  for (int mark = 0; mark <= 4; ++mark) {
    snprintf(text, sizeof text, "%.2f", low + mark / 4.0 * (high - low));
    const double y = by0 + mark / 4.0 * kZW_Contour_Bands * step;
    drawing.primitives.push_back(Primitive(ZW_DRAW_TEXT, {x1 + 0.25 * width, y}, text, style));
  }
  if (above) {
    add_key(by1 - step, high + (high - low));
    snprintf(text, sizeof text, "> %.2f", high);
    drawing.primitives.push_back(Primitive(ZW_DRAW_TEXT, {x1 + 0.25 * width, by1 - 0.5 * step}, text, style));
  }
  return next;
}

std::vector<std::string> zw_drawing_text_lines(const ZW_Drawing& drawing) {
  std::vector<std::string> out;
  if (!drawing.sized || drawing.right == drawing.left || drawing.top == drawing.bottom) return out;
  // 1. the texts across the frame
  std::vector<Placed_Text> texts;
  const double frame_height_points = drawing.height_cm * kPointsPerCm;
  for (const ZW_Draw_Primitive& p : drawing.primitives) {
    if (p.kind != ZW_DRAW_TEXT && p.kind != ZW_DRAW_BOX_TEXT && p.kind != ZW_DRAW_LABEL) continue;
    if (Trimmed(p.text).empty()) continue;
    double x = p.points[0], y = p.points[1], height = 0.0;
    bool index = false;
    if (p.kind == ZW_DRAW_BOX_TEXT) {
      x = std::min(p.points[0], p.points[2]);
      y = 0.5 * (p.points[1] + p.points[3]);
      height = std::fabs(p.points[3] - p.points[1]) / std::fabs(drawing.bottom - drawing.top);
    } else {
      ZW_Draw_Pen pen = zw_draw_pen(p.style.pen);
      index = pen.index;
      height = kZW_Draw_Text_Points * pen.text_scale * kLineHeight / frame_height_points;
    }
    texts.push_back({(x - drawing.left) / (drawing.right - drawing.left), (y - drawing.top) / (drawing.bottom - drawing.top),
                     height, index, &p.text, 0});
  }
  std::stable_sort(texts.begin(), texts.end(), [](const Placed_Text& a, const Placed_Text& b) { return a.v < b.v; });
  // 2. rows: texts that stand within a third of a text height of the row's first; an exponent
  //    joins the row of the text it follows (the nearest to its left at about its height)
  std::vector<std::vector<Placed_Text>> rows;
  for (Placed_Text& t : texts) {
    if (t.index) continue;
    if (rows.empty() || t.v - rows.back()[0].v >= 0.35 * std::max(rows.back()[0].height, t.height)) rows.emplace_back();
    t.row = rows.size() - 1;
    rows.back().push_back(t);
  }
  for (const Placed_Text& t : texts) {
    if (!t.index) continue;
    const Placed_Text* base = nullptr;
    for (const Placed_Text& b : texts)
      if (!b.index && b.u <= t.u && std::fabs(b.v - t.v) < b.height &&
          (base == nullptr || b.u > base->u || (b.u == base->u && std::fabs(b.v - t.v) < std::fabs(base->v - t.v))))
        base = &b;
    if (base != nullptr) {
      rows[base->row].push_back(t);
    } else {
      rows.push_back({t});
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[0].v < b[0].v; });
  const double columns = drawing.width_cm / kZW_Draw_Text_Pitch_Cm;
  for (std::vector<Placed_Text>& row : rows) {
    std::stable_sort(row.begin(), row.end(), [](const Placed_Text& a, const Placed_Text& b) { return a.u < b.u; });
    std::string line;
    size_t shown = 0;  // characters of the line as the view shows them (markup takes none)
    for (const Placed_Text& t : row) {
      const std::string& text = *t.text;
      size_t lead = text.find_first_not_of(' ');
      std::string word = Trimmed(text);
      bool raised = t.index;
      long column = std::lround(std::clamp(t.u, 0.0, 1.0) * columns) + static_cast<long>(lead);
      size_t at = column > 0 ? static_cast<size_t>(column) : 0;
      if (raised) at = std::max(at, shown);
      else if (shown > 0) at = std::max(at, shown + 1);
      line.append(at - shown, ' ');
      shown = at + word.size();
      line += raised ? "\xCE/" + word + "\xCEr" : word;
    }
    out.push_back(line);
  }
  return out;
}
