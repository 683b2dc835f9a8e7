// Shared state of the output-list library's units (not for the system's code).
#pragma once

#include <string>
#include <vector>

// Where a displayed table or plot is laid out, whether it is shown, and its scroll positions.
struct ZG_Display {
  bool laid_out = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels
  int display = 0;                     // the window layer's display id while active, else 0
  int first = 0, second = 0;           // scroll positions
};

struct OLI_Table {
  std::vector<std::string> lines;  // code page 850, the block head included
  ZG_Display place;
};
