// The printer of output lists as a program of its own. The window layer starts it for each
// print with an argument vector and waits for it, so that the design programs load the PDF and
// font libraries only when they print.
//
//   oli_printer <list> <pdf> [<area factor>]
//   oli_printer --seiten <list> <folder> <area factor>
//
// Reads the output list <list> (code page 850) and writes it as an A4 PDF to <pdf>; the list's
// path stands in the page header when the list has no position line. The area factor is that of
// the program whose list it is (the frame's area in cm² times it stands in the area line of a
// drawing, oli_graphics.h); 1210 without. Exit codes as in ZW_Printer_Exit: 0 printed; 1 the PDF
// cannot be written, the reason as one line on standard output; 2 the list cannot be read; 64
// not two or three arguments, or a factor that is no positive number. With --seiten the pages are
// drawn for the screen's viewer, as pictures and an index of their texts in <folder>.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "platform/zorbwin/zorbwin.h"

int main(int argc, char** argv) {
  const bool pages = argc == 5 && std::string(argv[1]) == "--seiten";
  if (pages) {
    --argc;
    ++argv;
  }
  double factor = kZW_Default_Area_Factor;
  bool usable = argc == 3 || argc == 4;
  if (argc == 4) {
    char* end = nullptr;
    factor = strtod(argv[3], &end);
    usable = end != argv[3] && *end == '\0' && factor > 0.0 && std::isfinite(factor);
  }
  if (!usable) {
    fprintf(stderr, "usage: oli_printer [--seiten] <list> <pdf or folder> [<area factor>]\n");
    return ZW_PRINTER_USAGE;
  }
  Set_OLI_Area_Factor(factor);
  std::vector<std::string> lines;
  if (!zw_read_oli_lines(argv[1], lines)) return ZW_PRINTER_LIST_UNREADABLE;
  std::string error;
  // the screen's pages name a list without a position line by its file name alone
  const char* slash = strrchr(argv[1], '/');
  const int failed = pages ? zw_print_oli_screen_pages(lines, slash != nullptr ? slash + 1 : argv[1], argv[2], error)
                           : zw_print_oli_pdf(lines, argv[1], argv[2], error);
  if (failed != 0) {
    printf("%s\n", error.c_str());
    return ZW_PRINTER_NOT_WRITTEN;
  }
  return ZW_PRINTER_PRINTED;
}
