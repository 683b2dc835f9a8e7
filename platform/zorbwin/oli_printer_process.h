// The printer of output lists runs as a program of its own (tools/oli_printer), started for each
// print, so that a program that only computes and views never loads the PDF and font libraries.
// This header is shared by the window layer, which starts the printer, and the printer itself.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Exit codes of the printer program `oli_printer <list> <pdf> [<area factor>]` (and of
// `oli_printer --seiten <list> <folder> <area factor>`, which draws the pages for the screen's
// viewer, zw_print_oli_screen_pages).
enum ZW_Printer_Exit {
  ZW_PRINTER_PRINTED = 0,         // the PDF is written
  ZW_PRINTER_NOT_WRITTEN = 1,     // the PDF cannot be written; the reason is its output (one line)
  ZW_PRINTER_LIST_UNREADABLE = 2, // the list cannot be read
  ZW_PRINTER_USAGE = 64           // not two or three arguments, or the factor no positive number
};

// Opens `path` for reading ("rb") only when it is a regular file (a symbolic link to one is
// followed); a named pipe, a device or a folder in its place is refused at once, never waited
// on. Null when it cannot be opened or is no regular file.
FILE* zw_open_regular_file(const char* path);

// Reads the lines of an output list without their line ends (CR LF or LF); a last line without
// its end counts. Returns false when the list cannot be read (missing, a folder, a read error).
bool zw_read_oli_lines(const char* path, std::vector<std::string>& lines);

// The printer program: the file named by ZORBWIN_PRINTER when that is set and not empty,
// otherwise `oli_printer` in the folder of the running program. Empty when neither is known.
std::string zw_oli_printer_path();

// Prints the list `list_path` into `pdf_path` by running the printer program with the two paths
// and the area factor of this program's drawings (zw_oli_area_factor) as its arguments (no shell;
// standard input /dev/null, its output read back) and waiting for it.
// Returns one of ZW_Printer_Exit's first three codes: ZW_PRINTER_NOT_WRITTEN also when the printer
// cannot be started or ends otherwise, with the reason in `error`.
int zw_run_oli_printer(const char* list_path, const char* pdf_path, std::string& error);
// The same for the pages of the screen's viewer: the printer draws them into `folder`.
int zw_run_oli_page_printer(const char* list_path, const char* folder, std::string& error);
