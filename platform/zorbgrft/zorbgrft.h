// The output-list library: our substitute.
// Layout calls write command lines of our own into an open output list (our viewer and printer
// honour them); tables read a "#SHOWTABLE" block from an open file and show it as text.
#pragma once

#include <stdio.h>

// Layout of an open output list. Each call writes one line "#OLI... <values>".
void OLI_setFlags_(FILE* file, int flags, int argument);
void OLI_setLayout_(FILE* file, int layout);
void OLI_storeYPosition_(FILE* file, int slot);
void OLI_restoreYPosition_(FILE* file, int slot);
void OLI_setYPositionCM_(FILE* file, int mode, double y_cm);
void OLI_setMarginsCM_(FILE* file, int mode, double left_cm, double right_cm);
// Asks for the next cm of the page to be free for what follows (a table head and its first
// lines stay together); the text view passes over it.
void OLI_reserveSpaceCM_(FILE* file, double cm);

// A table read from a "#SHOWTABLE" block up to "#END_OF_TEXT".
struct OLI_Table;
// Reads the block the file stands at (lines before its "#SHOWTABLE" are passed over; a file that
// starts with the head line "a b c" of a table, as the trace file does, holds a block without
// its command line); none (null) when the file holds no such block.
struct OLI_Table* readOLITableFromFILE_(FILE* file);
// Shows the table framed under its title; returns 0.
int OLITablePropSheet_(const char* title, int mode, struct OLI_Table* table, const int* window);
// Deactivates and frees the table (nothing for null).
void deleteOLITable_(struct OLI_Table* table);

// --- tables and XY plots shown in a sheet (the results viewer) -----------------------------
// A displayed object is made empty, laid out in an area of the screen, activated into the
// sheet being edited and then given content by assigning a table or plot read from a file to
// it. While active, the sheet's screen text lists what the area shows and the snapshots draw
// it. Each object keeps two scroll positions: for a table the first line shown and the
// character column the lines start at, for a plot the first curve shown and a second value
// that is kept only.

// The area an object is laid out in (in) and what the layout gives (out).
struct OLI_Display_Info {
  int x1, y1, x2, y2;  // in: the area, screen pixels
  int width, height;   // out: the size the object takes in the area, pixels
  int lines;           // out: lines of a table, curves of a plot
  int visible;         // out: how many of them the area shows at a time
};
// Request codes of the layout: the whole area, for a table and for a plot.
constexpr int kOLI_Table_Layout = 0xF00;
constexpr int kOLI_Plot_Layout = 0xC00;

// An empty table; null when none can be made.
struct OLI_Table* newEmptyOLITable_(void);
// Lays the table out in info's area for the request (kOLI_Table_Layout) and fills the rest of
// info. 0; 1 for a null table or info, an empty area or another request.
int getOLITableInfo_(struct OLI_Table* table, int request, struct OLI_Display_Info* info);
// The table's content becomes that of `source`, which is taken over (deleted); a null source
// empties it. The positions of `source` come along. 0; 1 for a null table.
int assignOLITable_(struct OLI_Table* table, struct OLI_Table* source);
// Shows the laid-out table in the sheet being edited until it is deactivated or deleted (or the
// sheet removed). 0; 1 for a null table, one not laid out, or no sheet.
int activateOLITable_(struct OLI_Table* table);
int deactivateOLITable_(struct OLI_Table* table);
// Scroll positions (negative values are taken as 0; a line beyond the last shows the last).
void setOLITablePositions_(struct OLI_Table* table, int line, int column);
void getOLITablePositions_(const struct OLI_Table* table, int* line, int* column);

// An XY plot: a title, comment lines, the x intervals between the result points with the
// supports at their ends, and curves with a lower and an upper value at each interval end.
struct XY_Plot;
// Reads the "#SHOWXYPLOT" block the file stands at (lines before it are passed over); null when
// there is none or it breaks off.
struct XY_Plot* readXYPlotFromFILE_(FILE* file);
struct XY_Plot* newEmptyXYPlot_(void);
// As for tables, with the request kOLI_Plot_Layout.
int getXYPlotInfo_(struct XY_Plot* plot, int request, struct OLI_Display_Info* info);
int assignXYPlot_(struct XY_Plot* plot, struct XY_Plot* source);
int activateXYPlot_(struct XY_Plot* plot);
int deactivateXYPlot_(struct XY_Plot* plot);
void setXYPlotPositions_(struct XY_Plot* plot, int first, int second);
void getXYPlotPositions_(const struct XY_Plot* plot, int* first, int* second);
// Deactivates and frees the plot (nothing for null).
void deleteXYPlot_(struct XY_Plot* plot);

// Colours of table windows: background, text, grid, heading background, heading text, spare.
struct OLI_Table_Colours {
  int colour[6];
};
int getOLITableColours_(struct OLI_Table_Colours* colours);  // non-zero when read
void setOLITableColours_(const struct OLI_Table_Colours* colours);

// Draws a text with markup escapes and glyph bytes into the current property sheet.
void Draw_Special_Text_to_PS_(int x, int y, const char* text, int font, int style);
