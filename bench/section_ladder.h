// Ladder models of the section solver for the benchmarks: rungs between two rails, about a
// third of the lines closing a cell (33 cells at 100 lines).
#pragma once

#include "sections/solver/section_model.h"

// Builds a ladder of `lines` = 3 rungs - 2 wall lines into the solver's model, rungs first,
// then the rail segments; node k stands at position k - 1 of the node list.
inline void Build_Ladder(int lines) {
  using namespace sections;
  const int rungs = (lines + 2) / 3;
  Reset_DWQB_Model_Results();
  DWQB_Thick_Wall_Request = 1;
  for (int i = 0; i < rungs; ++i) {
    Insert_DWQB_Node(2 * i + 1, 10.0 * i, 0);
    Insert_DWQB_Node(2 * i + 2, 10.0 * i, 20);
  }
  int n = 0;
  for (int i = 0; i < rungs; ++i) Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 2, 0.8);
  for (int i = 0; i + 1 < rungs; ++i) {
    Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 3, 1.0);
    Add_DWQB_Line(++n, 2 * i + 2, 2 * i + 4, 1.0);
  }
}
