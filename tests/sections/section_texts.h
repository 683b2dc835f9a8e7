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

// A thin-walled channel 10 x 20 cm (flanges t 1, web t 0.8) with its reference point and the
// picture block of the cross-section program (walls y1 z1 y2 z2 t in units of the picture).
inline const std::string kChannel_Text =
    "OBJECT\n1 0 0\n\xAE" "U 200 geschweisst       \xAF\n"
    "NODES 4\n1 10 -10\n2 0 -10\n3 0 10\n4 10 10\n"
    "LINES 3\n1 1 2 1\n2 2 3 0.8\n3 3 4 1\n"
    "VALUES\n.EY_ 2.5\n.EZ_ 0\n.A__ 36\n"
    "PICTURE 3\n0.2 -0.45 -0.2 -0.45 0.05\n-0.2 -0.45 -0.2 0.45 0.04\n-0.2 0.45 0.2 0.45 0.05\n";

// A thick-walled hollow square with its section values (one modulus of each axis negative, as
// the cross-section program gives the fibre on the negative side) and its picture block (the
// outline and one opening, points y z in units of the picture).
inline const std::string kHollow_Text =
    "OBJECT\n2 0 0\n\xAE" "Hohlkasten 100x100      \xAF\n"
    "POLYS 1\n4\n1 -5 -5 0\n2 5 -5 0\n3 5 5 0\n4 -5 5 0\n4\n1 -3 -3 0\n2 3 -3 0\n3 3 3 0\n4 -3 3 0\n"
    "VALUES\n.EY_ 0\n.EZ_ 0\n.A__ 64\n.ALF 0\n.I11 725.333\n.I22 725.333\n"
    ".W1+ 145.0667\n.W1- -145.0667\n.W2+ 145.0667\n.W2- -145.0667\n"
    "PICTURE 1\n4\n-0.5 -0.5\n0.5 -0.5\n0.5 0.5\n-0.5 0.5\n4\n-0.3 -0.3\n0.3 -0.3\n0.3 0.3\n-0.3 0.3\n";
