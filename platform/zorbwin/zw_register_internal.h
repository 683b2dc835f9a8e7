// What the sheets share with their registers (tabbed pages) and the copy button (not for the
// system's code).
#pragma once

#include <functional>
#include <string>

#include "platform/zorbwin/zorbwin.h"

// The picture of the library's copy button (Add_Copy_Button_to_PS_); the line `kopieren` presses
// the button that carries it.
extern const ZW_Raster zw_copy_button_raster;

// An element was added to the sheet: it belongs to the register page being filled there, if any.
void zw_register_note_element(int sheet, int handle);
// True when a page of the sheet is being filled and the element (or text) lies elsewhere: a
// text drawn now paints over an earlier one at its place only on the same page.
bool zw_register_fills_another_page(int sheet, int handle);
// True when the text lies on a register page and the element does not lie on that same page:
// a text of a page names only the elements of its page.
bool zw_register_apart(int text, int element);
// True when the element (or register) lies on a page that is not chosen, or on a page of a
// register that is itself hidden so.
bool zw_register_hides(int handle);
// The lines that describe the sheet's shown registers on the screen text.
std::string zw_register_lines(int sheet);
// The user chooses a page of a shown register of the sheet, by its tab label or its id (a label
// that is a number counts as an id). 1 with *id when chosen; 0 when no shown page has that name
// (a message is printed unless `quiet`).
int zw_register_choose(int sheet, const std::string& name, bool quiet, int* id);
// Appends the SVG of the sheet's shown registers: tabs and page frame. `place` turns a sheet
// position into a screen position.
void zw_register_svg(std::string& svg, int sheet, const std::function<void(int, int, int*, int*)>& place);
// The sheet has gone: its registers go with it.
void zw_register_forget_sheet(int sheet);
