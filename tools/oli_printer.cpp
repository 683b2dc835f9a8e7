// The printer of output lists as a program of its own. The window layer starts it for each
// print with an argument vector and waits for it, so that the design programs load the PDF and
// font libraries only when they print.
//
//   oli_printer <list> <pdf>
//
// Reads the output list <list> (code page 850) and writes it as an A4 PDF to <pdf>; the list's
// path stands in the page header when the list has no position line. Exit codes as in
// ZW_Printer_Exit: 0 printed; 1 the PDF cannot be written, the reason as one line on standard
// output; 2 the list cannot be read; 64 not two arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/zorbwin/oli_layout.h"
#include "platform/zorbwin/oli_printer_process.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: oli_printer <list> <pdf>\n");
    return ZW_PRINTER_USAGE;
  }
  std::vector<std::string> lines;
  if (!zw_read_oli_lines(argv[1], lines)) return ZW_PRINTER_LIST_UNREADABLE;
  std::string error;
  if (zw_print_oli_pdf(lines, argv[1], argv[2], error) != 0) {
    printf("%s\n", error.c_str());
    return ZW_PRINTER_NOT_WRITTEN;
  }
  return ZW_PRINTER_PRINTED;
}
