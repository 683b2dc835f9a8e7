// The closed cells of the thin-walled solver on models of many cells: the chains of the
// breadth-first cell search, and the closed shear flows, cell flows, torsion constant and
// torsion flows of the solver against the elimination of the full cell matrix built from the
// cell iteration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "typcheck/thinwall/solver/thin_walled_model.h"

using namespace thinwall;

namespace {

struct N { int number; double y, z; };
struct L { int number, a, e; double t; };
struct Model {
  const char* what;
  std::vector<N> nodes;
  std::vector<L> lines;
};

void Build(const Model& m) {
  Reset_DWQB();
  for (const N& n : m.nodes) Add_DWQB_Node(n.number, n.y, n.z);
  for (const L& l : m.lines) Add_DWQB_Line(l.number, l.a, l.e, l.t);
}

// A ladder of `rungs` rungs 10 cm apart between two rails 20 cm apart: rungs first, then the
// rail segments. The cells of the search nest around the first node, so every two cells share
// walls.
Model Ladder(int rungs) {
  Model m{"ladder", {}, {}};
  for (int i = 0; i < rungs; ++i) {
    m.nodes.push_back({2 * i + 1, 10.0 * i, 0});
    m.nodes.push_back({2 * i + 2, 10.0 * i, 20});
  }
  int n = 0;
  for (int i = 0; i < rungs; ++i) m.lines.push_back({++n, 2 * i + 1, 2 * i + 2, 0.8});
  for (int i = 0; i + 1 < rungs; ++i) {
    m.lines.push_back({++n, 2 * i + 1, 2 * i + 3, 1.0});
    m.lines.push_back({++n, 2 * i + 2, 2 * i + 4, 1.0});
  }
  return m;
}

// A grid of 3 x 2 cells (4 x 3 nodes numbered row by row), the walls listed out of order and
// some against the direction of the others: nodes are reached over three lines, so cells are
// closed over lines of earlier cells.
Model Grid() {
  Model m{"grid", {}, {}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) m.nodes.push_back({r * 4 + c + 1, 10.0 * c, 8.0 * r});
  m.lines = {{1, 6, 7, 1.0},   {2, 1, 2, 0.9},  {3, 5, 1, 1.1},   {4, 2, 6, 0.7},   {5, 10, 11, 1.0},
             {6, 3, 2, 1.2},   {7, 7, 11, 0.8}, {8, 3, 4, 1.0},   {9, 8, 4, 0.6},   {10, 5, 6, 1.0},
             {11, 9, 10, 1.3}, {12, 7, 8, 1.0}, {13, 12, 8, 0.9}, {14, 3, 7, 1.0},  {15, 9, 5, 0.7},
             {16, 11, 12, 1.0}, {17, 6, 10, 1.1}};
  return m;
}

// A grid of cols x rows cells 10 x 8 cm, the walls listed in a scrambled order (every
// seventh of the list in turn) and every third against the direction of the others.
Model Grid_Of(int cols, int rows) {
  Model m{"large grid", {}, {}};
  auto number = [cols](int r, int c) { return r * (cols + 1) + c + 1; };
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) m.nodes.push_back({number(r, c), 10.0 * c, 8.0 * r});
  std::vector<L> walls;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c < cols; ++c) walls.push_back({0, number(r, c), number(r, c + 1), 1.0});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= cols; ++c) walls.push_back({0, number(r, c), number(r + 1, c), 0.8});
  const int count = int(walls.size());  // not a multiple of 7 for the sizes used here
  for (int i = 0; i < count; ++i) {
    L w = walls[(7 * i) % count];
    if (i % 3 == 0) std::swap(w.a, w.e);
    w.number = i + 1;
    m.lines.push_back(w);
  }
  return m;
}

}  // namespace

TEST(ThinWalledCells, ChainsFollowTheBreadthFirstConstruction) {
  // Node numbers (node A of each edge in chain order) and line numbers of every cell.
  struct Case {
    Model model;
    std::vector<std::vector<int>> nodes, lines;
  };
  const std::vector<Case> cases = {
      {Grid(),
       {{5, 1, 2, 6}, {3, 2, 6, 7}, {5, 1, 2, 6, 10, 9}, {10, 6, 7, 11}, {3, 2, 6, 7, 8, 4}, {8, 7, 11, 12}},
       {{3, 2, 4, 10}, {6, 4, 1, 14}, {3, 2, 4, 17, 11, 15}, {17, 1, 7, 5}, {6, 4, 1, 12, 9, 8}, {12, 7, 16, 13}}},
      {Ladder(5),
       {{3, 1, 2, 4}, {3, 1, 2, 4, 6, 5}, {3, 1, 2, 4, 6, 8, 7, 5}, {3, 1, 2, 4, 6, 8, 10, 9, 7, 5}},
       {{6, 1, 7, 2}, {6, 1, 7, 9, 3, 8}, {6, 1, 7, 9, 11, 4, 10, 8}, {6, 1, 7, 9, 11, 13, 5, 12, 10, 8}}},
  };
  for (const Case& c : cases) {
    Build(c.model);
    ASSERT_EQ(Check_DWQB_Model(), 1) << c.model.what;
    Find_DWQB_Cells();
    ASSERT_EQ(g_dwqb.number_of_cells, int(c.nodes.size())) << c.model.what;
    for (int i = 0; i < g_dwqb.number_of_cells; ++i) {
      std::vector<int> nodes, lines;
      for (int k = 0; k < g_dwqb.cell_edge_count[i]; ++k) {
        const DWQB_Cell_Edge& e = g_dwqb.cell_edges[i][k];
        nodes.push_back(g_dwqb.nodes[e.node_a].number);
        lines.push_back(e.line >= 0 ? g_dwqb.lines[e.line].number : 0);
        const DWQB_Cell_Edge& next = g_dwqb.cell_edges[i][(k + 1) % g_dwqb.cell_edge_count[i]];
        EXPECT_EQ(e.node_b, next.node_a) << c.model.what << " cell " << i;
      }
      EXPECT_EQ(nodes, c.nodes[i]) << c.model.what << " cell " << i;
      EXPECT_EQ(lines, c.lines[i]) << c.model.what << " cell " << i;
    }
    Free_Cell_Lists();
  }
}

TEST(ThinWalledCells, ClosedFlowsEqualTheFullCellElimination) {
  Model flanged{"two-cell box with flanges and a lip",
                {{1, 0, 0}, {2, 20, 0}, {3, 40, 0}, {4, 40, 30}, {5, 20, 30}, {6, 0, 30},
                 {7, -10, 0}, {8, 50, 0}, {9, 0, 40}},
                {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 0.8}, {4, 4, 5, 1.0}, {5, 5, 6, 1.0},
                 {6, 6, 1, 0.8}, {7, 2, 5, 0.6}, {8, 7, 1, 1.2}, {9, 3, 8, 1.2}, {10, 6, 9, 0.5}}};
  // A wall doubled by a second line between the same nodes: the search then closes a cell that
  // runs twice over one line.
  Model doubled{"box with a doubled wall",
                {{1, 0, 0}, {2, 20, 0}, {3, 20, 30}, {4, 0, 30}},
                {{1, 1, 2, 1.0}, {2, 2, 3, 0.8}, {3, 3, 4, 1.0}, {4, 4, 1, 0.8}, {5, 2, 1, 0.5}}};
  // Few cells take the full matrix; from nine cells on the solver takes the node system.
  for (const Model& m : {Ladder(6), Grid(), flanged, doubled, Ladder(12), Grid_Of(5, 3), Ladder(34)}) {
    Build(m);
    ASSERT_EQ(Check_DWQB_Model(), 1) << m.what;
    Find_DWQB_Cells();
    Calc_DWQB_Area_Centroid();
    Calc_DWQB_Principal_Values();
    ASSERT_EQ(g_dwqb.error, 0) << m.what;
    Calc_DWQB_Open_Shear_Flows();
    const int nc = g_dwqb.number_of_cells;
    ASSERT_GT(nc, 0) << m.what;

    // Reference: the open flows (the solver's step without cells), the full cell matrix and
    // right sides from the cell iteration, solved by the elimination of Solve_Cell_System.
    g_dwqb.number_of_cells = 0;
    Calc_DWQB_Cell_Shear_Flows();
    g_dwqb.number_of_cells = nc;
    const double It_open = g_dwqb.results.It;
    std::vector<double> F(nc * nc), x1(nc), x2(nc), x3(nc), c(nc);
    for (int i = 0; i < nc; ++i) {
      double sign = 0;
      Start_Cell_Iteration(i + 1, 0);
      for (int l = Next_Cell_Line(&sign); l >= 0; l = Next_Cell_Line(&sign)) {
        const DWQB_Line& x = g_dwqb.lines[l];
        const DWQB_Node& A = g_dwqb.nodes[x.node_a];
        const DWQB_Node& E = g_dwqb.nodes[x.node_e];
        F[i * nc + i] += x.l / x.t;
        x1[i] += sign * Integrate_Line_Simpson(x, x.qn);
        x2[i] += sign * Integrate_Line_Simpson(x, x.qm);
        x3[i] += sign * (A.y * E.z - E.y * A.z);
      }
      c[i] = x3[i];
      for (int j = 0; j < nc; ++j) {
        if (j == i) continue;
        Start_Cell_Iteration(std::min(i, j) + 1, std::max(i, j) + 1);
        for (int l = Next_Cell_Line(&sign); l >= 0; l = Next_Cell_Line(&sign))
          F[i * nc + j] += sign * g_dwqb.lines[l].l / g_dwqb.lines[l].t;
      }
    }
    Solve_Cell_System(F.data(), x1.data(), x2.data(), x3.data(), nc);
    std::vector<double> qn(kMax_DWQB_Lines * kDWQB_Points), qm(qn.size());
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next)
      for (int k = 0; k < kDWQB_Points; ++k) {
        qn[l * kDWQB_Points + k] = g_dwqb.lines[l].qn[k];
        qm[l * kDWQB_Points + k] = g_dwqb.lines[l].qm[k];
      }
    double It = It_open, q_scale = 0, x_scale = 0;
    for (int j = 0; j < nc; ++j) {
      double sign = 0;
      Start_Cell_Iteration(j + 1, 0);
      for (int l = Next_Cell_Line(&sign); l >= 0; l = Next_Cell_Line(&sign))
        for (int k = 0; k < kDWQB_Points; ++k) {
          qn[l * kDWQB_Points + k] -= sign * x1[j];
          qm[l * kDWQB_Points + k] -= sign * x2[j];
        }
      It += c[j] * x3[j];
      x_scale = std::fmax(x_scale, std::fabs(x3[j]));
    }
    for (double q : qn) q_scale = std::fmax(q_scale, std::fabs(q));
    for (double q : qm) q_scale = std::fmax(q_scale, std::fabs(q));

    // The solver's closed flows.
    Calc_DWQB_Cell_Shear_Flows();
    EXPECT_NEAR(g_dwqb.results.It, It, 1e-10 * It) << m.what;
    for (int j = 0; j < nc; ++j)
      EXPECT_NEAR(g_dwqb.cell_flow[j], x3[j], 1e-10 * x_scale) << m.what << " cell " << j;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next)
      for (int k = 0; k < kDWQB_Points; ++k) {
        EXPECT_NEAR(g_dwqb.lines[l].qn[k], qn[l * kDWQB_Points + k], 1e-10 * q_scale) << m.what;
        EXPECT_NEAR(g_dwqb.lines[l].qm[k], qm[l * kDWQB_Points + k], 1e-10 * q_scale) << m.what;
      }

    // Torsion flow of every line: the cells' flows with the line's sign in each cell; exactly
    // 0 on the walls of no cell.
    Calc_DWQB_Shear_Centre();
    Calc_DWQB_Warping();
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
      double psi = 0, sign = 0;
      bool in_cell = false;
      for (int i = 0; i < nc; ++i)
        if (Get_Line_Sign_In_Cell(i, l, &sign)) {
          psi += sign * g_dwqb.cell_flow[i] / g_dwqb.results.It;
          in_cell = true;
        }
      if (in_cell)
        EXPECT_NEAR(g_dwqb.lines[l].psi, psi, 1e-12 * x_scale / g_dwqb.results.It) << m.what;
      else
        EXPECT_EQ(g_dwqb.lines[l].psi, 0.0) << m.what << " line " << g_dwqb.lines[l].number;
    }
    Free_Cell_Lists();
  }
}

TEST(ThinWalledCells, WarpingOrdinatesCloseAroundEveryCellOfALadder) {
  // Every node of the ladder carries one warping ordinate: the lines that meet at a node
  // agree on it, which holds only when every cell's correction is right.
  ASSERT_EQ((Build(Ladder(34)), Run_DWQB()), 0);
  const DWQB_Results& r = g_dwqb.results;
  std::vector<double> at(kMax_DWQB_Nodes, NAN);
  const double scale = std::fmax(std::fabs(r.omega_max), std::fabs(r.omega_min));
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& x = g_dwqb.lines[l];
    for (auto [node, omega] : {std::pair{x.node_a, x.omega_a}, std::pair{x.node_e, x.omega_e}}) {
      if (std::isnan(at[node])) at[node] = omega;
      EXPECT_NEAR(omega, at[node], 1e-9 * scale) << "line " << x.number;
    }
  }
  // Symmetric about the middle rung: the shear centre lies on both axes of symmetry.
  EXPECT_NEAR(r.ym, 10.0 * 33 / 2, 1e-6);
  EXPECT_NEAR(r.zm, 10, 1e-6);
}
