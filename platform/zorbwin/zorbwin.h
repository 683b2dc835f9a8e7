// The window library: our substitute.
//
// The user works with the program through the event stream (standard input, or the file named
// by ZORBWIN_EVENTS); what the screen shows is written as text to standard output (nothing with
// ZORBWIN_QUIET). Drawing and property sheets are kept as a display list of a virtual screen,
// written as SVG files into ZORBWIN_SNAPSHOT when set. Texts handed in are code page 850; the
// layer prints and draws them as UTF-8 and stores typed text back as code page 850.
//
// Element handles are positive integers, unique for the run. Every function that takes a
// handle ignores an unknown one.
#pragma once

#include <stdio.h>

// A one-bit picture: rows of bits, top row first, most significant bit leftmost.
struct ZW_Raster {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;
};

// --- screen -------------------------------------------------------------------------------
extern int _NPIXEL_X;  // screen width in pixels (1024, or ZORBWIN_SIZE=WxH)
extern int _NPIXEL_Y;  // screen height in pixels (768)

// Named colour slots of the library; the program assigns them (palette slot numbers).
extern int _BLACK_CI, _WHITE_CI, _DGREY_CI, _RED_CI, _GREEN_CI, _BLUE_CI, _EDIT_BG_CI, _YELLOW_CI;
extern int _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_SUN_CI, _MENUE_LIN_CI;
extern int _MGREY_CI;  // mid grey (palette slot 7 until the program assigns it)
extern int _N_COLORS;  // number of palette slots the screen offers (256)

int Init_Grafik_Mode_(void);  // 0 when the screen is ready
void Exit_Grafik_Mode_(void);  // writes a last snapshot
void Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);
void Init_Mouse_Position_(int x, int y);
void msStCu_(int x, int y);  // puts the mouse cursor
// Where the mouse is: the place the program last put the cursor or the last `mouse` line read,
// and whether the left button is held (1) there. Any pointer may be null.
void msStat_(int* x, int* y, int* buttons);
void Init_RFont_(void);
// The text font is kept on a small stack (16 deep). A call with a font (0 or more) keeps the
// current font and selects the given one; a call without one goes back to the font kept last.
// Both names do both, because the programs call them in either order: Push_RFont_(4096) ...
// Pop_RFont_() as well as Pop_RFont_(1) ... Push_RFont_(). Texts keep their size here.
void Push_RFont_(int font = -1);
void Pop_RFont_(int font = -1);

// --- drawing (screen coordinates, current colours) ----------------------------------------
// A colour is a palette slot (0..255) or a direct colour: kZW_Direct_Colour plus one byte that
// holds red, green and blue in 3, 3 and 2 bits (RRRGGGBB), whatever the palette holds. The
// drawing calls, the picture colour maps and the sheets' element colours take both.
constexpr int kZW_Direct_Colour = 0x10000000;
void pxSCR_(int slot, int r, int g, int b);  // sets a palette slot (0..255)
int Nearest_Color_Index_(int r, int g, int b);
void pxFgc_(int colour);
void pxBgc_(int colour);
void pxCls_(void);  // clears the screen in the background colour
void pxRect_(int x1, int y1, int x2, int y2);  // filled rectangle in the foreground colour
void pxLine_(int x1, int y1, int x2, int y2);
void pxText_(int x, int y, const char* text);
// The foreground colour now set (palette slot or direct colour).
int pxQFgc_(void);
// Fills the polygon of the n points (xs[i], ys[i]) in the foreground colour; n below 3 or
// above 4096, or a missing array, draws nothing.
void pxFill_(int n, const int* xs, const int* ys);
// The viewport: every later drawing call is clipped to the rectangle (corners in either
// order). The whole screen until set.
void pxView_(int x1, int y1, int x2, int y2);
// The outline of a circle about (x, y) of radius r pixels in the foreground colour; a radius
// of 0 or less draws nothing.
void pxCrcl_(int x, int y, int r);
// The viewport now set, so that a caller can restore it with pxView_ (any pointer may be null).
void pxQVwp_(int* x1, int* y1, int* x2, int* y2);
// Draws a one-bit mask (rows top first, most significant bit leftmost) in the foreground colour.
void pxMask_(int x, int y, int bytes_per_row, int rows, const unsigned char* bits);
// A small status picture of a tree view: the raster's set bits drawn with their top left corner
// at (x, y) in the foreground colour; `flag` is kept only. A null raster draws nothing.
void Draw_TreeViewImage_(int x, int y, const struct ZW_Raster* image, int flag);
void pxBuff_(int on);  // drawing goes straight to the display list here
void pxFlsh_(void);
// Remembers what the screen shows so that Restore_Screen_Rectangle_ takes back everything drawn
// since (the rectangle only says where). Returns a handle, restorable once.
int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle_(int handle);
// Draws a BMP picture into the rectangle; a picture not found in ZORBWIN_PICTURES is drawn as
// a framed placeholder with its name. Returns 0.
int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode, int c1,
                          int c2, int c3, int c4);
// Draws a BMP picture (the colour r, g, b transparent) scaled into the rectangle. With a source
// rectangle (sx1, sy1)-(sx2, sy2), corners included, in pixels of the picture from its top left,
// only that part of it is drawn (a sheet of small pictures); without one (any of them negative or
// a corner before the first) the whole picture. A missing picture is drawn as a framed
// placeholder with its name and the part asked for.
int pxDrawPartialTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode, int r,
                                 int g, int b, int sx1 = -1, int sy1 = -1, int sx2 = -1, int sy2 = -1);
// Draws an RPC vector picture at (x, y) in the seven colours of Set_RPC_Color_; a missing one
// as a placeholder. Returns 0.
int Draw_RPC_File_(const char* file, int x, int y);
void Set_RPC_Color_(const int colours[7]);

// --- rulers (scaled tick lines along the edges of a drawing) ----------------------------------
// A drawing maps its own units to pixels with the caller's functions; the rulers place ticks at
// round values of those units. Settings are kept until changed.
// Which edges carry a ruler, a sum of 1 (top), 2 (bottom), 4 (left) and 8 (right); 5 puts one
// along the top and one along the left edge.
void Set_Lineal_Type_(int type);
// Colours of the ruler band (background), of its ticks and of its frame line, and the map of a
// vertical pixel to the drawing's vertical value (for the left and right rulers).
void Set_Lineal_Color_(int background, int ticks, int frame, double (*vertical_pixel_to_value)(int));
// The maps of the drawing: horizontal value to pixel, vertical value to pixel, horizontal pixel
// to value (for the top and bottom rulers).
void Set_Lineal_Transform_(int (*horizontal_value_to_pixel)(double),
                           int (*vertical_value_to_pixel)(double),
                           double (*horizontal_pixel_to_value)(int));
// The rectangle (screen pixels) that holds drawing and rulers; the rulers take a band of
// `band` pixels inside its edges.
void Set_Lineal_Viewport_(int band, int x1, int y1, int x2, int y2);
// Draws the rulers with the current settings: a band per edge with a tick at every round
// value, longer ticks at every fifth. Nothing is drawn while a map is missing. Returns 0, 1
// when nothing could be drawn.
int Draw_Lineal_(void);

// --- property sheets ------------------------------------------------------------------------
// Pictures of the library's standard buttons; buttons carrying the OK or the cancel picture are
// pressed by the lines `ok` and `abbruch`.
extern const struct ZW_Raster _SYMBOLIC_OK_RASTER, _SYMBOLIC_BREAK_RASTER, _SYMBOLIC_YES_RASTER,
    _SYMBOLIC_NO_RASTER, _SYMBOLIC_MORE_RASTER;
// Looks of alternative and logical buttons.
extern const struct ZW_Raster _RADIO_BUTTON_LAYOUT, _CHBOX_BUTTON_LAYOUT;

// Non-zero while sheets offer the library's own menu; a program sets it to 0 around a sheet
// of its own and restores it afterwards (kept only).
extern int _PROP_SHEET_MENUE;

void Init_Prop_Sheets_(void);
void Exit_Prop_Sheets_(void);
// Defines a new sheet and makes it the current one (sheets stack; Undefine_Prop_Sheet_ returns
// to the previous). Returns the sheet's handle.
int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int frame, int shadow, const char* title,
                       int style, int mode);
// Element and text positions are given either in screen coordinates or relative to the
// sheet's top left corner; a position outside the sheet's rectangle counts as relative.
// A push button; pressing it ends Edit_Prop_Sheet_ with `id`.
int Add_Single_Button_to_PS_(int x, int y, int kind, int id, const char* text,
                             const void* picture, int flag);
// A number field bound to *value, shown with `format` in `width` characters.
int Add_Float_to_PS_(int x, int y, int width, const char* format, int flag, int id, double* value);
// Stepping arrows for a number field; typed values must then lie in [min, max].
int Add_SingleStep_to_Float_(int handle, double min, double step, double max);
// A string list bound to the chosen index *index; entries are added by Fill_Stringlist_of_PS_.
int Add_Stringlist_to_PS_(int x, int y, int flag, int id, int width, int rows, int capacity,
                          int* index);
// Appends an entry. `mode` is the entry's text colour, or kListEntryHeading for a heading line
// that groups the entries after it (the screen shows it framed by "=="; it can still be chosen,
// and the dialog decides what choosing it means).
constexpr int kListEntryHeading = 3;
// A greyed entry: shown in grey (the screen marks it "(grau)"); it can still be chosen, and the
// dialog decides what choosing it means.
constexpr int kListEntryGreyed = 2;
int Fill_Stringlist_of_PS_(int handle, int mode, const char* text);
int Truncate_Stringlist_of_PS_(int handle, int count);  // keeps the first `count` entries
// A symbol list: a grid of places, each showing a picture of one-bit masks, bound to the
// chosen place *place (0 first). Places are `cell_width` x `cell_height` pixels, `columns` to a
// row; `face` (the size of the closed list) is kept but not used here; at most `places` places.
// Closed, as a snapshot draws it, the list is one place big and shows the chosen place.
// On the stream it is chosen like a string list: `<label> = <place>` or `set <handle> <place>`.
int Add_Symbollist_to_PS_(int x, int y, int flag, int id, int cell_width, int cell_height,
                          int columns, int face, int places, int* place);
// Appends a place whose picture is the mask `bits` (rows top first, bytes_per_row bytes a row,
// most significant bit leftmost), width x height pixels drawn at (dx, dy) inside the place in
// `colour`. A null mask makes an empty place that can still be chosen. Returns the number of
// places now, 0 for an unknown handle or a full list.
int Fill_Symbollist_of_PS_(int handle, int dx, int dy, int width, int height, int bytes_per_row,
                           int colour, const unsigned char* bits);
// Draws a further mask of the same size over place `place` in `colour`. Returns the handle, 0
// when the handle or the place is unknown (at most 8 masks a place).
int Add_Colored_Mask_to_Symbollist_of_PS_(int handle, int place, int colour, const unsigned char* bits);
// A table of number cells: `columns` number columns (beside an optional count column), at most
// `max_rows` rows, `visible_rows` shown at a time, the row count bound to *rows (read when the
// sheet is shown, written when the user adds or deletes a row; null: the table keeps its own).
// On the stream: `<label>[<row>,<column>] = <value>` or `set <handle> <row> <column> <value>`
// (rows and columns from 1); a cell of the row after the last adds that row; `<label>[<row>] =
// löschen` deletes a row. Returns the table's handle.
int Add_Tabel_to_PS_(int x, int y, int columns, int max_rows, int visible_rows, int* rows);
// A column that shows the row numbers 1, 2, ... in `width` characters. Returns the handle.
int Add_Count_Column_to_Tabel_(int table, int width);
// Appends a number column shown with `format` in `width` characters, its cells bound to
// values[max_rows] (null: the table keeps its own); a new row starts with `new_row_value`.
// Returns the column's number (1 for the first number column), 0 when the table is unknown or
// has all its columns.
int Add_Doub_Column_to_Tabel_(int table, int width, const char* format, double new_row_value,
                              double* values);
// Copies `count` values (cut to max_rows) into the column and makes `count` the table's row
// count. Returns the row count, -1 for an unknown table or column.
int Fill_Doub_Column_of_Tabel_(int table, int column, int count, const double* values);
// Copies the column's rows into values (room for max_rows). Returns the row count, -1 for an
// unknown table or column.
int Get_Doub_Column_of_Tabel_(int table, int column, double* values);
// The program's own columns of a table, numbered from 1 as Add_Doub_Column_to_Tabel_ gives them.
// Activity of one column (column 0: every column), with the codes of Change_Activity_PS_: 1 its
// cells take values, -1 greyed, -2 shown but not editable, 0 not shown (left out of the table's
// rows on the screen text and in the snapshots; the others keep their numbers). Returns the
// table, 0 when unknown.
int Set_Activity_of_Tabel_(int table, int column, int state);
// The colour (palette slot) in which the values of a column that is not editable are drawn;
// -1 the library's grey. Returns the table, 0 when unknown.
int Set_Column_Deactiv_Color_(int table, int column, int colour);
// The event id with which Edit_Prop_Sheet_ returns after the user stored a cell of the column
// (a new row included); column 0 sets the id for a deleted row and for columns without one of
// their own. 0: the sheet goes on reading. Returns the table, 0 when unknown.
int Set_Tabel_Column_ReturnCode_(int table, int column, int code);
// Sets every row of the column to `value`. Returns the row count, -1 for an unknown table or
// column.
int ReSet_Doub_Column_of_Tabel_(int table, int column, double value);
// The table's row count; -1 for an unknown table.
int Inquire_Tabel_Length_(int table);
// After the program changed the bound cells or row count itself: the row count is cut to
// 0..max_rows (written back to the bound count) and the sheet shows the new values. Returns the
// row count, -1 for an unknown table.
int Re_Check_Tabel_(int table);
// An alternative (radio) button: choosing it stores `value` into *variable.
int Add_Alternativ_Button_to_PS_(int x, int y, int id, int* variable, int value,
                                 const void* layout);
// A logical (yes/no) button bound to *variable (1 yes, 0 no).
int Add_Logical_Button_to_PS_(int x, int y, int id, int* variable, const void* yes_face,
                              const void* no_face);
// A text field bound to text[width + 1].
int Add_Text_to_PS_(int x, int y, int width, int id, char* text);
// A label connected to a button; it names the button on screen and in the stream.
int Add_Aligned_Connected_Text_to_Button_of_PS_(int handle, const char* text, int colour_active,
                                                int colour_inactive);
// The help button of a sheet: the line `hilfe` (or `help`) shows the topic.
int Add_Help_to_PS_(int x, int y, const char* topic);
// A flat push button covering (x1, y1)-(x2, y2) of the sheet, drawn without a raised frame;
// pressing it ends Edit_Prop_Sheet_ with `id`. Its comment names it on the stream. Returns its
// handle.
int Add_HTMLStyle_Button_to_PS_(int x1, int y1, int x2, int y2, int id, const char* text);
// The library's copy button at (x, y), carrying its copy picture; pressing it (the line
// `kopieren`, or its id) ends Edit_Prop_Sheet_ with `id`. The code says what the library copies
// and is kept only. Returns the button's handle, 0 without a sheet.
int Add_Copy_Button_to_PS_(int x, int y, int id, int code);
// A register: a row of tabs along the top of (x1, y1)-(x2, y2) over one page area, each tab a
// page; `style` is kept only. Elements added after a page was added belong to that page, until
// the next page of any register of the sheet is added or a page is chosen with
// Set_Selected_Register_Member_ (elements added from then on lie on no page). Elements of a page
// that is not chosen are not shown: not on the screen text, not in the snapshots, not taken by
// the stream. A register added while a page is filled lies on that page, so registers nest.
// On the stream `seite <tab label>` or `seite <id>` chooses a page (as does `<id>` or
// `press <id>` when no button has that id) and ends Edit_Prop_Sheet_ with the page's id.
// Returns the register's handle, 0 without a sheet. The first page is chosen until another is.
int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int style);
// Appends a page with its tab label (lines split at "\n") and its id. Returns the page's number
// (1 first), 0 for an unknown register or one with 16 pages.
int Add_Member_to_Register_(int reg, int id, const char* text);
// Chooses page `member` (1 first) of the register. Returns the page's id, 0 when unknown.
int Set_Selected_Register_Member_(int reg, int member);
// The library's own OK button in the title bar of the sheet being defined (on: 1; 0 takes it
// away). The line `ok` presses it and Edit_Prop_Sheet_ returns kZW_Windows_OK_Id.
constexpr int kZW_Windows_OK_Id = 1;
int Set_Windows_OK_Button_(int on);
void Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int style);
void Draw_Funny_Area_to_PS_(int style, int x1, int y1, int x2, int y2, int flag);
void Draw_Funny_Line_to_PS_(int x1, int y1, int x2, int y2, int style);
void Draw_Prop_Sheet_Box_(int x1, int y1, int x2, int y2);  // a framed box in the sheet
void Activate_Prop_Sheet_(void);
// Shows the current sheet and reads event lines until one ends the edit; returns its id.
int Edit_Prop_Sheet_(void);
// Takes a line `poll <id>` standing next in the stream and returns the id; -1 otherwise.
int Quick_Check_Prop_Sheet_(void);
void Undefine_Prop_Sheet_(void);
// Activity of an element: 1 active; -1 inactive (greyed); -2 shown but not editable (drawn as
// active, marked "(inaktiv) (nur Anzeige)" on the screen text); 0 not shown (left out of the snapshots; the
// screen text still lists it, marked "(inaktiv) (nicht angezeigt)"). Only an active element
// takes a value or a press from the stream.
int Change_Activity_PS_(int handle, int state);
int Change_Position_PS_(int handle, int x, int y);
int Change_Action_State_PS_(int handle, int state);
int Set_Comment_to_Button_PS_(int handle, const char* comment);
int Reset_Button_Frame_(int handle);
int Snap_Colored_Layout_of_Single_Button_(int handle);
int Set_Float_Button_Color_(int handle, int colour);  // the colour of the field's value (palette slot)
void Set_Prop_Sheet_Edit_Float_Auto_Mode_(int on);
// How far the user dragged the last closed sheet (the stream line `ziehen <dx> <dy>` drags the
// sheet being edited); 0, 0 when it was not dragged.
void Prop_Sheet_Displacement_(int* dx, int* dy);
// Shifts a sheet rectangle onto the screen; returns 1 when it was moved.
int Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2);
void Move_Mouse_Cursor_to_Button_of_PS_(int handle);

// --- look and feel (kept; they only colour the snapshots) -------------------------------------
struct ZW_Menu_Entry {
  const char* text;
  const char* key;
  void (*function)(void);
};
struct ZW_Menu {
  int values[5];
  int count;
  const struct ZW_Menu_Entry* entries;
};
void Set_Menue_Colours_(int a, int b, int c, int d, int e, int f);
void Set_Menue_Shadow_(int dx, int dy, int colour, int depth);
void Set_Prop_Sheet_Screen_Base_(int x, int y, int w, int h);
void Set_Prop_Sheet_Colours_(const int colours[14]);
void Set_Prop_Sheet_Shadow_(int dx, int dy, int colour, int depth);
void Set_Calculator_Colours_(const int colours[8]);
void Set_Calculator_Shadow_(int dx, int dy, int colour, int depth);
void Set_Calculator_Position_(int x, int y);
void Set_Calc_Sheet_Screen_Base_(int x, int y, int w, int h);
void Set_Calculator_Menue_(const struct ZW_Menu* menu);
void Get_Number_from_Storage_(void);
void Set_Busy_Button_Colours_(const int colours[7]);
void Activate_Call_Allways_Function_(int on);
void Set_Menue_Spaces_(int a, int b, int c, int d, int e);
void Set_Menue_Font_(int font);
void Play_Balls_(void);
void Define_Screen_Care_Function_(void (*function)(void), int delay_seconds);
void Activate_Screen_Care_Function_(int on);
// Restarts the wait of the screen saver (after another program held the screen).
void Reset_Screen_Care_Intervall_(void);
// Keeps what the screen holds for the program (palette, drawing and background colours,
// viewport, fill pattern, text font) around a program that takes the screen for a while (the
// profile manager), and gives it back: saves nest, each restore puts back what the last save
// kept. A restore without a save does nothing.
void Save_Server_State_(void);
void Restore_Server_State_(void);
// Closes the calculator's number storage before another program runs (nothing to close here).
void Exit_Number_Storage_(void);
void Config_Mouse_Event_(double double_click_seconds, int click_key);
void Set_Menue_Click_Time_(double seconds);
// Whether the help viewer runs the event loop's call-always work while it stands (on, 1, until
// a program switches it off): in this layer the answer to a caught signal through the response
// of Put_Signal_Response_to_Event_Loop_. Off (0), Helpview_ runs nothing of the program, and a
// caught signal waits for the program's next wait for an event.
void Set_Helpview_Call_Allways_Flag_(int on);
// Free memory in bytes as the library can tell it; this layer cannot, and answers 0.
long Available_Extended_Memory_(void);

// --- messages -----------------------------------------------------------------------------
void Init_Message_(void);
// The title of the next box, shown framed above its lines; Init_Message_ resets it to none.
void Set_Message_Title_(const char* title);
void Fill_Message_(const char* line);
void Draw_Message_(void);  // prints the framed box; needs no answer
// Prints the framed box and returns at once; the box stays on the screen (snapshots) until
// Quit_Message_.
void Show_Message_(void);
void Quit_Message_(void);  // takes the box of Show_Message_ away
// The symbol of the next box (2 question, 4 waiting ...) with its look (style and offsets,
// kept only); Init_Message_ resets it to none.
void Set_Message_Symbol_(int symbol, int style = 0, int dx = 0, int dy = 0);
// The top left corner (screen pixels) of the next box in the snapshots; Init_Message_ resets it
// to the middle of the screen.
void Set_Message_Position_(int x, int y);
// The font of the next box (0 the normal font, 2 the small one; kept for the snapshots, which
// set the small one smaller); Init_Message_ resets it to 0.
void Set_Message_Font_(int font);
// Prints the message as a question and reads one line: j, ja, y, yes / n, nein, no; an empty
// line (and the end of the stream) takes the default. Returns non-zero for yes.
int Answer_is_Yes_(int default_yes);
void PrintMessage_(const char* text);  // a framed message; "\n" breaks lines

// --- help and output lists ------------------------------------------------------------------
// The help viewer's one-bit pictures; the programs fill entries of their own (up to entry 37).
constexpr int kZW_Help_Mask_Pictures = 38;
extern const void* _HELP_MASK_PICTURE[kZW_Help_Mask_Pictures];
void Init_Helpview_(const char* folder, const char* file);
void Append_Helpfile_(const char* path);
void Helpview_(const char* topic);
// Shows an output list as text on standard output; returns 0, 1 when it cannot be read.
int Quick_OLI_View_(const char* component_id, const char* path);
// Renders an output list into a printable file beside it; returns 0, 1 on failure.
int Quick_OLI_Print_(const char* component_id, const char* path);
// The factor by which the program's drawings give their frame's area in the area line of a
// graphic block (cm² times the factor; oli_graphics.h): the text view and the printer size the
// frames with it. 1210 until the program sets its own; a factor that is no positive number is
// not taken.
void Set_OLI_Area_Factor(double factor);

// --- events ---------------------------------------------------------------------------------
// The event loop calls `handler` whenever it finds *flag non-zero.
void Put_Signal_Response_to_Event_Loop_(volatile int* flag, void (*handler)(void));
// For a program that waits on another program it started (which may read the event stream
// itself): a `close` line standing next in the stream, or the end of the stream, is the
// window's close request, and the function registered with HVRSetCloseFct_ is asked; its
// answer is returned (non-zero: the window closes). 0 when no request stands. Takes no other
// line; a stream that cannot be looked at without taking it (a pipe, a terminal) is only
// watched for its end.
int Check_Close_Request_(void);
// Opens the event stream and the window, when that has not been done yet. Opening them sets
// the environment that the programs this one starts inherit, so a program that starts one from
// a second thread opens them first: the environment must not change while a program starts.
void Open_Event_Stream_(void);
// A cancel button "Abbruch" in a wait box, (x1, y1)-(x2, y2) in screen pixels, drawn onto the
// screen; Restore_Screen_Rectangle_ of what lay under the box takes the drawing away, and
// Hide_Wait_Cancel_Button_ the button. While it is shown, Wait_Cancel_Requested_ returns 1 when
// the window's input asked to end the wait: a click on the button, Escape or the window's close
// button (with a window only; the close button asks no question here, and the event stream's
// lines stay for the program waited on). Input of the window meant for the dialog under the
// box is dropped. 0 otherwise.
void Show_Wait_Cancel_Button_(int x1, int y1, int x2, int y2);
void Hide_Wait_Cancel_Button_(void);
int Wait_Cancel_Requested_(void);
int hitkey_(void);  // non-zero when a keystroke waits
int getkey_(void);  // takes the waiting keystroke (27 Esc, 13 Enter); Esc at end of stream

// --- texts, box labels and pattern fills of the scaled drawings -------------------------------
// The drawing font of pxRTxt_ and the box labels: 0 the normal font, 2 the small one (other
// fonts are taken as 0). Kept until changed; the snapshots draw every text in one font.
void pxSFnt_(int font);
// A text at (x, y) (the left end of its baseline) in the foreground colour, cut to max_chars
// characters (none when max_chars is 0 or less); the mode is kept only.
void pxRTxt_(int x, int y, const char* text, int max_chars, int mode);
// A label tied to the point (x, y): a leader of `length` pixels from the point in the direction
// `angle` (degrees, counter-clockwise from the x axis, as on paper), then the text in a box of
// the background colour framed in the foreground colour, `padding` pixels around the text, lying
// beyond the leader's end. The foreground colour set before is kept; the mode is kept only.
void Draw_Line_Box_Text_(int x, int y, int length, int padding, double angle, const char* text, int foreground,
                         int background, int mode);
// A fill pattern for the following pxFill_ calls: sixteen rows of 16 pixels, one row a word in
// its low 16 bits, bit 15 leftmost; set pixels take the foreground colour, the others stay
// see-through. The snapshots draw it as an SVG pattern.
void pxSUFA_(const int pattern[16]);
// Fill mode: 0 plain fills (the pattern is dropped), any other value the last pattern again.
void pxSFA_(int on);
