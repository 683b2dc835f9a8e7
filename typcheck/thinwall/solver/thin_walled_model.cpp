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

// Work table of the cell search: one entry per discovered node with its parent entries
// (first = tree parent) and children. node = -1 ends the filled part.
struct Cell_Search_Entry {
  int node;
  int parent[kMax_DWQB_Lines];
  int child[kMax_DWQB_Lines];
  int parent_count, child_count;
};
Cell_Search_Entry g_search[kMax_DWQB_Nodes];
int g_search_size = 0;
int g_search_filled = 0;               // entries 0 .. filled-1 hold a node
int g_entry_of_node[kMax_DWQB_Nodes];  // entry of each node in the table, -1 for none

// The chain of the cell being traced, with room to grow at both ends: edges
// chain[chain_front .. chain_front + chain_count - 1]. It starts in the middle, so neither
// end can run out before the chain reaches kMax_Cell_Edges edges.
DWQB_Cell_Edge g_chain[2 * kMax_Cell_Edges + 1];
int g_chain_front = 0;
int g_chain_count = 0;

// Starts cell newest+1 with the single edge (a, b); 0, or 1 when no cell slot is left.
int New_Cell(int a, int b) {
  if (g_dwqb.newest_cell + 1 >= kMax_DWQB_Cells) return 1;
  ++g_dwqb.newest_cell;
  g_dwqb.cell_edge_count[g_dwqb.newest_cell] = 0;
  g_chain_front = kMax_Cell_Edges;
  g_chain[g_chain_front] = DWQB_Cell_Edge{a, b, -1};
  g_chain_count = 1;
  return 0;
}

// Adds (a, b) to the newest cell: at the front when b is node A of the first edge, else at
// the end. 0, or 1 when the cell is full.
int Append_Cell_Edge(int a, int b) {
  if (g_dwqb.newest_cell < 0) return 1;
  if (g_chain_count >= kMax_Cell_Edges) return 1;
  if (g_chain[g_chain_front].node_a == b) {
    g_chain[--g_chain_front] = DWQB_Cell_Edge{a, b, -1};
  } else {
    g_chain[g_chain_front + g_chain_count] = DWQB_Cell_Edge{a, b, -1};
  }
  ++g_chain_count;
  return 0;
}

// Stores the traced chain as the edge list of the newest cell and gives every edge the first
// line in list order that joins its two nodes (found among the lines of the edge's node A).
void Resolve_Cell_Lines() {
  const int c = g_dwqb.newest_cell;
  std::memcpy(g_dwqb.cell_edges[c], g_chain + g_chain_front, sizeof(DWQB_Cell_Edge) * g_chain_count);
  g_dwqb.cell_edge_count[c] = g_chain_count;
  for (int k = 0; k < g_chain_count; ++k) {
    DWQB_Cell_Edge& e = g_dwqb.cell_edges[c][k];
    e.line = -1;
    for (int i = g_lines_at.first[e.node_a], end = i + g_lines_at.count[e.node_a]; i < end; ++i) {
      const int l = g_lines_at.line[i];
      const DWQB_Line& L = g_dwqb.lines[l];
      if ((L.node_a == e.node_a && L.node_e == e.node_b) ||
          (L.node_a == e.node_b && L.node_e == e.node_a)) {
        e.line = l;
        break;
      }
    }
    if (e.line < 0) std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
  }
}

// Marks of the entries on the tree path of the second parent (stamp = current trace).
int g_on_path[kMax_DWQB_Nodes];
int g_path_stamp = 0;

// Builds the cell closed at entry x, which has just received its newest parent p2 and had
// p1 before it: p1 -> x -> p2, then both tree paths up to the entry where they meet.
// 0, or 1 when a capacity ran out.
int Trace_Cell_Loop(int x) {
  Cell_Search_Entry& X = g_search[x];
  if (X.parent_count < 2) return 1;  // the root is never reached again; refuse rather than guess
  int p2 = X.parent[X.parent_count - 1];
  int p1 = X.parent[X.parent_count - 2];
  // 1. the edge p1 -> x
  if (New_Cell(g_search[p1].node, X.node)) return 1;
  // 2. meeting entry: climb from p1 until p2's path to the root passes through it (the
  //    path is marked once, so the climb costs the length of the two paths)
  if (++g_path_stamp <= 0) {  // wrapped: clear the marks
    for (int& m : g_on_path) m = 0;
    g_path_stamp = 1;
  }
  for (int w = p2;; w = g_search[w].parent[0]) {
    g_on_path[w] = g_path_stamp;
    if (g_search[w].parent_count == 0) break;
  }
  int c = p1;
  while (g_search[c].parent_count != 0 && g_on_path[c] != g_path_stamp) {
    int up = g_search[c].parent[0];
    if (Append_Cell_Edge(g_search[up].node, g_search[c].node)) return 1;
    c = up;
  }
  const int meet = c;
  // 3. x -> p2, then p2 up to the meeting entry
  if (Append_Cell_Edge(X.node, g_search[p2].node)) return 1;
  for (int w = p2; w != meet; w = g_search[w].parent[0]) {
    int up = g_search[w].parent[0];
    if (Append_Cell_Edge(g_search[w].node, g_search[up].node)) return 1;
  }
  // 4.
  Resolve_Cell_Lines();
  return 0;
}

// Walks the unvisited lines of entry e: a line to a node already in the table closes a cell,
// a line to a new node adds an entry. Returns the cells closed, -1 when e holds no node or a
// capacity ran out.
int Search_Cells_From_Node(int e) {
  if (g_search[e].node < 0) return -1;
  g_search[e].child_count = 0;
  int cells = 0;
  const int node = g_search[e].node;
  for (int i = g_lines_at.first[node], end = i + g_lines_at.count[node]; i < end; ++i) {  // list order
    DWQB_Line& L = g_dwqb.lines[g_lines_at.line[i]];
    if (L.work) continue;
    L.work = 1;
    const int other = L.node_a == node ? L.node_e : L.node_a;
    int k = g_entry_of_node[other];
    if (k >= 0) {
      Cell_Search_Entry& O = g_search[k];
      if (O.parent_count >= kMax_DWQB_Lines) return -1;
      O.parent[O.parent_count++] = e;
      if (Trace_Cell_Loop(k)) return -1;
      if (g_search[e].child_count < kMax_DWQB_Lines)
        g_search[e].child[g_search[e].child_count++] = k;
      ++cells;
    } else if (g_search_filled < g_search_size) {
      k = g_search_filled++;
      Cell_Search_Entry& O = g_search[k];
      O.node = other;
      O.parent[0] = e;
      O.parent_count = 1;
      O.child_count = 0;
      g_entry_of_node[other] = k;
      if (g_search[e].child_count < kMax_DWQB_Lines)
        g_search[e].child[g_search[e].child_count++] = k;
    }
  }
  return cells;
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
  // 3.
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = g_dwqb.nodes[L.node_a];
    const DWQB_Node& E = g_dwqb.nodes[L.node_e];
    L.l = std::sqrt((E.y - A.y) * (E.y - A.y) + (E.z - A.z) * (E.z - A.z));
    if (!(L.l > 0.0)) { g_dwqb.error = kDWQB_Zero_Length; return 0; }
    if (!(L.t > 0.0)) { g_dwqb.error = kDWQB_Zero_Thickness; return 0; }
  }
  // 4. connectivity from the first node: nodes reached get mark 1, then 2 once their lines
  //    are walked (breadth-first over the lines at each node, in list order)
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) g_dwqb.nodes[n].mark = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) g_dwqb.lines[l].work = 0;
  Lines_At_Nodes();
  int reached[kMax_DWQB_Nodes];
  int count = 0;
  reached[count++] = g_dwqb.first_node;
  g_dwqb.nodes[g_dwqb.first_node].mark = 1;
  for (int k = 0; k < count; ++k) {
    const int n = reached[k];
    for (int i = g_lines_at.first[n], end = i + g_lines_at.count[n]; i < end; ++i) {
      DWQB_Line& L = g_dwqb.lines[g_lines_at.line[i]];
      if (L.work) continue;
      const int other = L.node_a == n ? L.node_e : L.node_a;
      if (g_dwqb.nodes[other].mark != 0) continue;
      g_dwqb.nodes[other].mark = 1;
      L.work = 1;
      reached[count++] = other;
    }
    g_dwqb.nodes[n].mark = 2;
  }
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) {
    if (g_dwqb.nodes[n].mark == 0) { g_dwqb.error = kDWQB_Not_Connected; return 0; }
  }
  return 1;
}

// Finds the closed cells by a breadth-first search from the first node: every line that
// leads back into the searched part closes one cell. Sets number_of_cells (-1 when the search
// failed, which leaves the section open).
void Find_DWQB_Cells() {
  // 1.
  int n = 0;
  for (int i = g_dwqb.first_node; i >= 0; i = g_dwqb.nodes[i].next) { g_dwqb.nodes[i].mark = 0; ++n; }
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) g_dwqb.lines[l].work = 0;
  g_dwqb.newest_cell = -1;
  Lines_At_Nodes();
  // 2.
  g_search_size = n;
  for (int k = 0; k < n; ++k) { g_search[k].node = -1; g_search[k].parent_count = 0; g_search[k].child_count = 0; }
  for (int i = g_dwqb.first_node; i >= 0; i = g_dwqb.nodes[i].next) g_entry_of_node[i] = -1;
  g_search_filled = 0;
  if (n == 0) { g_dwqb.number_of_cells = -1; return; }
  g_search[0].node = g_dwqb.first_node;
  g_entry_of_node[g_dwqb.first_node] = 0;
  g_search_filled = 1;
  // 3.
  int cells = 0;
  for (int k = 0; k < n; ++k) {
    int r = Search_Cells_From_Node(k);
    if (r < 0) {
      Free_Cell_Lists();
      g_dwqb.number_of_cells = -1;
      return;
    }
    cells += r;
  }
  // 4.
  g_dwqb.number_of_cells = cells;
}

// Starts iterating the lines of cell i (1-based); j = 0 all its lines, else only the lines
// shared with cell j (1-based).
void Start_Cell_Iteration(int i, int j) {
  g_dwqb.iter_cell = i - 1;
  g_dwqb.iter_second = j - 1;
  g_dwqb.iter_edge = 0;
}

// Next line of the iteration (pool index), -1 at its end. sign: +1 when the edge runs along
// the line (or, for shared lines, both cells run along it in the same direction), else -1.
int Next_Cell_Line(double* sign) {
  int c = g_dwqb.iter_cell;
  if (c < 0 || c > g_dwqb.newest_cell) return -1;
  const int count = g_dwqb.cell_edge_count[c];
  while (g_dwqb.iter_edge < count) {
    const DWQB_Cell_Edge& e = g_dwqb.cell_edges[c][g_dwqb.iter_edge++];
    if (e.line < 0) continue;
    const DWQB_Line& L = g_dwqb.lines[e.line];
    if (g_dwqb.iter_second < 0) {
      *sign = e.node_a == L.node_a ? 1.0 : -1.0;
      return e.line;
    }
    int s = g_dwqb.iter_second;
    if (s > g_dwqb.newest_cell) return -1;
    for (int k = 0; k < g_dwqb.cell_edge_count[s]; ++k) {
      const DWQB_Cell_Edge& f = g_dwqb.cell_edges[s][k];
      if (f.line == e.line) {
        *sign = e.node_a == f.node_a ? 1.0 : -1.0;
        return e.line;
      }
    }
  }
  return -1;
}

// 1 with the sign when `line` belongs to cell i (0-based), else 0 (sign untouched).
int Get_Line_Sign_In_Cell(int i, int line, double* sign) {
  if (i < 0 || i > g_dwqb.newest_cell) return 0;
  for (int k = 0; k < g_dwqb.cell_edge_count[i]; ++k) {
    const DWQB_Cell_Edge& e = g_dwqb.cell_edges[i][k];
    if (e.line == line) {
      *sign = e.node_a == g_dwqb.lines[line].node_a ? 1.0 : -1.0;
      return 1;
    }
  }
  return 0;
}

// Empties cells 0..newest and sets the newest index to -1.
void Free_Cell_Lists() {
  for (int c = 0; c <= g_dwqb.newest_cell && c < kMax_DWQB_Cells; ++c) g_dwqb.cell_edge_count[c] = 0;
  g_dwqb.newest_cell = -1;
}

}  // namespace thinwall
