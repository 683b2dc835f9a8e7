// Small routines around the output list of the column-base program beside the shared report
// frame: opening the list for a new page with a position title, and the failure report that
// replaces the results when the calculation cannot finish.
#pragma once

#include <stdio.h>

// The failure report that replaces the results (Write_OLI_Failure_Report) is the report frame's.
#include "common/oli/report_frame.h"

// Opens the component's output list (file prefix + list suffix, mode "w"); when continuing is 0
// it begins with a page break; then the layout calls, "#CONTENTS" and " POS. <position>:
// <title>". Null texts are written empty. Returns the open list, or null when it cannot be
// created (nothing written).
FILE* Append_OLI_Page(const char* position, const char* title, int continuing);

// The same opening with a title line that leaves out what is empty: " POS. <position>" when the
// position is given, ": <title>" after it when the title is given, " <title>" alone without a
// position; the line ends with " \n".
FILE* Append_OLI_Page_Opt_Title(const char* position, const char* title, int continuing);
