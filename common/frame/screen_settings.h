// Palette, look-and-feel settings from the environment, toolbar buttons and module pictures.
#pragma once

// Fills the palette, reads BUTTON.CI, MENUE.CI, SHADOW.CI, SUNNY.CI, DARK.CI (three integers
// each), MENUE.SPACE, MENUE.FONT, SCREENSAVE.FUNC, SCREENSAVE.DELAY, MOUSE.DCDT, MOUSE.CKEY and
// MENUE.CLKT (one integer each; absent or unreadable values take the defaults), configures the
// library's styles and finally takes the host's colour scheme for the named menu slots.
void Init_Screen_Settings();

// Where the programs' settings differ; the reading of the variables is the same for all.
struct Screen_Settings_Variant {
  bool clear_in_host_colour;   // clear the screen in the host's colour -1 instead of black
  bool nearest_blue_and_grey;  // blue and mid grey as the palette's nearest colours to
                               // (0, 0, 255) and (100, 100, 85) instead of blue slot 6
  bool calculator_menu;        // hand the calculator its menu "Zahlenablage"
  int sheet_base_x, sheet_base_y;              // property-sheet screen base: corner and
  int sheet_base_shrink_x, sheet_base_shrink_y;  // screen size less these
  // The calculator's menu when calculator_menu is set (null: "Zahlenablage" alone).
  const struct ZW_Menu* calculator_menu_entries = nullptr;
};
constexpr Screen_Settings_Variant kFrameScreenSettings = {false, false, true, 5, 5, 12, 12};
// The settings as Init_Screen_Settings describes them, with the variant's differences.
void Apply_Screen_Settings(const Screen_Settings_Variant& variant);
// Prepares one toolbar button: frame reset, action state 0, coloured layout when `snap` is
// non-zero, and the comment when one is given.
void Set_Toolbar_Button_Comment(int handle, int snap, const char* comment);
// Draws a component's system picture into the work area: name.BMP when that file is in the
// host data path, else the vector picture name.RPC at (x, y); then the name in grey.
void Draw_Module_Picture(const char* name, int x, int y);
