// Test support for the imported sections: list nodes holding a given section text, and the
// section texts the tests share.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include "sections/imported/imported_sections.h"

// A new node at the tail with kind, name and a copy of text (its zero byte counted in length).
inline Imported_Section_Text* Add_Section(int kind, const char* name, const std::string& text) {
  Imported_Section_Text* node = New_Imported_Section();
  if (node == nullptr) return nullptr;
  node->kind = kind;
  snprintf(node->name, sizeof node->name, "%s", name);
  node->length = static_cast<int>(text.size()) + 1;
  node->text = static_cast<char*>(malloc(text.size() + 1));
  memcpy(node->text, text.c_str(), text.size() + 1);
  return node;
}

// A thin-walled box of 4 nodes and 4 lines, numbered out of order, in the block layout of the
// cross-section program (guillemets as CP850 bytes).
inline const std::string kBox_Text =
    "OBJECT\n1 0 0\n\xAE" "Kasten 10x10            \xAF\n"
    "NODES 4\n7 0 0\n3 10 0\n5 10 10\n9 0 10.25\n"
    "LINES 4\n1 7 3 0.5\n2 3 5 0.5\n3 5 9 0.75\n4 9 7 1\n"
    "VALUES\n.EY_ 5.0\n.A__ 22.5\n.I11 abc\n";

// A thick-walled section: one polygon of three points and the closing block of one point.
inline const std::string kPolygon_Text =
    "OBJECT\n2 0 0\n\xAE" "Vollquerschnitt         \xAF\n"
    "POLYS 1\n3\n1 0 0 0\n2 4 0 0\n3 4 2 0.5\n1\n1 0 0 0\n";
