// Section values of the thin-walled solver against closed forms of thin-walled theory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "typcheck/thinwall/solver/thin_walled_model.h"

using namespace thinwall;

namespace {

struct N { int number; double y, z; };
struct L { int number, a, e; double t; };

int Build_And_Run(const std::vector<N>& nodes, const std::vector<L>& lines) {
  Reset_DWQB();
  for (const N& n : nodes) Add_DWQB_Node(n.number, n.y, n.z);
  for (const L& l : lines) Add_DWQB_Line(l.number, l.a, l.e, l.t);
  return Run_DWQB();
}

// Integral of the warping ordinate squared over the section, from the lines' ordinates.
double Omega_Squared() {
  double s = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& x = g_dwqb.lines[l];
    s += x.area * (x.omega_a * x.omega_a + x.omega_a * x.omega_e + x.omega_e * x.omega_e) / 3;
  }
  return s;
}

// Doubly symmetric I section: flanges b x tf, web tw, centre-line distance of flanges hs.
constexpr double kB = 20, kTf = 1.5, kTw = 1.0, kHs = 28.5;
std::vector<N> I_Nodes(double angle_deg = 0) {
  const double a = angle_deg * M_PI / 180, c = std::cos(a), s = std::sin(a);
  std::vector<N> n = {{1, -kB / 2, -kHs / 2}, {2, 0, -kHs / 2}, {3, kB / 2, -kHs / 2},
                      {4, -kB / 2, kHs / 2},  {5, 0, kHs / 2},  {6, kB / 2, kHs / 2}};
  for (N& x : n) {
    const double y = x.y, z = x.z;
    x.y = 5 + c * y - s * z;  // away from the origin, turned by the angle
    x.z = 3 + s * y + c * z;
  }
  return n;
}
const std::vector<L> kI_Lines = {{1, 1, 2, kTf}, {2, 2, 3, kTf}, {3, 4, 5, kTf},
                                 {4, 5, 6, kTf}, {5, 2, 5, kTw}};

}  // namespace

TEST(ThinWalledSolver, DoublySymmetricISectionMatchesClosedForms) {
  ASSERT_EQ(Build_And_Run(I_Nodes(), kI_Lines), 0);
  const DWQB_Results& r = g_dwqb.results;
  const double A = 2 * kB * kTf + kHs * kTw;
  const double Iy = 2 * kB * kTf * kHs * kHs / 4 + kTw * kHs * kHs * kHs / 12;
  const double Iz = 2 * kTf * kB * kB * kB / 12;
  EXPECT_NEAR(r.A, A, 1e-9);
  EXPECT_NEAR(r.ey, 5, 1e-9);
  EXPECT_NEAR(r.ez, 3, 1e-9);
  EXPECT_NEAR(r.Im, Iy, 1e-6);
  EXPECT_NEAR(r.In, Iz, 1e-6);
  EXPECT_NEAR(r.Imn, 0, 1e-9);
  EXPECT_EQ(r.alpha, 0.0);
  EXPECT_NEAR(r.I_eta, Iy, 1e-6);
  EXPECT_NEAR(r.max_W_eta, -r.min_W_eta, 1e-9);
  EXPECT_NEAR(r.max_W_eta, Iy / (kHs / 2), 1e-6);
  EXPECT_EQ(g_dwqb.number_of_cells, 0);
  EXPECT_NEAR(r.It, (2 * kB * kTf * kTf * kTf + kHs * kTw * kTw * kTw) / 3, 1e-9);
  EXPECT_NEAR(r.ym, r.ey, 1e-9);
  EXPECT_NEAR(r.zm, r.ez, 1e-9);
  EXPECT_NEAR(r.CM, Iz * kHs * kHs / 4, 1e-6 * r.CM);
  EXPECT_NEAR(r.CS, r.CM, 1e-6 * r.CM);
  EXPECT_NEAR(r.Rsy, 0, 1e-6);
  EXPECT_NEAR(r.Rsz, 0, 1e-6);
  EXPECT_NEAR(r.omega_min, -r.omega_max, 1e-9);
  EXPECT_NEAR(r.omega_max, kB / 2 * kHs / 2, 1e-9);
  EXPECT_NEAR(r.psi_min, 0, 0);
  EXPECT_NEAR(r.psi_max, 0, 0);
  // Web shear flow of a unit shear force along n: S/I at the web's middle (point 5).
  const DWQB_Line& web = g_dwqb.lines[4];
  const double S_mid = kB * kTf * kHs / 2 + kTw * kHs * kHs / 8;
  EXPECT_NEAR(std::fabs(web.qn[5]), S_mid / Iy, 1e-9);
  // Flange flow at the tips is 0, at the web junction half the flange's static moment.
  EXPECT_NEAR(g_dwqb.lines[0].qn[0], 0, 1e-12);
  EXPECT_NEAR(std::fabs(g_dwqb.lines[0].qn[10]), kB / 2 * kTf * kHs / 2 / Iy, 1e-9);
}

TEST(ThinWalledSolver, TurnedISectionKeepsItsPrincipalValues) {
  ASSERT_EQ(Build_And_Run(I_Nodes(30), kI_Lines), 0);
  const DWQB_Results& r = g_dwqb.results;
  const double Iy = 2 * kB * kTf * kHs * kHs / 4 + kTw * kHs * kHs * kHs / 12;
  const double Iz = 2 * kTf * kB * kB * kB / 12;
  EXPECT_NEAR(std::tan(r.alpha), std::tan(30 * M_PI / 180), 1e-9);
  EXPECT_NEAR(r.I_eta, Iy, 1e-6);
  EXPECT_NEAR(r.I_zeta, Iz, 1e-6);
  EXPECT_NEAR(r.CM, Iz * kHs * kHs / 4, 1e-6 * r.CM);
  EXPECT_NEAR(r.ym, r.ey, 1e-9);
  EXPECT_NEAR(r.zm, r.ez, 1e-9);
}

TEST(ThinWalledSolver, ChannelShearCentreLiesOutsideTheWeb) {
  // Web along z at y = 0, flanges towards +y; centre-line dimensions b, h.
  const double b = 8, h = 20, tf = 1.2, tw = 0.8;
  ASSERT_EQ(Build_And_Run({{1, b, -h / 2}, {2, 0, -h / 2}, {3, 0, h / 2}, {4, b, h / 2}},
                          {{1, 1, 2, tf}, {2, 2, 3, tw}, {3, 3, 4, tf}}),
            0);
  const DWQB_Results& r = g_dwqb.results;
  const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
  EXPECT_NEAR(r.ym, -e, 1e-9);  // on the side of the web away from the flanges
  EXPECT_NEAR(r.zm, 0, 1e-9);
  EXPECT_NEAR(r.It, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, 1e-9);
  const double Iw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
  EXPECT_NEAR(r.CM, Iw, 1e-6 * Iw);
  EXPECT_NEAR(Omega_Squared(), r.CM, 1e-6 * Iw);  // ordinates now about the shear centre
  EXPECT_GT(r.CS, r.CM);
}

TEST(ThinWalledSolver, RectangularTubeFollowsBredt) {
  const double b = 12, h = 20, t = 0.5;
  ASSERT_EQ(Build_And_Run({{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
                          {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}}),
            0);
  const DWQB_Results& r = g_dwqb.results;
  EXPECT_EQ(g_dwqb.number_of_cells, 1);
  const double Am = b * h, open = 2 * (b + h) * t * t * t / 3;
  EXPECT_NEAR(r.It, 4 * Am * Am / (2 * (b + h) / t) + open, 1e-6);
  EXPECT_NEAR(r.ym, b / 2, 1e-9);
  EXPECT_NEAR(r.zm, h / 2, 1e-9);
  // Warping constant of a box of one thickness: t b^2 h^2 (b - h)^2 / (24 (b + h)).
  const double Iw = t * b * b * h * h * (b - h) * (b - h) / (24 * (b + h));
  EXPECT_NEAR(r.CM, Iw, 1e-6 * Iw);
  // The cell flow per unit torque is the same on every wall: about 1/(2 Am).
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next)
    EXPECT_NEAR(std::fabs(g_dwqb.lines[l].psi), std::fabs(r.psi_max), 1e-12);
  EXPECT_NEAR(std::fabs(r.psi_max), 1 / (2 * Am), 0.01 / (2 * Am));
  // The closed flow of a unit shear force along n adds up to that force.
  double Qn = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& x = g_dwqb.lines[l];
    const double dz = (g_dwqb.nodes[x.node_e].z - g_dwqb.nodes[x.node_a].z) / x.l;
    Qn += Integrate_Line_Simpson(x, x.qn) * x.t * dz;
  }
  EXPECT_NEAR(std::fabs(Qn), 1.0, 1e-9);
}

TEST(ThinWalledSolver, TwoCellBoxSharesItsMiddleWeb) {
  // Two equal cells a x h side by side, one thickness: by symmetry the middle web carries no
  // torsion flow, so It is Bredt's formula of the outer contour.
  const double a = 10, h = 15, t = 0.6;
  ASSERT_EQ(Build_And_Run({{1, 0, 0}, {2, a, 0}, {3, 2 * a, 0}, {4, 2 * a, h}, {5, a, h}, {6, 0, h}},
                          {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 5, t},
                           {5, 5, 6, t}, {6, 6, 1, t}, {7, 2, 5, t}}),
            0);
  const DWQB_Results& r = g_dwqb.results;
  EXPECT_EQ(g_dwqb.number_of_cells, 2);
  const double Am = 2 * a * h, open = (4 * a + 3 * h) * t * t * t / 3;
  EXPECT_NEAR(r.It, 4 * Am * Am / ((4 * a + 2 * h) / t) + open, 1e-6);
  EXPECT_NEAR(g_dwqb.lines[6].psi, 0, 1e-12);
  EXPECT_NEAR(r.ym, a, 1e-9);
  EXPECT_NEAR(r.zm, h / 2, 1e-9);
  EXPECT_NEAR(Omega_Squared(), r.CM, 1e-6 * std::fmax(1.0, r.CM));
}

TEST(ThinWalledSolver, CellIterationOverTheSharedWall) {
  const double a = 10, h = 15, t = 0.6;
  Reset_DWQB();
  for (const N& n : std::vector<N>{{1, 0, 0}, {2, a, 0}, {3, 2 * a, 0}, {4, 2 * a, h}, {5, a, h}, {6, 0, h}})
    Add_DWQB_Node(n.number, n.y, n.z);
  for (const L& l : std::vector<L>{{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 5, t},
                                   {5, 5, 6, t}, {6, 6, 1, t}, {7, 2, 5, t}})
    Add_DWQB_Line(l.number, l.a, l.e, l.t);
  ASSERT_EQ(Check_DWQB_Model(), 1);
  Find_DWQB_Cells();
  ASSERT_EQ(g_dwqb.number_of_cells, 2);
  for (int c = 0; c < 2; ++c) {  // each cell is one closed chain of four edges
    ASSERT_EQ(g_dwqb.cell_edge_count[c], 4);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(g_dwqb.cell_edges[c][k].node_b, g_dwqb.cell_edges[c][(k + 1) % 4].node_a);
  }
  // Signed areas: both cells of the same size; the shared wall comes back alone.
  double sign = 0;
  Start_Cell_Iteration(1, 2);
  const int shared = Next_Cell_Line(&sign);
  ASSERT_GE(shared, 0);
  EXPECT_EQ(g_dwqb.lines[shared].number, 7);
  double s1 = 0, s2 = 0;
  Get_Line_Sign_In_Cell(0, shared, &s1);
  Get_Line_Sign_In_Cell(1, shared, &s2);
  EXPECT_EQ(sign, s1 * s2);
  EXPECT_LT(Next_Cell_Line(&sign), 0);
  Free_Cell_Lists();
  EXPECT_EQ(g_dwqb.newest_cell, -1);
}

TEST(ThinWalledSolver, ModelCheckErrorCodes) {
  struct Case { const char* what; std::vector<N> nodes; std::vector<L> lines; int code; };
  const std::vector<Case> cases = {
      {"no node", {}, {}, 1},
      {"no line", {{1, 0, 0}, {2, 1, 0}}, {}, 1},
      {"line to itself", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 1}, {2, 2, 2, 1}}, 2},
      {"two nodes at one point", {{1, 0, 0}, {2, 0, 0}}, {{1, 1, 2, 1}}, 2},
      {"thickness 0", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0}}, 3},
      {"negative thickness", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, -1}}, 3},
      {"unconnected node", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {{1, 1, 2, 1}}, 4},
      {"unconnected part", {{1, 0, 0}, {2, 1, 0}, {3, 5, 0}, {4, 6, 0}}, {{1, 1, 2, 1}, {2, 3, 4, 1}}, 4},
      {"too narrow", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0.01}}, 5},
      {"missing node", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 3, 1}}, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Build_And_Run(c.nodes, c.lines), c.code) << c.what;
    EXPECT_STRNE(DWQB_Error_Text(c.code), "") << c.what;
  }
  // A line added before its nodes leaves error 6 although the nodes follow.
  Reset_DWQB();
  Add_DWQB_Line(1, 1, 2, 1.0);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  EXPECT_EQ(Run_DWQB(), 6);
  Reset_DWQB();
  EXPECT_EQ(g_dwqb.error, 0);
}

TEST(ThinWalledSolver, PoolsRefuseAModelBeyondTheirSize) {
  Reset_DWQB();
  for (int i = 0; i <= kMax_DWQB_Nodes; ++i) Add_DWQB_Node(i + 1, i, 0);
  EXPECT_EQ(Run_DWQB(), kDWQB_Beyond_Limits);
  Reset_DWQB();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  for (int i = 0; i <= kMax_DWQB_Lines; ++i) Add_DWQB_Line(i + 1, 1, 2, 1.0);
  EXPECT_EQ(Run_DWQB(), kDWQB_Beyond_Limits);
  EXPECT_EQ(Count_DWQB_Lines(), kMax_DWQB_Lines);
  Reset_DWQB();
  EXPECT_EQ(Count_DWQB_Nodes(), 0);
  EXPECT_EQ(Count_DWQB_Lines(), 0);
}

TEST(ThinWalledSolver, DeletingLinesRemovesNodesTheyAloneHeld) {
  Reset_DWQB();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  Add_DWQB_Node(3, 2, 0);
  Add_DWQB_Line(1, 1, 2, 1.0);
  Add_DWQB_Line(2, 2, 3, 1.0);
  Delete_DWQB_Line(g_dwqb.last_line);
  EXPECT_EQ(Count_DWQB_Nodes(), 2);  // node 3 went with its only line
  EXPECT_EQ(g_dwqb.nodes[g_dwqb.last_node].line_count, 1);
  Delete_DWQB_Line(g_dwqb.first_line);
  EXPECT_EQ(Count_DWQB_Nodes(), 0);
  EXPECT_EQ(g_dwqb.first_node, -1);
  Reset_DWQB();
  EXPECT_EQ(g_dwqb.first_line, -1);
  EXPECT_EQ(g_dwqb.error, 0);
}

TEST(ThinWalledSolver, LargestModelTheArraysAllow) {
  // A ladder of 100 lines: 34 rungs between two rails (many cells), still within the pools.
  std::vector<N> nodes;
  std::vector<L> lines;
  const int rungs = 34;
  for (int i = 0; i < rungs; ++i) {
    nodes.push_back({2 * i + 1, 10.0 * i, 0});
    nodes.push_back({2 * i + 2, 10.0 * i, 20});
  }
  int n = 0;
  for (int i = 0; i < rungs; ++i) lines.push_back({++n, 2 * i + 1, 2 * i + 2, 0.8});
  for (int i = 0; i + 1 < rungs; ++i) {
    lines.push_back({++n, 2 * i + 1, 2 * i + 3, 1.0});
    lines.push_back({++n, 2 * i + 2, 2 * i + 4, 1.0});
  }
  ASSERT_EQ(n, 100);
  ASSERT_EQ(Build_And_Run(nodes, lines), 0);
  EXPECT_EQ(g_dwqb.number_of_cells, rungs - 1);
  EXPECT_NEAR(g_dwqb.results.zm, 10, 1e-6);
  EXPECT_NEAR(g_dwqb.results.ym, 10.0 * (rungs - 1) / 2, 1e-6);
}

// ---- section analysis of a flat description, point stresses ----

namespace {
struct Flat {
  std::vector<float> y, z, t;
  std::vector<int> a, e;
  DWQB_Flat_Section View() const {
    return {int(y.size()), y.data(), z.data(), int(t.size()), a.data(), e.data(), t.data()};
  }
};
DWQB_Stress_Coefficients g_co;
float g_sigma[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
float g_sigma_v[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
float g_tau[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
}  // namespace

TEST(ThinWalledSection, SingleWallUnderAxialForce) {
  Flat f{{0, 10}, {0, 0}, {1}, {0}, {1}};
  int thick = 0;
  ASSERT_EQ(Calc_DWQB_Flat_Section(f.View(), &g_co, &thick, nullptr), 0);
  EXPECT_EQ(thick, 0);
  Calc_Point_Stresses(g_co, -50, 0, 0, 0, 0, 0, 0, g_sigma, g_sigma_v, g_tau, 33);
  for (int i = 0; i < 33; ++i) {
    EXPECT_NEAR(g_sigma[i], -5.0f, 1e-5);
    EXPECT_NEAR(g_sigma_v[i], 5.0f, 1e-5);
  }
  // The wall's own bending about its axis: zeta extremes of +-t/2 on the faces.
  Calc_Point_Stresses(g_co, 0, 0, 0, 0, 100, 0, 0, g_sigma, g_sigma_v, g_tau, 33);
  const double I = 10.0 / 12;
  EXPECT_NEAR(g_sigma[3 * 5 + 0], 0, 1e-5);
  EXPECT_NEAR(std::fabs(g_sigma[3 * 5 + 1]), 100 * 0.5 / I, 1e-3);
  EXPECT_NEAR(g_sigma[3 * 5 + 1], -g_sigma[3 * 5 + 2], 1e-3);
}

TEST(ThinWalledSection, ISectionTorqueAndWarpingCoefficients) {
  std::vector<N> n = I_Nodes();
  Flat f;
  for (const N& x : n) { f.y.push_back(float(x.y)); f.z.push_back(float(x.z)); }
  for (const L& l : kI_Lines) { f.a.push_back(l.a - 1); f.e.push_back(l.e - 1); f.t.push_back(float(l.t)); }
  int thick = 0;
  ASSERT_EQ(Calc_DWQB_Flat_Section(f.View(), &g_co, &thick, nullptr), 0);
  const DWQB_Results& r = g_dwqb.results;
  const int count = 33 * 5;
  Calc_Point_Stresses(g_co, 0, 0, 0, 100, 0, 0, 0, g_sigma, g_sigma_v, g_tau, count);
  for (int k = 0; k < 5; ++k) {
    const double t = f.t[k];
    for (int j = 0; j < 11; ++j) {
      EXPECT_NEAR(g_tau[33 * k + 3 * j], 0, 1e-6);
      EXPECT_NEAR(std::fabs(g_tau[33 * k + 3 * j + 1]), 100 * t / r.It, 1e-4);
      EXPECT_NEAR(g_tau[33 * k + 3 * j + 1], -g_tau[33 * k + 3 * j + 2], 1e-4);
    }
    // Warping: point 10 gives omega_E / CM, point 5 the mean of the two ends.
    EXPECT_NEAR(g_co.M_omega[33 * k + 30], r.line_omega_e[k] / r.CM, 1e-7);
    EXPECT_NEAR(g_co.M_omega[33 * k + 15], 0.5 * (r.line_omega_a[k] + r.line_omega_e[k]) / r.CM, 1e-7);
  }
  // Unit shear force along n: the web's middle carries Q S / (I t).
  Calc_Point_Stresses(g_co, 0, 0, 10, 0, 0, 0, 0, g_sigma, g_sigma_v, g_tau, count);
  const double Iy = 2 * kB * kTf * kHs * kHs / 4 + kTw * kHs * kHs * kHs / 12;
  const double S_mid = kB * kTf * kHs / 2 + kTw * kHs * kHs / 8;
  EXPECT_NEAR(std::fabs(g_tau[33 * 4 + 15]), 10 * S_mid / (Iy * kTw), 1e-4);
  EXPECT_NEAR(std::fmax(r.tau_max, -r.tau_min), S_mid / (Iy * kTw), 1e-9);  // web middle governs
}

TEST(ThinWalledSection, FailuresGoIntoTheErrorFile) {
  char buffer[512] = {};
  FILE* err = fmemopen(buffer, sizeof buffer, "w");
  ASSERT_NE(err, nullptr);
  Flat unconnected{{0, 10, 20}, {0, 0, 0}, {1}, {0}, {1}};
  int thick = 0;
  EXPECT_EQ(Calc_DWQB_Flat_Section(unconnected.View(), &g_co, &thick, err), 1);
  Flat bad_index{{0, 10}, {0, 0}, {5}, {0}, {7}};
  EXPECT_EQ(Calc_DWQB_Flat_Section(bad_index.View(), &g_co, &thick, err), 1);
  EXPECT_EQ(thick, 1);  // the 5 cm wall was seen before the model failed
  DWQB_Flat_Section negative = unconnected.View();
  negative.line_count = -3;
  EXPECT_EQ(Calc_DWQB_Flat_Section(negative, &g_co, &thick, err), 1);
  std::fclose(err);
  EXPECT_NE(std::strstr(buffer, "Knoten ohne Linienverknuepfung"), nullptr) << buffer;
  EXPECT_NE(std::strstr(buffer, "Knoten existiert nicht"), nullptr) << buffer;
  EXPECT_NE(std::strstr(buffer, "Zu viele Knoten"), nullptr) << buffer;
}

namespace {
// Integral of eta (or zeta) times (eta^2 + zeta^2) over the section in the centroid axes (alpha = 0),
// by three-point Gauss quadrature on every line (exact for the cubic integrands).
double Gauss_Integral(bool times_eta) {
  const DWQB_Results& r = g_dwqb.results;
  const double x[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double s = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = g_dwqb.nodes[L.node_a];
    const DWQB_Node& E = g_dwqb.nodes[L.node_e];
    for (int k = 0; k < 3; ++k) {
      const double u = 0.5 * (1 + x[k]);
      const double eta = A.y + u * (E.y - A.y) - r.ey, zeta = A.z + u * (E.z - A.z) - r.ez;
      s += 0.5 * w[k] * L.area * (times_eta ? eta : zeta) * (eta * eta + zeta * zeta);
    }
  }
  return s;
}
}  // namespace

TEST(ThinWalledSolver, CrossSectionLengthsOfMonoSymmetricSections) {
  // T section: flange 16 x 1.4 at z = 0, web 0.9 down to z = 18; symmetric about the z axis.
  ASSERT_EQ(Build_And_Run({{1, -8, 0}, {2, 0, 0}, {3, 8, 0}, {4, 0, 18}},
                          {{1, 1, 2, 1.4}, {2, 2, 3, 1.4}, {3, 2, 4, 0.9}}),
            0);
  const DWQB_Results& t = g_dwqb.results;
  ASSERT_EQ(t.alpha, 0.0);
  EXPECT_NEAR(t.r_eta, Gauss_Integral(false) / t.I_eta, 1e-9);
  EXPECT_GT(std::fabs(t.r_eta), 1.0);
  EXPECT_NEAR(t.r_zeta, 0, 1e-9);
  EXPECT_NEAR(t.ym, 0, 1e-9);
  EXPECT_NEAR(t.zm, 0, 1e-9);  // shear centre of a T in the junction of its walls
  // Channel: symmetric about the y axis, so r_eta = 0 and r_zeta comes from the asymmetry.
  ASSERT_EQ(Build_And_Run({{1, 8, -10}, {2, 0, -10}, {3, 0, 10}, {4, 8, 10}},
                          {{1, 1, 2, 1.2}, {2, 2, 3, 0.8}, {3, 3, 4, 1.2}}),
            0);
  const DWQB_Results& c = g_dwqb.results;
  EXPECT_NEAR(c.r_zeta, Gauss_Integral(true) / c.I_zeta, 1e-9);
  EXPECT_GT(std::fabs(c.r_zeta), 1.0);
  EXPECT_NEAR(c.r_eta, 0, 1e-9);
}

TEST(ThinWalledSolver, SingleFlatWallTakesItsOwnRectangle) {
  const double l = 10, t = 1.2;
  ASSERT_EQ(Build_And_Run({{1, 0, 0}, {2, l, 0}}, {{1, 1, 2, t}}), 0);
  const DWQB_Results& r = g_dwqb.results;
  EXPECT_NEAR(r.I_zeta, t * l * l * l / 12, 1e-9);
  EXPECT_NEAR(r.I_eta, l * t * t * t / 12, 1e-12);  // the wall's own rectangle
  EXPECT_NEAR(r.max_W_eta, r.I_eta / (t / 2), 1e-12);
  EXPECT_NEAR(r.min_W_eta, -r.I_eta / (t / 2), 1e-12);
  EXPECT_NEAR(r.max_W_zeta, r.I_zeta / (l / 2), 1e-9);
  EXPECT_NEAR(r.It, l * t * t * t / 3, 1e-12);
}

TEST(ThinWalledSection, ThickFlagFollowsEveryWallAbove40mm) {
  struct Case { float t; int thick; };
  for (const Case& c : {Case{4.0f, 0}, Case{4.01f, 1}, Case{0.8f, 0}}) {
    Flat f{{0, 0, 12}, {0, 20, 20}, {0.8f, c.t}, {0, 1}, {1, 2}};
    int thick = 0;
    ASSERT_EQ(Calc_DWQB_Flat_Section(f.View(), &g_co, &thick, nullptr), 0) << c.t;
    EXPECT_EQ(thick, c.thick) << c.t;
  }
}

TEST(ThinWalledSection, AngleHasNoWarpingCoefficients) {
  Flat f{{10, 0, 0}, {0, 0, 10}, {1.0f, 1.0f}, {0, 1}, {1, 2}};
  int thick = 0;
  ASSERT_EQ(Calc_DWQB_Flat_Section(f.View(), &g_co, &thick, nullptr), 0);
  EXPECT_LE(std::fabs(g_dwqb.results.CM), 1e-10);
  for (int i = 0; i < 66; ++i) EXPECT_EQ(g_co.M_omega[i], 0.0f) << i;
  EXPECT_NEAR(g_dwqb.results.ym, 0, 1e-9);  // shear centre in the corner
  EXPECT_NEAR(g_dwqb.results.zm, 0, 1e-9);
  double wa, we, psi, *qm, *qn;
  EXPECT_EQ(Get_DWQB_Results(3, &wa, &we, &psi, &qm, &qn), 0);
  ASSERT_EQ(Get_DWQB_Results(2, &wa, &we, &psi, &qm, &qn), 1);
  // The model now holds the unit shear stresses -q/t; the copies keep the flows.
  for (int j = 0; j < 11; ++j) EXPECT_NEAR(qm[j], -g_dwqb.results.point_qm[1][j] / 1.0, 1e-6);
}
