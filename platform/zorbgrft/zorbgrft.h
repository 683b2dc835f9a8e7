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
// Reads the block the file stands at; none (null) when the file holds no such block.
struct OLI_Table* readOLITableFromFILE_(FILE* file);
// Shows the table framed under its title; returns 0.
int OLITablePropSheet_(const char* title, int mode, struct OLI_Table* table, const int* window);
void deleteOLITable_(struct OLI_Table* table);

// Colours of table windows: background, text, grid, heading background, heading text, spare.
struct OLI_Table_Colours {
  int colour[6];
};
int getOLITableColours_(struct OLI_Table_Colours* colours);  // non-zero when read
void setOLITableColours_(const struct OLI_Table_Colours* colours);

// Draws a text with markup escapes and glyph bytes into the current property sheet.
void Draw_Special_Text_to_PS_(int x, int y, const char* text, int font, int style);
