// What the layer keeps of the look-and-feel calls and the palette, for tests and snapshots.
#pragma once

struct ZW_Look {
  int menu_colours[6];
  int menu_spaces[5];
  int menu_font;
  void (*screen_care)(void);
  int screen_care_delay;
  int screen_care_active;
  double double_click_seconds;
  int click_key;
  double menu_click_seconds;
  int call_always;
  int calculator_menu_entries;
  int server_state_depth;    // saves of the server state that no restore has undone yet
  int screen_care_resets;    // times the screen-care interval was reset
  int helpview_call_always;  // the help viewer's call-always flag as last set (1 at start)
};
const ZW_Look* zw_look(void);
// RGB of a palette slot; 0 when the slot was never set.
int zw_palette_rgb(int slot, int rgb[3]);
// The font of the screen texts as chosen last (0 until one is chosen).
int zw_drawing_font(void);
