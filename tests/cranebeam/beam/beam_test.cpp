// The beam model of the girder against closed forms: simple, continuous and cantilever beams,
// warping torsion with fork supports under a point torque and a line torque; the node grid,
// load splitting, rigid supports and their reactions; kinematic systems that must not solve; and
// one factorisation serving several sets of loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cranebeam/beam/beam_model.h"

namespace {

constexpr double kE = 210000000.0;  // kN/m²
constexpr double kG = 81000000.0;
constexpr int kFlags = 27;  // axial, both bending planes, warping torsion

// component positions
constexpr int kU = 0, kV = 1, kW = 2, kPhi = 3, kRot1 = 4, kRot2 = 5, kPsi = 6;
// DOF indices with flags 27 (displacements; internal forces at 7 + the same)
constexpr int kN = 7, kVz = 9, kMx = 10, kMy = 11, kMw = 13;

struct Section {
  double A = 1e-2, I1 = 1e-4, I2 = 2e-5, It = 1e-6, Iw = 1e-6;
};

// A support held in the components listed (7 to 10 are always held, as the girder program
// does).
std::vector<double> Held(std::initializer_list<int> components) {
  std::vector<double> s(kBeamComponents, 0.0);
  for (int c = 7; c < kBeamComponents; ++c) s[c] = -1.0;
  for (int c : components) s[c] = -1.0;
  return s;
}
const std::vector<double> kPinned = Held({kU, kV, kW, kPhi});
const std::vector<double> kFixed = Held({kU, kV, kW, kPhi, kRot1, kRot2});
const std::vector<double> kFree = Held({kU});

// A girder of spans with `elements` equal elements each, the given supports at the span
// boundaries.
void Build(const std::vector<double>& spans, const std::vector<std::vector<double>>& supports,
           int elements = 10, Section section = {}) {
  double L = 0.0;
  for (double s : spans) L += s;
  ASSERT_EQ(New_Beam_Model(kFlags, L), 7);
  double x = 0.0;
  for (double span : spans) {
    for (int j = 0; j < elements; ++j) {
      Beam_Section_Input in;
      Clear_Beam_Section_Input(&in);
      in.x0 = x + j * span / elements;
      in.x1 = x + (j + 1) * span / elements;
      in.E = kE;
      in.G = kG;
      in.A0 = in.A1 = section.A;
      in.I1_0 = in.I1_1 = section.I1;
      in.I2_0 = in.I2_1 = section.I2;
      in.It0 = in.It1 = section.It;
      in.Iw0 = in.Iw1 = section.Iw;
      Set_Beam_Section(&in);
    }
    x += span;
  }
  x = 0.0;
  for (size_t i = 0; i < supports.size(); ++i) {
    Set_Beam_Node_Springs(x, supports[i].data());
    if (i < spans.size()) x += spans[i];
  }
}

std::vector<double> Load(int component, double value) {
  std::vector<double> v(kBeamComponents, 0.0);
  v[component] = value;
  return v;
}

void Point(double x, int component, double value) {
  ASSERT_EQ(Add_Beam_Point_Load(1, x, Load(component, value).data()), 1);
}
void Line(double x0, double x1, int component, double p0, double p1) {
  Add_Beam_Line_Load(1, x0, x1, Load(component, p0).data(), Load(component, p1).data());
}

struct Results {
  std::vector<double> x, values, support_x, support_values;
  int per = 0;
};

// Solves with the girder program's arguments and copies the tables.
Results Solve() {
  Results r;
  EXPECT_EQ(Solve_Beam_Model(1, 1000.0), 1);
  const double *x, *v;
  int n, cases;
  if (Get_Beam_Point_Results(&x, &v, &n, &cases, &r.per) == 0) return r;
  EXPECT_EQ(cases, 1);
  r.x.assign(x, x + n);
  r.values.assign(v, v + n * r.per);
  Get_Beam_Support_Results(&x, &v, &n, &cases, &r.per);
  r.support_x.assign(x, x + n);
  r.support_values.assign(v, v + n * r.per);
  return r;
}

// The value at the first (side 0) or last (side 1) point at x.
double At(const Results& r, double x, int dof, int side = 0) {
  int found = -1;
  for (size_t p = 0; p < r.x.size(); ++p)
    if (std::abs(r.x[p] - x) < 1e-9) {
      found = static_cast<int>(p);
      if (side == 0) break;
    }
  EXPECT_GE(found, 0) << "no result point at " << x;
  return found < 0 ? NAN : r.values[found * r.per + dof];
}

double Reaction(const Results& r, double x, int dof) {
  for (size_t s = 0; s < r.support_x.size(); ++s)
    if (std::abs(r.support_x[s] - x) < 1e-9) return r.support_values[s * r.per + dof];
  ADD_FAILURE() << "no support at " << x;
  return NAN;
}

TEST(Beam_Model, BendingAgainstClosedForms) {
  // simple beam, L = 8 m, I1 = 1e-4 m4
  Build({8.0}, {kPinned, kPinned});
  Point(4.0, kW, 100.0);
  Results r = Solve();
  EXPECT_NEAR(At(r, 4.0, kMy), 200.0, 1e-9);
  EXPECT_NEAR(At(r, 4.0, kW), 100.0 * 512.0 / (48.0 * kE * 1e-4), 1e-12);  // 50.79 mm
  EXPECT_NEAR(At(r, 4.0, kW), 0.05079, 1e-5);
  // the shear jumps by the load between the two points of the node
  EXPECT_NEAR(At(r, 4.0, kVz, 0) - At(r, 4.0, kVz, 1), 100.0, 1e-9);
  // the supports hold the beam: their forces and the load sum to zero
  EXPECT_NEAR(Reaction(r, 0.0, kVz), -50.0, 1e-9);
  EXPECT_NEAR(Reaction(r, 8.0, kVz), -50.0, 1e-9);
  EXPECT_EQ(Reaction(r, 0.0, kW), 0.0);

  Build({8.0}, {kPinned, kPinned});
  Line(0.0, 8.0, kW, 10.0, 10.0);
  r = Solve();
  EXPECT_NEAR(At(r, 4.0, kMy), 80.0, 1e-9);
  EXPECT_NEAR(At(r, 4.0, kW), 0.02540, 1e-5);
  EXPECT_NEAR(At(r, 4.0, kW), 5.0 * 10.0 * 4096.0 / (384.0 * kE * 1e-4), 1e-12);

  // two equal spans of 5 m under q = 10 kN/m
  Build({5.0, 5.0}, {kPinned, kPinned, kPinned});
  Line(0.0, 10.0, kW, 10.0, 10.0);
  r = Solve();
  EXPECT_NEAR(Reaction(r, 5.0, kVz), -62.5, 1e-9);
  EXPECT_NEAR(Reaction(r, 0.0, kVz), -18.75, 1e-9);
  EXPECT_NEAR(Reaction(r, 10.0, kVz), -18.75, 1e-9);
  EXPECT_NEAR(At(r, 5.0, kMy), -31.25, 1e-9);
  EXPECT_EQ(At(r, 5.0, kW, 1), 0.0);  // the start of the element to the right: the solution

  // cantilever of 4 m, 10 kN at the tip: w = PL³/(3EI), M = -PL at the clamp
  Build({4.0}, {kFixed, kFree}, 4);
  Point(4.0, kW, 10.0);
  r = Solve();
  EXPECT_NEAR(At(r, 4.0, kW), 10.0 * 64.0 / (3.0 * kE * 1e-4), 1e-12);
  EXPECT_NEAR(At(r, 4.0, kRot1), -10.0 * 16.0 / (2.0 * kE * 1e-4), 1e-12);  // -w'
  EXPECT_NEAR(At(r, 0.0, kMy), -40.0, 1e-9);
  EXPECT_NEAR(Reaction(r, 0.0, kMy), 40.0, 1e-9);
  EXPECT_NEAR(At(r, 4.0, kMy, 1), 0.0, 1e-9);
}

TEST(Beam_Model, LateralBendingAndAxialForce) {
  // simple beam in the lateral plane, P at midspan; a bar under an end force
  Build({6.0}, {kPinned, Held({kV, kW, kPhi})});
  Point(3.0, kV, 12.0);
  Point(6.0, kU, 30.0);
  Results r = Solve();
  EXPECT_NEAR(At(r, 3.0, kV), 12.0 * 216.0 / (48.0 * kE * 2e-5), 1e-12);
  EXPECT_NEAR(At(r, 3.0, kMx + 2), -12.0 * 6.0 / 4.0, 1e-9);  // Mz = EI v'' 
  EXPECT_NEAR(At(r, 0.0, kRot2), 12.0 * 36.0 / (16.0 * kE * 2e-5), 1e-12);  // +v'
  EXPECT_NEAR(At(r, 6.0, kU), 30.0 * 6.0 / (kE * 1e-2), 1e-12);
  EXPECT_NEAR(At(r, 1.2, kN), 30.0, 1e-9);
}

TEST(Beam_Model, WarpingTorsionWithForkSupports) {
  const double L = 8.0, GIt = kG * 1e-6;
  const double lambda = std::sqrt(kG * 1e-6 / (kE * 1e-6));
  EXPECT_NEAR(lambda, 0.6211, 5e-5);
  // point torque at midspan
  Build({L}, {kPinned, kPinned});
  Point(4.0, kPhi, 10.0);
  Results r = Solve();
  const double twist = 10.0 / (2.0 * GIt) * (L / 2.0 - std::tanh(lambda * L / 2.0) / lambda);
  EXPECT_NEAR(twist, 0.14889, 5e-6);
  EXPECT_NEAR(At(r, 4.0, kPhi), twist, 1e-9);
  const double bimoment = 10.0 * std::tanh(lambda * L / 2.0) / (2.0 * lambda);
  EXPECT_NEAR(bimoment, 7.940, 5e-4);
  EXPECT_NEAR(At(r, 4.0, kMw), bimoment, 1e-9);
  EXPECT_NEAR(At(r, 0.0, kMw), 0.0, 1e-9);   // fork: free warping
  EXPECT_NEAR(At(r, 2.4, kMx), 5.0, 1e-9);   // total torque
  EXPECT_NEAR(Reaction(r, 0.0, kMx), -5.0, 1e-9);

  // uniform line torque m over the span: phi(L/2) = m/(GIt λ²)(λ²L²/8 + 1/cosh(λL/2) - 1),
  // B(L/2) = m/λ² (1 - 1/cosh(λL/2)); the midspan values come from the closed form inside the
  // element to the left and from the start of the element to the right
  Build({L}, {kPinned, kPinned}, 4);
  Line(0.0, L, kPhi, 2.0, 2.0);
  r = Solve();
  const double l2 = lambda * lambda;
  const double ch = std::cosh(lambda * L / 2.0);
  const double phi_mid = 2.0 / (GIt * l2) * (l2 * L * L / 8.0 + 1.0 / ch - 1.0);
  const double B_mid = 2.0 / l2 * (1.0 - 1.0 / ch);
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    EXPECT_NEAR(At(r, 4.0, kPhi, side), phi_mid, 1e-9 * phi_mid);
    EXPECT_NEAR(At(r, 4.0, kMw, side), B_mid, 1e-9);
    EXPECT_NEAR(At(r, 4.0, kMx, side), 0.0, 1e-9);
    EXPECT_NEAR(At(r, 2.0, kPsi, side), At(r, 2.0, kPsi, 1 - side), 1e-12);
  }
  EXPECT_NEAR(At(r, 8.0, kMx, 1), -8.0, 1e-9);
}

TEST(Beam_Model, TorsionWithoutWarpingStiffnessOrOfGreatSlenderness) {
  // λL = 8·sqrt(G·1e-2 / (E·1e-9)) ≈ 1600: the hyperbolic terms grow together and stay finite
  Section slender;
  slender.It = 1e-2;
  slender.Iw = 1e-9;
  Build({8.0}, {kPinned, kPinned}, 2, slender);
  Point(4.0, kPhi, 10.0);
  Results r = Solve();
  const double uniform = 10.0 * 4.0 / (2.0 * kG * 1e-2);  // Saint-Venant alone
  EXPECT_NEAR(At(r, 4.0, kPhi, 1), uniform, 1e-3 * uniform);
  // the element matrix itself: finite, and the twist entry tends to GIt / L
  Element_Stiffness e{};
  e.L = 4.0;
  e.GIt = kG * 1e-2;
  e.EIw = kE * 1e-9;
  double K[16];
  ASSERT_EQ(Element_Matrix(kGroupWarping, e, K), 4);
  for (double k : K) EXPECT_TRUE(std::isfinite(k));
  EXPECT_NEAR(K[0], e.GIt / e.L, 1e-3 * e.GIt / e.L);
  EXPECT_NEAR(K[0], -K[2], 1e-9 * K[0]);
  // It = 0: no torsion stiffness, the twist is held at 0 by the zero-diagonal rule
  Section none;
  none.It = 0.0;
  Build({8.0}, {kPinned, kPinned}, 2, none);
  Point(4.0, kW, 10.0);
  r = Solve();
  EXPECT_EQ(At(r, 4.0, kPhi), 0.0);
  EXPECT_NEAR(At(r, 4.0, kMy), 20.0, 1e-9);
}

TEST(Beam_Model, TrapezoidalLoadInOneElementKeepsEquilibrium) {
  // simple beam of one element, load from 4 to 10 kN/m over 6 m: the closed form carried to the
  // element's end must meet the right support's reaction and M = 0 there
  const double L = 6.0, p1 = 4.0, p2 = 10.0;
  Build({L}, {kPinned, kPinned}, 1);
  Line(0.0, L, kW, p1, p2);
  Line(0.0, L, kV, p2, p1);
  Results r = Solve();
  const double right = p1 * L / 2.0 + (p2 - p1) * L / 3.0;  // reaction at the end
  EXPECT_NEAR(At(r, L, kVz), -right, 1e-9);
  EXPECT_NEAR(Reaction(r, L, kVz), -right, 1e-9);
  EXPECT_NEAR(At(r, L, kMy), 0.0, 1e-9);
  EXPECT_NEAR(At(r, L, kMx + 2), 0.0, 1e-9);  // Mz of the lateral load
  EXPECT_NEAR(Reaction(r, 0.0, kVz) + Reaction(r, L, kVz), -(p1 + p2) / 2.0 * L, 1e-9);
}

TEST(Beam_Model, NodeGridAndLoadSplitting) {
  Build({6.0}, {kPinned, kPinned}, 3);
  // a node asked for within one grid unit is the existing one
  Point(2.0004, kW, 5.0);
  Point(1.9995, kW, 5.0);
  // a line load over existing nodes, then a node inserted into a loaded element
  Line(1.0, 5.0, kW, 2.0, 6.0);
  Line(3.0, 3.0005, kW, 100.0, 100.0);  // too short: nothing
  Point(4.5, kW, 0.0);
  Results r = Solve();
  // 3 elements, split at 1, 4.5 and 5: six elements of two points each
  EXPECT_EQ(r.x.size(), 12u);
  const double total = 10.0 + (2.0 + 6.0) / 2.0 * 4.0;
  EXPECT_NEAR(Reaction(r, 0.0, kVz) + Reaction(r, 6.0, kVz), -total, 1e-9);
  // the intensity stays linear across the inserted node: the moment at 4 m of the same load on
  // a model without the extra nodes
  const double moment = At(r, 4.0, kMy);
  Build({6.0}, {kPinned, kPinned}, 3);
  Point(2.0, kW, 10.0);
  Line(1.0, 5.0, kW, 2.0, 6.0);
  EXPECT_NEAR(At(Solve(), 4.0, kMy), moment, 1e-9);
}

TEST(Beam_Model, RigidAndElasticSupports) {
  // a rigid support under a point load: displacement exactly 0, reaction = jump less the load
  Build({4.0, 4.0}, {kPinned, kPinned, kPinned});
  Point(4.0, kW, 30.0);
  Point(2.0, kW, 10.0);
  Results r = Solve();
  EXPECT_EQ(Reaction(r, 4.0, kW), 0.0);
  const double jump = At(r, 4.0, kVz, 0) - At(r, 4.0, kVz, 1);
  EXPECT_NEAR(Reaction(r, 4.0, kVz), jump - 30.0, 1e-9);
  double sum = 0.0;
  for (double x : {0.0, 4.0, 8.0}) sum += Reaction(r, x, kVz);
  EXPECT_NEAR(sum, -40.0, 1e-9);

  // a spring of stiffness k in the middle of a simple beam: w = P / (k + 48EI/L³)
  const double k = 5000.0;
  Build({4.0, 4.0}, {kPinned, Held({}), kPinned});
  std::vector<double> spring = Held({});
  spring[kW] = k;
  Set_Beam_Node_Springs(4.0, spring.data());
  Point(4.0, kW, 30.0);
  r = Solve();
  const double w = 30.0 / (k + 48.0 * kE * 1e-4 / 512.0);
  EXPECT_NEAR(At(r, 4.0, kW), w, 1e-12);
  // a spring's reaction is the jump alone, the load on its node included
  EXPECT_NEAR(Reaction(r, 4.0, kVz), At(r, 4.0, kVz, 0) - At(r, 4.0, kVz, 1), 1e-9);
  EXPECT_NEAR(Reaction(r, 4.0, kVz), 30.0 - k * w, 1e-9);

  // components of inactive groups have no DOF: their springs and loads are ignored
  EXPECT_EQ(Beam_Component_DOF(7), kBeamInactiveComponent);
  EXPECT_EQ(Beam_Component_DOF(kPsi), 6);
  Point(4.0, 7, 1000.0);
  std::vector<double> auxiliary = spring;
  auxiliary[9] = 1.0e6;
  Set_Beam_Node_Springs(4.0, auxiliary.data());
  EXPECT_EQ(Solve().values, r.values);
}

TEST(Beam_Model, RefusedInput) {
  // an element without a section
  ASSERT_EQ(New_Beam_Model(kFlags, 6.0), 7);
  Beam_Section_Input in;
  Clear_Beam_Section_Input(&in);
  in.x0 = 0.0;
  in.x1 = 3.0;
  in.E = kE;
  in.A0 = in.A1 = 1e-2;
  Set_Beam_Section(&in);
  EXPECT_EQ(Solve_Beam_Model(1, 6.0), 0);
  const double *x, *v;
  int n, cases, per;
  EXPECT_EQ(Get_Beam_Point_Results(&x, &v, &n, &cases, &per), 0);
  EXPECT_EQ(n, 0);
  // load-case ids: 0 and the 501st are refused; outside the beam nothing is added
  Build({6.0}, {kPinned, kPinned}, 2);
  EXPECT_EQ(Add_Beam_Point_Load(0, 3.0, Load(kW, 1.0).data()), -1);
  for (int id = 1; id <= kMaxBeamLoadCases; ++id)
    ASSERT_EQ(Add_Beam_Point_Load(id, 3.0, Load(kW, id).data()), 1);
  EXPECT_EQ(Add_Beam_Point_Load(kMaxBeamLoadCases + 1, 3.0, Load(kW, 1.0).data()), -1);
  EXPECT_EQ(Add_Beam_Point_Load(1, 6.0025, Load(kW, 1.0).data()), 0);
  EXPECT_EQ(Add_Beam_Point_Load(1, -0.0025, Load(kW, 1.0).data()), 0);
  ASSERT_EQ(Solve_Beam_Model(1, 6.0), 1);
  ASSERT_EQ(Get_Beam_Point_Results(&x, &v, &n, &cases, &per), 1);
  EXPECT_EQ(cases, kMaxBeamLoadCases);
  // every case solved with the one factorisation: the midspan moment is id · L/4
  EXPECT_NEAR(v[(static_cast<size_t>(499) * n + 1) * per + kMy], 500.0 * 1.5, 1e-9);
  Free_Beam_Model();
  Free_Beam_Model();
  EXPECT_EQ(Solve_Beam_Model(1, 6.0), 0);
}

// A system that can move without resistance has no solution: the elimination meets a pivot that
// round-off alone left, and the model does not solve.
TEST(Beam_Model, KinematicSystemsDoNotSolve) {
  struct Case {
    const char* what;
    std::vector<double> spans;
    std::vector<std::vector<double>> supports;
  };
  const Case cases[] = {
      {"one span, pinned and free", {6.0}, {kPinned, kFree}},
      {"two spans, free and free", {5.0, 5.0}, {kFree, kPinned, kFree}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.spans, c.supports);
    Point(c.spans[0] / 2.0, kW, 10.0);
    EXPECT_EQ(Solve_Beam_Model(1, 10.0), 0);
    const double *x, *v;
    int n, cases_, per;
    EXPECT_EQ(Get_Beam_Point_Results(&x, &v, &n, &cases_, &per), 0);
  }
  // the same girders held sufficiently solve
  Build({6.0}, {kPinned, kFixed});
  Point(3.0, kW, 10.0);
  EXPECT_EQ(Solve_Beam_Model(1, 6.0), 1);
  Build({5.0, 5.0}, {kPinned, kPinned, kFree});
  Point(2.5, kW, 10.0);
  EXPECT_EQ(Solve_Beam_Model(1, 10.0), 1);
}

// One factorisation serves every set of loads on the existing nodes; the results equal those of
// a model built afresh for each set.
TEST(Beam_Model, OneFactorisationSolvesManyLoadSets) {
  const std::vector<double> spans = {5.0, 6.0, 5.0};
  const std::vector<std::vector<double>> supports = {kPinned, kPinned, kPinned, kPinned};
  auto loads = [](double x) {
    Line(0.0, 16.0, kW, 3.0, 3.0);
    Point(x, kW, 50.0);
    Point(x, kV, 7.0);
    Point(x, kPhi, 4.0);
  };
  Build(spans, supports);
  loads(0.0);
  Solve();
  const long factored = Beam_Factorisation_Count();
  for (double x : {1.5, 5.0, 8.6, 15.0, 16.0}) {  // nodes of the ten elements per span
    SCOPED_TRACE(x);
    Clear_Beam_Loads();
    loads(x);
    ASSERT_EQ(Beam_Model_Is_Factored(), 1);
    const Results reused = Solve();
    Build(spans, supports);
    loads(x);
    const Results fresh = Solve();
    ASSERT_EQ(reused.values.size(), fresh.values.size());
    for (size_t i = 0; i < fresh.values.size(); ++i)
      ASSERT_NEAR(reused.values[i], fresh.values[i], 1e-9 * (1.0 + std::abs(fresh.values[i])));
    for (size_t i = 0; i < fresh.support_values.size(); ++i)
      ASSERT_NEAR(reused.support_values[i], fresh.support_values[i],
                  1e-9 * (1.0 + std::abs(fresh.support_values[i])));
  }
  // the fresh models were factored once each; the reused ones not at all
  EXPECT_EQ(Beam_Factorisation_Count(), factored + 5);
  // a load that needs a new node changes the matrix: the next solve factors again
  Clear_Beam_Loads();
  Point(5.25, kW, 1.0);
  EXPECT_EQ(Beam_Model_Is_Factored(), 0);
  Solve();
  EXPECT_EQ(Beam_Factorisation_Count(), factored + 6);
}

// The load solve on the kept factorisation against a plain elimination of the same assembled
// system, for several load sets and two load cases at once; held equations give +0. The point
// table read whole, point by point and after the support table gives the same values.
TEST(Beam_Model, LoadSolveMatchesAPlainEliminationOfItsSystem) {
  const std::vector<double> spans = {5.0, 6.0, 5.0};
  Build(spans, {kFixed, kPinned, kPinned, kFree});
  struct Case {
    const char* name;
    double x;     // a point load's place; line loads cover the girder
    bool second;  // a second load case
  } cases[] = {{"one point load", 7.3, false}, {"at a support", 5.0, false},
               {"near the end", 15.95, false}, {"two load cases", 12.25, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Beam_Loads();
    Line(0.0, 16.0, kW, 3.0, 5.0);
    Point(c.x, kV, 7.0);
    Point(c.x, kPhi, 4.0);
    if (c.second) {
      const std::vector<double> w = Load(kW, 40.0);
      ASSERT_EQ(Add_Beam_Point_Load(2, 3.3, w.data()), 1);
    }
    ASSERT_EQ(Solve_Beam_Model(1, 1000.0), 1);
    std::vector<double> band, rhs;
    int n = 0, bw = 0, lc = 0;
    ASSERT_EQ(Copy_Beam_Equation_System(&band, &rhs, &n, &bw, &lc), 1);
    ASSERT_EQ(lc, c.second ? 2 : 1);
    // plain Gauss elimination of the band, held equations (zero diagonal) left out
    auto at = [&](int i, int j) -> double& { return band[static_cast<size_t>(i) * bw + (j - i)]; };
    std::vector<double> held(n);
    for (int i = 0; i < n; ++i) held[i] = at(i, i) == 0.0;
    for (int i = 0; i < n; ++i) {
      if (held[i]) continue;
      for (int j = i + 1; j < std::min(i + bw, n); ++j) {
        if (held[j]) continue;
        const double f = at(i, j) / at(i, i);
        for (int k = j; k < std::min(i + bw, n); ++k)
          if (!held[k]) at(j, k) -= f * at(i, k);
        for (int q = 0; q < lc; ++q) rhs[j * lc + q] -= f * rhs[i * lc + q];
      }
    }
    for (int i = n - 1; i >= 0; --i)
      for (int q = 0; q < lc; ++q) {
        double& b = rhs[i * lc + q];
        if (held[i]) {
          b = 0.0;
          continue;
        }
        for (int k = i + 1; k < std::min(i + bw, n); ++k)
          if (!held[k]) b -= at(i, k) * rhs[k * lc + q];
        b /= at(i, i);
      }
    // the node displacements are the first values of each element's first point (two points
    // an element: its start and its end)
    const double *x, *v;
    int points, load_cases, per;
    ASSERT_EQ(Get_Beam_Point_Results(&x, &v, &points, &load_cases, &per), 1);
    const std::vector<double> table(v, v + static_cast<size_t>(points) * load_cases * per);
    double scale = 0.0;
    for (double value : rhs) scale = std::max(scale, std::abs(value));
    const int nodes = n / 7;
    ASSERT_EQ(points, 2 * (nodes - 1));
    for (int q = 0; q < lc; ++q)
      for (int node = 0; node + 1 < nodes; ++node) {
        const int p = 2 * node;
        for (int d = 0; d < 7; ++d) {
          const double got = table[(static_cast<size_t>(q) * points + p) * per + d];
          const double want = rhs[(node * 7 + d) * lc + q];
          EXPECT_NEAR(got, want, 1e-13 * scale) << "node " << node << " dof " << d;
          if (held[node * 7 + d]) {
            EXPECT_FALSE(std::signbit(got)) << "node " << node << " dof " << d;
          }
        }
      }
    // read point by point, after the support table: the same values
    const double* support_x;
    const double* support_v;
    int supports;
    ASSERT_EQ(Get_Beam_Support_Results(&support_x, &support_v, &supports, &load_cases, &per), 1);
    EXPECT_EQ(supports, 4);
    ASSERT_EQ(Get_Beam_Point_Places(&x, &points), 1);
    std::vector<double> one(per);
    for (int q = 0; q < lc; ++q)
      for (int p = 0; p < points; ++p) {
        ASSERT_EQ(Get_Beam_Point_Values(p, q, one.data()), 1);
        for (int k = 0; k < per; ++k)
          ASSERT_EQ(one[k], table[(static_cast<size_t>(q) * points + p) * per + k]) << p << " " << k;
      }
    EXPECT_EQ(Get_Beam_Point_Values(points, 0, one.data()), 0);
    EXPECT_EQ(Get_Beam_Point_Values(0, lc, one.data()), 0);
  }
  // new loads without a solve: no results of any kind
  Clear_Beam_Loads();
  const double* x;
  int points = -1;
  EXPECT_EQ(Get_Beam_Point_Places(&x, &points), 0);
  EXPECT_EQ(points, 0);
  std::vector<double> band, rhs;
  int n, bw, lc;
  EXPECT_EQ(Copy_Beam_Equation_System(&band, &rhs, &n, &bw, &lc), 0);
}

// A load between the nodes enters through the element's fixed-end values and closed form: the
// same results as a node at its place, and the factorisation stays.
TEST(Beam_Model, LoadInsideAnElementEqualsANodeThere) {
  const std::vector<double> spans = {6.0, 8.0};
  const std::vector<std::vector<double>> supports = {kPinned, kPinned, kPinned};
  const std::vector<double> axle = {2.0, 4.0, 50.0, 3.0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* what;
    double x;
  };
  const Case cases[] = {{"first span", 2.3}, {"second span near a node", 9.213},
                        {"next to the end", 13.95}};
  auto moving_model = [&] {
    Build(spans, supports);
    Add_Beam_Element_Point_Load(1, 0.5, axle.data());
    Solve();
  };
  moving_model();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long factored = Beam_Factorisation_Count();
    Clear_Beam_Loads();
    ASSERT_EQ(Add_Beam_Element_Point_Load(1, c.x, axle.data()), 1);
    Line(0.0, 14.0, kW, 2.0, 2.0);
    ASSERT_EQ(Beam_Model_Is_Factored(), 1);
    const Results inside = Solve();
    EXPECT_EQ(Beam_Factorisation_Count(), factored);
    Build(spans, supports);
    ASSERT_EQ(Add_Beam_Point_Load(1, c.x, axle.data()), 1);
    Line(0.0, 14.0, kW, 2.0, 2.0);
    const Results node = Solve();
    // every point of the first model stands in the second (which has two more at x); the node
    // at 9.213 makes an element of 13 mm there, whose stiffness costs the second model digits
    const double tolerance = 1e-7;
    ASSERT_EQ(node.x.size(), inside.x.size() + 2);
    for (size_t p = 0, q = 0; p < inside.x.size(); ++p, ++q) {
      if (std::abs(node.x[q] - c.x) < 1e-9) q += 2;
      ASSERT_NEAR(node.x[q], inside.x[p], 1e-12);
      for (int d = 0; d < inside.per; ++d)
        ASSERT_NEAR(inside.values[p * inside.per + d], node.values[q * node.per + d],
                    tolerance * (1.0 + std::abs(node.values[q * node.per + d])))
            << "x " << inside.x[p] << " dof " << d;
    }
    ASSERT_EQ(inside.support_values.size(), node.support_values.size());
    for (size_t i = 0; i < node.support_values.size(); ++i)
      ASSERT_NEAR(inside.support_values[i], node.support_values[i],
                  tolerance * (1.0 + std::abs(node.support_values[i])));
    moving_model();
  }
  // a simple beam, P inside the element from 4.0 to 4.8 at 4.1: M(4) = P b x / L
  Build({8.0}, {kPinned, kPinned});
  ASSERT_EQ(Add_Beam_Element_Point_Load(1, 4.1, Load(kW, 100.0).data()), 1);
  Results r = Solve();
  EXPECT_NEAR(At(r, 4.0, kMy), 100.0 * 3.9 * 4.0 / 8.0, 1e-9);
  EXPECT_NEAR(At(r, 4.8, kMy), 100.0 * 4.1 * 3.2 / 8.0, 1e-9);
  // a node inserted later takes the load with the part it stands in, or onto itself
  ASSERT_EQ(Add_Beam_Element_Point_Load(1, 4.5, Load(kW, 50.0).data()), 1);
  Point(4.3, kW, 0.0);
  Point(4.5, kW, 0.0);
  r = Solve();
  EXPECT_NEAR(At(r, 4.0, kMy), 100.0 * 3.9 * 4.0 / 8.0 + 50.0 * 3.5 * 4.0 / 8.0, 1e-9);
  EXPECT_NEAR(At(r, 4.5, kVz, 0) - At(r, 4.5, kVz, 1), 50.0, 1e-9);
  // a moment goes to a node
  ASSERT_EQ(Add_Beam_Element_Point_Load(1, 1.1, Load(kRot1, 5.0).data()), 1);
  EXPECT_EQ(Beam_Model_Is_Factored(), 0);
}

TEST(Beam_Model, OutOfMemoryEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(Abort_Beam_Out_Of_Memory(), testing::ExitedWithCode(0), "");
}

}  // namespace
