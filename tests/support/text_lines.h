// Texts of the output-list tests: a text cut into its lines, how often a piece stands in it, and
// what a shell command of the test writes on its standard output.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The lines of a text without their line feeds; a last line without one counts too.
inline std::vector<std::string> Text_Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// How often `what` stands in `text` (overlapping places count).
inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Standard output of a shell command line of our own (paths of the test folder only).
inline std::string Command_Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}
