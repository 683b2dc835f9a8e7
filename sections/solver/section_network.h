// Work state of one run of the extended solver, shared by its steps: the model as a wall
// network of list positions and the cells found on it (valid from the cell search until
// Free_DWQB_Cells).
#pragma once

#include "sections/solver/section_model.h"
#include "typcheck/thinwall/solver/wall_network.h"

namespace sections {

extern thinwall::Wall_Network g_net;
extern thinwall::Net_Cells g_cells;
extern int g_cells_live;  // 1 while the search table and the cells exist
extern DWQB_Node* g_node_at[kMax_Section_Nodes];  // node at each list position
extern DWQB_Line* g_line_at[kMax_Section_Lines];

// Lines at each node position in list order (a line to itself once): lines
// g_at_line[g_at_first[n] .. g_at_first[n + 1] - 1], filled by Build_Section_Network.
extern int g_at_first[kMax_Section_Nodes + 1];
extern DWQB_Line* g_at_line[2 * kMax_Section_Lines];

// Fills g_net, the positions and the position tables from the lists.
void Build_Section_Network();
// Bounding box of the wall rectangles; all 0 for a model without lines.
void Wall_Extent(double* ymin, double* zmin, double* ymax, double* zmax);
// Walk over the lines from the free ends inwards, cutting each closed cell at the line to
// parent k of its closing entry; integrate(line, start node) does one line.
void Walk_DWQB_Lines(void (*integrate)(DWQB_Line*, DWQB_Node*));
// Start of the next line of the walk (see Walk_DWQB_Lines); cursor: the line to take.
DWQB_Node* Next_DWQB_Free_End_Node(DWQB_Line** cursor);

// Solves the cell system of the n cells for count (1 to 3) right sides b[s] (the signed cell
// sums of the line values rhs[s][position]) in place.
void Solve_DWQB_Cell_System(int n, double* const b[3], const double* const rhs[3], int count);

}  // namespace sections
