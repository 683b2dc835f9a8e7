// Symmetric profile (skyline) solver working in place in the plate analysis' work array.
#include "colbase/plate/fem/profile_solver.h"

#include <string.h>

#include <algorithm>

#include "colbase/plate/fem/band_solver.h"

// The short vectors below live only inside inlined helpers, so no call passes them by value and
// the compiler's note on the calling convention of 256-bit vectors does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

// The inner products are the whole cost of the factorisation. They run on short vectors of
// doubles with two partial sums each (the sums are then added in another order, which changes the
// last bits only). The factorisation is built twice: with four doubles to a vector for processors
// with the 256-bit vector instructions and with two for all others, and picks one at its first
// call.
#define PROFILE_INLINE inline __attribute__((always_inline))

template <int W>
struct Lanes {
  typedef double Vector __attribute__((vector_size(W * sizeof(double))));
};

template <int W>
PROFILE_INLINE typename Lanes<W>::Vector Load(const double* p) {
  typename Lanes<W>::Vector v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

template <int W>
PROFILE_INLINE double Sum_Of(const typename Lanes<W>::Vector& v) {
  double s = 0.0;
  for (int k = 0; k < W; ++k) s += v[k];
  return s;
}

// Dot product of x[0..n-1] and y[0..n-1].
template <int W>
PROFILE_INLINE double Dot(const double* __restrict x, const double* __restrict y, long n) {
  typedef typename Lanes<W>::Vector V;
  V s0 = {}, s1 = {};
  long k = 0;
  for (; k + 2 * W <= n; k += 2 * W) {
    s0 += Load<W>(x + k) * Load<W>(y + k);
    s1 += Load<W>(x + k + W) * Load<W>(y + k + W);
  }
  if (k + W <= n) {
    s0 += Load<W>(x + k) * Load<W>(y + k);
    k += W;
  }
  double s = Sum_Of<W>(s0 + s1);
  for (; k < n; ++k) s += x[k] * y[k];
  return s;
}

// The dot products of x[0..n-1] with each of y[0][0..n-1] .. y[G-1][0..n-1] in one pass over x.
template <int W, int G>
PROFILE_INLINE void Dot_Group(const double* __restrict x, double* const* y, long n, double* s) {
  typedef typename Lanes<W>::Vector V;
  V low[G] = {}, high[G] = {};
  long k = 0;
  for (; k + 2 * W <= n; k += 2 * W) {
    const V x0 = Load<W>(x + k), x1 = Load<W>(x + k + W);
    for (int g = 0; g < G; ++g) {
      low[g] += x0 * Load<W>(y[g] + k);
      high[g] += x1 * Load<W>(y[g] + k + W);
    }
  }
  if (k + W <= n) {
    const V x0 = Load<W>(x + k);
    for (int g = 0; g < G; ++g) low[g] += x0 * Load<W>(y[g] + k);
    k += W;
  }
  for (int g = 0; g < G; ++g) {
    double t = Sum_Of<W>(low[g] + high[g]);
    for (long r = k; r < n; ++r) t += x[r] * y[g][r];
    s[g] = t;
  }
}

// One column of the profile: its diagonal at d[0], the entry of row j - m at d[m].
struct Profile_Column {
  double* d;
  int height;
  int top;  // j - height: the highest row stored
};

PROFILE_INLINE Profile_Column Column_Of(double* matrix, const int* pointer, int j) {
  const int height = pointer[j] - pointer[j - 1] - 1;
  return Profile_Column{matrix + (pointer[j - 1] - 1), height, j - height};
}

// Step 2 for column j, rows from..j-1: each entry is reduced by the dot product of the entries
// above it in column j with the entries above the diagonal of its row's column.
template <int W>
PROFILE_INLINE void Reduce_Rows(double* matrix, const int* pointer, Profile_Column c, int j, int from) {
  for (int i = from; i <= j - 1; ++i) {
    const Profile_Column o = Column_Of(matrix, pointer, i);
    const int above = i - c.top;
    const int length = above < o.height ? above : o.height;
    c.d[j - i] -= Dot<W>(o.d + 1, c.d + (j - i) + 1, length);
  }
}

// Step 2 for the G neighbour columns j .. j + G - 1 together over the rows above j, reading each
// row's column once for all of them.
template <int W, int G>
PROFILE_INLINE void Reduce_Rows_Of_Group(double* matrix, const int* pointer, const Profile_Column* c,
                                         int j) {
  int from = c[0].top;
  for (int g = 1; g < G; ++g) from = c[g].top < from ? c[g].top : from;
  for (int i = from + 1; i <= j - 1; ++i) {
    const Profile_Column o = Column_Of(matrix, pointer, i);
    int length[G];
    double* y[G];
    int common = o.height;
    for (int g = 0; g < G; ++g) {
      const int above = i - c[g].top;
      length[g] = above > 0 ? (above < o.height ? above : o.height) : 0;
      common = length[g] < common ? length[g] : common;
      y[g] = c[g].d + (j + g - i) + 1;
    }
    double sum[G];
    Dot_Group<W, G>(o.d + 1, y, common, sum);
    for (int g = 0; g < G; ++g) {
      if (length[g] == 0) continue;
      if (length[g] > common) sum[g] += Dot<W>(o.d + 1 + common, y[g] + common, length[g] - common);
      c[g].d[j + g - i] -= sum[g];
    }
  }
}

// Steps 3 and 4 for column j: divide by the row pivots, reduce the diagonal, check the pivot.
PROFILE_INLINE void Finish_Column(double* matrix, const int* pointer, Profile_Column c, int j, int report,
                          int* bad) {
  double s = 0.0;
  for (int m = 1; m <= c.height; ++m) {
    const double d = matrix[pointer[j - m - 1] - 1];
    if (d != 0.0) {
      const double t = c.d[m] / d;
      s += t * c.d[m];
      c.d[m] = t;
    } else {
      c.d[m] = 0.0;
    }
  }
  c.d[0] -= s;
  // the loop goes on after a bad pivot, so the last bad equation is the one reported
  if (c.d[0] - kProfile_Pivot_Tolerance <= 0.0 && report != 0) *bad = j;
}

}  // namespace

void Fill_Int_Array(Work_Array& wa, long start, long stride, long count, int value) {
  if (stride <= 0) return;
  for (long k = 0; k < count; ++k) wa.ints[start + k * stride] = value;
}

void Fill_Real_Array(Work_Array& wa, long start, long stride, long count, double value) {
  if (stride <= 0 || count <= 0) return;
  if (stride == 1) {  // the matrix and the vectors: one block, filled at memory speed
    std::fill(wa.reals + start, wa.reals + start + count, value);
    return;
  }
  for (long k = 0; k < count; ++k) wa.reals[start + k * stride] = value;
}

void Copy_Real_Array(Work_Array& wa, long source, long target, long count) {
  if (source == target || count <= 0) return;
  memmove(wa.reals + target, wa.reals + source, static_cast<size_t>(count) * sizeof(double));
}

void Vector_Op(Work_Array& wa, long xi, long xs, long yi, long ys, long count, double alpha,
               int mode) {
  double* r = wa.reals;
  for (long k = 0; k < count; ++k) {
    double& x = r[xi + k * xs];
    double& y = r[yi + k * ys];
    const double t = alpha * x;
    switch (mode) {
      case 0: y = t; break;
      case 1: { const double old = y; y = t; x = old; break; }
      case 2: y += t; break;
      case 4: y -= t; break;
      case 8: y = t - y; break;
      case 16: y = alpha / x; break;
      default: break;
    }
  }
}

int Sign_Of(int value) { return (value > 0) - (value < 0); }

void Update_Column_Heights(Work_Array& wa, long h, int m, long e) {
  const int* eq = wa.ints + e;
  int smallest = 0;
  for (int i = 0; i < m; ++i)
    if (eq[i] > 0 && (smallest == 0 || eq[i] < smallest)) smallest = eq[i];
  if (smallest == 0) return;
  int* height = wa.ints + h;
  for (int i = 0; i < m; ++i) {
    const int q = eq[i];
    if (q > 0 && height[q - 1] < q - smallest) height[q - 1] = q - smallest;
  }
}

void Build_Column_Pointers(Work_Array& wa, long jd, long h, int n, int* longest, long* nprof) {
  int* height = wa.ints + h;
  int* pointer = wa.ints + jd;
  for (int j = 0; j < n; ++j)
    if (height[j] == 0) height[j] = 1;
  int tallest = 0;
  pointer[0] = 1;
  if (n >= 1) pointer[1] = 2;
  for (int j = 2; j <= n; ++j) {
    pointer[j] = pointer[j - 1] + height[j - 1] + 1;
    if (height[j - 1] > tallest) tallest = height[j - 1];
  }
  *longest = 1 + tallest;
  *nprof = n >= 1 ? pointer[n] - pointer[0] : 0;
}

void Unpack_Packed_Matrix(Work_Array& wa, long source, long target, int m) {
  const double* column_packed = wa.reals + source;
  double* row_packed = wa.reals + target;
  long out = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = i; j <= m; ++j) row_packed[out++] = column_packed[j * (j - 1) / 2 + i - 1];
}

void Assemble_Element_Matrix(Work_Array& wa, long a, long jd, long k, long e, int m) {
  double* matrix = wa.reals + a;
  const int* pointer = wa.ints + jd;
  const double* element = wa.reals + k;
  const int* eq = wa.ints + e;
  for (int i = 1; i <= m; ++i) {
    const int r_i = eq[i - 1];
    if (r_i <= 0) continue;
    for (int j = 1; j <= m; ++j) {
      const int c_j = eq[j - 1];
      if (c_j <= 0 || r_i > c_j) continue;
      const int lo = i < j ? i : j;
      const int hi = i < j ? j : i;
      const long offset = static_cast<long>(lo - 1) * m - static_cast<long>(lo - 1) * lo / 2 + hi;
      matrix[pointer[c_j - 1] + (c_j - r_i) - 1] += element[offset - 1];
    }
  }
}

void Add_Diagonal_Springs(Work_Array& wa, long a, long s, long jd, int n) {
  double* matrix = wa.reals + a;
  const double* spring = wa.reals + s;
  const int* pointer = wa.ints + jd;
  for (int q = 0; q < n; ++q)
    if (spring[q] > 0.0) matrix[pointer[q] - 1] += spring[q];
}

// The columns are taken in pairs of neighbours that both take part: the rows above the first one
// are reduced for both in one pass; then the first is finished, the second has its entry in the
// row of the first reduced and is finished. This is the column-by-column order of the
// decomposition with the same products; only each row's column is read once for the pair.
namespace {

constexpr int kColumn_Group = 2;

template <int W, int G>
PROFILE_INLINE void Factor_Group(double* matrix, const int* pointer, int j, int report, int* bad) {
  Profile_Column c[G];
  for (int g = 0; g < G; ++g) c[g] = Column_Of(matrix, pointer, j + g);
  if constexpr (G > 1) Reduce_Rows_Of_Group<W, G>(matrix, pointer, c, j);
  for (int g = 0; g < G; ++g) {
    // rows above j are done for a pair; the rows of the pair's earlier columns remain
    const int from = G > 1 && j > c[g].top + 1 ? j : c[g].top + 1;
    Reduce_Rows<W>(matrix, pointer, c[g], j + g, from);
    Finish_Column(matrix, pointer, c[g], j + g, report, bad);
  }
}

template <int W>
PROFILE_INLINE void Factor_Columns(double* __restrict matrix, const int* __restrict pointer, int n,
                                   int report, int* bad) {
  int j = 1;
  while (j <= n) {
    // 1. a column with a zero diagonal takes no part
    int size = 0;
    while (size < kColumn_Group && j + size <= n && matrix[pointer[j + size - 1] - 1] != 0.0) ++size;
    // 2.-4. the group's columns
    switch (size) {
      case 0: j += 1; continue;
      case 1: Factor_Group<W, 1>(matrix, pointer, j, report, bad); break;
      default: Factor_Group<W, kColumn_Group>(matrix, pointer, j, report, bad); break;
    }
    j += size;
  }
}

__attribute__((target("avx2,fma"))) void Factor_Columns_Wide(double* matrix, const int* pointer, int n,
                                                          int report, int* bad) {
  Factor_Columns<4>(matrix, pointer, n, report, bad);
}

void Factor_Columns_Narrow(double* matrix, const int* pointer, int n, int report, int* bad) {
  Factor_Columns<2>(matrix, pointer, n, report, bad);
}

}  // namespace

void Factor_Profile_Matrix(Work_Array& wa, long a, long jd, int n, int report, int* bad) {
  static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  Forget_Band_Factors();
  if (report != 0) *bad = 0;
  if (wide)
    Factor_Columns_Wide(wa.reals + a, wa.ints + jd, n, report, bad);
  else
    Factor_Columns_Narrow(wa.reals + a, wa.ints + jd, n, report, bad);
}

void Forward_Reduce_Profile(Work_Array& wa, long a, long jd, long v, int n) {
  const double* __restrict matrix = wa.reals + a;
  const int* __restrict pointer = wa.ints + jd;
  double* __restrict b = wa.reals + v;
  for (int j = 2; j <= n; ++j) {
    const double* column = matrix + (pointer[j - 1] - 1);
    const int height = pointer[j] - pointer[j - 1] - 1;
    double s = 0.0;
    for (int m = 1; m <= height; ++m) s += column[m] * b[j - m - 1];
    b[j - 1] -= s;
  }
}

void Back_Substitute_Profile(Work_Array& wa, long a, long jd, long v, int n) {
  const double* __restrict matrix = wa.reals + a;
  const int* __restrict pointer = wa.ints + jd;
  double* __restrict b = wa.reals + v;
  // 1. divide by the pivots; a skipped or bad column multiplies instead
  for (int j = 1; j <= n; ++j) {
    const double d = matrix[pointer[j - 1] - 1];
    b[j - 1] = d > 0.0 ? b[j - 1] / d : b[j - 1] * d;
  }
  // 2. back substitution column by column
  for (int j = n; j >= 2; --j) {
    const double* column = matrix + (pointer[j - 1] - 1);
    const int height = pointer[j] - pointer[j - 1] - 1;
    const double bj = b[j - 1];
    for (int m = 1; m <= height; ++m) b[j - m - 1] -= column[m] * bj;
  }
}

void Solve_Profile_System(Work_Array& wa, long a, long jd, long v, int n, int mode, int* bad) {
  *bad = 0;
  if (Solve_Band_System(wa, a, jd, v, n, mode, bad) != 0) return;
  if (mode >= 0) {
    Factor_Profile_Matrix(wa, a, jd, n, 1, bad);
    if (*bad != 0) return;
  }
  Forward_Reduce_Profile(wa, a, jd, v, n);
  Back_Substitute_Profile(wa, a, jd, v, n);
}

void Gather_Element_Vector(Work_Array& wa, long e, long l, int m, long g, int mode) {
  const int* eq = wa.ints + e;
  for (int i = 0; i < m; ++i) {
    const int q = eq[i];
    if (mode == 0) {
      wa.reals[l + i] = q > 0 ? wa.reals[g + q - 1] : 0.0;
    } else if (q > 0) {
      Vector_Op(wa, l + i, 1, g + q - 1, 1, 1, 1.0, mode);
    }
  }
}
