// Scrollable view areas: up to six rectangles inside the property sheet on screen whose contents
// (texts, lines, pictures, masks, drawings of the caller) may be larger than the rectangle and
// are scrolled with sliders. The module keeps the contents as a list of drawing items per area,
// computes their extent and draws them when the window library asks.
//
// Usage: define the sheet, Add_Scrollable_View_Area, add items, Update_Scrollable_View_Area, run
// the sheet, Remove_Scrollable_View_Areas, undefine the sheet. Every operation that takes an area
// index does nothing for an index outside 0 to 5 or a free entry. Item coordinates are pixels
// relative to the area's top left corner.
#pragma once

#include <array>

constexpr int kScrollableViewAreaCount = 6;
// Items of one area live in a fixed table of this many; a full table refuses the item.
constexpr int kScrollableViewItemLimit = 500;
constexpr int kScrollSliderAllowance = 17;  // pixels a slider takes from the area
constexpr int kBoldFontFlag = 0x10000;       // added to a font number: the text is drawn bold

enum Scrollable_View_Item_Kind {
  kViewText = 1,
  kViewLine = 2,
  kViewPicture = 3,
  kViewCallback = 4,
  kViewMask = 5,
  kViewDirectedText = 6
};

// A drawing of the caller: (left, top, right, bottom) in screen pixels and its data.
typedef void (*Scrollable_View_Drawing)(int left, int top, int right, int bottom, void* user);

// One drawing item. Invariant: `text` is a heap copy owned by the item for kinds 1, 3 and 6 and
// null otherwise; `next` links the items of one area in the order they were added.
struct Scrollable_View_Item {
  int kind;
  int colour;  // palette slot; for a picture the transparent colour
  int font;    // kinds 1 and 6
  int x, y;    // first corner
  int third;   // kinds 1, 6: bold flag; kinds 2 to 5: x of the second corner
  int fourth;  // kinds 2 to 5: y of the second corner; kind 6: direction 0, 0x100, 0x200, 0x400
  char* text;
  Scrollable_View_Drawing callback;  // kind 4
  void* user_data;                   // kind 4: the callback's data; kind 5: the mask (ZW_Raster)
  Scrollable_View_Item* next;
};

// One area. Invariant: free while area_handle < 0; right and bottom are already reduced by the
// sliders; the extents only grow while items are added and are 0 for an empty list.
struct Scrollable_View_Area {
  int left, top, right, bottom;
  int extent_width, extent_height;
  int area_handle;
  int vslider_handle;  // 0: none
  int hslider_handle;  // 0: none
  int active;          // 1: the contents are drawn
  Scrollable_View_Item* first;
  Scrollable_View_Item* last;
  int item_count;
};

extern std::array<Scrollable_View_Area, kScrollableViewAreaCount> Scrollable_View_Areas;

// A new area in the sheet being defined, with the wanted sliders (non-zero: wanted); a vertical
// slider takes 17 pixels from the right, a horizontal one from the bottom. Returns 0 to 5, or -1
// with the line "maximale Anzahl Scrollable_View_Areas erreicht" on standard output when all six
// are in use.
int Add_Scrollable_View_Area(int left, int top, int right, int bottom, int horizontal_slider,
                             int vertical_slider);
// A text; the font may carry kBoldFontFlag. Alignment 1 puts its right end at x, any other its
// left end.
void Add_Scrollable_View_Text(int index, int x, int y, const char* text, int font, int colour, int alignment);
// A text in one of four directions: angle 90, 180 or 270 degrees, any other value 0.
void Add_Scrollable_View_Directed_Text(int index, int x, int y, const char* text, int font, int colour,
                                       int angle);
void Add_Scrollable_View_Line(int index, int x1, int y1, int x2, int y2, int colour);
// A picture file drawn into the rectangle with one transparent colour. A library routine: no
// program adds a picture; tested with the extents of the items.
void Add_Scrollable_View_Picture(int index, const char* file, int x1, int y1, int x2, int y2,
                                 int transparent_colour);
// A one-bit mask (the window library's ZW_Raster) at (x, y) in the colour.
void Add_Scrollable_View_Mask(int index, int x, int y, const void* mask, int colour);
// A drawing of the caller, called with its rectangle in screen pixels whenever the area is drawn.
void Add_Scrollable_View_Callback(int index, int x1, int y1, int x2, int y2, void* user,
                                  Scrollable_View_Drawing callback);
// Hands the extent to the library, scrolls to the top left, switches each slider active only
// when the contents do not fit that way, and draws the area.
void Update_Scrollable_View_Area(int index);
// Stores the state (1 active, -1 inactive) and hands it to the sliders and the area.
void Set_Scrollable_View_Area_Activity(int index, int state);
// Moves and resizes the area (no slider allowance).
void Reshape_Scrollable_View_Area(int index, int left, int top, int right, int bottom);
// Frees every item; the area stays in use with extents 0.
void Clear_Scrollable_View_Items(int index);
// Frees the items and the entry.
void Remove_Scrollable_View_Area(int index);
// Frees the items of every area and all six entries; the caller then ends the sheet.
void Remove_Scrollable_View_Areas(void);
// The redraw the window library calls: scroll offsets, the area's screen rectangle and the entry.
void Draw_Scrollable_View_Area(int unused, int scroll_x, int scroll_y, int left, int top, int right,
                               int bottom, void* entry);
// Appends an empty item to the area's list and returns it; null when the area's table is full.
Scrollable_View_Item* Append_Scrollable_View_Item(Scrollable_View_Area* entry);
// Width in pixels of the text in the current font.
int Get_Text_Width(const char* text);
