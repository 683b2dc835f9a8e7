// The output list as text: commands turned into their layout, markup and glyphs decoded.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"

namespace {

bool Starts(const std::string& s, const char* prefix) { return s.compare(0, strlen(prefix), prefix) == 0; }

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Picture line "27 <x> <height> %FONT%\<file>": the file's name.
std::string Picture_Name(const std::string& line) {
  size_t slash = line.find_last_of("\\/");
  return slash == std::string::npos ? Trimmed(line) : line.substr(slash + 1);
}

}  // namespace

std::vector<std::string> zw_render_oli(const std::vector<std::string>& lines, bool terminal) {
  std::vector<std::string> out;
  ZW_Markup markup = terminal ? ZW_MARKUP_TERMINAL : ZW_MARKUP_PLAIN;
  auto text = [&](const std::string& cp850) { out.push_back(zw_to_utf8(cp850, markup)); };
  auto heading = [&](const std::string& cp850) {
    std::string t = Trimmed(zw_to_utf8(cp850));
    if (t.empty()) return;
    out.push_back(t);
    out.push_back(std::string(t.size() > 60 ? 60 : t.size(), '='));
  };
  size_t i = 0;
  auto next = [&](std::string& line) {
    if (i >= lines.size()) return false;
    line = lines[i++];
    return true;
  };
  std::string line;
  while (next(line)) {
    std::string command = Trimmed(line);
    if (command == "#CONTENTS" || command == "#END_OF_TEXT" || Starts(command, "#OLI")) continue;
    if (command == "#SHOWTABLE") {
      std::string kind;
      if (!next(kind)) break;
      if (Trimmed(kind) == "1 0 0") {
        std::string title;
        if (next(title)) heading(title);
      }
      std::string columns;
      next(columns);  // "0 0 -1 -1"
      continue;
    }
    if (command == "#SHOWGRAFIC") {
      std::string head;
      if (!next(head)) break;
      if (Trimmed(head) == "1 1 0") {
        std::string t1, t2;
        if (next(t1)) heading(t1);
        if (next(t2)) text(t2);
      }
      std::string count_line;
      if (!next(count_line)) break;
      int zero = 0, count = 0, zero2 = 0;
      if (sscanf(count_line.c_str(), "%d %d %d", &zero, &count, &zero2) == 3 && count > 0) {
        for (int k = 0; k < count && next(line); ++k) text(line);
      }
      // "-1", the frame size, picture lines, "-1"
      int minus_ones = 0;
      while (minus_ones < 2 && next(line)) {
        std::string t = Trimmed(line);
        if (t == "-1") {
          ++minus_ones;
        } else if (Starts(t, "27 ")) {
          out.push_back("[Bild: " + zw_to_utf8(Picture_Name(t)) + "]");
        }
      }
      continue;
    }
    if (command == "#LIBMASK" || command == "#SETFLAGS") {
      next(line);
      next(line);
      continue;
    }
    if (command == "#SETYPOS" || command == "#SETMARGINS") {
      next(line);
      continue;
    }
    text(line);
  }
  return out;
}
