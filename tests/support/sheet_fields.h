// Test support: the editable fields of a dialog as the screen text shows them, the hostile
// numbers a walk over them types, and the test of a screen or list text for a value that is no
// finite number.
//
// A dialog on the screen text is a line "=== <title> ===" followed by its element lines
// "  [h] Zahl    <label> = <value> <unit>", "  [h] Text    <label> = «name»" and
// "  [h] Tabelle <label> = n Zeilen ..." with the table's head "      Nr | 1 2 ..." and one line
// per row. Elements marked "(inaktiv)" take no input and are left out.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/text_lines.h"

// The numbers a walk over every number field types, one at a time: beyond the single-precision
// range (refused by the field), the largest that fit, zero, a negative one and the smallest
// denormal. None of them may make a shown or printed result infinite or not a number.
inline const char* const kHostile_Numbers[] = {"1e39", "-1e39", "3.4e38", "-3.4e38", "0", "-1", "1e-45"};

// One place that takes a number: a field (row and column 0) or a table cell (both from 1), with
// the value the screen showed for it.
struct Sheet_Number {
  int handle = 0;
  int row = 0;
  int column = 0;
  std::string value;  // as shown ("12.5"); empty when the screen showed none
  std::string label;

  // The event-stream target: "<handle>" or "<handle> <row> <column>".
  std::string Target() const {
    return row == 0 ? std::to_string(handle)
                    : std::to_string(handle) + " " + std::to_string(row) + " " + std::to_string(column);
  }
  // "set <target> <text>\n"
  std::string Set(const std::string& text) const { return "set " + Target() + " " + text + "\n"; }
};

// One name field with the name it shows (without its guillemets).
struct Sheet_Name {
  int handle = 0;
  std::string name;
};

namespace sheet_fields_detail {

// The element lines of the first dialog in `segment` (the title line skipped; the toolbar's
// "=== Bildschirm ===" is no dialog).
inline std::vector<std::string> First_Dialog_Lines(const std::string& segment) {
  const std::vector<std::string> lines = Text_Lines(segment);
  std::vector<std::string> dialog;
  size_t k = 0;
  while (k < lines.size() && (lines[k].rfind("=== ", 0) != 0 || lines[k] == "=== Bildschirm ===")) ++k;
  for (++k; k < lines.size() && lines[k].rfind("  ", 0) == 0; ++k) dialog.push_back(lines[k]);
  return dialog;
}

inline std::vector<std::string> Words_Of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace sheet_fields_detail

// The last dialog a piece of screen text shows (from its title line); empty when the menu (the
// screen "=== Bildschirm ===") was shown after it.
inline std::string Last_Dialog(const std::string& piece) {
  size_t at = piece.size();
  while (at > 0) {
    const size_t title = piece.rfind("=== ", at - 1);
    if (title == std::string::npos) return "";
    if (title == 0 || piece[title - 1] == '\n') {
      if (piece.compare(title, 18, "=== Bildschirm ===") == 0) return "";
      return piece.substr(title);
    }
    at = title;
  }
  return "";
}

// The editable number fields and table cells of the first dialog in `segment`.
inline std::vector<Sheet_Number> Number_Fields_Of(const std::string& segment) {
  using namespace sheet_fields_detail;
  std::vector<Sheet_Number> numbers;
  const std::vector<std::string> lines = First_Dialog_Lines(segment);
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    int handle = 0;
    char kind[16] = "";
    if (sscanf(line.c_str(), "  [%d] %15s", &handle, kind) != 2) continue;
    if (line.find("(inaktiv)") != std::string::npos) continue;
    const std::string what = kind;
    if (what == "Zahl") {
      Sheet_Number field;
      field.handle = handle;
      const size_t label_at = line.find("Zahl") + 4;
      const size_t equals = line.rfind(" = ");
      if (equals != std::string::npos && equals >= label_at) {
        field.label = line.substr(label_at, equals - label_at);
        const std::vector<std::string> words = Words_Of(line.substr(equals + 3));
        if (!words.empty()) field.value = words[0];
      }
      numbers.push_back(field);
    }
    if (what != "Tabelle" || k + 1 >= lines.size()) continue;
    const std::string& head = lines[k + 1];
    const size_t bar = head.find('|');
    if (bar == std::string::npos) continue;
    // the head names the shown columns by their numbers (a column switched off is left out)
    std::vector<int> columns;
    for (const std::string& number : Words_Of(head.substr(bar + 1))) columns.push_back(std::stoi(number));
    std::vector<std::vector<std::string>> rows;
    for (size_t r = k + 2; r < lines.size() && lines[r].find(" | ") != std::string::npos &&
                           lines[r].find("Nr") == std::string::npos;
         ++r)
      rows.push_back(Words_Of(lines[r].substr(lines[r].find('|') + 1)));
    const size_t row_count = rows.empty() ? 1 : rows.size();
    for (size_t r = 0; r < row_count; ++r)
      for (size_t c = 0; c < columns.size(); ++c) {
        Sheet_Number cell;
        cell.handle = handle;
        cell.row = static_cast<int>(r + 1);
        cell.column = columns[c];
        if (r < rows.size() && c < rows[r].size()) cell.value = rows[r][c];
        numbers.push_back(cell);
      }
  }
  return numbers;
}

// The editable name fields of the first dialog in `segment`.
inline std::vector<Sheet_Name> Name_Fields_Of(const std::string& segment) {
  std::vector<Sheet_Name> names;
  for (const std::string& line : sheet_fields_detail::First_Dialog_Lines(segment)) {
    int handle = 0;
    char kind[16] = "";
    if (sscanf(line.c_str(), "  [%d] %15s", &handle, kind) != 2 || std::string(kind) != "Text") continue;
    if (line.find("(inaktiv)") != std::string::npos) continue;
    const size_t open = line.find("«"), close = line.rfind("»");
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    names.push_back({handle, line.substr(open + 2, close - open - 2)});
  }
  return names;
}

// The pieces of a screen text between the refusals of unknown lines "marke 1", "marke 2", ...
// that a script puts after each step: piece i is what step i + 1 showed. Fewer pieces than
// `marks` when a mark is missing (the run ended early).
inline std::string Marker(int mark) { return "marke " + std::to_string(mark); }
inline std::vector<std::string> Marked_Pieces(const std::string& screen, int marks) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (int mark = 1; mark <= marks; ++mark) {
    const size_t to = screen.find("Unbekannte Eingabe: " + Marker(mark), from);
    if (to == std::string::npos) break;
    pieces.push_back(screen.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

// The first word of `text` that printf makes of an infinity or no number ("inf", "-inf", "nan",
// "-nan", "infinity", in any case), with the line it stands in; empty when there is none. Words such as "Einfluss" or "Nanometer" are not taken for one.
inline std::string Non_Finite_Word(const std::string& text) {
  auto letter = [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
  };
  for (size_t at = 0; at + 3 <= text.size(); ++at) {
    std::string word = text.substr(at, 3);
    for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (word != "inf" && word != "nan") continue;
    if (at > 0 && letter(text[at - 1])) continue;
    size_t end = at + 3;
    if (word == "inf" && text.compare(end, 5, "inity") == 0) end += 5;
    if (end < text.size() && letter(text[end])) continue;
    const size_t line_start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const size_t line_end = text.find('\n', at);
    return text.substr(line_start, line_end == std::string::npos ? std::string::npos : line_end - line_start);
  }
  return "";
}
