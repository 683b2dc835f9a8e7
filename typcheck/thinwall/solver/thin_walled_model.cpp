// Thin-walled model: node and line pools with their lists, the model check and the search
// for the closed cells.
#include "typcheck/thinwall/solver/thin_walled_model.h"

#include <cmath>
#include <cstring>

namespace thinwall {

DWQB_Model_State g_dwqb = {0, -1, -1, -1, -1, {}, {}, -1, 0, -1, 0, {}, {}, 0, {}, {}};

namespace {

// Lines at each node of the model (see Lines_At_Nodes); stale after every change of the model.
DWQB_Lines_At_Nodes g_lines_at;
bool g_lines_at_stale = true;

// Lowest pool slots that may be free: no slot below them is free (the frees lower them), so
// a model is built without scanning the taken slots again for every node and line.
int g_free_node_from = 0;
int g_free_line_from = 0;

// Index of a free slot of a pool of `size` entries, searched from `from` on and then from the
// start; -1 when the pool is full.
template <typename Entry>
int Free_Slot(const Entry* pool, int size, int from) {
  for (int i = from; i < size; ++i)
    if (!pool[i].in_use) return i;
  for (int i = 0; i < from && i < size; ++i)
    if (!pool[i].in_use) return i;
  return -1;
}

// Takes a free node slot, zeroes it and appends it to the node list; -1 when the pool is full.
int New_DWQB_Node() {
  const int i = Free_Slot(g_dwqb.nodes, kMax_DWQB_Nodes, g_free_node_from);
  if (i >= 0) {
    g_free_node_from = i + 1;
    g_lines_at_stale = true;
    DWQB_Node& n = g_dwqb.nodes[i];
    n = DWQB_Node{};
    n.in_use = 1;
    n.prev = g_dwqb.last_node;
    n.next = -1;
    if (g_dwqb.last_node >= 0) g_dwqb.nodes[g_dwqb.last_node].next = i;
    else g_dwqb.first_node = i;
    g_dwqb.last_node = i;
  }
  return i;
}

// Takes a free line slot, zeroes it and appends it to the line list; -1 when the pool is full.
int New_DWQB_Line() {
  const int i = Free_Slot(g_dwqb.lines, kMax_DWQB_Lines, g_free_line_from);
  if (i >= 0) {
    g_free_line_from = i + 1;
    g_lines_at_stale = true;
    DWQB_Line& l = g_dwqb.lines[i];
    l = DWQB_Line{};
    l.in_use = 1;
    l.node_a = l.node_e = -1;
    l.prev = g_dwqb.last_line;
    l.next = -1;
    if (g_dwqb.last_line >= 0) g_dwqb.lines[g_dwqb.last_line].next = i;
    else g_dwqb.first_line = i;
    g_dwqb.last_line = i;
  }
  return i;
}

// The model as a wall network of list positions, with the cells found on it; both serve
// until Free_Cell_Lists (see wall_network.h, which the section engine's solver shares).
Wall_Network g_net;
Net_Cells g_cells;
int g_node_of[kMax_Net_Nodes];  // pool index of the node at each position
int g_line_of[kMax_Net_Lines];

// Fills the network from the lists (positions in list order).
void Build_Network() {
  static int position_of[kMax_DWQB_Nodes];
  int k = 0;
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next, ++k) {
    position_of[n] = k;
    g_node_of[k] = n;
    g_net.y[k] = g_dwqb.nodes[n].y;
    g_net.z[k] = g_dwqb.nodes[n].z;
  }
  g_net.node_count = k;
  k = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next, ++k) {
    const DWQB_Line& L = g_dwqb.lines[l];
    g_line_of[k] = l;
    g_net.line_a[k] = L.node_a >= 0 ? position_of[L.node_a] : -1;
    g_net.line_e[k] = L.node_e >= 0 ? position_of[L.node_e] : -1;
    g_net.t[k] = L.t;
    g_net.l[k] = L.l;  // a line after the first failing one keeps its length
  }
  g_net.line_count = k;
}

}  // namespace

// Appends node `number` at (y, z) cm with line count, mark and work fields 0. Returns the
// node's pool index, or -1 (and model error 7) when the pool is full.
int Add_DWQB_Node(int number, double y, double z) {
  int i = New_DWQB_Node();
  if (i < 0) {
    if (g_dwqb.error == 0) g_dwqb.error = kDWQB_Beyond_Limits;
    return -1;
  }
  g_dwqb.nodes[i].number = number;
  g_dwqb.nodes[i].y = y;
  g_dwqb.nodes[i].z = z;
  return i;
}

// Appends line `number` of thickness t (cm) from the node numbered a to the node numbered e.
// Every node carrying a number has its line count raised; the last match is linked. An end
// that names no node sets model error 6; a full pool sets model error 7.
void Add_DWQB_Line(int number, int node_a_number, int node_e_number, double t) {
  int i = New_DWQB_Line();
  if (i < 0) {
    if (g_dwqb.error == 0) g_dwqb.error = kDWQB_Beyond_Limits;
    return;
  }
  DWQB_Line& L = g_dwqb.lines[i];
  L.number = number;
  L.t = t;
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) {
    DWQB_Node& N = g_dwqb.nodes[n];
    if (N.number == node_a_number) { L.node_a = n; ++N.line_count; }
    if (N.number == node_e_number) { L.node_e = n; ++N.line_count; }
  }
  if (L.node_a < 0 || L.node_e < 0) g_dwqb.error = kDWQB_Missing_Node;
  g_lines_at_stale = true;
}

// Unlinks node `node` from the node list and frees its slot.
void Free_DWQB_Node(int node) {
  if (node < 0 || node >= kMax_DWQB_Nodes || !g_dwqb.nodes[node].in_use) return;
  DWQB_Node& N = g_dwqb.nodes[node];
  if (N.prev >= 0) g_dwqb.nodes[N.prev].next = N.next;
  else g_dwqb.first_node = N.next;
  if (N.next >= 0) g_dwqb.nodes[N.next].prev = N.prev;
  else g_dwqb.last_node = N.prev;
  N.in_use = 0;
  if (node < g_free_node_from) g_free_node_from = node;
  g_lines_at_stale = true;
}

// Lowers the line counts of both end nodes (freeing a node whose count drops to 0), then
// unlinks and frees the line.
void Delete_DWQB_Line(int line) {
  if (line < 0 || line >= kMax_DWQB_Lines || !g_dwqb.lines[line].in_use) return;
  DWQB_Line& L = g_dwqb.lines[line];
  const int ends[2] = {L.node_a, L.node_e};
  for (int n : ends) {
    if (n < 0 || !g_dwqb.nodes[n].in_use) continue;
    if (--g_dwqb.nodes[n].line_count <= 0) Free_DWQB_Node(n);
  }
  if (L.prev >= 0) g_dwqb.lines[L.prev].next = L.next;
  else g_dwqb.first_line = L.next;
  if (L.next >= 0) g_dwqb.lines[L.next].prev = L.prev;
  else g_dwqb.last_line = L.prev;
  L.in_use = 0;
  if (line < g_free_line_from) g_free_line_from = line;
  g_lines_at_stale = true;
}

// Empties the model and clears its error; cells and results are left as they are.
void Reset_DWQB() {
  g_dwqb.error = 0;
  while (g_dwqb.first_line >= 0) Delete_DWQB_Line(g_dwqb.first_line);
  while (g_dwqb.first_node >= 0) Free_DWQB_Node(g_dwqb.first_node);
  for (DWQB_Node& n : g_dwqb.nodes) n.in_use = 0;
  for (DWQB_Line& l : g_dwqb.lines) l.in_use = 0;
  g_free_node_from = g_free_line_from = 0;
  g_lines_at_stale = true;
  g_dwqb.first_node = g_dwqb.last_node = g_dwqb.first_line = g_dwqb.last_line = -1;
}

int Count_DWQB_Nodes() {
  int n = 0;
  for (int i = g_dwqb.first_node; i >= 0; i = g_dwqb.nodes[i].next) ++n;
  return n;
}

int Count_DWQB_Lines() {
  int n = 0;
  for (int i = g_dwqb.first_line; i >= 0; i = g_dwqb.lines[i].next) ++n;
  return n;
}

// The lines at every node of the model in line-list order, collected again when the model
// has changed since the last call.
const DWQB_Lines_At_Nodes& Lines_At_Nodes() {
  if (!g_lines_at_stale) return g_lines_at;
  g_lines_at_stale = false;
  DWQB_Lines_At_Nodes* table = &g_lines_at;
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) table->count[n] = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    if (L.node_a >= 0) ++table->count[L.node_a];
    if (L.node_e >= 0 && L.node_e != L.node_a) ++table->count[L.node_e];
  }
  int next = 0;
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) {
    table->first[n] = next;
    next += table->count[n];
    table->count[n] = 0;
  }
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    if (L.node_a >= 0) table->line[table->first[L.node_a] + table->count[L.node_a]++] = l;
    if (L.node_e >= 0 && L.node_e != L.node_a)
      table->line[table->first[L.node_e] + table->count[L.node_e]++] = l;
  }
  return g_lines_at;
}

// Checks that the model is a usable connected section. Returns 1 valid, 0 invalid with the
// reason in the model error: an earlier error stands; 1 no node or line; 2 a line of length
// 0; 3 a thickness <= 0 (or not a number); 4 a node not connected to the first node.
int Check_DWQB_Model() {
  // 1.
  if (g_dwqb.error != 0) return 0;
  // 2.
  if (g_dwqb.first_node < 0 || g_dwqb.first_line < 0) {
    g_dwqb.error = kDWQB_No_Nodes_Or_Lines;
    return 0;
  }
  // 3. and 4.
  Build_Network();
  const int error = Check_Wall_Network(&g_net);
  for (int k = 0; k < g_net.line_count; ++k) g_dwqb.lines[g_line_of[k]].l = g_net.l[k];
  if (error != 0) {
    g_dwqb.error = error;
    return 0;
  }
  return 1;
}

// Finds the closed cells by a breadth-first search from the first node: every line that
// leads back into the searched part closes one cell. Sets number_of_cells (-1 when the search
// failed, which leaves the section open).
void Find_DWQB_Cells() {
  // 1.
  for (int i = g_dwqb.first_node; i >= 0; i = g_dwqb.nodes[i].next) g_dwqb.nodes[i].mark = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) g_dwqb.lines[l].work = 0;
  g_dwqb.newest_cell = -1;
  // 2. and 3.
  Build_Network();
  const int cells = Find_Wall_Cells(g_net, kMax_DWQB_Lines, &g_cells);
  // the cells in pool indices
  for (int c = 0; c < g_cells.cell_count; ++c) {
    g_dwqb.cell_edge_count[c] = g_cells.edge_count[c];
    for (int k = 0; k < g_cells.edge_count[c]; ++k) {
      const Net_Cell_Edge& e = g_cells.edges[c][k];
      g_dwqb.cell_edges[c][k] = DWQB_Cell_Edge{g_node_of[e.node_a], g_node_of[e.node_b],
                                               e.line >= 0 ? g_line_of[e.line] : -1};
    }
  }
  g_dwqb.newest_cell = g_cells.cell_count - 1;
  if (cells < 0) {
    Free_Cell_Lists();
    g_dwqb.number_of_cells = -1;
    return;
  }
  // 4.
  g_dwqb.number_of_cells = cells;
}

// Starts iterating the lines of cell i (1-based); j = 0 all its lines, else only the lines
// shared with cell j (1-based).
void Start_Cell_Iteration(int i, int j) { Start_Net_Cell_Iteration(&g_cells, i, j); }

// Next line of the iteration (pool index), -1 at its end. sign: +1 when the edge runs along
// the line (or, for shared lines, both cells run along it in the same direction), else -1.
int Next_Cell_Line(double* sign) {
  if (g_dwqb.newest_cell < 0) return -1;
  const int l = Next_Net_Cell_Line(g_net, &g_cells, sign);
  return l >= 0 ? g_line_of[l] : -1;
}

// 1 with the sign when `line` belongs to cell i (0-based), else 0 (sign untouched).
int Get_Line_Sign_In_Cell(int i, int line, double* sign) {
  if (i < 0 || i > g_dwqb.newest_cell || line < 0 || line >= kMax_DWQB_Lines) return 0;
  for (int k = 0; k < g_net.line_count; ++k)
    if (g_line_of[k] == line) return Net_Line_Sign_In_Cell(g_net, g_cells, i, k, sign);
  return 0;
}

// Cell flows of the cell system through the node system of the walls (see
// Solve_Net_Cell_Flows_By_Nodes), from the flexibilities and line values by pool index.
int Solve_Cell_Flows_By_Nodes(int nc, const double* flexibility, const double* const rhs[3],
                              double* x[3]) {
  if (nc != g_cells.cell_count) return 0;
  static double flex[kMax_Net_Lines];
  static double g[3][kMax_Net_Lines];
  for (int k = 0; k < g_net.line_count; ++k) {
    flex[k] = flexibility[g_line_of[k]];
    for (int s = 0; s < 3; ++s) g[s][k] = rhs[s][g_line_of[k]];
  }
  const double* const by_position[3] = {g[0], g[1], g[2]};
  return Solve_Net_Cell_Flows_By_Nodes(g_net, g_cells, flex, by_position, 3, x);
}

// Empties cells 0..newest and sets the newest index to -1.
void Free_Cell_Lists() {
  for (int c = 0; c <= g_dwqb.newest_cell && c < kMax_DWQB_Cells; ++c) g_dwqb.cell_edge_count[c] = 0;
  g_dwqb.newest_cell = -1;
  g_cells.cell_count = 0;
}

}  // namespace thinwall
