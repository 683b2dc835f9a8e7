// Thin-walled model: node and line pools with their lists, the model check and the search
// for the closed cells.
#include "typcheck/thinwall/solver/thin_walled_model.h"

#include <cmath>
#include <cstring>

namespace thinwall {

DWQB_Model_State g_dwqb = {0, -1, -1, -1, -1, {}, {}, -1, 0, -1, 0, {}, {}, 0, {}, {}};

namespace {

// Takes a free node slot, zeroes it and appends it to the node list; -1 when the pool is full.
int New_DWQB_Node() {
  for (int i = 0; i < kMax_DWQB_Nodes; ++i) {
    DWQB_Node& n = g_dwqb.nodes[i];
    if (n.in_use) continue;
    n = DWQB_Node{};
    n.in_use = 1;
    n.prev = g_dwqb.last_node;
    n.next = -1;
    if (g_dwqb.last_node >= 0) g_dwqb.nodes[g_dwqb.last_node].next = i;
    else g_dwqb.first_node = i;
    g_dwqb.last_node = i;
    return i;
  }
  return -1;
}

// Takes a free line slot, zeroes it and appends it to the line list; -1 when the pool is full.
int New_DWQB_Line() {
  for (int i = 0; i < kMax_DWQB_Lines; ++i) {
    DWQB_Line& l = g_dwqb.lines[i];
    if (l.in_use) continue;
    l = DWQB_Line{};
    l.in_use = 1;
    l.node_a = l.node_e = -1;
    l.prev = g_dwqb.last_line;
    l.next = -1;
    if (g_dwqb.last_line >= 0) g_dwqb.lines[g_dwqb.last_line].next = i;
    else g_dwqb.first_line = i;
    g_dwqb.last_line = i;
    return i;
  }
  return -1;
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

// Starts cell newest+1 with the single edge (a, b); 0, or 1 when no cell slot is left.
int New_Cell(int a, int b) {
  if (g_dwqb.newest_cell + 1 >= kMax_DWQB_Cells) return 1;
  int c = ++g_dwqb.newest_cell;
  g_dwqb.cell_edges[c][0] = DWQB_Cell_Edge{a, b, -1};
  g_dwqb.cell_edge_count[c] = 1;
  return 0;
}

// Adds (a, b) to the newest cell: at the front when b is node A of the first edge, else at
// the end. 0, or 1 when the cell is full.
int Append_Cell_Edge(int a, int b) {
  int c = g_dwqb.newest_cell;
  if (c < 0) return 1;
  int& count = g_dwqb.cell_edge_count[c];
  if (count >= kMax_Cell_Edges) return 1;
  DWQB_Cell_Edge* e = g_dwqb.cell_edges[c];
  if (count > 0 && e[0].node_a == b) {
    std::memmove(e + 1, e, sizeof(DWQB_Cell_Edge) * count);
    e[0] = DWQB_Cell_Edge{a, b, -1};
  } else {
    e[count] = DWQB_Cell_Edge{a, b, -1};
  }
  ++count;
  return 0;
}

// Gives every edge of the newest cell the first line in list order that joins its two nodes.
void Resolve_Cell_Lines() {
  int c = g_dwqb.newest_cell;
  for (int k = 0; k < g_dwqb.cell_edge_count[c]; ++k) {
    DWQB_Cell_Edge& e = g_dwqb.cell_edges[c][k];
    e.line = -1;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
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
  // 2. meeting entry: climb from p1 until p2's path to the root passes through it
  int c = p1;
  int meet = -1;
  while (meet < 0) {
    if (g_search[c].parent_count == 0) { meet = c; break; }
    for (int w = p2;; w = g_search[w].parent[0]) {
      if (w == c) { meet = c; break; }
      if (g_search[w].parent_count == 0) break;
    }
    if (meet >= 0) break;
    int up = g_search[c].parent[0];
    if (Append_Cell_Edge(g_search[up].node, g_search[c].node)) return 1;
    c = up;
  }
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
  int node = g_search[e].node;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    if (L.work || (L.node_a != node && L.node_e != node)) continue;
    L.work = 1;
    int other = L.node_a == node ? L.node_e : L.node_a;
    for (int k = 0; k < g_search_size; ++k) {
      Cell_Search_Entry& O = g_search[k];
      if (O.node == other) {
        if (O.parent_count >= kMax_DWQB_Lines) return -1;
        O.parent[O.parent_count++] = e;
        if (Trace_Cell_Loop(k)) return -1;
        if (g_search[e].child_count < kMax_DWQB_Lines)
          g_search[e].child[g_search[e].child_count++] = k;
        ++cells;
        break;
      }
      if (O.node < 0) {
        O.node = other;
        O.parent[0] = e;
        O.parent_count = 1;
        O.child_count = 0;
        if (g_search[e].child_count < kMax_DWQB_Lines)
          g_search[e].child[g_search[e].child_count++] = k;
        break;
      }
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
}

// Empties the model and clears its error; cells and results are left as they are.
void Reset_DWQB() {
  g_dwqb.error = 0;
  while (g_dwqb.first_line >= 0) Delete_DWQB_Line(g_dwqb.first_line);
  while (g_dwqb.first_node >= 0) Free_DWQB_Node(g_dwqb.first_node);
  for (DWQB_Node& n : g_dwqb.nodes) n.in_use = 0;
  for (DWQB_Line& l : g_dwqb.lines) l.in_use = 0;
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
  // 4. connectivity from the first node
  for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) g_dwqb.nodes[n].mark = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) g_dwqb.lines[l].work = 0;
  g_dwqb.nodes[g_dwqb.first_node].mark = 1;
  for (bool found = true; found;) {
    found = false;
    for (int n = g_dwqb.first_node; n >= 0; n = g_dwqb.nodes[n].next) {
      if (g_dwqb.nodes[n].mark != 1) continue;
      found = true;
      for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
        DWQB_Line& L = g_dwqb.lines[l];
        if (L.work) continue;
        if (L.node_a == n && g_dwqb.nodes[L.node_e].mark == 0) {
          g_dwqb.nodes[L.node_e].mark = 1;
          L.work = 1;
        } else if (L.node_e == n && g_dwqb.nodes[L.node_a].mark == 0) {
          g_dwqb.nodes[L.node_a].mark = 1;
          L.work = 1;
        }
      }
      g_dwqb.nodes[n].mark = 2;
    }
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
  // 2.
  g_search_size = n;
  for (int k = 0; k < n; ++k) { g_search[k].node = -1; g_search[k].parent_count = 0; g_search[k].child_count = 0; }
  if (n == 0) { g_dwqb.number_of_cells = -1; return; }
  g_search[0].node = g_dwqb.first_node;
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
