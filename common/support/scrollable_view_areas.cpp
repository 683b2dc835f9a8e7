/*
 * Keeps up to kScrollableViewAreaCount scrollable drawing areas on a property sheet, each with a
 * linked list of texts, lines, pictures, masks and callbacks. Add_Scrollable_View_Area takes a
 * free entry and registers Draw_Scrollable_View_Area with the library, passing the entry's
 * address. The item routines then append to the list and widen the extent, and
 * Update_Scrollable_View_Area hands that extent to the library, sets the sliders and draws. Items
 * live in fixed tables, but their texts are heap copies that Clear_Scrollable_View_Items frees. An
 * area handle below 0 marks a free entry, on which the index routines do nothing.
 */
#include "common/support/scrollable_view_areas.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"

namespace {

// A zeroed entry would count as in use, since Area_In_Use takes handle 0 as valid; hence the
// explicit −1.
Scrollable_View_Area Free_Area() {
  Scrollable_View_Area area{};
  area.area_handle = -1;
  area.vslider_handle = -1;
  area.hslider_handle = -1;
  return area;
}

}  // namespace

std::array<Scrollable_View_Area, kScrollableViewAreaCount> Scrollable_View_Areas = {
    Free_Area(), Free_Area(), Free_Area(), Free_Area(), Free_Area(), Free_Area()};

namespace {

// The fixed item table of each area; its list runs through the first item_count entries.
Scrollable_View_Item g_items[kScrollableViewAreaCount][kScrollableViewItemLimit];

int g_background = 0;
bool g_background_known = false;

constexpr int kExtentMargin = 10;
constexpr int kDirection90 = 0x100, kDirection180 = 0x200, kDirection270 = 0x400;

Scrollable_View_Area* Area_In_Use(int index) {
  if (index < 0 || index >= kScrollableViewAreaCount) return nullptr;
  Scrollable_View_Area* area = &Scrollable_View_Areas[static_cast<size_t>(index)];
  return area->area_handle < 0 ? nullptr : area;
}

// The extent only grows as items are added and falls back to 0 when the list is cleared. An item
// reaching x = 200 asks for a width of 210.
void Grow_Extent(Scrollable_View_Area* area, int x, int y) {
  area->extent_width = std::max(area->extent_width, x + kExtentMargin);
  area->extent_height = std::max(area->extent_height, y + kExtentMargin);
}

// Null becomes an empty text, so a null result can only mean that memory ran out. The copy comes
// from malloc because clearing releases it with free.
char* Copy_Text(const char* text) {
  if (text == nullptr) text = "";
  const size_t size = strlen(text) + 1;
  char* copy = static_cast<char*>(malloc(size));
  if (copy != nullptr) memcpy(copy, text, size);
  return copy;
}

// A text item of kind 1 or 6 with its font, bold flag and a copy of its text; null when the
// table is full or the copy cannot be made. *width is the text's width in its own font.
Scrollable_View_Item* Add_Text_Item(Scrollable_View_Area* area, int kind, int x, int y, const char* text,
                                    int font, int colour, int* width) {
  // The copy is made before the table slot is taken, because an appended item cannot be withdrawn;
  // a failed copy afterwards would leave a textless item in the list.
  char* copy = Copy_Text(text);
  if (copy == nullptr) return nullptr;
  Scrollable_View_Item* item = Append_Scrollable_View_Item(area);
  if (item == nullptr) {
    free(copy);
    return nullptr;
  }
  item->kind = kind;
  item->colour = colour;
  // For text kinds this field is the bold flag, while box kinds keep their second x there. In the
  // same way fourth holds either a direction or the second y.
  item->third = (font & kBoldFontFlag) != 0 ? 1 : 0;
  item->font = font & ~kBoldFontFlag;
  item->x = x;
  item->y = y;
  item->text = copy;
  Pop_RFont_(item->font);
  *width = Get_Text_Width(copy);
  Push_RFont_();
  return item;
}

Scrollable_View_Item* Add_Box_Item(int index, int kind, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return nullptr;
  Scrollable_View_Item* item = Append_Scrollable_View_Item(area);
  if (item == nullptr) return nullptr;
  item->kind = kind;
  item->colour = colour;
  item->x = x1;
  item->y = y1;
  item->third = x2;
  item->fourth = y2;
  // The larger of the two corners counts, so lines may be given in either direction.
  Grow_Extent(area, std::max(x1, x2), std::max(y1, y2));
  return item;
}

void Draw_Text_Twice(const Scrollable_View_Item& item, int x, int y) {
  Pop_RFont_(item.font);
  pxFgc_(item.colour);
  pxText_(x, y, item.text);
  if (item.third == 1) pxText_(x + 1, y, item.text);
  Push_RFont_();
}

void Draw_Directed_Text(const Scrollable_View_Item& item, int x, int y) {
  const int length = static_cast<int>(strlen(item.text));
  Pop_RFont_(item.font);
  pxFgc_(item.colour);
  pxBTxt_(x, y, x, y, item.text, length, item.fourth);
  if (item.third == 1) {
    // the second stroke one pixel further along the text's direction
    int bx = x, by = y;
    // Screen y grows downwards, so text turned by 90 runs towards smaller y and text turned by 270
    // towards larger y.
    if (item.fourth == kDirection270) by = y + 1;
    else if (item.fourth == kDirection180) bx = x - 1;
    else if (item.fourth == kDirection90) by = y - 1;
    else bx = x + 1;
    pxBTxt_(bx, by, bx, by, item.text, length, item.fourth);
  }
  Push_RFont_();
}

}  // namespace

int Add_Scrollable_View_Area(int left, int top, int right, int bottom, int horizontal_slider,
                             int vertical_slider) {
  // 1. the background, once a run
  if (!g_background_known) {
    g_background = Nearest_Color_Index_(255, 251, 240);
    g_background_known = true;
  }
  // 2. the lowest free entry
  int index = 0;
  while (index < kScrollableViewAreaCount && Scrollable_View_Areas[static_cast<size_t>(index)].area_handle >= 0)
    ++index;
  if (index == kScrollableViewAreaCount) {
    printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
  }
  Scrollable_View_Area& area = Scrollable_View_Areas[static_cast<size_t>(index)];
  // 3. room for the sliders
  if (vertical_slider != 0) right -= kScrollSliderAllowance;
  if (horizontal_slider != 0) bottom -= kScrollSliderAllowance;
  // 4. the entry
  area = Free_Area();
  area.left = left;
  area.top = top;
  area.right = right;
  area.bottom = bottom;
  area.active = 1;
  // 5. the library's area; a sheet that cannot take it leaves the entry free
  const int handle = Add_Scrollable_Area_to_PS_(left, top, right, bottom, 1, 0, 10, 10, Draw_Scrollable_View_Area,
                                                &area, 1);
  // A handle of 0 is a failure here although Area_In_Use would accept it, so it must not be stored
  // in the entry.
  if (handle <= 0) {
    area = Free_Area();
    return -1;
  }
  area.area_handle = handle;
  // 6. the sliders
  area.vslider_handle = 0;
  area.hslider_handle = 0;
  if (vertical_slider != 0) {
    area.vslider_handle = Add_VSlider_to_Scrollable_Area_(handle, 5, 10, -1, 0);
    Set_VSlider_Speed_(area.vslider_handle, 0.1, 0, 0);
  }
  if (horizontal_slider != 0) {
    area.hslider_handle = Add_HSlider_to_Scrollable_Area_(handle, 5, 10, -1, 0);
    Set_HSlider_Speed_(area.hslider_handle, 0.1, 0, 0);
  }
  return index;
}

Scrollable_View_Item* Append_Scrollable_View_Item(Scrollable_View_Area* entry) {
  if (entry == nullptr) return nullptr;
  // The entry's position in the array selects its row of g_items, so callers must pass a pointer
  // into Scrollable_View_Areas itself and not a copy of an entry.
  const ptrdiff_t index = entry - Scrollable_View_Areas.data();
  if (index < 0 || index >= kScrollableViewAreaCount) return nullptr;
  if (entry->item_count >= kScrollableViewItemLimit) return nullptr;  // the table is full
  // The slot may still hold an item from before the last clear, so it is reset before it is
  // linked. The table never moves, which keeps the next pointers valid.
  Scrollable_View_Item* item = &g_items[index][entry->item_count++];
  *item = Scrollable_View_Item{};
  if (entry->last != nullptr) entry->last->next = item;
  else entry->first = item;
  entry->last = item;
  return item;
}

void Add_Scrollable_View_Text(int index, int x, int y, const char* text, int font, int colour, int alignment) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  int width = 0;
  Scrollable_View_Item* item = Add_Text_Item(area, kViewText, x, y, text, font, colour, &width);
  if (item == nullptr) return;
  // With alignment 1 the given x is the right end: x = 200 and a width of 60 start the text at
  // 140. The extent below uses the shifted start.
  if (alignment == 1) item->x = x - width;
  Grow_Extent(area, item->x + width, y);
}

void Add_Scrollable_View_Directed_Text(int index, int x, int y, const char* text, int font, int colour,
                                       int angle) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  int width = 0;
  Scrollable_View_Item* item = Add_Text_Item(area, kViewDirectedText, x, y, text, font, colour, &width);
  if (item == nullptr) return;
  switch (angle) {
    // Text at 90 runs up and at 180 runs left from its start, so neither reaches beyond (x, y). At
    // 270 the width extends downwards, and otherwise to the right.
    case 90: item->fourth = kDirection90; Grow_Extent(area, x, y); break;
    case 180: item->fourth = kDirection180; Grow_Extent(area, x, y); break;
    case 270: item->fourth = kDirection270; Grow_Extent(area, x, y + width); break;
    default: item->fourth = 0; Grow_Extent(area, x + width, y); break;
  }
}

void Add_Scrollable_View_Line(int index, int x1, int y1, int x2, int y2, int colour) {
  Add_Box_Item(index, kViewLine, x1, y1, x2, y2, colour);
}

void Add_Scrollable_View_Picture(int index, const char* file, int x1, int y1, int x2, int y2,
                                 int transparent_colour) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  char* copy = Copy_Text(file);
  if (copy == nullptr) return;
  // The colour field carries the transparent colour here, which drawing splits into red, green and
  // blue. The name was copied first for the same reason as in Add_Text_Item.
  Scrollable_View_Item* item = Add_Box_Item(index, kViewPicture, x1, y1, x2, y2, transparent_colour);
  if (item == nullptr) {
    free(copy);
    return;
  }
  item->text = copy;
}

void Add_Scrollable_View_Mask(int index, int x, int y, const void* mask, int colour) {
  if (mask == nullptr) return;
  const ZW_Raster* raster = static_cast<const ZW_Raster*>(mask);
  Scrollable_View_Item* item =
      Add_Box_Item(index, kViewMask, x, y, x + raster->width - 1, y + raster->height - 1, colour);
  // Only the pointer is kept, so the raster must outlive the item. Drawing reads it as const
  // again, which is why the cast changes nothing in it.
  if (item != nullptr) item->user_data = const_cast<void*>(mask);
}

void Add_Scrollable_View_Callback(int index, int x1, int y1, int x2, int y2, void* user,
                                  Scrollable_View_Drawing callback) {
  // The caller keeps ownership of the user pointer, which must stay valid until the items are
  // cleared; clearing frees texts only.
  Scrollable_View_Item* item = Add_Box_Item(index, kViewCallback, x1, y1, x2, y2, 0);
  if (item == nullptr) return;
  item->callback = callback;
  item->user_data = user;
}

void Draw_Scrollable_View_Area(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                               void* entry) {
  // 1. an inactive area draws nothing
  const Scrollable_View_Area* area = static_cast<const Scrollable_View_Area*>(entry);
  if (area == nullptr || area->active != 1) return;
  // 2. colour and viewport kept; the area is the viewport
  const int foreground = pxQFgc_();
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  pxView_(left, top, right, bottom);
  pxBuff_(1);
  // 3. background
  pxFgc_(g_background);
  pxRect_(left, top, right, bottom);
  // 4. the items in list order
  for (const Scrollable_View_Item* item = area->first; item != nullptr; item = item->next) {
    // Item coordinates count from the area's corner: with left = 100, x = 40 and scroll_x = 25 the
    // item lands at 115. For text kinds x2 and y2 carry no position and are not used.
    const int x1 = left + item->x - scroll_x, y1 = top + item->y - scroll_y;
    const int x2 = left + item->third - scroll_x, y2 = top + item->fourth - scroll_y;
    switch (item->kind) {
      case kViewText: Draw_Text_Twice(*item, x1, y1); break;
      case kViewLine:
        pxFgc_(item->colour);
        pxLine_(x1, y1, x2, y2);
        break;
      case kViewPicture: {
        int red = 0, green = 0, blue = 0;
        pxQCR_(item->colour, &red, &green, &blue);
        pxDrawTransparentDIB_(item->text, x1, y1, x2, y2, 201, -1, red, green, blue);
        break;
      }
      case kViewCallback:
        // The callback receives screen coordinates with the scroll offset already taken off, so it
        // must not subtract it again.
        if (item->callback != nullptr) item->callback(x1, y1, x2, y2, item->user_data);
        break;
      case kViewMask: {
        const ZW_Raster* mask = static_cast<const ZW_Raster*>(item->user_data);
        pxFgc_(item->colour);
        pxMask_(x1, y1, mask->bytes_per_row, mask->height, mask->bits);
        break;
      }
      case kViewDirectedText: Draw_Directed_Text(*item, x1, y1); break;
      default: break;
    }
  }
  // 5. buffering, colour and viewport back
  pxBuff_(0);
  pxFgc_(foreground);
  pxView_(vx1, vy1, vx2, vy2);
}

void Update_Scrollable_View_Area(int index) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  // 1. extent and scroll position
  Resize_Origin_of_Scrollable_Area_PS_(area->area_handle, area->extent_width, area->extent_height);
  Set_Scrollable_Area_PS_(area->area_handle, 0, 0);
  // 2. a slider only where the contents do not fit
  if (area->vslider_handle > 0)
    Change_Activity_PS_(area->vslider_handle, area->bottom - area->top >= area->extent_height ? -1 : 1);
  if (area->hslider_handle > 0)
    Change_Activity_PS_(area->hslider_handle, area->right - area->left >= area->extent_width ? -1 : 1);
  // 3. drawn where the sheet now stands
  int dx = 0, dy = 0;
  // The stored bounds are relative to the sheet's original place, so its displacement is added for
  // this direct drawing. The scroll offsets are 0 to match the position just set.
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  Change_Activity_PS_(area->area_handle, 1);
  Draw_Scrollable_View_Area(0, 0, 0, area->left + dx, area->top + dy, area->right + dx, area->bottom + dy, area);
}

void Set_Scrollable_View_Area_Activity(int index, int state) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  // Draw_Scrollable_View_Area draws only at state 1, so another value stops the drawing on this
  // side as well as in the library.
  area->active = state;
  if (area->vslider_handle > 0) Change_Activity_PS_(area->vslider_handle, state);
  if (area->hslider_handle > 0) Change_Activity_PS_(area->hslider_handle, state);
  Change_Activity_PS_(area->area_handle, state);
}

void Reshape_Scrollable_View_Area(int index, int left, int top, int right, int bottom) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  Reshape_Scrollable_Area_PS_(area->area_handle, left, top, right, bottom, 5, 10, 5, 10);
  // The entry has to follow the library's rectangle, because the slider decision and the direct
  // drawing in Update_Scrollable_View_Area rely on these bounds.
  area->left = left;
  area->top = top;
  area->right = right;
  area->bottom = bottom;
}

void Clear_Scrollable_View_Items(int index) {
  Scrollable_View_Area* area = Area_In_Use(index);
  if (area == nullptr) return;
  for (Scrollable_View_Item* item = area->first; item != nullptr; item = item->next) {
    // Line, mask and callback items have a null text, which free accepts.
    free(item->text);
    item->text = nullptr;
  }
  // With the list and the count reset, the slots are handed out again from the first one. The
  // extent starts anew too, so old contents no longer keep a slider active.
  area->first = area->last = nullptr;
  area->item_count = 0;
  area->extent_width = area->extent_height = 0;
}

void Remove_Scrollable_View_Area(int index) {
  if (Area_In_Use(index) == nullptr) return;
  // Items go first: once the handle is −1, clearing would return early and the texts would stay
  // allocated.
  Clear_Scrollable_View_Items(index);
  Scrollable_View_Areas[static_cast<size_t>(index)].area_handle = -1;
}

void Remove_Scrollable_View_Areas(void) {
  for (int index = 0; index < kScrollableViewAreaCount; ++index) Clear_Scrollable_View_Items(index);
  for (Scrollable_View_Area& area : Scrollable_View_Areas) area.area_handle = -1;
}

int Get_Text_Width(const char* text) {
  int left = 0, top = 0, right = 0, bottom = 0;
  // The width comes from the bounding box in the font selected at the moment, so the font has to
  // be set before the call.
  pxQTxX_(0, 0, text, &left, &top, &right, &bottom);
  return right - left;
}
