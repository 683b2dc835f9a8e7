// Shared state of the window layer's units (not for the system's code).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/text_codec.h"
#include "platform/zorbwin/zorbwin.h"

// --- terminal ---
bool zw_quiet();
// Writes UTF-8 text to the terminal (unless quiet) and flushes.
void zw_print(const std::string& utf8);
void zw_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- event stream ---
// ZW_NONE: a poll of a shown window found nothing yet (the line is empty).
enum ZW_Read { ZW_LINE, ZW_END, ZW_NONE };
// Reads the next event line. Comment lines, `snapshot`, `close` and `signal ...` are acted on
// and passed over, and so are empty lines unless keep_empty is set. At the first end of the
// stream the registered close function is asked (it may end the process).
ZW_Read zw_read_event(std::string& line, bool keep_empty = false);
// Looks at the next event line without taking it (same passing-over as zw_read_event). With a
// window it never waits: what the window and the stream hold already, or ZW_NONE.
ZW_Read zw_peek_event(std::string& line);
// With a window: waits for a line of the window's input (ZW_LINE), or until a line of the stream
// waits, which is left for the next reader (ZW_NONE). What a window shows until the engineer
// closes it (the output-list viewer, a message box) waits so: a script line goes on to the
// program as without the window. Without a window: ZW_NONE at once.
ZW_Read zw_read_window_event(std::string& line);
// Takes the line that zw_peek_event showed.
void zw_take_peeked();
// The program waits for input after the end of the stream: the run ends with exit code 0.
[[noreturn]] void zw_end_waiting();
// Starts reading the stream afresh from standard input (or ZORBWIN_EVENTS), for tests.
void zw_restart_stream(void);
// Splits "word rest" (blanks around both trimmed).
void zw_split_word(const std::string& line, std::string& word, std::string& rest);

// --- window (window.cpp) ---
// Decides once whether the screen is shown in a real window and opens it; called before an event
// file is put onto standard input. A window that cannot be opened leaves the run on the stream.
void zw_window_start(void);
bool zw_window_active(void);
// Shows the scene and waits for the window's input (returns 0 when it queued a line) or for
// `fd` to be readable (returns 1); `fd` < 0: the window alone. Without a window: 1 at once.
int zw_window_wait(int fd);
// Handles the window's input already there and shows a changed scene, without waiting.
void zw_window_pump(void);
// true: a dialog has ended and the program goes to work, the window shows a busy pointer;
// false: a dialog begins, and the clicks that came while the program worked are dropped.
void zw_window_busy(bool on);

// --- keys ---
// Keystrokes in the stream count as typed after the screen before them was shown: key polls
// see them only while the stream keys are open (a sheet was activated since the last close).
void zw_open_stream_keys(bool open);
void zw_buffer_key(int code);
// "key esc" / "key enter" / "key <code>": 1 and the code; 0 for other lines.
int zw_parse_key(const std::string& line, int* code);

// --- signals ---
// Runs the registered signal response when its flag is set (not while it already runs).
void zw_check_signal();

// --- screen ---
void zw_ensure_screen();
// The screen as SVG text: what a snapshot file holds and what a window shows.
std::string zw_scene_svg();
// Writes the screen as the next SVG file of ZORBWIN_SNAPSHOT (when set).
void zw_snapshot();
// Appends the SVG of the property-sheet stack (drawn over the screen). For each sheet shown,
// `onto(svg, handle, false)` appends what was drawn onto it before it was shown (over its
// background, under its elements) and `onto(svg, handle, true)` what was drawn after (on top).
void zw_sheets_svg(std::string& svg, void (*onto)(std::string& svg, int sheet, bool shown));
// Handle of the sheet defined last (0 when none) and whether a sheet is shown (activated).
int zw_top_sheet();
bool zw_sheet_shown(int sheet);
// The sheet on top, activated and not printed since: its screen text is printed now, as the
// program waits for input with it (a sheet is shown once, with the values it waits with).
void zw_print_waiting_sheet();
// What a sheet shows has changed: its screen text is printed again before the next input.
void zw_sheet_changed(int sheet);
// Shrinks the far corner (*x2, *y2) of a box placed at (x1, y1) on a shown sheet so that no
// field of that sheet lies inside it (buttons may): it ends above a field below its corner, or
// left of one beside it. Sheet 0 or one not shown: unchanged.
void zw_keep_clear_of_elements(int sheet, int x1, int y1, int* x2, int* y2);
// Shrinks the far corner (*x2, *y2) of a picture placed at (x, y) so that the picture stays
// inside the smallest frame of the top sheet that holds (x, y), with the margin it has there.
void zw_fit_into_sheet_frame(int x, int y, int* x2, int* y2);
// A colour value (palette slot or direct colour) as "#rrggbb".
std::string zw_colour(int colour);
void zw_svg_text(std::string& svg, int x, int y, const std::string& utf8, const char* fill,
                 int size = 12, const char* weight = "normal");
void zw_svg_rect(std::string& svg, int x1, int y1, int x2, int y2, const char* fill,
                 const char* stroke);
// A slider of the window's own views (the output-list viewer, an open list, a table shown in a
// sheet): its track x1..y2 and its thumb from thumb_top, thumb_height pixels long, in a group of
// the class `css_class`.
void zw_svg_slider(std::string& svg, const char* css_class, int x1, int y1, int x2, int y2, int thumb_top,
                   int thumb_height);
// Width in pixels of a UTF-8 text in the snapshots' font (an estimate from its advance widths).
double zw_svg_text_width(std::string_view utf8, double size, bool bold = false);
// Where the box of a label lies beyond the end of its leader in the direction `angle` (degrees,
// counter-clockwise, as on paper): across 1 right of the end, -1 left of it, 0 centred on it;
// down 1 below the end, -1 above it, 0 centred. A leader that runs sideways puts the box beside
// its end, one that runs up or down centres it there. The screen's and the printer's labels.
void zw_label_side(double angle, int& across, int& down);
// How a fitted text is drawn: colour, size in pixels, weight, and a class naming its role
// (null: none).
struct ZW_Svg_Look {
  const char* fill;
  int size;
  bool bold;
  const char* css_class;
  // A text that must stay whole (a label): the smallest size it may be set in, and beyond that
  // it is set tighter, never shortened. 0: at most three quarters smaller, then shortened.
  int smallest = 0;
};
// The smallest size a label is set in to fit its room (pixels): still read at a glance.
constexpr int kZW_Smallest_Label = 8;
// Draws styled runs with the left end of their baseline at (x, y). A text wider than max_width
// (0: no limit) is set smaller (down to three quarters, or to look.smallest), then tighter, and
// when that is not enough shortened with an ellipsis (a text with look.smallest: squeezed). Sub- and superscripts are spans shifted off the baseline.
// Returns the width drawn.
int zw_svg_runs(std::string& svg, int x, int y, std::vector<ZW_OLI_Run> runs, const ZW_Svg_Look& look,
                int max_width);
// The same for a code-page-850 text with markup escapes and glyph bytes.
int zw_svg_markup_text(std::string& svg, int x, int y, std::string_view cp850, const ZW_Svg_Look& look,
                       int max_width);
// Width in pixels of a code-page-850 text with markup escapes, drawn in `look` without a limit.
double zw_svg_markup_width(std::string_view cp850, const ZW_Svg_Look& look);
// Where a word (code page 850, letters only) may be broken at a line end, between its
// syllables: the offsets of the letters that may begin a line, rising, each marked when the
// words of a compound meet there (syllables.cpp). None for a word with other characters.
struct ZW_Break {
  size_t at;
  bool joint;
};
std::vector<ZW_Break> zw_syllable_breaks(const std::string& cp850);
// Advance of a character of the snapshots' fixed-pitch font (DejaVu Sans Mono), in font sizes.
constexpr double kZW_Fixed_Pitch = 0.602;
// Draws styled runs in the fixed-pitch font with the left end of their baseline at (x, y): every
// character takes one cell of kZW_Fixed_Pitch times the size, sub- and superscripts too, so
// that columns aligned with blanks stay aligned. Not fitted: the caller cuts what has no room.
void zw_svg_fixed_pitch_runs(std::string& svg, int x, int y, const std::vector<ZW_OLI_Run>& runs,
                             const ZW_Svg_Look& look);
// A round tick step of a scale (1, 2 or 5 times a power of ten) not below `raw` (> 0).
double zw_round_step(double raw);
// The colour of the last filled rectangle drawn onto the sheet before it was shown that covers
// the screen point (x, y), as "#rrggbb"; empty when none does (the sheet's own colour shows).
std::string zw_colour_under(int sheet, int x, int y);
// A text colour that reads on `under` ("#rrggbb" both): `fill` itself when it stands out enough
// from it, else a colour of the same kind that does (a grey stays a grey, lighter or darker).
// The contrast of two colours ("#rrggbb"), from 1 (the same brightness) to 21 (black on white).
double zw_contrast(const std::string& a, const std::string& b);
constexpr double kZW_Text_Contrast = 4.0;    // what an active text keeps against its ground
constexpr double kZW_Greyed_Contrast = 2.5;  // what a greyed one keeps
std::string zw_readable_colour(const std::string& fill, const std::string& under, bool greyed);
// What was drawn onto `sheet` clipped to exactly the viewport x1..y2 goes: a scroll area draws its
// whole view anew when it scrolls, and the drawing it covers would pile up in the scene.
void zw_forget_view_drawing(int sheet, int x1, int y1, int x2, int y2);
// A message box shown in the snapshots while the layer waits for its answer.
void zw_set_message_overlay(const std::vector<std::string>& utf8_lines);
// A frame drawn into the message box that stands (all of it inside the box) becomes part of the
// box and goes with it; false (nothing drawn) when no box stands there.
bool zw_frame_onto_message(int x1, int y1, int x2, int y2, int colour);
// Where the box of the overlay stands (x < 0: in the middle of the screen), its symbol (0 none)
// and font (2 the small one).
void zw_set_message_look(int x, int y, int symbol, int font);
// Folder of the picture files (ZORBWIN_PICTURES), empty when none.
std::string zw_picture_path(const char* file);

// --- output lists ---
// Renders an output list, or one table block of it, as UTF-8 text lines.
std::vector<std::string> zw_render_oli(const std::vector<std::string>& cp850_lines, bool terminal);
// The same lines decoded into their styled runs (headings bold, their underlines and the
// separators as plain runs), for a screen that draws the markup.
std::vector<ZW_OLI_Line> zw_render_oli_lines(const std::vector<std::string>& cp850_lines);

// --- displays of the output-list library in a sheet ---
// A table or XY plot that the output-list library shows in a sheet while it is active: its
// screen text follows the sheet's texts, its SVG is drawn over the sheet's background. Returns
// the display's id (> 0), 0 for sheet 0. `scroll` (may be empty) takes the two scroll positions
// the stream line `scroll anzeige <first> <second>` gives.
// How far a display reaches and where it stands: its area (screen pixels), how many lines or
// curves it holds and shows at a time, and its two scroll positions (the first as shown).
// A display's area, its lines (or curves): how many it holds, shows and the first shown; and its
// second position: for a table the first character column shown, of the `columns` of its widest
// line, `cells` of which it shows (0 and 0: it does not scroll sideways).
struct ZW_Display_Extent {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int count = 0, visible = 0, first = 0, second = 0;
  int columns = 0, cells = 0;
};
// `extent` (may be empty): a display that holds more than it shows gets a slider at the right
// edge of its area (and one along its foot for lines wider than it), and the window's wheel
// and keys scroll it.
int zw_add_display(int sheet, std::function<std::string()> lines, std::function<void(std::string&)> svg,
                   std::function<void(int, int)> scroll = {}, std::function<ZW_Display_Extent()> extent = {});
// The width of that slider, pixels: what the display draws ends left of it.
constexpr int kZW_Display_Slider = 15;
// The extents of the displays of a sheet that say theirs.
std::vector<ZW_Display_Extent> zw_display_extents(int sheet);
// The track of a display's slider (x1..x2, y1..y2); empty (x2 <= x1) when it shows all it holds.
void zw_display_track(const ZW_Display_Extent& e, int* x1, int* y1, int* x2, int* y2);
// The track of the slider along its foot; empty (x2 <= x1) when it shows its lines whole.
void zw_display_track_across(const ZW_Display_Extent& e, int* x1, int* y1, int* x2, int* y2);
void zw_remove_display(int id);
// The content of a display has changed: its sheet's screen text is printed again.
void zw_display_changed(int id);
// Scrolls the displays of a sheet that can scroll; returns how many there are.
int zw_scroll_displays(int sheet, int first, int second);
// The screen text and the SVG of the displays of a sheet; a removed sheet forgets its displays.
std::string zw_display_lines(int sheet);
void zw_display_svg(std::string& svg, int sheet);
void zw_display_forget_sheet(int sheet);
