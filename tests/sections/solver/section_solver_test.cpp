// Extended thin-walled solver: the model and its errors, the cell search, section values of
// the sample sections against their closed forms, plastic values and plate parts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/solver/section_model.h"

namespace s = sections;

namespace {

struct Node { int n; double y, z; };
struct Line { int n, a, e; double t; };

// Resets the model and builds it; returns the run's result.
int Build(const std::vector<Node>& nodes, const std::vector<Line>& lines, int thick = 0,
          bool run = true) {
  s::Reset_DWQB_Model_Results();
  s::DWQB_Thick_Wall_Request = thick;
  for (const Node& n : nodes) s::Insert_DWQB_Node(n.n, n.y, n.z);
  for (const Line& l : lines) s::Add_DWQB_Line(l.n, l.a, l.e, l.t);
  return run ? s::Run_DWQB_Full_Analysis() : 0;
}

// I section: flanges of width b at z = -+h/2, web between, all thicknesses given.
void Build_I(double b, double h, double tf, double tw) {
  Build({{1, -b / 2, -h / 2}, {2, 0, -h / 2}, {3, b / 2, -h / 2}, {4, -b / 2, h / 2},
         {5, 0, h / 2}, {6, b / 2, h / 2}},
        {{1, 1, 2, tf}, {2, 2, 3, tf}, {3, 4, 5, tf}, {4, 5, 6, tf}, {5, 2, 5, tw}});
}

// Square box of centre line a x a, thickness t.
void Build_Box(double a, double t) {
  Build({{1, 0, 0}, {2, a, 0}, {3, a, a}, {4, 0, a}},
        {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}});
}

const s::DWQB_Results& R() { return s::g_DWQB_Results; }

}  // namespace

TEST(SectionSolverModel, ErrorCasesStopTheRun) {
  struct Case { const char* what; std::vector<Node> nodes; std::vector<Line> lines; int run; };
  const Case cases[] = {
      {"nodes, no line", {{1, 0, 0}, {2, 1, 0}}, {}, 1},
      {"line before any node", {}, {{1, 1, 2, 1}}, 6},
      {"line to itself", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 1, 1}, {2, 1, 2, 1}}, 2},
      {"zero thickness", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0}}, 3},
      {"unconnected node", {{1, 0, 0}, {2, 1, 0}, {3, 5, 5}, {4, 6, 6}}, {{1, 1, 2, 1}, {2, 3, 4, 1}}, 4},
      {"duplicate number", {{1, 0, 0}, {2, 1, 0}, {2, 2, 0}}, {{1, 1, 2, 1}}, 4},
      {"missing end node", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 9, 1}}, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Build(c.nodes, c.lines), c.run) << c.what;
    EXPECT_EQ(s::Run_DWQB_Full_Analysis(), c.run) << c.what << " (the error stands)";
  }
  s::Reset_DWQB_Model();
  EXPECT_EQ(s::DWQB_Model_Error, 0);
  EXPECT_EQ(s::First_DWQB_Node(), nullptr);
  EXPECT_EQ(s::First_DWQB_Line(), nullptr);
}

TEST(SectionSolverModel, FullPoolsStopTheBuildWithTheirOwnError) {
  s::Reset_DWQB_Model_Results();
  for (int i = 1; i <= s::kMax_Section_Nodes; ++i) s::Insert_DWQB_Node(i, i, 0);
  EXPECT_EQ(s::DWQB_Model_Error, 0);
  s::Insert_DWQB_Node(101, 0, 1);
  EXPECT_EQ(s::DWQB_Model_Error, s::kDWQB_Pool_Full);
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), s::kDWQB_Pool_Full);
  EXPECT_EQ(s::Export_DWQB_Flat_Model(), 0);
  EXPECT_EQ(s::g_Flat_Section_Arrays.node_count, 100);
  s::Reset_DWQB_Model_Results();
  EXPECT_EQ(s::First_DWQB_Node(), nullptr);
  EXPECT_EQ(s::g_Flat_Section_Arrays.identifiers[0], -1);
  EXPECT_EQ(s::g_Flat_Section_Arrays.name[0], ' ');
}

TEST(SectionSolverValues, SingleWallThinAndThick) {
  // thin: I2 = 0 records error 5 and the run still completes
  EXPECT_EQ(Build({{1, 0, -50}, {2, 0, 50}}, {{1, 1, 2, 10}}), 0);
  EXPECT_EQ(s::DWQB_Model_Error, s::kDWQB_Too_Narrow);
  EXPECT_DOUBLE_EQ(R().A, 1000);
  EXPECT_NEAR(R().Iy, 833333.333, 1e-3);
  EXPECT_DOUBLE_EQ(R().Iz, 0);
  EXPECT_DOUBLE_EQ(R().ymin, -5);
  EXPECT_DOUBLE_EQ(R().ymax, 5);
  EXPECT_NEAR(R().It, 33333.333, 1e-3);
  const double* Sz = nullptr;
  const double* Sy = nullptr;
  ASSERT_EQ(s::Get_DWQB_Line_Static_Moments(1, &Sz, &Sy), 1);
  EXPECT_NEAR(Sy[5], -12500, 1e-9);
  EXPECT_NEAR(Sy[0], 0, 1e-9);
  EXPECT_NEAR(Sy[10], 0, 1e-9);
  // the same wall walked from its other end
  EXPECT_EQ(Build({{1, 0, 50}, {2, 0, -50}}, {{1, 2, 1, 10}}), 0);
  ASSERT_EQ(s::Get_DWQB_Line_Static_Moments(1, &Sz, &Sy), 1);
  EXPECT_NEAR(Sy[5], -12500, 1e-9);
  // thick: the rectangle 10 x 100
  EXPECT_EQ(Build({{1, 0, -50}, {2, 0, 50}}, {{1, 1, 2, 10}}, 1), 0);
  EXPECT_EQ(s::DWQB_Model_Error, 0);
  EXPECT_NEAR(R().Iz, 8333.333, 1e-3);
  EXPECT_NEAR(R().I1, 833333.333, 1e-3);
  EXPECT_NEAR(R().I2, 8333.333, 1e-3);
}

TEST(SectionSolverValues, ExtentTransformAndLookups) {
  Build({{1, 0, 0}, {2, 10, 10}}, {{7, 1, 2, 2}}, 0, false);
  double ymin, zmin, ymax, zmax;
  EXPECT_EQ(s::Get_DWQB_Extent(&ymin, &zmin, &ymax, &zmax), 1);
  const double o = std::sqrt(0.5);
  EXPECT_NEAR(ymin, -o, 1e-12);
  EXPECT_NEAR(zmin, -o, 1e-12);
  EXPECT_NEAR(ymax, 10 + o, 1e-12);
  EXPECT_NEAR(zmax, 10 + o, 1e-12);
  double wa = 7, we = 7, qt = 7;
  const double *qy = nullptr, *qz = nullptr, *qw = nullptr;
  EXPECT_EQ(s::Get_DWQB_Line_Results(3, &wa, &we, &qt, &qy, &qz, &qw), 0);
  EXPECT_EQ(wa, 7);
  EXPECT_EQ(qy, nullptr);
  Build({{1, 1, 0}, {2, 2, 0}}, {{1, 1, 2, 1}}, 0, false);
  s::Transform_DWQB_Nodes(0, 0, 2 * std::atan(1.0));
  EXPECT_NEAR(s::First_DWQB_Node()->y, 0, 1e-15);
  EXPECT_NEAR(s::First_DWQB_Node()->z, 1, 1e-15);
  EXPECT_EQ(s::Export_DWQB_Flat_Model(), 0);
  EXPECT_EQ(s::g_Flat_Section_Arrays.line_node_e[0], 2);  // node numbers after the export
}

TEST(SectionSolverValues, ChannelShearCentre) {
  // web (0, -100)-(0, 100), flanges to y = 50, t 10: e = 3 b^2 / (6 b + h) = 15
  EXPECT_EQ(Build({{1, 50, -100}, {2, 0, -100}, {3, 0, 100}, {4, 50, 100}},
                  {{1, 1, 2, 10}, {2, 2, 3, 10}, {3, 3, 4, 10}}), 0);
  EXPECT_NEAR(R().ym, -15, 1e-9);
  EXPECT_EQ(R().zm, 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 0);
}

TEST(SectionSolverValues, DoublySymmetricIClosedForms) {
  // parametric I: h 40, b 20, tw 1.0, tf 1.5, flange centre lines 38.5 apart
  const double b = 20, hm = 38.5, tf = 1.5, tw = 1.0;
  Build_I(b, hm, tf, tw);
  EXPECT_EQ(s::DWQB_Model_Error, 0);
  EXPECT_EQ(R().Iyz, 0);
  EXPECT_EQ(R().alpha, 0);
  EXPECT_DOUBLE_EQ(R().I1, R().Iy);
  EXPECT_NEAR(R().W1_pos, -R().W1_neg, 1e-9);
  EXPECT_NEAR(R().ym, 0, 1e-12);
  EXPECT_NEAR(R().zm, 0, 1e-12);
  EXPECT_NEAR(R().Cm, tf * b * b * b * hm * hm / 24, 1e-6);
  EXPECT_NEAR(R().Cm, 741125, 1e-6);
  EXPECT_NEAR(R().omega_max, b * hm / 4, 1e-9);
  EXPECT_NEAR(R().omega_min, -b * hm / 4, 1e-9);
  EXPECT_NEAR(R().A_zw, 0, 1e-9);
  EXPECT_NEAR(R().A_yw, 0, 1e-9);
  EXPECT_NEAR(R().Iw_S, R().Cm, 1e-6);
  EXPECT_NEAR(R().qT_min, 0, 0);
  EXPECT_NEAR(R().qT_max, 0, 0);
  // plastic: equal-area axes through the centroid, Wpl_y twice the half-section moment
  EXPECT_NEAR(R().y_pl, 0, 1e-9);
  EXPECT_NEAR(R().z_pl, 0, 1e-9);
  const double half = b * tf * hm / 2 + tw * (hm / 2) * (hm / 4);
  EXPECT_NEAR(R().Wpl_y, 2 * half, 1e-9);
  EXPECT_NEAR(R().ip2, (R().I1 + R().I2) / R().A, 1e-12);
}

TEST(SectionSolverValues, GivenValuesAreKeptOrScaled) {
  Build_I(20, 38.5, 1.5, 1.0);
  const double Cm = R().Cm, w = R().omega_max, It = R().It;
  s::Reset_DWQB_Model_Results();
  s::DWQB_Given_Flags = s::kDWQB_Given_Cm | s::kDWQB_Given_It;
  s::g_DWQB_Results.Cm = 4 * Cm;
  s::g_DWQB_Results.It = 123;
  const double b = 20, h = 38.5;
  for (Node n : std::vector<Node>{{1, -b / 2, -h / 2}, {2, 0, -h / 2}, {3, b / 2, -h / 2},
                                  {4, -b / 2, h / 2}, {5, 0, h / 2}, {6, b / 2, h / 2}})
    s::Insert_DWQB_Node(n.n, n.y, n.z);
  for (Line l : std::vector<Line>{{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5},
                                  {5, 2, 5, 1.0}})
    s::Add_DWQB_Line(l.n, l.a, l.e, l.t);
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_DOUBLE_EQ(R().Cm, 4 * Cm);
  EXPECT_NEAR(R().omega_max, 2 * w, 1e-9);
  EXPECT_EQ(R().It, 123);
  EXPECT_NEAR(s::g_DWQB_Work.It_c, It, 1e-12);
}

TEST(SectionSolverValues, SquareBoxTorsionBredt) {
  // It = 4 A_m^2 t / U + sum l t^3 / 3 = 1000 + 13.3
  Build_Box(10, 1);
  EXPECT_EQ(s::DWQB_Cell_Count, 1);
  EXPECT_NEAR(R().It, 1000 + 40.0 / 3, 1e-9);
  EXPECT_NEAR(R().Cm, 0, 0);
  EXPECT_NEAR(std::fabs(R().qT_max), std::fabs(s::g_DWQB_Work.psi[0]) / R().It, 1e-12);
  double wa, we, qt;
  const double *qy, *qz, *qw;
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(s::Get_DWQB_Line_Results(n, &wa, &we, &qt, &qy, &qz, &qw), 1);
    for (int k = 0; k < 11; ++k) EXPECT_NEAR(qw[k], 0, 1e-9);
    EXPECT_NEAR(std::fabs(qt), (200.0 / 40.0) / R().It, 1e-12);  // psi = 2 A_m / (U / t)
  }
}

// Cell search: the cells of each case, and the sum sign * (yA zE - yE zA) of cell 1, which is
// twice its signed area.
TEST(SectionSolverCells, CellsAndCirculation) {
  struct Case {
    const char* what;
    std::vector<Node> nodes;
    std::vector<Line> lines;
    int cells;
    double twice_area;
  };
  const Case cases[] = {
      {"I section", {{1, -1, -2}, {2, 0, -2}, {3, 1, -2}, {4, -1, 2}, {5, 0, 2}, {6, 1, 2}},
       {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 4, 5, 1}, {4, 5, 6, 1}, {5, 2, 5, 1}}, 0, 0},
      {"box", {{1, 0, 0}, {2, 4, 0}, {3, 4, 3}, {4, 0, 3}},
       {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}, 1, 24},
      {"two-cell box", {{1, 0, 0}, {2, 4, 0}, {3, 8, 0}, {4, 8, 3}, {5, 4, 3}, {6, 0, 3}},
       {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}},
       2, 24},
      {"triangle", {{1, 0, 0}, {2, 4, 0}, {3, 0, 3}}, {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 2, 3, 1}}, 1, 12},
  };
  for (const Case& c : cases) {
    Build(c.nodes, c.lines, 0, false);
    ASSERT_EQ(s::Check_DWQB_Full_Model(), 1) << c.what;
    ASSERT_EQ(s::Find_DWQB_Cell_Loops(), 0) << c.what;
    EXPECT_EQ(s::DWQB_Cell_Count, c.cells) << c.what;
    if (c.cells > 0) {
      double sum = 0, sign = 0;
      int count = 0;
      s::Start_DWQB_Cell_Iteration(1, 0);
      for (s::DWQB_Line* L = s::Next_DWQB_Cell_Line(&sign); L; L = s::Next_DWQB_Cell_Line(&sign)) {
        sum += sign * (L->node_a->y * L->node_e->z - L->node_e->y * L->node_a->z);
        ++count;
      }
      EXPECT_NEAR(std::fabs(sum), c.twice_area, 1e-12) << c.what;
      EXPECT_GE(count, 3) << c.what;
    }
    s::Free_DWQB_Cells();
  }
}

TEST(SectionSolverCells, SharedWebAndTriangleOrder) {
  // two-cell box: cell 1 with cell 2 shares exactly the web, run in opposite directions
  Build({{1, 0, 0}, {2, 4, 0}, {3, 8, 0}, {4, 8, 3}, {5, 4, 3}, {6, 0, 3}},
        {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}},
        0, false);
  ASSERT_EQ(s::Check_DWQB_Full_Model(), 1);
  s::Find_DWQB_Cell_Loops();
  ASSERT_EQ(s::DWQB_Cell_Count, 2);
  double sign = 0;
  s::Start_DWQB_Cell_Iteration(1, 2);
  s::DWQB_Line* L = s::Next_DWQB_Cell_Line(&sign);
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L->number, 7);
  EXPECT_EQ(sign, -1.0);
  EXPECT_EQ(s::Next_DWQB_Cell_Line(&sign), nullptr);
  s::Free_DWQB_Cells();
  // triangle R-A, R-B, A-B with R first: the pairs run A -> R -> B -> A
  Build({{1, 0, 0}, {2, 4, 0}, {3, 0, 3}}, {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 2, 3, 1}}, 0, false);
  ASSERT_EQ(s::Check_DWQB_Full_Model(), 1);
  s::Find_DWQB_Cell_Loops();
  std::vector<int> chain;
  s::Start_DWQB_Cell_Iteration(1, 0);
  for (s::DWQB_Line* l = s::Next_DWQB_Cell_Line(&sign); l; l = s::Next_DWQB_Cell_Line(&sign)) {
    chain.push_back(sign > 0 ? l->node_a->number : l->node_e->number);
  }
  EXPECT_EQ(chain, (std::vector<int>{2, 1, 3}));
  s::Free_DWQB_Cells();
  // a node met again through a third line: two cells
  Build({{1, 0, 0}, {2, -1, 1}, {3, 0, 1}, {4, 1, 1}, {5, 0, 2}},
        {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 1}, {4, 2, 5, 1}, {5, 3, 5, 1}, {6, 4, 5, 1}}, 0, false);
  ASSERT_EQ(s::Check_DWQB_Full_Model(), 1);
  s::Find_DWQB_Cell_Loops();
  EXPECT_EQ(s::DWQB_Cell_Count, 2);
  s::Free_DWQB_Cells();
}

TEST(SectionSolverCells, BeyondTheLinkLimitTheRunFails) {
  // a star of 51 walls at one node: 51 children at one search entry
  std::vector<Node> nodes{{1, 0, 0}};
  std::vector<Line> lines;
  for (int i = 0; i < 51; ++i) {
    nodes.push_back({10 + i, std::cos(0.1 * i), std::sin(0.1 * i)});
    lines.push_back({i + 1, 1, 10 + i, 0.1});
  }
  EXPECT_EQ(Build(nodes, lines), s::kDWQB_Cells_Beyond_Limits);
  EXPECT_EQ(s::DWQB_Cell_Count, -3);
  nodes.pop_back();
  lines.pop_back();
  EXPECT_EQ(Build(nodes, lines), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 0);
  // a fan of 50 walls between two nodes through middle nodes: 50 parents, 49 cells
  nodes = {{1, 0, 0}, {2, 0, 100}};
  lines.clear();
  for (int i = 0; i < 50; ++i) {
    nodes.push_back({10 + i, 1.0 + i, 50});
    lines.push_back({2 * i + 1, 1, 10 + i, 0.1});
    lines.push_back({2 * i + 2, 10 + i, 2, 0.1});
  }
  EXPECT_EQ(Build(nodes, lines), 0);
  EXPECT_EQ(s::DWQB_Cell_Count, 49);
}

// A ladder of `cells` square cells of side 10, t 1, its rails split at every rung.
void Build_Ladder(int cells, bool run) {
  std::vector<Node> nodes;
  std::vector<Line> lines;
  for (int i = 0; i <= cells; ++i) {
    nodes.push_back({2 * i + 1, 10.0 * i, 0});
    nodes.push_back({2 * i + 2, 10.0 * i, 10});
  }
  int n = 1;
  for (int i = 0; i <= cells; ++i) lines.push_back({n++, 2 * i + 1, 2 * i + 2, 1});
  for (int i = 0; i < cells; ++i) {
    lines.push_back({n++, 2 * i + 1, 2 * i + 3, 1});
    lines.push_back({n++, 2 * i + 2, 2 * i + 4, 1});
  }
  Build(nodes, lines, 0, run);
}

TEST(SectionSolverCells, NodeSystemAgreesWithTheFullCellMatrix) {
  // above 8 cells the torsion flows come from the node system of the walls; the elimination
  // of the full cell matrix, set up here through the cell iteration, must give the same
  for (int cells : {3, 12, 30}) {
    Build_Ladder(cells, false);
    ASSERT_EQ(s::Check_DWQB_Full_Model(), 1);
    ASSERT_EQ(s::Find_DWQB_Cell_Loops(), 0);
    ASSERT_EQ(s::DWQB_Cell_Count, cells);
    s::Calc_DWQB_Area_Values();
    s::Calc_DWQB_Inertia_Values();
    s::Calc_DWQB_Static_Moments();
    s::Calc_DWQB_Torsion_And_Cell_Flows();
    std::vector<double> M(cells * cells, 0.0), b(cells, 0.0);
    double sign = 0;
    for (int i = 1; i <= cells; ++i) {
      s::Start_DWQB_Cell_Iteration(i, 0);
      for (s::DWQB_Line* L = s::Next_DWQB_Cell_Line(&sign); L; L = s::Next_DWQB_Cell_Line(&sign)) {
        M[(i - 1) * cells + i - 1] += L->l / L->t;
        b[i - 1] += sign * (L->node_a->y * L->node_e->z - L->node_e->y * L->node_a->z);
      }
      for (int j = i + 1; j <= cells; ++j) {
        s::Start_DWQB_Cell_Iteration(i, j);
        for (s::DWQB_Line* L = s::Next_DWQB_Cell_Line(&sign); L; L = s::Next_DWQB_Cell_Line(&sign))
          M[(i - 1) * cells + j - 1] = M[(j - 1) * cells + i - 1] += sign * L->l / L->t;
      }
    }
    s::Solve_DWQB_Equations(M.data(), b.data(), nullptr, nullptr, cells, 1);
    for (int j = 0; j < cells; ++j)
      EXPECT_NEAR(s::g_DWQB_Work.psi[j], b[j], 1e-9 * (1 + std::fabs(b[j]))) << cells << " " << j;
    s::Free_DWQB_Cells();
  }
  // the run as a whole: one cell is Bredt's box
  Build_Ladder(1, true);
  EXPECT_NEAR(R().It, 1000 + 40.0 / 3, 1e-9);
}

TEST(SectionSolverPlates, PlatePartsOfAnIAndCollinearRuns) {
  Build_I(20, 38.5, 1.5, 1.0);
  int support, first, fa, last, fe;
  double len, tm;
  struct Expect { int line, support; };
  for (Expect e : {Expect{1, 2}, Expect{2, 1}, Expect{3, 2}, Expect{4, 1}, Expect{5, 3}}) {
    ASSERT_EQ(s::Get_DWQB_Plate_Part(e.line, &support, &first, &fa, &last, &fe, &len, &tm), 1);
    EXPECT_EQ(support, e.support) << e.line;
  }
  ASSERT_EQ(s::Get_DWQB_Plate_Part(1, &support, &first, &fa, &last, &fe, &len, &tm), 1);
  EXPECT_EQ(fa, 0);
  EXPECT_EQ(fe, 1);
  // two lines at a node of two: one part at 179.9 degrees, two at 170
  struct Bend { double degrees; int parts; };
  for (Bend bend : {Bend{179.9, 1}, Bend{170.0, 2}}) {
    const double a = (180.0 - bend.degrees) * 4 * std::atan(1.0) / 180.0;
    Build({{1, 0, 0}, {2, 0, 10}, {3, 10 * std::sin(a), 10 + 10 * std::cos(a)}},
          {{1, 1, 2, 1}, {2, 2, 3, 2}});
    ASSERT_EQ(s::Get_DWQB_Plate_Part(2, &support, &first, &fa, &last, &fe, &len, &tm), 1);
    if (bend.parts == 1) {
      EXPECT_EQ(support, -1);
      EXPECT_NEAR(len, 20, 1e-9);
      EXPECT_NEAR(tm, 1.5, 1e-12);
    } else {
      EXPECT_EQ(support, 1);
      EXPECT_NEAR(len, 10, 1e-9);
    }
  }
}

TEST(SectionSolverPlastic, BandRuleAndFlatWall) {
  // a single flat wall along z = 0: it lies in the band of every trial near 0, halves split
  Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}});
  EXPECT_NEAR(R().z_pl, 0, 1e-12);
  EXPECT_NEAR(R().y_pl, 5, 1e-3);
  // flange b 10, t 1 along z = 0 with a web of area 1 below it: the equal-area axis lies in
  // the flange's band, where below = (h - m) b and above = (h + m) b, so
  // (0.5 - f) 10 + (-f) / 10 = 5.5 gives f = -0.5 / 10.1
  Build({{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, -10}},
        {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 0.1}});
  EXPECT_NEAR(R().z_pl, -0.5 / 10.1, 2e-4);
}

TEST(SectionSolverModel, IndexedLinesAndRemoval) {
  s::Reset_DWQB_Model_Results();
  for (int i = 1; i <= 3; ++i) s::Insert_DWQB_Node(i, i, 0);
  int pa[100] = {}, pe[100] = {};
  float t[100] = {};
  EXPECT_EQ(s::Add_DWQB_Line_Indexed(pa, pe, t, 2, 3, 2, 0.75), 0);
  EXPECT_EQ(s::Add_DWQB_Line_Indexed(pa, pe, t, 1, 1, 2, 0.5), 0);
  EXPECT_EQ(pa[1], 2);
  EXPECT_EQ(pe[1], 1);
  EXPECT_EQ(t[1], 0.75f);
  EXPECT_EQ(pa[0], 0);
  EXPECT_EQ(s::First_DWQB_Line()->number, 2);  // insertion order
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  // removing the first line frees node 3, which only it used
  s::Remove_DWQB_Line(s::First_DWQB_Line());
  int nodes = 0;
  for (s::DWQB_Node* n = s::First_DWQB_Node(); n; n = n->next) ++nodes;
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(s::First_DWQB_Line()->number, 1);
  EXPECT_EQ(s::First_DWQB_Line()->next, nullptr);
}

TEST(SectionSolverValues, GivenBasicValuesStay) {
  s::Reset_DWQB_Model_Results();
  s::DWQB_Given_Flags = s::kDWQB_Given_Basic;
  s::g_DWQB_Results.A = 50;
  s::g_DWQB_Results.I1 = 1000;
  s::g_DWQB_Results.I2 = 200;
  s::g_DWQB_Results.W1_pos = 77;
  s::Insert_DWQB_Node(1, 0, -10);
  s::Insert_DWQB_Node(2, 0, 10);
  s::Insert_DWQB_Node(3, 5, 10);
  s::Add_DWQB_Line(1, 1, 2, 1);
  s::Add_DWQB_Line(2, 2, 3, 1);
  EXPECT_EQ(s::Run_DWQB_Full_Analysis(), 0);
  EXPECT_EQ(R().A, 50);
  EXPECT_EQ(R().Iy, 1000);
  EXPECT_EQ(R().Iz, 200);
  EXPECT_EQ(R().Iyz, 0);
  EXPECT_EQ(R().Iy0, 1000);
  EXPECT_EQ(R().W1_pos, 77);
  EXPECT_NEAR(R().ip2, 1200.0 / 50, 1e-12);
  EXPECT_NEAR(s::g_DWQB_Work.A_m, 25, 1e-12);  // the model's own area for the later steps
}

TEST(SectionSolverValues, PrincipalAxisOfAnAngleStaysNearY) {
  // equal-leg angle: Iy = Iz, Iyz != 0, so alpha = -+pi/4 without exchange
  Build({{1, 10, 0}, {2, 0, 0}, {3, 0, 10}}, {{1, 1, 2, 1}, {2, 2, 3, 1}});
  EXPECT_NEAR(std::fabs(R().alpha), std::atan(1.0), 1e-12);
  EXPECT_NEAR(R().Cm, 0, 0);  // an angle does not warp
  // unequal legs: the angle within [-pi/4, pi/4]
  Build({{1, 4, 0}, {2, 0, 0}, {3, 0, 10}}, {{1, 1, 2, 1}, {2, 2, 3, 1}});
  EXPECT_LE(std::fabs(R().alpha), std::atan(1.0));
  EXPECT_NEAR(R().I1 + R().I2, R().Iy + R().Iz, 1e-9);
}

TEST(SectionSolverValues, ClosedFlowsShearCentreAndShearFactor) {
  // box centred on (5, 5): after the cell correction the flows of a shear force have no
  // circulation, and the shear centre is the centroid
  Build_Box(10, 1);
  for (const double* (*flow)(const s::DWQB_Line*) :
       {+[](const s::DWQB_Line* L) -> const double* { return L->q_vz; },
        +[](const s::DWQB_Line* L) -> const double* { return L->q_vy; }}) {
    double sum = 0, scale = 0;
    for (s::DWQB_Line* L = s::First_DWQB_Line(); L; L = L->next) {
      const double f = s::Integrate_DWQB_Line_Over_Thickness(L, flow(L));
      // the circulation is taken with each wall's direction along the chain of the box
      const bool along = (L->node_e->y - L->node_a->y) * (5 - L->node_a->z) -
                             (L->node_e->z - L->node_a->z) * (5 - L->node_a->y) > 0;
      sum += (along ? 1.0 : -1.0) * f;
      scale += std::fabs(f);
    }
    EXPECT_NEAR(sum, 0, 1e-12 * (1 + scale));
  }
  EXPECT_NEAR(R().ym, 5, 1e-9);
  EXPECT_NEAR(R().zm, 5, 1e-9);
  // a cross of two equal walls: the vertical one carries the parabolic flow of a shear force
  // in z alone, so kappa_z = (A / A_vertical) * 6/5 = 2.4
  Build({{1, 0, 0}, {2, 0, -10}, {3, 0, 10}, {4, -10, 0}, {5, 10, 0}},
        {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 1}, {4, 1, 5, 1}});
  // (Simpson's rule over ten intervals integrates the quartic q^2 to within 3e-5)
  EXPECT_NEAR(R().kappa_z, 2.4, 1e-4);
  EXPECT_NEAR(R().kappa_y, 2.4, 1e-4);
}
