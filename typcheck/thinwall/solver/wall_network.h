// The wall network of a thin-walled section as both section solvers see it: nodes and
// straight wall lines by their 0-based positions in list order. The routines here serve the
// solver of the thin-walled proof types (namespace thinwall) and the extended solver of the
// section engine (namespace sections) alike: the model check, the closed-cell search with its
// cell iteration and signs, Simpson's integral over the thickness, and the solution of the
// cell system, for many cells through the node system of the walls.
#pragma once

namespace thinwall {

constexpr int kMax_Net_Nodes = 128;
constexpr int kMax_Net_Lines = 100;
constexpr int kMax_Net_Cells = 99;
constexpr int kMax_Net_Cell_Edges = kMax_Net_Nodes;  // a simple cycle visits every node once at most
constexpr int kNet_Points = 11;                      // points k = 0..10 at k*l/10 from node A

// Results of the network routines (model error codes are the callers').
constexpr int kNet_Search_Failed = -1;   // an entry without node was met
constexpr int kNet_Beyond_Limits = -3;   // more cells, parents or children than allowed

// One section as positions. Invariant: nodes 0..node_count-1 and lines 0..line_count-1 are in
// list order; line_a/line_e are node positions, -1 for an end that names no node.
struct Wall_Network {
  int node_count, line_count;
  double y[kMax_Net_Nodes], z[kMax_Net_Nodes];
  int line_a[kMax_Net_Lines], line_e[kMax_Net_Lines];
  double t[kMax_Net_Lines];
  double l[kMax_Net_Lines];  // lengths, written by the check
};

// Edge of a closed cell: node_a -> node_b over line (-1 while no line joins them). The edges
// of a cell form a closed chain; their order is the direction of circulation.
struct Net_Cell_Edge {
  int node_a, node_b, line;
};

// One entry of the breadth-first search: its node, the entries it was reached from (first =
// tree parent) and those reached from it. work_count is free for the callers' walks.
struct Net_Search_Entry {
  int node;  // -1 while empty
  int parent_count, child_count, work_count;
  int parent[kMax_Net_Lines];
  int child[kMax_Net_Lines];
};

// The cells found by Find_Wall_Cells, with the search table that found them. Invariant:
// cells 0..cell_count-1 have closed chains; entries 0..filled-1 hold nodes in order reached.
struct Net_Cells {
  int cell_count;
  int edge_count[kMax_Net_Cells];
  Net_Cell_Edge edges[kMax_Net_Cells][kMax_Net_Cell_Edges];
  int entry_count, filled;
  Net_Search_Entry entry[kMax_Net_Nodes];
  int entry_of_node[kMax_Net_Nodes];
  int iter_cell, iter_second, iter_edge;  // cursor of the cell iteration
};

// Check of a network: lengths are stored; returns 0 valid, else 1 no node or no line, 2 a
// line of length <= 0, 3 a thickness <= 0 (or not a number), 4 a node not connected to node 0
// through lines (the first failing line decides 2 and 3).
int Check_Wall_Network(Wall_Network* net);

// Closed cells by the breadth-first search from node 0: every line that reaches a node
// already in the table closes one cell, traced along both tree paths to their meeting entry;
// each edge gets the first line in list order joining its nodes ("Chaos: keine (Zell)-Linie
// gefunden!\n" on standard output when there is none). max_links bounds the parents and the
// children of one entry. Returns the number of cells, kNet_Search_Failed, or
// kNet_Beyond_Limits (more than kMax_Net_Cells cells, more than max_links links at an entry,
// or a chain longer than kMax_Net_Cell_Edges); cells->cell_count holds the cells closed.
int Find_Wall_Cells(const Wall_Network& net, int max_links, Net_Cells* cells);

// Iteration over the lines of cell i (1-based): j = 0 all its lines, else the lines it shares
// with cell j (1-based). Next gives a line position and its sign (+1 when the cell runs along
// it from A to E, or for shared lines when both cells run the same way), -1 at the end.
void Start_Net_Cell_Iteration(Net_Cells* cells, int i, int j);
int Next_Net_Cell_Line(const Wall_Network& net, Net_Cells* cells, double* sign);
// 1 with the sign of line in cell i (0-based; its first edge over the line decides), else 0.
int Net_Line_Sign_In_Cell(const Wall_Network& net, const Net_Cells& cells, int i, int line,
                          double* sign);

// Simpson's rule over ten intervals: the integral of f/t over a wall of length l, thickness t.
double Integrate_Over_Thickness(double l, double t, const double f[kNet_Points]);

// Solves M x = b in place for count (1 to 3) right sides by Gauss elimination without row
// exchanges (M n x n row by row, destroyed); a row with a zero diagonal is no pivot and its
// unknowns are 0. The unused right sides may be null and are not touched.
void Solve_Net_Equations(double* M, double* b1, double* b2, double* b3, int n, int count);

// Cell flows x of the cell system M x = b with M = C^T W C (C the cell-line signs, W = l/t)
// and b = C^T g, from the node system of the walls instead of the full cell matrix, whose
// cost grows with the cube of the cells: flexibility[line] = l/t, rhs[s][line] = g of right
// side s. Needs the cells to be a basis of the network's cycles (tested here). Writes
// x[s][0..nc-1] for s < count; 1 done, 0 when not possible (x untouched; eliminate M then).
int Solve_Net_Cell_Flows_By_Nodes(const Wall_Network& net, const Net_Cells& cells,
                                  const double* flexibility, const double* const rhs[3], int count,
                                  double* x[3]);

}  // namespace thinwall
