// The scaled drawing of the welded connection, on the screen or, while Drawing_OLI_File is set,
// as the graphic block of the output list. It also leaves the weld geometry of the last drawing
// for the weld check.
#pragma once

#include <stdio.h>

#include "weldjoint/frame/weld_record.h"

// The output list the drawing writes into; null while it draws on the screen.
extern FILE* Drawing_OLI_File;

// Draws the connection of record into the area (x1, y1)-(x2, y2) px, moved by the insets.
// style 1 preview of the geometry dialog, 2 main window and output list; kind 1..8
// (profile_kind + 1); rolled 1 for a profile from the database, found by name.
void Draw_Weld_Connection(Nachweis_Record_27* record, int x1, int y1, int x2, int y2, int style,
                          int x_inset, int y_inset, int kind, int rolled, const char* name);
