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

int Init_Grafik_Mode_(void);  // 0 when the screen is ready
void Exit_Grafik_Mode_(void);  // writes a last snapshot
void Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);
void Init_Mouse_Position_(int x, int y);
void msStCu_(int x, int y);  // puts the mouse cursor
void Init_RFont_(void);
void Push_RFont_(int font);
void Pop_RFont_(void);

// --- drawing (screen coordinates, current colours) ----------------------------------------
void pxSCR_(int slot, int r, int g, int b);  // sets a palette slot (0..255)
int Nearest_Color_Index_(int r, int g, int b);
void pxFgc_(int slot);
void pxBgc_(int slot);
void pxCls_(void);  // clears the screen in the background colour
void pxRect_(int x1, int y1, int x2, int y2);  // filled rectangle in the foreground colour
void pxLine_(int x1, int y1, int x2, int y2);
void pxText_(int x, int y, const char* text);
// Draws a one-bit mask (rows top first, most significant bit leftmost) in the foreground colour.
void pxMask_(int x, int y, int bytes_per_row, int rows, const unsigned char* bits);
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
// Draws a BMP picture (the colour r, g, b transparent) scaled into the rectangle.
int pxDrawPartialTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode, int r,
                                 int g, int b);
// Draws an RPC vector picture at (x, y) in the seven colours of Set_RPC_Color_; a missing one
// as a placeholder. Returns 0.
int Draw_RPC_File_(const char* file, int x, int y);
void Set_RPC_Color_(const int colours[7]);

// --- property sheets ------------------------------------------------------------------------
// Pictures of the library's standard buttons; buttons carrying the OK or the cancel picture are
// pressed by the lines `ok` and `abbruch`.
extern const struct ZW_Raster _SYMBOLIC_OK_RASTER, _SYMBOLIC_BREAK_RASTER, _SYMBOLIC_YES_RASTER,
    _SYMBOLIC_NO_RASTER, _SYMBOLIC_MORE_RASTER;
// Looks of alternative and logical buttons.
extern const struct ZW_Raster _RADIO_BUTTON_LAYOUT, _CHBOX_BUTTON_LAYOUT;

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
int Fill_Stringlist_of_PS_(int handle, int colour, const char* text);  // appends an entry
int Truncate_Stringlist_of_PS_(int handle, int count);  // keeps the first `count` entries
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
int Change_Activity_PS_(int handle, int state);  // 1 active; 0, -1, -2 not editable
int Change_Position_PS_(int handle, int x, int y);
int Change_Action_State_PS_(int handle, int state);
int Set_Comment_to_Button_PS_(int handle, const char* comment);
int Reset_Button_Frame_(int handle);
int Snap_Colored_Layout_of_Single_Button_(int handle);
int Set_Float_Button_Color_(int handle, int colour);
void Set_Prop_Sheet_Edit_Float_Auto_Mode_(int on);
// How far the user dragged the last closed sheet (never, here).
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
void Config_Mouse_Event_(double double_click_seconds, int click_key);
void Set_Menue_Click_Time_(double seconds);

// --- messages -----------------------------------------------------------------------------
void Init_Message_(void);
void Fill_Message_(const char* line);
void Draw_Message_(void);  // prints the framed box; needs no answer
void Show_Message_(void);  // the same
// Prints the message as a question and reads one line: j, ja, y, yes / n, nein, no; an empty
// line (and the end of the stream) takes the default. Returns non-zero for yes.
int Answer_is_Yes_(int default_yes);
void PrintMessage_(const char* text);  // a framed message; "\n" breaks lines

// --- help and output lists ------------------------------------------------------------------
extern const void* _HELP_MASK_PICTURE[26];
void Init_Helpview_(const char* folder, const char* file);
void Append_Helpfile_(const char* path);
void Helpview_(const char* topic);
// Shows an output list as text on standard output; returns 0, 1 when it cannot be read.
int Quick_OLI_View_(const char* component_id, const char* path);
// Renders an output list into a printable file beside it; returns 0, 1 on failure.
int Quick_OLI_Print_(const char* component_id, const char* path);

// --- events ---------------------------------------------------------------------------------
// The event loop calls `handler` whenever it finds *flag non-zero.
void Put_Signal_Response_to_Event_Loop_(volatile int* flag, void (*handler)(void));
int hitkey_(void);  // non-zero when a keystroke waits
int getkey_(void);  // takes the waiting keystroke (27 Esc, 13 Enter); Esc at end of stream
