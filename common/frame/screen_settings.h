// Palette, look-and-feel settings from the environment, toolbar buttons and module pictures.
#pragma once

// Fills the palette, reads BUTTON.CI, MENUE.CI, SHADOW.CI, SUNNY.CI, DARK.CI (three integers
// each), MENUE.SPACE, MENUE.FONT, SCREENSAVE.FUNC, SCREENSAVE.DELAY, MOUSE.DCDT, MOUSE.CKEY and
// MENUE.CLKT (one integer each; absent or unreadable values take the defaults), configures the
// library's styles and finally takes the host's colour scheme for the named menu slots.
void Init_Screen_Settings();
// Prepares one toolbar button: frame reset, action state 0, coloured layout when `snap` is
// non-zero, and the comment when one is given.
void Set_Toolbar_Button_Comment(int handle, int snap, const char* comment);
// Draws a component's system picture into the work area: name.BMP when that file is in the
// host data path, else the vector picture name.RPC at (x, y); then the name in grey.
void Draw_Module_Picture(const char* name, int x, int y);
