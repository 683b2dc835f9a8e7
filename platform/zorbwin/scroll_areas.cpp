// Scrollable areas of the property sheets: a rectangle whose contents the program draws itself
// when the layer asks (the redraw function), scrolled by the stream line `scroll`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/zorbwin/zorbwin_support.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_scroll_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

namespace {

// A slider of an area: handle 0 when the area has none.
struct Slider {
  int handle = 0;
  int activity = 1;
  double share = 0.0;
};

// One scrollable area. Invariant: handle > 0 while in use; the scroll offsets lie between 0 and
// the contents' size less the visible size (0 when the contents fit).
struct Scroll_Area {
  int handle = 0;
  int sheet = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  int extent_width = 0, extent_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int activity = 1;
  Slider vertical, horizontal;
  ZW_Scroll_Redraw redraw = nullptr;
  void* user = nullptr;
};

constexpr int kMaxAreas = 64;
Scroll_Area g_areas[kMaxAreas];

Scroll_Area* Area_Of(int handle) {
  if (handle <= 0) return nullptr;
  for (Scroll_Area& a : g_areas)
    if (a.handle == handle) return &a;
  return nullptr;
}

int Clamped(int value, int extent, int visible) {
  const int most = extent > visible ? extent - visible : 0;
  return value < 0 ? 0 : value > most ? most : value;
}

void Clamp_Scroll(Scroll_Area& a) {
  a.scroll_x = Clamped(a.scroll_x, a.extent_width, a.right - a.left);
  a.scroll_y = Clamped(a.scroll_y, a.extent_height, a.bottom - a.top);
}

int Add_Slider(int area, Slider Scroll_Area::*which) {
  Scroll_Area* a = Area_Of(area);
  if (a == nullptr || (a->*which).handle != 0) return 0;
  (a->*which).handle = zw_new_handle();
  (a->*which).activity = 1;
  return (a->*which).handle;
}

int Set_Speed(int slider, double share) {
  for (Scroll_Area& a : g_areas) {
    if (a.handle == 0) continue;
    if (a.vertical.handle == slider) a.vertical.share = share;
    else if (a.horizontal.handle == slider) a.horizontal.share = share;
    else continue;
    return slider;
  }
  return 0;
}

const char* Activity_Text(int activity) { return activity == 1 ? "aktiv" : "inaktiv"; }

constexpr int kTrack = 16;  // a slider's track, beside the area in the room its callers leave (right of it, below it)

// The area on the screen (the sheet's drag added) and its sliders' tracks.
ZW_Shown_Scroll Shown_Of(const Scroll_Area& a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  ZW_Shown_Scroll s;
  s.handle = a.handle;
  s.area = {a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
  if (a.vertical.handle != 0) s.vertical = {s.area.x2 + 1, s.area.y1, s.area.x2 + kTrack, s.area.y2};
  if (a.horizontal.handle != 0) s.horizontal = {s.area.x1, s.area.y2 + 1, s.area.x2, s.area.y2 + kTrack};
  s.active = a.activity == 1;
  s.vertical_active = a.vertical.handle != 0 && a.vertical.activity == 1;
  s.horizontal_active = a.horizontal.handle != 0 && a.horizontal.activity == 1;
  s.extent_width = a.extent_width;
  s.extent_height = a.extent_height;
  s.scroll_x = a.scroll_x;
  s.scroll_y = a.scroll_y;
  return s;
}

}  // namespace

int Add_Scrollable_Area_to_PS_(int left, int top, int right, int bottom, int, int, int, int,
                               ZW_Scroll_Redraw redraw, void* user, int) {
  const int sheet = zw_top_sheet();
  if (sheet == 0) return 0;
  for (Scroll_Area& a : g_areas) {
    if (a.handle != 0) continue;
    a = Scroll_Area{};
    a.handle = zw_new_handle();
    a.sheet = sheet;
    a.left = left;
    a.top = top;
    a.right = right;
    a.bottom = bottom;
    a.redraw = redraw;
    a.user = user;
    return a.handle;
  }
  return 0;
}

int Add_VSlider_to_Scrollable_Area_(int area, int, int, int, int) { return Add_Slider(area, &Scroll_Area::vertical); }
int Add_HSlider_to_Scrollable_Area_(int area, int, int, int, int) { return Add_Slider(area, &Scroll_Area::horizontal); }
int Set_VSlider_Speed_(int slider, double share, int, int) { return Set_Speed(slider, share); }
int Set_HSlider_Speed_(int slider, double share, int, int) { return Set_Speed(slider, share); }

int Resize_Origin_of_Scrollable_Area_PS_(int area, int width, int height) {
  Scroll_Area* a = Area_Of(area);
  if (a == nullptr) return 0;
  a->extent_width = width > 0 ? width : 0;
  a->extent_height = height > 0 ? height : 0;
  Clamp_Scroll(*a);
  return area;
}

int Set_Scrollable_Area_PS_(int area, int x, int y) {
  Scroll_Area* a = Area_Of(area);
  if (a == nullptr) return 0;
  a->scroll_x = x;
  a->scroll_y = y;
  Clamp_Scroll(*a);
  return area;
}

int Reshape_Scrollable_Area_PS_(int area, int left, int top, int right, int bottom, int, int, int, int) {
  Scroll_Area* a = Area_Of(area);
  if (a == nullptr) return 0;
  a->left = left;
  a->top = top;
  a->right = right;
  a->bottom = bottom;
  Clamp_Scroll(*a);
  return area;
}

int zw_scroll_change_activity(int handle, int state) {
  if (handle <= 0) return 0;
  for (Scroll_Area& a : g_areas) {
    if (a.handle == 0) continue;
    if (a.handle == handle) a.activity = state;
    else if (a.vertical.handle == handle) a.vertical.activity = state;
    else if (a.horizontal.handle == handle) a.horizontal.activity = state;
    else continue;
    return handle;
  }
  return 0;
}

void zw_scroll_areas_of(int sheet, std::vector<ZW_Shown_Scroll>& areas) {
  for (const Scroll_Area& a : g_areas)
    if (a.handle != 0 && a.sheet == sheet) areas.push_back(Shown_Of(a));
}

void zw_scroll_svg(std::string& svg, int sheet) {
  // A track with its thumb: as long as the visible share of the contents, where the scroll puts it.
  auto track = [&](const ZW_Box& t, bool vertical, int extent, int visible, int offset, bool active) {
    if (t.x2 <= t.x1 || t.y2 <= t.y1) return;
    zw_svg_rect(svg, t.x1, t.y1, t.x2, t.y2, zw_colour(_MENUE_SHAD_CI).c_str(), zw_colour(_MENUE_LIN_CI).c_str());
    const int length = vertical ? t.y2 - t.y1 : t.x2 - t.x1;
    const int thumb = extent > visible && visible > 0 ? std::max(length * visible / extent, 8) : length;
    const int start = extent > visible ? (length - thumb) * offset / (extent - visible) : 0;
    const std::string fill = zw_colour(active ? _BUTTON_CI : _MENUE_CI);
    if (vertical) zw_svg_rect(svg, t.x1 + 1, t.y1 + start, t.x2 - 1, t.y1 + start + thumb, fill.c_str(), "none");
    else zw_svg_rect(svg, t.x1 + start, t.y1 + 1, t.x1 + start + thumb, t.y2 - 1, fill.c_str(), "none");
  };
  for (const Scroll_Area& a : g_areas) {
    if (a.handle == 0 || a.sheet != sheet) continue;
    const ZW_Shown_Scroll s = Shown_Of(a);
    track(s.vertical, true, a.extent_height, a.bottom - a.top, a.scroll_y, s.vertical_active);
    track(s.horizontal, false, a.extent_width, a.right - a.left, a.scroll_x, s.horizontal_active);
  }
}

void zw_scroll_forget_sheet(int sheet) {
  for (Scroll_Area& a : g_areas)
    if (a.handle != 0 && a.sheet == sheet) a = Scroll_Area{};
}

std::string zw_scroll_area_lines(int sheet) {
  std::string out;
  for (const Scroll_Area& a : g_areas) {
    if (a.handle == 0 || a.sheet != sheet) continue;
    char line[256];
    snprintf(line, sizeof line, "  [%d] Rollbereich %dx%d, Inhalt %dx%d, gerollt %d, %d%s\n", a.handle,
             a.right - a.left, a.bottom - a.top, a.extent_width, a.extent_height, a.scroll_x, a.scroll_y,
             a.activity == 1 ? "" : "  (inaktiv)");
    out += line;
    if (a.vertical.handle != 0) {
      snprintf(line, sizeof line, "      [%d] Schieber senkrecht %s\n", a.vertical.handle,
               Activity_Text(a.vertical.activity));
      out += line;
    }
    if (a.horizontal.handle != 0) {
      snprintf(line, sizeof line, "      [%d] Schieber waagerecht %s\n", a.horizontal.handle,
               Activity_Text(a.horizontal.activity));
      out += line;
    }
  }
  return out;
}

void zw_scroll_line(const std::string& rest) {
  int handle = 0, x = 0, y = 0;
  char tail = 0;
  // `scroll anzeige <first> <second>`: the table or plot that the sheet shows
  if (rest.rfind("anzeige", 0) == 0) {
    if (sscanf(rest.c_str() + 7, "%d %d %c", &x, &y, &tail) != 2) {
      zw_print("Rollen: scroll anzeige <erste Zeile oder Kurve> <Spalte>\n");
    } else if (zw_scroll_displays(zw_top_sheet(), x, y) == 0) {
      zw_print("Keine Tabelle und kein Diagramm auf dieser Maske\n");
    } else {
      zw_printf("Anzeige gerollt auf %d, %d\n", x, y);
    }
    return;
  }
  if (sscanf(rest.c_str(), "%d %d %d %c", &handle, &x, &y, &tail) != 3) {
    zw_print("Rollen: scroll <Nummer> <x> <y>\n");
    return;
  }
  Scroll_Area* a = Area_Of(handle);
  if (a == nullptr || a->sheet != zw_top_sheet()) {
    zw_printf("Kein Rollbereich auf dieser Maske: %d\n", handle);
    return;
  }
  if (a->activity != 1) {
    zw_printf("Rollbereich %d ist inaktiv\n", handle);
    return;
  }
  // a direction without an active slider does not scroll
  if (a->horizontal.handle != 0 && a->horizontal.activity == 1) a->scroll_x = x;
  if (a->vertical.handle != 0 && a->vertical.activity == 1) a->scroll_y = y;
  Clamp_Scroll(*a);
  zw_printf("Rollbereich %d gerollt auf %d, %d\n", handle, a->scroll_x, a->scroll_y);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  if (a->redraw == nullptr) return;
  zw_forget_view_drawing(a->sheet, a->left + dx, a->top + dy, a->right + dx, a->bottom + dy);
  a->redraw(0, a->scroll_x, a->scroll_y, a->left + dx, a->top + dy, a->right + dx, a->bottom + dy, a->user);
}
