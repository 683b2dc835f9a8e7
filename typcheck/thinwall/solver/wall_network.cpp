// Wall network shared by both section solvers: model check, closed-cell search and cell
// iteration, Simpson's integral and the cell-system solutions.
#include "typcheck/thinwall/solver/wall_network.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace thinwall {

namespace {

bool Is_Zero(double x) { return x == 0.0; }  // +0 and -0 alike

// Lines at every node in list order, as compressed rows (a line from a node to itself is
// listed once, an unbound end not at all).
struct Lines_At {
  int first[kMax_Net_Nodes];
  int count[kMax_Net_Nodes];
  int line[2 * kMax_Net_Lines];
};

void Collect_Lines_At(const Wall_Network& net, Lines_At* at) {
  for (int n = 0; n < net.node_count; ++n) at->count[n] = 0;
  for (int l = 0; l < net.line_count; ++l) {
    if (net.line_a[l] >= 0) ++at->count[net.line_a[l]];
    if (net.line_e[l] >= 0 && net.line_e[l] != net.line_a[l]) ++at->count[net.line_e[l]];
  }
  int next = 0;
  for (int n = 0; n < net.node_count; ++n) {
    at->first[n] = next;
    next += at->count[n];
    at->count[n] = 0;
  }
  for (int l = 0; l < net.line_count; ++l) {
    const int a = net.line_a[l], e = net.line_e[l];
    if (a >= 0) at->line[at->first[a] + at->count[a]++] = l;
    if (e >= 0 && e != a) at->line[at->first[e] + at->count[e]++] = l;
  }
}

Lines_At g_at;
int g_line_seen[kMax_Net_Lines];

// The chain of the cell being traced, with room to grow at both ends.
Net_Cell_Edge g_chain[2 * kMax_Net_Cell_Edges + 1];
int g_chain_front = 0;
int g_chain_count = 0;

int g_on_path[kMax_Net_Nodes];
int g_path_stamp = 0;

// Adds (a, b) to the traced chain: in front when b is node A of the first edge, else at the
// end. 0, or 1 when the chain is full.
int Append_Edge(int a, int b) {
  if (g_chain_count >= kMax_Net_Cell_Edges) return 1;
  if (g_chain[g_chain_front].node_a == b) g_chain[--g_chain_front] = Net_Cell_Edge{a, b, -1};
  else g_chain[g_chain_front + g_chain_count] = Net_Cell_Edge{a, b, -1};
  ++g_chain_count;
  return 0;
}

// Stores the chain as the newest cell and resolves the line of every edge.
void Resolve_Lines(const Wall_Network& net, Net_Cells* cells) {
  const int c = cells->cell_count - 1;
  std::memcpy(cells->edges[c], g_chain + g_chain_front, sizeof(Net_Cell_Edge) * g_chain_count);
  cells->edge_count[c] = g_chain_count;
  for (int k = 0; k < g_chain_count; ++k) {
    Net_Cell_Edge& e = cells->edges[c][k];
    e.line = -1;
    for (int i = g_at.first[e.node_a], end = i + g_at.count[e.node_a]; i < end; ++i) {
      const int l = g_at.line[i];
      if ((net.line_a[l] == e.node_a && net.line_e[l] == e.node_b) ||
          (net.line_a[l] == e.node_b && net.line_e[l] == e.node_a)) {
        e.line = l;
        break;
      }
    }
    if (e.line < 0) std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
  }
}

// Traces the cell closed at entry x: p1 -> x -> p2 and both tree paths up to their meeting
// entry. 0, or 1 when a limit ran out.
int Trace_Cell(const Wall_Network& net, Net_Cells* cells, int x) {
  Net_Search_Entry* S = cells->entry;
  const Net_Search_Entry& X = S[x];
  if (X.parent_count < 2) return 1;
  const int p2 = X.parent[X.parent_count - 1];
  const int p1 = X.parent[X.parent_count - 2];
  // 1. the edge p1 -> x
  if (cells->cell_count >= kMax_Net_Cells) return 1;
  ++cells->cell_count;
  g_chain_front = kMax_Net_Cell_Edges;
  g_chain[g_chain_front] = Net_Cell_Edge{S[p1].node, X.node, -1};
  g_chain_count = 1;
  // 2. meeting entry: climb from p1 until the marked path of p2 is met
  if (++g_path_stamp <= 0) {
    for (int& m : g_on_path) m = 0;
    g_path_stamp = 1;
  }
  for (int w = p2;; w = S[w].parent[0]) {
    g_on_path[w] = g_path_stamp;
    if (S[w].parent_count == 0) break;
  }
  int c = p1;
  while (S[c].parent_count != 0 && g_on_path[c] != g_path_stamp) {
    const int up = S[c].parent[0];
    if (Append_Edge(S[up].node, S[c].node)) return 1;
    c = up;
  }
  const int meet = c;
  // 3. x -> p2, then p2 up to the meeting entry
  if (Append_Edge(X.node, S[p2].node)) return 1;
  for (int w = p2; w != meet; w = S[w].parent[0]) {
    const int up = S[w].parent[0];
    if (Append_Edge(S[w].node, S[up].node)) return 1;
  }
  // 4.
  Resolve_Lines(net, cells);
  return 0;
}

// Walks the unmarked lines of entry e. Returns the cells closed, or a negative result.
int Search_From_Entry(const Wall_Network& net, Net_Cells* cells, int e, int max_links) {
  Net_Search_Entry* S = cells->entry;
  S[e].child_count = 0;
  if (S[e].node < 0) return kNet_Search_Failed;
  int closed = 0;
  const int node = S[e].node;
  for (int i = g_at.first[node], end = i + g_at.count[node]; i < end; ++i) {
    const int l = g_at.line[i];
    if (g_line_seen[l]) continue;
    g_line_seen[l] = 1;
    const int other = net.line_a[l] == node ? net.line_e[l] : net.line_a[l];
    if (other < 0) continue;
    int k = cells->entry_of_node[other];
    if (S[e].child_count >= max_links) return kNet_Beyond_Limits;
    if (k >= 0) {
      if (S[k].parent_count >= max_links) return kNet_Beyond_Limits;
      S[k].parent[S[k].parent_count++] = e;
      if (Trace_Cell(net, cells, k)) return kNet_Beyond_Limits;
      S[e].child[S[e].child_count++] = k;
      ++closed;
    } else if (cells->filled < cells->entry_count) {
      k = cells->filled++;
      S[k].node = other;
      S[k].parent[0] = e;
      S[k].parent_count = 1;
      S[k].child_count = 0;
      cells->entry_of_node[other] = k;
      S[e].child[S[e].child_count++] = k;
    }
  }
  return closed;
}

double Sign_Along(const Wall_Network& net, const Net_Cell_Edge& e) {
  return e.node_a == net.line_a[e.line] ? 1.0 : -1.0;
}

}  // namespace

int Check_Wall_Network(Wall_Network* net) {
  // 2.
  if (net->node_count <= 0 || net->line_count <= 0) return 1;
  // 3.
  for (int l = 0; l < net->line_count; ++l) {
    const int a = net->line_a[l], e = net->line_e[l];
    const double dy = net->y[e] - net->y[a], dz = net->z[e] - net->z[a];
    net->l[l] = std::sqrt(dy * dy + dz * dz);
    if (!(net->l[l] > 0.0)) return 2;
    if (!(net->t[l] > 0.0)) return 3;
  }
  // 4. connectivity from node 0, breadth-first over the lines at each node
  Collect_Lines_At(*net, &g_at);
  static int reached[kMax_Net_Nodes];
  static int mark[kMax_Net_Nodes];
  for (int n = 0; n < net->node_count; ++n) mark[n] = 0;
  int count = 0;
  reached[count++] = 0;
  mark[0] = 1;
  for (int k = 0; k < count; ++k) {
    const int n = reached[k];
    for (int i = g_at.first[n], end = i + g_at.count[n]; i < end; ++i) {
      const int l = g_at.line[i];
      const int other = net->line_a[l] == n ? net->line_e[l] : net->line_a[l];
      if (mark[other] != 0) continue;
      mark[other] = 1;
      reached[count++] = other;
    }
  }
  for (int n = 0; n < net->node_count; ++n)
    if (mark[n] == 0) return 4;
  return 0;
}

int Find_Wall_Cells(const Wall_Network& net, int max_links, Net_Cells* cells) {
  // 1.
  const int n = net.node_count;
  if (max_links > kMax_Net_Lines) max_links = kMax_Net_Lines;
  cells->cell_count = 0;
  cells->iter_cell = cells->iter_second = -1;
  cells->iter_edge = 0;
  Collect_Lines_At(net, &g_at);
  for (int l = 0; l < net.line_count; ++l) g_line_seen[l] = 0;
  // 2. and 3.
  cells->entry_count = n;
  for (int k = 0; k < n; ++k) {
    cells->entry[k].node = -1;
    cells->entry[k].parent_count = cells->entry[k].child_count = cells->entry[k].work_count = 0;
    cells->entry_of_node[k] = -1;
  }
  cells->filled = 0;
  if (n <= 0) return kNet_Search_Failed;
  cells->entry[0].node = 0;
  cells->entry_of_node[0] = 0;
  cells->filled = 1;
  // 4.
  int total = 0;
  for (int k = 0; k < n; ++k) {
    const int r = Search_From_Entry(net, cells, k, max_links);
    if (r < 0) return r;
    total += r;
  }
  // 5.
  return total;
}

void Start_Net_Cell_Iteration(Net_Cells* cells, int i, int j) {
  cells->iter_cell = i - 1;
  cells->iter_second = j - 1;
  cells->iter_edge = 0;
}

int Next_Net_Cell_Line(const Wall_Network& net, Net_Cells* cells, double* sign) {
  const int c = cells->iter_cell;
  if (c < 0 || c >= cells->cell_count) return -1;
  const int count = cells->edge_count[c];
  while (cells->iter_edge < count) {
    const Net_Cell_Edge& e = cells->edges[c][cells->iter_edge++];
    if (e.line < 0) continue;
    if (cells->iter_second < 0) {
      *sign = Sign_Along(net, e);
      return e.line;
    }
    const int s = cells->iter_second;
    if (s >= cells->cell_count) return -1;
    for (int k = 0; k < cells->edge_count[s]; ++k) {
      const Net_Cell_Edge& f = cells->edges[s][k];
      if (f.line == e.line) {
        *sign = e.node_a == f.node_a ? 1.0 : -1.0;
        return e.line;
      }
    }
  }
  return -1;
}

int Net_Line_Sign_In_Cell(const Wall_Network& net, const Net_Cells& cells, int i, int line,
                          double* sign) {
  if (i < 0 || i >= cells.cell_count) return 0;
  for (int k = 0; k < cells.edge_count[i]; ++k) {
    const Net_Cell_Edge& e = cells.edges[i][k];
    if (e.line == line) {
      *sign = Sign_Along(net, e);
      return 1;
    }
  }
  return 0;
}

double Integrate_Over_Thickness(double l, double t, const double f[kNet_Points]) {
  const double sum = f[0] + 4 * f[1] + 2 * f[2] + 4 * f[3] + 2 * f[4] + 4 * f[5] + 2 * f[6] +
                     4 * f[7] + 2 * f[8] + 4 * f[9] + f[10];
  return l / (30.0 * t) * sum;
}

void Solve_Net_Equations(double* M, double* b1, double* b2, double* b3, int n, int count) {
  double* b[3] = {b1, b2, b3};
  if (count < 1) return;
  if (count > 3) count = 3;
  auto at = [M, n](int i, int k) -> double& { return M[i * n + k]; };
  // 1. forward
  for (int i = 0; i < n; ++i) {
    if (Is_Zero(at(i, i))) continue;
    for (int j = i + 1; j < n; ++j) {
      if (Is_Zero(at(j, j))) continue;
      const double f = at(j, i) / at(i, i);
      for (int k = i + 1; k < n; ++k)
        if (!Is_Zero(at(k, k))) at(j, k) -= f * at(i, k);
      for (int s = 0; s < count; ++s) b[s][j] -= f * b[s][i];
    }
  }
  // 2. backward
  for (int i = n - 1; i >= 0; --i) {
    if (Is_Zero(at(i, i))) {
      for (int s = 0; s < count; ++s) b[s][i] = 0.0;
      continue;
    }
    for (int s = 0; s < count; ++s) {
      double sum = b[s][i];
      for (int k = i + 1; k < n; ++k) {
        if (Is_Zero(at(k, k))) continue;
        sum -= at(i, k) * b[s][k];
      }
      b[s][i] = sum / at(i, i);
    }
  }
}

namespace {

// Cells through each line (ascending cell order, with the wall's sign in each) and a pivot
// line of every cell that no earlier cell holds.
int g_member_first[kMax_Net_Lines];
int g_member_count[kMax_Net_Lines];
int g_member_cell[kMax_Net_Cells * kMax_Net_Cell_Edges];
double g_member_sign[kMax_Net_Cells * kMax_Net_Cell_Edges];
int g_pivot[kMax_Net_Cells];
double g_pivot_sign[kMax_Net_Cells];

int Find_Root(int* up, int n) {
  while (up[n] != n) {
    up[n] = up[up[n]];
    n = up[n];
  }
  return n;
}

// 1 when the cells are a basis of the network's cycles (connected, cells = lines - nodes + 1,
// every edge resolved, no line twice in a cell, a new line in every cell); fills the members.
int Cells_Form_A_Cycle_Basis(const Wall_Network& net, const Net_Cells& cells) {
  const int nc = cells.cell_count;
  // 1.
  static int up[kMax_Net_Nodes];
  for (int n = 0; n < net.node_count; ++n) up[n] = n;
  for (int l = 0; l < net.line_count; ++l) {
    const int a = net.line_a[l], e = net.line_e[l];
    if (a < 0 || e < 0 || a == e) return 0;
    up[Find_Root(up, a)] = Find_Root(up, e);
  }
  if (nc != net.line_count - net.node_count + 1) return 0;
  const int root = Find_Root(up, 0);
  for (int n = 0; n < net.node_count; ++n)
    if (Find_Root(up, n) != root) return 0;
  // 2.
  static int seen_in[kMax_Net_Lines];
  for (int l = 0; l < net.line_count; ++l) seen_in[l] = g_member_count[l] = 0;
  for (int j = 0; j < nc; ++j) {
    g_pivot[j] = -1;
    for (int k = 0; k < cells.edge_count[j]; ++k) {
      const Net_Cell_Edge& e = cells.edges[j][k];
      if (e.line < 0 || seen_in[e.line] == j + 1) return 0;
      if (seen_in[e.line] == 0 && g_pivot[j] < 0) {
        g_pivot[j] = e.line;
        g_pivot_sign[j] = Sign_Along(net, e);
      }
      seen_in[e.line] = j + 1;
      ++g_member_count[e.line];
    }
    if (g_pivot[j] < 0) return 0;
  }
  // 3.
  int next = 0;
  for (int l = 0; l < net.line_count; ++l) {
    g_member_first[l] = next;
    next += g_member_count[l];
    g_member_count[l] = 0;
  }
  for (int j = 0; j < nc; ++j) {
    for (int k = 0; k < cells.edge_count[j]; ++k) {
      const Net_Cell_Edge& e = cells.edges[j][k];
      const int i = g_member_first[e.line] + g_member_count[e.line]++;
      g_member_cell[i] = j;
      g_member_sign[i] = Sign_Along(net, e);
    }
  }
  return 1;
}

}  // namespace

// 1. the wall flows f = C x satisfy W f - g = B^T phi with node potentials phi and balance
//    B f = 0 at every node: the node system (B W^-1 B^T) phi = B W^-1 g, node 0 held at 0,
//    banded when numbered breadth-first and positive definite for a connected network, solved
//    by a Cholesky factor within its envelope;
// 2. f = (g - B^T phi) / W on every wall;
// 3. x from f, last cell first: the pivot line of cell j lies only in cell j and later ones.
int Solve_Net_Cell_Flows_By_Nodes(const Wall_Network& net, const Net_Cells& cells,
                                  const double* flexibility, const double* const rhs[3], int count,
                                  double* x[3]) {
  const int nc = cells.cell_count;
  if (count < 1) return 0;
  if (count > 3) count = 3;
  if (!Cells_Form_A_Cycle_Basis(net, cells)) return 0;
  static int row_of[kMax_Net_Nodes];
  static int order[kMax_Net_Nodes];
  static int first_col[kMax_Net_Nodes];
  static int row_start[kMax_Net_Nodes + 1];
  static double A[kMax_Net_Nodes * (kMax_Net_Nodes + 1) / 2];
  static double phi[3][kMax_Net_Nodes];
  static double f[3][kMax_Net_Lines];
  // 1a. breadth-first numbering
  Collect_Lines_At(net, &g_at);
  for (int n = 0; n < net.node_count; ++n) row_of[n] = -2;
  int found = 0;
  order[found++] = 0;
  row_of[0] = -1;
  for (int k = 0; k < found; ++k) {
    const int n = order[k];
    for (int i = g_at.first[n], end = i + g_at.count[n]; i < end; ++i) {
      const int l = g_at.line[i];
      const int o = net.line_a[l] == n ? net.line_e[l] : net.line_a[l];
      if (row_of[o] != -2) continue;
      row_of[o] = found - 1;
      order[found++] = o;
    }
  }
  const int m = found - 1;
  // 1b. envelope and assembly
  for (int i = 0; i < m; ++i) first_col[i] = i;
  for (int l = 0; l < net.line_count; ++l) {
    const int a = row_of[net.line_a[l]], e = row_of[net.line_e[l]];
    if (a < 0 || e < 0) continue;
    const int lo = a < e ? a : e, hi = a < e ? e : a;
    if (lo < first_col[hi]) first_col[hi] = lo;
  }
  row_start[0] = 0;
  for (int i = 0; i < m; ++i) row_start[i + 1] = row_start[i] + (i - first_col[i] + 1);
  auto at = [](int i, int j) -> double& { return A[row_start[i] + j - first_col[i]]; };
  std::memset(A, 0, sizeof(double) * row_start[m]);
  for (int s = 0; s < 3; ++s) std::memset(phi[s], 0, sizeof(double) * (m > 0 ? m : 1));
  for (int l = 0; l < net.line_count; ++l) {
    const int a = row_of[net.line_a[l]], e = row_of[net.line_e[l]];
    const double c = 1.0 / flexibility[l];
    if (a >= 0) at(a, a) += c;
    if (e >= 0) at(e, e) += c;
    if (a >= 0 && e >= 0) {
      if (a > e) at(a, e) -= c;
      else at(e, a) -= c;
    }
    for (int s = 0; s < count; ++s) {
      if (a >= 0) phi[s][a] += c * rhs[s][l];
      if (e >= 0) phi[s][e] -= c * rhs[s][l];
    }
  }
  // 1c. Cholesky factor in place
  for (int i = 0; i < m; ++i) {
    for (int j = first_col[i]; j <= i; ++j) {
      double sum = at(i, j);
      const int k0 = first_col[i] > first_col[j] ? first_col[i] : first_col[j];
      for (int k = k0; k < j; ++k) sum -= at(i, k) * at(j, k);
      if (j < i) {
        at(i, j) = sum / at(j, j);
      } else {
        if (!(sum > 0.0)) return 0;
        at(i, i) = std::sqrt(sum);
      }
    }
  }
  // 1d. substitutions
  for (int s = 0; s < count; ++s) {
    double* y = phi[s];
    for (int i = 0; i < m; ++i) {
      double sum = y[i];
      for (int k = first_col[i]; k < i; ++k) sum -= at(i, k) * y[k];
      y[i] = sum / at(i, i);
    }
    for (int i = m - 1; i >= 0; --i) {
      y[i] /= at(i, i);
      for (int k = first_col[i]; k < i; ++k) y[k] -= at(i, k) * y[i];
    }
  }
  // 2. wall flows
  for (int l = 0; l < net.line_count; ++l) {
    const int a = row_of[net.line_a[l]], e = row_of[net.line_e[l]];
    for (int s = 0; s < count; ++s) {
      const double pa = a >= 0 ? phi[s][a] : 0.0, pe = e >= 0 ? phi[s][e] : 0.0;
      f[s][l] = (rhs[s][l] - (pa - pe)) / flexibility[l];
    }
  }
  // 3. cell flows from the pivot lines, last cell first
  for (int j = nc - 1; j >= 0; --j) {
    const int p = g_pivot[j];
    for (int s = 0; s < count; ++s) {
      double rest = f[s][p];
      for (int i = g_member_first[p], end = i + g_member_count[p]; i < end; ++i)
        if (g_member_cell[i] > j) rest -= g_member_sign[i] * x[s][g_member_cell[i]];
      x[s][j] = g_pivot_sign[j] * rest;
    }
  }
  return 1;
}

}  // namespace thinwall
