// The window library's services that the support library of the connection programs uses:
// scrollable areas in sheets with their sliders, directed texts and the fixed text metric,
// palette queries, the mouse, the raster operation and the mouse cursor.
#pragma once

// --- scrollable areas -------------------------------------------------------------------------
// The library calls the redraw function of an area with (unused, scroll x, scroll y, left, top,
// right, bottom, user data): the scroll offsets of the contents and the area's rectangle on the
// screen (moved along when the sheet was dragged).
typedef void (*ZW_Scroll_Redraw)(int unused, int scroll_x, int scroll_y, int left, int top, int right,
                                 int bottom, void* user);
// A scrollable area in the sheet being defined, (left, top)-(right, bottom) in screen pixels; the
// style arguments are kept only. Returns its handle (> 0), 0 without a sheet or when 64 areas are
// in use. The area leaves with its sheet. On the event stream `scroll <handle> <x> <y>` scrolls the
// contents to (x, y) (kept between 0 and the contents' size less the visible size) and redraws.
int Add_Scrollable_Area_to_PS_(int left, int top, int right, int bottom, int a, int b, int c, int d,
                               ZW_Scroll_Redraw redraw, void* user, int e);
// A vertical or horizontal slider of the area; the style arguments are kept only. Returns its
// handle, 0 for an unknown area or one that has that slider already. Change_Activity_PS_ takes
// area and slider handles; an area scrolls only in the directions of its active sliders.
int Add_VSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d);
// The step of a slider as a share of the visible size (kept only).
int Set_VSlider_Speed_(int slider, double share, int a, int b);
int Set_HSlider_Speed_(int slider, double share, int a, int b);
// The size of the area's contents in pixels. Returns the area, 0 when unknown.
int Resize_Origin_of_Scrollable_Area_PS_(int area, int width, int height);
// Scrolls the contents to (x, y) without redrawing. Returns the area, 0 when unknown.
int Set_Scrollable_Area_PS_(int area, int x, int y);
// Moves and resizes the area; the style arguments are kept only. Returns the area, 0 when unknown.
int Reshape_Scrollable_Area_PS_(int area, int left, int top, int right, int bottom, int a, int b, int c,
                                int d);
// How far the user has dragged the sheet now being defined or edited since it was defined.
void Inquire_Prop_Sheet_Displacement_(int* dx, int* dy);

// --- texts and colours ------------------------------------------------------------------------
// The fixed text metric of the layer: every character of every font is kZW_Char_Width pixels wide
// and a line kZW_Line_Height pixels high, so that extents computed from texts are the same on
// every machine. (x, y) is the left end of the baseline.
constexpr int kZW_Char_Width = 10;
constexpr int kZW_Line_Height = 16;
void pxQTxX_(int x, int y, const char* text, int* left, int* top, int* right, int* bottom);
// A text of at most `length` characters at (x1, y1) in one of four directions (0, 0x100 90
// degrees, 0x200 180, 0x400 270); the second corner and the direction are kept only.
void pxBTxt_(int x1, int y1, int x2, int y2, const char* text, int length, int direction);
// The red, green and blue of a palette slot (0 for a slot never set).
void pxQCR_(int slot, int* red, int* green, int* blue);
// The palette slot nearest to a colour (the host's name of Nearest_Color_Index_).
int Nearest_RGB_Color_(int red, int green, int blue);

// --- mouse, raster operation, cursor ----------------------------------------------------------
// Mouse position and left button as the last Get_Mouse_Event_ read them.
extern int _M_XPOS, _M_YPOS, _M_LEFT;
// Reads the mouse: a line `mouse <x> <y> <left>` (left 1 held, 0 released) standing next in the
// event stream is taken; otherwise the position stays and the left button counts as released,
// so that a drag loop ends. Returns 1 when a line was taken, else 0.
int Get_Mouse_Event_(void);
void msVisi_(int visible);  // 0 shows, -1 hides the mouse cursor
// Raster operation of later lines: 0 draw, 3 exclusive or (drawing a line twice removes it).
void pxSBop_(int operation);
void setMouseCursor_(int cursor);  // 0 the arrow, 6 the busy cursor
// What the layer keeps of the three calls above, for tests.
int zw_mouse_visible(void);
int zw_raster_operation(void);
int zw_mouse_cursor(void);
