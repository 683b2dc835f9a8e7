// The numerical core of the base-plate analysis: element matrices of the discrete Kirchhoff
// quadrilateral (geometry, rigid-body and constant-curvature fields, rank, refused type codes),
// the profile solver (set-up, assembly, factorisation against a dense solve, skipped and bad
// equations, vector routines), the work-array manager (limit texts, the 16 MB limit, slots), and
// a clamped square plate under uniform load through element and solver against its closed form.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "colbase/plate/fem/band_solver.h"

#include "colbase/plate/fem/plate_element.h"
#include "colbase/plate/fem/profile_solver.h"
#include "colbase/plate/fem/work_memory.h"

namespace {

constexpr double kE = 21000.0;
constexpr double kNu = 0.3;

double Plate_Stiffness_D(double t) { return kE * t * t * t / (12.0 * (1.0 - kNu * kNu)); }

// Packed upper triangle (column by column) of order 12 as a dense matrix.
std::vector<double> Dense_From_Packed(const double* k) {
  std::vector<double> a(144);
  int p = 0;
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i <= j; ++i) a[i * 12 + j] = a[j * 12 + i] = k[p++];
  return a;
}

// Eigenvalues of a dense symmetric matrix of order n by cyclic Jacobi rotations.
std::vector<double> Symmetric_Eigenvalues(std::vector<double> a, int n) {
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) off += a[p * n + q] * a[p * n + q];
    if (off < 1e-30) break;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        const double apq = a[p * n + q];
        if (std::fabs(apq) < 1e-300) continue;
        const double theta = (a[q * n + q] - a[p * n + p]) / (2.0 * apq);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1.0 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < n; ++k) {
          const double akp = a[k * n + p], akq = a[k * n + q];
          a[k * n + p] = c * akp - s * akq;
          a[k * n + q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = a[p * n + k], aqk = a[q * n + k];
          a[p * n + k] = c * apk - s * aqk;
          a[q * n + k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> ev(n);
  for (int i = 0; i < n; ++i) ev[i] = a[i * n + i];
  std::sort(ev.begin(), ev.end());
  return ev;
}

// A displacement field w(x, y) with its two slopes, sampled at the corners of an element.
struct Plate_Field {
  const char* name;
  double w[6];  // w = w0 + w1 x + w2 y + w3 x^2/2 + w4 y^2/2 + w5 x y
  double mx, my, mxy;  // expected moments in units of D
};

std::vector<double> Corner_Values(const Plate_Field& f, const double* xy) {
  std::vector<double> u(12);
  for (int c = 0; c < 4; ++c) {
    const double x = xy[2 * c], y = xy[2 * c + 1];
    const double* w = f.w;
    u[3 * c] = w[0] + w[1] * x + w[2] * y + w[3] * x * x / 2 + w[4] * y * y / 2 + w[5] * x * y;
    u[3 * c + 1] = w[1] + w[3] * x + w[5] * y;
    u[3 * c + 2] = w[2] + w[4] * y + w[5] * x;
  }
  return u;
}

constexpr double kRectangle[8] = {2.0, 3.0, 7.0, 3.0, 7.0, 6.0, 2.0, 6.0};
constexpr double kQuadrilateral[8] = {0.0, 0.0, 6.0, 0.5, 5.0, 4.0, 0.5, 3.5};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Element matrices

TEST(Plate_Element, JacobianOfARectangleIsAQuarterOfItsArea) {
  const double g = 1.0 / std::sqrt(3.0);
  for (const double xi : {-g, g})
    for (const double eta : {-g, g}) EXPECT_DOUBLE_EQ(Plate_Element_Jacobian(kRectangle, xi, eta), 5.0 * 3.0 / 4.0);
}

TEST(Plate_Element, RigidAndConstantCurvatureFields) {
  const Plate_Field fields[] = {
      {"w = 1", {1, 0, 0, 0, 0, 0}, 0, 0, 0},
      {"w = x", {0, 1, 0, 0, 0, 0}, 0, 0, 0},
      {"w = y", {0, 0, 1, 0, 0, 0}, 0, 0, 0},
      {"w = 2 - x + 3 y", {2, -1, 3, 0, 0, 0}, 0, 0, 0},
      {"w = x^2/2", {0, 0, 0, 1, 0, 0}, -1.0, -kNu, 0},
      {"w = y^2/2", {0, 0, 0, 0, 1, 0}, -kNu, -1.0, 0},
      {"w = x y", {0, 0, 0, 0, 0, 1}, 0, 0, -(1.0 - kNu)},
  };
  const double t = 1.5, d = Plate_Stiffness_D(t);
  const double material[3] = {kE, kNu, t};
  const int type = kPlate_Element_DKQ, stride = 6;
  for (const double* xy : {kRectangle, kQuadrilateral}) {
    double k[78];
    int err = -1;
    Plate_Element_Stiffness(&type, xy, material, &err, k);
    ASSERT_EQ(err, 0);
    const std::vector<double> kd = Dense_From_Packed(k);
    double k_norm = 0.0;
    for (double v : kd) k_norm = std::max(k_norm, std::fabs(v));
    for (const Plate_Field& f : fields) {
      SCOPED_TRACE(f.name);
      const std::vector<double> u = Corner_Values(f, xy);
      double forces[24];
      Plate_Element_Forces(&type, xy, material, u.data(), &stride, &err, forces);
      ASSERT_EQ(err, 0);
      for (int c = 0; c < 4; ++c) {
        const double* m = forces + c * stride;
        EXPECT_NEAR(m[0], f.mx * d, 1e-9 * d);
        EXPECT_NEAR(m[1], f.my * d, 1e-9 * d);
        EXPECT_NEAR(m[2], f.mxy * d, 1e-9 * d);
        EXPECT_NEAR(m[3], 0.0, 1e-9 * d);
        EXPECT_NEAR(m[4], 0.0, 1e-9 * d);
      }
      // rigid-body motions carry no energy: K u = 0
      if (f.w[3] == 0 && f.w[4] == 0 && f.w[5] == 0) {
        for (int i = 0; i < 12; ++i) {
          double s = 0.0;
          for (int j = 0; j < 12; ++j) s += kd[i * 12 + j] * u[j];
          EXPECT_NEAR(s, 0.0, 1e-10 * k_norm * 10.0);
        }
      }
    }
  }
}

TEST(Plate_Element, StiffnessHasRankNine) {
  const double material[3] = {kE, kNu, 2.0};
  const int type = kPlate_Element_DKQ;
  for (const double* xy : {kRectangle, kQuadrilateral}) {
    double k[78];
    int err = -1;
    Plate_Element_Stiffness(&type, xy, material, &err, k);
    ASSERT_EQ(err, 0);
    const std::vector<double> ev = Symmetric_Eigenvalues(Dense_From_Packed(k), 12);
    const double largest = ev.back();
    for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(ev[i]), 1e-10 * largest) << i;
    for (int i = 3; i < 12; ++i) EXPECT_GT(ev[i], 1e-6 * largest) << i;
  }
}

TEST(Plate_Element, RefusedTypesAndGeometry) {
  struct Case {
    const char* name;
    int type;
    double xy[8];
    int err;
  };
  const Case cases[] = {
      {"type 0", 0, {0, 0, 1, 0, 1, 1, 0, 1}, kPlate_Element_Bad_Type},
      {"type 5", 5, {0, 0, 1, 0, 1, 1, 0, 1}, kPlate_Element_Bad_Type},
      {"type 1 not built", 1, {0, 0, 1, 0, 1, 1, 0, 1}, kPlate_Element_Bad_Type},
      {"clockwise corners", 4, {0, 0, 0, 1, 1, 1, 1, 0}, kPlate_Element_Bad_Geometry},
      {"flat element", 4, {0, 0, 1, 0, 2, 0, 3, 0}, kPlate_Element_Bad_Geometry},
  };
  const double material[3] = {kE, kNu, 1.0};
  const double u[12] = {1, 0.1, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int stride = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double k[78], f[20];
    std::fill(k, k + 78, 7.0);
    std::fill(f, f + 20, 7.0);
    int err = -1;
    Plate_Element_Stiffness(&c.type, c.xy, material, &err, k);
    EXPECT_EQ(err, c.err);
    err = -1;
    Plate_Element_Forces(&c.type, c.xy, material, u, &stride, &err, f);
    if (c.err == kPlate_Element_Bad_Type) {
      EXPECT_EQ(err, c.err);
      EXPECT_TRUE(std::all_of(k, k + 78, [](double v) { return v == 7.0; }));
      EXPECT_TRUE(std::all_of(f, f + 20, [](double v) { return v == 7.0; }));
    } else {
      EXPECT_NE(err, 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Profile solver

namespace {

// A small work array: integers heights (n), pointers (n+1), equations (16); reals vector (n),
// springs (n), element matrices (2 x 78), matrix.
struct Small_System {
  std::vector<double> block;
  Work_Array wa{};
  int n = 0;
  long h = 0, jd = 0, eq = 0;
  long v = 0, s = 0, ke = 0, kr = 0, a = 0;
  int longest = 0;
  long nprof = 0;

  explicit Small_System(int order) : block(4000), n(order) {
    const long ints = 2L * n + 1 + 16;
    EXPECT_EQ(Carve_Work_Array(block.data(), static_cast<long>(block.size()), ints, &wa), 0);
    h = 0;
    jd = n;
    eq = 2L * n + 1;
    v = 0;
    s = n;
    ke = 2L * n;
    kr = ke + 78;
    a = kr + 78;
  }
  // The profile of a dense symmetric matrix (row-major), filled from it.
  void Load_Dense(const std::vector<double>& dense) {
    Fill_Int_Array(wa, h, 1, n, 0);
    for (int c = 1; c <= n; ++c)
      for (int r = 1; r < c; ++r)
        if (dense[(r - 1) * n + c - 1] != 0.0) {
          wa.ints[h + c - 1] = std::max(wa.ints[h + c - 1], c - r);
        }
    Build_Column_Pointers(wa, jd, h, n, &longest, &nprof);
    Fill_Real_Array(wa, a, 1, nprof, 0.0);
    for (int c = 1; c <= n; ++c)
      for (int r = 1; r <= c; ++r) {
        const int height = wa.ints[jd + c] - wa.ints[jd + c - 1] - 1;
        if (c - r <= height) Entry(r, c) = dense[(r - 1) * n + c - 1];
      }
  }
  double& Entry(int r, int c) { return wa.reals[a + wa.ints[jd + c - 1] + (c - r) - 1]; }
  double& B(int j) { return wa.reals[v + j - 1]; }
};

// Solution of a dense symmetric system by Gaussian elimination (no pivoting: the cases are SPD).
std::vector<double> Dense_Solve(std::vector<double> m, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int k = 0; k < n; ++k)
    for (int i = k + 1; i < n; ++i) {
      const double f = m[i * n + k] / m[k * n + k];
      for (int j = k; j < n; ++j) m[i * n + j] -= f * m[k * n + j];
      b[i] -= f * b[k];
    }
  for (int i = n - 1; i >= 0; --i) {
    for (int j = i + 1; j < n; ++j) b[i] -= m[i * n + j] * b[j];
    b[i] /= m[i * n + i];
  }
  return b;
}

// The band factorisation selected while the object lives; its restore routine copies the profile
// matrix saved at the start back (or fails when told to) and counts its calls.
struct Band_Selection {
  Work_Array* wa;
  long a;
  std::vector<double> saved;
  int calls = 0;
  bool fail = false;
  Band_Selection(Work_Array& w, long at, long nprof)
      : wa(&w), a(at), saved(w.reals + at, w.reals + at + nprof) {
    Select_Band_Factorisation(&Restore, this);
  }
  ~Band_Selection() { Select_Band_Factorisation(nullptr, nullptr); }
  static int Restore(void* context) {
    Band_Selection* self = static_cast<Band_Selection*>(context);
    ++self->calls;
    if (self->fail) return 1;
    std::copy(self->saved.begin(), self->saved.end(), self->wa->reals + self->a);
    return 0;
  }
};

// A small system loaded from a dense matrix, with the band factorisation selected or not.
struct Small_Run {
  Small_System sys;
  std::optional<Band_Selection> selection;
  Small_Run(int n, const std::vector<double>& m, bool band) : sys(n) {
    sys.Load_Dense(m);
    if (band) selection.emplace(sys.wa, sys.a, sys.nprof);
  }
  int Calls() const { return selection ? selection->calls : 0; }
};

}  // namespace

TEST(Profile_Solver, ColumnHeightsAndPointers) {
  Small_System sys(5);
  Work_Array& wa = sys.wa;
  Fill_Int_Array(wa, sys.h, 1, 5, 0);
  // an element on equations 5, 3 and a suppressed one: heights 5 - 3 = 2 for column 5
  const int list[4] = {5, 3, 0, 4};
  std::copy(list, list + 4, wa.ints + sys.eq);
  Update_Column_Heights(wa, sys.h, 4, sys.eq);
  EXPECT_EQ(wa.ints[sys.h + 4], 2);
  EXPECT_EQ(wa.ints[sys.h + 3], 1);
  EXPECT_EQ(wa.ints[sys.h + 2], 0);
  wa.ints[sys.h + 2] = 2;  // column 3 reaches row 1
  Build_Column_Pointers(wa, sys.jd, sys.h, 5, &sys.longest, &sys.nprof);
  // heights 0, 0, 2, 1, 2 -> 1, 1, 2, 1, 2: JD = 1, 2, 4, 7, 9, 12
  const int expected[6] = {1, 2, 4, 7, 9, 12};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(wa.ints[sys.jd + j], expected[j]) << j;
  EXPECT_EQ(sys.nprof, 11);
  EXPECT_EQ(sys.longest, 3);
}

TEST(Profile_Solver, UnpackAndAssembleElementMatrices) {
  Small_System sys(4);
  Work_Array& wa = sys.wa;
  // order 3, column-packed (1,1) (1,2) (2,2) (1,3) (2,3) (3,3) -> row-packed
  const double column_packed[6] = {11, 12, 22, 13, 23, 33};
  std::copy(column_packed, column_packed + 6, wa.reals + sys.ke);
  Unpack_Packed_Matrix(wa, sys.ke, sys.kr, 3);
  const double row_packed[6] = {11, 12, 13, 22, 23, 33};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(wa.reals[sys.kr + i], row_packed[i]) << i;
  // element on equations 4, 0 (suppressed), 2, assembled twice into a profile over 1..4
  sys.Load_Dense({5, 0, 0, 0, 0, 5, 0, 1, 0, 0, 5, 0, 0, 1, 0, 5});
  const int list[3] = {4, 0, 2};
  std::copy(list, list + 3, wa.ints + sys.eq);
  Assemble_Element_Matrix(wa, sys.a, sys.jd, sys.kr, sys.eq, 3);
  Assemble_Element_Matrix(wa, sys.a, sys.jd, sys.kr, sys.eq, 3);
  EXPECT_EQ(sys.Entry(4, 4), 5 + 2 * 11.0);
  EXPECT_EQ(sys.Entry(2, 2), 5 + 2 * 33.0);
  EXPECT_EQ(sys.Entry(2, 4), 1 + 2 * 13.0);  // local (1,3) lands at global row 2, column 4
  EXPECT_EQ(sys.Entry(1, 1), 5.0);
  EXPECT_EQ(sys.Entry(3, 3), 5.0);
  EXPECT_EQ(sys.Entry(3, 4), 0.0);
  // springs: only positive values reach the diagonal
  const double springs[4] = {1.0, 0.0, -2.0, 3.0};
  std::copy(springs, springs + 4, wa.reals + sys.s);
  Add_Diagonal_Springs(wa, sys.a, sys.s, sys.jd, 4);
  EXPECT_EQ(sys.Entry(1, 1), 6.0);
  EXPECT_EQ(sys.Entry(2, 2), 5 + 2 * 33.0);
  EXPECT_EQ(sys.Entry(3, 3), 5.0);
  EXPECT_EQ(sys.Entry(4, 4), 5 + 2 * 11.0 + 3.0);
}

// Each case runs with the profile factorisation and with the band one selected. The bad cases
// have pivots that become 1e-15 or less: the last one is reported and the vector is left alone;
// LAPACK refuses them (or meets a pivot near the tolerance) and the profile factorisation decides
// on the restored matrix.
TEST(Profile_Solver, SolvesOrReportsTheLastBadPivot) {
  struct Case {
    const char* name;
    int n;
    std::vector<double> m;
    int bad;
    bool band_refuses;
  };
  const std::vector<Case> cases = {
      {"skyline with gaps", 5,
       {10, 1, 0, 2, 0,  1, 8, 1, 0, 0,  0, 1, 9, 3, 1,  2, 0, 3, 12, 2,  0, 0, 1, 2, 7}, 0, false},
      {"full", 3, {4, 2, 1, 2, 5, 3, 1, 3, 6}, 0, false},
      {"diagonal", 2, {2, 0, 0, 4}, 0, false},
      {"reduced to zero, then negative", 3, {1, 1, 0, 1, 1, 0, 0, 0, -2}, 3, true},
      {"negative first, tiny later", 3, {-1, 0, 0, 0, 2, 0, 0, 0, 1e-16}, 3, true},
      {"at the tolerance", 2, {1, 0, 0, 1e-15}, 2, true},
      {"just above the tolerance", 2, {1, 0, 0, 2e-15}, 0, true},
  };
  for (const Case& c : cases) {
    for (const bool band : {false, true}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(band ? "band" : "profile");
      Small_Run run(c.n, c.m, band);
      Small_System& sys = run.sys;
      std::vector<double> b(c.n);
      for (int j = 1; j <= c.n; ++j) sys.B(j) = b[j - 1] = 9.0 - j;
      int bad = -1;
      Solve_Profile_System(sys.wa, sys.a, sys.jd, sys.v, c.n, 0, &bad);
      EXPECT_EQ(bad, c.bad);
      EXPECT_EQ(run.Calls(), band && c.band_refuses ? 1 : 0);
      if (c.bad != 0) {
        for (int j = 1; j <= c.n; ++j) EXPECT_EQ(sys.B(j), b[j - 1]);
        continue;
      }
      const std::vector<double> x = Dense_Solve(c.m, b);
      for (int j = 1; j <= c.n; ++j) EXPECT_NEAR(sys.B(j), x[j - 1], 1e-13 * std::fabs(x[j - 1])) << j;
      // a second right-hand side with the factors kept in the matrix
      for (int j = 1; j <= c.n; ++j) sys.B(j) = 1.0;
      Solve_Profile_System(sys.wa, sys.a, sys.jd, sys.v, c.n, -1, &bad);
      const std::vector<double> y = Dense_Solve(c.m, std::vector<double>(c.n, 1.0));
      for (int j = 1; j <= c.n; ++j) EXPECT_NEAR(sys.B(j), y[j - 1], 1e-13 * std::fabs(y[j - 1])) << j;
    }
  }
}

TEST(Profile_Solver, SkippedEquationsAndRefusedRestore) {
  // equation 2 is unconnected: zero column, zero diagonal; it solves to 0 without an error
  for (const bool band : {false, true}) {
    SCOPED_TRACE(band ? "band" : "profile");
    Small_Run run(4, {4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 3, 1, 0, 0, 1, 2}, band);
    Small_System& sys = run.sys;
    const double b[4] = {1, 5, 2, 3};
    for (int j = 1; j <= 4; ++j) sys.B(j) = b[j - 1];
    int bad = -1;
    Solve_Profile_System(sys.wa, sys.a, sys.jd, sys.v, 4, 0, &bad);
    EXPECT_EQ(bad, 0);
    const std::vector<double> x = Dense_Solve({4, 1, 0, 1, 3, 1, 0, 1, 2}, {1, 2, 3});
    EXPECT_EQ(sys.B(2), 0.0);
    EXPECT_EQ(run.Calls(), band ? 1 : 0);
    EXPECT_NEAR(sys.B(1), x[0], 1e-14);
    EXPECT_NEAR(sys.B(3), x[1], 1e-14);
    EXPECT_NEAR(sys.B(4), x[2], 1e-14);
  }
  // a restore that fails: LAPACK's equation is reported and the vector is left alone
  {
    Small_System sys(3);
    sys.Load_Dense({1, 0, 0, 0, -1, 0, 0, 0, 1});
    Band_Selection selection(sys.wa, sys.a, sys.nprof);
    selection.fail = true;
    for (int j = 1; j <= 3; ++j) sys.B(j) = 9.0;
    int bad = 0;
    Solve_Profile_System(sys.wa, sys.a, sys.jd, sys.v, 3, 0, &bad);
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(selection.calls, 1);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(sys.B(j), 9.0);
  }
  // without reporting, the bad equation is not touched
  Small_System sys(2);
  sys.Load_Dense({-1, 0, 0, -1});
  int bad = 77;
  Factor_Profile_Matrix(sys.wa, sys.a, sys.jd, 2, 0, &bad);
  EXPECT_EQ(bad, 77);
}

TEST(Profile_Solver, VectorRoutines) {
  struct Case {
    int mode;
    double y[3];
    double x[3];
  };
  const Case cases[] = {
      {0, {2, 4, 6}, {1, 2, 3}},          {1, {2, 4, 6}, {10, 20, 30}},
      {2, {12, 24, 36}, {1, 2, 3}},       {4, {8, 16, 24}, {1, 2, 3}},
      {8, {-8, -16, -24}, {1, 2, 3}},     {16, {2, 1, 2.0 / 3.0}, {1, 2, 3}},
      {3, {10, 20, 30}, {1, 2, 3}},
  };
  std::vector<double> block(16);
  Work_Array wa{};
  ASSERT_EQ(Carve_Work_Array(block.data(), 16, 2, &wa), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const double x[3] = {1, 2, 3}, y[3] = {10, 20, 30};
    std::copy(x, x + 3, wa.reals);
    std::copy(y, y + 3, wa.reals + 4);
    Vector_Op(wa, 0, 1, 4, 1, 3, 2.0, c.mode);
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(wa.reals[4 + i], c.y[i]) << i;
      EXPECT_DOUBLE_EQ(wa.reals[i], c.x[i]) << i;
    }
  }
  // a negative stride walks down from its index: y(k) = x(2 - k)
  const double x[3] = {1, 2, 3};
  std::copy(x, x + 3, wa.reals);
  Vector_Op(wa, 2, -1, 4, 1, 3, 1.0, 0);
  EXPECT_EQ(wa.reals[4], 3.0);
  EXPECT_EQ(wa.reals[6], 1.0);
  // fills: stride 0 does nothing, stride 2 every second value
  wa.ints[0] = wa.ints[1] = 5;
  Fill_Int_Array(wa, 0, 0, 2, 9);
  EXPECT_EQ(wa.ints[0], 5);
  Fill_Real_Array(wa, 0, 2, 3, -1.0);
  EXPECT_EQ(wa.reals[0], -1.0);
  EXPECT_EQ(wa.reals[1], 2.0);
  EXPECT_EQ(wa.reals[4], -1.0);
  // copies: onto itself nothing, overlapping as by memmove
  const double seq[5] = {1, 2, 3, 4, 5};
  std::copy(seq, seq + 5, wa.reals);
  Copy_Real_Array(wa, 0, 0, 5);
  Copy_Real_Array(wa, 0, 1, 4);
  const double moved[5] = {1, 1, 2, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wa.reals[i], moved[i]) << i;
  EXPECT_EQ(Sign_Of(-7) * 100 + Sign_Of(0) * 10 + Sign_Of(3), -99);
}

TEST(Profile_Solver, GatherAndScatterElementVectors) {
  std::vector<double> block(32);
  Work_Array wa{};
  ASSERT_EQ(Carve_Work_Array(block.data(), 32, 3, &wa), 0);
  const int list[3] = {3, 0, 1};
  std::copy(list, list + 3, wa.ints);
  const double global[3] = {10, 20, 30};
  std::copy(global, global + 3, wa.reals);
  Gather_Element_Vector(wa, 0, 10, 3, 0, 0);
  EXPECT_EQ(wa.reals[10], 30.0);
  EXPECT_EQ(wa.reals[11], 0.0);
  EXPECT_EQ(wa.reals[12], 10.0);
  wa.reals[11] = 99.0;  // the suppressed value goes nowhere
  Gather_Element_Vector(wa, 0, 10, 3, 0, 2);
  EXPECT_EQ(wa.reals[0], 20.0);
  EXPECT_EQ(wa.reals[1], 20.0);
  EXPECT_EQ(wa.reals[2], 60.0);
}

// ---------------------------------------------------------------------------------------------
// Work-array manager

namespace {

// Sets ZORBMEM (null: unset) and reads it again.
void Use_Memory_Limit(const char* value) {
  if (value == nullptr)
    unsetenv("ZORBMEM");
  else
    setenv("ZORBMEM", value, 1);
  ASSERT_EQ(Reset_Memory_Limit(), 0);
}

}  // namespace

TEST(Work_Memory, LimitTexts) {
  struct Case {
    const char* text;
    long long bytes;
  };
  const Case cases[] = {
      {nullptr, -1},       {"", -1},         {"abc", -1},           {"0", -1},
      {"-5", -1},          {" 16", 16LL << 20}, {"16MB", 16LL << 20}, {"4096", 4096LL << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
    EXPECT_EQ(Memory_Limit_From_Text(c.text), c.bytes);
    Use_Memory_Limit(c.text);
    EXPECT_EQ(Remaining_Memory_Limit(), c.bytes);
  }
  Use_Memory_Limit(nullptr);
}

TEST(Work_Memory, SixteenMegabyteLimit) {
  Use_Memory_Limit("16");
  const long long limit = 16LL << 20;
  void* block = nullptr;
  EXPECT_EQ(Alloc_Work_Array(&block, 8, 2097152), -1);  // 16,777,223 bytes
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(Remaining_Memory_Limit(), limit);
  EXPECT_EQ(Max_Work_Array_Elements(8), 2097151);
  const int slot = Alloc_Work_Array(&block, 8, 2000000);
  ASSERT_GE(slot, 0);
  ASSERT_NE(block, nullptr);
  static_cast<double*>(block)[1999999] = 1.0;  // the whole count is usable
  EXPECT_EQ(Remaining_Memory_Limit(), 777209);
  EXPECT_EQ(Max_Work_Array_Elements(8), (777209 - 7) / 8);
  EXPECT_EQ(Free_Work_Array(slot), 0);
  EXPECT_EQ(Remaining_Memory_Limit(), limit);
  // the window layer's report is lowered to the limit
  Free_Memory_Query = [] { return 1L << 30; };
  EXPECT_EQ(Max_Work_Array_Elements(8), 2097151);
  Free_Memory_Query = [] { return 1000000L; };
  EXPECT_EQ(Max_Work_Array_Elements(8), 2097151);
  Free_Memory_Query = nullptr;
  // the 16-bit forms the analysis calls
  const short size = 8, one = 1;
  const long n = 1000;
  EXPECT_EQ(Max_Work_Array_Elements_Ref(&size), 2097151);
  const short taken = static_cast<short>(Alloc_Work_Array_Ref(&block, &size, &n));
  EXPECT_GE(taken, 0);
  EXPECT_EQ(Free_Work_Array_Ref(&taken), 0);
  EXPECT_EQ(Max_Work_Array_Elements(0), -1);
  EXPECT_EQ(Alloc_Work_Array(&block, 0, 10), -1);
  EXPECT_EQ(Alloc_Work_Array(&block, 8, 0), -1);
  EXPECT_EQ(Alloc_Work_Array(nullptr, 8, 10), -1);
  EXPECT_EQ(Alloc_Work_Array_Ref(&block, &one, &n) >= 0 ? Free_Work_Array(0) : -1, 0);
  Use_Memory_Limit(nullptr);
}

TEST(Work_Memory, TenSlots) {
  Use_Memory_Limit(nullptr);
  void* blocks[kWork_Slot_Count] = {};
  for (int i = 0; i < kWork_Slot_Count; ++i) EXPECT_EQ(Alloc_Work_Array(&blocks[i], 8, 16), i);
  void* eleventh = nullptr;
  EXPECT_EQ(Alloc_Work_Array(&eleventh, 8, 16), -1);
  EXPECT_EQ(Reset_Memory_Limit(), -1);  // refused while blocks are out
  EXPECT_EQ(Free_Work_Array(4), 0);
  EXPECT_EQ(Free_Work_Array(4), -1);
  EXPECT_EQ(Alloc_Work_Array(&blocks[4], 8, 16), 4);  // the freed slot is found again
  for (int i = 0; i < kWork_Slot_Count; ++i) EXPECT_EQ(Free_Work_Array(i), 0);
  EXPECT_EQ(Free_Work_Array(-1), -1);
  EXPECT_EQ(Free_Work_Array(kWork_Slot_Count), -1);
  EXPECT_EQ(Find_Free_Work_Slot(), 0);
}

TEST(Work_Memory, CarvedRegions) {
  std::vector<double> block(10);
  Work_Array wa{};
  ASSERT_EQ(Carve_Work_Array(block.data(), 10, 5, &wa), 0);
  EXPECT_EQ(wa.int_doubles, 3);  // five integers take three doubles
  EXPECT_EQ(wa.real_count, 7);
  EXPECT_EQ(static_cast<void*>(wa.reals), static_cast<void*>(block.data() + 3));
  EXPECT_LE(static_cast<void*>(wa.ints + 5), static_cast<void*>(wa.reals));
  EXPECT_EQ(Work_Real_Position(wa, 0), 4);
  EXPECT_EQ(Work_Real_Position(wa, 6), 10);
  Work_Array untouched{};
  EXPECT_EQ(Carve_Work_Array(block.data(), 10, 21, &untouched), 1);
  EXPECT_EQ(untouched.reals, nullptr);
  EXPECT_EQ(Carve_Work_Array(block.data(), 10, 20, &untouched), 0);
  EXPECT_EQ(untouched.real_count, 0);
}

// ---------------------------------------------------------------------------------------------
// Clamped square plate under uniform load, through element and solver

namespace {

// A square plate a x a of ndiv x ndiv elements in a work array, numbered as the analysis numbers
// it (node i (ndiv + 1) + j at grid position i, j), under a uniform load q lumped to the
// corners. Integers: heights, pointers, element equations; reals: element matrices, springs,
// vector, matrix.
struct Plate_Mesh {
  int ndiv = 0, nd1 = 0, n = 0, longest = 0;
  long nprof = 0;
  double dx = 0.0;
  double xy[8] = {};
  double material[3] = {};
  std::vector<double> block;
  Work_Array wa{};
  long h = 0, jd = 0, eq = 0, kc = 0, kr = 78, s = 156, v = 0, a = 0;

  Plate_Mesh(int divisions, double side, double t, double q) : ndiv(divisions), nd1(divisions + 1) {
    n = 3 * nd1 * nd1;
    dx = side / ndiv;
    const double corners[8] = {0, 0, dx, 0, dx, dx, 0, dx};
    std::copy(corners, corners + 8, xy);
    material[0] = kE, material[1] = kNu, material[2] = t;
    // room for the band too: (longest column) n doubles after the matrix index
    block.assign(static_cast<size_t>(n) * (3 * ndiv + 16) + 1000, 0.0);
    const long ints = 2L * n + 1 + 12;
    EXPECT_EQ(Carve_Work_Array(block.data(), static_cast<long>(block.size()), ints, &wa), 0);
    jd = n, eq = 2L * n + 1, v = s + n, a = v + n;
    Fill_Int_Array(wa, h, 1, n, 0);
    for (int i = 0; i < ndiv; ++i)
      for (int j = 0; j < ndiv; ++j) {
        Element_Equations(i, j);
        Update_Column_Heights(wa, h, 12, eq);
      }
    Build_Column_Pointers(wa, jd, h, n, &longest, &nprof);
    EXPECT_LE(a + static_cast<long>(longest) * n, wa.real_count);
    const int type = kPlate_Element_DKQ;
    int err = -1;
    Plate_Element_Stiffness(&type, xy, material, &err, wa.reals + kc);
    EXPECT_EQ(err, 0);
    Unpack_Packed_Matrix(wa, kc, kr, 12);
    Fill_Real_Array(wa, a, 1, nprof, 0.0);
    Fill_Real_Array(wa, s, 1, n, 0.0);
    Fill_Real_Array(wa, v, 1, n, 0.0);
    for (int i = 0; i < ndiv; ++i)
      for (int j = 0; j < ndiv; ++j) {
        Element_Equations(i, j);
        Assemble_Element_Matrix(wa, a, jd, kr, eq, 12);
        for (int c = 0; c < 4; ++c) W(wa.ints[eq + 3 * c]) += q * dx * dx / 4.0;
      }
  }
  void Element_Equations(int i, int j) {
    const int n0 = i * nd1 + j;
    const int corner[4] = {n0, n0 + nd1, n0 + nd1 + 1, n0 + 1};
    for (int c = 0; c < 4; ++c)
      for (int d = 0; d < 3; ++d) wa.ints[eq + 3 * c + d] = 3 * corner[c] + d + 1;
  }
  double& W(int equation) { return wa.reals[v + equation - 1]; }
  double& Spring(int node, int dof) { return wa.reals[s + 3 * node + dof]; }
  int Solve() {
    Add_Diagonal_Springs(wa, a, s, jd, n);
    int bad = -1;
    Solve_Profile_System(wa, a, jd, v, n, 0, &bad);
    return bad;
  }
  // mx at a node: the mean of the corner values of the elements that meet there.
  double Mean_Mx(int ni, int nj) {
    double sum = 0.0;
    int count = 0;
    const int type = kPlate_Element_DKQ, stride = 5;
    for (int i = ni - 1; i <= ni; ++i)
      for (int j = nj - 1; j <= nj; ++j) {
        if (i < 0 || j < 0 || i >= ndiv || j >= ndiv) continue;
        Element_Equations(i, j);
        double u[12], f[20];
        for (int k = 0; k < 12; ++k) u[k] = W(wa.ints[eq + k]);
        int err = -1;
        Plate_Element_Forces(&type, xy, material, u, &stride, &err, f);
        const int corner = (ni == i ? 0 : 1) + (nj == j ? 0 : 2);
        const int index[4] = {0, 1, 3, 2};  // corner nodes 1, 2, 4, 3
        sum += f[5 * index[corner]];
        ++count;
      }
    return sum / count;
  }
};

struct Plate_Result {
  double w_centre;
  double m_centre;
  double m_edge;
};

// The plate with every degree of freedom of its edge nodes held by stiff springs.
Plate_Result Clamped_Square_Plate(int ndiv, double side, double t, double q) {
  Plate_Mesh p(ndiv, side, t, q);
  for (int i = 0; i < p.nd1; ++i)
    for (int j = 0; j < p.nd1; ++j)
      if (i == 0 || j == 0 || i == ndiv || j == ndiv)
        for (int d = 0; d < 3; ++d) p.Spring(i * p.nd1 + j, d) = 1.0e12;
  EXPECT_EQ(p.Solve(), 0);
  const int mid = ndiv / 2;
  return Plate_Result{p.W(3 * (mid * p.nd1 + mid) + 1), p.Mean_Mx(mid, mid), p.Mean_Mx(0, mid)};
}

}  // namespace

TEST(Plate_Closed_Form, ClampedSquarePlateUnderUniformLoad) {
  const double side = 40.0, t = 2.0, q = 0.01;
  const double d = Plate_Stiffness_D(t);
  EXPECT_NEAR(d, 15384.6, 0.05);
  const double w_ref = 0.00126 * q * std::pow(side, 4) / d;  // 0.002097 cm
  const double m_centre = 0.0231 * q * side * side;           // 0.370 kNcm/cm
  const double m_edge = -0.0513 * q * side * side;            // -0.821 kNcm/cm
  const Plate_Result coarse = Clamped_Square_Plate(10, side, t, q);
  const Plate_Result fine = Clamped_Square_Plate(20, side, t, q);
  // w and the load point the same way, so mx = -D kx is positive in the middle
  EXPECT_NEAR(fine.w_centre, w_ref, 0.02 * w_ref);
  EXPECT_NEAR(fine.m_centre, m_centre, 0.05 * m_centre);
  EXPECT_NEAR(fine.m_edge, m_edge, 0.05 * std::fabs(m_edge));
  EXPECT_LT(std::fabs(fine.w_centre - w_ref), std::fabs(coarse.w_centre - w_ref));
  EXPECT_LT(std::fabs(fine.m_centre - m_centre), std::fabs(coarse.m_centre - m_centre));
  EXPECT_LT(std::fabs(fine.m_edge - m_edge), std::fabs(coarse.m_edge - m_edge));
}

// ---------------------------------------------------------------------------------------------
// The band factorisation against the profile solver on the plate system

namespace {

// The plate bedded on the elements with i < bedded_rows (all: the first iteration; fewer: a plate
// that has lifted on one side), with a stiff anchor spring at the far lifted corner.
void Bed_Plate(Plate_Mesh& p, int bedded_rows) {
  const double k = 3000.0 / 0.96 * p.dx * p.dx / 4.0;
  for (int i = 0; i < p.ndiv; ++i)
    for (int j = 0; j < p.ndiv; ++j) {
      if (i >= bedded_rows) continue;
      p.Element_Equations(i, j);
      for (int c = 0; c < 4; ++c) p.wa.reals[p.s + p.wa.ints[p.eq + 3 * c] - 1] += k;
    }
  if (bedded_rows < p.ndiv) {
    const int corner = p.ndiv * p.nd1 + p.ndiv;
    p.Spring(corner, 0) += 2100.0;
    p.W(3 * corner + 1) -= 5.0;  // the anchor pulls
  }
}

}  // namespace

TEST(Band_Solver, AgreesWithTheProfileSolver) {
  struct Case {
    int ndiv;
    int bedded_rows;
  };
  const Case cases[] = {{10, 10}, {20, 20}, {40, 40}, {20, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ndiv * 100 + c.bedded_rows);
    Plate_Mesh profile(c.ndiv, 50.0, 3.0, 0.01), band(c.ndiv, 50.0, 3.0, 0.01);
    Bed_Plate(profile, c.bedded_rows);
    Bed_Plate(band, c.bedded_rows);
    ASSERT_EQ(profile.Solve(), 0);
    Add_Diagonal_Springs(band.wa, band.a, band.s, band.jd, band.n);
    Band_Selection selection(band.wa, band.a, band.nprof);
    int bad = -1;
    Solve_Profile_System(band.wa, band.a, band.jd, band.v, band.n, 0, &bad);
    ASSERT_EQ(bad, 0);
    EXPECT_EQ(selection.calls, 0);
    double difference = 0.0, largest = 0.0;
    for (int q = 1; q <= profile.n; ++q) {
      difference = std::max(difference, std::fabs(band.W(q) - profile.W(q)));
      largest = std::max(largest, std::fabs(profile.W(q)));
    }
    EXPECT_GT(largest, 0.0);
    EXPECT_LE(difference, 1e-10 * largest);
  }
}

TEST(Band_Solver, ProfileFactorisationWhereTheBandDoesNotFit) {
  // a work array that ends with the profile: the band, one double longer, must not be used
  const std::vector<double> m = {10, 1, 0, 2, 1, 8, 1, 0, 0, 1, 9, 3, 2, 0, 3, 12};
  const std::vector<double> b = {1, 2, 3, 4};
  Small_System sys(4);
  sys.Load_Dense(m);  // heights 0, 1, 1, 3: nprof 9, band 4 x 4 = 16
  const long ints = 2L * 4 + 1 + 16;
  std::vector<double> block((ints + 1) / 2 + 8 + 9);
  Work_Array wa{};
  ASSERT_EQ(Carve_Work_Array(block.data(), static_cast<long>(block.size()), ints, &wa), 0);
  std::copy(sys.wa.ints, sys.wa.ints + ints, wa.ints);
  std::copy(sys.wa.reals + sys.a, sys.wa.reals + sys.a + sys.nprof, wa.reals + 8);
  std::copy(b.begin(), b.end(), wa.reals);
  Band_Selection selection(wa, 8, sys.nprof);
  int bad = -1;
  Solve_Profile_System(wa, 8, sys.jd, 0, 4, 0, &bad);
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(selection.calls, 0);
  const std::vector<double> x = Dense_Solve(m, b);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(wa.reals[j], x[j], 1e-13) << j;
}
