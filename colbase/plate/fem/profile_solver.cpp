// Symmetric profile (skyline) solver working in place in the plate analysis' work array.
#include "colbase/plate/fem/profile_solver.h"

#include <string.h>

namespace {

// Dot product of x[0..n-1] and y[0..n-1] with four partial sums, so that the additions of the
// innermost loop of the factorisation do not wait on each other.
inline double Dot(const double* __restrict x, const double* __restrict y, long n) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  long k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += x[k] * y[k];
    s1 += x[k + 1] * y[k + 1];
    s2 += x[k + 2] * y[k + 2];
    s3 += x[k + 3] * y[k + 3];
  }
  for (; k < n; ++k) s0 += x[k] * y[k];
  return (s0 + s1) + (s2 + s3);
}

}  // namespace

void Fill_Int_Array(Work_Array& wa, long start, long stride, long count, int value) {
  if (stride <= 0) return;
  for (long k = 0; k < count; ++k) wa.ints[start + k * stride] = value;
}

void Fill_Real_Array(Work_Array& wa, long start, long stride, long count, double value) {
  if (stride <= 0) return;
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

void Factor_Profile_Matrix(Work_Array& wa, long a, long jd, int n, int report, int* bad) {
  double* __restrict matrix = wa.reals + a;
  const int* __restrict pointer = wa.ints + jd;
  if (report != 0) *bad = 0;
  for (int j = 1; j <= n; ++j) {
    double* column = matrix + (pointer[j - 1] - 1);  // column[0] diagonal, column[m] row j - m
    const int height = pointer[j] - pointer[j - 1] - 1;
    // 1. a zero diagonal: the column takes no part
    if (column[0] == 0.0) continue;
    // 2. reduce the entries from the second-highest down to the one above the diagonal
    const int top = j - height;
    for (int i = top + 1; i <= j - 1; ++i) {
      const double* other = matrix + (pointer[i - 1] - 1);
      const int other_height = pointer[i] - pointer[i - 1] - 1;
      const int above = i - top;
      const int length = above < other_height ? above : other_height;
      column[j - i] -= Dot(other + 1, column + (j - i) + 1, length);
    }
    // 3. divide by the pivots of the rows and reduce the diagonal
    double s = 0.0;
    for (int m = 1; m <= height; ++m) {
      const double d = matrix[pointer[j - m - 1] - 1];
      if (d != 0.0) {
        const double t = column[m] / d;
        s += t * column[m];
        column[m] = t;
      } else {
        column[m] = 0.0;
      }
    }
    column[0] -= s;
    // 4. pivot check; the loop goes on, so the last bad equation is the one reported
    if (column[0] - kProfile_Pivot_Tolerance <= 0.0 && report != 0) *bad = j;
  }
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
